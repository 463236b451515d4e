#pragma once
// The pieces the screens' printed lists are made of, in millimetres on an A4 page: labels, data
// fields, system values (the date as dd/mm/yyyy), ruled lines and bands; and the one shape of a
// titled list: a page header with the title, the print date and page n of m and the column titles,
// one ruled line per row, and a footer text.

#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"

namespace datasets::rpt {

inline constexpr double kWidth = 210 - 2 * 6.35;

report::Element Label(const std::string& text, double x, double y, double w, double size = 10, bool bold = false);
report::Element Data(const std::string& field, double x, double w, const std::string& format = "");
report::Element System(report::SystemKind kind, const std::string& before, double x, double y, double w);
report::Element Rule(double y, double w);
report::Band Band(report::BandKind kind, const char* name, double height, std::vector<report::Element> elements);

struct Column {
  std::string field, title;
  double x, width;
  std::string format;
};
// The titled list over the given columns; footer empty: no footer band.
report::Layout ListLayout(const std::string& name, const std::string& title, const std::vector<Column>& columns,
                          const std::string& footer = "");
// The pages of a layout over a dataset (its rows as it shows them), its controls not redrawn meanwhile.
report::Pages PagesOf(const report::Layout& layout, db::Dataset& data);

}  // namespace datasets::rpt
