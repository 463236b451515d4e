#pragma once
// The recorded climate of a run (climlist.db, climaterec.db): the hourly records of the day being
// simulated, kept in memory.

#include <string>

#include "platform/rtl/datetime.h"

namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

class TClimCache {
public:
  // Opens the recording of the climate list entry name.
  bool OpenClimate(database::Tporvexdmfmbase* dm, const std::string& name);
  // Makes the recorded day for a simulated date the current day; false when the recording lacks it.
  bool LoadDay(database::Tporvexdmfmbase* dm, rtl::TDateTime date);
};

// A trace line of the climate units.
void ClimTrace(const std::string& text);

}  // namespace sidra
