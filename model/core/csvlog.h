#pragma once
// The developer's CSV log of a run: when "Log progress to File" is on, one text file of lines, each a
// stage label followed by the values of the chosen dump set. The model's error, warning and
// information lines go into the same file (RunLogFile).

#include <string>

namespace sidra {

struct TModelVar;

// The text forms of the columns: fixed-point with 6 decimals of the value rounded to 8 significant
// digits (exponent form beyond 8 integer digits), and day number n as the day and month of
// 1 January 2001 + n - 1 without leading zeros ("1/2" for 32).
std::string CsvFixedText(double value);
std::string DayMonthText(int dayNumber);

// The file of a dump set ("Porvexlog.csv" for an unknown set), made in the run's log folder
// (mv.Services->LogFolder). Path separators in the simulation code become '_', so the file stays in
// that folder.
std::string CsvLogFileName(int dumpSet, const TModelVar& mv);

// Reads mv.Services->LogDumpSet, the chosen dump set, the developer switch OutputHourly and the
// values of the set's columns, as the units that compute them leave them.

// When LogToFile is on: creates the file of the chosen dump set anew as the run's RunLogFile;
// rtl::EInOutError when it cannot be created.
void OpenCsvLog(TModelVar& mv);
// Closes RunLogFile when it is open, after writing out the held lines; rtl::EInOutError, naming the
// first of them, when that fails (the file is closed all the same).
void CloseCsvLog(TModelVar& mv);

// A day's lines are held in the file's buffer from HoldCsvLogLines on and written out together by
// WriteHeldCsvLogLines, which raises rtl::EInOutError naming the first of them when that fails; a
// line that could not even be held raises it at once. Lines written outside a day go out at once.
void HoldCsvLogLines(TModelVar& mv);
void WriteHeldCsvLogLines(TModelVar& mv);
// Another writer of RunLogFile (the model's messages) saw a write fail: when lines are held, they may
// have gone with it, and WriteHeldCsvLogLines tells so.
void NoteCsvLogWriteFailed(TModelVar& mv);

// The line of dump set `set` for a label: the label and the set's columns, each after a comma, with
// a comma after the last value in the sets that end so. A column's index outside its array gives 0.
std::string CsvLogLine(const std::string& label, const TModelVar& mv, int set);

// One line for the chosen dump set: onlySet 0 writes for every set, another value only when it is
// the chosen one. An out-of-range pigtypeindex or ibrd is set to 1 first, even with LogToFile off.
// A failed write raises rtl::EInOutError, which ends the run with its report.
void WriteCsvLogLine(const std::string& label, TModelVar& mv, int onlySet = 0);

}  // namespace sidra
