#include "frontend/shell/contexthelp.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QWidget>

#include "frontend/shell/data/help.h"
#include "platform/dialogs/dialogs.h"
#include "platform/help/help.h"

namespace shell {

namespace {

// The screen in front: the active child of a main window's screen area, else the window itself.
QWidget* ScreenInFront(QWidget* window) {
  if (!window) return nullptr;
  window = window->window();
  if (auto* area = window->findChild<QMdiArea*>())
    if (QMdiSubWindow* child = area->activeSubWindow(); child && child->widget()) return child->widget();
  return window;
}

}  // namespace

bool ShowHelpForActiveForm(QWidget* window) {
  window = ScreenInFront(window ? window : QApplication::activeWindow());
  const std::string name = window ? window->objectName().toStdString() : std::string();
  const auto topic = FindHelpTopic(name);
  const auto page = topic ? HelpTopicPage(*topic) : std::nullopt;
  if (!page) {
    dialogs::MessageDlg("Help topic not found !", dialogs::mtWarning, dialogs::mbOK);
    return false;
  }
  help::CurrentHelpService().ShowPage(page->path, page->anchor, topic->title);
  return true;
}

void InstallContextHelpKey(QWidget* owner) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), owner);
  key->setObjectName("ContextHelpKey");
  key->setContext(Qt::ApplicationShortcut);
  QObject::connect(key, &QShortcut::activated, owner, [] {
    try {
      ShowHelpForActiveForm();
    } catch (const std::exception& e) {
      dialogs::MessageDlg(e.what(), dialogs::mtError, dialogs::mbOK);
    }
  });
}

}  // namespace shell
