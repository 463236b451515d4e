#include "platform/chart/scene.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QValueAxis>

#include "platform/chart/paint.h"
#include "platform/rtl/numtext.h"

namespace chart::detail {

namespace {

// Bars fill this share of the space between two categories.
constexpr double kBarGroupWidth = 0.7;
// At most this many labels on a value axis, whatever increment is asked for.
constexpr double kMaxTicks = 200;

class Overlay : public QGraphicsItem {
public:
  Overlay(const ChartScene& scene, QGraphicsItem* parent) : QGraphicsItem(parent), scene_(scene) {
    setZValue(1000);
    setAcceptedMouseButtons(Qt::NoButton);
  }
  QRectF boundingRect() const override { return parentItem()->boundingRect(); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override { scene_.Paint(*painter); }
  void Resized() {
    prepareGeometryChange();
    update();
  }

private:
  const ChartScene& scene_;
};

// Rich text of a plain text, as Qt Charts shows its titles and labels; line breaks kept when asked.
QString Rich(const std::string& text, bool multiLine) {
  QString s = QString::fromStdString(text);
  if (multiLine) {
    QStringList lines = s.split(QRegularExpression("[ \\n]+"), Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.toHtmlEscaped();
    return lines.size() > 1 ? "<center>" + lines.join("<br>") + "</center>" : lines.join("");
  }
  s.replace('\n', ' ');
  return s.toHtmlEscaped();
}

void SetAxisLooks(QAbstractAxis& qa, const Axis& a) {
  qa.setVisible(a.visible);
  qa.setTitleText(Rich(a.title, false));
  qa.setTitleFont(ToQFont(a.titleFont));
  qa.setTitleBrush(ToQColor(a.titleFont.color));
  qa.setLabelsFont(ToQFont(a.labelsFont));
  qa.setLabelsColor(ToQColor(a.labelsFont.color));
  // Neutral greys whatever the theme, so a greyscale chart has no tint anywhere.
  qa.setLinePen(QPen(Qt::black, 1));
  qa.setGridLinePen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
  qa.setShadesVisible(false);
}

double NiceStep(double span) {
  double raw = span / 8;
  double mag = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * mag >= raw) return m * mag;
  return 10 * mag;
}

struct Range {
  double lo = HUGE_VAL, hi = -HUGE_VAL;
  void Add(double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool Empty() const { return lo > hi; }
};

// The range an axis shows: the data's, widened when it is a single value, with the fixed limits.
void Limits(Range r, double pad, const Axis& a, double& lo, double& hi) {
  if (r.Empty()) r = Range{0, 1};
  lo = r.lo - pad;
  hi = r.hi + pad;
  if (hi - lo <= 0) {
    lo -= 1;
    hi += 1;
  }
  if (a.MinimumFixed()) lo = a.minimum;
  if (a.MaximumFixed()) hi = a.maximum;
  if (hi <= lo) {
    if (a.MaximumFixed() && !a.MinimumFixed())
      lo = hi - 1;
    else
      hi = lo + 1;
  }
}

QColor Darker(const QColor& c) { return c.darker(150); }

}  // namespace

ChartScene::ChartScene(QChart* qchart) : qchart_(qchart) {
  qchart_->setBackgroundRoundness(0);
  qchart_->setDropShadowEnabled(false);
  qchart_->layout()->setContentsMargins(0, 0, 0, 0);
  auto* overlay = new Overlay(*this, qchart_);
  overlay_ = overlay;
  resized_ = QObject::connect(qchart_, &QChart::geometryChanged, qchart_, [this, overlay] {
    ApplyMargins();
    overlay->Resized();
  });
  replotted_ = QObject::connect(qchart_, &QChart::plotAreaChanged, qchart_, [overlay] { overlay->update(); });
}

ChartScene::~ChartScene() {
  QObject::disconnect(resized_);
  QObject::disconnect(replotted_);
  delete overlay_;
}

void ChartScene::Build(const Chart& doc, const ChartEvents& events) {
  Compute(doc);
  BuildSeries(doc, events);
  BuildAxes(doc, events);
  Decorate(doc, events);

  qchart_->setTitle(Rich(doc.title, false));
  qchart_->setTitleFont(ToQFont(doc.titleFont));
  qchart_->setTitleBrush(ToQColor(doc.titleFont.color));
  QColor back = doc.background ? ToQColor(*doc.background) : QGuiApplication::palette().color(QPalette::Window);
  qchart_->setBackgroundBrush(back);
  qchart_->setBackgroundPen(Qt::NoPen);

  QLegend* legend = qchart_->legend();
  legend->setVisible(doc.legend.visible && !doc.series.empty());
  constexpr Qt::Alignment where[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignTop, Qt::AlignBottom};
  legend->setAlignment(where[int(doc.legend.position)]);
  legend->setFont(ToQFont(doc.legend.font));
  legend->setLabelColor(ToQColor(doc.legend.font.color));

  margins_ = doc.margins;  // after the hooks, which may have changed them
  ApplyMargins();
  static_cast<Overlay*>(overlay_)->Resized();
}

void ChartScene::ApplyMargins() {
  QSizeF size = qchart_->size();
  auto px = [](double percent, double extent) { return int(std::lround(percent * extent / 100)); };
  qchart_->setMargins(QMargins(px(margins_.left, size.width()), px(margins_.top, size.height()),
                               px(margins_.right, size.width()), px(margins_.bottom, size.height())));
}

void ChartScene::Compute(const Chart& doc) {
  drawn_.clear();
  horizontal_ = !doc.series.empty() && doc.series.front().kind == SeriesKind::HorizBar;

  // The category axis shows the labels of the first series that has any.
  labelSeries_ = -1;
  for (size_t i = 0; i < doc.series.size() && labelSeries_ < 0; ++i) {
    const Series& s = doc.series[i];
    if (!s.visible) continue;
    for (const Point& p : s.points)
      if (!p.null && !p.label.empty()) {
        labelSeries_ = int(i);
        break;
      }
  }
  categories_ = labelSeries_ >= 0;

  std::vector<int> bars;
  for (size_t i = 0; i < doc.series.size(); ++i)
    if (doc.series[i].visible && IsBar(doc.series[i].kind)) bars.push_back(int(i));

  // The space between neighbouring categories: the least gap between the X values of the bars and
  // of the labelled points.
  std::vector<double> xs;
  for (size_t i = 0; i < doc.series.size(); ++i) {
    const Series& s = doc.series[i];
    if (!s.visible || !(IsBar(s.kind) || int(i) == labelSeries_)) continue;
    for (const Point& p : s.points)
      if (!p.null) xs.push_back(p.x);
  }
  std::sort(xs.begin(), xs.end());
  double gap = 0;
  for (size_t i = 1; i < xs.size(); ++i)
    if (double d = xs[i] - xs[i - 1]; d > 0 && (gap == 0 || d < gap)) gap = d;
  if (gap == 0) gap = 1;

  MultiBar mode = ChartMultiBar(doc);
  double group = kBarGroupWidth * gap;
  std::map<double, double> up, down, total;
  if (mode == MultiBar::Stacked100)
    for (int b : bars)
      for (const Point& p : doc.series[size_t(b)].points)
        if (!p.null) total[p.x] += std::fabs(p.y);

  Range xr, yr;
  for (size_t i = 0; i < doc.series.size(); ++i) {
    const Series& s = doc.series[i];
    if (!s.visible) continue;
    DrawnSeries d;
    d.index = int(i);
    d.kind = s.kind;
    d.color = ToQColor(s.color);
    d.pen = s.pointer.pen ? ToQColor(*s.pointer.pen) : Darker(d.color);
    d.handCursor = s.handCursor;
    d.fill = s.fill;
    if (IsBar(s.kind)) {
      int j = int(std::find(bars.begin(), bars.end(), int(i)) - bars.begin());
      int n = int(bars.size());
      double width = mode == MultiBar::Side ? group / n : group;
      double offset = mode == MultiBar::Side ? -group / 2 + (j + 0.5) * group / n : 0;
      for (size_t k = 0; k < s.points.size(); ++k) {
        const Point& p = s.points[k];
        if (p.null) continue;
        double v = p.y, base = 0;
        if (mode == MultiBar::Stacked100) v = total[p.x] > 0 ? p.y / total[p.x] * 100 : 0;
        if (mode == MultiBar::Stacked || mode == MultiBar::Stacked100) {
          double& acc = v >= 0 ? up[p.x] : down[p.x];
          base = acc;
          acc += v;
        }
        double c = p.x + offset;
        d.bars.push_back({int(k), c - width / 2, c + width / 2, base, base + v});
        xr.Add(p.x);
        yr.Add(base);
        yr.Add(base + v);
      }
    } else {
      d.connected = s.kind != SeriesKind::Point;
      d.pointers = s.kind == SeriesKind::Point || s.pointer.visible;
      d.horizSize = s.pointer.horizSize;
      d.vertSize = s.pointer.vertSize;
      d.points.reserve(s.points.size());
      for (size_t k = 0; k < s.points.size(); ++k) {
        const Point& p = s.points[k];
        if (p.null) continue;
        d.points.push_back({int(k), p.x, p.y, s.pointer.style});
        xr.Add(p.x);
        yr.Add(p.y);
      }
    }
    drawn_.push_back(std::move(d));
  }

  const Axis& xa = horizontal_ ? doc.leftAxis : doc.bottomAxis;
  const Axis& ya = horizontal_ ? doc.bottomAxis : doc.leftAxis;
  double pad = categories_ || !bars.empty() ? gap / 2 : 0;
  Limits(xr, pad, xa, xmin_, xmax_);
  Limits(yr, 0, ya, ymin_, ymax_);
}

void ChartScene::BuildAxes(const Chart& doc, const ChartEvents& events) {
  for (QAbstractAxis* a : qchart_->axes()) {
    qchart_->removeAxis(a);
    delete a;
  }
  const AxisId xId = horizontal_ ? AxisId::Left : AxisId::Bottom;
  const AxisId yId = horizontal_ ? AxisId::Bottom : AxisId::Left;
  const Axis& xa = doc.AxisOf(xId);
  const Axis& ya = doc.AxisOf(yId);

  auto valueAxis = [](const Axis& a, double lo, double hi) {
    auto* v = new QValueAxis;
    v->setRange(lo, hi);
    double step = a.increment > 0 && (hi - lo) / a.increment <= kMaxTicks ? a.increment : NiceStep(hi - lo);
    v->setTickType(QValueAxis::TicksDynamic);
    v->setTickInterval(step);
    v->setTickAnchor(std::ceil(lo / step) * step);
    v->setLabelFormat("%.10g");
    v->setMinorTickCount(0);
    return v;
  };

  QAbstractAxis* xq = nullptr;
  if (categories_) {
    const Series& s = doc.series[size_t(labelSeries_)];
    struct Label {
      double x;
      int point;
    };
    std::vector<Label> labels;
    for (size_t k = 0; k < s.points.size(); ++k)
      if (!s.points[k].null && !s.points[k].label.empty()) labels.push_back({s.points[k].x, int(k)});
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.x < b.x; });
    labels.erase(std::unique(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.x == b.x; }),
                 labels.end());
    auto* c = new QCategoryAxis;
    c->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    double half = labels.size() > 1 ? (labels[1].x - labels[0].x) / 2 : 0.5;
    c->setStartValue(labels.front().x - half);
    std::map<QString, int> seen;  // the axis takes each label once: repeats get invisible tails
    for (size_t k = 0; k < labels.size(); ++k) {
      std::string text = s.points[size_t(labels[k].point)].label;
      if (events.OnGetAxisLabel) events.OnGetAxisLabel(xId, labelSeries_, labels[k].point, text);
      QString rich = Rich(text, xa.labelsMultiLine);
      rich += QString(seen[rich]++, QChar(0x200B));
      double end = k + 1 < labels.size() ? (labels[k].x + labels[k + 1].x) / 2 : labels[k].x + half;
      c->append(rich, end);
    }
    c->setRange(xmin_, xmax_);
    xq = c;
  } else {
    xq = valueAxis(xa, xmin_, xmax_);
  }
  QAbstractAxis* yq = valueAxis(ya, ymin_, ymax_);
  SetAxisLooks(*xq, xa);
  SetAxisLooks(*yq, ya);
  qchart_->addAxis(xq, horizontal_ ? Qt::AlignLeft : Qt::AlignBottom);
  qchart_->addAxis(yq, horizontal_ ? Qt::AlignBottom : Qt::AlignLeft);
  for (QAbstractSeries* s : qchart_->series()) {
    s->attachAxis(xq);
    s->attachAxis(yq);
  }
}

