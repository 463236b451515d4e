// The demonstration feed data of client DEMO in the formulation tables (alias feeddata): nutrients
// coded as the nutrient map's formulation codes with their sub-classes and units, twenty ingredients
// with default analyses, the client's stock and prices, one ingredient group and one nutrient group,
// and one diet specification per diet of the program's own diet table. Values and sources:
// docs/reference-data.md.

#include <cmath>
#include <iterator>

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

// One row of the nutrient table. AddDemoFeedRows copies the four strings into the feed table and
// derives the nutrient class from subClass, so a new entry needs no class of its own.
struct Nutrient {
  const char* code;
  // Sort codes are text, so the leading zero matters: "04" sorts before "10", while a bare "4"
  // would sort after it. The gaps in the numbering, such as 07 to 09, leave room inside a block.
  const char* sortCode;
  const char* name;
  // Must be one of the four codes in the nutsubcl rows that AddDemoFeedRows writes, since each
  // nutrient row refers to its sub-class by this text.
  const char* subClass;
};

// In display order; the codes are pxnutrnt's RNNutrientCode of each model nutrient.
const Nutrient kNutrients[] = {
    {"DRYMATTER", "01", "Dry matter", "PROXIMATE"},   {"DE", "02", "Digestible energy", "ENERGY"},
    {"PROTEIN", "03", "Crude protein", "PROXIMATE"},  {"AV NIT", "04", "Digestible nitrogen", "PROXIMATE"},
    {"ND FIBRE", "05", "Neutral detergent fibre", "PROXIMATE"}, {"FAT", "06", "Ether extract", "PROXIMATE"},
    {"AV LYS", "10", "Lysine", "AMINOACID"},          {"AV MET", "11", "Methionine", "AMINOACID"},
    {"AV CYS", "12", "Cystine", "AMINOACID"},         {"AV MET+CYS", "13", "Methionine + cystine", "AMINOACID"},
    {"AV THR", "14", "Threonine", "AMINOACID"},       {"AV TRP", "15", "Tryptophan", "AMINOACID"},
    {"AV VAL", "16", "Valine", "AMINOACID"},          {"AV ILE", "17", "Isoleucine", "AMINOACID"},
    {"AV LEU", "18", "Leucine", "AMINOACID"},         {"AV HIS", "19", "Histidine", "AMINOACID"},
    {"AV ARG", "20", "Arginine", "AMINOACID"},        {"AV PHE", "21", "Phenylalanine", "AMINOACID"},
    {"AV PHE+TYR", "22", "Phenylalanine + tyrosine", "AMINOACID"},
    {"AV ALA", "23", "Alanine", "AMINOACID"},         {"AV ASP", "24", "Aspartic acid", "AMINOACID"},
    {"AV GLU", "25", "Glutamic acid", "AMINOACID"},   {"AV GLY", "26", "Glycine", "AMINOACID"},
    {"AV PRO", "27", "Proline", "AMINOACID"},         {"AV SER", "28", "Serine", "AMINOACID"},
    {"CALCIUM", "30", "Calcium", "MINERAL"},          {"PHOS", "31", "Total phosphorus", "MINERAL"},
    {"APHOS", "32", "Available phosphorus", "MINERAL"}, {"SODIUM", "33", "Sodium", "MINERAL"},
    {"POTASSIUM", "34", "Potassium", "MINERAL"},      {"MAGNESIUM", "35", "Magnesium", "MINERAL"},
    {"APHOSNPHY", "36", "Non-phytate available P", "MINERAL"},
};

