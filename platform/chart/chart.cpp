#include "platform/chart/chart.h"

#include <cctype>
#include <cmath>

namespace chart {

const char* GalleryName(SeriesKind kind) {
  switch (kind) {
    case SeriesKind::Line: return "Line";
    case SeriesKind::Area: return "Area";
    case SeriesKind::Point: return "Point";
    case SeriesKind::Bar: return "Bar";
    case SeriesKind::HorizBar: return "HorizBar";
  }
  return "Line";
}

std::optional<SeriesKind> KindFromStyle(std::string_view style) {
  if (style.empty()) return std::nullopt;
  switch (std::toupper(static_cast<unsigned char>(style.front()))) {
    case 'A': return SeriesKind::Area;
    case 'B': return SeriesKind::Bar;
    case 'H': return SeriesKind::HorizBar;
    case 'L': return SeriesKind::Line;
    case 'P': return SeriesKind::Point;
    default: return std::nullopt;
  }
}

void Axis::SetAutomatic(bool on) { automatic = autoMaximum = autoMinimum = on; }

void Axis::SetAutoMaximum(bool on) {
  autoMaximum = on;
  automatic = autoMaximum && autoMinimum;
}

void Axis::SetAutoMinimum(bool on) {
  autoMinimum = on;
  automatic = autoMaximum && autoMinimum;
}

namespace {
void CheckFinite(double v) {
  if (!std::isfinite(v)) throw EChartError("An axis limit must be a finite number.");
}
}  // namespace

void Axis::SetMaximum(double value) {
  CheckFinite(value);
  if (MinimumFixed() && value < minimum) throw EChartError("The axis maximum must not be less than its minimum.");
  maximum = value;
}

void Axis::SetMinimum(double value) {
  CheckFinite(value);
  if (MaximumFixed() && value > maximum) throw EChartError("The axis minimum must not be greater than its maximum.");
  minimum = value;
}

void Axis::SetMinMax(double minValue, double maxValue) {
  CheckFinite(minValue);
  CheckFinite(maxValue);
  if (maxValue < minValue) throw EChartError("The axis maximum must not be less than its minimum.");
  minimum = minValue;
  maximum = maxValue;
}

void Axis::SetIncrement(double value) {
  if (!std::isfinite(value) || value < 0) throw EChartError("The axis increment must not be negative.");
  increment = value;
}

int Chart::CloneSeries(int index) {
  Series copy = series.at(size_t(index));
  series.push_back(std::move(copy));
  return int(series.size()) - 1;
}

void ChangeSeriesType(Chart& chart, int index, SeriesKind kind) {
  Series& s = chart.series.at(size_t(index));
  if (IsBar(kind) && !IsBar(s.kind)) {
    for (const Series& other : chart.series)
      if (&other != &s && IsBar(other.kind)) {
        s.multiBar = other.multiBar;
        break;
      }
  }
  s.kind = kind;
}

Color NextFreeColour(const Chart& chart, int except) {
  for (const Color& c : kPalette) {
    bool used = false;
    for (size_t i = 0; i < chart.series.size() && !used; ++i) used = int(i) != except && chart.series[i].color == c;
    if (!used) return c;
  }
  return kPalette[chart.series.size() % kPalette.size()];
}

void SetMultiBar(Chart& chart, MultiBar mode) {
  for (Series& s : chart.series)
    if (IsBar(s.kind)) s.multiBar = mode;
}

MultiBar ChartMultiBar(const Chart& chart) {
  for (const Series& s : chart.series)
    if (IsBar(s.kind)) return s.multiBar;
  return MultiBar::Side;
}

std::vector<std::string> SplitFieldList(std::string_view list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view name = list.substr(start, end - start);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    if (!name.empty()) names.emplace_back(name);
    start = end + 1;
  }
  return names;
}

}  // namespace chart
