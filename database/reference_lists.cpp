// Reference lists of the user's data (alias pxwdata): schedule types, feasibility assets, the demo
// genotype, the two demo buyers with their weight by P2 price grids.

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

// One buyer's schedule rows: upper carcass weight limits, upper P2 limits (the same in every weight
// class) and the twelve MULTI and ADD values of each class, as its schedule type reads them.
struct Schedule {
  I buyerNum;
  std::vector<double> fatLimits;  // mm P2
  struct Row {
    double weightLimit;        // kg carcass
    std::vector<double> add;   // one per fat class
  };
  std::vector<Row> rows;
};

void AddScheduleRows(ReferenceTable& t, const Schedule& s) {
  for (const auto& r : s.rows) {
    std::vector<Cell> row{s.buyerNum, r.weightLimit};
    for (size_t f = 0; f < 12; ++f) row.push_back(f < s.fatLimits.size() ? s.fatLimits[f] : 0.0);
    for (size_t f = 0; f < 12; ++f) row.push_back(1.0);
    for (size_t f = 0; f < 12; ++f) row.push_back(f < r.add.size() ? r.add[f] : 0.0);
    t.rows.push_back(std::move(row));
  }
}

void AddBuyerRows(std::vector<ReferenceTable>& out) {
  // DEMO PROCESSOR, base price plus addition ("BB"): a carcass price per kg hot carcass weight of the
  // kind processors publish, rows by upper carcass weight, columns by upper P2 limit. LEAN PREMIUM,
  // price per class ("PR"): more for carcasses up to 12 mm and much less above 14 mm, so it pays best
  // for a lighter, leaner carcass. The carcass-yield factor takes the model's dressing line to the
  // processor's hot carcass, about 75-76 % at 100-110 kg.
  out.push_back({Alias::pxwdata,
                 "buyer",
                 {"BUYCODE", "BuyerNum", "BUYNAME", "FATCLASSES", "CARCYIELD", "TYPESCHED", "BASEPRICE"},
                 {{S("DEMO PROCESSOR"), I(1), S("Demonstration processor, carcass weight by P2 grid"), I(5), 0.93,
                   S("BB"), 4.00},
                  {S("LEAN PREMIUM"), I(2), S("Lean-premium processor, price per class of weight and P2"), I(4), 0.93,
                   S("PR"), 0.0}}});

  ReferenceTable schedule{Alias::pxwdata, "buyerschedule", {"BuyerNum", "WEIGHTLIM"}, {}};
  for (const char* block : {"FC", "MULTI", "ADD"})
    for (int f = 1; f <= 12; ++f) schedule.fields.push_back(block + std::to_string(f));
  AddScheduleRows(schedule, {1,
                             {10, 12, 14, 16, 30},
                             {{60, {-0.60, -0.65, -0.75, -0.90, -1.20}},
                              {70, {-0.25, -0.30, -0.40, -0.55, -0.90}},
                              {80, {0.00, -0.05, -0.15, -0.30, -0.70}},
                              {90, {0.05, 0.00, -0.10, -0.25, -0.65}},
                              {100, {0.00, -0.05, -0.15, -0.30, -0.70}},
                              {120, {-0.30, -0.35, -0.45, -0.60, -1.00}}}});
  AddScheduleRows(schedule, {2,
                             {10, 12, 14, 30},
                             {{60, {3.70, 3.45, 3.05, 2.60}},
                              {70, {4.40, 4.10, 3.60, 2.95}},
                              {80, {4.55, 4.25, 3.70, 3.00}},
                              {90, {4.45, 4.15, 3.60, 2.90}},
                              {110, {4.10, 3.85, 3.35, 2.80}}}});
  out.push_back(std::move(schedule));
}

}  // namespace

void AddListRows(std::vector<ReferenceTable>& out) {
  out.push_back({Alias::pxwdata,
                 "typesched",
                 {"Type", "Description"},
                 {{S("PR"), S("Price given for each class")},
                  {S("BB"), S("Base price plus an addition for each class")},
                  {S("MM"), S("Base price times a multiplier for each class")},
                  {S("MB"), S("Base price times a multiplier, plus an addition")}}});

  // The five assets of the feasibility analysis, in its order, fully paid from equity until the
  // user enters loans.
  ReferenceTable feas{Alias::pxwdata,
                      "feas",
                      {"AssetCode", "Capital", "Equity", "Loan", "InterestRate", "Term", "Repayments", "LoanType", "FeasRec"},
                      {}};
  I rec = 0;
  for (const char* asset : {"Pigs", "Housing", "Feed Milling", "Effluent", "Other"})
    feas.rows.push_back({S(asset), 0.0, 100.0, 0.0, 7.5, I(10), I(12), S("Amortised"), ++rec});
  out.push_back(std::move(feas));

  out.push_back({Alias::pxwdata,
                 "genotype",
                 {"Code", "GenotypeNum", "Descrip", "ParentGenotypeNum", "TuneType", "BIsLocked"},
                 {{S("LEAN"), I(1), S("Modern lean genotype, appetite tuned to published ad-lib intake"), I(1), S("D"),
                   true},
                  {S("LEANSOW"), I(2), S("The lean genotype as a breeding sow: a pregnant sow's appetite and lean growth"),
                   I(1), S("D"), true}}});
  ReferenceTable factors{Alias::pxwdata,
                         "genotypefactors",
                         {"GenotypeNum", "Sex", "PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "P2VARF", "FIF", "Activity",
                          "WeightVarnFactor"},
                         {}};
  // Only the appetite (FIF) is tuned: voluntary intake is 78 % of the energy the parent genotype's
  // potential asks for, which gives the growing pig its published ad-lib intake and the suckling
  // piglet its sow's milk; the sexes differ through the parent genotype. Every other factor leaves
  // the parent genotype as it is.
  for (const char* sex : {"M", "F", "C"})
    factors.rows.push_back({I(1), S(sex), 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.78, 1.0, 1.0});
  // The breeding sow: a pregnant sow would eat about twice the energy her maintenance, conceptus and
  // potential growth ask for, so that a ration is eaten in full and more feed offered is more eaten;
  // her lean growth is 60 % of a growing gilt's (maternal protein gain of about 50 g/d in a first
  // pregnancy, less later). Her litter takes the lean genotype's own factors.
  for (const char* sex : {"M", "F", "C"}) {
    const bool sow = S(sex) == "F";
    factors.rows.push_back({I(2), S(sex), 1.0, sow ? 0.6 : 1.0, 1.0, 1.0, 1.0, 1.0, sow ? 2.0 : 0.78, 1.0, 1.0});
  }
  out.push_back(std::move(factors));

  AddBuyerRows(out);
}

}  // namespace database::detail
