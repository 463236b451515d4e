#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/bvcalc.h"
#include "model/core/constants.h"
#include "model/core/modelvar.h"
#include "tests/model/core/bvcalc_fixture.h"

namespace sidra {
namespace {

using bvfixture::kDiet;

// The balance tests' grower with yesterday's DE difference, fed an ample diet: ME 26.95 of a
// potential 31.6 MJ, intake capacity 2.2 kg DM, 30 g N of body deposition.
std::unique_ptr<TModelVar> Grower(double scale = 1.6) {
  auto mv = bvfixture::GrowerBalance(scale);
  mv->ddekjg = 0.5;
  return mv;
}

TEST(BvcalcDensities, GrowerEnergyRatiosAndDeDensities) {
  auto mv = Grower();
  bvcalc(*mv);
  const double metotl = (10 * 2.3 + 30) / 2.3;
  EXPECT_NEAR(mv->memxrp[1], 31.6, 1e-12);
  EXPECT_NEAR(mv->meratg, 26.95 / 31.6, 1e-12);
  EXPECT_NEAR(mv->metrl, 1, 1e-12);
  EXPECT_NEAR(mv->rqdekj, 31.6 / 0.9625 / 2.2, 1e-12);
  EXPECT_EQ(mv->ddekgy[1], 0.5);
  EXPECT_NEAR(mv->ddekjg, mv->rqdekj - 14, 1e-12);
  EXPECT_NEAR(mv->metotl, metotl, 1e-12);
  EXPECT_NEAR(mv->meratl, 26.95 / metotl, 1e-12);
  EXPECT_NEAR(mv->metlde, metotl, 1e-12);
  EXPECT_NEAR(mv->rqdekl, metotl / 0.9625 / 2.2, 1e-12);
  EXPECT_NEAR(mv->dekjmc, 28 / 2.2, 1e-12);
  EXPECT_NEAR(mv->dekjmg, 31.6 / 0.9625 / 2.2, 1e-12);
  EXPECT_NEAR(mv->dekjml, metotl / 0.9625 / 2.2, 1e-12);
  EXPECT_NEAR(mv->dekjmz, 14 / 0.9625 / 2.2, 1e-12);
  EXPECT_NEAR(mv->dekjmm, 31.6 / 0.9625 / 2.2, 1e-12);
  EXPECT_EQ(mv->mxnb[1], 30);  // the potential, below 31.6 x 2.3 - 10 x 2.3
  EXPECT_NEAR(mv->memxnb, metotl, 1e-12);
  EXPECT_NEAR(mv->metl, metotl, 1e-12);
}

TEST(BvcalcDensities, GrowerAminoAcidDensities) {
  auto mv = Grower();
  bvcalc(*mv);
  // First stage, of the day's requirement and supply.
  EXPECT_NEAR(mv->aareqc[aaLys], mv->amoreq[aaLys] * 146.2, 1e-12);
  EXPECT_NEAR(mv->avaade[aaLys], mv->amoreq[aaLys] * 146.2 / 28, 1e-12);
  EXPECT_NEAR(mv->avaakg[aaLys], mv->avaade[aaLys] * 14, 1e-12);
  EXPECT_NEAR(mv->aadep[aaLys], mv->avaaml[aaLys] * 146.2 / 28, 1e-12);
  EXPECT_NEAR(mv->aadep[21], 48 * 1.0687 / 28, 1e-12);
  EXPECT_EQ(mv->aareqc[21], 34.2);
  EXPECT_NEAR(mv->avaade[19], mv->avaade[8] + mv->avaade[17], 1e-15);
  // A grower's scenarios are all the requirement of the day's energy-limited deposition.
  EXPECT_NEAR(mv->amorms[aaLys], 0.10673617752, 1e-10);
  EXPECT_NEAR(mv->amorms[21], 34.2, 1e-12);
  for (int aa = 1; aa <= 21; ++aa) {
    EXPECT_EQ(mv->amormc[aa], mv->amorms[aa]) << aa;
    EXPECT_EQ(mv->amorq1[aa], mv->amorms[aa]) << aa;
    EXPECT_EQ(mv->amorq4[aa], mv->amorms[aa]) << aa;
    EXPECT_EQ(mv->aade2c[aa], mv->avaade[aa]) << aa;
    EXPECT_EQ(mv->aadf2c[aa], mv->aadefc[aa]) << aa;
    EXPECT_NEAR(mv->aadefc[aa], mv->avaade[aa] - mv->aadep[aa], 1e-15) << aa;
  }
  EXPECT_NEAR(mv->aadeg[aaLys], mv->amorqp[aaLys] * 146.2 / (31.6 / 0.9625), 1e-12);
  EXPECT_NEAR(mv->aadel[aaLys], mv->amorqp[aaLys] * 146.2 / (mv->metl / 0.9625), 1e-12);
  EXPECT_NEAR(mv->aade1o[aaLys], mv->amorq3[aaLys] * 146.2 / (14 / 0.9625), 1e-12);
  EXPECT_NEAR(mv->aadeg[20], mv->aadeg[9] + mv->aadeg[18], 1e-15);
  // The piglet's feed density is not worked out for pig type 1, except its nitrogen.
  EXPECT_EQ(mv->aadfpl[aaLys], 0);
  EXPECT_NEAR(mv->aadfpl[21], (34.2 - 57.6) / 28, 1e-12);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(mv->aadefc_ol[k], mv->aadefc[mv->aaordc[k]]) << k;
    EXPECT_EQ(mv->aaadqc_ol[k], mv->aaadqc[mv->aaordc[k]]) << k;
  }
}

std::unique_ptr<TModelVar> Sow(bool lactating) {
  auto mv = Grower(0.9);
  mv->anstat = 0;
  if (lactating)
    mv->lday[1] = 10;
  else
    mv->pday[1] = 60;
  mv->cnbal1[1] = 10;
  mv->unbal1 = 2;
  mv->pcnbal = 12;
  mv->punbal = 2;
  mv->bodnb = 0;
  mv->bodynb = 0;
  mv->bodnbc = 0;
  mv->pmesow = 50;
  mv->mlkpn1 = 5.5;
  mv->bfat[1] = 40;
  mv->bwt[1] = 180;
  return mv;
}

TEST(BvcalcDensities, ReproducingSowRatiosAndScenarios) {
  auto pregnant = Sow(false);
  pregnant->metsav = -5;
  pregnant->metsrq = 5;
  bvcalc(*pregnant);
  EXPECT_NEAR(pregnant->memxrp[1], 0.7 * 31.6, 1e-12);
  EXPECT_NEAR(pregnant->metrl, (26.95 - 5) / (26.95 + 5), 1e-12);
  EXPECT_NEAR(pregnant->meratg, pregnant->metrl, 1e-12);  // below 26.95 / 22.12
  EXPECT_NEAR(pregnant->rqdekj, 31.6 / 0.9625 / 2.2, 1e-12);
  EXPECT_NEAR(pregnant->amorq1[21], 10 + 2 + 4.2, 1e-12);
  EXPECT_NEAR(pregnant->amorq3[21], 12 + 2 + 4.2, 1e-12);
  EXPECT_NEAR(pregnant->amorq2[21], pregnant->bodnb2[1] + pregnant->amorq1[21], 1e-12);
  EXPECT_NEAR(pregnant->amorq3[aaLys], pregnant->amorq1[aaLys] + 2 * 0.05741 / 17.56, 1e-12);

  auto lactating = Sow(true);
  bvcalc(*lactating);
  EXPECT_NEAR(lactating->memxrp[1], 0.85 * 31.6, 1e-12);
  EXPECT_NEAR(lactating->rqdekj, 50 / 0.9625 / 2.2, 1e-12);  // the sow's lactation need
}

TEST(BvcalcDensities, ReproducingSowAdequacyIsCappedForSingleAminoAcids) {
  auto mv = Sow(false);
  for (int aa = 1; aa <= 18; ++aa) mv->avaadiet[1][aa] = kDiet[aa] * 40;
  bvcalc(*mv);
  for (int aa = 1; aa <= 18; ++aa) EXPECT_LE(mv->aaadqc[aa], 9.99) << aa;
  EXPECT_EQ(mv->aaadqc[aaLys], 9.99);
  EXPECT_GT(mv->aaadqc[19], 9.99);
  EXPECT_NEAR(mv->aaadqc[19], (mv->aapool[8] + mv->aapool[17]) / (mv->amorms[8] + mv->amorms[17]), 1e-12);
  EXPECT_NEAR(mv->avaade[aaLys], mv->amorms[aaLys] * 146.2 / 28, 1e-12);
}

TEST(BvcalcDensities, RequirementOfALargeBodyLossHoldsAFloor) {
  auto mv = Sow(false);
  mv->bodyn[1] = 1e5;  // bodnb2 = -0.01 x bodyn^1.1, about -3162 g N
  bvcalc(*mv);
  ASSERT_LT(mv->bodnb2[1], -3000);
  EXPECT_EQ(mv->amorq2[aaLys], 0.001);
  EXPECT_EQ(mv->amorq4[aaLys], 0.001);
  EXPECT_EQ(mv->amorq2[21], 0.001);
  EXPECT_NEAR(mv->amorq2[19], 0.002, 1e-15);  // the pair of two floors
  EXPECT_GT(mv->amorq1[aaLys], 0.001);
}

TEST(BvcalcDensities, PigletDeDensityForFeed) {
  struct Case {
    double dmip;
    double pmetot;
    double dekjmg;
  };
  const Case cases[] = {
      {0.005, 10, 0},  // hardly eating
      {0.5, 10, (10 - 5.4 * 1.0) / 0.9625 / 0.6},
      {0.5, 1e4, 99.9},  // a large need is held at 99.9
  };
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->pigtypeindex = 2;
    for (int aa = 1; aa <= 18; ++aa) mv->avaadiet[2][aa] = kDiet[aa];
    mv->dmip[2] = c.dmip;
    mv->dmim[2] = 1.0;
    mv->pmetot[2] = c.pmetot;
    mv->mety[2] = 0.9625;
    mv->ldmi[2] = 0.6;
    mv->detot[2] = 6;
    mv->metot[2] = 5.8;
    mv->mem[2] = 2;
    mv->nbefic[2] = 2;
    mv->menbo[2] = 1;
    mv->pbodnb[2] = 8;
    mv->endogn[2] = 0.4;
    mv->nreq[2] = 9;
    mv->nimilk = 8;
    mv->mdmiz = 0.6;
    mv->metlde = 20;  // left by pig type 1
    mv->rqdekj = 7.7;
    bvcalc(*mv);
    EXPECT_NEAR(mv->dekjmg, c.dekjmg, 1e-9) << c.dmip << " " << c.pmetot;
    EXPECT_NEAR(mv->dekjml, 20 / 0.9625 / 0.6, 1e-12);
    EXPECT_EQ(mv->rqdekj, 7.7);  // worked out for pig type 1 only
    EXPECT_EQ(mv->ddekgy[2], 0);
    EXPECT_LE(mv->aadeg[aaLys], 9.999);
    EXPECT_NEAR(mv->aadfpl[21], (9 - 8 - 57.6) / (0.4 * 6), 1e-12);
    const double milk = 0.0653743 * 8 * 0.98 * 6.25 / 130.5;
    EXPECT_NEAR(mv->aadfpl[aaLys], (mv->amoreq[aaLys] - milk - mv->aafeed[aaLys] * mv->totmol * c.dmip) / (0.4 * 6),
                1e-12);
    EXPECT_EQ(mv->aadfpl_ol[1], mv->aadfpl[mv->aaordc[1]]);
  }
}

TEST(BvcalcDensities, ZeroDivisorsKeepThePreviousValues) {
  auto mv = Grower();
  mv->ldmi[1] = 0;
  mv->nbefic[1] = 0;
  mv->rqdekj = 7.7;
  mv->dekjmc = 6.6;
  mv->metotl = 5.5;
  bvcalc(*mv);
  EXPECT_EQ(mv->rqdekj, 7.7);
  EXPECT_EQ(mv->dekjmc, 6.6);
  EXPECT_EQ(mv->metotl, 5.5);
  EXPECT_TRUE(std::isfinite(mv->dekjmg));
  EXPECT_TRUE(std::isfinite(mv->aadel[aaLys]));
}

}  // namespace
}  // namespace sidra
