#include "frontend/datasets/copyds.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/dialogs/dialogs.h"
#include "platform/ui/field_link.h"

namespace datasets {

TCopyDataSetDlg::TCopyDataSetDlg(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TCopyKind kind, QWidget* parent)
    : QDialog(parent), dm_(dm), memory_(memory), kind_(kind) {
  const bool optimiser = kind == TCopyKind::Optimiser;
  setObjectName(optimiser ? "TVXCopyDataSetfm" : "CopyDataSetfm");
  setWindowTitle("Copy Data Set");
  db::Table& source = optimiser ? dm.PiggeryTbl : dm.PorvexDataSet;
  db::Field& nameField = source.FieldByName(optimiser ? "Code" : "DATASET");

  DataSetLbl = Named(new QLabel("Data set:", this), "DataSetLbl");
  DataSetEd = Named(new QLineEdit(QString::fromStdString(nameField.AsString()), this), "DataSetEd");
  DataSetEd->setMaxLength(nameField.Size() > 0 ? nameField.Size() : 10);
  ClientLbl = Named(new QLabel("Client:", this), "ClientLbl");
  ClientCmb = Named(new QComboBox(this), "ClientCmb");
  OKBtn = Button(this, "OKBtn", "OK");
  OKBtn->setDefault(true);
  CancelBtn = Button(this, "CancelBtn", "Cancel");

  auto* grid = new QGridLayout(this);
  grid->addWidget(DataSetLbl, 0, 0);
  grid->addWidget(DataSetEd, 0, 1);
  grid->addWidget(ClientLbl, 1, 0);
  grid->addWidget(ClientCmb, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  grid->addLayout(buttons, 2, 0, 1, 2);

  const QString current = QString::fromStdString(dm.ClientTbl.FieldByName("ClientCode").AsString());
  if (MultiClientSetting(dm)) {
    const auto codes = ClientCodes();
    for (const auto& c : codes) ClientCmb->addItem(QString::fromStdString(c));
    ClientCmb->setEnabled(codes.size() > 1);
    ClientCmb->setCurrentIndex(ClientCmb->findText(current));
  } else {
    ClientCmb->addItem(current);
    ClientLbl->hide();
    ClientCmb->hide();
  }

  UpperCaseAsTyped(DataSetEd);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TCopyDataSetDlg::OKBtnClick() {
  const std::string name = DataSetEd->text().toStdString();
  const std::string client = ClientCmb->currentText().toStdString();
  const std::string taken = CopyNameTakenText(kind_, client, name);
  if (!taken.empty()) {
    dialogs::MessageBeep();
    dialogs::MessageDlg(taken, dialogs::mtError, dialogs::mbOK);
    DataSetEd->setFocus();
    return;
  }
  const auto cltNum = ClientNumberOf(client);
  if (!cltNum) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("There is no client " + client + " !", dialogs::mtError, dialogs::mbOK);
    return;
  }
  int64_t copied = 0;
  ui::ShowingErrors([&] {
    dialogs::HourglassCursor wait;
    copied = CopyCurrentDataSet(dm_, memory_, kind_, *cltNum, name);
  });
  if (!copied) {
    DataSetEd->setFocus();
    return;
  }
  newNumber_ = copied;
  const bool optimiser = kind_ == TCopyKind::Optimiser;
  db::Table& table = optimiser ? dm_.PiggeryTbl : dm_.PorvexDataSet;
  table.Locate(optimiser ? "TVNum" : "DSNum", {db::Variant(copied)});
  dialogs::MessageBeep();
  accept();
}

}  // namespace datasets
