/*
 * Checks how elpot turns a day's energy supply into deposition, tissue breakdown, mineral needs
 * and a sow's conceptus, udder and milk growth. The builders fill a model object with one day's
 * inputs, elpot overwrites its results in that object, and the tests compare them with values
 * worked out by hand. PregnantSow starts from the grower and switches it to a sow, so both share
 * their basic inputs. Some fields carry over from one day to the next, such as oldpla, conk1y,
 * udk1y and tcount, so a second call on the same object is a second day.
 */
#include "model/core/elpot.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/scripted.h"

namespace sidra {
namespace {

// A 50 kg grower on run day 10 whose metabolism gave 27 MJ ME, warm (no heat deficit).
std::unique_ptr<TModelVar> GrowerOnDay10() {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->pigtypeindex = 1;
  mv->anstat = 1;
  mv->runday = 10;
  mv->aged[1] = 60;
  tpgenotyperec& g = mv->ParentGenotypes[1];
  // With these coefficients and 50 kg the efficiency is 0.5 x exp(-0.01 x 50) + 2 = 2.3033. The
  // factors set to 1 further down leave the formulas unscaled.
  g.NBEFAC = 1;
  g.NBEFA = 0.5;
  g.NBEFB = -0.01;
  g.NBEFC = 2.0;
  g.NBFac2 = 0.7;
  mv->unbfc2 = 1;
  mv->nbefc1 = 1;
  mv->ghslop = 1;
  mv->ghintc = 1;
  mv->dispdepfac = 1;
  mv->payleannfac = 1;
  mv->ghphosfac = 1;
  mv->lwt[1] = 50;
  mv->metot[1] = 27;
  mv->mety[1] = 0.95;
  mv->dekj[1] = 14;
  mv->dmip[1] = 2;
  mv->mem[1] = 14;
  // A starting value only: elpot replaces it with 30.04 or 29.23 in the deposition test.
  mv->pbodnb[1] = 30;
  mv->oldpla[1] = 1.9;
  mv->endogn[1] = 2.1;
  mv->endfcn = 2.1;
  mv->endogp[1] = 0.05;
  mv->endfcp = 0.4;
  mv->pbodphosdep[1] = 8;
  mv->availp = 6;
  mv->digofmg = 0.3;
  mv->metotr = 99;  // a sow's supply; a grower leaves it alone
  return mv;
}

TEST(Elpot, GrowerDepositionLimitedByPotentialOrEnergy) {
  struct Case {
    double metot;
    double menbo;
    double pbodnb;
    double bodynb;
  };
  // Deposition is the smaller of the potential and (metot - menbo) x 2.3033. For 27 MJ the energy
  // would allow 39.64, so the potential of 30.04 holds; for 18 MJ it allows 18.29, below 29.23.
  const Case cases[] = {
      {27, 9.7883440558, 30.0357239513, 30.0357239513},   // protein potential limits
      {18, 10.0583907021, 29.2293279022, 18.2916333592},  // energy limits
  };
  for (const auto& c : cases) {
    auto mv = GrowerOnDay10();
    mv->metot[1] = c.metot;
    elpot(*mv);
    EXPECT_EQ(mv->metnb, c.metot);
    EXPECT_NEAR(mv->newpla, c.metot / 14, 1e-12);
    // The long-run plane moves 1 % a day towards today's: 0.99 x 1.9 + 0.01 x 1.9286 = 1.9003.
    EXPECT_NEAR(mv->oldpla[1], 0.99 * 1.9 + 0.01 * c.metot / 14, 1e-12);
    EXPECT_NEAR(mv->menbo[1], c.menbo, 1e-9) << c.metot;
    EXPECT_NEAR(mv->pbodnb[1], c.pbodnb, 1e-9) << c.metot;
    EXPECT_NEAR(mv->nbefic[1], 0.5 * std::exp(-0.5) + 2, 1e-12);
    EXPECT_NEAR(mv->bodynb, c.bodynb, 1e-9) << c.metot;
    EXPECT_EQ(mv->bodnb, mv->bodynb);
    EXPECT_EQ(mv->bodnbc, mv->bodynb);
    EXPECT_EQ(mv->tissue, 0);
    // The need is the deposition plus the two losses of 2.1 set in the builder.
    EXPECT_NEAR(mv->nreq[1], c.bodynb + 4.2, 1e-9) << c.metot;
    // A grower has no sow outputs and keeps the sow's supply as it was.
    EXPECT_EQ(mv->conk1 + mv->milkk1 + mv->udk1 + mv->cnbal1[1] + mv->milkn1[1], 0);
    EXPECT_EQ(mv->metotr, 99);
  }
  auto mv = GrowerOnDay10();
  elpot(*mv);
  EXPECT_NEAR(mv->phosbelim[1], 8.5662157942, 1e-9);
  EXPECT_EQ(mv->bodpb, 8);
  // Deposition 8 plus the losses 0.05 and 0.4. The energy limit of 8.57 lies above the potential
  // of 8, so the potential counts.
  EXPECT_NEAR(mv->phosreq[1], 8.45, 1e-12);
  EXPECT_NEAR(mv->phosreqindiet[1], 8.45 / 2 / 0.9, 1e-12);
  EXPECT_NEAR(mv->phosppnreqmnt[1], 6 / 8.45, 1e-12);
  EXPECT_FALSE(mv->ErrorReported);
}

// A pregnant sow on day 30 whose supply metotr is set (run day 1 keeps it).
std::unique_ptr<TModelVar> PregnantSow(double supply) {
  // Run day 1 matters: on a later day elpot works out metotr afresh and the supply passed in is
  // lost.
  auto mv = GrowerOnDay10();
  mv->anstat = 0;
  mv->parity = 2;
  mv->runday = 1;
  mv->pday[1] = 30;
  mv->metotr = supply;
  mv->pmetot[1] = 40;
  mv->pconk[1] = 4;
  mv->pcwtgn = 0.2;
  mv->pcnbal = 10;
  mv->pcpbal = 2;
  mv->conk1y[1] = 3;
  return mv;
}

TEST(Elpot, SowConceptusFollowsTheParabolicResponse) {
  struct Case {
    double supply;
    double conk1;
  };
  // With x = supply / 28 the response is 1 - (1 - x)^2 of the potential 4, held at 1 from x = 1. A
  // supply of 14 gives x = 0.5 and 0.75 x 4 = 3.
  const Case cases[] = {
      {28, 4},         // at 0.7 x pmetot the full potential
      {40, 4},         // above it too
      {14, 0.75 * 4},  // at half of it three quarters
      {0, 0.7 * 3},    // nothing: the larger of 1 % of the potential and 70 % of yesterday
  };
  for (const auto& c : cases) {
    auto mv = PregnantSow(c.supply);
    elpot(*mv);
    EXPECT_NEAR(mv->conk1, c.conk1, 1e-12) << c.supply;
    // Today's value is stored as yesterday's for the next call, where it sets the 70 % floor.
    EXPECT_NEAR(mv->conk1y[1], mv->conk1, 1e-12) << c.supply;
    EXPECT_NEAR(mv->cwtgn1, 0.2 * c.conk1 / 4, 1e-12) << c.supply;
    EXPECT_NEAR(mv->cnbal1[1], 10 * c.conk1 / 4, 1e-12) << c.supply;
    EXPECT_NEAR(mv->cpbal1[1], 2 * c.conk1 / 4, 1e-12) << c.supply;
    EXPECT_EQ(mv->metotr, c.supply);
  }
  auto small = PregnantSow(0);
  // Without a yesterday the 1 % floor is what remains: 0.01 x 4.
  small->conk1y[1] = 0;
  elpot(*small);
  EXPECT_NEAR(small->conk1, 0.04, 1e-12);
}

TEST(Elpot, FirstDaysKeepTheUnlimitedResponse) {
  auto first = PregnantSow(0);
  first->pday[1] = 1;
  elpot(*first);
  EXPECT_NEAR(first->conk1, 2.1, 1e-12);
  // On the first day of pregnancy yesterday's value is taken from conk2 and not from the 2.1 of
  // conk1.
  EXPECT_EQ(first->conk1y[1], first->conk2);
  EXPECT_EQ(first->conk2, 0);

  auto udder = PregnantSow(0);
  // Day 50 takes the conceptus off its first day, so the first-day rule is seen for the udder
  // alone.
  udder->pday[1] = 50;
  udder->uday[1] = 1;
  udder->pudk = 2;
  udder->puwtgn = 0.1;
  udder->udk1y[1] = 1;
  elpot(*udder);
  // 70 % of yesterday's 1 beats 1 % of the potential 2. The weight gain is scaled by the same 0.7
  // / 2.
  EXPECT_NEAR(udder->udk1, 0.7, 1e-12);
  EXPECT_EQ(udder->udk1y[1], udder->udk2);
  EXPECT_NEAR(udder->uwtgn1, 0.1 * 0.7 / 2, 1e-12);
}

TEST(Elpot, LactatingSowMilk) {
  auto mv = PregnantSow(34);  // 0.85 x 40
  // Pregnancy is switched off and lactation on, so the conceptus must come out as 0 while milk,
  // fat and nitrogen reach their potentials.
  mv->pday[1] = 0;
  mv->lday[1] = 10;
  mv->pmilkk[1] = 30;
  mv->pmilkg = 9;
  mv->pmilkn = 60;
  elpot(*mv);
  EXPECT_NEAR(mv->milkk1, 30, 1e-12);
  EXPECT_NEAR(mv->milkg1, 9, 1e-12);
  EXPECT_NEAR(mv->milkn1[1], 60, 1e-12);
  EXPECT_EQ(mv->conk1, 0);
}

TEST(Elpot, SowEnergyBalanceCountsDaysOfDeficit) {
  auto mv = PregnantSow(28);
  // Past run day 1 the supply of 28 is replaced by 39.3 x 0.1 + 27 = 30.93, enough for the full
  // conceptus of 4.
  mv->runday = 5;
  mv->bodft2[1] = 0.1;
  mv->tcount = 7;
  elpot(*mv);
  EXPECT_NEAR(mv->metotr, 39.3 * 0.1 + 27, 1e-12);
  // The need beyond intake is 14 + 7.41 - 27 = -5.59, so the balance is 3.93 + 5.59 = 9.52, a
  // surplus.
  EXPECT_NEAR(mv->metsrq, 14 + 4 / 0.54 - 27, 1e-12);
  EXPECT_NEAR(mv->metsav, 3.93, 1e-12);
  EXPECT_NEAR(mv->metsdf, 3.93 - mv->metsrq, 1e-12);
  EXPECT_EQ(mv->tcount, 6);  // no deficit: one down
  // The surplus day lowered the count to 6, so it is set back to show that a deficit does not take
  // it above 7.
  mv->tcount = 7;
  mv->mem[1] = 40;
  elpot(*mv);
  EXPECT_EQ(mv->tcount, 7);  // a deficit, held at 7
  EXPECT_NEAR(mv->metsdx, -mv->metsdf, 1e-12);
}

TEST(Elpot, EnergyForNutrientBalanceOfAColdAnimal) {
  struct Case {
    const char* what;
    double hpdifi;
    double limde;
    double l2;
    double metnb;
  };
  // M(L) = (L x 14 + 0) x 0.95 for an intake L.
  const Case cases[] = {
      {"warm", 0, 1.0, 1.0, 27},
      {"cold, eating below both limits", 1, 3.0, 2.5, 27},
      {"cold, both reached, the climate limit smaller", 1, 1.5, 1.0, 1.0 * 14 * 0.95},
      {"cold, both reached, the other limits smaller", 1, 1.0, 1.8, 1.0 * 14 * 0.95},
      {"cold, only the climate limit reached", 1, 2.5, 1.6, 1.6 * 14 * 0.95},
      {"cold, only the other limits reached", 1, 1.2, 2.4, 1.2 * 14 * 0.95},
  };
  for (const auto& c : cases) {
    auto mv = GrowerOnDay10();
    mv->hpdifi[1] = c.hpdifi;
    // The other limits are set to 9, out of the way, so that pdmipg alone decides limde.
    mv->intakelimitbymineral[1] = 9;
    mv->pdmipd[1] = mv->pdmipf[1] = mv->pdmipp[1] = 9;
    mv->pdmipg[1] = c.limde;
    // The climate limit is limdmi less dmicld, so the 0.3 added here is taken off again and leaves
    // l2.
    mv->limdmi[1] = c.l2 + 0.3;
    mv->dmicld[1] = 0.3;
    elpot(*mv);
    EXPECT_NEAR(mv->metnb, c.metnb, 1e-12) << c.what;
    EXPECT_EQ(mv->dummy, mv->metnb) << c.what;
  }
  // Housed growers ("T") and sows also take the space and group limits.
  auto housed = GrowerOnDay10();
  // Without a heat deficit the intake limits would not be applied and metnb would stay at 27.
  housed->hpdifi[1] = 1;
  housed->housg = "T";
  housed->intakelimitbymineral[1] = housed->pdmipd[1] = housed->pdmipf[1] = housed->pdmipp[1] = 9;
  housed->pdmipg[1] = 3;
  // The smallest limit, so it becomes limde: 1.4 x 14 x 0.95 = 18.62.
  housed->pdmiph[1] = 1.4;
  housed->pdmips[1] = 9;
  housed->limdmi[1] = 9;
  elpot(*housed);
  EXPECT_EQ(housed->limde, 1.4);
  EXPECT_NEAR(housed->metnb, 1.4 * 14 * 0.95, 1e-12);
}

TEST(Elpot, NoEnergyForBalanceUsesAFloorOnlyForThePlane) {
  auto mv = GrowerOnDay10();
  mv->metot[1] = -3;
  elpot(*mv);
  EXPECT_EQ(mv->metnb, -3);
  // The balance keeps its negative value, but the plane is computed from 0.001 so that it stays
  // above zero.
  EXPECT_NEAR(mv->newpla, 0.001 / 14, 1e-15);
}

TEST(Elpot, NegativeDepositionBreaksDownTissue) {
  auto mv = GrowerOnDay10();
  mv->metot[1] = 5;  // well below the maintenance offset
  elpot(*mv);
  // Asserted first, since the breakdown checks below only apply to a negative limit.
  ASSERT_LT(mv->nbelim[1], 0);
  EXPECT_EQ(mv->bodynb, mv->nbelim[1]);
  // bodynb carries the loss, while bodnb, the deposition, stops at 0. The loss reappears as
  // positive tissue, which releases minerals in fixed proportions.
  EXPECT_EQ(mv->bodnb, 0);
  EXPECT_EQ(mv->tissue, -mv->bodynb);
  EXPECT_NEAR(mv->tissuep, 0.234 * mv->tissue, 1e-12);
  EXPECT_NEAR(mv->tissuena, 0.0539 * mv->tissue, 1e-12);
  EXPECT_NEAR(mv->tissuepot, 0.0871 * mv->tissue, 1e-12);
  EXPECT_NEAR(mv->tissuemg, 0.0132 * mv->tissue, 1e-12);
  EXPECT_NEAR(mv->nreq[1], -mv->tissue + 4.2, 1e-12);
}

TEST(Elpot, MineralDepositionEfficiencies) {
  struct Case {
    double availna;
    double maxdep;
    double ratio;
    double efic;
  };
  // With no possible deposition or a negative supply the ratio is 0 and the efficiency 1, without
  // a division by zero. A ratio of 0.5 gives 1 - 0.1 x 0.0625 = 0.99375.
  const Case cases[] = {{3, 0, 0, 1}, {2, 1, 2, 0.8}, {1, 2, 0.5, 1 - 0.1 * 0.0625}, {-1, 2, 0, 1}};
  for (const auto& c : cases) {
    auto mv = GrowerOnDay10();
    mv->availna = c.availna;
    mv->maxbodnadep[1] = c.maxdep;
    elpot(*mv);
    EXPECT_NEAR(mv->availnamaxdepratio, c.ratio, 1e-12) << c.availna << "/" << c.maxdep;
    EXPECT_NEAR(mv->naefic[1], c.efic, 1e-12) << c.availna << "/" << c.maxdep;
  }
}

TEST(Elpot, PhosphorusSupplyRatio) {
  struct Case {
    double availp;
    double endogp;
    double ratio;
  };
  // 60 / 8.45 would be 7.1 and is cut to 3. With -20 the need is 8 - 20 + 0.4 = -11.6, which gives
  // the same upper value and not a negative ratio.
  const Case cases[] = {{6, 0.05, 6 / 8.45}, {60, 0.05, 3}, {6, -20, 3}};  // held at 3; a negative need gives 3
  for (const auto& c : cases) {
    auto mv = GrowerOnDay10();
    mv->availp = c.availp;
    mv->endogp[1] = c.endogp;
    elpot(*mv);
    EXPECT_NEAR(mv->phosppnreqmnt[1], c.ratio, 1e-9) << c.availp << " " << c.endogp;
  }
}

TEST(Elpot, ZeroMaintenanceIsADivisionFault) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  // The expected message and its answer are queued before elpot runs, and SilentRun goes off so
  // that the message is shown.
  script.ExpectMessage(dialogs::mrIgnore);
  auto mv = GrowerOnDay10();
  mv->SilentRun = false;
  mv->mem[1] = 0;
  // A marker value: finding it unchanged afterwards shows that the calculation stopped before
  // menbo.
  mv->menbo[1] = 5;
  elpot(*mv);
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0],
            "Porvex has encountered an error while running the model. Error probably caused by Divsion by zero due "
            "to possible missing nutrient data. (pigmod.elpot)");
  EXPECT_EQ(mv->metnb, 27);    // written before the fault
  EXPECT_EQ(mv->menbo[1], 5);  // not reached
}

}  // namespace
}  // namespace sidra
