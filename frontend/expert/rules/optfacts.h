#pragma once
// What the optimiser expert reads and keeps: the run row of tvrunses.DB with its grower groups,
// buyers, sale options and price-stability rows (standard units, as the optimiser computed them),
// the user's answers about the real piggery (TarvixExpert.DB) with the facility type and the
// judgements built on them, the use of the fixed resources, the significant constraints
// (signifconstraint.db) and the history of analysed runs (lastproftvx.DB).

#include <cstdint>
#include <string>

namespace db {
class Table;
}

namespace expert {

// The tables of the optimiser expert data module one analysis reads, each detail following its
// master as the optimiser's module links them.
struct TTvxTables {
  db::Table& run;          // tvrunses.DB; its current row is the run analysed
  db::Table& groups;       // rgroweres.db
  db::Table& buyers;       // rbuyerses.db
  db::Table& sales;        // MarketStrategyES.DB
  db::Table& stability;    // StabilityES.DB
  db::Table& sales2;       // MarketStrategyES.DB, a second cursor of its own
  db::Table& answers;      // TarvixExpert.DB
  db::Table& history;      // lastproftvx.DB
  db::Table& constraints;  // signifconstraint.db, highest proportion first
};

// A real read as a whole number: the nearest, a half to the even neighbour.
double WholeOf(double x);
// numerator / denominator; 1e11 for a zero denominator, so an absent resource never reads as
// under-used.
double SafeRatio(double numerator, double denominator);
inline constexpr double kNoDenominator = 1e11;

// ---- The run row (standard units).
struct TTvxRun {
  std::int64_t Simnum = 0;
  std::string ClientCode, Code, ExcessDrySowsinPens;
  bool Restrictions = false, All_Eligible = true;
  double MinHerdSize = 0, Occpfp = 0, AgePW = 0, CostReplGilts = 0, TotNetRev = 0, TotNetRevPerSow = 0,
         TotNetRevPer100Capital = 0, Cap = 0, SurpCap = 0, SurpBrdSows = 0, DrySowStalls = 0, SurpDrySowStalls = 0,
         FarrPens = 0, SurpFarrPens = 0, PermLabour = 0, SurpPermLabour = 0, CasLabour = 0, WeanerFloorArea = 0,
         SurpWeanerFloorArea = 0, OtherFloorArea = 0, SurpOtherFloorArea = 0, BrdBoars = 0, ReplGilts = 0,
         HomeGrownGilts = 0, ReplGiltsonHand = 0, GrowersOnHand = 0, MRCapital = 0, MRBrdSow = 0, MRDrySowStall = 0,
         MRFarrPen = 0, MRWeanerFloorArea = 0, MROtherFloorArea = 0, MRPermLabour = 0, RGMaxBuyPrice = 0,
         RGNumBought = 0, RGLowBnd = 0, RGUpBnd = 0, PigsPerSowPerYear = 0, GrowerFCR = 0, HerdFCR = 0, ITotMSold = 0,
         ITotFSold = 0, ITotal = 0, FeedCostSum = 0, CSTOtherOverhead = 0, CSTCostSum = 0;
  std::int64_t BrdSows = 0;
  bool Found = false;  // the table had a row
};
TTvxRun ReadTvxRun(db::Table& run);
// The first character of ExcessDrySowsinPens, upper-cased, is "Y".
bool ExcessDrySowsInPensYes(const TTvxRun& r);

// ---- The user's answers (TarvixExpert.DB; blanks read as 0).
struct TTvxAnswers {
  double TotNetRevObs = 0, TotNetRevTol = 0, TotIncObs = 0, TotIncTol = 0, TotFeedCObs = 0, TotFeedCTol = 0,
         TotOtherCObs = 0, TotOtherCTol = 0;
  std::int64_t SoldMaleObs = 0, SoldMaleTol = 0, SoldFemObs = 0, SoldFemTol = 0, OnHandGrObs = 0, OnHandGrTol = 0,
               OnHandSowObs = 0, OnHandSowTol = 0, OnHandGltObs = 0, OnHandGltTol = 0, OnHandBoarObs = 0,
               OnHandBoarTol = 0;
  std::string TypeOfFacility;
  int MinProportion = 0, MinRange = 0;
  bool Observation = false;
};
TTvxAnswers ReadTvxAnswers(db::Table& answers);
// The facility type is "E" or "N" exactly; any other value is shown in a message at each test, and
// then neither test holds.
bool IsExistingPiggery(const TTvxAnswers& a);
bool IsNewDesign(const TTvxAnswers& a);

// Counts predicted (each rounded to a whole number) less observed.
struct TTvxDifferences {
  std::int64_t SoldMale = 0, SoldFemale = 0, GrowersOnHand = 0, SowsOnHand = 0, GiltsOnHand = 0, BoarsOnHand = 0;
};
TTvxDifferences TvxDifferences(const TTvxRun& r, const TTvxAnswers& a);

// ---- Judgements of predicted less observed: 0 low, 1 correct, 2 high.
enum : std::uint8_t { kTvxLow = 0, kTvxCorrect = 1, kTvxHigh = 2 };
std::uint8_t JudgeTvx(double difference, double tolerance);
std::string JudgeTvxText(std::uint8_t j);

// ---- The current grower group, sale option and stability row.
struct TTvxGroup {
  std::int64_t GRNum = 0;
  std::string Code;
  bool ValidGroup = false;
  double GrowerPC = 0, Aegp = 0;
};
TTvxGroup ReadTvxGroup(db::Table& groups);
// A group of the run whose Sex is "Female" (any case) made current.
bool LocateFemaleGroup(db::Table& groups);

struct TTvxSale {
  std::string Sex;
  double SaleWeight = 0, SMSPresentNetPrice = 0, SMSMinStabPrice = 0, SMSMaxStabPrice = 0, INSold = 0;
};
TTvxSale ReadTvxSale(db::Table& sales);

struct TTvxStability {
  double SaleWeight = 0, SMSMinPriceIncrease = 0;
};
TTvxStability ReadTvxStability(db::Table& stability);

// ---- The use of the fixed resources: proportions used = used / (used + surplus).
struct TResourceUse {
  bool Underused = false;
  bool LabourPresent = false;  // permanent labour used or spare
  double Capital = 0, Sows = 0, DryStalls = 0, FarrowingPens = 0;
  double LabourTotal = 0;  // an amount: permanent labour used and spare
  double Labour = 0, WeanerFloor = 0, OtherFloor = 0;
};
TResourceUse ComputeResourceUse(const TTvxRun& r);
// Some resource used below minProportion (a fraction); permanent labour only when it is used at all.
bool AnyUnderused(const TResourceUse& u, double minProportion);

// ---- The significant constraints.
void AddSignificantConstraint(db::Table& constraints, const std::string& text, double level, double proportion);
// A row whose Response is "unchanged" made current; false (cursor left where it was) when none.
bool AnyConstraintUnchanged(db::Table& constraints);

// ---- The history of analysed runs.
void ClearLastProfTvx(db::Table& history);
void SaveLastProfTvx(db::Table& history, const TTvxRun& r);
// (current - previous) x 100 / |previous| in width 4 with 1 decimal; "0.0" unless both have one sign.
std::string PercentChange(double current, double previous);

}  // namespace expert
