#pragma once
// Helpers the unit's sources share; not for callers.

#include <string>

namespace tools::detail {

// 1-based position of the first occurrence of sub in s; 0 when it does not occur or sub is empty.
int Pos(const std::string& sub, const std::string& s);

}  // namespace tools::detail
