#include "setup/clearingforms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/dialogs/dialogs.h"
#include "platform/ui/field_link.h"

namespace setup {

TClearingTablesFM::TClearingTablesFM(QWidget* parent) : QWidget(parent) {
  setObjectName("ClearingTablesFM");
  setWindowTitle("Clearing Porvex Model Output Tables");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");
  auto* l = new QVBoxLayout(this);
  l->addWidget(Memo1, 1);
  l->addWidget(CloseBtn, 0, Qt::AlignHCenter);
  connect(CloseBtn, &QPushButton::clicked, this, [this] { close(); });
}

bool ConfirmEmptyPorvexTables() {
  return dialogs::MessageDlg(
             "Clear all records from Porvex model report tables ?\n"
             "This is useful when you have old runs which you no longer need.\n"
             "Your table definitions entered in setup will be unaffected and you can\n"
             "create new reports by simply running the model again.",
             dialogs::mtConfirmation, dialogs::mbOKCancel) == dialogs::mrOk;
}

bool ConfirmEmptyTarvixTables() {
  return dialogs::MessageDlg(
             "Clear all records from Tarvix report tables ?\n"
             "This is useful when you have old formulations which you no longer need.\n"
             "You can create new reports by simply running Tarvix again.",
             dialogs::mtConfirmation, dialogs::mbOKCancel) == dialogs::mrOk;
}

void EmptyAllPorvexReportTablesCommand(TSetupContext& ctx, TClearingTablesFM& progress) {
  progress.show();
  progress.raise();
  progress.Memo1->clear();
  progress.CloseBtn->setEnabled(false);
  if (ConfirmEmptyPorvexTables()) {
    ui::ShowingErrors([&] {
      TMiniModvarDMFM* mini = ctx.MiniDM();
      if (!mini) throw rtl::Exception("Unable to open the output table definitions (outputtable.db).");
      EmptyAllPorvexReportTables(mini->OutputTableTbl, [&](const std::string& line) {
        progress.Memo1->appendPlainText(QString::fromStdString(line));
      });
    });
  }
  progress.CloseBtn->setEnabled(true);
}

void EmptyAllTarvixReportTablesCommand(TReportTableUtility& utility) {
  if (!ConfirmEmptyTarvixTables()) return;
  ui::ShowingErrors([&] {
    if (utility.CheckTarvixTables())
      utility.EmptyTarvixTables();
    else
      dialogs::ShowMessage(
          "Unable to empty tarvix reports as some of these files appear to be in use. Please close "
          "any programs which may be accessing these files");
  });
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle("Utility for deleting all Porvex report files");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setPlainText(
      "Utility for deleting all Porvex report files : Use this when you want all existing reports to be removed. "
      "This differs from emptying report tables as this option deletes the actual report tables from disk, rather "
      "than just emptying them. This is also useful you are making major changes to the structure of reports. Using "
      "this utility you can erase all report tables and recreate the file structure using the \"Generate\" menu "
      "item.");
  auto* note = new QLabel("Remember to close Porvex first !", this);
  QFont f = note->font();
  f.setBold(true);
  note->setFont(f);
  CheckExclBtn = new QPushButton("Check for Exclusive Access to All Output Tables without Deleting", this);
  CheckExclBtn->setObjectName("CheckExclBtn");
  TarvixChk = new QCheckBox("Clear Results of Tarvix Formulations Also ?", this);
  TarvixChk->setObjectName("TarvixChk");
  DeleteAllBtn = new QPushButton("Delete All Porvex Output Tables and Clear List of Simulations", this);
  DeleteAllBtn->setObjectName("DeleteAllBtn");
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");
  auto* l = new QVBoxLayout(this);
  l->addWidget(Memo1, 1);
  l->addWidget(note);
  l->addWidget(CheckExclBtn);
  l->addWidget(TarvixChk);
  l->addWidget(DeleteAllBtn);
  l->addWidget(CloseBtn, 0, Qt::AlignRight);
  connect(CheckExclBtn, &QPushButton::clicked, this, [this] { CheckExclBtnClick(); });
  connect(DeleteAllBtn, &QPushButton::clicked, this, [this] { DeleteAllBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { close(); });
}

void TForm1::CheckExclBtnClick() {
  ui::ShowingErrors([&] { Utility.excl(); });
}

void TForm1::DeleteAllBtnClick() {
  ui::ShowingErrors([&] { Utility.DeleteAll(TarvixChk->isChecked()); });
}

}  // namespace setup
