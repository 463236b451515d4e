/*
 * Shows the report store as a folder tree beside a list of the chosen folder's reports, and runs
 * the commands on them. The current folder is held in folder_, and each tree item, row and target
 * entry carries its id as user data, which the commands read back. A command typically asks the
 * user, calls the store inside Try, and then refills the lists, so a refused step leaves the
 * display as it was. Refilling drops the selected row, so commands that should keep it select it
 * again by id. Designing goes through one designer window, made on first use, and the run picked
 * for previews is passed on through the host's simNum.
 */
#include "utilities/ledrin/explorer.h"

#include <algorithm>
#include <functional>
#include <map>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/dialogs/dialogs.h"
#include "platform/report/layout.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strutils.h"
#include "utilities/ledrin/designer.h"
#include "utilities/ledrin/explorer_store.h"
#include "utilities/ledrin/window_place.h"

namespace ledrin {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

// The step, or its refusal in a message box.
void Try(const std::function<void()>& step) {
  // Only rtl::Exception is caught; other exceptions pass through. The rest of the step is skipped,
  // so a refresh placed after a store call runs only when that call succeeded.
  try {
    step();
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage(e.Message());
  }
}

// A new layout: A4 with the store's margins, a title, a page header, the detail, a summary and a page
// footer with the page number.
report::Layout NewLayout(const std::string& name) {
  report::Layout l;
  l.name = name;
  const std::pair<report::BandKind, const char*> bands[] = {{report::BandKind::Title, "Title"},
                                                            {report::BandKind::PageHeader, "PageHeader"},
                                                            {report::BandKind::Detail, "Detail"},
                                                            {report::BandKind::Summary, "Summary"},
                                                            {report::BandKind::PageFooter, "PageFooter"}};
  for (const auto& [kind, bandName] : bands) {
    report::Band b;
    b.kind = kind;
    b.name = bandName;
    // The detail band is 6 high, the others 10.
    b.height = kind == report::BandKind::Detail ? 6 : 10;
    l.bands.push_back(b);
  }
  // The page number goes into bands.back(), so PageFooter must stay last in the list above. It
  // starts at 160 and is 35 wide, ending at 195.
  report::Element page;
  page.kind = report::ElementKind::SystemValue;
  page.system = report::SystemKind::PageOfPages;
  page.text = "Page ";
  page.x = 160;
  page.width = 35;
  l.bands.back().elements.push_back(page);
  return l;
}

}  // namespace

// Builds the window and connects the signals last, so no handler runs while the controls are being
// made. The folders, reports and runs are filled in by Execute.
TReportExplorer::TReportExplorer(TReportHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setObjectName("ppReportExplorer1");
  setWindowTitle("Report Explorer");
  tvFolders = Named(new QTreeWidget(this), "tvFolders");
  tvFolders->setHeaderLabels({"Folders"});
  lvItems = Named(new QTreeWidget(this), "lvItems");
  lvItems->setHeaderLabels({"Name", "Type", "Modified", "Size"});
  lvItems->setRootIsDecorated(false);
  lvItems->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  cbxRun = Named(new QComboBox(this), "cbxRun");
  cbxTargetFolder = Named(new QComboBox(this), "cbxTargetFolder");
  btnNewFolder = Named(new QPushButton("New folder", this), "btnNewFolder");
  btnRenameFolder = Named(new QPushButton("Rename folder", this), "btnRenameFolder");
  btnDeleteFolder = Named(new QPushButton("Delete folder", this), "btnDeleteFolder");
  btnNewReport = Named(new QPushButton("New report", this), "btnNewReport");
  btnOpen = Named(new QPushButton("Design", this), "btnOpen");
  btnPreview = Named(new QPushButton("Preview", this), "btnPreview");
  btnRenameReport = Named(new QPushButton("Rename", this), "btnRenameReport");
  btnCopyReport = Named(new QPushButton("Copy to", this), "btnCopyReport");
  btnMoveReport = Named(new QPushButton("Move to", this), "btnMoveReport");
  btnDeleteReport = Named(new QPushButton("Delete", this), "btnDeleteReport");
  btnEmptyRecycleBin = Named(new QPushButton("Empty Recycle Bin", this), "btnEmptyRecycleBin");

  // Tool bars, so that a narrow window keeps every command (beyond its width, in the bar's extension).
  auto* folders = new QToolBar(this);
  folders->setObjectName("tbFolders");
  for (auto* b : {btnNewFolder, btnRenameFolder, btnDeleteFolder, btnEmptyRecycleBin}) folders->addWidget(b);
  folders->addWidget(new QLabel(" Preview on run: ", this));
  folders->addWidget(cbxRun);
  auto* items = new QToolBar(this);
  items->setObjectName("tbReports");
  for (auto* b : {btnNewReport, btnOpen, btnPreview, btnRenameReport, btnDeleteReport, btnCopyReport, btnMoveReport})
    items->addWidget(b);
  items->addWidget(cbxTargetFolder);
  auto* split = new QSplitter(this);
  split->addWidget(tvFolders);
  split->addWidget(lvItems);
  split->setStretchFactor(1, 3);
  auto* all = new QVBoxLayout(this);
  all->addWidget(folders);
  all->addWidget(split, 1);
  all->addWidget(items);

  connect(tvFolders, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // There is no current item when the tree loses its last one; folder_ then keeps its value.
    if (!item) return;
    folder_ = item->data(0, Qt::UserRole).toInt();
    ShowItems();
  });
  connect(lvItems, &QTreeWidget::itemDoubleClicked, this, [this] { OpenClick(); });
  // An index of -1 means that no run is chosen, and the host keeps the simulation it had.
  connect(cbxRun, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) host_.simNum = cbxRun->itemData(i).toInt();
  });
  connect(btnNewFolder, &QPushButton::clicked, this, [this] { NewFolderClick(); });
  connect(btnRenameFolder, &QPushButton::clicked, this, [this] { RenameFolderClick(); });
  connect(btnDeleteFolder, &QPushButton::clicked, this, [this] { DeleteFolderClick(); });
  connect(btnNewReport, &QPushButton::clicked, this, [this] { NewReportClick(); });
  connect(btnOpen, &QPushButton::clicked, this, [this] { OpenClick(); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { PreviewClick(); });
  connect(btnRenameReport, &QPushButton::clicked, this, [this] { RenameReportClick(); });
  connect(btnCopyReport, &QPushButton::clicked, this, [this] { CopyReportClick(); });
  connect(btnMoveReport, &QPushButton::clicked, this, [this] { MoveReportClick(); });
  connect(btnDeleteReport, &QPushButton::clicked, this, [this] { DeleteReportClick(); });
  connect(btnEmptyRecycleBin, &QPushButton::clicked, this, [this] { EmptyRecycleBinClick(); });
}

