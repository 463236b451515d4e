/*
 * Checks that DatasetModel shows a dataset as rows and columns and sends edits, inserts and
 * deletes back through it. The fixture chains a Table to a DataSource and that to the model, with
 * a second table feeding a look-up column. Tests act on either end, the model or the tables, and
 * look at the other; failures reported by the model gather in `errors`.
 */
#include "platform/db/qt/dataset_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

// Buyers with a look-up of their schedule's name; the model checked by Qt's own tester throughout.
class ModelTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    CreateTable("pxwdata", "schedule", {Field("SchedNum", FT::AutoInc), Field("Name", FT::Alpha, 20)},
                {Primary("SchedNum")}, false);
    CreateTable("pxwdata", "buyer",
                {Field("BuyerNum", FT::AutoInc), Field("BUYCODE", FT::Alpha, 10), Field("Yield", FT::Number),
                 Field("SchedNum", FT::Long)},
                {Primary("BUYCODE")}, false);
    schedules.Open();
    schedules.AppendRecord({Null, "Spring"});
    schedules.AppendRecord({Null, "Autumn"});
    buyers.AddField("BUYCODE").DisplayLabel = "Buyer";
    Field& yield = buyers.AddField("Yield");
    yield.DisplayFormat = "0.0";
    // The range 50 to 90 is what the test of a refused edit runs into with 95.
    yield.MinValue = 50;
    yield.MaxValue = 90;
    buyers.AddField("BuyerNum").Visible = false;
    buyers.AddLookupField("Schedule", FT::Alpha, 20, "SchedNum", &schedules, "SchedNum", "Name").DisplayWidth = 12;
    buyers.Open();
    // Values in the dataset's field order: the declared fields first.
    buyers.AppendRecord({"ACME", 75.0, Null, int64_t(1)});
    buyers.AppendRecord({"CO-OP", 72.5, Null, int64_t(2)});
    buyers.First();
    source.SetDataSet(&buyers);
    model.SetDataSource(&source);
    // Model calls report failure by returning false; the message itself comes only through this
    // callback.
    model.OnError = [this](const std::string& m) { errors.push_back(m); };
  }
  std::string Text(int row, int col, int role = Qt::DisplayRole) {
    return model.data(model.index(row, col), role).toString().toStdString();
  }
  // The order of the members counts: they are destroyed from the last to the first, so the tester
  // goes before the model, and the model and source before the tables they refer to.
  Table schedules{"pxwdata", "schedule"};
  Table buyers{"pxwdata", "buyer"};
  DataSource source;
  DatasetModel model;
  // Fatal ends the run at the first broken rule of the model interface, even where a test checks
  // nothing of the kind.
  QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(ModelTest, VisibleFieldsAsColumnsWithLabelsWidthsAndTexts) {
  ASSERT_EQ(model.columnCount(), 4);  // BUYCODE, Yield, Schedule, SchedNum; BuyerNum is hidden
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString().toStdString(), "Buyer");
  EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString().toStdString(), "Schedule");
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, DatasetModel::DisplayWidthRole).toInt(), 12);
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(Text(1, 0), "CO-OP");
  EXPECT_EQ(Text(1, 1), "72.5");
  EXPECT_EQ(Text(0, 1), "75.0");
  // The edit text leaves out the display format: 75.0 is shown as "75.0" but edited as "75".
  EXPECT_EQ(Text(0, 1, Qt::EditRole), "75");
  EXPECT_EQ(Text(1, 2), "Autumn");
  EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);  // a look-up
  // The first column added by hand replaces the automatic set, so four columns become one.
  model.AddColumn("BUYCODE", "Code");
  ASSERT_EQ(model.columnCount(), 1);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString().toStdString(), "Code");
}

TEST_F(ModelTest, EditsGoThroughTheFieldsAndPostAtOnceOrKeepTheEdit) {
  EXPECT_TRUE(model.setData(model.index(1, 1), "80"));
  EXPECT_EQ(buyers.State(), dsBrowse);
  EXPECT_EQ(Text(1, 1), "80.0");
  // A second dataset on the same table shows that the value was posted and not just held in the
  // first.
  Table check("pxwdata", "buyer");
  check.Open();
  ASSERT_TRUE(check.Locate("BUYCODE", {"CO-OP"}));
  EXPECT_DOUBLE_EQ(check.FieldByName("Yield").AsFloat(), 80);
  // A value outside the field's range is refused with the range error; the edit stays open.
  EXPECT_FALSE(model.setData(model.index(0, 1), "95"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("The allowed range is 50 to 90"), std::string::npos);
  EXPECT_EQ(buyers.State(), dsEdit);
  // The refused 95 never reached the field, so the old value shows although the row is still being
  // edited.
  EXPECT_EQ(Text(0, 1), "75.0");
  model.revert();
  EXPECT_EQ(buyers.State(), dsBrowse);
  // Another user changed the row meanwhile: the engine's error, the typed value kept.
  check.Edit();
  check.FieldByName("Yield").SetAsFloat(60);
  buyers.Last();
  buyers.Edit();
  buyers.FieldByName("Yield").SetAsFloat(61);
  check.Post();
  EXPECT_FALSE(model.submit());
  EXPECT_EQ(buyers.State(), dsEdit);
  EXPECT_EQ(Text(1, 1), "61.0");
  model.revert();
  EXPECT_EQ(Text(1, 1), "60.0");
}

TEST_F(ModelTest, InsertsAndDeletesGoThroughTheDataset) {
  ASSERT_TRUE(model.insertRows(1, 1));
  EXPECT_EQ(buyers.State(), dsInsert);
  ASSERT_EQ(model.rowCount(), 3);
  // A row not yet posted has no record number, which shows as 0.
  EXPECT_EQ(model.RecNoOfRow(1), 0);
  EXPECT_EQ(Text(2, 0), "CO-OP");
  // Its first value posts it, and it takes its place in the order.
  EXPECT_TRUE(model.setData(model.index(1, 0), "BIGPIG"));
  EXPECT_EQ(buyers.State(), dsBrowse);
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(Text(1, 0), "BIGPIG");
  ASSERT_TRUE(model.removeRows(0, 1));
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(Text(0, 0), "BIGPIG");
  EXPECT_FALSE(model.removeRows(5, 1));
}

TEST_F(ModelTest, FollowsAnotherDatasetsChangesToTheTable) {
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  Table other("pxwdata", "buyer");
  other.Open();
  // This dataset declares no fields, so the values follow the table's own order, with BuyerNum
  // first, unlike those in SetUp.
  other.AppendRecord({Null, "AAA", 55.0, int64_t(1)});
  EXPECT_GE(resets.count(), 1);
  ASSERT_EQ(model.rowCount(), 3);
  // AAA sorts before ACME and so becomes row 0. Its schedule is number 1, the one renamed below.
  EXPECT_EQ(Text(0, 0), "AAA");
  // A change of a look-up table shows in the look-up column.
  schedules.First();
  schedules.Edit();
  schedules.FieldByName("Name").SetAsString("Summer");
  schedules.Post();
  EXPECT_EQ(Text(0, 2), "Summer");
}
