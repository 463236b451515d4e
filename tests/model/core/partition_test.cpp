/*
 * Runs one known day of a grower through the nutrient balance and checks where each gram goes.
 * PartitionNutrients splits nitrogen and the minerals into retained, urinary and faecal amounts;
 * ManureFlows then turns those results and the wasted feed into daily flows and sets them against
 * the feed offered, so it is called second. AddRunningTotals adds the day's results to cumulative
 * fields. Each test builds its own model, so a change to the inputs in one does not reach another.
 */
#include "model/core/partition.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "balance_fixture.h"
#include "message_capture.h"
#include "model/core/daily_flow.h"
#include "model/core/modelvar.h"

namespace sidra {
namespace {

// The grower with a known day's minerals after nkbal, and the feed offered today.
std::unique_ptr<TModelVar> GrowerWithExcreta() {
  // These inputs overwrite what the earlier steps left, so the expected numbers below depend on
  // them and on the fixture's nitrogen, availability and endogenous-loss values. Changing any of
  // them means reworking the sums by hand.
  auto mv = GrowerAfterBvcalc();
  mv->nbal[1] = 20;
  mv->phositot = 8;
  mv->naitot = 3;
  mv->potitot = 12;
  mv->mgitot = 2;
  mv->digofna = 0.9;
  mv->digofpot = 0.8;
  mv->digofmg = 0.5;
  mv->phosdep[1] = 4;
  mv->nadep[1] = 1;
  mv->potdep[1] = 8;
  mv->mgdep[1] = 0.3;
  mv->unavaildietphos[1] = 0.001;
  mv->wasted[1] = 0.1;
  mv->dety[1] = 0.8;
  mv->cpdf[1] = 0.1875;
  mv->dietphos[1] = 0.006;
  mv->drymat[1] = 0.9;
  mv->dietwater[1] = 0.1;
  mv->dietsodium[1] = 0.002;
  mv->dietpotassium[1] = 0.008;
  mv->dietmagnesium[1] = 0.0015;
  // Grams in the order nitrogen, phosphorus, dry matter, water, sodium, potassium, magnesium, the
  // order of the utilisation table in ManureFlowsAndWhatIsUtilised.
  AddDailyFlow(mv->offeredflow, {60, 10, 2000, 200, 3, 12, 2});
  return mv;
}

TEST(Partition, UrinaryNitrogenAndTheMineralBalancesOfAKnownDay) {
  auto mv = GrowerWithExcreta();
  CapturedMessages messages{*mv};
  PartitionNutrients(*mv);
  EXPECT_TRUE(messages.log.empty());
  // Of 50 g nitrogen eaten, 20 is retained, 7 is undigested and 3 is endogenous, which leaves 20 g
  // for the urine. Urine and faeces together are then 20 + 10 = 30 g.
  EXPECT_NEAR(mv->un[1], 50 - 20 - 7 - 3, 1e-12);
  EXPECT_NEAR(mv->ufn[1], 20 + 10, 1e-12);

  // Phosphorus: 8 eaten, 6 digested, 4 retained, 0.45 lost inevitably; 1.55 left over.
  EXPECT_NEAR(mv->productivepused[1], 4, 1e-12);
  EXPECT_NEAR(mv->obligplosses[1], 0.45, 1e-12);
  EXPECT_NEAR(mv->nonobligplosses[1], 1.55, 1e-12);
  EXPECT_NEAR(mv->nonobligfaecploss, 0.95 * 1.55, 1e-12);
  EXPECT_NEAR(mv->nonobligurinploss, 0.05 * 1.55, 1e-12);
  // The remainder is shared out in full, 95 % to faeces and 5 % to urine (1.4725 + 0.0775 = 1.55),
  // so nothing is left in the balance.
  EXPECT_NEAR(mv->phosbalance, 0, 1e-12);
  EXPECT_NEAR(mv->faecp, 2 + 0.95 * 1.55, 1e-12);
  EXPECT_NEAR(mv->faecptot, 2 + 0.95 * 1.55 + 0.4, 1e-12);
  // The inevitable loss of 0.45 is itself split: 0.05 goes to urine here, and the other 0.4 is
  // what faecptot holds above faecp.
  EXPECT_NEAR(mv->unphos[1], 0.05 + 0.05 * 1.55, 1e-12);
  EXPECT_NEAR(mv->ufp[1], mv->unphos[1] + mv->faecptot, 1e-12);
  EXPECT_NEAR(mv->unavailphos, 2, 1e-12);

  // Sodium: faeces from the undigested intake and the endogenous faecal loss; urine the rest of the supply.
  EXPECT_NEAR(mv->nonoblignalosses[1], 2 - 1 - 0.08, 1e-12);
  // Faeces are worked out from intake and digestibility (3 g at 0.9 leaves 0.3 undigested), while
  // urine starts from the available supply of 2 g, which the fixture sets separately.
  EXPECT_NEAR(mv->faecna, 0.1 * 3 + 0.04, 1e-12);
  EXPECT_NEAR(mv->faecnatot, 0.1 * 3 + 0.08, 1e-12);
  EXPECT_NEAR(mv->unna[1], 2 - 0.04 - 1, 1e-12);
  EXPECT_NEAR(mv->unpot[1], 10 - 0.1 - 8, 1e-12);
  EXPECT_NEAR(mv->faecmg, 0.5 * 2 + 0.05, 1e-12);

  // The pool's ledger of the day, closed by its remainder.
  const auto& t = mv->PhosphorusPool->Transactions();
  ASSERT_EQ(t.size(), 6u);
  const char* texts[] = {"dietary intake",      "mobilization",
                         "undigested feed",     "obligatory losses from inevitable catabolism",
                         "productive function", "excess supply : partitioned between urine and faeces"};
  const double amounts[] = {8, 0, -2, -0.45, -4, -1.55};
  // Both order and text are checked, and the mobilization of 0 still takes an entry, so there are
  // six lines even on a day without it.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(t[i].description, texts[i]) << i;
    EXPECT_NEAR(t[i].amount, amounts[i], 1e-12) << i;
  }
  EXPECT_EQ(mv->PhosphorusPool->Total(), 0);
  EXPECT_EQ(mv->MagnesiumPool->Transactions().size(), 6u);
}

TEST(Partition, AMineralWithNothingToBalance) {
  auto mv = GrowerWithExcreta();
  mv->phositot = mv->availp = mv->phosdep[1] = 0;
  mv->naitot = mv->availna = mv->nadep[1] = 0;
  mv->potitot = mv->availpot = mv->potdep[1] = 0;
  mv->mgitot = mv->availmg = mv->mgdep[1] = 0;
  // Obligatory losses of 0 with an endogenous faecal loss of 0.3 each.
  mv->endfcp = mv->endfcna = mv->endfcpot = mv->endfcmg = 0.3;
  // The obligatory loss is the sum of the endfc and endog values, so -0.3 cancels 0.3 and the
  // remainder is exactly 0 with nothing eaten, available or retained.
  mv->endogp[1] = mv->endogna[1] = mv->endogpot[1] = mv->endogmg[1] = -0.3;
  PartitionNutrients(*mv);
  struct Case {
    const char* what;
    double nonoblig;
    double closing;
    double faecesTotal;
    double expected;
  };
  // The table copies the results as plain numbers, so it has to be built after PartitionNutrients
  // has run.
  const Case cases[] = {
      {"phosphorus", mv->nonobligplosses[1], mv->phosbalance, mv->faecptot, 0.3},
      {"sodium", mv->nonoblignalosses[1], mv->nabalance, mv->faecnatot, 0.6},
      {"potassium", mv->nonobligpotlosses[1], mv->potbalance, mv->faecpottot, 0.6},
      {"magnesium", mv->nonobligmglosses[1], mv->mgbalance, mv->faecmgtot, 0.6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.nonoblig, 0) << c.what;
    EXPECT_EQ(c.closing, 0) << c.what;
    EXPECT_NEAR(c.faecesTotal, c.expected, 1e-12) << c.what;
  }
}

TEST(Partition, ANegativeRemainderIsSplitLikeAPositiveOne) {
  auto mv = GrowerWithExcreta();
  mv->phositot = 5;
  mv->availp = 3;
  PartitionNutrients(*mv);
  // 3 available - 4 retained - 0.45 inevitable = -1.45. The same 95:5 split then takes 1.3775 g
  // off the faeces instead of adding to them: 2 - 1.3775 + 0.4 = 1.0225.
  EXPECT_NEAR(mv->nonobligplosses[1], -1.45, 1e-12);
  EXPECT_NEAR(mv->nonobligfaecploss, -0.95 * 1.45, 1e-12);
  EXPECT_NEAR(mv->nonobligurinploss, -0.05 * 1.45, 1e-12);
  EXPECT_NEAR(mv->phosbalance, 0, 1e-12);
  EXPECT_NEAR(mv->faecptot, 2 - 0.95 * 1.45 + 0.4, 1e-12);
}

TEST(Partition, RunningTotals) {
  auto mv = GrowerWithExcreta();
  mv->cumnit[1] = 100;
  PartitionNutrients(*mv);
  // Adding the same day twice shows that the totals accumulate on top of what was there: 100 + 2 x
  // 50 g nitrogen eaten, 2 x 8 g phosphorus, 2 x 30 g nitrogen excreted.
  AddRunningTotals(*mv);
  AddRunningTotals(*mv);
  EXPECT_NEAR(mv->cumnit[1], 200, 1e-12);
  EXPECT_NEAR(mv->cumphosint[1], 16, 1e-12);
  EXPECT_NEAR(mv->cumufn[1], 60, 1e-12);
  EXPECT_NEAR(mv->cumfp[1], 2 * mv->faecptot, 1e-12);
}

TEST(Partition, ManureFlowsAndWhatIsUtilised) {
  auto mv = GrowerWithExcreta();
  PartitionNutrients(*mv);
  ManureFlows(*mv);
  const double urineDM = (20 + mv->unphos[1] + mv->unna[1] + mv->unpot[1] + mv->unmg[1]) / 0.47;
  EXPECT_NEAR(mv->wastedg, 100, 1e-12);
  // Faecal dry matter is the undigested fifth (1 - 0.8) of 2 kg eaten, in grams: 400.
  EXPECT_NEAR(mv->manuredm[1], urineDM + 0.2 * 2 * 1000, 1e-9);

  EXPECT_NEAR(mv->urinenitgram, 20, 1e-12);
  EXPECT_NEAR(mv->urinephosgram, mv->unphos[1], 1e-12);
  EXPECT_NEAR(mv->urinemaggram, mv->unmg[1], 1e-12);
  // Faeces with the endogenous losses (7 g undigested and 3 g endogenous nitrogen); the wasted feed's
  // crude nitrogen, its dry matter and the water that came with it.
  EXPECT_NEAR(mv->faecesnitgram, 10, 1e-12);
  EXPECT_NEAR(mv->faecesphosgram, mv->faecp + 0.4, 1e-12);
  EXPECT_NEAR(mv->faecessodiumgram, mv->faecna, 1e-12);
  // The 0.1 kg wasted is dry matter: at 0.1875 crude protein it holds 0.1 x 0.1875 / 6.25 = 0.003
  // kg, or 3 g, of nitrogen. Water goes by the feed as fed, hence the division by the dry matter
  // share of 0.9.
  EXPECT_NEAR(mv->wastednitgram, 3, 1e-12);
  EXPECT_NEAR(mv->wasteddrymattercum, 0.1, 1e-12);
  EXPECT_NEAR(mv->wastedwatercum, 0.1 / 0.9 * 0.1, 1e-12);
  EXPECT_NEAR(mv->totallossnitgram, 20 + 10 + 3, 1e-12);

  // Offered less urine, faeces and wasted feed; urine and faeces carry no dry matter or water here.
  struct Case {
    const char* what;
    double offered;
    double loss;
    double utilised;
  };
  const Case cases[] = {
      {"nitrogen", 60, 20 + 10 + 3, mv->utilisednitrogeng},
      {"phosphorus", 10, mv->unphos[1] + mv->faecptot + 0.6, mv->utilisedphosg},
      {"dry matter", 2000, 100, mv->utiliseddrymatterg},
      {"water", 200, 100 * 0.1 / 0.9, mv->utilisedwaterg},
      {"sodium", 3, mv->unna[1] + mv->faecna + 0.2, mv->utilisedsodiumg},
      {"potassium", 12, mv->unpot[1] + mv->faecpot + 0.8, mv->utilisedpotg},
      {"magnesium", 2, mv->unmg[1] + mv->faecmg + 0.15, mv->utilisedmagnesiumg},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.utilised, c.offered - c.loss, 1e-9) << c.what;
  // Kilograms here, grams in the table above: 60 - 33 = 27 g. offeredwater is likewise 0.2 kg for
  // the 200 g offered.
  EXPECT_NEAR(mv->utilisednitrogen, 0.027, 1e-12);
  EXPECT_NEAR(mv->offerednitrogeng, 60, 1e-12);
  EXPECT_NEAR(mv->offeredmagnesiumg, 2, 1e-12);
  EXPECT_NEAR(mv->offeredwater, 0.2, 1e-12);

  // A second call doubles the cumulative fields, so ManureFlows must run once per simulated day.
  ManureFlows(*mv);
  EXPECT_NEAR(mv->urinenitrogencum, 0.04, 1e-12);
  EXPECT_NEAR(mv->urinenitrogengcum, 40, 1e-12);
  EXPECT_NEAR(mv->totallossnitgcum, 66, 1e-12);
}

TEST(Partition, ThePigletGivesNoFaecalDryMatter) {
  auto mv = GrowerWithExcreta();
  mv->pigtypeindex = 2;
  mv->dmip[2] = 0.2;
  mv->dety[2] = 0.5;
  ManureFlows(*mv);
  // The grower's rule would give (1 - 0.5) x 0.2 x 1000 = 100 g here.
  EXPECT_EQ(mv->manuredm[2], 0);
}

TEST(Partition, NothingFlowsDuringThePreRun) {
  auto mv = GrowerWithExcreta();
  mv->startuploop = true;
  PartitionNutrients(*mv);
  ManureFlows(*mv);
  // The manure dry matter is still worked out in the pre-run; only the flows, their totals and the
  // utilised amounts stay at 0.
  EXPECT_GT(mv->manuredm[1], 0);
  for (const TDailyFlow* f : {&mv->urineflow, &mv->faecesflow, &mv->wastedflow, &mv->totallossflow}) {
    // The seven quantities are indexed from 1.
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(f->q[i], 0) << i;
      EXPECT_EQ(f->tot[i], 0) << i;
    }
  }
  EXPECT_EQ(mv->urinenitgram, 0);
  EXPECT_EQ(mv->utilisednitrogeng, 0);
}

}  // namespace
}  // namespace sidra
