// The grid and delimited-text helpers: splitting, padding, quoting, and a grid through a file.

#include <gtest/gtest.h>

#include <fstream>

#include "frontend/datasets/gridfile.h"
#include "platform/ui/lists.h"
#include "tests/support/temp_home.h"

namespace {

using datasets::CsvQuoteField;
using datasets::PadString;
using datasets::SplitDelimited;
using Fields = std::vector<std::string>;

// With a comma or semicolon, each separator outside quotes ends a field, so "a,,b," gives four
// fields with the last one empty, and an empty line still gives one empty field. With a blank as
// separator, runs of blanks and tabs count as one gap and the ends are dropped, so an empty line
// gives no field.
TEST(GridFile, SplitDelimitedKeepsQuotesAndCountsEmptyFieldsOnlyForOtherSeparators) {
  struct Case {
    std::string line;
    char separator;
    Fields fields;
  };
  const Case cases[] = {
      {"\"a,b\",c", ',', {"\"a,b\"", "c"}},
      {"one\t   two", ' ', {"one", "two"}},
      {"  lead trail  ", ' ', {"lead", "trail"}},
      {"a,,b,", ',', {"a", "", "b", ""}},
      {"", ',', {""}},
      {"", ' ', {}},
      {"x;\"y;z\";w", ';', {"x", "\"y;z\"", "w"}},
      {"\"\"\"q,r\"", ',', {"\"\"\"q,r\""}},  // each quote switches: a doubled one is no escape
  };
  for (const Case& c : cases) EXPECT_EQ(SplitDelimited(c.line, c.separator), c.fields) << c.line;
  EXPECT_EQ(datasets::SplitCsvLine("\"a,b\",c"), datasets::SplitCsvFields("\"a,b\",c"));
}

TEST(GridFile, PadStringByMode) {
  struct Case {
    std::string text;
    int width, mode;
    std::string padded;
  };
  // In mode 2 the left side gets width/2 less length/2 in whole numbers: "ab" in 5 gets 2 - 1 = 1
  // blank before and 2 after, while "abc" in 6 gets 3 - 1 = 2 before and 1 after. Text wider than
  // the field comes back uncut.
  const Case cases[] = {
      {"ab", 5, 0, "ab   "},  {"ab", 5, 1, "   ab"},   {"ab", 5, 2, " ab  "},
      {"abc", 5, 2, " abc "}, {"abc", 6, 2, "  abc "}, {"long", 2, 2, "long"},
  };
  for (const Case& c : cases) EXPECT_EQ(PadString(c.text, c.width, c.mode), c.padded) << c.text << c.mode;
}

TEST(GridFile, CsvQuoteFieldQuotesWhatWouldSplitTheLine) {
  struct Case {
    std::string text, field;
  };
  // Outer blanks are trimmed first. A comma, a quote or a line break then calls for quoting, with
  // inner quotes doubled, but text already enclosed in quotes passes unchanged.
  const Case cases[] = {
      {"  plain  ", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"\"a,b\"", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"12.50", "12.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvQuoteField(c.text), c.field) << c.text;
  EXPECT_EQ(datasets::CsvLine({"A", "b, c", "3"}), "A,\"b, c\",3");
}

TEST(GridFile, GridsThroughFiles) {
  testsupport::TempHome home;
  const std::string path = (home.path() / "grid.csv").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load. The empty line and the one of three blanks are skipped, which leaves three rows, and the
  // longest row sets the width of five although the first row has three fields.
  std::ofstream(path) << "a,b,c\r\n\r\n1,2,3,4,5\r\n   \r\nx\r\n";
  ui::TStringGrid grid;
  datasets::LoadCsvIntoGrid(path, grid);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.Cell(4, 1), "5");
  EXPECT_EQ(grid.Cell(1, 2), "");

  // Cells holding commas come back split as they were, with their quotes.
  ui::TStringGrid out;
  // The grid grows to hold the cell: column 1, row 1 makes it 2 by 2, and the later write at 0, 0
  // does not shrink it.
  datasets::SetGridCell(out, 1, 1, "x,y");
  datasets::SetGridCell(out, 0, 0, "Code");
  EXPECT_EQ(out.ColCount(), 2);
  EXPECT_EQ(out.RowCount(), 2);
  datasets::SaveGridToCsv(out, path);
  // The target still holds the five-column grid from above, so this also shows that a load narrows
  // a grid.
  datasets::LoadCsvIntoGrid(path, grid);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.Cell(0, 0), "Code");
  EXPECT_EQ(grid.Cell(1, 1), "\"x,y\"");

  // A file that is not there leaves one empty row.
  datasets::LoadCsvIntoGrid((home.path() / "none.csv").string(), grid);
  EXPECT_EQ(grid.RowCount(), 1);
  // A single row is not fixed as a heading, unlike the first of several rows above.
  EXPECT_EQ(grid.FixedRows(), 0);
}

}  // namespace

namespace {

TEST(GridFile, AutoSizedColumnsCutNoText) {
  ui::TStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetCell(0, 1, "Sim. 2 (actual)");
  grid.SetCell(1, 0, "Current gain\ng/d");
  datasets::AutoSizeGridColumns(grid);
  // QAbstractItemView declares sizeHintForColumn public while Qt's table view redeclares it
  // protected, so the call goes through the base class.
  QAbstractItemView& view = grid;
  for (int c = 0; c < 2; ++c) EXPECT_GE(grid.ColWidth(c), view.sizeHintForColumn(c)) << c;
  // A grid drawing its own cells, 3 pixels in, takes the text and 4 pixels.
  grid.OnDrawCell = [](QPainter&, int, int, const QRect&, bool) {};
  // The handler has to be set before this call, since its presence changes how the width is worked
  // out.
  datasets::AutoSizeGridColumns(grid);
  EXPECT_EQ(grid.ColWidth(0), QFontMetrics(grid.font()).horizontalAdvance("Sim. 2 (actual)") + 4);
}

}  // namespace
