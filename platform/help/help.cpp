#include "platform/help/help.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace help {

namespace {

HelpService* current = nullptr;

HelpWindow& DefaultWindow() {
  static HelpWindow window;
  return window;
}

}  // namespace

HelpService* SetHelpService(HelpService* service) {
  HelpService* previous = current;
  current = service;
  return previous;
}

HelpService& CurrentHelpService() { return current ? *current : DefaultWindow(); }

HelpWindow::HelpWindow() = default;

HelpWindow::~HelpWindow() { delete window_; }

QWidget* HelpWindow::Window() const { return window_; }

void HelpWindow::ShowPage(const std::string& path, const std::string& anchor, const std::string& title) {
  if (!window_) {
    window_ = new QWidget(nullptr, Qt::Window);
    window_->setObjectName("HelpViewer");
    window_->resize(720, 560);
    browser_ = new QTextBrowser(window_);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
  }
  window_->setWindowTitle(QString::fromStdString(title.empty() ? "Porvex Help" : "Porvex Help - " + title));
  const QString file = QString::fromStdString(path);
  if (QFileInfo(file).isFile()) {
    QUrl url = QUrl::fromLocalFile(file);
    if (!anchor.empty()) url.setFragment(QString::fromStdString(anchor));
    browser_->setSource(url);
  } else {
    browser_->setHtml("<p>The help page " + file.toHtmlEscaped() + " could not be found.</p>");
  }
  window_->show();
  window_->raise();
}

}  // namespace help
