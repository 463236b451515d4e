#include "frontend/datasets/rptparts.h"

#include "platform/report/qt/render.h"

namespace datasets::rpt {

report::Element Label(const std::string& text, double x, double y, double w, double size, bool bold) {
  report::Element e;
  e.kind = report::ElementKind::Label;
  e.text = text;
  e.x = x;
  e.y = y;
  e.width = w;
  e.height = size * 0.5;
  e.font.size = size;
  e.font.bold = bold;
  return e;
}

report::Element Data(const std::string& field, double x, double w, const std::string& format) {
  report::Element e;
  e.kind = report::ElementKind::DataText;
  e.field = field;
  e.x = x;
  e.y = 1;
  e.width = w;
  e.format = format;
  return e;
}

report::Element System(report::SystemKind kind, const std::string& before, double x, double y, double w) {
  report::Element e;
  e.kind = report::ElementKind::SystemValue;
  e.system = kind;
  e.text = before;
  e.x = x;
  e.y = y;
  e.width = w;
  if (kind == report::SystemKind::Date) e.format = "dd/mm/yyyy";
  return e;
}

report::Element Rule(double y, double w) {
  report::Element e;
  e.kind = report::ElementKind::Line;
  e.x = 0;
  e.y = y;
  e.width = w;
  e.height = 0;
  return e;
}

report::Band Band(report::BandKind kind, const char* name, double height, std::vector<report::Element> elements) {
  report::Band b;
  b.kind = kind;
  b.name = name;
  b.height = height;
  b.elements = std::move(elements);
  return b;
}

report::Layout ListLayout(const std::string& name, const std::string& title, const std::vector<Column>& columns,
                          const std::string& footer) {
  report::Layout layout;
  layout.name = name;
  layout.page.paper = "A4";
  std::vector<report::Element> header{Label(title, 0, 0, kWidth, 14, true), Label("Created:", 0, 9, 18),
                                      System(report::SystemKind::Date, "", 18, 9, 30),
                                      System(report::SystemKind::PageOfPages, "Page ", kWidth - 40, 9, 40)};
  std::vector<report::Element> detail;
  for (const Column& c : columns) {
    header.push_back(Label(c.title, c.x, 17, c.width, 10, true));
    detail.push_back(Data(c.field, c.x, c.width, c.format));
  }
  header.push_back(Rule(23, kWidth));
  detail.push_back(Rule(6.5, kWidth));
  layout.bands.push_back(Band(report::BandKind::PageHeader, "Header", 24, std::move(header)));
  layout.bands.push_back(Band(report::BandKind::Detail, "Detail", 7, std::move(detail)));
  if (!footer.empty())
    layout.bands.push_back(Band(report::BandKind::PageFooter, "Footer", 8, {Label(footer, 0, 2, kWidth)}));
  return layout;
}

report::Pages PagesOf(const report::Layout& layout, db::Dataset& data) {
  report::ReportRun run;
  run.data = &data;
  // The dataset's controls stay still while the report walks it.
  data.DisableControls();
  struct Enable {
    db::Dataset& d;
    ~Enable() { d.EnableControls(); }
  } enable{data};
  return report::Paginate(layout, run);
}

}  // namespace datasets::rpt
