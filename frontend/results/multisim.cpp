/*
 * Compares stored simulation runs in a grid, with the first chosen run as the reference and the
 * others shown as actual values, differences or percentages. The constructor builds the tabs for
 * runs, items, options and result, then fills the boxes. Compute turns the choices into lines of
 * the grid, reading each run once through a Computation that lives for one calculation. Print,
 * preview and the CSV export work from the grid as it was last filled, so a changed item or range
 * shows only after View Results is pressed again. Box positions index the run lists and the item
 * catalogue, so boxes and lists must be filled in the same order.
 */
#include "frontend/results/multisim.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "database/reference.h"
#include "frontend/datasets/gridfile.h"
#include "frontend/results/pxr.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/export.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/buttons.h"

namespace results {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Text that is not a number counts as 0. For the step this ends the range after one pass, because
// Compute stops on any step below 0.1.
double NumberOrZero(const std::string& text) {
  double v = 0;
  return rtl::TryStrToFloat(rtl::Trim(text), v) ? v : 0;
}

bool ReadsAsNumber(const std::string& text, double& v) { return rtl::TryStrToFloat(rtl::Trim(text), v); }

// The order carries meaning: DifferenceSim tests for index 1 and DifferencePC for index 2, and
// saved report formats store the index itself.
const char* const kComparisons[] = {"Actual", "Difference to Ref.", "% Difference to Ref."};

// The fields that make a report run over the range. When no chosen item is one of these, Compute
// gives each run a single line. The comparison respects case, unlike Computation::Index.
bool IsAgeOrWeightField(const std::string& field) { return field == "raged" || field == "lwt_1"; }

// Swaps the outer bytes, since the stored colour keeps red in the low byte and the report wants it
// in the high one. 0x336699 gives 0x990000 | 0x6600 | 0x33, which is 0x996633.
report::Color ReportColour(uint32_t bgr) { return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

QComboBox* Choice(QWidget* parent, const char* name, std::initializer_list<const char*> texts) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const char* t : texts) box->addItem(t);
  box->setCurrentIndex(0);
  return box;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool on) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(on);
  return box;
}

using ui::Button;

QLineEdit* Edit(QWidget* parent, const char* name, const char* text) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  return e;
}

}  // namespace

// The list is a function static, so the reference handed out stays valid for the rest of the
// program.
const std::vector<std::string>& MultiSimTables() {
  static const std::vector<std::string> tables{"SIMULATIONS", "es", "dataset",   "g1",        "g3",       "g4", "g5",
                                               "g6",          "g7", "g13es",     "g14",       "g15",      "gc", "gf",
                                               "gl",          "gs", "g2wbuyer1", "g2wbuyer2", "g2wbuyer3"};
  return tables;
}

// The family that can really be shown here: the wanted one if it is installed, otherwise the
// system's fixed font or the application's font. Preferences asks for it only while building a
// report, so the family held in Fonts, and written to a saved format, stays the one the user
// chose.
std::string ShownFamily(const std::string& family, bool fixedPitch) {
  if (QFontDatabase::families().contains(Q(family))) return family;
  return S(fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : QApplication::font().family());
}

// What one computation reads: each chosen run's rows, once.
struct TfrmMultiSimReport::Computation {
  // One row of the es table, cut down to what the search and the chosen items need. The values
  // stand in the order of esFields, so a position found by Index in that list is also the position
  // here.
  struct EsRow {
    int64_t rrnday = 0, recnum = 0;
    double raged = 0, lwt = 0;
    std::vector<std::string> values;  // the es items' texts, by esFields
  };
  // All that is kept of one run. The integers in byAge and weightHits are positions in es, not
  // record numbers, so es must not be reordered once they are filled. The inner key of report is
  // rrnday, by which a row of a report table is matched to the es row found.
  struct Run {
    bool inSimulations = false;
    std::map<std::string, std::string> simulation;  // field -> text
    bool hasDataSet = false;
    std::string dataSetDescription;
    std::vector<EsRow> es;
    std::map<int64_t, int> byAge;                                               // rounded raged -> first row
    std::map<std::string, std::map<int64_t, std::vector<std::string>>> report;  // table -> rrnday -> values
    std::map<double, int> weightHits;
  };

  // Both field lists must be complete before the first Load: a run is read once with the fields
  // listed at that moment, and a field added later would have no value in the runs already read.
  std::vector<std::string> esFields;
  std::map<std::string, std::vector<std::string>> reportFields;  // table -> fields
  std::map<int64_t, Run> runs;
  // Half of this is the widest distance at which a weight still matches. Locate remembers its
  // answers, so the step must be set before the first search and stay the same afterwards.
  double step = 0;

  // The position of a name without regard to case, or -1. Compute uses the result directly as a
  // subscript, which holds only because it has collected the field of each chosen item beforehand.
  static int Index(const std::vector<std::string>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
      if (rtl::SameText(list[i], name)) return int(i);
    return -1;
  }

  // A field the table does not have reads as empty text, so an item unknown to an older or smaller
  // table leaves its cell blank instead of stopping the report.
  static std::string Text(db::Dataset& q, const std::string& field) {
    const db::Field* f = q.FindField(field);
    return f ? f->AsString() : std::string();
  }

