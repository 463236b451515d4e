/*
 * Builds two windows over one shared TSpecGeneration: a request form that edits rows of dietsp.DB,
 * and a summary form that shows the generated requirements and sends them on. Control starts in
 * the request form, where a click settles the open edit, checks the codes and bases, obtains the
 * summary form from a callback and has it generate. The summary form then copies the generation's
 * spec grid into its own string grid and reloads its database grid. Sending runs through the same
 * generation object, which reports progress through hooks lent to it for that time. The feed
 * package (0, 1 or 2) is asked for again at each decision and selects the code list, the checks
 * and the column titles.
 */
#include "frontend/feeds/specgen_forms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "frontend/feeds/specgen/rnspecs.h"
#include "frontend/shell/data/dietspdm.h"
#include "nclink/lpnames.h"
#include "nclink/ncdm.h"
#include "nclink/readdefs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/ui/buttons.h"

namespace feeds {

namespace {

using ui::Button;

ui::TGridColumn Col(const char* field, const char* title, int width) {
  ui::TGridColumn c;
  c.field = field;
  c.title = title;
  c.width = width;
  return c;
}

// The object name is what tests look a label up by, so it must match the member name.
QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// Pairs a dietsp.DB field with the nutrient text handed to RationixNutrientCode for its title. The
// field is the nutrient with blanks turned into "_" and ":" and "+" dropped: "AV MET+CYS:DE" gives
// "AV_METCYSDE". Keep both halves in step, since SetDBGridHeader finds the column by the first and
// the title by the second.
const char* const kSpecAminoAcidFields[][2] = {
    {"AV_LYSDE", "AV LYS:DE"},        {"AV_NITDE", "AV NIT:DE"},        {"AV_ILEDE", "AV ILE:DE"},
    {"AV_HISDE", "AV HIS:DE"},        {"AV_LEUDE", "AV LEU:DE"},        {"AV_METDE", "AV MET:DE"},
    {"AV_METCYSDE", "AV MET+CYS:DE"}, {"AV_PHETYRDE", "AV PHE+TYR:DE"}, {"AV_PHEDE", "AV PHE:DE"},
    {"AV_THRDE", "AV THR:DE"},        {"AV_TRPDE", "AV TRP:DE"},        {"AV_VALDE", "AV VAL:DE"}};

}  // namespace

// One flag for the whole process, returned by reference so that ActivateEnable and ActivateDisable
// can write it. It starts true, and TGenerateSpecFM::FormActivate returns at once while it is
// false.
bool& RefreshOnActivate() {
  static bool on = true;
  return on;
}

// Creates the controls first, because the closing calls write into them. The spec grid's header
// must exist before assigntostringgrid copies the grid, and the columns must exist before
// SetDBGridHeader looks them up by field.
TGenerateSpecFM::TGenerateSpecFM(TSpecGeneration& gen, QWidget* parent) : shell::TqvForm(nullptr, parent), gen_(gen) {
  setObjectName("TGenerateSpecFM");
  setWindowTitle("Diet Specifications Summary");
  frmPleaseWait = new ui::TPleaseWaitWindow(this);
  auto* layout = new QVBoxLayout(ClientArea());
  layout->addWidget(Label(this, "Label1", "Summary : Minimum requirements for specified performance level"));
  SummaryGrid = new ui::TDBGrid(this);
  SummaryGrid->setObjectName("SummaryGrid");
  SummaryGrid->SetDataSource(&gen_.Module().DietSpecDS);
  const char* const head[][2] = {{"NewDietCode", "New~Diet Spec~Code"},
                                 {"BaseDietSpec", "Base~Diet~Spec"},
                                 {"Description", "Description"},
                                 {"Class", "Class"},
                                 {"WtFound", "Weight~Found"},
                                 {"Age", "Age"},
                                 {"DE", "DE"}};
  const int widths[] = {15, 15, 30, 20, 6, 5, 10};
  for (int i = 0; i < 7; ++i) SummaryGrid->AddColumn(Col(head[i][0], head[i][1], widths[i]));
  // The field name stands in as title here; SetDBGridHeader replaces it at the end of the
  // constructor.
  for (const auto& [field, nutrient] : kSpecAminoAcidFields) SummaryGrid->AddColumn(Col(field, field, 10));
  const char* const minerals[][2] = {{"APHOS", "Available~Phosphorous~%"},
                                     {"Potassium", "Potassium~%"},
                                     {"Sodium", "Sodium~%"},
                                     {"Magnesium", "Magnesium~%"},
                                     {"PHYTASE", "Phytase~FTU/kg"}};
  for (const auto& [field, title] : minerals) SummaryGrid->AddColumn(Col(field, title, 10));
  layout->addWidget(SummaryGrid, 1);
  auto* row = new QHBoxLayout;
  SendBtn = Button(this, "SendBtn", "Send and Formulate");
  UseDECheck = new QCheckBox("Formulate with Porvex Generated DE constraint", this);
  UseDECheck->setObjectName("UseDECheck");
  UseDECheck->setChecked(true);
  Button1 = Button(this, "Button1", "Show spec grid");
  Button1->hide();
  // The base form already owns and places its close button, so it gets a second name here and
  // isn't added to the row.
  BitBtn1 = CloseFormBtn;
  row->addWidget(SendBtn);
  row->addWidget(UseDECheck);
  row->addStretch();
  row->addWidget(Button1);
  layout->addLayout(row);
  StringGrid1 = new ui::TStringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->hide();
  layout->addWidget(StringGrid1);
  connect(SendBtn, &QPushButton::clicked, this, [this] { SendBtnClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { StringGrid1->setVisible(!StringGrid1->isVisible()); });
  FormCreate();
  gen_.BuildSpecGridHeader();
  assigntostringgrid();
  SetDBGridHeader();
}

void TGenerateSpecFM::FormActivate() {
  if (!RefreshOnActivate()) return;
  // The message doesn't stop the method: the titles are set whether or not the table is open.
  if (!gen_.Module().DietSpecTbl.Active()) dialogs::ShowMessage("table closed");
  SetDBGridHeader();
}

void TGenerateSpecFM::SetDBGridHeader() {
  // With a package other than 0 a null module is passed on, even if the generation holds one, so
  // the titles don't depend on NC.
  nc::Tncdmfm* codes = gen_.Package() == 0 ? gen_.NC() : nullptr;
  db::Table& map = gen_.Module().pxnutrntTbl;
  SummaryGrid->SetColumnTitle(SummaryGrid->ColumnOf("DE"), RationixNutrientCode(map, codes, "DE"));
  for (const auto& [field, nutrient] : kSpecAminoAcidFields)
    SummaryGrid->SetColumnTitle(SummaryGrid->ColumnOf(field), RationixNutrientCode(map, codes, nutrient));
}

void TGenerateSpecFM::assigntostringgrid() {
  const nc::TSpecGrid& g = gen_.Grid();
  // Row 0 sets the width for the whole grid, so no later row may be longer. A grid without rows
  // gives 0 columns and 0 rows, and the test keeps g[0] from being read then.
  const std::size_t columns = g.empty() ? 0 : g[0].size();
  StringGrid1->SetColCount(static_cast<int>(columns));
  StringGrid1->SetRowCount(static_cast<int>(g.size()));
  for (std::size_t r = 0; r < g.size(); ++r)
    for (std::size_t c = 0; c < g[r].size(); ++c)
      StringGrid1->SetCell(static_cast<int>(c), static_cast<int>(r), QString::fromStdString(g[r][c]));
}

// Copying and reloading must follow the generation: it writes the rows and the spec grid behind
// the controls, which would otherwise go on showing the previous results.
void TGenerateSpecFM::GenerateSpecs() {
  gen_.GenerateSpecs();
  assigntostringgrid();
  SummaryGrid->Reload();
}

void TGenerateSpecFM::SendBtnClick() {
  // Cleared first, so that a send ending in an exception leaves SummaryText empty instead of
  // holding the previous result.
  summary_.clear();
  const bool nc = gen_.Package() == 0;
  if (nc) ActivateDisable();
  // The generation is shared by the screens: its please-wait hooks are this window's only while it sends.
  gen_.PleaseWait = [this](const std::string& message) { frmPleaseWait->Display(message); };
  gen_.PleaseWaitDone = [this] { frmPleaseWait->hide(); };
  // Shared by the normal and the failing path. The hooks capture this window, so they are emptied
  // before control leaves; the generation outlives the send and could otherwise call into a window
  // that is gone. Turning activation on is harmless when it was never turned off.
  const auto done = [this] {
    frmPleaseWait->hide();
    gen_.PleaseWait = nullptr;
    gen_.PleaseWaitDone = nullptr;
    ActivateEnable();
  };
  try {
    summary_ = gen_.Send(UseDECheck->isChecked());
  } catch (...) {
    // Restores the state, then passes the same exception on; the summary and the warning are
    // skipped.
    done();
    throw;
  }
  // Comes before the messages, so the please-wait window is hidden and activation is on again by
  // the time the user answers them.
  done();
  assigntostringgrid();
  dialogs::ShowMessage(summary_);
  if (gen_.FormulationFailed())
    ShowWarningBox(
        "NOTE THAT some diets FAILED to FORMULATE. You will need to manually formulate these to esure that "
        "you have correct diets for the Porvex model.");
}

// F7 takes the same path as the button, and the event still goes on to the base form.
void TGenerateSpecFM::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F7) SendBtnClick();
  shell::TqvForm::keyReleaseEvent(event);
}

