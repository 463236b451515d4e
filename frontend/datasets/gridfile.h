#pragma once
// The screens' helpers for moving text between string grids, string lists and comma-separated files:
// splitting a line into fields, loading a delimited file into a grid, writing a grid as CSV, padding,
// sizing and painting grid cells, and a yes/no confirmation. No state is kept.

#include <string>
#include <vector>

#include <QColor>
#include <QRect>

class QPainter;

namespace ui {
class TStringGrid;
}

namespace datasets {

// Adds text unless the list holds an entry equal to it without regard to case.
void AddIfAbsent(std::vector<std::string>& list, const std::string& text);
// The time of day now in seconds.
double SecondsSinceMidnight();
// Blanks added up to width: mode 0 all behind, 1 all in front, 2 alternating (a blank on an odd
// position counted from the text's length + 1 goes behind, on an even one in front).
std::string PadString(const std::string& text, int width, int mode);
bool DeleteFileNamed(const std::string& path);  // true when the file was deleted
bool ConfirmYesNo(const std::string& message);

// The line's fields. A double quote switches quoting from the next character on and stays in the
// field; the separator (a blank also matches a tab) ends a field outside quotes. With a blank
// separator empty fields are dropped; with any other every field counts.
std::vector<std::string> SplitDelimited(const std::string& line, char separator);
std::vector<std::string> SplitCsvLine(const std::string& line);
inline std::vector<std::string> SplitCsvFields(const std::string& line) { return SplitCsvLine(line); }

// One CSV field: trimmed; a text holding a comma, a double quote or a line break is put in double
// quotes with its quotes doubled (a text already wrapped in quotes with none inside stays as it is);
// any other text as it is.
std::string CsvQuoteField(const std::string& text);
// The fields through CsvQuoteField, joined by commas.
std::string CsvLine(const std::vector<std::string>& fields);

// The grid holds the file: the first line's fields as row 0, then one row per line that is not
// blank, the grid as wide as its widest line. A file that cannot be read ends the load quietly with
// what was loaded. More than one row: row 0 becomes the fixed title row.
void LoadDelimitedIntoGrid(const std::string& path, ui::TStringGrid& grid, char separator);
void LoadCsvIntoGrid(const std::string& path, ui::TStringGrid& grid);
// Every row (the title row too) as a CSV line; rtl::EInOutError when the file cannot be written.
void SaveGridToCsv(const ui::TStringGrid& grid, const std::string& path);
// The grid widened and lengthened to hold the cell, then the cell set.
void SetGridCell(ui::TStringGrid& grid, int col, int row, const std::string& text);
// Every column as wide as its widest text, plus 4 pixels.
void AutoSizeGridColumns(ui::TStringGrid& grid);
// The rectangle filled with the colour and the cell's text drawn 3 pixels in and 2 down, clipped.
void DrawGridCell(QPainter& painter, const ui::TStringGrid& grid, int col, int row, const QColor& colour,
                  const QRect& rect);

}  // namespace datasets
