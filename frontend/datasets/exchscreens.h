#pragma once
// The growth-model data sets' exchange dialogs: TExportDatasetfm ("Export Data Sets": the current
// client's data sets chosen on the "Data set" page, the climates, buyers and genotypes they use shown
// on the other pages, written into an output folder) and TImpDataSetfm ("Import Data Sets": the data
// sets of an exchange folder, each under a destination name the user may change, imported into a
// chosen client). TExchangeImportDlg is what the import dialogs of exchange folders share: the
// folder, the two-column check list with its marker, "Change destination" and the checks of OK.

#include <functional>
#include <string>

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "platform/ui/lists.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// What the export dialogs share: the dual list with the output folder above it (the user's export
// folder, kept again when the dialog closes), its browse button and the export's progress.
class TExportListDlg : public ui::TDualListDlg {
public:
  ~TExportListDlg() override;
  QLineEdit* DirToSave = nullptr;
  QPushButton* BrowseBtn = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* fileNamelb = nullptr;
  bool Exported() const { return exported_; }

protected:
  TExportListDlg(shell::TPORVEXDMFM& dm, QWidget* parent);
  // Builds the folder's row at the top of the dialog; leading adds controls before the folder.
  void AddFolderRow(const std::function<void(QWidget* top, QHBoxLayout* row)>& leading = {});
  shell::TPORVEXDMFM& dm_;
  bool exported_ = false;
};

class TExportDatasetfm : public TExportListDlg {
public:
  explicit TExportDatasetfm(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  QComboBox* ComboBox1;
  void ComboBox1Change();
  void OKBtnClick();

private:
  std::vector<std::string> Chosen() const;
  std::vector<std::string> chosen_;
  int lastPage_ = 0;
};

class TExchangeImportDlg : public QDialog {
public:
  // width: the name column's width W; prompt: the change-destination question.
  TExchangeImportDlg(shell::TPORVEXDMFM& dm, const char* caption, const char* legend, const char* prompt,
                     QWidget* parent = nullptr);
  ~TExchangeImportDlg() override;
  QLineEdit* ImportDirectory;
  QPushButton *BrowseBtn, *ChDestBtn, *OkBtn, *CancelBtn;
  ui::TCheckListBox* ListBox;
  QLabel *Label4, *Label5, *labTimeDate;

  // The folder's tables checked and its items listed; false, with the reason shown, when refused.
  bool ChooseFolder(const std::string& folder);
  void ChDestBtnClick();
  void OkBtnClick();
  // Whether an item's destination is already a data set of the destination (drawn with the marker).
  bool Marked(int index) const;
  void ShowMarkers();
  bool Imported() const { return imported_; }

protected:
  // The tables the folder must hold, in the order they are checked.
  virtual std::vector<std::string> RequiredTables() const = 0;
  // The list's width and its items (names of the folder's data sets); the labels set.
  virtual int LoadItems(std::vector<std::string>& names) = 0;
  virtual bool DestinationTaken(const std::string& name) const = 0;
  // The chosen items imported (source, destination); raises what failed.
  virtual void Import(const std::vector<std::pair<std::string, std::string>>& chosen) = 0;
  // The stored import folder taken at once when it holds the first required table; called last by
  // the dialogs' constructors.
  void Start();
  // What "No" to the replace question does: the import list of the growth model closes.
  bool closeOnNo_ = false;
  shell::TPORVEXDMFM& dm_;
  std::string alias_, folder_;
  int width_ = 10;

private:
  void UpdateButtons();
  std::string prompt_;
  bool imported_ = false;
};

class TImpDataSetfm : public TExchangeImportDlg {
public:
  explicit TImpDataSetfm(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  QComboBox* ClientListCmb;

protected:
  std::vector<std::string> RequiredTables() const override;
  int LoadItems(std::vector<std::string>& names) override;
  bool DestinationTaken(const std::string& name) const override;
  void Import(const std::vector<std::pair<std::string, std::string>>& chosen) override;
};

// The checks before an export writes into a folder: something chosen, not a folder an alias names,
// and a folder holding an export already (markerTable) replaced only when the user says so; each
// refusal with its message.
bool ExportFolderAccepted(bool nothingChosen, const std::string& folder, const std::string& markerTable);

// Registers the exchange dialogs: the data set list's ("TImportDataSetsDlg", "TExportDataSetsDlg") and
// the optimiser data sets' ("TTvxExportfm", "TTVXImpDsfm", "TTvxAttachDsfm", "TTvxUpdFromHerdfm").
void RegisterExchangeScreens();

}  // namespace datasets
