/*
 * Tests how a feeding regime advances day by day and how the values of the chosen diet are
 * derived. Regime() lays the steps out in the record's tables; on a simulated day interp() decides
 * whether a step is due, and when it returns true changeregime() applies it to the pig type in
 * pigtypeindex. Growers move on by weight or age, the sow by pregnancy day, lactation day or days
 * after weaning, and the litter by its age at first feed. Separate tests feed selectdiet() and
 * LoadDietValues() with a composition and check the results. The last test combines the stage and
 * regime calls in one long sow run.
 */
#include "model/core/diet.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "message_capture.h"
#include "model/core/constants.h"
#include "model/core/helpers.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"

namespace sidra {
namespace {

// The kind says what start is measured in: W weight, A age, P pregnancy day, L lactation day. In
// the breeder part, A is either the litter's age at first feed or the days after weaning.
struct Step {
  char kind;
  double start;
  const char* diet;
  const char* mode = "ADLIB";
  double amount = 1;
  int parity = 0;
};

// The regime steps as the readers leave them: grower steps first, then breeder steps; every diet
// named is loaded, in order of first appearance.
std::unique_ptr<TModelVar> Regime(const std::vector<Step>& grower, const std::vector<Step>& breeder = {}) {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->LogToFile = true;
  mv->pigtypeindex = 1;
  int k = 0;
  for (const auto* steps : {&grower, &breeder}) {
    for (const Step& s : *steps) {
      // The tables are one-based, so the counter is raised before the first step is stored.
      ++k;
      mv->fedct[k] = s.kind;
      mv->xfedcv[k] = s.start;
      mv->feedcode[k] = s.diet;
      mv->xdmio[k] = s.mode;
      mv->xfac[k] = s.amount;
      mv->xparty[k] = s.parity;
      bool known = false;
      // A diet used by several steps gets one slot only, so diet numbers follow first appearance,
      // not step numbers.
      for (int d = 1; d <= mv->mfd; ++d) known = known || mv->fdnam[d] == s.diet;
      if (!known) {
        mv->mfd += 1;
        mv->fdnam[mv->mfd] = s.diet;
        mv->comp[5][mv->mfd] = 10 + mv->mfd;  // DE tells the diets apart
      }
    }
    // The counter keeps running into the breeder steps. Without grower steps maxgro stays 0 and
    // the breeder steps begin at 1, which the sow tests below rely on.
    if (steps == &grower) mv->maxgro = k;
  }
  mv->strtbd = mv->maxgro + 1;
  mv->maxreg = k;
  mv->maxbrd = mv->maxreg - mv->maxgro;
  // Weight and age steps are indexed separately so each sequence can advance alone. For
  // GrowerSteps() posbwt becomes 1, 2, 4 and postim becomes 3.
  for (int i = 1; i <= mv->maxgro; ++i) {
    if (mv->fedct[i] == 'W') mv->posbwt[++mv->cntbwt] = i;
    if (mv->fedct[i] == 'A') mv->postim[++mv->cnttim] = i;
  }
  return mv;
}

// A growing pig's first day: the regimes start and the first step is applied.
void FirstDay(TModelVar& mv) {
  // With arnday at 0 the run is still in its pre-run, and runday 1 is when the regimes start.
  mv.runday = 1;
  mv.arnday = 0;
  if (interp(mv)) changeregime(mv);
}

// One day after the pre-run for the pig type in hand; true when the step was (re)applied.
bool Day(TModelVar& mv, int arnday) {
  // The offset stands for a pre-run of ten days, the same length SowRun uses.
  mv.runday = arnday + 10;
  mv.arnday = arnday;
  const bool r = interp(mv);
  if (r) changeregime(mv);
  return r;
}

// The age step sits between two weight steps on purpose: the weight sequence has to jump from step
// 2 to step 4.
std::vector<Step> GrowerSteps() {
  return {{'W', 20, "STARTER"}, {'W', 50, "GROWER"}, {'A', 100, "FINISH", "CONST", 2.5}, {'W', 80, "HEAVY"}};
}

std::unique_ptr<TModelVar> Grower(double lwt, int aged) {
  auto mv = Regime(GrowerSteps());
  mv->anstat = 1;
  mv->select = "BWT-FIRST";
  mv->initbw = 1;
  mv->lwt[1] = lwt;
  mv->aged[1] = aged;
  FirstDay(*mv);
  return mv;
}

TEST(Diet, InitDietDefaults) {
  auto mv = std::make_unique<TModelVar>();
  // Both totals are preset to show that InitDiet clears the kg total and leaves the other one
  // alone.
  mv->offeredflow.totkg[3] = 4;
  mv->offeredflow.tot[3] = 4;
  InitDiet(*mv);
  EXPECT_EQ(mv->dekj[1], 0);
  EXPECT_EQ(mv->dekj[2], 0.001);
  EXPECT_EQ(mv->dmdf[1], 0.9);
  EXPECT_EQ(mv->dmdf[2], 0.001);
  EXPECT_EQ(mv->aadiet[2][18], 0.001);
  EXPECT_EQ(mv->h2oin[1], 5.0);
  EXPECT_EQ(mv->h2oin[2], 0.2);
  EXPECT_EQ(mv->offeredflow.totkg[3], 0);
  EXPECT_EQ(mv->offeredflow.tot[3], 4);
}

TEST(Diet, FirstDayAppliesTheStartingStep) {
  auto mv = Grower(30, 60);
  EXPECT_TRUE(mv->bwtflg);
  EXPECT_EQ(mv->ireg, 1);
  EXPECT_EQ(mv->currentdiet[1], "STARTER");
  EXPECT_EQ(mv->dmio[1], "ADLIB");
  EXPECT_EQ(mv->fednum[1], 1);
  EXPECT_EQ(mv->nfed, 1);
  EXPECT_EQ(mv->ordfd[1], 1);
  EXPECT_EQ(mv->fedflg, 1);
  EXPECT_EQ(mv->lstmode[2], "      ");
}

// ireg is the position in the whole step table, while ibwt and itim count within the weight and
// age sequences. At weight 55 and age 100 both sequences advance (2 and 1), but ireg is 3 because
// the age step wins.
TEST(Diet, GrowerStepsByWeightAndAge) {
  struct Case {
    double lwt;
    int aged;
    bool changed;
    int ireg, ibwt, itim;
  };
  const Case cases[] = {
      {30, 60, false, 1, 1, 0},  // nothing reached
      {50, 60, true, 2, 2, 0},   // the weight bound itself
      {90, 60, true, 2, 2, 0},   // two weight bounds: one step today
      {55, 100, true, 3, 2, 1},  // weight and age together: the age step is applied
      {30, 150, true, 3, 1, 1},
  };
  for (const Case& c : cases) {
    auto mv = Grower(30, 60);
    mv->lwt[1] = c.lwt;
    mv->aged[1] = c.aged;
    EXPECT_EQ(Day(*mv, 2), c.changed) << c.lwt << " " << c.aged;
    EXPECT_EQ(mv->ireg, c.ireg) << c.lwt << " " << c.aged;
    EXPECT_EQ(mv->ibwt, c.ibwt);
    EXPECT_EQ(mv->itim, c.itim);
    EXPECT_EQ(mv->newreg, c.changed);
  }
}

TEST(Diet, TheNextWeightStepFollowsTheDayAfter) {
  auto mv = Grower(30, 60);
  // Weight 90 has passed the bounds 50 and 80 at once. Step 2 is applied on this day and step 4 on
  // the next, without touching the age step 3 between them.
  mv->lwt[1] = 90;
  Day(*mv, 2);
  EXPECT_EQ(mv->currentdiet[1], "GROWER");
  EXPECT_TRUE(Day(*mv, 3));
  EXPECT_EQ(mv->ireg, 4);
  EXPECT_EQ(mv->currentdiet[1], "HEAVY");
  EXPECT_FALSE(Day(*mv, 4));  // the last weight step keeps to the end
  EXPECT_EQ(mv->ireg, 4);
}

TEST(Diet, NoStepChangeOnTheFirstLoopDayAfterThePreRun) {
  auto mv = Grower(30, 60);
  mv->lwt[1] = 60;
  // Weight 60 is past the bound of 50, so nothing but arnday 1 holds the change back. The other
  // tests begin their changes at arnday 2 for this reason.
  EXPECT_FALSE(Day(*mv, 1));
  EXPECT_EQ(mv->ireg, 1);
}

TEST(Diet, ChangeFlagsFollowDietModeAndAmount) {
  struct Case {
    Step next;
    int fedflg, dmiflg, ifcflg;
  };
  // The step in force is STARTER, ADLIB, 1, and each row after the first alters one of these, so
  // exactly one flag should rise. The first row still counts as a step change although no flag
  // rises.
  const Case cases[] = {
      {{'W', 50, "STARTER"}, 0, 0, 0},
      {{'W', 50, "GROWER"}, 1, 0, 0},
      {{'W', 50, "STARTER", "CONST"}, 0, 1, 0},
      {{'W', 50, "STARTER", "ADLIB", 0.9}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    auto mv = Regime({{'W', 20, "STARTER"}, c.next, {'W', 90, "GROWER"}});
    mv->anstat = 1;
    mv->initbw = 1;
    mv->lwt[1] = 30;
    FirstDay(*mv);
    mv->lwt[1] = 55;
    ASSERT_TRUE(Day(*mv, 2));
    EXPECT_EQ(mv->fedflg, c.fedflg) << c.next.diet << c.next.mode << c.next.amount;
    EXPECT_EQ(mv->dmiflg, c.dmiflg) << c.next.diet << c.next.mode << c.next.amount;
    EXPECT_EQ(mv->ifcflg, c.ifcflg) << c.next.diet << c.next.mode << c.next.amount;
    EXPECT_EQ(mv->nfed, c.fedflg == 1 ? 2 : 1);
  }
}

TEST(Diet, ModeSettingsOfTheStep) {
  struct Case {
    const char* mode;
    double intfc2, intfc3, intfc4, spltgn;
  };
  // The amount 0.9 lands in a single field chosen by the mode; the others stay neutral, which is 1
  // for intfc2 and 0 for the rest. CONST uses none of these fields and keeps the amount in fac
  // alone.
  const Case cases[] = {
      {"ADLIB", 0.9, 0, 0, 0},  {"MXLEAN", 1, 0.9, 0, 0}, {"REPMAX", 1, 0.9, 0, 0},
      {"XMAINT", 1, 0, 0.9, 0}, {"SPCADG", 1, 0, 0, 0.9}, {"CONST", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto mv = Regime({{'W', 0, "D1", c.mode, 0.9}});
    mv->anstat = 1;
    mv->initbw = 1;
    mv->xincmt[1] = 0.1;
    mv->xstpat[1] = 3;
    mv->xfdwst[1] = 5;
    mv->xntfc5[1] = 1.2;
    mv->xintrvl[1] = 7;
    FirstDay(*mv);
    EXPECT_EQ(mv->dmio[1], c.mode);
    EXPECT_EQ(mv->fac[1], 0.9);
    EXPECT_EQ(mv->intfc2[1], c.intfc2) << c.mode;
    EXPECT_EQ(mv->intfc3[1], c.intfc3) << c.mode;
    EXPECT_EQ(mv->intfc4[1], c.intfc4) << c.mode;
    EXPECT_EQ(mv->spltgn[1], c.spltgn) << c.mode;
    EXPECT_EQ(mv->incmnt[1], 0.1);
    EXPECT_EQ(mv->stopat[1], 3);
    EXPECT_EQ(mv->fedwst[1], 5);
    EXPECT_EQ(mv->intfc5[1], 1.2);
    EXPECT_EQ(mv->intrvl[1], 7);
    EXPECT_EQ(IsRationedMode(*mv), std::string(c.mode) == "CONST");
  }
}

TEST(Diet, AStepWhoseDietIsNotLoadedStopsTheRun) {
  auto mv = Regime({{'W', 0, "D1"}});
  CapturedMessages messages{*mv};
  mv->anstat = 1;
  mv->initbw = 1;
  // Renaming the loaded diet after Regime() has registered it makes the lookup of D1 fail. The 7
  // in dekj then shows whether any value was overwritten.
  mv->fdnam[1] = "OTHER";
  mv->dekj[1] = 7;
  FirstDay(*mv);
  EXPECT_TRUE(RunAborted(*mv));
  const std::string text = "diet.changeregime : called selectdiet but didnt find required diet D1";
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], "ERROR - " + text);
  ASSERT_EQ(messages.rows.size(), 1u);
  EXPECT_EQ(messages.rows[0], text);
  EXPECT_EQ(mv->dekj[1], 7);  // nothing applied
  EXPECT_EQ(mv->nfed, 0);
  EXPECT_EQ(mv->dietord[1], 0);
}

// A loaded diet d = 1 in the current pig type's diet values.
void LoadDiet(TModelVar& mv, void (*fill)(TModelVar&)) {
  mv.SilentRun = true;
  mv.LogToFile = true;
  mv.pigtypeindex = 1;
  mv.mfd = 1;
  mv.fdnam[1] = "D1";
  fill(mv);
  // The diet has to be selected by name before its values are loaded, since loading works on the
  // current diet. InitDiet is not called, so values that are not derived keep the record's
  // starting state.
  selectdiet(mv, "D1");
  LoadDietValues(mv);
}

std::unique_ptr<TModelVar> LoadedDiet(void (*fill)(TModelVar&)) {
  auto mv = std::make_unique<TModelVar>();
  LoadDiet(*mv, fill);
  return mv;
}

TEST(Diet, LoadDietValuesTakesTheComposition) {
  auto mv = LoadedDiet([](TModelVar& m) {
    // The array index equals the row in comp, with c[0] as padding.
    const double c[23] = {0, 250, 18, 20,  2.4, 13.5, 4, 88,   0.6,  0.2, 0.3, 0,
                          0, 0,   0,  0.8, 0.2, 0.7,  0, 0.05, 0.02, 0,   3};
    for (int k = 1; k <= 22; ++k) m.comp[k][1] = c[k];
    m.amn[aaLys][1] = 0.9;
    m.avphosexists = true;
  });
  EXPECT_EQ(mv->currentdiet[1], "D1");
  EXPECT_EQ(mv->fedcst[1], 250);
  EXPECT_DOUBLE_EQ(mv->cpdf[1], 0.18);
  // Percentages turn into different units: 18 % protein becomes the fraction 0.18, 2.4 % becomes
  // 24 per kg, and 0.05 % tannin becomes 500 ppm.
  EXPECT_DOUBLE_EQ(mv->avnfed[1], 24);
  EXPECT_DOUBLE_EQ(mv->avnfedfr[1], 0.024);
  EXPECT_EQ(mv->dekj[1], 13.5);
  EXPECT_DOUBLE_EQ(mv->lipp[1], 0.04);
  EXPECT_DOUBLE_EQ(mv->unsaturatedfat[1], 0.03);
  EXPECT_DOUBLE_EQ(mv->saturatedfat[1], 0.01);
  EXPECT_DOUBLE_EQ(mv->usfatratio[1], 3);
  EXPECT_DOUBLE_EQ(mv->dietwater[1], 0.12);
  EXPECT_DOUBLE_EQ(mv->diettanninppm[1], 500);
  EXPECT_DOUBLE_EQ(mv->diettia[1], 0.0002);
  EXPECT_DOUBLE_EQ(DietTiaTimes1000(*mv), 0.2);
  EXPECT_DOUBLE_EQ(mv->avaadiet[1][aaLys], 9);
  // The simpler phosphorus system: available P straight from the diet.
  EXPECT_DOUBLE_EQ(mv->dietavphosnphy[1], 0.003);
  // The phytate system is off, so no phytase effect or ratio is set. The correction below still
  // runs with ratio 0, giving 1 - 0.242 = 0.758 of the 0.003.
  EXPECT_EQ(mv->maxeffphytase[1], 0);
  EXPECT_EQ(mv->capratio[1], 0);
  EXPECT_DOUBLE_EQ(mv->pavailphos[1], 0.003 * (1 - 1.1 * 1.1 * 0.2));  // the ratio of no diet yet: 0
}

TEST(Diet, NoSaturatedFatGivesNoRatio) {
  auto mv = LoadedDiet([](TModelVar& m) {
    // Total and unsaturated fat are equal, so the saturated part is 0 and the ratio must come out
    // as 0 instead of dividing by it. Phosphorus is filled in to keep its own fault report out of
    // this test.
    m.comp[6][1] = 3;
    m.comp[22][1] = 3;
    m.comp[8][1] = 0.5;
  });
  EXPECT_EQ(mv->saturatedfat[1], 0);
  EXPECT_EQ(mv->usfatratio[1], 0);
}

TEST(Diet, CalciumToPhosphorusRatioRules) {
  struct Case {
    double calcium, phos;
    double phytasecafac, capeffic;
  };
  // Both factors fall with the squared distance of the ratio from 1.1, by 0.36 for phytase and 0.2
  // for availability. Only the second has a floor of 0.6: at ratio 3.0 the phytase factor is 1 -
  // 1.2996 = -0.2996.
  const Case cases[] = {
      {0.55, 0.5, 1, 1},                            // ratio 1.1
      {1.5, 0.5, 1 - 1.9 * 1.9 * 0.36, 0.6},        // ratio 3.0: 1 - 0.722 raised to 0.6
      {0.6, 0.5, 1 - 0.01 * 0.36, 1 - 0.01 * 0.2},  // ratio 1.2
  };
  for (const Case& c : cases) {
    // A lambda passed as a plain function pointer cannot capture the loop variable, but it can
    // read a static one.
    static Case current;
    current = c;
    auto mv = LoadedDiet([](TModelVar& m) {
      // The cases hold fractions and comp holds percentages, hence the factor 100.
      m.comp[15][1] = current.calcium * 100;
      m.comp[8][1] = current.phos * 100;
      m.comp[11][1] = 0.2;   // phytate P %
      m.comp[13][1] = 0.15;  // available non-phytate P %
      m.comp[14][1] = 500;   // phytase
      m.phytatesystemenabled = true;
    });
    const double ratio = c.calcium / c.phos;
    EXPECT_NEAR(mv->capratio[1], ratio, 1e-12);
    EXPECT_NEAR(mv->phytasecafac[1], c.phytasecafac, 1e-12) << ratio;
    EXPECT_NEAR(mv->capeffic, c.capeffic, 1e-12) << ratio;
    const double effphytase = 500 * mv->phytasecafac[1];
    // Release approaches 65 % of the phytate phosphorus (0.002) as phytase grows. At ratio 1.1 the
    // full 500 counts and releases about 0.00093; at ratio 3.0 the effective phytase is negative,
    // so the release is 0 and not a negative amount.
    const double released = effphytase > 0.0001 ? (1 - std::exp(-0.0025 * effphytase)) * 0.65 * 0.002 : 0;
    EXPECT_NEAR(mv->pavailphos[1], (0.0015 + released) * c.capeffic, 1e-12);
    EXPECT_NEAR(mv->unavaildietphos[1], c.phos - mv->pavailphos[1], 1e-12);
  }
}

TEST(Diet, ADietWithoutPhosphorusIsReportedAndTheDayGoesOn) {
  auto mv = std::make_unique<TModelVar>();
  CapturedMessages messages{*mv};
  LoadDiet(*mv, [](TModelVar& m) {
    m.comp[5][1] = 13;
    m.amn[aaLys][1] = 1;
    // Preset so the test can tell that the old ratio is kept when the diet gives no phosphorus to
    // divide by. Energy and lysine must still be loaded after the report.
    m.capratio[1] = 1.3;
  });
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], StepFaultText("diet.LoadDietValues"));
  EXPECT_EQ(mv->capratio[1], 1.3);
  EXPECT_TRUE(std::isfinite(mv->pavailphos[1]));
  EXPECT_EQ(mv->dekj[1], 13);
  EXPECT_EQ(mv->avaadiet[1][aaLys], 10);
}

