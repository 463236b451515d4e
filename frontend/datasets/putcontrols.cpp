#include "frontend/datasets/putcontrols.h"

#include <QLabel>
#include <QWidget>

namespace datasets {

void PutStatusPanelControls(QWidget* panel, QWidget* button, QWidget* clientEdit, QLabel* separator,
                            QWidget* dataSetEdit, unsigned char mode) {
  if (!panel || !button || !clientEdit || !separator || !dataSetEdit) return;
  auto parent = [panel](QWidget* w) {
    if (w->parentWidget() != panel) {
      bool visible = !w->isHidden();
      w->setParent(panel);
      w->setVisible(visible);
    }
  };
  parent(button);
  button->move(panel->width() - button->width() - 30, button->y());
  parent(clientEdit);
  clientEdit->move(10, clientEdit->y());
  parent(separator);
  separator->move(clientEdit->x() + clientEdit->width(), separator->y());
  parent(dataSetEdit);
  // Past the separator's whole width: it carries its own room either side of its text.
  dataSetEdit->move(separator->x() + separator->width(), dataSetEdit->y());
  QWidget* all[] = {button, clientEdit, separator, dataSetEdit};
  switch (mode) {
    case 0: button->move(button->x(), 5); break;
    case 1:
      for (QWidget* w : all) w->move(w->x(), panel->height() - w->height() - 5);
      break;
    case 2:
      // C++ division truncates toward zero, as the placement wants for controls taller than the panel.
      for (QWidget* w : all) w->move(w->x(), (panel->height() - w->height()) / 2);
      break;
    default: break;
  }
}

double OrderKeyAfter(double current, std::optional<double> next) { return next ? (current + *next) / 2 : current + 1; }

double OrderKeyOfCopy(db::Dataset& rows, const std::string& keyField) {
  const double current = rows.FieldByName(keyField).AsFloat();
  const db::Bookmark here = rows.GetBookmark();
  rows.Next();
  std::optional<double> next;
  if (!rows.Eof()) next = rows.FieldByName(keyField).AsFloat();
  rows.GotoBookmark(here);
  return OrderKeyAfter(current, next);
}

}  // namespace datasets
