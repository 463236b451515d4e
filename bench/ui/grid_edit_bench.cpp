// The editable grid over the 100 000-row table, on Qt's offscreen platform: scrolling it a page at a
// time with every visible cell painted through the caller's cell painter, and editing a cell (the
// record made current, the text set through the field, posted and committed, the page painted again)
// at places spread over the whole table.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>

#include "bench/db/bench_tables.h"
#include "platform/ui/dbgrid.h"

namespace {

using namespace bench;

// A grid as the data-set pages make it over the filled table: every column editable, the caller
// painting cells by the value of their record.
struct EditableGrid {
  EditableGrid() {
    Filled();
    t.Open();
    grid.SetReadOnly(false);
    grid.OnCalcCellColors = [](const ui::TCellInfo& cell, QColor& background, QColor&, QFont&) {
      if (cell.field && cell.field->DataSet().Fields[1].AsInteger() % 2 == 0) background = QColor(240, 240, 255);
    };
    grid.resize(1000, 800);
    grid.SetDataSource(&source);
    grid.show();
    benchmark::DoNotOptimize(grid.viewport()->grab());
  }
  db::Table t{"bench", "filled"};
  db::DataSource source{&t};
  ui::TDBGrid grid;
};

void BM_EditableGridScrollPage(benchmark::State& state) {
  EditableGrid g;
  QScrollBar* bar = g.grid.verticalScrollBar();
  for (auto _ : state) {
    int next = bar->value() + bar->pageStep();
    bar->setValue(next > bar->maximum() ? 0 : next);
    benchmark::DoNotOptimize(g.grid.viewport()->grab());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rows_per_page"] = bar->pageStep();
}
BENCHMARK(BM_EditableGridScrollPage)->Unit(benchmark::kMicrosecond);

void BM_EditableGridEditCell(benchmark::State& state) {
  EditableGrid g;
  const int column = g.grid.ColumnOf("v_5");
  int row = 0, n = 0;
  for (auto _ : state) {
    row = (row + 7919) % kRows;
    QModelIndex cell = g.grid.model()->index(row, column);
    g.grid.scrollTo(cell);
    if (!g.grid.model()->setData(cell, QString::number(++n * 0.25))) std::abort();
    benchmark::DoNotOptimize(g.grid.viewport()->grab());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EditableGridEditCell)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
