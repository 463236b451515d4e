#pragma once
// Series fed from a dataset: the points of a series read again from the rows of the dataset its
// data-source name stands for (the caller resolves the name and restricts the dataset to what the
// series shows, by a range or a filter).
//
// One point per row of the dataset's current view, in its order, never sorted by X: X from the X value
// source (the row's position from 0 when there is none), Y from the Y value source, the label from the
// X label source. A row whose X or Y is null gives a null point. A bar series without X values whose
// Y value source lists fields ("Profit;Costs", or one name) gives instead one point per listed field of
// each row, labelled with the field name, so each bar group is one field.
//
// The dataset's current row and state are left as they were and none of its events runs (a label is
// the field's display text, through its OnGetText). A closed dataset gives no points; a value source
// that names no field of the dataset is refused (EChartError) and the series keeps the points it had.

#include "platform/chart/chart.h"

namespace db {
class Dataset;
}

namespace chart {

void RefreshSeries(Series& series, db::Dataset& dataset);

// Whether the series reads a field list (the bar form above) rather than one point per row.
bool ReadsFieldList(const Series& series);

}  // namespace chart
