/*
 * Collects small helpers for text and files together with routines that load, save, size and paint
 * string grids. Reading goes line by line through SplitDelimited and PutRow into the grid; writing
 * goes cell by cell through CsvQuoteField and CsvLine to the file. The helpers keep no state
 * between calls, and the grid passed in carries the result.
 */
#include "frontend/datasets/gridfile.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <fstream>

#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/lists.h"

namespace datasets {

// The comparison ignores case and the first spelling wins: adding "ABC" to a list with "abc"
// changes nothing.
void AddIfAbsent(std::vector<std::string>& list, const std::string& text) {
  for (const auto& s : list)
    if (rtl::SameText(s, text)) return;
  list.push_back(text);
}

double SecondsSinceMidnight() {
  const rtl::TDateTime now = rtl::Now();
  // The fraction of a TDateTime is the part of the day gone by, so .5 gives 43200 seconds.
  return (now - std::floor(now)) * 60 * 60 * 24;
}

// Mode 0 pads behind, mode 2 on both sides in turn, any other mode in front. In mode 2 the side
// depends on the position being filled: "ab" to width 5 gets position 3 behind, 4 in front and 5
// behind, giving one space before and two after. Text already as wide as asked comes back uncut.
std::string PadString(const std::string& text, int width, int mode) {
  std::string s = text;
  int position = int(text.size()) + 1;
  for (int i = int(text.size()); i < width; ++i, ++position) {
    const bool behind = mode == 0 || (mode == 2 && position % 2 == 1);
    if (behind)
      s += ' ';
    else
      s.insert(s.begin(), ' ');
  }
  return s;
}

bool DeleteFileNamed(const std::string& path) { return rtl::DeleteFile(path); }

bool ConfirmYesNo(const std::string& message) {
  return dialogs::MessageDlg(message, dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) == dialogs::mrYes;
}

std::vector<std::string> SplitDelimited(const std::string& line, char separator) {
  return tools::SplitDelimited(line, separator);
}

std::vector<std::string> SplitCsvLine(const std::string& line) { return SplitDelimited(line, ','); }

std::string CsvQuoteField(const std::string& text) {
  const std::string t = rtl::Trim(text);
  if (t.empty()) return t;
  // A field already in quotes, with none inside, is passed through, so it is not quoted twice. The
  // size test keeps a lone quote mark from counting as its own pair.
  const bool wrapped = t.size() >= 2 && t.front() == '"' && t.back() == '"' &&
                       t.substr(1, t.size() - 2).find('"') == std::string::npos;
  if (wrapped) return t;
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string quoted = "\"";
  for (char ch : t) {
    // Inner quotes are doubled: 5" pipe becomes "5"" pipe".
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvQuoteField(fields[i]);
  return line;
}

namespace {

std::string WithoutCR(std::string line) {
  // The file is read in binary mode, so getline leaves the carriage return of a CRLF line ending
  // in place.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Only ever enlarges the grid. A row shorter than the grid is wide leaves its remaining cells
// untouched.
void PutRow(ui::TStringGrid& grid, int row, const std::vector<std::string>& fields) {
  if (int(fields.size()) > grid.ColCount()) grid.SetColCount(int(fields.size()));
  if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
  for (std::size_t c = 0; c < fields.size(); ++c) grid.SetCell(int(c), row, QString::fromStdString(fields[c]));
}

}  // namespace

void LoadDelimitedIntoGrid(const std::string& path, ui::TStringGrid& grid, char separator) {
  // Fixed rows are dropped before the grid shrinks to one row, and set again only at the end. A
  // file that cannot be opened raises no error and leaves a single blank row.
  grid.SetFixedRows(0);
  grid.SetRowCount(1);
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, 0, QString());
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (in && std::getline(in, line)) {
    const auto fields = SplitDelimited(WithoutCR(line), separator);
    // The first line sets the width, even if that makes the grid narrower; a longer line further
    // down widens it through PutRow.
    grid.SetColCount(int(fields.size()));
    PutRow(grid, 0, fields);
    while (std::getline(in, line)) {
      line = WithoutCR(line);
      if (rtl::Trim(line).empty()) continue;
      // The current row count is the index just past the last row, so PutRow adds exactly one row.
      PutRow(grid, grid.RowCount(), SplitDelimited(line, separator));
    }
  }
  // The first line becomes a fixed heading only if a row follows it.
  if (grid.RowCount() > 1) grid.SetFixedRows(1);
}

void LoadCsvIntoGrid(const std::string& path, ui::TStringGrid& grid) { LoadDelimitedIntoGrid(path, grid, ','); }

void SaveGridToCsv(const ui::TStringGrid& grid, const std::string& path) {
  DeleteFileNamed(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int r = 0; r < grid.RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.ColCount(); ++c) cells.push_back(grid.Cell(c, r).toStdString());
    out << CsvLine(cells) << "\r\n";
  }
  // Closed before the test, so that a failure while flushing the last data is caught along with a
  // failed open or write.
  out.close();
  if (!out) throw rtl::EInOutError("Cannot create file " + path);
}

// Grows the grid to reach the cell and never shrinks it: column 4 in a grid of 3 columns makes it
// 5 wide.
void SetGridCell(ui::TStringGrid& grid, int col, int row, const std::string& text) {
  if (grid.ColCount() < col + 1) grid.SetColCount(col + 1);
  if (grid.RowCount() < row + 1) grid.SetRowCount(row + 1);
  grid.SetCell(col, row, QString::fromStdString(text));
}

void AutoSizeGridColumns(ui::TStringGrid& grid) {
  const QFontMetrics metrics(grid.font());
  // A grid that draws its cells itself puts the text 3 pixels in; the standard drawing keeps a
  // margin of its own on either side, which the 4 pixels do not cover.
  const int margin = grid.OnDrawCell
                         ? 0
                         : 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  for (int c = 0; c < grid.ColCount(); ++c) {
    int widest = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
      for (const QString& line : grid.Cell(c, r).split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // With a widest line of 50 pixels and a style margin of 2, the column gets 50 + 4 + 6 = 60, or
    // 54 if the grid draws its own cells. A cell with line breaks counts by its longest line.
    grid.SetColWidth(c, widest + 4 + margin);
  }
}

void DrawGridCell(QPainter& painter, const ui::TStringGrid& grid, int col, int row, const QColor& colour,
                  const QRect& rect) {
  painter.save();
  painter.fillRect(rect, colour);
  painter.setClipRect(rect);
  const QFontMetrics metrics(painter.font());
  // drawText takes the baseline and not the top edge, hence the ascent: a cell top of 10 and an
  // ascent of 12 put the baseline at 24. Clipping keeps long text out of the neighbouring cell,
  // and restore lifts it again.
  painter.drawText(rect.left() + 3, rect.top() + 2 + metrics.ascent(), grid.Cell(col, row));
  painter.restore();
}

}  // namespace datasets
