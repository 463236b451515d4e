#include "model/core/intake.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grower_fixture.h"
#include "message_capture.h"
#include "model/core/maint.h"
#include "model/core/modelvar.h"
#include "model/core/potgro.h"
#include "tests/support/temp_home.h"

namespace sidra {
namespace {

// A 40 kg grower on run day 20, fed ad lib, in a pen of 12 with 0.03 m2/kg^0.67 of an existing
// facility, a little short of phosphorus.
std::unique_ptr<TModelVar> Grower() {
  auto mv = GrowerOnDay20();
  mv->age[1] = 90 / 365.0;
  mv->wean = 28;
  mv->weaned[1] = 62;
  mv->bwt[1] = 38;
  mv->mety[1] = 0.95;
  mv->drymat[1] = 0.9;
  mv->intfc5[1] = 1;
  mv->intfc2[1] = 1.1;
  mv->hrdadl = 1;
  mv->disintakefac = 0.95;
  mv->pmetot[1] = 20;
  mv->npigs[1] = 12;
  mv->sdfac[1] = 0.03;
  mv->housg = "T";
  mv->bodypratio[1] = 0.5;
  mv->bodynaratio[1] = 1;
  mv->bodypotratio[1] = 1;
  mv->fedwst[1] = 5;
  mv->kw[1] = 0.7;
  return mv;
}

TEST(Intake, KnownAdlibDay) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  intake(*mv);
  EXPECT_EQ(mv->mdmiz, 0);
  EXPECT_NEAR(mv->pmet[1], 22, 1e-12);
  EXPECT_NEAR(mv->pdmipg[1], 1.5037593984962407, 1e-12);
  EXPECT_NEAR(mv->pdmipf[1], 1.6541353383458648, 1e-12);
  EXPECT_NEAR(mv->pdmipd[1], 1.5714285714285714, 1e-12);
  EXPECT_NEAR(mv->pdmipp[1], 1.522345317122684, 1e-12);
  EXPECT_NEAR(mv->pdmiph[1], 1.5223453171226842, 1e-12);
  EXPECT_NEAR(mv->pdmips[1], 1.420881001736457, 1e-12);
  EXPECT_NEAR(mv->phosintfac, 0.955, 1e-15);
  EXPECT_EQ(mv->naintfac, 1);
  EXPECT_EQ(mv->limitstointakephos, "*");
  EXPECT_EQ(mv->limitstointakesodium, " ");
  EXPECT_NEAR(mv->intakelimitbymineral[1], 1.4538397778521632, 1e-12);
  // The space allowance of the existing facility is the smallest potential.
  EXPECT_NEAR(mv->pdmip, 1.420881001736457, 1e-12);
  EXPECT_NEAR(mv->pdmipa, mv->pdmipg[1], 1e-15);
  EXPECT_NEAR(mv->ldmi[1], 2.146728647271047, 1e-12);
  EXPECT_NEAR(mv->mxdmip, 1.420881001736457, 1e-12);
  EXPECT_NEAR(mv->dmip[1], 1.420881001736457, 1e-12);
  EXPECT_NEAR(mv->dmipof[1], 1.05 * 1.420881001736457, 1e-12);
  EXPECT_NEAR(mv->wasted[1], 0.05 * 1.420881001736457, 1e-12);
  EXPECT_NEAR(mv->pmeipm, 1.420881001736457 * 13.3, 1e-10);
  EXPECT_EQ(mv->dmimz, 0.0001);
  EXPECT_NEAR(mv->dmipz, 1.420881001736457, 1e-12);
  EXPECT_TRUE(messages.log.empty());
}

TEST(Intake, AppetiteGivesWayToTheFeedingLevelAboveIt) {
  auto mv = Grower();
  mv->housg = "D";
  mv->bodypratio[1] = 1;
  intake(*mv);
  EXPECT_EQ(mv->pdmips[1], 0);  // a design facility has no space limit
  // pdmipg is the smallest while pdmipf is larger: the next smallest rules.
  EXPECT_NEAR(mv->pdmip, 1.522345317122684, 1e-12);
  EXPECT_NEAR(mv->pdmipa, mv->pdmip, 1e-15);
}

TEST(Intake, MilkShare) {
  struct Case {
    const char* what;
    int pt;
    double age;
    int aged;
    int weaned;
    int arnday;
    double mdmiz;
  };
  const Case cases[] = {
      {"weaned 7 days before the first loop day", 1, 0.1, 35, 7, 1, 14 / 42.0},
      {"weaned 20 days before the first loop day", 1, 0.13, 48, 20, 0, 1 / 42.0},
      {"weaned 21 days before", 1, 0.14, 49, 21, 1, 0},
      {"younger than 10 days", 1, 0.02, 7, -21, 5, 1},
      {"piglet before its first feed", 2, 0.04, 15, -13, 5, 1},
      {"suckling", 2, 0.05, 18, -10, 5, 1.09 - 3.5 * 0.05},
      {"suckling, never below 0", 2, 0.4, 146, -10, 5, 0},
      {"grower", 1, 0.3, 110, 82, 5, 0},
  };
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->pigtypeindex = c.pt;
    mv->exist[c.pt] = 1;
    mv->fedcvp = 16;
    mv->age[c.pt] = c.age;
    mv->aged[c.pt] = c.aged;
    mv->weaned[c.pt] = c.weaned;
    mv->arnday = c.arnday;
    mv->mety[c.pt] = 0.95;
    mv->dekj[c.pt] = 14;
    mv->dmio[c.pt] = "ADLIB";
    intake(*mv);
    EXPECT_NEAR(mv->mdmiz, c.mdmiz, 1e-12) << c.what;
  }
}