// The form edits dietsp.DB through its own table object, whereas the summary grid reads the data
// module's. The table is opened before Enablebuttons asks whether it is empty.
TDietSpecFM::TDietSpecFM(TSpecGeneration& gen, std::function<TGenerateSpecFM*()> summary, QWidget* parent)
    : shell::TqvForm(nullptr, parent), gen_(gen), summary_(std::move(summary)) {
  setObjectName("TDietSpecFM");
  setWindowTitle("Generate Diet Specifications - Source of new specifications");
  auto* layout = new QVBoxLayout(ClientArea());
  auto* top = new QHBoxLayout;
  FeedPkgLbl = Label(this, "FeedPkgLbl");
  PlantLbl = Label(this, "PlantLbl");
  top->addWidget(FeedPkgLbl);
  top->addWidget(PlantLbl);
  auto* group = new QGroupBox("SIMULATION CURRENTLY SELECTED", this);
  group->setObjectName("SimulationGroup");
  auto* g = new QHBoxLayout(group);
  ClientLbl = Label(group, "ClientLbl");
  DataSetLbl = Label(group, "DataSetLbl");
  RunLbl = Label(group, "RunLbl");
  for (QLabel* l : {ClientLbl, DataSetLbl, RunLbl}) g->addWidget(l);
  top->addWidget(group);
  layout->addLayout(top);
  DietSpecGrid = new ui::TDBGrid(this);
  DietSpecGrid->setObjectName("DietSpecGrid");
  DietSpecGrid->setToolTip("To create a new line, press Down Arrow key when the cursor is at the bottom of the list.");
  DietSpecGrid->SetReadOnly(false);
  layout->addWidget(DietSpecGrid, 1);
  auto* row = new QHBoxLayout;
  GenerateBtn = Button(this, "GenerateBtn", "&Generate", "Run simulations");
  btnDelete = Button(this, "btnDelete", "&Delete line", "Delete the current line");
  BitBtn1 = CloseFormBtn;
  row->addWidget(GenerateBtn);
  row->addWidget(btnDelete);
  row->addStretch();
  layout->addLayout(row);
  connect(GenerateBtn, &QPushButton::clicked, this, [this] { GenerateBtnClick(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  DietSpecTbl.Open();
  FormCreate();
  DefinePerformanceLevelList();
  FeedPkgLbl->setText(
      QString::fromStdString("Feed Formulation Package : " + gen_.Setup().FieldByName("FeedFormPkg").AsString()));
  // Whether a line may be deleted is decided once, when the form is made.
  Enablebuttons();
  // Called directly, so that the columns, lists and simulation labels are filled before the form
  // is first activated.
  FormActivate();
}

// Runs at the end of each SetupListBoxes, thus on every activation. Clearing first keeps the grid
// at four columns instead of adding four more each time. The choices are handed over here, so a
// list changed later needs another call.
void TDietSpecFM::Columns() {
  DietSpecGrid->ClearColumns();
  DietSpecGrid->SetDataSource(&DietSpecDS);
  // A new code may be typed or picked from the specifications there are; the base must be picked.
  ui::TGridColumn code = Col("NewDietCode", "New~Diet Spec~Code", 17);
  code.upperCase = true;
  code.editor = ui::TColumnEditor::Combo;
  code.typable = true;
  code.choices = codeList_;
  code.dropDownRows = 10;
  DietSpecGrid->AddColumn(code);
  ui::TGridColumn level = Col("PerformanceLevel", "Performance Level", 56);
  level.commitOnChoice = true;
  level.editor = ui::TColumnEditor::Combo;
  level.choices = levels_;
  level.dropDownRows = 8;
  DietSpecGrid->AddColumn(level);
  DietSpecGrid->AddColumn(Col("Weight", "", 9));
  ui::TGridColumn base = Col("BaseDietSpec", "Base~Diet~Spec", 18);
  base.editor = ui::TColumnEditor::Combo;
  base.choices = codes_;
  base.dropDownRows = 12;
  DietSpecGrid->AddColumn(base);
}

// Items and Values are filled in parallel: the text at an index is shown and the code at the same
// index is stored. Starting from an empty list keeps repeated calls from doubling the entries.
void TDietSpecFM::DefinePerformanceLevelList() {
  levels_ = {};
  for (const TLevel& l : gen_.PerformanceLevels()) {
    levels_.Items << QString::fromStdString(l.text);
    levels_.Values << QString::fromStdString(l.code);
  }
}

// Fills both code lists from one source: the LP names when the package is 0 and an NC module
// exists, otherwise the specifications of the data module. Package 2 first narrows those to the
// client of the run.
void TDietSpecFM::SetupListBoxes() {
  codes_ = {};
  codeList_ = {};
  shell::TDietspdmfm& dm = gen_.Module();
  db::Dataset* list = nullptr;
  if (gen_.Package() == 0 && gen_.NC()) {
    list = &gen_.NC()->NCLPTbl;
  } else {
    if (gen_.Package() == 2) dm.ShowOnlyDietSpecsForClientOfRun();
    list = &dm.wwRNDietSpec;
    if (!list->Active()) list->Open();
  }
  // Pads or cuts to an exact width, so entries line up. A field the source lacks becomes blanks,
  // which lets one layout serve both sources. With widths 10 and 40 and two blanks between, the
  // name starts at character 13 and the client at character 55.
  const auto column = [list](const char* field, int width) {
    db::Field* f = list->FindField(field);
    return QString::fromStdString(f ? f->AsString() : std::string()).leftJustified(width, ' ', true);
  };
  for (list->First(); !list->Eof(); list->Next()) {
    const QString code = QString::fromStdString(list->FieldByName("DietSpecCode").AsString());
    codes_.Items << code;
    codeList_.Items
        << (column("DietSpecCode", 10) + "  " + column("DietSpecName", 40) + "  " + column("ClientCode", 15)).trimmed();
    codeList_.Values << code;
  }
  // The base list stores exactly what it shows, unlike the new-code list, which shows a composed
  // line but stores the bare code.
  codes_.Values = codes_.Items;
  Columns();
}

// The source must be ready before SetupListBoxes walks it: package 2 opens its specifications
// first, and NC reads its LP names first. The levels are also renewed beforehand, because the
// columns built there take them.
void TDietSpecFM::SetupForm() {
  if (gen_.Package() == 2) gen_.Module().RNSpecOpen();
  DefinePerformanceLevelList();
  if (gen_.Package() == 0 && gen_.NC()) {
    nc::ReadNCLPNames(*gen_.NC());
    SetupListBoxes();
    PlantLbl->setText(QString::fromStdString("Plant : " + nc::CurrentPlantName(*gen_.NC())));
    PlantLbl->show();
  } else {
    SetupListBoxes();
    PlantLbl->hide();
  }
}

void TDietSpecFM::FormActivate() {
  SetupForm();
  db::Dataset& current = gen_.CurrentSimulation();
  // Closing and reopening makes the labels come from the rows as they are now. An empty simulation
  // leaves just the captions, such as "Client : ".
  if (current.Active()) current.Close();
  current.Open();
  current.First();
  auto text = [&](const char* f) { return current.IsEmpty() ? std::string() : current.FieldByName(f).AsString(); };
  ClientLbl->setText(QString::fromStdString("Client : " + text("ClientCode")));
  DataSetLbl->setText(QString::fromStdString("Dataset : " + text("DataSet")));
  RunLbl->setText(QString::fromStdString("Run : " + text("LastRunStamp")));
}

// Ten characters pass and eleven fail. The early return leaves the table on the first code that is
// too long, which is the row to correct; a full pass leaves it at the end.
bool TDietSpecFM::NamesOKLength() {
  DietSpecTbl.Refresh();
  for (DietSpecTbl.First(); !DietSpecTbl.Eof(); DietSpecTbl.Next())
    if (DietSpecTbl.FieldByName("NewDietCode").AsString().size() > 10) return false;
  return true;
}

void TDietSpecFM::GenerateBtnClick() {
  // Settles an edit still open in the grid before the checks and the generation look at the rows.
  DietSpecTbl.CheckBrowseMode();
  if (gen_.Package() == 2 && !NamesOKLength()) {
    dialogs::ShowMessage("New Diet Spec Codes must not exceed 10 characters. Please correct first.");
    return;
  }
  TGenerateSpecFM* summary = nullptr;
  if (!gen_.NamesValid()) {
    if (gen_.Package() == 2) gen_.Module().RNSpecOpen();
    return;
  }
  // Asked for after the checks, so a refused request creates no summary form. Without a callback,
  // or when it gives null, the specifications are generated all the same, with no window to show
  // them.
  summary = summary_ ? summary_() : nullptr;
  if (summary) {
    summary->GenerateSpecs();
    summary->raise();
  } else {
    gen_.GenerateSpecs();
  }
}

void TDietSpecFM::btnDeleteClick() {
  if (!DietSpecTbl.IsEmpty()) DietSpecTbl.Delete();
  // Deleting the last line leaves the table empty, so the button has to be judged again.
  Enablebuttons();
}

void TDietSpecFM::Enablebuttons() { btnDelete->setEnabled(!DietSpecTbl.IsEmpty()); }

void TDietSpecFM::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F7) {
    dialogs::ShowMessage("F7 not working here : For now please just click the simulate button");
    GenerateBtnClick();
  }
  shell::TqvForm::keyReleaseEvent(event);
}

}  // namespace feeds