TEST(Diet, ModePredicatesCompareExactly) {
  auto mv = std::make_unique<TModelVar>();
  mv->pigtypeindex = 2;
  struct Case {
    const char* mode;
    bool (*is)(const TModelVar&);
  };
  const Case cases[] = {{"ADLIB", IsAdlibMode},   {"MXLEAN", IsMxleanMode}, {"CONST", IsConstMode},
                        {"DECNST", IsDecnstMode}, {"XMAINT", IsXmaintMode}, {"INCRT", IsIncrtMode},
                        {"INCRW", IsIncrwMode},   {"REPMAX", IsRepmaxMode}};
  for (const Case& c : cases) {
    mv->dmio[2] = c.mode;
    EXPECT_TRUE(c.is(*mv)) << c.mode;
    // One trailing blank is enough to break the match: mode names are compared untrimmed, and
    // below also case-sensitively.
    mv->dmio[2] = std::string(c.mode) + " ";
    EXPECT_FALSE(c.is(*mv)) << c.mode;
  }
  for (const char* m : {"CONST", "DECNST", "INCRW", "INCRT"}) {
    mv->dmio[2] = m;
    EXPECT_TRUE(IsRationedMode(*mv)) << m;
  }
  mv->dmio[2] = "const";
  EXPECT_FALSE(IsRationedMode(*mv));
}

