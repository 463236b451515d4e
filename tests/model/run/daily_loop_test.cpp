#include "model/run/daily_loop.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/g2wtp2matrix.h"
#include "model/core/helpers.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/outputs/output_context.h"
#include "model/outputs/request_list.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/datetime.h"
#include "tests/model/run/fake_progress.h"

namespace sidra {
namespace {

const char* const kPensNotFilled = "pens not filled, doing final output to tarvix transfer file";

class DailyLoop : public ::testing::Test {
protected:
  void SetUp() override {
    mv->numshp = 1;
    mv->exist[1] = 1;
    mv->anstat = 1;  // a growing animal in pen 1 of 3
    mv->en = 1;
    mv->pn = 1;
    mv->nfloor[1] = 1;
    mv->nenvs = 3;
    mv->doy = 1;
    mv->datnow = start;
  }

  struct Day {
    int runday, arnday, pt;
    bool preRun;
    double datnow, age;
  };
  // Records every pig type's day and then runs extra on it.
  void Record(std::function<void(TModelVar&)> extra = {}) {
    mv->Services->DayBiology = [this, extra](TModelVar& m) {
      days.push_back({m.runday, m.arnday, m.pigtypeindex, InPreRun(m), m.datnow, m.age[m.pigtypeindex]});
      if (extra) extra(m);
    };
  }

  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  const double start = rtl::EncodeDate(2024, 1, 1);
  std::vector<Day> days;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(DailyLoop, PreRunThenThousandDays) {
  Record();
  script.ExpectMessage();
  script.ExpectMessage();
  Simulate(*mv);
  ASSERT_EQ(days.size(), 1001u);
  for (int d = 1; d <= 10; ++d) {
    const Day& day = days[d - 1];
    EXPECT_EQ(day.runday, d);
    EXPECT_EQ(day.arnday, 0) << d;
    EXPECT_TRUE(day.preRun) << d;
    EXPECT_EQ(day.datnow, start) << d;
    EXPECT_EQ(day.age, 0.0) << d;
  }
  EXPECT_EQ(days[10].arnday, 1);
  EXPECT_FALSE(days[10].preRun);
  EXPECT_EQ(days[10].datnow, start);
  EXPECT_EQ(days[11].datnow, start + 1);
  EXPECT_DOUBLE_EQ(days[11].age, 1.0 / 365);
  EXPECT_EQ(days[1000].arnday, 991);
  // The calendar moves on after days 11..1000, the age on days 11..1001.
  EXPECT_EQ(mv->datnow, start + 990);
  EXPECT_EQ(mv->doync, 990);
  EXPECT_EQ(mv->doy, 261);
  EXPECT_EQ(mv->rptdat, DayOfYearToText(261));
  EXPECT_NEAR(mv->age[1], 991.0 / 365, 1e-9);
  EXPECT_TRUE(mv->trmnat);
  EXPECT_EQ(mv->trmnatreason, ">1000 days");
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{">1000 days", kPensNotFilled}));
}

TEST_F(DailyLoop, MissingRecordingDayLeavesAtOnce) {
  Record();
  mv->usetape = true;
  mv->datnow = rtl::EncodeDate(2024, 3, 5);
  script.ExpectMessage();
  Simulate(*mv);
  EXPECT_TRUE(days.empty());
  EXPECT_TRUE(mv->trmnat);
  EXPECT_EQ(mv->runday, 1);
  // The end-of-loop step is skipped with the rest of the day.
  EXPECT_EQ(
      script.MessageTexts(),
      std::vector<std::string>{"Could not find date on file matching requested start date  05/03/2024 Aborting !"});
}

TEST_F(DailyLoop, EndsAfterTheLastPigTypeOfTheDay) {
  mv->numshp = 2;
  mv->exist[2] = 1;
  mv->creprod = 'Y';
  mv->nparty = 3;
  mv->SilentRun = true;
  Record([](TModelVar& m) {
    if (m.runday == 15 && m.pigtypeindex == 1) m.parity = 3;
  });
  script.ExpectMessage();
  Simulate(*mv);
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days.back().runday, 15);
  EXPECT_EQ(days.back().pt, 2);
  EXPECT_EQ(days.size(), 30u);
  EXPECT_EQ(mv->trmnatreason, "terminating as parity has reached upper limit");
  // Not subject to the silent switch.
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{kPensNotFilled});
}

TEST_F(DailyLoop, PensJustFilledEndTheRunNextDay) {
  Record([](TModelVar& m) {
    if (m.runday == 20) m.housingstage = 1;
  });
  Simulate(*mv);
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days.back().runday, 21);
  EXPECT_EQ(mv->housingstage, 2);
  EXPECT_EQ(mv->trmnatreason, "terminating because growers have grown to the end of the last pen type");
  EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(DailyLoop, DeadPigTypeHasNoDay) {
  mv->numshp = 2;
  mv->exist[2] = 0;
  Record([](TModelVar& m) {
    if (m.runday == 3) AbortRun(m);
  });
  script.ExpectMessage();
  Simulate(*mv);
  ASSERT_EQ(days.size(), 3u);
  for (const Day& d : days) EXPECT_EQ(d.pt, 1);
}

