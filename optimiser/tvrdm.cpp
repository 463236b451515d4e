#include "optimiser/tvrdm.h"

#include "database/schema.h"
#include "foundation/tools/tools.h"
#include "optimiser/row_writer.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace tvlp {

namespace {

// Effluent field prefixes by waste component (0 dry matter .. 8 methane).
const char* const kWastePrefix[9] = {"DM", "N", "P", "K", "Na", "Mg", "Carbon", "Dioxide", "Methane"};

}  // namespace

TtvrDMFM::TtvrDMFM() {
  DataModuleTable(tvrunsTbl, "tvrunsTbl", "tvruns.db");
  tvrunsDS.SetDataSet(&tvrunsTbl);
  DataModuleTable(rGrowerTbl, "rGrowerTbl", "rgrower.DB");
  DetailOf(rGrowerTbl, tvrunsDS, "Simnum", "Simnum");
  rGrowerDS.SetDataSet(&rGrowerTbl);
  DataModuleTable(rBuyersTbl, "rBuyersTbl", "rbuyers.DB");
  DetailOf(rBuyersTbl, rGrowerDS, "Simnum;GRNum", "Simnum;GRNum");
  rBuyersDS.SetDataSet(&rBuyersTbl);
  DataModuleTable(rSalestoBuyerTbl, "rSalestoBuyerTbl", "rsalestobuyer.DB");
  DetailOf(rSalestoBuyerTbl, rBuyersDS, "Simnum;GRNum;BuyNum", "Simnum;GrNum;BuyNum");
  rSalesToBuyerDS.SetDataSet(&rSalestoBuyerTbl);
  DataModuleTable(FeasTbl, "FeasTbl", "feas.db");
  FeasDS.SetDataSet(&FeasTbl);
  TvrunsQry.Name = "TvrunsQry";
  TvrunsQry.DatabaseName = database::Alias::pxwdata;
  TvrunsQry.SQL.Add("select * from tvruns order by datelast desc");
  DataModuleCreate();
}

TtvrDMFM::~TtvrDMFM() {
  try {
    DataModuleDestroy();
  } catch (const rtl::Exception&) {
    // Nothing is pending at exit: every row was posted.
  }
}

void TtvrDMFM::DataModuleCreate() {
  for (db::Table* t : {&tvrunsTbl, &rGrowerTbl, &rBuyersTbl, &rSalestoBuyerTbl})
    if (!t->Active()) t->Open();
  if (!TvrunsQry.Active()) TvrunsQry.Open();
}

void TtvrDMFM::DataModuleDestroy() {
  TvrunsQry.Close();
  for (db::Table* t : {&rSalestoBuyerTbl, &rBuyersTbl, &rGrowerTbl, &tvrunsTbl}) t->Close();
  FeasTbl.Close();
}

bool TtvrDMFM::findasset(const std::string& code) {
  if (!FeasTbl.Active()) FeasTbl.Open();
  if (FeasTbl.Locate("AssetCode", {code}, db::loCaseInsensitive)) return true;
  dialogs::ShowMessage("cant find " + code);
  return false;
}

double TtvrDMFM::Capital() const { return FeasTbl.FieldByName("Capital").AsFloat(); }
double TtvrDMFM::Equity() const { return FeasTbl.FieldByName("Equity").AsFloat(); }
double TtvrDMFM::InterestRate() const { return FeasTbl.FieldByName("InterestRate").AsFloat(); }
double TtvrDMFM::Loan() const { return FeasTbl.FieldByName("Loan").AsFloat(); }
int TtvrDMFM::Term() const { return int(FeasTbl.FieldByName("Term").AsInteger()); }
int TtvrDMFM::Repayments() const { return int(FeasTbl.FieldByName("Repayments").AsInteger()); }
std::string TtvrDMFM::LoanType() const { return FeasTbl.FieldByName("LoanType").AsString(); }

