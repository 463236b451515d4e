/*
 * Measures, aligns and rewrites the text cells of a string grid and turns such a grid into a
 * printable report. BuildReport has to come first: it classifies the columns, measures their
 * widths, composes the page layout and stores each data row as one padded line in an in-memory
 * table. Pages and Sheet then run that layout over the same table, so both show the grid as it
 * stood at the last BuildReport.
 */
#include "frontend/results/gridreport.h"

#include <cstdio>

#include "frontend/datasets/gridfile.h"
#include "frontend/results/reportshow.h"
#include "frontend/shell/data/logger.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

std::string CellText(const ui::TStringGrid& grid, int col, int row) { return grid.Cell(col, row).toStdString(); }

bool ReadsAsNumber(const std::string& text, double& value) { return rtl::TryStrToFloat(rtl::Trim(text), value); }

// The rows of a range that the grid has.
int LastRow(const ui::TStringGrid& grid, int last) { return std::min(last, grid.RowCount() - 1); }

}  // namespace

// Counts characters after the first dot without asking whether they are digits: "12.50" gives 5 -
// 2 - 1 = 2, but "3.5 kg" gives 4. Check the column with IsNumericColumn first, as
// ApplyConsistentDecimals does.
int MaxDecimalsInColumn(const ui::TStringGrid& grid, int col, int first, int last) {
  int most = 0;
  for (int r = std::max(first, 0); r <= LastRow(grid, last); ++r) {
    const std::string text = rtl::Trim(CellText(grid, col, r));
    const auto dot = text.find('.');
    if (dot != std::string::npos) most = std::max(most, int(text.size() - dot - 1));
  }
  return most;
}

// A column of blanks, or an empty range, counts as numeric.
bool IsNumericColumn(const ui::TStringGrid& grid, int col, int first, int last) {
  for (int r = std::max(first, 0); r <= LastRow(grid, last); ++r) {
    const std::string text = rtl::Trim(CellText(grid, col, r));
    double v = 0;
    if (!text.empty() && !ReadsAsNumber(text, v)) return false;
  }
  return true;
}

// Cells that do not read as a number, such as notes, keep their text.
void FormatColumnFixed(ui::TStringGrid& grid, int col, int first, int last, int decimals) {
  for (int r = std::max(first, 0); r <= LastRow(grid, last); ++r) {
    double v = 0;
    if (ReadsAsNumber(CellText(grid, col, r), v))
      grid.SetCell(col, r, QString::fromStdString(FloatToFixed(decimals, v)));
  }
}

// A column holding 1.5, 2.25 and 3 becomes 1.50, 2.25 and 3.00. Call it before BuildReport, which
// measures the cell texts as it finds them.
void ApplyConsistentDecimals(ui::TStringGrid& grid, int firstCol, int lastCol, int first, int last) {
  for (int c = std::max(firstCol, 0); c <= std::min(lastCol, grid.ColCount() - 1); ++c)
    if (IsNumericColumn(grid, c, first, last))
      FormatColumnFixed(grid, c, first, last, MaxDecimalsInColumn(grid, c, first, last));
}

std::vector<int> GetColumnWidths(const ui::TStringGrid& grid, int first, int last) {
  std::vector<int> widths(size_t(grid.ColCount()), 0);
  for (int c = 0; c < grid.ColCount(); ++c)
    for (int r = std::max(first, 0); r <= LastRow(grid, last); ++r)
      widths[size_t(c)] = std::max(widths[size_t(c)], int(CellText(grid, c, r).size()));
  return widths;
}

void SetGridCell(ui::TStringGrid& grid, int col, int row, const std::string& text) {
  datasets::SetGridCell(grid, col, row, text);
}

void ClearGridRow(ui::TStringGrid& grid, int row) {
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, row, QString());
}

// Row 0 goes too, so the headings must be set again afterwards.
void ClearGrid(ui::TStringGrid& grid) {
  for (int r = 0; r < grid.RowCount(); ++r) ClearGridRow(grid, r);
}

// Text that is no integer also gives 0, so a caller cannot tell it from an entered zero.
int StrToIntOrZero(const std::string& text) {
  std::int32_t v = 0;
  return rtl::TryStrToInt(rtl::Trim(text), v) ? int(v) : 0;
}

std::string FloatToFixed(int decimals, double value) {
  return rtl::FloatToStrF(value, rtl::TFloatFormat::Fixed, 15, decimals);
}

TfrmReport::TfrmReport() {
  for (int i = 0; i < 3; ++i) shell::LogMessage("TFrmReport.FormCreate 1");
  // The detail band in BuildReport fetches its text by this field name; the two must agree.
  lines_.SetStructure({{"Line", db::FieldType::Memo}});
}

// Relies on numeric_ and widths_ from BuildReport; a column beyond them is taken as text of width
// 0. In a numeric column of width 5, "12" becomes three blanks, 12 and the separating blank.
std::string TfrmReport::BuildThisRow(const ui::TStringGrid& grid, int row) const {
  std::string line;
  for (int c = 0; c < grid.ColCount(); ++c) {
    const int width = c < int(widths_.size()) ? widths_[size_t(c)] : 0;
    const bool numeric = c < int(numeric_.size()) && numeric_[size_t(c)];
    line += datasets::PadString(CellText(grid, c, row), width, numeric ? 1 : 0) + " ";
  }
  return line;
}

