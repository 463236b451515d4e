/*
 * Turns a stored layout into pages and a preview window, for the run in simNum. The constructor
 * picks that run, LoadItem parses the document and fires OnTemplateLoadEnd, and Preview checks the
 * data names, paginates and hands the window to OnPreviewFormCreate. That handler has to show the
 * window, as Preview does so only when none is set.
 */
#include "utilities/ledrin/report_host.h"

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/document.h"
#include "platform/report/qt/render.h"
#include "platform/report/store.h"
#include "utilities/ledrin/designer_data.h"

namespace ledrin {

TReportHost::TReportHost() {
  const auto runs = Runs();
  int current = 0;
  try {
    db::Table t(kDataAlias, "currsimulation");
    t.ReadOnly = true;
    t.Open();
    if (!t.IsEmpty()) current = int(t.FieldByName("SimNum").AsInteger());
  } catch (const rtl::Exception&) {
  }
  // The current simulation counts only if it is among the runs. With runs 12, 9 and 7, a current 9
  // gives 9, while a current 5 leaves 0 and the next step takes 12; without runs simNum stays 0.
  for (const auto& r : runs)
    if (r.simNum == current) simNum = current;
  if (simNum == 0 && !runs.empty()) simNum = runs.front().simNum;
}

TReportHost::~TReportHost() = default;

report::Layout TReportHost::LoadItem(int itemId) {
  db::Table t(report::kReportStoreAlias, "rbItem");
  t.ReadOnly = true;
  t.Open();
  if (!t.Locate("ItemId", {db::Variant(int64_t(itemId))}))
    throw report::ELayoutError("The report is no longer in the report store.");
  const std::string name = t.FieldByName("Name").AsString();
  report::Layout layout;
  try {
    layout = report::ParseLayout(t.FieldByName("Template").AsString());
  } catch (const report::ELayoutError& e) {
    throw report::ELayoutError("The report \"" + name + "\" cannot be used. " + e.Message());
  }
  layout.name = name;
  // Reached only after a successful parse, so a faulty document leaves the hooks as they were.
  if (OnTemplateLoadEnd) OnTemplateLoadEnd();
  return layout;
}

std::vector<RunChoice> TReportHost::Runs() {
  std::vector<RunChoice> out;
  try {
    db::Table t(kDataAlias, "simulations");
    t.ReadOnly = true;
    t.SetIndexName("bysimnum descending");
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
      const int n = int(t.FieldByName("Simnum").AsInteger());
      out.push_back({n, std::to_string(n) + "  " + t.FieldByName("DataSet").AsString() + "  " +
                            t.FieldByName("Description").AsString()});
    }
  } catch (const rtl::Exception&) {
    // A collection without runs previews on none.
  }
  return out;
}

report::PreviewWindow* TReportHost::Preview(const report::Layout& layout) {
  const auto faults = DataFaults(layout);
  if (!faults.empty()) {
    dialogs::ShowMessage(
        FaultMessage("The report \"" + layout.name +
                         "\" is not previewed: it reads data the dictionary or the data folder does not know.",
                     faults));
    return nullptr;
  }
  report::Pages pages;
  try {
    // The run holds this object's address, so it has to live until Paginate returns.
    DesignerCatalogue catalogue;
    report::ReportRun run;
    run.alias = kDataAlias;
    run.catalogue = &catalogue;
    run.params[kSimulationParam] = db::Variant(int64_t(simNum));
    pages = report::Paginate(layout, run);
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("The report \"" + layout.name + "\" cannot be previewed. " + e.Message());
    return nullptr;
  }
  auto window = std::make_unique<report::PreviewWindow>(std::move(pages));
  window->setWindowTitle(QString::fromStdString("Print Preview - " + layout.name));
  // previews_ owns the window; if Qt deleted it on close, the unique_ptr would delete it a second
  // time. A closed window thus stays in the list as long as the host lives.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  report::PreviewWindow* shown = window.get();
  previews_.push_back(std::move(window));
  if (OnPreviewFormCreate)
    OnPreviewFormCreate(*shown);
  else
    shown->show();
  return shown;
}

}  // namespace ledrin