void ChartScene::BuildSeries(const Chart& doc, const ChartEvents& events) {
  qchart_->removeAllSeries();
  auto qt = [this](double x, double y) { return horizontal_ ? QPointF(y, x) : QPointF(x, y); };
  for (size_t i = 0; i < doc.series.size(); ++i) {
    const Series& s = doc.series[i];
    const DrawnSeries* d = Find(int(i));
    QColor colour = ToQColor(s.color);
    QAbstractSeries* q = nullptr;
    switch (s.kind) {
      case SeriesKind::Line: {
        auto* line = new QLineSeries;
        QList<QPointF> pts;
        if (d)
          for (const DrawnPoint& p : d->points) pts.append(qt(p.x, p.y));
        line->replace(pts);
        line->setPen(QPen(colour, 1));
        q = line;
        break;
      }
      case SeriesKind::Area: {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        QList<QPointF> top, base;
        if (d)
          for (const DrawnPoint& p : d->points) {
            top.append(qt(p.x, p.y));
            base.append(qt(p.x, ymin_));
          }
        upper->replace(top);
        lower->replace(base);
        auto* area = new QAreaSeries(upper, lower);
        upper->setParent(area);  // an area series does not own its lines
        lower->setParent(area);
        area->setBrush(colour);
        area->setPen(QPen(Darker(colour), 1));
        q = area;
        break;
      }
      case SeriesKind::Point: {
        auto* points = new QScatterSeries;  // the legend's entry; the overlay draws the points
        points->setColor(colour);
        points->setBorderColor(s.pointer.pen ? ToQColor(*s.pointer.pen) : Darker(colour));
        q = points;
        break;
      }
      case SeriesKind::Bar:
      case SeriesKind::HorizBar: {
        auto* edge = new QLineSeries;
        auto* bar = new QAreaSeries(edge);  // the legend's entry; the overlay draws the bars
        edge->setParent(bar);
        bar->setBrush(FillBrush(s.fill, colour));
        bar->setPen(QPen(Qt::black, 1));
        q = bar;
        break;
      }
    }
    std::string name = s.title;
    if (events.OnGetLegendText) events.OnGetLegendText(int(i), name);
    q->setName(Rich(name.empty() ? " " : name, false));
    qchart_->addSeries(q);
    q->setVisible(s.visible);
  }
}

