#pragma once
// Comparing a run's text output with a stored reference: comma-separated cells, numbers within a
// tolerance (the stored decimals may differ in the last digit), any other text exactly.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace sidra::testing {

// The cells of a line; a trailing comma gives a last empty cell.
inline std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

inline bool Number(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

// Numbers within max(absolute, relative x |wanted|); `where` and the column's name (names[c], or
// its number) go with a failure.
inline void ExpectSameCells(const std::vector<std::string>& got, const std::vector<std::string>& want, double absolute,
                            double relative, const std::string& where, const std::vector<std::string>& names = {}) {
  ASSERT_EQ(got.size(), want.size()) << where;
  for (size_t c = 0; c < want.size(); ++c) {
    const std::string column = c < names.size() ? names[c] : "column " + std::to_string(c);
    double a = 0, b = 0;
    if (Number(want[c], b) && Number(got[c], a))
      EXPECT_LE(std::fabs(a - b), std::max(absolute, relative * std::fabs(b)))
          << where << " " << column << ": " << got[c] << " vs " << want[c];
    else
      EXPECT_EQ(got[c], want[c]) << where << " " << column;
  }
}

}  // namespace sidra::testing
