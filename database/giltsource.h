#pragma once
// The grower group that gives a piggery's replacement gilts. The piggery stores it (Growcatgsel) as
// a place, counted from 1, among its gilt groups: the female grower groups with a share, in grower
// order (Code, then GRNum), as the breeder herd page lists them.

#include <string>
#include <vector>

namespace database {

struct TGrowerSexShare {
  std::string sex;
  double share = 0;  // GrowerPC
};

// The numbers (from 1, in grower order) of the groups that can give gilts.
std::vector<int> GiltGroups(const std::vector<TGrowerSexShare>& groups);
// Whether the stored place names one of them.
bool NamesGiltGroup(int place, const std::vector<int>& giltGroups);
// The group the stored place names; the first gilt group when it names none. Without a gilt group
// the place is taken as a group number: groupCount's range, else group 1.
int GiltSourceGroupOf(int place, const std::vector<int>& giltGroups, int groupCount);
// The place that names group g; 0 when g gives no gilts.
int GiltSourcePlace(int g, const std::vector<int>& giltGroups);

}  // namespace database