void TfrmReport::BuildReport(const ui::TStringGrid& grid, const std::string& reportName,
                             const TreportPreferences& prefs) {
  const int last = grid.RowCount() - 1;
  numeric_.assign(size_t(grid.ColCount()), false);
  // Judged from row 1, because a heading in row 0 would make every column look like text; the
  // widths below include row 0 so that headings fit as well.
  for (int c = 0; c < grid.ColCount(); ++c) numeric_[size_t(c)] = IsNumericColumn(grid, c, 1, last);
  widths_ = GetColumnWidths(grid, 0, last);

  const std::string cell00 = grid.RowCount() > 0 && grid.ColCount() > 0 ? rtl::Trim(CellText(grid, 0, 0)) : "";
  // Name "Run A" with "Costs" in cell (0, 0) gives "Run A(Costs)"; equal texts are shown once, a
  // blank name leaves the cell alone, and a blank cell leaves the name.
  caption_ = reportName;
  if (rtl::Trim(reportName).empty())
    caption_ = grid.RowCount() > 0 && grid.ColCount() > 0 ? CellText(grid, 0, 0) : "";
  else if (!cell00.empty())
    caption_ = rtl::Trim(reportName) == cell00 ? cell00 : reportName + "(" + cell00 + ")";

  // Starts from an empty layout, so that building again does not add to the bands of the last
  // report.
  layout_ = report::Layout{};
  layout_.name = reportName;
  layout_.page.paper = "A4";
  layout_.page.orientation = prefs.Landscape ? report::Orientation::Landscape : report::Orientation::Portrait;
  const double width = layout_.page.PageWidth() - layout_.page.marginLeft - layout_.page.marginRight;
  // Points to millimetres with a quarter added for line spacing: size 8 gives 3.528, size 12 gives
  // 5.292.
  const auto mm = [](const report::Font& f) { return f.size * 0.3528 * 1.25; };
  auto text = [](const std::string& t, const report::Font& f, double x, double y, double w, double h,
                 report::HAlign align = report::HAlign::Left) {
    report::Element e = TextElement(t, x, y, w, f.size, f.bold, align);
    // Replaces the whole font, as TextElement was handed only its size and boldness.
    e.font = f;
    e.height = h;
    return e;
  };
  const double headingHeight = mm(prefs.headingFont);
  report::Band page;
  page.kind = report::BandKind::PageHeader;
  page.name = "PageHeaderBand";
  page.elements.push_back(text(caption_, prefs.headingFont, 0, 0, width * 0.6, headingHeight));
  page.elements.push_back(
      text(" ", prefs.detailFont, 0, headingHeight + 1, width * 0.6, mm(prefs.detailFont)));  // filter
  double bottom = headingHeight + 1 + mm(prefs.detailFont);
  if (prefs.ShowPageNumber) {
    report::Element n = text("page ", prefs.pageNumberFont, width * 0.6, 0, width * 0.4, mm(prefs.pageNumberFont),
                             report::HAlign::Right);
    n.kind = report::ElementKind::SystemValue;
    n.system = report::SystemKind::PageNumber;
    page.elements.push_back(n);
  }
  if (prefs.ShowDate || prefs.ShowTime) {
    report::Element d = text("Report printed: ", prefs.dateTimeFont, width * 0.4, 6, width * 0.6,
                             mm(prefs.dateTimeFont), report::HAlign::Right);
    d.kind = report::ElementKind::SystemValue;
    d.system = prefs.ShowDate && prefs.ShowTime ? report::SystemKind::DateTime
               : prefs.ShowDate                 ? report::SystemKind::Date
                                                : report::SystemKind::Time;
    page.elements.push_back(d);
    // The printing time begins at 6 and may reach lower than the caption block, and the headings
    // line must clear both. With the default fonts the block ends at 9.82 and the time at 9.528.
    bottom = std::max(bottom, 6 + mm(prefs.dateTimeFont));
  }
  const double lineHeight = mm(prefs.detailFont);
  const std::string headings = grid.RowCount() > 0 ? BuildThisRow(grid, 0) : "";
  page.elements.push_back(text(headings, prefs.detailFont, 0, bottom + lineHeight * 0.5, width, lineHeight));
  // Half a line above the headings, the headings themselves and half a line below make up the two
  // lines.
  page.height = bottom + lineHeight * 2;
  report::Band detail;
  detail.kind = report::BandKind::Detail;
  detail.name = "DetailBand";
  detail.height = lineHeight;
  report::Element line = text("", prefs.detailFont, 0, 0, width, lineHeight);
  line.kind = report::ElementKind::DataText;
  line.field = "Line";
  detail.elements.push_back(line);
  report::Band footer;
  footer.kind = report::BandKind::PageFooter;
  footer.name = "PageFooterBand";
  footer.height = 5;
  report::Font small = prefs.pageNumberFont;
  small.size = 7;
  footer.elements.push_back(text(prefs.Title, small, 0, 1, width, 3.5, report::HAlign::Right));
  layout_.bands = {page, detail, footer};

  // Drops the lines of an earlier build; row 0 is left out because the page header already prints
  // it.
  lines_.EmptyTable();
  if (!lines_.Active()) lines_.Open();
  for (int r = 1; r <= last; ++r) lines_.AppendRecord({db::Variant(BuildThisRow(grid, r))});
}

// The run only points at lines_, which therefore has to stay filled while the pages are made.
report::Pages TfrmReport::Pages() {
  report::ReportRun run;
  run.data = &lines_;
  return report::Paginate(layout_, run);
}

report::Sheet TfrmReport::Sheet() {
  report::ReportRun run;
  run.data = &lines_;
  return report::BuildSheet(layout_, run);
}

}  // namespace results
