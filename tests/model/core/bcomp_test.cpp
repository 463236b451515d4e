#include "model/core/bcomp.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "balance_fixture.h"
#include "message_capture.h"
#include "model/core/modelvar.h"

namespace sidra {
namespace {

// The grower after nkbal and bodkbal: 20 g nitrogen and 10 MJ retained, P2 equal to the body fat
// per cent, one buyer.
std::unique_ptr<TModelVar> GrowerAfterBalances() {
  auto mv = GrowerAfterBvcalc();
  mv->nbal[1] = 20;
  mv->kbalt[1] = 10;
  mv->phosdep[1] = 4;
  mv->pbodphosdep[1] = 5;
  mv->nadep[1] = 1;
  mv->potdep[1] = 8;
  mv->mgdep[1] = 0.3;
  mv->nblim[1] = 27;
  mv->nreq[1] = 36;
  mv->p2bfrl = 2;
  mv->p2pmb = 1;
  mv->p2a = 1;
  mv->p2sla = 1;
  for (int i = 1; i <= 3; ++i) mv->up2sla[i] = 1;
  mv->nbuyer = 1;
  mv->dresfc[1] = 1;
  mv->wasted[1] = 0.1;
  mv->dety[1] = 0.8;
  return mv;
}

TEST(Bcomp, BodyLiveWeightP2AndCarcassOfAKnownDay) {
  auto mv = GrowerAfterBalances();
  CapturedMessages messages{*mv};
  bcomp(*mv);
  EXPECT_TRUE(messages.log.empty());
  EXPECT_NEAR(mv->pdep[1], 0.125, 1e-12);
  EXPECT_NEAR(mv->kbalp[1], 2.875, 1e-12);
  EXPECT_NEAR(mv->kbalf[1], 7.125, 1e-12);
  EXPECT_NEAR(mv->fdep, 7.125 / 39.3, 1e-12);
  EXPECT_EQ(mv->bprotk[1], 0);
  EXPECT_EQ(mv->bfatk[1], 0);
  EXPECT_NEAR(mv->bprot[1], 8.125, 1e-12);
  EXPECT_NEAR(mv->bfat[1], 5 + 7.125 / 39.3, 1e-12);
  EXPECT_NEAR(mv->bodyn[1], 0.02, 1e-12);
  EXPECT_NEAR(mv->bodyp[1], 0.304, 1e-12);
  EXPECT_NEAR(mv->cumpbodphosdep[1], 0.305, 1e-12);
  EXPECT_NEAR(mv->bodypratio[1], 0.304 / 0.305, 1e-12);
  EXPECT_EQ(mv->bonestrengthpcmax[1], 100);
  EXPECT_NEAR(mv->bodypot[1], 0.008, 1e-12);
  EXPECT_EQ(mv->ndpffc, 1);  // the piglet's age of 0 keeps the grower's factor at 1
  EXPECT_NEAR(mv->pfft, 0.22235378614493526, 1e-12);
  EXPECT_NEAR(mv->wtdep[1], 743.4648857887162, 1e-9);
  EXPECT_NEAR(mv->bwt[1], 50.74346488578872, 1e-12);
  EXPECT_NEAR(mv->lwt[1], 53.41417356398813, 1e-12);
  EXPECT_NEAR(mv->lwtyes[1], 50 / 0.95, 1e-12);
  EXPECT_NEAR(mv->lwtgn[1], 782.5946166197042, 1e-9);
  EXPECT_EQ(mv->ndp2fc, 1);
  EXPECT_NEAR(mv->p2[1], 10.210768463654412, 1e-9);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(mv->p2sl[i], mv->p2[1], 1e-12) << i;
  EXPECT_NEAR(mv->dress1, 0.083 * mv->lwt[1] + 71.5, 1e-12);
  EXPECT_NEAR(mv->dress[1], mv->dress1 + 1, 1e-12);
  EXPECT_NEAR(mv->dreswt[1], mv->lwt[1] * mv->dress[1] / 100, 1e-12);
  EXPECT_NEAR(mv->lmyld[1], 0.0755 * mv->dreswt[1] + 68.04 - 1.1343 * mv->p2[1], 1e-12);
  EXPECT_NEAR(mv->fedcvr, 2.1 / 0.7825946166197042, 1e-9);
  EXPECT_EQ(mv->exist[1], 1);
}

TEST(Bcomp, ThePreRunFreezesTheBodyButWorksOutDepositionP2AndCarcass) {
  auto mv = GrowerAfterBalances();
  mv->startuploop = true;
  mv->runday = 3;
  mv->cumnit[1] = 7;
  bcomp(*mv);
  EXPECT_NEAR(mv->pdep[1], 0.125, 1e-12);
  EXPECT_NEAR(mv->kbalf[1], 7.125, 1e-12);
  EXPECT_NEAR(mv->fdep, 7.125 / 39.3, 1e-12);
  EXPECT_EQ(mv->bprot[1], 8);
  EXPECT_EQ(mv->bfat[1], 5);
  EXPECT_EQ(mv->bwt[1], 50);
  EXPECT_EQ(mv->bodyp[1], 0.3);
  EXPECT_EQ(mv->bodyna[1], 0);
  EXPECT_EQ(mv->bodypratio[1], 1);
  EXPECT_EQ(mv->cumnit[1], 7);
  EXPECT_NEAR(mv->lwt[1], 50 / 0.95, 1e-12);
  // No second live weight: the gain is the day's deposition as live weight.
  EXPECT_NEAR(mv->lwtgn[1], mv->wtdep[1] / 0.95, 1e-9);
  EXPECT_NEAR(mv->p2[1], 10, 1e-12);
  EXPECT_NEAR(mv->p2sl[1], 10, 1e-12);
  EXPECT_NEAR(mv->dress1, 0.083 * 50 / 0.95 + 71.5, 1e-12);
  EXPECT_GT(mv->dreswt[1], 0);
}

TEST(Bcomp, DeathsFromLowBodyWeightAndFat) {
  struct Case {
    const char* what;
    int pt;
    int anstat;
    double lwt;
    double bfat;
    std::vector<std::string> rows;
    const char* warning;
    std::vector<std::string> pigletRows;
  };
  const Case cases[] = {
      {"grower light",
       1,
       1,
       0.19,
       5,
       {"Pig died when 100 days old because of low body weight."},
       "WARNING - Animal died from low body weight (bcomp 237)",
       {}},
      {"sow light",
       1,
       2,
       0.19,
       5,
       {"Sow died when 100 days old because of low body weight."},
       "WARNING - Animal died from low body weight (bcomp 237)",
       {}},
      {"piglet light",
       2,
       2,
       0.19,
       5,
       {"Piglet died when 100 days old because of low body weight."},
       "WARNING - Animal died from low body weight (bcomp 237)",
       {"12 20 3 100 0.190000 because of low body weight."}},
      {"grower lean",
       1,
       1,
       50,
       0.245,
       {"Pig died when 100 days old because of low body fat reserves."},
       "WARNING - Animal died from low body fat (bcomp 252)",
       {}},
      {"piglet lean",
       2,
       2,
       50,
       0.245,
       {"Piglet died when 100 days old because of low body fat reserves."},
       "WARNING - Animal died from low body fat (bcomp 252)",
       {"12 20 3 100 50.000000 low body fat reserves."}},
      {"grower light and lean",
       1,
       1,
       0.19,
       0.245,
       {"Pig died when 100 days old because of low body weight.",
        "Pig died when 100 days old because of low body fat reserves."},
       "WARNING - Animal died from low body weight (bcomp 237)",
       {}},
      {"grower just fat enough", 1, 1, 0.2, 0.25, {}, nullptr, {}},
  };
  for (const auto& c : cases) {
    PigletDeathRows deaths;
    auto mv = GrowerAfterBalances();
    CapturedMessages messages{*mv};
    mv->startuploop = true;  // the body as set
    mv->DataModules.pgldeadfm = &deaths;
    mv->simnum = 12;
    mv->parity = 3;
    mv->anstat = c.anstat;
    mv->pigtypeindex = c.pt;
    mv->exist[c.pt] = 1;
    mv->aged[c.pt] = 100;
    mv->lwt[c.pt] = c.lwt;
    mv->bwt[c.pt] = 50;
    mv->bfat[c.pt] = c.bfat;
    mv->nreq[c.pt] = 36;
    mv->dmip[c.pt] = 1;
    bcomp(*mv);
    EXPECT_EQ(messages.rows, c.rows) << c.what;
    EXPECT_EQ(deaths.rows, c.pigletRows) << c.what;
    EXPECT_EQ(mv->exist[c.pt], c.warning ? 0 : 1) << c.what;
    EXPECT_EQ(mv->pglded[3], !c.pigletRows.empty()) << c.what;
    if (c.warning) {
      ASSERT_EQ(messages.log.size(), 1u) << c.what;
      EXPECT_EQ(messages.log[0], c.warning) << c.what;
    } else {
      EXPECT_TRUE(messages.log.empty()) << c.what;
    }
  }
}

TEST(Bcomp, DressingFromTheDaysWeightAndEnergyContent) {
  // The diet's energy per kg dry matter at 89 % dry matter; dress1 = dres14 - dress1Less, where
  // dres14 comes from the day's live weight.
  struct Case {
    double bwt;
    double lwtBefore;
    double dekjAsFed;
    double deslp;
    double dress1Less;
  };
  const Case cases[] = {
      {50, 100, 13, 0.9, 0.9},   // deslp x (14 - energy as fed)
      {50, 150, 13, 2, 2},       // deslp held at 2 (2.4 before it)
      {50, 150, 13.35, 2, 1.3},  // 15 MJ per kg dry matter
      {50, 150, 14, 2, 0},       // 14 MJ or more as fed: dres14 as it is
      {50, 60, 16, 0, 0},
  };
  for (const auto& c : cases) {
    auto mv = GrowerAfterBalances();
    mv->startuploop = true;
    mv->bwt[1] = c.bwt;
    mv->lwt[1] = c.lwtBefore;
    mv->drymat[1] = 0.89;
    mv->dekj[1] = c.dekjAsFed / 0.89;
    bcomp(*mv);
    const double dres14 = 0.083 * c.bwt / 0.95 + 71.5;
    EXPECT_NEAR(mv->deslp, c.deslp, 1e-12) << c.lwtBefore;
    EXPECT_NEAR(mv->dres14, dres14, 1e-12) << c.lwtBefore;
    EXPECT_NEAR(mv->dress1, dres14 - c.dress1Less, 1e-12) << c.lwtBefore;
  }

  auto heavy = GrowerAfterBalances();
  heavy->startuploop = true;
  heavy->bwt[1] = 150;
  heavy->lwt[1] = 150;
  heavy->drymat[1] = 0.89;
  heavy->dekj[1] = 16;
  bcomp(*heavy);
  EXPECT_EQ(heavy->dress1, 82);
}

TEST(Bcomp, AnEntireMaleDressesTwoPointsLowerForEveryBuyer) {
  for (char sex : {'F', 'E'}) {
    auto mv = GrowerAfterBalances();
    mv->sex[1] = sex;
    mv->nbuyer = 3;
    mv->dresfc[1] = 1;
    mv->dresfc[2] = 1.01;
    mv->dresfc[3] = 0.99;
    bcomp(*mv);
    for (int i = 1; i <= 3; ++i)
      EXPECT_NEAR(mv->dress[i], (mv->dress1 + 1) * mv->dresfc[i] - (sex == 'E' ? 2 : 0), 1e-12) << sex << i;
  }
}

TEST(Bcomp, P2IsAtLeastOneAndEachSlaughterP2AtLeastP2BeforeTheBuyer) {
  auto mv = GrowerAfterBalances();
  mv->p2sla = 0.5;
  mv->up2sla[2] = 1.1;
  mv->up2slb[3] = -0.5;
  bcomp(*mv);
  EXPECT_NEAR(mv->p2sl[1], mv->p2[1], 1e-12);
  EXPECT_NEAR(mv->p2sl[2], 1.1 * mv->p2[1], 1e-12);
  EXPECT_NEAR(mv->p2sl[3], mv->p2[1] - 0.5, 1e-12);

  auto lean = GrowerAfterBalances();
  lean->p2b = -50;
  bcomp(*lean);
  EXPECT_EQ(lean->p2[1], 1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(lean->p2sl[i], 1) << i;
}

TEST(Bcomp, AnInvalidP2RelationshipWarnsAndTakesOne) {
  auto mv = GrowerAfterBalances();
  CapturedMessages messages{*mv};
  mv->p2bfrl = 0;
  mv->p2a = 3;
  mv->p2b = 2;
  bcomp(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], "WARNING - Invalid P2 vs Body Fat relationship ");
  EXPECT_NEAR(mv->p2[1], 5, 1e-12);
}

TEST(Bcomp, ANilGainCountsAsOneHundredthOfAGramForTheFeedConversion) {
  auto mv = GrowerAfterBalances();
  mv->startuploop = true;
  mv->nbal[1] = 0;
  mv->kbalt[1] = 0;
  bcomp(*mv);
  EXPECT_EQ(mv->lwtgn[1], 0.01);
  EXPECT_NEAR(mv->fedcvr, 2.1 / 0.00001, 1e-6);
}

TEST(Bcomp, BoneStrengthStopsAtOneHundredPerCent) {
  struct Case {
    double bodyp;
    double strength;
  };
  const Case cases[] = {{0.5, 67}, {100.0 / 134, 100}, {0.9, 100}};
  for (const auto& c : cases) {
    auto mv = GrowerAfterBalances();
    mv->phosdep[1] = 0;
    mv->pbodphosdep[1] = 0;
    mv->bodyp[1] = c.bodyp;
    mv->cumpbodphosdep[1] = 1;
    bcomp(*mv);
    EXPECT_NEAR(mv->bonestrengthpcmax[1], c.strength, 1e-9) << c.bodyp;
  }
}

TEST(Bcomp, SowWeightsOnTheFirstDaysOfPregnancyAndLactation) {
  auto mv = SowAfterBvcalc();
  mv->nbal[1] = 20;
  mv->kbalt[1] = 10;
  mv->nreq[1] = 36;
  mv->p2bfrl = 2;
  mv->p2pmb = 1;
  mv->p2a = 1;
  mv->pday[1] = 1;
  mv->conwt[1] = 0.5;
  mv->udwt[1] = 1;
  mv->utwt[1] = 0.7;
  mv->conwtgn[1] = 0.01;
  mv->pcwtgn = 0.02;
  bcomp(*mv);
  const double lwt = mv->bwt[1] / 0.95 + 0.5 + 1;  // the uterus is left out after the pre-run
  EXPECT_NEAR(mv->lwt[1], lwt, 1e-12);
  EXPECT_NEAR(mv->mlwt, lwt, 1e-12);
  EXPECT_NEAR(mv->mp2, mv->p2[1], 1e-12);
  EXPECT_NEAR(mv->matlwt, lwt - 1.5, 1e-12);
  EXPECT_NEAR(mv->dmtlwt, -1.5, 1e-12);
  EXPECT_NEAR(mv->cwtrat, 50, 1e-12);

  auto sow = SowAfterBvcalc();
  sow->nbal[1] = 20;
  sow->kbalt[1] = 10;
  sow->p2bfrl = 2;
  sow->lday[1] = 1;
  sow->milkg[1] = 6;
  sow->pmilkg = 8;
  sow->milkn[1] = 30;
  sow->pmilkn = 40;
  bcomp(*sow);
  EXPECT_NEAR(sow->llwt, sow->lwt[1], 1e-12);
  EXPECT_EQ(sow->dlwt, 0);
  EXPECT_NEAR(sow->mlkrat, 75, 1e-12);
  EXPECT_NEAR(sow->mkprat, 75, 1e-12);
  EXPECT_NEAR(sow->matlwt, sow->lwt[1], 1e-12);
  EXPECT_EQ(sow->cwtrat, 0);
}

TEST(Bcomp, AZeroDivisorIsReportedAsTheStepsFault) {
  auto mv = GrowerAfterBalances();
  CapturedMessages messages{*mv};
  mv->cumpbodphosdep[1] = 0;
  mv->pbodphosdep[1] = 0;
  bcomp(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], StepFaultText("pigmod.bcomp"));
  EXPECT_NEAR(mv->bprot[1], 8.125, 1e-12);  // written before the fault
}

TEST(InitBcomp, StartOfRunValues) {
  auto mv = GrowerAfterBalances();
  mv->conwt[2] = 3;
  mv->cumufp[1] = 9;
  mv->urineflow.totkg[7] = 5;
  mv->utwtf = 1;
  InitBcomp(*mv);
  EXPECT_EQ(mv->a0, -0.17);
  EXPECT_EQ(mv->a3, 700);
  EXPECT_EQ(mv->a4, 0.5);
  EXPECT_EQ(mv->bfat[1], 0);
  EXPECT_EQ(mv->bprot[1], 0);
  EXPECT_EQ(mv->conwt[2], 0);
  EXPECT_EQ(mv->cumufp[1], 0);
  EXPECT_EQ(mv->urineflow.totkg[7], 0);
  EXPECT_EQ(mv->utwtf, 0);
}

}  // namespace
}  // namespace sidra
