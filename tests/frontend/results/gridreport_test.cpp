// The string-grid helpers and the grid report: decimals made consistent, numeric columns, widths,
// the page caption and the printed lines.

#include "tests/frontend/results/results_fixture.h"

#include "frontend/results/gridreport.h"

namespace resultstest {
namespace {

// A grid of rows of texts (row 0 the headings).
std::unique_ptr<ui::TStringGrid> GridOf(const std::vector<std::vector<std::string>>& rows) {
  // No size is set here: the grid takes it from the cells written, which is why a later RowCount
  // equals the number of rows passed in.
  auto grid = std::make_unique<ui::TStringGrid>();
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) results::SetGridCell(*grid, int(c), int(r), rows[r][c]);
  return grid;
}
std::string Cell(const ui::TStringGrid& g, int c, int r) { return g.Cell(c, r).toStdString(); }

TEST(GridHelpers, NumericColumnsTakeTheirLargestDecimalsAndWordsLeaveAColumnAlone) {
  // In the Weight column the cells have one, no and three decimals, so the largest count is 3. The
  // heading row stays out because each range below starts at row 1.
  auto grid = GridOf({{"Sim", "Weight", "Name"}, {"1", "1.5", "a"}, {"2", "2", "2.25"}, {"", "3.125", "x"}});
  EXPECT_EQ(results::MaxDecimalsInColumn(*grid, 1, 1, 3), 3);
  EXPECT_EQ(results::MaxDecimalsInColumn(*grid, 1, 3, 1), 0);  // an empty range
  EXPECT_TRUE(results::IsNumericColumn(*grid, 0, 1, 3));       // a blank cell is allowed
  EXPECT_FALSE(results::IsNumericColumn(*grid, 2, 1, 3));
  // Columns 0 to 2, rows 1 to 3. Weight is padded to three decimals, while Name keeps its 2.25
  // because the words beside it make the column non-numeric. A blank cell stays blank and does not
  // become a zero.
  results::ApplyConsistentDecimals(*grid, 0, 2, 1, 3);
  EXPECT_EQ(Cell(*grid, 1, 1), "1.500");
  EXPECT_EQ(Cell(*grid, 1, 2), "2.000");
  EXPECT_EQ(Cell(*grid, 1, 3), "3.125");
  EXPECT_EQ(Cell(*grid, 2, 2), "2.25");
  EXPECT_EQ(Cell(*grid, 0, 3), "");
  // Widths count the heading too: "Weight" is 6 characters against 5 for "1.500". They are taken
  // after the decimals were padded.
  EXPECT_EQ(results::GetColumnWidths(*grid, 0, 3), (std::vector<int>{3, 6, 4}));
  EXPECT_EQ(results::GetColumnWidths(*grid, 2, 1), (std::vector<int>{0, 0, 0}));

  results::ClearGridRow(*grid, 1);
  EXPECT_EQ(Cell(*grid, 1, 1), "");
  results::ClearGrid(*grid);
  // Clearing empties the texts, headings included, but keeps the size of the grid.
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(Cell(*grid, 0, 0), "");
}

TEST(GridHelpers, TextsAndNumbers) {
  struct Case {
    const char* text;
    int value;
  };
  // A text has to be a whole number from end to end: "12x" and "1.5" give 0, not the 12 or the 1
  // they start with.
  for (const Case& c : {Case{"12", 12}, {"12x", 0}, {"", 0}, {"-3", -3}, {"1.5", 0}})
    EXPECT_EQ(results::StrToIntOrZero(c.text), c.value) << c.text;
  EXPECT_EQ(results::FloatToFixed(2, 2.0), "2.00");
  // A half is rounded up here; rounding to the even digit would give "2".
  EXPECT_EQ(results::FloatToFixed(0, 2.5), "3");
}

TEST(GridReport, TheCaptionTheHeadingsAndOneAlignedLinePerRow) {
  struct Case {
    const char* name;
    const char* cell00;
    const char* caption;
  };
  // The caption is the name with the top left cell in brackets. It shrinks to one text when both
  // are equal or one of them is empty.
  for (const Case& c : {Case{"Growth", "Sim 1", "Growth(Sim 1)"},
                        {"Sim 1", "Sim 1", "Sim 1"},
                        {"", "Sim 1", "Sim 1"},
                        {"Growth", "", "Growth"}}) {
    auto grid = GridOf({{c.cell00, "Wt"}, {"GROWER", "20.5"}});
    results::TfrmReport r;
    r.BuildReport(*grid, c.name, {});
    EXPECT_EQ(r.Caption(), c.caption) << c.name << "/" << c.cell00;
  }

  auto grid = GridOf({{"Data set", "Weight"}, {"GROWER", "20.5"}, {"SOW", "105.25"}});
  results::TfrmReport r;
  results::TreportPreferences prefs;
  prefs.Title = "Compared runs";
  r.BuildReport(*grid, "Growth", prefs);
  // Text left, numbers right, each cell followed by one blank.
  EXPECT_EQ(r.BuildThisRow(*grid, 0), "Data set Weight ");
  // The first column is 8 wide from "Data set" and the second 6 from "Weight": GROWER gets two
  // blanks of padding and its separator, then 20.5 two blanks on its left. The 20.5 keeps its one
  // decimal beside 105.25, so building the report does not even out the decimals.
  EXPECT_EQ(r.BuildThisRow(*grid, 1), "GROWER     20.5 ");
  EXPECT_EQ(r.BuildThisRow(*grid, 2), "SOW      105.25 ");
  const report::Pages pages = r.Pages();
  ASSERT_EQ(pages.pages.size(), 1u);
  std::string text;
  for (const auto& item : pages.pages[0].items) text += item.text + "\n";
  EXPECT_NE(text.find("Data set Weight "), std::string::npos);
  EXPECT_NE(text.find("SOW      105.25 "), std::string::npos);
  EXPECT_NE(text.find("Compared runs"), std::string::npos);

  // A grid of headings only prints them and no detail line.
  auto headings = GridOf({{"Data set", "Weight"}});
  results::TfrmReport h;
  h.BuildReport(*headings, "Growth", prefs);
  const report::Pages one = h.Pages();
  int lines = 0;
  // The whole text is compared, so this counts the heading line alone and not the caption or the
  // title.
  for (const auto& item : one.pages.at(0).items) lines += item.text == "Data set Weight " ? 1 : 0;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(h.Layout().page.orientation, report::Orientation::Portrait);
}

}  // namespace
}  // namespace resultstest
