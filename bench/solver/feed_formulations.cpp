// The demonstration client's formulation programmes, the solver and GLPK side by side: each timed
// from the programme in memory (the engine's matrix as entered; GLPK's problem
// object made from it) to the optimum. And one whole demonstration formulation through the engine's
// entry with its look-up lists loaded (lists, matrix, solve, ranging, extraction and result).
#include <benchmark/benchmark.h>
#include <glpk.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "database/collection.h"
#include "database/feeds/dietspec.h"
#include "frontend/feeds/engine/formulate.h"
#include "tests/frontend/feeds/engine/feed_fixture.h"

namespace {

// A demonstration collection in a private home for the life of the benchmark.
struct DemoCollection {
  std::filesystem::path home;
  feeds::TMemoryLists lists;

  DemoCollection() {
    char pattern[] = "/tmp/porvex-bench-feeds-XXXXXX";
    home = mkdtemp(pattern);
    setenv("PORVEX_HOME", home.c_str(), 1);
    database::CreateCollection((home / "collection").string());
    feeds::CreateMemoryLists(lists);
    lists.ClientIngredients = feeds::LoadClientIngredientList("DEMO", "StockCost");
  }
  ~DemoCollection() {
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }

  feeds::TDietSpecPtr Spec(const char* code) {
    feeds::TDietSpecPtr spec;
    feeds::LoadDietSpecification(spec, feeds::LatestSpecLink(code, "DEMO"));
    return spec;
  }

  static DemoCollection& Get() {
    static DemoCollection collection;
    return collection;
  }
};

lp::TLPMatrix DemoMatrix(const char* code) {
  DemoCollection& c = DemoCollection::Get();
  auto ws = feedtest::PreparedMatrix(*c.Spec(code), c.lists);
  lp::TLPMatrix m = ws->Matrix;
  feeds::ShutdownFormulations(ws);
  return m;
}

void BM_FeedSolver(benchmark::State& state, const char* code) {
  const lp::TLPMatrix loaded = DemoMatrix(code);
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

void BM_FeedGlpk(benchmark::State& state, const char* code) {
  const lp::TLPMatrix matrix = DemoMatrix(code);
  glp_prob* loaded = feedtest::GlpkProblem(matrix);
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

void BM_WholeDemoFormulation(benchmark::State& state, const char* code) {
  DemoCollection& c = DemoCollection::Get();
  const feeds::TDietSpecPtr spec = c.Spec(code);
  for (auto _ : state) {
    feeds::TFormulationResultPtr result;
    if (feeds::FormulateDietSpecInMemoryWithResult(*spec, result, &c.lists) != feeds::rfFormulated)
      state.SkipWithError("not formulated");
    benchmark::DoNotOptimize(result);
  }
}

#define FEED_SIDE_BY_SIDE(code)                                                                         \
  BENCHMARK_CAPTURE(BM_FeedSolver, demo_##code, #code)->UseManualTime()->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_FeedGlpk, demo_##code, #code)->UseManualTime()->Unit(benchmark::kMicrosecond)

FEED_SIDE_BY_SIDE(GROW1);
FEED_SIDE_BY_SIDE(GROW2);
FEED_SIDE_BY_SIDE(FINISH);
FEED_SIDE_BY_SIDE(GESTAT);
FEED_SIDE_BY_SIDE(LACTAT);
FEED_SIDE_BY_SIDE(CREEP);
BENCHMARK_CAPTURE(BM_WholeDemoFormulation, GROW1, "GROW1")->Unit(benchmark::kMicrosecond);

}  // namespace
