// The optimal-diet batch on the demo grower: the same N combinations one at a time and side by side
// (one model program per core), and, as the bound the shared database allows, N plain model runs of
// N distinct data sets started together. Whole-program runs; prints the wall times, the core count
// and the ratios. Usage: bench_optimal_diets [runs-at-once] (default: the machine's cores).

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "database/collection.h"
#include "database/position.h"
#include "foundation/aliases/aliases.h"
#include "foundation/ranges/rcdm.h"
#include "foundation/tools/tools.h"
#include "frontend/results/optdiet.h"
#include "frontend/results/optdietrun.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/saveall.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/process/process.h"
#include "platform/rtl/files.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Marks 4 x 3 x 2 of the demo diets for the demo grower's three regimes: 24 combinations.
void Mark(results::TfrmOptimal& screen) {
  const std::vector<std::vector<std::string>> marks{{"GROW1", "GROW2", "CREEP", "FINISH"},
                                                    {"GROW1", "GROW2", "FINISH"},
                                                    {"FINISH", "GROW2"}};
  const auto& diets = screen.DietList();
  for (size_t j = 0; j < marks.size(); ++j)
    for (const std::string& code : marks[j])
      for (size_t k = 0; k < diets.size(); ++k)
        if (diets[k].code == code) screen.grdSelectorMouseDown(int(j) + 1, int(k) + 1);
}

// The batch through the screen; its wall time (the best combination's repeat included).
double Batch(const shell::TRunModules& modules, int runsAtOnce, std::vector<std::string>& profits) {
  results::TfrmOptimal screen(modules);
  screen.RunsAtOnce = runsAtOnce;
  Mark(screen);
  const auto start = Clock::now();
  screen.BitBtn1Click();
  const double wall = Seconds(start);
  profits.clear();
  for (int r = 1; r < screen.grdResult->RowCount(); ++r) profits.push_back(screen.grdResult->Cell(4, r).toStdString());
  return wall;
}

// n plain model runs of n copies of the data set, started together (each with a position file of its
// own, as the batch's are), waited for; the wall time from the first start.
double Together(int64_t dsnum, int n) {
  std::vector<int64_t> copies;
  for (int i = 0; i < n; ++i) copies.push_back(results::MakeWorkingCopy(dsnum, "~BENCH" + std::to_string(i)));
  const std::string program = shell::SuiteProgramPath(shell::kModelProgram);
  const std::string folder = tools::AliasFolder("pxwdata");
  std::vector<process::Child> children;
  std::vector<std::string> positions;
  for (int64_t copy : copies) {
    positions.push_back(tools::JoinPath(folder, "porvex-bench-" + std::to_string(copy) + ".pos"));
    database::WriteRunPosFile(positions.back(), copy);
  }
  const auto start = Clock::now();
  for (const std::string& position : positions)
    children.push_back(process::Child::Start(program, {"porvex", position}, folder, true));
  for (auto& c : children) c.Wait();
  const double wall = Seconds(start);
  for (const std::string& position : positions) rtl::DeleteFile(position);
  results::RemoveWorkingCopies(copies);
  return wall;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                     ("porvex-bench-optdiet-" + std::to_string(getpid()));
  std::filesystem::create_directories(home);
  setenv("PORVEX_HOME", home.c_str(), 1);
  QApplication app(argc, argv);
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  const int atOnce = argc > 1 ? std::max(1, std::atoi(argv[1])) : cores;
  int status = 0;
  {
    shell::DisableTableSaving();
    database::CreateCollection((home / "collection").string());
    shell::SetProgramFolder(PORVEX_BIN_DIR);
    ranges::initunit();
    {
      shell::TPORVEXDMFM dm;
      shell::TReportDMFM report;
      shell::TPorvexGraphDM graph(dm);
      const shell::TRunModules modules{&dm, &report, &graph, nullptr, nullptr};
      dm.PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{1})});
      std::vector<std::string> serialProfits, parallelProfits;
      // One batch first, unmeasured, so that every report table exists before the figures.
      Batch(modules, 1, serialProfits);
      const double serial = Batch(modules, 1, serialProfits);
      const double parallel = Batch(modules, atOnce, parallelProfits);
      const int n = int(serialProfits.size());
      const double together = Together(1, n);
      const double one = Together(1, 1);
      std::printf("combinations %d, cores %d, runs at once %d\n", n, cores, atOnce);
      std::printf("one at a time          %7.2f s\n", serial);
      // The target: a wall of at most 1.3 x serial / min(cores, runs).
      const double target = 1.3 * serial / std::min(atOnce, std::max(1, n));
      std::printf(
          "side by side           %7.2f s  (serial / parallel %.2f; target 1.3 x serial / min(cores, runs) = %.2f s)\n",
          parallel, serial / parallel, target);
      std::printf("%d plain runs together %7.2f s  (one plain run %.2f s; together / one %.2f)\n", n, together, one,
                  together / one);
      std::printf("side by side / plain runs together %.2f\n", parallel / together);
      if (serialProfits != parallelProfits) {
        std::printf("the profits differ\n");
        for (size_t i = 0; i < std::max(serialProfits.size(), parallelProfits.size()); ++i)
          std::printf("  %zu: %s | %s\n", i + 1, i < serialProfits.size() ? serialProfits[i].c_str() : "-",
                      i < parallelProfits.size() ? parallelProfits[i].c_str() : "-");
        status = 1;
      }
    }
    ranges::doneunit();
  }
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return status;
}
