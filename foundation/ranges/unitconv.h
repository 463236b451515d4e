#pragma once
// Values of a unit class as text in the user's units, and unit labels (unit unitconv), for the
// optimiser's run tables and the expert screens. They use the unit classes of the ranges module
// RCDMFm; without it every class is unknown.

#include <string>

namespace ranges {

// x (standard units) in the user's unit of the class. An unknown class shows "unitconv.s2u cant find
// unitclassname=" + the class and gives x.
double s2u(const std::string& unitClass, double x);
// s2u(x) with the class's decimals shifted by the magnitude of its amount (at most 13); 3 decimals for
// an unknown class.
std::string FormatInUserUnits(const std::string& unitClass, double x);
// Commas every three digits before the decimal point, never after a leading sign.
std::string AddThousandsSeparators(const std::string& text);
// The screens' value text: FormatInUserUnits, with thousands separators for the money classes "$0"
// and "$".
std::string ValueText(const std::string& unitClass, double x);
// The class's user unit; the class name itself when unknown (no message).
std::string UserUnitLabel(const std::string& unitClass);
// The user unit of the class found last.
std::string CurrentUserUnits();

}  // namespace ranges
