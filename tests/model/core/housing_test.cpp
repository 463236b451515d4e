#include "model/core/housing.h"

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "message_capture.h"
#include "model/core/modelvar.h"

namespace sidra {
namespace {

struct Env {
  const char* pencod;
  const char* envct;
  double envcv;
  int npigs;
  double penara;
  int numpen;
};

// A silent grower run on day 5 in pen 1, environment 1, of three environments: pen type "A" left at
// 30 kg, then pen type "B" in two climate periods left at 60 and 100 kg.
std::unique_ptr<TModelVar> GrowerInPens(const char* housg) {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->LogToFile = true;
  mv->pigtypeindex = 1;
  mv->anstat = 1;
  mv->creprod = 'N';
  mv->exist[1] = 1;
  mv->runday = 15;
  mv->arnday = 5;
  mv->aged[1] = 60;
  mv->lwt[1] = 20;
  InitHousing(*mv);
  mv->housg = housg;
  mv->bchint = 7;
  mv->bchsiz = 100;
  const Env envs[] = {{"A", "W", 30, 10, 10, 5}, {"B", "W", 60, 10, 8, 4}, {"B", "W", 100, 10, 8, 4}};
  mv->nenvs = 3;
  for (int e = 1; e <= 3; ++e) {
    const Env& x = envs[e - 1];
    mv->pencod[e] = x.pencod;
    mv->envct[e] = x.envct;
    mv->envcv[e] = x.envcv;
    mv->npigs[e] = x.npigs;
    mv->penara[e] = x.penara;
    mv->numpen[e] = x.numpen;
  }
  return mv;
}

// The live weight at which one square metre per pig is a stocking density factor of s.
double LwtForDensity(double s) { return std::pow(1 / s, 1 / 0.66); }

const char* const kOvercrowded = "Pigs were severely overcrowded in Pen Type A";

TEST(Housing, LeavingThePenTypeMovesPenAndEnvironment) {
  struct Case {
    int penday;
    double emptyd;
  };
  const Case cases[] = {{21, 0}, {22, 6}};
  for (const auto& c : cases) {
    auto mv = GrowerInPens("T");
    CapturedMessages messages{*mv};
    mv->lwt[1] = 30;
    mv->penday[1] = c.penday;
    housing(*mv);
    EXPECT_TRUE(mv->newenv) << c.penday;
    EXPECT_TRUE(mv->newpen) << c.penday;
    EXPECT_EQ(mv->en, 2) << c.penday;
    EXPECT_EQ(mv->pn, 2) << c.penday;
    EXPECT_EQ(mv->arapig[1], 1) << c.penday;
    EXPECT_EQ(mv->emptyd[1], c.emptyd) << c.penday;
    EXPECT_NEAR(mv->thrput[1], 365 / (c.penday + c.emptyd) * 10 * 5, 1e-9) << c.penday;
    EXPECT_NEAR(mv->sdfac[2], 0.8 / std::pow(30, 0.66), 1e-12) << c.penday;
    EXPECT_EQ(mv->sdfmin, 9999999.9) << c.penday;
    EXPECT_TRUE(PensNotFilled(*mv)) << c.penday;
    EXPECT_TRUE(messages.rows.empty()) << c.penday;
  }
}

TEST(Housing, ASecondClimatePeriodOfThePenTypeChangesOnlyTheEnvironment) {
  auto mv = GrowerInPens("T");
  mv->en = 2;
  mv->pn = 2;
  mv->penday[2] = 30;
  mv->lwt[1] = 60;
  housing(*mv);
  EXPECT_TRUE(mv->newenv);
  EXPECT_FALSE(mv->newpen);
  EXPECT_EQ(mv->en, 3);
  EXPECT_EQ(mv->pn, 2);
  EXPECT_EQ(mv->emptyd[2], 0);
  EXPECT_EQ(mv->thrput[2], 0);
}

TEST(Housing, OverstockedDaysAndTheOvercrowdingMessage) {
  auto mv = GrowerInPens("T");
  CapturedMessages messages{*mv};
  mv->envct[1] = "A";
  mv->envcv[1] = 70;
  mv->npigs[1] = 10;
  mv->penara[1] = 10;
  const double days[] = {0.04, 0.03, 0.018, 0.018};
  for (int d = 0; d < 4; ++d) {
    mv->aged[1] = d < 3 ? 60 + d : 70;
    mv->lwt[1] = LwtForDensity(days[d]);
    mv->penday[1] = d + 1;
    housing(*mv);
  }
  EXPECT_EQ(mv->osdays[1], 3);
  EXPECT_EQ(mv->pn, 2);
  ASSERT_EQ(messages.rows.size(), 1u);
  EXPECT_EQ(messages.rows[0],
            std::string(kOvercrowded) + "Stocking density was only 0.514 ; this has serious welfare implications.");
  EXPECT_EQ(mv->sdfmin, 9999999.9);
}

TEST(Housing, OnlyADensityBelow0019IsReportedAtTheMove) {
  struct Case {
    double sdfmin;
    const char* ratio;
  };
  const Case cases[] = {{0.019, nullptr}, {0.0185, "0.528"}};
  for (const auto& c : cases) {
    auto mv = GrowerInPens("T");
    CapturedMessages messages{*mv};
    mv->sdfmin = c.sdfmin;
    mv->lwt[1] = 30;
    housing(*mv);
    if (c.ratio == nullptr) {
      EXPECT_TRUE(messages.rows.empty()) << c.sdfmin;
    } else {
      ASSERT_EQ(messages.rows.size(), 1u) << c.sdfmin;
      EXPECT_EQ(messages.rows[0], std::string(kOvercrowded) + "Stocking density was only " + c.ratio +
                                      " ; this has serious welfare implications.");
    }
  }
}

TEST(Housing, ADesignFacilitySizesThePenTypeItLeaves) {
  auto mv = GrowerInPens("D");
  mv->bchsiz = 95;
  mv->penday[1] = 20;
  mv->sdfac[1] = 0.1;
  mv->lwt[1] = 30;
  housing(*mv);
  const double area = std::pow(30, 0.66) * 10 * 0.1;
  EXPECT_NEAR(mv->penara[1], area, 1e-12);
  EXPECT_EQ(mv->numpen[1], 30);
  EXPECT_NEAR(mv->fatot, 30 * area, 1e-9);
  EXPECT_EQ(mv->emptyd[1], 1);
  EXPECT_NEAR(mv->thrput[1], 365.0 / 7 * 95, 1e-9);

  // The next day, in the pen type now in use: the area it would need if it were left today.
  mv->sdfac[2] = 0.08;
  mv->lwt[1] = 35;
  mv->penday[2] = 8;
  housing(*mv);
  EXPECT_FALSE(mv->newpen);
  EXPECT_NEAR(mv->fatots, 30 * area + std::pow(35, 0.66) * 10 * 0.08 * 10 * 2, 1e-9);
}

TEST(Housing, AnExistingFacilityAddsABatchIntervalOfAreaOnItsFirstDay) {
  struct Case {
    int arnday;
    int penday;
    double carapg;
  };
  const Case cases[] = {{1, 1, 7}, {5, 8, 7}, {5, 9, 0}};
  for (const auto& c : cases) {
    auto mv = GrowerInPens("T");
    mv->arnday = c.arnday;
    mv->penday[1] = c.penday;
    housing(*mv);
    EXPECT_NEAR(mv->carapg, c.carapg, 1e-12) << c.arnday << " " << c.penday;
  }
}

// A gilt kept for breeding in the last grower environment; the pregnant sow pen follows it.
std::unique_ptr<TModelVar> GiltInLastEnvironment(double lwt, int aged) {
  auto mv = GrowerInPens("T");
  mv->creprod = 'Y';
  mv->nenvs = 2;
  mv->en = 2;
  mv->pn = 2;
  mv->penday[2] = 30;
  mv->envcv[2] = 100;
  mv->pencod[3] = "P";
  mv->npigs[3] = 1;
  mv->penara[3] = 2;
  mv->mday[1] = 220;
  mv->aged[1] = aged;
  mv->lwt[1] = lwt;
  return mv;
}

TEST(Housing, AGiltStaysInTheLastEnvironmentUntilSheIsMated) {
  auto waiting = GiltInLastEnvironment(110, 200);
  housing(*waiting);
  EXPECT_FALSE(waiting->newenv);
  EXPECT_FALSE(waiting->newpen);
  EXPECT_EQ(waiting->en, 2);
  EXPECT_TRUE(PensNotFilled(*waiting));

  for (double lwt : {110.0, 90.0}) {  // past her exit weight or not
    auto mv = GiltInLastEnvironment(lwt, 220);
    housing(*mv);
    EXPECT_TRUE(PensJustFilled(*mv)) << lwt;
    EXPECT_TRUE(mv->newenv) << lwt;
    EXPECT_TRUE(mv->newpen) << lwt;
    EXPECT_EQ(mv->en, 3) << lwt;
    EXPECT_EQ(mv->pn, 3) << lwt;
    EXPECT_EQ(mv->en, PregnantPenIndex(*mv)) << lwt;
    EXPECT_NEAR(mv->sdfac[3], 2 / std::pow(lwt, 0.66), 1e-12) << lwt;
    EXPECT_EQ(mv->emptyd[2], 5) << lwt;
  }
}

TEST(Housing, LeavingTheLastEnvironmentFillsThePens) {
  auto mv = GrowerInPens("T");
  mv->en = 3;
  mv->pn = 2;
  mv->penday[2] = 14;
  mv->lwt[1] = 100;
  housing(*mv);
  EXPECT_TRUE(mv->newpen);
  EXPECT_EQ(mv->en, 4);
  EXPECT_EQ(mv->pn, 3);
  EXPECT_TRUE(PensJustFilled(*mv));
  EXPECT_NEAR(mv->thrput[2], 365.0 / 14 * 10 * 4, 1e-9);
  EXPECT_EQ(mv->sdfac[4], mv->sdfac[3]);  // no pigs in the slot past the last environment
  // Filled pens take no more moves.
  mv->lwt[1] = 200;
  housing(*mv);
  EXPECT_FALSE(mv->newenv);
  EXPECT_EQ(mv->en, 4);
}

TEST(Housing, NothingOnRunDay0OrForASow) {
  struct Case {
    int arnday;
    int anstat;
  };
  const Case cases[] = {{0, 1}, {5, 2}, {5, 0}};
  for (const auto& c : cases) {
    auto mv = GrowerInPens("T");
    mv->arnday = c.arnday;
    mv->anstat = c.anstat;
    mv->lwt[1] = 30;
    mv->newenv = true;
    housing(*mv);
    EXPECT_TRUE(mv->newenv) << c.arnday << c.anstat;
    EXPECT_EQ(mv->en, 1) << c.arnday << c.anstat;
    EXPECT_EQ(mv->sdfac[1], 0) << c.arnday << c.anstat;
  }
}

TEST(Housing, AZeroBatchIntervalIsAModelErrorAndTheDayGoesOn) {
  auto mv = GrowerInPens("T");
  CapturedMessages messages{*mv};
  mv->bchint = 0;
  mv->lwt[1] = 30;
  housing(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0],
            "ERROR - Porvex has encountered an error while running the model. Error probably caused by a batch "
            "interval or a number of pigs per pen of 0. (housing)");
  EXPECT_EQ(mv->en, 2);  // the move happened before the fault
}

TEST(Housing, StockingDensityKeepsThePreviousFactorWithoutWeightOrPigs) {
  auto mv = GrowerInPens("T");
  mv->sdfac[1] = 0.05;
  mv->lwt[1] = 0;
  CalcStockingDensity(*mv);
  EXPECT_EQ(mv->sdfac[1], 0.05);
  mv->en = 2;
  CalcStockingDensity(*mv);
  EXPECT_EQ(mv->sdfac[2], 0.05);
  mv->lwt[1] = 40;
  mv->npigs[2] = 0;
  mv->sdfac[1] = 0.06;
  CalcStockingDensity(*mv);
  EXPECT_EQ(mv->sdfac[2], 0.06);
}

TEST(Housing, PredicatesAndBreederPenCodes) {
  auto mv = GrowerInPens("T");
  EXPECT_TRUE(IsExistingFacility(*mv));
  EXPECT_FALSE(IsDesignFacility(*mv));
  EXPECT_TRUE(ExitByWeight(*mv));
  EXPECT_FALSE(ExitByAge(*mv));
  mv->scool[1] = "Y";
  mv->tscool[1] = 25;
  EXPECT_TRUE(SprayCoolingOn(*mv, 25));
  EXPECT_FALSE(SprayCoolingOn(*mv, 24.9));
  mv->pigtypeindex = 2;
  EXPECT_FALSE(SprayCoolingOn(*mv, 30));
  mv->nfloor[1] = 5;
  EXPECT_TRUE(IsMeshFloor(*mv));

  mv->nenvs = 2;
  mv->scool[3] = "Y";
  mv->afltmd[4] = "D";
  EXPECT_EQ(PregnantPenIndex(*mv), 3);
  EXPECT_EQ(LactationPenIndex(*mv), 4);
  EXPECT_EQ(ScoolpCode(*mv), 'y');
  EXPECT_EQ(ScoollCode(*mv), 'n');
  EXPECT_EQ(FloorpCode(*mv), 'c');
  EXPECT_EQ(FloorlCode(*mv), 'd');

  mv->penday[1] = 4;
  CountPenDay(*mv);
  EXPECT_EQ(mv->penday[1], 5);
}

TEST(InitHousing, StartOfRunValues) {
  auto mv = std::make_unique<TModelVar>();
  mv->pn = 4;
  mv->en = 5;
  mv->fatot = 3;
  mv->housingstage = 2;
  mv->penday[7] = 9;
  InitHousing(*mv);
  EXPECT_EQ(mv->pn, 1);
  EXPECT_EQ(mv->en, 1);
  EXPECT_EQ(mv->fatot, 0);
  EXPECT_TRUE(PensNotFilled(*mv));
  EXPECT_EQ(mv->sdfmin, 9999999.9);
  EXPECT_EQ(mv->penday[7], 0);
}

}  // namespace
}  // namespace sidra
