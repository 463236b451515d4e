/*
 * Shows the rows that one output table holds for the current run and writes them out as
 * comma-separated text. Control runs one way: a change of run or of view rebuilds the table list,
 * and the list's first table is then opened in shown_. That table is a detail of the report
 * module's simulations table through simnum, so the record the simulations table stands on decides
 * which rows the grid and the export see. The chosen run is stored as the current simulation on
 * each pick, on hiding and on destruction. The name helpers at the top supply the export's heading
 * lines.
 */
#include "frontend/results/nsrep.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <fstream>

#include "frontend/results/currsim.h"
#include "frontend/results/reportshow.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

// A name part counts as an index only when it converts to a 32-bit integer; empty text, as after a
// trailing "_", does not.
bool IsInteger(const std::string& s) {
  std::int32_t v = 0;
  return !s.empty() && rtl::TryStrToInt(s, v);
}

std::string Trimmed(const db::Dataset& d, const char* field) { return rtl::Trim(d.FieldByName(field).AsString()); }

}  // namespace

// Text before the part taken as the name is kept only when two indexes follow it. So a_b_1_2 gives
// a_b with 1 and 2, whereas a_b_c_2 gives c with 2 and drops a_b. A name ending in "_" gives an
// empty name.
SplitName SplitFieldName(const std::string& field) {
  const auto last = field.rfind('_');
  if (last == std::string::npos) return {field, "", ""};
  const std::string part3 = field.substr(last + 1);
  const std::string before = field.substr(0, last);
  const auto second = before.rfind('_');
  const std::string part2 = second == std::string::npos ? before : before.substr(second + 1);
  const std::string part1 = second == std::string::npos ? "" : before.substr(0, second);
  // The last part is tested first: when it is no number it is the whole result, even if a number
  // stands before it, so p_1_feed gives feed without an index.
  if (!IsInteger(part3)) return {part3, "", ""};
  if (IsInteger(part2)) return {part1, part2, part3};
  return {part2, part3, ""};
}

// Reads the user variables from the top and takes the first row that fits, so the table's order
// decides between several. The table is opened anew on each call, which the export makes once per
// column.
std::string FieldHeadingFor(const std::string& field) {
  const SplitName s = SplitFieldName(field);
  db::Table vars("pxwreportsetup", "uservars.DB");
  vars.Open();
  for (vars.First(); !vars.Eof(); vars.Next()) {
    if (vars.FieldByName("Name").AsString() != s.name) continue;
    // An index the field lacks is not compared: plain lwt takes the first lwt row whatever its
    // indexes, while lwt_2 needs a row with Index1 equal to 2.
    if (!s.index1.empty() && vars.FieldByName("Index1").AsString() != s.index1) continue;
    if (!s.index2.empty() && vars.FieldByName("Index2").AsString() != s.index2) continue;
    const std::string label = vars.FieldByName("DisplayLabel").AsString();
    return label.empty() ? s.name : label;
  }
  return s.name;
}

// Goes in two steps, from the variable to its unit class and from the class to the user's unit.
// The indexes play no part, so lwt_1 and lwt_2 get the same unit. A miss at either step gives
// empty text, which leaves that column blank in the units line.
std::string UnitsFor(const std::string& field) {
  const SplitName s = SplitFieldName(field);
  db::Table vars("pxwreportsetup", "modvars.DB");
  vars.Open();
  if (!vars.Locate("Name", {db::Variant(s.name)})) return "";
  const std::string unitClass = Trimmed(vars, "UnitClassName");
  if (unitClass.empty()) return "";
  db::Table units("pxwreportsetup", "baseunits.DB");
  units.Open();
  return units.Locate("UnitClassName", {db::Variant(unitClass)}) ? units.FieldByName("UserUnits").AsString() : "";
}

