#pragma once
// The windows that get rid of old results: the progress window of Empty All Porvex Report Tables, the
// two commands' confirmations, and the deletion utility "Utility for deleting all Porvex report files".

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "setup/context.h"
#include "setup/core/clearing.h"

namespace setup {

// "Clearing Porvex Model Output Tables": a memo and a Close button.
class TClearingTablesFM : public QWidget {
public:
  explicit TClearingTablesFM(QWidget* parent = nullptr);
  QPlainTextEdit* Memo1;
  QPushButton* CloseBtn;
};

// The two confirmations, answered through the dialog service (OK or Cancel).
bool ConfirmEmptyPorvexTables();
bool ConfirmEmptyTarvixTables();

// Menu "&Empty All Porvex Report Tables  ": the progress window, the confirmation, the emptying.
void EmptyAllPorvexReportTablesCommand(TSetupContext& ctx, TClearingTablesFM& progress);
// Menu "Empty all &Tarvix Report Tables".
void EmptyAllTarvixReportTablesCommand(TReportTableUtility& utility);

class TForm1 : public QWidget {
public:
  explicit TForm1(QWidget* parent = nullptr);
  TReportTableUtility Utility;
  QPlainTextEdit* Memo1;
  QPushButton* CheckExclBtn;
  QCheckBox* TarvixChk;
  QPushButton* DeleteAllBtn;
  QPushButton* CloseBtn;
  void CheckExclBtnClick();
  void DeleteAllBtnClick();
};

}  // namespace setup