// Defined here, where designer.h is included, because deleting the designer needs its complete
// type.
TReportExplorer::~TReportExplorer() = default;

// Can be called again on an open window: the runs and lists are read anew and the window comes to
// the front.
void TReportExplorer::Execute() {
  setGeometry(KeptPlace("Explorer", QRect(20, 20, 900, 600)));
  // Signals are blocked because the first entry added to an empty combo box becomes current. With
  // simNum 7 and a first run of 3, the handler would set simNum to 3 before the search for 7
  // below. A simNum not among the runs leaves the box without a choice and simNum as it was.
  cbxRun->blockSignals(true);
  cbxRun->clear();
  for (const auto& r : TReportHost::Runs()) cbxRun->addItem(Q(r.text), r.simNum);
  cbxRun->setCurrentIndex(cbxRun->findData(host_.simNum));
  cbxRun->blockSignals(false);
  Refresh();
  show();
  raise();
}

void TReportExplorer::closeEvent(QCloseEvent* event) {
  // close() returns false when the designer refuses to close, and the explorer then stays open
  // too. The window's place is stored only once closing goes ahead.
  if (designer_ && designer_->isVisible() && !designer_->close()) {
    event->ignore();
    return;
  }
  KeepPlace("Explorer", *this);
  QWidget::closeEvent(event);
}

// The folders come first, because ShowFolders may change folder_, which decides what ShowItems
// lists.
void TReportExplorer::Refresh() {
  ShowFolders();
  ShowItems();
}

