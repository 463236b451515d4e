/*
 * Provides two maintenance windows over database tables: an editor for the expert system's screen
 * texts and a viewer for the runs of the current simulation. In the editor the cursor of the
 * shared ScreenTbl links the parts: choosing a table, searching or clicking in the grid ends in
 * editscreen, which loads the current row's text, and SaveScreen stores the editor's text under
 * that row's ScreenID. Failures to open a table are shown as messages and leave the window usable.
 * The viewer binds its grid to the runs table and fills its heading labels whenever it is shown.
 */
#include "frontend/expert/maintenance.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs/dialogs.h"

namespace expert {

namespace {

// The field name doubles as the column title.
ui::TGridColumn Column(const char* field, int width) {
  ui::TGridColumn c;
  c.field = field;
  c.title = field;
  c.width = width;
  return c;
}

// Returns the pointer it was given, with its own type, so a widget can be created, named and
// assigned in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

}  // namespace

Tesscrgridfm::Tesscrgridfm(TScreenTables& tables, QWidget* parent)
    : QWidget(parent), ScreenDS(&tables.ScreenTbl), tables_(tables) {
  setObjectName("esscrgridfm");
  setWindowTitle("Expert System Screens Editor");
  FolderLbl = Named(new QLabel(QString::fromStdString(ScreenFolder()), this), "FolderLbl");
  ComboBox1 = Named(new QComboBox(this), "ComboBox1");
  for (const char* t :
       {"esg01.db", "esg0.db", "esg1.db", "esg2.db", "esp0.db", "esp1.db", "esp2.db", "esb0.db", "esb1.db", "esb2.db"})
    ComboBox1->addItem(t);
  SearchEdt = Named(new QLineEdit(this), "SearchEdt");
  EditScreensGrid1 = Named(new ui::TDBGrid(this), "EditScreensGrid1");
  EditScreensGrid1->AddColumn(Column("ScreenID", 20));
  EditScreensGrid1->AddColumn(Column("RichText", 48));
  EditScreensGrid1->SetDataSource(&ScreenDS);
  EditScreensGrid1->setToolTip("Double click grid or field to edit rich text");
  wwDBRichEdit2 = Named(new QTextEdit(this), "wwDBRichEdit2");
  SaveBtn = Named(new QPushButton("&Save", this), "SaveBtn");
  auto* top = new QFormLayout;
  top->addRow("Folder", FolderLbl);
  top->addRow("Select table", ComboBox1);
  top->addRow("Search for screen", SearchEdt);
  auto* v = new QVBoxLayout(this);
  v->addLayout(top);
  v->addWidget(EditScreensGrid1, 2);
  v->addWidget(wwDBRichEdit2, 1);
  v->addWidget(SaveBtn);
  // A table that is already selected is kept; esg0.db is just the starting choice when none is
  // open. If it cannot be opened, the window still comes up, with an empty editor.
  if (!tables_.ScreenTbl.Active()) {
    try {
      tables_.SelectESScreenTbl("esg0.db");
    } catch (const std::exception& e) {
      dialogs::ShowMessage(e.what());
    }
  }
  // Set before the signal is connected. The combo starts on its first item, esg01.db, so moving it
  // to esg0.db would otherwise run changetable and select the table a second time.
  ComboBox1->setCurrentText(QString::fromStdString(tables_.SelectedName()));
  connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { changetable(); });
  // textEdited is emitted for the user's typing and not for setText, so writing the upper-case
  // text back does not start the handler again. The search matches a partial key: "es" becomes
  // "ES" and goes to a ScreenID that begins with it.
  connect(SearchEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
    SearchEdt->setText(text.toUpper());
    db::Table& t = tables_.ScreenTbl;
    if (t.Active())
      t.Locate("ScreenID", {db::Variant(text.toUpper().toStdString())}, db::loPartialKey | db::loCaseInsensitive);
    editscreen();
  });
  connect(EditScreensGrid1, &QAbstractItemView::doubleClicked, this, [this] { editscreen(); });
  connect(EditScreensGrid1, &QAbstractItemView::clicked, this, [this] { editscreen(); });
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveScreen(); });
  editscreen();
}