// An ingredient's default analysis, as fed: dry matter %, DE MJ/kg, crude protein, NDF and ether
// extract %, standardized ileal digestible amino acids % (LYS MET CYS THR TRP VAL ILE LEU HIS), Ca, P,
// available (standardized total tract digestible) P, Na, K, Mg %; and the client's stock row. The
// energy of the crystalline amino acids is not counted.
struct Ingredient {
  // The key that ties the tables together: kOtherAmino, the SYNAA group members and the diet
  // limits all name an ingredient by this exact text. Renaming one here means renaming it there
  // too.
  const char* code;
  const char* sortCode;
  const char* name;
  double dm, de, cp, ndf, fat;
  // Positional: element i is stored under kAminoCodes[i], and elements 1 and 2 are also summed for
  // AV MET+CYS. Reordering the values without changing both places would file amounts under the
  // wrong amino acid.
  double aa[9];
  double ca, p, aP, na, k, mg;
  // Goes unchanged into the stock row's WhenToConsider. In this data the entries with zero stock
  // are the ones marked ALWAYS, and SORGHUM is NEVER although it has 40 t.
  const char* consider;
  double stock;        // tonnes
  double cost, next;   // AU$ per tonne as fed, current and next
  // Being in tonnes, these are small numbers: 0.005 is 5 kg, and the 0.0005 and 0.0001 of the
  // crystalline amino acids are 500 g and 100 g.
  double minimumWeight, increment;  // tonnes
};

