/*
 * Checks on which days an output list decides to write a row, and which reason it records. RunDays
 * holds a model record with its request lists; a test adds lists, sets the record for a day
 * through a small function, and Day() lets DecideRequestOutputs set each list's fires flag and the
 * record's reportreason. Day() then notes the written row on the list, since later decisions
 * measure from it. Most tests are tables of cases, each run on a fresh RunDays so that no history
 * carries over.
 */
#include "model/outputs/triggers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/outputs/output_context.h"
#include "model/outputs/request_list.h"
#include "platform/dialogs/scripted.h"

namespace {

using sidra::TModelVar;
using sidra::TPXRequestList;

// The default frequency of 1000 days keeps the frequency rule silent over a short test, so an
// event is the only thing that can make such a list fire. Day 1 is the exception, as a frequency
// list writes on it whatever its frequency.
struct ListDef {
  std::string reportType = "Standard";
  int frequency = 1000;
  std::string basis = "days";
  bool nonStandard = false;
  std::string tableName = "g1";
};

// A day of the run as a test sets it: the record after the day's biology.
using DaySetter = std::function<void(TModelVar& mv, int day)>;

// A run of a growing pig (or, with Sow(), of a sow) whose record a test sets day by day.
class RunDays {
public:
  // A plain day for a grower: outside the pre-run, with the climate model on and no event set.
  // wean and fedcvp are the days that the weaning and first dry feed cases have to hit.
  RunDays() {
    sidra::SetPreRun(mv, false);
    mv.anstat = 1;  // a growing pig
    mv.creprod = 'N';
    mv.pigtypeindex = 1;
    mv.clmat = 'Y';
    mv.wean = 21;
    mv.fedcvp = 14;
  }

  // Parity 2 with a starting parity of 1 makes this a later parity, and age 500 against mating at
  // 300 keeps the mating trigger quiet until a case sets raged. Returns the object so that Add()
  // can be chained.
  RunDays& Sow() {
    mv.anstat = 0;  // a sow from the start
    mv.creprod = 'Y';
    mv.parity = 2;
    mv.iparty = 1;
    mv.irepst = 'A';
    mv.mday[1] = 300;  // mated at 300 days, now older
    mv.raged = 500;
    return *this;
  }

  // The returned reference stays good when more lists are added: the vector holds shared pointers,
  // and its growth moves those and not the lists.
  TPXRequestList& Add(const ListDef& d) {
    auto list = std::make_shared<TPXRequestList>();
    list->reporttype = d.reportType;
    list->frequency = int16_t(d.frequency);
    list->basis = d.basis;
    list->nonstandard = d.nonStandard;
    list->tablename = d.tableName;
    sidra::OutputContext(mv).RequestLists.push_back(list);
    return *list;
  }
  const TPXRequestList& List(int i = 0) const { return *mv.Outputs->RequestLists.at(i); }

  // Sets the record for one run day, decides, and records what a written row records.
  void Day(int day, const DaySetter& set = {}) {
    // The day is set before the test's own function runs, so that function can rely on it or
    // replace it, and the decision comes last, when the record is complete.
    mv.arnday = day;
    mv.rrnday = int16_t(day);
    if (set) set(mv, day);
    sidra::DecideRequestOutputs(mv);
    for (auto& list : sidra::OutputContext(mv).RequestLists) {
      if (!list->fires) continue;
      list->lastoutputday = int16_t(day);
      // Stands in for the writing of the row. A "kg" list is next due a full step above this
      // weight, so without the note it could not tell how much was gained since its last row.
      list->lastbasisvalue = list->basis == "days" ? mv.aged[mv.pigtypeindex] : mv.lwt[mv.pigtypeindex];
    }
  }

  // The days on which the first list fires over days 1 .. last.
  std::vector<int> FiringDays(int last, const DaySetter& set = {}) {
    // Days run one after another on the same record, so each decision sees the rows noted on the
    // days before. Only the list added first is watched.
    std::vector<int> days;
    for (int d = 1; d <= last; ++d) {
      Day(d, set);
      if (List().fires) days.push_back(d);
    }
    return days;
  }

