#pragma once
// The dialogs the three reference list screens share, one design for buyers, climates and genotypes
// with their captions and messages: copy the current item under a new code, delete it (or only view
// the data sets that use it, and move them to another item), export chosen items to a folder, and
// import items from a folder under destination codes the user may change. TRefListForm is the
// screens' base: the base form whose edited tables are posted when it is left or closed.

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "frontend/datasets/refitems.h"
#include "frontend/shell/qvform.h"
#include "platform/ui/lists.h"

namespace datasets {

class TRefListForm : public shell::TqvForm {
public:
  explicit TRefListForm(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  std::vector<db::Dataset*> EditedTables;
  bool PostEditedTables();

protected:
  void changeEvent(QEvent* event) override;
  bool CloseQuery() override;
};

class TCopyRefItemDlg : public QDialog {
public:
  TCopyRefItemDlg(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TRefItem item, QWidget* parent = nullptr);
  QLabel* CopyLbl;
  QLineEdit* CodeEdt;
  QPushButton *OKBtn, *CancelBtn;
  void OKBtnClick();
  bool Copied() const { return copied_; }

private:
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
  TRefItem item_;
  bool copied_ = false;
};

class TDeleteRefItemDlg : public QDialog {
public:
  TDeleteRefItemDlg(shell::TPORVEXDMFM& dm, TRefItem item, bool deleteMode, QWidget* parent = nullptr);
  QLabel *ItemLbl, *CodeLbl, *NoteLbl;
  ui::TStringGrid* DataSetsGrid;
  QComboBox* OtherCmb;
  QPushButton *DeleteBtn, *ReassignBtn, *CloseBtn;
  // Run before the item is deleted (the climate screen's day filter switched off).
  std::function<void()> BeforeDelete;

  void Fill();
  void DeleteBtnClick();
  void ReassignBtnClick();
  bool Deleted() const { return deleted_; }

private:
  shell::TPORVEXDMFM& dm_;
  TRefItem item_;
  bool deleteMode_;
  bool deleted_ = false;
  std::vector<TReferringDataSet> refs_;
};

// The export dialog: the two-list chooser with the output folder above it.
class TExportfm : public ui::TDualListDlg {
public:
  TExportfm(shell::TPORVEXDMFM& dm, TRefItem item, const QString& caption, QWidget* parent = nullptr);
  ~TExportfm() override;
  QLineEdit* OutputDirEdt;
  QPushButton* BrowseBtn;
  QProgressBar* ProgressBar;
  QLabel* FileLbl;
  void OKBtnClick();

private:
  shell::TPORVEXDMFM& dm_;
  TRefItem item_;
};

class TImpRefItemsDlg : public QDialog {
public:
  TImpRefItemsDlg(shell::TPORVEXDMFM& dm, TRefItem item, QWidget* parent = nullptr);
  ~TImpRefItemsDlg() override;
  QLineEdit* FolderEdt;
  QPushButton *BrowseBtn, *ChangeDestBtn, *OkBtn, *CancelBtn;
  ui::TCheckListBox* ItemsList;
  QLabel *LegendLbl, *NoteLbl;

  // The folder's items listed, after its checks; false when refused.
  bool ChooseFolder(const std::string& folder);
  void ChangeDestBtnClick();
  void OkBtnClick();
  // Whether an item's destination names an item of the user's list (drawn with the marker).
  bool Marked(int index) const;
  bool Imported() const { return imported_; }

private:
  bool SourceLocked(int index) const;
  void ShowMarker(int index);
  void UpdateButtons();
  shell::TPORVEXDMFM& dm_;
  TRefItem item_;
  std::string alias_, folder_;
  bool imported_ = false;
};

}  // namespace datasets
