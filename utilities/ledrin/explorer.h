#pragma once
// TReportExplorer, "Report Explorer": the report store's folders as a tree ("All Folders" and the
// "Recycle Bin") and the layouts of the chosen folder (name, type, modified, size). New, rename and
// delete folders; new, rename, copy, move (to the folder chosen in cbxTargetFolder) and delete layouts;
// empty the recycle bin; open a layout in the designer or preview it on the run chosen in cbxRun.
// Names are asked for in an input box.

#include <functional>
#include <memory>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include "utilities/ledrin/report_host.h"

namespace ledrin {

class TReportDesigner;

class TReportExplorer : public QWidget {
public:
  explicit TReportExplorer(TReportHost& host, QWidget* parent = nullptr);
  ~TReportExplorer() override;

  // Shows the explorer at its kept place, its lists read again.
  void Execute();
  void Refresh();

  void SelectFolder(int folderId);
  int SelectedFolder() const;
  void SelectItem(int itemId);
  int SelectedItem() const;  // 0 when none
  TReportDesigner* Designer() const { return designer_.get(); }

  QTreeWidget* tvFolders;
  QTreeWidget* lvItems;
  QComboBox* cbxRun;
  QComboBox* cbxTargetFolder;
  QPushButton* btnNewFolder;
  QPushButton* btnRenameFolder;
  QPushButton* btnDeleteFolder;
  QPushButton* btnNewReport;
  QPushButton* btnOpen;
  QPushButton* btnPreview;
  QPushButton* btnRenameReport;
  QPushButton* btnCopyReport;
  QPushButton* btnMoveReport;
  QPushButton* btnDeleteReport;
  QPushButton* btnEmptyRecycleBin;

  void NewFolderClick();
  void RenameFolderClick();
  void DeleteFolderClick();
  void NewReportClick();
  void OpenClick();
  void PreviewClick();
  void RenameReportClick();
  void CopyReportClick();
  void MoveReportClick();
  void DeleteReportClick();
  void EmptyRecycleBinClick();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void ShowFolders();
  void ShowItems();
  TReportDesigner& MakeDesigner();
  // The step on the chosen layout and the folder of cbxTargetFolder; a refusal is shown.
  void ToTargetFolder(const std::function<void(int item, int folder)>& step);

  TReportHost& host_;
  std::unique_ptr<TReportDesigner> designer_;
  int folder_ = 0;
};

}  // namespace ledrin
