#include "model/core/climcache.h"

namespace sidra {

// Not built yet: no recording opens and no day is found.
bool TClimCache::OpenClimate(database::Tporvexdmfmbase*, const std::string&) { return false; }
bool TClimCache::LoadDay(database::Tporvexdmfmbase*, rtl::TDateTime) { return false; }

void ClimTrace(const std::string&) {
  // Not built yet.
}

}  // namespace sidra
