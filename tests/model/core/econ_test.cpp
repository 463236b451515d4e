/*
 * Exercises the sale side of the model on a hand-built grower: whether today is a sale day, what
 * the carcass is worth on a buyer's price grid, and how a spread of carcass weights falls over
 * that grid. Grower makes the model object and SetBuyer copies a Grid into it. The tests then call
 * SaleToday, CalcSaleEconomics or CalcPigsSold and read the results back from the same object or
 * from a TPigsSold. Because the object keeps its state between calls, several tests depend on call
 * order: a sale point once passed stays passed, and a profit figure that cannot be computed keeps
 * its earlier value.
 */
#include "model/core/econ.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "message_capture.h"
#include "model/core/modelvar.h"
#include "model/core/normaldistribution.h"
#include "model/core/pigssold.h"
#include "platform/dialogs/scripted.h"

namespace sidra {
namespace {

// Needs a price row for each weight limit and a price column for each fat limit, because SetBuyer
// indexes prices by the sizes of the two limit vectors.
struct Grid {
  std::vector<double> weightLimits;         // kg carcass, ascending
  std::vector<double> fatLimits;            // mm, ascending; the same in every weight class
  std::vector<std::vector<double>> prices;  // [weight class][fat class], $/kg
};

// Moves the 0-based vectors into the model's arrays, which are used from 1. A yield factor of 1
// makes carcass gain equal live gain.
void SetBuyer(TModelVar& mv, int b, const Grid& g) {
  // Raises the buyer count but does not lower it, so buyers can be set one after another on the
  // same model.
  mv.nbuyer = std::max(mv.nbuyer, b);
  mv.buynam[b] = "BUYER" + std::to_string(b);
  mv.dresfc[b] = 1;
  mv.wtcl[b] = int(g.weightLimits.size());
  mv.p2cl[b] = int(g.fatLimits.size());
  for (int w = 1; w <= mv.wtcl[b]; ++w) {
    mv.wtclwt[b][w] = g.weightLimits[w - 1];
    for (int f = 1; f <= mv.p2cl[b]; ++f) {
      // The fat limits are stored per weight class, so the one list is repeated for each of them.
      mv.fatclasslimit[b][w][f] = g.fatLimits[f - 1];
      mv.gridprice[b][w][f] = g.prices[w - 1][f - 1];
    }
  }
}

// A silent grower on simulated day 50 with a carcass of `carcass` kg and P2 `p2` mm for buyer 1.
std::unique_ptr<TModelVar> Grower(double carcass, double p2) {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->pigtypeindex = 1;
  mv->anstat = 1;
  mv->arnday = 50;
  mv->housg = "T";
  mv->carapg = 40;
  mv->weightuservariationf = 1;
  mv->p2uservariationfacto = 1;
  // Buyers 2 and 3 get the same carcass, so a test can add them later with SetBuyer alone.
  for (int b = 1; b <= 3; ++b) {
    mv->dreswt[b] = carcass;
    mv->p2sl[b] = p2;
    mv->dress[b] = 76;
  }
  return mv;
}

// Prices fall with fat in each row and peak in the fourth, the 80 to 90 kg class. An 80 kg carcass
// is therefore priced from prices[3].
const Grid kDemoLike{{60, 70, 80, 90, 100, 120},
                     {10, 12, 14, 16, 30},
                     {{3.40, 3.35, 3.25, 3.10, 2.80},
                      {3.75, 3.70, 3.60, 3.45, 3.10},
                      {4.00, 3.95, 3.85, 3.70, 3.30},
                      {4.05, 4.00, 3.90, 3.75, 3.35},
                      {4.00, 3.95, 3.85, 3.70, 3.30},
                      {3.70, 3.65, 3.55, 3.40, 3.00}}};

// The margin is 0.33 of the day's carcass gain: 750 g x 0.33 = 0.2475 kg. A carcass that close
// below its sale point already counts as having reached it.
TEST(Econ, SaleByWeightIsDueAThirdOfADaysGainEarlyAndPassesEveryPointReached) {
  auto mv = Grower(79.8, 12);
  mv->saleaw = "W";
  mv->maxsal = 3;
  mv->salev[1] = 70;
  mv->salev[2] = 79.7;
  mv->salev[3] = 90;
  // The search starts at point 2, so the 70 kg point plays no part. Afterwards the step rests on
  // 90 kg, which is still out of reach.
  mv->salestep = 2;
  mv->lwtgn[1] = 750;
  mv->dresfc[1] = 1;            // the carcass gain is the live gain times the buyer's yield factor
  EXPECT_TRUE(SaleToday(*mv));  // 79.8 >= 79.7 - 0.2475
  EXPECT_EQ(mv->salestep, 3);

  // The limit is now 79.7525 kg, so 79.8 is due. The step moves to 4, past maxsal, and the next
  // call has no point left to compare with.
  mv->salev[3] = 80;  // 79.8 >= 80 - 0.2475 and the points past it not yet reached stay
  mv->salestep = 3;
  EXPECT_TRUE(SaleToday(*mv));
  EXPECT_EQ(mv->salestep, 4);
  EXPECT_FALSE(SaleToday(*mv));  // every point passed

  struct Case {
    double carcass, gain;
    bool due;
  };
  // With a 750 g gain the limit is 79.7525: 79.7 misses it and 79.76 passes. With no gain the
  // limit is 80 itself, and a loss does not bring it down to 79.9.
  const Case cases[] = {{79.7, 750, false}, {79.76, 750, true}, {79.9, 0, false}, {80, 0, true}, {79.9, -100, false}};
  for (const auto& c : cases) {
    // A due sale advances the step, so it is put back before each case.
    mv->salestep = 3;
    mv->dreswt[1] = c.carcass;
    mv->lwtgn[1] = c.gain;
    EXPECT_EQ(SaleToday(*mv), c.due) << c.carcass << " " << c.gain;
  }
}

TEST(Econ, SaleByAgeOnTheDayOnlyAndWhenThePensFillOrTheRunStops) {
  auto mv = Grower(70, 12);
  mv->saleaw = "A";
  mv->maxsal = 2;
  mv->salev[1] = 150;
  mv->salev[2] = 160;
  mv->salestep = 1;
  mv->aged[1] = 149;
  EXPECT_FALSE(SaleToday(*mv));
  mv->aged[1] = 150;
  EXPECT_TRUE(SaleToday(*mv));
  EXPECT_EQ(mv->salestep, 2);
  // The step now waits for 160 days, so 151 is not a sale day.
  mv->aged[1] = 151;
  EXPECT_FALSE(SaleToday(*mv));
  mv->pigtypeindex = 2;  // the piglet's day never sells by age
  mv->aged[2] = 160;
  EXPECT_FALSE(SaleToday(*mv));
  mv->pigtypeindex = 1;
  // Age 151 still matches no sale point, so this sale comes from the housing stage alone.
  mv->housingstage = 1;
  EXPECT_TRUE(SaleToday(*mv));
  mv->housingstage = 2;
  mv->trmnat = true;
  EXPECT_TRUE(SaleToday(*mv));
  // Sales forced by the pens or by the stop do not use up a sale point: the step is still the 2
  // left by the sale at 150 days.
  EXPECT_EQ(mv->salestep, 2);
}

TEST(Econ, WeightClassesFatClassSharesAndCarcassValue) {
  auto mv = Grower(80, 14);
  SetBuyer(*mv, 1, kDemoLike);
  // A weight exactly on a class limit belongs to the next class; above the last, the last class.
  struct Case {
    double x;
    int w;
  };
  for (const Case& c : {Case{59.9, 1}, Case{60, 2}, Case{80, 4}, Case{119.9, 6}, Case{140, 6}})
    EXPECT_EQ(WeightClassOf(*mv, 1, c.x), c.w) << c.x;

  CalcSaleEconomics(*mv);
  EXPECT_EQ(mv->wtcat[1], 4);
  // p2pn is cumulative. Limit 3 is 14 mm, the carcass's own P2, so half of the symmetrical spread
  // lies below it.
  EXPECT_DOUBLE_EQ(mv->p2pn[1][3], 0.5);  // the carcass P2 at a class limit
  double shares = 0, value = 0;
  for (int f = 1; f <= 5; ++f) {
    shares += mv->p2clpn[1][f];
    value += mv->p2clpn[1][f] * kDemoLike.prices[3][f - 1];
    EXPECT_DOUBLE_EQ(mv->value[1][f], mv->p2clpn[1][f] * kDemoLike.prices[3][f - 1]);
  }
  EXPECT_NEAR(shares, 1, 1e-12);
  EXPECT_NEAR(mv->valcas[1], value, 1e-12);
  // valcas is a value per kg, and the 80 kg carcass turns it into a value per pig.
  EXPECT_NEAR(mv->valpig[1], value * 80, 1e-9);

  // One fat class: every carcass in it at its price. No fat class: no share and no value.
  SetBuyer(*mv, 2, {{100}, {30}, {{3.5}}});
  // An empty fat list gives p2cl 0, so SetBuyer writes no limits or prices for this buyer's single
  // weight class.
  SetBuyer(*mv, 3, {{100}, {}, {{}}});
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  // One message is expected for three buyers: only the buyer without fat classes has shares that
  // add up to 0.
  script.ExpectMessage();
  CalcSaleEconomics(*mv);
  EXPECT_EQ(mv->p2clpn[2][1], 1.0);
  EXPECT_DOUBLE_EQ(mv->valcas[2], 3.5);
  EXPECT_EQ(mv->valcas[3], 0);
  EXPECT_EQ(mv->valpig[3], 0);
  EXPECT_EQ(mv->carcasevalueperpig[3], 0);
  for (int w = 1; w <= 50; ++w) EXPECT_EQ(mv->proportionofsales[3][w] > 0, w == 1) << w;
  EXPECT_EQ(script.MessageTexts(),
            std::vector<std::string>{"sum of percentages in buyer wt p2 matrix only add up to 0"});
}

// The costs add up to 145: feed 60, pig 75, and 2 and 8 for the other two items.
TEST(Econ, ProfitPerDayAndPerAreaKeepTheirValuesOnDayOneAndWithoutHousingTotals) {
  auto mv = Grower(80, 12);
  SetBuyer(*mv, 1, kDemoLike);
  mv->tfdcst[1] = 60;
  mv->ipval = 75;
  mv->pigvc = 2;
  mv->mcpps[1] = 8;
  // On day 1 the per-day figures are not computed and stay at their initial 0, while profit per
  // pig is.
  mv->arnday = 1;
  CalcSaleEconomics(*mv);
  EXPECT_NEAR(mv->prfpig[1], mv->valpig[1] - 145, 1e-9);
  EXPECT_EQ(mv->prfpgd[1], 0);
  EXPECT_EQ(mv->prfm2d[1], 0);
  EXPECT_NEAR(mv->profitperpig[1], mv->carcasevalueperpig[1] - 145, 1e-9);

  mv->arnday = 40;
  CalcSaleEconomics(*mv);
  EXPECT_NEAR(mv->prfpgd[1], mv->prfpig[1] / 40, 1e-12);
  EXPECT_NEAR(mv->prfm2d[1], mv->prfpgd[1] / (40.0 / 40), 1e-12);  // existing facility: carapg / arnday
  const double kept = mv->prfm2d[1];
  mv->carapg = 0;
  // Moving the day as well would change a recomputed figure, so an equal value shows that it was
  // kept and not worked out again.
  mv->arnday = 41;
  CalcSaleEconomics(*mv);
  EXPECT_EQ(mv->prfm2d[1], kept);
  EXPECT_TRUE(std::isfinite(mv->profitperm2perday[1]));

  // With "D" housing the area figure is batch size x profit / batch interval / floor area. The
  // area is fatot for a new pen and fatots otherwise.
  mv->housg = "D";
  mv->bchsiz = 100;
  mv->bchint = 7;
  mv->fatot = 50;
  mv->fatots = 80;
  mv->newpen = true;
  CalcSaleEconomics(*mv);
  EXPECT_NEAR(mv->prfm2d[1], 100 * mv->prfpig[1] / 7 / 50, 1e-9);
  mv->newpen = false;
  CalcSaleEconomics(*mv);
  EXPECT_NEAR(mv->prfm2d[1], 100 * mv->prfpig[1] / 7 / 80, 1e-9);
  // A zero area leaves the last figure in place instead of dividing by it.
  mv->fatots = 0;
  const double before = mv->prfm2d[1];
  CalcSaleEconomics(*mv);
  EXPECT_EQ(mv->prfm2d[1], before);

  // The pre-run and a sow price nothing.
  auto sow = Grower(80, 12);
  SetBuyer(*sow, 1, kDemoLike);
  sow->anstat = 0;
  CalcSaleEconomics(*sow);
  EXPECT_EQ(sow->valcas[1], 0);
}

TEST(PigsSold, WeightPointsSpanThreeSdAndTheirSharesAddUpToOne) {
  struct Case {
    double carcass, factor, firstPoint;
  };
  // The first point lies three sd below the carcass, but not under 1 kg. For 5 kg and factor 3 the
  // sd is 2.03, so 5 - 6.09 is negative and the point is held at 1.
  const Case cases[] = {{80, 1, 80 - 3 * 10.8337168}, {5, 3, 1.0}, {110, 1.5, 110 - 3 * 0.13542146 * 1.5 * 110}};
  for (const auto& c : cases) {
    auto mv = Grower(c.carcass, 12);
    mv->weightuservariationf = c.factor;
    SetBuyer(*mv, 1, kDemoLike);
    TPigsSold sold;
    CalcPigsSold(*mv, 1, sold);
    const double sd = 0.13542146 * c.factor * c.carcass;
    const double hi = c.carcass + 3 * sd;
    const int n = sold.npoints();
    EXPECT_NEAR(sold.point(1).weight, c.firstPoint, 1e-6) << c.carcass;
    // The last but one point is the first to reach the upper end. One more point a kilogram
    // further carries the cumulative share of exactly 1, so no share is lost in the tail.
    EXPECT_GE(sold.point(n - 1).weight, hi);
    EXPECT_LT(sold.point(n - 2).weight, hi);
    EXPECT_NEAR(sold.point(n).weight, sold.point(n - 1).weight + 1, 1e-9);
    EXPECT_EQ(sold.point(n).cumppn, 1.0);
    double shares = 0, cells = 0;
    for (int i = 1; i <= n; ++i) {
      shares += sold.getwtppn(i);
      if (i > 1) {
        EXPECT_NEAR(sold.point(i).weight - sold.point(i - 1).weight, 1, 1e-9);
      }
      for (int f = 1; f <= 12; ++f) cells += sold.getcellppn(i, f);
      EXPECT_GE(sold.point(i).meanp2[1], 1.0);  // P2 at weight never below 1 mm
    }
    EXPECT_NEAR(shares, 1, 1e-12);
    EXPECT_NEAR(cells, 1, 1e-12);
  }
  auto mv = Grower(80, 12);
  // Ten kg above the carcass adds 1.441 mm. The same slope down to weight 0 would give about 0.47
  // mm, which the 1 mm floor replaces.
  EXPECT_DOUBLE_EQ(P2AtWeight(*mv, 1, 90), 12 + 1.441);
  EXPECT_EQ(P2AtWeight(*mv, 1, 0), 1.0);
  TPigsSold sold;
  EXPECT_THROW(sold.point(201), rtl::ERangeError);
  EXPECT_THROW(sold.cell(1, 13), rtl::ERangeError);
}

TEST(PigsSold, AWideSpreadIsHeldInTwoHundredPointsReportedOnceARun) {
  auto mv = Grower(150, 12);
  // The sd is 40.63 kg, so the span of 243.76 kg does not fit in 200 points 1 kg apart. The
  // spacing widens to 243.76 / 197 = 1.237 kg, the figure in the message.
  mv->weightuservariationf = 2;  // 6 sd = 244 kg
  mv->LogToFile = true;
  SetBuyer(*mv, 1, kDemoLike);
  CapturedMessages messages(*mv);
  TPigsSold sold;
  CalcPigsSold(*mv, 1, sold);
  // The second call on the same model must not log the message again.
  CalcPigsSold(*mv, 1, sold);
  EXPECT_LE(sold.npoints(), 200);
  EXPECT_GE(sold.point(sold.npoints() - 1).weight, 150 + 3 * 0.13542146 * 2 * 150 - 1e-9);
  double shares = 0;
  for (int i = 1; i <= sold.npoints(); ++i) shares += sold.getwtppn(i);
  EXPECT_NEAR(shares, 1, 1e-12);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_NE(messages.log[0].find("set 1.237 kg apart"), std::string::npos) << messages.log[0];
}

TEST(PigsSold, TheGridSummaryIsConsistentWithItsCells) {
  auto mv = Grower(82, 12.5);
  SetBuyer(*mv, 1, kDemoLike);
  CalcSaleEconomics(*mv);
  // Each class figure, weighted by that class's share of the carcasses, must add up to the buyer's
  // overall figure. The value per kg is weighted by carcasses too, not by kilograms.
  double proportion = 0, percent = 0, perPig = 0, perKg = 0, yield = 0;
  for (int w = 1; w <= 6; ++w) {
    proportion += mv->proportionofsales[1][w];
    perPig += mv->proportionofsales[1][w] * mv->carcasevalueperpig_w[1][w];
    perKg += mv->proportionofsales[1][w] * mv->carcasevalueperkg_wt[1][w];
    yield += mv->proportionofsales[1][w] * mv->leanmeatyield_wt[1][w];
    for (int f = 1; f <= 5; ++f) percent += mv->cellpercent[1][w][f];
  }
  EXPECT_NEAR(proportion, 1, 1e-12);
  EXPECT_NEAR(percent, 100, 1e-9);
  EXPECT_NEAR(perPig, mv->carcasevalueperpig[1], 1e-9);
  EXPECT_NEAR(perKg, mv->carcasevalueperkg[1], 1e-12);
  EXPECT_NEAR(yield, mv->leanmeatyield[1], 1e-9);
  double fatShares = 0;
  for (int f = 1; f <= 5; ++f) fatShares += mv->pcntsalesinfatclass[1][f];
  EXPECT_NEAR(fatShares, 100, 1e-9);
  EXPECT_EQ(mv->carcasep2[1], 12.5);
  // Buyer 2 has no grid here, yet its yield is filled with the 76 that Grower gave it.
  EXPECT_EQ(mv->carcaseyield[2], 76);
  // The class holding the carcass has its mean P2 near the carcass's, lighter classes leaner.
  EXPECT_NEAR(mv->carcasep2_wt[1][4], 12.5, 1.5);
  EXPECT_LT(mv->carcasep2_wt[1][3], mv->carcasep2_wt[1][4]);
  EXPECT_GT(mv->profitperpig[1], 0);
}

// A pig sold on the day its profit per pig per day is best: a fatter pig on a grid that pays well for
// lean carcasses and little for fat ones is best sold lighter than on a grid that hardly minds fat.
TEST(Econ, ALeanPremiumGridSellsAFatterPigLighter) {
  // A step up in fat class costs 0.05 on the flat grid, but 0.60 and then 1.00 on the lean one.
  // The weight classes are the same, so fat makes the difference.
  const Grid flat{{60, 100, 130}, {12, 16, 30}, {{3.40, 3.35, 3.30}, {4.00, 3.95, 3.90}, {3.60, 3.55, 3.50}}};
  const Grid lean{{60, 100, 130}, {12, 16, 30}, {{3.80, 3.20, 2.20}, {4.40, 3.80, 2.80}, {4.00, 3.40, 2.40}}};
  // Prices the pig on 100 days, from 45.7 to 115 kg, and returns the carcass weight of the best
  // day. On a tie the earlier day stays.
  auto bestCarcass = [](const Grid& grid, double p2At60, double p2PerKg) {
    double best = -1e9, at = 0;
    for (int day = 1; day <= 100; ++day) {
      const double carcass = 45 + 0.7 * day;
      // A new model for each day keeps figures of the day before out of the comparison.
      auto mv = Grower(carcass, p2At60 + p2PerKg * (carcass - 60));
      mv->arnday = 60 + day;
      mv->tfdcst[1] = 0.85 * (60 + day);
      mv->ipval = 75;
      SetBuyer(*mv, 1, grid);
      CalcSaleEconomics(*mv);
      if (mv->profitperpigperday[1] > best) {
        best = mv->profitperpigperday[1];
        at = carcass;
      }
    }
    return at;
  };
  const double flatFat = bestCarcass(flat, 11, 0.15), leanFat = bestCarcass(lean, 11, 0.15);
  // This pig reaches the 12 mm limit at 110 kg, the fatter one at 66.7 kg, so the lean premium
  // lasts it much longer.
  const double leanLean = bestCarcass(lean, 8, 0.08);
  EXPECT_GT(leanFat, 60);  // an optimum inside the run, not its first day
  EXPECT_LT(leanFat, flatFat);
  EXPECT_LT(leanFat, leanLean);  // the same grid sells a leaner pig heavier
}

}  // namespace
}  // namespace sidra
