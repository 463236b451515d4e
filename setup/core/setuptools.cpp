#include "setup/core/setuptools.h"

#include <fstream>

#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace setup {

void PadRight(std::string& s, std::size_t length, char c) {
  if (s.size() < length) s.append(length - s.size(), c);
}

std::string AlphaNumOnly(const std::string& s) {
  std::string out;
  for (char ch : s)
    if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) out += ch;
  return out;
}

std::string ReportsAliasDirectory() { return tools::AliasFolder("Pxwreports"); }

bool RemoveFile(const std::string& path) { return rtl::DeleteFile(path); }

bool ConfirmYesNo(const std::string& text) {
  return dialogs::MessageDlg(text, dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) == dialogs::mrYes;
}

std::vector<std::string> SplitDelimited(const std::string& line, char separator) {
  return tools::SplitDelimited(line, separator);
}

std::vector<std::string> SplitCommaLine(const std::string& line) { return SplitDelimited(line, ','); }

std::string QuoteCommaField(const std::string& text) {
  std::string t = rtl::Trim(text);
  if (t.empty()) return t;
  if (t.find(',') != std::string::npos && !(t.size() >= 2 && t.front() == '"' && t.back() == '"')) return '"' + t + '"';
  return t;
}

std::string ListToCommaLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + QuoteCommaField(fields[i]);
  return line;
}

const std::string& TTextGrid::Cell(int col, int row) const {
  static const std::string empty;
  if (row < 0 || row >= RowCount() || col < 0 || col >= int(rows[size_t(row)].size())) return empty;
  return rows[size_t(row)][size_t(col)];
}

void TTextGrid::SetColCount(int n) {
  colCount = n;
  for (auto& r : rows) r.resize(size_t(n));
}

void TTextGrid::SetRowCount(int n) { rows.resize(size_t(n), std::vector<std::string>(size_t(colCount))); }

void SetGridCell(TTextGrid& grid, int col, int row, const std::string& text) {
  if (col >= grid.colCount) grid.SetColCount(col + 1);
  if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
  grid.rows[size_t(row)][size_t(col)] = text;
}

namespace {

void PutRow(TTextGrid& grid, int row, const std::vector<std::string>& fields) {
  if (int(fields.size()) > grid.colCount) grid.SetColCount(int(fields.size()));
  if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
  for (size_t c = 0; c < fields.size(); ++c) grid.rows[size_t(row)][c] = fields[c];
}

std::string WithoutCR(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

void LoadDelimitedIntoGrid(const std::string& file, TTextGrid& grid, char separator) {
  grid.rows.assign(1, std::vector<std::string>(size_t(grid.colCount)));
  grid.fixedRows = 0;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (in && std::getline(in, line)) {
    auto fields = SplitDelimited(WithoutCR(line), separator);
    grid.SetColCount(int(fields.size()));
    PutRow(grid, 0, fields);
    while (std::getline(in, line)) {
      line = WithoutCR(line);
      if (rtl::Trim(line).empty()) continue;
      PutRow(grid, grid.RowCount(), SplitDelimited(line, separator));
    }
  }
  if (grid.RowCount() > 1) grid.fixedRows = 1;
}

void LoadCommaFileIntoGrid(const std::string& file, TTextGrid& grid) { LoadDelimitedIntoGrid(file, grid, ','); }

void SaveGridAsCommaText(const TTextGrid& grid, const std::string& file) {
  RemoveFile(file);
  std::string text;
  for (const auto& row : grid.rows) text += ListToCommaLine(row) + "\r\n";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw rtl::EInOutError("Cannot create file " + file);
}

}  // namespace setup
