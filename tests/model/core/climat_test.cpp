#include "model/core/climat.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grower_fixture.h"
#include "message_capture.h"
#include "model/core/climat_detail.h"
#include "model/core/climcache.h"
#include "model/core/maint.h"
#include "model/core/modelvar.h"
#include "platform/rtl/datetime.h"

namespace sidra {
namespace {

// A silent grower of 50 kg in a pen of 12 on a concrete floor that follows the air, before its first
// run day, fed ad lib, its pen's seasonal climate the same all year: t °C day and night, 0.3 m/s,
// 10 g/kg.
std::unique_ptr<TModelVar> GrowerInPen(double t) {
  auto mv = GrowerOnDay20();
  const int pt = 1;
  mv->runday = 0;
  mv->lwt[pt] = 50;
  mv->clmat = 'Y';
  mv->nenvs = 1;
  mv->en = 1;
  mv->npigs[1] = 12;
  mv->penara[1] = 8;
  mv->sdfac[1] = 8.0 / 12 / std::pow(50, 0.66);
  mv->nfloor[1] = 1;
  mv->afltmd[1] = "D";
  mv->awsmin[1] = 5;
  mv->awsmax[1] = 30;
  for (int k = 1; k <= 4; ++k) {
    mv->aartmp[1][k] = t;
    mv->awspd[1][k] = 0.3;
    mv->amoist[1][k] = 10;
  }
  mv->doy = 15;
  mv->latit = -34;
  mv->memtn[pt] = mv->mem[pt] = 15;
  mv->fhp = 12;
  mv->kw[pt] = 0.7;
  mv->mety[pt] = 0.95;
  mv->dekj[pt] = 14;
  mv->ndfp[pt] = 0.12;
  mv->un[pt] = 20;
  mv->dmip[pt] = mv->dmipz = 1.7;
  mv->dmimz = 0.0001;
  mv->pdmipa = 2.0;
  mv->pdmipg[pt] = 2.0;
  mv->ldmi[pt] = 2.6;
  mv->fedwst[pt] = 3;
  mv->disrespirationfac = 1;
  InitClimat(*mv);
  return mv;
}

// Days of the pen's climate from the next run day, the first taking the direct formulas.
void Days(TModelVar& mv, int n) {
  for (int d = 0; d < n; ++d) {
    ++mv.runday;
    mv.dmip[1] = mv.dmipz;
    climat(mv);
  }
}

TEST(Climat, AirResistanceHasNoFreeConvectionAtEqualTemperatures) {
  auto mv = GrowerInPen(20);
  mv->wndave = 0.3;
  SetDayPowers(*mv);
  const double forced = 13.4 * std::pow(0.3, 0.6) / std::pow(50, 0.13);
  EXPECT_NEAR(AirResistance(*mv, 20, 20), kHeatUnits / (4.536e-8 * std::pow(293, 3) + forced), 1e-12);
  EXPECT_LT(AirResistance(*mv, 20, 36), AirResistance(*mv, 28, 28));
}

TEST(Climat, FloorAndPigContact) {
  struct Case {
    int nfloor;
    double sdfac, rf, ra;
    double areaf, rf_after;
  };
  const Case cases[] = {{5, 0.05, 2, 1, 0.0, 2},   {1, 0.033, 2, 1, 0.15, 1.5}, {1, 0.05, 2, 1, 0.2, 2},
                        {1, 0.05, 1, 2, 0.1, 0.5}, {1, 0.01, 2, 1, 0.1, 1},     {1, 0.047, 2, 2, 0.2, 2}};
  for (const auto& c : cases) {
    auto mv = GrowerInPen(20);
    mv->nfloor[1] = c.nfloor;
    mv->sdfac[1] = c.sdfac;
    mv->areaf = 0.2;
    mv->rf = c.rf;
    mv->ra = c.ra;
    FloorContact(*mv);
    EXPECT_NEAR(mv->areaf, c.areaf, 1e-12) << c.nfloor << " " << c.sdfac;
    EXPECT_NEAR(mv->rf, c.rf_after, 1e-12) << c.nfloor << " " << c.sdfac;
  }
  auto mv = GrowerInPen(20);
  mv->npigs[1] = 1;
  EXPECT_EQ(PigContact(*mv), 0);
  mv->npigs[1] = 10;
  EXPECT_NEAR(PigContact(*mv), 0.135, 1e-12);
}

TEST(Climat, ADampedSearchHalvesItsStepWhenItReverses) {
  struct Step {
    double raw, change, limit;
  };
  const Step steps[] = {{5, 1, 1},           {-0.9, -0.45, 0.5}, {0.3, 0.3, 0.5},
                        {-0.3, -0.15, 0.25}, {-0.2, -0.2, 0.25}, {0.01, 0.01, 0.25}};
  TDampedStep d;
  for (const auto& s : steps) {
    EXPECT_DOUBLE_EQ(d.Next(s.raw), s.change) << s.raw;
    EXPECT_DOUBLE_EQ(d.limit, s.limit) << s.raw;
  }
}

TEST(Climat, SeasonsAndTheHemisphere) {
  struct Case {
    int doy, nhshft;
    double p;
  };
  const Case cases[] = {{15, 0, 1.0}, {197, 0, -1.0}, {197, 182, 1.0}, {15, 182, -1.0}};
  for (const auto& c : cases) EXPECT_NEAR(SeasonPosition(c.doy, c.nhshft), c.p, 0.0005) << c.doy << " " << c.nhshft;

  // Summer and winter values of the pen at the anchors; a day before the first anchor is spring.
  auto mv = GrowerInPen(20);
  mv->aartmp[1][1] = 30;  // MAXSUM
  mv->aartmp[1][2] = 20;  // MINSUM
  mv->aartmp[1][3] = 16;  // MAXWIN
  mv->aartmp[1][4] = 6;   // MINWIN
  const struct {
    int doy, nhshft;
    double tmax, tmin;
    int wdoy, season;
  } days[] = {{15, 0, 30, 20, 15, 1},
              {197, 0, 16, 6, 197, 2},
              {197, 182, 30, 20, 14 + 365, 4},
              {14, 0, 30, 20, 379, 4}};
  for (const auto& d : days) {
    mv->doy = d.doy;
    mv->nhshft = d.nhshft;
    ASSERT_TRUE(SetClimateOfDay(*mv));
    EXPECT_NEAR(mv->tmax, d.tmax, 0.01) << d.doy;
    EXPECT_NEAR(mv->tmin, d.tmin, 0.01) << d.doy;
    EXPECT_EQ(mv->wdoy, d.wdoy) << d.doy;
    EXPECT_EQ(mv->season, d.season) << d.doy;
  }
}

TEST(Climat, SolarHoursAtTheEquinox) {
  EXPECT_NEAR(DayLength(80, 0), 12.11, 0.01);
  EXPECT_NEAR(SolarHour(80, 6, 0), 6.06, 0.01);
  EXPECT_NEAR(SolarHour(80, 18, 0), 17.94, 0.01);
  EXPECT_DOUBLE_EQ(SolarHour(80, 12, 0), 12);
  // The day's curve peaks near clock hour 15.
  auto mv = GrowerInPen(20);
  mv->doy = 80;
  mv->latit = 0;
  mv->aartmp[1][1] = mv->aartmp[1][3] = 30;
  mv->aartmp[1][2] = mv->aartmp[1][4] = 20;
  ASSERT_TRUE(SetClimateOfDay(*mv));
  for (int h = 1; h <= 24; ++h) getclimatedata(*mv, h);
  int warmest = 1;
  for (int h = 2; h <= 24; ++h)
    if (mv->tnow[h] > mv->tnow[warmest]) warmest = h;
  EXPECT_EQ(warmest, 15);
  EXPECT_NEAR(mv->tnow[15], 30, 0.01);
}

TEST(Climat, FloorLagsTheAir) {
  struct Case {
    int nfloor;
    const char* mode;
    int hourOfFloor1;
  };
  const Case cases[] = {{1, "D", 21}, {4, "D", 21}, {2, "D", 24}, {3, "D", 1}, {1, "C", 0}};
  for (const auto& c : cases) {
    auto mv = GrowerInPen(20);
    mv->nfloor[1] = c.nfloor;
    mv->fltmd = c.mode;
    mv->flrt = 28;
    for (int h = 1; h <= 24; ++h) mv->tnow[h] = h;  // the day before
    mv->season = 1;
    for (int h = 1; h <= 24; ++h) mv->tnow[h] = 100 + h;
    getclimatedata(*mv, 1);
    EXPECT_EQ(mv->fltnow[1], c.hourOfFloor1 == 0   ? 28
                             : c.hourOfFloor1 == 1 ? mv->tnow[1]
                                                   : 100 + c.hourOfFloor1)
        << c.nfloor << c.mode;
  }
}

TEST(Climat, HumidityAboveSaturationIsCut) {
  auto mv = GrowerInPen(10);
  for (int k = 1; k <= 4; ++k) mv->amoist[1][k] = 25;  // more than air at 10 °C can hold
  ASSERT_TRUE(SetClimateOfDay(*mv));
  getclimatedata(*mv, 12);
  EXPECT_EQ(mv->rhnow[12], 100);
  EXPECT_DOUBLE_EQ(mv->mstnow[12], Sat(10));
}

TEST(Climat, IntakeFactorOfTheBodyTemperature) {
  struct Case {
    double bt, factor;
  };
  // Even, without a cliff: 23.5 % less a degree above 39.1 °C.
  const Case cases[] = {{38.5, 1.0}, {39.1, 1.0}, {40.1, 0.765}, {41.1, 0.53}, {43.1, 0.06}, {44, 0}};
  for (const auto& c : cases) EXPECT_NEAR(BodyTemperatureIntakeFactor(c.bt), c.factor, 0.005) << c.bt;
  EXPECT_EQ(HeatWeight(0), 0);
  EXPECT_EQ(HeatWeight(6), 0.25);
  EXPECT_EQ(HeatWeight(12), 0.5);
  EXPECT_EQ(HeatWeight(24), 1);
}

TEST(Climat, ColdHoursSpendTheColdReserve) {
  EXPECT_NEAR(BearableColdHours(100), 1.36, 0.01);
  EXPECT_NEAR(BearableColdHours(50), 60.3, 0.1);
  struct Case {
    double psumit;
    int hours;
    double reserve;
    int hrscld;
    bool dead;
  };
  const Case cases[] = {{100, 1, 100 - 100 / BearableColdHours(100), 1, false},
                        {100, 2, 0, 2, true},
                        {50, 3, 100, 0, false}};
  for (const auto& c : cases) {
    auto mv = GrowerInPen(20);
    CapturedMessages messages{*mv};
    mv->coldreserve = c.psumit == 50 ? 99.9 : 100;
    mv->sumit = 14;
    mv->hptn[1] = 10;
    bool dead = false;
    for (int h = 1; h <= c.hours && !dead; ++h) {
      mv->tnow[h] = 5;
      mv->lct[h] = 15;
      mv->evapct[h] = mv->uct[h] = 30;
      mv->hpcold[1][h] = c.psumit / 100 * mv->sumit;
      dead = HourEnd(*mv, h);
    }
    EXPECT_EQ(dead, c.dead) << c.psumit << " " << c.hours;
    EXPECT_NEAR(mv->coldreserve,
                c.psumit == 50 ? std::min(99.9 + 3 * (BearableColdHours(50) - 24) / 100, 100.0) : c.reserve, 1e-9)
        << c.psumit;
    EXPECT_EQ(mv->hrscld[1], c.hrscld) << c.psumit;
    EXPECT_EQ(mv->lcthrs, c.hours) << c.psumit;
    if (c.dead) {
      EXPECT_EQ(mv->exist[1], 0);
      ASSERT_EQ(messages.rows.size(), 1u);
      EXPECT_EQ(messages.rows[0], "Pig died when 90 days old. Exposed to cold for 2hrs, at  100% summit metabolism.");
    }
  }
}

TEST(Climat, HeatKillsAtABodyTemperatureOf43FromRunDay2) {
  struct Case {
    double bt;
    int arnday;
    bool dead;
  };
  const Case cases[] = {{43.0, 2, true}, {42.99, 2, false}, {43.5, 1, false}};
  for (const auto& c : cases) {
    auto mv = GrowerInPen(20);
    CapturedMessages messages{*mv};
    mv->arnday = c.arnday;
    mv->tnow[5] = 38;
    mv->lct[5] = 15;
    mv->evapct[5] = 30;
    mv->uct[5] = 36;
    mv->btempx[1][5] = c.bt;
    EXPECT_EQ(HourEnd(*mv, 5), c.dead) << c.bt << " " << c.arnday;
    EXPECT_EQ(mv->exist[1], c.dead ? 0 : 1);
    EXPECT_EQ(mv->ucthrs, 1);
    EXPECT_EQ(mv->ecthrs, 0);  // above the ECT and at the UCT
    if (!c.dead) continue;
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0], "Pig died when 90 days old because body temperature 43.000°C");
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0], "ERROR - climate 2383 animal died from heat");
  }
}

