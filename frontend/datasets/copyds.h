#pragma once
// The two "Copy Data Set" dialogs: the current growth-model data set (TCopyDataSetfm, opened from
// the data set list) or optimiser data set (TTVXCopyDataSetfm) copied under the name typed, for the
// client chosen when the settings allow more than one.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frontend/datasets/dscopy.h"

namespace datasets {

class TCopyDataSetDlg : public QDialog {
public:
  QLabel *DataSetLbl, *ClientLbl;
  QLineEdit* DataSetEd;
  QComboBox* ClientCmb;
  QPushButton *OKBtn, *CancelBtn;

  // Refuses a name the client has; else copies, makes the copy current when it is in view, and closes.
  void OKBtnClick();
  // The copy's number once made, 0 before.
  int64_t NewNumber() const { return newNumber_; }

protected:
  TCopyDataSetDlg(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TCopyKind kind, QWidget* parent);

private:
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
  TCopyKind kind_;
  int64_t newNumber_ = 0;
};

class TCopyDataSetfm : public TCopyDataSetDlg {
public:
  TCopyDataSetfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent = nullptr)
      : TCopyDataSetDlg(dm, memory, TCopyKind::GrowthModel, parent) {}
};

class TTVXCopyDataSetfm : public TCopyDataSetDlg {
public:
  TTVXCopyDataSetfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent = nullptr)
      : TCopyDataSetDlg(dm, memory, TCopyKind::Optimiser, parent) {}
};

}  // namespace datasets
