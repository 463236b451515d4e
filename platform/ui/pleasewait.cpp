#include "platform/ui/pleasewait.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui {

TPleaseWaitWindow::TPleaseWaitWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmPleaseWait");
  setWindowTitle("Please wait...");
  labmessage_ = new QLabel(this);
  labmessage_->setObjectName("labmessage");
  (new QVBoxLayout(this))->addWidget(labmessage_);
}

void TPleaseWaitWindow::Display(const std::string& message) {
  labmessage_->setText(QString::fromStdString(message));
  show();
  repaint();
}

}  // namespace ui