TNSRepFM::TNSRepFM(shell::TReportDMFM& report, shell::TPORVEXDMFM* dm, QWidget* parent)
    : shell::TqvForm(dm, parent), report_(report) {
  setWindowTitle("View model output");
  shown_.DatabaseName = "pxwdata";
  // With this link shown_ follows the simulations record by itself; no filter is set when the run
  // changes.
  shown_.SetMasterSource(&report_.SimulationsDS);
  shown_.SetMasterFields("Simnum");
  shown_.SetDetailFields("simnum");

  auto* top = new QWidget(ClientArea());
  auto* row = new QHBoxLayout(top);
  wwDBLookupCombo1 = new QComboBox(top);
  wwDBLookupCombo1->setObjectName("wwDBLookupCombo1");
  wwDBLookupCombo1->setMinimumContentsLength(40);
  row->addWidget(new QLabel("Simulation", top));
  row->addWidget(wwDBLookupCombo1);
  auto* view = new QGroupBox("View", top);
  view->setObjectName("ViewGrp");
  auto* viewRow = new QHBoxLayout(view);
  StandardRb = new QRadioButton("Standard Reports", view);
  NonStandardRb = new QRadioButton("Non-Standard Reports", view);
  BothRb = new QRadioButton("Both", view);
  StandardRb->setObjectName("StandardRb");
  NonStandardRb->setObjectName("NonStandardRb");
  BothRb->setObjectName("BothRb");
  auto* group = new QButtonGroup(view);
  // The ids are the values of TReportView, because the click handler casts the id straight to that
  // type.
  group->addButton(StandardRb, 0);
  group->addButton(NonStandardRb, 1);
  group->addButton(BothRb, 2);
  for (QRadioButton* b : {StandardRb, NonStandardRb, BothRb}) viewRow->addWidget(b);
  row->addWidget(view);
  auto* exportBox = new QGroupBox("Export", top);
  auto* exportRow = new QHBoxLayout(exportBox);
  SystemNamesCB = new QCheckBox("System Names", exportBox);
  DisplayLabelsCB = new QCheckBox("Display Labels", exportBox);
  UnitsCB = new QCheckBox("Units", exportBox);
  RemoveSystemCB = new QCheckBox("Remove \"System\" columns", exportBox);
  ExportGenBtn = new QPushButton("&Export", exportBox);
  SystemNamesCB->setObjectName("SystemNamesCB");
  DisplayLabelsCB->setObjectName("DisplayLabelsCB");
  UnitsCB->setObjectName("UnitsCB");
  RemoveSystemCB->setObjectName("RemoveSystemCB");
  ExportGenBtn->setObjectName("ExportGenBtn");
  DisplayLabelsCB->setChecked(true);
  UnitsCB->setChecked(true);
  RemoveSystemCB->setChecked(true);
  for (QWidget* w :
       std::initializer_list<QWidget*>{SystemNamesCB, DisplayLabelsCB, UnitsCB, RemoveSystemCB, ExportGenBtn})
    exportRow->addWidget(w);
  row->addWidget(exportBox);
  row->addStretch();

  SelectTableLb = new QListWidget(ClientArea());
  SelectTableLb->setObjectName("SelectTableLb");
  SelectTableLb->setFixedWidth(160);
  DBGrid1 = new ui::TDBGrid(ClientArea());
  DBGrid1->setObjectName("DBGrid1");
  DBGrid1->SetDataSource(&shownDS_);
  auto* body = new QHBoxLayout;
  body->addWidget(SelectTableLb);
  body->addWidget(DBGrid1, 1);
  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  layout->addLayout(body, 1);

  // idClicked comes from a user's click and not from setChecked, so ViewGrpClick can set the
  // buttons without calling itself again.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) { ViewGrpClick(TReportView(id)); });
  connect(wwDBLookupCombo1, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { wwDBLookupCombo1CloseUp(i); });
  // Unlike the combo's activated signal, this one also fires when code changes the row; filling_
  // keeps a refill of the list from opening tables.
  connect(SelectTableLb, &QListWidget::currentRowChanged, this, [this](int) {
    if (!filling_) GetTableChoiceandopen();
  });
  connect(ExportGenBtn, &QPushButton::clicked, this, [this] { ExportGenBtnClick(); });

  // FormCreate
  FormCreate();
  // The order matters from here on: BuildList reads the checked button and the current run's
  // Reprod field, and FillSimulations takes the combo's row from the simulations record, so view
  // and record are settled first.
  NonStandardRb->setChecked(true);
  findcurrentsimulation(report_);
  FillSimulations();
  BuildList();
}

