/*
 * Builds and drives the client management window and its export and import dialogs. The window's
 * grid, edits and buttons share the client table of the data module, so the row that table stands
 * on is the client that is shown, copied, renamed or deleted. Which client is current passes
 * between windows through LoadCurrentClient and database::SaveCurrentClient, called as the window
 * gains or loses activation. Import runs in two steps that must follow each other: the file is
 * read into a TbalDB, then one client is written from it.
 */
#include "frontend/datasets/clientscreens.h"

#include <filesystem>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "database/position.h"
#include "frontend/datasets/clientops.h"
#include "frontend/datasets/gridfile.h"
#include "frontend/datasets/rptparts.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// The kind picks the folder: in this code the export dialog passes 1 and the import dialog 0.
// GetImportExportPath fills the folder through its reference argument before the name is joined to
// it.
std::string InFolder(shell::TPORVEXDMFM& dm, int kind, const std::string& name) {
  std::string folder;
  shell::GetImportExportPath(dm, folder, kind);
  return (std::filesystem::path(folder) / name).string();
}

std::string Shortest(double v) { return rtl::FloatToStr(v); }

// The client of param.db made current, unless it is current already: moving the client table would
// move the data-set table to the client's first data set.
void LoadCurrentClient(shell::TPORVEXDMFM& dm) {
  db::Table param("feeddata", "param");
  param.Open();
  const std::string current = dm.ClientTbl.FieldByName("ClientCode").AsString();
  // Returning here leaves the client table, and with it the chosen data set, where they are. An
  // empty current code never counts as a match, so a table without a usable current row still goes
  // through database::LoadCurrentClient.
  if (param.FindKey({db::Variant("CLIENT")}) && param.FieldByName("ParameterData").AsString() == current &&
      !current.empty())
    return;
  database::LoadCurrentClient(dm.ClientTbl);
}

}  // namespace

