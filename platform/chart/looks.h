#pragma once
// The greyscale and colour looks of series, and the greyscale copy of a chart for printing: the copy
// is printed while the chart on screen keeps its colours.
//
// A series' position counts from 1 in the chart's series list (callers pass its index + 1).

#include "platform/chart/chart.h"

namespace chart {

// Marks hidden; colour by position mod 3: 1 silver, 2 grey, 0 black. A line, point or area series
// also shows its pointers, 2 by 2 pixels with a black outline, shaped by position: 1 diamond,
// 2 triangle, 3 downward triangle, 4 cross, 5 diagonal cross, 6 star, 7 circle, 8 small dot,
// 9 rectangle, from 10 on small dots.
void SetGreyLineStyle(Series& series, int position);
// Pointers hidden, the chart's next free colour.
void SetColourLineStyle(Chart& chart, int index);
// Marks hidden, black, filled by position mod 8: 1 backward diagonal hatch, 2 forward diagonal hatch,
// 3 cross hatch, 4 diagonal cross hatch, 5 horizontal lines, 6 vertical lines, 7 no fill, 0 solid;
// the chart's background white.
void SetGreyBarStyle(Chart& chart, int index, int position);
// Solid fill, the chart's next free colour, the system background.
void SetColourBarStyle(Chart& chart, int index);

// A copy of the chart with every series given its greyscale look for its position: the line look for
// a line chart, the bar look for a bar chart.
enum class PrintLook { Line, Bar };
Chart GreyscaleCopy(const Chart& chart, PrintLook look);

}  // namespace chart
