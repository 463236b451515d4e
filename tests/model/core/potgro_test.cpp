/*
 * Checks potgro, the step that sets a pig's starting body composition and its potential daily
 * gains of energy, nitrogen and minerals. Missing body fat is estimated first, from the weight
 * curve or from a P2 measurement, then held above a lower bound; protein, body energy and the
 * potentials build on it, so an error in the fat shows up in all later results. The second half
 * covers the payleanon response, whose start day, dose step and carry-over live in the model
 * between calls and so need the days run in order.
 */
#include "model/core/potgro.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "grower_fixture.h"
#include "message_capture.h"
#include "model/core/modelvar.h"

namespace sidra {
namespace {

// A 20 kg grower on its first day: no body composition yet, the P2-versus-body-fat relationship 1.
std::unique_ptr<TModelVar> Grower(double w = 20) {
  // ReferenceGenotype supplies the growth parameters, so a test that changes ParentGenotypes does
  // so after calling this helper. The protein deposition of 0.15 drives the mineral deposits.
  auto mv = GrowerOnDay20();
  mv->bwt[1] = w;
  mv->lwt[1] = w * 1.05;
  mv->aged[1] = 70;
  ReferenceGenotype(*mv);
  mv->pdep[1] = 0.15;
  mv->endogp[1] = 0.5;
  mv->endfcp = 0.2;
  return mv;
}

TEST(Potgro, FirstDayOfAKnownGrower) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  potgro(*mv);
  EXPECT_NEAR(mv->bfat[1], 1.2736038958882, 1e-12);
  EXPECT_NEAR(mv->bprot[1], 3.5229898757498, 1e-12);
  // Body energy is 39.3 MJ per kg of fat plus 23 per kg of protein: 39.3 x 1.2736 + 23 x 3.5230 =
  // 131.08. Body nitrogen is protein / 6.25.
  EXPECT_NEAR(mv->bodyk[1], 131.08140025065, 1e-10);
  EXPECT_NEAR(mv->bodyn[1], 0.56367838011996, 1e-12);
  EXPECT_NEAR(mv->bodyp[1], 0.10476627804338, 1e-12);
  EXPECT_EQ(mv->cumpbodphosdep[1], mv->bodyp[1]);
  EXPECT_NEAR(mv->bodynaratio[1], 6.81 / 5.703, 1e-12);
  EXPECT_NEAR(mv->bodypotratio[1], 14.5 / 11.82, 1e-12);
  EXPECT_NEAR(mv->bodymgratio[1], 1, 1e-12);
  // Both potentials slow down as the body nears maturity: 1.2 x 20^0.6 x (3000 - 131.08) / 3000
  // for energy, and 5 x 20^0.55 x (40 - 0.5637) / 40 for nitrogen in grams.
  EXPECT_NEAR(mv->ptkgn[1], 6.9246242904327, 1e-10);
  EXPECT_NEAR(mv->pbodnb[1], 25.607837806516, 1e-10);
  EXPECT_NEAR(mv->pbodphosdep[1], 4.8716055193680, 1e-10);
  // The fat potential is the energy left after protein: 25.608 g nitrogen is 0.16005 kg protein,
  // or 3.681 MJ, and 6.925 - 3.681 = 3.243 MJ. Divided by 39.3 that is 0.0825 kg of fat.
  EXPECT_NEAR(mv->pfkgn[1], 3.2434976057461, 1e-10);
  EXPECT_NEAR(mv->pfdep, 0.082531745693285, 1e-12);
  // The requirement is the deposit plus the endogenous losses set in Grower: 4.8716 + 0.5 + 0.2.
  EXPECT_NEAR(mv->pphosreq[1], 5.5716055193680, 1e-10);
  EXPECT_NEAR(mv->pbodpotdep[1], 14.2 * 0.15, 1e-12);
  EXPECT_NEAR(mv->maxbodnadep[1], 8.4 * 0.15, 1e-12);
  EXPECT_EQ(mv->ghphosfac, 1.0);
  EXPECT_EQ(mv->payleanfac1, 1.0);
  EXPECT_EQ(mv->payleanfac2, 1.0);
  EXPECT_TRUE(messages.log.empty());
}

TEST(Potgro, GrowthHormoneRaisesPhosphorusAndMagnesiumDeposition) {
  auto mv = Grower();
  mv->GrowthHormoneState = 1;
  potgro(*mv);
  EXPECT_EQ(mv->ghphosfac, 1.5);
  EXPECT_NEAR(mv->pbodphosdep[1], 1.5 * 4.8716055193680, 1e-10);
  EXPECT_NEAR(mv->pbodmgdep[1], 1.5 * 1.377 * 0.15, 1e-12);
  // Only the potential deposit is scaled by 1.5; the maximum keeps its unscaled value.
  EXPECT_NEAR(mv->maxbodmgdep[1], 1.377 * 0.15, 1e-12);
}

TEST(Potgro, StartingFatAndProteinBounds) {
  struct Case {
    const char* what;
    int rel;
    double a1, a2, a3;
    double bfat, bprot;
    double wantfat, wantprot;
  };
  // A bfat or bprot of 0 counts as not given and is estimated, whereas a given value is only
  // raised to its bound. A wantprot of -1 means that the exact protein is not compared, only the
  // general bound at the end of the loop.
  const Case cases[] = {
      // 20 kg pigs; curve value -0.17 - 0.25 + 0.2 + 0.005 sqrt(933) is below 0.0126 x 20.
      {"relationship 1 held at 1.26 % of the body", 1, 0.01, 0.005, 0, 0, 0, 0.252, -1},
      {"relationships 2..20 held at 6.85 %", 7, 0.01, 0.005, 33, 0, 0, 1.37, -1},
      {"given fat below the bound is raised", 1, 0.15, 0.08, 0, 0.1, 0, 0.252, -1},
      {"given protein below 15.3 % of the fat-free body is raised", 1, 0.15, 0.08, 0, 2, 1, 2, 0.153 * 18},
      {"given protein above the bound stays", 1, 0.15, 0.08, 0, 2, 4, 2, 4},
  };
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->ParentGenotypes[1].P2BFRL = static_cast<uint8_t>(c.rel);
    mv->ParentGenotypes[1].A1 = c.a1;
    mv->ParentGenotypes[1].A2 = c.a2;
    mv->a3 = c.a3;
    mv->bfat[1] = c.bfat;
    mv->bprot[1] = c.bprot;
    potgro(*mv);
    EXPECT_NEAR(mv->bfat[1], c.wantfat, 1e-12) << c.what;
    if (c.wantprot >= 0) {
      EXPECT_NEAR(mv->bprot[1], c.wantprot, 1e-12) << c.what;
    }
    EXPECT_GE(mv->bprot[1], 0.153 * (20 - mv->bfat[1]) - 1e-12) << c.what;
  }
}

