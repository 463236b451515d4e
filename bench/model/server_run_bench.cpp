// A whole sidra1 run of the demo grower, as the front end starts it, on a collection in a folder and
// on one on a local database server (PORVEX_BENCH_PG, a libpq connection string; without it a
// throwaway cluster of scripts/pg-cluster, on a Unix socket). The server's run is meant to take at
// most twice the folder's.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/process/process.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGrower = 1;

class Collections {
public:
  static Collections& Get() {
    static Collections c;
    return c;
  }
  const fs::path& Home(bool onServer) const { return onServer ? serverHome_ : diskHome_; }
  bool ServerReady() const { return !server_.empty(); }

private:
  Collections() {
    root_ = fs::temp_directory_path() / ("porvex-bench-server-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    if (const char* env = std::getenv("PORVEX_BENCH_PG")) {
      server_ = env;
    } else {
      // Short: the server's socket path has a limit.
      cluster_ = fs::path("/tmp") / ("pxb-" + std::to_string(getpid()));
      const auto r = process::RunAndWait(std::string(PORVEX_SOURCE_DIR) + "/scripts/pg-cluster",
                                         {"start", cluster_.string()});
      if (r.started && r.exitCode == 0) server_ = "host=" + cluster_.string() + " dbname=porvex user=postgres";
    }
    diskHome_ = Make("disk", {});
    if (!server_.empty()) serverHome_ = Make("office", {"--server", server_});
  }
  ~Collections() {
    if (!cluster_.empty())
      process::RunAndWait(std::string(PORVEX_SOURCE_DIR) + "/scripts/pg-cluster", {"stop", cluster_.string()});
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  fs::path Make(const std::string& name, std::vector<std::string> args) {
    const fs::path home = root_ / name;
    fs::create_directories(home);
    setenv("PORVEX_HOME", home.c_str(), 1);
    args.push_back((home / "collection").string());
    const auto r = process::RunAndWait(std::string(PORVEX_BIN_DIR) + "/porvex-init", args);
    if (!r.started || r.exitCode != 0) throw std::runtime_error("porvex-init failed for " + name);
    std::ofstream(home / "collection" / "user" / "pxdata" / "porvex.pos") << kGrower << "\n";
    return home;
  }

  fs::path root_, cluster_, diskHome_, serverHome_;
  std::string server_;
};

void GrowerRun(benchmark::State& state, bool onServer) {
  Collections& c = Collections::Get();
  if (onServer && !c.ServerReady()) {
    state.SkipWithError("no database server (PORVEX_BENCH_PG, or PostgreSQL for scripts/pg-cluster)");
    return;
  }
  setenv("PORVEX_HOME", c.Home(onServer).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string sidra1 = std::string(PORVEX_BIN_DIR) + "/sidra1";
  const std::string data = (c.Home(onServer) / "collection" / "user" / "pxdata").string();
  for (auto _ : state) {
    const auto r = process::RunAndWait(sidra1, {"porvex"}, data);
    if (!r.started || r.exitCode != 0) state.SkipWithError("sidra1 failed");
  }
}

void BM_GrowerRunOnDisk(benchmark::State& state) { GrowerRun(state, false); }
void BM_GrowerRunOnServer(benchmark::State& state) { GrowerRun(state, true); }

}  // namespace

BENCHMARK(BM_GrowerRunOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_GrowerRunOnServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

BENCHMARK_MAIN();
