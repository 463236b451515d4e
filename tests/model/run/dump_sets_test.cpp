// The developer dump lines of every dump set on the demo grower, compared with a stored golden file:
// the first line and the lines of the first two simulated days. After a deliberate change of the
// model, the dump columns or the shipped data, rewrite it with PORVEX_WRITE_REFERENCE=1.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/csvlog.h"
#include "model/core/modelvar.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "tests/model/run/demo_run.h"
#include "tests/model/run/reference_text.h"

namespace sidra {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(PORVEX_SOURCE_DIR) /
                                      "tests/model/run/reference/demo_grower_dumps.txt";

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class DumpSets : public testing::DemoRun {
protected:
  // The dump file of a run of the demo grower with the set chosen: its first line and the lines of
  // loop days 11 and 12, each day's lines ending with its "zzsiml.Simulate".
  std::vector<std::string> Dump(int set) {
    auto mv = std::make_unique<TModelVar>();
    TModelDataModules modules;
    modules.Create(*mv);
    EXPECT_TRUE(modules.Base().PorvexDataSet.Locate("DSNum", {int64_t(1)}));
    mv->LogToFile = true;
    mv->Services->LogDumpSet = set;
    EXPECT_EQ(RunPorvexModel(*mv, modules.Environment()), TRunEnd::Completed);
    const std::vector<std::string> all = ReadLines(RunLogs(mv->simnum) / CsvLogFileName(set, *mv));
    std::vector<std::string> kept;
    if (all.empty()) return kept;
    kept.push_back(all.front());
    int days = 0;
    for (const std::string& line : all) {
      if (days >= 10 && days < 12) kept.push_back(line);
      if (line == "zzsiml.Simulate" || line.rfind("zzsiml.Simulate,", 0) == 0) ++days;
    }
    return kept;
  }
};

TEST_F(DumpSets, EverySetOnTheDemoGrowerMatchesItsGoldenLines) {
  std::vector<std::string> got;
  for (int set = 0; set <= 16; ++set) {
    const std::vector<std::string> lines = Dump(set);
    ASSERT_GT(lines.size(), 10u) << set;
    got.push_back("## set " + std::to_string(set));
    got.insert(got.end(), lines.begin(), lines.end());
  }
  if (std::getenv("PORVEX_WRITE_REFERENCE")) {
    std::ofstream out(kGolden);
    for (const auto& line : got) out << line << "\n";
    GTEST_SKIP() << "wrote " << kGolden;
  }
  const std::vector<std::string> want = ReadLines(kGolden);
  ASSERT_EQ(got.size(), want.size()) << "the number of lines differs";
  std::string set;
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i].rfind("## ", 0) == 0) set = want[i];
    // Six decimals are written: a last-digit change is within tolerance.
    testing::ExpectSameCells(testing::SplitCsv(got[i]), testing::SplitCsv(want[i]), 2e-6, 1e-9,
                             set + " line " + std::to_string(i));
  }
}

}  // namespace
}  // namespace sidra