TEST(Potgro, StartingFatFromP2) {
  struct Case {
    const char* what;
    int rel;
    double w, p2, pma, pmb, pmc, pmd;
    double want;
  };
  // The expected fat is a percentage root times body weight for the cubic cases: 0.5 x 15 + 0.001
  // x 15^3 = 7.5 + 3.375 = 10.875, so 15 % of 80 kg is 12 kg. In the last case the constant term
  // is pma - P2 = 80 - 5 = 75, and of the roots -50, 10 and 150 only 10 is a possible percentage.
  const Case cases[] = {
      // A x^2 + B x + c = 0 with A = 1, B = 12, c = -10.
      {"relationship 1, the quadratic", 1, 50, 10, 0, 0.2, 0.0004, 1, (std::sqrt(184.0) - 12) / 2},
      // P2 = 0.5 y + 0.001 y^3 has one real root: y = 15 % at P2 10.875.
      {"one real root (Cardano)", 2, 80, 10.875, 0, 0.5, 0, 0.001, 0.15 * 80},
      // 0.001 (y - 10)(y - 150)(y + 50) = 0: the root within 0..100 %.
      {"three real roots", 3, 80, 5, 80, -6.5, -0.11, 0.001, 0.10 * 80},
  };
  for (const auto& c : cases) {
    auto mv = Grower(c.w);
    CapturedMessages messages{*mv};
    mv->ParentGenotypes[1].P2BFRL = static_cast<uint8_t>(c.rel);
    mv->p2[1] = c.p2;
    mv->ap2pma[c.rel] = c.pma;
    mv->ap2pmb[c.rel] = c.pmb;
    mv->ap2pmc[c.rel] = c.pmc;
    mv->ap2pmd[c.rel] = c.pmd;
    potgro(*mv);
    EXPECT_NEAR(mv->bfat[1], c.want, 1e-9) << c.what;
    EXPECT_FALSE(mv->trmnat) << c.what;
    EXPECT_TRUE(messages.log.empty()) << c.what;
  }
}