TEST(Climat, RunDay1TakesTheDirectFormulasLaterDaysSearch) {
  auto mv = GrowerInPen(20);
  Days(*mv, 1);
  for (int h : {1, 12, 24}) {
    EXPECT_EQ(mv->tarlct[h], 15.0);
    EXPECT_EQ(mv->tsklct[h], 0);  // no search
  }
  EXPECT_EQ(mv->tarect[1], 32.0);
  EXPECT_EQ(mv->taruct[1], 32.0);
  EXPECT_EQ(mv->ralct[1], mv->ralc1);

  Days(*mv, 1);
  EXPECT_GT(mv->tsklct[12], 20);    // searched from 32 to the skin temperature at the LCT
  EXPECT_NE(mv->tarlct[12], 25.0);  // and from 25 to the LCT
  EXPECT_NEAR(mv->tarlct[12], mv->lct[12], 0.02);
  EXPECT_NEAR(mv->tarect[1], mv->evapct[24], 0.02);
  EXPECT_GT(mv->lctm[1], 5);
  EXPECT_LT(mv->lctm[1], mv->evpctm[1]);
  EXPECT_LT(mv->evpctm[1], mv->uctm);
}

// Below the LCT the pig needs extra heat and eats more; well above the ECT its body warms, it pants
// and eats less, and its intake is limited by the climate; in between nothing changes.
TEST(Climat, ColdAndHeatMoveTheDaysIntake) {
  struct Case {
    double t;
    bool cold, hot;
  };
  const Case cases[] = {{5, true, false}, {20, false, false}, {38, false, true}};
  for (const auto& c : cases) {
    auto mv = GrowerInPen(c.t);
    CapturedMessages messages{*mv};
    Days(*mv, 3);
    SCOPED_TRACE(c.t);
    EXPECT_EQ(mv->lcthrs > 0, c.cold);
    EXPECT_EQ(mv->hpdif > 0, c.cold);
    EXPECT_EQ(mv->ecthrs + mv->ucthrs > 0, c.hot);
    if (c.cold) {
      EXPECT_GT(mv->dmip[1], mv->dmipz);
      EXPECT_GT(mv->pdmipc[1], mv->pdmipa);
      EXPECT_GT(mv->hpdifi[1], 0);
    } else if (c.hot) {
      EXPECT_LT(mv->dmip[1], mv->dmipz);
      EXPECT_GT(mv->btempm, 39.1);
      EXPECT_GT(mv->rrm, 25);
      mv->pdmipp[1] = mv->pdmips[1] = mv->pdmiph[1] = mv->intakelimitbymineral[1] = 3;
      IntakeLimitFlags(*mv);
      EXPECT_EQ(mv->limflg[1], 4);
    } else {
      EXPECT_EQ(mv->dmip[1], mv->dmipz);
      EXPECT_EQ(mv->pdmipc[1], mv->pdmipa);
      EXPECT_EQ(mv->btempm, 39.0);
    }
    EXPECT_EQ(mv->coldreserve, 100);
    EXPECT_EQ(mv->unsettledhours, 0);
    EXPECT_TRUE(messages.log.empty());
  }
}

