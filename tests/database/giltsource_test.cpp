#include "database/giltsource.h"

#include <gtest/gtest.h>

namespace database {
namespace {

TEST(GiltSource, ThePlaceCountsTheFemaleGroupsWithAShareInGrowerOrder) {
  // Males, then two female groups with a share around one without.
  const std::vector<int> gilts = GiltGroups({{"Male", 40}, {"Female", 30}, {"Female", 0}, {"Female", 30}});
  EXPECT_EQ(gilts, (std::vector<int>{2, 4}));
  const struct {
    int place, group;
  } cases[] = {{1, 2}, {2, 4}, {0, 2}, {3, 2}};  // a place naming no group: the first gilt group
  for (const auto& c : cases) {
    EXPECT_EQ(GiltSourceGroupOf(c.place, gilts, 4), c.group) << c.place;
    EXPECT_EQ(NamesGiltGroup(c.place, gilts), c.place == 1 || c.place == 2) << c.place;
  }
  EXPECT_EQ(GiltSourcePlace(4, gilts), 2);
  EXPECT_EQ(GiltSourcePlace(1, gilts), 0);
  // Without a gilt group the place is a group number.
  EXPECT_EQ(GiltSourceGroupOf(2, {}, 3), 2);
  EXPECT_EQ(GiltSourceGroupOf(5, {}, 3), 1);
}

}  // namespace
}  // namespace database
