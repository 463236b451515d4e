#pragma once
// What the climate importers' fuzz targets share: a scratch collection in a private home whose
// climate list holds one climate with records, every question answered Yes, and the climate tables
// read whole to compare before and after. A failed check aborts, which libFuzzer reports.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace climfuzz {

struct Values {
  std::optional<double> temperature, wind, humidity;
  bool operator==(const Values&) const = default;
};
// (climate, date, hour) -> values.
using Records = std::map<std::tuple<int64_t, double, int>, Values>;
struct State {
  std::set<std::pair<std::string, int64_t>> climates;
  Records records;
  bool operator==(const State&) const = default;
};

// Made once: the scratch collection with the climate "fuzzclim" of 48 records; its number.
int64_t Scratch();
// A file of the scratch folder holding the bytes.
std::string WriteFile(const std::string& name, const uint8_t* data, size_t size);
State ReadState();
// Aborts with the message when the condition fails.
void Check(bool condition, const char* what);

}  // namespace climfuzz