  // mv refers to *own, so own must be declared first.
  std::unique_ptr<TModelVar> own = std::make_unique<TModelVar>();
  TModelVar& mv = *own;
};

using Days = std::vector<int>;

TEST(Triggers, FrequencyListsFireOnTheirDaysAndWeights) {
  struct Case {
    const char* what;
    ListDef list;
    int last;
    Days expected;
  };
  // "days" lists go by multiples of the run day plus day 1, so the second row falls on day 7 and
  // not on day 8. For 10 kg, day 1 weighs 25.8, day 14 is the first to reach 35.8 (36.2), and day
  // 27 the first to reach 46.2 (46.6). With the non-standard flag set, the type text does not
  // matter.
  const Case cases[] = {
      {"standard, every 7 days", {"Standard", 7, "days"}, 22, {1, 7, 14, 21}},
      {"non-standard, every 7 days", {"anything", 7, "days", true}, 22, {1, 7, 14, 21}},
      {"climate, every 7 days, climate on", {"Climate", 7, "days"}, 15, {1, 7, 14}},
      // 0.8 kg a day from 25 kg: 10 kg gained since the last row on days 14 and 27.
      {"standard, every 10 kg", {"Standard", 10, "kg"}, 30, {1, 14, 27}},
      {"non-standard, every 10 kg", {"x", 10, "kg", true}, 30, {1, 14, 27}},
      // A "days" frequency of 0 never comes round; the first day still writes.
      {"standard, 0 days", {"Standard", 0, "days"}, 10, {1}},
      {"non-standard, -3 days", {"x", -3, "days", true}, 10, {1}},
  };
  for (const Case& c : cases) {
    RunDays t;
    t.Add(c.list);
    EXPECT_EQ(t.FiringDays(c.last, [](TModelVar& mv, int d) { mv.lwt[1] = 25 + 0.8 * d; }), c.expected) << c.what;
  }
}

// Run day 0 repeats ten times in the pre-run; a daily list would write it ten times over.
TEST(Triggers, NonStandardDailyListWritesNothingInThePreRun) {
  RunDays t;
  t.Add({"x", 1, "days", true});
  // Replaces the constructor's setting, so a list with frequency 1 is due and only the pre-run
  // holds it back.
  sidra::SetPreRun(t.mv, true);
  t.Day(0);
  EXPECT_FALSE(t.List().fires);
  EXPECT_EQ(t.mv.reportreason, "none");
}

TEST(Triggers, TheReasonIsTheLastTriggerThatFired) {
  struct Case {
    const char* what;
    DaySetter set;
    int day;
    const char* reason;
  };
  // The rows fix the order of the checks: first day, frequency, sale, new pen, new feed regime,
  // stop flag. The fourth row sets off three at once on day 7, and the new pen, checked last of
  // them, gives the reason.
  const Case cases[] = {
      {"first day", {}, 1, "arnday"},
      {"seventh day", {}, 7, "days"},
      {"seventh day and a sale", [](TModelVar& mv, int) { mv.bsaltd = true; }, 7, "Sale Today"},
      {"sale and new pen", [](TModelVar& mv, int) { mv.bsaltd = mv.newpen = true; }, 7, "New pen"},
      {"new pen and new regime", [](TModelVar& mv, int) { mv.newpen = mv.newreg = true; }, 3, "New feed regime"},
      {"stop flag on the first day", [](TModelVar& mv, int) { mv.trmnat = true; }, 1, "trmnat"},
  };
  for (const Case& c : cases) {
    RunDays t;
    t.Add({"Standard", 7, "days"});
    t.Day(c.day, c.set);
    EXPECT_TRUE(t.List().fires) << c.what;
    EXPECT_EQ(t.mv.reportreason, c.reason) << c.what;
  }
}

TEST(Triggers, TheStoppingDayWritesEveryFrequencyList) {
  RunDays t;
  t.Add({"Standard", 7, "days"});
  t.Add({"Standard", 10, "kg"});
  t.Add({"x", 30, "days", true});
  t.Add({"Profitability", 1, "days"});
  // Day 5 is neither day 1 nor a multiple of 7 or 30, and 5 kg is short of the 10 kg step, so only
  // the stop flag can fire the first three lists. The Profitability list stays silent even with a
  // frequency of 1: it follows neither the frequency nor the stop.
  t.Day(5, [](TModelVar& mv, int) {
    mv.lwt[1] = 5;  // no 10 kg gained
    mv.trmnat = true;
  });
  const bool expected[] = {true, true, true, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.List(i).fires, expected[i]) << i;
}

TEST(Triggers, GrowerEventsFireByReportType) {
  struct Case {
    const char* what;
    const char* type;
    DaySetter set;
    const char* reason;  // nullptr: the list does not fire
  };
  // Limits and deficits are compared with the value kept from before. The intake cause fires when
  // limflg[1] differs from lmflgy[1], unless dmiflg is 1. A deficit fires only when both values
  // are non-zero with opposite signs: 0.2 to -0.5 does, 0 to -0.5 does not. Each report type
  // listens to its own events, so a new pen fires Housing, but only while the pens are not filled,
  // and never Profitability.
  const Case cases[] = {
      {"first mating", "Standard", [](TModelVar& mv, int) { mv.fstmat = true; }, "First Mating"},
      {"sale", "Standard", [](TModelVar& mv, int) { mv.bsaltd = true; }, "Sale Today"},
      {"new pen", "Standard", [](TModelVar& mv, int) { mv.newpen = true; }, "New pen"},
      {"new regime", "Climate", [](TModelVar& mv, int) { mv.newreg = true; }, "New feed regime"},
      {"intake limit", "Standard", [](TModelVar& mv, int) { mv.limflg[1] = 2, mv.lmflgy[1] = 1; },
       "Cause of feed intake limit changed"},
      {"intake limit, fixed amounts", "Standard",
       [](TModelVar& mv, int) { mv.limflg[1] = 2, mv.lmflgy[1] = 1, mv.dmiflg = 1; }, nullptr},
      {"growth deficit sign", "Standard", [](TModelVar& mv, int) { mv.ddekjg = -0.5, mv.ddekgy[1] = 0.2; },
       "Max Growth DE Deficit sign change"},
      {"growth deficit from 0", "Standard", [](TModelVar& mv, int) { mv.ddekjg = -0.5, mv.ddekgy[1] = 0; }, nullptr},
      {"lean deficit sign", "Standard", [](TModelVar& mv, int) { mv.ddekjl = 0.3, mv.ddekly[1] = -1; },
       "Max Lean Growth DE Deficit sign change"},
      {"lean deficit same sign", "Standard", [](TModelVar& mv, int) { mv.ddekjl = 0.3, mv.ddekly[1] = 1; }, nullptr},
      {"profitability sale", "Profitability", [](TModelVar& mv, int) { mv.bsaltd = true; }, "Sale Today"},
      {"profitability new pen", "Profitability", [](TModelVar& mv, int) { mv.newpen = true; }, nullptr},
      {"housing new pen", "Housing", [](TModelVar& mv, int) { mv.newpen = true; }, "New pen and not pensfilledalready"},
      {"housing new pen, pens filled", "Housing", [](TModelVar& mv, int) { mv.newpen = true, mv.housingstage = 2; },
       nullptr},
      {"other type", "Carcass", [](TModelVar& mv, int) { mv.bsaltd = mv.newpen = mv.fstmat = true; }, nullptr},
      {"climate list, climate off", "Climate", [](TModelVar& mv, int) { mv.bsaltd = true, mv.clmat = 'N'; }, nullptr},
      {"pre-run", "Standard", [](TModelVar& mv, int) { mv.bsaltd = true, sidra::SetPreRun(mv, true); }, nullptr},
      {"grower report in a sow run", "Standard",
       [](TModelVar& mv, int) { mv.anstat = 0, mv.creprod = 'Y', mv.bsaltd = mv.newreg = true; }, nullptr},
  };
  for (const Case& c : cases) {
    RunDays t;
    t.Add({c.type, 1000, "days"});
    // Day 3 avoids the first-day rule, which would otherwise fire the Standard rows whatever the
    // event.
    t.Day(3, c.set);
    EXPECT_EQ(t.List().fires, c.reason != nullptr) << c.what;
    // A null reason marks a case that must not fire; comparing a string with a null pointer is not
    // allowed, so the text is checked only when there is one.
    if (c.reason) {
      EXPECT_EQ(t.mv.reportreason, c.reason) << c.what;
    }
  }
}

TEST(Triggers, ClimateListNeverWritesWithTheClimateModelOff) {
  RunDays t;
  t.Add({"Climate", 1, "days"});
  // A frequency of 1 makes the list due on each of the 20 days, the first included, so the switch
  // has to win over both rules.
  EXPECT_EQ(t.FiringDays(20, [](TModelVar& mv, int) { mv.clmat = 'N'; }), Days{});
  EXPECT_EQ(t.mv.reportreason, " ");
}

TEST(SowTriggers, SowAndPigletEventsFireOnTheirDays) {
  struct Case {
    const char* what;
    const char* type;
    int pigType;
    DaySetter set;
    const char* reason;  // nullptr: the list does not fire
  };
  // An event fires when a counter hits its day: raged 300 equals mday[1], rpday 115 is farrowing,
  // rlday 21 equals wean, aged[2] 14 equals fedcvp. Pregnancy and Lactation lists also need the
  // sow to be in that stage. The pig type decides whose day it is, so sow lists stay silent on the
  // piglets' day and piglet lists on the sow's. A "pigletfeed" list waits for dry feed, so at 5
  // days even a diet change does not fire it.
  const Case cases[] = {
      {"lactation diet change", "Sow", 1, [](TModelVar& mv, int) { mv.sowpigletdietchanget = true; },
       "lact feed change"},
      {"mating", "Sow", 1, [](TModelVar& mv, int) { mv.raged = 300; }, "day of mating"},
      {"farrowing", "Sow", 1, [](TModelVar& mv, int) { mv.rpday = 115; }, "day of farrowing"},
      {"weaning", "Lactation", 1, [](TModelVar& mv, int) { mv.rlday = 21; }, "day of weaning"},
      {"after weaning", "Sow", 1, [](TModelVar& mv, int) { mv.postwn = 1; }, "1st day after weaning"},
      {"first day of pregnancy", "Pregnancy", 1, [](TModelVar& mv, int) { mv.rpday = 1; }, "firstdayofpregnancy"},
      {"first day of lactation", "Sow", 1, [](TModelVar& mv, int) { mv.rlday = 1; }, "firstdayoflactation"},
      {"intake limit", "Sow", 1, [](TModelVar& mv, int) { mv.limflg[1] = 3; }, "Cause of feed intake limit changed"},
      {"first mating", "Sow", 1, [](TModelVar& mv, int) { mv.fstmat = true; }, "First Mating"},
      {"piglet climate list", "PigletClimate", 2, [](TModelVar& mv, int) { mv.fstmat = true; }, "First Mating"},
      {"piglet climate list, climate off", "PigletClimate", 2,
       [](TModelVar& mv, int) { mv.fstmat = true, mv.clmat = 'N'; }, nullptr},
      {"pregnancy list outside pregnancy", "Pregnancy", 1, [](TModelVar& mv, int) { mv.fstmat = true; }, nullptr},
      {"lactation list outside lactation", "Lactation", 1, [](TModelVar& mv, int) { mv.fstmat = true; }, nullptr},
      {"sow list on the piglets' day", "Sow", 2, [](TModelVar& mv, int) { mv.fstmat = true; }, nullptr},
      {"pregnancy list on the piglets' day", "Pregnancy", 2, [](TModelVar& mv, int) { mv.rpday = 1; }, nullptr},
      {"grower report in a sow run", "Standard", 1, [](TModelVar& mv, int) { mv.fstmat = mv.bsaltd = true; }, nullptr},
      {"piglet's first day", "Piglet", 2, [](TModelVar& mv, int) { mv.aged[2] = 1; }, "piglet firstdayoflactation"},
      {"piglet's first dry feed", "PIGLETGROWTH", 2, [](TModelVar& mv, int) { mv.aged[2] = 14; },
       "piglet first dry feed"},
      {"piglet's diet change", "Piglet", 2, [](TModelVar& mv, int) { mv.aged[2] = 5, mv.sowpigletdietchanget = true; },
       "piglet : lact feed change "},
      {"piglet feed list before dry feed", "pigletfeed", 2,
       [](TModelVar& mv, int) { mv.aged[2] = 5, mv.sowpigletdietchanget = true; }, nullptr},
      {"piglet list on the sow's day", "Piglet", 1, [](TModelVar& mv, int) { mv.aged[2] = 1, mv.fstmat = true; },
       nullptr},
  };
  for (const Case& c : cases) {
    RunDays t;
    t.Sow();
    t.Add({c.type, 1000, "days"});
    t.Day(3, [&](TModelVar& mv, int d) {
      // Set before the case's own function, so that the function sees the right animal and could
      // still change it.
      mv.pigtypeindex = c.pigType;
      c.set(mv, d);
    });
    EXPECT_EQ(t.List().fires, c.reason != nullptr) << c.what;
    if (c.reason) {
      EXPECT_EQ(t.mv.reportreason, c.reason) << c.what;
    }
  }
}

TEST(SowTriggers, PregnancyRowsOnlyWhilePregnant) {
  RunDays t;
  t.Sow().Add({"Pregnancy", 1, "days"});
  // rpday is 1, 2 and 3 on run days 3 to 5 and 0 otherwise. Day 1 is left out too, so being
  // pregnant is required even for the first-day row.
  EXPECT_EQ(t.FiringDays(8, [](TModelVar& mv, int d) { mv.rpday = int16_t(d >= 3 && d <= 5 ? d - 2 : 0); }),
            (Days{3, 4, 5}));
}

TEST(SowTriggers, FarrowingOnTheFirstDayOfLactationIsShown) {
  dialogs::ScriptedDialogs dialogs;
  dialogs::DialogServiceScope scope(dialogs);
  // Announced before the day runs, because the scripted service treats a message that was not
  // expected as a failure.
  dialogs.ExpectMessage();
  RunDays t;
  t.Sow().Add({"Sow", 1000, "days"});
  // Both events are set for one day. The message reports the clash, and the reason kept is the
  // lactation one, because it is checked after farrowing.
  t.Day(3, [](TModelVar& mv, int) { mv.rpday = 115, mv.rlday = 1; });
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{"day of farrowing and rpfirstdayoflactation are the same"});
  EXPECT_EQ(t.mv.reportreason, "firstdayoflactation");
}

