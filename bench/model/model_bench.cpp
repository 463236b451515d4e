// Sidra1's speed: the biology of one simulated day from a grower and a sow in mid-run, without the
// climate and with the hourly heat balance on a mild, a cold and a hot day; a hot hour whose
// body-temperature search runs to its iteration limit; whole demo runs in this
// process (read, simulate, write the output rows, save); and whole runs of the sidra1 program as the
// front end starts it, the demo sow also in a hot climate.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/model/row_writers.h"
#include "database/collection.h"
#include "database/porvexdmbase.h"
#include "model/core/climat_detail.h"
#include "model/core/econ.h"
#include "model/core/modelvar.h"
#include "model/run/daily_loop.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/aliases.h"
#include "platform/dialogs/batch.h"
#include "platform/dialogs/dialogs.h"
#include "platform/process/process.h"
#include "platform/rtl/datetime.h"

namespace {

namespace fs = std::filesystem;

// Demo data sets (docs/reference-data.md); the recorded sow's is made the hot-climate sow here.
constexpr int64_t kGrower = 1, kSow = 2, kSummerGrower = 3, kWinterGrower = 4, kRecordedGrower = 5, kHotSow = 6;

// One demo collection for the whole benchmark process, in a private $PORVEX_HOME.
class Demo {
public:
  static Demo& Get() {
    static Demo demo;
    return demo;
  }
  fs::path DataFolder() const { return collection_ / "user" / "pxdata"; }

