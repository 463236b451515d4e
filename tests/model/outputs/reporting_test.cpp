/*
 * Checks how a day's model record is turned into the values that reports print: labels, averages,
 * percentages and the pen to report. The fixture fills one record with numbers that differ from
 * pen to pen, Grower() or LactatingSow() makes it a given kind of animal, and
 * SetReportingVariables or SetReportingVariablesPrevDay writes the results back into the same
 * record, where the test reads them. Results therefore stay in place between calls, and some tests
 * call again on the same record to see what is replaced and what is kept.
 */
#include "model/outputs/reporting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "tests/model/core/message_capture.h"

namespace {

using sidra::TModelVar;

// A state record after a day's biology; warnings go to the captured log.
class ReportingTest : public ::testing::Test {
protected:
  ReportingTest() {
    mv.SilentRun = true;
    mv.LogToFile = true;
    sidra::SetPreRun(mv, false);
    mv.pigtypeindex = 1;
    mv.arnday = 25;
    mv.doy = 40;
    mv.doync = 140;
    mv.nenvs = 4;
    // Pens count from 1 to 23; element 0 is not filled. A value read from the wrong pen shows up
    // in the checks: pen 3 has 13 pigs and 103 in osdays, pen 2 has 12 and 102.
    for (int pen = 1; pen <= 23; ++pen) {
      mv.nfloor[pen] = 1;
      mv.npigs[pen] = 10 + pen;
      mv.numpen[pen] = pen;
      mv.pencod[pen] = "PEN" + std::to_string(pen);
      mv.penara[pen] = 2.0 * pen;
      mv.arapig[pen] = 0.1 * pen;
      // The multiplier makes the reported factor equal the pen number: pen 3 stores 0.105, and
      // 0.105 / 0.035 = 3 is what GrowerDay expects in rsdfac.
      mv.sdfac[pen] = 0.035 * pen;
      mv.osdays[pen] = 100 + pen;
      mv.penday[pen] = 200 + pen;
      mv.emptyd[pen] = 0.5 * pen;
      mv.thrput[pen] = 3.0 * pen;
    }
    mv.fdnam[2] = "GROWER1";
    mv.fdnam[3] = "LACT1";
    // A feed name is found in two steps, fednum to ordfd to fdnam. The grower's fednum 1 leads to
    // ordfd[1] = 2 and "GROWER1"; the sow's fednum 2 leads to ordfd[2] = 3 and "LACT1".
    mv.ordfd[1] = 2;
    mv.ordfd[2] = 3;
    mv.fednum[1] = 1;
  }

  // The figures give round averages on run day 25: a gain of 50 - 25 = 25 kg is 1000 g a day, and
  // (55 + 5) / 25 = 2.4 is the feed conversion. Only pen 3 gets floor code 2, so its floor label
  // cannot come from another pen.
  void Grower() {
    mv.anstat = 1;
    mv.creprod = 'N';
    mv.pn = mv.en = 3;
    mv.nfloor[3] = 2;
    mv.scool[3] = "Y";
    mv.fltmd = "D";
    mv.dmio[1] = "ADLIB";
    mv.intfc2[1] = 0.95;
    mv.aged[1] = 85;
    mv.iaged[1] = 60;
    mv.lwt[1] = 50;
    mv.ilwt[1] = 25;
    mv.tcdmip[1] = 55;
    mv.tfdwst[1] = 5;
    mv.p2sl[1] = 11;
    mv.dreswt[1] = 37;
  }

  // A sow on day 10 of lactation in her second parity, spray cooling in her "L" pen.
  void LactatingSow() {
    mv.anstat = 0;
    mv.creprod = 'Y';
    mv.parity = 2;
    mv.pn = mv.en = 1;
    mv.lday[1] = 10;
    mv.aged[1] = 420;
    mv.piglet = 7;
    mv.dmio[1] = "CONST";
    mv.fednum[1] = 2;
    mv.lsizew = 11;
    mv.weanwt = 7.2;
    // Elements 5 and 6 get opposite values because scoolp and floorp are read from 5, scooll and
    // floorl from 6; a mix-up of the two would swap the expected letters.
    mv.scool[5] = "N";
    mv.scool[6] = "Y";
    mv.afltmd[5] = "D";
    mv.afltmd[6] = "C";
  }

