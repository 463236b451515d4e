// The simplex solver and GLPK side by side on the test LPs. Each run is timed from the problem in
// memory (the loaded matrix; GLPK's problem object) to the optimum; copying the problem for the next
// run is not timed.
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <chrono>
#include <string>

#include "optimiser/solver/winlplib.h"
#include "tests/optimiser/solver/lp_oracle.h"

namespace {

std::string LpPath(const char* name) { return std::string(PORVEX_LP_DIR) + "/" + name + ".mps"; }

void BM_Solver(benchmark::State& state, const char* name) {
  lptest::SolverForm form = lptest::ToSolverForm(lptest::ReadMps(LpPath(name)));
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

void BM_Glpk(benchmark::State& state, const char* name) {
  glp_prob* loaded = lptest::ReadWithGlpk(LpPath(name));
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

#define SIDE_BY_SIDE(name)                                              \
  BENCHMARK_CAPTURE(BM_Solver, name, #name)->UseManualTime()->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_Glpk, name, #name)->UseManualTime()->Unit(benchmark::kMicrosecond)

SIDE_BY_SIDE(afiro);
SIDE_BY_SIDE(adlittle);
SIDE_BY_SIDE(blend);
SIDE_BY_SIDE(sc50a);
SIDE_BY_SIDE(sc50b);
SIDE_BY_SIDE(kb2);
SIDE_BY_SIDE(share2b);

}  // namespace

BENCHMARK_MAIN();