bool ChartScene::Decorate(const Chart& doc, const ChartEvents& events) {
  for (const DrawnSeries& d : drawn_) {
    if (size_t(d.index) >= doc.series.size()) return false;
    const std::vector<Point>& points = doc.series[size_t(d.index)].points;
    if ((!d.points.empty() && size_t(d.points.back().index) >= points.size()) ||
        (!d.bars.empty() && size_t(d.bars.back().index) >= points.size()))
      return false;
  }
  for (DrawnSeries& d : drawn_) {
    const Series& s = doc.series[size_t(d.index)];
    if (d.pointers)
      for (DrawnPoint& p : d.points) {
        p.style = s.pointer.style;
        if (events.OnGetPointerStyle) events.OnGetPointerStyle(d.index, p.index, p.style);
      }
    d.marks.clear();
    if (!s.marksVisible) continue;
    auto mark = [&](int point, double x, double y) {
      std::string text = rtl::FloatToStr(s.points[size_t(point)].y);
      if (events.OnGetMarkText) events.OnGetMarkText(d.index, point, text);
      if (!text.empty()) d.marks.push_back({x, y, std::move(text)});
    };
    for (const DrawnPoint& p : d.points) mark(p.index, p.x, p.y);
    for (const DrawnBar& b : d.bars) mark(b.index, (b.x0 + b.x1) / 2, b.y1);
  }
  overlay_->update();
  return true;
}

