#include "frontend/shell/contexthelp.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include "frontend/shell/data/help.h"
#include "platform/dialogs/dialogs.h"
#include "platform/help/help.h"

namespace shell {

bool ShowHelpForActiveForm(QWidget* window) {
  if (!window) window = QApplication::activeWindow();
  const std::string name = window ? window->window()->objectName().toStdString() : std::string();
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
