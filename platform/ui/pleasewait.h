#pragma once
// The "Please wait..." window: a message shown and painted at once while a long step runs; the
// caller hides it.

#include <string>

#include <QWidget>

class QLabel;

namespace ui {

class TPleaseWaitWindow : public QWidget {
public:
  explicit TPleaseWaitWindow(QWidget* parent = nullptr);
  void Display(const std::string& message);
  QLabel* Message() const { return labmessage_; }

private:
  QLabel* labmessage_;
};

}  // namespace ui
