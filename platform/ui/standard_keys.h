#pragma once
// The desktop's copy, paste and select-all keys for the grid or edit that has the focus, before a
// window's shortcut on the same key (the module commands use Ctrl+C and Ctrl+A). In a grid, copy
// takes the selected cells (else the current one) as tab-separated lines, and paste puts the
// clipboard's first cell into the current cell when it may be edited.

#include <QObject>

namespace ui {

class TStandardKeys : public QObject {
public:
  using QObject::QObject;
  // Watches every widget of the application.
  static void InstallFor(QObject* owner);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui
