// The piggery optimiser's speed: a whole `tvlp porvex 1 1` as the front end starts it, the run in this
// process on the demo piggery, and generated piggeries of 22 and 100 grower groups of 20 sale groups and
// 3 buyers, with GLPK solving the same programmes beside ours.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "database/collection.h"
#include "database/porvexdmbase.h"
#include "foundation/ranges/rcdm.h"
#include "optimiser/calllp.h"
#include "platform/dialogs/batch.h"
#include "platform/process/process.h"
#include "tests/optimiser/generated_piggery.h"
#include "tests/optimiser/glpk_matrix.h"

namespace {

namespace fs = std::filesystem;

// One collection for the whole benchmark process, in a private $PORVEX_HOME, with the generated
// piggeries beside the demo one.
class Bench {
public:
  static Bench& Get() {
    static Bench bench;
    return bench;
  }
  int Piggery(int groups) const { return piggeries_.at(groups); }
  std::unique_ptr<tvlp::TTarvixRun> Run(int tvnum) {
    return std::make_unique<tvlp::TTarvixRun>(*dm_, *tvr_, *es_,
                                              std::vector<std::string>{"porvex", "1", std::to_string(tvnum)}, view_);
  }

private:
  Bench() {
    home_ = fs::temp_directory_path() / ("porvex-bench-tvlp-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    setenv("PORVEX_HOME", home_.c_str(), 1);
    database::CreateCollection((home_ / "collection").string());
    dialogs::SetDialogService(&silent_);
    piggeries_[22] = tvlptest::AddGeneratedPiggery(22, 20);
    piggeries_[100] = tvlptest::AddGeneratedPiggery(100, 20);
    ranges::initunit();
    dm_ = std::make_unique<database::Tporvexdmfmbase>();
    tvr_ = std::make_unique<tvlp::TtvrDMFM>();
    es_ = std::make_unique<tvlp::Testvxdmfm>();
  }
  ~Bench() {
    es_.reset();
    tvr_.reset();
    dm_.reset();
    ranges::doneunit();
    std::error_code ec;
    fs::remove_all(home_, ec);
  }

  fs::path home_;
  dialogs::BatchDialogs silent_{[](const std::string&) {}};
  std::map<int, int> piggeries_;
  std::unique_ptr<database::Tporvexdmfmbase> dm_;
  std::unique_ptr<tvlp::TtvrDMFM> tvr_;
  std::unique_ptr<tvlp::Testvxdmfm> es_;
  tvlp::TRunView view_;
};

// One optimisation in process; the programmes' sizes, pivots and solve times as counters, GLPK's
// solve of the same programmes (outside the timed part) beside them.
void Optimise(benchmark::State& state, int tvnum) {
  Bench& b = Bench::Get();
  std::vector<tvlptest::MatrixSnapshot> built;
  std::vector<tvlp::TPassInfo> passes;
  for (auto _ : state) {
    auto run = b.Run(tvnum);
    built.clear();
    run->BeforeSolve = [&](tvlp::TTarvixRec& t, int) {
      state.PauseTiming();
      built.push_back(tvlptest::Snapshot(t.lp));
      state.ResumeTiming();
    };
    if (!run->calllp()) state.SkipWithError("the run failed");
    passes = run->Passes();
  }
  double glpkSeconds = 0, worstGap = 0, ours = 0, building = 0;
  int iterations = 0;
  for (size_t i = 0; i < built.size() && i < passes.size(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    const tvlptest::GlpkResult g = tvlptest::SolveWithGlpk(built[i]);
    glpkSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (g.optimal) worstGap = std::max(worstGap, std::fabs(passes[i].objective - g.maximum) / std::fabs(g.maximum));
    ours += passes[i].solveSeconds;
    building += passes[i].buildSeconds;
    iterations += passes[i].iterations;
  }
  if (!passes.empty()) {
    state.counters["passes"] = double(passes.size());
    state.counters["rows"] = passes.back().rows;
    state.counters["columns"] = passes.back().columns;
    state.counters["nonzeros"] = passes.back().nonzeros;
  }
  state.counters["iterations"] = iterations;
  state.counters["build_s"] = building;
  state.counters["solve_s"] = ours;
  state.counters["glpk_s"] = glpkSeconds;
  state.counters["rel_gap"] = worstGap;
}

void BM_DemoCalllp(benchmark::State& state) { Optimise(state, 1); }
BENCHMARK(BM_DemoCalllp)->Unit(benchmark::kMillisecond);

void BM_Generated(benchmark::State& state) { Optimise(state, Bench::Get().Piggery(int(state.range(0)))); }
BENCHMARK(BM_Generated)->Arg(22)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program as the front end starts it, on the demo piggery.
void BM_DemoProgram(benchmark::State& state) {
  Bench::Get();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (auto _ : state) {
    const process::Result r = process::RunAndWait(PORVEX_BIN_DIR "/tvlp", {"porvex", "1", "1"});
    if (r.exitCode != 0) state.SkipWithError("tvlp failed");
  }
}
BENCHMARK(BM_DemoProgram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
