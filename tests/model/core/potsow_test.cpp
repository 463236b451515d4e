/*
 * Checks potsow, which works out a sow's potential conceptus, uterus, udder and milk changes for
 * one day of pregnancy, lactation or the period after weaning. The day counters pday, lday, uday
 * and uinday choose the stage, and each test sets them by hand. Weights and contents stay in the
 * model between calls: farrowing uses the last conceptus weight, and the shrinkage after weaning
 * starts from values saved earlier, so several tests call the step twice on one model. A call with
 * pigtypeindex 2 handles the litter and must not leave the sow's demands standing.
 */
#include "model/core/potsow.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "message_capture.h"
#include "model/core/modelvar.h"

namespace sidra {
namespace {

// A second-parity sow with a litter of 10 born, 5 % still born and 10 % dying before weaning.
std::unique_ptr<TModelVar> Sow() {
  // Of 10 born, 0.5 are still born and 1 dies before weaning, so the litter is 9.5 at most and 8.5
  // once all losses are counted.
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->LogToFile = true;
  mv->pigtypeindex = 1;
  mv->anstat = 0;
  mv->creprod = 'Y';
  mv->parity = 2;
  mv->lsizeb = 10;
  mv->sbirth = 5;
  mv->pwmort = 10;
  mv->cnwtfc = 1;
  mv->lacfac = 1;
  mv->milkpn = 8;
  mv->mlkpnm = 8;
  mv->wean = 28;
  mv->weaned[1] = 300;
  return mv;
}

// A litter of 10 against the curves' litter of 8.6: a heavier conceptus in all, lighter piglets.
const double kLitterOf10 = std::pow(10 / 8.6, 0.63);

// The size factor (10 / 8.6)^0.63 is about 1.10 for about 1.16 times as many piglets, so each one
// gets some 5 % less. Sows after their first parity carry a further factor of 1.25.
TEST(Potsow, ConceptusOnTheFirstDayOfPregnancy) {
  struct Case {
    int parity;
    double conwt;
  };
  const Case cases[] = {{1, 7.087605203099817e-12 * kLitterOf10}, {2, 8.859506503874772e-12 * kLitterOf10}};
  for (const auto& c : cases) {
    auto mv = Sow();
    mv->parity = c.parity;
    mv->pday[1] = 1;
    mv->cnpbal[1] = 0.3;
    potsow(*mv);
    // The weight is of the order of 1e-11 kg, so the tolerance has to be far smaller still; 1e-12
    // would accept errors of more than a tenth.
    EXPECT_NEAR(mv->conwt[1], c.conwt, 1e-24) << c.parity;
    EXPECT_NEAR(mv->conn[1], 24.94 * kLitterOf10 * (c.parity > 1 ? 1.25 : 1), 1e-9) << c.parity;
    EXPECT_EQ(mv->conp[1], 0.3) << c.parity;
    EXPECT_GT(mv->pcwtgn, 0) << c.parity;
    EXPECT_EQ(mv->pmilkg, 0) << c.parity;
  }
}

TEST(Potsow, LastDayOfPregnancy) {
  auto mv = Sow();
  mv->pday[1] = 115;
  mv->uday[1] = 65;
  mv->conwt[1] = 20;
  potsow(*mv);
  // calday runs on through the stages: 14 on this day, 14 plus the day of lactation after
  // farrowing, and 28 + 15 on the first day after a 28-day lactation.
  EXPECT_EQ(mv->calday, 14);
  EXPECT_NEAR(mv->umlkfc, 0.2, 1e-15);
  EXPECT_NEAR(mv->lsize, 8.9, 1e-12);  // survival share 0.6 before lactation
  // The milk potential is already worked out before farrowing, and umilkg is the part umlkfc (0.2)
  // of it.
  EXPECT_NEAR(mv->pmilkg, 5.898713161293115, 1e-12);
  EXPECT_NEAR(mv->umilkg[1], 1.179742632258623, 1e-12);
  // The content per kg is read at the weight of the reference conceptus of 8.6 first-parity foetuses.
  EXPECT_NEAR(mv->pconk[1], mv->pcwtgn * 0.53874 * std::exp(0.123 * 20 / (kLitterOf10 * 1.25)), 1e-12);
}

// Laid down in full over a pregnancy, the conceptus holds what the litter it delivers holds, whatever
// the litter's size or weight: a newborn weighs 0.6 of its share of the conceptus and is 95 % body
// of 12.2 % protein and 1.26 % fat.
TEST(Potsow, ConceptusAtTermHoldsTheLitterBorn) {
  struct Case {
    double born;
    int parity;
    double weightFactor;
  };
  const Case cases[] = {{9, 1, 1.0}, {13, 2, 1.1}, {16, 3, 1.0}};
  for (const auto& c : cases) {
    auto mv = Sow();
    mv->lsizeb = c.born;
    mv->parity = c.parity;
    mv->cnwtfc = c.weightFactor;
    double energy = 0;
    for (int d = 1; d <= 115; ++d) {
      mv->pday[1] = d;
      potsow(*mv);
      // potsow reports the day's gains but does not add them to the conceptus after day 1, so the
      // test adds them itself before moving to the next day.
      mv->conwt[1] += mv->pcwtgn;
      mv->conn[1] += mv->pcnbal;
      energy += mv->pconk[1];
    }
    // A conceptus of 20 kg would stand for 0.95 x 0.6 x 20 = 11.4 kg of piglet body, with 1.391 kg
    // protein and so about 222.5 g of nitrogen. The ratios may be 5 % out, as the curves and the
    // body composition are separate estimates.
    const double body = 0.95 * 0.6 * mv->conwt[1];
    EXPECT_NEAR(mv->conn[1] / (1000 * 0.122 * body / 6.25), 1.0, 0.05) << c.born;
    EXPECT_NEAR(energy / ((23 * 0.122 + 39.3 * 0.0126) * body), 1.0, 0.05) << c.born;
  }
}

TEST(Potsow, SurvivalShareByDayOfLactation) {
  struct Case {
    int l;
    double share;
  };
  // The share is the part of the pre-weaning deaths already taken off the litter, and it rises on
  // days 7, 14 and 21. On day 6 the litter is 9.5 - 0.6 = 8.9, on day 7 it is 8.73.
  const Case cases[] = {{1, 0.6}, {6, 0.6}, {7, 0.77}, {13, 0.77}, {14, 0.885}, {20, 0.885}, {21, 1.0}};
  for (const auto& c : cases) {
    auto mv = Sow();
    mv->lday[1] = c.l;
    mv->uday[1] = c.l + 65;
    potsow(*mv);
    EXPECT_NEAR(mv->lsize, 9.5 - 10 * c.share * 0.1, 1e-12) << c.l;
    EXPECT_NEAR(mv->lsefac, (0.58 * mv->lsize + 1.81) / 7.2, 1e-12) << c.l;
    EXPECT_EQ(mv->parfac, 1.0) << c.l;
  }
}

TEST(Potsow, KnownDayOfLactation) {
  auto mv = Sow();
  mv->lday[1] = 10;
  mv->uday[1] = 75;
  mv->udwt[1] = 6;
  mv->utwt[1] = 2.0;
  mv->utwtm = 2.8;
  mv->utwtf = 0;
  potsow(*mv);
  EXPECT_EQ(mv->calday, 24);
  EXPECT_NEAR(mv->lsize, 8.73, 1e-12);
  EXPECT_NEAR(mv->pmilkg, 8.783591525470372, 1e-12);
  // Milk energy is 5.4 per kg of milk, and nitrogen is milkpn (8) g per kg: 8.7836 x 8 = 70.27.
  // The udder milk is 0.08 of the day's milk.
  EXPECT_NEAR(mv->pmilkk[1], 47.43139423754001, 1e-10);
  EXPECT_NEAR(mv->pmilkn, 70.26873220376298, 1e-10);
  EXPECT_NEAR(mv->umilkg[1], 0.7026873220376298, 1e-12);
  EXPECT_NEAR(mv->puwtgn, 0.002581032600742887, 1e-15);
  EXPECT_EQ(mv->udkj, 17.3915);
  EXPECT_EQ(mv->udpn, 0.019595);
  // The uterus drops from the 2.0 kg given to the day's curve value, and dutwt is the positive
  // loss, 2.0 - 0.2231. The nitrogen released is that loss times utpn.
  EXPECT_NEAR(mv->utwt[1], 0.2230849338049939, 1e-12);
  EXPECT_NEAR(mv->dutwt, 1.7769150661950062, 1e-12);
  EXPECT_NEAR(mv->utpn, 0.016699182976611604, 1e-14);
  EXPECT_NEAR(mv->dutn, 0.02967302982428833, 1e-14);
  EXPECT_NEAR(mv->utkj, 2.7398365953223207, 1e-12);
  EXPECT_EQ(mv->udwt[1], 6);  // only a missing udder weight is set
}

TEST(Potsow, UdderContentsPastDay65AreKeptForTheShrinkage) {
  struct Case {
    int u;
    double udkj, udpn;
  };
  // Contents follow a straight line up to udder day 65 and are constant from day 66. For udpn the
  // two meet: 0.0064 + 0.000203 x 65 = 0.019595.
  const Case cases[] = {{65, 22.64 - 0.0809 * 65, 0.0064 + 0.000203 * 65}, {66, 17.3915, 0.019595}};
  for (const auto& c : cases) {
    auto mv = Sow();
    mv->pday[1] = c.u + 50;
    mv->uday[1] = c.u;
    potsow(*mv);
    EXPECT_NEAR(mv->udkj, c.udkj, 1e-12) << c.u;
    EXPECT_NEAR(mv->udpn, c.udpn, 1e-15) << c.u;
    // The m-values are saved only past day 65, because the shrinkage after weaning starts from
    // them.
    EXPECT_EQ(mv->udkjm, c.u > 65 ? 17.3915 : 0) << c.u;
    EXPECT_EQ(mv->udpnm, c.u > 65 ? 0.019595 : 0) << c.u;
    EXPECT_NEAR(mv->udn[1], mv->punbal / 1000, 1e-15) << c.u;
  }
}

TEST(Potsow, UdderShrinksForThirtyNineDaysAfterWeaning) {
  struct Case {
    int v;
    bool shrinks;
  };
  // Day 39 is the last day of shrinkage; from day 40 the weaning values are cleared and the udder
  // weight is left alone.
  const Case cases[] = {{1, true}, {39, true}, {40, false}, {41, false}};
  for (const auto& c : cases) {
    auto mv = Sow();
    mv->uinday[1] = c.v;
    mv->udwt[1] = 5;
    mv->udwtw = 5.5;
    mv->umlkgw = 3;
    mv->udkjm = 17.3915;
    mv->udpnm = 0.019595;
    potsow(*mv);
    if (c.shrinks) {
      // The udder shrinks towards 0.5 kg, and the 5 is udwtw - 0.5, the part that can be lost. The
      // curve goes by the weaning weight and the day number, not by the previous day's weight.
      const double udwt1 = 0.5 + 5 * std::exp(-0.0008 * std::pow(c.v, 2.8));
      EXPECT_NEAR(mv->udwt[1], udwt1, 1e-12) << c.v;
      EXPECT_NEAR(mv->dudwt, 5 - udwt1, 1e-12) << c.v;
      // udpn moves in a straight line with the weight, from 0.019595 at 5.5 kg down to 0.0109 at
      // 0.5 kg.
      EXPECT_NEAR(mv->udpn, (0.019595 - 0.0109) / 5 * (udwt1 - 0.5) + 0.0109, 1e-15) << c.v;
      EXPECT_NEAR(mv->umilkg[1], 3 * std::exp(-0.002 * std::pow(c.v, 4)), 1e-12) << c.v;
      EXPECT_EQ(mv->udwtw, 5.5) << c.v;
    } else {
      EXPECT_EQ(mv->udwt[1], 5) << c.v;
      EXPECT_EQ(mv->udwtw, 0) << c.v;
      EXPECT_EQ(mv->umlkgw, 0) << c.v;
      EXPECT_EQ(mv->dudwt, 0) << c.v;
    }
  }
}

TEST(Potsow, FirstDayAfterWeaningKeepsTheWeaningValues) {
  auto mv = Sow();
  // postwn marks the day on which the weaning values are taken. The milk potential is still worked
  // out on this day, using the litter and parity factors left from lactation.
  mv->postwn = 1;
  mv->uinday[1] = 1;
  mv->lsefac = 0.95;  // the litter's, carried from the lactation
  mv->parfac = 1;
  mv->udwt[1] = 6;
  mv->udpnm = 0.019595;
  mv->udkjm = 17.3915;
  potsow(*mv);
  EXPECT_EQ(mv->calday, 28 + 15);
  EXPECT_GT(mv->pmilkg, 0);
  EXPECT_NEAR(mv->umlkgw, 0.4 * mv->pmilkg, 1e-12);
  // The weight of 6 is saved before the shrinkage runs in the same call; in the other order the
  // curve would start from a weight already reduced.
  EXPECT_EQ(mv->udwtw, 6);
  EXPECT_LT(mv->udwt[1], 6);
}

TEST(Potsow, UterusRestsFromDay30OfLactation) {
  struct Case {
    int parity;
    double rest;
  };
  // The resting weight is 0 for a first-parity sow and utwtf for later parities, even though both
  // cases are given a utwtf of 0.4.
  const Case cases[] = {{1, 0}, {3, 0.4}};
  for (const auto& c : cases) {
    auto mv = Sow();
    mv->parity = c.parity;
    mv->lday[1] = 30;
    mv->uday[1] = 95;
    mv->utwt[1] = 0.5;
    mv->utwtf = 0.4;
    potsow(*mv);
    EXPECT_EQ(mv->utwt[1], c.rest) << c.parity;
    // Setting the resting weight is not counted as tissue loss, so nothing is released from the
    // step from 0.5 kg.
    EXPECT_EQ(mv->dutwt, 0) << c.parity;
  }
}

TEST(Potsow, FarrowingTakesTheConceptusAndItsDemands) {
  auto mv = Sow();
  mv->pday[1] = 115;
  mv->uday[1] = 65;
  mv->conwt[1] = 20;
  potsow(*mv);
  EXPECT_GT(mv->pcpbal, 0);
  // The counters move to the first day of lactation on the same model, so the second call still
  // finds the 20 kg conceptus. It takes 0.14 of that as the starting uterus weight, 2.8 kg, before
  // clearing the conceptus.
  mv->pday[1] = 0;
  mv->lday[1] = 1;
  mv->uday[1] = 66;
  potsow(*mv);
  EXPECT_EQ(mv->conwt[1], 0);
  EXPECT_NEAR(mv->utwtm, 0.14 * 20, 1e-12);
  EXPECT_EQ(mv->utwtf, 0);
  EXPECT_EQ(mv->pcpbal, 0);
  EXPECT_EQ(mv->pcnabal + mv->pcpotbal + mv->pcmgbal, 0);
}

TEST(Potsow, PigletCall) {
  auto mv = Sow();
  mv->pigtypeindex = 2;
  mv->lsize = 9.1;
  // Gains left over from a sow's call; the litter's call has to set them to 0, or they would count
  // as demands of the piglets.
  mv->pcwtgn = 1;
  mv->puwtgn = 1;
  mv->weaned[2] = 0;
  potsow(*mv);
  // The litter size reached is saved as the size at weaning.
  EXPECT_EQ(mv->lsizew, 9.1);
  EXPECT_EQ(mv->pcwtgn, 0);
  EXPECT_EQ(mv->puwtgn, 0);
  EXPECT_EQ(mv->pmilkg, 0);
  EXPECT_EQ(mv->conwt[2] + mv->udwt[2] + mv->utwt[2], 0);
}

// The uterus, udder and udder-milk minerals released on one call are gone on the next call that
// releases none: the litter's call after the sow's, the sow's day 30 of lactation after day 29, her
// 40th day after weaning after the 39th.
TEST(Potsow, MineralReleasesAreTheDaysOwn) {
  auto releases = [](const TModelVar& mv) {
    return std::vector<double>{mv.dutna, mv.dutpot, mv.dutmg,   mv.dudna,    mv.dudpot,
                               mv.dudmg, mv.dudmlp, mv.dudmlna, mv.dudmlpot, mv.dudmlmg};
  };
  struct Case {
    const char* name;
    int lday, uinday, nextPigType, nextLday, nextUinday;
  };
  const Case cases[] = {{"litter after the sow", 2, 0, 2, 0, 0},
                        {"sow past her uterus days", 29, 0, 1, 30, 0},
                        {"sow past her udder days", 0, 39, 1, 0, 40}};
  for (const auto& c : cases) {
    auto mv = Sow();
    mv->lday[1] = c.lday;
    // The uday counter stands at 65 at farrowing and runs on through lactation; it is 0 for the
    // case that starts after weaning.
    mv->uday[1] = c.lday > 0 ? c.lday + 65 : 0;
    mv->uinday[1] = c.uinday;
    mv->utwt[1] = 3.5;
    mv->utwtm = 3.5;
    mv->udwt[1] = 1.0;
    mv->udwtw = 6;
    mv->umlkgw = 3;
    mv->udkjm = 17.3915;
    mv->udpnm = 0.019595;
    mv->udpna = 2.06;  // the contents the growing udder reached
    mv->udppot = 1.88;
    mv->udpmg = 0.19;
    potsow(*mv);
    double released = 0;
    for (double r : releases(*mv)) released += std::fabs(r);
    // Without a release on the first call, the zeros checked below would prove nothing. Absolute
    // values are summed so that opposite signs cannot cancel out.
    ASSERT_GT(released, 0) << c.name;

    mv->pigtypeindex = c.nextPigType;
    mv->lday[1] = c.nextLday;
    mv->uday[1] = c.nextLday > 0 ? c.nextLday + 65 : 0;
    mv->uinday[1] = c.nextUinday;
    potsow(*mv);
    for (double r : releases(*mv)) EXPECT_EQ(r, 0) << c.name;
  }
}

TEST(Potsow, ArithmeticFault) {
  auto mv = Sow();
  CapturedMessages messages{*mv};
  mv->uinday[1] = 5;
  mv->udwt[1] = 0.6;
  // The curve gives 0.5 + 0 x exp(...) = 0.5 for the weight, and only the content per kg then
  // divides by zero.
  mv->udwtw = 0.5;  // the shrinkage divides by udwtw - 0.5
  potsow(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], StepFaultText("pigmod.potsow"));
  EXPECT_EQ(mv->udwt[1], 0.5);  // written before the fault
}

}  // namespace
}  // namespace sidra
