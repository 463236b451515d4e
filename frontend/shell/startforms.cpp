#include "frontend/shell/startforms.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "frontend/shell/contexthelp.h"
#include "frontend/shell/data/cleanup.h"
#include "frontend/shell/splash_picture.h"
#include "platform/dialogs/dialogs.h"

namespace shell {

namespace {

// The picture, drawn beforehand (scripts/splash-picture.cpp): drawing its text at each start loaded
// two fonts for it alone, and laying it out as styled rich text cost more than the rest of the
// window's show.
QPixmap SplashPicture() {
  QImage image(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
  const uint32_t back = kSplashBackground;
  image.fill(QColor::fromRgb(0xff000000u | back));
  const int channels[] = {int(back >> 16) & 0xff, int(back >> 8) & 0xff, int(back) & 0xff};
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  const int stride = int(image.bytesPerLine() / sizeof(QRgb));
  int at = 0;
  for (const auto& [length, alpha] : kSplashRuns) {
    if (alpha != 0) {
      // White over the background by the text's coverage.
      int mixed[3];
      for (int c = 0; c < 3; ++c) mixed[c] = channels[c] + (255 - channels[c]) * alpha / 255;
      const QRgb colour = qRgb(mixed[0], mixed[1], mixed[2]);
      for (int i = 0; i < length; ++i) {
        const int pixel = at + i;
        pixels[pixel / kSplashWidth * stride + pixel % kSplashWidth] = colour;
      }
    }
    at += length;
  }
  return QPixmap::fromImage(image);
}

}  // namespace

TfrmSplash::TfrmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  setWindowTitle("Porvex version 4");
  setFixedSize(kSplashWidth, kSplashHeight);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(SplashPicture());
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