// ---- The breeder

// Parity 2 and 3 blocks: the piglets' step (first feed at 21 days), two pregnancy steps, three
// lactation steps, two dry steps counted in days after weaning.
std::vector<Step> BreederSteps(int parities = 2) {
  // A parity takes eight steps in a fixed order. With no grower steps before them, parity 2 holds
  // positions 1 to 8 (CREEP 1, GEST1 2, GEST2 3, LAC1 to LAC3 4 to 6, DRY1 7, DRY2 8) and parity 3
  // holds 9 to 16. The step numbers in the sow tests are these positions.
  std::vector<Step> steps;
  for (int p = 2; p < 2 + parities; ++p) {
    steps.push_back({'A', 21, "CREEP", "ADLIB", 1, p});
    steps.push_back({'P', 0, "GEST1", "CONST", 2.2, p});
    steps.push_back({'P', 85, "GEST2", "CONST", 2.8, p});
    steps.push_back({'L', 1, "LAC1", "ADLIB", 1, p});
    steps.push_back({'L', 14, "LAC2", "ADLIB", 1, p});
    steps.push_back({'L', 28, "LAC3", "ADLIB", 1, p});
    steps.push_back({'A', 1, "DRY1", "CONST", 2.5, p});
    steps.push_back({'A', 8, "DRY2", "CONST", 2.3, p});
  }
  return steps;
}

