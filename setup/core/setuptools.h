#pragma once
// The setup program's additions to the Tools unit (its DiscardNextField is tools::DiscardNextField):
// padding, name cleaning, the report alias's folder, and the comma-separated text and text-grid
// routines of the Feed Exchange import. A text grid here is plain data (cells addressed column, row from 0); the screens show it.

#include <string>
#include <vector>

namespace setup {

// Appends c until s is at least length long; a longer text is unchanged.
void PadRight(std::string& s, std::size_t length, char c);
// Only the ASCII digits and letters of s, in their order.
std::string AlphaNumOnly(const std::string& s);
// The folder of the alias Pxwreports (the engine's error for an unknown alias).
std::string ReportsAliasDirectory();

bool RemoveFile(const std::string& path);  // true when the file was deleted
// A Yes/No box; true on Yes.
bool ConfirmYesNo(const std::string& text);

// Splits a line into fields. A double quote toggles quoting and stays in the field; the separator (a
// blank also matches a tab) ends a field outside quotes. With a blank separator empty fields are
// dropped (runs of blanks count as one); with any other every field stays, so "" is one empty field.
std::vector<std::string> SplitDelimited(const std::string& line, char separator);
std::vector<std::string> SplitCommaLine(const std::string& line);
// Trimmed; a text holding a comma is put in double quotes unless it already starts and ends with one.
std::string QuoteCommaField(const std::string& text);
std::string ListToCommaLine(const std::vector<std::string>& fields);

// A grid of texts: rows of cells, every row as wide as the column count; the first fixedRows rows
// are headings.
struct TTextGrid {
  std::vector<std::vector<std::string>> rows;
  int colCount = 0;
  int fixedRows = 0;
  int fixedCols = 0;
  int RowCount() const { return int(rows.size()); }
  const std::string& Cell(int col, int row) const;
  void SetColCount(int n);
  void SetRowCount(int n);
};

// Sets the cell, first widening or lengthening the grid to hold it.
void SetGridCell(TTextGrid& grid, int col, int row, const std::string& text);
// One row per non-blank line of the file (the first line always), split with the separator; the
// grid as wide as its widest line. A file that cannot be read ends the reading quietly with the rows
// read so far. More than one row: the first becomes a heading row.
void LoadDelimitedIntoGrid(const std::string& file, TTextGrid& grid, char separator);
void LoadCommaFileIntoGrid(const std::string& file, TTextGrid& grid);
// Deletes the file and writes each row (headings included) as quoted comma fields, CR LF line ends;
// rtl::EInOutError when it cannot be written.
void SaveGridAsCommaText(const TTextGrid& grid, const std::string& file);

}  // namespace setup
