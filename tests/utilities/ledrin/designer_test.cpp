// The explorer and the designer on the demo grower's run: a layout built from the dictionary's es
// table, listed and printed as the front end does; a stored layout changed in two places only; the
// previews; the data names the designer refuses.

#include <QApplication>
#include <QTest>

#include "database/report_tables.h"
#include "frontend/results/reportshow.h"
#include "platform/db/query.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/numtext.h"
#include "tests/platform/report/report_fixture.h"
#include "tests/utilities/ledrin/ledrin_fixture.h"

namespace ledrintest {
namespace {

// Matches on the name kept under Qt::UserRole, not on the text shown, which can carry a " *" mark.
// Gives the first match, or -1 when no row has that name.
int RowOf(QListWidget* list, const std::string& data) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->data(Qt::UserRole).toString().toStdString() == data) return i;
  return -1;
}

// Goes the whole way from simulation to PDF and checks the printed text against values queried
// from es, so it needs pdftotext on the path.
TEST_F(LedrinTest, ALayoutBuiltFromTheEsTableIsListedByTheFrontEndAndPrintsTheRunsValues) {
  const int sim = SimulateGrower();
  ASSERT_GT(sim, 0);
  auto& ex = Launch();
  // The answer is queued before the click, because the name is asked for while the click is being
  // handled.
  script.ExpectInput("Grower reports");
  Click(ex, "btnNewFolder");
  const int folder = ex.SelectedFolder();
  ASSERT_GT(folder, 0);
  script.ExpectInput("es:Grower days");
  Click(ex, "btnNewReport");
  ledrin::TReportDesigner* d = ex.Designer();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle(), "Report Designer");
  EXPECT_EQ(d->geometry(), QRect(100, 50, 1100, 760));

  // The fixture's SetUp offers es under the alias "Grower day rows", so the entry is looked up by
  // its data and not by its caption.
  const int es = d->cbxDataTable->findData("es.db");
  ASSERT_GE(es, 0);
  d->cbxDataTable->setCurrentIndex(es);
  const auto fields = EsFields();
  ASSERT_EQ(fields.size(), 3u);
  d->lstBands->setCurrentRow(0);  // the title
  Click(*d, "btnAddLabel");
  d->edtText->setText("Grower days");
  // A new report has a band between title and detail, so the detail is row 2 here, while in a
  // layout from EsLayout it is band 1.
  d->lstBands->setCurrentRow(2);  // the detail
  // The format is set straight after each add, so this relies on the designer selecting the
  // element it has just added.
  for (const auto& f : fields) {
    const int row = RowOf(d->lstFields, f);
    ASSERT_GE(row, 0) << f;
    d->lstFields->setCurrentRow(row);
    Click(*d, "btnAddDataText");
    d->edtFormat->setText("0.000");
  }
  d->resize(1200, 700);
  Picture(*d, "ledrin-designer");
  Click(*d, "btnSave");
  EXPECT_FALSE(d->Modified());
  EXPECT_TRUE(script.MessageTexts().empty()) << Shown();
  // The explorer must list the saved report by itself; the test calls no Refresh after the save.
  ASSERT_EQ(ex.lvItems->topLevelItemCount(), 1);
  EXPECT_EQ(ex.lvItems->topLevelItem(0)->text(0), "es:Grower days");
  EXPECT_EQ(ex.lvItems->topLevelItem(0)->text(1), "Report");

  // The front end's report selection lists it while the current simulation has es rows.
  database::TReportTables front;
  front.OpenReportTables();
  front.RBItemQry.Open();
  bool listed = false;
  for (front.RBItemQry.First(); !front.RBItemQry.Eof(); front.RBItemQry.Next())
    listed = listed || front.RBItemQry.FieldByName("name").AsString() == "es:Grower days";
  EXPECT_TRUE(listed);

  // Printed on the run the front end's report screens give a stored report: the current simulation's.
  const report::Layout stored = report::LoadLayout("es:Grower days");
  const report::ReportRun run = results::RunOfCurrentSimulation(front);
  const std::string pdf = (home.path() / "grower-days.pdf").string();
  report::WritePdf(report::Paginate(stored, run), pdf);
  // The quotes keep a path with blanks in one piece for the shell, and the final dash sends the
  // text to standard output.
  const std::string text = reporttest::CommandOutput("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(text.find("Grower days"), std::string::npos) << text;
  // The expected values come from the database and not from the report code. They are formatted
  // with the same "0.000" the designer was given, so a stored 12.5 is looked for as "12.500".
  db::Query first("pxwdata");
  first.SQL.Add("select " + fields[0] + ", " + fields[2] + " from es where simnum = :sim");
  first.ParamByName("sim").SetAsInteger(sim);
  first.Open();
  ASSERT_FALSE(first.IsEmpty());
  for (const auto& f : {fields[0], fields[2]}) {
    const std::string value = rtl::FormatFloat("0.000", first.FieldByName(f).AsFloat());
    EXPECT_NE(text.find(value), std::string::npos) << f << " " << value;
  }
}

