#include "frontend/datasets/refdialogs.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include "frontend/datasets/screens.h"
#include "frontend/datasets/transfer.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/utils.h"
#include "platform/db/aliases.h"
#include "platform/db/probe.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

struct Texts {
  const char* copyCaption;  // the genotype's is followed by its code in brackets
  const char* copyLabel;
  const char* unique;
  bool upper, staysOpen;
  const char* deleteCaption;
  const char* viewCaption;
  const char* itemLabel;
  const char* reassign;
  const char* note;
  const char* notFound;
  const char* importCaption;
  const char* legend;
  const char* prompt;
};

const Texts& TextsOf(TRefItem item) {
  static const Texts texts[] = {
      {"Copy the current buyer", "Copy the current buyer to:", "The buyer code must be unique !", true, false,
       "Delete Buyer", "View Reffered Data Sets", "Buyer:", "Reassign\nselected data sets\nto use this buyer",
       "Note: You are allowed to delete buyer \n            only if it is not referred to any data sets",
       "Can not find buyer code !", "Import Buyers", "- Buyer already exists",
       "Input a new name of buyer destination :"},
      {"Copy Climate", "Copy currrent climate to:", "The Climate name must be unique !", false, true, "Delete Climate",
       "View Reffered Data Sets", "Climate:", "Reassign\nselected data sets\nto use this climate",
       "Note: You are allowed to delete climate\n            only if it is not referred to any data sets",
       "Can not find climate code !", "Import Climate", "- Climate already exists",
       "Input a new name of climate destination :"},
      {"Copy Genotype (", "Copy the current genotype to:", "The genotype code must be unique !", true, false,
       "Delete Genotype", "View Referred Data Sets", "Genotype:", "Reassign\nselected data sets\nto use this genotype",
       "Note: You are NOT allowed to delete a genotype\nif it is referred to by any dataset",
       "Can not find genotype code !", "Import Genotypes", "- Genotype already exists",
       "Input a new name of genotype destination :"},
  };
  return texts[int(item)];
}

std::string CurrentCode(shell::TPORVEXDMFM& dm, TRefItem item) {
  return RefListTable(dm, item).FieldByName(RefItemInfo(item).codeField).AsString();
}

void Error(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtError, dialogs::mbOK); }

}  // namespace

TRefListForm::TRefListForm(shell::TPORVEXDMFM& dm, QWidget* parent) : shell::TqvForm(&dm, parent) {}

bool TRefListForm::PostEditedTables() { return PostTables(EditedTables); }

void TRefListForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) PostEditedTables();
  shell::TqvForm::changeEvent(event);
}

bool TRefListForm::CloseQuery() { return PostEditedTables(); }

