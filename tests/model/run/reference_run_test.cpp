// Reference runs: the daily rows of the demo grower (g1) and sow (bsow) runs compared with stored
// references at a relative tolerance. After a deliberate change of the model or the shipped data,
// regenerate them with PORVEX_WRITE_REFERENCE=1 and give the reason in the commit.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/run/data_modules.h"
#include "model/run/ncdiets.h"
#include "model/run/run_context.h"
#include "model/run/run_sequence.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"
#include "tests/model/run/reference_text.h"

namespace sidra {
namespace {

using testing::SplitCsv;

using Table = std::vector<std::vector<std::string>>;  // a header row, then the data rows

std::filesystem::path ReferenceFile(const std::string& name) {
  return std::filesystem::path(PORVEX_SOURCE_DIR) / "tests/model/run/reference" / (name + ".csv");
}

Table ReadCsv(const std::filesystem::path& file) {
  Table rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) rows.push_back(SplitCsv(line));
  return rows;
}

void WriteCsv(const std::filesystem::path& file, const Table& rows) {
  std::ofstream out(file);
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << row[i];
    out << "\n";
  }
}

class ReferenceRun : public testing::DemoRun {
protected:
  void SetUp() override {
    DemoRun::SetUp();
    modules.Create(*mv);
  }

  // The run's rows of a report table as text, without the run number.
  Table RunDataSet(int64_t dsnum, const char* table) {
    EXPECT_TRUE(modules.Base().PorvexDataSet.Locate("DSNum", {dsnum}));
    EXPECT_EQ(RunPorvexModel(*mv, modules.Environment()), TRunEnd::Completed);
    EXPECT_EQ(Rows("errors"), 0);
    db::Table t("pxwreports", table);
    t.Open();
    Table rows(1);
    for (const auto& f : t.Fields)
      if (f->FieldName() != "simnum") rows[0].push_back(f->FieldName());
    for (t.First(); !t.Eof(); t.Next()) {
      std::vector<std::string> row;
      for (const auto& f : t.Fields) {
        if (f->FieldName() == "simnum") continue;
        const std::string text = f->AsString();
        EXPECT_EQ(text.find(','), std::string::npos) << f->FieldName();
        row.push_back(text);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // writable: PORVEX_WRITE_REFERENCE rewrites the reference from this run.
  void Compare(const std::string& name, const Table& got, bool writable = true) {
    const auto file = ReferenceFile(name);
    if (writable && std::getenv("PORVEX_WRITE_REFERENCE")) {
      WriteCsv(file, got);
      GTEST_SKIP() << "wrote " << file;
    }
    const Table want = ReadCsv(file);
    ASSERT_FALSE(want.empty()) << "no reference " << file;
    ASSERT_EQ(got[0], want[0]) << "the columns differ";
    ASSERT_EQ(got.size(), want.size()) << "the number of days differs";
    // Values are stored to four decimals: a last-digit change is within tolerance.
    for (size_t r = 1; r < want.size(); ++r)
      testing::ExpectSameCells(got[r], want[r], 1e-4, 1e-6, name + " row " + std::to_string(r), want[0]);
  }

  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  TModelDataModules modules;
};

TEST_F(ReferenceRun, DemoGrowerDailyRows) { Compare("demo_grower_g1", RunDataSet(1, "g1")); }

TEST_F(ReferenceRun, DemoSowDailyRows) { Compare("demo_sow_bsow", RunDataSet(2, "bsow")); }

// The demo grower's diets taken from NC (the stand-in, whose formulae are the demo diets) give the
// daily rows of the same diets read from PXDIETS.
TEST_F(ReferenceRun, DemoGrowerWithItsDietsFromNC) {
  UseNCDiets(PORVEX_BIN_DIR "/nc");
  RunContext(*mv).ncdmfm->NCCfgTbl.Refresh();
  Compare("demo_grower_g1", RunDataSet(1, "g1"), false);
  // A new collection has never given NC its template.
  EXPECT_EQ(answers.texts, std::vector<std::string>{"reading template"});
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folders.pxwdata) / "NCNUTS.TRF"));
}

}  // namespace
}  // namespace sidra