// A sow of parity 2 with the given step in force and the next step to examine.
std::unique_ptr<TModelVar> SowOn(int ibrd, int wean) {
  auto mv = Regime({}, BreederSteps());
  mv->anstat = 0;
  mv->creprod = 'Y';
  mv->parity = 2;
  mv->nparty = 4;
  mv->wean = wean;
  mv->ibrd = ibrd;
  mv->ireg = ibrd;
  // nxtbrd is the step interp() examines next. It must follow ibrd, and for the last step, 16, it
  // points one past the table.
  mv->nxtbrd = ibrd + 1;
  mv->iplt = 1;
  mv->fedcvp = 21;
  mv->nxtord = 1;
  mv->runday = 30;
  mv->arnday = 20;
  return mv;
}

TEST(Diet, LactationStepsAfterTheWeaningDayAreSkipped) {
  auto mv = SowOn(5, 21);  // LAC2 (day 14) in force
  // Weaning is at day 21, before LAC3 would begin at 28, so that step can never be reached. DRY1
  // is lined up but not yet due.
  mv->lday[1] = 20;
  interp(*mv);
  EXPECT_EQ(mv->nxtbrd, 7);  // LAC3 passed over, DRY1 next
  EXPECT_EQ(mv->ibrd, 5);
  EXPECT_FALSE(mv->timflg);
}