TEST(Potgro, UnusableRelationshipStopsTheRun) {
  {
    auto mv = Grower();
    CapturedMessages messages{*mv};
    // Relationships run from 1 to 20, so 21 is the first number past the end.
    mv->ParentGenotypes[1].P2BFRL = 21;
    potgro(*mv);
    EXPECT_TRUE(mv->trmnat);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0], "WARNING - Invalid P2 vs Body Fat relationship21 specified - Halting!");
    // The stop flag does not cut the step short: the fat still gets its lower bound, 1.26 % of 20
    // kg.
    EXPECT_NEAR(mv->bfat[1], 0.252, 1e-12);  // the day goes on
  }
  {
    // 0.001 (y + 50)(y - 150)(y - 200) = 0 has no root within 0..100 %.
    auto mv = Grower(80);
    CapturedMessages messages{*mv};
    mv->ParentGenotypes[1].P2BFRL = 4;
    mv->p2[1] = 5;
    // pma includes the P2 value that is subtracted again: 1505 - 5 = 1500 = 0.001 x 50 x 150 x
    // 200.
    mv->ap2pma[4] = 1505;
    mv->ap2pmb[4] = 12.5;
    mv->ap2pmc[4] = -0.3;
    mv->ap2pmd[4] = 0.001;
    potgro(*mv);
    EXPECT_TRUE(mv->trmnat);
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0], "P2 vs Body Fat relationship 4 gives no body fat between 0 and 100 % - Halting!");
    EXPECT_EQ(messages.log[0], "ERROR - " + messages.rows[0]);
  }
}

TEST(Potgro, ZeroBaseWarnings) {
  auto mv = Grower(50);
  CapturedMessages messages{*mv};
  mv->ParentGenotypes[1].P2BFRL = 2;  // a3 comes from the body-composition step: here 0
  potgro(*mv);
  ASSERT_FALSE(messages.log.empty());
  EXPECT_EQ(messages.log[0], "WARNING - Warning # 4  (pigmod)");
  // After the warning the fat falls back to the 6.85 % bound for relationships above 1, here 3.425
  // kg.
  EXPECT_NEAR(mv->bfat[1], 0.0685 * 50, 1e-12);
}

TEST(Potgro, PotentialEnergyGainAtAndAboveMatureBodyEnergy) {
  struct Case {
    double bodyk;
    double sign;
  };
  // The factor (3000 - bodyk) / 3000 is 0 at maturity and -0.1 at 3300, so a body above its mature
  // energy gets a negative potential rather than one held at 0. The body energy given here is kept
  // because fat and protein are given too.
  const Case cases[] = {{3000, 0}, {3300, -1}, {2000, 1}};
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->bfat[1] = 2;
    mv->bprot[1] = 3.5;
    mv->bodyk[1] = c.bodyk;
    potgro(*mv);
    if (c.sign == 0) {
      EXPECT_EQ(mv->ptkgn[1], 0) << c.bodyk;
    } else {
      EXPECT_GT(mv->ptkgn[1] * c.sign, 0) << c.bodyk;
    }
  }
}

