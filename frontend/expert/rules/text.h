#pragma once
// The text comparisons of the expert rules: codes trimmed of blanks and tabs and compared without
// case.

#include <cctype>
#include <string>

namespace expert {

inline std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

inline std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

inline std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Trimmed and upper-cased, for comparing codes.
inline std::string Stripped(const std::string& s) { return Upper(Trim(s)); }

}  // namespace expert
