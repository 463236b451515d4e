#pragma once
// The grid report and the string-grid helpers of the result screens that build their table in a
// string grid (the multiple-simulation comparison among them). Grid conventions: row 0 holds the
// column headings, rows 1 to the last the data; cell (0, 0) may hold a caption for the whole table.
// Rows and columns are 0-based.
//
// The grid report prints a grid as fixed-pitch lines: a page header with the report name (and the
// grid's caption), the page number and the time of printing, the headings line, one line per data
// row with numeric columns right-aligned, and the title in the page footer.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/table.h"
#include "platform/report/export.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"
#include "platform/ui/lists.h"

namespace results {

// The largest count of characters after the "." among the trimmed cells of rows first..last (0 when
// none has a "." or the range is empty).
int MaxDecimalsInColumn(const ui::TStringGrid& grid, int col, int first, int last);
// Every non-blank cell of the rows reads as a number (blank cells allowed).
bool IsNumericColumn(const ui::TStringGrid& grid, int col, int first, int last);
// Each cell of the rows that reads as a number rewritten with the decimals (FloatToFixed).
void FormatColumnFixed(ui::TStringGrid& grid, int col, int first, int last, int decimals);
// FormatColumnFixed with its MaxDecimalsInColumn for each numeric column of the range.
void ApplyConsistentDecimals(ui::TStringGrid& grid, int firstCol, int lastCol, int first, int last);
// The longest cell text of the rows, per column of the grid (all columns); 0 for an empty range.
std::vector<int> GetColumnWidths(const ui::TStringGrid& grid, int first, int last);
// The grid grown to hold the cell, then the cell set.
void SetGridCell(ui::TStringGrid& grid, int col, int row, const std::string& text);
void ClearGridRow(ui::TStringGrid& grid, int row);
void ClearGrid(ui::TStringGrid& grid);  // every cell emptied; the grid keeps its size
int StrToIntOrZero(const std::string& text);
// Fixed notation with 15 significant digits and the decimals.
std::string FloatToFixed(int decimals, double value);

// The print settings of a grid report.
struct TreportPreferences {
  report::Font detailFont{"DejaVu Sans Mono", 8}, headingFont{"DejaVu Sans", 12, true},
      pageNumberFont{"DejaVu Sans", 8}, dateTimeFont{"DejaVu Sans", 8};
  int spare = 0;
  bool Landscape = false;
  std::string Title;
  bool ShowPageNumber = true, ShowDate = true, ShowTime = true;
};

class TfrmReport {
public:
  TfrmReport();  // FormCreate

  // The report made ready for the grid; then Layout()/Pages() preview or print it.
  void BuildReport(const ui::TStringGrid& grid, const std::string& reportName, const TreportPreferences& prefs);
  // One row as a line: each cell padded to its column's width (in front for a numeric column,
  // behind otherwise) and one blank after it.
  std::string BuildThisRow(const ui::TStringGrid& grid, int row) const;

  const report::Layout& Layout() const { return layout_; }
  // The report name as the page shows it.
  std::string Caption() const { return caption_; }
  report::Pages Pages();
  // The report's lines as a sheet for the spreadsheet export.
  report::Sheet Sheet();

private:
  report::Layout layout_;
  std::string caption_;
  std::vector<bool> numeric_;
  std::vector<int> widths_;
  db::MemTable lines_;
};

}  // namespace results