const DrawnSeries* ChartScene::Find(int series) const {
  for (const DrawnSeries& d : drawn_)
    if (d.index == series) return &d;
  return nullptr;
}

QPointF ChartScene::Map(double x, double y) const {
  QRectF pa = qchart_->plotArea();
  double fx = (x - xmin_) / (xmax_ - xmin_);
  double fy = (y - ymin_) / (ymax_ - ymin_);
  if (horizontal_) return {pa.left() + fy * pa.width(), pa.bottom() - fx * pa.height()};
  return {pa.left() + fx * pa.width(), pa.bottom() - fy * pa.height()};
}

void ChartScene::Paint(QPainter& painter) const {
  QRectF pa = qchart_->plotArea();
  if (pa.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(pa);
  for (const DrawnSeries& d : drawn_) {
    for (const DrawnBar& b : d.bars) {
      QRectF r = QRectF(Map(b.x0, b.y0), Map(b.x1, b.y1)).normalized();
      PaintBar(painter, r, d.fill, d.color);
    }
    if (!d.pointers) continue;
    SetPointerTools(painter, d.color, d.pen);
    QRectF reach = pa.adjusted(-d.horizSize - 1, -d.vertSize - 1, d.horizSize + 1, d.vertSize + 1);
    for (const DrawnPoint& p : d.points)
      if (QPointF at = Map(p.x, p.y); reach.contains(at)) PaintPointer(painter, at, p.style, d.horizSize, d.vertSize);
  }
  painter.setClipping(false);
  for (const DrawnSeries& d : drawn_)
    for (const DrawnMark& m : d.marks) PaintMark(painter, Map(m.x, m.y), m.text, qchart_->rect());
  painter.restore();
}

std::optional<QPointF> ChartScene::PointPosition(int series, int point) const {
  const DrawnSeries* d = Find(series);
  if (!d) return std::nullopt;
  for (const DrawnPoint& p : d->points)
    if (p.index == point) return Map(p.x, p.y);
  for (const DrawnBar& b : d->bars)
    if (b.index == point) return Map((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
  return std::nullopt;
}

namespace {
double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  QPointF ab = b - a;
  double len2 = QPointF::dotProduct(ab, ab);
  double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
  QPointF q = a + t * ab - p;
  return std::hypot(q.x(), q.y());
}
}  // namespace

Hit ChartScene::HitTest(const QPointF& pos) const {
  QRectF pa = qchart_->plotArea();
  if (!pa.adjusted(-4, -4, 4, 4).contains(pos)) return {};
  for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
    const DrawnSeries& d = *it;
    for (auto b = d.bars.rbegin(); b != d.bars.rend(); ++b)
      if (QRectF(Map(b->x0, b->y0), Map(b->x1, b->y1)).normalized().adjusted(-1, -1, 1, 1).contains(pos))
        return {d.index, b->index};
    if (d.pointers) {
      double reach = std::max({d.horizSize, d.vertSize, 1}) + 2.0;
      int best = -1;
      double bestDist = reach;
      for (const DrawnPoint& p : d.points) {
        QPointF q = Map(p.x, p.y) - pos;
        if (double dist = std::hypot(q.x(), q.y()); dist <= bestDist) {
          bestDist = dist;
          best = p.index;
        }
      }
      if (best >= 0) return {d.index, best};
    }
    if (d.connected)
      for (size_t k = 1; k < d.points.size(); ++k) {
        QPointF a = Map(d.points[k - 1].x, d.points[k - 1].y), b = Map(d.points[k].x, d.points[k].y);
        if (SegmentDistance(pos, a, b) <= 3) {
          QPointF da = a - pos, db = b - pos;
          bool nearA = std::hypot(da.x(), da.y()) <= std::hypot(db.x(), db.y());
          return {d.index, nearA ? d.points[k - 1].index : d.points[k].index};
        }
      }
  }
  return {};
}

bool ChartScene::OverHandSeries(const QPointF& pos) const {
  Hit h = HitTest(pos);
  const DrawnSeries* d = h.series >= 0 ? Find(h.series) : nullptr;
  return d && d->handCursor;
}

}  // namespace chart::detail