  // Reads a run on first request and hands out the kept one afterwards, so callers may ask for it
  // at each cell. The entry is made before the queries: a number without a row in SIMULATIONS is
  // remembered too, with inSimulations false, and is not looked up again. References to map
  // elements stay valid while further runs are loaded.
  Run& Load(int64_t simnum) {
    auto found = runs.find(simnum);
    if (found != runs.end()) return found->second;
    Run& run = runs[simnum];
    db::Query sims("pxwdata");
    sims.SQL.Add("select * from SIMULATIONS where Simnum = :simnum");
    sims.ParamByName("simnum").SetAsInteger(simnum);
    sims.Open();
    if (sims.IsEmpty()) return run;
    run.inSimulations = true;
    for (const TMultiSimItem& item : MultiSimCatalogue())
      if (std::string(item.table) == "Simulations") run.simulation[item.field] = Text(sims, item.field);
    // The description is looked up by client number and data-set code together, both taken from
    // the simulation's row. If the data set is gone, hasDataSet stays false and the item shows
    // blank.
    db::Query ds("pxwdata");
    ds.SQL.Add("select Description from dataset where CltNum = :clt and DATASET = :ds");
    ds.ParamByName("clt").SetAsInteger(sims.FieldByName("CltNum").AsInteger());
    ds.ParamByName("ds").SetAsString(sims.FieldByName("Dataset").AsString());
    ds.Open();
    if (!ds.IsEmpty()) {
      run.hasDataSet = true;
      run.dataSetDescription = ds.FieldByName("Description").AsString();
    }
    db::Query es("pxwdata");
    // The order matters twice: byAge keeps the first row of an age, and the weight search in
    // Locate walks the rows in day order and stops as soon as it moves away from the target.
    es.SQL.Add("select * from \"es\" where simnum = :simnum order by rrnday, recnum");
    es.ParamByName("simnum").SetAsInteger(simnum);
    es.Open();
    for (es.First(); !es.Eof(); es.Next()) {
      EsRow row;
      row.rrnday = es.FieldByName("rrnday").AsInteger();
      row.recnum = es.FieldByName("recnum").AsInteger();
      row.raged = es.FieldByName("raged").AsFloat();
      row.lwt = es.FieldByName("lwt_1").AsFloat();
      for (const std::string& f : esFields) row.values.push_back(Text(es, f));
      const int64_t age = rtl::Round(row.raged);
      // emplace leaves an existing entry alone, so the earliest row of an age wins: rows at 20.2
      // and 20.4 both round to 20, and only the first is found for age 20. The position is taken
      // before the push_back below, when the size is still the index of the coming row.
      run.byAge.emplace(age, int(run.es.size()));
      run.es.push_back(std::move(row));
    }
    for (const auto& [table, fields] : reportFields) {
      // The entry is made even when the run has no rows in this table, so a later lookup finds an
      // empty map and the cell stays blank.
      auto& rows = run.report[table];
      db::Query q("pxwdata");
      // A table name cannot be passed as a query parameter, so the name from the catalogue is
      // written into the statement, in quotes.
      q.SQL.Add("select * from \"" + table + "\" where simnum = :simnum");
      q.ParamByName("simnum").SetAsInteger(simnum);
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) {
        const int64_t day = q.FieldByName("rrnday").AsInteger();
        if (rows.count(day)) continue;  // the first row of the key
        std::vector<std::string> values;
        for (const std::string& f : fields) values.push_back(Text(q, f));
        rows.emplace(day, std::move(values));
      }
    }
    return run;
  }

  // The es row of the run at the target (an age or a live weight), -1 when not found.
  int Locate(Run& run, double target, bool byAge) const {
    // By age the target is rounded and must match a rounded age exactly. By weight the nearest row
    // counts only within half a step, so that neighbouring targets do not reach far into each
    // other's range.
    if (run.es.empty()) return -1;
    if (byAge) {
      const auto at = run.byAge.find(rtl::Round(target));
      return at == run.byAge.end() ? -1 : at->second;
    }
    // The walk from the first row while each distance is below the least so far: it ends on the
    // first row after which the distance no longer falls.
    if (auto hit = run.weightHits.find(target); hit != run.weightHits.end()) return hit->second;
    double least = 1e16;
    int at = -1;
    // With weights 20, 24 and 31 and a target of 25 the distances are 5, 1 and 6: the walk stops
    // at 31 and keeps 24. A tie also stops it, so for weights 24 and 26 the same target keeps 24,
    // the earlier row.
    for (int i = 0; i < int(run.es.size()); ++i) {
      const double d = std::fabs(run.es[size_t(i)].lwt - target);
      if (!(d < least)) break;
      least = d;
      at = i;
    }
    // In that example a step of 5 allows 2.5, and the distance of 1 is accepted. A step of 0
    // accepts only an exact weight. Misses are remembered as -1 as well, which spares a second
    // walk for the same target.
    const int found = least <= step / 2 ? at : -1;
    run.weightHits.emplace(target, found);
    return found;
  }
};