TEST(Potgro, ArithmeticFaultIsReportedOnceAndTheDayGoesOn) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  // The energy potential divides by the mature body energy, so a 0 here raises the fault part-way
  // through the step.
  mv->ParentGenotypes[1].MBODYK = 0;
  potgro(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], StepFaultText("pigmod.potgro"));
  EXPECT_NEAR(mv->bfat[1], 1.2736038958882, 1e-12);  // written before the fault
  EXPECT_EQ(mv->pbodnb[1], 0);                       // not reached
  EXPECT_FALSE(mv->trmnat);
}

// Paylean from 80 kg: 5 mg/kg, then 7.5 from day 20 and 10 from day 40 on Paylean.
std::unique_ptr<TModelVar> OnPaylean() {
  auto mv = Grower(75);
  mv->bfat[1] = 12;
  mv->bprot[1] = 12;
  mv->payleanon = true;
  mv->payleanbasis = 'W';
  mv->payleanstart = 80;
  mv->payleanndose = 3;
  mv->payleandoseday[1] = 0;
  mv->payleandoseday[2] = 20;
  mv->payleandoseday[3] = 40;
  mv->payleandose[1] = 5;
  mv->payleandose[2] = 7.5;
  mv->payleandose[3] = 10;
  mv->payleaneffec = 1;
  mv->payleanresp = mv->payleanfatresp = mv->payleannfac = 1;
  mv->payleannewrate = true;
  mv->sex[1] = 'F';
  return mv;
}

TEST(Potgro, PayleanWeightStart) {
  auto mv = OnPaylean();
  const double lwt[] = {78, 79.9, 80, 81, 82, 83};
  // -1 stands for not started. The start weight is inclusive: 79.9 kg does not start the count, 80
  // kg does, and that day is day 0.
  const int days[] = {-1, -1, 0, 1, 2, 3};
  for (int i = 0; i < 6; ++i) {
    mv->aged[1] = 100 + i;
    mv->lwt[1] = lwt[i];
    PayleanResponse(*mv);
    EXPECT_EQ(mv->payleandays, days[i]) << lwt[i];
  }
  // The age is stored at the start, so later days are counted from it and not from the weight.
  EXPECT_EQ(mv->payleanstartage, 102);
}

TEST(Potgro, PayleanDoseSchedule) {
  struct Case {
    int ndose;
    int day;
    double dose;
    int doseday;
    int since;
  };
  // A dose holds from its own day on: day 19 still has 5, day 20 has 7.5. Doses beyond
  // payleanndose are ignored, so with two doses day 45 stays at 7.5, 25 days after the change.
  const Case cases[] = {
      {3, 0, 5, 0, 0},    {3, 19, 5, 0, 19},    {3, 20, 7.5, 20, 0},
      {3, 45, 10, 40, 5}, {2, 45, 7.5, 20, 25}, {1, 45, 5, 0, 45},
  };
  for (const auto& c : cases) {
    auto mv = OnPaylean();
    mv->payleanndose = c.ndose;
    mv->payleanstartage = 100;
    mv->aged[1] = 100 + c.day;
    EXPECT_EQ(PayleanDoseNow(*mv), c.dose) << c.ndose << " " << c.day;
    EXPECT_EQ(PayleanDoseDayNow(*mv), c.doseday) << c.ndose << " " << c.day;
    EXPECT_EQ(PayleanDaysSinceDose(*mv), c.since) << c.ndose << " " << c.day;
    // Day 0 counts as a change as well, since the first dose begins then.
    EXPECT_EQ(PayleanDoseChangedToday(*mv), c.since == 0) << c.ndose << " " << c.day;
    // Only the helper functions have run here, so they update payleandays themselves.
    EXPECT_EQ(mv->payleandays, c.day);
  }
  auto mv = OnPaylean();
  mv->payleanstartage = 100;
  mv->aged[1] = 125;
  EXPECT_EQ(PayleanRampDays(*mv), 10.0 * 10 / 30);  // (30 - 20) x 10 / 30
  mv->payleandoseday[2] = 33;
  EXPECT_EQ(PayleanRampDays(*mv), 10);  // before the second dose day: (30 - 0) x 10 / 30
}

