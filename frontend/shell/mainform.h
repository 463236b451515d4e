#pragma once
// TpxwMainForm: the front end's main window, a frame in which every screen opens as a child window.
// It offers the modules (clients, the growth model, the feeds, the optimiser, NC) by swapping its whole
// menu bar, holds the tool bar and the run commands, follows what the data modules tell it, and asks
// before the program ends. Every command first saves the pending edits of all tables.
//
// Controls are named for tests: the menu bars PorvexModelMenu, TarVixMenu, ClientMenu, PXDietsMenu,
// NCMenu and the pop-up RunMenu; each item by its bar's prefix (px, tv, cl, fd, nc), its menu's and
// its own caption without "&" and blanks ("pxEditDataSetList", "tvReportsAllReports",
// "pxModuleTarvix", "RunPorvex"); the tool buttons tbClients, tbPorvex, tbTarvix, tbFeeds, tbRun,
// tbPorvexReports, tbTarvixReports, tbPorvexGraphs, tbTarvixGraphs.

#include <map>
#include <memory>
#include <set>
#include <string>

#include <QMainWindow>
#include <QPointer>

#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/runprotocol.h"
#include "frontend/shell/runviews.h"
#include "frontend/shell/screens.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QToolButton;

namespace shell {

// The settings key under which the main window's size and place are kept from one start to the next.
inline constexpr const char* kMainWindowPlace = "windows/pxwMainForm";

enum class TModule { Clients, PorvexModel, Tarvix, PXDiets, NC };

class TpxwMainForm : public QMainWindow {
public:
  // The window is made before the data modules (the start makes it first); SetModules gives it them.
  // It joins the program's context as its main window.
  explicit TpxwMainForm(TAppContext& app, QWidget* parent = nullptr);
  TpxwMainForm(TAppContext& app, const TRunModules& modules, QWidget* parent = nullptr);
  ~TpxwMainForm() override;
  void SetModules(const TRunModules& modules);
  // Called at the end of the first show (the start hides its splash there).
  std::function<void()> OnFirstShown;

  // The modules: the caption and menu bar of each, after saving all tables.
  void selectclientmenu();
  void selectporvexmodelmenu();
  void selecttarvixmenu();
  void selectPXDietsMenu();
  void selectNCMenu();
  TModule Module() const { return module_; }
  QMenuBar* MenuBarOf(TModule module);

  // Opens a registered screen, or brings its open window to the front; null when it is not registered.
  QWidget* OpenScreen(const std::string& className);
  // The open window of a screen; null when it is closed.
  QWidget* ScreenWindow(const std::string& className) const;
  QMdiArea* MdiArea() const { return mdi_; }
  // Destroys every open screen at once (the data modules they follow may go next).
  void CloseScreens();
  // Runs a registered dialog modally (a window that is no dialog is shown modal until it closes);
  // false when the screen is not registered.
  bool RunModal(const std::string& className);

  // The report selection, re-activated when asked; the optimiser report (0 all, 1 to 8 one).
  void DisplayReportsScreen(bool reactivate);
  void ShowTarvixReport(int report);

  // The run commands.
  TRunResult RunPig();
  bool TryModelRun(int64_t& newRun, bool prune);
  TRunResult RunTarvix();
  // The Run tool button: the model under the Porvex model menu, the optimiser under Tarvix.
  void RunButtonClick();

  // The commands of the modules' Module menus.
  void ClientsCommand();
  void PorvexCommand();
  void TarvixCommand();
  void FeedsCommand();
  void ExitCommand();

  // The data-set pages' chain: each saves, closes its page when open and opens the next.
  void datasetListToOptions();
  void OptionsToHousing();
  void HousingToPig();
  void PigToGrowerFeeding();
  void GrowerFeedingToMarketing();
  void MarketingToDisease();
  void DiseaseToExecute();

  // What the data modules tell the window.
  void UpdateSowMenuItems();
  void TVXDisablePrintMenuItems();
  void PorvexDisablePrintMenuItems();
  void UpdateTarvixESCheckPrecision();
  void InitSowMenuItems();
  // Whether the sow expert can analyse a run; with a sender the user is told when not.
  bool CheckSowRunValid(bool asked);

  // Re-reads which commands have their screens and services.
  void UpdateCommands();