// An exception that leaves a destructor ends the program, so an rtl::Exception from storing the
// choice is dropped here.
TNSRepFM::~TNSRepFM() {
  try {
    SaveSimulationChoiceAsCurrent();
  } catch (const rtl::Exception&) {
  }
}

TReportView TNSRepFM::View() const {
  return StandardRb->isChecked() ? TReportView::Standard
         : BothRb->isChecked()   ? TReportView::Both
                                 : TReportView::NonStandard;
}

// Walks the catalogue once and drops rows by flags, kind and report type. Without an open,
// non-empty simulations table the run counts as not reproducing, so the sow and piglet types are
// left out then too.
std::vector<std::string> TNSRepFM::buildlistofvalidtables(TReportView view) {
  std::vector<std::string> out;
  db::Table& sims = report_.SimulationsTbl;
  const bool reproducing = sims.Active() && !sims.IsEmpty() && Trimmed(sims, "Reprod") == "Y";
  db::Table catalogue("pxwreportsetup", "outputtable.DB");
  catalogue.Open();
  for (catalogue.First(); !catalogue.Eof(); catalogue.Next()) {
    if (!catalogue.FieldByName("Enabled").AsBoolean() || !catalogue.FieldByName("SendInfoToRtField").AsBoolean())
      continue;
    const std::string kind = Trimmed(catalogue, "StandardorNonStandard");
    if (view == TReportView::Standard && kind != "Standard") continue;
    if (view == TReportView::NonStandard && kind != "Non-Standard") continue;
    // Both means either of the two known kinds; a row with a blank or other kind is still left
    // out.
    if (view == TReportView::Both && kind != "Standard" && kind != "Non-Standard") continue;
    const std::string type = Trimmed(catalogue, "ReportType");
    // PIGLET is looked for anywhere in the type and in either case; the other four must equal the
    // whole type, case included.
    if (!reproducing && (rtl::UpperCase(type).find("PIGLET") != std::string::npos || type == "Sow" ||
                         type == "Pregnancy" || type == "Lactation" || type == "Dayofmating"))
      continue;
    out.push_back(Trimmed(catalogue, "OutputTableName"));
  }
  return out;
}

void TNSRepFM::BuildList() {
  // Clearing and adding can move the current row, and each move signals. The flag holds those
  // signals back until the list is complete.
  filling_ = true;
  SelectTableLb->clear();
  for (const std::string& t : buildlistofvalidtables(View())) SelectTableLb->addItem(QString::fromStdString(t));
  filling_ = false;
  if (SelectTableLb->count() > 0) {
    SelectTableLb->setCurrentRow(0);
    // Called directly because setCurrentRow sends no signal when row 0 is already current.
    GetTableChoiceandopen();
  } else {
    // With no table to list, the grid must not keep the rows of the table shown before.
    shown_.Close();
  }
}

// Adds one combo row per simulation in record order and keeps its Simnum as item data, which is
// what a later pick looks up.
void TNSRepFM::FillSimulations() {
  filling_ = true;
  wwDBLookupCombo1->clear();
  db::Table& sims = report_.SimulationsTbl;
  for (int i = 1; sims.Active() && i <= sims.RecordCount(); ++i)
    sims.PeekRecord(i, [&] {
      wwDBLookupCombo1->addItem(
          QString::fromStdString(Trimmed(sims, "DataSet") + "  " + Trimmed(sims, "Description") + "  " +
                                 Trimmed(sims, "ClientCode") + "  " + sims.FieldByName("LastRunStamp").AsString()),
          QVariant::fromValue<qlonglong>(sims.FieldByName("Simnum").AsInteger()));
    });
  // Records count from 1 and combo rows from 0: record 3 selects row 2.
  if (sims.Active() && !sims.IsEmpty()) wwDBLookupCombo1->setCurrentIndex(sims.RecNo() - 1);
  filling_ = false;
}

void TNSRepFM::ViewGrpClick(TReportView view) {
  for (auto [b, v] : {std::pair{StandardRb, TReportView::Standard}, std::pair{NonStandardRb, TReportView::NonStandard},
                      std::pair{BothRb, TReportView::Both}})
    if (v == view) b->setChecked(true);
  BuildList();
}

