#include "model/core/maint.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grower_fixture.h"
#include "message_capture.h"
#include "model/core/modelvar.h"
#include "model/core/pgldead.h"

namespace sidra {
namespace {

// A 40 kg grower on run day 20, fed ad lib in a pen of 15, eating 1.8 kg DM of a 14 MJ diet.
std::unique_ptr<TModelVar> Grower() {
  auto mv = GrowerOnDay20();
  mv->bprot[1] = 6;
  mv->basmfa = 1.9;
  mv->basmfb = 0.75;
  mv->lgmfa = 0.1;
  mv->lgmfb = 0.5;
  mv->detot[1] = 26;
  mv->ndfp[1] = 0.15;
  mv->dmip[1] = 1.8;
  mv->dmipz = 1.8;
  mv->wtdep[1] = 800;
  mv->npigs[1] = 15;
  mv->exfac2 = mv->exfacu = mv->disactivityfac = 1;
  mv->umntfc = mv->ghmain = mv->dismaintfac = 1;
  mv->tpdmem[1] = 3;
  mv->tpdtn[1] = 3.2;
  mv->mem[1] = 11;
  return mv;
}

TEST(Maint, KnownDay) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  maint(*mv);
  EXPECT_NEAR(mv->basmem, 7.283951388407506, 1e-12);
  EXPECT_NEAR(mv->lgmem, 2.2305372452168353, 1e-12);
  EXPECT_NEAR(mv->detttn, 25.2, 1e-12);
  EXPECT_NEAR(mv->lgmtn, 2.1610743398997863, 1e-12);
  EXPECT_NEAR(mv->pfmemg, 0.6437715891378022, 1e-12);
  EXPECT_NEAR(mv->pfmtn, 0.6239632325489466, 1e-12);
  EXPECT_NEAR(mv->tpdmem[1], 2.8743088343546375, 1e-12);
  EXPECT_NEAR(mv->pdmem[1], 2.9820441191935196, 1e-12);
  EXPECT_NEAR(mv->pdmtn[1], 3.140719653206962, 1e-12);
  EXPECT_EQ(mv->memnpg, 10);  // a pen of 15 counts as 10
  EXPECT_EQ(mv->mnfedt, 30);
  EXPECT_NEAR(mv->eatrt, 0.020677038947943316, 1e-15);
  EXPECT_NEAR(mv->etfedt, 117.053083593434, 1e-9);
  EXPECT_NEAR(mv->texmem, 1.4588251202075686, 1e-12);
  EXPECT_EQ(mv->memy[1], 11);
  EXPECT_NEAR(mv->mem[1], 11.724820627808596, 1e-12);
  EXPECT_NEAR(mv->memtn[1], 11.883496161822038, 1e-12);
  EXPECT_NEAR(mv->memmbw, 0.7371590707221295, 1e-12);
  EXPECT_NEAR(mv->fhp, 9.379856502246877, 1e-12);
  EXPECT_TRUE(messages.log.empty());
}

TEST(Maint, TimeAtTheFeeder) {
  struct Case {
    int npigs;
    const char* mode;
    double mnfedt;
    double eatrt;
  };
  const double m = std::pow(40, 0.75) / 1000;
  const Case cases[] = {{1, "ADLIB", 21, 1.3 * m}, {10, "CONST", 30, 1.8 * m}, {15, "ADLIB", 30, 1.3 * m}};
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->npigs[1] = c.npigs;
    mv->dmio[1] = c.mode;
    maint(*mv);
    EXPECT_EQ(mv->mnfedt, c.mnfedt) << c.npigs;
    EXPECT_NEAR(mv->eatrt, c.eatrt, 1e-15) << c.npigs;
    EXPECT_NEAR(mv->etfedt, 1.8 / c.eatrt + c.mnfedt, 1e-9) << c.npigs;
  }
}

