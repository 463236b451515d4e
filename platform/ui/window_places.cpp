#include "platform/ui/window_places.h"

#include <typeinfo>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ui {

namespace {
const char* const kRestored = "porvexPlaceRestored";
const char* const kSubName = "porvexPlaceName";
const char* const kPlacing = "porvexPlacing";

QString ClassName(const QWidget& w) {
  const char* mangled = typeid(w).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    &std::free);
  return QString::fromLatin1(status == 0 && plain ? plain.get() : mangled);
}

QString TopKey(const QString& name) { return "windows/" + name; }
QString SubKey(const QString& name) { return "windows/mdi/" + name; }

bool IsPlainWindow(const QWidget& w) {
  const Qt::WindowType type = w.windowType();
  return w.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// A value is written only when it differs from the one kept: every write rewrites and syncs the
// settings file, and a window being shown moves and resizes many times over.
template <typename T>
void Keep(QSettings& settings, const QString& key, const T& value) {
  if (!settings.contains(key) || settings.value(key).value<T>() != value) settings.setValue(key, value);
}

void SaveSubWindow(const QMdiSubWindow& sub) {
  const QString name = sub.property(kSubName).toString();
  if (name.isEmpty()) return;
  QSettings settings;
  Keep(settings, SubKey(name) + "/maximized", sub.isMaximized());
  if (!sub.isMaximized() && !sub.isMinimized()) Keep(settings, SubKey(name) + "/rect", sub.geometry());
}
}  // namespace

void TWindowPlaces::InstallFor(QObject* owner) { qApp->installEventFilter(new TWindowPlaces(owner)); }

QString TWindowPlaces::PlaceName(const QWidget& window) {
  if (!IsPlainWindow(window) || qobject_cast<const QMainWindow*>(&window)) return {};
  if (!window.objectName().isEmpty()) return window.objectName();
  const QString name = ClassName(window);
  // A Qt class itself (a message box, a file dialog) places itself.
  return name.startsWith('Q') ? QString() : name;
}

void TWindowPlaces::ShowSubWindow(QMdiSubWindow& sub, const QString& name) {
  sub.setProperty(kSubName, name);
  // The moves and resizes of its placing are not kept one by one; where it ends up is.
  sub.setProperty(kPlacing, true);
  Place(sub, name);
  sub.setProperty(kPlacing, false);
  SaveSubWindow(sub);
}

void TWindowPlaces::Place(QMdiSubWindow& sub, const QString& name) {
  QSettings settings;
  const QRect rect = settings.value(SubKey(name) + "/rect").toRect();
  const bool maximized = settings.value(SubKey(name) + "/maximized", true).toBool();
  if (!maximized && rect.isValid()) {
    QRect room = sub.mdiArea() ? sub.mdiArea()->viewport()->rect() : rect;
    sub.setGeometry(rect.intersects(room) ? rect : QRect(QPoint(0, 0), rect.size()));
    sub.showNormal();
  } else {
    if (rect.isValid()) sub.setGeometry(rect);  // where it goes when restored
    sub.showMaximized();
  }
}

bool TWindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && type != QEvent::Resize &&
      type != QEvent::WindowStateChange)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(widget)) {
    if (sub->isVisible() && type != QEvent::Show && !sub->property(kPlacing).toBool()) SaveSubWindow(*sub);
    return false;
  }
  if (type != QEvent::Show && type != QEvent::Hide) return false;
  const QString name = PlaceName(*widget);
  if (name.isEmpty()) return false;
  if (type == QEvent::Hide) {
    if (!event->spontaneous()) {
      QSettings settings;
      Keep(settings, TopKey(name), widget->saveGeometry());
    }
  } else if (!widget->property(kRestored).toBool()) {
    widget->setProperty(kRestored, true);
    const QByteArray place = QSettings().value(TopKey(name)).toByteArray();
    if (!place.isEmpty()) widget->restoreGeometry(place);
  }
  return false;
}

}  // namespace ui
