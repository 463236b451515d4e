/*
 * Runs the page that lists a client's data sets with the grower groups of the selected one, and
 * guards the rule that the groups' shares make 100. A share total comes from a database query over
 * stored rows, so the guards before a copy or a click on another data set post pending edits first
 * and only then sum. While the share column is selected, the total is the other groups' stored sum
 * plus the value in the current record, and nothing is refused. Buttons that lead to other dialogs
 * go through one helper that saves, runs the dialog and, if asked, re-reads both tables.
 */
#include "frontend/datasets/tvxdataset.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

#include "frontend/datasets/rptparts.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"
#include "platform/db/query.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// The sum of the data set's shares; exclude: a group left out of it.
double ShareSum(int64_t tvnum, const db::Variant* exclude) {
  // The exclusion clause and its parameter are added under the same condition; binding grnum
  // without the clause would name a parameter the statement does not have.
  db::Query q("pxwdata");
  q.SQL.Add("Select sum(GrowerPC) as PCSum from grower where (tvnum = :tvnum)");
  if (exclude) q.SQL.Add(" and (GrNum <> :grnum)");
  q.ParamByName("tvnum").SetAsInteger(tvnum);
  if (exclude) q.ParamByName("grnum").SetValue(*exclude);
  q.Open();
  return q.Fields[0].AsFloat();
}

}  // namespace

// Adds the value in the current record to the stored sum of the other groups, so the group's old
// stored share is not counted twice. With stored shares 40, 35 and 25 and the last one changed to
// 30, the result is 75 + 30 = 105.
std::string GrowerShareTyping(db::Dataset& growers, int64_t tvnum) {
  // A new group has no number yet: nothing is left out.
  const db::Variant grnum = growers.FieldByName("GRNum").Value();
  const bool numbered = !growers.FieldByName("GRNum").IsNull();
  return rtl::FloatToStr(ShareSum(tvnum, numbered ? &grnum : nullptr) + growers.FieldByName("GrowerPC").AsFloat());
}

// Leaves total untouched when there are no groups, so a caller must not show it in that case. The
// comparison uses the rounded sum: 99.5 and 100.5 both round to 100 and pass, while 99.4 gives 99
// and brings up the message.
bool GrowerShareTotalIs100(db::Dataset& growers, int64_t tvnum, std::string& total) {
  if (growers.IsEmpty()) return true;
  const double sum = ShareSum(tvnum, nullptr);
  total = rtl::FloatToStr(sum);
  const long rounded = std::lrint(sum);  // halves to even
  if (rounded == 100) return true;
  dialogs::MessageDlg(
      rtl::Format("Sum of Grower Group proportions\n\rmust be 100 percent of Herd. (Currently %3d )", int(rounded)),
      dialogs::mtError, dialogs::mbOK);
  return false;
}

report::Pages TvxDataSetListPages(db::Dataset& piggeries, const std::string& clientCode, const std::string& userName) {
  report::Layout layout = rpt::ListLayout(
      "TVXRpt", "TARVIX  DATA SET REPORT",
      {{"Code", "Code", 0, 40, ""}, {"Desc", "Description", 42, rpt::kWidth - 42, ""}});
  // The footer is added after the layout is made because it holds the user name and client code,
  // which differ from one printing to the next.
  layout.bands.push_back(rpt::Band(report::BandKind::PageFooter, "Footer", 8,
                                   {rpt::Label(userName, 0, 2, 60), rpt::Label("TARVIX", 80, 2, 30),
                                    rpt::Label("Client: " + clientCode, rpt::kWidth - 60, 2, 60)}));
  return rpt::PagesOf(layout, piggeries);
}

