#pragma once
// What a chart asks its owner while it is drawn: texts of marks, legend entries and category labels,
// and the pointer shape of each point. Each hook may change the proposal it is handed; an empty hook
// keeps it. They run while the chart is built (ChartView::Changed, Repaint and every rendering), before
// the layout is applied, so a hook may also change the chart's margins for that drawing.

#include <functional>
#include <string>

#include "platform/chart/chart.h"

namespace chart {

struct ChartEvents {
  // A mark's text: the point's value; an empty text shows no mark.
  std::function<void(int series, int point, std::string& text)> OnGetMarkText;
  // A line, point or area series' pointer for one point: the series' own shape.
  std::function<void(int series, int point, PointerStyle& style)> OnGetPointerStyle;
  // A category label: the point's label (the field name of a bar of a field list).
  std::function<void(AxisId axis, int series, int point, std::string& text)> OnGetAxisLabel;
  // A legend entry: the series' title.
  std::function<void(int series, std::string& text)> OnGetLegendText;
};

}  // namespace chart
