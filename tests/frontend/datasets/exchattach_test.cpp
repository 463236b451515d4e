// A run of the demo grower marked for transfer attached to the demo piggery as a grower group
// through the attach dialog, and attached again keeping each sales row's deaths and eligibility by
// position.

#include <QTest>

#include "frontend/datasets/exchattach.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/db/query.h"
#include "tests/frontend/shell/mainwin_fixture.h"

namespace {

// These tests attach a model run to a piggery through the dialog and read the resulting grower and
// sales rows back with plain SQL. TransferRun writes a run by hand, Attach drives one pass of the
// dialog, and Sales takes a snapshot of a group's rows in a fixed order, so two snapshots can be
// compared index by index. An answer to a message box has to be queued on script before the click
// that raises it. The first test goes from a new group through a declined and an accepted update;
// the second starts from a run made by the model itself.
class AttachTest : public mainwintest::MainWindowTest {
protected:
  static int64_t Number(const std::string& sql) {
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    q.Open();
    return q.Fields[0].AsInteger();
  }
  // A run of the demo grower marked for transfer, with its weaner row and three sale days, as the
  // model writes them; its number.
  static int64_t TransferRun() {
    // The run is stored under the name GROWER, which the test later looks up as the group's Code.
    // Its sex CASTRATE is expected to arrive in the grower table as Male.
    for (const char* sql : {"UPDATE dataset SET TransferDataToTarvix = 'Y' WHERE DSNum = 1",
                            "INSERT INTO simulations (DSNum, DataSet, Description, Sex, Buyer1, Buyer2, MCPPS1, "
                            "LastRunStamp) VALUES (1, 'GROWER', 'Demo grower', 'CASTRATE', 'DEMO PROCESSOR', "
                            "'PORKER CO', 8, '2026-12-30T10:00:00')"}) {
      db::Query q("pxwdata");
      q.SQL.Add(sql);
      q.ExecSQL();
    }
    // The insert gives no Simnum, so the highest number is taken as that of the row just added.
    const int64_t run = Number("SELECT MAX(Simnum) FROM simulations");
    // Each row is age, live weight, dressed weight and price. The first, with price 0, is the
    // weaner row; the other three are the sale days.
    const double rows[][4] = {{70, 25, 18, 0}, {140, 95, 70, 3.1}, {150, 103, 77, 3.0}, {160, 111, 84, 2.9}};
    for (const auto& r : rows) {
      db::Query q("pxwdata");
      q.SQL.Add(
          "INSERT INTO tarvixtrf (Simnum, Aged, Lwt, Dresswt1, Carcprice1, Avfc, WastedAvDailyWater) "
          "VALUES (:s, :a, :l, :d, :p, 2.5, 4)");
      q.ParamByName("s").SetAsInteger(run);
      q.ParamByName("a").SetAsFloat(r[0]);
      q.ParamByName("l").SetAsFloat(r[1]);
      q.ParamByName("d").SetAsFloat(r[2]);
      q.ParamByName("p").SetAsFloat(r[3]);
      q.ExecSQL();
    }
    return run;
  }
  // The values are kept as texts, so a marker such as "-1." is compared exactly as it is stored.
  struct Sale {
    std::string deaths, eligible, weight;
  };
  static std::vector<Sale> Sales(int64_t grnum) {
    db::Query q("pxwdata");
    // The order by age and then SaleNum gives each row a stable position, which the comparisons by
    // index depend on.
    q.SQL.Add("SELECT cd100gp, EligibleSale, Lwsale FROM sales WHERE GrNum = :g ORDER BY Aegp, SaleNum");
    q.ParamByName("g").SetAsInteger(grnum);
    q.Open();
    std::vector<Sale> out;
    for (q.First(); !q.Eof(); q.Next())
      out.push_back({q.Fields[0].AsString(), q.Fields[1].AsString(), q.Fields[2].AsString()});
    return out;
  }
  // Attaches the dialog's first run; answer: to the update question when it comes.
  void Attach(bool zeroDeaths, std::optional<dialogs::ModalResult> answer) {
    datasets::TTvxAttachDsfm d(*dm);
    ASSERT_FALSE(d.SimulQry.IsEmpty());
    d.SimulQry.First();
    // The flag is "~" when the run's group already exists. A call without an answer therefore also
    // checks that no group was there, and a call with one that the dialog knew of it.
    EXPECT_EQ(d.SimulQry.FieldByName("BitMapF").AsString(), answer ? "~" : "");
    ASSERT_TRUE(d.wwDBGr->SelectRecord());
    d.cbZeroGrowerDeaths->setChecked(zeroDeaths);
    if (answer) script.ExpectMessage(*answer);
    d.btnAttach->click();
    // The dialog reports an attachment when no question came or it was answered Yes; after No it
    // must report none.
    EXPECT_EQ(d.Attached(), !answer || *answer == dialogs::mrYes);
  }
};

TEST_F(AttachTest, ARunBecomesAGrowerGroupAndReattachingKeepsDeathsAndEligibilityByPosition) {
  const int64_t run = TransferRun();
  const int64_t rows = Number("SELECT COUNT(*) FROM tarvixtrf WHERE Simnum = " + std::to_string(run));
  ASSERT_EQ(rows, 4);
  ASSERT_TRUE(dm->PiggeryTbl.Locate("Code", {db::Variant("DEMO")}));
  const int64_t tvnum = dm->PiggeryTbl.FieldByName("TVNum").AsInteger();
  {
    // No record is selected here, so the click may only show the message. The block closes this
    // dialog before Attach opens its own.
    datasets::TTvxAttachDsfm d(*dm);
    script.ExpectMessage();
    d.btnAttach->click();
    EXPECT_EQ(script.MessageTexts().back(), "Nothing to do !");
  }
  Attach(false, std::nullopt);
  const std::string group = "SELECT GRNum FROM grower WHERE TVNum = " + std::to_string(tvnum) + " AND Code = 'GROWER'";
  const int64_t grnum = Number(group);
  ASSERT_GT(grnum, 0);
  std::vector<Sale> sales = Sales(grnum);
  ASSERT_EQ(int64_t(sales.size()), rows);
  // The weaner row keeps its place among the sales but carries markers instead of a weight and an
  // eligibility. Its live weight of 25 is expected in the group's Lwclim instead.
  EXPECT_EQ(sales[0].weight, "-1");
  EXPECT_EQ(sales[0].eligible, "-1.");
  EXPECT_EQ(sales[1].eligible, "Yes");
  EXPECT_EQ(Number("SELECT Postweangroups FROM grower WHERE GRNum = " + std::to_string(grnum)), rows);
  EXPECT_EQ(Number("SELECT Presalwt FROM grower WHERE GRNum = " + std::to_string(grnum)), 2);
  EXPECT_EQ(Number("SELECT Lwclim FROM grower WHERE GRNum = " + std::to_string(grnum)), 25);
  // Position 3 is the last sale day, age 160 with live weight 111.
  EXPECT_EQ(sales[3].weight, "111");
  EXPECT_EQ(Number("SELECT COUNT(*) FROM grower WHERE Sex = 'Male' AND GRNum = " + std::to_string(grnum)), 1);
  EXPECT_EQ(Number("SELECT COUNT(*) FROM sales WHERE WastesAvDailyWater = 4 AND GrNum = " + std::to_string(grnum)), 4);

  // The user's deaths and eligibility, and a share of the herd, kept by a re-attach.
  {
    db::Query q("pxwdata");
    // Using the age as deaths gives rows of different ages different values, so deaths put back at
    // the wrong position would show. 'No' likewise differs from the 'Yes' that the first attach
    // wrote.
    q.SQL.Add("UPDATE sales SET cd100gp = Aegp, EligibleSale = 'No' WHERE GrNum = :g");
    q.ParamByName("g").SetAsInteger(grnum);
    q.ExecSQL();
    db::Query g("pxwdata");
    g.SQL.Add("UPDATE grower SET GrowerPC = 40 WHERE GRNum = :g");
    g.ParamByName("g").SetAsInteger(grnum);
    g.ExecSQL();
  }
  const std::vector<Sale> before = Sales(grnum);
  Attach(false, dialogs::mrNo);
  EXPECT_EQ(Sales(grnum).size(), before.size());
  Attach(false, dialogs::mrYes);
  ASSERT_GT(Number(group), 0);
  const int64_t again = Number(group);
  // The group keeps its number through the update, so whatever refers to it by GRNum still finds
  // it.
  EXPECT_EQ(again, grnum);
  sales = Sales(again);
  ASSERT_EQ(sales.size(), before.size());
  for (std::size_t i = 0; i < sales.size(); ++i) {
    EXPECT_EQ(sales[i].deaths, before[i].deaths) << i;
    EXPECT_EQ(sales[i].eligible, "No") << i;
  }
  EXPECT_EQ(Number("SELECT GrowerPC FROM grower WHERE GRNum = " + std::to_string(again)), 40);
  // With the box ticked the deaths are cleared, yet the eligibility must still be the user's 'No'.
  Attach(true, dialogs::mrYes);
  for (const Sale& s : Sales(again)) {
    EXPECT_EQ(s.deaths, "0");
    EXPECT_EQ(s.eligible, "No");
  }
}

TEST_F(AttachTest, ASidra1RunOfADemoTransferDataSetReattachesItsGroup) {
  // The model run below is not told which data set to use, so the current record is moved to
  // TVXGILT first.
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DATASET", {db::Variant("TVXGILT")}));
  int64_t run = 0;
  ASSERT_TRUE(shell::TryModelRun(modules, run, false));
  const int64_t rows = Number("SELECT COUNT(*) FROM tarvixtrf WHERE Simnum = " + std::to_string(run));
  ASSERT_GT(rows, 1);
  ASSERT_TRUE(dm->PiggeryTbl.Locate("Code", {db::Variant("DEMORUNS")}));
  const std::string group = "SELECT GRNum FROM grower WHERE TVNum = " +
                            std::to_string(dm->PiggeryTbl.FieldByName("TVNum").AsInteger()) + " AND Code = 'TVXGILT'";
  const int64_t grnum = Number(group);
  ASSERT_GT(grnum, 0);
  const std::vector<Sale> before = Sales(grnum);
  {
    datasets::TTvxAttachDsfm d(*dm);
    // The run is found by its number and not taken as the first record, since the list may hold
    // other runs as well.
    ASSERT_TRUE(d.SimulQry.Locate("Simnum", {db::Variant(run)}));
    EXPECT_EQ(d.SimulQry.FieldByName("BitMapF").AsString(), "~");
    ASSERT_TRUE(d.wwDBGr->SelectRecord());
    script.ExpectMessage(dialogs::mrYes);
    d.btnAttach->click();
    EXPECT_TRUE(d.Attached());
  }
  const std::vector<Sale> after = Sales(Number(group));
  ASSERT_EQ(int64_t(after.size()), rows);
  // The new run may give another number of rows than the group had, so only the positions present
  // in both snapshots are compared.
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
    EXPECT_EQ(after[i].deaths, before[i].deaths) << i;
    EXPECT_EQ(after[i].eligible, before[i].eligible) << i;
  }
}

}  // namespace
