#include "model/core/metab.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/scripted.h"

namespace sidra {
namespace {

// A grower of 50 kg on run day 5 eating 2 kg DM of a diet without anti-nutrients.
std::unique_ptr<TModelVar> GrowerOnDay5() {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->pigtypeindex = 1;
  mv->anstat = 1;
  mv->runday = 5;
  mv->aged[1] = 60;
  mv->cpdf[1] = 0.18;
  mv->lipp[1] = 0.05;
  mv->ndfp[1] = 0.15;
  mv->dmdf[1] = 0.88;
  mv->dekj[1] = 14.0;
  mv->avnfed[1] = 24;
  mv->dmip[1] = 2.0;
  mv->disdigyfac = 1;
  mv->un[1] = 12;
  mv->nbal[1] = 25;
  mv->kbalp[1] = 4;
  mv->kbalt[1] = 10;
  mv->mem[1] = 14;
  mv->ptkgn[1] = 12;
  mv->kw[1] = 0.68;
  mv->kwy[1] = 0.68;
  mv->kw1 = 0.68;
  mv->mety[1] = 0.9;
  mv->bodypratio[1] = 0.9;
  mv->bodynaratio[1] = 1;
  mv->bodypotratio[1] = 1;
  mv->bwt[1] = 50;
  mv->bprot[1] = 8;
  mv->endogn[1] = 2;
  mv->pbodnb[1] = 30;
  mv->nbefic[1] = 2.5;
  mv->menbo[1] = 14;
  mv->nblim[1] = 20;
  mv->nreq[1] = 28;
  mv->dietphos[1] = 0.006;
  mv->pavailphos[1] = 0.003;
  mv->dietsodium[1] = 0.002;
  mv->dietpotassium[1] = 0.008;
  mv->dietmagnesium[1] = 0.0015;
  return mv;
}

const char* const kMetabFault =
    "Porvex has encountered an error while running the model. Error probably caused by Divsion by zero due to "
    "possible missing nutrient data. (pigmod.metab)";

TEST(Metab, EnergyNitrogenAndPotentialsOfAKnownDay) {
  auto mv = GrowerOnDay5();
  metab(*mv);
  EXPECT_NEAR(mv->getot[1], 35.79, 1e-9);
  EXPECT_NEAR(mv->detot[1], 28.0, 1e-9);
  EXPECT_NEAR(mv->metot[1], 26.9548, 1e-9);
  EXPECT_NEAR(mv->mety[1], 0.9626714286, 1e-9);
  EXPECT_NEAR(mv->metyy[1], 0.9, 1e-12);
  EXPECT_NEAR(mv->dety[1], 0.7823414362, 1e-9);
  EXPECT_NEAR(mv->nipas, 57.6, 1e-9);
  EXPECT_NEAR(mv->availn, 48.0, 1e-9);
  EXPECT_NEAR(mv->faecn, 9.6, 1e-9);
  // Maintenance 15.84 MJ takes all protein energy and part of the carbohydrate.
  EXPECT_NEAR(mv->protf, 0, 1e-12);
  EXPECT_NEAR(mv->chof, 4.29065, 1e-9);
  EXPECT_NEAR(mv->lipf, 3.93, 1e-9);
  EXPECT_NEAR(mv->kw1, 0.7058941811, 1e-9);
  EXPECT_NEAR(mv->kwy[1], 0.68, 1e-12);
  EXPECT_NEAR(mv->kw[1], 0.6851788362, 1e-9);
  EXPECT_NEAR(mv->endogn[1], 2.1172074743, 1e-9);
  EXPECT_NEAR(mv->endiln, 3.5143607750, 1e-9);
  EXPECT_NEAR(mv->endfcn, 2.1086164650, 1e-9);
  EXPECT_NEAR(mv->digofpavailphos, 0.9228065045, 1e-9);
  EXPECT_NEAR(mv->availp, 5.5368390270, 1e-9);
  // pmemb uses yesterday's kw.
  EXPECT_NEAR(mv->pmemb, 12 / 0.68 + 14, 1e-9);
  EXPECT_NEAR(mv->pmetot[1], 12 / 0.68 + 14, 1e-9);
  EXPECT_NEAR(mv->pnreq[1], 34.2258239393, 1e-9);
  EXPECT_FALSE(mv->ErrorReported);
}

TEST(Metab, MissingDigestibleEnergyComesFromGrossEnergyAndStays) {
  auto mv = GrowerOnDay5();
  mv->dekj[1] = 0;
  metab(*mv);
  EXPECT_NEAR(mv->dekj[1], 1.36 * 17.895 - 12 * 0.15 - 7.52, 1e-9);
  EXPECT_NEAR(mv->detot[1], 2 * mv->dekj[1], 1e-9);
  const double kept = mv->dekj[1];
  metab(*mv);
  EXPECT_EQ(mv->dekj[1], kept);
}

TEST(Metab, FatDigestibilityIsBounded) {
  struct Case {
    bool satunsat;
    double ratio;
    double adj;
  };
  const Case cases[] = {{false, 5, 0.92}, {true, 0, 0.35}, {true, 2, 0.92}, {true, 1, 0.5}};
  for (const auto& c : cases) {
    auto mv = GrowerOnDay5();
    mv->simsatunsat = c.satunsat;
    mv->usfatratio[1] = c.ratio;
    metab(*mv);
    EXPECT_NEAR(mv->adjlipdigy, c.adj, 1e-12) << c.ratio;
    EXPECT_NEAR(mv->dekjfatdigyredn, 0.05 * (0.92 - c.adj) * 39.3, 1e-12) << c.ratio;
    EXPECT_NEAR(mv->depressioninfatdigpc, 100 * (0.92 - c.adj), 1e-9) << c.ratio;
  }
}

TEST(Metab, AntiNutrientFactors) {
  auto off = GrowerOnDay5();
  off->diettannin[1] = 0.002;
  off->diettia[1] = 0.003;
  metab(*off);
  EXPECT_EQ(off->tannindigyfac, 1);
  EXPECT_EQ(off->trypsininhdigyfac, 1);
  EXPECT_EQ(off->tiaendnfac, 1);
  EXPECT_EQ(off->antinutdigyfac, 1);
  EXPECT_EQ(off->dekjtanninredn + off->dekjtiaredn + off->dekjfatdigyredn, 0);
  EXPECT_NEAR(off->dekjan[1], 14, 1e-12);

  auto on = GrowerOnDay5();
  on->simtannin = true;
  on->simtia = true;
  on->diettannin[1] = 0.002;
  on->diettia[1] = 0.003;
  metab(*on);
  const double tan = 0.8 + 0.2 * std::exp(-0.7 * 2 - 0.2);
  const double tia = 0.85 + 0.15 * std::exp(-0.4 * 3);
  EXPECT_NEAR(on->tannindigyfac, tan, 1e-12);
  EXPECT_NEAR(on->trypsininhdigyfac, tia, 1e-12);
  EXPECT_NEAR(on->antinutdigyfac, tan + tia - 1, 1e-12);
  EXPECT_NEAR(on->dekjtanninredn, 0.024 * 6.25 * (1 - tan) * 23, 1e-12);
  EXPECT_NEAR(on->tiaendnfac, 2.05, 1e-12);
  EXPECT_NEAR(on->increaseendogenousn, (on->endfcn - on->endfcn / 2.05) * 1000, 1e-6);
  on->diettia[1] = 0.02;  // 1 + 0.35 x 20, held at 4
  metab(*on);
  EXPECT_EQ(on->tiaendnfac, 4);
}

TEST(Metab, FirstRunDay) {
  auto mv = GrowerOnDay5();
  mv->runday = 1;
  mv->kw1 = 0.61;
  mv->protm = -5;
  metab(*mv);
  EXPECT_NEAR(mv->metot[1], 0.96 * 28, 1e-12);
  EXPECT_EQ(mv->kw1, 0.61);  // no energy partition
  EXPECT_EQ(mv->protm, -5);
  EXPECT_NEAR(mv->endfcnbas, 0.45 * std::pow(50, 1.05), 1e-9);
  EXPECT_NEAR(mv->endiln, mv->endfcnbas / 0.6, 1e-12);
  EXPECT_EQ(mv->phosppnreqmnt[1], 1);
  EXPECT_EQ(mv->phosppnreqmnt[2], 1);
  EXPECT_EQ(mv->ndenfc, 1);
}

TEST(Metab, MetabolisableRatioOnFarrowingDayAndItsFloor) {
  auto farrowing = GrowerOnDay5();
  farrowing->pday[1] = 115;
  farrowing->mety[1] = 0.8;
  metab(*farrowing);
  EXPECT_EQ(farrowing->mety[1], 0.8);

  auto low = GrowerOnDay5();
  low->un[1] = 300;  // metot well below 0.75 x detot
  metab(*low);
  EXPECT_EQ(low->mety[1], 0.75);
}

TEST(Metab, EfficiencyOfEnergyDeposition) {
  struct Case {
    const char* what;
    double mem;
    double kbalp;
    double kbalt;
    double kw1;
  };
  const Case cases[] = {
      {"maintenance above all energy", 100, 4, 10, 0.7},
      {"protein only", 14, 5, 5, 0.54},
      {"lipid only", 14, 0, 6, 0.74},
      {"nothing deposited (kbalt 0 is no fault)", 14, 0, 0, 0.7},
      {"protein lost, nothing gained", 14, -2, -3, 0.7},
  };
  for (const auto& c : cases) {
    auto mv = GrowerOnDay5();
    mv->mem[1] = c.mem;
    mv->kbalp[1] = c.kbalp;
    mv->kbalt[1] = c.kbalt;
    metab(*mv);
    EXPECT_NEAR(mv->kw1, c.kw1, 1e-12) << c.what;
    EXPECT_NEAR(mv->kw[1], 0.68 + (c.kw1 - 0.68) / 5, 1e-12) << c.what;
    EXPECT_FALSE(mv->ErrorReported) << c.what;
  }
  auto starved = GrowerOnDay5();
  starved->mem[1] = 100;
  metab(*starved);
  EXPECT_EQ(starved->protf + starved->chof + starved->lipf, 0);
}

TEST(Metab, DigestibilityOfAvailablePhosphorus) {
  struct Case {
    uint8_t hormone;
    double r;
    double dig;
  };
  const Case cases[] = {
      {0, 0.5, 1 - 0.057 * 0.5},
      {0, 0.7, 0.972},
      {0, 1.0, 0.972 - 0.55 * std::pow(0.3, 1.5)},
      {1, 0.5, 1 - 0.035 * 0.5},
      {1, 0.9, 0.96 - 0.55 * std::pow(0.1, 1.5)},
      {0, 3.0, 0.05},  // 0.972 - 0.55 x 2.3^1.5 is below the floor
  };
  for (const auto& c : cases) {
    auto mv = GrowerOnDay5();
    mv->GrowthHormoneState = c.hormone;
    mv->bodypratio[1] = c.r;
    metab(*mv);
    EXPECT_NEAR(mv->digofpavailphos, c.dig, 1e-12) << c.r;
    EXPECT_NEAR(mv->phosavailability, c.dig * 0.003 / 0.006 * 100, 1e-9) << c.r;
  }
}

TEST(Metab, BodyPhosphorusOutOfRangeWarnsAndGoesOn) {
  struct Case {
    double r;
    const char* text;
  };
  const Case cases[] = {
      {-0.5,
       "pigmod error calculating digofpavailphos : bodypratio[1] is negative at -0.5 power equation will "
       "not function"},
      {1.2,
       "pigmod error calculating digofpavailphos : bodypratio[1] is larger than 1 at 1.2 power equation will "
       "not function"},
  };
  for (const auto& c : cases) {
    dialogs::ScriptedDialogs script;
    dialogs::DialogServiceScope scope(script);
    script.ExpectMessage(dialogs::mrIgnore);
    auto mv = GrowerOnDay5();
    mv->SilentRun = false;
    mv->bodypratio[1] = c.r;
    metab(*mv);
    ASSERT_EQ(script.MessageTexts().size(), 1u) << c.r;
    EXPECT_EQ(script.MessageTexts()[0], c.text);
    EXPECT_EQ(mv->bodypratio[1], c.r);
    EXPECT_GT(mv->pmetot[1], 0) << "the step went on";
  }
  auto negative = GrowerOnDay5();
  negative->bodypratio[1] = -0.5;
  metab(*negative);
  EXPECT_NEAR(negative->digofpavailphos, 1 + 0.057 * 0.5, 1e-12);  // the linear branch
}

TEST(Metab, EndogenousNitrogenFactorTestsThePigletsAge) {
  auto grower = GrowerOnDay5();  // aged[2] stays 0 in a grower run
  grower->nblim[1] = 3.5;
  metab(*grower);
  EXPECT_EQ(grower->ndenfc, 1);
  auto sow = GrowerOnDay5();
  sow->aged[2] = 10;
  sow->nblim[1] = 3.5;
  metab(*sow);
  EXPECT_NEAR(sow->ndenfc, 4 * 3.5 / 28 + 0.2, 1e-12);
}

TEST(Metab, EndogenousNitrogenHasAFloor) {
  auto mv = GrowerOnDay5();
  mv->aged[2] = 10;
  mv->nblim[1] = -100;  // ndenfc far below 0
  mv->endogn[1] = 0;
  metab(*mv);
  EXPECT_LT(mv->ndenfc, 0);
  EXPECT_NEAR(mv->endogn[1], 0.0375 * std::pow(50, 0.75), 1e-12);
}

TEST(Metab, FirstDayAfterWeaningClearsTheMilkPotential) {
  auto mv = GrowerOnDay5();
  mv->postwn = 1;
  mv->pmilkk[1] = 20;
  mv->pconk[1] = 5.4;
  metab(*mv);
  EXPECT_EQ(mv->pmilkk[1], 0);
  EXPECT_NEAR(mv->pmetot[1], 10 + mv->pmemb, 1e-9);
}

TEST(Metab, DivisionFaultStopsTheStepAndIsReported) {
  struct Case {
    const char* what;
    void (*spoil)(TModelVar&);
  };
  const Case cases[] = {
      {"empty diet: zero gross energy", [](TModelVar& m) { m.cpdf[1] = m.lipp[1] = m.ndfp[1] = m.dmdf[1] = 0; }},
      {"no phosphorus in the diet", [](TModelVar& m) { m.dietphos[1] = 0; }},
      {"zero nitrogen requirement",
       [](TModelVar& m) {
         m.aged[2] = 10;
         m.nreq[1] = 0;
       }},
  };
  for (const auto& c : cases) {
    dialogs::ScriptedDialogs script;
    dialogs::DialogServiceScope scope(script);
    script.ExpectMessage(dialogs::mrIgnore);
    auto mv = GrowerOnDay5();
    mv->SilentRun = false;
    c.spoil(*mv);
    metab(*mv);
    ASSERT_EQ(script.MessageTexts().size(), 1u) << c.what;
    EXPECT_EQ(script.MessageTexts()[0], kMetabFault) << c.what;
    EXPECT_NEAR(mv->detot[1], 28, 1e-9) << c.what << ": written before the fault";
    EXPECT_EQ(mv->pmetot[1], 0) << c.what << ": not reached";
  }
  auto empty = GrowerOnDay5();
  empty->cpdf[1] = empty->lipp[1] = empty->ndfp[1] = empty->dmdf[1] = 0;
  metab(*empty);
  EXPECT_EQ(empty->mety[1], 0.9);  // the fault came at dety, before mety
  EXPECT_EQ(empty->availn, 0);
  EXPECT_TRUE(empty->ErrorReported);
}

}  // namespace
}  // namespace sidra
