// The simplex solver and GLPK side by side on the test LPs and on a programme of the piggery
// optimiser's size. Each run is timed from the problem in memory (the loaded matrix; GLPK's problem
// object) to the optimum, with glp_simplex at its default settings and messages off; copying the
// problem for the next run is not timed.
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/solver/piggery_like.h"
#include "optimiser/solver/winlplib.h"
#include "tests/optimiser/solver/lp_oracle.h"

namespace {

struct LpFile {
  std::string path;
  bool freeFormat;
};

LpFile TestLp(const char* name) { return {std::string(PORVEX_LP_DIR) + "/" + name + ".mps", false}; }

// 100 grower groups of 20 periods: about 2,550 rows and 7,200 columns.
LpFile PiggeryLp() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "porvex-bench-piggery.mps").string();
    std::ofstream(p) << lpbench::PiggeryLikeMps(100, 20, 1);
    return p;
  }();
  return {path, true};
}

void BM_Solver(benchmark::State& state, LpFile (*lp)()) {
  const LpFile file = lp();
  lptest::SolverForm form = lptest::ToSolverForm(lptest::ReadMps(file.path));
  lp::TLPMatrix loaded;
  lptest::LoadMatrix(form, loaded);
  int iterations = 0;
  for (auto _ : state) {
    lp::TLPMatrix matrix = loaded;
    auto start = std::chrono::steady_clock::now();
    lp::Magicformulate(matrix);
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!matrix.Success) state.SkipWithError("no optimum");
    iterations = matrix.Iterations;
  }
  state.counters["rows"] = loaded.nrows;
  state.counters["cols"] = loaded.nstruct;
  state.counters["iterations"] = iterations;
}

void BM_Glpk(benchmark::State& state, LpFile (*lp)()) {
  const LpFile file = lp();
  glp_prob* loaded = lptest::ReadWithGlpk(file.path, file.freeFormat);
  int iterations = 0;
  for (auto _ : state) {
    glp_prob* p = glp_create_prob();
    glp_copy_prob(p, loaded, GLP_OFF);
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    auto start = std::chrono::steady_clock::now();
    int rc = glp_simplex(p, &parm);
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (rc != 0 || glp_get_status(p) != GLP_OPT) state.SkipWithError("no optimum");
    iterations = glp_get_it_cnt(p);
    glp_delete_prob(p);
  }
  state.counters["rows"] = glp_get_num_rows(loaded);
  state.counters["cols"] = glp_get_num_cols(loaded);
  state.counters["iterations"] = iterations;
  glp_delete_prob(loaded);
}

#define SIDE_BY_SIDE(name, lp)                                                                     \
  BENCHMARK_CAPTURE(BM_Solver, name, lp)->UseManualTime()->Unit(benchmark::kMicrosecond);          \
  BENCHMARK_CAPTURE(BM_Glpk, name, lp)->UseManualTime()->Unit(benchmark::kMicrosecond)

#define TEST_LP(name)                     \
  LpFile name##Lp() { return TestLp(#name); } \
  SIDE_BY_SIDE(name, name##Lp)

TEST_LP(afiro);
TEST_LP(adlittle);
TEST_LP(blend);
TEST_LP(sc50a);
TEST_LP(sc50b);
TEST_LP(kb2);
TEST_LP(share2b);
TEST_LP(degenerate_feed);
TEST_LP(beale);
SIDE_BY_SIDE(piggery_like, PiggeryLp);

}  // namespace

BENCHMARK_MAIN();
