// A grid of the 100 000-row table through the engine's item model, on Qt's offscreen platform:
// opening it and scrolling it a page at a time with every visible cell painted, beside raw SQLite
// reading the same pages and making the cells' text; and the grid opened on a copy of the table on a
// database server, when PORVEX_BENCH_PG names one (scripts/bench starts a throwaway cluster).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>

#include "bench/db/bench_tables.h"
#include "platform/db/server.h"
#include "platform/db/server_collection.h"
#include "platform/ui/dbgrid.h"

namespace {

using namespace bench;

void BM_GridOpen(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  db::DataSource source(&t);
  ui::TDBGrid grid;
  grid.resize(1000, 800);
  grid.show();
  for (auto _ : state) {
    t.Close();
    t.Open();
    grid.SetDataSource(&source);
    benchmark::DoNotOptimize(grid.viewport()->grab());
  }
}
BENCHMARK(BM_GridOpen)->Unit(benchmark::kMillisecond);

// The bench tables copied to a schema of this process on the server, behind an alias of the same
// name; empty when no server is named. The schema is dropped at exit.
const std::string& ServerAlias() {
  static const std::string* alias = [] {
    const char* server = std::getenv("PORVEX_BENCH_PG");
    if (!server || !*server) return new std::string;
    Filled();
    // The alias file of a home of the benchmark's own, not the user's.
    setenv("PORVEX_HOME", Folder().c_str(), 1);
    auto* name = new std::string("bench_" + std::to_string(getpid()));
    db::CopyToServer(server, {{*name, "bench"}}, true);
    db::AddAlias({*name, "POSTGRESQL", "", server});
    std::atexit([] {
      try {
        db::detail::ServerSession s(std::getenv("PORVEX_BENCH_PG"));
        s.ExecScript("DROP SCHEMA IF EXISTS " + ServerAlias() + " CASCADE");
      } catch (const std::exception&) {
      }
    });
    return name;
  }();
  return *alias;
}

// The same grid on the server: the table opened and the first screen of rows read and painted.
void BM_GridOpenOnServer(benchmark::State& state) {
  if (ServerAlias().empty()) {
    state.SkipWithError("no database server (PORVEX_BENCH_PG)");
    return;
  }
  db::Table t(ServerAlias(), "filled");
  t.Open();
  db::DataSource source(&t);
  ui::TDBGrid grid;
  grid.resize(1000, 800);
  grid.show();
  for (auto _ : state) {
    t.Close();
    t.Open();
    grid.SetDataSource(&source);
    benchmark::DoNotOptimize(grid.viewport()->grab());
  }
}
BENCHMARK(BM_GridOpenOnServer)->Unit(benchmark::kMillisecond);

void BM_GridScrollPage(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  db::DataSource source(&t);
  ui::TDBGrid grid;
  grid.resize(1000, 800);
  grid.SetDataSource(&source);
  grid.show();
  benchmark::DoNotOptimize(grid.viewport()->grab());
  QScrollBar* bar = grid.verticalScrollBar();
  for (auto _ : state) {
    int next = bar->value() + bar->pageStep();
    bar->setValue(next > bar->maximum() ? 0 : next);
    // Painting the viewport asks the model for every visible cell.
    benchmark::DoNotOptimize(grid.viewport()->grab());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rows_per_page"] = bar->pageStep();
}
BENCHMARK(BM_GridScrollPage)->Unit(benchmark::kMicrosecond);

// The same pages' cells read through the model alone, as a view asks for their text.
void BM_ModelScrollPage(benchmark::State& state) {
  Filled();
  db::Table t("bench", "filled");
  t.Open();
  db::DataSource source(&t);
  db::DatasetModel model;
  model.SetDataSource(&source);
  const int pageRows = 30;
  int first = 0;
  for (auto _ : state) {
    for (int r = first; r < first + pageRows; ++r)
      for (int c = 0; c < model.columnCount(); ++c) benchmark::DoNotOptimize(model.data(model.index(r, c)));
    first = first + 2 * pageRows > model.rowCount() ? 0 : first + pageRows;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModelScrollPage)->Unit(benchmark::kMicrosecond);

void BM_RawScrollPage(benchmark::State& state) {
  Filled();
  const int pageRows = 30;
  sqlite3_stmt* page = Prepare("SELECT " + Columns() + " FROM filled WHERE simnum = 1 AND rrnday > ?" +
                               " ORDER BY simnum, rrnday, recnum, rowid LIMIT " + std::to_string(pageRows));
  int64_t after = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(page, 1, after);
    int rows = 0;
    while (sqlite3_step(page) == SQLITE_ROW) {
      for (int c = 1; c < sqlite3_column_count(page); ++c)
        benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(page, c))));
      ++rows;
    }
    sqlite3_reset(page);
    after = after + rows >= kRows ? 0 : after + rows;
  }
  sqlite3_finalize(page);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawScrollPage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
