/*
 * Runs the dialogs that write data sets to an exchange folder and read them back. An export
 * collects the chosen names, has the folder approved by ExportFolderAccepted and passes both to
 * ExportDataSets. An import starts in Start or with a folder the user picks. ChooseFolder checks
 * the folder, points the dialog's own alias at it and fills the list through LoadItems, and
 * OkBtnClick passes the checked items to Import. Each list item is one text holding source and
 * destination, split by width_, so width_ must belong to the folder currently listed.
 */
#include "frontend/datasets/exchscreens.h"

#include <algorithm>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "frontend/datasets/exchattach.h"
#include "frontend/datasets/exchfolder.h"
#include "frontend/datasets/exchtvx.h"
#include "frontend/datasets/herdfile.h"
#include "frontend/datasets/refitems.h"
#include "frontend/datasets/screens.h"
#include "frontend/datasets/transfer.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"
#include "platform/db/aliases.h"
#include "platform/db/probe.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// Follows the current row of ClientTbl, so the result changes when another client becomes current.
int64_t CurrentCltNum(shell::TPORVEXDMFM& dm) { return dm.ClientTbl.FieldByName("CltNum").AsInteger(); }

// The order is fixed by ComboBox1Change, which takes index 0 as the data sets, 1 as climates, 2 as
// buyers and the rest as genotypes.
const char* const kPages[] = {"Data set", "Climate", "Buyer", "Genotype"};

}  // namespace

TExportListDlg::TExportListDlg(shell::TPORVEXDMFM& dm, QWidget* parent) : ui::TDualListDlg(parent), dm_(dm) {}

// DirToSave stays null when a derived dialog never calls AddFolderRow. The path is kept however
// the dialog closes, Cancel included; the last argument is 1 for the export path, where the import
// dialog passes 0.
TExportListDlg::~TExportListDlg() {
  if (DirToSave) shell::SetImportExportPath(dm_, DirToSave->text().toStdString(), 1);
}

void TExportListDlg::AddFolderRow(const std::function<void(QWidget* top, QHBoxLayout* row)>& leading) {
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  // Runs before the label and the edit are added, so the caller's controls stand to the left of
  // them.
  if (leading) leading(top, row);
  row->addWidget(new QLabel("Output directory:", top));
  DirToSave = Named(new QLineEdit(top), "DirToSave");
  DirToSave->setReadOnly(true);
  BrowseBtn = Button(top, "BrowseBtn", "...");
  row->addWidget(DirToSave);
  row->addWidget(BrowseBtn);
  ProgressBar1 = Named(new QProgressBar(top), "ProgressBar1");
  fileNamelb = Named(new QLabel(top), "fileNamelb");
  ProgressBar1->hide();
  fileNamelb->hide();
  // The three inserts put the folder row, the progress bar and the file name above the dual list,
  // in that order. The bar and the label are created under top but laid out in the dialog itself.
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
    box->insertWidget(0, top);
    box->insertWidget(1, ProgressBar1);
    box->insertWidget(2, fileNamelb);
  }
  std::string folder;
  shell::GetImportExportPath(dm_, folder, 1);
  DirToSave->setText(QString::fromStdString(folder));
  connect(BrowseBtn, &QPushButton::clicked, this, [this] {
    if (auto chosen = dialogs::SelectFolder("Select directory of destination", DirToSave->text().toStdString()))
      DirToSave->setText(QString::fromStdString(*chosen));
  });
}

TExportDatasetfm::TExportDatasetfm(shell::TPORVEXDMFM& dm, QWidget* parent) : TExportListDlg(dm, parent) {
  setObjectName("ExportDatasetfm");
  setWindowTitle("Export Data Sets");
  AddFolderRow([this](QWidget* top, QHBoxLayout* row) {
    ComboBox1 = Named(new QComboBox(top), "ComboBox1");
    for (const char* p : kPages) ComboBox1->addItem(p);
    row->addWidget(ComboBox1);
  });
  SrcLabel->setText("Source list:");
  DstLabel->setText("Destination list:");
  DstList->setSortingEnabled(true);
  db::Table sets("pxwdata", "dataset");
  // Limits the source list to the client current when the dialog is built.
  sets.SetFilter("CltNum = " + std::to_string(CurrentCltNum(dm)));
  sets.SetFiltered(true);
  sets.Open();
  for (sets.First(); !sets.Eof(); sets.Next())
    AddSource(QString::fromStdString(sets.FieldByName("DATASET").AsString()));
  SetButtons();
  // Drops every connection the button had, so that a click runs OKBtnClick alone and the dialog is
  // accepted only after a complete export.
  OKBtn->disconnect();
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
}