TEST(Intake, GroupAndSpaceFactors) {
  EXPECT_EQ(GroupIntakeFactor(1), 1);
  EXPECT_NEAR(GroupIntakeFactor(3), 0.92 + 0.08 * std::exp(-1.0), 1e-15);
  EXPECT_NEAR(GroupIntakeFactor(100), 0.92, 1e-12);
  EXPECT_EQ(StockingIntakeFactor(0.035), 1);
  EXPECT_EQ(StockingIntakeFactor(0.08), 1);
  EXPECT_NEAR(StockingIntakeFactor(0.01), 0.66675, 1e-12);

  auto mv = Grower();
  mv->pdmiph[1] = 2;
  mv->sdfac[1] = 0.01;
  StockingDensityIntake(*mv);
  EXPECT_NEAR(mv->pdmips[1], 2 * 0.66675, 1e-12);
}

TEST(Intake, GutCapacityFollowsTheDietEnergy) {
  struct Case {
    double dekj;
    double factor;
  };
  const Case cases[] = {{14, 1}, {12.5, 1}, {10, 0.838}};
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->dekj[1] = c.dekj;
    intake(*mv);
    EXPECT_NEAR(mv->ldmi[1], 2.146728647271047 * c.factor, 1e-12) << c.dekj;
  }
}

TEST(Intake, ColdRaisesTheGutLimitAndTheClimateGetsTheDaysEnergy) {
  auto mv = Grower();
  mv->clmat = 'Y';
  mv->tmean = 10;
  mv->lctm[1] = 16;
  mv->hpdifi[1] = 3;
  intake(*mv);
  EXPECT_NEAR(mv->dmicld[1], 0.15, 1e-15);
  EXPECT_NEAR(mv->ldmi[1], 2.146728647271047 + 0.15, 1e-12);
  EXPECT_NEAR(mv->mxmeto, mv->dmip[1] * 13.3 + 3, 1e-10);

  auto limited = Grower();
  limited->clmat = 'Y';
  limited->hpdifi[1] = 40;
  intake(*limited);
  EXPECT_NEAR(limited->mxmeto, limited->ldmi[1] * 13.3, 1e-10);
}

TEST(Intake, DayOfFarrowingOffersATenth) {
  auto mv = Grower();
  mv->anstat = 0;
  mv->pday[1] = 115;
  mv->dmio[1] = "CONST";
  mv->fac[1] = 3;
  mv->fedwst[1] = 0;
  intake(*mv);
  EXPECT_GT(mv->dmip3, 0);
  EXPECT_NEAR(mv->mxdmip, 0.1 * mv->dmip3, 1e-15);
  EXPECT_NEAR(mv->dmip[1], mv->mxdmip, 1e-15);
  EXPECT_NEAR(mv->wasted[1], 3 - mv->mxdmip, 1e-12);
}

