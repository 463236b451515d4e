#pragma once
// Spreadsheet export of a report: the texts of the bands it prints, one sheet row per line of
// elements in a band, cells in the columns the detail bands' elements stand in (left to right).
// Pages play no part: a visible page header is written once at the top (when headings are asked
// for) and a visible page footer once at the bottom. Numeric fields go to XLSX as numbers with their
// display format.

#include <optional>
#include <string>
#include <vector>

#include "platform/report/bands.h"
#include "platform/report/layout.h"

namespace report {

struct ExportOptions {
  bool headings = true;  // the page header at the top
};

struct SheetCell {
  std::string text;
  std::optional<double> number;
  std::string format;  // the element's number format
  bool bold = false;
};

struct Sheet {
  std::string name;
  std::vector<double> columnWidths;  // mm
  std::vector<std::vector<SheetCell>> rows;
};

// Runs the report (ELayoutError as BandStream) and lays its texts out as rows.
Sheet BuildSheet(const Layout& layout, const ReportRun& run, const ExportOptions& options = {});

// Comma-separated text, UTF-8, quoted where a cell holds a comma, quote or line break.
std::string SheetToCsv(const Sheet& sheet);
// rtl::EInOutError "Cannot create file <path>" when the file cannot be written.
void WriteCsv(const Sheet& sheet, const std::string& path);
void WriteXlsx(const Sheet& sheet, const std::string& path);

// The text of a piece of HTML: tags dropped, entities read, white space run together.
std::string PlainText(const std::string& html);

}  // namespace report
