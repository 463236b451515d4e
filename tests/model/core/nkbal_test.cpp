#include "model/core/nkbal.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "balance_fixture.h"
#include "message_capture.h"
#include "model/core/bvcalc.h"
#include "model/core/constants.h"
#include "model/core/modelvar.h"
#include "model/core/normaldistribution.h"

namespace sidra {
namespace {

std::string NkbalFault(const std::string& label) {
  return "ERROR - Porvex has encountered an error while running the model. Error probably caused by Divsion by "
         "zero due to possible missing nutrient data. (pigmod.nkbal) " +
         label;
}

// A lactating sow with her udder: 30 of the 40 g of milk nitrogen asked for, half the udder's.
std::unique_ptr<TModelVar> LactatingSow() {
  auto mv = SowAfterBvcalc();
  mv->lday[1] = 5;
  mv->uday[1] = 5;
  mv->milkn2[1] = 30;
  mv->milkn1[1] = 40;
  mv->milkpn = 8;
  mv->mlkpn1 = 8;
  mv->milkk1 = 20;
  mv->milkg1 = 10;
  mv->udnbal[1] = 2;
  mv->unbal1 = 4;
  mv->upbal1 = 1;
  mv->uwtgn1 = 0.04;
  mv->udk1 = 1.2;
  mv->udmlkp1 = 1;
  mv->milkp[1] = 11.55;  // yesterday's deposited milk phosphorus, as today's request
  return mv;
}

TEST(Nkbal, GrowerBalancesOfAKnownDay) {
  auto mv = GrowerAfterBvcalc();
  CapturedMessages messages{*mv};
  mv->aaadqc_ol[1] = 1;
  nkbal(*mv);
  EXPECT_TRUE(messages.log.empty());
  EXPECT_NEAR(mv->nblim[1], 32, 1e-12);
  EXPECT_NEAR(mv->nalim[1], 1.8, 1e-12);
  EXPECT_NEAR(mv->potlim[1], 9, 1e-12);
  EXPECT_NEAR(mv->nbdif[1], 3, 1e-12);
  EXPECT_NEAR(mv->nbal[1], 20, 1e-12);
  EXPECT_NEAR(mv->nbaladj_variation[1], ExpectedCappedNormalAt(100, 20, 2), 1e-12);
  EXPECT_LT(mv->nbaladj_variation[1], 20);
  // A run whose outputs do not take the varied balance leaves it at the balance, the rest the same.
  auto unread = GrowerAfterBvcalc();
  unread->aaadqc_ol[1] = 1;
  unread->nbaladjread = false;
  nkbal(*unread);
  EXPECT_EQ(unread->nbaladj_variation[1], unread->nbal[1]);
  EXPECT_EQ(unread->ndep[1], mv->ndep[1]);
  EXPECT_EQ(unread->phosreq[1], mv->phosreq[1]);
  EXPECT_NEAR(mv->ndep[1], 25, 1e-12);
  EXPECT_NEAR(mv->availphosb, 5.55, 1e-12);
  EXPECT_NEAR(mv->phosreq[1], 4.45, 1e-12);
  EXPECT_NEAR(mv->phosreqonenergy[1], 4.45 / 30, 1e-12);
  EXPECT_NEAR(mv->phosreqpercent[1], 0.2225, 1e-12);
  EXPECT_NEAR(mv->adjphosreq[1], 4.45, 1e-12);
  EXPECT_NEAR(mv->adjpotreq[1], 12.4, 1e-12);
  EXPECT_NEAR(mv->nbratc[1], 25.0 / 35, 1e-12);
  EXPECT_NEAR(mv->nbratm, 0.625, 1e-12);
  EXPECT_NEAR(mv->aipreq, 109.375, 1e-9);
  EXPECT_NEAR(mv->aiprqe, 7.8125, 1e-9);
  EXPECT_NEAR(mv->aipsup, 100, 1e-9);
  EXPECT_NEAR(mv->cpreq, 136.71875, 1e-9);
  EXPECT_NEAR(mv->cpsupe, 0.18 / 14, 1e-12);
  EXPECT_NEAR(mv->aaret[aaLys], 20 * aabodyc[aaLys] / 17.56 / 0.2, 1e-12);
  EXPECT_NEAR(mv->aaret[21], 0.5, 1e-12);
  EXPECT_NEAR(mv->amorqc[21], 25, 1e-12);
  EXPECT_NEAR(mv->aadec[21], 25.0 / 30, 1e-12);
  EXPECT_EQ(mv->aadepl[21], 0);  // mdmiz 1
}

TEST(Nkbal, MineralDepositionCoversOrCutsTheRequests) {
  auto mv = GrowerAfterBvcalc();
  nkbal(*mv);
  // Phosphorus, sodium and magnesium are covered: deposited as asked, the ratio not capped at 1.
  EXPECT_NEAR(mv->phosdep[1], 4, 1e-12);
  EXPECT_NEAR(mv->phosadequacy[1], 6 / 4.45, 1e-12);
  EXPECT_NEAR(mv->phossurplus, 2, 1e-12);
  EXPECT_NEAR(mv->nadep[1], 1, 1e-12);
  EXPECT_NEAR(mv->naadequacy[1], 1.8 / 1.08, 1e-12);
  EXPECT_NEAR(mv->nasurplus, 1, 1e-12);
  EXPECT_NEAR(mv->mgdep[1], 0.3, 1e-12);
  EXPECT_NEAR(mv->mgadequacy[1], 2, 1e-12);
  // Potassium falls short: the obligatory 0.4 g is taken first, the body gets the rest.
  EXPECT_NEAR(mv->mineraltotreq[3], 12.4, 1e-12);
  EXPECT_NEAR(mv->mineralprodavail[3], 8.6, 1e-12);
  EXPECT_NEAR(mv->potadequacy[1], 8.6 / 12, 1e-12);
  EXPECT_NEAR(mv->potdep[1], 8.6, 1e-12);
  EXPECT_NEAR(mv->potsurplus, 1.4, 1e-12);
}

TEST(Nkbal, NothingRequiredGivesTheRatioOne) {
  auto mv = GrowerAfterBvcalc();
  mv->endogmg[1] = 0;
  mv->endfcmg = 0;
  mv->maxbodmgdep[1] = 0;
  nkbal(*mv);
  EXPECT_EQ(mv->mgadequacy[1], 1);
  EXPECT_EQ(mv->mgdep[1], 0);
}

TEST(Nkbal, AShortMineralIsCutInOneProportionForEveryProductiveUse) {
  auto mv = LactatingSow();
  nkbal(*mv);
  EXPECT_NEAR(mv->milkp1[1], 11.55, 1e-12);
  EXPECT_NEAR(mv->udpbal1, 0.5, 1e-12);
  const double a = 5.55 / 17.05;
  EXPECT_NEAR(mv->phosadequacy[1], a, 1e-12);
  EXPECT_NEAR(mv->phosdep[1], 4 * a, 1e-12);
  EXPECT_NEAR(mv->milkp[1], 11.55 * a, 1e-12);
  EXPECT_NEAR(mv->udpbal[1], 0.5 * a, 1e-12);
  EXPECT_NEAR(mv->udmlkp, 1 * a, 1e-12);
  EXPECT_NEAR(mv->cnpbal[1], 0, 1e-12);
  // What is deposited is the supply less the obligatory losses, which are never cut.
  EXPECT_NEAR(mv->phosdep[1] + mv->milkp[1] + mv->udpbal[1] + mv->udmlkp, 6 - 0.45, 1e-12);

  // The requirement counts yesterday's deposited milk: with none, the day's milk is deposited in full.
  auto first = LactatingSow();
  first->milkp[1] = 0;
  nkbal(*first);
  EXPECT_GE(first->phosadequacy[1], 1);
  EXPECT_NEAR(first->milkp[1], 11.55, 1e-12);
}

TEST(Nkbal, MilkFollowsTheAminoAcidCutAndIsNeverAboveItsPotential) {
  struct Case {
    double milkn2;
    double milkk;
    double milkg;
    double nbratl;
  };
  const Case cases[] = {{30, 15, 7.5, 0.75}, {50, 20, 10, 1.25}};
  for (const auto& c : cases) {
    auto mv = LactatingSow();
    mv->milkn2[1] = c.milkn2;
    mv->cmilkg[1] = 100;
    nkbal(*mv);
    EXPECT_NEAR(mv->milkn[1], c.milkn2, 1e-12) << c.milkn2;
    EXPECT_NEAR(mv->milkk[1], c.milkk, 1e-12) << c.milkn2;
    EXPECT_NEAR(mv->milkg[1], c.milkg, 1e-12) << c.milkn2;
    EXPECT_NEAR(mv->cmilkg[1], 100 + c.milkg, 1e-12) << c.milkn2;
    EXPECT_NEAR(mv->nbratl[1], c.nbratl, 1e-12) << c.milkn2;
    EXPECT_NEAR(mv->milkna1, 0.34 * c.milkg, 1e-12) << c.milkn2;
  }
  auto mv = LactatingSow();
  nkbal(*mv);
  EXPECT_NEAR(mv->udwtgn[1], 0.02, 1e-12);
  EXPECT_NEAR(mv->udkbal[1], 0.6, 1e-12);
  EXPECT_NEAR(mv->udn[1], 2, 1e-12);
  EXPECT_NEAR(mv->nbratu, 0.5, 1e-12);
}

TEST(Nkbal, AGrowerLeavesConceptusUdderAndMilkAlone) {
  auto mv = GrowerAfterBvcalc();
  mv->pday[1] = 50;  // even a pregnancy count is not looked at
  mv->lday[1] = 5;
  mv->conwt[1] = 3;
  mv->cnkbal[1] = 1.5;
  mv->cmilkg[1] = 40;
  mv->milkn[1] = 2;
  mv->udwt[1] = 1;
  nkbal(*mv);
  EXPECT_EQ(mv->conwt[1], 3);
  EXPECT_EQ(mv->cnkbal[1], 1.5);
  EXPECT_EQ(mv->cmilkg[1], 40);
  EXPECT_EQ(mv->udwt[1], 1);
  EXPECT_NEAR(mv->ndep[1], 25 + 2, 1e-12);  // the milk nitrogen as it stood
  EXPECT_EQ(mv->cnpbal[1], 0);
  EXPECT_EQ(mv->udpbal[1], 0);
}

TEST(Nkbal, TheLitterIsBornOnDay115OfPregnancy) {
  int lookups = 0;
  auto mv = SowAfterBvcalc();
  mv->Services->GenotypeLookup = [&lookups](TModelVar&, int pt, char sex, int genotypenum) {
    ++lookups;
    EXPECT_EQ(pt, 2);
    EXPECT_EQ(sex, 'F');
    EXPECT_EQ(genotypenum, 7);
  };
  mv->pday[1] = 115;
  mv->cnnbal[1] = 10;
  mv->cnbal1[1] = 20;
  mv->conk1 = 4;
  mv->conn[1] = 100;
  mv->cwtgn1 = 0.2;
  mv->conwt[1] = 19.9;
  mv->cpbal1[1] = 2;
  mv->lsizeb = 12;
  mv->pconk[1] = 3;
  mv->pcnbal = 9;
  mv->milkpn = 8;
  mv->nbratc[1] = 0.3;
  nkbal(*mv);

  EXPECT_EQ(lookups, 1);
  EXPECT_NEAR(mv->brthwt, 1.0, 1e-12);
  EXPECT_NEAR(mv->lwt[2], 1.0, 1e-12);
  EXPECT_NEAR(mv->ilwt[2], 1.0, 1e-12);
  EXPECT_NEAR(mv->bwt[2], 0.95, 1e-12);
  EXPECT_NEAR(mv->bfat[2], 0.0126 * 0.95, 1e-12);
  EXPECT_NEAR(mv->bprot[2], 0.122 * 0.95, 1e-12);
  EXPECT_NEAR(mv->bodyk[2], 39.3 * 0.0126 * 0.95 + 23 * 0.122 * 0.95, 1e-12);
  EXPECT_NEAR(mv->bodyn[2], 0.122 * 0.95 / 6.25, 1e-12);
  EXPECT_NEAR(mv->bodymg[2], 0.26 * 0.95 / 1000, 1e-15);
  EXPECT_EQ(mv->bodypratio[2], 1);
  EXPECT_EQ(mv->born[2], 1);
  EXPECT_NEAR(mv->age[2], 1.0 / 365, 1e-15);
  EXPECT_NEAR(mv->utwtm, 2.8, 1e-12);
  EXPECT_NEAR(mv->cnpbal1, 1, 1e-12);  // the day's conceptus minerals before birth
  for (double x : {mv->pconk[1], mv->conk1, mv->cnkbal[1], mv->cnbal1[1], mv->cnnbal[1], mv->cnprot[1], mv->conn[1],
                   mv->cwtgn1, mv->conwtgn[1], mv->pcnbal, mv->milkpn, mv->cnwtgn[1]})
    EXPECT_EQ(x, 0);
  EXPECT_EQ(mv->nbratc[1], 0.3);  // not recomputed while pregnant
}

TEST(Nkbal, ColdTakesNitrogenFromTheBalance) {
  struct Case {
    double cf;
    double dnbcld;
  };
  const Case cases[] = {{0, 0}, {2, 0}, {3.5, 0.5 * (14 * 2.5 + 20)}};
  for (const auto& c : cases) {
    auto mv = GrowerAfterBvcalc();
    mv->cf = c.cf;
    nkbal(*mv);
    EXPECT_NEAR(mv->dnbcld, c.dnbcld, 1e-12) << c.cf;
    EXPECT_NEAR(mv->nbal[1], 20 - c.dnbcld, 1e-12) << c.cf;
    EXPECT_LE(mv->nbratc[1], 1) << c.cf;
  }
}

TEST(Nkbal, BalanceRatioIsAtMostOne) {
  auto mv = GrowerAfterBvcalc();
  mv->nreq[1] = 20;
  nkbal(*mv);
  EXPECT_EQ(mv->nbratc[1], 1);
}

TEST(Nkbal, PigletDepositionDensitiesAreBounded) {
  auto mv = SowAfterBvcalc();
  CapturedMessages messages{*mv};
  mv->pigtypeindex = 2;
  for (auto* a : {&mv->naefic, &mv->potefic, &mv->mgefic, &mv->endogp, &mv->endogna, &mv->endogpot, &mv->endogmg,
                  &mv->maxbodnadep, &mv->maxbodpotdep, &mv->maxbodmgdep, &mv->endogn})
    (*a)[2] = (*a)[1];
  mv->bv2[2] = 0.8;
  mv->nreq[2] = 10;
  mv->pnreq[2] = 10;
  mv->detot[2] = 5;
  mv->dmip[2] = 0.1;
  mv->dekj[2] = 15;
  mv->mdmiz = 0.5;
  mv->nimilk = 100;
  for (int aa = 1; aa <= 21; ++aa) mv->amoreq[aa] = aa % 2 == 0 ? 1000 : 0;
  nkbal(*mv);
  for (int aa = 1; aa <= 21; ++aa) {
    EXPECT_GE(mv->aadepl[aa], 0) << aa;
    EXPECT_LE(mv->aadepl[aa], 9.99) << aa;
  }
  EXPECT_EQ(mv->aadepl[2], 9.99);
  EXPECT_EQ(mv->aadepl[1], 0);
  EXPECT_EQ(mv->aadepl[21], 0.001);  // less nitrogen retained than the milk's
  EXPECT_TRUE(messages.log.empty());
}

TEST(Nkbal, AZeroDivisorIsReportedWithTheLabelReached) {
  struct Case {
    const char* what;
    void (*set)(TModelVar&);
    bool sow;
    const char* label;
  };
  const Case cases[] = {
      {"no digestible energy", [](TModelVar& mv) { mv.detot[1] = 0; }, false, "(nkbal.12)"},
      {"no milk potential", [](TModelVar& mv) { mv.milkn1[1] = 0; }, true, "(nkbal.8)"},
      {"no productive need while short",
       [](TModelVar& mv) {
         mv.phosdep1 = 0;
         mv.availp = 0.1;
       },
       false, "(nkbal.14 ..depositing Phos)"},
      {"no energy content", [](TModelVar& mv) { mv.dekj[1] = 0; }, false, "(nkbal.18)"},
  };
  for (const auto& c : cases) {
    auto mv = c.sow ? LactatingSow() : GrowerAfterBvcalc();
    CapturedMessages messages{*mv};
    c.set(*mv);
    nkbal(*mv);
    ASSERT_EQ(messages.log.size(), 1u) << c.what;
    EXPECT_EQ(messages.log[0], NkbalFault(c.label)) << c.what;
  }
}

TEST(Bodkbal, EnergyBalanceAndHeatWithTheClimateOff) {
  auto mv = GrowerAfterBvcalc();
  mv->hpdifm = 0.5;
  mv->un[1] = 10;
  bodkbal(*mv);
  EXPECT_NEAR(mv->mep, 14, 1e-12);
  EXPECT_NEAR(mv->kbalt[1], 9.3, 1e-12);
  EXPECT_NEAR(mv->hpkbal, 4.2, 1e-12);
  EXPECT_NEAR(mv->eunfib, 0.432 * 0.15 * 2 + 0.133, 1e-12);
  EXPECT_NEAR(mv->hphot[1], 14 + 4.2 + 0.432 * 0.15 * 2 + 0.133, 1e-12);
  EXPECT_EQ(mv->hphotm, mv->hphot[1]);
}

TEST(Bodkbal, TheClimateModelKeepsItsHeatProduction) {
  auto mv = GrowerAfterBvcalc();
  mv->clmat = 'Y';
  mv->hphot[1] = 99;
  mv->hphotm = 98;
  mv->cnkbal[1] = 0.54;
  mv->milkk[1] = 0.7;
  bodkbal(*mv);
  EXPECT_EQ(mv->hphot[1], 99);
  EXPECT_EQ(mv->hphotm, 98);
  EXPECT_NEAR(mv->mefoet[1], 1, 1e-12);
  EXPECT_NEAR(mv->melact[1], 1, 1e-12);
  EXPECT_NEAR(mv->mep, 12, 1e-12);
}

}  // namespace
}  // namespace sidra