TEST(Intake, FixedAmountsAreEatenUpToTheMaximum) {
  struct Case {
    const char* mode;
    double fac;
    double dmipof;
  };
  const Case cases[] = {{"CONST", 1.2, 1.2}, {"CONST", 3, 3}, {"DECNST", 14, 1}};
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->dmio[1] = c.mode;
    mv->fac[1] = c.fac;
    intake(*mv);
    const double dmipos = c.dmipof / 1.05;
    EXPECT_NEAR(mv->dmipof[1], c.dmipof, 1e-12) << c.mode << c.fac;
    EXPECT_NEAR(mv->dmipos, dmipos, 1e-12) << c.mode << c.fac;
    EXPECT_NEAR(mv->dmip[1], std::min(dmipos, mv->mxdmip), 1e-12) << c.mode << c.fac;
    EXPECT_NEAR(mv->wasted[1], c.dmipof - mv->dmip[1], 1e-12) << c.mode << c.fac;
  }
}

TEST(Intake, IncreasingAmounts) {
  // INCRW: 2.0 kg, 0.1 kg more every 5 kg gained, stopping at 2.5; steps counted from the threshold.
  struct Step {
    double lwt;
    double dmipof;
    double incval;
  };
  const Step byweight[] = {{30, 2.0, 30}, {34, 2.0, 30}, {37, 2.1, 35}, {39, 2.1, 35}, {40, 2.2, 40},
                           {45, 2.3, 45}, {50, 2.4, 50}, {55, 2.5, 55}, {60, 2.5, 55}, {80, 2.5, 55}};
  auto mv = Grower();
  mv->dmio[1] = "INCRW";
  mv->fac[1] = 2.0;
  mv->incmnt[1] = 0.1;
  mv->intrvl[1] = 5;
  mv->stopat[1] = 2.5;
  mv->bwtflg = true;
  for (const auto& s : byweight) {
    mv->lwt[1] = s.lwt;
    intake(*mv);
    mv->bwtflg = false;
    EXPECT_NEAR(mv->dmipof[1], s.dmipof, 1e-12) << s.lwt;
    EXPECT_EQ(mv->incval[1], s.incval) << s.lwt;
  }
  EXPECT_EQ(mv->dmipof[1], 2.5);

  // INCRT counts from the day of the last step.
  struct Day {
    int aged;
    double dmipof;
    double incval;
  };
  const Day byage[] = {{100, 2.0, 100}, {107, 2.1, 107}, {111, 2.1, 107}, {112, 2.2, 112}};
  auto t = Grower();
  t->dmio[1] = "INCRT";
  t->fac[1] = 2.0;
  t->incmnt[1] = 0.1;
  t->intrvl[1] = 5;
  t->stopat[1] = 2.5;
  t->timflg = true;
  for (const auto& d : byage) {
    t->aged[1] = d.aged;
    intake(*t);
    t->timflg = false;
    EXPECT_NEAR(t->dmipof[1], d.dmipof, 1e-12) << d.aged;
    EXPECT_EQ(t->incval[1], d.incval) << d.aged;
  }
}

TEST(Intake, SpecifiedGain) {
  struct Case {
    double lwtgn;
    double limgn;
  };
  const Case cases[] = {
      {800, 0.7},                       // gain on target: limgn as it was
      {600, 0.5 + 0.5 * (1 - 0.8)},     // (600 + 200) / (800 + 200) = 0.8
      {1000, 0.5 - 0.999 * 0.5 * 0.2},  // 1.2
  };
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->dmio[1] = "SPCADG";
    mv->spltgn[1] = 800;
    mv->lwtgn[1] = c.lwtgn;
    mv->facx2[1] = 0.5;
    mv->limgn = 0.7;
    intake(*mv);
    EXPECT_NEAR(mv->limgn, c.limgn, 1e-12) << c.lwtgn;
    EXPECT_NEAR(mv->facx2[1], c.limgn, 1e-12) << c.lwtgn;
    EXPECT_NEAR(mv->dmip[1], mv->pdmip * c.limgn, 1e-12) << c.lwtgn;
  }

  // The flags of the last regime change count only on the day of a change: the feedback goes on
  // after a first step that set the mode; a change of mode or target today sets the intake afresh.
  struct Change {
    bool today;
    int dmiflg, ifcflg;
    bool setsAfresh;
  };
  const Change changes[] = {{false, 1, 1, false}, {true, 1, 0, true}, {true, 0, 1, true}, {true, 0, 0, false}};
  for (const auto& c : changes) {
    auto mv = Grower();
    mv->dmio[1] = "SPCADG";
    mv->spltgn[1] = 800;
    mv->lwtgn[1] = 600;
    mv->facx2[1] = 0.5;
    mv->bwtflg = c.today;
    mv->dmiflg = c.dmiflg;
    mv->ifcflg = c.ifcflg;
    intake(*mv);
    EXPECT_EQ(mv->spmeto > 0, c.setsAfresh) << c.today << c.dmiflg << c.ifcflg;
    if (!c.setsAfresh) {
      EXPECT_NEAR(mv->facx2[1], 0.6, 1e-12) << c.today << c.dmiflg << c.ifcflg;
    }
  }

  // The second run day sets the intake for the target from the energy it needs.
  auto mv = Grower();
  mv->dmio[1] = "SPCADG";
  mv->runday = 2;
  mv->spltgn[1] = 500;
  mv->mem[1] = 8;
  intake(*mv);
  const double spmegn = (0.11 * 500 * 39.3 / 1000 + 0.17 * 500 * 23 / 1000) / 0.7;
  EXPECT_NEAR(mv->spmeto, spmegn + 8, 1e-12);
  EXPECT_NEAR(mv->dmip[1], (spmegn + 8) / 13.3, 1e-12);
  EXPECT_NEAR(mv->facx2[1], mv->dmip[1] / mv->pdmip, 1e-12);
}

