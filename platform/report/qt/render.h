#pragma once
// Pagination and drawing of band reports with QPainter.
//
// Paginate runs the report and places its bands on pages of the layout's paper: page headers at
// the top of each page, then the bands in print order, each on the page where it fits (a band taller
// than a page's body gets a page of its own), page footers at the bottom.
// A page header or footer whose rule depends on the last page keeps its place on every page and is
// left off where the rule says once the page count is known; page numbers are filled in then.

#include <functional>
#include <string>

#include <QPainter>
#include <QRectF>

#include "platform/report/bands.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"

namespace report {

// Draws a chart element: the painter's units are millimetres, rect the element's place; data is
// the scope's data on the band's row (null when it has none). The drawing is kept as a picture.
using ChartPainter =
    std::function<void(QPainter& painter, const QRectF& rect, const std::string& document, db::Dataset* data)>;

struct RenderOptions {
  ChartPainter chart;  // none: a chart prints as a framed "Chart"
  double chartDpi = 200;
};

// ELayoutError as BandStream.
Pages Paginate(const Layout& layout, const ReportRun& run, const RenderOptions& options = {});

// Draws a page's items; the painter's units must be millimetres from the sheet's top left corner.
void PaintPage(QPainter& painter, const Page& page);

}  // namespace report