TEST(SowTriggers, DayOfMatingListWritesTheMatingsOfLaterParities) {
  struct Case {
    const char* what;
    DaySetter set;
    std::string table;
    bool fires;
  };
  // A mating day needs raged equal to mday[1] and a weight in mlwt; the cases below take away one
  // condition at a time.
  const auto mating = [](TModelVar& mv) { mv.mday[1] = 400, mv.raged = 400, mv.mlwt = 180; };
  // With the sow's parity of 2 and starting parity of 1, a mating counts as a later one. Starting
  // pregnant in parity 2 itself rules it out. Parity 10 fires without a mating, but not on a day
  // of lactation. The factor table also looks at allp6p: 'S' blocks it on a day that would
  // otherwise fire, 'A' lets it through.
  const Case cases[] = {
      {"day of mating", [&](TModelVar& mv, int) { mating(mv); }, "bm", true},
      {"another day", {}, "bm", false},
      {"mating without a weight", [&](TModelVar& mv, int) { mating(mv), mv.mlwt = 0; }, "bm", false},
      {"parity 10 outside pregnancy and lactation", [](TModelVar& mv, int) { mv.parity = 10; }, "bm", true},
      {"parity 10 in lactation", [](TModelVar& mv, int) { mv.parity = 10, mv.lday[1] = 4; }, "bm", false},
      {"the starting parity, started pregnant", [&](TModelVar& mv, int) { mating(mv), mv.iparty = 2, mv.irepst = 'P'; },
       "bm", false},
      {"factor table of a later parity", [&](TModelVar& mv, int) { mating(mv), mv.allp6p = 'S'; }, "Factor", false},
      {"factor table, animal letter A", [&](TModelVar& mv, int) { mating(mv), mv.allp6p = 'A'; }, "factor", true},
  };
  for (const Case& c : cases) {
    RunDays t;
    t.Sow();
    // The frequency of 1 would make any frequency list write on day 1; the cases that expect
    // nothing show that this type goes by the mating rules alone.
    ListDef d{"Dayofmating", 1, "days"};
    d.tableName = c.table;
    t.Add(d);
    t.Day(1, c.set);  // the first day: frequency lists would write
    EXPECT_EQ(t.List().fires, c.fires) << c.what;
    EXPECT_EQ(t.mv.reportreason, c.fires ? "Dayofmating" : " ") << c.what;
  }
}

