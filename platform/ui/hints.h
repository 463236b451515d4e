#pragma once
// Hints: the short help text of a control, shown over it as a tooltip while the control's ShowHint is
// on, and in a status bar with automatic hints while the mouse is over it or it has the focus (whatever
// ShowHint says).

#include <QStatusBar>
#include <QString>
#include <QWidget>

namespace ui {

void SetHint(QWidget* control, const QString& hint);
QString Hint(const QWidget* control);
void SetShowHint(QWidget* control, bool show);
bool ShowHint(const QWidget* control);

// A status bar that shows the hint of the control last entered by the mouse or given the focus among
// the children of the widget it watches (AutoHint).
class TStatusBar : public QStatusBar {
public:
  explicit TStatusBar(QWidget* parent = nullptr);
  // Watches the widget and every child it has or gets.
  void Watch(QWidget* top);
  bool AutoHint = true;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* top_ = nullptr;
};

}  // namespace ui
