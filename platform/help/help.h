#pragma once
// Help pages: HTML files shown in a help window, behind one interface, so the programs show them on
// screen and tests see which page was asked for.

#include <string>
#include <vector>

class QTextBrowser;
class QWidget;

namespace help {

class HelpService {
public:
  virtual ~HelpService() = default;
  // Shows the page (a file) at the anchor (empty: its top). A page that is not there is said so in the
  // help window itself.
  virtual void ShowPage(const std::string& path, const std::string& anchor, const std::string& title) = 0;
};

// The service in use; null restores the default, a help window of the program's own. Returns the
// previous service.
HelpService* SetHelpService(HelpService* service);
HelpService& CurrentHelpService();

class HelpServiceScope {
public:
  explicit HelpServiceScope(HelpService& service) : previous_(SetHelpService(&service)) {}
  ~HelpServiceScope() { SetHelpService(previous_); }
  HelpServiceScope(const HelpServiceScope&) = delete;
  HelpServiceScope& operator=(const HelpServiceScope&) = delete;

private:
  HelpService* previous_;
};

// One help window (objectName "HelpViewer"), made on first use and shown again for every page.
class HelpWindow : public HelpService {
public:
  HelpWindow();
  ~HelpWindow() override;
  void ShowPage(const std::string& path, const std::string& anchor, const std::string& title) override;
  QWidget* Window() const;
  QTextBrowser* Browser() const { return browser_; }

private:
  QWidget* window_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

// For tests: every page asked for, in order.
class RecordingHelp : public HelpService {
public:
  struct Shown {
    std::string path, anchor, title;
  };
  void ShowPage(const std::string& path, const std::string& anchor, const std::string& title) override {
    shown.push_back({path, anchor, title});
  }
  std::vector<Shown> shown;
};

}  // namespace help
