/*
 * Drives the daily animal-state step on small hand-built models and checks the fields it leaves
 * behind. Sow() supplies the model, AtAge() moves the clock by setting the age, and stage() then
 * works out day counters, parity, weaning and treatment state from that age and what the model
 * already holds. Results carry over between calls on one model, so tests that call stage()
 * repeatedly depend on the order of those calls. The smaller functions for status, disease
 * factors, initial state and texts are called directly.
 */
#include "model/core/state.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "message_capture.h"
#include "model/core/helpers.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"

namespace sidra {
namespace {

// A sow of parity `parity` after the pre-run, mated (or to be mated) on day of age mday.
std::unique_ptr<TModelVar> Sow(int parity, int mday) {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->LogToFile = true;
  mv->pigtypeindex = 1;
  mv->numshp = 2;
  mv->creprod = 'Y';
  mv->anstat = 0;
  mv->parity = parity;
  mv->nparty = 8;
  mv->mday[1] = mday;
  mv->allp6p = 'A';
  for (int k = 1; k <= 10; ++k) {
    // A different litter size in each row shows which row was read: 13 can only have come from row
    // 3.
    mv->alsiz[k] = 10 + k;
    mv->awean[k] = 28;
    mv->awtcnf[k] = 1;
    mv->acnwtf[k] = 1;
  }
  mv->wean = 28;
  mv->wtcnfc = 1;
  mv->lwt[1] = 200;
  mv->runday = 20;
  // A run day later than the first, because the parity does not advance while this is 1.
  mv->arnday = 10;
  mv->pn = 1;
  return mv;
}

// The age is kept in years; stage() turns it back into whole days, so 201 / 365.0 comes out as
// aged 201. The animal changed is the one pigtypeindex points to, so the index has to be set
// first.
void AtAge(TModelVar& mv, int aged) { mv.age[mv.pigtypeindex] = aged / 365.0; }

// 1.5 years is 547.5 days, which goes to the even 548. The day within the year agrees with 548 -
// 365 = 183; rounding 182.5 by itself to even would give 182.
TEST(State, AgeCountersRoundHalvesToEven) {
  auto mv = Sow(0, 0);
  mv->anstat = 1;
  mv->age[1] = 1.5;
  stage(*mv);
  EXPECT_EQ(mv->yrs[1], 1);
  EXPECT_EQ(mv->day[1], 183);
  EXPECT_EQ(mv->aged[1], 548);
}

// With mating on day 200, pday is aged - 200 up to 115, and from day 316 lday is aged - 315. Each
// case starts from a new sow of parity 2, so a 3 can only come from that one call.
TEST(State, SowClockAroundMatingAndFarrowing) {
  struct Case {
    int aged;
    int arnday;
    int pday, lday, parity;
  };
  const Case cases[] = {
      {200, 10, 0, 0, 2},    // the mating day itself
      {201, 10, 1, 0, 3},    // first day of pregnancy: the parity advances
      {201, 1, 1, 0, 2},     // ... but not on the first run day
      {315, 10, 115, 0, 2},  // farrowing day
      {316, 10, 0, 1, 2},    // first day of lactation
  };
  for (const Case& c : cases) {
    auto mv = Sow(2, 200);
    mv->arnday = c.arnday;
    AtAge(*mv, c.aged);
    stage(*mv);
    EXPECT_EQ(mv->aged[1], c.aged);
    EXPECT_EQ(mv->pday[1], c.pday) << c.aged;
    EXPECT_EQ(mv->lday[1], c.lday) << c.aged;
    EXPECT_EQ(mv->parity, c.parity) << c.aged << " " << c.arnday;
  }
}

// The parity moves from 2 to 3 before the litter size is read, hence 13 and not 12. Mating was the
// day before, so day of year 100 gives matdoy 99, and the age at mating is 200 days expressed in
// weeks.
TEST(State, FirstDayOfPregnancyTakesTheParityRow) {
  auto mv = Sow(2, 200);
  mv->doy = 100;
  AtAge(*mv, 201);
  stage(*mv);
  EXPECT_EQ(mv->parity, 3);
  EXPECT_DOUBLE_EQ(mv->lsizeb, 13);
  EXPECT_EQ(mv->matdoy, 99);
  EXPECT_EQ(mv->rpmdat, DayOfYearToText(99));
  EXPECT_DOUBLE_EQ(mv->agemat, (201.0 - 1) / 7);
  EXPECT_EQ(mv->uday[1], 0);
}

TEST(State, GiltBecomesParityOneOnItsFirstPregnancyDay) {
  auto mv = Sow(0, 200);
  mv->anstat = 2;
  mv->agem = 30;
  AtAge(*mv, 201);
  stage(*mv);
  EXPECT_EQ(mv->parity, 1);
  EXPECT_TRUE(IsFirstDayOfFirstPregnancy(*mv));
  EXPECT_DOUBLE_EQ(mv->lsizeb, 11);
}

// Here the litter size follows a curve instead of the plain row value: lsize0 is 3 below the row's
// 10, and at parity 6 the curve has climbed to about 9.83.
TEST(State, SingleParityRuleOfLitterSize) {
  auto mv = Sow(6, 0);
  mv->allp6p = 'S';
  mv->agem = 30;
  mv->alsiz[6] = 10;
  mv->runday = 1;
  mv->arnday = 0;
  AtAge(*mv, 50);
  stage(*mv);
  EXPECT_DOUBLE_EQ(mv->lsize0, 7);
  EXPECT_NEAR(mv->lsizeb, 10 - 3 * std::exp(-0.336 * std::pow(6, 1.2)), 1e-12);
}

TEST(State, InvalidParityRuleTakesRowOneWithAnError) {
  auto mv = Sow(3, 0);
  CapturedMessages messages{*mv};
  mv->allp6p = 'X';
  mv->runday = 1;
  // Row 1 is made unlike the others, so using the sow's own row 3 (1 and 28) would fail the
  // checks.
  mv->acnwtf[1] = 0.5;
  mv->awean[1] = 21.5;  // halves go to the even neighbour
  AtAge(*mv, 50);
  stage(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], "ERROR -  SIDRA1.FOR : STAGE : Range Error ALLP6P invalid");
  EXPECT_EQ(mv->cnwtfc, 0.5);
  EXPECT_EQ(mv->wean, 22);
}

TEST(State, WeaningSetsTheNextMatingAndResetsThePiglets) {
  auto mv = Sow(2, 200);
  // The sow is index 1 and her litter index 2. The fields start with values other than the
  // expected ones, so the checks below pass only if weaning really resets them.
  mv->exist[2] = 1;
  mv->aged[2] = 28;
  mv->kw[2] = 0.5;
  mv->limflg[2] = 1;
  mv->cdmip[3][2] = 4;
  mv->pmetot[1] = 10;
  mv->pmilkk[1] = 7;
  mv->lwtgn[1] = 300;
  AtAge(*mv, 200 + 115 + 29);  // lactation day 29, weaning age 28
  stage(*mv);
  EXPECT_DOUBLE_EQ(mv->wetocn, 5.0);  // 78.3 - 0.487 x 200 = -19.1, raised to 5
  EXPECT_EQ(mv->mday[1], 344 + 5);
  // From mating to the last day of lactation is 143 days (115 of pregnancy and 28 of suckling);
  // the 5 days to the next mating make 148.
  EXPECT_DOUBLE_EQ(mv->farint, (344 - 1 - 200) + 5.0);
  EXPECT_EQ(mv->lday[1], 0);
  EXPECT_EQ(mv->postwn, 1);
  EXPECT_EQ(mv->premday, 1);
  EXPECT_DOUBLE_EQ(mv->pmetot[1], 0);
  EXPECT_EQ(mv->lwtgn[1], 0);
  EXPECT_EQ(mv->uinday[1], 1);
  EXPECT_EQ(mv->exist[2], 0);
  EXPECT_EQ(mv->aged[2], 0);
  EXPECT_EQ(mv->kw[2], 0.8);
  EXPECT_EQ(mv->limflg[2], 7);
  EXPECT_EQ(mv->cdmip[3][2], 0);
  EXPECT_EQ(mv->mety[2], 0.96);
}

TEST(State, ShortLactationUsesTheEarlyWeaningInterval) {
  auto mv = Sow(2, 200);
  mv->wean = 14;
  for (int k = 1; k <= 10; ++k) mv->awean[k] = 14;
  // The lighter sow lets the weight formula decide: it gives 11.95, above the lower limit of 6.78.
  // At 200 the formula would fall to -12.4 and the limit would be tested instead.
  mv->lwt[1] = 150;
  AtAge(*mv, 200 + 115 + 15);
  stage(*mv);
  // lday - 1 = 14: max(98.3 - 13.3 - 73.05, 10 - 3.22)
  EXPECT_NEAR(mv->wetocn, 98.3 - 0.95 * 14 - 0.487 * 150, 1e-12);
}

// Lactation day 5 is far short of the weaning age of 28, so only the pglded flag can have ended
// the lactation.
TEST(State, DeadLitterWeansTheSow) {
  auto mv = Sow(2, 200);
  mv->pglded[2] = true;
  AtAge(*mv, 200 + 115 + 5);
  stage(*mv);
  EXPECT_EQ(mv->postwn, 1);
  EXPECT_EQ(mv->lday[1], 0);
}

TEST(State, TheFirstDayOfLactationBringsTheLitter) {
  auto mv = Sow(2, 200);
  // born is a one-time signal: stage() turns it into exist on lactation day 1 and clears it.
  mv->born[2] = 1;
  mv->mlkpn1 = 3;
  mv->milkpn = 2;
  AtAge(*mv, 316);
  stage(*mv);
  EXPECT_EQ(mv->exist[2], 1);
  EXPECT_EQ(mv->born[2], 0);
  EXPECT_DOUBLE_EQ(mv->mlkpnm, 2);
  EXPECT_DOUBLE_EQ(mv->milkpn, (5.98 - 0.057 + 0.00148) * 1.6);
}

// At age 400 a mating day of 500 still lies ahead, so the parity 10 sow is not pregnant and the
// run stops. A mating day of 380 puts her on pregnancy day 20, and the run may go on.
TEST(State, ParityTenOutsidePregnancyEndsTheRun) {
  auto mv = Sow(10, 500);
  AtAge(*mv, 400);
  stage(*mv);
  EXPECT_TRUE(RunAborted(*mv));
  auto pregnant = Sow(10, 380);
  AtAge(*pregnant, 400);
  stage(*pregnant);
  EXPECT_FALSE(RunAborted(*pregnant));
}

// The state goes from 0 before the weight window through treatment to 2 after it, and one model is
// used throughout because each phase starts from the factors the last one left. The start weight
// of 60 already counts as treated.
TEST(State, GrowthHormoneByWeight) {
  auto mv = Sow(0, 0);
  mv->anstat = 1;
  mv->sex[1] = 'F';
  mv->ghrmn = 'Y';
  mv->ghaorw = 'W';
  mv->ghlwts = 60;
  mv->ghlwtf = 90;
  mv->ghefic = 0.5;
  mv->lwt[1] = 59;
  stage(*mv);
  EXPECT_EQ(mv->GrowthHormoneState, 0);
  EXPECT_EQ(mv->ghbdyn, 1.0);
  mv->lwt[1] = 60;
  stage(*mv);
  EXPECT_TRUE(GrowthHormoneFirstDay(*mv));
  EXPECT_DOUBLE_EQ(mv->ghbdyk, 0.875);
  EXPECT_DOUBLE_EQ(mv->ghbdyn, 1.5);
  mv->lwt[1] = 90.5;
  stage(*mv);
  EXPECT_EQ(mv->GrowthHormoneState, 2);
  EXPECT_EQ(mv->ghon, 0);
  // The first call past the window moves both factors a fifth of the way to 1 (1.5 to 1.4, 0.875
  // to 0.9). A second call at the same weight brings them to exactly 1.
  EXPECT_DOUBLE_EQ(mv->ghbdyn, 1.5 + (1 - 1.5) / 5);
  EXPECT_DOUBLE_EQ(mv->ghbdyk, 0.875 + (1 - 0.875) / 5);
  stage(*mv);
  EXPECT_EQ(mv->ghbdyn, 1.0);
  EXPECT_EQ(mv->ghbdyk, 1.0);
}

TEST(State, GrowthHormoneWithoutEfficacyEndsAtOne) {
  auto mv = Sow(0, 0);
  mv->anstat = 1;
  mv->ghrmn = 'Y';
  mv->ghaorw = 'A';
  mv->ghages = 100;
  mv->ghagef = 120;
  AtAge(*mv, 110);
  stage(*mv);
  EXPECT_TRUE(GrowthHormoneActive(*mv));
  AtAge(*mv, 121);
  stage(*mv);
  EXPECT_EQ(mv->GrowthHormoneState, 2);
  EXPECT_EQ(mv->ghslop, 1.0);  // no 0 / 0
}

TEST(State, GenotypeChangeReloadsTheFactors) {
  int calls = 0;
  auto mv = Sow(0, 0);
  mv->Services->GenotypeLookup = [&calls](TModelVar& m, int pt, char sex, int genotype) {
    // The stub stores the genotype number as the factor, so what was loaded can be matched with
    // what was asked for.
    ++calls;
    EXPECT_EQ(sex, 'F');
    m.GenotypeFactors[pt].PBED = genotype;
  };
  mv->anstat = 1;
  mv->sex[1] = 'F';
  mv->chgenans = "Y";
  mv->initialgenotypenum = 3;
  mv->chgenotypenum = 7;
  mv->chgendays = 100;
  mv->chgenend = 150;
  AtAge(*mv, 100);
  stage(*mv);
  EXPECT_EQ(mv->currentgenotypenum, 7);
  EXPECT_EQ(mv->ptkfac, 7);
  // The end day is no longer part of the change: day 100 has the new genotype, day 150 the initial
  // one again. Two look-ups in all, one for each switch.
  AtAge(*mv, 150);
  stage(*mv);
  EXPECT_EQ(mv->currentgenotypenum, 3);
  EXPECT_EQ(mv->ptkfac, 3);
  EXPECT_EQ(calls, 2);
}

TEST(State, DiseaseFactorsFromTheSeveritySums) {
  auto mv = Sow(0, 0);
  SetDiseaseFactors(*mv);
  for (double f :
       {mv->disactivityfac, mv->dismaintfac, mv->disintakefac, mv->dispdepfac, mv->disdigyfac, mv->disrespirationfac})
    EXPECT_DOUBLE_EQ(f, 1.0);
  // Kind 5 answers 99 and the others 2, so a kind 5 severity leaking into one of these factors
  // would show at once.
  mv->Services->DiseaseSeverity = [](const TModelVar&, int kind) { return kind == 5 ? 99.0 : 2.0; };
  SetDiseaseFactors(*mv);
  EXPECT_DOUBLE_EQ(mv->disactivitysev, 2);
  EXPECT_DOUBLE_EQ(mv->disactivityfac, 1 - 8.0 / 64);
  EXPECT_DOUBLE_EQ(mv->dismaintfac, 1.2);
  EXPECT_DOUBLE_EQ(mv->disintakefac, 1 - 4.0 / 36);
  EXPECT_DOUBLE_EQ(mv->dispdepfac, 0.94);
  EXPECT_DOUBLE_EQ(mv->disdigyfac, 0.6 * std::exp(-0.3) + 0.4);
  EXPECT_DOUBLE_EQ(mv->disrespirationfac, 0.8 * std::exp(-0.8) + 0.2);
}

TEST(State, PenDaysOfThePreRunAndTheFirstDay) {
  auto mv = Sow(0, 0);
  mv->anstat = 1;
  mv->newpen = true;
  SetPreRun(*mv, true);
  mv->arnday = 0;
  stage(*mv);
  stage(*mv);
  EXPECT_EQ(mv->penday[1], 2);
  EXPECT_FALSE(mv->newpen);
  SetPreRun(*mv, false);
  // Run day 1 starts the pen count again although newpen is already false; otherwise this call
  // would give 3.
  mv->arnday = 1;
  stage(*mv);
  EXPECT_EQ(mv->penday[1], 1);
  mv->arnday = 2;
  stage(*mv);
  EXPECT_EQ(mv->penday[1], 2);
}

// Zero means the counter is idle. Weaning sets it to 1, it runs to 40, drops to 0, and further
// calls leave it there.
TEST(State, UindayCountsFortyDaysAfterWeaning) {
  auto mv = Sow(0, 0);
  mv->anstat = 1;
  mv->uinday[1] = 39;
  stage(*mv);
  EXPECT_EQ(mv->uinday[1], 40);
  stage(*mv);
  EXPECT_EQ(mv->uinday[1], 0);
  stage(*mv);
  EXPECT_EQ(mv->uinday[1], 0);
}

TEST(State, SetanstatReportsAnInvalidStatusAndStoresIt) {
  auto mv = Sow(0, 0);
  CapturedMessages messages{*mv};
  setanstat(*mv, 2);
  EXPECT_TRUE(messages.log.empty());
  // The invalid value is reported but still stored, so a caller cannot take the message as a
  // refusal.
  setanstat(*mv, 3);
  EXPECT_EQ(mv->anstat, 3);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_NE(messages.log[0].find("state.setanstat error attempt to set animal status to invlid value of 3"),
            std::string::npos);
}

// The main animal ends as the only one that exists, but it is not left untouched: its mating day
// of 100 is cleared as well.
TEST(State, InitStateLeavesTheMainAnimalAlone) {
  auto mv = Sow(3, 100);
  mv->exist[2] = 1;
  mv->pglded[3] = true;
  mv->GrowthHormoneState = 2;
  InitState(*mv);
  EXPECT_EQ(mv->exist[1], 1);
  EXPECT_EQ(mv->exist[2], 0);
  EXPECT_EQ(mv->mday[1], 0);
  EXPECT_FALSE(mv->pglded[3]);
  EXPECT_EQ(mv->GrowthHormoneState, 0);
}

TEST(State, TextsOfTheAnimal) {
  auto mv = Sow(2, 200);
  std::string text = "x";
  AtAge(*mv, 190);
  stage(*mv);
  ReproductiveStageText(*mv, text);
  EXPECT_EQ(text, "PRE-MATING");
  EXPECT_EQ(AnimalTypeText(*mv), "Sow");
  AtAge(*mv, 250);
  stage(*mv);
  ReproductiveStageText(*mv, text);
  EXPECT_EQ(text, "PREGNANT");
  mv->pigtypeindex = 2;
  // With index 2 current the type text changes to the piglet, while the stage text still reads as
  // it did for the sow.
  ReproductiveStageText(*mv, text);
  EXPECT_EQ(text, "PREGNANT");
  EXPECT_EQ(AnimalTypeText(*mv), "Piglet");
}

}  // namespace
}  // namespace sidra