// Rebuilds the tree and the list of target folders, keeping the current folder if it still exists.
// Signals are blocked so that clearing and reselecting do not run the handler that sets folder_
// and refills the reports; the caller must therefore call ShowItems itself.
void TReportExplorer::ShowFolders() {
  const int keep = folder_;
  tvFolders->blockSignals(true);
  tvFolders->clear();
  auto* top = new QTreeWidgetItem(tvFolders, {"All Folders"});
  top->setData(0, Qt::UserRole, kTopFolderId);
  // Holds the items already in the tree by folder id, for finding parents and for reselecting the
  // current folder.
  std::map<int, QTreeWidgetItem*> made{{kTopFolderId, top}};
  const auto folders = Folders();
  // Parents before children, whatever the order of the rows; a folder whose parent is gone shows at the top.
  for (bool added = true; added;) {
    added = false;
    for (const auto& f : folders) {
      if (made.count(f.folderId)) continue;
      auto parent = made.find(f.parentId);
      // An orphan's parent id is in none of the rows, so waiting for another pass would not help.
      // A parent that is in the rows but not yet in the tree makes the folder wait.
      const bool orphan = !std::any_of(folders.begin(), folders.end(),
                                       [&](const auto& o) { return o.folderId == f.parentId; });
      if (parent == made.end() && !orphan) continue;
      auto* item = new QTreeWidgetItem(parent != made.end() ? parent->second : top, {Q(f.name)});
      item->setData(0, Qt::UserRole, f.folderId);
      made[f.folderId] = item;
      added = true;
    }
  }
  auto* recycle = new QTreeWidgetItem(tvFolders, {"Recycle Bin"});
  recycle->setData(0, Qt::UserRole, kRecycleFolderId);
  made[kRecycleFolderId] = recycle;
  tvFolders->expandAll();
  // A folder that no longer exists falls back to the top one, so the lookup made[folder_] below
  // finds an item.
  auto at = made.find(keep);
  folder_ = at == made.end() ? kTopFolderId : keep;
  tvFolders->setCurrentItem(made[folder_]);
  tvFolders->blockSignals(false);

  // Refilling makes "All Folders" the chosen target again.
  cbxTargetFolder->clear();
  cbxTargetFolder->addItem("All Folders", kTopFolderId);
  // A std::function, because the lambda calls itself for the subfolders. Folder B inside A is
  // listed as "\A\B". The walk starts at the top item, so the Recycle Bin, which stands beside it,
  // is not offered as a target.
  std::function<void(QTreeWidgetItem*, const std::string&)> list = [&](QTreeWidgetItem* item, const std::string& path) {
    for (int i = 0; i < item->childCount(); ++i) {
      QTreeWidgetItem* c = item->child(i);
      const std::string p = path + "\\" + c->text(0).toStdString();
      cbxTargetFolder->addItem(Q(p), c->data(0, Qt::UserRole));
      list(c, p);
    }
  };
  list(top, "");
}

// Clearing the list drops the selection, so SelectedItem gives 0 until a row is chosen again. Type
// 1 is shown as "Report", another type by its number.
void TReportExplorer::ShowItems() {
  lvItems->clear();
  for (const auto& i : Items(folder_)) {
    auto* row = new QTreeWidgetItem(lvItems, {Q(i.name), i.itemType == 1 ? "Report" : QString::number(i.itemType),
                                              Q(rtl::DateTimeToStr(i.modified)), QString::number(i.size)});
    row->setData(0, Qt::UserRole, i.itemId);
  }
  const bool recycle = folder_ == kRecycleFolderId;
  btnNewReport->setEnabled(!recycle);
  btnNewFolder->setEnabled(!recycle);
  // Only folders with an id above 0 can be renamed or deleted; the click handlers test the same.
  btnRenameFolder->setEnabled(folder_ > 0);
  btnDeleteFolder->setEnabled(folder_ > 0);
}

