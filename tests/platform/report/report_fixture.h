#pragma once
// A private home with a data folder (pxwdata) holding a small daily table g1 and a report store
// (pxwreportsetup) with an empty rbItem, and layouts built in code over them.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/report/layout.h"
#include "tests/support/temp_home.h"

namespace reporttest {

using FT = db::FieldType;

// g1: simnum, rrnday, lwt, pen; rows for simulation 7 (days 1..n, pens "A" then "B") and one of 8.
inline void MakeG1(int rows) {
  db::CreateTable("pxwdata", "g1",
                  {db::Field("simnum", FT::Long), db::Field("rrnday", FT::Long), db::Field("lwt", FT::Number),
                   db::Field("pen", FT::Alpha, 10)},
                  {db::Primary("simnum;rrnday")}, true);
  db::Table t("pxwdata", "g1");
  t.Open();
  for (int d = 1; d <= rows; ++d)
    t.AppendRecord({int64_t(7), int64_t(d), 20.0 + d * 0.5, std::string(d <= rows / 2 ? "A" : "B")});
  t.AppendRecord({int64_t(8), int64_t(1), 99.0, std::string("Z")});
}

inline void MakeReportStore() {
  db::CreateTable("pxwreportsetup", "rbItem",
                  {db::Field("ItemId", FT::AutoInc), db::Field("FolderId", FT::Long), db::Field("Name", FT::Alpha, 60),
                   db::Field("Size", FT::Long), db::Field("ItemType", FT::Long), db::Field("Modified", FT::Timestamp),
                   db::Field("Deleted", FT::Timestamp), db::Field("Template", FT::Blob)},
                  {db::Primary("ItemId")}, true);
}

inline report::Element Text(report::ElementKind kind, double x, double width, const std::string& textOrField,
                            const std::string& name = "") {
  report::Element e;
  e.kind = kind;
  e.name = name;
  e.x = x;
  e.width = width;
  e.height = 5;
  if (kind == report::ElementKind::DataText)
    e.field = textOrField;
  else
    e.text = textOrField;
  return e;
}

inline report::Band MakeBand(report::BandKind kind, const std::string& name, double height,
                             std::vector<report::Element> elements, const std::string& group = "") {
  report::Band b;
  b.kind = kind;
  b.name = name;
  b.height = height;
  b.group = group;
  b.elements = std::move(elements);
  return b;
}

// The daily growth of one run: a page header with column titles, a 10 mm detail per day, a page
// footer with "Page n of m"; 100 mm of body between header and footer hold 10 detail rows.
inline report::Layout DailyLayout() {
  using report::BandKind;
  using report::ElementKind;
  report::Layout l;
  l.name = "G1 Daily growth";
  l.page.paper = "Custom";
  l.page.width = 180;
  l.page.height = 130;
  l.page.marginLeft = l.page.marginRight = 10;
  l.page.marginTop = l.page.marginBottom = 5;
  l.parameters.push_back({"SimNum", report::ParamType::Integer, "Simulation"});
  l.data.table = "g1.db";
  l.data.where.push_back({"simnum", "=", "SimNum", db::Null});
  l.data.order.push_back({"rrnday", false});
  report::Element dayTitle = Text(ElementKind::Label, 0, 30, "Day");
  dayTitle.font.bold = true;
  report::Element lwtTitle = Text(ElementKind::Label, 40, 40, "Live weight");
  lwtTitle.align = report::HAlign::Right;
  l.bands.push_back(MakeBand(BandKind::PageHeader, "ppHeaderBand1", 10, {dayTitle, lwtTitle}));
  report::Element lwt = Text(ElementKind::DataText, 40, 40, "lwt", "lwt");
  lwt.format = "0.00";
  lwt.align = report::HAlign::Right;
  l.bands.push_back(MakeBand(
      BandKind::Detail, "detail", 10,
      {Text(ElementKind::DataText, 0, 30, "rrnday", "day"), lwt, Text(ElementKind::DataText, 90, 20, "pen", "pen")}));
  report::Element page = Text(ElementKind::SystemValue, 100, 60, "Page ");
  page.system = report::SystemKind::PageOfPages;
  page.align = report::HAlign::Right;
  l.bands.push_back(MakeBand(BandKind::PageFooter, "footer", 10, {page}));
  return l;
}

class ReportTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    db::AddAlias({"pxwdata", "STANDARD", home.folder("data").string(), ""});
    db::AddAlias({"pxwreportsetup", "STANDARD", home.folder("reportsetup").string(), ""});
  }
};

// What a command prints on its standard output; empty when it cannot run.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace reporttest
