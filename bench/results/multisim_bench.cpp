// The multiple-simulation comparison report's full method: ten demo grower runs, twenty items over
// the default range (ages 20 to 180 by 5), actual values and both kinds of differences. Whole-program
// runs make the rows; the figure is the computation of the grid alone.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "database/collection.h"
#include "database/position.h"
#include "foundation/aliases/aliases.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/results/multisim.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "platform/process/process.h"

namespace {

// The order of construction matters: PORVEX_HOME is set before the collection is created, the
// position file is written before the runs start, and the data module is opened once the runs have
// ended.
struct Collection {
  std::filesystem::path home;
  std::unique_ptr<shell::TPORVEXDMFM> dm;
  Collection() {
    home = std::filesystem::temp_directory_path() / ("porvex-bench-multisim-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("PORVEX_HOME", home.c_str(), 1);
    shell::DisableTableSaving();
    database::CreateCollection((home / "collection").string());
    shell::SetProgramFolder(PORVEX_BIN_DIR);
    ranges::initunit();
    database::WritePosFile(database::PosFilePath(), 1);
    for (int i = 0; i < 10; ++i)
      process::RunAndWait(shell::SuiteProgramPath("sidra1"), {"porvex"}, tools::AliasFolder("pxwdata"));
    dm = std::make_unique<shell::TPORVEXDMFM>();
  }
  ~Collection() {
    // Members are destroyed only after this body, so without the reset the module would outlive
    // both doneunit and its folder.
    dm.reset();
    ranges::doneunit();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }
};

void BM_TenRunsTwentyItems(benchmark::State& state) {
  // Static, so the ten runs are made once even when the library calls this function again to
  // settle its iteration count.
  static Collection collection;
  results::TfrmMultiSimReport screen(collection.dm.get());
  for (int n = 1; n <= results::kMultiSimRuns; ++n) {
    screen.ReturnSimBox(n)->setCurrentIndex(n);
    // The index cycles through 2, 0, 1 for n = 2, 3, 4, so the compared runs take the three
    // choices in turn.
    if (n > 1) screen.ReturnCompBox(n)->setCurrentIndex(n % 3);
  }
  // Needs at least kMultiSimItems entries, as box p takes items[p - 1].
  const int items[] = {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 45, 48, 66, 67, 144, 145, 4};
  for (int p = 1; p <= results::kMultiSimItems; ++p) screen.ReturnFieldBox(p)->setCurrentIndex(items[p - 1]);
  for (auto _ : state) {
    screen.NewPutResultsIntoGrid(*screen.grdResult);
    benchmark::DoNotOptimize(screen.grdResult->RowCount());
  }
  state.counters["rows"] = screen.grdResult->RowCount();
}
BENCHMARK(BM_TenRunsTwentyItems)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication, which reads it when constructed; the final 0 keeps a platform the
  // caller has already chosen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
