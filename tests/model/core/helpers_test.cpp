#include "model/core/helpers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/scripted.h"

namespace sidra {
namespace {

TEST(Helpers, DayOfYearToText) {
  struct Case {
    int d;
    const char* text;
  };
  const Case cases[] = {{45, "14/02"}, {320, "16/11"}, {0, "0/01"}, {-10, "21/12"}, {365, "31/12"}, {1, "1/01"}};
  for (const auto& c : cases) EXPECT_EQ(DayOfYearToText(c.d), c.text) << c.d;
}

TEST(Helpers, DayOfYearIgnoresLeapYears) {
  EXPECT_EQ(DayOfYear("01/03/2024"), 60);
  EXPECT_EQ(DayOfYear("31/12/2024"), 365);
}

TEST(Helpers, BoundsTakeTheBoundForNotANumber) {
  double x = std::nan("");
  RaiseToAtLeast(x, 2);
  EXPECT_EQ(x, 2);
  double y = -1;
  EnsurePositive(y);
  EXPECT_EQ(y, 0.001);
}

TEST(Helpers, UnknownDietLeavesNoneSelectedAndWarnsOnce) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  auto mv = std::make_unique<TModelVar>();
  mv->mfd = 2;
  mv->fdnam[1] = "GROW1";
  mv->fdnam[2] = "FIN1";
  EXPECT_TRUE(selectdiet(*mv, "FIN1"));
  EXPECT_EQ(GetSelectedDiet(*mv), 2);
  EXPECT_FALSE(selectdiet(*mv, "fin1"));
  EXPECT_FALSE(IsDietSelected(*mv));
  script.ExpectMessage(dialogs::mrIgnore);
  EXPECT_EQ(SelectedDietName(*mv), "");
  EXPECT_EQ(SelectedDietName(*mv), "");  // the second warning of the run shows nothing
  EXPECT_EQ(script.Messages().size(), 1u);
}

}  // namespace
}  // namespace sidra
