#pragma once
// TfrmBDESettings, "Database Engine Settings": the engine's seven settings (engine_settings.h)
// each with its label, edit and recommendation, filled when the form is shown, with one warning when a
// value falls short of its recommendation. OK writes them and closes; Cancel closes without writing.
// OK refuses, naming the edit and writing nothing, a numeric edit that holds neither a whole number nor
// nothing (nothing: the engine's default), and a NET Directory that is not an existing folder.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
};

}  // namespace dbsettings