TfrmExportClient::TfrmExportClient(shell::TPORVEXDMFM& dm, QWidget* parent) : QDialog(parent) {
  setObjectName("frmExportClient");
  setWindowTitle("Export Client");
  auto* layout = new QGridLayout(this);
  edtExportClient = Named(new QLineEdit(this), "edtExportClient");
  edtExportFileName = Named(new QLineEdit(QString::fromStdString(InFolder(dm, 1, "client.csv")), this),
                            "edtExportFileName");
  ViewChartBtn = Button(this, "ViewChartBtn", "Browse");
  ExportBtn = Button(this, "ExportBtn", "&Export");
  CloseBtn = Button(this, "CloseBtn", "Close");
  cbRationix = Named(new QCheckBox("Export Rationix Tables", this), "cbRationix");
  cbPorvex = Named(new QCheckBox("Export Porvex Model Tables", this), "cbPorvex");
  cbTarvix = Named(new QCheckBox("Export Tarvix Tables", this), "cbTarvix");
  // The three boxes are ticked and hidden, so an export takes in all three groups of tables unless
  // code unticks one. ExportBtnClick still reads their state, so showing them again is enough to
  // offer the choice.
  for (QCheckBox* c : {cbRationix, cbPorvex, cbTarvix}) {
    c->setChecked(true);
    c->hide();
  }
  layout->addWidget(new QLabel("Client:", this), 0, 0);
  layout->addWidget(edtExportClient, 0, 1);
  layout->addWidget(new QLabel("File name:", this), 1, 0);
  layout->addWidget(edtExportFileName, 1, 1);
  layout->addWidget(ViewChartBtn, 1, 2);
  layout->addWidget(ExportBtn, 2, 1);
  layout->addWidget(CloseBtn, 2, 2);
  connect(ExportBtn, &QPushButton::clicked, this, [this] { ExportBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ViewChartBtn, &QPushButton::clicked, this, [this] {
    const std::filesystem::path current = edtExportFileName->text().toStdString();
    // The dialog opens on the folder and name now in the edit. When no file is chosen the result
    // is empty and the edit keeps its text.
    if (auto chosen = dialogs::SaveFile(
            {"Export Client", "CSV files|*.csv", current.parent_path().string(), current.filename().string(), "csv"}))
      edtExportFileName->setText(QString::fromStdString(*chosen));
  });
}

// The code is copied at each showing, which is why the caller sets ClientCode before exec.
// Whatever was typed in the edit at an earlier showing is overwritten.
void TfrmExportClient::showEvent(QShowEvent* event) {
  edtExportClient->setText(QString::fromStdString(ClientCode));
  QDialog::showEvent(event);
}

void TfrmExportClient::ExportBtnClick() {
  const double start = SecondsSinceMidnight();
  // The typed code is used, not ClientCode, so another client than the one shown in the management
  // window can be exported. Blanks alone count as no code.
  const std::string code = rtl::Trim(edtExportClient->text().toStdString());
  if (code.empty()) {
    dialogs::MessageBeep();
    ErrorBox("Please enter the code of the client to export.");
    return;
  }
  // A false result means the export failed and the error has been shown, so the completion message
  // is skipped.
  if (!ui::ShowingErrors([&] {
        dialogs::HourglassCursor wait;
        ExportClientFile(code, edtExportFileName->text().toStdString(), cbRationix->isChecked(), cbPorvex->isChecked(),
                         cbTarvix->isChecked());
      }))
    return;
  dialogs::ShowMessage("Export complete.   (" + Shortest(SecondsSinceMidnight() - start) + " seconds)");
}

TfrmImportClient::TfrmImportClient(shell::TPORVEXDMFM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
  setObjectName("frmImportClient");
  setWindowTitle("Import Client");
  auto* layout = new QGridLayout(this);
  edtImportFileName = Named(new QLineEdit(QString::fromStdString(InFolder(dm, 0, "client.csv")), this),
                            "edtImportFileName");
  btnBrowse = Button(this, "btnBrowse", "Browse");
  btnImport1 = Button(this, "btnImport1", "1. Read Import File ");
  cbCLients = Named(new QComboBox(this), "cbCLients");
  edtAlternateClientCode = Named(new QLineEdit(this), "edtAlternateClientCode");
  edtAlternateClientCode->setToolTip("Enter the replacement Client Code");
  // Ten characters is also the length to which CopyClient cuts a client code.
  edtAlternateClientCode->setMaxLength(10);
  btnImport2 = Button(this, "btnImport2", "2. Import Client into Porvex database");
  Button1 = Button(this, "Button1", "statistics");
  Button1->hide();
  CloseBtn = Button(this, "CloseBtn", "Close");
  layout->addWidget(new QLabel("File name:", this), 0, 0);
  layout->addWidget(edtImportFileName, 0, 1);
  layout->addWidget(btnBrowse, 0, 2);
  layout->addWidget(btnImport1, 1, 1);
  layout->addWidget(new QLabel("Select Client to import:", this), 2, 0);
  layout->addWidget(cbCLients, 2, 1);
  layout->addWidget(new QLabel("Replacement Code:", this), 3, 0);
  layout->addWidget(edtAlternateClientCode, 3, 1);
  layout->addWidget(btnImport2, 4, 1);
  layout->addWidget(Button1, 5, 0);
  layout->addWidget(CloseBtn, 5, 2);
  // Step 2 works on the rows that step 1 left in transfer_, so it stays disabled until a file has
  // been read.
  btnImport2->setEnabled(false);
  connect(btnImport1, &QPushButton::clicked, this, [this] { btnImport1Click(); });
  connect(btnImport2, &QPushButton::clicked, this, [this] { btnImport2Click(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button1, &QPushButton::clicked, this, [this] { dialogs::ShowMessage(transfer_.TransferStatistics()); });
  // Choosing a client proposes its own code as the replacement. Filling the list in
  // btnImport1Click also fires this, so after a read the edit holds the first code of the file.
  // Text typed before the choice changes is lost.
  connect(cbCLients, &QComboBox::currentTextChanged, this,
          [this](const QString& code) { edtAlternateClientCode->setText(code); });
  connect(btnBrowse, &QPushButton::clicked, this, [this] {
    const std::filesystem::path current = edtImportFileName->text().toStdString();
    if (auto chosen = dialogs::OpenFile(
            {"Import Client", "CSV files|*.csv", current.parent_path().string(), current.filename().string(), "csv"}))
      edtImportFileName->setText(QString::fromStdString(*chosen));
  });
}

// Each showing starts again at step 1, even if transfer_ still holds rows from an earlier read,
// because the file may have changed and an import alters those rows.
void TfrmImportClient::showEvent(QShowEvent* event) {
  btnImport1->setEnabled(true);
  btnImport2->setEnabled(false);
  QDialog::showEvent(event);
}

void TfrmImportClient::btnImport1Click() {
  std::string problem;
  // Starting at -1 makes an exception inside the lambda end in the same failure branch as a file
  // that LoadFromCsv refuses. In the first case problem may be empty, and the message then has one
  // line.
  int read = -1;
  ui::ShowingErrors([&] {
    // The table set is built anew for each read, with all three groups, so nothing an earlier
    // import did to the rows is carried over.
    transfer_ = BuildClientTransferDB(true, true, true);
    read = transfer_.LoadFromCsv(edtImportFileName->text().toStdString(), &problem);
  });
  if (read != 0) {
    ErrorBox("Table Error: Unable to read import file" + (problem.empty() ? std::string() : "\r\n" + problem));
    return;
  }
  dialogs::ShowMessage("Done.   Now select client to import and click button 2.");
  btnImport1->setEnabled(false);
  btnImport2->setEnabled(true);
  cbCLients->clear();
  for (const std::string& code : transfer_.ListFieldValues("client", "ClientCode"))
    cbCLients->addItem(QString::fromStdString(code));
}

// Writes the client picked in the list under the code in the edit. The two differ when the user
// renames the client on the way in: chosen selects the rows of the file, code is what they are
// stored under.
void TfrmImportClient::btnImport2Click() {
  const std::string chosen = cbCLients->currentText().toStdString();
  const std::string code = rtl::Trim(edtAlternateClientCode->text().toStdString());
  if (code.empty()) {
    ErrorBox("Please give the client a code.");
    return;
  }
  // The test comes before any work because the import adds a client and does not merge into an
  // existing one. It ignores case, so "abc" is refused when "ABC" is there.
  if (ClientCodeExists(code)) {
    dialogs::ShowMessage("The Client " + code + " already exists.  Please give the client a new name.");
    return;
  }
  errorFile_ = InFolder(dm_, 0, "Errors.txt");
  TClientImport result;
  if (!ui::ShowingErrors([&] {
        dialogs::HourglassCursor wait;
        result = ImportClientRows(transfer_, chosen, code, errorFile_);
      }))
    return;
  // The memory now holds the rows as written: another import reads the file again.
  btnImport2->setEnabled(false);
  // Both buttons are switched before the result is looked at, so a refused file also has to be
  // read again, for example after it was corrected.
  btnImport1->setEnabled(true);
  // Problems and errors are different outcomes. Problems come from the check made before anything
  // is written; errors count the rows the tables refused during writing, after which the whole
  // import is rolled back.
  if (!result.problems.empty()) {
    std::string text = "The import file is refused, nothing was imported:";
    // The box shows at most ten problems; the error file has the full list that the check
    // returned.
    for (std::size_t i = 0; i < result.problems.size() && i < 10; ++i) text += "\r\n" + result.problems[i];
    ErrorBox(text);
    return;
  }
  std::string text = "Number of errors = " + std::to_string(result.errors);
  if (result.errors > 0)
    text += "\r\nNothing was imported: the rows refused are listed in " + errorFile_ + ".";
  else if (result.otherClientRows > 0)
    text += "\r\n" + std::to_string(result.otherClientRows) + " rows of other clients in the file were left out.";
  imported_ = result.Imported();
  // The rows were written through other table objects, so the shared client table is refreshed to
  // let the grid show the new client.
  dm_.ClientTbl.Refresh();
  dialogs::ShowMessage(text);
}

// The two numbers of a column are its left edge and its width: the code takes 0 to 30, the name 35
// to 115, and the phone the rest of the page from 120.
report::Pages ClientListRptPages(db::Dataset& clients) {
  return rpt::PagesOf(rpt::ListLayout("ClientRpt", "PORVEX  CLIENT  LIST",
                                      {{"ClientCode", "Code", 0, 30, ""},
                                       {"ClientName", "Name", 35, 80, ""},
                                       {"ClientPhoneNumber", "Phone", 120, rpt::kWidth - 120, ""}},
                                      "Created: " + rtl::DateToStr(rtl::Date())),
                      clients);
}

TClientManageFM::TClientManageFM(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent)
    : shell::TqvForm(&dm, parent), dm_(dm), memory_(memory) {
  setObjectName("ClientManageFM");
  setWindowTitle("Porvex Client Management");
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  SearchClientEd = Named(new QLineEdit(area), "SearchClientEd");
  btnCopy = Button(area, "btnCopy", "&Copy Client");
  btnDelete = Button(area, "btnDelete", "&Delete Client");
  btnRename = Button(area, "btnRename", "&Rename Client");
  BtnPrint = Button(area, "BtnPrint", "&Print Client List");
  btnExport = Button(area, "btnExport", "&Export");
  btnImport = Button(area, "btnImport", "&Import ");
  auto* top = Row({new QLabel("Search for Client:", area), SearchClientEd, btnCopy, btnDelete, btnRename, BtnPrint,
                   btnExport, btnImport});
  layout->addLayout(top);
  auto* body = new QHBoxLayout;
  dbgrdclient = Named(new ui::TDBGrid(area), "dbgrdclient");
  // The grid and the edits below use the same data source, so selecting a row in the grid fills
  // the edits with that client.
  dbgrdclient->SetDataSource(&dm.ClientDS);
  dbgrdclient->AddColumn("ClientCode", "Code");
  dbgrdclient->AddColumn("ClientName", "Name");
  dbgrdclient->AddColumn("ClientDescription", "Description");
  body->addWidget(dbgrdclient, 1);
  auto* record = new QFormLayout;
  struct Edit {
    const char *field, *label;
  };
  for (const Edit& e : {Edit{"ClientName", "Name"}, Edit{"ClientDescription", "Description"},
                        Edit{"ClientAddress", "Address"}, Edit{"ClientTown", "Town"}, Edit{"ClientState", "State"},
                        Edit{"ClientCountry", "Country"}, Edit{"ClientPostCode", "Post Code"},
                        Edit{"ClientPhoneNumber", "Phone Number"}, Edit{"ClientFaxNumber", "Fax Number"}}) {
    auto* edit = new ui::TDBEdit(area);
    edit->setObjectName(QString(e.field) + "Edt");
    edit->SetDataSource(&dm.ClientDS);
    edit->SetDataField(e.field);
    // The mask takes ten digits, two of them in brackets, and shows the missing ones as
    // underscores.
    if (std::string(e.field) == "ClientPhoneNumber") edit->setInputMask("(99) 9999 9999;_");
    record->addRow(e.label, edit);
  }
  LockedChk = FieldCheck(area, "LockedChk", "Locked", dm.ClientDS, "Locked", "Yes", "No");
  record->addRow("", LockedChk);
  body->addLayout(record);
  layout->addLayout(body);
  // Both dialogs are made once, as children of this window, and shown again at each click. Qt
  // deletes them with the window, so nothing else may delete them.
  ExportDlg = new TfrmExportClient(dm, this);
  ImportDlg = new TfrmImportClient(dm, this);
  if (DataSetDBT) DataSetDBT->hide();

  // The signal textEdited fires for typing but not for setText, so putting the upper-case text
  // back does not call this again. setText moves the cursor to the end, hence the saved position.
  // The search takes partial keys: typing "ab" looks for a code that begins with "AB".
  connect(SearchClientEd, &QLineEdit::textEdited, this, [this](const QString& typed) {
    const int pos = SearchClientEd->cursorPosition();
    SearchClientEd->setText(typed.toUpper());
    SearchClientEd->setCursorPosition(pos);
    if (!typed.isEmpty())
      dm_.ClientTbl.Locate("ClientCode", {db::Variant(typed.toUpper().toStdString())},
                           db::loCaseInsensitive | db::loPartialKey);
  });
  connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  connect(btnRename, &QPushButton::clicked, this, [this] { btnRenameClick(); });
  connect(BtnPrint, &QPushButton::clicked, this, [this] { ui::ShowingErrors([this] { BtnPrintClick(); }); });
  connect(btnExport, &QPushButton::clicked, this, [this] {
    ExportDlg->ClientCode = GetClientCode();
    ExportDlg->exec();
  });
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportDlg->exec(); });
  LoadCurrentClient(dm);
  FormCreate();
}

TClientManageFM::~TClientManageFM() {
  // GetClientCode reads a field of the client table, so nothing is saved once that table has been
  // closed.
  if (dm_.ClientTbl.Active()) database::SaveCurrentClient(GetClientCode());
}

// Gaining activation takes up the client another window made current; losing it stores this
// window's client for the others. The window's own dialogs cause the same changes when they open
// and close. CheckBrowseMode runs before the save, so if it raises, the error is shown and the
// code is not stored.
void TClientManageFM::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      LoadCurrentClient(dm_);
    } else {
      ui::ShowingErrors([this] {
        dm_.ClientTbl.CheckBrowseMode();
        database::SaveCurrentClient(GetClientCode());
      });
    }
  }
  shell::TqvForm::changeEvent(event);
}

