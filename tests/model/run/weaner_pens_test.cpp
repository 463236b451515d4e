#include "model/run/weaner_pens.h"

#include <gtest/gtest.h>

#include "tests/model/run/demo_collection.h"

namespace sidra {
namespace {

using WeanerPens = testing::DemoCollection;

TEST_F(WeanerPens, ExitOfTheLastWeanerPen) {
  struct Case {
    int ds;
    const char* mark;
    const char* when;
    double at;
  };
  // The demo grower's first pen (left at 50 kg) is its last weaner pen; the sow's data set has none.
  const Case cases[] = {{testing::kDemoGrower, "Y", "W", 50},
                        {testing::kDemoGrower, "N", "A", 0},
                        {testing::kDemoSow, "", "A", 0}};
  for (const auto& c : cases) {
    Select(c.ds);
    dm->GHousTbl.First();
    if (*c.mark) Set(dm->GHousTbl, {{"LastWeanerPen", std::string(c.mark)}});
    EXPECT_EQ(GetWeanerPenExitWhen(*dm), c.when) << c.ds << c.mark;
    EXPECT_EQ(GetWeanerPenExitAt(*dm), c.at) << c.ds << c.mark;
  }
}

TEST_F(WeanerPens, ExitLetterInCapitalsFromTheLastClimateRow) {
  Select(testing::kDemoGrower);
  dm->GHousTbl.Last();
  Set(dm->GHousTbl, {{"LastWeanerPen", std::string("Y")}});
  dm->GHousTbl.First();
  Set(dm->GHousTbl, {{"LastWeanerPen", std::string("N")}});
  ASSERT_TRUE(FindLastWeanerPen(*dm));
  Set(dm->GClimateTbl, {{"ExitEnvWhen", std::string("weight")}});
  dm->GClimateTbl.Append();
  dm->GClimateTbl.FieldByName("CLIMATEREC").SetAsFloat(2);
  dm->GClimateTbl.FieldByName("ChangeEnvAt").SetAsFloat(120);
  dm->GClimateTbl.Post();
  EXPECT_EQ(GetWeanerPenExitWhen(*dm), "W");
  EXPECT_EQ(GetWeanerPenExitAt(*dm), 120);
}

}  // namespace
}  // namespace sidra