TfrmMultiSimReport::TfrmMultiSimReport(shell::TPORVEXDMFM* dm, QWidget* parent)
    : shell::TqvForm(dm, parent), gridReport_(std::make_unique<TfrmReport>()) {
  setObjectName("frmMultiSimReport");
  setWindowTitle("Multiple Simulations Comparison Report");
  auto* outer = new QVBoxLayout(ClientArea());
  PageControl1 = new QTabWidget(ClientArea());
  PageControl1->setObjectName("PageControl1");
  outer->addWidget(PageControl1);

  auto* simPage = new QWidget;
  simPage->setObjectName("tsSelectSimulations");
  auto* sg = new QGridLayout(simPage);
  for (int n = 1; n <= kMultiSimRuns; ++n) {
    auto* label = new QLabel(n == 1 ? "Reference Simulation:" : Q("Simulation " + std::to_string(n) + ":"), simPage);
    auto* box = new QComboBox(simPage);
    box->setObjectName(Q("cbSim" + std::to_string(n)));
    box->setMaxVisibleItems(20);
    box->setMinimumContentsLength(40);
    SimBoxes[size_t(n - 1)] = box;
    sg->addWidget(label, n - 1, 0);
    sg->addWidget(box, n - 1, 1);
    // The reference run has nothing to be compared with and gets no comparison box, which is why
    // the code that asks for one starts at 2 or checks the number first.
    if (n > 1) {
      auto* comp = Choice(simPage, ("cbComp" + std::to_string(n)).c_str(),
                          {kComparisons[0], kComparisons[1], kComparisons[2]});
      CompBoxes[size_t(n - 1)] = comp;
      sg->addWidget(comp, n - 1, 2);
    }
  }
  cbDescription = Check(simPage, "cbDescription", "Show Description", false);
  cbClient = Check(simPage, "cbClient", "Show Client", false);
  cbTimeDate = Check(simPage, "cbTimeDate", "Show Time and Date", false);
  sg->addWidget(cbDescription, kMultiSimRuns, 0);
  sg->addWidget(cbClient, kMultiSimRuns, 1);
  sg->addWidget(cbTimeDate, kMultiSimRuns, 2);
  sg->addWidget(new QLabel("Report Title :", simPage), kMultiSimRuns + 1, 0);
  edtReportTitle = Edit(simPage, "edtReportTitle", "MyReport");
  sg->addWidget(edtReportTitle, kMultiSimRuns + 1, 1);
  PageControl1->addTab(simPage, "Select Simulations");

  auto* itemPage = new QWidget;
  itemPage->setObjectName("tsSelectItems");
  auto* ig = new QGridLayout(itemPage);
  ig->addWidget(new QLabel("Select Item", itemPage), 0, 1);
  ig->addWidget(new QLabel("Enter Heading", itemPage), 0, 2);
  for (int n = 1; n <= kMultiSimItems; ++n) {
    auto* box = new QComboBox(itemPage);
    box->setObjectName(Q("cbItem" + std::to_string(n)));
    box->setMaxVisibleItems(30);
    ItemBoxes[size_t(n - 1)] = box;
    HeadingEdits[size_t(n - 1)] = Edit(itemPage, ("edtHeading" + std::to_string(n)).c_str(), "");
    ig->addWidget(new QLabel(Q("Item " + std::to_string(n) + ":"), itemPage), n, 0);
    ig->addWidget(box, n, 1);
    ig->addWidget(HeadingEdits[size_t(n - 1)], n, 2);
  }
  PageControl1->addTab(itemPage, "Select Items");

  auto* optPage = new QWidget;
  optPage->setObjectName("tsSelectOptions");
  auto* og = new QGridLayout(optPage);
  // The choice boxes of this page are read, saved and restored by index, not by text. Index 0
  // means age, grouping by age or weight, items in columns, and upright pages; inserting or
  // reordering entries would change the meaning of saved formats.
  cbRangeBy = Choice(optPage, "cbRangeBy", {"Age", "Weight"});
  edtMinimum = Edit(optPage, "edtMinimum", "20");
  edtMaximum = Edit(optPage, "edtMaximum", "180");
  edtStep = Edit(optPage, "edtStep", "5");
  cbGroupBy = Choice(optPage, "cbGroupBy", {"Age/Weight", "Simulation"});
  cbDisplayBy = Choice(optPage, "cbDisplayBy", {"Columns", "Rows"});
  cbOrientation = Choice(optPage, "cbOrientation", {"Portait", "Landscape"});
  cbPageNumber = Check(optPage, "cbPageNumber", "Print Page Number", true);
  cbPrintDate = Check(optPage, "cbPrintDate", "Print Date", true);
  cbPrintTime = Check(optPage, "cbPrintTime", "Print Time", true);
  cbConsistentDecimals = Check(optPage, "cbConsistentDecimals", "Make decimal places consistent", false);
  cbQuickMethod = Check(optPage, "cbQuickMethod", "Quick Method (Calculates actuals only)", false);
  cbQuickMethod->setVisible(false);
  btnHeading = Button(optPage, "btnHeading", "Heading Font");
  btnDetail = Button(optPage, "btnDetail", "Detail Font");
  btnPageNumber = Button(optPage, "btnPageNumber", "Page Number Font");
  btnDateTimeFont = Button(optPage, "btnDateTimeFont", "Date and Time Font");
  int row = 0;
  auto put = [&](const char* caption, QWidget* w) {
    og->addWidget(new QLabel(caption, optPage), row, 0);
    og->addWidget(w, row++, 1);
  };
  put("Range data by..", cbRangeBy);
  put("Minimum", edtMinimum);
  put("Maximum", edtMaximum);
  put("Step", edtStep);
  put("Group by...", cbGroupBy);
  put("Display items by...", cbDisplayBy);
  put("Report Orientation", cbOrientation);
  for (QWidget* w : std::initializer_list<QWidget*>{cbPageNumber, cbPrintDate, cbPrintTime, cbConsistentDecimals,
                                                    btnHeading, btnDetail, btnPageNumber, btnDateTimeFont})
    og->addWidget(w, row++, 1);
  PageControl1->addTab(optPage, "Select Options");

  auto* resultPage = new QWidget;
  resultPage->setObjectName("tsResult");
  auto* rl = new QVBoxLayout(resultPage);
  grdResult = new ui::TStringGrid(resultPage);
  grdResult->setObjectName("grdResult");
  rl->addWidget(grdResult);
  auto* rb = new QHBoxLayout;
  ExportGenBtn = Button(resultPage, "ExportGenBtn", "&Export to CSV");
  PrintBtn = Button(resultPage, "Printbtn", "&Print");
  ViewDSbtn = Button(resultPage, "ViewDSbtn", "Preview");
  rb->addWidget(ExportGenBtn);
  rb->addWidget(PrintBtn);
  rb->addWidget(ViewDSbtn);
  rb->addStretch();
  rl->addLayout(rb);
  PageControl1->addTab(resultPage, "Result");

  auto* under = new QHBoxLayout;
  btnViewResults1 = Button(ClientArea(), "btnViewResults1", "View Results");
  btnRetrieveReport1 = Button(ClientArea(), "btnRetrieveReport1", "Retrieve Report Format");
  btnSaveReport1 = Button(ClientArea(), "btnSaveReport1", "Save Report Format");
  cbRetrieveSimulations = Check(ClientArea(), "cbRetrieveSimulations", "Retrieve Simulations", true);
  cbRetrieveSimulations->setToolTip(
      "When retrieving report formats, retrieve simulations as well, \r\notherwise existing simulations will be "
      "left unchanged");
  BitBtn1 = Button(ClientArea(), "BitBtn1", "Close");
  for (QWidget* w :
       std::initializer_list<QWidget*>{btnViewResults1, btnRetrieveReport1, btnSaveReport1, cbRetrieveSimulations})
    under->addWidget(w);
  under->addStretch();
  under->addWidget(BitBtn1);
  outer->addLayout(under);
  // The screen's own Close button stands for the status panel's.
  CloseFormBtn->hide();

  // The order is heading, detail, page number, date and time. The font buttons, Preferences and
  // the numbered font rows of a saved format all count on it. The detail font has a fixed pitch by
  // default.
  Fonts = {TMultiSimFont{"Lucida Console", 8}, TMultiSimFont{"Lucida Console", 8}, TMultiSimFont{"Arial", 10},
           TMultiSimFont{"Arial", 10}};
  // Held as a replaceable function that reports whether a font was chosen. On cancel the font is
  // left untouched, and the colour is never changed here, since the dialog's result does not carry
  // one.
  ChooseFont = [this](TMultiSimFont& font, bool fixedPitchOnly) {
    QFont f(Q(font.family), int(font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(
        &ok, f, this, "Font", fixedPitchOnly ? QFontDialog::MonospacedFonts : QFontDialog::FontDialogOptions{});
    if (!ok) return false;
    font.family = S(chosen.family());
    font.size = chosen.pointSizeF();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    font.strikeOut = chosen.strikeOut();
    return true;
  };

  // Connected to clicked, which fires for the user's clicks but not for setChecked. Code that sets
  // these boxes itself has to call FillSimBoxes afterwards, as LoadReportFormat does.
  for (QCheckBox* c : {cbDescription, cbClient, cbTimeDate})
    connect(c, &QCheckBox::clicked, this, [this] { FillSimBoxes(); });
  connect(btnViewResults1, &QPushButton::clicked, this, [this] { btnViewResults1Click(); });
  connect(btnSaveReport1, &QPushButton::clicked, this, [this] { btnSaveReport1Click(); });
  connect(btnRetrieveReport1, &QPushButton::clicked, this, [this] { btnRetrieveReport1Click(); });
  connect(ExportGenBtn, &QPushButton::clicked, this, [this] { ExportGenBtnClick(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintbtnClick(); });
  connect(ViewDSbtn, &QPushButton::clicked, this, [this] { ViewDSbtnClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  const std::array<QPushButton*, 4> fontButtons{btnHeading, btnDetail, btnPageNumber, btnDateTimeFont};
  for (int i = 0; i < 4; ++i)
    connect(fontButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { FontButtonClick(i + 1); });
  // These come last because FormActivate fills the boxes and resets the comparisons, and so needs
  // each control made above.
  FormCreate();
  FormActivate();
}

TfrmMultiSimReport::~TfrmMultiSimReport() {
  // A preview's window clears this form's pointers as it goes: each goes while they are still here.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isWindow()) delete w;
}

void TfrmMultiSimReport::FormActivate() {
  FillSimBoxes();
  FillFieldBoxes();
  for (int n = 2; n <= kMultiSimRuns; ++n) ReturnCompBox(n)->setCurrentIndex(0);
}

// Runs whose texts are alike (runs of one data set) are told apart by their run time, then by their
// number, as the graphs' list of runs shows them.
void TfrmMultiSimReport::TellRunsApart(QStringList& texts, const QStringList& stamps, bool stampShown) const {
  auto alike = [&texts](int i) { return texts.count(texts[i]) > 1; };
  std::vector<bool> twin(size_t(texts.size()));
  // The twins are marked before any text is changed. Appending to the first of a pair at once
  // would make the second look unique, and it would go without its stamp.
  for (int i = 1; i < texts.size(); ++i) twin[size_t(i)] = alike(i);
  if (!stampShown)
    for (int i = 1; i < texts.size(); ++i)
      if (twin[size_t(i)]) texts[i] += stamps[i];
  for (int i = 1; i < texts.size(); ++i) twin[size_t(i)] = alike(i);
  for (int i = 1; i < texts.size(); ++i)
    if (twin[size_t(i)]) texts[i] += Q(" run " + std::to_string(simNums_[size_t(i)]));
}

void TfrmMultiSimReport::FillSimBoxes() {
  // The runs chosen are found again by their number: runs of one data set share their texts.
  std::array<int64_t, kMultiSimRuns> chosen;
  // This must happen before the lists are reset, since ChosenSimNum turns a box position into a
  // number by way of simNums_ as it was when the boxes were filled.
  for (int n = 1; n <= kMultiSimRuns; ++n) chosen[size_t(n - 1)] = ChosenSimNum(n);
  // simNums_, simClients_, simDataSets_, simDescriptions_ and the texts of the boxes run in
  // parallel, with the blank choice as entry 0 and -1 as its number. Whatever is added to one must
  // be added to all. Without a SIMULATIONS table only the blank choice remains.
  simNums_ = {-1};
  simClients_ = {""};
  simDataSets_ = {""};
  simDescriptions_ = {""};
  QStringList texts{""}, stamps{""};
  if (db::TableExists("pxwdata", "SIMULATIONS")) {
    db::Table sims("pxwdata", "SIMULATIONS.db");
    // The index decides the order in which the runs are listed, so it must be set before the rows
    // are walked.
    sims.SetIndexName("ByLastRunStampDesc");
    sims.Open();
    for (sims.First(); !sims.Eof(); sims.Next()) {
      const std::string client = sims.FieldByName("ClientCode").AsString();
      const std::string dataSet = sims.FieldByName("Dataset").AsString();
      const std::string description = sims.FieldByName("Description").AsString();
      std::string text = dataSet + " ";
      if (cbClient->isChecked()) text = client + " " + text;
      if (cbDescription->isChecked()) text += description + " ";
      if (cbTimeDate->isChecked()) text += sims.FieldByName("LastRunStamp").AsString();
      texts << Q(text);
      stamps << Q(sims.FieldByName("LastRunStamp").AsString());
      simNums_.push_back(sims.FieldByName("Simnum").AsInteger());
      simClients_.push_back(client);
      simDataSets_.push_back(dataSet);
      simDescriptions_.push_back(description);
    }
  }
  TellRunsApart(texts, stamps, cbTimeDate->isChecked());
  for (int n = 1; n <= kMultiSimRuns; ++n) {
    QComboBox* box = ReturnSimBox(n);
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(texts);
    const int64_t simnum = chosen[size_t(n - 1)];
    const auto at = std::find(simNums_.begin(), simNums_.end(), simnum);
    // No choice goes back to the blank entry, a run still present to its new position. A run that
    // has since gone leaves the box without a selection, so that no other run silently takes its
    // place.
    box->setCurrentIndex(simnum == -1 ? 0 : at == simNums_.end() ? -1 : int(at - simNums_.begin()));
  }
}

void TfrmMultiSimReport::FillFieldBoxes() {
  QStringList texts;
  // The boxes get the catalogue's entries in the catalogue's order, because ReturnItemIndex uses
  // the box position directly as the catalogue position.
  for (const TMultiSimItem& item : MultiSimCatalogue()) texts << item.description;
  for (QComboBox* box : ItemBoxes) {
    const QString shown = box->currentText();
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(texts);
    box->setCurrentIndex(shown.isEmpty() ? -1 : box->findText(shown));
  }
}

// The result is -1 both for a box without a selection and for the blank entry, whose number in
// simNums_ is -1, so callers need only one test.
int64_t TfrmMultiSimReport::ChosenSimNum(int n) const {
  const int at = ReturnSimBox(n)->currentIndex();
  return at >= 0 && at < int(simNums_.size()) ? simNums_[size_t(at)] : -1;
}

int64_t TfrmMultiSimReport::ReturnSimNumber(int n) const { return ChosenSimNum(n); }

int TfrmMultiSimReport::ReturnItemIndex(int n) const {
  const int at = ReturnFieldBox(n)->currentIndex();
  return at >= 0 && at < int(MultiSimCatalogue().size()) ? at : -1;
}

// A heading of nothing but spaces counts as not entered, and the item's description stands in. Any
// other heading is returned as typed, outer spaces included.
std::string TfrmMultiSimReport::ReturnHeading(int n) const {
  const std::string heading = S(ReturnHeadingBox(n)->text());
  if (!rtl::Trim(heading).empty()) return heading;
  const int item = ReturnItemIndex(n);
  return item >= 0 ? MultiSimCatalogue()[size_t(item)].description : "";
}

bool TfrmMultiSimReport::DifferenceSim(int n) const { return ReturnCompBox(n)->currentIndex() == 1; }
bool TfrmMultiSimReport::DifferencePC(int n) const { return ReturnCompBox(n)->currentIndex() == 2; }
bool TfrmMultiSimReport::ShowItemsByColumn() const { return cbDisplayBy->currentIndex() == 0; }
bool TfrmMultiSimReport::RangeByAge() const { return cbRangeBy->currentIndex() == 0; }

// The one place that knows which way round the grid lies. Position is the item's number, with 0
// for the run labels; line is the running result line, with 0 for the headings. Showing items by
// rows only swaps the two, so Compute can ignore the layout until it sets the final size.
void TfrmMultiSimReport::PlaceInGrid(ui::TStringGrid& grid, int position, const std::string& text, int line) const {
  if (ShowItemsByColumn())
    datasets::SetGridCell(grid, position, line, text);
  else
    datasets::SetGridCell(grid, line, position, text);
}

void TfrmMultiSimReport::RestoreItemIndexes() {
  // A choice that still shows its own entry stays: entries may share a text.
  auto restore = [](QComboBox* box) {
    const QSignalBlocker quiet(box);
    if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == box->currentText()) return;
    box->setCurrentIndex(box->findText(box->currentText()));
  };
  for (QComboBox* b : SimBoxes) restore(b);
  for (int n = 2; n <= kMultiSimRuns; ++n) restore(ReturnCompBox(n));
  for (QComboBox* b : ItemBoxes) restore(b);
}

void TfrmMultiSimReport::btnViewResults1Click() {
  // Without a reference there is nothing to subtract from, so the grid is left as it was.
  if (ReturnSimNumber(1) == -1) {
    dialogs::ShowMessage("Please select a Reference Simulation first");
    return;
  }
  RestoreItemIndexes();
  if (cbQuickMethod->isChecked())
    PutResultsIntoGrid(*grdResult);
  else
    NewPutResultsIntoGrid(*grdResult);
  if (cbConsistentDecimals->isChecked())
    ApplyConsistentDecimals(*grdResult, 1, grdResult->ColCount() - 1, 1, grdResult->RowCount() - 1);
  PageControl1->setCurrentIndex(3);
}

void TfrmMultiSimReport::NewPutResultsIntoGrid(ui::TStringGrid& grid) { Compute(grid, false); }
void TfrmMultiSimReport::PutResultsIntoGrid(ui::TStringGrid& grid) { Compute(grid, true); }

// Works in three stages: it collects the fields the chosen items need, writes headings and lines
// into the grid, and finally cuts the grid to the part used. With quick set, the differences are
// left out and the fixed facts of a run appear only on its first line when grouped by simulation.
void TfrmMultiSimReport::Compute(ui::TStringGrid& grid, bool quick) {
  dialogs::HourglassCursor wait;
  const std::vector<TMultiSimItem>& catalogue = MultiSimCatalogue();
  // The run tables and the report tables the chosen items read: a report table the collection does
  // not make stops only a report that needs it.
  std::vector<std::string> needed{"SIMULATIONS", "es", "dataset"};
  for (int p = 1; p <= kMultiSimItems; ++p)
    if (const int i = ReturnItemIndex(p); i >= 0) needed.push_back(catalogue[size_t(i)].table);
  // The catalogue's spellings "Simulations" and "DataSet" are passed over because both tables
  // already stand at the head of the list under the names checked for.
  for (const std::string& t : needed)
    if (t != "Simulations" && t != "DataSet" && !db::TableExists("pxwdata", t)) {
      dialogs::ShowMessage("There are no results available. Please perform an PORVEX simulation first.");
      ClearGrid(grid);
      return;
    }
  Computation c;
  // Item and run numbers count from 1 as on the screen, so element 0 of this array and of sim
  // stays unused.
  std::array<int, kMultiSimItems + 1> item{};
  bool ageOrWeightItem = false;
  for (int p = 1; p <= kMultiSimItems; ++p) {
    item[size_t(p)] = ReturnItemIndex(p);
    if (item[size_t(p)] < 0) continue;
    const TMultiSimItem& it = catalogue[size_t(item[size_t(p)])];
    const std::string table = it.table;
    if (IsAgeOrWeightField(it.field)) ageOrWeightItem = true;
    if (table == "es") {
      // Two items may show the same field; it is read only once and both find it by its name.
      if (Computation::Index(c.esFields, it.field) < 0) c.esFields.push_back(it.field);
    } else if (table != "Simulations" && table != "DataSet") {
      auto& fields = c.reportFields[table];
      if (Computation::Index(fields, it.field) < 0) fields.push_back(it.field);
    }
  }

  grid.SetFixedRows(0);
  ClearGrid(grid);
  for (int p = 1; p <= kMultiSimItems; ++p) PlaceInGrid(grid, p, ReturnHeading(p), 0);
  int line = 1, highest = 0;
  const double maximum = NumberOrZero(S(edtMaximum->text()));
  const double minimum = NumberOrZero(S(edtMinimum->text()));
  const double step = NumberOrZero(S(edtStep->text()));
  c.step = step;
  const bool byAge = RangeByAge();
  // Without an age or weight item the range has no visible meaning, so the grouping choice is
  // overruled and each run is listed once, looked up at the minimum.
  const bool bySimulation = !ageOrWeightItem || cbGroupBy->currentIndex() == 1;

  std::array<int64_t, kMultiSimRuns + 1> sim{};
  for (int i = 1; i <= kMultiSimRuns; ++i) sim[size_t(i)] = ReturnSimNumber(i);

  // The text of item p for run i at target t. Values of the simulation and its data set do not
  // depend on t; the others come from the es row found there, or from the report row of the same
  // rrnday. Whatever cannot be found gives a blank.
  auto itemValue = [&](int i, int p, double t) -> std::string {
    if (sim[size_t(i)] == -1) return "";
    Computation::Run& run = c.Load(sim[size_t(i)]);
    if (!run.inSimulations) return "";
    const TMultiSimItem& it = catalogue[size_t(item[size_t(p)])];
    const std::string table = it.table;
    if (table == "Simulations") return run.simulation[it.field];
    if (table == "DataSet") return run.hasDataSet ? run.dataSetDescription : "";
    const int at = c.Locate(run, t, byAge);
    if (at < 0) return "";
    const Computation::EsRow& es = run.es[size_t(at)];
    if (table == "es") return es.values[size_t(Computation::Index(c.esFields, it.field))];
    const auto& rows = run.report[table];
    const auto found = rows.find(es.rrnday);
    if (found == rows.end()) return "";
    return found->second[size_t(Computation::Index(c.reportFields[table], it.field))];
  };

  auto fillLine = [&](int i, double t, bool firstOfRun) {
    for (int p = 1; p <= kMultiSimItems; ++p) {
      if (item[size_t(p)] < 0) continue;
      const std::string table = catalogue[size_t(item[size_t(p)])].table;
      std::string v;
      if (!quick || !bySimulation || firstOfRun || (table != "Simulations" && table != "DataSet"))
        v = itemValue(i, p, t);
      // The reference is looked up at the same target, not at the same row number, so runs with
      // differently spaced rows are still compared at equal age or weight. For 105.5 against a
      // reference of 100 the difference shown is 5.5. If either text is not a number, as with a
      // description, the run's own text stays.
      if (!quick && i > 1 && (DifferenceSim(i) || DifferencePC(i))) {
        const std::string r = itemValue(1, p, t);
        double vn = 0, rn = 0;
        if (ReadsAsNumber(v, vn) && ReadsAsNumber(r, rn)) {
          if (DifferenceSim(i)) {
            v = rtl::FloatToStr(vn - rn);
          } else {
            const double q = (vn - rn) / vn * 100;
            if (std::isfinite(q))
              v = rtl::FloatToStrF(q, rtl::TFloatFormat::Fixed, 15, 2);
            else if (vn == 0)
              v = "";
          }
        }
      }
      PlaceInGrid(grid, p, v, line);
      // Remembers the last item in use, which sets the final width. Unchosen items after it are
      // cut off, while a gap between chosen items remains as an empty column or row.
      highest = std::max(highest, p);
    }
  };

  auto label = [&](int i) -> std::string {
    if (i == 1) return "Ref.Sim.";
    const char* kind = DifferenceSim(i) ? "(diff)" : DifferencePC(i) ? "(% diff)" : "(actual)";
    return "Sim. " + std::to_string(i) + " " + kind;
  };
  auto listed = [&](int i) { return sim[size_t(i)] != -1 && c.Load(sim[size_t(i)]).inSimulations; };

  if (bySimulation) {
    for (int i = 1; i <= kMultiSimRuns; ++i) {
      if (!listed(i)) continue;
      Computation::Run& run = c.Load(sim[size_t(i)]);
      // The label goes on the run's first line only. If the run has no row in the whole range,
      // line does not move on, and the label is overwritten by the next run or cut off by the
      // final size.
      PlaceInGrid(grid, 0, label(i), line);
      double t = minimum;
      int64_t lastRecnum = -1;
      bool first = true;
      while (true) {
        const int at = c.Locate(run, t, byAge);
        // Neighbouring targets can lead to the same row, which is then listed once. With weights
        // 22.5 and 30 and a step of 5, the targets 20 and 25 are both 2.5 away from 22.5: the
        // first writes the line, the second is skipped by its recnum.
        if (!ageOrWeightItem || (at >= 0 && run.es[size_t(at)].recnum != lastRecnum)) {
          fillLine(i, t, first);
          first = false;
          if (at >= 0) lastRecnum = run.es[size_t(at)].recnum;
          ++line;
        }
        t += step;
        // Tested after the line, so the minimum is tried even when it lies above the maximum. The
        // default range from 20 to 180 in steps of 5 gives 33 targets. The lower limit on the step
        // keeps a zero or negative one from looping for ever.
        if (t > maximum || step < 0.1 || !ageOrWeightItem) break;
      }
    }
  } else {
    double t = minimum;
    while (true) {
      for (int i = 1; i <= kMultiSimRuns; ++i) {
        if (!listed(i)) continue;
        // Written before it is known whether the run has a row at this target. If it has none,
        // line stays where it is, so the next run's label replaces this one, or the final size
        // cuts it off.
        PlaceInGrid(grid, 0, label(i), line);
        if (c.Locate(c.Load(sim[size_t(i)]), t, byAge) >= 0) {
          fillLine(i, t, false);
          ++line;
        }
      }
      t += step;
      if (t > maximum || step < 0.1) break;
    }
  }

  const int lines = line, positions = highest + 1;
  if (ShowItemsByColumn()) {
    grid.SetRowCount(lines);
    grid.SetColCount(positions);
  } else {
    grid.SetRowCount(positions);
    grid.SetColCount(lines);
  }
  // The heading row is fixed only if something lies below it; a grid of a single row keeps none.
  if (grid.RowCount() > 1) grid.SetFixedRows(1);
  datasets::AutoSizeGridColumns(grid);
}

// ---- Report formats, export and printing ----

namespace {

const char* const kFormatTag = "Porvex Report";

// The position of text in a list, the last match; -1 when none.
int LastIndexOf(const std::vector<std::string>& list, const std::string& text) {
  for (int i = int(list.size()) - 1; i >= 0; --i)
    if (list[size_t(i)] == text) return i;
  return -1;
}

// Rows shorter than expected read as if filled up with empty texts, so a missing field cannot lead
// past the end of a row.
std::string Field(const std::vector<std::string>& row, size_t i) { return i < row.size() ? row[i] : std::string(); }

// An index the box does not have, such as the -1 saved for the reference run's comparison, leaves
// the present choice alone.
void SetIndexIfValid(QComboBox* box, const std::string& text) {
  const int v = StrToIntOrZero(text);
  if (v >= 0 && v < box->count()) box->setCurrentIndex(v);
}

}  // namespace

// Writes one row of general options, then the fonts, runs and items, each numbered from 1.
// LoadReportFormat reads the fields by position, so new ones may only be added at the end of a row
// and must be handled in both methods.
void TfrmMultiSimReport::SaveReportFormat(const std::string& file) {
  RestoreItemIndexes();
  TPxrRows rows;
  rows.push_back({kFormatTag, S(edtReportTitle->text()), PxrFlagText(cbDescription->isChecked()),
                  PxrFlagText(cbClient->isChecked()), PxrFlagText(cbTimeDate->isChecked()),
                  std::to_string(cbRangeBy->currentIndex()), S(edtMinimum->text()), S(edtMaximum->text()),
                  S(edtStep->text()), std::to_string(cbGroupBy->currentIndex()),
                  std::to_string(cbDisplayBy->currentIndex()), std::to_string(cbOrientation->currentIndex()),
                  PxrFlagText(cbPageNumber->isChecked()), PxrFlagText(cbPrintDate->isChecked()),
                  PxrFlagText(cbPrintTime->isChecked()), PxrFlagText(cbConsistentDecimals->isChecked())});
  for (int f = 1; f <= 4; ++f) {
    const TMultiSimFont& font = Fonts[size_t(f - 1)];
    // The size is saved as a whole number, so 10.4 comes back as 10.
    rows.push_back({"Font", std::to_string(f), font.family, std::to_string(int(std::lround(font.size))),
                    std::to_string(font.colour), PxrFlagText(font.bold), PxrFlagText(font.italic),
                    PxrFlagText(font.underline), PxrFlagText(font.strikeOut)});
  }
  for (int n = 1; n <= kMultiSimRuns; ++n) {
    const int at = ReturnSimBox(n)->currentIndex();
    // Position 0 is the blank choice and is saved as -1 with empty texts, the same as a box
    // without a selection.
    const bool chosen = at > 0 && at < int(simNums_.size());
    rows.push_back({"Simulation", std::to_string(n), std::to_string(chosen ? simNums_[size_t(at)] : -1),
                    chosen ? simClients_[size_t(at)] : "", chosen ? simDataSets_[size_t(at)] : "",
                    chosen ? simDescriptions_[size_t(at)] : "",
                    std::to_string(n == 1 ? -1 : ReturnCompBox(n)->currentIndex())});
  }
  for (int n = 1; n <= kMultiSimItems; ++n) {
    const int at = ReturnItemIndex(n);
    const TMultiSimItem* it = at >= 0 ? &MultiSimCatalogue()[size_t(at)] : nullptr;
    rows.push_back({"Item", std::to_string(n), it ? it->description : "", it ? it->table : "", it ? it->field : "",
                    S(ReturnHeadingBox(n)->text())});
  }
  WritePxrRows(rows, file);
}

// Fails only when the file yields no rows at all. Rows with an unknown tag or a number out of
// range are passed over, and controls without a row of their own keep their state.
bool TfrmMultiSimReport::LoadReportFormat(const std::string& file) {
  const std::optional<TPxrRows> rows = ReadPxrRows(file);
  if (!rows) return false;
  const std::vector<TMultiSimItem>& catalogue = MultiSimCatalogue();
  for (const auto& row : *rows) {
    const std::string tag = Field(row, 0);
    if (tag == kFormatTag) {
      edtReportTitle->setText(Q(Field(row, 1)));
      cbDescription->setChecked(PxrFlag(Field(row, 2)));
      cbClient->setChecked(PxrFlag(Field(row, 3)));
      cbTimeDate->setChecked(PxrFlag(Field(row, 4)));
      SetIndexIfValid(cbRangeBy, Field(row, 5));
      edtMinimum->setText(Q(Field(row, 6)));
      edtMaximum->setText(Q(Field(row, 7)));
      edtStep->setText(Q(Field(row, 8)));
      SetIndexIfValid(cbGroupBy, Field(row, 9));
      SetIndexIfValid(cbDisplayBy, Field(row, 10));
      SetIndexIfValid(cbOrientation, Field(row, 11));
      cbPageNumber->setChecked(PxrFlag(Field(row, 12)));
      cbPrintDate->setChecked(PxrFlag(Field(row, 13)));
      cbPrintTime->setChecked(PxrFlag(Field(row, 14)));
      cbConsistentDecimals->setChecked(PxrFlag(Field(row, 15)));
      FillSimBoxes();  // the texts follow the show options
    } else if (tag == "Font") {
      const int f = StrToIntOrZero(Field(row, 1));
      if (f < 1 || f > 4) continue;
      TMultiSimFont& font = Fonts[size_t(f - 1)];
      if (!rtl::Trim(Field(row, 2)).empty()) font.family = Field(row, 2);
      const int size = StrToIntOrZero(Field(row, 3));
      // A size outside 1 to 72 is ignored and the present one stays.
      if (size > 0 && size <= 72) font.size = size;
      font.colour = uint32_t(StrToIntOrZero(Field(row, 4))) & 0xFFFFFFu;
      font.bold = font.bold || PxrFlag(Field(row, 5));
      font.italic = font.italic || PxrFlag(Field(row, 6));
      font.underline = font.underline || PxrFlag(Field(row, 7));
      font.strikeOut = font.strikeOut || PxrFlag(Field(row, 8));
    } else if (tag == "Simulation") {
      // With the box unchecked the whole row is skipped, the comparison included, so the runs on
      // screen remain as they are.
      if (!cbRetrieveSimulations->isChecked()) continue;
      const int n = StrToIntOrZero(Field(row, 1));
      if (n < 1 || n > kMultiSimRuns) continue;
      std::int32_t simnum = -1;
      if (!rtl::TryStrToInt(rtl::Trim(Field(row, 2)), simnum)) simnum = 0;
      // The run is found by its number alone; the client, data set and description in the row are
      // not consulted. The search leaves out the blank entry, and a run no longer in the list
      // leaves the box without a selection.
      const int at = simnum == -1 ? -1 : [&] {
        for (int i = int(simNums_.size()) - 1; i > 0; --i)
          if (simNums_[size_t(i)] == simnum) return i;
        return -1;
      }();
      ReturnSimBox(n)->setCurrentIndex(at);
      if (n >= 2) SetIndexIfValid(ReturnCompBox(n), Field(row, 6));
    } else if (tag == "Item") {
      const int n = StrToIntOrZero(Field(row, 1));
      if (n < 1 || n > kMultiSimItems) continue;
      std::vector<std::string> descriptions;
      for (const TMultiSimItem& it : catalogue) descriptions.push_back(it.description);
      // The description is tried first, and of several entries with the same one the last is
      // taken. If it is not found, because it was reworded for instance, table and field together
      // identify the item. If that fails too, the box is cleared but the heading is still
      // restored.
      int at = Field(row, 2).empty() ? -1 : LastIndexOf(descriptions, Field(row, 2));
      if (at < 0 && !Field(row, 3).empty())
        for (int i = int(catalogue.size()) - 1; i >= 0 && at < 0; --i)
          if (Field(row, 3) == catalogue[size_t(i)].table && Field(row, 4) == catalogue[size_t(i)].field) at = i;
      ReturnFieldBox(n)->setCurrentIndex(at);
      ReturnHeadingBox(n)->setText(Q(Field(row, 5)));
    }
  }
  return true;
}

void TfrmMultiSimReport::btnSaveReport1Click() {
  const auto file = dialogs::SaveFile({"Save Report Format", "Porvex Report Formats|*.pxr", "", "MyReport.pxr", "pxr"});
  if (!file) return;
  try {
    SaveReportFormat(*file);
  } catch (const rtl::Exception& e) {
    dialogs::MessageDlg(e.what(), dialogs::mtError, dialogs::mbOK);
  }
}

void TfrmMultiSimReport::btnRetrieveReport1Click() {
  const auto file = dialogs::OpenFile(
      {"Retrieve Report Format", "Porvex Report Formats|*.pxr", "", "MyReport.pxr", "pxr"});
  if (!file) return;
  if (!LoadReportFormat(*file))
    dialogs::MessageDlg(*file + " is not a report format that can be read.", dialogs::mtError, dialogs::mbOK);
}

void TfrmMultiSimReport::ExportGenBtnClick() {
  const auto file = dialogs::SaveFile({"Export to CSV", "CSV Files|*.csv", "", "MultiSimReport.CSV", "CSV"});
  if (!file) return;
  try {
    datasets::SaveGridToCsv(*grdResult, *file);
  } catch (const rtl::Exception& e) {
    dialogs::MessageDlg(e.what(), dialogs::mtError, dialogs::mbOK);
  }
}

// Turns the options page into the settings of the report. It is read afresh for each print or
// preview, so changes to fonts, orientation or the page details need no new calculation. Only the
// detail font asks for a fixed-pitch substitute.
TreportPreferences TfrmMultiSimReport::Preferences() const {
  auto font = [this](int i, bool fixed) {
    const TMultiSimFont& f = Fonts[size_t(i)];
    report::Font r;
    r.family = ShownFamily(f.family, fixed);
    r.size = f.size;
    r.bold = f.bold;
    r.italic = f.italic;
    r.underline = f.underline;
    r.color = ReportColour(f.colour);
    return r;
  };
  TreportPreferences p;
  p.headingFont = font(0, false);
  p.detailFont = font(1, true);
  p.pageNumberFont = font(2, false);
  p.dateTimeFont = font(3, false);
  p.Landscape = cbOrientation->currentIndex() != 0;
  p.Title = PrintTitle();
  p.ShowPageNumber = cbPageNumber->isChecked();
  p.ShowDate = cbPrintDate->isChecked();
  p.ShowTime = cbPrintTime->isChecked();
  return p;
}

std::string TfrmMultiSimReport::PrintTitle() const {
  return std::string("PORVEX ") + database::kPorvexVersion + "  Multiple Simulation Report";
}

// Rebuilds the report from the grid as it stands. It must run before the pages, the caption or the
// sheet of gridReport_ are used, or they would belong to an earlier report.
void TfrmMultiSimReport::Prepare() { gridReport_->BuildReport(*grdResult, S(edtReportTitle->text()), Preferences()); }

void TfrmMultiSimReport::PrintbtnClick() {
  Prepare();
  // Made on the first print and kept for later ones; it is used only when no other print service
  // has been set in Printer.
  static report::QtPrintDialog qtPrint;
  report::PrintPages(gridReport_->Pages(), Printer ? *Printer : qtPrint, this);
}

void TfrmMultiSimReport::ViewDSbtnClick() {
  RestoreItemIndexes();
  Prepare();
  // Static because the preview window gets a pointer to it and stays open after this method has
  // returned.
  static report::QtPrintDialog qtPrint;
  if (preview_) preview_->deleteLater();
  // The preview is a window of its own; Export stands beside its Print.
  preview_ = new report::PreviewWindow(gridReport_->Pages(), Printer ? Printer : &qtPrint, this);
  preview_->setObjectName("frmMultiSimPreview");
  preview_->setWindowTitle(Q(gridReport_->Caption()));
  preview_->setAttribute(Qt::WA_DeleteOnClose);
  previewExport_ = Button(preview_->controls(), "PreviewExportBtn", "Export");
  if (auto* bar = qobject_cast<QHBoxLayout*>(preview_->controls()->layout())) bar->insertWidget(1, previewExport_);
  connect(previewExport_, &QPushButton::clicked, this, [this] { PreviewExportClick(); });
  connect(preview_, &QObject::destroyed, this, [this] {
    preview_ = nullptr;
    previewExport_ = nullptr;
  });
  preview_->ShowMaximisedAtPageWidth();
}

// Writes the sheet from the last Prepare and does not build the report again. Cancelling the
// dialog writes nothing, and a failed write is reported in a message.
void TfrmMultiSimReport::PreviewExportClick() {
  const auto file = dialogs::SaveFile({"Export", "Excel Files|*.xlsx", "", "MultiSimReport.xlsx", "xlsx"});
  if (!file) return;
  try {
    report::WriteXlsx(gridReport_->Sheet(), *file);
  } catch (const rtl::Exception& e) {
    dialogs::MessageDlg(e.what(), dialogs::mtError, dialogs::mbOK);
  }
}

void TfrmMultiSimReport::FontButtonClick(int font) {
  // The buttons count from 1 and Fonts from 0. Only button 2, the detail font, limits the choice
  // to fixed-pitch fonts, which keeps the figures in line.
  if (ChooseFont && font >= 1 && font <= 4) ChooseFont(Fonts[size_t(font - 1)], font == 2);
}

}  // namespace results
