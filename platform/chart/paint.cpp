#include "platform/chart/paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace chart::detail {

namespace {

// Pixels between two hatch lines.
constexpr double kHatchStep = 5;

struct Hatch {
  bool horizontal = false, vertical = false, forward = false, backward = false;
};

Hatch HatchOf(FillStyle f) {
  switch (f) {
    case FillStyle::Horizontal: return {true, false, false, false};
    case FillStyle::Vertical: return {false, true, false, false};
    case FillStyle::ForwardDiagonal: return {false, false, true, false};
    case FillStyle::BackwardDiagonal: return {false, false, false, true};
    case FillStyle::Cross: return {true, true, false, false};
    case FillStyle::DiagonalCross: return {false, false, true, true};
    case FillStyle::Solid:
    case FillStyle::Clear: break;
  }
  return {};
}

// Hatch lines over r, in the painter's current pen: forward diagonals run down to the right ("\"),
// backward ones up to the right ("/").
void PaintHatch(QPainter& p, const QRectF& r, const Hatch& h) {
  if (h.horizontal)
    for (double y = r.top() + kHatchStep / 2; y < r.bottom(); y += kHatchStep)
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  if (h.vertical)
    for (double x = r.left() + kHatchStep / 2; x < r.right(); x += kHatchStep)
      p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  double span = r.width() + r.height();
  if (h.forward)
    for (double d = 0; d < span; d += kHatchStep)
      p.drawLine(QPointF(r.left() + d - r.height(), r.top()), QPointF(r.left() + d, r.bottom()));
  if (h.backward)
    for (double d = 0; d < span; d += kHatchStep)
      p.drawLine(QPointF(r.left() + d - r.height(), r.bottom()), QPointF(r.left() + d, r.top()));
}

}  // namespace

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

Color FromQColor(const QColor& c) { return Color{uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())}; }

QFont ToQFont(const Font& f) {
  QFont q;
  if (!f.family.empty()) q.setFamily(QString::fromStdString(f.family));
  q.setPointSizeF(f.size);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return q;
}

QBrush FillBrush(FillStyle fill, const QColor& colour) {
  if (fill == FillStyle::Solid) return QBrush(colour);
  if (fill == FillStyle::Clear) return QBrush(Qt::NoBrush);
  QPixmap tile(10, 10);
  tile.fill(Qt::transparent);
  QPainter p(&tile);
  p.setPen(QPen(colour, 1));
  PaintHatch(p, QRectF(0, 0, 10, 10), HatchOf(fill));
  p.end();
  return QBrush(tile);
}

void PaintBar(QPainter& p, const QRectF& r, FillStyle fill, const QColor& colour) {
  if (fill == FillStyle::Solid)
    p.fillRect(r, colour);
  else if (fill != FillStyle::Clear) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(colour, 1));
    PaintHatch(p, r, HatchOf(fill));
    p.restore();
  }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

void SetPointerTools(QPainter& p, const QColor& fill, const QColor& pen) {
  p.setPen(QPen(pen, 1));
  p.setBrush(fill);
}

void PaintPointer(QPainter& p, QPointF at, PointerStyle style, int hs, int vs) {
  double w = hs + 0.5, h = vs + 0.5;
  double x = at.x(), y = at.y();
  switch (style) {
    case PointerStyle::SmallDot: p.fillRect(QRectF(x - 1, y - 1, 2, 2), p.brush()); return;
    case PointerStyle::Rectangle: p.drawRect(QRectF(x - w, y - h, 2 * w, 2 * h)); return;
    case PointerStyle::Circle: p.drawEllipse(at, w, h); return;
    case PointerStyle::Cross: {
      const QLineF lines[] = {{x - w, y, x + w, y}, {x, y - h, x, y + h}};
      p.drawLines(lines, 2);
      return;
    }
    case PointerStyle::DiagCross: {
      const QLineF lines[] = {{x - w, y - h, x + w, y + h}, {x - w, y + h, x + w, y - h}};
      p.drawLines(lines, 2);
      return;
    }
    case PointerStyle::Star: {
      const QLineF lines[] = {{x - w, y, x + w, y},
                              {x, y - h, x, y + h},
                              {x - w, y - h, x + w, y + h},
                              {x - w, y + h, x + w, y - h}};
      p.drawLines(lines, 4);
      return;
    }
    case PointerStyle::Triangle: {
      const QPointF shape[] = {{x, y - h}, {x + w, y + h}, {x - w, y + h}};
      p.drawPolygon(shape, 3);
      return;
    }
    case PointerStyle::DownTriangle: {
      const QPointF shape[] = {{x - w, y - h}, {x + w, y - h}, {x, y + h}};
      p.drawPolygon(shape, 3);
      return;
    }
    case PointerStyle::Diamond: {
      const QPointF shape[] = {{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}};
      p.drawPolygon(shape, 4);
      return;
    }
  }
}

void PaintMark(QPainter& p, QPointF at, const std::string& text, const QRectF& bounds) {
  QFont font;
  font.setPointSizeF(8);
  p.setFont(font);
  QFontMetricsF fm(font, p.device());
  QString s = QString::fromStdString(text);
  QRectF box = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, s).adjusted(-3, -2, 3, 2);
  box.moveCenter(QPointF(at.x(), at.y() - 8 - box.height() / 2));
  if (box.right() > bounds.right()) box.moveRight(bounds.right());
  if (box.left() < bounds.left()) box.moveLeft(bounds.left());
  if (box.top() < bounds.top()) box.moveTop(bounds.top());
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(at, QPointF(at.x(), box.bottom()));
  p.setBrush(QColor(255, 255, 225));
  p.drawRect(box);
  p.drawText(box, Qt::AlignCenter, s);
}

}  // namespace chart::detail