std::string TClientManageFM::GetClientCode() const { return dm_.ClientTbl.FieldByName("ClientCode").AsString(); }

void TClientManageFM::btnCopyClick() {
  std::string code;
  if (!dialogs::InputQuery("Copy Client", "Enter Client Code to copy to?", code)) return;
  // Table saving is off while the copy runs. ShowingErrors catches what CopyClient raises, so
  // EnableTableSaving below is reached after a failure too; an early return between the two calls
  // would leave saving off.
  shell::DisableTableSaving();
  ui::ShowingErrors([&] {
    dialogs::HourglassCursor wait;
    CopyClient(dm_, memory_, code);
  });
  shell::EnableTableSaving();
}

void TClientManageFM::btnRenameClick() {
  std::string code;
  // Cancelling stores the current client and changes nothing else. Otherwise the rename runs
  // between the same pair of saving calls as the copy.
  if (!dialogs::InputQuery("Rename Client", "Enter Client Code to rename Client: " + GetClientCode() + " to? ", code)) {
    database::SaveCurrentClient(GetClientCode());
    return;
  }
  shell::DisableTableSaving();
  ui::ShowingErrors([&] {
    dialogs::HourglassCursor wait;
    RenameClient(dm_, memory_, code);
  });
  shell::EnableTableSaving();
}

