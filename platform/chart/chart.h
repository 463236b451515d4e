#pragma once
// The chart document: its series, axes, legend and title as plain values, with the operations the
// graph screens ask of a chart (clone a series, change its type in place, the next free colour, one
// multiple-bar mode for all bar series). A chart is drawn by ChartView (chart_view.h), saved and loaded
// as a JSON document (document.h), fed from datasets (feed.h) and given its print looks (looks.h).
//
// Points are not part of what is saved: a series finds them again through its data-source name and
// value sources, which the caller resolves to a dataset.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/exceptions.h"

namespace chart {

// A value the chart refuses (an axis maximum below its minimum, a value source the dataset lacks).
class EChartError : public rtl::Exception {
public:
  using Exception::Exception;
};

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color Red{255, 0, 0}, Blue{0, 0, 255}, Green{0, 128, 0}, Purple{128, 0, 128}, Maroon{128, 0, 0},
    Navy{0, 0, 128}, Fuchsia{255, 0, 255}, Teal{0, 128, 128}, Olive{128, 128, 0}, Aqua{0, 255, 255}, Lime{0, 255, 0},
    Yellow{255, 255, 0}, Silver{192, 192, 192}, Grey{128, 128, 128}, Black{0, 0, 0}, White{255, 255, 255};
}  // namespace colors

// The series palette, in the order the next free colour takes it. No grey is in it, so a series given
// a palette colour never looks like a greyscale one.
inline constexpr std::array<Color, 12> kPalette{colors::Red,    colors::Blue, colors::Green,   colors::Purple,
                                                colors::Maroon, colors::Navy, colors::Fuchsia, colors::Teal,
                                                colors::Olive,  colors::Aqua, colors::Lime,    colors::Yellow};

struct Font {
  std::string family;  // empty: the application's font
  double size = 8;     // points
  bool bold = false;
  bool italic = false;
  Color color = colors::Black;
};

enum class SeriesKind { Line, Area, Point, Bar, HorizBar };
enum class PointerStyle { Rectangle, Circle, Triangle, DownTriangle, Cross, DiagCross, Star, Diamond, SmallDot };
enum class FillStyle { Solid, Clear, Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };
// How the bar series of a chart share a category: drawn over each other, side by side, stacked, or
// stacked to 100 %.
enum class MultiBar { None, Side, Stacked, Stacked100 };
enum class LegendPosition { Left, Right, Top, Bottom };
enum class AxisId { Left, Bottom };

inline bool IsBar(SeriesKind k) { return k == SeriesKind::Bar || k == SeriesKind::HorizBar; }

// The name a series type is listed under ("Line", "Area", "Point", "Bar", "HorizBar").
const char* GalleryName(SeriesKind kind);
// The type a style text stands for; only its first letter counts (A area, B bar, H horizontal bar,
// L line, P point, any case). Nothing for any other letter or an empty text.
std::optional<SeriesKind> KindFromStyle(std::string_view style);

struct Pointer {
  bool visible = false;  // line and area series; a point series always shows its pointers
  PointerStyle style = PointerStyle::Rectangle;
  int horizSize = 4;  // half width and half height in pixels: the shape spans 2 * size + 1
  int vertSize = 4;
  std::optional<Color> pen;  // the outline; none: a darker shade of the series colour
};

struct Point {
  double x = 0;
  double y = 0;
  std::string label;  // the X label, or the field name of a bar of a field list
  bool null = false;  // a row without a value: kept in place, not drawn
};

struct Series {
  SeriesKind kind = SeriesKind::Line;
  std::string title;
  Color color = colors::Red;
  bool visible = true;
  Pointer pointer;
  bool marksVisible = false;
  FillStyle fill = FillStyle::Solid;   // bars
  MultiBar multiBar = MultiBar::Side;  // bars; the chart draws every bar series in one mode
  bool handCursor = false;             // the pointing hand over the series

  std::string dataSource;  // the name of the dataset the series reads its points from
  std::string xValues;     // field of the X values; empty: the point's position
  std::string yValues;     // field of the Y values; for a bar series without X values, fields joined by ";"
  std::string xLabels;     // field of the X labels

  std::vector<Point> points;  // in the order read, never sorted by X
};

// Fixed limits apply while the axis is not automatic and the limit's own automatic flag is off.
struct Axis {
  bool automatic = true;
  bool autoMaximum = true;
  bool autoMinimum = true;
  double maximum = 0;
  double minimum = 0;
  double increment = 0;  // the desired step between labels; 0: chosen from the range
  bool visible = true;
  std::string title;
  Font titleFont{"", 10, true};
  Font labelsFont;
  bool labelsMultiLine = false;  // labels break into lines at blanks and line breaks

  // Automatic sets both limits' flags with it; a limit's flag sets the axis automatic when both are.
  void SetAutomatic(bool on);
  void SetAutoMaximum(bool on);
  void SetAutoMinimum(bool on);
  // Refused (EChartError, the axis unchanged) when the limit would cross the other, fixed, limit.
  void SetMaximum(double value);
  void SetMinimum(double value);
  void SetMinMax(double minValue, double maxValue);
  void SetIncrement(double value);  // refused when negative
  bool MaximumFixed() const { return !automatic && !autoMaximum; }
  bool MinimumFixed() const { return !automatic && !autoMinimum; }
};

struct Legend {
  bool visible = true;
  LegendPosition position = LegendPosition::Bottom;  // one entry per series
  Font font;
};

// Space around the chart, in percent of its width (left, right) and height (top, bottom).
struct Margins {
  double left = 3, top = 4, right = 3, bottom = 4;
};

struct Chart {
  std::string title;
  Font titleFont{"", 10, true};
  int tag = 0;                      // a number the caller keeps with the chart
  std::optional<Color> background;  // none: the system's window colour
  Margins margins;
  Legend legend;
  Axis leftAxis;
  Axis bottomAxis;
  std::vector<Series> series;

  Axis& AxisOf(AxisId id) { return id == AxisId::Left ? leftAxis : bottomAxis; }
  const Axis& AxisOf(AxisId id) const { return id == AxisId::Left ? leftAxis : bottomAxis; }
  // Appends a copy of series index (all its properties and points); the copy's index.
  int CloneSeries(int index);
};

// A place on a drawn chart: a series and one of its points (-1 when no point), or nothing (series -1).
struct Hit {
  int series = -1;
  int point = -1;
};

// Changes the series' type where it stands, keeping its title, colour, sources and points; a series
// that becomes a bar takes the multiple-bar mode of the chart's other bar series.
void ChangeSeriesType(Chart& chart, int index, SeriesKind kind);
// The first palette colour no other series than `except` uses; when all are used, the palette again
// from the start by series count.
Color NextFreeColour(const Chart& chart, int except = -1);
// Sets the mode on every bar series, as the chart draws all its bars in one mode.
void SetMultiBar(Chart& chart, MultiBar mode);
// The mode the chart's bars are drawn in: that of its first bar series (Side when there is none).
MultiBar ChartMultiBar(const Chart& chart);

// Field names of a ";"-joined list, blanks around each name dropped, empty names skipped.
std::vector<std::string> SplitFieldList(std::string_view list);

}  // namespace chart
