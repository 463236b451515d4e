#include "model/core/bvcalc.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/bvcalc_detail.h"
#include "model/core/constants.h"
#include "model/core/elpot.h"
#include "model/core/metab.h"
#include "model/core/modelvar.h"
#include "tests/model/core/bvcalc_fixture.h"

namespace sidra {
namespace {

using bvfixture::GrowerBalance;
using bvfixture::kDiet;

Arr<double, 21> Values(std::initializer_list<std::pair<int, double>> set, double rest) {
  Arr<double, 21> v;
  v.fill(rest);
  for (auto [i, x] : set) v[i] = x;
  return v;
}

TEST(AaSearch, MinimumAndMaximumTieRules) {
  struct Case {
    const char* what;
    Arr<double, 21> values;
    double min;
    int minPos;
    double max;
    int maxPos;
  };
  const Case cases[] = {
      {"ties: the minimum takes the earlier, the maximum the later",
       Values({{12, 0.5}, {15, 0.5}, {11, 3}, {20, 3}}, 1), 0.5, 12, 3, 20},
      {"positions below 10 are no candidates", Values({{9, 0.01}, {3, 50}, {21, 0.9}}, 2), 0.9, 21, 2, 20},
      {"nothing below 1000 or reaching 0.0000001: position untouched", Values({}, 1e6), 1000, -1, 1e6, 21},
      {"all zero", Values({}, 0), 0, 10, 0.0000001, -1},
  };
  for (const auto& c : cases) {
    int32_t minPos = -1;
    int32_t maxPos = -1;
    EXPECT_EQ(MinAaSearch(c.values, minPos), c.min) << c.what;
    EXPECT_EQ(minPos, c.minPos) << c.what;
    EXPECT_EQ(MaxAaSearch(c.values, maxPos), c.max) << c.what;
    EXPECT_EQ(maxPos, c.maxPos) << c.what;
  }
}

TEST(AaOrder, SortingNeverMovesValuesAbove100Forward) {
  auto mv = std::make_unique<TModelVar>();
  Arr<int32_t, 21> seq;
  for (int i = 10; i <= 21; ++i) seq[i] = i;
  const Arr<double, 21> r = Values({{10, 5}, {11, 3}, {12, 200}, {13, 1}}, 150);
  bvdetail::SortByAdequacy(*mv, seq, r);
  const int expected[] = {13, 11, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21};
  for (int i = 10; i <= 21; ++i) EXPECT_EQ(seq[i], expected[i - 10]) << i;
}

TEST(AaOrder, EqualValuesTakeTheLaterPosition) {
  auto mv = std::make_unique<TModelVar>();
  Arr<int32_t, 21> seq;
  for (int i = 10; i <= 21; ++i) seq[i] = i;
  const Arr<double, 21> r = Values({{10, 2}, {14, 0.5}, {18, 0.5}}, 50);
  bvdetail::SortByAdequacy(*mv, seq, r);
  EXPECT_EQ(seq[10], 18);
  EXPECT_EQ(seq[11], 14);
  EXPECT_EQ(mv->newinx, 21);  // the last search that found one
}

TEST(AaOrder, CodesNameTheCandidatesInOrder) {
  auto mv = std::make_unique<TModelVar>();
  mv->ratiom = Values({{15, 0.6}, {19, 0.7}, {21, 0.8}}, 2);
  mv->bvflag = 0;
  bvdetail::OrderOfLimitation(*mv);
  EXPECT_EQ(mv->aaordc_code[1], "LYS");
  EXPECT_EQ(mv->aaordc_code[2], "P+T");
  EXPECT_EQ(mv->aaordc_code[3], "NIT");
  EXPECT_EQ(mv->aaordc[1], 15);
  EXPECT_EQ(mv->aaordg[1], 15);
  EXPECT_EQ(mv->aaordl[1], 15);
  for (int i = 10; i <= 21; ++i) EXPECT_EQ(mv->lmseqc[i], mv->lmseqm[i]) << i;

  // With a limit found, lmseqc follows that use's ratios.
  mv->bvflag = 2;
  mv->ratbod = Values({{13, 0.4}}, 5);
  bvdetail::OrderOfLimitation(*mv);
  EXPECT_EQ(mv->lmseqc[10], 13);
  EXPECT_EQ(mv->aaordc_code[1], "LYS");
}

TEST(AaBiologicalValue, LimitingAminoAcidAndItsRules) {
  struct Case {
    const char* what;
    double ratio15;  // pool / requirement shares for lysine
    double ratio13;  // and threonine; all others 1.5
    double bv2;
    int lmbv;
  };
  const Case cases[] = {
      {"lysine first", 0.6, 0.8, 0.6, 15},
      {"a tie names the later", 0.7, 0.7, 0.7, 15},
      {"all above 1: 1.0 and the previous lmbv", 1.2, 1.3, 1.0, 99},
      {"a negative value takes yesterday's", -0.5, 0.8, 0.8, 15},
  };
  for (const auto& c : cases) {
    auto mv = std::make_unique<TModelVar>();
    mv->pigtypeindex = 1;
    mv->bv2[1] = 0.8;
    mv->lmbv = 99;
    // Pool and requirement shaped so that ratbv[aa] is the wanted ratio: pool[aa] = 1 / 18 x ratio,
    // req[aa] = 1 / 18.
    for (int aa = 1; aa <= 18; ++aa) {
      const double ratio = aa == aaLys ? c.ratio15 : aa == aaThr ? c.ratio13 : 1.5;
      mv->faapol[aa] = ratio;
      mv->famorq[aa] = 1;
    }
    mv->faapol[21] = 1;
    mv->famorq[21] = 1;
    mv->ftotnr = 1;
    bvdetail::BiologicalValue(*mv, 1);
    EXPECT_NEAR(mv->ratbv[aaLys], c.ratio15, 1e-12) << c.what;
    EXPECT_NEAR(mv->bv2[1], c.bv2, 1e-12) << c.what;
    EXPECT_EQ(mv->lmbv, c.lmbv) << c.what;
    EXPECT_EQ(mv->bvy[1], 0.8) << c.what;
  }
}

TEST(AaBiologicalValue, ZeroRequirementNeverLimits) {
  auto mv = std::make_unique<TModelVar>();
  mv->pigtypeindex = 1;
  for (int aa = 1; aa <= 18; ++aa) mv->faapol[aa] = 1;
  mv->faapol[21] = 0;  // no pool total: shares 0
  mv->ftotnr = 0;      // no requirement total: shares 0, ratios never limit
  bvdetail::BiologicalValue(*mv, 1);
  EXPECT_EQ(mv->pool[aaLys], 0);
  EXPECT_EQ(mv->req[aaLys], 0);
  EXPECT_EQ(mv->ratiom[aaLys], 1000);
  EXPECT_EQ(mv->ratbv[aaLys], 1000);
  EXPECT_EQ(mv->bv2[1], 1.0);
}

TEST(Bvcalc, InitSetsTheBiologicalValueOfBothPigTypes) {
  auto mv = GrowerBalance(1.6);
  EXPECT_EQ(mv->bv2[1], 0.8);
  EXPECT_EQ(mv->bv2[2], 0.8);
  bvcalc(*mv);
  EXPECT_EQ(mv->bvy[1], 0.8);
}

TEST(Bvcalc, AmpleDietLeavesDepositionAlone) {
  auto mv = GrowerBalance(1.6);
  bvcalc(*mv);
  EXPECT_EQ(mv->bvflag, 0);
  EXPECT_EQ(mv->bodynb, 30);
  EXPECT_EQ(mv->bodnb, 30);
  EXPECT_NEAR(mv->aamole[aaLys], 9 * 1.6 / 146.2, 1e-15);
  EXPECT_NEAR(mv->avaaml[aaLys], 9 * 1.6 / 146.2 * 2, 1e-15);
  EXPECT_NEAR(mv->aanptn[1], mv->totaan / 24, 1e-15);
  EXPECT_NEAR(mv->availnraw, 48, 1e-12);
  EXPECT_NEAR(mv->availn, 48 * 1.0687, 1e-12);
  EXPECT_NEAR(mv->amoreq[aaLys], 0.10673617752, 1e-10);
  EXPECT_NEAR(mv->enamrq[aaLys], 0.00865531192, 1e-10);
  EXPECT_EQ(mv->amoreq[21], 34.2);
  EXPECT_EQ(mv->amorqp[21], 36.0);
  EXPECT_NEAR(mv->amoreq[19], mv->amoreq[8] + mv->amoreq[17], 1e-15);
  EXPECT_NEAR(mv->aaadqc[aaLys], mv->aapool[aaLys] / mv->amoreq[aaLys], 1e-15);
  EXPECT_NEAR(mv->bodreq[aaLys], 0.05741 * 30 / 17.56, 1e-15);
  // Faapol and famorq are the pool and requirement as they stand.
  EXPECT_EQ(mv->faapol[aaLys], mv->aapool[aaLys]);
  EXPECT_EQ(mv->famorq[21], mv->amoreq[21]);
  EXPECT_EQ(mv->aaordc_code[1], aacodes[mv->aaordc[1]]);
  EXPECT_LE(mv->bv2[1], 1.0);
}

TEST(Bvcalc, FirstLimitingAminoAcidCutsBodyDeposition) {
  auto mv = GrowerBalance(1.6);
  mv->avaadiet[1][aaLys] = 3;  // lysine short
  bvcalc(*mv);
  EXPECT_EQ(mv->bvflag, 2);
  EXPECT_EQ(mv->lmboda, 15);
  EXPECT_NEAR(mv->bodaa, 0.33018019942, 1e-10);
  EXPECT_NEAR(mv->bodynb, 0.33018019942 * 30, 1e-8);
  EXPECT_EQ(mv->bodnb, 30);  // the energy-limited value stays
  EXPECT_EQ(mv->lmbv, 15);
  EXPECT_LT(mv->bv2[1], 1.0);
  EXPECT_EQ(mv->aaordc_code[1], "LYS");
  EXPECT_EQ(mv->lmseqc[10], 15);
}

TEST(Bvcalc, EndogenousShortfallBreaksDownBody) {
  auto mv = GrowerBalance(0.02);
  mv->avaadiet[1][8] = 40;  // tyrosine plentiful: its surplus offsets phenylalanine in the pair
  mv->tissue = 1;
  bvcalc(*mv);
  EXPECT_EQ(mv->bvflag, 1);
  EXPECT_LT(mv->endaa, 1);
  EXPECT_GT(mv->tisctn, 0);
  EXPECT_NEAR(mv->bodnb, -1 - mv->tisctn, 1e-12);
  EXPECT_EQ(mv->bodynb, mv->bodnb);
  EXPECT_LT(mv->tsctne[8], 0);
  EXPECT_NEAR(mv->tsctne[19], mv->tsctne[8] + mv->tsctne[17], 1e-15);
  EXPECT_NEAR(mv->tsctne[mv->lmnend], mv->tisctn, 1e-15);
  for (int i = 10; i <= 21; ++i) EXPECT_EQ(mv->ratio[i], mv->ratend[i]) << i;
}

TEST(Bvcalc, DietWithoutAminoAcids) {
  auto mv = GrowerBalance(0);
  mv->nimilk = 10;
  bvcalc(*mv);
  EXPECT_EQ(mv->totmol, 0);
  EXPECT_EQ(mv->aafeed[aaLys], 0);
  EXPECT_EQ(mv->feedmw, 0);
  EXPECT_EQ(mv->feednm, 0);
  EXPECT_NEAR(mv->avaaml[aaLys], 0.0653743 * 10 * 0.98 * 6.25 / 130.5, 1e-15);
}

TEST(Bvcalc, NoAvailableNitrogenGivesNoAminoAcidShare) {
  auto mv = GrowerBalance();
  mv->avnfed[1] = 0;
  mv->aanptn[1] = 7;
  bvcalc(*mv);
  EXPECT_EQ(mv->aanptn[1], 0);
}

// A pregnant sow whose conceptus (40 g N) and udder (2 g N) the diet cannot fully supply.
std::unique_ptr<TModelVar> PregnantSowBalance(double bodyn) {
  auto mv = GrowerBalance(0.9);
  mv->anstat = 0;
  mv->pday[1] = 60;
  mv->cnbal1[1] = 40;
  mv->cpbal1[1] = 4;
  mv->unbal1 = 2;
  mv->bodnb = 0;
  mv->bodynb = 0;
  mv->bodyn[1] = bodyn;
  mv->mlkpn1 = 5.5;
  mv->milkpn = 5.5;
  mv->bfat[1] = 40;
  mv->bwt[1] = 180;
  return mv;
}

TEST(Bvcalc, ReproductionLimitedByTheBodyNitrogenTheSowMayLose) {
  auto probe = PregnantSowBalance(5);
  bvcalc(*probe);
  ASSERT_EQ(probe->bvflag, 3);
  ASSERT_GE(probe->endaa, 1);
  const double tsctnr = probe->tsctnr;
  ASSERT_GT(tsctnr, 0.001);

  struct Case {
    double repfc1;
    double repfc2;
    double mxtsctPerTsctnr;
    bool cut;
    double milkpn;
  };
  const Case cases[] = {
      {1.5, 0.6, 0.9, true, 5.5},  // 1 - 0.5 x 2 = 0, raised to 0.6
      {1.1, 0.8, 0.88, true, 5.5},
      {2.0, 0.6, 1.2, false, 5.5},     // enough to cover the shortfall
      {0.5, 0, 0.5, true, 5.5 * 0.9},  // less than the shortfall: the milk's nitrogen falls too
  };
  for (const auto& c : cases) {
    // bodnb2 = -0.01 x bodyn^1.1 is the most the sow may lose; chosen as repfc1 x tsctnr.
    auto mv = PregnantSowBalance(std::pow(100 * c.repfc1 * tsctnr, 1 / 1.1));
    bvcalc(*mv);
    EXPECT_EQ(mv->bvflag, 3) << c.repfc1;
    EXPECT_NEAR(mv->tsctnr, tsctnr, 1e-12) << c.repfc1;
    EXPECT_NEAR(mv->bodnb2[1], -c.repfc1 * tsctnr, 1e-9) << c.repfc1;
    EXPECT_NEAR(mv->repfc1, c.repfc1, 1e-9) << c.repfc1;
    if (c.repfc1 > 1) {
      EXPECT_NEAR(mv->repfc2, c.repfc2, 1e-9) << c.repfc1;
    }
    EXPECT_NEAR(mv->mxtsct, c.mxtsctPerTsctnr * tsctnr, 1e-9) << c.repfc1;
    EXPECT_NEAR(mv->repfac, c.mxtsctPerTsctnr, 1e-9) << c.repfc1;
    if (c.cut) {
      const double cutBy = (1 - c.mxtsctPerTsctnr) * tsctnr;
      EXPECT_NEAR(mv->cnnbal[1], std::max(0.0, 40 - cutBy), 1e-9) << c.repfc1;
      EXPECT_NEAR(mv->udnbal[1], std::max(0.0, 2 - cutBy), 1e-9) << c.repfc1;
      EXPECT_NEAR(mv->totiss, c.mxtsctPerTsctnr * tsctnr, 1e-9) << c.repfc1;
    } else {
      EXPECT_EQ(mv->cnnbal[1], 40) << c.repfc1;
      EXPECT_NEAR(mv->totiss, tsctnr, 1e-9) << c.repfc1;
    }
    EXPECT_NEAR(mv->milkpn, c.milkpn, 1e-9) << c.repfc1;
    EXPECT_EQ(mv->bodnb, 0) << c.repfc1;
    EXPECT_EQ(mv->cnpbal[1], 0) << c.repfc1 << ": left as it was";
    EXPECT_NEAR(mv->bodft2[1], (40 - 0.04 * 180) * 0.000001, 1e-15) << c.repfc1;
  }
}

TEST(Bvcalc, ReproductionWithoutNeedsIsFullySupplied) {
  auto mv = PregnantSowBalance(5);
  mv->cnbal1[1] = 0;
  mv->unbal1 = 0;
  mv->bodnb = 10;
  bvcalc(*mv);
  EXPECT_EQ(mv->ratrep[aaLys], 1000);
  EXPECT_EQ(mv->repaa, 1000);
  EXPECT_NE(mv->bvflag, 3);
  EXPECT_EQ(mv->cnpbal[1], 4);
  EXPECT_EQ(mv->udpbal[1], 0);
}

TEST(Bvcalc, LactatingSowMayLoseMoreBody) {
  auto mv = PregnantSowBalance(5);
  mv->pday[1] = 0;
  mv->lday[1] = 10;
  bvcalc(*mv);
  EXPECT_NEAR(mv->bodnb2[1], -8.0 * std::pow(5, 1.1), 1e-9);
  EXPECT_NEAR(mv->bodft2[1], (40 - 0.04 * 180) * 0.01, 1e-12);
}

// The day's three steps on one grower: with an ample diet protein deposition is what energy allows;
// with lysine short, lysine limits it and is named first.
std::unique_ptr<TModelVar> GrowerDay(double lysine) {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->pigtypeindex = 1;
  mv->anstat = 1;
  mv->runday = 20;
  mv->aged[1] = 80;
  mv->cpdf[1] = 0.18;
  mv->lipp[1] = 0.05;
  mv->ndfp[1] = 0.15;
  mv->dmdf[1] = 0.88;
  mv->dekj[1] = 14;
  mv->avnfed[1] = 26;
  mv->dmip[1] = 1.6;
  mv->disdigyfac = 1;
  mv->un[1] = 10;
  mv->kbalp[1] = 4;
  mv->kbalt[1] = 10;
  mv->mem[1] = 12;
  mv->ptkgn[1] = 14;
  mv->kw[1] = mv->kwy[1] = mv->kw1 = 0.68;
  mv->mety[1] = 0.96;
  mv->bodypratio[1] = 0.9;
  mv->bwt[1] = mv->lwt[1] = 50;
  mv->bprot[1] = 8;
  mv->endogn[1] = 2;
  mv->pbodnb[1] = 35;
  mv->nbefic[1] = 2.3;
  mv->menbo[1] = 10;
  mv->dietphos[1] = 0.006;
  mv->pavailphos[1] = 0.003;
  tpgenotyperec& g = mv->ParentGenotypes[1];
  g.NBEFAC = 1;
  g.NBEFA = 0.5;
  g.NBEFB = -0.01;
  g.NBEFC = 2.0;
  g.NBFac2 = 0.7;
  mv->unbfc2 = mv->nbefc1 = mv->ghslop = mv->ghintc = mv->dispdepfac = mv->payleannfac = mv->ghphosfac = 1;
  mv->oldpla[1] = 1.6;
  mv->gprofc = mv->sprofc = 1;
  mv->ldmi[1] = 2;
  for (int aa = 1; aa <= 18; ++aa) mv->avaadiet[1][aa] = kDiet[aa] * 1.6;
  mv->avaadiet[1][aaLys] = lysine;
  InitBvcalc(*mv);
  metab(*mv);
  elpot(*mv);
  bvcalc(*mv);
  return mv;
}

TEST(Bvcalc, DepositionLimitedByEnergyOrByTheFirstLimitingAminoAcid) {
  auto ample = GrowerDay(14.4);
  ASSERT_FALSE(ample->ErrorReported);
  EXPECT_LT(ample->nbelim[1], ample->pbodnb[1]);  // energy limits
  EXPECT_EQ(ample->bvflag, 0);
  EXPECT_EQ(ample->bodynb, ample->nbelim[1]);
  EXPECT_GT(ample->meratg, 0);

  auto short_ = GrowerDay(4);
  EXPECT_EQ(short_->bvflag, 2);
  EXPECT_EQ(short_->lmboda, 15);
  EXPECT_LT(short_->bodynb, short_->nbelim[1]);
  EXPECT_NEAR(short_->bodynb, short_->bodaa * short_->nbelim[1], 1e-12);
  EXPECT_EQ(short_->aaordc_code[1], "LYS");
  EXPECT_LT(short_->bv2[1], ample->bv2[1]);
}

}  // namespace
}  // namespace sidra