// An index below 0 leaves the simulations record where it is, but the choice is still stored and
// the list rebuilt. The rebuild is needed because the new run's Reprod value can change which
// tables are offered.
void TNSRepFM::wwDBLookupCombo1CloseUp(int index) {
  if (filling_) return;
  if (index >= 0)
    report_.SimulationsTbl.Locate("Simnum", {db::Variant(wwDBLookupCombo1->itemData(index).toLongLong())});
  SaveSimulationChoiceAsCurrent();
  BuildList();
}

void TNSRepFM::SaveSimulationChoiceAsCurrent() {
  if (report_.SimulationsTbl.Active() && !report_.SimulationsTbl.IsEmpty()) SetCurrentSimulation(report_);
}

void TNSRepFM::hideEvent(QHideEvent* event) {
  SaveSimulationChoiceAsCurrent();
  shell::TqvForm::hideEvent(event);
}

// The old table is closed before anything is checked, so each way out other than a successful open
// leaves the grid empty.
void TNSRepFM::opentable(const std::string& name) {
  shown_.Close();
  if (name.empty()) return;
  // The name comes from the catalogue, so its form is checked before it is used to look for a
  // table; a well-formed name without a table means that the model has yet to create it.
  if (!IsPlainTableName(name) || !db::TableExists("pxwdata", name)) {
    dialogs::ShowMessage("Output table " + name + " specified in report setup not yet created. Please run model first");
    return;
  }
  try {
    shown_.TableName = name;
    // The index is on the field that links the rows to the run.
    shown_.SetIndexFieldNames("simnum");
    shown_.Open();
  } catch (const rtl::Exception&) {
    shown_.Close();
    dialogs::ShowMessage("nsrepu : unable to open " + name);
  }
}

void TNSRepFM::GetTableChoiceandopen() {
  QListWidgetItem* item = SelectTableLb->currentItem();
  if (item) opentable(item->text().toStdString());
}

// Names are compared without regard to case, so Simnum is left out as well as simnum.
bool TNSRepFM::ExportColumn(const std::string& field) const {
  if (!RemoveSystemCB->isChecked()) return true;
  for (const char* system : {"simnum", "rrnday", "recnum", "rday", "gr"})
    if (rtl::SameText(field, system)) return false;
  return true;
}

bool TNSRepFM::ExportTo(const std::string& fileName) {
  // Binary mode keeps the written "\r\n" as it is; text mode on Windows would turn it into
  // "\r\r\n". An existing file is emptied as it is opened.
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) {
    dialogs::ShowMessage("Unable to create file");
    return false;
  }
  std::vector<db::Field*> fields;
  if (shown_.Active())
    for (int i = 0; i < shown_.FieldCount(); ++i) {
      db::Field& f = shown_.Fields[i];
      if (ExportColumn(f.FieldName())) fields.push_back(&f);
    }
  // Heading lines and rows all go through this one column list, which keeps them aligned. With no
  // table open the list is empty and each ticked heading gives a blank line.
  auto line = [&](const std::function<std::string(db::Field&)>& text) {
    for (size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << text(*fields[i]);
    out << "\r\n";
  };
  if (SystemNamesCB->isChecked()) line([](db::Field& f) { return f.FieldName(); });
  if (DisplayLabelsCB->isChecked()) line([](db::Field& f) { return FieldHeadingFor(f.FieldName()); });
  if (UnitsCB->isChecked()) line([](db::Field& f) { return UnitsFor(f.FieldName()); });
  if (shown_.Active()) {
    for (shown_.First(); !shown_.Eof(); shown_.Next()) line([](db::Field& f) { return f.DisplayText(); });
    // The loop leaves the table at its end; this brings the grid's record back to the first row.
    shown_.First();
  }
  out.close();
  dialogs::ShowMessage("Export complete.");
  return true;
}

void TNSRepFM::ExportGenBtnClick() {
  if (const auto file = dialogs::SaveFile({"Export", "CSV Files|*.csv", "", "PorvexReport.csv", "csv"}))
    ExportTo(*file);
}

}  // namespace results
