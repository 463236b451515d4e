/*
 * Prepares reports on the current simulation for showing. The simulation's row in
 * currSimulationTbl gives the run number the report's data is asked for by, and the texts of the
 * footer; with the table closed or empty the number is 0 and the texts are blank. PreviewLayout
 * makes a copy of a layout with the generated footer in place of its own, and PaginateOrExplain
 * turns a layout and a run into pages, or into one page of explanation when that fails.
 */
#include "frontend/results/reportshow.h"

#include <QCoreApplication>

#include <cctype>

#include "database/report_tables.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/tables.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strutils.h"

namespace results {

std::string CopyrightNotice() {
  // Qt can tell the program's path only once an application object exists; without one an empty
  // path is passed on.
  const QString program = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
  return "Copyright (C) 1996-" + shell::FileYearString(program.toStdString()) + "  The Porvex developers";
}

int64_t CurrentSimNum(database::TReportTables& report) {
  db::Dataset& current = report.currSimulationTbl;
  if (!current.Active() || current.IsEmpty()) return 0;
  return current.FieldByName("SimNum").AsInteger();
}

// A Reprod of Y in the run's own row settles it. Any other value, or no current run, leaves the
// answer to the data set open in dm, which may be null.
bool IsSowRun(database::TReportTables& report, shell::TPORVEXDMFM* dm) {
  db::Table& current = report.currSimulationTbl;
  if (current.Active() && !current.IsEmpty() &&
      rtl::UpperCase(rtl::Trim(current.FieldByName("Reprod").AsString())) == "Y")
    return true;
  return dm && dm->PorvexDataSet.Active() && !dm->PorvexDataSet.IsEmpty() && shell::IsReproducingSow(*dm);
}

report::ReportRun RunOfCurrentSimulation(database::TReportTables& report) {
  report::ReportRun run;
  run.alias = "pxwdata";
  run.params["simnum"] = db::Variant(CurrentSimNum(report));
  return run;
}

namespace {

// The pointer is into the layout itself: changes through it change the layout, and it should not
// be held while bands are attached or detached.
report::Band* FirstOf(report::Layout& layout, report::BandKind kind) {
  for (report::Band& b : layout.bands)
    if (b.kind == kind) return &b;
  return nullptr;
}

std::string CurrentText(database::TReportTables& report, const char* field) {
  db::Dataset& current = report.currSimulationTbl;
  if (!current.Active() || current.IsEmpty()) return "";
  return current.FieldByName(field).AsString();
}

}  // namespace

// Pruning joins these names into its delete statements as text, so a quote, space or dot in one
// would change the statement. Up to 64 letters, digits and underscores pass, not starting with a
// digit: g2wtp2matrix does, 2matrix does not.
bool IsPlainTableName(const std::string& s) {
  if (s.empty() || s.size() > 64 || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

report::Element TextElement(const std::string& text, double x, double y, double width, double size, bool bold,
                            report::HAlign align) {
  report::Element e;
  e.kind = report::ElementKind::Label;
  e.text = text;
  e.x = x;
  e.y = y;
  e.width = width;
  // Height follows the font: size 8 gives 3.6, which lets the footer's rows at 1 and 6 stand clear
  // of each other.
  e.height = size * 0.45;
  e.font.size = size;
  e.font.bold = bold;
  e.align = align;
  return e;
}

report::Band* TemplateFooter(report::Layout& layout) { return FirstOf(layout, report::BandKind::PageFooter); }
report::Band* TitleBand(report::Layout& layout) { return FirstOf(layout, report::BandKind::Title); }

// Two rows of text under a double line, each split into a left and a right half of the width
// between the margins: a page 210 wide with margins of 10 gives halves of 95. The layout is read
// only for its page measures.
report::Band GeneratedFooter(database::TReportTables& report, const report::Layout& layout) {
  const double width = layout.page.PageWidth() - layout.page.marginLeft - layout.page.marginRight;
  report::Band band;
  band.kind = report::BandKind::PageFooter;
  // PreviewLayout finds an earlier generated footer by this name to take it out.
  band.name = kGeneratedFooter;
  report::Element rule;
  rule.kind = report::ElementKind::Line;
  rule.width = width;
  rule.height = 0;
  rule.doubleLine = true;
  band.elements.push_back(rule);
  std::string stamp;
  // The text is tested first, which also covers having no current simulation; the date is then
  // read only from a row that has one.
  if (!CurrentText(report, "LastRunStamp").empty())
    stamp = rtl::DateTimeToStr(report.currSimulationTbl.FieldByName("LastRunStamp").AsDateTime());
  const double half = width / 2;
  band.elements.push_back(
      TextElement(CurrentText(report, "ClientCode") + ":" + CurrentText(report, "DataSet") + " " + stamp, 0, 1, half, 8,
                  true, report::HAlign::Left));
  band.elements.push_back(TextElement(CopyrightNotice(), half, 1, half - 2, 8, true, report::HAlign::Right));
  band.elements.push_back(TextElement(CurrentText(report, "Description"), 0, 6, half, 8, true, report::HAlign::Left));
  // Made as a label for its place and font, then changed into a system value.
  report::Element pages = TextElement("", half, 6, half - 2, 8, true, report::HAlign::Right);
  pages.kind = report::ElementKind::SystemValue;
  pages.system = report::SystemKind::PageOfPages;
  pages.text = "Page ";
  band.elements.push_back(pages);
  // The second row's top, room for its text (3.6 high) and 1 to spare.
  band.height = 6 + 4 + 1;
  return band;
}

report::Layout PreviewLayout(const report::Layout& layout, database::TReportTables& report) {
  report::Layout preview = layout;
  // The page header repeats the title band's text: with both, the first page would show it twice.
  if (report::Band* title = TitleBand(preview)) title->visible = false;
  // Hidden before the generated footer is attached: in a layout with no footer of its own, the
  // search by kind would otherwise find the generated one and hide that.
  if (report::Band* footer = TemplateFooter(preview)) footer->visible = false;
  // A layout that already carries a generated footer has it replaced, with the texts of the
  // simulation current now.
  preview.DetachBand(kGeneratedFooter);
  preview.AttachBand(GeneratedFooter(report, preview));
  return preview;
}

// Only rtl::Exception becomes a page, with its message as part of the text; any other exception
// goes on to the caller.
report::Pages PaginateOrExplain(const report::Layout& layout, const report::ReportRun& run) {
  try {
    return report::Paginate(layout, run);
  } catch (const rtl::Exception& e) {
    return ExplainPages(layout,
                        "The report \"" + layout.name + "\" has nothing to show for this simulation. " + e.what());
  }
}

// Built from the layout's page size and margins alone, without reading data, so it can still be
// made when pagination has failed. The text wraps within the margins.
report::Pages ExplainPages(const report::Layout& layout, const std::string& text) {
  report::Pages pages;
  pages.name = layout.name;
  report::Page page;
  page.width = layout.page.PageWidth();
  page.height = layout.page.PageHeight();
  report::PageItem item;
  item.x = layout.page.marginLeft;
  item.y = layout.page.marginTop;
  item.width = page.width - layout.page.marginLeft - layout.page.marginRight;
  item.height = 30;
  item.wrap = true;
  item.font.size = 11;
  item.text = text;
  page.items.push_back(item);
  pages.pages.push_back(page);
  return pages;
}

}  // namespace results
