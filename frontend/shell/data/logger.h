#pragma once
// The start-up logger: one program-wide switch, off unless someone turns it on, and one text file,
// PorvexLogger.txt in the log folder ($PORVEX_HOME), each line "hh:nn:ss message" and on disk as soon
// as it is written, so the last line survives a crash. Failures are told in a message box and the
// program goes on.

#include <string>

namespace shell {

bool IsLogging();
void SetLogging(bool on);
// The file's full path.
std::string LogFilePath();

void CreateLog();  // the file made anew, emptied when it exists
void OpenLog();    // opened for appending
void LogMessage(const std::string& text);
void CloseLog();

}  // namespace shell
