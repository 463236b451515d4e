#pragma once
// A push button with its form's control name, so that tests and handlers find it by name.

#include <QPushButton>

namespace ui {

inline QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  if (hint) b->setToolTip(hint);
  return b;
}

}  // namespace ui