// DstList holds data sets only while page 0 is shown. On the other pages it lists reference items,
// so the names saved on leaving page 0 are returned and OK works from any page.
std::vector<std::string> TExportDatasetfm::Chosen() const {
  if (lastPage_ != 0) return chosen_;
  std::vector<std::string> names;
  for (int i = 0; i < DstList->count(); ++i) names.push_back(DstList->item(i)->text().toStdString());
  return names;
}

void TExportDatasetfm::ComboBox1Change() {
  const int page = ComboBox1->currentIndex();
  if (page == lastPage_) return;
  // Must come before DstList is cleared and lastPage_ changes. With A and B chosen, going to
  // "Climate" saves both; going on to "Buyer" leaves them alone, as lastPage_ is then 1, and
  // returning to "Data set" fills the list with them again.
  if (lastPage_ == 0) chosen_ = Chosen();
  const bool dataSets = page == 0;
  // Without the source list and the move buttons the reference pages can only be looked at.
  for (QWidget* w :
       {static_cast<QWidget*>(SrcList), static_cast<QWidget*>(IncludeBtn), static_cast<QWidget*>(IncAllBtn),
        static_cast<QWidget*>(ExcludeBtn), static_cast<QWidget*>(ExAllBtn)})
    w->setVisible(dataSets);
  DstList->clear();
  if (dataSets) {
    for (const std::string& n : chosen_) DstList->addItem(QString::fromStdString(n));
  } else {
    const TExchangeList list = page == 1   ? TExchangeList::Climate
                               : page == 2 ? TExchangeList::Buyer
                                           : TExchangeList::Genotype;
    // A failed query does not stop the page change: lastPage_ is still updated below, so that
    // Chosen goes on using the saved names.
    ui::ShowingErrors([&] {
      for (const std::string& n : DataSetsUse(list, CurrentCltNum(dm_), chosen_))
        DstList->addItem(QString::fromStdString(n));
    });
  }
  DstList->setEnabled(true);
  lastPage_ = page;
  SetButtons();
}

bool ExportFolderAccepted(bool nothingChosen, const std::string& folder, const std::string& markerTable) {
  if (nothingChosen) {
    dialogs::MessageBeep();
    ErrorBox("Nothing to do !");
    return false;
  }
  if (IsAliasFolder(folder)) {
    dialogs::MessageBeep();
    ErrorBox("You are not allowed to export data into a Porvex data directory !");
    return false;
  }
  // The question is asked only when the marker table is present; any answer but Yes refuses the
  // folder.
  return !db::FolderHasTable(folder, markerTable) ||
         dialogs::MessageDlg("You have stored data in " + folder + " already.\n\rDo you want to replace them ?",
                             dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) == dialogs::mrYes;
}

void TExportDatasetfm::OKBtnClick() {
  const std::vector<std::string> names = Chosen();
  const std::string folder = DirToSave->text().toStdString();
  if (!ExportFolderAccepted(names.empty(), folder, "client.db")) return;
  std::vector<std::string> missing;
  const std::string client = dm_.ClientTbl.FieldByName("ClientCode").AsString();
  if (!ui::ShowingErrors([&] {
        dialogs::HourglassCursor wait;
        missing = ExportDataSets(client, names, folder);
      }))
    return;
  dialogs::MessageBeep();
  // An incomplete export leaves the dialog open and exported_ false, so the user can try again and
  // the caller does not take it for done.
  if (!missing.empty()) {
    dialogs::MessageDlg("Export incomplete: these could not be written: " + Joined(missing), dialogs::mtWarning,
                        dialogs::mbOK);
    return;
  }
  exported_ = true;
  dialogs::ShowMessage("Exporting complete !");
  accept();
}

