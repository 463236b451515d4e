#include "frontend/datasets/dslistrpt.h"

#include "platform/report/qt/render.h"

namespace datasets {

namespace {

report::Element Label(const std::string& text, double x, double y, double w, double size = 10, bool bold = false) {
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

report::Element Data(const std::string& field, double x, double w) {
  report::Element e;
  e.kind = report::ElementKind::DataText;
  e.field = field;
  e.x = x;
  e.y = 1;
  e.width = w;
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

}  // namespace

report::Layout DataSetsRptLayout(const std::string& clientCode) {
  report::Layout layout;
  layout.name = "DataSetsRpt";
  layout.page.paper = "A4";
  const double width = 210 - 2 * 6.35;
  layout.bands.push_back(Band(report::BandKind::PageHeader, "Header", 24,
                              {Label("PORVEX MODEL DATA SET REPORT", 0, 0, width, 14, true),
                               Label("Created:", 0, 9, 18), System(report::SystemKind::Date, "", 18, 9, 30),
                               System(report::SystemKind::PageOfPages, "Page ", width - 40, 9, 40),
                               Label("Code", 0, 17, 30, 10, true), Label("Description", 35, 17, 150, 10, true),
                               Rule(23, width)}));
  layout.bands.push_back(Band(report::BandKind::Detail, "Detail", 7,
                              {Data("DATASET", 0, 30), Data("Description", 35, width - 35), Rule(6.5, width)}));
  layout.bands.push_back(Band(report::BandKind::PageFooter, "Footer", 8,
                              {Label("Client: " + clientCode, 0, 2, width)}));
  return layout;
}

report::Pages DataSetsRptPages(db::Dataset& dataSets, const std::string& clientCode) {
  report::ReportRun run;
  run.data = &dataSets;
  return report::Paginate(DataSetsRptLayout(clientCode), run);
}

}  // namespace datasets
