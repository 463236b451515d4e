// Speed of the database engine, with raw SQLite on the same table beside it (BM_Raw...): appends with
// and without a batch scope, opening and refreshing a 100 000-row table, locate, a look-up column
// over a screen of rows, a bookmark move, a full scan.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/db/bench_tables.h"

namespace {

using namespace bench;

// Steps a prepared statement to its end, reading every column as a value would be read.
int StepAll(sqlite3_stmt* s) {
  int rows = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    for (int c = 0; c < sqlite3_column_count(s); ++c) benchmark::DoNotOptimize(sqlite3_column_double(s, c));
    ++rows;
  }
  sqlite3_reset(s);
  return rows;
}

const std::string kOrder = " ORDER BY simnum, rrnday, recnum, rowid";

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

void BM_OpenTable(benchmark::State& state) {
  Filled();
  for (auto _ : state) {
    db::Table t("bench", "filled");
    t.Open();
    benchmark::DoNotOptimize(t.Fields[5].AsFloat());
  }
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMicrosecond);

void BM_RawOpenFirstScreen(benchmark::State& state) {
  Filled();
  sqlite3_stmt* s = Prepare("SELECT " + Columns() + " FROM filled" + kOrder + " LIMIT 65");
  for (auto _ : state) benchmark::DoNotOptimize(StepAll(s));
  sqlite3_finalize(s);
}
BENCHMARK(BM_RawOpenFirstScreen)->Unit(benchmark::kMicrosecond);

// Opening, then asking for the record count: the whole view's key list is read.
void BM_OpenAndCount(benchmark::State& state) {
  Filled();
  for (auto _ : state) {
    db::Table t("bench", "filled");
    t.Open();
    benchmark::DoNotOptimize(t.RecordCount());
  }
}
BENCHMARK(BM_OpenAndCount)->Unit(benchmark::kMillisecond);

void BM_RawKeyList(benchmark::State& state) {
  Filled();
  sqlite3_stmt* s = Prepare("SELECT rowid FROM filled" + kOrder);
  for (auto _ : state) benchmark::DoNotOptimize(StepAll(s));
  sqlite3_finalize(s);
}
BENCHMARK(BM_RawKeyList)->Unit(benchmark::kMillisecond);

// Refresh on a row in the middle of the table (the key list is read again) and on the first screen.
void BM_Refresh(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  t.SetRecNo(int(state.range(0)));
  for (auto _ : state) {
    t.Refresh();
    benchmark::DoNotOptimize(t.RecNo());
  }
}
BENCHMARK(BM_Refresh)->Arg(10)->Arg(kRows / 2)->Unit(benchmark::kMillisecond);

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

// A screen of rows with a look-up column into the 10 000 buyers, one screen further each time.
void BM_LookupColumnScreen(benchmark::State& state) {
  Filled();
  db::Table buyers("bench", "buyer");
  buyers.Open();
  db::Table t("bench", "filled");
  db::Field& name = t.AddLookupField("BuyerName", FT::Alpha, 30, "buynum", &buyers, "BuyerNum", "BUYCODE");
  t.Open();
  int count = t.RecordCount();
  int first = 1;
  for (auto _ : state) {
    for (int r = first; r < first + kScreenRows; ++r)
      t.PeekRecord(r, [&] { benchmark::DoNotOptimize(name.DisplayText()); });
    first = first + kScreenRows > count ? 1 : first + kScreenRows;
  }
  state.SetItemsProcessed(state.iterations() * kScreenRows);
}
BENCHMARK(BM_LookupColumnScreen)->Unit(benchmark::kMicrosecond);

void BM_RawLookupColumnScreen(benchmark::State& state) {
  Filled();
  sqlite3_stmt* page = Prepare("SELECT rowid, buynum FROM filled WHERE simnum = 1 AND rrnday > ?" + kOrder + " LIMIT " +
                               std::to_string(kScreenRows));
  sqlite3_stmt* name = Prepare("SELECT BUYCODE FROM buyer WHERE BuyerNum = ?");
  int64_t after = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(page, 1, after);
    int rows = 0;
    while (sqlite3_step(page) == SQLITE_ROW) {
      sqlite3_bind_int64(name, 1, sqlite3_column_int64(page, 1));
      if (sqlite3_step(name) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(name, 0));
      sqlite3_reset(name);
      ++rows;
    }
    sqlite3_reset(page);
    after = after + rows >= kRows ? 0 : after + rows;
  }
  sqlite3_finalize(page);
  sqlite3_finalize(name);
  state.SetItemsProcessed(state.iterations() * kScreenRows);
}
BENCHMARK(BM_RawLookupColumnScreen)->Unit(benchmark::kMicrosecond);

void BM_Lookup(benchmark::State& state) {
  Filled();
  db::Table buyers("bench", "buyer");
  buyers.Open();
  int64_t k = 1;
  for (auto _ : state) {
    k = (k * 7919) % kBuyers + 1;
    benchmark::DoNotOptimize(buyers.Lookup("BuyerNum", {k}, "BUYCODE"));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Lookup);

// Moves between bookmarks of rows all over the table, more of them than the rows kept in memory.
void BM_BookmarkMove(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  std::mt19937 rng(7);
  std::vector<db::Bookmark> marks;
  for (int i = 0; i < 20000; ++i) {
    t.SetRecNo(1 + int(rng() % kRows));
    marks.push_back(t.GetBookmark());
  }
  size_t i = 0;
  for (auto _ : state) {
    t.GotoBookmark(marks[i++ % marks.size()]);
    benchmark::DoNotOptimize(t.Fields[5].AsFloat());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BookmarkMove);

void BM_RawBookmarkMove(benchmark::State& state) {
  Filled();
  sqlite3_stmt* s = Prepare("SELECT " + Columns() + " FROM filled WHERE rowid = ?");
  std::mt19937 rng(7);
  for (auto _ : state) {
    sqlite3_bind_int64(s, 1, 1 + int64_t(rng() % kRows));
    benchmark::DoNotOptimize(StepAll(s));
  }
  sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawBookmarkMove);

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

void BM_RawFullScan(benchmark::State& state) {
  Filled();
  sqlite3_stmt* s = Prepare("SELECT " + Columns() + " FROM filled" + kOrder);
  for (auto _ : state) benchmark::DoNotOptimize(StepAll(s));
  sqlite3_finalize(s);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawFullScan)->Unit(benchmark::kMillisecond);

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