TEST(Climat, ADeathEndsTheHourLoop) {
  auto mv = GrowerInPen(60);
  mv->arnday = 5;
  CapturedMessages messages{*mv};
  Days(*mv, 2);
  EXPECT_EQ(mv->exist[1], 0);
  EXPECT_LT(mv->CurrentHour, 24);
  EXPECT_GE(mv->btempx[1][mv->CurrentHour], 43.0);
}

TEST(Climat, ASearchAtItsLimitIsWarnedAndCounted) {
  auto mv = GrowerInPen(20);
  CapturedMessages messages{*mv};
  mv->radsup[1] = 1e7;  // a radiant heat no skin temperature balances
  Days(*mv, 2);
  EXPECT_GT(mv->unsettledhours, 0);
  ASSERT_FALSE(messages.log.empty());
  EXPECT_EQ(messages.log[0].rfind("WARNING - WARNING 1 loop to make LCT and air temperature coincide did not "
                                  "stabilize within 0.01",
                                  0),
            0u);
  mv->heatgainhours = 3;
  ReportUnsettledSearches(*mv);
  const std::string unsettled = "heat balance: " + std::to_string(mv->unsettledhours) +
                                " hours in which a search stopped at its iteration limit";
  const std::string gained = "heat balance: 3 hours in which an animal gained heat from its pen";
  EXPECT_EQ(messages.log[messages.log.size() - 2], "INFO - " + unsettled);
  EXPECT_EQ(messages.log.back(), "INFO - " + gained);
  EXPECT_EQ(messages.rows, (std::vector<std::string>{unsettled, gained}));
}