  // A whole in-process run of data set dsnum; the number of simulated days.
  int Run(int64_t dsnum, sidra::TModelVar& mv) {
    if (!modules_.Base().PorvexDataSet.Locate("DSNum", {dsnum})) throw std::runtime_error("no demo data set");
    if (sidra::RunPorvexModel(mv, modules_.Environment()) != sidra::TRunEnd::Completed)
      throw std::runtime_error("the demo run did not complete");
    return mv.arnday;
  }
  sidra::TModelVar& Record() { return *mv_; }

private:
  Demo() {
    home_ = fs::temp_directory_path() / ("porvex-bench-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    setenv("PORVEX_HOME", home_.c_str(), 1);
    collection_ = home_ / "collection";
    database::CreateCollection(collection_.string());
    fs::current_path(home_);
    dialogs::SetDialogService(&silent_);
    modules_.Create(*mv_);
    MakeHotSow();
  }

  // The recorded sow's data set becomes the demo sow's run in a humid tropical shed: the same start
  // date and pens, the seasonal climate up to 32 °C in summer, 27 °C in winter. At 34 °C the sow dies
  // of heat before day 300 and there is no record to start from.
  void MakeHotSow() {
    database::Tporvexdmfmbase& dm = modules_.Base();
    if (!dm.PorvexDataSet.Locate("DSNum", {int64_t(kHotSow)})) throw std::runtime_error("no recorded demo sow");
    auto set = [](db::Dataset& t, const std::vector<std::pair<std::string, db::Variant>>& values) {
      t.Edit();
      for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
      t.Post();
    };
    set(dm.PorvexDataSet, {{"SIMCLIMAT", std::string("Y")}, {"STARTDATE", rtl::EncodeDate(2024, 7, 1)}});
    const std::vector<std::pair<std::string, db::Variant>> hot{{"MAXSUM", 32.0}, {"MINSUM", 24.0}, {"MAXWIN", 27.0},
                                                               {"MINWIN", 16.0}, {"AMSUM", 17.0},  {"AMWIN", 11.0}};
    for (dm.GHousTbl.First(); !dm.GHousTbl.Eof(); dm.GHousTbl.Next()) set(dm.GClimateTbl, hot);
    for (dm.BHouseTbl.First(); !dm.BHouseTbl.Eof(); dm.BHouseTbl.Next())
      if (dm.BHouseTbl.FieldByName("PENTYPCODE").AsString() != "B") set(dm.BClimateTbl, hot);
  }
  ~Demo() {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }

  fs::path home_, collection_;
  dialogs::BatchDialogs silent_;
  std::unique_ptr<sidra::TModelVar> mv_ = std::make_unique<sidra::TModelVar>();
  sidra::TModelDataModules modules_;
};

// The record of data set dsnum as it stands on simulated day `day` of the main animal.
std::unique_ptr<sidra::TModelVar> SnapshotAt(int64_t dsnum, int day) {
  auto snapshot = std::make_unique<sidra::TModelVar>();
  Demo::Get().Record().Services->DayBiology = [&](sidra::TModelVar& m) {
    if (m.arnday == day && m.pigtypeindex == 1) *snapshot = m;
    sidra::ModelDayBiology(m);
  };
  Demo::Get().Run(dsnum, Demo::Get().Record());
  Demo::Get().Record().Services->DayBiology = {};
  return snapshot;
}

// What of the values for outputs alone a day works out beside its biology: none; the sales grid's,
// as a run that writes the weight x P2 rows does; those and the varied nitrogen balance, as a run whose
// outputs take every one of them does.
enum class OutputValues { None, SalesGrid, All };

// 50 days of biology a repetition, restarted from the snapshot outside the timing.
void BiologyDays(benchmark::State& state, int64_t dsnum, int day, OutputValues values = OutputValues::None) {
  const auto snapshot = SnapshotAt(dsnum, day);
  const bool withGrid = values != OutputValues::None;
  snapshot->nbaladjread = values == OutputValues::All;
  auto mv = std::make_unique<sidra::TModelVar>();
  constexpr int kDays = 50;
  for (auto _ : state) {
    state.PauseTiming();
    *mv = *snapshot;
    state.ResumeTiming();
    for (int d = 0; d < kDays; ++d) {
      ++mv->arnday;
      ++mv->aged[1];
      sidra::ModelDayBiology(*mv);
      if (withGrid) sidra::CalcSalesGrid(*mv);
    }
    benchmark::DoNotOptimize(mv->lwt[1]);
    benchmark::DoNotOptimize(mv->carcasevalueperpig[1]);
  }
  state.SetItemsProcessed(state.iterations() * kDays);
  // Seconds a simulated day (printed with its SI prefix: 5u is 5 microseconds).
  state.counters["per_day"] = benchmark::Counter(double(state.iterations() * kDays),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BiologyDayGrower(benchmark::State& state) { BiologyDays(state, kGrower, 30); }
void BM_BiologyDayGrowerWithSalesGrid(benchmark::State& state) {
  BiologyDays(state, kGrower, 30, OutputValues::SalesGrid);
}
void BM_BiologyDayGrowerWithEveryOutputValue(benchmark::State& state) {
  BiologyDays(state, kGrower, 30, OutputValues::All);
}
void BM_BiologyDaySow(benchmark::State& state) { BiologyDays(state, kSow, 120); }
// With the hourly heat balance: a mild day of the recording in December (about 20 °C), a cold day of
// the inland winter (3-14 °C), a hot day of the tropical summer (26-37 °C, most hours above the ECT).
void BM_BiologyDayClimateMild(benchmark::State& state) { BiologyDays(state, kRecordedGrower, 30); }
void BM_BiologyDayClimateCold(benchmark::State& state) { BiologyDays(state, kWinterGrower, 30); }
void BM_BiologyDayClimateHot(benchmark::State& state) { BiologyDays(state, kSummerGrower, 30); }
void BM_BiologyDayClimateHotSow(benchmark::State& state) { BiologyDays(state, kHotSow, 300); }

// The hot hour at noon of the tropical summer grower's day 30, its heat production made more than
// any body temperature sheds: the body-temperature search from its fixed start takes its 201 steps,
// each settling the skin temperature again.
// Its warning boxes are answered Ignore, as a user at the screen may; unattended they end the run.
class IgnoringDialogs : public dialogs::BatchDialogs {
public:
  dialogs::ModalResult MessageDlg(const std::string&, dialogs::MsgDlgType, dialogs::MsgDlgButtons, int) override {
    return dialogs::mrIgnore;
  }
};

void BM_HotHourAtItsSearchLimit(benchmark::State& state) {
  const auto snapshot = SnapshotAt(kSummerGrower, 30);
  IgnoringDialogs ignoring;
  dialogs::DialogServiceScope scope{ignoring};
  snapshot->mem[1] = 1e6;
  auto mv = std::make_unique<sidra::TModelVar>();
  constexpr int kHour = 13;
  if (snapshot->tnow[kHour] <= snapshot->evapct[kHour]) throw std::runtime_error("the noon hour is not hot");
  for (auto _ : state) {
    state.PauseTiming();
    *mv = *snapshot;
    mv->btempx[1][kHour] = 39;
    mv->searchunsettled = false;
    state.ResumeTiming();
    sidra::HotOrNormalHour(*mv, kHour, sidra::TSearchStart::Fixed);
    benchmark::DoNotOptimize(mv->btempx[1][kHour]);
  }
  if (!mv->searchunsettled) state.SkipWithError("the search settled");
}

void WholeRunInProcess(benchmark::State& state, int64_t dsnum) {
  int days = 0;
  for (auto _ : state) days = Demo::Get().Run(dsnum, Demo::Get().Record());
  state.counters["days"] = days;
  // Seconds a simulated day of the whole run, output rows included.
  state.counters["per_day"] = benchmark::Counter(double(state.iterations()) * days,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GrowerRunInProcess(benchmark::State& state) { WholeRunInProcess(state, kGrower); }
void BM_SowRunInProcess(benchmark::State& state) { WholeRunInProcess(state, kSow); }
void BM_HotSowRunInProcess(benchmark::State& state) { WholeRunInProcess(state, kHotSow); }

// sidra1 as the front end starts it: the position file names the data set, the one parameter "porvex".
void WholeRunProcess(benchmark::State& state, int dsnum) {
  const fs::path data = Demo::Get().DataFolder();
  std::ofstream(data / "porvex.pos") << dsnum << "\n";
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string sidra1 = std::string(PORVEX_BIN_DIR) + "/sidra1";
  for (auto _ : state) {
    const auto r = process::RunAndWait(sidra1, {"porvex"}, data.string());
    if (!r.started || r.exitCode != 0) state.SkipWithError("sidra1 failed");
  }
}

void BM_GrowerRunProcess(benchmark::State& state) { WholeRunProcess(state, kGrower); }
void BM_SowRunProcess(benchmark::State& state) { WholeRunProcess(state, kSow); }
void BM_HotSowRunProcess(benchmark::State& state) { WholeRunProcess(state, kHotSow); }

// One output row as the run writes it, against a prepared SQLite insert of the same columns
// (row_writers.h); per_row is the time of one row, its day's commit shared.
void RowsADay(benchmark::State& state, auto& writer) {
  for (auto _ : state) writer.Day();
  state.SetItemsProcessed(state.iterations() * benchrows::kRowsADay);
  state.counters["per_row"] = benchmark::Counter(double(state.iterations() * benchrows::kRowsADay),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OutputRow(benchmark::State& state) {
  Demo::Get();
  benchrows::OutputRows rows("pxwreports");
  RowsADay(state, rows);
}

void BM_RawPreparedInsertRow(benchmark::State& state) {
  benchrows::RawRows rows((Demo::Get().DataFolder() / "rawrow.sqlite").string());
  RowsADay(state, rows);
}

}  // namespace

BENCHMARK(BM_OutputRow);
BENCHMARK(BM_RawPreparedInsertRow);
BENCHMARK(BM_BiologyDayGrower);
BENCHMARK(BM_BiologyDayGrowerWithSalesGrid);
BENCHMARK(BM_BiologyDayGrowerWithEveryOutputValue);
BENCHMARK(BM_BiologyDaySow);
BENCHMARK(BM_BiologyDayClimateMild);
BENCHMARK(BM_BiologyDayClimateCold);
BENCHMARK(BM_BiologyDayClimateHot);
BENCHMARK(BM_BiologyDayClimateHotSow);
BENCHMARK(BM_HotHourAtItsSearchLimit);
BENCHMARK(BM_GrowerRunInProcess)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SowRunInProcess)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HotSowRunInProcess)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GrowerRunProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SowRunProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_HotSowRunProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
