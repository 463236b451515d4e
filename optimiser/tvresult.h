#pragma once
// The interpretation of a solved piggery programme: TResultRecord holds the herd, the use and surplus
// of every resource and the capital in each, marginal returns, income by sale option with its price
// stability range, feed, effluent, costs and net revenue. Runs once per successful run, after
// RestoreCoefficients, on the last pass's matrix.

#include <memory>

#include "optimiser/tarvix_rec.h"

namespace tvlp {

struct TSaleResult {
  // Income of the pigs sold to one buyer at one sale group.
  double INSold = 0, IWeightSold = 0, IGrossPricePerPig = 0, IAnnual = 0, IPerSow = 0, IAgeAtSale = 0;
  // Sales strategy: net price per kg, its stable range, whether the option is used, and for an option
  // not used the price rise per kg that would bring it in and the number then sold.
  double SMSPresentNetPrice = 0, SMSMinStabPrice = 0, SMSMaxStabPrice = 0, SMSMinPriceIncrease = 0,
         SMSSalesAtMinPrice = 0;
  bool SMSIncludedGroup = false;
};

struct TGroupResult {
  double WeanersFU = 0, WeanersFC = 0, WeanersFCPS = 0, GrowerFU = 0, GrowersFC = 0, GrowersFCPS = 0, FinishersFU = 0,
         FinishersFC = 0, FinishersFCPS = 0;
  double NWasteAmount = 0, NWasteCost = 0, NWasteCostPS = 0;
  double WeanerVetCosts = 0, GrowerVetCosts = 0, FinisherVetsCosts = 0;
  Arr<double, 1, kMaxSales> SaleWeight{};
  Arr<Arr<TSaleResult, 1, kMaxSales>, 1, kBuyers> Sales;
};

// Effluent per waste component (0 dry matter .. 8 methane, 9 water; calcium stays 0).
struct TWasteResult {
  double TonnesAnnum = 0, CostAnnum = 0, RegCostAnnum = 0, WasteRevenueAnnum = 0;
};

struct TResultRecord {
  double TotNetRev = 0, TotNetRevPerSow = 0, TotNetRevPer100Capital = 0, TotNetRevPerPigSold = 0, MaxProfit = 0,
         TotNetRevPerkg = 0;
  double Cap = 0, SurpCap = 0, CapinPigs = 0, BrdSows = 0, CapBrdSows = 0, SupBrdSows = 0, SurpToMinSows = 0,
         DrySowStalls = 0, CapDrySowStalls = 0, SurpDrySowStalls = 0, FarrPens = 0, CapFarrPens = 0, SurpFarrPens = 0,
         PermLabour = 0, SurpPermLabour = 0, CasLabour = 0, WeanerFloorArea = 0, CapWeanerFloorArea = 0,
         SurpWeanerFloorArea = 0, OtherFloorArea = 0, CapOtherFloorArea = 0, SurpOtherFloorArea = 0;
  double BrdBoars = 0, ReplGilts = 0, HomeGrownGilts = 0, ReplGiltsonHand = 0, DrySowsinPens = 0, GrowersOnHand = 0;
  double MRCapital = 0, MRBrdSow = 0, MRDrySowStall = 0, MRFarrPen = 0, MRWeanerFloorArea = 0, MROtherFloorArea = 0,
         MRPermLabour = 0;
  double RGMaxBuyPrice = 0, RGNumBought = 0, RGLowBnd = 0, RGUpBnd = 0;
  double MaleADG = 0, FemaleADG = 0, TotalSold = 0, PigsPerSowPerYear = 0, GrowerFCR = 0, HerdFCR = 0;
  double INSoldCS = 0, IGrossPricePerPigCS = 0, IAnnualCS = 0, IPerSowCS = 0, IAgeAtSaleCS = 0, IWeightSoldCS = 0;
  double INSoldCB = 0, IGrossPricePerPigCB = 0, IAnnualCB = 0, IPerSowCB = 0, IAgeAtSaleCB = 0, IWeightSoldCB = 0;
  double ITotMSold = 0, ITotFSold = 0, ITotal = 0, ITotalPerSow = 0, ITotalPer100Capital = 0, ITotalPerPigSold = 0,
         ITotalSold = 0, ITotalWeightSold = 0, ITotalPerkg = 0;
  double LSowFU = 0, LSowFC = 0, LSowFCPS = 0, GiltsDSowBreedBoarFU = 0, GiltsDSowBreedBoarFC = 0,
         GiltsDSowBreedBoarFCPS = 0, FeedUsedSum = 0, FeedCostSum = 0, FeedCostSumPer100Captl = 0,
         FeedCostSumPerPigSold = 0, FeedCostSumPerSow = 0, FeedCostSumPerkg = 0;
  double NWasteAmountSum = 0, NWasteCostSum = 0;
  PerWaste<TWasteResult> Waste;
  double DMTreatmentCostAnnum = 0, DMDisposalCostAnnum = 0, TotalWasteTonnesAnnum = 0, TotalWasteCostAnnum = 0,
         TotalRegCostAnnum = 0, TotalWasteRevenueAnnum = 0;
  double CSTPurchaseGilts = 0, CSTSelectGilts = 0, CSTPurchaseBoars = 0, CSTVeterinary = 0, CSTMarketing = 0,
         CSTOtherVariable = 0, CSTOwnManLabour = 0, CSTCasLabour = 0, CSTDeprec = 0, CSTOtherOverhead = 0;
  double CSTPurchaseGiltsPerSow = 0, CSTSelectGiltsPerSow = 0, CSTPurchaseBoarsPerSow = 0, CSTVeterinaryPerSow = 0,
         CSTMarketingPerSow = 0, CSTOtherVariablePerSow = 0, CSTOwnManLabourPerSow = 0, CSTCasLabourPerSow = 0,
         CSTDeprecPerSow = 0, CSTOtherOverheadPerSow = 0;
  double CSTCostSum = 0, CSTCostSumPer100Captl = 0, CSTCostSumPerPigSold = 0, CSTCostSumPerSow = 0, CSTCostSumPerkg = 0;
  double DSowVetCosts = 0, LSowVetCosts = 0, BoarVetCosts = 0;
  PerGroup<TGroupResult> Groups;

  // The sale option of group g, buyer k and sale group j.
  TSaleResult& Sale(int g, int k, int j) { return Groups[g].Sales[k][j]; }
  const TSaleResult& Sale(int g, int k, int j) const { return Groups[g].Sales[k][j]; }
};

// What the interpretation tells the user: the limiting-resource dialogs (caption, text).
class TResultView {
public:
  virtual ~TResultView() = default;
  // The default shows the text in a warning box with its caption on the first line.
  virtual void LimitingResourceDialog(const std::string& caption, const std::string& text);
};

// Fills the record and the run header. Returns false when the objective check failed (its messages
// shown); the record is still filled then. Sets the run header's RunTime; piggery Datelast is left
// for the writers, who post it with the run.
bool CalcResultRecord(TTarvixRec& t, TResultRecord& r, TResultView& view);

}  // namespace tvlp