// A recorded climate is opened again when the animal changes pen: a sow on her first day of
// lactation moves to the lactating sows' pen and reads its recording; a climate the run does not
// hold stops the run.
TEST(Climat, ASowStartingToSuckleReadsTheLactatingPensRecording) {
  const rtl::TDateTime day = rtl::EncodeDate(2024, 3, 1);
  auto Recording = [&](double t) {
    std::vector<TClimateRecord> r;
    for (int d = 0; d < 3; ++d)
      for (int h = 0; h < 24; ++h) r.push_back({day + d, h, t, 0.2, 60});
    return r;
  };
  struct Case {
    const char* lactationClimate;
    bool opens;
  };
  const Case cases[] = {{"LACT", true}, {"NONE", false}};
  for (const auto& c : cases) {
    auto mv = GrowerInPen(20);
    CapturedMessages messages{*mv};
    mv->anstat = 0;
    mv->usetape = true;
    mv->datnow = day;
    mv->ClimCache = std::make_shared<TClimCache>(TClimateRecordings{{"PREG", Recording(18)}, {"LACT", Recording(24)}});
    ASSERT_TRUE(mv->ClimCache->OpenClimate("PREG"));
    ASSERT_TRUE(mv->ClimCache->LoadDay(day));
    mv->nenvs = 1;
    mv->climcode[2] = "PREG";
    mv->climcode[3] = c.lactationClimate;
    for (int e : {2, 3}) {
      mv->npigs[e] = 1;
      mv->penara[e] = 4.5;
      mv->nfloor[e] = 5;
      mv->afltmd[e] = "D";
      mv->awsmax[e] = 15;
    }
    mv->lwt[1] = 220;
    mv->lday[1] = 1;
    Days(*mv, 1);
    EXPECT_EQ(mv->en, 3) << c.lactationClimate;
    EXPECT_EQ(mv->ClimCache->ClimateName(), c.lactationClimate);
    EXPECT_EQ(mv->trmnat, !c.opens);
    if (c.opens) {
      EXPECT_EQ(mv->tnow[12], 24);
      EXPECT_DOUBLE_EQ(mv->mstnow[12], Moist(24, 60));
    } else {
      ASSERT_EQ(messages.log.size(), 1u);
      EXPECT_EQ(messages.log[0], "ERROR - selectclimatefile : Error selecting climate file NONE");
    }
  }
}

