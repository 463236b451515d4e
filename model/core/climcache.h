#pragma once
// The recorded climate of a run (climlist.db, climaterec.db): the hourly records of the day being
// simulated, kept in memory. The run control reads the recordings the run may use before the run
// and hands them over as plain values; the cache never reads a table.

#include <map>
#include <string>
#include <vector>

#include "platform/rtl/datetime.h"

namespace sidra {

// One hourly record of a recording, in the recording's own terms.
struct TClimateRecord {
  rtl::TDateTime Date = 0;  // the day of the record
  int Hour = 0;             // hour of the day as recorded, 0..23 when valid
  double Temperature = 0;   // air temperature [°C]
  double Wind = 0;          // air speed [m/s]
  double Humidity = 0;      // relative humidity [%]
};

// Climate names are found without regard to case, as climlist.db is searched.
struct TClimateNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
// The records of each climate a run may use, by climate name, in table order (day by day, the
// hours of a date together, dates ascending).
using TClimateRecordings = std::map<std::string, std::vector<TClimateRecord>, TClimateNameLess>;

class TClimCache {
public:
  explicit TClimCache(TClimateRecordings recordings = {}) : recordings_(std::move(recordings)) {}

  // Opens the recording of the climate list entry name.
  bool OpenClimate(const std::string& name);
  // Makes the recorded day for a simulated date the current day; false when the recording lacks it.
  bool LoadDay(rtl::TDateTime date);

  // The recordings it opens from; the run control adds each climate its environments name.
  bool HasRecording(const std::string& name) const { return recordings_.count(name) > 0; }
  void AddRecording(const std::string& name, std::vector<TClimateRecord> records) {
    recordings_[name] = std::move(records);
  }
  const TClimateRecordings& Recordings() const { return recordings_; }

private:
  TClimateRecordings recordings_;
};

// A trace line of the climate units.
void ClimTrace(const std::string& text);

}  // namespace sidra