  // An item by its name (see above); null when there is none.
  QAction* Item(const std::string& name);

  // The percentage of weaned pigs dying before sale that the optimiser's grower page shows.
  std::string AutoDeathTotal;

  const TRunModules& Modules() const { return modules_; }
  // What the program's parts share: the screens' factories take their data modules from it.
  TAppContext& App() const { return app_; }
  // The error report window the last check showed; null when none is open.
  TGenErrReportfm* LastErrorReport() const { return runViews_->LastReport(); }

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  QMenuBar* NewBar(const char* name, const char* prefix, TModule module);
  // The current data set's code (of the growth model, of the optimiser); the status bar's line on how
  // a run ended.
  std::string DataSetCode() const;
  std::string TarvixDataSetCode() const;
  void ShowRunEnd(const std::string& program, const std::string& dataSet, const TRunResult& result);
  // A new screen larger than the room it has: the window made large enough, or maximised.
  void FitScreen(QMdiSubWindow& sub);
  QMenu* NewMenu(QMenuBar* bar, const char* title);
  QAction* AddItem(QMenu* menu, const char* caption, const char* shortcut, std::function<void()> command);
  // An item that opens a screen: enabled while the screen is registered and rule (when given) holds.
  QAction* AddScreen(QMenu* menu, const char* caption, const char* shortcut, const std::string& screen,
                     std::function<bool()> rule = {});
  void StepItem(QMenu* menu, const char* caption, const char* shortcut, TWizard kind, TWizardStep step);
  void PrintItemOf(QMenu* menu, const char* caption, TWizard kind, TWizardStep step);
  void AddModuleMenu(QMenuBar* bar, TModule module);
  void AddWindowAndHelp(QMenuBar* bar, bool cleanup);
  void BuildPorvexModelMenu();
  void BuildTarvixMenu();
  void BuildClientMenu();
  void BuildPXDietsMenu();
  void BuildNCMenu();
  // A module's bar, made first when it is not made yet.
  QMenuBar* Bar(TModule module);
  void BuildToolBar();
  void Select(TModule module);
  void ChainStep(const std::string& closing, const std::string& opening);
  void WizardStep(TWizard wizard, TWizardStep step);
  void WizardPrint(TWizard wizard, TWizardStep step);
  QAction* PrintItem(TWizard wizard, TWizardStep step) const;
  void FirstShow();
  bool AnyChildWindow() const;

  TAppContext& app_;
  TRunModules modules_;
  TRunView view_;
  std::unique_ptr<TRunViewsScope> runViews_;
  QMdiArea* mdi_;
  QStackedWidget* bars_;
  std::map<TModule, QMenuBar*> barOf_;
  std::map<TModule, std::function<void()>> unbuilt_;  // the bars not made yet, with how to make them
  std::map<QMenuBar*, std::string> prefixOf_;
  std::map<std::string, QAction*> items_;
  std::map<QWidget*, std::set<std::string>> shortcuts_;  // the keys bound in each menu bar
  // Items whose enabled state a rule decides, re-read by UpdateCommands.
  std::vector<std::pair<QAction*, std::function<bool()>>> rules_;
  std::map<std::string, QPointer<QWidget>> windows_;
  std::map<std::pair<TWizard, TWizardStep>, QAction*> printItems_;
  std::map<std::pair<TWizard, TWizardStep>, QAction*> stepItems_;
  std::vector<QMenu*> sowMenus_;
  QMenu* runMenu_ = nullptr;
  std::map<std::string, QToolButton*> buttons_;
  TModule module_ = TModule::PorvexModel;
  QMenu* building_ = nullptr;  // the menu whose items are being added, and its items' name prefix
  std::string buildingPrefix_;
  bool diseaseEnabled_ = false;
  bool sowSimulation_ = false;
  bool sowCommandsEnabled_ = false;
  bool tvxPrecisionEnabled_ = true;
  bool compareHasRows_ = false;
  bool tvxCompareHasRows_ = false;
  bool shown_ = false;
};

// Moves the access keys of a screen's buttons off the letters of the menu bar's menus and off each
// other's, to the first free letter of each caption (none when none is free); the words stay.
void GiveOwnAccessKeys(QWidget& screen, const QMenuBar* bar);

}  // namespace shell