TEST(Maint, FirstDays) {
  struct Case {
    const char* what;
    int pt;
    int runday;
    int aged2;
    double mem;
  };
  const double mem1 = 7.3455900123257285;  // 0.719 x 40^0.63
  const Case cases[] = {{"first run day", 1, 1, 0, mem1}, {"piglet's first day of age", 2, 20, 1, 0.65 * mem1}};
  for (const auto& c : cases) {
    auto mv = Grower();
    mv->pigtypeindex = c.pt;
    mv->runday = c.runday;
    mv->aged[2] = c.aged2;
    mv->lwt[c.pt] = 40;
    maint(*mv);
    EXPECT_NEAR(mv->mem[c.pt], c.mem, 1e-12) << c.what;
    EXPECT_EQ(mv->memy[c.pt], mv->mem[c.pt]) << c.what;
    EXPECT_EQ(mv->memtn[c.pt], mv->mem[c.pt]) << c.what;
    EXPECT_NEAR(mv->fhp, 0.8 * c.mem, 1e-12) << c.what;
    EXPECT_EQ(mv->basmem, 0) << c.what;
  }
}

TEST(Maint, RunDayTwoStartsAtTheTargets) {
  auto mv = Grower();
  mv->runday = 2;
  maint(*mv);
  EXPECT_NEAR(mv->pdmem[1], 2.8743088343546375, 1e-12);
  EXPECT_NEAR(mv->pdmtn[1], 2.785037572448733, 1e-12);
}

TEST(Maint, SowFactors) {
  auto mv = Grower();
  mv->anstat = 0;
  mv->lday[1] = 10;
  mv->milkg[1] = 9;
  mv->nbal[1] = -20;
  maint(*mv);
  EXPECT_NEAR(mv->amem, 1 + 0.0054 * 9 + 0.0045 * 20, 1e-12);
  EXPECT_EQ(mv->pfmemg, 0);
  EXPECT_NEAR(mv->pfmtn, 0.0283 * 9 * 25.2 / 26 * std::pow(40, 0.4), 1e-12);

  auto pregnant = Grower();
  pregnant->anstat = 0;
  pregnant->pday[1] = 80;
  pregnant->cnprot[1] = 2;
  maint(*pregnant);
  EXPECT_NEAR(pregnant->memcon, 1.9 * std::pow(2, 0.75), 1e-12);
  EXPECT_EQ(pregnant->amem, 1);
}

TEST(Maint, ArithmeticFault) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  mv->bprot[1] = 0;  // basmem 0
  maint(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], StepFaultText("pigmod.maint"));
  EXPECT_EQ(mv->mem[1], 11);
}

// The day's intake potentials of pig type pt, all well above what it eats.
std::unique_ptr<TModelVar> AfterIntake(const char* mode, int pt = 1) {
  auto mv = Grower();
  mv->pigtypeindex = pt;
  mv->dmio[pt] = mode;
  mv->dmip[pt] = 1.8;
  mv->pdmipg[pt] = 2.5;
  mv->ldmi[pt] = 2.6;
  mv->pdmipp[pt] = 2.7;
  mv->pdmips[pt] = 2.8;
  mv->intakelimitbymineral[pt] = 2.9;
  mv->pdmiph[pt] = 3.0;
  mv->pdmipc[pt] = 3.1;
  return mv;
}