// The expected layout is the stored one with the same two values changed by hand. Comparing the
// whole JSON text also catches any other member that opening and saving would lose or alter.
TEST_F(LedrinTest, AStarterReportWithAFieldMovedAndReformattedChangesInThoseTwoOnly) {
  const std::string name = "es:Grower day by day (expert system)";
  const auto item = report::FindLayout(name);
  ASSERT_TRUE(item.has_value());
  // Taken before the designer opens the report, so nothing it does can reach the expected copy.
  const std::string before = report::LayoutToJson(report::LoadLayout(name, item->folderId));
  report::Layout expected = report::ParseLayout(before);
  int band = -1, element = -1;
  // There is no early exit, so the last lwt_1 in a detail band is the one edited. Band and element
  // are set together, which is why checking the element alone is enough.
  for (size_t b = 0; b < expected.bands.size(); ++b)
    for (size_t e = 0; e < expected.bands[b].elements.size(); ++e)
      if (expected.bands[b].kind == report::BandKind::Detail && expected.bands[b].elements[e].field == "lwt_1") {
        band = int(b);
        element = int(e);
      }
  ASSERT_GE(element, 0);

  auto& ex = Launch();
  ex.SelectFolder(item->folderId);
  ex.SelectItem(item->itemId);
  Click(ex, "btnOpen");
  ledrin::TReportDesigner* d = ex.Designer();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(script.MessageTexts().empty()) << Shown();
  d->SelectBand(band);
  d->SelectElement(element);
  // The new place is worked out from the designer's own copy: a left of 20 would become 27.5. The
  // same double goes into the expected layout below, so both write the same text.
  const double x = d->Layout().bands[size_t(band)].elements[size_t(element)].x + 7.5;
  d->edtLeft->setValue(x);
  d->edtFormat->setText("#,##0.000");
  EXPECT_TRUE(d->Modified());
  Click(*d, "btnSave");
  EXPECT_TRUE(script.MessageTexts().empty()) << Shown();

  expected.bands[size_t(band)].elements[size_t(element)].x = x;
  expected.bands[size_t(band)].elements[size_t(element)].format = "#,##0.000";
  EXPECT_EQ(report::LayoutToJson(report::LoadLayout(name, item->folderId)), report::LayoutToJson(expected));
}

