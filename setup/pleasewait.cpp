#include "setup/pleasewait.h"

#include <QApplication>
#include <QVBoxLayout>

namespace setup {

TPleaseWait::TPleaseWait(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("frmPleaseWait");
  setWindowTitle("Please wait...");
  labmessage = new QLabel(this);
  labmessage->setObjectName("labmessage");
  QFont f = labmessage->font();
  f.setBold(true);
  labmessage->setFont(f);
  labmessage->setWordWrap(true);
  auto* l = new QVBoxLayout(this);
  l->addWidget(labmessage);
  resize(360, 90);
}

void TPleaseWait::Display(const std::string& message) {
  labmessage->setText(QString::fromStdString(message));
  show();
  repaint();
  QApplication::processEvents();
}

}  // namespace setup
