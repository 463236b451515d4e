#pragma once
// TfrmPleaseWait, "Please wait...": a small window with one bold label, shown (not modal) during long
// steps and hidden when they end.

#include <QLabel>
#include <QWidget>

#include "setup/core/minimodvardm.h"

namespace setup {

class TPleaseWait : public QWidget, public TPleaseWaitView {
public:
  explicit TPleaseWait(QWidget* parent = nullptr);
  void Display(const std::string& message) override;
  void HideNotice() override { hide(); }
  QLabel* labmessage;
};

}  // namespace setup