  std::vector<std::string> Warnings() const { return messages.log; }

  // The order of these three members matters: mv refers to *own and messages is built on mv, so
  // each must follow the one it uses. They exist before the constructor body fills the record, and
  // messages is destroyed first, while the record is still there.
  std::unique_ptr<TModelVar> own = std::make_unique<TModelVar>();
  TModelVar& mv = *own;
  sidra::CapturedMessages messages{mv};
};

TEST_F(ReportingTest, GrowerDay) {
  Grower();
  mv.meratg = 0.5;
  mv.meratl = 0.25;
  mv.mety[1] = 0.7;
  mv.aaadqc[5] = 0.4;
  mv.aaadqc[12] = 0.9;
  mv.aaadqc_ol[1] = 0.8;
  mv.lmtlmt[2] = "*";
  mv.nbuyer = 1;
  mv.p2cl[1] = 5;
  // Filled past the buyer's 5 classes on purpose, so that a conversion running beyond p2cl would
  // show as 10 in class 6 instead of 0.
  for (int k = 1; k <= 12; ++k) mv.p2clpn[1][k] = 0.1;
  // The two wind values differ so that the check on lwndmin tells them apart: it must come out
  // 2.5, not a plain copy of wndmin.
  mv.wndave = 2.5;
  mv.wndmin = 1;
  sidra::SetReportingVariables(mv);

  EXPECT_EQ(mv.rrnday, 25);
  EXPECT_EQ(mv.rdoy, 40);
  EXPECT_EQ(mv.rdoync, 140);
  EXPECT_EQ(mv.raged, 85);
  EXPECT_EQ(mv.rday, 0);
  EXPECT_EQ(mv.vrepst, "PRE-MATING");
  EXPECT_EQ(mv.rpn, 3);
  EXPECT_EQ(mv.ren, 3);
  EXPECT_EQ(mv.rfloor, "TIMB_");
  EXPECT_EQ(mv.rnpigs, 13);
  EXPECT_EQ(mv.rpencod, "PEN3");
  EXPECT_EQ(mv.rnumpen, 3);
  EXPECT_DOUBLE_EQ(mv.rpenara, 6);
  EXPECT_DOUBLE_EQ(mv.rsdfac, 3);
  EXPECT_EQ(mv.rosdays, 103);
  EXPECT_EQ(mv.rpenday, 203);
  EXPECT_DOUBLE_EQ(mv.remptyd, 1.5);
  EXPECT_DOUBLE_EQ(mv.rthrput, 9);
  EXPECT_EQ(mv.fdregm, " 0.95*ADLIB");
  EXPECT_EQ(mv.fdcode, "GROWER1");
  EXPECT_DOUBLE_EQ(mv.avgain, 1000);
  // 1.3 is taken off the weight before dividing by the age: 48.7 / 85 * 1000, about 573.
  EXPECT_DOUBLE_EQ(mv.alwgfb, (50 - 1.3) / 85 * 1000);
  EXPECT_DOUBLE_EQ(mv.avfcr, 2.4);
  EXPECT_DOUBLE_EQ(mv.meratg_percent, 50);
  EXPECT_DOUBLE_EQ(mv.meratl_percent, 25);
  EXPECT_DOUBLE_EQ(mv.mety_percent[1], 70);
  EXPECT_DOUBLE_EQ(mv.aaadqc_percent[12], 90);
  EXPECT_DOUBLE_EQ(mv.aaadqc_percent[5], 0);  // elements 1 to 9 are not reported
  EXPECT_DOUBLE_EQ(mv.aaadqc_ol_percent[1], 80);
  EXPECT_DOUBLE_EQ(mv.p2clpn_percent[1][5], 10);
  EXPECT_DOUBLE_EQ(mv.p2clpn_percent[1][6], 0);  // the buyer has 5 P2 classes
  EXPECT_EQ(mv.blmt[1], 'f');
  EXPECT_EQ(mv.blmt[2], 't');
  EXPECT_DOUBLE_EQ(mv.lwndmin, 2.5);
  EXPECT_EQ(mv.sc, 'y');
  EXPECT_EQ(mv.fl, 'd');
  ASSERT_EQ(mv.P2History.size(), 1u);
  EXPECT_DOUBLE_EQ(mv.P2History[0].lwt, 50);
  EXPECT_DOUBLE_EQ(mv.P2History[0].p2, 11);
  EXPECT_DOUBLE_EQ(mv.P2History[0].dreswt[1], 37);
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
}

TEST_F(ReportingTest, OnTheDayOfAPenMoveThePenStepsBackByOne) {
  Grower();
  // The record already stands on pen 3, so the reported pen is 3 - 1 = 2, and the code and day
  // count must be read from pen 2 as well.
  mv.newpen = true;
  sidra::SetReportingVariables(mv);
  EXPECT_EQ(mv.rpn, 2);
  EXPECT_EQ(mv.ren, 2);
  EXPECT_EQ(mv.rpencod, "PEN2");
  EXPECT_EQ(mv.rosdays, 102);
}

TEST_F(ReportingTest, LactatingSowDay) {
  LactatingSow();
  // A loss of 10 kg in 25 days gives -10 / 25 * 1000 = -400, and 130 / -10 = -13. A negative gain
  // is divided by like any other; it is a gain of exactly 0 that leaves avfcr alone.
  mv.lwt[1] = 200;
  mv.ilwt[1] = 210;
  mv.iaged[1] = 395;
  mv.tcdmip[1] = 130;
  mv.mety[1] = 0.6;
  mv.bv2[1] = 0.45;
  mv.nbratc[1] = 0.3;
  sidra::SetReportingVariables(mv);
  EXPECT_DOUBLE_EQ(mv.avgain, -400);  // she loses weight in lactation
  EXPECT_DOUBLE_EQ(mv.alwgfb, (200 - 1.3) / 420 * 1000);
  EXPECT_DOUBLE_EQ(mv.avfcr, -13);
  EXPECT_DOUBLE_EQ(mv.mety_percent[1], 60);
  EXPECT_DOUBLE_EQ(mv.bv2_percent[1], 45);
  EXPECT_DOUBLE_EQ(mv.nbratc_percent[1], 30);
  EXPECT_EQ(mv.rlday, 10);
  EXPECT_EQ(mv.rday, 10);
  EXPECT_EQ(mv.vrepst, "LACTATING");
  EXPECT_EQ(mv.rpn, 6);  // two past the number of environments
  EXPECT_EQ(mv.ren, 6);
  EXPECT_EQ(mv.rnpigs, 16);
  EXPECT_EQ(mv.rpencod, "PEN6");
  EXPECT_EQ(mv.rpenday, 206);
  EXPECT_EQ(mv.fdregm, "RESTRICTED");
  EXPECT_EQ(mv.fdcode, "LACT1");
  EXPECT_DOUBLE_EQ(mv.rlsize, 11);
  EXPECT_DOUBLE_EQ(mv.rwenwt, 7.2);
  EXPECT_EQ(mv.scoolp, 'n');
  EXPECT_EQ(mv.scooll, 'y');
  EXPECT_EQ(mv.floorp, 'd');
  EXPECT_EQ(mv.floorl, 'c');
  EXPECT_TRUE(mv.P2History.empty());

  // The index is the parity. The second call runs on the same record, so the 11 and 7.2 left by
  // the first must be overwritten with 0.
  mv.pglded[2] = true;  // the litter of this parity died
  sidra::SetReportingVariables(mv);
  EXPECT_DOUBLE_EQ(mv.rlsize, 0);
  EXPECT_DOUBLE_EQ(mv.rwenwt, 0);
}

TEST_F(ReportingTest, SucklingPigletReportsTheSowsMilk) {
  LactatingSow();
  mv.pigtypeindex = 2;
  mv.lday[2] = 10;
  mv.aged[2] = 10;
  // At 10 days the piglet is younger than fedcvp, so the milk texts win over both the feed name
  // and the "ADLIB" mode set below.
  mv.fedcvp = 14;
  mv.dmio[2] = "ADLIB";
  sidra::SetReportingVariables(mv);
  EXPECT_EQ(mv.rlday, 0);  // the day counters are the sow's
  EXPECT_EQ(mv.vrepst, "PIGLET");
  EXPECT_EQ(mv.rpn, 7);  // the piglet's pen type
  EXPECT_EQ(mv.fdcode, "*MILK");
  EXPECT_EQ(mv.fdregm, "SOWS_MILK  ");
}

TEST_F(ReportingTest, FeedingRegimeLabels) {
  struct Case {
    const char* mode;
    const char* label;
  };
  const Case cases[] = {{"ADLIB", " 1.10*ADLIB"}, {"MXLEAN", " 2.20*MXLEAN"}, {"REPMAX", " 2.20*REPMAX"},
                        {"CONST", "RESTRICTED"},  {"DECNST", "CONSTANT_DE"},  {"XMAINT", " 3.30*XMAINT"},
                        {"INCRW", "INCR/LWT"},    {"INCRT", "INCR/AGE"},      {"SPCADG", "SPEC._LWTGN"}};
  Grower();
  // Three different multipliers show which field a label takes its number from: ADLIB uses intfc2,
  // MXLEAN and REPMAX use intfc3, XMAINT uses intfc4. The number has two decimals in a width of
  // five, hence the leading space.
  mv.intfc2[1] = 1.1;
  mv.intfc3[1] = 2.2;
  mv.intfc4[1] = 3.3;
  for (const Case& c : cases) {
    mv.dmio[1] = c.mode;
    sidra::SetReportingVariables(mv);
    EXPECT_EQ(mv.fdregm, c.label) << c.mode;
  }
}

TEST_F(ReportingTest, AZeroDivisorKeepsThePreviousAverage) {
  Grower();
  // Marker values that the formulas would not give for this record (avgain would be 1000 and avfcr
  // 2.4), so finding them again proves that nothing was written.
  mv.avgain = 11;
  mv.alwgfb = 22;
  mv.avfcr = 33;
  mv.arnday = 0;  // the pre-run
  sidra::SetReportingVariables(mv);
  EXPECT_DOUBLE_EQ(mv.avgain, 11);
  EXPECT_DOUBLE_EQ(mv.alwgfb, 22);
  EXPECT_DOUBLE_EQ(mv.avfcr, 33);

  mv.arnday = 5;
  // The gain is 0 but the day count is 5, so avgain is a true 0, while avfcr, which divides by the
  // gain, must keep its 33.
  mv.lwt[1] = mv.ilwt[1];  // no gain yet
  sidra::SetReportingVariables(mv);
  EXPECT_DOUBLE_EQ(mv.avgain, 0);
  EXPECT_DOUBLE_EQ(mv.avfcr, 33);

  LactatingSow();
  mv.pigtypeindex = 2;
  mv.aged[2] = 0;  // born today
  // Put back so that the last check does not depend on what the call for run day 5 left here.
  mv.alwgfb = 22;
  sidra::SetReportingVariables(mv);
  EXPECT_DOUBLE_EQ(mv.alwgfb, 22);
}

TEST_F(ReportingTest, PensAndCodesOutsideTheArraysGiveEmptyValuesAndAWarning) {
  struct Case {
    const char* what;
    int pn, en;
    int floor;
    int parity;
    const char* warning;
  };
  // Each row breaks one thing and expects exactly one warning, so a bad pen type must not also
  // complain about the floor. The floor, pig count and pen code go by en and the day count by pn,
  // which is why pn = 24 with en = 3 empties rosdays only.
  const Case cases[] = {
      {"pen type 0", 1, 0, 1, 0, "WARNING - reportenvironmentnumber invalid =0"},
      {"pen type -1", 1, -1, 1, 0, "WARNING - reportenvironmentnumber invalid =-1"},
      {"pen past the last", 24, 3, 1, 0, "WARNING - reportpennumber invalid =24"},
      {"floor undefined", 3, 3, 0, 0, "WARNING - reporting variables : nfloor undefined ! for pen index 3"},
      {"floor code 6", 3, 3, 6, 0, "WARNING - reporting variables : nfloor undefined ! for pen index 3"},
      {"parity 12", 3, 3, 1, 12, "WARNING - reporting variables : parity invalid =12"},
  };
  for (const Case& c : cases) {
    messages.log.clear();
    // Cleared together with the log so that no row depends on a warning raised by the row before
    // it.
    mv.WarningReported = false;
    // The parity row runs as a sow (anstat 0); the rows with parity 0 run as a grower.
    mv.anstat = c.parity ? 0 : 1;
    mv.pn = c.pn;
    mv.en = c.en;
    mv.nfloor[3] = c.floor;
    mv.parity = c.parity;
    sidra::SetReportingVariables(mv);
    EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning}) << c.what;
    if (c.en < 1) {
      EXPECT_EQ(mv.rfloor, "") << c.what;
      EXPECT_EQ(mv.rnpigs, 0) << c.what;
      EXPECT_EQ(mv.rpencod, "") << c.what;
    }
    if (c.pn > 23) {
      EXPECT_EQ(mv.rosdays, 0) << c.what;
    }
    if (c.floor != 1) {
      EXPECT_EQ(mv.rfloor, "") << c.what;
    }
  }
}