// A hot hour whose heat production no body temperature can shed: the body-temperature search
// halves its first step (the change reverses from its start value) and gives up after 201 steps.
TEST(Climat, TheHotSearchStopsAfter201Steps) {
  auto mv = GrowerInPen(35);
  Days(*mv, 2);
  CapturedMessages messages{*mv};
  const int h = 12;
  ASSERT_GT(mv->tnow[h], mv->evapct[h]);
  mv->mem[1] = 1e6;
  mv->btempx[1][h] = 39;
  mv->searchunsettled = false;
  HotOrNormalHour(*mv, h, TSearchStart::Fixed);
  EXPECT_DOUBLE_EQ(mv->btempx[1][h], 39 + 201 * 0.5);
  EXPECT_TRUE(mv->searchunsettled);
  ASSERT_FALSE(messages.log.empty());
  EXPECT_EQ(messages.log.back(), "WARNING -  ECT LOOP NOT STABLE");
}

TEST(Climat, TheSkinSearchStopsAtItsLimit) {
  auto mv = GrowerInPen(20);
  CapturedMessages messages{*mv};
  mv->wndave = 0.3;
  SetDayPowers(*mv);
  mv->area = 1;
  mv->rt = 0.5;
  mv->tmean = 20;
  double evap = 0, ra = 0, tsk = 30;
  EXPECT_TRUE(CalcSkinTemp(*mv, 1, false, evap, ra, tsk, 1, 39));
  EXPECT_FALSE(mv->searchunsettled);
  tsk = 30;
  EXPECT_FALSE(CalcSkinTemp(*mv, 1, false, evap, ra, tsk, 1, std::nan("")));
  EXPECT_TRUE(mv->searchunsettled);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0].rfind("WARNING - DEBUG INFO FOR DEVELOPERS/TESTERS : CalcSkinTemp Warning : Loop to calc "
                                  "Skin Temp did not stabilize within 0.0001 skin temp on exit = ",
                                  0),
            0u);
}

