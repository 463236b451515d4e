// The data logger's CSV import as the climate screen runs it, on bytes libFuzzer makes. A refused or
// empty file leaves the climate tables as they were; an accepted one sets exactly the temperatures of
// the hours its readings fall in (the last reading of an hour), making records for new hours, and
// changes nothing else.

#include <sstream>

#include "frontend/datasets/climimport.h"
#include "fuzz/climate_fuzz.h"
#include "fuzz/exchange_fuzz_undone.h"

namespace {

void Compare(const uint8_t* data, size_t size, int64_t climate, const climfuzz::State& before, int hours) {
  using namespace climfuzz;
  const State after = ReadState();
  if (hours == 0) {
    Check(after == before, "a file that stored nothing changed the climate tables");
    return;
  }
  State expected = before;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  int seen = 0;
  std::map<std::pair<double, int>, double> last;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    datasets::LoggerReading r;
    if (!datasets::ReadLoggerLine(line, r)) continue;
    rtl::TDateTime day;
    int hour;
    datasets::LoggerHour(r.when, day, hour);
    Check(hour >= 0 && hour <= 23, "an hour of the day");
    last[{day, hour}] = r.temperature;
  }
  for (const auto& [key, temperature] : last) {
    ++seen;
    expected.records[{climate, key.first, key.second}].temperature = temperature;
  }
  Check(seen == hours, "the hours stored are the file's");
  Check(after == expected, "exactly the readings' temperatures stored");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace climfuzz;
  const int64_t climate = Scratch();
  const std::string path = WriteFile("logger.csv", data, size);
  const State before = ReadState();
  // Each input's records go again with the outer transaction, so every input meets the same climate.
  exchfuzz::Undone([&] { Compare(data, size, climate, before, datasets::ImportLoggerFile(path, climate)); });
  Check(ReadState() == before, "the outer transaction undid the import");
  return 0;
}
