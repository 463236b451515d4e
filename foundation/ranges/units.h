#pragma once
// Magnitude and conversion helpers of the unit classes. A unit class (a row of baseunits.db) names a
// standard unit and the user's unit; user value = standard value x amount, except the class "°C",
// whose only other user unit "°F" is converted by formula.

#include <string>

namespace ranges {

inline constexpr const char* kTemperatureClass = "°C";
inline constexpr const char* kFahrenheit = "°F";

// Decimals to add (or take away) for an amount's magnitude: 0 for 1..10 and above 10000, -1 above 10
// up to 100, -2 up to 1000, -3 up to 10000; +1 for 0.1 up to (not including) 1, +2 from 0.01, +3 from
// 0.001, +4 from 0.0001; 0 below that (zero and negative amounts included).
int DecimalShiftForMagnitude(double amount);
// decimals + DecimalShiftForMagnitude(amount), never below 0.
int AutoDecimalPlaces(int decimals, double amount);

// x in the user's unit: x x amount when amount > 0 and both |x| and |amount| are below 1e11, else x;
// for "°C" shown in "°F", x x 1.8 + 32.
double StandardToUserValue(const std::string& unitClass, const std::string& userUnit, double amount, double x);
// The inverse: x / amount when amount > 0, |amount| > 1e-9 and |x| < 1e11, else x; "°F" to "°C" by
// (x - 32) / 1.8.
double UserToStandardValue(const std::string& unitClass, const std::string& userUnit, double amount, double x);

// A bound stored as text in standard units, as text in the user's unit: the text unchanged when no
// conversion applies or it is not a number; otherwise the converted value's shortest text cut (not
// rounded) to max(0, shift + the text's own decimals) + 1 decimals. °F bounds are whole degrees.
std::string StandardTextToUser(const std::string& unitClass, const std::string& userUnit, const std::string& text,
                               int shift, double amount);

}  // namespace ranges