TEST(Climat, ADayWithoutClimateTakesTheStandardValues) {
  auto mv = GrowerInPen(20);
  mv->clmat = 'N';
  mv->anstat = 0;  // a sow
  mv->nenvs = 1;
  mv->pday[1] = 50;
  mv->npigs[2] = 8;
  mv->penara[2] = 16;
  mv->nfloor[2] = 1;
  mv->afltmd[2] = "D";
  mv->lwt[1] = 200;
  mv->pdmiph[1] = 2.9;
  climat(*mv);
  EXPECT_EQ(mv->en, 2);  // the pregnant sows' pen
  EXPECT_NEAR(mv->sdfac[2], 2 / std::pow(200, 0.66), 1e-12);
  EXPECT_EQ(mv->pdmipc[1], 2.9);
  EXPECT_LT(mv->lctm[1], mv->evpctm[1]);
  EXPECT_LT(mv->evpctm[1], mv->uctm);
  EXPECT_EQ(mv->fltave, 25.0);
}

TEST(Climat, OnePigletHasNoGroupFactorInTheCold) {
  auto mv = GrowerInPen(5);
  mv->npigs[1] = 1;
  Days(*mv, 2);
  ASSERT_GT(mv->hpdif, 0);
  EXPECT_EQ(mv->cldgfc, 0);
  EXPECT_EQ(mv->cldifc, 1);
}

// The day of climat, each hour's searches run twice on the same record: once from the fixed trial
// values (on a copy) and once, as a run does, from the hour before. The largest differences are
// kept: the LCT of both variants, the ECT and UCT, the skin temperature each of those steps settles
// and the body temperature of the hot hours.
struct TStartDifferences {
  double lct = 0, ect = 0, uct = 0, skin = 0;
  double btPerStep = 0;  // in the body temperature's steps, where it is at least 39 °C
  double btCool = 0;     // below 39 °C, beyond the step
  int hotHours = 0, searchedHours = 0;
};