// The designer must carry the data of a kind it does not edit through a save unchanged; the JSON
// given to the chart here is arbitrary for that reason.
TEST_F(LedrinTest, ARichTextImageOrChartIsMovedByDraggingAndKeptOtherwise) {
  const int folder = ledrin::NewFolder("Kept", ledrin::kTopFolderId);
  report::Layout l = EsLayout("es:Kept", {"lwt_1"});
  report::Element chart;
  chart.kind = report::ElementKind::Chart;
  chart.data = "{\"any\": \"document\"}";
  chart.x = 120;
  chart.y = 1;
  // EsLayout puts its one data text in the detail band first, so the chart becomes element 1 of
  // band 1.
  l.bands[1].elements.push_back(chart);
  const int item = report::SaveLayout(l, folder);
  auto& ex = Launch();
  ex.SelectFolder(folder);
  ex.SelectItem(item);
  Click(ex, "btnOpen");
  ledrin::TReportDesigner* d = ex.Designer();
  ASSERT_NE(d, nullptr);
  d->SelectBand(1);
  // The rectangle is in the page widget's own pixels, the same coordinates the mouse events below
  // use.
  const QRect at = d->pnlPage->ElementRect(1, 1);
  QTest::mousePress(d->pnlPage, Qt::LeftButton, {}, at.center());
  QTest::mouseMove(d->pnlPage, at.center() + QPoint(30, 0));
  // A drag of 30 pixels has to move the chart from 120 to 130, so the page is drawn at 3 pixels to
  // one layout unit. The press alone selects the chart.
  QTest::mouseRelease(d->pnlPage, Qt::LeftButton, {}, at.center() + QPoint(30, 0));
  EXPECT_EQ(d->SelectedElement(), 1);
  EXPECT_DOUBLE_EQ(d->Layout().bands[1].elements[1].x, 130);
  // For a chart the width and format edits are off, so its position is what can change here.
  EXPECT_FALSE(d->edtWidth->isEnabled());
  EXPECT_FALSE(d->edtFormat->isEnabled());
  Click(*d, "btnSave");
  report::Layout saved = report::LoadLayout("es:Kept", folder);
  EXPECT_EQ(saved.bands[1].elements[1].data, chart.data);
  // With the left put back to 120, the saved layout must equal the one first stored in every other
  // member.
  saved.bands[1].elements[1].x = 120;
  EXPECT_EQ(report::LayoutToJson(saved), report::LayoutToJson(l));
}

// Uses one portrait layout with a single field and one landscape layout with three, so page width
// is tried on both shapes.
TEST_F(LedrinTest, EveryLayoutPreviewedOpensMaximisedAtPageWidth) {
  const int sim = SimulateGrower();
  ASSERT_GT(sim, 0);
  const int folder = ledrin::NewFolder("Previews", ledrin::kTopFolderId);
  const auto fields = EsFields();
  const int first = report::SaveLayout(EsLayout("es:First", {fields[0]}), folder);
  report::Layout other = EsLayout("es:Second", fields);
  other.page.orientation = report::Orientation::Landscape;
  const int second = report::SaveLayout(other, folder);

  auto& ex = Launch();
  // The explorer's run list must start on the simulation just made, since the previews below
  // choose no run themselves.
  EXPECT_EQ(ex.cbxRun->currentData().toInt(), sim);
  ex.SelectFolder(folder);
  for (int item : {first, second}) {
    ex.SelectItem(item);
    Click(ex, "btnPreview");
  }
  // Each preview stays open beside the earlier ones: two from the explorer, then a third from the
  // designer.
  ASSERT_EQ(form->Report().Previews().size(), 2u);
  for (const auto& p : form->Report().Previews()) {
    EXPECT_TRUE(p->isMaximized());
    EXPECT_EQ(p->viewer()->zoomMode(), report::ReportViewer::ZoomMode::PageWidth);
    EXPECT_GT(p->viewer()->PageCount(), 0);
  }
  Picture(*form->Report().Previews()[1], "ledrin-preview");
  // From the designer too, after the layout was loaded into it.
  ex.SelectItem(first);
  Click(ex, "btnOpen");
  Click(*ex.Designer(), "btnPreview");
  ASSERT_EQ(form->Report().Previews().size(), 3u);
  EXPECT_TRUE(form->Report().Previews()[2]->isMaximized());
  EXPECT_TRUE(script.MessageTexts().empty()) << Shown();
}

