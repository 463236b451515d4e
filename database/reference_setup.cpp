// Nutrient maps (alias pxwsetup) and the NC configuration row, and the formulation tables' own rows
// (alias feeddata): the demonstration client, the current-client parameter and the phytase rows.

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

const char* const kDemoNCVersion = "DEMO";

enum class Kind { Main, Energy, Mineral, Available, Ratio, Other };

struct Nutrient {
  const char* name;
  Kind kind;
  bool inSpec;  // part of generated diet specifications
};

// Every model nutrient a diet reader asks for; the ratios serve the NC nutrient template and diet
// specifications.
const std::vector<Nutrient>& MappedNutrients() {
  static const std::vector<Nutrient> list{
      {"PROTEIN", Kind::Main, false},     {"ND FIBRE", Kind::Main, false},      {"AV NIT", Kind::Available, false},
      {"DE", Kind::Energy, true},         {"FAT", Kind::Main, false},           {"DRYMATTER", Kind::Main, false},
      {"PHOS", Kind::Mineral, false},     {"SODIUM", Kind::Mineral, true},      {"APHOS", Kind::Mineral, true},
      {"PHOPHYTATE", Kind::Main, false},  {"PHYTATE", Kind::Main, false},       {"APHOSNPHY", Kind::Main, false},
      {"PHYTASE", Kind::Main, false},     {"CALCIUM", Kind::Mineral, false},    {"MAGNESIUM", Kind::Mineral, false},
      {"POTASSIUM", Kind::Mineral, false}, {"TANNINS", Kind::Other, false},      {"TRYPINHACT", Kind::Other, false},
      {"UNSATFAT", Kind::Other, false},   {"AV ALA", Kind::Available, false},   {"AV ASP", Kind::Available, false},
      {"AV GLU", Kind::Available, false}, {"AV PRO", Kind::Available, false},   {"AV SER", Kind::Available, false},
      {"AV GLY", Kind::Available, false}, {"AV ARG", Kind::Available, false},   {"AV VAL", Kind::Available, false},
      {"AV ILE", Kind::Available, false}, {"AV LEU", Kind::Available, false},   {"AV THR", Kind::Available, false},
      {"AV HIS", Kind::Available, false}, {"AV LYS", Kind::Available, false},   {"AV TRP", Kind::Available, false},
      {"AV PHE", Kind::Available, false}, {"AV MET", Kind::Available, false},   {"AV PHE+TYR", Kind::Available, false},
      {"AV MET+CYS", Kind::Available, false},
      {"AV VAL:DE", Kind::Ratio, true},   {"AV ILE:DE", Kind::Ratio, true},     {"AV LEU:DE", Kind::Ratio, true},
      {"AV THR:DE", Kind::Ratio, true},   {"AV HIS:DE", Kind::Ratio, true},     {"AV LYS:DE", Kind::Ratio, true},
      {"AV TRP:DE", Kind::Ratio, true},   {"AV PHE:DE", Kind::Ratio, false},    {"AV MET:DE", Kind::Ratio, true},
      {"AV PHE+TYR:DE", Kind::Ratio, false}, {"AV MET+CYS:DE", Kind::Ratio, true}, {"AV NIT:DE", Kind::Ratio, true},
  };
  return list;
}

// The NC code a fresh collection maps a nutrient to: the name without blanks, "+" and ":", cut to
// the field's 10 characters. A user's own NC installation is mapped on the setup screen.
S NCCode(const S& name) {
  S code;
  for (char c : name)
    if (c != ' ' && c != '+' && c != ':') code += c;
  return code.substr(0, 10);
}

const char* UnitsOf(Kind k) {
  switch (k) {
    case Kind::Energy: return "MJ/kg";
    case Kind::Ratio: return "g/MJ";
    default: return "%";
  }
}

const char* SortCodeOf(Kind k) {
  switch (k) {
    case Kind::Available: return "Available";
    case Kind::Mineral: return "Mineral";
    case Kind::Ratio: return "Ratio";
    case Kind::Other: return "";
    default: return "Main";
  }
}

}  // namespace

std::vector<NCMappedNutrient> NCMappedNutrients() {
  std::vector<NCMappedNutrient> list;
  for (const auto& n : MappedNutrients()) list.push_back({n.name, NCCode(n.name), UnitsOf(n.kind)});
  return list;
}

