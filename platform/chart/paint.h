#pragma once
// Our own drawing of what Qt Charts lacks: pointer shapes, hatch fills and marks, drawn as vector
// shapes so that they stay sharp in print. Not for callers outside the chart package.

#include <string>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>

#include "platform/chart/chart.h"

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace chart::detail {

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);
QFont ToQFont(const Font& f);

// A brush for a legend swatch of a fill (a small texture for the hatches).
QBrush FillBrush(FillStyle fill, const QColor& colour);
// A bar: its fill (hatches in the series colour), then a black outline.
void PaintBar(QPainter& painter, const QRectF& rect, FillStyle fill, const QColor& colour);
// The pen and brush of a series' pointers, set once for all its points.
void SetPointerTools(QPainter& painter, const QColor& fill, const QColor& pen);
// A pointer centred on at, spanning 2 * size + 1 pixels each way, in the painter's pen and brush; a
// small dot ignores the size.
void PaintPointer(QPainter& painter, QPointF at, PointerStyle style, int horizSize, int vertSize);
// A mark: its text in a framed box just above at, kept inside bounds.
void PaintMark(QPainter& painter, QPointF at, const std::string& text, const QRectF& bounds);

}  // namespace chart::detail
