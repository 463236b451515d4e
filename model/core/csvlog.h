#pragma once
// The developer's CSV log of a run: when "Log progress to File" is on, one text file of lines, each a
// stage label followed by the values of the chosen dump set. The model's error, warning and
// information lines go into the same file (RunLogFile).

#include <string>

namespace sidra {

struct TModelVar;

// The file of a dump set, in the program's current folder ("Porvexlog.csv" for an unknown set). Path
// separators in the simulation code become '_', so the file stays in that folder.
std::string CsvLogFileName(int dumpSet, const TModelVar& mv);

// Reads mv.Services->LogDumpSet, the chosen dump set.

// When LogToFile is on: creates the file of the chosen dump set anew as the run's RunLogFile;
// rtl::EInOutError when it cannot be created.
void OpenCsvLog(TModelVar& mv);
// Closes RunLogFile when it is open.
void CloseCsvLog(TModelVar& mv);

// One line for the chosen dump set: onlySet 0 writes for every set, another value only when it is
// the chosen one. An out-of-range pigtypeindex or ibrd is set to 1 first, even with LogToFile off.
// A failed write is not raised.
void WriteCsvLogLine(const std::string& label, TModelVar& mv, int onlySet = 0);

}  // namespace sidra
