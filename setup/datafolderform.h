#pragma once
// TSetupfm, "Setup - Data Directory and Options": finds the data collections on disk, points the
// aliases at the folders chosen, and edits the suite's settings row (pxsetup.db). Started with
// "porvex" it is locked: the folders are shown and cannot be changed. The collection's database driver
// (STANDARD, tables in the folders; POSTGRESQL, tables on the server the server name names, the folders
// keeping its files) is shown from pxwdata and written to all its aliases by Apply.

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbedit.h"
#include "setup/context.h"
#include "setup/core/datafolders.h"

namespace setup {

// An editable folder chooser that tells when the user leaves it and when he picks an entry.
class TFolderCombo : public QComboBox {
public:
  explicit TFolderCombo(QWidget* parent = nullptr);
  std::function<void()> OnExit;
  std::function<void()> OnChange;
  bool Edited = false;  // the user typed or picked since it was last filled
  void SetEntries(const std::vector<std::string>& folders);
  std::string Text() const { return currentText().toStdString(); }
  void SetText(const std::string& text) { setEditText(QString::fromStdString(text)); }

protected:
  void focusOutEvent(QFocusEvent* event) override;
};

class TSetupfm : public QWidget {
public:
  explicit TSetupfm(TSetupContext& context, QWidget* parent = nullptr);

  // Controls, by the names the tests drive.
  TFolderCombo* TopLevelDataFolderCmb;
  TFolderCombo* AliasCmb;
  QPushButton* UserDirEd;
  TFolderCombo* SetupCmb;
  QPushButton* SetupEd;
  QLineEdit* SharedEd;
  QPushButton* SharedEdBtn;
  QLineEdit* ReportSetupEd;
  QPushButton* ReportSetupEdBtn;
  QComboBox* DriverCmb;
  QLineEdit* ServerNameEd;
  QPushButton* ApplyServerBtn;
  TFolderCombo* RNCmb;
  QPushButton* dirEditRN;
  ui::TDBComboBox* cmbFeedFormulationPackage;
  ui::TDBCheckBox* HerdChk;
  ui::TDBEdit* wwDBComboDlg1;
  QPushButton* wwDBComboDlg1Btn;
  ui::TDBCheckBox* AutoGraphChk;
  ui::TDBCheckBox* AutoForwardSeriesChk;
  ui::TDBCheckBox* ColorGraphOnScreenChk;
  ui::TDBCheckBox* ColorGraphPrintOutChk;

  bool LockedMode = false;
  bool Initialising = false;
  TFoundFolders FoundFolders;

  void RefreshFolderLists();
  // Points the aliases at folder (pxwdata with pxwreports go together), when it is a valid data folder,
  // not locked, and another folder than the first alias's. An error is shown and the choosers show the
  // aliases' real folders again.
  void PointAliasAt(const std::vector<std::string>& aliases, const std::string& folder);
  void ChangeDataFolder(const std::string& folder);
  void SelectEntryContaining(TFolderCombo* chooser, const std::string& subfolder);
  void TakeStandardSubfolder(QLineEdit* edit, const std::string& subfolder);
  void EnableAllControls(bool on);
  // Shows pxwdata's driver and server name.
  void ShowServer();
  std::string CurrentDataFolder();

  // Event handlers.
  void TopLevelDataFolderCmbChange();
  void AliasCmbChange();
  void AliasCmbExit();
  void SetupCmbExit();
  void RNCmbExit();
  void SharedEdExit();
  void ReportSetupEdExit();
  void UserDirEdClick();
  void SetupEdClick();
  void dirEditRNClick();
  void SharedEdCustomDlg();
  void ReportSetupEdCustomDlg();
  void wwDBComboDlg1CustomDlg();
  void HerdClick();
  void cmbFeedFormulationPackageCloseUp();
  void GraphRules();
  void DriverCmbChange();
  // Writes the driver and server name to the collection's aliases; a server name with a password, or
  // none for the server driver, is refused in an error box naming the field.
  void ApplyServerBtnClick();
  // Deactivated or closed: a changed settings row is posted.
  void PostOptions();

protected:
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void FillChooser(TFolderCombo* chooser, const std::string& table, const std::string& subpath, const std::string& top,
                   const std::string& alias);
  void ChooseFolderFor(TFolderCombo* chooser, const std::vector<std::string>& aliases);
  void CustomFolderFor(QLineEdit* edit, const std::string& alias);
  std::vector<QWidget*> AllControls() const;
  TSetupContext& ctx_;
};

}  // namespace setup
