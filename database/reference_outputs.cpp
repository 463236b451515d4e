// The output definitions a new collection ships (alias pxwreportsetup): modvars.db as the model's
// catalogue, and outputtable.DB with columns.DB for the expert system's tables, the daily growth table
// g1 and the dietary-requirement tables of growers and breeders. docs/reference-data.md lists what each
// table holds and why.

#include <map>
#include <stdexcept>

#include "database/reference.h"
#include "database/reference_modvars.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

// A text, or null when there is none.
Cell Text(const char* text) { return *text ? Cell(text) : Cell(); }

struct OutputDef {
  const char* name;
  const char* reportType;
  int frequency;
  const char* basis;
  bool enabled;
  const char* description;
  std::vector<S> fields;  // report field names: variable, then _index1, then _index2
};

std::vector<S> Seq(const S& variable, int from, int to) {
  std::vector<S> out;
  for (int i = from; i <= to; ++i) out.push_back(variable + "_" + std::to_string(i));
  return out;
}
std::vector<S> operator+(std::vector<S> a, const std::vector<S>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The sales of one buyer b; live weight, feed wasted and feed cost stay those of the pig (index 1).
std::vector<S> BuyerSales(int b) {
  const S n = std::to_string(b);
  return std::vector<S>{"buynam_" + n, "raged", "lwt_1", "dreswt_" + n, "dress_" + n, "wtcat_" + n, "lmyld_" + n,
                        "p2sl_" + n} +
         Seq("p2clpn_percent_" + n, 1, 12) +
         std::vector<S>{"valcas_" + n, "valpig_" + n, "tfdwst_1", "tfdcst_1", "prfpig_" + n, "prfpgd_" + n,
                        "prfm2d_" + n, "gr"};
}

// The diet a pig type p needs: its live weight and age, the energy and amino-acid densities of one
// level, and the minerals and phytase.
std::vector<S> Requirements(std::vector<S> head, const S& energy, const S& aminoAcids) {
  return head + std::vector<S>{energy} + Seq(aminoAcids, 1, 21) +
         std::vector<S>{"phosreqindiet_1", "mgreqindiet_1", "nareqindiet_1", "potreqindiet_1", "phytase_1"};
}

const std::vector<S> kGrowerHead{"lwt_1", "raged"};
const std::vector<S> kBreederHead{"parity", "lwt_1", "raged", "rday", "vrepst"};

// The day rows of a sow (p = 1) or of her litter (p = 2).
std::vector<S> SowDay(int p) {
  const S n = std::to_string(p);
  std::vector<S> f{"parity", "vrepst", "rday", "rptdat", "raged", "fdcode", "fdregm", "lwt_" + n, "dmip_" + n,
                   "cpdf_" + n, "ndfp_" + n, "dekj_" + n, "lipp_" + n, "meratg_percent", "lmtlmt_7", "pdmipg_" + n,
                   "lmtlmt_1", "lmtlmt_2", "pdmipp_" + n, "lmtlmt_3", "lmtlmt_4", "pdmips_" + n, "lmtlmt_5",
                   "pdmiph_" + n, "lmtlmt_6", "pdmipphos_" + n, "lmtlmt_9"};
  if (p == 1) f = f + std::vector<S>{"pdmipd_1", "lmtlmt_8"};
  f = f + std::vector<S>{"mety_percent_" + n, "bv2_percent_" + n, "nbratc_percent_" + n, "aaordc_code_1",
                         "aaadqc_ol_percent_1", "aadec_21", "aadel_21", "tmax"};
  if (p == 1) f.push_back("wndave");
  f = f + std::vector<S>{"rhmax", "rhmean", "fltave", "fltmin", "fltmax", "rfloor", "rnpigs", "lcthrs", "ecthrs",
                         "ucthrs", "schrs", "lctm_" + n, "evpctm_" + n, "radreq", "rdoync", "tcdmip_" + n, "ddekjg",
                         "scadv", "dmipof_" + n, "wasted_" + n, "tfdcst_" + n, "dmidif_" + n};
  if (p == 2) f.push_back("wastedsodiumgram");
  return f + std::vector<S>{"ldmi_" + n, "pdmipc_" + n};
}

const std::vector<OutputDef>& Definitions() {
  static const std::vector<OutputDef> defs{
      // The expert system's tables, read by field name.
      {"g2buyer1", "Profitability", 1, "days", true, "Sales to buyer 1 on each sale day", BuyerSales(1)},
      {"g2buyer2", "Profitability", 1, "days", true, "Sales to buyer 2 on each sale day", BuyerSales(2)},
      {"g2buyer3", "Profitability", 1, "days", true, "Sales to buyer 3 on each sale day", BuyerSales(3)},
      {"g13es", "Housing", 1, "days", true, "Pen types of a grower run, one row per pen move",
       {"rpencod", "rnumpen", "rpenara", "rnpigs", "lwt_1", "rarapig", "rsdfac", "rosdays", "rpenday", "remptyd",
        "rthrput", "raged", "sc", "fl"}},
      {"es", "Standard", 1, "days", true, "Expert system: the grower's day rows",
       {"raged",      "lwt_1",           "avgain",         "p2_1",          "p2sl_1",         "fedcvr",
        "avfcr",      "lctm_1",          "evpctm_1",       "fdcode",        "dmip_1",         "meratg_percent",
        "meratl_percent", "cpdf_1",      "ndfp_1",         "dekj_1",        "lipp_1",         "fdregm",
        "dmipof_1",   "wasted_1",        "lmtlmt_7",       "pdmipg_1",      "lmtlmt_1",       "lmtlmt_2",
        "pdmipp_1",   "lmtlmt_3",        "lmtlmt_4",       "pdmips_1",      "lmtlmt_5",       "pdmiph_1",
        "lmtlmt_6",   "mety_percent_1",  "bv2_percent_1",  "nbratc_percent_1", "aaordc_code_1", "aaadqc_ol_percent_1",
        "aadec_21",   "aadeg_21",        "tmax",           "rhmax",         "rhmean",         "fltave",
        "fltmin",     "fltmax",          "rfloor",         "rnpigs",        "lcthrs",         "ecthrs",
        "ucthrs",     "schrs",           "radreq",         "rpencod",       "wndave",         "ddekjg",
        "scadv",      "tfdcst_1",        "dmidif_1",       "ldmi_1",        "pdmipc_1",       "alwgfb"}},
      {"g2es", "Profitability", 1, "days", true, "Expert system: carcass and profit of each buyer on sale days",
       std::vector<S>{"buynam_1", "raged", "lwt_1", "dreswt_1", "carcaseyield_1", "leanmeatyield_1", "carcasep2_1",
                      "buynam_2", "dreswt_2", "carcaseyield_2", "leanmeatyield_2", "carcasep2_2", "buynam_3",
                      "dreswt_3", "carcaseyield_3", "leanmeatyield_3", "carcasep2_3"} +
           Seq("profitperpig", 1, 3) + Seq("profitperm2perday", 1, 3) + Seq("profitperpigperday", 1, 3) +
           Seq("pcntsalesinfatclass_1", 1, 3) + Seq("pcntsalesinfatclass_2", 1, 3) +
           Seq("pcntsalesinfatclass_3", 1, 3)},
      {"b1es", "Dayofmating", 1, "days", true, "Expert system: one row per parity of a sow run",
       {"parity", "rpmdat", "agemat", "mlwt", "mp2", "wetocn", "farint", "lsizeb", "rlsize", "brthwt", "rwenwt",
        "raged", "lsizea"}},
      {"b2es", "Pregnancy", 1, "days", true, "Expert system: the sow's days of pregnancy",
       {"parity", "rpday", "rptdat", "lwt_1", "dmtlwt", "p2_1", "lctm_1", "evpctm_1", "uctm", "conwt_1", "cnwtgn_1",
        "cwtrat", "raged"}},
      {"b3es", "Lactation", 1, "days", true, "Expert system: the sow's days of lactation",
       {"parity", "rlday", "rptdat", "lwt_1", "dlwt", "p2_1", "lctm_1", "evpctm_1", "uctm", "lsize", "mlkrat",
        "mkprat", "raged"}},
      {"essow", "Sow", 1, "days", true, "Expert system: the sow's day rows", SowDay(1)},
      {"espiglet", "Piglet", 1, "days", true, "Expert system: the litter's day rows", SowDay(2)},
      // The daily growth of a grower.
      {"g1", "Standard", 1, "days", true,
       "Daily growth: age, weight, gain, intake, conversion, P2, deposition, end of run",
       {"raged", "lwt_1", "lwtgn_1", "avgain", "dmip_1", "dmipof_1", "drymat_1", "fedcvr", "avfcr", "p2_1", "pdep_1",
        "fdep", "trmnatreason"}},
      // The grower's feeding, intake limits, protein use and cumulative diets day by day, as the
      // multiple-simulation comparison reads them.
      {"g3", "Standard", 1, "days", true, "Daily feeding: diet, regime, feed offered and wasted, energy intake",
       kGrowerHead + std::vector<S>{"fdcode", "fdregm", "dmipof_1", "wasted_1", "cdmiof_1", "detot_1",
                                     "meratg_percent", "meratl_percent"}},
      {"g4", "Standard", 1, "days", true, "Daily intake and what limits it",
       kGrowerHead + std::vector<S>{"dmip_1", "pdmipg_1", "ldmi", "pdmipp_1", "pdmipc", "pdmips_1", "pdmiph_1",
                                     "pdmipd_1", "pdmipphos_1"} +
           Seq("lmtlmt", 1, 9)},
      {"g5", "Standard", 1, "days", true, "Daily energy and protein use and the limiting amino acids",
       kGrowerHead + std::vector<S>{"mety_percent_1", "bv2_percent_1", "nbratc_percent_1"} + Seq("aaordc_code", 1, 12) +
           Seq("aaadqc_ol_percent", 1, 12) + Seq("aadefc_ol", 1, 12)},
      {"gf", "Standard", 1, "days", true, "Cumulative feed offered and each diet consumed",
       kGrowerHead + std::vector<S>{"cdmiof_1"} + Seq("cdmipo_1", 1, 20)},
      // The sow and her litter day by day, for the run summary.
      {"bsow", "Sow", 1, "days", true, "Sow and litter by day: stage, weight, P2, feed, litter, end of run",
       {"parity", "vrepst", "rlday", "lwt_1", "p2_1", "dmipof_1", "drymat_1", "lsizeb", "lsizea", "lsize", "lsizew",
        "lwt_2", "weanwt", "trmnatreason"}},
      // Dietary requirements by live weight (the diet-specification levels): a grower run writes
      // them, so that diet specifications can be generated from it.
      {"g6", "Standard", 5, "kg", true, "Grower requirements for current growth",
       Requirements(kGrowerHead, "dekjmc", "aadec")},
      {"g7", "Standard", 5, "kg", true, "Grower requirements for maximum growth",
       Requirements(kGrowerHead, "dekjmg", "aadeg")},
      {"gl", "Standard", 5, "kg", true, "Grower requirements for maximum lean growth",
       Requirements(kGrowerHead, "dekjml", "aadel")},
      {"g14", "Standard", 5, "kg", true, "Grower requirements without the protein limit",
       Requirements(kGrowerHead, "dekjmc", "aadenp") + std::vector<S>{"bppcntsatisfied"}},
      {"g15", "Standard", 5, "kg", true, "Grower amino acids available in the diet",
       Requirements(kGrowerHead, "dekjmc", "avaade")},
      {"br", "Sow", 7, "days", false, "Sow requirements for current performance",
       Requirements(kBreederHead, "dekjmc", "aadec")},
      {"bm", "Sow", 7, "days", false, "Sow requirements for maintenance",
       Requirements(kBreederHead, "dekjmm", "aademc")},
      {"bmxprc", "Sow", 7, "days", false, "Sow requirements for maximum protein deposition",
       Requirements(kBreederHead + std::vector<S>{"sprofc"}, "dekjmg", "aadeg")},
      {"bmxprm", "Sow", 7, "days", false, "Sow requirements for maximum lean deposition",
       Requirements(kBreederHead, "dekjml", "aadel")},
      {"bzero", "Sow", 7, "days", false, "Sow requirements for zero body gain",
       Requirements(kBreederHead, "dekjmz", "aadenp")},
  };
  return defs;
}

// A report field resolved against the shipped variables: its row (ANum from 1) and indexes.
struct Resolved {
  int anum = 0;
  int index1 = 0, index2 = 0;
};

Resolved Resolve(const S& field) {
  static const std::map<S, int> byName = [] {
    std::map<S, int> m;
    const auto& rows = ShippedModVars();
    for (size_t i = 0; i < rows.size(); ++i)
      if (*rows[i].name) m[rows[i].name] = int(i) + 1;
    return m;
  }();
  const auto& rows = ShippedModVars();
  auto layoutOf = [&](int anum) { return S(rows[size_t(anum - 1)].dimensions); };
  if (auto it = byName.find(field); it != byName.end() && layoutOf(it->second) == "S") return {it->second, 0, 0};
  // The bare name of an array of the pig types stands for the grower's (the first) element.
  if (auto it = byName.find(field); it != byName.end() && layoutOf(it->second) == "1") return {it->second, 1, 0};
  // name_i of a one-dimensional array, or name_i_j of a two-dimensional one.
  for (size_t cut = field.rfind('_'); cut != S::npos && cut > 0; cut = field.rfind('_', cut - 1)) {
    const S name = field.substr(0, cut);
    const S rest = field.substr(cut + 1);
    auto it = byName.find(name);
    if (it == byName.end()) continue;
    const size_t under = rest.find('_');
    if (under == S::npos && layoutOf(it->second) == "1") return {it->second, std::stoi(rest), 0};
    if (under != S::npos && layoutOf(it->second) == "2")
      return {it->second, std::stoi(rest.substr(0, under)), std::stoi(rest.substr(under + 1))};
  }
  throw std::logic_error("No shipped model variable for the report field " + field);
}

ReferenceTable ModVarRows() {
  ReferenceTable t{Alias::pxwreportsetup,
                   "modvars",
                   {"ANum", "SourceUnit", "Name", "Dimensions", "Dim1", "Dim2", "FieldSize", "DataType", "Valid",
                    "MemoryIndex", "UnitClassName", "Description"},
                   {}};
  I anum = 0;
  for (const ShippedModVar& v : ShippedModVars())
    t.rows.push_back({++anum, S(v.sourceUnit), S(v.name), S(v.dimensions), I(v.dim1), I(v.dim2), I(v.fieldSize),
                      S(v.dataType), S("Yes"), I(v.memoryIndex), Text(v.unitClass), Text(v.description)});
  t.rows.push_back({++anum, S(kShippedScanStamp), S("0scanstamp"), Cell(), Cell(), Cell(), Cell(), Cell(), S("No"),
                    I(-1), Cell(), Cell()});
  return t;
}

// The unit fields a generation gives a standard column of a table in standard units: the class's
// user unit and decimals (text, logical and whole-number classes without decimals; text and logical
// ones without a unit text), amount 1.
struct ColumnUnits {
  S userUnits;
  I decimals;
};
ColumnUnits StandardUnits(const ShippedModVar& v) {
  const S cls = v.unitClass ? v.unitClass : "";
  if (cls.empty()) return {S(" "), I(S(v.dataType) == "Real" ? 5 : 0)};
  for (const UnitClass& c : UnitClasses()) {
    if (cls != c.name) continue;
    if (cls == "boolean" || cls == "string" || cls == "char") return {S(" "), 0};
    if (cls == "integer" || cls == "byte") return {S(c.units.front().text), 0};
    return {S(c.units.front().text), I(c.decimalPlaces)};
  }
  throw std::logic_error("No shipped unit class " + cls + " for the variable " + v.name);
}

}  // namespace

