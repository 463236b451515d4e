#pragma once
// TfrmBDESettings, "Database Engine Settings": the engine's seven settings (engine_settings.h)
// each with its label, edit and recommendation, filled when the form is shown, with one warning when a
// value falls short of its recommendation. OK writes them and closes; Cancel closes without writing.
// OK refuses, naming the edit and writing nothing, a numeric edit that holds neither a whole number nor
// nothing (nothing: the engine's default), and a NET Directory that is not an existing folder.
// Below them, the database aliases: each one's driver (STANDARD or POSTGRESQL) and server name, shown
// for the alias chosen and written on OK with the settings, in one write of the alias file; a server
// name with a password in it, or a POSTGRESQL alias without one, is refused naming the alias.

#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/db/aliases.h"

namespace dbsettings {

class TfrmBDESettings : public QDialog {
public:
  explicit TfrmBDESettings(QWidget* parent = nullptr);

  QLineEdit* edtSharedMemSize;
  QLineEdit* edtMinBufferSize;
  QLineEdit* edtMaxBufferSize;
  QLineEdit* edtMemSize;
  QLineEdit* edtLowMem;
  QLineEdit* edtMaxFileHandles;
  QLineEdit* edtNetDir;
  QComboBox* cmbAlias;
  QComboBox* cmbDriver;
  QLineEdit* edtAliasPath;  // read-only: where the alias's tables, or its local files, are
  QLineEdit* edtServerName;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  void FormShow();
  void btnOKClick();
  void btnCancelClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The six system edits in the order of EngineSystemSettings().
  QLineEdit* SystemEdit(size_t i) const;
  QLabel* captions_[7] = {};
  // The aliases as read when the form was shown, and as edited since.
  std::vector<db::AliasInfo> shownAliases_, aliases_;
  int aliasShown_ = -1;
  void ShowAlias(int index);
  void KeepAliasEdits();
  void DriverChanged();
};

}  // namespace dbsettings