TEST(Intake, IntervalModes) {
  struct Case {
    const char* mode;
    double dmip;
  };
  const Case cases[] = {
      {"MXLEAN", ((100 * 1.2 + 2 * 0.7) / 0.7) / 13.3},
      {"REPMAX", 25 * 1.2 / 13.3},
      {"XMAINT", std::pow(40, 0.75) * 1.3 * 0.5 / 14},
  };
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->dmio[1] = c.mode;
    mv->pbodnb[1] = 100;
    mv->intfc3[1] = 1.2;
    mv->intfc4[1] = 1.3;
    mv->menbo[1] = 2;
    mv->nbefic[1] = 0.7;
    mv->memxrp[1] = 25;
    mv->intrvl[1] = 7;
    mv->timflg = true;
    intake(*mv);
    EXPECT_NEAR(mv->dmip[1], std::min(c.dmip, mv->mxdmip), 1e-12) << c.mode;
    EXPECT_EQ(mv->xmbwts[1], 90) << c.mode;
    // Within the interval the intake holds.
    mv->timflg = false;
    mv->aged[1] = 96;
    mv->pbodnb[1] = 50;
    mv->memxrp[1] = 10;
    mv->lwt[1] = 30;
    intake(*mv);
    EXPECT_NEAR(mv->dmip[1], std::min(c.dmip, mv->mxdmip), 1e-12) << c.mode;
  }
}

TEST(Intake, FirstDaysLeaveTheStateModesIdle) {
  auto mv = Grower();
  mv->runday = 1;
  mv->dmio[1] = "MXLEAN";
  mv->dmipof[1] = 0.7;
  mv->wasted[1] = 0.01;
  mv->timflg = true;
  intake(*mv);
  EXPECT_EQ(mv->dmip[1], mv->mxdmip);
  EXPECT_EQ(mv->dmipof[1], 0.7);
  EXPECT_EQ(mv->wasted[1], 0.01);
  EXPECT_EQ(mv->pdmip, mv->pdmipg[1]);
}

TEST(Intake, SucklingPigletsGetMilk) {
  auto mv = Grower();
  mv->anstat = 0;
  mv->pigtypeindex = 2;
  mv->exist[2] = 1;
  mv->fedcvp = 14;
  mv->age[2] = 0.02;
  mv->aged[2] = 7;
  mv->weaned[2] = -21;
  mv->lwt[2] = 2.5;
  mv->mety[2] = 0.96;
  mv->dekj[2] = 15;
  mv->pmetot[2] = 2;
  mv->intfc2[2] = 1;
  mv->dmio[2] = "MILK";
  mv->dmipof[2] = 0.3;
  mv->lday[1] = 7;
  mv->milkk[1] = 40;
  mv->lsize = 10;
  intake(*mv);
  EXPECT_EQ(mv->mdmiz, 1);
  EXPECT_NEAR(mv->pdmim, 2 / 0.97 / 5.4, 1e-12);
  EXPECT_NEAR(mv->milkmx, 40 / 10.0 / 5.4, 1e-12);
  EXPECT_NEAR(mv->dmim[2], std::min(mv->pdmim, mv->milkmx), 1e-12);
  EXPECT_EQ(mv->dmipof[2], 0);
  EXPECT_EQ(mv->pdmipg[2], 0);
}