void AddSetupRows(std::vector<ReferenceTable>& out, const CollectionSettings& settings) {
  ReferenceTable nc{Alias::pxwsetup,
                    "ncnutrnt",
                    {"PorvexNutrientDescription", "SortCode", "NCNutrientCode", "Units", "Selected", "Notes",
                     "NCNutrientRatioCode", "PXDietComp"},
                    {}};
  ReferenceTable rn{Alias::pxwsetup,
                    "pxnutrnt",
                    {"PorvexNutrientDescription", "RNNutrientCode", "RNNutrientRatioCode", "Units", "PXDietComp",
                     "InSpecToRN"},
                    {}};
  for (const auto& n : MappedNutrients()) {
    const S name = n.name;
    const bool ratio = n.kind == Kind::Ratio;
    const S base = ratio ? name.substr(0, name.find(':')) : name;
    nc.rows.push_back({name, S(SortCodeOf(n.kind)), NCCode(name), S(UnitsOf(n.kind)), false, S(""),
                       ratio ? NCCode("DE") : S(""), !ratio});
    rn.rows.push_back({name, base, ratio ? S("DE") : S(""), S(UnitsOf(n.kind)), !ratio, n.inSpec});
  }
  out.push_back(std::move(nc));
  out.push_back(std::move(rn));

  // The NC configuration names the demonstration NC installation, played by the NC stand-in; the
  // diet cost of the program's own diets is read through its feed-cost unit too.
  out.push_back({Alias::pxwsetup,
                 "nccfg",
                 {"CodeDir", "Version", "DataDir", "ProgramToRun", "CostBasis", "GetDietsFrom", "ShortListStart",
                  "ShortListFinish", "CurrencyUnit", "FeedCostUnit", "PlantTblDir", "AutoFormulate",
                  "ProRateTotalsIfMissing", "ReportRMsNotMapped"},
                 {{S(settings.ncCodeFolder), S(kDemoNCVersion), S(settings.ncPlantFolder), S("sglmix"), S("Cost"),
                   S("Formulae"), S(""), S(""), S("AU$"), S("AU$/t"), S(settings.ncPlantTableFolder), false, false,
                   false}}});
  // The definition-file lines of the demonstration installation's version (reference_nc.cpp).
  out.push_back({Alias::pxwsetup,
                 "ncparams",
                 {"NCVersion", "NCVersionDate", "NE_Line", "RM_Line", "LP_Line", "FM_line", "PR_Line", "NT_Line"},
                 {{S(kDemoNCVersion), IsoDate{"2024-01-01"}, I(20), I(2), I(3), I(4), I(5), I(6)}}});
}

void AddFeedRows(std::vector<ReferenceTable>& out) {
  out.push_back({Alias::feeddata,
                 "client",
                 {"ClientCode", "ClientSortCode", "ClientName", "ClientDescription", "Locked", "CltNum",
                  "StandardMixingCost", "StandardMixWeight", "StandardFreightCost"},
                 {{S("DEMO"), S("DEMO"), S("Demonstration client"),
                   S("Client of the demonstration data sets shipped with a new collection"), S(""), I(1), 0.0, 0.0,
                   0.0}}});
  out.push_back({Alias::feeddata,
                 "param",
                 {"ParameterCode", "ParameterData", "ParameterDefinition"},
                 {{S("CLIENT"), S("DEMO"), S("last used client")}}});
  out.push_back({Alias::feeddata,
                 "nutsubcl",
                 {"NutSubClassCode", "NutSubClassName", "NutClassCode", "UnitCode"},
                 {{S("PHYTASE"), S("Phytase Units"), S("VITAMIN"), S("FTU/g")}}});
  out.push_back({Alias::feeddata,
                 "nutrient",
                 {"NutrientCode", "NutSubClassCode", "NutClassCode"},
                 {{S("PHYTASE"), S("PHYTASE"), S("VITAMIN")}}});
  out.push_back({Alias::feeddata,
                 "units",
                 {"UnitCode", "UnitName", "NutClassCode", "UnitRatio", "DecimalPlaces"},
                 {{S("FTU/g"), S("Phytase Units per gram"), S("VITAMIN"), 1.0, I(0)}}});
}

}  // namespace database::detail