TEST(Intakea, LimitCodes) {
  struct Case {
    const char* what;
    const char* mode;
    bool climate;
    int pt;
    std::string low;
    double value;
    int code;
  };
  const Case cases[] = {
      {"the regime", "CONST", false, 1, "", 0, 7},
      {"appetite under ADLIB", "ADLIB", false, 1, "", 0, 1},
      {"ADLIB eating its appetite: appetite, tested last", "ADLIB", false, 1, "pdmipg", 1.8, 1},
      {"gut", "CONST", false, 1, "ldmi", 1.5, 2},
      {"nitrogen deficit", "CONST", false, 1, "pdmipp", 1.5, 3},
      {"climate", "CONST", true, 1, "pdmipc", 1.5, 4},
      {"no climate code without the climate model", "CONST", false, 1, "pdmipc", 1.5, 7},
      {"space", "CONST", false, 1, "pdmips", 1.5, 5},
      {"mineral", "CONST", false, 1, "mineral", 1.5, 9},
      {"no mineral code for the piglets", "CONST", false, 2, "mineral", 1.5, 7},
      {"group", "CONST", false, 1, "pdmiph", 1.5, 6},
      {"within 0.0001 the later wins", "CONST", false, 1, "ldmi", 1.80005, 2},
  };
  for (const auto& c : cases) {
    auto mv = AfterIntake(c.mode, c.pt);
    const int pt = c.pt;
    if (c.climate) mv->clmat = 'Y';
    if (c.low == "pdmipg") mv->pdmipg[pt] = c.value;
    if (c.low == "ldmi") mv->ldmi[pt] = c.value;
    if (c.low == "pdmipp") mv->pdmipp[pt] = c.value;
    if (c.low == "pdmipc") mv->pdmipc[pt] = c.value;
    if (c.low == "pdmips") mv->pdmips[pt] = c.value;
    if (c.low == "mineral") mv->intakelimitbymineral[pt] = c.value;
    if (c.low == "pdmiph") mv->pdmiph[pt] = c.value;
    mv->limflg[pt] = 3;
    IntakeLimitFlags(*mv);
    EXPECT_EQ(mv->limflg[pt], c.code) << c.what;
    EXPECT_EQ(mv->lmflgy[pt], 3) << c.what;
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(mv->lmtlmt[i], i == c.code ? "*" : " ") << c.what << i;
  }
  auto mv = AfterIntake("ADLIB");
  IntakeLimitFlags(*mv);
  EXPECT_TRUE(IsGeneticLimit(*mv));
  EXPECT_FALSE(IsFeedLimit(*mv));
}

class RecordedPigletDeaths : public Tpgldeadfm {
public:
  void writepglded(int simnum, int rrnday, int parity, int Raged, double Lwt, const std::string& Reason) override {
    rows.push_back(std::to_string(simnum) + " " + std::to_string(rrnday) + " " + std::to_string(parity) + " " +
                   std::to_string(Raged) + " " + std::to_string(Lwt) + " " + Reason);
  }
  std::vector<std::string> rows;
};

TEST(Intakea, StarvationOnThe21stDayWithoutFeed) {
  struct Case {
    const char* what;
    int pt;
    int anstat;
    const char* text;
  };
  const Case cases[] = {
      {"grower", 1, 1, "STARVED with [90, 40.0]."},
      {"sow", 1, 0, "SOWSTARVED with [90, 40.0]."},
      {"piglets", 2, 0, "PIGLETSTARVED with [20,  4.5]."},
  };
  for (const auto& c : cases) {
    RecordedPigletDeaths deaths;
    auto mv = Grower();
    CapturedMessages messages{*mv};
    mv->DataModules.pgldeadfm = &deaths;
    mv->simnum = 12;
    mv->parity = 3;
    mv->anstat = c.anstat;
    mv->pigtypeindex = c.pt;
    mv->exist[c.pt] = 1;
    mv->aged[2] = 20;
    mv->lwt[2] = 4.49;
    mv->dmio[c.pt] = "CONST";
    for (int day = 1; day <= 21; ++day) {
      mv->runday = 20 + day;
      mv->dmip[c.pt] = 0;
      mv->dmim[c.pt] = 0.001;
      intakea(*mv);
      EXPECT_EQ(mv->fastng[c.pt], day) << c.what;
      EXPECT_EQ(mv->exist[c.pt], day <= 20 ? 1 : 0) << c.what << day;
      EXPECT_EQ(mv->dmip[c.pt], 0.0001) << c.what;
    }
    ASSERT_EQ(messages.rows.size(), 1u) << c.what;
    EXPECT_EQ(messages.rows[0], c.text) << c.what;
    EXPECT_EQ(messages.log.back(), std::string("WARNING - ") + c.text + "(pigmod)") << c.what;
    EXPECT_EQ(mv->pglded[3], c.pt == 2) << c.what;
    if (c.pt == 2) {
      ASSERT_EQ(deaths.rows.size(), 1u);
      EXPECT_EQ(deaths.rows[0], "12 41 3 20 4.490000 because starved for 20 days.");
    } else {
      EXPECT_TRUE(deaths.rows.empty()) << c.what;
    }
  }

  // A day with milk or feed starts the count again.
  auto mv = Grower();
  mv->fastng[1] = 20;
  mv->dmip[1] = 0.002;
  intakea(*mv);
  EXPECT_EQ(mv->fastng[1], 0);
  EXPECT_EQ(mv->exist[1], 1);
}

