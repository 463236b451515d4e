#pragma once
// The recorded climate of a run (climlist.db, climaterec.db) and the moisture of air. The cache reads
// a recording forward day by day, keeps a window of up to three consecutive recorded days, gives the
// model the recorded day of each simulated date (moved into the recording's first year) and, for any
// hour, the nearest hourly record with its day's minimum, maximum and mean. The run control reads
// the recordings the run may use before the run and hands them over as plain values; the cache
// never reads a table.

#include <map>
#include <string>
#include <vector>

#include "platform/rtl/datetime.h"

namespace sidra {

// Moisture content of saturated air at t °C [g water per kg dry air], at standard pressure.
double Sat(double t);
// Moisture content at t °C and relative humidity rh %, rh taken at most 100.
double Moist(double t, double rh);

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

// An hourly record of a cached day: the day plus the hour as time of day.
struct THourRecord {
  rtl::TDateTime DateTime = 0;
  double Temperature = 0;
  double Humidity = 0;
  double Wind = 0;
};

// The minimum, maximum and mean of one quantity over a day.
struct TDayStat {
  double Min = 0;
  double Max = 0;
  double Mean = 0;
};

// One recorded day.
struct TDay {
  rtl::TDateTime Date = 0;  // 0: none
  std::vector<THourRecord> Hours;
  TDayStat Temp, Hum, Wind;
};

// The climate of a moment: the nearest record and the statistics of its day.
struct TClimateAt {
  double Temperature = 0, Wind = 0, Humidity = 0, Moisture = 0;
  TDayStat TempDay, WindDay, HumDay;
};

class TClimCache {
public:
  explicit TClimCache(TClimateRecordings recordings = {}) : recordings_(std::move(recordings)) {}

  // Opens the recording of the climate list entry name (empties the window); false when the run
  // control found no such entry.
  bool OpenClimate(const std::string& name);
  // Makes the recorded day for a simulated date the current day; false when the recording lacks
  // it. A date that folds to before the window (a run passing the end of a one-year recording)
  // reads the recording again from its start.
  bool LoadDay(rtl::TDateTime date);
  // The recorded day of an already folded date: the day itself, or the last day before it inside
  // a gap of the recording; false before or after the recording.
  bool GetDay(rtl::TDateTime date, TDay& day);
  // The date moved into the year of the recording's first record (29 February onto 28 February in
  // a year that has none).
  rtl::TDateTime ResolveDate(rtl::TDateTime date) const;
  // The nearest hourly record to a full date-time, with the statistics of its day; an earlier record
  // wins a tie. A record of the day before that lies nearer is shown and taken.
  THourRecord getnearesttrec(rtl::TDateTime time, TDayStat& temp, TDayStat& hum, TDayStat& wind) const;
  // The nearest record's temperature, wind, humidity, its moisture content and its day's statistics.
  bool GetClimateAt(rtl::TDateTime time, TClimateAt& at) const;

  bool FoldYear = true;

  const std::string& ClimateName() const { return climateName_; }
  bool Loaded() const { return loaded_; }
  rtl::TDateTime FirstDate() const { return firstDate_; }
  const TDay& CurrentDay() const { return currentDay_; }
  const TDay& PreviousDay() const { return previousDay_; }
  // The dates of the cached days, oldest first.
  std::vector<rtl::TDateTime> CachedDates() const;

  // The recordings it opens from; the run control adds each climate its environments name.
  bool HasRecording(const std::string& name) const { return recordings_.count(name) > 0; }
  void AddRecording(const std::string& name, std::vector<TClimateRecord> records) {
    recordings_[name] = std::move(records);
  }
  const TClimateRecordings& Recordings() const { return recordings_; }

private:
  bool AtEnd() const { return records_ == nullptr || pos_ >= records_->size(); }
  void Rewind();
  bool read1day(TDay& day);
  int FindDay(rtl::TDateTime date) const;
  bool AnyBefore(rtl::TDateTime date) const;
  bool AnyAfter(rtl::TDateTime date) const;
  int LastBefore(rtl::TDateTime date) const;
  bool Full() const { return days_.size() == 3; }
  bool Covers(rtl::TDateTime date) const;
  bool NeedMore(rtl::TDateTime date) const;
  void Fill(rtl::TDateTime date);

  TClimateRecordings recordings_;
  const std::vector<TClimateRecord>* records_ = nullptr;  // the open climate's records
  std::size_t pos_ = 0;                                   // the next record to read
  std::string climateName_;
  bool loaded_ = false;
  std::vector<TDay> days_;  // up to three consecutive recorded days, oldest first
  TDay currentDay_;
  TDay previousDay_;
  rtl::TDateTime firstDate_ = 0;
};

// A trace line of the climate units. It does nothing with its text, so the hourly look-ups form no
// trace text.
void ClimTrace(const std::string& text);

}  // namespace sidra
