#include "platform/ui/standard_keys.h"

#include <map>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

bool IsStandardKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) || key.matches(QKeySequence::SelectAll);
}

bool TakesStandardKeys(const QWidget* w) {
  if (!w) return false;
  if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w) ||
      qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
      qobject_cast<const QAbstractSpinBox*>(w))
    return true;
  const auto* combo = qobject_cast<const QComboBox*>(w);
  return combo && combo->isEditable();
}

void CopyCells(const QAbstractItemView& view) {
  QModelIndexList cells = view.selectionModel() ? view.selectionModel()->selectedIndexes() : QModelIndexList{};
  if (cells.isEmpty() && view.currentIndex().isValid()) cells.push_back(view.currentIndex());
  if (cells.isEmpty()) return;
  std::map<int, std::map<int, QString>> rows;
  for (const QModelIndex& i : cells) rows[i.row()][i.column()] = i.data(Qt::DisplayRole).toString();
  QStringList lines;
  for (const auto& [row, columns] : rows) {
    QStringList line;
    for (const auto& [column, text] : columns) line << text;
    lines << line.join('\t');
  }
  QGuiApplication::clipboard()->setText(lines.join('\n'));
}

void PasteCell(QAbstractItemView& view) {
  const QModelIndex current = view.currentIndex();
  if (!current.isValid() || !(current.flags() & Qt::ItemIsEditable)) return;
  const QString text = QGuiApplication::clipboard()->text().section('\n', 0, 0).section('\t', 0, 0);
  view.edit(current);
  for (QWidget* editor : view.viewport()->findChildren<QWidget*>()) {
    if (!editor->isVisible()) continue;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->isEditable())
      combo->setCurrentText(text);
    else
      continue;
    return;
  }
}

}  // namespace

void TStandardKeys::InstallFor(QObject* owner) { qApp->installEventFilter(new TStandardKeys(owner)); }

bool TStandardKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  auto* key = static_cast<QKeyEvent*>(event);
  if (!widget || widget != QApplication::focusWidget() || !TakesStandardKeys(widget) || !IsStandardKey(*key))
    return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // the key goes to the widget, not to a shortcut
    return true;
  }
  auto* view = qobject_cast<QAbstractItemView*>(widget);
  if (!view) return false;
  if (key->matches(QKeySequence::Copy)) {
    CopyCells(*view);
    return true;
  }
  if (key->matches(QKeySequence::Paste)) {
    PasteCell(*view);
    return true;
  }
  return false;  // select all: the view's own
}

}  // namespace ui
