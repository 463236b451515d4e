#include "platform/chart/chart_view.h"

#include <QChart>
#include <QMouseEvent>

#include "platform/chart/scene.h"

namespace chart {

ChartView::ChartView(QWidget* parent) : QChartView(new QChart, parent) {
  scene_ = std::make_unique<detail::ChartScene>(chart());
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  viewport()->setMouseTracking(true);
  Changed();
}

ChartView::~ChartView() { scene_.reset(); }

void ChartView::SetDoc(Chart chart) {
  doc_ = std::move(chart);
  Changed();
}

// A hook that changes the chart while it is built gets one more build, not a nested one.
void ChartView::Build(bool whole) {
  if (building_) {
    again_ = true;
    return;
  }
  building_ = true;
  try {
    for (int pass = 0; pass < 3; ++pass) {
      again_ = false;
      if (whole || !scene_->Decorate(doc_, Events)) scene_->Build(doc_, Events);
      if (!again_) break;
      whole = true;
    }
  } catch (...) {
    building_ = false;
    throw;
  }
  building_ = false;
  viewport()->update();
}

void ChartView::Changed() { Build(true); }

void ChartView::Repaint() { Build(false); }

QPointF ChartView::ToChart(const QPointF& viewportPos) const {
  return chart()->mapFromScene(mapToScene(viewportPos.toPoint()));
}

std::optional<QPointF> ChartView::PointPosition(int series, int point) const {
  std::optional<QPointF> at = scene_->PointPosition(series, point);
  if (!at) return std::nullopt;
  return QPointF(mapFromScene(chart()->mapToScene(*at)));
}

Hit ChartView::HitTest(const QPointF& viewportPos) const { return scene_->HitTest(ToChart(viewportPos)); }

void ChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Hit hit = HitTest(event->position());
    if (hit.series >= 0)
      emit seriesClicked(hit.series, hit.point);
    else
      emit backgroundClicked();
  }
  QChartView::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  if (scene_->OverHandSeries(ToChart(event->position())))
    viewport()->setCursor(Qt::PointingHandCursor);
  else
    viewport()->unsetCursor();
  QChartView::mouseMoveEvent(event);
}

}  // namespace chart
