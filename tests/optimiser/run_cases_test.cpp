// Grower and sale groups, herd helpers, interpretation and writers on the demo piggery changed case by
// case, and the failures a run must report without writing anything.

#include <cmath>

#include "foundation/tools/tools.h"
#include "optimiser/pxplibw.h"
#include "optimiser/row_writer.h"
#include "optimiser/tvtab.h"
#include "platform/db/query.h"
#include "tests/optimiser/tvlp_fixture.h"

namespace tvlptest {
namespace {

// Adds to the fixture the helpers the cases share. Each changes the demo tables in place, so
// changes within a test add up. The group data in t.gr is read again through Loaded after a
// change, while the piggery accessors are asked straight after SetPiggery.
class RunCasesTest : public TvlpTest {
protected:
  // The demo piggery's groups loaded into a run's record.
  tvlp::TTarvixRec& Loaded(tvlp::TTarvixRun& run) {
    SelectGroup(1);
    tvlp::TTarvixRec& t = run.Rec();
    // The same record is loaded several times within a test, so what an earlier load left is
    // cleared before the tables are read again.
    t.gr.clearnsales();
    t.gr.cleargroups();
    t.gr.loadgrowergroups(dm->GrowerTbl, dm->SalesTbl);
    return t;
  }
  // Only the named fields are passed on to Set, so earlier changes to the same group stay in
  // force, and group g is the selected one afterwards.
  void SetGroup(int g, const std::vector<std::pair<std::string, db::Variant>>& values) {
    SelectGroup(g);
    Set(dm->GrowerTbl, values);
  }
  void SetPiggery(const std::vector<std::pair<std::string, db::Variant>>& values) {
    SelectGroup(1);
    Set(dm->PiggeryTbl, values);
  }
  // Sets a field of every sale group of group g by its number in the group.
  void SetSales(int g, const char* field, const std::vector<db::Variant>& values) {
    SelectGroup(g);
    db::Table& s = dm->SalesTbl;
    s.First();
    // Values go in by position from the first sale group, so a list of six covers sale groups 1 to
    // 6. Sale groups past the end of a shorter list keep what they had.
    for (const db::Variant& v : values) {
      Set(s, {{field, v}});
      s.Next();
    }
  }
  // Gives the first field of the first row as an integer, so it serves for any query that yields
  // one number, not just a count.
  int Rows(const std::string& sql) {
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    q.Open();
    return int(q.Fields[0].AsInteger());
  }
};

TEST_F(RunCasesTest, SaleConstraintsCloseBuyersAndSaleGroups) {
  // "Maximum" 0 pigs at sale group 4 to buyer 2 closes buyer 2 there only.
  SetGroup(2, {{"Saleconstrainttype", std::string("Maximum")},
               {"Nfsalcon", int64_t(0)},
               {"Dwsalcon", int64_t(4)},
               {"Salconbuyer", int64_t(2)}});
  auto run = MakeRun();
  tvlp::TTarvixRec& t = Loaded(*run);
  t.gr.setgroup(2);
  EXPECT_TRUE(t.gr.buyerclosedat(4, 2));
  EXPECT_FALSE(t.gr.buyerclosedat(4, 1));
  EXPECT_FALSE(t.gr.buyerclosedat(5, 2));
  // Buyer 1 may still take pigs at sale group 4, and one open buyer is enough to keep it open.
  EXPECT_TRUE(t.gr.saleopen(4));
  // With buyer 2 the group's only buyer, sale group 4 is not open at all.
  SetGroup(2, {{"Buyer1", std::string("")}});
  // The "Maximum" 0 for buyer 2 is still in the table, because the last change touched Buyer1
  // only.
  Loaded(*run);
  t.gr.setgroup(2);
  EXPECT_FALSE(t.gr.saleopen(4));
  EXPECT_TRUE(t.gr.saleopen(5));
  // "Minimum" 0 closes nothing; "exactly" in lower case is reported and counts as unrestricted.
  SetGroup(2, {{"Buyer1", std::string("DEMO PROCESSOR")}, {"Saleconstrainttype", std::string("Minimum")}});
  Loaded(*run);
  t.gr.setgroup(2);
  EXPECT_FALSE(t.gr.buyerclosedat(4, 2));
  SetGroup(2, {{"Saleconstrainttype", std::string("exactly")}});
  Loaded(*run);
  t.gr.setgroup(2);
  // The type must match in its exact case. An unknown text is not an error that stops the load: it
  // becomes scUnrestricted, and a message quotes the text.
  EXPECT_EQ(t.gr.salecontyp(), tvlp::scUnrestricted);
  EXPECT_TRUE(dialogs.Shown("grower.salecontyp : error invalid value =exactly"));
  // The result is the difference between two days, and 0 is accepted as the second argument: 69 -
  // 26 = 43 and 127 - 100 = 27.
  EXPECT_EQ(t.gr.saledays(1, 0), 69 - 26);
  EXPECT_EQ(t.gr.saledays(3, 2), 127 - 100);
  // Emptied so that the check below can be met only by a message from carcprice.
  dialogs.texts.clear();
  // There are three buyers, so index 4 is out of range: the call reports it and answers with buyer
  // 1's price.
  EXPECT_EQ(t.gr.carcprice(4, 3), t.gr.carcprice(1, 3));
  EXPECT_TRUE(dialogs.Shown("sales.carcprice invalid buyer array index =4"));
}

TEST_F(RunCasesTest, HerdHelpers) {
  SetPiggery({{"AvfdcnsGilt", 2.5}, {"AvcstfdGilt", 300.0}, {"Agepw", int64_t(28)}, {"Lpspy", 2.3}});
  auto run = MakeRun();
  tvlp::TTarvixRec& t = Loaded(*run);
  // 2.5 * 300 * 365.25 / 1000 = 273.9375, so the year is counted as 365.25 days.
  EXPECT_DOUBLE_EQ(t.pig.AnnualFeedCost(1), 273.9375);
  tvlp::CalcHerdParameters(t);
  // Agrees with Lpspy * Agepw / 365.25 = 2.3 * 28 / 365.25 = 0.17632. The tolerance is tight
  // enough to tell this from a 365-day year, which would give 0.17644.
  EXPECT_NEAR(t.fL, 0.1763, 5e-5);
  EXPECT_EQ(t.price[1][3][4], 0);  // the blank third buyer
  EXPECT_DOUBLE_EQ(t.price[1][1][6], 4.05 * 83.8);
  // The zero is passed first. The result is 0 instead of an exception, and the warning is among
  // the messages shown.
  EXPECT_EQ(tvlp::safediv(0, 5), 0);
  EXPECT_TRUE(dialogs.Shown("pxplibw.safediv : Warning! Division by 0 "));

  // A place naming no female group while one is in use: the first female group, written back, noted.
  dialogs.texts.clear();
  // GrowCatGSel is a place among the female groups, not a grower group number. The demo has one
  // female group, grower group 1, so place 2 names none.
  SetPiggery({{"GrowCatGSel", int64_t(2)}});
  Loaded(*run);
  EXPECT_EQ(tvlp::GiltSourceGroup(t), 1);
  // The correction must reach the piggery table as well as the returned value.
  EXPECT_EQ(dm->PiggeryTbl.FieldByName("GrowCatGSel").AsInteger(), 1);
  EXPECT_TRUE(
      dialogs.Shown("Note : Grower group to obtain replacement gilts from is invalid at 2 Reseting to default "
                    "value of 1"));
  // With no female group in use the male group stays, without a note.
  dialogs.texts.clear();
  SetPiggery({{"GrowCatGSel", int64_t(2)}});
  SetGroup(1, {{"Sex", std::string("Male")}});
  Loaded(*run);
  // With both groups male, the 2 is taken as it stands and names grower group 2.
  EXPECT_EQ(tvlp::GiltSourceGroup(t), 2);
  EXPECT_TRUE(dialogs.texts.empty());
  // The breeder page's place: the one female group, second in grower order, is place 1, kept.
  SetPiggery({{"GrowCatGSel", int64_t(1)}});
  SetGroup(2, {{"Sex", std::string("Female")}});
  Loaded(*run);
  // Place and group number differ here: group 1 is still male, so place 1 means grower group 2.
  // The function returns the group number, and the table keeps the place.
  EXPECT_EQ(tvlp::GiltSourceGroup(t), 2);
  EXPECT_EQ(dm->PiggeryTbl.FieldByName("GrowCatGSel").AsInteger(), 1);
  EXPECT_TRUE(dialogs.texts.empty());
  // Lwgsel 0: the interval uses sale group 2, with a note each time.
  SetPiggery({{"Lwgsel", int64_t(0)}});
  // 31 * 7 - 100 = 117 days, where 100 is the day of sale group 2. The record is not loaded again,
  // as Lwgsel belongs to the piggery table and not to the groups.
  EXPECT_EQ(tvlp::SELMATINT(t), 31 * 7 - 100);
  EXPECT_TRUE(dialogs.Shown("PXPLIBW SELMATINT : SETTING LWGSEL LOCAL=2"));
}

TEST_F(RunCasesTest, PiggeryAccessors) {
  auto run = MakeRun();
  tvlp::TTarvixRec& t = Loaded(*run);
  const struct {
    const char* value;
    bool usepermlab;
  } labour[] = {{"", true}, {"yes", true}, {"Yes", true}, {"No", false}};
  // A blank counts as yes and the case of "yes" does not matter; of these values only "No" turns
  // it off.
  for (const auto& c : labour) {
    SetPiggery({{"UsePermLab", std::string(c.value)}});
    EXPECT_EQ(t.pig.usepermlab(), c.usepermlab) << c.value;
  }
  SetPiggery({{"ExcessDrySowsInPens", std::string("yes")}});
  // Here the lower-case "yes" does not count, unlike in UsePermLab above, so the two fields cannot
  // share one reading rule.
  EXPECT_FALSE(t.pig.excessdrysowsinpens());
  // Indices 9 and 10 answer with a cost of 0 and do not fail.
  EXPECT_EQ(t.pig.efflnetcost(9), 0);
  EXPECT_EQ(t.pig.efflregcost(10), 0);
  // A TDateTime holds whole days with the time of day as the fraction, so .5 is noon. The half
  // shows that the time survives storage along with the date.
  const rtl::TDateTime when = 45000.5;
  t.pig.setdatelast(when);
  EXPECT_DOUBLE_EQ(t.pig.Datelast(), when);
}

TEST_F(RunCasesTest, StorageCodes) {
  db::MemTable m;
  m.SetStructure({{"A", db::FieldType::Number}, {"B", db::FieldType::Number}});
  m.Open();
  // The writer sets fields of the current row, so a row has to be open first. It is never posted,
  // and each case overwrites field A.
  m.Append();
  tvlp::TRowWriter w(m);
  const struct {
    void (tvlp::TRowWriter::*write)(const char*, double);
    double in, out;
  } cases[] = {{&tvlp::TRowWriter::dp2, 12.3456, 12.34},  {&tvlp::TRowWriter::dp2, 0.004, 0},
               {&tvlp::TRowWriter::whole, 0.7, 0},        {&tvlp::TRowWriter::whole, 2.5, 2},
               {&tvlp::TRowWriter::whole, 3.5, 4},        {&tvlp::TRowWriter::integer, 2.5, 2},
               {&tvlp::TRowWriter::money, -123.4, -123.4}};
  // dp2 cuts and does not round: 12.3456 becomes 12.34, not 12.35, and 0.004 becomes 0. whole
  // takes halves to the even number, 2.5 to 2 and 3.5 to 4, yet stores 0.7 as 0, not 1. money
  // keeps the sign and the decimals.
  for (const auto& c : cases) {
    (w.*c.write)("A", c.in);
    EXPECT_DOUBLE_EQ(m.FieldByName("A").AsFloat(), c.out) << c.in;
  }
}

TEST_F(RunCasesTest, LabourSurplusUnderHalfADayIsStoredAsAThousandth) {
  // Owner labour not used up: the first pass is the run's result, and its surplus is what is left.
  auto first = MakeRun();
  SetPiggery({{"Oolabav", 900.0}});
  ASSERT_TRUE(first->calllp());
  ASSERT_EQ(first->Passes().size(), 1u);
  // The labour the plan uses is the base for the next two runs: offering exactly that much plus a
  // small spare makes the spare the expected surplus.
  const double used = first->Result()->PermLabour;
  // The two spares lie on either side of half a day: 0.3 is stored as the marker 0.001, while 0.6
  // is stored as it is.
  for (const auto& [spare, stored] : {std::pair{0.3, 0.001}, std::pair{0.6, 0.6}}) {
    SetPiggery({{"Oolabav", used + spare}});
    auto run = MakeRun();
    ASSERT_TRUE(run->calllp());
    // The tolerance is a tenth of the marker, so a surplus stored as plain 0 would not pass for
    // 0.001.
    EXPECT_NEAR(run->Result()->SurpPermLabour, stored, 1e-4) << spare;
  }
}

TEST_F(RunCasesTest, SalesStrategyOfUsedUnusedAndUnboundedOptions) {
  // Buyer 2 pays so much at sale group 6 that every male goes there, whatever its price rises to.
  SetSales(2, "CarcPriceBuyer2", {0.0, 4.2, 4.1, 3.95, 3.7, 20.0});
  // The group's sale constraint is lifted, so that no limit of its own keeps males away from sale
  // group 6.
  SetGroup(2, {{"Saleconstrainttype", std::string("Unrestricted")}});
  auto run = MakeRun();
  ASSERT_TRUE(run->calllp());
  const tvlp::TResultRecord& r = *run->Result();
  const tvlp::TSaleResult& top = r.Sale(2, 2, 6);
  EXPECT_TRUE(top.SMSIncludedGroup);
  EXPECT_GT(top.INSold, 0);
  // 1e301 stands for a price range without an upper end: no rise in this price would change the
  // plan.
  EXPECT_EQ(top.SMSMaxStabPrice, 1e301);
  const tvlp::TSaleResult& unused = r.Sale(2, 1, 3);
  EXPECT_FALSE(unused.SMSIncludedGroup);
  EXPECT_EQ(unused.INSold, 0);
  // An option not in the plan carries the rise in price it would need to come in, which must be
  // above 0.
  EXPECT_GT(unused.SMSMinPriceIncrease, 0);
  // Without a female group nothing is home-grown.
  SetGroup(1, {{"Sex", std::string("Male")}});
  auto males = MakeRun();
  ASSERT_TRUE(males->calllp());
  EXPECT_EQ(males->Result()->HomeGrownGilts, 0);
  EXPECT_EQ(males->Result()->CSTSelectGilts, 0);
  // The herd still needs replacements, so this total stays positive while the home-grown part is
  // 0.
  EXPECT_GT(males->Result()->ReplGilts, 0);
  // The two figures differ by 60000 in the demo. The tolerance is a millionth of the profit, as
  // both are large sums.
  EXPECT_NEAR(males->Result()->TotNetRev, males->Result()->MaxProfit - 60000, 1e-6 * males->Result()->MaxProfit);
}

TEST_F(RunCasesTest, RowsOfOneGroupWithThreeBuyersAndOfABlankSecondBuyer) {
  {
    // The buyer row is added and posted before the run, so that the code "THIRD" in the grower
    // group's Buyer3 names an existing buyer.
    db::Table buyers("pxwdata", "buyer");
    buyers.Open();
    buyers.Append();
    buyers.FieldByName("BUYCODE").SetAsString("THIRD");
    buyers.Post();
  }
  SetGroup(1, {{"GrowerPC", 100.0}, {"Buyer3", std::string("THIRD")}, {"Mcpps3", 9.0}});
  // A share of 0 makes group 2 invalid: it is reported and left out, hence the single rgrower row
  // below.
  SetGroup(2, {{"GrowerPC", 0.0}});
  SetSales(1, "CarcPriceBuyer3", {0.0, 3.0, 3.0, 3.0, 3.0, 3.0});
  auto run = MakeRun();
  ASSERT_TRUE(run->calllp());
  std::string of = " where Simnum = " + std::to_string(run->LastSimnum());
  EXPECT_EQ(Rows("select count(*) from rgrower" + of), 1);
  EXPECT_EQ(Rows("select count(*) from rbuyers" + of), 3);
  // 3 buyers times 5 sale groups. The group has six, but no rows are written for the first.
  EXPECT_EQ(Rows("select count(*) from rsalestobuyer" + of), 15);
  EXPECT_TRUE(dialogs.Shown("grower group 2 not validgroup"));

  SetGroup(1, {{"Buyer2", std::string("")}});
  auto blank = MakeRun();
  ASSERT_TRUE(blank->calllp());
  // Built again because the second run has its own Simnum, and the first run's rows are still in
  // the tables.
  of = " where Simnum = " + std::to_string(blank->LastSimnum());
  EXPECT_EQ(Rows("select count(*) from rbuyers" + of), 2);
  // A difference of 1 between two rows means their numbers are consecutive: the blank second buyer
  // leaves no gap.
  EXPECT_EQ(Rows("select max(BuyNum) - min(BuyNum) from rbuyers" + of), 1);
  db::Query q("pxwdata");
  q.SQL.Add("select Buyer from rbuyers" + of + " order by BuyNum");
  q.Open();
  EXPECT_EQ(q.Fields[0].AsString(), "DEMO PROCESSOR");  // the whole name
  q.Next();
  EXPECT_EQ(q.Fields[0].AsString(), "THIRD");
}

TEST_F(RunCasesTest, MarketStrategyRowsOnlyWhereSoldAndStabilityRowsWhereEligible) {
  // The females' buyer 1 takes at least 300 at sale group 3 and pays best at 5; all of 2..6 eligible.
  SetSales(1, "EligibleSale",
           {std::string("No"), std::string("Yes"), std::string("Yes"), std::string("Yes"), std::string("Yes"),
            std::string("Yes")});
  // Only sale group 5 pays well, so sales at sale group 3 come from the minimum of 300 alone.
  SetSales(1, "CarcPriceBuyer1", {0.0, 1.0, 1.0, 1.0, 5.0, 1.0});
  SetSales(1, "CarcPriceBuyer2", {0.0, 1.0, 1.0, 1.0, 1.0, 1.0});
  SetGroup(1, {{"Saleconstrainttype", std::string("Minimum")},
               {"Salconbuyer", int64_t(1)},
               {"Dwsalcon", int64_t(3)},
               {"Nfsalcon", int64_t(300)}});
  auto run = MakeRun();
  ASSERT_TRUE(run->calllp()) << (run->MemoLines().empty() ? "" : run->MemoLines().front());
  // The stored group and buyer numbers are looked up as the lowest ones of this run and not
  // assumed to be 1, which narrows the counts to the first group and its first buyer.
  const std::string of =
      " where Simnum = " + std::to_string(run->LastSimnum()) +
      " and GrNum = (select min(GRNum) from rgroweres where Simnum = " + std::to_string(run->LastSimnum()) +
      ") and BuyNum = (select min(BuyNum) from rbuyerses where Simnum = " + std::to_string(run->LastSimnum()) + ")";
  // One row each for sale groups 3 and 5, where pigs are sold. The stability table also covers
  // eligible sale groups without sales, so it has 5 rows, for 2 to 6.
  EXPECT_EQ(Rows("select count(*) from MarketStrategyES" + of), 2);
  EXPECT_EQ(Rows("select count(*) from StabilityES" + of), 5);
  es->tvrTbl.Last();
  EXPECT_TRUE(es->tvrTbl.FieldByName("Restrictions").AsBoolean());
  // The demo's sale groups 2 are not eligible: All_Eligible is false there.
  EXPECT_FALSE(es->tvrTbl.FieldByName("All_Eligible").AsBoolean());
}

TEST_F(RunCasesTest, CurrencyInTheUsersUnitInTheRunTablesOnly) {
  auto first = MakeRun();
  ASSERT_TRUE(first->calllp());
  tvr->tvrunsTbl.Last();
  // Kept from a run in the standard unit, to compare with the run after the currency unit changes.
  const double fcr = tvr->tvrunsTbl.FieldByName("GrowerFCR").AsFloat();
  {
    db::Table b("pxwreportsetup", "baseunits");
    b.Open();
    ASSERT_TRUE(b.Locate("UnitClassName", {std::string("$")}));
    Set(b, {{"AmountInStandardUnit", 1.5}});
  }
  // The unit was changed through a separate table object, so the shared one is refreshed before
  // the run reads it.
  ranges::RCDMFm->baseunitstbl.Refresh();
  auto run = MakeRun();
  ASSERT_TRUE(run->calllp());
  tvr->tvrunsTbl.Last();
  es->tvrTbl.Last();
  const double raw = run->Result()->TotNetRev;
  // The tolerance is just over 0.01, which leaves room for amounts stored with two decimals.
  EXPECT_NEAR(tvr->tvrunsTbl.FieldByName("TotNetRev").AsFloat(), 1.5 * raw, 0.011);
  // The expert table mixes units: its TotNetRev stays in the standard unit, while CSTCostSum below
  // is multiplied by 1.5.
  EXPECT_NEAR(es->tvrTbl.FieldByName("TotNetRev").AsFloat(), raw, 1e-6);
  EXPECT_NEAR(es->tvrTbl.FieldByName("CSTCostSum").AsFloat(), 1.5 * run->Result()->CSTCostSum, 0.011);
  // A ratio without currency must not be multiplied, so it equals the first run's value.
  EXPECT_DOUBLE_EQ(tvr->tvrunsTbl.FieldByName("GrowerFCR").AsFloat(), fcr);
}

TEST_F(RunCasesTest, PresentSaleWeightOneGivesNoGrowerVeterinaryCoefficient) {
  SetGroup(2, {{"Presalwt", int64_t(1)}});
  auto run = MakeRun();
  // The hook is handed the run's record after a solve. Row -1 of the matrix is the objective, so
  // the loop reads the objective coefficients of group 2's pigs in periods 2 to 6.
  run->AfterSolve = [](tvlp::TTarvixRec& t, int) {
    for (int j = 2; j <= 6; ++j) EXPECT_EQ(t.lp.GetElement(-1, t.n.PigsInPeriod[2][j]), 0) << j;
  };
  EXPECT_TRUE(run->calllp());
}

TEST_F(RunCasesTest, ALimitingResourceThatOthersHoldBackIsTold) {
  // Weaner floor area limits the herd, with the farrowing pens all but full as well.
  SetPiggery({{"Weanerflarav", 150.0}, {"Totnfarpen", int64_t(33)}});
  auto run = MakeRun();
  ASSERT_TRUE(run->calllp());
  const tvlp::TResultRecord& r = *run->Result();
  ASSERT_GT(r.MRWeanerFloorArea, 0);
  const std::string head =
      "Warning: The resource weaner floor area is limiting\nThe marginal return for the resource, "
      "weaner floor area, is $ " +
      tools::r2s(r.MRWeanerFloorArea, 6, 2) +
      "\r\nHowever, because of limits on other resources,\r\nadding  one unit of this resource "
      "would realise only $ ";
  // Exactly one message is expected, so texts[0] below must be the warning.
  ASSERT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(dialogs.texts[0].substr(0, head.size()), head);
  // What follows the fixed head starts with the realised amount; stod reads that number and
  // ignores any text after it.
  const double realised = std::stod(dialogs.texts[0].substr(head.size()));
  EXPECT_GT(realised, 0);
  // Other limits bind before a whole unit can be used, so the amount realised must be below the
  // marginal return.
  EXPECT_LT(realised, r.MRWeanerFloorArea);
}

TEST_F(RunCasesTest, Assets) {
  tvr->FeasTbl.Open();
  tvr->FeasTbl.AppendRecord(
      {std::string("Shed A"), 100000.0, 0.4, 60000.0, 7.5, int64_t(10), int64_t(12), std::string("Int. Only")});
  // The search ignores case: "SHED a" finds "Shed A". It also picks the asset that the calls below
  // read and change.
  EXPECT_TRUE(tvr->findasset("SHED a"));
  EXPECT_EQ(tvr->LoanID(), 2);
  EXPECT_DOUBLE_EQ(tvr->Capital(), 100000);
  tvr->setCapitalValue(120000);
  EXPECT_DOUBLE_EQ(tvr->Capital(), 120000);
  EXPECT_FALSE(tvr->findasset("Barn"));
  EXPECT_TRUE(dialogs.Shown("cant find Barn"));
}

// Failures that must leave no run: the counter and the piggery's Datelast unchanged, a message shown.
class RunFailureTest : public RunCasesTest {
protected:
  // Runs the failing case and compares the state before and after. The caller must not have
  // completed a run in the same test, because rgrower is expected to be empty.
  void ExpectNothingWritten(tvlp::TTarvixRun& run, const std::string& message) {
    SelectGroup(1);
    const double datelast = dm->PiggeryTbl.FieldByName("Datelast").AsFloat();
    const long long before = RunCounter();
    // Compared as a count and not with 0, since a test may have put an expert row there
    // beforehand.
    const int expertRows = Rows("select count(*) from tvrunses");
    EXPECT_FALSE(run.calllp());
    EXPECT_EQ(RunCounter(), before);
    EXPECT_EQ(Rows("select count(*) from rgrower"), 0);
    EXPECT_EQ(Rows("select count(*) from tvrunses"), expertRows);
    // Selected again so that Datelast is read from the same piggery row as before the run.
    SelectGroup(1);
    EXPECT_DOUBLE_EQ(dm->PiggeryTbl.FieldByName("Datelast").AsFloat(), datelast);
    EXPECT_TRUE(dialogs.Shown(message)) << (dialogs.texts.empty() ? "" : dialogs.texts.back());
  }
};

TEST_F(RunFailureTest, AWriterErrorRollsTheWholeRunBack) {
  // A stale expert row already holds the number the run will get.
  es->tvrTbl.Append();
  // The next run takes RunCounter() + 1, so its expert row clashes with this one, and whatever was
  // written before the clash must go too.
  es->tvrTbl.FieldByName("Simnum").SetAsInteger(RunCounter() + 1);
  es->tvrTbl.Post();
  auto run = MakeRun();
  ExpectNothingWritten(*run, "The Tarvix formulation has failed: ");
}

TEST_F(RunFailureTest, AFailedObjectiveCheckWritesNothing) {
  auto run = MakeRun();
  // Lowering the sow coefficient after the solve makes the objective summed from the solution
  // differ from the one the solver found, so the check fails before any writing.
  run->AfterSolve = [](tvlp::TTarvixRec& t, int) {
    t.lp.SetElement(-1, t.n.Sows, t.lp.GetElement(-1, t.n.Sows) - 1000);
  };
  ExpectNothingWritten(*run, "Sum = ");
}

TEST_F(RunFailureTest, AHundredAndFirstGrowerGroupIsAReportedFailure) {
  // 3 to 101 adds 99 groups to the demo's two, which makes 101. Adding 1000 to i gives each a
  // distinct name, G1003 to G1101.
  for (int i = 3; i <= 101; ++i) dm->GrowerTbl.AppendRecord({int64_t(1), std::string("G") + std::to_string(1000 + i)});
  auto run = MakeRun();
  ExpectNothingWritten(*run, "Range check error");
}

TEST_F(RunFailureTest, ATwentyFirstSaleGroupIsAReportedFailure) {
  SelectGroup(1);
  // 15 more on top of the demo's six makes 21, each with its own day from 200 to 214.
  for (int i = 0; i < 15; ++i) dm->SalesTbl.AppendRecord({int64_t(1), int64_t(200 + i)});
  auto run = MakeRun();
  ExpectNothingWritten(*run, "Range check error");
}

}  // namespace
}  // namespace tvlptest