TEST(Diet, DeadLitterLeavesTheLactationStepTheNextDay) {
  auto mv = SowOn(4, 28);  // LAC1 in force
  mv->pglded[2] = true;
  mv->postwn = 1;  // the clock weaned the sow today
  mv->lday[1] = 0;
  mv->aged[1] = 400;
  EXPECT_TRUE(interp(*mv));
  EXPECT_EQ(mv->ibrd, 7);
  EXPECT_EQ(mv->ireg, 7);
  EXPECT_EQ(mv->nxtbrd, 8);
  // Dry steps are stored as days after weaning and turned into ages once the sow is weaned. Age
  // 400 is day 1, so the starts 1 and 8 become 400 and 407.
  EXPECT_EQ(mv->xfedcv[7], 400);
  EXPECT_EQ(mv->xfedcv[8], 407);
}

TEST(Diet, DryStepsCountDaysAfterWeaning) {
  auto mv = SowOn(6, 28);  // LAC3 in force
  mv->postwn = 1;
  mv->aged[1] = 400;
  EXPECT_TRUE(interp(*mv));
  EXPECT_EQ(mv->ireg, 7);
  EXPECT_EQ(mv->xfedcv[7], 400);
  EXPECT_EQ(mv->xfedcv[8], 407);
  // With the weaning signal gone, DRY2 depends on the age computed earlier: 406 is one day short
  // and 407 is due.
  mv->postwn = 0;
  mv->aged[1] = 406;
  EXPECT_FALSE(interp(*mv));
  mv->aged[1] = 407;
  EXPECT_TRUE(interp(*mv));
  EXPECT_EQ(mv->ireg, 8);
  EXPECT_EQ(mv->xfedcv[8], 407);  // made absolute once
}