TTVXDataSetfm::TTVXDataSetfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TTVXDataSetfm", &dm, &main, parent), dm_(dm), main_(main) {
  setObjectName("TVXDataSetfm");
  setWindowTitle("TARVIX Data Set Management");
  EditedTables = {&dm.GrowerTbl, &dm.PiggeryTbl};
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  SearchEdt = Named(new QLineEdit(area), "SearchEdt");
  layout->addLayout(Row({new QLabel("Search by code:", area), SearchEdt}));
  wwDBGrid1 = Named(new ui::TDBGrid(area), "wwDBGrid1");
  wwDBGrid1->AddColumn(GridColumn("Code", "Code", 13));
  wwDBGrid1->AddColumn(GridColumn("Desc", "Description", 60));
  wwDBGrid1->SetDataSource(&dm.PiggeryDS);
  // Mouse presses in a Qt item view arrive at its viewport, not at the view itself, so the filter
  // has to sit there to see them.
  wwDBGrid1->viewport()->installEventFilter(this);
  layout->addWidget(wwDBGrid1, 2);
  CopyBtn = Button(area, "CopyBtn", "&Copy", "Copy data set");
  DeleteBtn = Button(area, "DeleteBtn", "&Delete", "Delete Data Set");
  ImportBtn = Button(area, "ImportBtn", "&Import ", "Import data set");
  ExportBtn = Button(area, "ExportBtn", "&Export", "Export data set");
  UpdateBtn = Button(area, "UpdateBtn", "&Update", "Update TARVIX Data set from herd recording interface");
  PrintBtn = Button(area, "PrintBtn", "&Print List", "Print list ");
  layout->addLayout(Row({CopyBtn, DeleteBtn, ImportBtn, ExportBtn, UpdateBtn, PrintBtn}));

  wwDBGrid2 = Named(new ui::TDBGrid(area), "wwDBGrid2");
  wwDBGrid2->SetReadOnly(false);
  // Code, description and sex are shown but locked here; the share column added after them is the
  // one left open for typing.
  for (auto [field, title, width] : {std::tuple{"Code", "Code", 14}, {"Desc", "Description", 47}, {"Sex", "Sex", 15}}) {
    ui::TGridColumn c = GridColumn(field, title, width);
    c.readOnly = true;
    wwDBGrid2->AddColumn(c);
  }
  wwDBGrid2->AddColumn(GridColumn("GrowerPC", "% of Herd", 10));
  wwDBGrid2->SetDataSource(&dm.GrowerDS);
  // Focus events go to the grid widget itself, so here the filter is on the grid and not on its
  // viewport.
  wwDBGrid2->installEventFilter(this);
  layout->addWidget(wwDBGrid2, 2);
  edtTotalPC = Named(new QLineEdit(area), "edtTotalPC");
  edtTotalPC->setReadOnly(true);
  edtTotalPC->setMaximumWidth(80);
  layout->addLayout(Row({new QLabel("Total % of Herd:", area), edtTotalPC}));
  AttachBtn = Button(area, "AttachBtn", "&Attach Grower Groups", "Attach Grower Groups");
  DelGrBtn = Button(area, "DelGrBtn", "D&elete Grower Group", "Delete Grower Group");
  PrintSummaryBtn = Button(area, "PrintSummaryBtn", "P&rint Summary", "Print Summary");
  NextBitBtn = Button(area, "NextBitBtn", "&Next", "Next environment");
  layout->addLayout(Row({AttachBtn, DelGrBtn, PrintSummaryBtn, NextBitBtn}));

  // textEdited fires for the user's typing and not for setText. Each keystroke looks for a code
  // beginning with the text so far, in either case.
  connect(SearchEdt, &QLineEdit::textEdited, this, [this](const QString& t) {
    ui::ShowingErrors([&] {
      dm_.PiggeryTbl.Locate("Code", {db::Variant(t.toStdString())}, db::loCaseInsensitive | db::loPartialKey);
    });
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    shell::SaveAllTables();
    ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.PiggeryTbl); });
  });
  connect(DelGrBtn, &QPushButton::clicked, this, [this] {
    shell::SaveAllTables();
    ui::ShowingErrors([this] { shell::DeleteCurrentRecord(dm_.GrowerTbl); });
  });
  connect(CopyBtn, &QPushButton::clicked, this, [this] {
    shell::SaveAllTables();
    // Both tables are posted before the check because the check sums stored rows; a share still
    // being edited would otherwise be missed. A failed post or a wrong total ends the copy before
    // its dialog opens.
    if (!PostTables({&dm_.GrowerTbl, &dm_.PiggeryTbl}) || !GrowerShareCheck(false)) return;
    RunDialog("TTVXCopyDataSetDlg", false);
  });
  // The flag asks RunDialog to re-read both tables once the dialog closes, so that added rows
  // appear in the grids; attaching groups asks for the same.
  connect(ImportBtn, &QPushButton::clicked, this, [this] { RunDialog("TTVXImpDsfm", true); });
  connect(ExportBtn, &QPushButton::clicked, this, [this] { RunDialog("TTvxExportfm", false); });
  connect(AttachBtn, &QPushButton::clicked, this, [this] { RunDialog("TTvxAttachDsfm", true); });
  connect(UpdateBtn, &QPushButton::clicked, this, [this] { RunDialog("TTvxUpdFromHerdfm", false); });
  connect(PrintSummaryBtn, &QPushButton::clicked, this, [this] {
    shell::SaveAllTables();
    main_.OpenScreen("TTvxInputReportfm");
  });
  connect(PrintBtn, &QPushButton::clicked, this, [this] {
    shell::SaveAllTables();
    ui::ShowingErrors([this] {
      ShowPreview(this,
                  TvxDataSetListPages(dm_.PiggeryTbl, dm_.ClientTbl.FieldByName("ClientCode").AsString(),
                                      dm_.pxSetupTbl.Active() ? dm_.pxSetupTbl.FieldByName("UserName").AsString() : ""),
                  "TVXRptPreview", LastPreview);
    });
  });
  connect(NextBitBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  wwDBGrid1->OnDblClick = [this] {
    // The double click does what the menu item does, and does nothing when the menu has no such
    // item.
    if (QAction* formulate = main_.Item("tvEditFormulateTARVIXStrategy")) formulate->trigger();
  };
  // A share written in the grid: the running total while the share column is selected, else the
  // stored total of the data set shown.
  shareFollower_ = std::make_unique<TDataFollower>(dm.GrowerDS, [this] {
    if (SharesColumnSelected())
      GrowerShareCheck(true);
    else
      ShowShareTotal();
  });
  CloseCheck = [this] { return GrowerShareCheck(false); };
  const struct {
    QPushButton* button;
    const char* screen;
  } dialogs[] = {{CopyBtn, "TTVXCopyDataSetDlg"},  {ImportBtn, "TTVXImpDsfm"},
                 {ExportBtn, "TTvxExportfm"},      {AttachBtn, "TTvxAttachDsfm"},
                 {UpdateBtn, "TTvxUpdFromHerdfm"}, {PrintSummaryBtn, "TTvxInputReportfm"}};
  // Registration is tested once, while the page is being built. PrintSummaryBtn is in the list
  // too, although it opens its screen through OpenScreen and not RunDialog.
  for (const auto& d : dialogs) d.button->setEnabled(shell::IsScreenRegistered(d.screen));
  FormCreate();
  ShowShareTotal();
}

