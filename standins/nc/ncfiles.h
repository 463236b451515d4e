#pragma once
// The text files of the NC stand-in: lines ended by CR LF, comma-separated fields with texts in double
// quotes, numbers written so that they read back exactly.

#include <string>
#include <vector>

namespace ncstandin {

// A failure of an NC operation (a missing template, formula or file): a macro's <on_error> trap
// takes it; without one the program ends with exit code 1.
struct NCError {
  std::string message;
};

// The file's lines without their ends; NCError when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);
// Writes the lines, each ended by CR LF; NCError when the file cannot be written.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// The fields of a line: commas separate, a comma between double quotes does not; the quotes around a
// field are removed and blanks around unquoted fields dropped. A trailing comma ends the last field.
std::vector<std::string> Fields(const std::string& line);
std::string Q(const std::string& text);    // between double quotes
std::string Number(double x);              // the shortest text that reads back as x
double ToNumber(const std::string& text);  // NCError when not a number

std::string Upper(std::string s);
std::string Trim(const std::string& s);  // blanks and tabs at both ends
// The entry of folder named name without regard to case (the exact name first); folder/name when none.
std::string InFolder(const std::string& folder, const std::string& name);
// A definition-file line as a path: cut before "/SHARE", trimmed, '\' read as '/', relative to folder.
std::string DefLinePath(const std::string& folder, const std::string& line);
// Today and now as NC writes them in its files (dd/mm/yyyy, hh:nn:ss).
std::string Today();
std::string TimeNow();

}  // namespace ncstandin
