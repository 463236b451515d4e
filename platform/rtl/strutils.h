#pragma once
// Text helpers of the class library that the other rtl parts and the system share. Case folding
// (UpperCase, CompareText) is ASCII only; UTF-8 bytes above 127 pass unchanged.

#include <string>
#include <string_view>

namespace rtl {

std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Removes control characters and blanks (every byte up to 32) from the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// Compares without case: below 0, 0 or above 0; letters fold to upper case before comparing bytes.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

}  // namespace rtl
