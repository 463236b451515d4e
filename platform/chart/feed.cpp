#include "platform/chart/feed.h"

#include "platform/db/dataset.h"

namespace chart {

namespace {

db::Field& SourceField(db::Dataset& dataset, const std::string& name, const char* what) {
  db::Field* f = dataset.FindField(name);
  if (!f)
    throw EChartError("The " + std::string(what) + " '" + name + "' is not a field of " +
                      (dataset.Name.empty() ? std::string("the data source") : dataset.Name) + ".");
  return *f;
}

}  // namespace

bool ReadsFieldList(const Series& s) { return IsBar(s.kind) && s.xValues.empty(); }

void RefreshSeries(Series& series, db::Dataset& dataset) {
  std::vector<Point> points;
  if (!dataset.Active()) {
    series.points.clear();
    return;
  }
  int rows = dataset.RecordCount();

  if (ReadsFieldList(series)) {
    std::vector<db::Field*> fields;
    for (const std::string& name : SplitFieldList(series.yValues))
      fields.push_back(&SourceField(dataset, name, "Y value source"));
    points.reserve(size_t(rows) * fields.size());
    for (int r = 1; r <= rows; ++r)
      dataset.PeekRecord(r, [&] {
        for (db::Field* f : fields) {
          Point p;
          p.x = double(points.size());
          p.null = f->IsNull();
          p.y = p.null ? 0 : f->AsFloat();
          p.label = f->FieldName();
          points.push_back(std::move(p));
        }
      });
    series.points = std::move(points);
    return;
  }

  db::Field* x = series.xValues.empty() ? nullptr : &SourceField(dataset, series.xValues, "X value source");
  db::Field* y = series.yValues.empty() ? nullptr : &SourceField(dataset, series.yValues, "Y value source");
  db::Field* label = series.xLabels.empty() ? nullptr : &SourceField(dataset, series.xLabels, "X label source");
  if (!y) {
    series.points.clear();
    return;
  }
  points.reserve(size_t(rows));
  for (int r = 1; r <= rows; ++r)
    dataset.PeekRecord(r, [&] {
      Point p;
      p.null = y->IsNull() || (x && x->IsNull());
      p.x = x ? (x->IsNull() ? 0 : x->AsFloat()) : double(r - 1);
      p.y = y->IsNull() ? 0 : y->AsFloat();
      if (label) p.label = label->DisplayText();
      points.push_back(std::move(p));
    });
  series.points = std::move(points);
}

}  // namespace chart
