// Speed of the chart package on the largest graph the screens draw: ten series of 10 000 points each
// (a daily report table of ten long runs). Feeding a series from its run's rows, building the view,
// asking again for marks and pointers after a click, and printing to PDF.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>

#include "platform/chart/chart_view.h"
#include "platform/chart/feed.h"
#include "platform/chart/looks.h"
#include "platform/chart/output.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"

namespace {

using FT = db::FieldType;
constexpr int kPoints = 10000;
constexpr int kSeries = 10;

const std::string& Folder() {
  static std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "porvex-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    db::AddSessionAlias("bench", pattern);
    db::CreateTable("bench", "g1.db",
                    {db::Field("simnum", FT::Long), db::Field("rrnday", FT::Long), db::Field("raged", FT::Number),
                     db::Field("lwt_1", FT::Number)},
                    {db::Primary("simnum;rrnday")}, true);
    db::Table t("bench", "g1.db");
    t.Open();
    db::BatchScope batch("bench");
    for (int run = 1; run <= kSeries; ++run)
      for (int day = 1; day <= kPoints; ++day)
        t.AppendRecord({int64_t(run), int64_t(day), 20.0 + day * 0.01, 5 + day * 0.01 * run});
    return pattern;
  }();
  return folder;
}

chart::Chart TenRuns() {
  Folder();
  db::Table g1("bench", "g1.db");
  g1.Open();
  chart::Chart c;
  for (int run = 1; run <= kSeries; ++run) {
    chart::Series s;
    s.xValues = "raged";
    s.yValues = "lwt_1";
    s.marksVisible = true;
    g1.SetRange({int64_t(run)}, {int64_t(run)});
    chart::RefreshSeries(s, g1);
    c.series.push_back(std::move(s));
    chart::SetGreyLineStyle(c.series.back(), run);
  }
  return c;
}

void BM_FeedSeriesFromItsRun(benchmark::State& state) {
  Folder();
  db::Table g1("bench", "g1.db");
  g1.Open();
  g1.SetRange({int64_t(3)}, {int64_t(3)});
  chart::Series s;
  s.xValues = "raged";
  s.yValues = "lwt_1";
  for (auto _ : state) chart::RefreshSeries(s, g1);
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_FeedSeriesFromItsRun)->Unit(benchmark::kMillisecond);

// Marks shown only for one clicked point, pointers by density, as the graph editor asks.
void Hooks(chart::ChartView& view) {
  view.Events.OnGetMarkText = [](int s, int p, std::string& text) {
    if (s != 0 || p != 5) text.clear();
  };
  view.Events.OnGetPointerStyle = [](int, int p, chart::PointerStyle& style) {
    if (p % 10) style = chart::PointerStyle::SmallDot;
  };
}

void BM_BuildTenSeriesView(benchmark::State& state) {
  chart::ChartView view;
  Hooks(view);
  view.resize(1000, 700);
  chart::Chart c = TenRuns();
  for (auto _ : state) {
    view.SetDoc(c);
    benchmark::DoNotOptimize(view.grab());
  }
}
BENCHMARK(BM_BuildTenSeriesView)->Unit(benchmark::kMillisecond);

void BM_RepaintAfterClick(benchmark::State& state) {
  chart::ChartView view;
  Hooks(view);
  view.resize(1000, 700);
  view.SetDoc(TenRuns());
  for (auto _ : state) {
    view.Repaint();
    benchmark::DoNotOptimize(view.grab());
  }
}
BENCHMARK(BM_RepaintAfterClick)->Unit(benchmark::kMillisecond);

void BM_PrintGreyCopyToPdf(benchmark::State& state) {
  chart::Chart c = TenRuns();
  std::string pdf = Folder() + "/print.pdf";
  for (auto _ : state) chart::RenderToPdf(chart::GreyscaleCopy(c, chart::PrintLook::Line), pdf);
}
BENCHMARK(BM_PrintGreyCopyToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Folder());
  return 0;
}
