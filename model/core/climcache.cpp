#include "model/core/climcache.h"

#include "platform/rtl/strutils.h"

namespace sidra {

bool TClimateNameLess::operator()(const std::string& a, const std::string& b) const {
  return rtl::CompareText(a, b) < 0;
}

// Not built yet: no recording opens and no day is found.
bool TClimCache::OpenClimate(const std::string&) { return false; }
bool TClimCache::LoadDay(rtl::TDateTime) { return false; }

void ClimTrace(const std::string&) {
  // Not built yet.
}

}  // namespace sidra