TEST(Diet, ANewParityFindsItsPigletStep) {
  auto mv = SowOn(8, 28);  // DRY2 of parity 2 in force
  mv->parity = 3;
  // On the first pregnancy day of parity 3 two things move together: the litter's step goes to 9,
  // with its mode back to MILK, and the sow takes GEST1 at 10, whose start of 0 has already
  // passed.
  mv->pday[1] = 1;
  EXPECT_TRUE(interp(*mv));
  EXPECT_EQ(mv->iplt, 9);
  EXPECT_EQ(mv->dmio[2], "MILK");
  EXPECT_EQ(mv->ireg, 10);  // GEST1 of parity 3 from pregnancy day 0
  EXPECT_EQ(mv->nxtbrd, 11);
}

TEST(Diet, NoStepsForANewParity) {
  struct Case {
    int nparty;
    bool stops;
  };
  // The steps end with parity 3 and the sow enters parity 4. That stops the run when nparty is 5,
  // but not when nparty is 4.
  for (const Case& c : {Case{5, true}, Case{4, false}}) {
    auto mv = SowOn(16, 28);  // the last step, of parity 3
    CapturedMessages messages{*mv};
    mv->nparty = c.nparty;
    mv->parity = 4;
    mv->pday[1] = 1;
    interp(*mv);
    EXPECT_EQ(RunAborted(*mv), c.stops);
    EXPECT_EQ(messages.log.size(), c.stops ? 1u : 0u);
    if (c.stops) {
      EXPECT_EQ(messages.log[0], "ERROR - diet.pas NoFeedParity");
    }
  }
}