TEST(Potgro, PayleanEffectiveDose) {
  // The second dose from day 5 counts at once before day 10 on Paylean.
  auto early = OnPaylean();
  early->payleandoseday[2] = 5;
  // Setting the started flag and start age by hand skips the weight-based start.
  early->payleanstarted = true;
  early->payleanstartage = 100;
  early->aged[1] = 107;
  PayleanResponse(*early);
  EXPECT_EQ(early->payleaneffdose, 7.5);

  // A change on day 12: the step is (7.5 - 5) x (1.55 - 0.055 x 12) and 14/16 of the dose before carries.
  auto change = OnPaylean();
  change->payleandoseday[2] = 12;
  change->payleanstarted = true;
  change->payleanstartage = 100;
  // Each day is run in turn because the carry-over builds on the dose of the days before. On day
  // 12 the result is 2.225 + 4.375 = 6.6, between the old dose of 5 and the new 7.5.
  for (int t = 0; t <= 12; ++t) {
    change->aged[1] = 100 + t;
    change->lwt[1] = 81 + t;
    PayleanResponse(*change);
  }
  EXPECT_NEAR(change->payleandosestep, 2.5 * 0.89, 1e-12);
  EXPECT_NEAR(change->payleancarry, 5 * 14 / 16.0, 1e-12);
  EXPECT_NEAR(change->payleaneffdose, 2.5 * 0.89 + 5 * 14 / 16.0, 1e-12);
  EXPECT_TRUE(change->payleannewrate);
  EXPECT_NEAR(change->payleanwindow, 0.9, 1e-12);
}

TEST(Potgro, PayleanScalesThePotentials) {
  auto off = OnPaylean();
  off->payleanon = false;
  off->lwt[1] = 90;
  potgro(*off);
  EXPECT_EQ(off->payleanfac1, 1);
  EXPECT_EQ(off->payleanfac2, 1);
  // The reference values are the same formulas as in FirstDayOfAKnownGrower, at 75 kg; the live
  // weight of 90 kg only serves the start rule.
  const double ptkgn = 1.2 * std::pow(75, 0.6) * (3000 - off->bodyk[1]) / 3000;
  const double pbodnb = 1000 * 0.005 * std::pow(75, 0.55) * (40 - off->bodyn[1]) / 40;
  EXPECT_NEAR(off->ptkgn[1], ptkgn, 1e-10);
  EXPECT_NEAR(off->pbodnb[1], pbodnb, 1e-10);

  // Day 0 on Paylean at 5 mg/kg for a female: the protein response moves half-way to its target.
  auto on = OnPaylean();
  on->lwt[1] = 90;
  potgro(*on);
  const double target = 1 + 0.55 * (1 - std::exp(-0.15 * 5));
  EXPECT_NEAR(on->payleanmaxresp, target, 1e-12);
  // The response starts at 1, and with a target of about 1.290 the first day gives about 1.145.
  // Nitrogen gain is scaled by this at once, while the energy potential is unchanged because the
  // fat response is still 1 on day 0.
  EXPECT_NEAR(on->payleanresp, (1 + target) / 2, 1e-12);
  EXPECT_NEAR(on->pbodnb[1], pbodnb * on->payleanresp, 1e-10);
  const double floor = std::exp(-0.5) * 5 * 0.001667 + 0.1 * std::exp(-1.25) + 0.9;
  EXPECT_NEAR(on->payleanfatresp, 1, 1e-12);  // exp(0) (1 - floor) + floor
  EXPECT_NEAR(on->payleanfatfloor, floor, 1e-12);
  EXPECT_NEAR(on->ptkgn[1], ptkgn, 1e-10);
  EXPECT_EQ(on->payleanfac1, 1);  // no days on Paylean yet
  EXPECT_NEAR(on->payleanmax2, 0.075 * (1 - std::exp(-0.25)), 1e-12);
  EXPECT_NEAR(on->payleannfac, on->payleanresp, 1e-12);
}

}  // namespace
}  // namespace sidra
