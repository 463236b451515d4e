// The recording device's text import as the climate screen runs it, on bytes libFuzzer makes. A
// refused file leaves the climate list and its records as they were; an accepted one leaves the
// climate holding exactly the file's readings (the first of a repeated hour), each within bounds.

#include <cmath>
#include <sstream>

#include "frontend/datasets/climimport.h"
#include "fuzz/climate_fuzz.h"
#include "fuzz/exchange_fuzz_undone.h"

namespace {

void Compare(const uint8_t* data, size_t size, bool update, int64_t existing, const climfuzz::State& before,
             int64_t climate) {
  using namespace climfuzz;
  const State after = ReadState();
  if (climate == 0) {
    Check(after == before, "a refused file changed the climate tables");
    return;
  }
  Check(!update || climate == existing, "the file's climate is the existing one");

  // The file's readings, read again line by line.
  Records expected;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    datasets::ClimateReading r;
    Check(datasets::ReadClimateReading(line, r), "an accepted file holds only good lines");
    Check(r.hour >= 0 && r.hour <= 23 && r.wind >= 0 && r.humidity >= 0 && r.humidity <= 100 &&
              std::isfinite(r.temperature),
          "a reading within bounds");
    expected.emplace(std::make_tuple(climate, r.date, r.hour), Values{r.temperature, r.wind, r.humidity});
  }
  Records stored, others;
  for (const auto& [key, values] : after.records) (std::get<0>(key) == climate ? stored : others)[key] = values;
  Check(stored == expected, "the climate holds exactly the file's readings");
  for (const auto& [key, values] : before.records)
    if (std::get<0>(key) != climate) Check(others.count(key) && others[key] == values, "other climates unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace climfuzz;
  const int64_t existing = Scratch();
  // An odd first byte imports into the existing climate, an even one into a new climate.
  const bool update = size > 0 && (data[0] & 1);
  const std::string name = update ? "fuzzclim.txt" : "fuzzfresh.txt";
  const std::string path = WriteFile(name, data, size);
  const State before = ReadState();
  rtl::TDateTime last = 0;
  // The import goes again with the outer transaction, so the next input finds the list as it was.
  exchfuzz::Undone(
      [&] { Compare(data, size, update, existing, before, datasets::ImportRecordingDeviceFile(path, last)); });
  Check(ReadState() == before, "the outer transaction undid the import");
  return 0;
}