// A layout with an unknown name still opens in the designer, with a message, but can be neither
// previewed nor saved from there.
TEST_F(LedrinTest, NamesNeitherTheDictionaryNorTheSchemaKnowsAreRefusedAndNeverRead) {
  ASSERT_GT(SimulateGrower(), 0);
  const int folder = ledrin::NewFolder("Faulty", ledrin::kTopFolderId);
  struct Case {
    const char* what;
    std::string table, field;
  };
  const Case cases[] = {{"a table nobody knows", "nosuchtable", "lwt_1"}, {"a field nobody knows", "es.db", "nosuch"}};
  auto& ex = Launch();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    report::Layout l = EsLayout(std::string("es:") + c.what, {c.field});
    // Set after EsLayout has filled in es.db, so only the table name is wrong in the first case
    // and only the field in the second.
    l.data.table = c.table;
    // Stored by another program, past the designer's checks.
    const int item = report::SaveLayout(l, folder);
    // The layout was stored without the explorer, which has to read the store again before the
    // item can be selected.
    ex.Refresh();
    ex.SelectFolder(folder);
    ex.SelectItem(item);
    script.ExpectMessage();
    Click(ex, "btnOpen");
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_NE(script.MessageTexts()[0].find("is not read"), std::string::npos) << Shown();
    // The message must name the culprit: "nosuchtable" in the first case, "nosuch" in the second,
    // where the table is es.db and therefore known.
    EXPECT_NE(script.MessageTexts()[0].find(c.table == "es.db" ? c.field : c.table), std::string::npos) << Shown();
    ledrin::TReportDesigner* d = ex.Designer();
    script.ExpectMessage();
    Click(*d, "btnPreview");
    script.ExpectMessage();
    Click(*d, "btnSave");
    // The script keeps its messages, so the count runs on: one from opening, then one each from
    // the preview and the save.
    ASSERT_EQ(script.Messages().size(), 3u);
    EXPECT_NE(script.MessageTexts()[1].find("is not previewed"), std::string::npos) << Shown();
    EXPECT_NE(script.MessageTexts()[2].find("is not saved"), std::string::npos) << Shown();
    EXPECT_TRUE(form->Report().Previews().empty());
    // An edit makes the layout modified, so that closing the designer asks whether to save.
    d->SelectBand(1);
    d->SelectElement(0);
    d->edtLeft->setValue(5);
    script.ExpectMessage(dialogs::mrNo);  // leave it unsaved
    d->close();
    EXPECT_FALSE(d->isVisible());
    // Assigned in place because the dialog scope refers to this very object. The next case then
    // starts with no messages and can again expect exactly one.
    script = dialogs::ScriptedDialogs();
  }
  // A dictionary field the folder's table lacks is marked, and the table itself is the folder's.
  {
    db::Table f("pxwreportsetup", "rbField.db");
    f.Open();
    // Adds "ghost" to the dictionary's fields of es.db, while the es table itself has no such
    // column.
    f.AppendRecord({"es.db", "ghost", "Ghost value", "T", "T", "T", "dtDouble", "F", "F"});
  }
  const int item = report::SaveLayout(EsLayout("es:Marked", {"lwt_1"}), folder);
  ex.Refresh();
  ex.SelectFolder(folder);
  ex.SelectItem(item);
  Click(ex, "btnOpen");
  ledrin::TReportDesigner* d = ex.Designer();
  EXPECT_TRUE(script.MessageTexts().empty()) << Shown();
  int ghost = -1;
  for (int i = 0; i < d->lstFields->count(); ++i)
    if (d->lstFields->item(i)->data(Qt::UserRole).toString() == "ghost") ghost = i;
  ASSERT_GE(ghost, 0);
  // The mark is added to the caption only; the item's data stays "ghost", which is how the loop
  // above finds it.
  EXPECT_EQ(d->lstFields->item(ghost)->text(), "Ghost value *");
  EXPECT_EQ(d->lblDataNote->text(), "* not a field of the table in the data folder");
  EXPECT_EQ(d->lstFields->item(RowOf(d->lstFields, "lwt_1"))->text().endsWith(" *"), false);
}

}  // namespace
}  // namespace ledrintest