TEST_F(ReportingTest, PreviousDay) {
  Grower();
  // Both counters start at 0, where taking off a day would give -1. For the grower rday is premday
  // unchanged, 4; with anstat 0 it follows the pregnancy day instead, 30 - 1 = 29.
  mv.pday[1] = 0;
  mv.lday[1] = 0;
  mv.premday = 4;
  sidra::SetReportingVariablesPrevDay(mv);
  EXPECT_EQ(mv.rrnday, 24);
  EXPECT_EQ(mv.rdoy, 39);
  EXPECT_EQ(mv.rdoync, 139);
  EXPECT_EQ(mv.raged, 84);
  EXPECT_EQ(mv.rpday, 0);  // never below 0
  EXPECT_EQ(mv.rlday, 0);
  EXPECT_EQ(mv.rday, 4);

  mv.anstat = 0;
  mv.pday[1] = 30;
  sidra::SetReportingVariablesPrevDay(mv);
  EXPECT_EQ(mv.rpday, 29);
  EXPECT_EQ(mv.rday, 29);
}

TEST_F(ReportingTest, StartOfRunCodesAndEventTests) {
  sidra::InitReportingVariables(mv);
  EXPECT_EQ(std::string({mv.gr, mv.sw, mv.pt, mv.ct, mv.py}), "GSP*Y");

  mv.creprod = 'Y';
  mv.wean = 21;
  mv.rpday = 115;
  EXPECT_TRUE(sidra::ReportDayOfFarrowing(mv));
  EXPECT_TRUE(sidra::ReportInPregnancy(mv));
  mv.creprod = 'N';
  EXPECT_FALSE(sidra::ReportDayOfFarrowing(mv));
  // Cleared first so that only the lactation day decides the stage label. creprod is still 'N'
  // here: unlike farrowing, weaning is recognised without it, from rlday reaching wean.
  mv.rpday = 0;
  mv.rlday = 21;
  EXPECT_TRUE(sidra::ReportDayOfWeaning(mv));
  EXPECT_EQ(sidra::StageLabel(mv), "LACTATING");
}

}  // namespace
