#include "optimiser/estvxdm.h"

#include "database/schema.h"
#include "optimiser/row_writer.h"

namespace tvlp {

Testvxdmfm::Testvxdmfm() {
  DataModuleTable(tvrTbl, "tvrTbl", "tvrunses.DB");
  tvrDS.SetDataSet(&tvrTbl);
  DataModuleTable(rgroweresTbl, "rgroweresTbl", "rgroweres.db");
  DetailOf(rgroweresTbl, tvrDS, "Simnum", "Simnum");
  rgroweresDS.SetDataSet(&rgroweresTbl);
  DataModuleTable(rBuyersesTbl, "rBuyersesTbl", "rbuyerses.db");
  DetailOf(rBuyersesTbl, rgroweresDS, "Simnum;GRNum", "Simnum;GRNum");
  rbuyersesDS.SetDataSet(&rBuyersesTbl);
  DataModuleTable(MarketStratTbl, "MarketStratTbl", "MarketStrategyES.DB");
  DetailOf(MarketStratTbl, rbuyersesDS, "Simnum;GRNum;BuyNum", "Simnum;GrNum;BuyNum");
  MarketStratDS.SetDataSet(&MarketStratTbl);
  DataModuleTable(StabilityTbl, "StabilityTbl", "StabilityES.DB");
  DetailOf(StabilityTbl, rbuyersesDS, "Simnum;GRNum;BuyNum", "Simnum;GrNum;BuyNum");
  StabilityDS.SetDataSet(&StabilityTbl);
  DataModuleTable(AsksTvxTbl, "AsksTvxTbl", "TarvixExpert.DB");
  DataModuleTable(lastproftvxtbl, "lastproftvxtbl", "lastproftvx.DB");
  lastproftvxds.SetDataSet(&lastproftvxtbl);
  DataModuleTable(SignConstraint, "SignConstraint", "signifconstraint.db");
  SignConstraint.SetIndexName("ppndescending");
  signconstraintDS.SetDataSet(&SignConstraint);
  DataModuleTable(MarketStratTbl2, "MarketStratTbl2", "MarketStrategyES.DB");
  MarketStratTbl2.SetIndexFieldNames("Simnum;GrNum;BuyNum");
  OpenAll();
}

Testvxdmfm::~Testvxdmfm() {
  try {
    CloseAll();
  } catch (const rtl::Exception&) {
    // Every row was posted; closing has nothing left to save.
  }
}

void Testvxdmfm::OpenAll() {
  for (db::Table* t : {&tvrTbl, &rgroweresTbl, &rBuyersesTbl, &MarketStratTbl, &MarketStratTbl2, &StabilityTbl})
    if (!t->Active()) t->Open();
  if (!AsksTvxTbl.Active()) AsksTvxTbl.Open();
  AsksTvxTbl.First();
  if (!lastproftvxtbl.Active()) lastproftvxtbl.Open();
  if (!SignConstraint.Active()) SignConstraint.Open();
}

void Testvxdmfm::CloseAll() {
  for (db::Table* t : {&StabilityTbl, &MarketStratTbl2, &MarketStratTbl, &rBuyersesTbl, &rgroweresTbl, &tvrTbl,
                       &AsksTvxTbl, &lastproftvxtbl, &SignConstraint})
    t->Close();
}

namespace {

struct TExpertFlags {
  bool Restrictions = false, All_Eligible = true;
};

TExpertFlags SetExpertFlags(TTarvixRec& t) {
  TExpertFlags f;
  for (int g = 1; g <= t.gr.NGG(); ++g) {
    t.gr.setgroup(g);
    const TRunHeader::Group& h = t.header.Groups[g];
    if (!t.gr.groupinuse() || t.gr.nsales() < 2) continue;
    for (int b = 1; b <= kBuyers; ++b) {
      if (!h.BuyerUsed[b]) continue;
      for (int s = 2; s <= t.gr.nsales(); ++s) {
        if (t.gr.hassalecon()) f.Restrictions = true;
        if (!h.SalesEligible[b][s]) f.All_Eligible = false;
      }
    }
  }
  return f;
}

void WriteExpertRunRow(TTarvixRec& t, TResultRecord& r, Testvxdmfm& es, database::Tporvexdmfmbase& dm, int simnum,
                       const TExpertFlags& flags) {
  TPiggery& pig = t.pig;
  db::Table& tb = es.tvrTbl;
  tb.Append();
  TRowWriter w(tb);
  tb.FieldByName("Simnum").SetAsInteger(simnum);
  w.raw("TVNum", pig.TVNum());
  w.raw("ClientCode", dm.ClientTbl.FieldByName("ClientCode").AsString());
  w.raw("Code", pig.Code());
  w.raw("Desc", pig.Desc());
  tb.FieldByName("DateLast").SetAsDateTime(pig.Datelast());
  w.integer("MinHerdSize", pig.Minherdsize());
  w.raw("Occpfp", pig.Occpfp());
  w.raw("ExcessDrySowsinPens", pig.ExcessDrySowsInPens());
  w.raw("AgePW", pig.Agepw());
  w.flag("Restrictions", flags.Restrictions);
  w.flag("All_Eligible", flags.All_Eligible);
  w.raw("CostReplGilts", pig.Crepg());
  r.PigsPerSowPerYear = r.BrdSows > 0 ? r.TotalSold / r.BrdSows : 0;
  const std::pair<const char*, double> raws[] = {{"TotNetRev", r.TotNetRev},
                                                 {"TotNetRevPerSow", r.TotNetRevPerSow},
                                                 {"TotNetRevPer100Capital", r.TotNetRevPer100Capital},
                                                 {"Cap", r.Cap},
                                                 {"SurpCap", r.SurpCap},
                                                 {"CapFarrPens", r.CapFarrPens},
                                                 {"BrdBoars", r.BrdBoars},
                                                 {"ReplGilts", r.ReplGilts},
                                                 {"HomeGrownGilts", r.HomeGrownGilts},
                                                 {"ReplGiltsonHand", r.ReplGiltsonHand},
                                                 {"GrowersOnHand", r.GrowersOnHand},
                                                 {"MRCapital", r.MRCapital},
                                                 {"MRBrdSow", r.MRBrdSow},
                                                 {"MRDrySowStall", r.MRDrySowStall},
                                                 {"MRFarrPen", r.MRFarrPen},
                                                 {"MRWeanerFloorArea", r.MRWeanerFloorArea},
                                                 {"MROtherFloorArea", r.MROtherFloorArea},
                                                 {"MRPermLabour", r.MRPermLabour},
                                                 {"RGMaxBuyPrice", r.RGMaxBuyPrice},
                                                 {"RGNumBought", r.RGNumBought},
                                                 {"RGLowBnd", r.RGLowBnd},
                                                 {"RGUpBnd", r.RGUpBnd},
                                                 {"PigsPerSowPerYear", r.PigsPerSowPerYear},
                                                 {"GrowerFCR", r.GrowerFCR},
                                                 {"HerdFCR", r.HerdFCR},
                                                 {"ITotMSold", r.ITotMSold},
                                                 {"ITotFSold", r.ITotFSold},
                                                 {"ITotalPer100Captl", r.ITotalPer100Capital},
                                                 {"ITotal", r.ITotal},
                                                 {"FeedCostSum", r.FeedCostSum},
                                                 {"FeedCostSumPer100Captl", r.FeedCostSumPer100Captl},
                                                 {"CSTDeprec", r.CSTDeprec},
                                                 {"CSTOtherOverhead", r.CSTOtherOverhead}};
  for (const auto& [field, v] : raws) w.raw(field, v);
  const std::pair<const char*, double> ints[] = {{"BrdSows", r.BrdSows},
                                                 {"DrySowStalls", r.DrySowStalls},
                                                 {"SurpDrySowStalls", r.SurpDrySowStalls},
                                                 {"FarrPens", r.FarrPens},
                                                 {"SurpFarrPens", r.SurpFarrPens},
                                                 {"PermLabour", r.PermLabour},
                                                 {"SurpPermLabour", r.SurpPermLabour},
                                                 {"CasLabour", r.CasLabour},
                                                 {"WeanerFloorArea", r.WeanerFloorArea},
                                                 {"SurpWeanerFloorArea", r.SurpWeanerFloorArea},
                                                 {"OtherFloorArea", r.OtherFloorArea},
                                                 {"SurpOtherFloorArea", r.SurpOtherFloorArea},
                                                 {"SurpBrdSows", r.SupBrdSows}};
  for (const auto& [field, v] : ints) w.integer(field, v);
  w.money("CSTCostSum", r.CSTCostSum);
  tb.Post();
}

void WriteMarketStrategyRow(const TTarvixRec& t, const TResultRecord& r, Testvxdmfm& es, int g, int b, int s) {
  const TSaleResult& sr = r.Sale(g, b, s);
  db::Table& tb = es.MarketStratTbl;
  tb.Append();
  TRowWriter w(tb);
  w.raw("Sex", t.header.Groups[g].Sex);
  w.raw("SaleWeight", r.Groups[g].SaleWeight[s]);
  w.raw("SMSPresentNetPrice", sr.SMSPresentNetPrice);
  w.raw("SMSMinStabPrice", sr.SMSMinStabPrice);
  w.raw("SMSMaxStabPrice", sr.SMSMaxStabPrice);
  w.raw("INSold", sr.INSold);
  w.raw("Group", es.rgroweresTbl.FieldByName("Code").AsString());
  w.raw("Buyer", es.rBuyersesTbl.FieldByName("Buyer").AsString());
  tb.Post();
}

void WriteStabilityRow(const TResultRecord& r, Testvxdmfm& es, int g, int b, int s) {
  const TSaleResult& sr = r.Sale(g, b, s);
  db::Table& tb = es.StabilityTbl;
  tb.Append();
  TRowWriter w(tb);
  w.flag("SalesEligible", true);
  w.raw("SaleWeight", r.Groups[g].SaleWeight[s]);
  w.raw("SMSPresentNetPrice", sr.SMSPresentNetPrice);
  w.raw("SMSMinPriceIncrease", sr.SMSMinPriceIncrease);
  w.raw("SMSSalesAtMinPrice", sr.SMSSalesAtMinPrice);
  w.raw("Group", es.rgroweresTbl.FieldByName("Code").AsString());
  w.raw("Buyer", es.rBuyersesTbl.FieldByName("Buyer").AsString());
  tb.Post();
}

void WriteExpertBuyerRow(TTarvixRec& t, const TResultRecord& r, Testvxdmfm& es, int g, int b) {
  const TRunHeader::Group& h = t.header.Groups[g];
  db::Table& tb = es.rBuyersesTbl;
  tb.Append();
  TRowWriter w(tb);
  w.raw("Buyer", h.BuyerName[b]);
  w.raw("MCPPS", h.Mcpps[b]);
  tb.Post();
  if (t.gr.nsales() < 2) return;
  for (int s = 2; s <= t.gr.nsales(); ++s) {
    if (r.Sale(g, b, s).INSold > 0.5) WriteMarketStrategyRow(t, r, es, g, b, s);
    if (h.SalesEligible[b][s]) WriteStabilityRow(r, es, g, b, s);
  }
}

void WriteExpertGrowerRow(TTarvixRec& t, const TResultRecord& r, Testvxdmfm& es, int g) {
  t.gr.setgroup(g);
  const TRunHeader::Group& h = t.header.Groups[g];
  db::Table& tb = es.rgroweresTbl;
  tb.Append();
  TRowWriter w(tb);
  w.raw("Code", h.Code);
  w.flag("ValidGroup", h.InUse);
  w.raw("Sex", h.Sex);
  w.raw("GrowerPC", t.gr.GrowerPC());
  w.raw("Aegp", t.gr.nsales() >= 2 ? t.gr.saleage(2) : 0);
  tb.Post();
  for (int b = 1; b <= kBuyers; ++b)
    if (h.BuyerUsed[b]) WriteExpertBuyerRow(t, r, es, g, b);
}

}  // namespace

void WriteExpertTables(TTarvixRec& t, TResultRecord& r, Testvxdmfm& es, database::Tporvexdmfmbase& dm, int simnum) {
  const int remembered = t.gr.curgroup();
  const TExpertFlags flags = SetExpertFlags(t);
  WriteExpertRunRow(t, r, es, dm, simnum, flags);
  for (int g = 1; g <= t.gr.NGG(); ++g) {
    t.gr.setgroup(g);
    if (t.gr.groupinuse()) WriteExpertGrowerRow(t, r, es, g);
  }
  t.gr.restoregroup(remembered);
}

}  // namespace tvlp