// Builds the widgets and connects them but loads nothing, because the list depends on virtual
// methods that a derived class has yet to supply. TImpDataSetfm inserts its client box by
// position, so the order of the first layout items matters.
TExchangeImportDlg::TExchangeImportDlg(shell::TPORVEXDMFM& dm, const char* caption, const char* legend,
                                       const char* prompt, QWidget* parent)
    : QDialog(parent), dm_(dm), prompt_(prompt) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter the Path to search for import files in:", this));
  auto* folderRow = new QHBoxLayout;
  ImportDirectory = Named(new QLineEdit(this), "ImportDirectory");
  BrowseBtn = Button(this, "BrowseBtn", "...");
  folderRow->addWidget(ImportDirectory);
  folderRow->addWidget(BrowseBtn);
  layout->addLayout(folderRow);
  Label5 = Named(new QLabel(this), "Label5");
  labTimeDate = Named(new QLabel(this), "labTimeDate");
  layout->addWidget(Label5);
  layout->addWidget(labTimeDate);
  auto* heads = new QHBoxLayout;
  heads->addWidget(new QLabel("Source:", this));
  heads->addWidget(new QLabel("Destination:", this));
  layout->addLayout(heads);
  ListBox = Named(new ui::TCheckListBox(this), "ListBox");
  // Source and destination are columns within a single text, which line up only in a fixed-width
  // font.
  ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox->setEnabled(false);
  layout->addWidget(ListBox);
  Label4 = Named(new QLabel(QString("\u25C6 ") + legend, this), "Label4");
  layout->addWidget(Label4);
  ChDestBtn = Button(this, "ChDestBtn", "Change destination");
  OkBtn = Button(this, "OkBtn", "OK");
  CancelBtn = Button(this, "CancelBtn", "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ChDestBtn);
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  resize(640, 440);
  connect(ChDestBtn, &QPushButton::clicked, this, [this] { ChDestBtnClick(); });
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListBox, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] { ChDestBtnClick(); });
  connect(ImportDirectory, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes when the edit merely loses focus. Without the comparison the same
    // folder would be listed again and the destinations the user had changed would be lost.
    if (ImportDirectory->text().toStdString() != folder_) ChooseFolder(ImportDirectory->text().toStdString());
  });
  connect(BrowseBtn, &QPushButton::clicked, this, [this] {
    if (auto chosen = dialogs::SelectFolder("Select directory", ImportDirectory->text().toStdString())) {
      ImportDirectory->setText(QString::fromStdString(*chosen));
      ChooseFolder(*chosen);
    }
  });
  // The dialog reads its folder through this session alias: ChooseFolder sets the path, and the
  // destructor removes the alias.
  CreateTempAlias(alias_);
}

TExchangeImportDlg::~TExchangeImportDlg() {
  // folder_ is set only after a folder has passed its checks, so a refused path is not stored as
  // the user's import folder.
  if (!folder_.empty()) shell::SetImportExportPath(dm_, folder_, 0);
  db::RemoveSessionAlias(alias_);
}

// Cannot run in the base constructor, where a call to RequiredTables or LoadItems would not reach
// the derived class.
void TExchangeImportDlg::Start() {
  std::string folder;
  shell::GetImportExportPath(dm_, folder, 0);
  ImportDirectory->setText(QString::fromStdString(folder));
  const auto tables = RequiredTables();
  // A stored folder that lacks the first table or belongs to an alias is left in the edit without
  // a message, since the user has not chosen it in this dialog.
  if (!tables.empty() && db::FolderHasTable(folder, tables.front()) && !IsAliasFolder(folder)) ChooseFolder(folder);
  UpdateButtons();
}

bool TExchangeImportDlg::ChooseFolder(const std::string& folder) {
  // Every folder an alias names is the collection's own, whatever the path's spelling.
  if (IsAliasFolder(folder)) {
    dialogs::MessageBeep();
    ErrorBox("You are not allowed to import data from Porvex data directory !");
    ImportDirectory->clear();
    return false;
  }
  try {
    // The first table that fails ends the check, before folder_, the alias or the list is touched.
    for (const std::string& t : RequiredTables()) CheckImportFile(folder, t);
  } catch (const rtl::Exception& e) {
    ErrorBox(e.what());
    ImportDirectory->setFocus();
    return false;
  }
  folder_ = folder;
  // The alias must point at the new folder before LoadItems opens tables through it.
  SetAliasPath(alias_, folder);
  ListBox->clear();
  const bool ok = ui::ShowingErrors([&] {
    std::vector<std::string> names;
    // Set before any item is built, as the same width is later used to take the item texts apart.
    width_ = LoadItems(names);
    for (const std::string& n : names) ListBox->AddItem(QString::fromStdString(ImportListItem(n, width_)));
    ListBox->setEnabled(true);
    ShowMarkers();
  });
  if (!ok) ImportDirectory->setFocus();
  UpdateButtons();
  return ok;
}

// Asks for the destination name the item shows now, so a renamed item is judged by its new name.
// For TImpDataSetfm this is one query per call.
bool TExchangeImportDlg::Marked(int index) const {
  return DestinationTaken(DestinationOfItem(ListBox->ItemText(index).toStdString(), width_));
}