void DayFromBothStarts(TModelVar& mv, TStartDifferences& worst) {
  const int pt = 1;
  FeedingModeFlags(mv);
  SetEnvironmentOfDay(mv);
  SetDayFloorAndSkin(mv);
  ASSERT_TRUE(SetClimateOfDay(mv));
  ResetDayAccumulators(mv);
  for (int h = 1; h <= 24; ++h) getclimatedata(mv, h);
  FinishClimateOfDay(mv);
  SetDayPowers(mv);
  auto fixed = std::make_unique<TModelVar>();
  auto widen = [](double& worst, double a, double b) { worst = std::max(worst, std::fabs(a - b)); };
  for (int h = 1; h <= 24; ++h) {
    mv.CurrentHour = h;
    *fixed = mv;
    HourlyLCT(*fixed, h, TSearchStart::Fixed);
    HourlyLCT(mv, h);
    widen(worst.lct, fixed->lct[h], mv.lct[h]);
    widen(worst.lct, fixed->lct1, mv.lct1);
    widen(worst.skin, fixed->tskin[h], mv.tskin[h]);
    HourlyColdHeat(mv, h);
    *fixed = mv;
    HourlyECTUCT(*fixed, h, TSearchStart::Fixed);
    HourlyECTUCT(mv, h);
    widen(worst.ect, fixed->evapct[h], mv.evapct[h]);
    widen(worst.uct, fixed->uct[h], mv.uct[h]);
    widen(worst.skin, fixed->tskin[h], mv.tskin[h]);
    *fixed = mv;
    HotOrNormalHour(*fixed, h, TSearchStart::Fixed);
    HotOrNormalHour(mv, h);
    if (mv.tnow[h] > mv.evapct[h]) ++worst.hotHours;
    // A search's step is its last move; the search from the hour before may settle without one.
    const double btFixed = fixed->btempx[pt][h], btWarm = mv.btempx[pt][h];
    const double step = std::max({std::fabs(btFixed - fixed->btempy), std::fabs(btWarm - mv.btempy), 1e-9});
    if (std::min(btFixed, btWarm) >= 39)
      worst.btPerStep = std::max(worst.btPerStep, std::fabs(btFixed - btWarm) / step);
    else
      worst.btCool = std::max(worst.btCool, std::fabs(btFixed - btWarm) - step);
    ++worst.searchedHours;
    ASSERT_FALSE(HourEnd(mv, h)) << h;
  }
  DayMeans(mv);
  DayColdMeans(mv);
  IntakeEffects(mv);
}

// Started from the hour before, each search ends within its own step of the search from its fixed
// start, hour by hour through a year of a mild, a hot and a cold pen (the demo's pens): the LCT and
// ECT within their 0.01 °C, the skin temperature within its 0.0001 °C; the UCT, whose search closes
// on the balance slowly and from the other side, within two; the body temperature within the larger
// last step of the two searches. Below 39 °C (a barely hot night hour) the search from its fixed
// start never starts lower and stops at the first temperature of the balance's band; there the two
// stay within their step and a quarter degree.
TEST(Climat, SearchesFromTheHourBeforeEndWithinTheirStepOfTheFixedStart) {
  struct Case {
    const char* pen;
    double temperature[4];  // summer max and min, winter max and min
    double speed[4], moisture[4];
    int hotHours;  // at least, of the year's hours above the ECT
  };
  const Case cases[] = {{"mild", {28, 19, 21, 14}, {0.3, 0.2, 0.15, 0.2}, {11, 10.5, 9.5, 10}, 1000},
                        {"hot", {37, 26, 29, 17}, {0.5, 0.4, 0.3, 0.4}, {18, 15, 11, 14}, 5000},
                        {"cold", {31, 17, 14, 3}, {0.5, 0.4, 0.25, 0.4}, {9, 7.5, 5.5, 7}, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pen);
    auto mv = GrowerInPen(20);
    CapturedMessages messages{*mv};
    for (int k = 1; k <= 4; ++k) {
      mv->aartmp[1][k] = c.temperature[k - 1];
      mv->awspd[1][k] = c.speed[k - 1];
      mv->amoist[1][k] = c.moisture[k - 1];
    }
    Days(*mv, 1);
    TStartDifferences worst;
    for (int day = 1; day <= 365; ++day) {
      ++mv->runday;
      mv->doy = day;
      mv->dmip[1] = mv->dmipz;
      DayFromBothStarts(*mv, worst);
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(worst.searchedHours, 365 * 24);
    EXPECT_GT(worst.hotHours, c.hotHours);
    EXPECT_LE(worst.lct, 0.01);
    EXPECT_LE(worst.ect, 0.01);
    EXPECT_LE(worst.uct, 0.02);
    EXPECT_LE(worst.skin, 1e-4);
    EXPECT_LE(worst.btPerStep, 1.0);
    EXPECT_LE(worst.btCool, 0.25);
    EXPECT_EQ(mv->unsettledhours, 0);
    EXPECT_TRUE(messages.log.empty());
  }
}

}  // namespace
}  // namespace sidra
