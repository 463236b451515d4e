// The simplex solver and GLPK side by side on the test LPs and on programmes of the piggery
// optimiser's shape, one of its usual size and one well beyond it. Each run is timed from the problem in memory (the loaded matrix; GLPK's problem
// object) to the optimum, with glp_simplex at its default settings and messages off; copying the
// problem for the next run is not timed.
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "optimiser/solver/winlplib.h"
#include "tests/optimiser/solver/lp_oracle.h"
#include "tests/optimiser/solver/piggery_like.h"

namespace {

struct LpFile {
  std::string path;
  bool freeFormat;
};

LpFile TestLp(const char* name) { return {std::string(PORVEX_LP_DIR) + "/" + name + ".mps", false}; }

LpFile PiggeryLp(int groups, int periods) {
  const std::string name = "porvex-bench-piggery-" + std::to_string(groups) + "x" + std::to_string(periods) + ".mps";
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path) << lptest::PiggeryLikeMps(groups, periods, 1);
  return {path, true};
}

// 30 grower groups of 10 periods: 463 rows, 1,122 columns.
LpFile PiggeryUsualLp() { return PiggeryLp(30, 10); }
// 100 grower groups of 20 periods: 2,513 rows, 7,262 columns.
LpFile PiggeryLargeLp() { return PiggeryLp(100, 20); }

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

#define SIDE_BY_SIDE(name, lp)                                                            \
  BENCHMARK_CAPTURE(BM_Solver, name, lp)->UseManualTime()->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_Glpk, name, lp)->UseManualTime()->Unit(benchmark::kMicrosecond)

#define TEST_LP(name)                         \
  LpFile name##Lp() { return TestLp(#name); } \
  SIDE_BY_SIDE(name, name##Lp)

TEST_LP(afiro);
TEST_LP(adlittle);
TEST_LP(blend);
TEST_LP(sc50a);
TEST_LP(sc50b);
TEST_LP(kb2);
TEST_LP(share2b);
TEST_LP(brandy);
TEST_LP(recipe);
TEST_LP(degen2);
TEST_LP(boeing1);
TEST_LP(e226);
TEST_LP(israel);
TEST_LP(scagr7);
TEST_LP(sc105);
TEST_LP(stocfor1);
TEST_LP(lotfi);
TEST_LP(scagr25);
TEST_LP(degenerate_feed);
TEST_LP(beale);
SIDE_BY_SIDE(piggery_usual, PiggeryUsualLp);
SIDE_BY_SIDE(piggery_large, PiggeryLargeLp);

}  // namespace

BENCHMARK_MAIN();
