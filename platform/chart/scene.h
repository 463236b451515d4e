#pragma once
// The Qt Charts picture of a chart document (not for callers: ChartView and the renderers use it).
// Qt Charts draws the axes, grid, title, legend, lines and areas; an overlay item of ours draws what
// it lacks: pointer shapes (per point), bars with hatch fills, and marks. Positions are computed here
// from the axis ranges chosen at build time, so hits and marks agree with what is drawn.

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QMetaObject>
#include <QPointF>
#include <QRectF>

#include "platform/chart/chart.h"
#include "platform/chart/events.h"

QT_BEGIN_NAMESPACE
class QChart;
class QGraphicsItem;
class QPainter;
QT_END_NAMESPACE

namespace chart {

namespace detail {

struct DrawnPoint {
  int index;
  double x, y;
  PointerStyle style;
};
struct DrawnBar {
  int index;
  double x0, x1, y0, y1;  // along the category axis and the value axis
};
struct DrawnMark {
  double x, y;
  std::string text;
};
struct DrawnSeries {
  int index = 0;
  SeriesKind kind = SeriesKind::Line;
  QColor color, pen;
  bool pointers = false;
  bool connected = false;  // a line or area joins its points
  int horizSize = 0, vertSize = 0;
  FillStyle fill = FillStyle::Solid;
  bool handCursor = false;
  std::vector<DrawnPoint> points;  // the points drawn, in order
  std::vector<DrawnBar> bars;
  std::vector<DrawnMark> marks;
};

class ChartScene {
public:
  // Draws into qchart (which it does not own) from now on.
  explicit ChartScene(QChart* qchart);
  ~ChartScene();
  ChartScene(const ChartScene&) = delete;
  ChartScene& operator=(const ChartScene&) = delete;

  void Build(const Chart& doc, const ChartEvents& events);
  // Marks and pointer shapes again, the rest as it was built; false (nothing done) when the chart no
  // longer has the series and points it was built with.
  bool Decorate(const Chart& doc, const ChartEvents& events);
  void Paint(QPainter& painter) const;  // the overlay's drawing, in chart coordinates

  // Chart coordinates of a value pair (X along the category axis, Y along the value axis).
  QPointF Map(double x, double y) const;
  std::optional<QPointF> PointPosition(int series, int point) const;
  Hit HitTest(const QPointF& chartPos) const;
  bool OverHandSeries(const QPointF& chartPos) const;
  QChart* Qt() const { return qchart_; }
  void ApplyMargins();

private:
  void Compute(const Chart& doc);
  void BuildAxes(const Chart& doc, const ChartEvents& events);
  void BuildSeries(const Chart& doc, const ChartEvents& events);
  const DrawnSeries* Find(int series) const;

  QChart* qchart_;
  QGraphicsItem* overlay_;
  QMetaObject::Connection resized_, replotted_;
  Margins margins_;
  bool horizontal_ = false;
  double xmin_ = 0, xmax_ = 1, ymin_ = 0, ymax_ = 1;
  bool categories_ = false;
  int labelSeries_ = -1;  // the series whose labels the category axis shows
  std::vector<DrawnSeries> drawn_;
};

}  // namespace detail
}  // namespace chart
