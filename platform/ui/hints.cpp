#include "platform/ui/hints.h"

#include <QApplication>
#include <QEvent>

namespace ui {

namespace {
constexpr const char* kHint = "porvexHint";
constexpr const char* kShowHint = "porvexShowHint";

void Apply(QWidget* control) { control->setToolTip(ShowHint(control) ? Hint(control) : QString()); }
}  // namespace

void SetHint(QWidget* control, const QString& hint) {
  control->setProperty(kHint, hint);
  Apply(control);
}

QString Hint(const QWidget* control) { return control->property(kHint).toString(); }

void SetShowHint(QWidget* control, bool show) {
  control->setProperty(kShowHint, show);
  Apply(control);
}

bool ShowHint(const QWidget* control) {
  QVariant v = control->property(kShowHint);
  return !v.isValid() || v.toBool();
}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {}

void TStatusBar::Watch(QWidget* top) {
  top_ = top;
  // Events of every widget pass the application; only those of the watched widget's children count.
  qApp->installEventFilter(this);
}

bool TStatusBar::eventFilter(QObject* watched, QEvent* event) {
  // The hint follows the mouse and the focus alike, so a control reached by Tab shows its own.
  if (!AutoHint || !top_ || (event->type() != QEvent::Enter && event->type() != QEvent::FocusIn)) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (w != top_ && !top_->isAncestorOf(w))) return false;
  for (QWidget* c = w; c; c = c == top_ ? nullptr : c->parentWidget()) {
    QString hint = Hint(c);
    if (!hint.isEmpty()) {
      showMessage(hint);
      return false;
    }
  }
  clearMessage();
  return false;
}

}  // namespace ui
