// The demo runs against published performance: the grower and sow summaries that scripts/demo prints
// and the litters' birth weights, each figure inside the range its source gives
// (docs/reference-data.md, "Calibration of the demo runs").

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/outputs/run_summary.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

struct Range {
  const char* figure;
  double value;
  double low, high;
  const char* source;
};

void ExpectInside(const Range& r) {
  EXPECT_GE(r.value, r.low) << r.figure << " (" << r.source << ")";
  EXPECT_LE(r.value, r.high) << r.figure << " (" << r.source << ")";
}

class PublishedRanges : public testing::DemoRun {
protected:
  // Runs a demo data set and returns its run number.
  int Run(int64_t dsnum) {
    auto mv = std::make_unique<TModelVar>();
    TModelDataModules modules;
    EXPECT_TRUE(RunDataSet(dsnum, *mv, modules));
    dress = mv->dress[1];
    return mv->simnum;
  }
  double dress = 0;  // % of live weight on the last day
};

TEST_F(PublishedRanges, Grower) {
  const std::optional<GrowerRunSummary> s = SummariseGrowerRun(Run(1));
  ASSERT_TRUE(s);
  const Range ranges[] = {
      {"end weight, kg", s->endLwt, 105, 112, "the data set's sale weights, 100-110 kg"},
      {"average daily gain 25-110 kg, kg/d", s->adg, 0.76, 1.0,
       "NRC (2012) 0.76-0.92 kg/d for mixed-sex pigs at 25-100 kg; gilts 0.92 kg/d, ASAS Midwest 2014"},
      {"feed conversion, kg as fed offered per kg gain", s->fcr, 2.3, 2.9,
       "gain:feed 0.373 (2.68) of gilts to 145 kg, ASAS Midwest 2014"},
      {"peak protein deposition, g/d", s->peakPdep, 130, 190,
       "Gompertz estimates for modern genotypes, Wellock et al. 2004; 183 g/d, J. Anim. Sci. Technol. 2025"},
      {"P2 at the end, mm", s->endP2, 10, 16,
       "UK clean pigs 11.3 mm at 84 kg carcass, top grades to 14 mm (AHDB, 2018)"},
      {"dressing percentage at the end", dress, 74, 78,
       "75.3 % for US barrows and gilts of 125 kg (USDA Market News, LM_HG201, 3 June 2013)"},
  };
  for (const auto& r : ranges) ExpectInside(r);
}

TEST_F(PublishedRanges, SowAndLitters) {
  const int simnum = Run(2);
  const std::optional<SowRunSummary> s = SummariseSowRun(simnum);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->litters.size(), 3u);
  ASSERT_EQ(s->matings.size(), 4u);

  for (const auto& l : s->litters) {
    SCOPED_TRACE("parity " + std::to_string(l.parity));
    const Range ranges[] = {
        {"weaned a litter", l.weaned, 10, 12,
         "10.9 pigs weaned a litter on SMS consulting farms, 11.8 on the top 10 % (National Hog Farmer, 2013)"},
        {"weaning weight at 24 days, kg", l.weaningWeight, 6, 8,
         "5.4 kg at 19-21 days (Faccin et al. 2020); 7.3 kg at 26 days on the top 10 % of British farms (BPEX 2013)"},
        {"lactation feed, kg as fed a day", l.lactationIntake, 4.5, 7.0,
         "6.2 kg/d in 1,058 lactations of modern sows (Porcine Health Manag. 2022); 5.95-6.61 kg/d from NRC (2012)"},
        {"sow weight lost in lactation, kg", -l.sowWeightChange, 5, 20,
         "5.8-17.4 kg for litters gaining 230-270 g a pig a day, from NRC (2012) (de Lange, The Gestating and "
         "Lactating Sow, 2015)"},
    };
    for (const auto& r : ranges) ExpectInside(r);
  }

  ExpectInside({"weight at first mating, kg", s->matings.front().lwt, 140, 160,
                "PIC Camborough gilts bred at 144-166 kg (J. Anim. Sci., ASAS Midwest abstract 221)"});
  ExpectInside({"weight at the fourth mating, kg", s->matings.back().lwt, 220, 260,
                "maternal gains of 31, 28 and 19 kg in the first three cycles (the same PIC data)"});
  ExpectInside({"P2 at first mating, mm", s->matings.front().p2, 12, 18, "Danish aim for gilts at first mating (DSP)"});
  for (size_t i = 1; i < s->matings.size(); ++i) {
    SCOPED_TRACE("mating " + std::to_string(i + 1));
    EXPECT_GT(s->matings[i].lwt, s->matings[i - 1].lwt);
    EXPECT_NEAR(s->matings[i].p2, s->matings[i - 1].p2, 2.0)
        << "a sow held in the same condition from parity to parity";
  }

  // Birth weights, from the expert system's row of each parity.
  db::Table b1es("pxwreports", "b1es");
  b1es.SetFilter("simnum = " + std::to_string(simnum));
  b1es.SetFiltered(true);
  b1es.Open();
  ASSERT_EQ(b1es.RecordCount(), 3);
  for (b1es.First(); !b1es.Eof(); b1es.Next())
    ExpectInside({"birth weight, kg", b1es.FieldByName("brthwt").AsFloat(), 1.3, 1.6,
                  "1.57 kg in 2,467 Iowa pigs (Smith et al. 2007); 1.3-1.4 kg in the largest modern litters"});
}

}  // namespace
}  // namespace sidra