void TtvrDMFM::setCapitalValue(double value) {
  FeasTbl.Edit();
  FeasTbl.FieldByName("Capital").SetAsFloat(value);
  FeasTbl.Post();
}

int TtvrDMFM::LoanID() const {
  const std::string t = rtl::UpperCase(LoanType());
  // The loan-type list stores the principal-and-interest type spelt out.
  if (t == "PRINC. & INT." || t == "PRINC. AND INT.") return 1;
  if (t == "INT. ONLY") return 2;
  return 0;
}

namespace {

void WriteRunRow(TTarvixRec& t, const TResultRecord& r, TtvrDMFM& tvr, database::Tporvexdmfmbase& dm) {
  TPiggery& pig = t.pig;
  db::Table& tb = tvr.tvrunsTbl;
  tb.Append();
  TRowWriter w(tb);
  w.raw("TVNum", pig.TVNum());
  w.raw("ClientCode", dm.ClientTbl.FieldByName("ClientCode").AsString());
  w.raw("Code", pig.Code());
  w.raw("Desc", pig.Desc());
  tb.FieldByName("DateLast").SetAsDateTime(pig.Datelast());
  w.flag("NotNoFemales", t.header.Females);
  w.integer("MinHerdSize", pig.Minherdsize());
  w.money("TotNetRev", r.TotNetRev);
  w.money("TotNetRevPerSow", r.TotNetRevPerSow);
  w.dp2("TotNetRevPer100Capital", r.TotNetRevPer100Capital);
  w.money("TotNetRevPerPigSold", r.TotNetRevPerPigSold);
  w.money("MaxProfit", r.MaxProfit);
  w.cls("TotNetRevPerkg", "$/kg", r.TotNetRevPerkg);
  w.money("Cap", r.Cap);
  w.money("SurpCap", r.SurpCap);
  w.money("CapinPigs", r.CapinPigs);
  w.integer("BrdSows", r.BrdSows);
  w.money("CapBrdSows", r.CapBrdSows);
  w.integer("SupBrdSows", r.SupBrdSows);
  w.integer("SurpToMinSows", r.SurpToMinSows);
  w.integer("DrySowStalls", r.DrySowStalls);
  w.money("CapDrySowStalls", r.CapDrySowStalls);
  w.integer("SurpDrySowStalls", r.SurpDrySowStalls);
  w.integer("FarrPens", r.FarrPens);
  w.money("CapFarrPens", r.CapFarrPens);
  w.integer("SurpFarrPens", r.SurpFarrPens);
  w.integer("PermLabour", r.PermLabour);
  w.integer("SurpPermLabour", r.SurpPermLabour);
  w.integer("CasLabour", r.CasLabour);
  w.integer("WeanerFloorArea", r.WeanerFloorArea);
  w.money("CapWeanerFloorArea", r.CapWeanerFloorArea);
  w.integer("SurpWeanerFloorArea", r.SurpWeanerFloorArea);
  w.integer("OtherFloorArea", r.OtherFloorArea);
  w.money("CapOtherFloorArea", r.CapOtherFloorArea);
  w.integer("SurpOtherFloorArea", r.SurpOtherFloorArea);
  w.whole("BrdBoars", r.BrdBoars);
  w.whole("ReplGilts", r.ReplGilts);
  w.whole("HomeGrownGilts", r.HomeGrownGilts);
  w.whole("ReplGiltsonHand", r.ReplGiltsonHand);
  w.whole("DrySowsinPens", r.DrySowsinPens);
  w.whole("GrowersOnHand", r.GrowersOnHand);
  w.money("MRCapital", r.MRCapital);
  w.money("MRBrdSow", r.MRBrdSow);
  w.money("MRDrySowStall", r.MRDrySowStall);
  w.money("MRFarrPen", r.MRFarrPen);
  w.money("MRWeanerFloorArea", r.MRWeanerFloorArea);
  w.money("MROtherFloorArea", r.MROtherFloorArea);
  w.money("MRPermLabour", r.MRPermLabour);
  w.money("RGMaxBuyPrice", r.RGMaxBuyPrice);
  w.whole("RGNumBought", r.RGNumBought);
  w.money("RGLowBnd", r.RGLowBnd);
  w.money("RGUpBnd", r.RGUpBnd);
  w.cls("MaleADG", "g/d", r.MaleADG);
  w.cls("FemaleADG", "g/d", r.FemaleADG);
  w.whole("TotalSold", r.TotalSold);
  w.dp2("PigsPerSowPerYear", r.PigsPerSowPerYear);
  w.raw("GrowerFCR", r.GrowerFCR);
  w.raw("HerdFCR", r.HerdFCR);
  w.whole("INSoldCS", r.INSoldCS);
  w.money("IGrossPricePerPigCS", r.IGrossPricePerPigCS);
  w.money("IAnnualCS", r.IAnnualCS);
  w.money("IPerSowCS", r.IPerSowCS);
  w.whole("IAgeAtSaleCS", r.IAgeAtSaleCS);
  w.cls("IWeightSoldCS", "kg0", r.IWeightSoldCS);
  w.whole("INSoldCB", r.INSoldCB);
  w.money("IGrossPricePerPigCB", r.IGrossPricePerPigCB);
  w.money("IAnnualCB", r.IAnnualCB);
  w.money("IPerSowCB", r.IPerSowCB);
  w.raw("IAgeAtSaleCB", r.IAgeAtSaleCB);
  w.cls("IWeightSoldCB", "kg0", r.IWeightSoldCB);
  w.whole("ITotMSold", r.ITotMSold);
  w.whole("ITotFSold", r.ITotFSold);
  w.money("ITotal", r.ITotal);
  w.money("ITotalPerSow", r.ITotalPerSow);
  w.dp2("ITotalPer100Capital", r.ITotalPer100Capital);
  w.money("ITotalPerPigSold", r.ITotalPerPigSold);
  w.whole("ITotalSold", r.ITotalSold);
  w.cls("ITotalWeightSold", "kg0", r.ITotalWeightSold);
  w.cls("ITotalPerkg", "$/kg", r.ITotalPerkg);
  w.cls("LSowFU", "t", r.LSowFU);
  w.money("LSowFC", r.LSowFC);
  w.money("LSowFCPS", r.LSowFCPS);
  w.cls("GiltsDSowBreedBoarFU", "t", r.GiltsDSowBreedBoarFU);
  w.money("GiltsDSowBreedBoarFC", r.GiltsDSowBreedBoarFC);
  w.money("GiltsDSowBreedBoarFCPS", r.GiltsDSowBreedBoarFCPS);
  w.cls("FeedUsedSum", "t", r.FeedUsedSum);
  w.money("FeedCostSum", r.FeedCostSum);
  w.dp2("FeedCostSumPer100Captl", r.FeedCostSumPer100Captl);
  w.money("FeedCostSumPerPigSold", r.FeedCostSumPerPigSold);
  w.money("FeedCostSumPerSow", r.FeedCostSumPerSow);
  w.cls("FeedCostSumPerkg", "$/kg", r.FeedCostSumPerkg);
  w.cls("NWasteAmountSum", "kg", r.NWasteAmountSum);
  w.money("NWasteCostSum", r.NWasteCostSum);
  const std::pair<const char*, double> costs[] = {
      {"CSTPurchaseGilts", r.CSTPurchaseGilts},
      {"CSTPurchaseGiltsPerSow", r.CSTPurchaseGiltsPerSow},
      {"CSTSelectGilts", r.CSTSelectGilts},
      {"CSTSelectGiltsPerSow", r.CSTSelectGiltsPerSow},
      {"CSTPurchaseBoars", r.CSTPurchaseBoars},
      {"CSTPurchaseBoarsPerSow", r.CSTPurchaseBoarsPerSow},
      {"CSTVeterinary", r.CSTVeterinary},
      {"CSTVeterinaryPerSow", r.CSTVeterinaryPerSow},
      {"CSTMarketing", r.CSTMarketing},
      {"CSTMarketingPerSow", r.CSTMarketingPerSow},
      {"CSTOtherVariable", r.CSTOtherVariable},
      {"CSTOtherVariablePerSow", r.CSTOtherVariablePerSow},
      {"CSTOwnManLabour", r.CSTOwnManLabour},
      {"CSTOwnManLabourPerSow", r.CSTOwnManLabourPerSow},
      {"CSTCasLabour", r.CSTCasLabour},
      {"CSTCasLabourPerSow", r.CSTCasLabourPerSow},
      {"CSTDeprec", r.CSTDeprec},
      {"CSTDeprecPerSow", r.CSTDeprecPerSow},
      {"CSTOtherOverhead", r.CSTOtherOverhead},
      {"CSTOtherOverheadPerSow", r.CSTOtherOverheadPerSow},
      {"CSTCostSum", r.CSTCostSum},
      {"CSTCostSumPerPigSold", r.CSTCostSumPerPigSold},
      {"CSTCostSumPerSow", r.CSTCostSumPerSow},
      {"DSowVetCosts", r.DSowVetCosts},
      {"LSowVetCosts", r.LSowVetCosts},
      {"BoarVetCosts", r.BoarVetCosts},
      {"TotalWasteRevenueAnnum", r.TotalWasteRevenueAnnum},
      {"TotalJustWasteCostAnnum", r.TotalWasteCostAnnum + r.TotalWasteRevenueAnnum}};
  for (const auto& [field, v] : costs) w.money(field, v);
  w.dp2("CSTCostSumPer100Captl", r.CSTCostSumPer100Captl);
  w.cls("CSTCostSumPerkg", "$/kg", r.CSTCostSumPerkg);
  for (int c = 0; c <= 8; ++c) {
    const std::string p = kWastePrefix[c];
    const TWasteResult& e = r.Waste[c];
    w.raw((p + "TonnesAnnum").c_str(), e.TonnesAnnum);
    w.raw((p + "CostAnnum").c_str(), e.CostAnnum);
    w.raw((p + "RegCostAnnum").c_str(), e.RegCostAnnum);
    w.raw((p + "WasteRevenueAnnum").c_str(), e.WasteRevenueAnnum);
  }
  for (const char* f : {"CalciumTonnesAnnum", "CalciumCostAnnum", "CalciumRegCostAnnum", "CalciumWasteRevenueAnnum"})
    w.raw(f, 0.0);
  w.raw("TotalWasteTonnesAnnum", r.TotalWasteTonnesAnnum);
  w.raw("TotalWasteCostAnnum", r.TotalWasteCostAnnum);
  w.raw("TotalRegCostAnnum", r.TotalRegCostAnnum);
  w.raw("DMTreatmentCostAnnum", r.DMTreatmentCostAnnum);
  w.raw("DMDisposalCostAnnum", r.DMDisposalCostAnnum);
  tb.Post();
}

void WriteSaleToBuyerRow(const TTarvixRec& t, const TResultRecord& r, TtvrDMFM& tvr, int g, int b, int s) {
  db::Table& tb = tvr.rSalestoBuyerTbl;
  tb.Append();
  TRowWriter w(tb);
  const TSaleResult& sr = r.Sale(g, b, s);
  w.flag("SalesEligible", t.header.Groups[g].SalesEligible[b][s]);
  w.cls("SaleWeight", "kg1", r.Groups[g].SaleWeight[s]);
  w.money("SMSPresentNetPrice", sr.SMSPresentNetPrice);
  w.cls("SMSMinPriceIncrease", "$/kg3", sr.SMSMinPriceIncrease);
  w.whole("SMSSalesAtMinPrice", sr.SMSSalesAtMinPrice);
  w.money("SMSMinStabPrice", sr.SMSMinStabPrice);
  w.money("SMSMaxStabPrice", sr.SMSMaxStabPrice);
  w.flag("SMSIncludedGroup", sr.SMSIncludedGroup);
  w.whole("INSold", sr.INSold);
  w.money("IGrossPricePerPig", sr.IGrossPricePerPig);
  w.money("IAnnual", sr.IAnnual);
  w.money("IPerSow", sr.IPerSow);
  w.raw("IAgeAtSale", sr.IAgeAtSale);
  w.cls("IWeightSold", "kg1", sr.IWeightSold);
  tb.Post();
}

void WriteBuyerRow(TTarvixRec& t, const TResultRecord& r, TtvrDMFM& tvr, int g, int b) {
  const TRunHeader::Group& h = t.header.Groups[g];
  db::Table& tb = tvr.rBuyersTbl;
  tb.Append();
  TRowWriter w(tb);
  w.raw("Buyer", h.BuyerName[b]);
  w.money("MCPPS", h.Mcpps[b]);
  tb.Post();
  if (t.gr.postweangroups() >= 2)
    for (int s = 2; s <= t.gr.nsales(); ++s) WriteSaleToBuyerRow(t, r, tvr, g, b, s);
}

void WriteGrowerRow(TTarvixRec& t, const TResultRecord& r, TtvrDMFM& tvr, int g) {
  const TRunHeader::Group& h = t.header.Groups[g];
  const TGroupResult& gr = r.Groups[g];
  db::Table& tb = tvr.rGrowerTbl;
  tb.Append();
  TRowWriter w(tb);
  w.raw("Code", h.Code);
  w.flag("ValidGroup", h.InUse);
  w.raw("Sex", h.Sex);
  w.raw("AgeWeaners", h.AgeWeaners);
  w.raw("AgeGrowers", h.AgeGrowers);
  w.money("WeanersFC", gr.WeanersFC);
  w.cls("WeanersFU", "t", gr.WeanersFU);
  w.money("WeanersFCPS", gr.WeanersFCPS);
  w.money("GrowersFC", gr.GrowersFC);
  w.cls("GrowerFU", "t", gr.GrowerFU);
  w.money("GrowersFCPS", gr.GrowersFCPS);
  w.money("FinishersFC", gr.FinishersFC);
  w.cls("FinishersFU", "t", gr.FinishersFU);
  w.money("FinishersFCPS", gr.FinishersFCPS);
  w.money("NWasteCost", gr.NWasteCost);
  w.cls("NWasteAmount", "kg", gr.NWasteAmount);
  w.money("NWasteCostPS", gr.NWasteCostPS);
  w.money("WeanerVetCosts", gr.WeanerVetCosts);
  w.money("GrowerVetCosts", gr.GrowerVetCosts);
  w.money("FinisherVetsCosts", gr.FinisherVetsCosts);
  tb.Post();
  for (int b = 1; b <= kBuyers; ++b)
    if (h.BuyerUsed[b]) WriteBuyerRow(t, r, tvr, g, b);
}

}  // namespace

int WriteRunTables(TTarvixRec& t, const TResultRecord& r, TtvrDMFM& tvr, database::Tporvexdmfmbase& dm) {
  const int remembered = t.gr.curgroup();
  WriteRunRow(t, r, tvr, dm);
  const int simnum = int(tvr.tvrunsTbl.FieldByName("Simnum").AsInteger());
  for (int g = 1; g <= t.gr.NGG(); ++g) {
    t.gr.setgroup(g);
    if (t.gr.groupinuse()) WriteGrowerRow(t, r, tvr, g);
  }
  t.gr.restoregroup(remembered);
  return simnum;
}

}  // namespace tvlp