void AddOutputRows(std::vector<ReferenceTable>& out) {
  out.push_back(ModVarRows());
  ReferenceTable tables{Alias::pxwreportsetup,
                        "outputtable",
                        {"OutputTableNum", "OutputTableName", "Frequency", "Basis", "Enabled", "Description",
                         "ArrayLimit", "StandardorNonStandard", "ReportType", "SendInfoToRtField", "TableAlias",
                         "UnitsofOutput"},
                        {}};
  // One user variable per report field the standard tables name, numbered in the order first named.
  ReferenceTable uservars{Alias::pxwreportsetup,
                          "uservars",
                          {"VNum", "Name", "Index1", "Index2", "DisplayLabel", "ArrayorIndividual"},
                          {}};
  // The columns with the fields a generation over them gives (setup's Generate Updated List for Model).
  ReferenceTable columns{Alias::pxwreportsetup,
                         "columns",
                         {"ColID", "OutputTableNum", "ColumnNum", "VNum", "ANum", "CMemoryIndex", "CSourceUnit", "CName",
                          "CDisplayLabel", "CIndex1", "CIndex2", "CStandardArrayorIndivid", "CNSName",
                          "CNSSourceUnit", "CNSDisplayLabel", "CNSMemoryIndex", "CDataType", "CUserUnits",
                          "CDecimalPlaces", "CAmountInStandardUnits"},
                         {}};
  std::map<S, I> vnums;
  I tableNum = 0, colId = 0;
  for (const OutputDef& d : Definitions()) {
    ++tableNum;
    tables.rows.push_back({tableNum, S(d.name), I(d.frequency), S(d.basis), d.enabled, S(d.description), I(30),
                           S("Standard"), S(d.reportType), true, S(d.name), S("Standard")});
    I columnNum = 0;
    for (const S& field : d.fields) {
      const Resolved r = Resolve(field);
      const ShippedModVar& v = ShippedModVars()[size_t(r.anum - 1)];
      auto [it, added] = vnums.emplace(field, I(vnums.size() + 1));
      if (added)
        uservars.rows.push_back({it->second, S(v.name), I(r.index1), I(r.index2), S(field), S("Individual")});
      const ColumnUnits u = StandardUnits(v);
      columns.rows.push_back({++colId, tableNum, ++columnNum, it->second, I(r.anum), I(v.memoryIndex),
                              S(v.sourceUnit), S(v.name), S(field), I(r.index1), I(r.index2), S("Individual"),
                              S(" "), S(" "), S(" "), I(0), S(v.dataType), u.userUnits, u.decimals, 1.0});
    }
  }
  out.push_back(std::move(tables));
  out.push_back(std::move(uservars));
  out.push_back(std::move(columns));
}

}  // namespace database::detail