TEST(Intakea, TotalsPerDietAndOfferedFeed) {
  auto mv = Grower();
  mv->dmio[1] = "CONST";
  mv->dmip[1] = 1.8;
  mv->dmipof[1] = 2.0;
  mv->wasted[1] = 0.2;
  mv->pdmiph[1] = 2.4;
  mv->fedcst[1] = 300;
  mv->fednum[1] = 1;
  mv->cpdf[1] = 0.1875;
  mv->dietphos[1] = 0.006;
  mv->drymat[1] = 0.9;
  mv->dietwater[1] = 0.1;
  mv->dietsodium[1] = 0.002;
  mv->dietpotassium[1] = 0.008;
  mv->dietmagnesium[1] = 0.0015;

  mv->startuploop = true;  // pre-run: nothing is counted
  intakea(*mv);
  EXPECT_EQ(mv->tcdmip[1], 0);
  EXPECT_EQ(mv->offeredflow.tot[1], 0);
  EXPECT_EQ(mv->dmipofg[1], 2000);
  EXPECT_NEAR(mv->dmipratio[1], 75, 1e-12);

  mv->startuploop = false;
  mv->arnday = 1;
  intakea(*mv);
  mv->arnday = 2;
  mv->fednum[1] = 2;  // a diet change: new totals under the next order number
  intakea(*mv);
  EXPECT_NEAR(mv->tcdmip[1], 3.6, 1e-12);
  EXPECT_NEAR(mv->dmipm[1], 1.8, 1e-12);
  EXPECT_NEAR(mv->dmiofm[1], 2.0, 1e-12);
  EXPECT_NEAR(mv->tfdwst[1], 0.4, 1e-12);
  EXPECT_NEAR(mv->cdmip[1][1], 1.8, 1e-12);
  EXPECT_NEAR(mv->cdmip[2][1], 1.8, 1e-12);
  EXPECT_NEAR(mv->cdmipo[2][1], 2.0, 1e-12);
  EXPECT_NEAR(mv->cfwcst[1][1], 0.2 * 0.3, 1e-12);
  EXPECT_NEAR(mv->cfdcst[1][1], 1.8 * 0.3, 1e-12);
  EXPECT_NEAR(mv->tfdcst[1], 2 * 2.0 * 0.3, 1e-12);
  EXPECT_EQ(mv->dmipy[1], 1.8);
  EXPECT_EQ(mv->dekjy[1], 14);
  // The offered grams, magnesium first as the flow record keeps them: the crude nitrogen, and the
  // dry matter offered with the water that came with it as fed.
  EXPECT_NEAR(mv->offeredflow.q[1], 0.0015 * 2000, 1e-12);
  EXPECT_NEAR(mv->offeredflow.q[7], 0.1875 / 6.25 * 2000, 1e-12);
  EXPECT_NEAR(mv->offeredflow.tot[5], 2 * 2000, 1e-9);
  EXPECT_NEAR(mv->offeredflow.q[4], 0.1 / 0.9 * 2000, 1e-9);
}

TEST(Intakea, AdlibOffersWhatIsEatenAndWasted) {
  auto mv = Grower();
  mv->dmip[1] = 1.8;
  mv->wasted[1] = 0.09;
  mv->dmipof[1] = 5;
  mv->pdmiph[1] = 0;
  mv->startuploop = true;
  intakea(*mv);
  EXPECT_NEAR(mv->dmipof[1], 1.89, 1e-12);
  EXPECT_EQ(mv->dmipratio[1], 0);
}

TEST(Intakea, ArithmeticFault) {
  auto mv = Grower();
  CapturedMessages messages{*mv};
  mv->arnday = 0;  // counted days after the pre-run
  mv->fednum[1] = 1;
  intakea(*mv);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0], StepFaultText("pigmod.intakea"));
  EXPECT_NEAR(mv->tcdmip[1], 1.8, 1e-12);  // written before the fault
  EXPECT_EQ(mv->cdmip[1][1], 0);
}

}  // namespace
}  // namespace sidra
