#pragma once
// Every window of the application opens where it was when it was last closed, from one start to the
// next (QSettings, under "windows/"). A window is known by its object name, else by its class; Qt's
// own dialogs and message boxes, popups and main windows (which keep their own places) are left
// alone. An MDI child keeps its place in the MDI area and whether it was maximised.

#include <QObject>
#include <QString>

class QMdiSubWindow;
class QWidget;

namespace ui {

class TWindowPlaces : public QObject {
public:
  using QObject::QObject;
  // Watches every window of the application.
  static void InstallFor(QObject* owner);

  // Shows an MDI child where it was last closed; maximised when it was, or when it has no place yet.
  static void ShowSubWindow(QMdiSubWindow& sub, const QString& name);

  // The name a window's place is kept under; empty for a window whose place is not kept.
  static QString PlaceName(const QWidget& window);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  static void Place(QMdiSubWindow& sub, const QString& name);
};

}  // namespace ui
