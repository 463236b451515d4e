/*
 * Checks how the grid presents a dataset: its columns and headings, the current row kept in step
 * in both directions, rows added through another table, and column widths. The fixture makes a
 * three-row table and links it to a source, but leaves attaching the grid to each test, since
 * columns are added first. From then on, moving the table moves the grid's current cell, and
 * choosing a cell moves the table. The width tests measure text with the grid's own fonts, so they
 * hold no fixed pixel counts.
 */
#include "platform/ui/dbgrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>

#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

// The member order matters: members are destroyed in reverse, so the grid goes before the source
// and the source before the table it refers to.
class GridTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    CreateTable("pxwdata", "dataset",
                {Field("DSNum", FT::AutoInc), Field("DATASET", FT::Alpha, 10), Field("Description", FT::Alpha, 80)},
                {Primary("DSNum")}, false);
    t.Open();
    // Null leaves the key to the auto-increment field. The descriptions are built from the names,
    // as in "WEANER demo".
    for (const char* name : {"GROWER", "SOW", "WEANER"}) t.AppendRecord({Null, name, std::string(name) + " demo"});
    // Goes back from the appended rows, so that each test starts on row 0.
    t.First();
    source.SetDataSet(&t);
  }
  std::string Cell(int row, int col) { return grid.model()->index(row, col).data().toString().toStdString(); }
  Table t{"pxwdata", "dataset"};
  DataSource source;
  ui::TDBGrid grid;
};

}  // namespace

TEST_F(GridTest, ShowsTheChosenColumnsAndFollowsTheCurrentRowBothWays) {
  grid.AddColumn("DATASET", "Data set");
  grid.AddColumn("Description", "Description");
  grid.SetDataSource(&source);
  ASSERT_EQ(grid.model()->rowCount(), 3);
  ASSERT_EQ(grid.model()->columnCount(), 2);
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Data set");
  EXPECT_EQ(Cell(2, 1), "WEANER demo");
  EXPECT_EQ(grid.currentIndex().row(), 0);
  t.Last();
  EXPECT_EQ(grid.currentIndex().row(), 2);
  // The other direction: choosing a cell in row 1 must move the table to its second record.
  grid.setCurrentIndex(grid.model()->index(1, 0));
  EXPECT_EQ(t.FieldByName("DATASET").AsString(), "SOW");
  int clicks = 0;
  grid.OnDblClick = [&] { ++clicks; };
  emit grid.doubleClicked(grid.model()->index(1, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, TheCurrentColumnStaysWhenTheGridFollowsItsDatasetToAnotherRow) {
  // A user who clicked a cell and types there: the row the data set moves to (its own move, or the
  // rows read again on a refresh) keeps the column, so the typing goes into the cell clicked.
  grid.AddColumn("DATASET", "Data set");
  grid.AddColumn("Description", "Description");
  grid.SetDataSource(&source);
  // Column 1 is chosen because a grid that fell back to the first column would otherwise go
  // unnoticed.
  grid.setCurrentIndex(grid.model()->index(1, 1));
  t.Next();
  EXPECT_EQ(grid.currentIndex().row(), 2);
  EXPECT_EQ(grid.currentIndex().column(), 1);
  t.Refresh();
  EXPECT_EQ(grid.currentIndex().row(), 2);
  EXPECT_EQ(grid.currentIndex().column(), 1);
}

TEST_F(GridTest, ARowPostedByAnotherDatasetShows) {
  grid.SetDataSource(&source);
  // With no columns added, the grid shows all three fields, so the name is in column 1 here and
  // not 0.
  EXPECT_EQ(grid.model()->columnCount(), 3);
  Table other("pxwdata", "dataset");
  other.Open();
  other.AppendRecord({Null, "BOAR", "boar"});
  ASSERT_EQ(grid.model()->rowCount(), 4);
  EXPECT_EQ(Cell(3, 1), "BOAR");
  // The new row must appear without moving this grid away from its own record.
  EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(GridTest, AColumnIsAsWideAsItsHeading) {
  ui::TGridColumn narrow;
  narrow.field = "DATASET";
  // The tilde breaks the heading into two lines, and the longer one decides. A width of 2
  // characters is far too small, so the column has to grow beyond it.
  narrow.title = "Name of the~data set in use";
  narrow.width = 2;
  grid.AddColumn(narrow);
  grid.SetDataSource(&source);
  QFontMetrics header(grid.horizontalHeader()->font());
  EXPECT_GT(grid.columnWidth(0), header.horizontalAdvance("data set in use"));
}

TEST_F(GridTest, AHeadingDrawnBoldOverTheSelectedRowStillFits) {
  // The header draws its labels bold over a column that holds the selection, as every column of a
  // grid with a current row does.
  ui::TGridColumn narrow;
  narrow.field = "DATASET";
  narrow.title = "Constrain Axis~(Press title button to constrain the axis)";
  narrow.width = 2;
  grid.AddColumn(narrow);
  grid.SetDataSource(&source);
  QFont bold = grid.horizontalHeader()->font();
  bold.setBold(true);
  // The margin is needed on both sides of the label, so it is counted twice below.
  const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
  EXPECT_GE(grid.columnWidth(0),
            QFontMetrics(bold).horizontalAdvance("(Press title button to constrain the axis)") + 2 * margin);
}

TEST_F(GridTest, AColumnIsAsWideAsItsWidestValue) {
  ui::TGridColumn narrow;
  narrow.field = "Description";
  // A one-letter title and a small width leave the cell values to decide the width.
  narrow.title = "D";
  narrow.width = 2;
  grid.AddColumn(narrow);
  grid.SetDataSource(&source);
  EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance("WEANER demo"));
  t.AppendRecord({Null, "BOAR", "BOAR demo of a much longer description"});
  // Reload measures the values again, so the longer description has to widen the column.
  grid.Reload();
  EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance("BOAR demo of a much longer description"));
}
