#include "frontend/shell/startforms.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "frontend/shell/contexthelp.h"
#include "frontend/shell/data/cleanup.h"
#include "platform/dialogs/dialogs.h"

namespace shell {

TfrmSplash::TfrmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setWindowTitle("Porvex version 4");
  setFixedSize(582, 383);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setText(
      "<div style='font-size:40pt;font-weight:bold'>PORVEX</div>"
      "<div style='font-size:14pt'>version 4</div>");
  Image1->setStyleSheet("background:#1f4e79;color:white");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Image1);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

TfrmTableCleanup::TfrmTableCleanup(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmTableCleanup");
  setWindowTitle("Table Cleanup");
  resize(304, 176);
  Button1 = new QPushButton("Investigate Porvex records", this);
  Button1->setObjectName("Button1");
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addWidget(Button1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(CloseBtn);
  layout->addLayout(row);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmTableCleanup::Button1Click() {
  try {
    InvestigatePorvexRecords();
  } catch (const std::exception& e) {
    dialogs::MessageDlg(e.what(), dialogs::mtError, dialogs::mbOK);
  }
}

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form3");
  for (db::Query* q : {&Query1, &Query2}) {
    q->RequestLive = true;
    q->SQL.Add("select Simnum, DSNum, LastRunStamp, Lock from simulations.db");
    q->SQL.Add("where (Lock is null) or (Lock <> true) order by LastRunStamp");
    q->Open();
  }
  DBGrid1 = new ui::TDBGrid(this);
  DBGrid1->setObjectName("DBGrid1");
  DBGrid1->SetDataSource(&DataSource1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DBGrid1);
}

}  // namespace shell
