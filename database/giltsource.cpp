/*
 * Translates between grower group numbers and places in the list of gilt groups, both counted from
 * 1.
 */
#include "database/giltsource.h"

#include <algorithm>

namespace database {

// Shares Female 30, Castrate 70, Female 0 and Female 20 give {1, 4}.
std::vector<int> GiltGroups(const std::vector<TGrowerSexShare>& groups) {
  std::vector<int> gilts;
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (groups[i].sex == "Female" && groups[i].share != 0) gilts.push_back(int(i) + 1);
  return gilts;
}

bool NamesGiltGroup(int place, const std::vector<int>& giltGroups) {
  return place >= 1 && place <= int(giltGroups.size());
}

// With gilt groups {1, 4}, place 2 gives group 4, and place 3 falls back to group 1.
int GiltSourceGroupOf(int place, const std::vector<int>& giltGroups, int groupCount) {
  if (NamesGiltGroup(place, giltGroups)) return giltGroups[std::size_t(place - 1)];
  if (!giltGroups.empty()) return giltGroups.front();
  return place >= 1 && place <= groupCount ? place : 1;
}

int GiltSourcePlace(int g, const std::vector<int>& giltGroups) {
  const auto it = std::find(giltGroups.begin(), giltGroups.end(), g);
  return it == giltGroups.end() ? 0 : int(it - giltGroups.begin()) + 1;
}

}  // namespace database