// The wildcard with the recursive flag finds the items at every depth. Changing the current item
// runs the tree's handler, which sets folder_ and lists the reports; an unknown id changes
// nothing.
void TReportExplorer::SelectFolder(int folderId) {
  for (auto* item : tvFolders->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
    if (item->data(0, Qt::UserRole).toInt() == folderId) tvFolders->setCurrentItem(item);
}

int TReportExplorer::SelectedFolder() const { return folder_; }

// Searches only the rows shown, so a report in another folder needs SelectFolder first.
void TReportExplorer::SelectItem(int itemId) {
  for (int i = 0; i < lvItems->topLevelItemCount(); ++i)
    if (lvItems->topLevelItem(i)->data(0, Qt::UserRole).toInt() == itemId)
      lvItems->setCurrentItem(lvItems->topLevelItem(i));
}

// 0 means that no report is chosen, and the report commands then do nothing.
int TReportExplorer::SelectedItem() const {
  QTreeWidgetItem* item = lvItems->currentItem();
  return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void TReportExplorer::NewFolderClick() {
  std::string name = "New Folder";
  if (!dialogs::InputQuery("New Folder", "Folder name:", name)) return;
  Try([&] {
    const int id = NewFolder(name, folder_);
    // Set before Refresh, so that the rebuilt tree has the new folder selected. If NewFolder
    // throws, the old folder stays current.
    folder_ = id;
    Refresh();
  });
}

void TReportExplorer::RenameFolderClick() {
  if (folder_ <= 0) return;
  std::string name = tvFolders->currentItem() ? tvFolders->currentItem()->text(0).toStdString() : "";
  if (!dialogs::InputQuery("Rename Folder", "Folder name:", name)) return;
  Try([&] {
    RenameFolder(folder_, name);
    // A full refresh, because the name also appears in the paths of the target list.
    Refresh();
  });
}

void TReportExplorer::DeleteFolderClick() {
  if (folder_ <= 0) return;
  const std::string name = tvFolders->currentItem() ? tvFolders->currentItem()->text(0).toStdString() : "";
  if (dialogs::MessageDlg("Delete the folder \"" + name + "\"? Its reports go to the Recycle Bin.",
                          dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return;
  Try([&] {
    DeleteFolder(folder_);
    // The deleted id must not stay current; this is reached only when the deletion succeeded.
    folder_ = kTopFolderId;
    Refresh();
  });
}

// The designer is made once and then reused, so a caller must ask CanLeave before giving a visible
// one another layout. It has no parent widget and is a window of its own.
TReportDesigner& TReportExplorer::MakeDesigner() {
  if (!designer_) {
    designer_ = std::make_unique<TReportDesigner>(host_);
    designer_->OnSaved = [this] {
      Refresh();
      // Refresh has dropped the selection, so the saved report is selected again; it is found only
      // if the folder shown contains it.
      SelectItem(designer_->ItemId());
    };
  }
  return *designer_;
}

void TReportExplorer::NewReportClick() {
  if (folder_ < 0) return;
  std::string name = "New Report";
  if (!dialogs::InputQuery("New Report", "Report name:", name)) return;
  // Trimmed before the comparison, which ignores case: " sales " is refused where "Sales" exists.
  name = rtl::Trim(name);
  for (const auto& i : Items(folder_))
    if (rtl::SameText(i.name, name)) {
      dialogs::ShowMessage("There is already a report named \"" + name + "\" in this folder.");
      return;
    }
  if (name.empty()) {
    dialogs::ShowMessage("A report needs a name.");
    return;
  }
  TReportDesigner& d = MakeDesigner();
  if (d.isVisible() && !d.CanLeave()) return;
  // Item id 0 marks a layout not yet saved; this handler itself stores nothing.
  d.Edit(NewLayout(name), folder_, 0);
  d.show();
  d.raise();
}

void TReportExplorer::OpenClick() {
  const int item = SelectedItem();
  if (item == 0) return;
  TReportDesigner& d = MakeDesigner();
  // Asked before loading, so that cancelling keeps the designer's current layout.
  if (d.isVisible() && !d.CanLeave()) return;
  Try([&] {
    // Loaded before Edit is called, so a report that cannot be loaded leaves the designer as it
    // was. The folder comes from the stored item, not from folder_.
    report::Layout layout = host_.LoadItem(item);
    d.Edit(std::move(layout), Item(item).folderId, item);
    d.show();
    d.raise();
  });
}

void TReportExplorer::PreviewClick() {
  const int item = SelectedItem();
  if (item == 0) return;
  // Loads the report by its id, without going through the designer.
  Try([&] { host_.Preview(host_.LoadItem(item)); });
}

void TReportExplorer::RenameReportClick() {
  const int item = SelectedItem();
  if (item == 0) return;
  // A selected id other than 0 means that there is a current row, so it can be used without a
  // test.
  std::string name = lvItems->currentItem()->text(0).toStdString();
  if (!dialogs::InputQuery("Rename Report", "Report name:", name)) return;
  Try([&] {
    RenameItem(item, name);
    ShowItems();
    // ShowItems rebuilt the rows, so the renamed report is selected again.
    SelectItem(item);
  });
}

// The common part of copying and moving: it does nothing without a chosen report and target, and
// shows a refusal from the step. Only the reports are refilled, so the chosen target stays for the
// next command, but the report must be selected again.
void TReportExplorer::ToTargetFolder(const std::function<void(int item, int folder)>& step) {
  const int item = SelectedItem();
  if (item == 0 || cbxTargetFolder->currentIndex() < 0) return;
  Try([&] {
    step(item, cbxTargetFolder->currentData().toInt());
    ShowItems();
  });
}

void TReportExplorer::CopyReportClick() {
  ToTargetFolder([](int item, int folder) { CopyItem(item, folder); });
}

void TReportExplorer::MoveReportClick() { ToTargetFolder(MoveItem); }

void TReportExplorer::DeleteReportClick() {
  const int item = SelectedItem();
  if (item == 0) return;
  const std::string name = lvItems->currentItem()->text(0).toStdString();
  // The same DeleteItem call follows in both cases; only the wording depends on the folder shown.
  const std::string question = folder_ == kRecycleFolderId ? "Remove \"" + name + "\" for good?"
                                                           : "Move \"" + name + "\" to the Recycle Bin?";
  if (dialogs::MessageDlg(question, dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes) return;
  Try([&] {
    DeleteItem(item);
    ShowItems();
  });
}

void TReportExplorer::EmptyRecycleBinClick() {
  // Works from whichever folder is shown. An answer other than Yes, such as closing the box,
  // removes nothing.
  if (dialogs::MessageDlg("Remove every report in the Recycle Bin for good?", dialogs::mtConfirmation,
                          dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return;
  Try([&] {
    EmptyRecycleFolder();
    ShowItems();
  });
}

}  // namespace ledrin
