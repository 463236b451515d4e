#pragma once
// What a climate recording may hold for the model to take it as a pig house's weather: air
// temperatures [°C], air speeds [m/s] and relative humidity [%] within these bounds, and no more
// days missing in a row than the model fills by repeating the day before.

namespace database::climate {

inline constexpr double kLowestTemperature = -50, kHighestTemperature = 60;
inline constexpr double kHighestWind = 100;
inline constexpr double kLowestHumidity = 0, kHighestHumidity = 100;
inline constexpr int kMostMissingDays = 2;

}  // namespace database::climate
