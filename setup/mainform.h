#pragma once
// TMainFM, "PORVEX Setup": the setup program's main window. Its menus open the configuration screens
// as child windows; the NC menu is enabled exactly while the feed-formulation package is "NC". Each
// menu command is an action named after its handler, so tests trigger it by name; a command whose
// screen is not built yet is disabled.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>

#include "setup/context.h"

namespace setup {

class TSetupfm;
class TClearingTablesFM;
class TForm1;
class TfrmAboutSETUP;
class TPleaseWait;

class TMainFM : public QMainWindow {
public:
  explicit TMainFM(TSetupContext& context, QWidget* parent = nullptr);
  ~TMainFM() override;

  QMdiArea* MdiArea;
  QMenu* NCMenu;
  // The menu command bound to a handler ("selectdatadirectorymenu", "Edit2Click", ...); null when none.
  QAction* Action(const std::string& handler) const;

  TSetupfm* Setupfm() const { return setupfm_; }
  TClearingTablesFM* ClearingTablesFM() const { return clearing_; }
  TForm1* Form1() const { return form1_; }
  TfrmAboutSETUP* About() const { return about_; }

  void UpdateNCMenus();
  // Shows a child screen: a minimised one maximised first, then shown and brought to the front.
  void ShowChild(QWidget* screen, bool maximise = false);
  // The child window that holds a screen; null when the screen is not a child.
  QMdiSubWindow* ChildWindow(QWidget* screen) const;

  void selectdatadirectorymenu();

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  QAction* AddCommand(QMenu* menu, const char* caption, const char* handler, std::function<void()> run,
                      const char* hint = nullptr);
  QMdiSubWindow* AddChild(QWidget* screen);
  TSetupContext& ctx_;
  std::map<std::string, QAction*> actions_;
  std::map<QWidget*, QMdiSubWindow*> children_;
  TSetupfm* setupfm_ = nullptr;
  TClearingTablesFM* clearing_ = nullptr;
  TForm1* form1_ = nullptr;
  TfrmAboutSETUP* about_ = nullptr;
  std::unique_ptr<TPleaseWait> pleaseWait_;
  bool shownOnce_ = false;
};

}  // namespace setup