TEST(Intake, InvalidModeStopsTheRun) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  mv->dmio[1] = "adlib";
  intake(*mv);
  EXPECT_TRUE(mv->trmnat);
  ASSERT_EQ(messages.rows.size(), 1u);
  EXPECT_EQ(messages.rows[0], "MODE OF FEEDING (adlib) INVALID : RUN ABORTED.");
}

TEST(Intake, ArithmeticFault) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  mv->dekj[1] = 0;
  intake(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], StepFaultText("pigmod.intake"));
  EXPECT_NEAR(mv->pmet[1], 22, 1e-12);  // written before the fault
  EXPECT_FALSE(mv->trmnat);
}

// The first pre-run day of a 21 kg grower as the daily loop runs it: potentials, voluntary intake,
// maintenance, then the actual intake.
TEST(Intake, FirstDayOfAGrowerThroughPotentialsIntakeAndMaintenance) {
  auto owned = std::make_unique<TModelVar>();  // the record is large for the stack
  TModelVar& mv = *owned;
  CapturedMessages messages{mv};
  mv.SilentRun = true;
  mv.LogToFile = true;
  mv.startuploop = true;
  mv.runday = 1;
  mv.pigtypeindex = 1;
  mv.anstat = 1;
  mv.exist[1] = 1;
  mv.bwt[1] = 20;
  mv.lwt[1] = 21;
  mv.age[1] = 0.2;
  mv.aged[1] = 73;
  mv.wean = 28;
  mv.weaned[1] = 45;
  ReferenceGenotype(mv);
  mv.ParentGenotypes[1].BASMFA = 1.9;
  mv.ParentGenotypes[1].BASMFB = 0.75;
  mv.ParentGenotypes[1].EXFAC2 = 1;
  mv.ghmain = mv.hrdadl = mv.umntfc = mv.exfacu = 1;
  mv.disintakefac = mv.dismaintfac = mv.disactivityfac = 1;
  mv.mety[1] = 0.96;
  mv.kw[1] = 0.68;
  mv.dekj[1] = 14;
  mv.drymat[1] = 0.9;
  mv.intfc2[1] = mv.intfc5[1] = 1;
  mv.dmio[1] = "ADLIB";
  mv.fedwst[1] = 3;
  mv.en = 1;
  mv.npigs[1] = 10;
  mv.sdfac[1] = 0.05;
  mv.housg = "T";
  mv.bodypratio[1] = 1;

  potgro(mv);
  intake(mv);
  maint(mv);
  intakea(mv);

  EXPECT_NEAR(mv.ptkgn[1], 6.9246242904327, 1e-10);
  EXPECT_NEAR(mv.pmetot[1], 19.5788436104139, 1e-10);
  EXPECT_NEAR(mv.pdmipg[1], 1.4567591972034153, 1e-12);
  EXPECT_NEAR(mv.pdmipp[1], 1.341513112057445, 1e-12);
  EXPECT_NEAR(mv.pdmip, mv.pdmipg[1], 1e-15);
  EXPECT_NEAR(mv.ldmi[1], 1.282147560138958, 1e-12);
  EXPECT_NEAR(mv.dmip[1], 1.282147560138958, 1e-12);
  EXPECT_NEAR(mv.dmipof[1], 1.3206119869431268, 1e-12);
  EXPECT_NEAR(mv.pmeipm, 18.02993622605206, 1e-10);
  EXPECT_NEAR(mv.mem[1], 4.894710902603475, 1e-12);
  EXPECT_NEAR(mv.fhp, 3.9157687220827806, 1e-12);
  EXPECT_EQ(mv.limflg[1], 2);  // gut capacity below appetite
  EXPECT_EQ(mv.lmtlmt[2], "*");
  EXPECT_EQ(mv.tcdmip[1], 0);  // pre-run
  EXPECT_NEAR(mv.dmipofg[1], 1320.6119869431268, 1e-9);
  EXPECT_TRUE(messages.log.empty());
}

TEST(Intake, DeveloperLogStages) {
  const auto file = testsupport::MakeTempFolder("intake") / "Porvexlog.csv";
  auto mv = Grower();
  mv->RunLogFile = std::make_shared<std::ofstream>(file);
  intake(*mv);
  mv->RunLogFile->close();
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::vector<std::string> want = {"FIML 1438", "FIML 1637", "FIML 1755", "FIML 1811",
                                         "FIML 1850", "FIML 1870", "FIML 2367"};
  EXPECT_EQ(lines, want);
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace sidra