TCopyRefItemDlg::TCopyRefItemDlg(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TRefItem item, QWidget* parent)
    : QDialog(parent), dm_(dm), memory_(memory), item_(item) {
  const Texts& t = TextsOf(item);
  setObjectName("CopyRefItemDlg");
  const std::string code = CurrentCode(dm, item);
  setWindowTitle(item == TRefItem::Genotype ? QString::fromStdString(t.copyCaption + code + ")") : t.copyCaption);
  auto* layout = new QVBoxLayout(this);
  CopyLbl = Named(new QLabel(t.copyLabel, this), "CopyLbl");
  CodeEdt = Named(new QLineEdit(QString::fromStdString(code), this), "CodeEdt");
  CodeEdt->setMaxLength(RefItemInfo(item).codeWidth);
  OKBtn = Button(this, "OKBtn", "OK");
  OKBtn->setDefault(true);
  CancelBtn = Button(this, "CancelBtn", "Cancel");
  layout->addWidget(CopyLbl);
  layout->addWidget(CodeEdt);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  if (t.upper) UpperCaseAsTyped(CodeEdt);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TCopyRefItemDlg::OKBtnClick() {
  const Texts& t = TextsOf(item_);
  const std::string code = CodeEdt->text().toStdString();
  if (RefCodeTaken(dm_, item_, code)) {
    dialogs::MessageBeep();
    Error(t.unique);
    if (t.staysOpen) {
      CodeEdt->setFocus();
      return;
    }
    reject();
    return;
  }
  ui::ShowingErrors([&] {
    dialogs::HourglassCursor wait;
    copied_ = CopyRefItem(dm_, memory_, item_, code);
  });
  if (copied_) accept();
}

TDeleteRefItemDlg::TDeleteRefItemDlg(shell::TPORVEXDMFM& dm, TRefItem item, bool deleteMode, QWidget* parent)
    : QDialog(parent), dm_(dm), item_(item), deleteMode_(deleteMode) {
  const Texts& t = TextsOf(item);
  setObjectName("DeleteRefItemDlg");
  setWindowTitle(deleteMode ? t.deleteCaption : t.viewCaption);
  auto* layout = new QGridLayout(this);
  ItemLbl = Named(new QLabel(t.itemLabel, this), "ItemLbl");
  CodeLbl = Named(new QLabel(QString::fromStdString(CurrentCode(dm, item)), this), "CodeLbl");
  DataSetsGrid = Named(new ui::TStringGrid(this), "DataSetsGrid");
  DataSetsGrid->SetColCount(3);
  DataSetsGrid->setHorizontalHeaderLabels({"Client", "Data set", "Description"});
  DataSetsGrid->horizontalHeader()->setStretchLastSection(true);
  DataSetsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  DataSetsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  DataSetsGrid->setToolTip("To select data set hold Ctrl + left mouse click");
  OtherCmb = Named(new QComboBox(this), "OtherCmb");
  DeleteBtn = Button(this, "DeleteBtn", "&Delete");
  ReassignBtn = Button(this, "ReassignBtn", t.reassign);
  CloseBtn = Button(this, "CloseBtn", "Close");
  NoteLbl = Named(new QLabel(t.note, this), "NoteLbl");
  layout->addWidget(ItemLbl, 0, 0);
  layout->addWidget(CodeLbl, 0, 1);
  layout->addWidget(new QLabel("Referred to in these data sets:", this), 1, 0, 1, 2);
  layout->addWidget(DataSetsGrid, 2, 0, 1, 2);
  layout->addWidget(OtherCmb, 3, 0);
  layout->addWidget(ReassignBtn, 3, 1);
  layout->addWidget(NoteLbl, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(DeleteBtn);
  buttons->addWidget(CloseBtn);
  layout->addLayout(buttons, 5, 0, 1, 2);
  for (QWidget* w : {static_cast<QWidget*>(DeleteBtn), static_cast<QWidget*>(ReassignBtn),
                     static_cast<QWidget*>(OtherCmb), static_cast<QWidget*>(NoteLbl)})
    w->setVisible(deleteMode);
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
  connect(ReassignBtn, &QPushButton::clicked, this, [this] { ReassignBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(OtherCmb, &QComboBox::currentIndexChanged, this,
          [this] { ReassignBtn->setEnabled(!refs_.empty() && OtherCmb->currentIndex() >= 0); });
  resize(560, 380);
  Fill();
}

void TDeleteRefItemDlg::Fill() {
  const TRefItemInfo& info = RefItemInfo(item_);
  db::Table& list = RefListTable(dm_, item_);
  refs_ = ReferringDataSets(item_, list.FieldByName(info.keyField).AsInteger());
  DataSetsGrid->clearSelection();
  DataSetsGrid->SetRowCount(int(refs_.size()));
  for (int r = 0; r < int(refs_.size()); ++r) {
    DataSetsGrid->SetCell(0, r, QString::fromStdString(refs_[size_t(r)].client));
    DataSetsGrid->SetCell(1, r, QString::fromStdString(refs_[size_t(r)].dataSet));
    DataSetsGrid->SetCell(2, r, QString::fromStdString(refs_[size_t(r)].description));
  }
  OtherCmb->clear();
  if (deleteMode_ && !refs_.empty()) {
    const std::string code = list.FieldByName(info.codeField).AsString();
    db::Table others("pxwdata", info.listTable);
    others.SetIndexFieldNames(info.codeField);
    others.Open();
    for (others.First(); !others.Eof(); others.Next()) {
      const std::string other = others.FieldByName(info.codeField).AsString();
      if (other != code) OtherCmb->addItem(QString::fromStdString(other));
    }
    if (OtherCmb->count() > 0) OtherCmb->setCurrentIndex(0);
  }
  DeleteBtn->setEnabled(refs_.empty());
  OtherCmb->setEnabled(!refs_.empty() && OtherCmb->count() > 0);
  ReassignBtn->setEnabled(!refs_.empty() && OtherCmb->currentIndex() >= 0);
}

void TDeleteRefItemDlg::DeleteBtnClick() {
  if (BeforeDelete) BeforeDelete();
  ui::ShowingErrors([this] { deleted_ = DeleteRefItem(dm_, item_); });
  if (refs_.empty() && deleted_) accept();
}

void TDeleteRefItemDlg::ReassignBtnClick() {
  const TRefItemInfo& info = RefItemInfo(item_);
  db::Table others("pxwdata", info.listTable);
  others.Open();
  if (OtherCmb->currentIndex() < 0 ||
      !others.Locate(info.codeField, {db::Variant(OtherCmb->currentText().toStdString())})) {
    Error(TextsOf(item_).notFound);
    return;
  }
  std::vector<int64_t> chosen;
  for (const QModelIndex& row : DataSetsGrid->selectionModel()->selectedRows())
    if (row.row() < int(refs_.size())) chosen.push_back(refs_[size_t(row.row())].dsnum);
  const int64_t to = others.FieldByName(info.keyField).AsInteger();
  if (ui::ShowingErrors([&] { ReassignDataSets(item_, chosen, to); })) Fill();
}

TExportfm::TExportfm(shell::TPORVEXDMFM& dm, TRefItem item, const QString& caption, QWidget* parent)
    : ui::TDualListDlg(parent), dm_(dm), item_(item) {
  setObjectName("Exportfm");
  setWindowTitle(caption);
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->addWidget(new QLabel("Output directory:", top));
  OutputDirEdt = Named(new QLineEdit(top), "OutputDirEdt");
  OutputDirEdt->setReadOnly(true);
  BrowseBtn = Button(top, "BrowseBtn", "...");
  row->addWidget(OutputDirEdt);
  row->addWidget(BrowseBtn);
  ProgressBar = Named(new QProgressBar(top), "ProgressBar");
  FileLbl = Named(new QLabel(top), "FileLbl");
  ProgressBar->hide();
  FileLbl->hide();
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
    box->insertWidget(0, top);
    box->insertWidget(1, ProgressBar);
    box->insertWidget(2, FileLbl);
  }
  std::string folder;
  shell::GetImportExportPath(dm, folder, 1);
  OutputDirEdt->setText(QString::fromStdString(folder));
  const TRefItemInfo& info = RefItemInfo(item);
  db::Table list("pxwdata", info.listTable);
  list.Open();
  for (list.First(); !list.Eof(); list.Next())
    AddSource(QString::fromStdString(list.FieldByName(info.codeField).AsString()));
  SetButtons();
  OKBtn->disconnect();
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(BrowseBtn, &QPushButton::clicked, this, [this] {
    if (auto chosen = dialogs::SelectFolder("Select directory of destination", OutputDirEdt->text().toStdString()))
      OutputDirEdt->setText(QString::fromStdString(*chosen));
  });
}

TExportfm::~TExportfm() { shell::SetImportExportPath(dm_, OutputDirEdt->text().toStdString(), 1); }

void TExportfm::OKBtnClick() {
  if (DstList->count() == 0) {
    dialogs::MessageBeep();
    Error("Nothing to do !");
    return;
  }
  const std::string folder = OutputDirEdt->text().toStdString();
  const TRefItemInfo& info = RefItemInfo(item_);
  if (IsAliasFolder(folder)) {
    dialogs::MessageBeep();
    Error("You are not allowed to export data into a Porvex data directory !");
    return;
  }
  if (db::FolderHasTable(folder, info.listTable) &&
      dialogs::MessageDlg("You have stored data in " + folder + " already.\nDo you want to replace them ?",
                          dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return;
  std::vector<std::string> codes;
  for (int i = 0; i < DstList->count(); ++i) codes.push_back(DstList->item(i)->text().toStdString());
  for (QWidget* w :
       {static_cast<QWidget*>(SrcList), static_cast<QWidget*>(DstList), static_cast<QWidget*>(IncludeBtn),
        static_cast<QWidget*>(IncAllBtn), static_cast<QWidget*>(ExcludeBtn), static_cast<QWidget*>(ExAllBtn)})
    w->setEnabled(false);
  std::vector<std::string> missing;
  bool done = ui::ShowingErrors([&] {
    dialogs::HourglassCursor wait;
    missing = ExportRefItems(item_, codes, folder);
  });
  for (QWidget* w : {static_cast<QWidget*>(SrcList), static_cast<QWidget*>(DstList)}) w->setEnabled(true);
  SetButtons();
  if (!done) return;
  dialogs::MessageBeep();
  if (missing.empty()) {
    dialogs::ShowMessage("Exporting complete !");
    accept();
    return;
  }
  std::string names;
  for (const auto& m : missing) names += (names.empty() ? "" : ", ") + m;
  dialogs::MessageDlg("Export incomplete: these items could not be written: " + names, dialogs::mtWarning,
                      dialogs::mbOK);
}

TImpRefItemsDlg::TImpRefItemsDlg(shell::TPORVEXDMFM& dm, TRefItem item, QWidget* parent)
    : QDialog(parent), dm_(dm), item_(item) {
  const Texts& t = TextsOf(item);
  setObjectName("ImpRefItemsDlg");
  setWindowTitle(t.importCaption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter the Path to search for import files in:", this));
  auto* folderRow = new QHBoxLayout;
  FolderEdt = Named(new QLineEdit(this), "FolderEdt");
  BrowseBtn = Button(this, "BrowseBtn", "...");
  folderRow->addWidget(FolderEdt);
  folderRow->addWidget(BrowseBtn);
  layout->addLayout(folderRow);
  auto* heads = new QHBoxLayout;
  heads->addWidget(new QLabel("Source:", this));
  heads->addWidget(new QLabel("Destination:", this));
  layout->addLayout(heads);
  ItemsList = Named(new ui::TCheckListBox(this), "ItemsList");
  ItemsList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ItemsList->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(ItemsList);
  LegendLbl = Named(new QLabel(QString("\u25C6 ") + t.legend, this), "LegendLbl");
  layout->addWidget(LegendLbl);
  NoteLbl = Named(new QLabel("Note:Locked Genotypes are grayed-out and they can not be re-named", this), "NoteLbl");
  NoteLbl->setVisible(item == TRefItem::Genotype);
  layout->addWidget(NoteLbl);
  ChangeDestBtn = Button(this, "ChangeDestBtn", "Change destination");
  OkBtn = Button(this, "OkBtn", "Ok");
  CancelBtn = Button(this, "CancelBtn", "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ChangeDestBtn);
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  resize(640, 420);

  connect(ChangeDestBtn, &QPushButton::clicked, this, [this] { ChangeDestBtnClick(); });
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(ItemsList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(FolderEdt, &QLineEdit::editingFinished, this, [this] {
    if (FolderEdt->text().toStdString() != folder_) ChooseFolder(FolderEdt->text().toStdString());
  });
  connect(BrowseBtn, &QPushButton::clicked, this, [this] {
    if (auto chosen = dialogs::SelectFolder("Select directory", FolderEdt->text().toStdString())) {
      FolderEdt->setText(QString::fromStdString(*chosen));
      ChooseFolder(*chosen);
    }
  });
  CreateTempAlias(alias_);
  std::string folder;
  shell::GetImportExportPath(dm, folder, 0);
  FolderEdt->setText(QString::fromStdString(folder));
  if (db::FolderHasTable(folder, RefItemInfo(item).listTable) && !IsAliasFolder(folder)) ChooseFolder(folder);
  UpdateButtons();
}

TImpRefItemsDlg::~TImpRefItemsDlg() {
  if (!folder_.empty()) shell::SetImportExportPath(dm_, folder_, 0);
  db::RemoveSessionAlias(alias_);
}

bool TImpRefItemsDlg::ChooseFolder(const std::string& folder) {
  const TRefItemInfo& info = RefItemInfo(item_);
  // Before its tables are looked for: the folder of a collection on a server holds none.
  if (IsAliasFolder(folder)) {
    dialogs::MessageBeep();
    Error("You are not allowed to import data from Porvex data directory !");
    FolderEdt->clear();
    return false;
  }
  try {
    CheckImportFile(folder, info.listTable);
    CheckImportFile(folder, info.detailTable);
  } catch (const rtl::Exception& e) {
    Error(e.what());
    FolderEdt->setFocus();
    return false;
  }
  folder_ = folder;
  SetAliasPath(alias_, folder);
  ItemsList->clear();
  return ui::ShowingErrors([&] {
    db::Table source(alias_, info.listTable), own("pxwdata", info.listTable);
    source.Open();
    own.Open();
    for (source.First(); !source.Eof(); source.Next()) {
      ItemsList->AddItem(
          QString::fromStdString(ImportListItem(source.FieldByName(info.codeField).AsString(), info.codeWidth)));
      const int i = ItemsList->Count() - 1;
      const bool locked = item_ == TRefItem::Genotype && source.FieldByName("BIsLocked").AsBoolean();
      ItemsList->item(i)->setData(Qt::UserRole + 1, locked);
      if (locked) ItemsList->item(i)->setBackground(Qt::lightGray);
      ShowMarker(i);
    }
    ItemsList->setEnabled(true);
    UpdateButtons();
  });
}

bool TImpRefItemsDlg::Marked(int index) const {
  const TRefItemInfo& info = RefItemInfo(item_);
  db::Table own("pxwdata", info.listTable);
  own.Open();
  return own.Locate(info.codeField,
                    {db::Variant(DestinationOfItem(ItemsList->ItemText(index).toStdString(), info.codeWidth))});
}

void TImpRefItemsDlg::ShowMarker(int index) {
  ItemsList->item(index)->setIcon(Marked(index) ? style()->standardIcon(QStyle::SP_MessageBoxInformation) : QIcon());
}

bool TImpRefItemsDlg::SourceLocked(int index) const { return ItemsList->item(index)->data(Qt::UserRole + 1).toBool(); }

void TImpRefItemsDlg::UpdateButtons() {
  const int i = FirstSelectedIndex(*ItemsList);
  ChangeDestBtn->setEnabled(i >= 0 && !SourceLocked(i));
}

void TImpRefItemsDlg::ChangeDestBtnClick() {
  const int i = FirstSelectedIndex(*ItemsList);
  if (i < 0 || SourceLocked(i)) return;
  const int width = RefItemInfo(item_).codeWidth;
  const std::string current = rtl::Trim(GetDestinationText(*ItemsList, width));
  std::string answer = current;
  if (!dialogs::InputQuery("Change the Destination", TextsOf(item_).prompt, answer)) return;
  answer = rtl::UpperCase(rtl::Trim(answer));
  if (answer == current) return;
  if (!DestinationIsFree(*ItemsList, answer, width)) {
    dialogs::ShowMessage("Such a destination already exists ! Please change a destination !");
    return;
  }
  if (answer.empty()) return;
  SetDestinationText(*ItemsList, answer, width);
  ShowMarker(i);
}

void TImpRefItemsDlg::OkBtnClick() {
  if (!AnyChecked(*ItemsList)) {
    dialogs::MessageBeep();
    Error("Nothing to do !");
    return;
  }
  const TRefItemInfo& info = RefItemInfo(item_);
  db::Table own("pxwdata", info.listTable);
  own.Open();
  if (!ConfirmReplaceChecked(own, info.codeField, *ItemsList, info.codeWidth)) {
    if (item_ == TRefItem::Buyer) reject();
    return;
  }
  std::vector<TImportChoice> choices;
  for (int i = 0; i < ItemsList->Count(); ++i)
    if (ItemsList->Checked(i)) {
      const std::string text = ItemsList->ItemText(i).toStdString();
      choices.push_back({SourceOfItem(text, info.codeWidth), DestinationOfItem(text, info.codeWidth)});
    }
  std::vector<std::string> refused;
  if (!ui::ShowingErrors([&] {
        dialogs::HourglassCursor wait;
        refused = ImportRefItems(item_, alias_, choices);
      }))
    return;
  if (!refused.empty()) {
    std::string names;
    for (const auto& r : refused) names += (names.empty() ? "" : ", ") + r;
    Error("Nothing was imported: these items hold values outside their bounds: " + names);
    return;
  }
  imported_ = true;
  dialogs::MessageBeep();
  dialogs::ShowMessage("Import completed !");
  accept();
}

}  // namespace datasets
