#pragma once
// The chart on screen: a Qt Charts view of a chart document. The caller changes Doc() and calls
// Changed(); after a click or a pointer-density change, Repaint() asks the hooks (Events) again for
// the marks and pointers without reading the series again.
//
// A left click on a series reports the series and its point (seriesClicked; the point is the nearest
// one of a line hit between two points); a click anywhere else on the chart reports backgroundClicked.
// Over a series with the hand cursor the pointer becomes a pointing hand.

#include <memory>
#include <optional>

#include <QChartView>

#include "platform/chart/chart.h"
#include "platform/chart/events.h"

namespace chart {

namespace detail {
class ChartScene;
}

class ChartView : public QChartView {
  Q_OBJECT

public:
  explicit ChartView(QWidget* parent = nullptr);
  ~ChartView() override;

  const Chart& Doc() const { return doc_; }
  Chart& Doc() { return doc_; }
  void SetDoc(Chart chart);
  // Draws the document again.
  void Changed();
  // Marks and pointer shapes again (the whole chart when its series or points have changed).
  void Repaint();

  ChartEvents Events;

  // Where a point is drawn, in the view's viewport coordinates; nothing when it is not drawn (hidden
  // series, null point). Meaningful once the view has been laid out (shown or grabbed).
  std::optional<QPointF> PointPosition(int series, int point) const;
  Hit HitTest(const QPointF& viewportPos) const;

signals:
  void seriesClicked(int series, int point);
  void backgroundClicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  QPointF ToChart(const QPointF& viewportPos) const;
  void Build(bool whole);

  Chart doc_;
  std::unique_ptr<detail::ChartScene> scene_;
  bool building_ = false;
  bool again_ = false;
};

}  // namespace chart
