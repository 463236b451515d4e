// Speed of the database engine: appends with and without a batch scope, locate on an indexed key,
// a full scan and opening a table. Rows are report-table rows: three keys and twenty reals.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"

namespace {

using FT = db::FieldType;
constexpr int kRows = 100000;

const std::string& Folder() {
  static std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "porvex-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    db::AddSessionAlias("bench", pattern);
    return pattern;
  }();
  return folder;
}

db::FieldDefs ReportFields() {
  db::FieldDefs f = {db::Field("simnum", FT::Long), db::Field("rrnday", FT::Long), db::Field("recnum", FT::AutoInc)};
  for (int i = 1; i <= 20; ++i) f.push_back(db::Field("v_" + std::to_string(i), FT::Number));
  return f;
}

void Fresh(const std::string& name) {
  Folder();
  db::CreateTable("bench", name, ReportFields(), {db::Primary("simnum;rrnday;recnum")}, true);
}

void AppendRows(db::Table& t, int from, int count) {
  for (int i = from; i < from + count; ++i) {
    t.Append();
    t.Fields[0].SetAsInteger(1);
    t.Fields[1].SetAsInteger(i);
    for (int k = 3; k < 23; ++k) t.Fields[k].SetAsFloat(i * 0.5 + k);
    t.Post();
  }
}

// A table of kRows rows, made once.
void Filled() {
  static bool done = false;
  if (done) return;
  Fresh("filled");
  db::Table t("bench", "filled.db");
  t.Open();
  db::BatchScope batch("bench");
  AppendRows(t, 1, kRows);
  done = true;
}

void BM_AppendInBatchScope(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Fresh("g1");
    db::Table t("bench", "g1.db");
    t.Open();
    state.ResumeTiming();
    {
      db::BatchScope batch("bench");
      AppendRows(t, 1, kRows);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AppendInBatchScope)->Unit(benchmark::kMillisecond);

void BM_AppendEachPostCommitted(benchmark::State& state) {
  const int n = 2000;
  for (auto _ : state) {
    state.PauseTiming();
    Fresh("g2");
    db::Table t("bench", "g2.db");
    t.Open();
    state.ResumeTiming();
    AppendRows(t, 1, n);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AppendEachPostCommitted)->Unit(benchmark::kMillisecond);

void BM_LocateIndexedKey(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  int64_t day = 1;
  for (auto _ : state) {
    day = (day * 7919) % kRows + 1;
    if (!t.Locate("simnum;rrnday", {int64_t(1), day})) state.SkipWithError("not found");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocateIndexedKey);

void BM_LocateUnindexedField(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  double v = 0;
  for (auto _ : state) {
    v = double(int64_t(v * 7919) % kRows + 1);
    t.Locate("v_1", {v * 0.5 + 3});
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocateUnindexedField)->Unit(benchmark::kMicrosecond);

void BM_FullScan(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  for (auto _ : state) {
    double sum = 0;
    for (t.First(); !t.Eof(); t.Next()) sum += t.Fields[5].AsFloat();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);

void BM_OpenTable(benchmark::State& state) {
  Filled();
  for (auto _ : state) {
    db::Table t("bench", "filled");
    t.Open();
    benchmark::DoNotOptimize(t.RecordCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

void BM_OpenSmallTable(benchmark::State& state) {
  Folder();
  db::CreateTable("bench", "small", ReportFields(), {db::Primary("simnum;rrnday;recnum")}, true);
  {
    db::Table t("bench", "small");
    t.Open();
    db::BatchScope batch("bench");
    AppendRows(t, 1, 100);
  }
  for (auto _ : state) {
    db::Table t("bench", "small");
    t.Open();
    benchmark::DoNotOptimize(t.RecordCount());
  }
}
BENCHMARK(BM_OpenSmallTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