TEST(Diet, PigletsGetTheirFeedAtTheFirstFeedAge) {
  auto mv = SowOn(4, 28);
  mv->pigtypeindex = 2;
  mv->lday[1] = 10;
  mv->aged[2] = 20;
  EXPECT_FALSE(Day(*mv, 30));
  EXPECT_EQ(mv->lstdiet[2], 0);
  mv->aged[2] = 21;
  EXPECT_TRUE(Day(*mv, 31));
  EXPECT_EQ(mv->currentdiet[2], "CREEP");
  EXPECT_EQ(mv->dmio[2], "ADLIB");
  mv->aged[2] = 22;
  EXPECT_TRUE(Day(*mv, 32));  // re-applied every lactation day from then on
  // Applying the same step again is not a change of step, so the flag stays down even though
  // interp() returned true.
  EXPECT_FALSE(mv->newreg);
}

TEST(Diet, ASowStartingInLactationStartsTheRegimesOnce) {
  auto mv = Regime({}, BreederSteps());
  mv->anstat = 0;
  mv->creprod = 'Y';
  mv->parity = 2;
  mv->initpl = 1;
  mv->initbd = 4;  // LAC1
  mv->lday[1] = 5;
  mv->aged[2] = 5;
  mv->runday = 1;
  // The sow is handled first and starts the regimes; the litter's pass on the same day must not
  // start them again. LAC1 is diet 4 because CREEP, GEST1 and GEST2 were loaded before it.
  for (int pt = 1; pt <= 2; ++pt) {
    mv->pigtypeindex = pt;
    if (interp(*mv)) changeregime(*mv);
  }
  EXPECT_EQ(mv->currentdiet[1], "LAC1");
  EXPECT_EQ(mv->ordfd[1], 4);  // LAC1, the sow's diet, stays the first fed
  EXPECT_EQ(mv->nfed, 1);
  EXPECT_EQ(mv->dmio[2], "MILK");  // the litter is too young for its feed
}

TEST(Diet, LactationLookAhead) {
  struct Case {
    int pt, lday, aged2;
    bool due;
  };
  // The check looks one day ahead: lactation day 13 announces the sow's step at 14, and age 20
  // announces the litter's first feed at 21.
  const Case cases[] = {{1, 12, 0, false}, {1, 13, 0, true}, {2, 0, 19, false}, {2, 0, 20, true}};
  for (const Case& c : cases) {
    auto mv = SowOn(4, 28);  // LAC2 (day 14) next
    mv->pigtypeindex = c.pt;
    mv->lday[c.pt] = c.lday;
    mv->aged[c.pt] = c.aged2;
    CheckLactationRegimeStep(*mv);
    EXPECT_EQ(mv->sowpigletdietchanget, c.due) << c.pt << " " << c.lday << " " << c.aged2;
  }
  auto last = SowOn(16, 28);
  // No step is left after 16. The flag is set beforehand to prove that it is cleared and not just
  // left alone.
  last->nxtbrd = 17;
  last->sowpigletdietchanget = true;
  CheckLactationRegimeStep(*last);
  EXPECT_FALSE(last->sowpigletdietchanget);
}

// ---- A sow run with the later biology still empty

struct DayRecord {
  // pigletDiet joins diet and mode with a slash and is empty when no litter is present, so /MILK
  // means a suckling litter without a diet of its own.
  int aged, pday, lday, parity, ireg;
  std::string sowDiet, pigletDiet;
  bool changeDayRows;  // the daily loop writes the change-day rows before the state moves on
};

