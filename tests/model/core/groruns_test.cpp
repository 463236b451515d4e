/*
 * Feeds rule runs one simulated day at a time and checks which spells of days are written as rows.
 * A run holds while its condition does, and when it ends its length decides whether WriteRun gets
 * a row; CapturedRuns keeps those rows for the tests. The first tests drive a single run through
 * Grower::Days and evalrun. The later ones build the whole set with CreateGroRuns and step it with
 * EvalGroRuns, which picks the runs by the kind of animal. Days must be given in order, because a
 * run remembers its start from earlier calls.
 */
#include "model/core/groruns.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "platform/dialogs/scripted.h"

namespace sidra {
namespace {

// The rows a run writes.
struct CapturedRuns : TModelRunsTable {
  // Keeps a copy of the row, in the order of writing.
  void WriteRun(const TRunRow& row) override { rows.push_back(row); }
  std::vector<TRunRow> rows;
};

// A grower on the diet GROW1 in pen GRO1, its runs' rows captured.
struct Grower {
  Grower() {
    mv->pigtypeindex = 1;
    mv->numshp = 1;
    mv->anstat = 1;
    mv->simnum = 12;
    mv->currentdiet[1] = "GROW1";
    mv->rpencod = "GRO1";
    mv->pdmipg[1] = 2;
    mv->dmidif[1] = 100;
    // The model holds a pointer to this object's own member, so a Grower has to stay where it was
    // built while its model is in use.
    mv->DataModules.runstable = &runs;
  }
  // Evaluates the run on days first..last, each day after set(day).
  void Days(TRun& run, int first, int last, const std::function<void(TModelVar&, int)>& set) {
    // The day and weight are set before the callback, which can override them, and the run is
    // evaluated last so that it sees the finished day. A weight of 30 + day lets a row's weights
    // be traced back to its days.
    for (int d = first; d <= last; ++d) {
      mv->rrnday = static_cast<int16_t>(d);
      mv->lwt[1] = 30 + d;
      set(*mv, d);
      evalrun(run, *mv);
    }
  }
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  CapturedRuns runs;
};

// Flag 7 makes the feed_limit condition hold and 1 makes it fail. It sets the slot of the main
// animal, index 1.
void FeedLimited(TModelVar& mv, bool on) { mv.limflg[1] = on ? 7 : 1; }

TEST(RuleRuns, ARunIsWrittenOnceItLastedItsMinimum) {
  struct Case {
    int days;
    size_t rows;
  };
  for (const Case c : {Case{10, 1}, Case{9, 0}, Case{25, 1}}) {
    Grower g;
    TDietRun run(2);  // feed_limit, at least 10 days
    // The loop goes on to day 30, past the longest spell, so that the condition fails and the run
    // can close.
    g.Days(run, 1, 30, [&](TModelVar& mv, int d) { FeedLimited(mv, d <= c.days); });
    ASSERT_EQ(g.runs.rows.size(), c.rows) << c.days;
    if (c.rows == 0) continue;
    const TRunRow& r = g.runs.rows[0];
    EXPECT_EQ(r.Simnum, 12);
    EXPECT_EQ(r.RunType, 2);
    EXPECT_EQ(r.Tag, "feed_limit");
    EXPECT_EQ(r.Row1, 1);
    // The end is the last day on which the condition held, not the day after, when its failure was
    // noticed.
    EXPECT_EQ(r.Row2, c.days);
    EXPECT_EQ(*r.Lwt1, 31);
    EXPECT_EQ(*r.Lwt2, 30 + c.days);
    EXPECT_EQ(*r.Diet1, "GROW1");
    EXPECT_FALSE(r.Pen1);
    EXPECT_FALSE(r.AnimalType);
  }
}

TEST(RuleRuns, ADietChangeClosesTheRunAndStartsAnother) {
  struct Case {
    int changeDay;
    std::vector<std::pair<int, int>> spans;
  };
  // A change on day 13 leaves 12 days and 13 days, both long enough. A change on day 8 leaves 7
  // days, too short for a row, and then 18 days from day 8 to 25.
  const Case cases[] = {{13, {{1, 12}, {13, 25}}}, {8, {{8, 25}}}};
  for (const auto& c : cases) {
    Grower g;
    TDietRun run(2);
    g.Days(run, 1, 26, [&](TModelVar& mv, int d) {
      FeedLimited(mv, d <= 25);
      mv.currentdiet[1] = d < c.changeDay ? "GROW1" : "GROW2";
    });
    ASSERT_EQ(g.runs.rows.size(), c.spans.size()) << c.changeDay;
    for (size_t i = 0; i < c.spans.size(); ++i) {
      EXPECT_EQ(g.runs.rows[i].Row1, c.spans[i].first) << c.changeDay;
      EXPECT_EQ(g.runs.rows[i].Row2, c.spans[i].second) << c.changeDay;
    }
    if (c.changeDay == 13) {
      EXPECT_EQ(*g.runs.rows[0].Diet1, "GROW1");
      // The closing diet is that of the run's last day, although the run is closed on a day that
      // already has the new diet.
      EXPECT_EQ(*g.runs.rows[0].Diet2, "GROW1");
      EXPECT_EQ(*g.runs.rows[1].Diet1, "GROW2");
    }
  }
}

TEST(RuleRuns, AQuiteColdPenRunLastsThreeToNineDays) {
  struct Case {
    int coldDays;
    std::vector<std::pair<int, int>> spans;
  };
  // A tenth cold day passes the maximum, so the run is dropped without a row and counting starts
  // afresh on day 11. Thirteen cold days therefore leave just days 11 to 13, exactly the minimum
  // of three.
  const Case cases[] = {{2, {}}, {3, {{1, 3}}}, {9, {{1, 9}}}, {10, {}}, {13, {{11, 13}}}};
  for (const auto& c : cases) {
    Grower g;
    TPenRun run(89);
    EXPECT_EQ(run.minrunlength(), 3);
    EXPECT_EQ(run.maxrunlength(), 9);
    g.Days(run, 1, 20, [&](TModelVar& mv, int d) { mv.lcthrs = d <= c.coldDays ? 2 : 0; });
    ASSERT_EQ(g.runs.rows.size(), c.spans.size()) << c.coldDays;
    for (size_t i = 0; i < c.spans.size(); ++i) {
      EXPECT_EQ(g.runs.rows[i].Row1, c.spans[i].first) << c.coldDays;
      EXPECT_EQ(g.runs.rows[i].Row2, c.spans[i].second) << c.coldDays;
      EXPECT_EQ(*g.runs.rows[i].Pen1, "GRO1");
      EXPECT_FALSE(g.runs.rows[i].Diet1);
    }
  }
}

TEST(RuleRuns, OneDayCodesAndTheStopFlag) {
  // A one-day spell of hot intake limit (codes 160 and 169): Row1 and Row2 are the same day.
  for (int code : {160, 169}) {
    Grower g;
    TSowDietRun run(static_cast<uint8_t>(code));
    EXPECT_EQ(run.minrunlength(), 1);
    g.mv->anstat = 0;
    // The piglet code reads slot 2 and the sow code slot 1, so the callback writes its values
    // through pigtypeindex.
    g.mv->pigtypeindex = code == 169 ? 2 : 1;
    g.Days(run, 1, 6, [](TModelVar& mv, int d) {
      // The other conditions hold on each of the six days, so this value alone singles out day 4.
      mv.dmidif[mv.pigtypeindex] = d == 4 ? 90 : 100;
      mv.limflg[mv.pigtypeindex] = 4;
      mv.pdmipg[mv.pigtypeindex] = 2;
      mv.pdmipc[mv.pigtypeindex] = 1;
    });
    ASSERT_EQ(g.runs.rows.size(), 1u) << code;
    EXPECT_EQ(g.runs.rows[0].Row1, 4);
    EXPECT_EQ(g.runs.rows[0].Row2, 4);
    EXPECT_EQ(*g.runs.rows[0].AnimalType, code == 169 ? "PIGLET" : "SOW");
  }
  // A run going on when the simulation stops is written that day once it lasted its minimum.
  struct Case {
    int stopDay;
    bool written;
  };
  for (const Case c : {Case{12, true}, Case{8, false}}) {
    Grower g;
    TDietRun run(2);
    g.Days(run, 1, c.stopDay, [&](TModelVar& mv, int d) {
      FeedLimited(mv, true);
      // The condition still holds on the last day, so the stop flag is what closes the run. Twelve
      // days meet the minimum of 10, eight do not.
      mv.trmnat = d == c.stopDay;
    });
    ASSERT_EQ(g.runs.rows.size(), c.written ? 1u : 0u) << c.stopDay;
    if (c.written) {
      EXPECT_EQ(g.runs.rows[0].Row2, c.stopDay);
    }
  }
}

TEST(RuleRuns, SowRunsKeepTheirStageAndCloseOnAParityChange) {
  Grower g;
  TModelVar& mv = *g.mv;
  mv.anstat = 0;
  mv.parity = 2;
  mv.currentdiet[1] = "GESTAT";
  TSowDietRun run(101);  // pregnant_feed_limit
  g.Days(run, 1, 14, [](TModelVar& m, int d) {
    m.pday[1] = d + 20;
    FeedLimited(m, true);
    // The feed limit still holds on day 13, so the end of pregnancy alone closes the run. Its last
    // day is 12, with stage 12 + 20 = 32.
    if (d == 13) {
      m.pday[1] = 0;  // farrowed: no longer pregnant
      m.lday[1] = 1;
    }
  });
  ASSERT_EQ(g.runs.rows.size(), 1u);
  const TRunRow& r = g.runs.rows[0];
  EXPECT_EQ(r.Row1, 1);
  EXPECT_EQ(r.Row2, 12);
  EXPECT_EQ(*r.AnimalType, "SOW");
  EXPECT_EQ(*r.Parity1, 2);
  EXPECT_EQ(*r.Status1, "PREGNANT");
  EXPECT_EQ(*r.Stage1, 21);
  EXPECT_EQ(*r.Stage2, 32);
  EXPECT_EQ(*r.Diet1, "GESTAT");
}

TEST(RuleRuns, EachAnimalEvaluatesItsOwnGroupAndSomeRunsNeverHold) {
  Grower g;
  TModelVar& mv = *g.mv;
  CreateGroRuns(mv);
  ASSERT_EQ(mv.GroRuns->lists.size(), 171u);
  // Everything that can hold for a grower holds for 15 days, then the simulation stops.
  for (int d = 1; d <= 15; ++d) {
    // EvalGroRuns works on the model's own runs, so the day is set here and not through Days.
    mv.rrnday = static_cast<int16_t>(d);
    mv.lcthrs = 6;
    mv.limflg[1] = 7;
    mv.dietsuitabilitymg[1] = 175;
    // The stop on day 15 closes the runs still open, which is why the rows share that last day.
    mv.trmnat = d == 15;
    EvalGroRuns(mv);
  }
  std::set<int> types;
  for (const auto& r : g.runs.rows) {
    types.insert(r.RunType);
    EXPECT_EQ(RunGroup(r.RunType), TRunGroup::Grower) << r.RunType;
    // The quite-cold run covers days 11 to 15, five days and so within its range of three to nine.
    EXPECT_EQ(r.Row2, 15);
    // Past its nine days on day 10, the quite-cold run starts again on day 11.
    EXPECT_EQ(r.Row1, r.RunType == 89 ? 11 : 1) << r.RunType;
  }
  // These codes stay without a row even though the conditions set above were met for 15 days.
  for (int never : {15, 22, 114, 115, 116, 134, 135, 136, 157, 170}) EXPECT_FALSE(types.count(never)) << never;
  EXPECT_TRUE(types.count(23) && types.count(24));  // magnesium at 175 is mild and severe excess
  for (int code : {2, 87, 89, 90}) EXPECT_TRUE(types.count(code)) << code;
  FreeGroRuns(mv);
  EXPECT_FALSE(mv.GroRuns);

  // A sow's main animal the sow group, her litter the piglet group.
  struct Case {
    int anstat, pt;
    TRunGroup group;
  };
  for (const Case c : {Case{0, 1, TRunGroup::Sow}, Case{2, 2, TRunGroup::Piglet}}) {
    Grower s;
    s.mv->anstat = c.anstat;
    s.mv->pigtypeindex = c.pt;
    s.mv->pday[1] = 30;
    // Grower fills slot 1 only, so the litter's slot needs its own intake limit.
    s.mv->pdmipg[2] = 2;
    CreateGroRuns(*s.mv);
    for (int d = 1; d <= 12; ++d) {
      s.mv->rrnday = static_cast<int16_t>(d);
      s.mv->lcthrs = 6;
      s.mv->trmnat = d == 12;
      EvalGroRuns(*s.mv);
    }
    // Without this check the loop below would pass on an empty list of rows.
    ASSERT_FALSE(s.runs.rows.empty());
    for (const auto& r : s.runs.rows) EXPECT_EQ(RunGroup(r.RunType), c.group) << r.RunType;
  }
}

TEST(RuleRuns, TheClassAndNameOfEveryCode) {
  Grower g;
  CreateGroRuns(*g.mv);
  for (int i = 0; i < kRunTypes; ++i) {
    const TGroRuns& list = g.mv->GroRuns->lists[size_t(i)];
    ASSERT_EQ(list.runarray.size(), 1u);
    const TRun* run = list.runarray[0].get();
    // Codes 0 to 5, 7 to 86 and 170 are plain diet runs. Of the rest, those in the grower group
    // are pen runs; code 6 is therefore not a diet run.
    const bool diet = (i <= 5) || (i >= 7 && i <= 86) || i == 170;
    // The first cast rules out a TSowDietRun, so that only a diet run of the plain kind counts.
    EXPECT_EQ(dynamic_cast<const TSowDietRun*>(run) == nullptr && dynamic_cast<const TDietRun*>(run) != nullptr, diet)
        << i;
    EXPECT_EQ(dynamic_cast<const TPenRun*>(run) != nullptr, !diet && RunGroup(i) == TRunGroup::Grower) << i;
    EXPECT_EQ(list.getrunname(), std::string(RunNames[size_t(i)]).substr(0, 50));  // a name of 50 characters
  }
  EXPECT_STREQ(RunNames[41], "phos1");
  EXPECT_STREQ(RunNames[64], "phos4_caphigh_addphytate");
  EXPECT_STREQ(RunNames[82], "rectia3");
  EXPECT_STREQ(RunNames[170], "luckylast");

  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  script.ExpectMessage();
  TGroRuns list(4);
  list.AddGroRun(5);
  EXPECT_EQ(script.MessageTexts(),
            std::vector<std::string>{
                "TGroRuns.AddGroRun : Type of run being added 5 differs from type expected within object 4"});
  // The mismatch is reported, but a run is still added, and it takes the list's type 4 and not the
  // requested 5.
  EXPECT_EQ(static_cast<const TGroRun&>(*list.runarray[0]).runtype, 4);
}

}  // namespace
}  // namespace sidra