// Has to run again after anything that changes the answer: a new list, a new destination or
// another client.
void TExchangeImportDlg::ShowMarkers() {
  for (int i = 0; i < ListBox->Count(); ++i)
    ListBox->item(i)->setIcon(Marked(i) ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
}

void TExchangeImportDlg::UpdateButtons() { ChDestBtn->setEnabled(FirstSelectedIndex(*ListBox) >= 0); }

void TExchangeImportDlg::ChDestBtnClick() {
  const int i = FirstSelectedIndex(*ListBox);
  if (i < 0) return;
  // Read before the prompt and set again at the end, so that changing the destination leaves the
  // item chosen or not chosen as it was.
  const bool checked = ListBox->Checked(i);
  const std::string offered = GetDestinationText(*ListBox, width_);
  std::string answer = offered;
  if (dialogs::InputQuery("Change the Destination", prompt_, answer)) {
    answer = rtl::UpperCase(answer);
    // Case is ignored: answering "grow1" to the offered "GROW1" changes nothing and skips the test
    // for a free name, which would compare the item with its own destination.
    if (answer != rtl::UpperCase(offered)) {
      if (!DestinationIsFree(*ListBox, answer, width_))
        dialogs::ShowMessage("Such a destination already exists ! Please change a destination !");
      else if (!rtl::Trim(answer).empty())
        SetDestinationText(*ListBox, rtl::Trim(answer), width_);
    }
  }
  ListBox->SetChecked(i, checked);
  ShowMarkers();
}

void TExchangeImportDlg::OkBtnClick() {
  if (!AnyChecked(*ListBox)) {
    dialogs::MessageBeep();
    ErrorBox("Nothing to do !");
    return;
  }
  std::vector<std::pair<std::string, std::string>> chosen;
  bool replaces = false;
  for (int i = 0; i < ListBox->Count(); ++i) {
    if (!ListBox->Checked(i)) continue;
    const std::string text = ListBox->ItemText(i).toStdString();
    chosen.push_back({SourceOfItem(text, width_), DestinationOfItem(text, width_)});
    // Only checked items count, so a marked item left unchecked raises no question. Once one is
    // found, Marked is not called again.
    replaces = replaces || Marked(i);
  }
  if (replaces && dialogs::MessageDlg("You are about to replace existing data\n\rContinue anyway ?",
                                      dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes) {
    // With closeOnNo_ false, a No returns to the list with its choices intact.
    if (closeOnNo_) reject();
    return;
  }
  std::string failure;
  try {
    dialogs::HourglassCursor wait;
    // An override must undo its work before it throws, because the message below tells the user
    // that nothing was imported. TImpDataSetfm relies on the single transaction of ImportDataSets
    // for this.
    Import(chosen);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    dialogs::MessageBeep();
    ErrorBox("Nothing was imported: " + failure);
    return;
  }
  imported_ = true;
  dialogs::MessageBeep();
  dialogs::ShowMessage("Import completed !");
  accept();
}

// ClientListCmb has to exist before Start, since LoadItems fills it and DestinationTaken reads it.
TImpDataSetfm::TImpDataSetfm(shell::TPORVEXDMFM& dm, QWidget* parent)
    : TExchangeImportDlg(dm, "Import Data Sets", "- Data set already exists\r\n   for chosen client",
                         "Input a new name of Dataset destination :", parent) {
  setObjectName("ImpDataSetfm");
  closeOnNo_ = true;
  ClientListCmb = Named(new QComboBox(this), "ClientListCmb");
  ClientListCmb->setEnabled(false);
  // The base layout begins with the prompt, the folder row, Label5 and labTimeDate, so position 3
  // puts the box directly below the "Import Datasets for ... into:" text.
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->insertWidget(3, ClientListCmb);
  // Whether a destination is taken depends on the client, so another client means new markers.
  connect(ClientListCmb, &QComboBox::currentIndexChanged, this, [this] { ShowMarkers(); });
  Start();
}

std::vector<std::string> TImpDataSetfm::RequiredTables() const {
  std::vector<std::string> t = ExchangeRequiredTables();
  // client.db first: the stored folder is taken at once when it holds one.
  std::stable_partition(t.begin(), t.end(), [](const std::string& s) { return s == "client.db"; });
  return t;
}

int TImpDataSetfm::LoadItems(std::vector<std::string>& names) {
  // Filling the box changes its index and would run ShowMarkers, with its queries, during the
  // load. ChooseFolder calls it once when the list is complete.
  ClientListCmb->blockSignals(true);
  ClientListCmb->clear();
  const std::string current = dm_.ClientTbl.FieldByName("ClientCode").AsString();
  db::Table clients("feeddata", "client");
  clients.Open();
  for (clients.First(); !clients.Eof(); clients.Next())
    ClientListCmb->addItem(QString::fromStdString(clients.FieldByName("ClientCode").AsString()));
  // Offers the program's current client as the destination; the user may pick another.
  ClientListCmb->setCurrentText(QString::fromStdString(current));
  ClientListCmb->setEnabled(true);
  ClientListCmb->blockSignals(false);
  db::Table folderClient(alias_, "client.db");
  folderClient.Open();
  Label5->setText(
      QString::fromStdString("Import Datasets for " + folderClient.FieldByName("ClientCode").AsString() + " into:"));
  labTimeDate->setText(
      QString::fromStdString("(Created " + rtl::DateTimeToStr(db::TableFileDate(alias_, "client.db")) + ")"));
  // The column is as wide as the folder's own DATASET field, so a field of 20 characters gives 20;
  // 10 is used when no size is found.
  int width = 10;
  for (const db::FieldDef& f : db::ReadFieldDefs(alias_, "dataset.db"))
    if (rtl::SameText(f.name, "DATASET") && f.size > 0) width = f.size;
  db::Query sets(alias_);
  sets.SQL.Add("SELECT DATASET FROM dataset ORDER BY CltNum");
  sets.Open();
  for (sets.First(); !sets.Eof(); sets.Next()) names.push_back(sets.Fields[0].AsString());
  return width;
}

bool TImpDataSetfm::DestinationTaken(const std::string& name) const {
  db::Query q("pxwdata");
  // dataset rows carry the client's number while the box shows its code, so the subquery turns the
  // code into the number across the two databases. COUNT returns a row even when nothing matches,
  // so the first field can be read without an Eof test.
  q.SQL.Add(
      "SELECT COUNT(*) FROM dataset d WHERE d.DATASET = :n AND d.CltNum IN "
      "(SELECT CltNum FROM \":feeddata:client.db\" WHERE ClientCode = :c)");
  q.ParamByName("n").SetAsString(name);
  q.ParamByName("c").SetAsString(ClientListCmb->currentText().toStdString());
  q.Open();
  return q.Fields[0].AsInteger() > 0;
}

void TImpDataSetfm::Import(const std::vector<std::pair<std::string, std::string>>& chosen) {
  db::Table clients("feeddata", "client");
  clients.Open();
  // The box holds only the code, so the client is looked up for its CltNum. With no client found,
  // the exception reaches OkBtnClick and is shown as the reason nothing was imported.
  if (!clients.FindKey({db::Variant(ClientListCmb->currentText().toStdString())}))
    throw rtl::Exception("Choose the client to import into.");
  std::vector<TDataSetImport> choices;
  for (const auto& [source, destination] : chosen) choices.push_back({source, destination});
  ImportDataSets(alias_, clients.FieldByName("CltNum").AsInteger(), choices);
  // Rereads the main module's data set so that the imported rows appear there.
  dm_.PorvexDataSet.Refresh();
}

namespace {

// A screen made over the main data module, none while the program has none.
template <class Screen>
void RegisterOverMainModule(const char* name) {
  shell::RegisterScreen(name, [](shell::TpxwMainForm& main) -> QWidget* {
    // The main data module is tested when the screen is requested, not when it is registered, so
    // registration may come before the module exists.
    return main.App().PORVEXDMFM ? new Screen(*main.App().PORVEXDMFM) : nullptr;
  });
}

}  // namespace

// The names are the keys the screens are requested by and need not match the classes:
// TImpDataSetfm answers to "TImportDataSetsDlg". Renaming a class leaves its key alone, while a
// changed key must be changed wherever it is requested.
void RegisterExchangeScreens() {
  RegisterOverMainModule<TImpDataSetfm>("TImportDataSetsDlg");
  RegisterOverMainModule<TExportDatasetfm>("TExportDataSetsDlg");
  RegisterOverMainModule<TTvxExportfm>("TTvxExportfm");
  RegisterOverMainModule<TTVXImpDsfm>("TTVXImpDsfm");
  RegisterOverMainModule<TTvxAttachDsfm>("TTvxAttachDsfm");
  RegisterOverMainModule<TTvxUpdFromHerdfm>("TTvxUpdFromHerdfm");
}

}  // namespace datasets
