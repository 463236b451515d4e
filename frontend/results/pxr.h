#pragma once
// Report-format files of the comparison report (.pxr): comma-separated lines, the first field of each
// its tag, every line as wide as the widest. Formats travel between users, so a file is read whole
// and within bounds (size, lines, fields, field length) before anything of it is used; a file past a
// bound is refused as a whole. Quoting: a field that starts with a double quote runs to the quote
// that is followed by a comma or the line's end, a doubled quote inside it standing for one; any
// other quote is read as itself (older files wrote quotes inside a heading undoubled).

#include <optional>
#include <string>
#include <vector>

namespace results {

using TPxrRows = std::vector<std::vector<std::string>>;

inline constexpr std::size_t kPxrMaxBytes = 64 * 1024;
inline constexpr std::size_t kPxrMaxLines = 200;
inline constexpr std::size_t kPxrMaxFields = 32;
inline constexpr std::size_t kPxrMaxFieldLength = 1024;

// One line's fields by the rule above; nothing when the line has more fields or longer ones than
// the bounds allow.
std::optional<std::vector<std::string>> SplitPxrLine(const std::string& line);
// The file's rows (blank lines skipped); nothing when it cannot be read or breaks a bound.
std::optional<TPxrRows> ReadPxrRows(const std::string& path);
// The rows, padded to the widest, as CSV lines (trimmed cells; a cell holding a comma, a quote or a
// line break quoted with its quotes doubled); an earlier file of the name is replaced.
// rtl::EInOutError when it cannot be written.
void WritePxrRows(const TPxrRows& rows, const std::string& path);

// "T" or "F"; a flag reads true when its first character, in upper case, is T or Y.
inline const char* PxrFlagText(bool on) { return on ? "T" : "F"; }
bool PxrFlag(const std::string& text);

}  // namespace results