TEST_F(DailyLoop, VisualFeedbackAndTrace) {
  testing::FakeProgress view;
  mv->Progress = &view;
  mv->TraceMemo = &view;
  mv->VisualFeedback = true;
  mv->TraceProgress = true;
  mv->lwt[1] = 25.456;
  mv->aged[1] = 70;
  mv->parity = 2;
  mv->housingstage = 2;
  Record();
  Simulate(*mv);
  ASSERT_EQ(view.ages.size(), 2u);
  EXPECT_EQ(view.ages[0], "");
  EXPECT_EQ(view.ages[1], "70");
  EXPECT_EQ(view.weights[1], "  25.46");
  EXPECT_EQ(view.parityLabel, "Parity");
  EXPECT_EQ(view.parity, "2");
  EXPECT_TRUE(view.parityVisible);
  EXPECT_GE(view.processed, 2);
  // The pens were filled at the start: the run ends on day 1 (its message goes to the memo).
  EXPECT_EQ(view.lines,
            (std::vector<std::string>{"In Simulate arnday=0", "stage arnday=0", "preparmain.outputreports arnday=0",
                                      "terminating because growers have grown to the end of the last pen type"}));
}

class NoRows : public Tg2wtp2matrixdmfm {
public:
  void AppendRow(const TG2Wtp2Row&) override {}
};

// The values worked out for outputs alone follow what the run's outputs take.
TEST(OutputOnlyValues, WorkedOutWhereTheOutputsReadThem) {
  struct Case {
    const char* name;
    std::function<void*(TModelVar&)> item;  // the one request item's element; none: no list
    bool weightP2Rows;
    bool grid, nbaladj;
  };
  const Case cases[] = {
      {"no outputs", {}, false, false, false},
      {"live weight", [](TModelVar& m) { return static_cast<void*>(&m.lwt[1]); }, false, false, false},
      {"varied balance", [](TModelVar& m) { return static_cast<void*>(&m.nbaladj_variation[1]); }, false, false, true},
      {"a grid cell", [](TModelVar& m) { return static_cast<void*>(&m.cellpercent[2][3][4]); }, false, true, false},
      {"the last grid profit", [](TModelVar& m) { return static_cast<void*>(&m.profitperm2perday[3]); }, false, true,
       false},
      {"weight x P2 rows", {}, true, true, false},
  };
  for (const auto& c : cases) {
    auto mv = std::make_unique<TModelVar>();
    NoRows rows;
    if (c.weightP2Rows) mv->DataModules.g2wtp2matrixdm = &rows;
    if (c.item) {
      auto list = std::make_shared<TPXRequestList>();
      list->items.emplace_back().address = c.item(*mv);
      OutputContext(*mv).RequestLists.push_back(list);
    }
    EXPECT_TRUE(mv->salesgridread && mv->nbaladjread) << c.name;
    DecideOutputOnlyValues(*mv);
    EXPECT_EQ(mv->salesgridread, c.grid) << c.name;
    EXPECT_EQ(mv->nbaladjread, c.nbaladj) << c.name;
    mv->DataModules.g2wtp2matrixdm = nullptr;
  }
}

TEST(CheckTermination, Rules) {
  struct Case {
    const char* name;
    std::function<void(TModelVar&)> setup;
    bool stops;
    const char* reason;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"growing", [](TModelVar&) {}, false, "", {}},
      {"day 1000", [](TModelVar& m) { m.runday = 1000; }, false, "", {}},
      {"day 1001", [](TModelVar& m) { m.runday = 1001; }, true, ">1000 days", {">1000 days"}},
      {"day 1001 silent",
       [](TModelVar& m) {
         m.runday = 1001;
         m.SilentRun = true;
       },
       true,
       ">1000 days",
       {}},
      {"last parity",
       [](TModelVar& m) {
         m.creprod = 'Y';
         m.parity = 4;
         m.nparty = 4;
       },
       true,
       "terminating as parity has reached upper limit",
       {}},
      {"parity below",
       [](TModelVar& m) {
         m.creprod = 'Y';
         m.parity = 3;
         m.nparty = 4;
         m.housingstage = 2;
       },
       false,
       "",
       {}},
      {"pens filled",
       [](TModelVar& m) { m.housingstage = 2; },
       true,
       "terminating because growers have grown to the end of the last pen type",
       {}},
      {"past last pen",
       [](TModelVar& m) { m.en = 4; },
       true,
       "terminating because growers have grown to the end of the last pen type",
       {}},
      {"all died", [](TModelVar& m) { m.exist[1] = 0; }, true, "All animals have died", {"All animals have died"}},
      {"sow died",
       [](TModelVar& m) {
         m.numshp = 2;
         m.exist[1] = 0;
         m.exist[2] = 1;
         m.aged[2] = 29;
         m.weaned[2] = 28;
       },
       true,
       "SOWDIED - See messages file for text",
       {"SOWDIED - See messages file for text"}},
      {"sow died, piglets not weaned",
       [](TModelVar& m) {
         m.numshp = 2;
         m.exist[1] = 0;
         m.exist[2] = 1;
         m.aged[2] = 28;
         m.weaned[2] = 28;
       },
       false,
       "",
       {}},
      {"the last rule gives the reason",
       [](TModelVar& m) {
         m.exist[1] = 0;
         m.runday = 1001;
       },
       true,
       ">1000 days",
       {"All animals have died", ">1000 days"}},
      {"stays set",
       [](TModelVar& m) {
         m.trmnat = true;
         m.trmnatreason = "earlier";
       },
       true,
       "earlier",
       {}},
  };
  for (const Case& c : cases) {
    auto mv = std::make_unique<TModelVar>();
    mv->numshp = 1;
    mv->exist[1] = 1;
    mv->en = 1;
    mv->nenvs = 3;
    c.setup(*mv);
    dialogs::ScriptedDialogs script;
    dialogs::DialogServiceScope scope(script);
    for (std::size_t i = 0; i < c.shown.size(); ++i) script.ExpectMessage();
    EXPECT_EQ(CheckTermination(*mv), c.stops) << c.name;
    EXPECT_EQ(mv->trmnatreason, c.reason) << c.name;
    EXPECT_EQ(script.MessageTexts(), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace sidra