void TClientManageFM::btnDeleteClick() {
  if (dialogs::MessageDlg("Are you sure you wish to delete Client: " + GetClientCode(), dialogs::mtConfirmation,
                          dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return;
  // The count is tested before DeleteClient, which raises the same refusal itself, so that the
  // user gets a warning with a beep and not an error.
  if (dm_.ClientTbl.RecordCount() <= 1) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("You are not allowed to delete the last record !", dialogs::mtWarning, dialogs::mbOK);
    return;
  }
  ui::ShowingErrors([&] {
    dialogs::HourglassCursor wait;
    DeleteClient(dm_);
  });
}

void TClientManageFM::BtnPrintClick() {
  // The pages are made from the table that the grid and edits show, so their controls are off
  // meanwhile. They must be turned on again on both ways out, which is why the handler below does
  // it before passing the exception on.
  dm_.ClientTbl.DisableControls();
  report::Pages pages;
  try {
    pages = ClientListRptPages(dm_.ClientTbl);
  } catch (...) {
    dm_.ClientTbl.EnableControls();
    throw;
  }
  dm_.ClientTbl.EnableControls();
  ShowPreview(this, std::move(pages), "ClientRpt", LastPreview);
}

void RegisterClientScreens() {
  shell::RegisterScreen("TClientManageFM", [](shell::TpxwMainForm& main) -> QWidget* {
    shell::TAppContext& app = main.App();
    // The screen needs both data modules for its whole life, since it keeps references to them.
    // Without either one the factory returns null and no window is made.
    return app.PORVEXDMFM && app.DMMemory ? new TClientManageFM(*app.PORVEXDMFM, *app.DMMemory) : nullptr;
  });
}

}  // namespace datasets