// The daily loop's order of the stage and regime steps for a gilt mated at 200 days; the piglets
// are born on day 115 of pregnancy as the body-composition step does it.
std::vector<DayRecord> SowRun(int days) {
  std::vector<Step> breeder;
  // Parities move down by one, so the two blocks serve parities 1 and 2 of a gilt. The GILT step
  // takes position 1, which puts the litter's step at 2 and GEST1 at 3.
  for (const Step& s : BreederSteps()) breeder.push_back({s.kind, s.start, s.diet, s.mode, s.amount, s.parity - 1});
  auto mv = Regime({{'W', 0, "GILT"}}, breeder);
  mv->creprod = 'Y';
  mv->anstat = 1;
  mv->numshp = 2;
  mv->nparty = 3;
  mv->select = "BWT-FIRST";
  mv->initbw = 1;
  mv->initpl = mv->strtbd;
  mv->initbd = mv->strtbd + 1;
  mv->allp6p = 'A';
  for (int k = 1; k <= 10; ++k) {
    mv->awean[k] = 28;
    mv->awtcnf[k] = 1;
  }
  mv->wean = 28;
  mv->age[1] = 190 / 365.0;
  InitState(*mv);
  mv->mday[1] = 200;
  std::vector<DayRecord> records;
  for (int d = 1; d <= days && !RunAborted(*mv); ++d) {
    mv->runday = d;
    // For the first ten days arnday stays 0 and the ages stand still; day 11 is arnday 1.
    SetPreRun(*mv, d <= 10);
    mv->arnday = d <= 10 ? 0 : d - 10;
    bool changeDayRows = false;
    for (int pt = 1; pt <= mv->numshp; ++pt) {
      if (mv->exist[pt] != 1) continue;
      mv->pigtypeindex = pt;
      stage(*mv);
      const bool r = interp(*mv);
      // This sits between interp() and changeregime() so that it sees the old step still applied.
      // A due step outside lactation makes a change day; during lactation the look-ahead is asked
      // instead.
      if (mv->arnday > 1 && !IsFirstDayOfFirstPregnancy(*mv)) {
        if (r && mv->lday[1] == 0)
          changeDayRows = changeDayRows || pt == 1;
        else if (r || IsLactating(*mv))
          CheckLactationRegimeStep(*mv);
      }
      if (r) changeregime(*mv);
      // Farrowing is imitated on pregnancy day 115 by giving the litter an age of one day and
      // marking it born. The records show it from the next day, which is lactation day 1.
      if (pt == 1 && mv->pday[1] == 115) {
        mv->age[2] = 1 / 365.0;
        mv->born[2] = 1;
      }
      if (PreRunOver(*mv)) mv->age[pt] += 1 / 365.0;
      // The status changes at the end of the mating day, so age 200 is still recorded under GILT
      // and age 201 becomes pregnancy day 1.
      if (pt == 1 && IsGrower(*mv) && SowReproduces(*mv) && mv->mday[1] == mv->aged[1]) setanstat(*mv, 2);
    }
    records.push_back({mv->aged[1], mv->pday[1], mv->lday[1], mv->parity, mv->ireg, mv->currentdiet[1],
                       mv->exist[2] == 1 ? mv->currentdiet[2] + "/" + mv->dmio[2] : "", changeDayRows});
  }
  return records;
}

TEST(Diet, SowRunFollowsTheReproductiveCycleAndItsRegime) {
  // Starting at 190 days of age and losing ten days to the pre-run, 300 days reach an age of about
  // 480, past the second mating at 422.
  const auto days = SowRun(300);
  auto at = [&days](int aged) -> const DayRecord& {
    for (const DayRecord& r : days)
      if (r.aged == aged) return r;
    // The lookup returns a reference, so the fallback has to outlive the call. The failure is
    // recorded without leaving the function, since a value must still be returned.
    static const DayRecord none{};
    ADD_FAILURE() << "no day at age " << aged;
    return none;
  };
  struct Expect {
    int aged, pday, lday, parity;
    const char* sowDiet;
    const char* pigletDiet;
    bool changeDayRows;
  };
  const Expect expected[] = {
      {200, 0, 0, 0, "GILT", "", false},   // the mating day
      {201, 1, 0, 1, "GEST1", "", false},  // first day of the first pregnancy: no change-day rows
      {284, 84, 0, 1, "GEST1", "", false},
      {285, 85, 0, 1, "GEST2", "", true},
      {315, 115, 0, 1, "GEST2", "", false},    // farrowing day
      {316, 0, 1, 1, "LAC1", "/MILK", false},  // the litter appears, suckling
      {329, 0, 14, 1, "LAC2", "/MILK", false},
      {336, 0, 21, 1, "LAC2", "CREEP/ADLIB", false},  // the piglets' first feed
      {343, 0, 28, 1, "LAC3", "CREEP/ADLIB", false},
      {344, 0, 0, 1, "DRY1", "", true},  // weaning: the litter leaves the run
      {351, 0, 0, 1, "DRY2", "", true},
      {344 + 78, 0, 0, 1, "DRY2", "", false},  // next mating 78 days on (no weight yet)
      {344 + 79, 1, 0, 2, "GEST1", "", true},  // parity 2 from its first pregnancy day
  };
  for (const Expect& e : expected) {
    const DayRecord& r = at(e.aged);
    EXPECT_EQ(r.pday, e.pday) << e.aged;
    EXPECT_EQ(r.lday, e.lday) << e.aged;
    EXPECT_EQ(r.parity, e.parity) << e.aged;
    EXPECT_EQ(r.sowDiet, e.sowDiet) << e.aged;
    EXPECT_EQ(r.pigletDiet, e.pigletDiet) << e.aged;
    EXPECT_EQ(r.changeDayRows, e.changeDayRows) << e.aged;
  }
  int changeDays = 0;
  for (const DayRecord& r : days) changeDays += r.changeDayRows ? 1 : 0;
  // The four are GEST2 at age 285, DRY1 at 344, DRY2 at 351 and GEST1 of parity 2 at 423.
  // Lactation steps do not count, and the next GEST2 lies beyond the end of the run.
  EXPECT_EQ(changeDays, 4);
}

}  // namespace
}  // namespace sidra