void Tesscrgridfm::changetable() {
  try {
    tables_.SelectESScreenTbl(ComboBox1->currentText().toStdString());
  } catch (const std::exception& e) {
    // Closing the table makes editscreen, which runs after success and failure alike, clear the
    // editor instead of leaving text from the table chosen before.
    tables_.ScreenTbl.Close();
    dialogs::ShowMessage(e.what());
  }
  editscreen();
}

// Replaces whatever the editor holds. The stored text goes through SanitiseScreenHtml before it is
// displayed, and a closed or empty table gives a blank editor.
void Tesscrgridfm::editscreen() {
  db::Table& t = tables_.ScreenTbl;
  wwDBRichEdit2->setHtml(t.Active() && !t.IsEmpty()
                             ? QString::fromStdString(SanitiseScreenHtml(t.FieldByName("RichText").AsString()))
                             : "");
}

void Tesscrgridfm::SaveScreen() {
  db::Table& t = tables_.ScreenTbl;
  // Without a current row there is no ScreenID to store the text under.
  if (!t.Active() || t.IsEmpty()) return;
  // Copied before the store, so that the row can be found again afterwards even if SetScreen moves
  // the cursor.
  const std::string code = t.FieldByName("ScreenID").AsString();
  tables_.SetScreen(code, wwDBRichEdit2->toHtml().toStdString());
  // An exact match, unlike the partial search above: it must return to this very screen and not to
  // one whose code merely begins the same way.
  t.Locate("ScreenID", {db::Variant(code)});
}

Trunsviewerfm::Trunsviewerfm(db::Table& currsim, db::Table& runs, QWidget* parent)
    : QWidget(parent), RunsDS(&runs), currsim_(currsim) {
  setObjectName("runsviewerfm");
  setWindowTitle("View Runs Table for Current Simulation");
  ClientLbl = Named(new QLabel(this), "ClientLbl");
  SimulationLbl = Named(new QLabel(this), "SimulationLbl");
  LastRunStampLbl = Named(new QLabel(this), "LastRunStampLbl");
  RunsGrid = Named(new ui::TDBGrid(this), "RunsGrid");
  // Each pair is a field of the runs table and its column width; the order here is the order in
  // the grid.
  const std::pair<const char*, int> columns[] = {{"AnimalType", 10}, {"Parity1", 5}, {"Status1", 10}, {"Tag", 33},
                                                 {"Stage1", 6},      {"Stage2", 6},  {"Diet1", 9},    {"Row1", 7},
                                                 {"Row2", 10},       {"Lwt1", 10},   {"Lwt2", 10},    {"Diet2", 20}};
  for (const auto& [field, width] : columns) RunsGrid->AddColumn(Column(field, width));
  RunsGrid->SetDataSource(&RunsDS);
  auto* top = new QFormLayout;
  top->addRow("Client", ClientLbl);
  top->addRow("Simulation", SimulationLbl);
  top->addRow("LastRunStamp", LastRunStampLbl);
  auto* v = new QVBoxLayout(this);
  v->addLayout(top);
  v->addWidget(RunsGrid, 1);
  if (!runs.Active()) runs.Open();
}

// The labels are plain text, not bound to the table, so they are read again at each show. If there
// is no current simulation, they keep the text they had.
void Trunsviewerfm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!currsim_.Active() || currsim_.IsEmpty()) return;
  ClientLbl->setText(QString::fromStdString(currsim_.FieldByName("ClientCode").AsString()));
  SimulationLbl->setText(QString::fromStdString(currsim_.FieldByName("DataSet").AsString()));
  LastRunStampLbl->setText(QString::fromStdString(currsim_.FieldByName("LastRunStamp").AsString()));
}

}  // namespace expert