// The position in this array decides the analysis links: the first entry gets 1, the second 2, and
// so on. Inserting an entry in the middle therefore renumbers those after it. Fish meal's 0.03 t
// is less than the 5 % (0.05 t) that the diet limits allow in a one-tonne mix, so its stock is the
// tighter bound.
const Ingredient kIngredients[] = {
    {"CORN", "GRA01", "Maize (corn), yellow dent", 88.3, 14.4, 8.2, 9.1, 3.5,
     {0.19, 0.16, 0.16, 0.22, 0.05, 0.32, 0.24, 0.88, 0.21}, 0.02, 0.26, 0.09, 0.02, 0.33, 0.12,
     "IFAVAIL", 120, 420, 430, 0.005, 0.005},
    {"WHEAT", "GRA02", "Wheat, hard", 87.8, 14.2, 12.5, 10.8, 1.9,
     {0.29, 0.17, 0.26, 0.31, 0.14, 0.46, 0.38, 0.76, 0.26}, 0.05, 0.35, 0.18, 0.01, 0.42, 0.13,
     "IFAVAIL", 200, 380, 370, 0.005, 0.005},
    {"BARLEY", "GRA03", "Barley", 89.0, 13.2, 11.3, 18.0, 1.9,
     {0.31, 0.16, 0.20, 0.29, 0.11, 0.43, 0.33, 0.65, 0.20}, 0.06, 0.35, 0.14, 0.04, 0.47, 0.13,
     "IFAVAIL", 150, 330, 340, 0.005, 0.005},
    {"SORGHUM", "GRA04", "Sorghum", 88.0, 14.0, 9.4, 9.5, 3.1,
     {0.17, 0.15, 0.15, 0.25, 0.08, 0.39, 0.31, 1.10, 0.19}, 0.03, 0.29, 0.09, 0.01, 0.35, 0.15,
     "NEVER", 40, 340, 350, 0.005, 0.005},
    {"MILLMIX", "GRA05", "Wheat middlings (millmix)", 89.0, 12.3, 16.0, 35.6, 4.2,
     {0.50, 0.21, 0.26, 0.40, 0.15, 0.58, 0.41, 0.83, 0.34}, 0.12, 1.00, 0.40, 0.01, 1.06, 0.41,
     "IFAVAIL", 60, 300, 310, 0.005, 0.005},
    {"SBM", "PRO01", "Soybean meal, dehulled", 89.8, 15.4, 47.7, 8.2, 1.5,
     {2.69, 0.61, 0.60, 1.53, 0.59, 1.97, 1.93, 3.26, 1.14}, 0.35, 0.66, 0.32, 0.01, 2.20, 0.28,
     "IFAVAIL", 80, 820, 800, 0.005, 0.005},
    {"CANOLA", "PRO02", "Canola meal, expeller", 89.4, 13.0, 36.0, 25.0, 3.6,
     {1.62, 0.63, 0.68, 1.16, 0.37, 1.46, 1.15, 2.09, 0.86}, 0.65, 1.05, 0.40, 0.07, 1.15, 0.54,
     "IFAVAIL", 40, 480, 490, 0.005, 0.005},
    {"MBM", "PRO03", "Meat and bone meal", 93.5, 11.6, 51.2, 0.0, 11.0,
     {2.20, 0.60, 0.30, 1.27, 0.24, 1.85, 1.14, 2.52, 0.73}, 9.60, 4.70, 3.00, 0.70, 0.60, 0.30,
     "IFAVAIL", 5, 650, 660, 0.005, 0.005},
    {"FISHMEAL", "PRO04", "Fish meal", 92.0, 15.5, 62.5, 0.0, 9.6,
     {4.25, 1.62, 0.45, 2.22, 0.55, 2.62, 2.30, 4.02, 1.33}, 5.20, 3.00, 2.80, 0.65, 0.70, 0.16,
     "IFAVAIL", 0.03, 2200, 2250, 0.005, 0.005},
    {"DDGS", "PRO05", "Corn distillers grains (DDGS)", 89.0, 14.3, 27.5, 31.0, 10.0,
     {0.62, 0.50, 0.42, 0.83, 0.16, 1.10, 0.83, 2.75, 0.57}, 0.07, 0.75, 0.45, 0.10, 0.95, 0.30,
     "IFAVAIL", 30, 450, 460, 0.005, 0.005},
    {"WHEY", "PRO06", "Whey powder, dried", 96.0, 14.2, 11.5, 0.0, 0.8,
     {0.85, 0.16, 0.24, 0.65, 0.17, 0.57, 0.63, 1.08, 0.20}, 0.75, 0.72, 0.65, 1.00, 2.30, 0.13,
     "IFAVAIL", 10, 1800, 1850, 0.005, 0.005},
    {"SOYOIL", "FAT01", "Soybean oil", 99.8, 36.6, 0.0, 0.0, 99.0,
     {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, "ALWAYS", 0, 1750, 1700, 0.002, 0.001},
    {"LIMESTONE", "MIN01", "Limestone, ground", 99.5, 0, 0, 0, 0,
     {0, 0, 0, 0, 0, 0, 0, 0, 0}, 38.0, 0, 0, 0.06, 0.06, 0.40, "ALWAYS", 0, 120, 120, 0.001, 0.001},
    {"DCP", "MIN02", "Dicalcium phosphate", 97.0, 0, 0, 0, 0,
     {0, 0, 0, 0, 0, 0, 0, 0, 0}, 22.0, 19.3, 15.6, 0.05, 0.07, 0.60, "ALWAYS", 0, 1150, 1200, 0.001, 0.001},
    {"SALT", "MIN03", "Salt (sodium chloride)", 99.5, 0, 0, 0, 0,
     {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 39.3, 0, 0, "ALWAYS", 0, 250, 250, 0.001, 0.0005},
    {"LYSHCL", "SYN01", "L-lysine HCl", 98.5, 0, 95.8, 0, 0,
     {78.8, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, "ALWAYS", 0, 2900, 2800, 0.0005, 0.0001},
    {"DLMET", "SYN02", "DL-methionine", 99.5, 0, 58.4, 0, 0,
     {0, 99.0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, "ALWAYS", 0, 5600, 5400, 0.0005, 0.0001},
    {"LTHR", "SYN03", "L-threonine", 99.5, 0, 73.2, 0, 0,
     {0, 0, 0, 98.5, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, "ALWAYS", 0, 3300, 3200, 0.0005, 0.0001},
    {"LTRP", "SYN04", "L-tryptophan", 99.5, 0, 84.0, 0, 0,
     {0, 0, 0, 0, 98.0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, "ALWAYS", 0, 19000, 18500, 0.0005, 0.0001},
    {"LVAL", "SYN05", "L-valine", 99.5, 0, 74.0, 0, 0,
     {0, 0, 0, 0, 0, 98.0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, "ALWAYS", 0, 9500, 9200, 0.0005, 0.0001},
};

// The other amino acids the model reads of a formulated diet, standardized ileal digestible % as fed
// (ARG PHE TYR ALA ASP GLU GLY PRO SER), of the ingredients that have protein; the others have none.
struct OtherAmino {
  // Matched by text against Ingredient::code. An entry whose code matches no ingredient is never
  // used, and a second entry for the same code would write a second set of amino acid rows.
  const char* code;
  double arg, phe, tyr, ala, asp, glu, gly, pro, ser;
};
// Tyrosine has no nutrient code of its own in kNutrients; its column only enters the sum stored as
// AV PHE+TYR. For maize that sum is 0.35 + 0.23 = 0.58 before the available share is applied.
const OtherAmino kOtherAmino[] = {
    {"CORN", 0.33, 0.35, 0.23, 0.53, 0.46, 1.35, 0.25, 0.62, 0.34},
    {"WHEAT", 0.50, 0.53, 0.32, 0.38, 0.55, 3.30, 0.42, 1.15, 0.52},
    {"BARLEY", 0.46, 0.47, 0.27, 0.34, 0.52, 2.25, 0.35, 0.95, 0.40},
    {"SORGHUM", 0.30, 0.41, 0.29, 0.78, 0.55, 1.80, 0.25, 0.68, 0.34},
    {"MILLMIX", 0.87, 0.53, 0.35, 0.58, 0.90, 2.40, 0.62, 0.80, 0.56},
    {"SBM", 3.26, 2.28, 1.64, 1.85, 4.90, 7.70, 1.75, 2.20, 2.10},
    {"CANOLA", 1.90, 1.15, 0.86, 1.35, 2.05, 5.50, 1.50, 1.85, 1.25},
    {"MBM", 3.00, 1.40, 0.90, 3.10, 3.00, 5.00, 5.80, 3.80, 1.50},
    {"FISHMEAL", 3.40, 2.20, 1.80, 3.60, 5.10, 7.40, 3.60, 2.40, 2.10},
    {"DDGS", 0.98, 1.10, 0.85, 1.55, 1.35, 3.30, 0.82, 1.60, 0.95},
    {"WHEY", 0.23, 0.32, 0.27, 0.52, 1.10, 1.85, 0.20, 0.60, 0.52},
};

// Runs parallel to Ingredient::aa, in the same order and with the same length of nine, which the
// loop in AddDemoFeedRows also has as a literal.
const char* const kAminoCodes[9] = {"AV LYS", "AV MET", "AV CYS", "AV THR", "AV TRP",
                                    "AV VAL", "AV ILE", "AV LEU", "AV HIS"};

// The digestible nitrogen of an analysis: about 86 % of its crude protein, as nitrogen (÷ 6.25).
double DigestibleNitrogen(double cp) { return std::round(cp * 0.86 / 6.25 * 1000) / 1000; }

// The PXDIETS.DB value of a diet's field (per kg dry matter).
double PXValue(const ReferenceTable& diets, size_t row, const char* field) {
  // The column is found by name, so the order of the diet table's fields does not matter here. The
  // row index is not checked and must be below diets.rows.size().
  for (size_t i = 0; i < diets.fields.size(); ++i)
    if (diets.fields[i] == field) return diets.rows[row][i].real();
  // A field name that is not in the table gives 0 rather than an error, and the caller turns that
  // into a minimum of 0. Check the spelling of a new field against the diet table, where names
  // carry underscores (AV_LYSDE) unlike the nutrient codes (AV LYS).
  return 0;
}

// Four decimals, halves away from zero. It removes the binary noise of the products and sums below
// before they are stored as amounts or limits.
double Round4(double x) { return std::round(x * 10000) / 10000; }

// Ingredient limits of the demo specifications (percent of the mix; 0 leaves the ingredient out).
struct Limit {
  // An Ingredient::code. Ingredients without a Limit entry get no dsingred row for that diet.
  const char* code;
  double min, max;
};

}  // namespace

// Appends seventeen tables to out and leaves what is already there in place. The cells of each row
// are positional and must follow the order of that table's field list. Small fixed tables are
// written inline; the larger ones are built in local variables first and then moved into out.
void AddDemoFeedRows(std::vector<ReferenceTable>& out) {
  const S client = "DEMO";
  out.push_back({Alias::feeddata,
                 "nutsubcl",
                 {"NutSubClassCode", "NutSubClassName", "NutClassCode", "UnitCode"},
                 {{S("PROXIMATE"), S("Proximate analysis"), S("PROPORTION"), S("%")},
                  {S("ENERGY"), S("Energy"), S("ENERGY"), S("MJ/kg")},
                  {S("AMINOACID"), S("Digestible amino acids"), S("PROPORTION"), S("%")},
                  {S("MINERAL"), S("Macro minerals"), S("PROPORTION"), S("%")}}});
  out.push_back({Alias::feeddata,
                 "units",
                 {"UnitCode", "UnitName", "NutClassCode", "UnitRatio", "DecimalPlaces"},
                 {{S("%"), S("Percent"), S("PROPORTION"), 1.0, I(2)},
                  {S("g"), S("Gram per kilogram"), S("PROPORTION"), 0.1, I(1)},
                  {S("MJ/kg"), S("Megajoule per kilogram"), S("ENERGY"), 1.0, I(2)},
                  {S("MJ"), S("Megajoule"), S("ENERGY"), 1.0, I(2)},
                  {S("kg"), S("Kilogram"), S("WEIGHT"), 1000.0, I(1)},
                  {S("t"), S("Tonne"), S("WEIGHT"), 1.0, I(3)},
                  {S("$"), S("Australian dollar"), S("CURRENCY"), 1.0, I(2)}}});
  ReferenceTable nutrients{Alias::feeddata,
                           "nutrient",
                           {"NutrientSortCode", "NutrientCode", "NutrientName", "NutSubClassCode", "NutClassCode"},
                           {}};
  // The class is derived instead of stored: the ENERGY sub-class maps to class ENERGY and
  // everything else to PROPORTION. This agrees with the nutsubcl rows above, so a sub-class with
  // another class would need a change here as well.
  for (const Nutrient& n : kNutrients)
    nutrients.rows.push_back({S(n.sortCode), S(n.code), S(n.name), S(n.subClass),
                              S(S(n.subClass) == "ENERGY" ? "ENERGY" : "PROPORTION")});
  out.push_back(std::move(nutrients));
  out.push_back({Alias::feeddata,
                 "nutgroup",
                 {"NutGroupCode", "NutGroupName", "NutSubClassCode", "NutClassCode"},
                 {{S("AV SAA"), S("Sulphur amino acids"), S("AMINOACID"), S("PROPORTION")}}});
  // The group's members are the separate cystine and methionine codes. The analyses also store
  // their sum as the nutrient AV MET+CYS, but the diet specifications set their sulphur amino acid
  // level on this group.
  out.push_back({Alias::feeddata, "nutgrcmp", {"NutGroupCode", "NutrientCode"},
                 {{S("AV SAA"), S("AV CYS")}, {S("AV SAA"), S("AV MET")}}});
  out.push_back({Alias::feeddata, "inggroup", {"IngGroupCode", "IngGroupName"},
                 {{S("SYNAA"), S("Synthetic amino acids")}}});
  // The five crystalline amino acids of kIngredients. Each specification caps them together
  // through this group, so a new one has to be added here to count towards that cap.
  out.push_back({Alias::feeddata, "inggrcmp", {"IngGroupCode", "IngredientCode"},
                 {{S("SYNAA"), S("DLMET")}, {S("SYNAA"), S("LTHR")}, {S("SYNAA"), S("LTRP")},
                  {S("SYNAA"), S("LVAL")}, {S("SYNAA"), S("LYSHCL")}}});

  ReferenceTable ingred{Alias::feeddata, "ingred",
                        {"IngredientSortCode", "IngredientCode", "IngredientName", "DefaultAnalysisLink"}, {}};
  ReferenceTable analysis{Alias::feeddata, "analysis", {"AnalysisLink", "AnalysisDate", "DryMatter", "Comments"}, {}};
  ReferenceTable analdata{Alias::feeddata, "analdata", {"AnalysisLink", "NutrientCode", "Amount"}, {}};
  ReferenceTable stock{Alias::feeddata,
                       "stock",
                       {"ClientCode", "IngredientCode", "IngredientSortCode", "AnalysisLink", "StockAmount",
                        "StockCost", "NewStockCost", "WhenToConsider", "MinimumWeight", "IncrementalWeight",
                        "MillingLoss"},
                       {}};
  // The offset between an ingredient's default analysis and the client's copy. Taking it from the
  // array size keeps the two ranges of links apart: with twenty ingredients the defaults are 1 to
  // 20 and the copies 21 to 40.
  const double count = static_cast<double>(std::size(kIngredients));
  double link = 0;
  for (const Ingredient& g : kIngredients) {
    // Incremented before use, so links start at 1. Maize gets 1 and its copy 21; the last entry,
    // L-valine, gets 20 and 40.
    ++link;
    ingred.rows.push_back({S(g.sortCode), S(g.code), S(g.name), link});
    // The default analysis and the client's own copy of it: a stock row never shares an analysis.
    for (double l : {link, link + count}) {
      // Comparing doubles with == is exact here, because links are small whole numbers, and it
      // tells the default pass from the copy pass. Both passes write the same amounts.
      analysis.rows.push_back({l, IsoDate{"2024-01-01"}, g.dm, S(l == link ? "Default analysis" : "DEMO's analysis")});
      auto add = [&](const char* code, double amount) {
        // Zero amounts get no row. Salt, for example, ends up with just DRYMATTER and SODIUM rows
        // in each of its two analyses.
        if (amount != 0) analdata.rows.push_back({l, S(code), amount});
      };
      add("DRYMATTER", g.dm);
      add("DE", g.de);
      add("PROTEIN", g.cp);
      add("AV NIT", DigestibleNitrogen(g.cp));
      add("ND FIBRE", g.ndf);
      add("FAT", g.fat);
      // The table holds standardized ileal digestible values, while the AV codes hold the
      // available part, so each figure is scaled by kAvailableShareOfSid before it is stored.
      for (int a = 0; a < 9; ++a) add(kAminoCodes[a], Round4(g.aa[a] * kAvailableShareOfSid));
      // Methionine and cystine are summed before scaling and rounding, so the stored sum is
      // rounded once and may differ in the last decimal from the sum of the two stored rows.
      add("AV MET+CYS", Round4((g.aa[1] + g.aa[2]) * kAvailableShareOfSid));
      for (const OtherAmino& o : kOtherAmino) {
        // Wrapping one side in S makes this a comparison of text; two plain char pointers would
        // compare addresses. Ingredients without an entry, such as the oil, the minerals and the
        // crystalline amino acids, simply get none of these rows.
        if (S(o.code) != g.code) continue;
        const std::pair<const char*, double> more[] = {
            {"AV ARG", o.arg}, {"AV PHE", o.phe}, {"AV PHE+TYR", o.phe + o.tyr}, {"AV ALA", o.ala},
            {"AV ASP", o.asp}, {"AV GLU", o.glu}, {"AV GLY", o.gly},             {"AV PRO", o.pro},
            {"AV SER", o.ser}};
        for (const auto& [code, sid] : more) add(code, Round4(sid * kAvailableShareOfSid));
      }
      add("CALCIUM", g.ca);
      add("PHOS", g.p);
      add("APHOS", g.aP);
      // The model's phosphorus of a formulated diet is this non-phytate part (no phytate is released
      // without phytase); it is the same available phosphorus.
      add("APHOSNPHY", g.aP);
      add("SODIUM", g.na);
      add("POTASSIUM", g.k);
      add("MAGNESIUM", g.mg);
    }
    // Points at link + count, the client's copy, and never at the default analysis that the ingred
    // row refers to. The final 0.0 is the milling loss.
    stock.rows.push_back({client, S(g.code), S(g.sortCode), link + count, g.stock, g.cost, g.next, S(g.consider),
                          g.minimumWeight, g.increment, 0.0});
  }
  // The four tables are filled side by side in the loop and can be moved out only once it has
  // ended. They must not be read after this.
  out.push_back(std::move(ingred));
  out.push_back(std::move(analysis));
  out.push_back(std::move(analdata));
  out.push_back(std::move(stock));

  // One specification per PXDIETS diet, on its levels as fed (amino acids as ratios to DE, stored as
  // the g/MJ figure / 10), least cost as fed on the current prices, one tonne a mix.
  const ReferenceTable diets = DemoDietRows();
  ReferenceTable dietspec{Alias::feeddata, "dietspec", {"ClientCode", "DietSpecCode", "DietSpecSortCode", "DietSpecName"}, {}};
  ReferenceTable dsver{Alias::feeddata,
                       "dsver",
                       {"DietSpecLink", "ClientCode", "DietSpecCode", "Version", "VersionDate", "VersionTime",
                        "VersionStatus", "COMMENTS", "MixWeight", "PriceList", "OptimiseMethod", "OptimiseNutrientCode"},
                       {}};
  ReferenceTable dsnutrnt{Alias::feeddata, "dsnutrnt", {"DietSpecLink", "NutrientCode", "Minimum", "Maximum", "RatioCode"}, {}};
  ReferenceTable dsnutgrp{Alias::feeddata, "dsnutgrp", {"DietSpecLink", "NutGroupCode", "Minimum", "Maximum", "RatioCode"}, {}};
  ReferenceTable dsingred{Alias::feeddata, "dsingred", {"DietSpecLink", "IngredientCode", "Minimum", "Maximum", "RatioCode"}, {}};
  ReferenceTable dsinggrp{Alias::feeddata, "dsinggrp", {"DietSpecLink", "IngGroupCode", "Minimum", "Maximum", "RatioCode"}, {}};
  // Fills Maximum where a level has only a lower bound; it is far above any percentage, energy
  // level or ratio used here.
  const double none = 5e37;
  for (size_t d = 0; d < diets.rows.size(); ++d) {
    // Numbered from 1 in diet order. This link joins the dsver row to the nutrient, group and
    // ingredient limits of the same diet; dietspec has no link and is matched to dsver by client
    // and diet code.
    const double specLink = static_cast<double>(d + 1);
    // Code and name are read by position, columns 1 and 2, unlike the levels that PXValue finds by
    // name. Moving those columns in DemoDietRows would break this and the name below.
    const S code = diets.rows[d][1].text();
    const double dm = PXValue(diets, d, "DRYMATTER");
    // Diet levels are per kg dry matter, the specification is as fed, so the value is scaled by
    // the diet's dry matter percentage. A DE of 15 MJ at 88 % dry matter becomes 15 * 88 / 100 =
    // 13.2.
    auto asFed = [&](const char* field) { return Round4(PXValue(diets, d, field) * dm / 100); };
    // No dry matter correction: nutrient and DE would shrink by the same factor, so their ratio
    // stays the same. The division by 10 turns g/kg into %: 0.62 g/MJ is stored as 0.062, and at
    // 14 MJ/kg that means 0.868 %, or 8.68 g/kg.
    auto ratio = [&](const char* field) { return Round4(PXValue(diets, d, field) / 10); };
    S name = diets.rows[d][2].text();
    // Cuts a long name at the last space at or before index 30, so that it ends on a whole word
    // and, given such a space, has at most 30 characters.
    if (name.size() > 30) name = name.substr(0, name.rfind(' ', 30));
    // The sort code is the first five characters of the diet code, so GESTAT sorts as GESTA. Two
    // diets that share those five characters would share a sort code.
    dietspec.rows.push_back({client, code, S(code).substr(0, 5), name});
    dsver.rows.push_back({specLink, client, code, 1.0, IsoDate{"2024-01-01"}, 0.5, S(""), S("Levels of the PXDIETS diet"),
                          1.0, S("C"), S("W"), S("")});
    // These two codes are the only diets treated specially; the others share the general limits
    // below. Renaming either in the diet table would silently give it the general limits.
    const bool creep = code == "CREEP", gestation = code == "GESTAT";
    const double calcium = asFed("CALCIUM"), sodium = asFed("SODIUM");
    // An empty RatioCode marks an absolute level as fed, while DE marks a ratio to energy. Calcium
    // and sodium also get a ceiling a fixed step above the minimum: 0.70 % calcium allows up to
    // 0.95 %.
    std::vector<std::vector<Cell>> nut{
        {specLink, S("DE"), asFed("DE"), none, S("")},
        {specLink, S("AV LYS"), ratio("AV_LYSDE"), none, S("DE")},
        {specLink, S("AV THR"), ratio("AV_THRDE"), none, S("DE")},
        {specLink, S("AV TRP"), ratio("AV_TRPDE"), none, S("DE")},
        {specLink, S("AV VAL"), ratio("AV_VALDE"), none, S("DE")},
        {specLink, S("AV ILE"), ratio("AV_ILEDE"), none, S("DE")},
        {specLink, S("CALCIUM"), calcium, Round4(calcium + 0.25), S("")},
        {specLink, S("APHOS"), asFed("APHOS"), none, S("")},
        {specLink, S("SODIUM"), sodium, Round4(sodium + 0.1), S("")},
    };
    // The gestation diet alone gets a fibre floor, which goes with the higher ceilings for DDGS
    // and MILLMIX below.
    if (gestation) nut.push_back({specLink, S("ND FIBRE"), asFed("ND_FIBRE"), none, S("")});
    for (auto& r : nut) dsnutrnt.rows.push_back(std::move(r));
    dsnutgrp.rows.push_back({specLink, S("AV SAA"), ratio("AV_METCYSDE"), none, S("DE")});
    // For the creep diet, 0 to 0 shuts out four ingredients, and whey's minimum of 15 forces 150
    // to 250 kg of it into the one-tonne mix. The other diets have no whey entry. Gestation raises
    // the ceilings from 15 to 20 for DDGS and from 25 to 40 for MILLMIX.
    const std::vector<Limit> limits =
        creep ? std::vector<Limit>{{"CANOLA", 0, 0}, {"DDGS", 0, 0}, {"MBM", 0, 0}, {"MILLMIX", 0, 0},
                                   {"SOYOIL", 0, 6}, {"WHEY", 15, 25}, {"FISHMEAL", 0, 5}}
              : std::vector<Limit>{{"CANOLA", 0, 10}, {"DDGS", 0, gestation ? 20.0 : 15.0}, {"MBM", 0, 5},
                                   {"MILLMIX", 0, gestation ? 40.0 : 25.0}, {"SOYOIL", 0, 6}, {"FISHMEAL", 0, 5}};
    for (const Limit& l : limits) dsingred.rows.push_back({specLink, S(l.code), l.min, l.max, S("")});
    // Caps the sum of the SYNAA members, not each one: together at most 1.5 % of the mix, which is
    // 15 kg in a tonne.
    dsinggrp.rows.push_back({specLink, S("SYNAA"), 0.0, 1.5, S("")});
  }
  out.push_back(std::move(dietspec));
  out.push_back(std::move(dsver));
  out.push_back(std::move(dsnutrnt));
  out.push_back(std::move(dsnutgrp));
  out.push_back(std::move(dsingred));
  out.push_back(std::move(dsinggrp));
}

}  // namespace database::detail