bool TTVXDataSetfm::SharesColumnSelected() const {
  // Without a current cell the index has column -1, hence the test for a null column before its
  // field is read.
  const ui::TGridColumn* c = wwDBGrid2->Column(wwDBGrid2->currentIndex().column());
  return c && c->field == "GrowerPC";
}

void TTVXDataSetfm::ShowShareTotal() {
  // With either table closed there is no data set number to sum for, and the field keeps its
  // previous text.
  if (!dm_.GrowerTbl.Active() || !dm_.PiggeryTbl.Active()) return;
  const int64_t tvnum = dm_.PiggeryTbl.FieldByName("TVNum").AsInteger();
  ui::ShowingErrors([&] { edtTotalPC->setText(QString::fromStdString(rtl::FloatToStr(ShareSum(tvnum, nullptr)))); });
}

// With typing set, only the running total is shown and the answer is true, since the shares cannot
// add up halfway through a change. Otherwise the stored total is checked and false means the
// caller must stop. Closed or empty grower tables pass without touching the field.
bool TTVXDataSetfm::GrowerShareCheck(bool typing) {
  db::Table& growers = dm_.GrowerTbl;
  if (!growers.Active() || growers.IsEmpty()) return true;
  const int64_t tvnum = dm_.PiggeryTbl.FieldByName("TVNum").AsInteger();
  if (typing) {
    edtTotalPC->setText(QString::fromStdString(GrowerShareTyping(growers, tvnum)));
    return true;
  }
  std::string total;
  const bool ok = GrowerShareTotalIs100(growers, tvnum, total);
  // The total is shown on failure as well, so the user can see how far off the shares are.
  edtTotalPC->setText(QString::fromStdString(total));
  return ok;
}

void TTVXDataSetfm::RunDialog(const char* screen, bool refresh) {
  // Saving comes before the dialog runs, so that it starts from stored data rather than from edits
  // still held by this page.
  shell::SaveAllTables();
  main_.RunModal(screen);
  if (refresh)
    ui::ShowingErrors([this] {
      // The data sets are re-read before their grower groups, as the groups shown belong to the
      // selected data set.
      dm_.PiggeryTbl.Refresh();
      dm_.GrowerTbl.Refresh();
    });
}

bool TTVXDataSetfm::eventFilter(QObject* watched, QEvent* event) {
  // A press in the data-set list is refused while the shares do not make 100 %.
  if (watched == wwDBGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
    // Returning true swallows the press, so the grid never sees it and the selection stays on the
    // data set whose shares need correcting. The grower row is posted first because the check
    // reads stored shares.
    if (!PostTables({&dm_.GrowerTbl}) || !GrowerShareCheck(false)) return true;
  }
  // Entering the grower grid refreshes the total: as a running total if the share column is
  // current, otherwise through the full check. The result is not used, so focus moves in either
  // case.
  if (watched == wwDBGrid2 && event->type() == QEvent::FocusIn) GrowerShareCheck(SharesColumnSelected());
  return TTvxPage::eventFilter(watched, event);
}

}  // namespace datasets