TEST(Triggers, ChangeDayClearsEveryFireFlag) {
  RunDays t;
  TModelVar& mv = t.mv;
  TPXRequestList& written = t.Add({"Standard", 1, "days"});
  TPXRequestList& other = t.Add({"Standard", 1, "days"});
  written.fires = other.fires = true;
  // One list has a row for day 6 and the other stopped at day 5. The one that is behind is enough
  // to turn the reason into "none", although both flags are cleared.
  written.lastoutputday = 6;
  other.lastoutputday = 5;

  mv.rrnday = 6;
  mv.reportreason = "days";
  sidra::DecideChangeDayOutputs(mv);
  EXPECT_FALSE(written.fires);
  EXPECT_FALSE(other.fires);
  EXPECT_EQ(mv.reportreason, "none");

  // Only lists that wrote no row of the reported day set the reason.
  other.lastoutputday = 6;
  mv.reportreason = "days";
  sidra::DecideChangeDayOutputs(mv);
  EXPECT_EQ(mv.reportreason, "days");
}

TEST(ReportTypes, SowPigletAndGrowerClasses) {
  struct Case {
    const char* type;
    bool sow, piglet;
  };
  // Sow types must match exactly, so "sow" in small letters is not one. A type counts as a piglet
  // report when it contains the word, which is why "Sow piglets" belongs there and not with the
  // sow.
  const Case cases[] = {{"Sow", true, false},         {"Pregnancy", true, false}, {"Lactation", true, false},
                        {"Dayofmating", true, false}, {"sow", false, false},      {"pigletfeed", false, true},
                        {"Sow piglets", false, true}, {"Standard", false, false}, {"Climate", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(sidra::IsSowReport(c.type), c.sow) << c.type;
    EXPECT_EQ(sidra::IsPigletReport(c.type), c.piglet) << c.type;
  }
}

}  // namespace
