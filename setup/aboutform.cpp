#include "setup/aboutform.h"

#include <filesystem>

#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>

#include "platform/rtl/files.h"
#include "setup/core/porvexreg.h"

namespace setup {

namespace {
std::string ProgramFile() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}
}  // namespace

TfrmAboutSETUP::TfrmAboutSETUP(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("frmAboutSETUP");
  setWindowTitle("About Porvex SETUP");
  panel_ = new QFrame(this);
  panel_->setObjectName("Panel1");
  static_cast<QFrame*>(panel_)->setFrameShape(QFrame::StyledPanel);
  auto* big = new QLabel("Porvex", panel_);
  big->setObjectName("labPorvex");
  QFont f = big->font();
  f.setPointSize(28);
  f.setBold(true);
  big->setFont(f);
  labVersion = new QLabel(panel_);
  labVersion->setObjectName("labVersion");
  labNotice = new QLabel(panel_);
  labNotice->setObjectName("labNotice");
  labProduct = new QLabel(panel_);
  labProduct->setObjectName("labProduct");
  auto* pl = new QGridLayout(panel_);
  pl->addWidget(big, 0, 0, 1, 2, Qt::AlignCenter);
  pl->addWidget(labVersion, 1, 0, 1, 2, Qt::AlignCenter);
  pl->addWidget(labNotice, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
  pl->addWidget(labProduct, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  panel_->setMinimumSize(420, 220);
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");
  auto* l = new QGridLayout(this);
  l->addWidget(panel_, 0, 0);
  l->addWidget(CloseBtn, 1, 0, Qt::AlignRight);
  connect(CloseBtn, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmAboutSETUP::showEvent(QShowEvent* event) {
  labNotice->setText(
      QString::fromStdString("Copyright (c) 1996-" + FileDateYear(ProgramFile()) + " the Porvex developers"));
  labProduct->setText("Porvex 4.0.6");
  resize(panel_->width() + 35, panel_->height() + 90);
  labVersion->setText(QString::fromStdString("SETUP v " + ReadPorvexRegString("SetupBuildVersion")));
  QWidget::showEvent(event);
}

}  // namespace setup
