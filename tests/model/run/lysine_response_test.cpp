// The demo grower's response to dietary lysine, fed the shipped grower diets ad lib. Its diets hold
// their amino acids as the model's available amino acids (SID x database::kAvailableShareOfSid).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "database/reference.h"
#include "model/core/modelvar.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

const char* const kAminoAcids[] = {"AV_ALA", "AV_ASP", "AV_GLU", "AV_PRO",    "AV_SER",   "AV_GLY", "AV_ARG",
                                   "AV_TYR", "AV_CYS", "AV_VAL", "AV_ILE",    "AV_LEU",   "AV_THR", "AV_HIS",
                                   "AV_TRP", "AV_PHE", "AV_MET", "AV_PHETYR", "AV_METCYS"};

// The NRC (2012) standardized ileal digestible lysine requirement of growing pigs fed ad lib, % of
// the diet as fed at 90 % dry matter (Nutrient Requirements of Swine, table 16-1A), by weight band,
// and the demo diet fed in it.
struct Band {
  const char* diet;
  double from, to;  // kg live weight
  double sidLysine;
};
const Band kBands[] = {{"GROW1", 25, 50, 0.98}, {"GROW2", 50, 75, 0.85}, {"FINISH", 75, 100, 0.73}};

struct Growth {
  std::map<std::string, double> gain;  // g/d within each band, by diet
  double protein = 0;                  // mean protein deposition, g/d
  double endP2 = 0;                    // mm
};

class LysineResponse : public testing::DemoRun {
protected:
  static void Exec(const std::string& sql, const std::vector<std::pair<std::string, db::Variant>>& params) {
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    for (const auto& [name, value] : params) q.ParamByName(name).SetValue(value);
    q.ExecSQL();
  }

  // Half as much again of every other amino acid in the grower diets, so that lysine alone limits.
  static void OtherAminoAcidsInExcess() {
    for (const char* aa : kAminoAcids)
      Exec(std::string("UPDATE PXDIETS SET ") + aa + " = " + aa + " * 1.5 WHERE GroupCode = 'GROWER'", {});
  }

  // A band's diet at its NRC lysine requirement times factor (the table holds the diets per kg of
  // dry matter, NRC's are at 90 % dry matter).
  static void LysineAtNrc(const Band& b, double factor) {
    const double perDryMatter = b.sidLysine / 0.9 * factor * database::kAvailableShareOfSid;
    Exec("UPDATE PXDIETS SET AV_LYS = :lysine WHERE DietCode = :diet",
         {{"lysine", perDryMatter}, {"diet", std::string(b.diet)}});
  }

  static void ScaleLysine(double factor) {
    Exec("UPDATE PXDIETS SET AV_LYS = AV_LYS * :factor WHERE GroupCode = 'GROWER'", {{"factor", factor}});
  }

  Growth Grow() {
    auto mv = std::make_unique<TModelVar>();
    TModelDataModules modules;
    EXPECT_TRUE(RunDataSet(1, *mv, modules));
    db::Table g1("pxwreports", "g1");
    g1.SetFilter("simnum = " + std::to_string(mv->simnum));
    g1.SetFiltered(true);
    g1.Open();
    struct Day {
      double day, lwt, pdep, p2;
    };
    std::vector<Day> days;
    for (g1.First(); !g1.Eof(); g1.Next())
      days.push_back({g1.FieldByName("rrnday").AsFloat(), g1.FieldByName("lwt_1").AsFloat(),
                      g1.FieldByName("pdep_1").AsFloat(), g1.FieldByName("p2_1").AsFloat()});
    Growth g;
    for (const auto& b : kBands) {
      const Day* first = nullptr;
      const Day* last = nullptr;
      for (const auto& d : days) {
        if (!first && d.lwt >= b.from) first = &d;
        if (!last && d.lwt >= b.to) last = &d;
      }
      if (first && last && last->day > first->day)
        g.gain[b.diet] = 1000 * (last->lwt - first->lwt) / (last->day - first->day);
    }
    for (const auto& d : days) g.protein += 1000 * d.pdep / double(days.size());
    if (!days.empty()) g.endP2 = days.back().p2;
    return g;
  }
};

// The requirement the model implies in a band, where the line of gain against lysine meets the
// plateau (a linear-plateau fit: the line through 75 and 85 % of NRC's requirement, the plateau at
// 130 %, every band fed 130 % but the one tried), lies within 10 % of NRC's.
class LysineRequirement : public LysineResponse, public ::testing::WithParamInterface<Band> {};

TEST_P(LysineRequirement, IsWithinTenPercentOfNrc) {
  const Band& band = GetParam();
  OtherAminoAcidsInExcess();
  for (const auto& b : kBands) LysineAtNrc(b, 1.3);
  std::map<double, double> gain;
  for (double factor : {1.3, 0.75, 0.85}) {
    LysineAtNrc(band, factor);
    const Growth g = Grow();
    ASSERT_TRUE(g.gain.count(band.diet)) << factor;
    gain[factor] = g.gain.at(band.diet);
  }
  ASSERT_GT(gain[0.85], gain[0.75]);
  const double requirement = 0.85 + (gain[1.3] - gain[0.85]) / ((gain[0.85] - gain[0.75]) / 0.10);  // x NRC
  EXPECT_NEAR(requirement, 1.0, 0.10);
}

INSTANTIATE_TEST_SUITE_P(Bands, LysineRequirement, ::testing::ValuesIn(kBands),
                         [](const ::testing::TestParamInfo<Band>& info) { return std::string(info.param.diet); });

// Diets at NRC's requirement are near the model's: 15 % less lysine lowers gain and protein
// deposition and leaves the pig fatter at the same end weight.
TEST_F(LysineResponse, AFifteenPercentCutLowersGrowthAndRaisesFatness) {
  for (const auto& b : kBands) LysineAtNrc(b, 1.0);
  const Growth atNrc = Grow();
  ScaleLysine(0.85);
  const Growth cut = Grow();
  for (const auto& b : kBands) {
    EXPECT_LT(cut.gain.at(b.diet), 0.95 * atNrc.gain.at(b.diet)) << b.diet;
  }
  EXPECT_LT(cut.protein, 0.92 * atNrc.protein);
  EXPECT_GT(cut.endP2, atNrc.endP2 + 1);
}

}  // namespace
}  // namespace sidra
