#include "frontend/shell/mainform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <cctype>

#include "frontend/shell/contexthelp.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/logger.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/utils.h"
#include "frontend/shell/toolbar_pictures.h"
#include "platform/dialogs/dialogs.h"
#include "platform/registry/registry.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/hints.h"
#include "platform/ui/standard_keys.h"
#include "platform/ui/window_places.h"

namespace shell {

namespace {

// A caption as a name: letters and digits only, "&" and blanks dropped.
std::string NameOf(const std::string& caption) {
  std::string name;
  for (unsigned char c : caption)
    if (std::isalnum(c)) name += char(c);
  return name;
}

// Runs a command with its failure shown (a silent abort shows nothing), as the window's handler does.
void Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const rtl::EAbort&) {
  } catch (const std::exception& e) {
    dialogs::MessageDlg(e.what(), dialogs::mtError, dialogs::mbOK);
  }
}

// The tool bar's pictures: a rounded square with the module's letter, 25 pixels, drawn beforehand
// (scripts/toolbar-pictures.cpp): drawing their letters here loaded two fonts at every start.
QIcon Picture(int index) {
  const QImage image(reinterpret_cast<const uchar*>(kToolbarPicturePixels[index]), kToolbarPictureSize,
                     kToolbarPictureSize, kToolbarPictureSize * 4, QImage::Format_ARGB32);
  return QIcon(QPixmap::fromImage(image));
}

// The access key of a caption ("&Export" gives E), or a null character when it has none ("&&" is an
// ampersand).
QChar AccessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '&') {
      if (text[i + 1] != '&') return text[i + 1].toUpper();
      ++i;
    }
  return {};
}

// A caption's characters as shown ("&&" one ampersand, the access-key mark dropped).
QString Shown(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// A caption of the shown characters with its access key on the character at (none when negative).
QString Caption(const QString& shown, qsizetype at) {
  QString text;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (i == at) text += '&';
    text += shown[i] == '&' ? QString("&&") : QString(shown[i]);
  }
  return text;
}

}  // namespace

void GiveOwnAccessKeys(QWidget& screen, const QMenuBar* bar) {
  // Alt+letter is one key: a button of a screen inside the window must not share its letter with the
  // menu bar (whose menus open on it) or with another button of the screen, or Qt runs neither.
  QSet<QChar> taken;
  if (bar)
    for (const QAction* a : bar->actions())
      if (const QChar k = AccessKey(a->text()); !k.isNull()) taken.insert(k);
  // The buttons keep the keys that are theirs alone; those that share one then take free letters.
  std::vector<QAbstractButton*> sharing;
  for (QAbstractButton* b : screen.findChildren<QAbstractButton*>()) {
    const QChar key = AccessKey(b->text());
    if (key.isNull()) continue;
    if (taken.contains(key))
      sharing.push_back(b);
    else
      taken.insert(key);
  }
  for (QAbstractButton* b : sharing) {
    // The first letter of the caption that is still free; none when every one is taken.
    const QString shown = Shown(b->text());
    qsizetype at = -1;
    for (qsizetype i = 0; i < shown.size() && at < 0; ++i)
      if (shown[i].isLetterOrNumber() && !taken.contains(shown[i].toUpper())) at = i;
    b->setText(Caption(shown, at));
    if (at >= 0) taken.insert(shown[at].toUpper());
  }
}

namespace {

const char* const kDataSetList = "TDataSetListfm";
const char* const kSimOptions = "TSimOptfm";
const char* const kGrowerHousing = "TGrowerHousingfm";
const char* const kPig = "TPigFM";
const char* const kGrowerFeeding = "TGrowerFeedingRegimesFm";
const char* const kMarketing = "TAltBuyersfm";
const char* const kDiseaseHistory = "TDisHistoryFM";
const char* const kSimulateCurrent = "TSimulateCurrentDSfm";
const char* const kSelectReport = "TSelectReportFM";
const char* const kTvxReport = "TTvxReportfm";
const char* const kClientManage = "TClientManageFM";
const char* const kTvxDataSets = "TTVXDataSetfm";

}  // namespace

TpxwMainForm::TpxwMainForm(TAppContext& app, const TRunModules& modules, QWidget* parent) : TpxwMainForm(app, parent) {
  SetModules(modules);
}

TpxwMainForm::TpxwMainForm(TAppContext& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setObjectName("pxwMainForm");
  setWindowTitle("Porvex Model");
  ui::TStandardKeys::InstallFor(this);
  ui::TWindowPlaces::InstallFor(this);
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("MdiArea");
  setCentralWidget(mdi_);
  bars_ = new QStackedWidget(this);
  bars_->setObjectName("MenuBars");
  setMenuWidget(bars_);

  runMenu_ = new QMenu(this);
  runMenu_->setObjectName("RunMenu");
  building_ = runMenu_;
  buildingPrefix_.clear();
  AddItem(runMenu_, "Run Porvex", nullptr, [this] { RunPig(); });
  AddItem(runMenu_, "Run Tarvix", nullptr, [this] { RunTarvix(); });

  BuildPorvexModelMenu();
  BuildTarvixMenu();  // its menus drop down from the tool bar
  // The other modules' bars are made when first shown or named: none is seen before the user switches to
  // it, and a hidden bar's shortcuts do not work.
  unbuilt_[TModule::Clients] = [this] { BuildClientMenu(); };
  unbuilt_[TModule::PXDiets] = [this] { BuildPXDietsMenu(); };
  unbuilt_[TModule::NC] = [this] { BuildNCMenu(); };
  BuildToolBar();
  Select(TModule::PorvexModel);
  statusBar()->setObjectName("StatusBar");
  runViews_ = std::make_unique<TRunViewsScope>(this, statusBar(), app_);
  InstallContextHelpKey(this);

  view_.CloseSimulateCurrent = [this] {
    if (QWidget* w = ScreenWindow(kSimulateCurrent)) w->close();
  };
  view_.DisplayReportsScreen = [this](bool reactivate) { DisplayReportsScreen(reactivate); };
  view_.ShowTarvixReports = [this] { ShowTarvixReport(0); };

  registry::TRegistry reg;
  if (reg.OpenKey("\\Software\\KeltoPorvex", false))
    AutoDeathTotal = TrimBlanksAndNuls(reg.ReadString("AutoDeathTotal"));
  if (AutoDeathTotal.empty()) AutoDeathTotal = "5.0";

  auto& notices = MainWindowNotices(app_);
  notices.UpdateSowMenuItems = [this] { UpdateSowMenuItems(); };
  notices.PorvexDisablePrintMenuItems = [this] { PorvexDisablePrintMenuItems(); };
  notices.TVXDisablePrintMenuItems = [this] { TVXDisablePrintMenuItems(); };
  notices.UpdateTarvixESCheckPrecision = [this] { UpdateTarvixESCheckPrecision(); };
  notices.UpdateGraphMenu = [this](bool hasRows) {
    compareHasRows_ = hasRows;
    UpdateCommands();
  };
  notices.UpdateTvxGraphMenu = [this](bool hasRows) {
    tvxCompareHasRows_ = hasRows;
    UpdateCommands();
  };
  notices.ShowHintChanged = [](bool showHint) {
    for (QWidget* window : QApplication::topLevelWidgets())
      for (QWidget* control : window->findChildren<QWidget*>()) ui::SetShowHint(control, showHint);
  };
  UpdateCommands();
  if (!app_.MainForm) app_.MainForm = this;
}

void TpxwMainForm::SetModules(const TRunModules& modules) {
  modules_ = modules;
  modules_.app = &app_;
  if (modules_.graph) {
    compareHasRows_ = modules_.graph->CompareTbl.Active() && !modules_.graph->CompareTbl.IsEmpty();
    tvxCompareHasRows_ = modules_.graph->TvxCompareTbl.Active() && !modules_.graph->TvxCompareTbl.IsEmpty();
  }
  UpdateCommands();
}

void TpxwMainForm::CloseScreens() {
  for (QMdiSubWindow* w : mdi_->subWindowList()) delete w;
}

TpxwMainForm::~TpxwMainForm() {
  MainWindowNotices(app_) = {};
  if (app_.MainForm == this) app_.MainForm = nullptr;
}

QMenuBar* TpxwMainForm::NewBar(const char* name, const char* prefix, TModule module) {
  auto* bar = new QMenuBar(bars_);
  bar->setNativeMenuBar(false);
  bar->setObjectName(name);
  bars_->addWidget(bar);
  barOf_[module] = bar;
  prefixOf_[bar] = prefix;
  return bar;
}

QMenu* TpxwMainForm::NewMenu(QMenuBar* bar, const char* title) {
  QMenu* menu = bar->addMenu(title);
  buildingPrefix_ = prefixOf_[bar] + NameOf(title);
  menu->setObjectName(QString::fromStdString(buildingPrefix_));
  building_ = menu;
  return menu;
}

QAction* TpxwMainForm::AddItem(QMenu* menu, const char* caption, const char* shortcut, std::function<void()> command) {
  QAction* a = menu->addAction(caption);
  const std::string name = (menu == building_ ? buildingPrefix_ : std::string()) + NameOf(caption);
  a->setObjectName(QString::fromStdString(name));
  if (shortcut) {
    // A key bound twice in one menu bar is ambiguous to Qt, which then runs neither command: the
    // first item keeps it.
    QWidget* bar = menu;
    while (bar && !qobject_cast<QMenuBar*>(bar)) bar = bar->parentWidget();
    if (shortcuts_[bar].insert(QKeySequence(shortcut).toString().toStdString()).second)
      a->setShortcut(QKeySequence(shortcut));
  }
  if (command) connect(a, &QAction::triggered, this, [command] { Guarded(command); });
  items_[name] = a;
  return a;
}

QAction* TpxwMainForm::AddScreen(QMenu* menu, const char* caption, const char* shortcut, const std::string& screen,
                                 std::function<bool()> rule) {
  QAction* a = AddItem(menu, caption, shortcut, [this, screen] { OpenScreen(screen); });
  rules_.push_back({a, [screen, rule] { return IsScreenRegistered(screen) && (!rule || rule()); }});
  return a;
}

void TpxwMainForm::AddModuleMenu(QMenuBar* bar, TModule module) {
  QMenu* m = NewMenu(bar, "&Module");
  // Opening the heading saves, as every command does.
  connect(m, &QMenu::aboutToShow, this, [] { SaveAllTables(); });
  QAction* clients = AddItem(
      m, "&Clients", "Ctrl+C", module == TModule::Clients ? std::function<void()>{} : [this] { ClientsCommand(); });
  QAction* porvex = AddItem(m, "&Porvex", "Ctrl+A", [this] { PorvexCommand(); });
  QAction* feeds = AddItem(m, "&Feeds", "Ctrl+F", [this] { FeedsCommand(); });
  QAction* tarvix = AddItem(m, "&Tarvix", "Ctrl+P", [this] { TarvixCommand(); });
  for (QAction* a : {clients, porvex, feeds, tarvix}) a->setCheckable(true);
  const std::map<TModule, QAction*> checked{{TModule::Clients, clients},
                                            {TModule::PorvexModel, porvex},
                                            {TModule::Tarvix, tarvix},
                                            {TModule::PXDiets, feeds},
                                            {TModule::NC, feeds}};
  checked.at(module)->setChecked(true);
  AddItem(m, "&Setup", nullptr, {})->setEnabled(false);
  m->addSeparator();
  AddItem(m, "E&xit", nullptr, [this] { ExitCommand(); });
}

void TpxwMainForm::AddWindowAndHelp(QMenuBar* bar, bool cleanup) {
  QMenu* w = NewMenu(bar, "&Window");
  std::vector<QAction*> items{
      AddItem(w, "&Cascade", nullptr, [this] { mdi_->cascadeSubWindows(); }),
      AddItem(w, "&Tile", nullptr, [this] { mdi_->tileSubWindows(); }),
      AddItem(w, "&Arrange icons", nullptr, [this] { mdi_->tileSubWindows(); }),
      AddItem(w, "&Minimize all", nullptr,
              [this] {
                const auto list = mdi_->subWindowList();
                for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->showMinimized();
              }),
      AddItem(w, "Close all", nullptr,
              [this] {
                const auto list = mdi_->subWindowList();
                for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->close();
              }),
  };
  // The growth model's Window menu is the child-window list: its items work only while a child exists.
  if (bar == barOf_[TModule::PorvexModel])
    connect(w, &QMenu::aboutToShow, this, [this, items] {
      for (QAction* a : items) a->setEnabled(AnyChildWindow());
    });
  QMenu* h = NewMenu(bar, "&Help");
  AddItem(h, "&About", nullptr, [this] {
    if (MainServices(app_).ShowAbout) MainServices(app_).ShowAbout();
  });
  // F1 anywhere shows the active window's help (the context-help key, bound once for the whole
  // program); the item shows the key so that a user finds it.
  AddItem(h, "&Help", nullptr, [] { ShowHelpForActiveForm(); })->setText("&Contents\tF1");
  if (cleanup)
    rules_.push_back({AddItem(h, "Cleanup", nullptr,
                              [this] {
                                if (MainServices(app_).ShowCleanup) MainServices(app_).ShowCleanup();
                              }),
                      [this] { return bool(MainServices(app_).ShowCleanup); }});
}

void TpxwMainForm::BuildPorvexModelMenu() {
  QMenuBar* bar = NewBar("PorvexModelMenu", "px", TModule::PorvexModel);
  AddModuleMenu(bar, TModule::PorvexModel);
  auto disease = [this] { return diseaseEnabled_; };
  auto sow = [this] { return sowSimulation_; };
  QMenu* e = NewMenu(bar, "&Edit");
  AddItem(e, "&Data Set List", "Ctrl+D", [this] {
    SaveClientTable(app_.PORVEXDMFM);
    OpenScreen(kDataSetList);
  });
  rules_.push_back({items_["pxEditDataSetList"], [] { return IsScreenRegistered(kDataSetList); }});
  AddScreen(e, "&Simulation Options", "Ctrl+S", kSimOptions);
  AddScreen(e, "&Housing and Climate", nullptr, kGrowerHousing);
  AddScreen(e, "&Pig Description", nullptr, kPig);
  AddScreen(e, "&Grower Feeding", nullptr, kGrowerFeeding);
  AddScreen(e, "&Marketing", nullptr, kMarketing);
  AddScreen(e, "&Disease History", nullptr, kDiseaseHistory, disease);
  AddScreen(e, "Breeder H&erd", nullptr, "TBreederHerdInfFm", sow);
  AddScreen(e, "Breeder &Feeding", nullptr, "TBreederFeedFm", sow);
  AddScreen(e, "Breeder H&ousing", nullptr, "TBreederHousingfm", sow);
  e->addSeparator();
  AddScreen(e, "&Simulate Current", "F7", kSimulateCurrent);
  AddScreen(e, "Simulate &Multiple", nullptr, "TSimMultfm");
  AddScreen(e, "Optimal Simulator", nullptr, "TfrmOptimal");
  e->addSeparator();
  AddScreen(e, "&Buyers", "Ctrl+B", "TBuyersListfm");
  AddScreen(e, "&Genotypes", nullptr, "TGenListfm");
  AddScreen(e, "Climate files", nullptr, "TClimatefm");
  AddScreen(e, "&Diseases", nullptr, "TDiseaseEditFm", disease);
  AddScreen(e, "&Treatments", "Ctrl+T", "TTreatmentEditFM", disease);

  QMenu* r = NewMenu(bar, "&Reports");
  AddItem(r, "&Select Simulation and Report", "Ctrl+R", [this] { DisplayReportsScreen(false); });
  rules_.push_back({items_["pxReportsSelectSimulationandReport"], [] { return IsScreenRegistered(kSelectReport); }});
  AddScreen(r, "&Table Style Reports", "Ctrl+T", "TNSRepFM");
  AddItem(r, "&Diet Specifications", nullptr, [this] {
    SaveAllTables();
    const auto& feeds = FeedServices(app_);
    if (modules_.main && facts::GetFeedFormPkg(modules_.main->pxSetupTbl) == 0 &&
        !(feeds.NCSetupValid && feeds.NCSetupValid())) {
      dialogs::MessageDlg(
          "Paths to NC program and/or data files are not correctly set up \r\nPlease go to Porvex-NC "
          "setup to check that all required information has been entered",
          dialogs::mtError, dialogs::mbOK);
      return;
    }
    OpenScreen("TDietSpecFM");
  });
  rules_.push_back({items_["pxReportsDietSpecifications"], [] { return IsScreenRegistered("TDietSpecFM"); }});
  AddScreen(r, "&Inputs Report", "Ctrl+I", "TInputReportsfm");
  AddScreen(r, "&Errors Report", nullptr, "TErrorReportFm");
  AddScreen(r, "Multiple Simulations Report", nullptr, "TfrmMultiSimReport");

  QMenu* g = NewMenu(bar, "&Graphs");
  AddScreen(g, "&Select Simulations", "Ctrl+G", "TSelSimForGraphfm");
  AddScreen(g, "&Edit", nullptr, "TEditGraphfm", [this] { return compareHasRows_; });

  auto wizard = [this](QMenuBar* b, const char* title, TWizard kind, const char* editCaption, const char* editScreen,
                       bool strategies) {
    QMenu* m = NewMenu(b, title);
    AddScreen(m, editCaption, nullptr, editScreen);
    if (!strategies) {
      StepItem(m, kind == TWizard::Sow ? "&Precision" : "Precision", kind == TWizard::Sow ? "Ctrl+P" : nullptr, kind,
               TWizardStep::Precision);
      PrintItemOf(m, "Print Last Precision Check", kind, TWizardStep::Precision);
      return m;
    }
    QAction* clear = AddItem(m, kind == TWizard::Sow ? "Clear &History" : "&Clear History", "Ctrl+H", [this, kind] {
      SaveAllTables();
      MainServices(app_).ClearWizardHistory(kind);
      if (kind != TWizard::Sow)
        for (TWizardStep s : {TWizardStep::Observations, TWizardStep::Recommendations})
          PrintItem(kind, s)->setEnabled(false);
    });
    rules_.push_back({clear, [this] { return bool(MainServices(app_).ClearWizardHistory); }});
    StepItem(m, "&Recommend Improved Strategies", "Ctrl+R", kind, TWizardStep::Recommendations);
    StepItem(m, "&Observations", "Ctrl+O", kind, TWizardStep::Observations);
    PrintItemOf(m, kind == TWizard::Sow ? "&Print Last Observations" : "Print Last Observations", kind,
                TWizardStep::Observations);
    PrintItemOf(m, "Print Last Recommendations", kind, TWizardStep::Recommendations);
    if (kind == TWizard::Grower) {
      // The expert system's maintenance windows.
      m->addSeparator();
      AddScreen(m, "Expert System &Screens Editor", nullptr, "Tesscrgridfm");
      AddScreen(m, "&View Runs Table", nullptr, "Trunsviewerfm");
    }
    return m;
  };
  wizard(bar, "Precision Wizard", TWizard::Grower, "Edit simulation precision information", "TGrowerPrecisFm", false);
  wizard(bar, "Strategies Wizard", TWizard::Grower, "Edit piggery details and options", "TExpPigDetailsFM", true);
  sowMenus_.push_back(wizard(bar, "Sow Precision Wizard", TWizard::Sow, "&Edit Simulation Precision Information",
                             "TSowPrecisFm", false));
  sowMenus_.push_back(
      wizard(bar, "&Sow Strategies Wizard", TWizard::Sow, "Edit piggery details and options", "TSowEDESFm", true));
  AddWindowAndHelp(bar, true);
  // Made visible when the window is created (hidden in the menu's design).
  items_["pxEditOptimalSimulator"]->setVisible(true);
  items_["pxReportsMultipleSimulationsReport"]->setVisible(false);
}

void TpxwMainForm::StepItem(QMenu* menu, const char* caption, const char* shortcut, TWizard kind, TWizardStep step) {
  QAction* a = AddItem(menu, caption, shortcut, [this, kind, step] { WizardStep(kind, step); });
  stepItems_[{kind, step}] = a;
  rules_.push_back({a, [this, kind, step] {
                      if (!MainServices(app_).RunWizardStep) return false;
                      if (MainServices(app_).WizardAvailable && !MainServices(app_).WizardAvailable(kind)) return false;
                      if (kind == TWizard::Sow) return sowCommandsEnabled_;
                      if (kind == TWizard::Tarvix && step == TWizardStep::Precision) return tvxPrecisionEnabled_;
                      return true;
                    }});
}

void TpxwMainForm::PrintItemOf(QMenu* menu, const char* caption, TWizard kind, TWizardStep step) {
  QAction* a = AddItem(menu, caption, nullptr, [this, kind, step] { WizardPrint(kind, step); });
  printItems_[{kind, step}] = a;
  a->setEnabled(false);
}

QAction* TpxwMainForm::PrintItem(TWizard wizard, TWizardStep step) const { return printItems_.at({wizard, step}); }

void TpxwMainForm::BuildTarvixMenu() {
  QMenuBar* bar = NewBar("TarVixMenu", "tv", TModule::Tarvix);
  AddModuleMenu(bar, TModule::Tarvix);
  QMenu* e = NewMenu(bar, "&Edit");
  AddScreen(e, "&Data Set List", nullptr, kTvxDataSets);
  AddScreen(e, "&Breeder Herd Management and Performance", nullptr, "TBrHerdMngfm");
  AddScreen(e, "B&reeder and Piglet Feeding and Feed Costs", nullptr, "TBrHerdPglCostfm");
  AddScreen(e, "&Grower Herd Housing and Performance", nullptr, "TGHHousPerfFm");
  AddScreen(e, "Gr&ower Feeding and Feed Costs", nullptr, "TGrFeedAndCostfm");
  AddScreen(e, "&Pig Prices and Sales Constraints", nullptr, "TPigPrSalConfm");
  AddScreen(e, "Breeder && Piglet  W&aste", nullptr, "TTvxWasteFm");
  AddScreen(e, "Grower &Waste", nullptr, "TTarvixWasteFm");
  AddScreen(e, "&Capital Costs and Depreciation", nullptr, "TCostDeprfm");
  AddScreen(e, "O&ther Variable and Overhead Costs", nullptr, "TOvHeadCostfm");
  AddScreen(e, "Co&nstraints on Fixed Resources", nullptr, "TConFixedfm");
  AddScreen(e, "&Formulate TARVIX Strategy", nullptr, "TTarVixFormulatefm");
  QMenu* r = NewMenu(bar, "&Reports");
  const char* const reports[] = {"&All Reports",
                                 "&Profit Summary and resources Used",
                                 "&Marketing Strategy",
                                 "S&tability of Marketing Strategy",
                                 "&Herd Structure and Productivity",
                                 "&Income from Sales",
                                 "&Feed Consumption and Costs",
                                 "&Other Costs ",
                                 "&Waste"};
  for (int n = 1; n <= 8; ++n)
    rules_.push_back({AddItem(r, reports[n], nullptr, [this, n] { ShowTarvixReport(n); }),
                      [] { return IsScreenRegistered(kTvxReport); }});
  rules_.push_back({AddItem(r, reports[0], nullptr, [this] { ShowTarvixReport(0); }),
                    [] { return IsScreenRegistered(kTvxReport); }});
  AddScreen(r, "&Feasibility Analysis", nullptr, "TFeasFm");
  QMenu* g = NewMenu(bar, "&Graphs");
  AddScreen(g, "&Select Simulations", nullptr, "TTvxSelSimForGraphfm");
  AddItem(g, "E&dit", nullptr, [this] {
    SaveAllTables();
    if (modules_.graph && modules_.graph->TvxCompareHasRows()) OpenScreen("TTvxEditGraphfm");
  });
  rules_.push_back({items_["tvGraphsEdit"], [] { return IsScreenRegistered("TTvxEditGraphfm"); }});
  QMenu* p = NewMenu(bar, "Precision Wizard");
  AddScreen(p, "Edit simulation precision information", nullptr, "TTvxPrecisFm");
  StepItem(p, "Precision", nullptr, TWizard::Tarvix, TWizardStep::Precision);
  PrintItemOf(p, "Print Last Precision Check", TWizard::Tarvix, TWizardStep::Precision);
  QMenu* s = NewMenu(bar, "Strategies Wizard");
  AddScreen(s, "&Edit tarvix details and options", nullptr, "TTvxPigDetfm");
  QAction* clear = AddItem(s, "&Clear History", "Ctrl+H", [this] {
    SaveAllTables();
    MainServices(app_).ClearWizardHistory(TWizard::Tarvix);
    for (TWizardStep st : {TWizardStep::Observations, TWizardStep::Recommendations})
      PrintItem(TWizard::Tarvix, st)->setEnabled(false);
  });
  rules_.push_back({clear, [this] { return bool(MainServices(app_).ClearWizardHistory); }});
  StepItem(s, "&Recommend Improved Strategies", "Ctrl+R", TWizard::Tarvix, TWizardStep::Recommendations);
  StepItem(s, "&Observations", "Ctrl+O", TWizard::Tarvix, TWizardStep::Observations);
  PrintItemOf(s, "Print Last Observations", TWizard::Tarvix, TWizardStep::Observations);
  PrintItemOf(s, "Print Last Recommendations", TWizard::Tarvix, TWizardStep::Recommendations);
  AddWindowAndHelp(bar, false);
}

void TpxwMainForm::BuildClientMenu() {
  QMenuBar* clients = NewBar("ClientMenu", "cl", TModule::Clients);
  AddModuleMenu(clients, TModule::Clients);
  AddScreen(NewMenu(clients, "E&dit"), "&Client Information", nullptr, kClientManage);
  AddWindowAndHelp(clients, false);
}

void TpxwMainForm::BuildPXDietsMenu() {
  QMenuBar* diets = NewBar("PXDietsMenu", "fd", TModule::PXDiets);
  AddModuleMenu(diets, TModule::PXDiets);
  QMenu* e = NewMenu(diets, "&Edit");
  AddScreen(e, "&Import diets from NC dump file", nullptr, "TImpNCtoPXDietsFM");
  AddScreen(e, "&Grid", nullptr, "TPXDietsGridFM");
  AddScreen(e, "&View Single Diet", nullptr, "TPXDietsEditFM");
  AddScreen(e, "&View Porvex-NC Nutrient Mappings ", nullptr, "TNCNutrntViewFM");
  AddWindowAndHelp(diets, false);
}

void TpxwMainForm::BuildNCMenu() {
  QMenuBar* nc = NewBar("NCMenu", "nc", TModule::NC);
  AddModuleMenu(nc, TModule::NC);
  QMenu* n = NewMenu(nc, "&Edit");
  rules_.push_back({AddItem(n, "&NC", nullptr,
                            [this] {
                              const auto& f = FeedServices(app_);
                              if (f.NCSetupValid && f.NCSetupValid() && f.RunNCProgram) f.RunNCProgram();
                            }),
                    [this] { return bool(FeedServices(app_).RunNCProgram); }});
  AddScreen(n, "&Select NC formulae or products to Export to Porvex Feeds Database", nullptr, "TexpNCtoPXDietsFM");
  AddWindowAndHelp(nc, false);
}

void TpxwMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar("ToolBar1");
  bar->setObjectName("ToolBar1");
  bar->setIconSize(QSize(25, 25));
  bar->setMovable(false);
  auto button = [&](const char* name, int picture, const char* hint, std::function<void()> click, QMenu* dropDown) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setIcon(Picture(picture));
    b->setToolTip(hint);
    b->setFixedSize(32 + (dropDown ? 12 : 0), 31);
    if (dropDown) {
      b->setMenu(dropDown);
      b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    connect(b, &QToolButton::clicked, this, [click] { Guarded(click); });
    bar->addWidget(b);
    buttons_[name] = b;
    return b;
  };
  QMenuBar* px = barOf_[TModule::PorvexModel];
  QMenuBar* tv = barOf_[TModule::Tarvix];
  auto menuOf = [](QMenuBar* b, const char* name) { return b->findChild<QMenu*>(name); };
  button(
      "tbClients", 2, "Clients managenent", [this] { ClientsCommand(); }, nullptr);
  button(
      "tbPorvex", 0, "Porvex Model", [this] { PorvexCommand(); }, menuOf(px, "pxEdit"));
  button(
      "tbTarvix", 1, "Tarvix", [this] { TarvixCommand(); }, menuOf(tv, "tvEdit"));
  button(
      "tbFeeds", 3, "Rationix", [this] { FeedsCommand(); }, nullptr);
  bar->addSeparator();
  button(
      "tbRun", 4, "Run", [this] { RunButtonClick(); }, runMenu_);
  bar->addSeparator();
  button(
      "tbPorvexReports", 5, "Porvex reports", [this] { items_["pxReportsSelectSimulationandReport"]->trigger(); },
      menuOf(px, "pxReports"));
  button(
      "tbTarvixReports", 6, "Tarvix reports", [this] { items_["tvReportsAllReports"]->trigger(); },
      menuOf(tv, "tvReports"));
  bar->addSeparator();
  button(
      "tbPorvexGraphs", 7, "Porvex graphs", [this] { items_["pxGraphsEdit"]->trigger(); }, menuOf(px, "pxGraphs"));
  button(
      "tbTarvixGraphs", 8, "Tarvix graphs", [this] { items_["tvGraphsEdit"]->trigger(); }, menuOf(tv, "tvGraphs"));
  int right = 0;
  for (const auto& [name, b] : buttons_) right += b->width();
  setMinimumWidth(right + 3 * 8 + 30);
}

QMenuBar* TpxwMainForm::Bar(TModule module) {
  const auto pending = unbuilt_.find(module);
  if (pending != unbuilt_.end()) {
    const std::function<void()> build = std::move(pending->second);
    unbuilt_.erase(pending);
    build();
    QMenuBar* bar = barOf_.at(module);
    // Hints switched off for the window's controls are off for the new bar's too.
    if (!ui::ShowHint(barOf_.at(TModule::PorvexModel)))
      for (QWidget* control : bar->findChildren<QWidget*>()) ui::SetShowHint(control, false);
    UpdateCommands();
  }
  return barOf_.at(module);
}

QMenuBar* TpxwMainForm::MenuBarOf(TModule module) { return Bar(module); }

QAction* TpxwMainForm::Item(const std::string& name) {
  auto it = items_.find(name);
  if (it == items_.end() && !unbuilt_.empty()) {
    while (!unbuilt_.empty()) Bar(unbuilt_.begin()->first);
    it = items_.find(name);
  }
  return it == items_.end() ? nullptr : it->second;
}

void TpxwMainForm::UpdateCommands() {
  for (const auto& [action, rule] : rules_) action->setEnabled(rule());
  // The graph tool buttons follow their Edit commands.
  buttons_["tbPorvexGraphs"]->setEnabled(items_["pxGraphsEdit"]->isEnabled());
}

void TpxwMainForm::Select(TModule module) {
  static const std::map<TModule, const char*> captions{{TModule::Clients, "Clients"},
                                                       {TModule::PorvexModel, "Porvex Model"},
                                                       {TModule::Tarvix, "Tarvix"},
                                                       {TModule::PXDiets, "Porvex Feeds Database"},
                                                       {TModule::NC, "NC"}};
  SaveAllTables();
  module_ = module;
  setWindowTitle(captions.at(module));
  QMenuBar* bar = Bar(module);
  bars_->setCurrentWidget(bar);
  for (QMdiSubWindow* sub : mdi_->subWindowList())
    if (sub->widget()) GiveOwnAccessKeys(*sub->widget(), bar);
}

void TpxwMainForm::FitScreen(QMdiSubWindow& sub) {
  // A screen larger than the room the window gives it: the window grows as far as the desktop lets
  // it, and is maximised where the desktop is too small.
  if (!sub.widget() || isMaximized() || isFullScreen()) return;
  const QSize frame = sub.size() - sub.widget()->size();
  const QWidget& w = *sub.widget();
  const QSize need = w.minimumSizeHint().expandedTo(w.minimumSize()) + frame.expandedTo(QSize(0, 0));
  const QSize room = mdi_->viewport()->size();
  const QSize more = (need - room).expandedTo(QSize(0, 0));
  if (more.isNull()) return;
  const QScreen* desktop = screen();
  const QRect space = desktop ? desktop->availableGeometry() : QRect();
  const QSize wanted = frameGeometry().size() + more;
  if (!space.isValid() || wanted.width() > space.width() || wanted.height() > space.height()) {
    showMaximized();
    return;
  }
  resize(size() + more);
  // Kept on the desktop: moved back inside where it grew past an edge.
  QRect place = frameGeometry();
  place.moveRight(std::min(place.right(), space.right()));
  place.moveBottom(std::min(place.bottom(), space.bottom()));
  move(place.topLeft());
}

void TpxwMainForm::selectclientmenu() { Select(TModule::Clients); }
void TpxwMainForm::selectporvexmodelmenu() { Select(TModule::PorvexModel); }
void TpxwMainForm::selecttarvixmenu() { Select(TModule::Tarvix); }
void TpxwMainForm::selectPXDietsMenu() { Select(TModule::PXDiets); }
void TpxwMainForm::selectNCMenu() { Select(TModule::NC); }

QWidget* TpxwMainForm::ScreenWindow(const std::string& className) const {
  const auto it = windows_.find(className);
  return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* TpxwMainForm::OpenScreen(const std::string& className) {
  SaveAllTables();
  if (QWidget* open = ScreenWindow(className)) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
      if (sub->isMinimized()) sub->showNormal();
      mdi_->setActiveSubWindow(sub);
      sub->raise();
    }
    open->raise();
    open->activateWindow();
    return open;
  }
  const TScreenFactory* factory = FindScreen(className);
  if (!factory) return nullptr;
  QWidget* w = (*factory)(*this);
  if (!w) return nullptr;
  if (w->objectName().isEmpty()) w->setObjectName(QString::fromStdString(className));
  windows_[className] = w;
  QMdiSubWindow* sub = mdi_->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(w->windowTitle());
  GiveOwnAccessKeys(*w, qobject_cast<QMenuBar*>(bars_->currentWidget()));
  ui::TWindowPlaces::ShowSubWindow(*sub, QString::fromStdString(className));
  w->show();
  mdi_->setActiveSubWindow(sub);
  FitScreen(*sub);
  return w;
}

bool TpxwMainForm::RunModal(const std::string& className) {
  SaveAllTables();
  const TScreenFactory* factory = FindScreen(className);
  if (!factory) return false;
  QWidget* w = (*factory)(*this);
  if (!w) return false;
  if (auto* dialog = qobject_cast<QDialog*>(w)) {
    dialog->exec();
    delete dialog;
    return true;
  }
  QEventLoop loop;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowModality(Qt::ApplicationModal);
  connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
  w->show();
  loop.exec();
  return true;
}

bool TpxwMainForm::AnyChildWindow() const { return !mdi_->subWindowList().isEmpty(); }

void TpxwMainForm::DisplayReportsScreen(bool reactivate) {
  SaveAllTables();
  QWidget* screen = ScreenWindow(kSelectReport);
  if (screen) {
    OpenScreen(kSelectReport);
    if (reactivate && MainServices(app_).ReactivateReports) MainServices(app_).ReactivateReports(screen);
  } else {
    screen = OpenScreen(kSelectReport);
  }
  if (screen && MainServices(app_).ShowReportName && modules_.report && modules_.report->RBItemQry.Active() &&
      !modules_.report->RBItemQry.IsEmpty())
    MainServices(app_).ShowReportName(screen, modules_.report->RBItemQry.FieldByName("Name").AsString());
}

void TpxwMainForm::ShowTarvixReport(int report) {
  SaveAllTables();
  auto reopen = [this] {
    if (!modules_.report) return;
    modules_.report->TVRunsQry.Close();
    modules_.report->TVRunsQry.Open();
  };
  QWidget* screen = ScreenWindow(kTvxReport);
  if (!screen) {
    reopen();
    screen = OpenScreen(kTvxReport);
  } else {
    if (mdi_->activeSubWindow() != screen->parentWidget()) reopen();
    OpenScreen(kTvxReport);
  }
  if (screen && MainServices(app_).SetTarvixReport) MainServices(app_).SetTarvixReport(screen, report);
}

TRunResult TpxwMainForm::RunPig() {
  TRunResult result;
  if (!modules_.main || !modules_.report) return result;
  const std::string dataSet = DataSetCode();
  Guarded([&] { result = shell::RunPig(modules_, view_); });
  ShowRunEnd("Porvex", dataSet, result);
  return result;
}

std::string TpxwMainForm::DataSetCode() const {
  const db::Dataset& ds = modules_.main->PorvexDataSet;
  return ds.Active() && !ds.IsEmpty() ? ds.FieldByName("DATASET").AsString() : std::string();
}

std::string TpxwMainForm::TarvixDataSetCode() const {
  const db::Dataset& ds = modules_.main->PiggeryTbl;
  return ds.Active() && !ds.IsEmpty() ? ds.FieldByName("Code").AsString() : std::string();
}

void TpxwMainForm::ShowRunEnd(const std::string& program, const std::string& dataSet, const TRunResult& result) {
  const std::string of = "The " + program + " run" + (dataSet.empty() ? "" : " of " + dataSet);
  std::string text;
  switch (result.outcome) {
    case TRunOutcome::NewRun:
      text = program + " run " + std::to_string(result.run) + (dataSet.empty() ? "" : " of " + dataSet) +
             " ended normally.";
      break;
    case TRunOutcome::NoRun: text = of + " ended without a new run."; break;
    case TRunOutcome::Failed: text = of + " failed."; break;
    case TRunOutcome::NotStarted: text = of + " could not be started."; break;
    case TRunOutcome::Refused: text = of + " was not started."; break;
  }
  statusBar()->showMessage(QString::fromStdString(text));
}

bool TpxwMainForm::TryModelRun(int64_t& newRun, bool prune) {
  return modules_.main && modules_.report && shell::TryModelRun(modules_, newRun, prune);
}

TRunResult TpxwMainForm::RunTarvix() {
  TRunResult result;
  if (!modules_.main) return result;
  const std::string dataSet = TarvixDataSetCode();
  Guarded([&] { result = shell::RunTarvix(modules_, view_); });
  ShowRunEnd("Tarvix", dataSet, result);
  return result;
}

void TpxwMainForm::RunButtonClick() {
  SaveAllTables();
  SaveClientTable(app_.PORVEXDMFM);
  if (module_ == TModule::PorvexModel)
    RunPig();
  else if (module_ == TModule::Tarvix)
    RunTarvix();
  SaveAllTables();
}

void TpxwMainForm::ClientsCommand() {
  SaveAllTables();
  selectclientmenu();
  OpenScreen(kClientManage);
}

void TpxwMainForm::PorvexCommand() {
  SaveAllTables();
  selectporvexmodelmenu();
  items_["pxEditDataSetList"]->trigger();
}

void TpxwMainForm::TarvixCommand() {
  SaveAllTables();
  SaveClientTable(app_.PORVEXDMFM);
  selecttarvixmenu();
  OpenScreen(kTvxDataSets);
}

void TpxwMainForm::FeedsCommand() {
  SaveAllTables();
  SaveClientTable(app_.PORVEXDMFM);
  if (!modules_.main) return;
  const auto& feeds = FeedServices(app_);
  switch (facts::GetFeedFormPkg(modules_.main->pxSetupTbl)) {
    case 1:
      selectPXDietsMenu();
      OpenScreen("TPXDietsGridFM");
      break;
    case 2:
      if (MainServices(app_).DietSpecClose) MainServices(app_).DietSpecClose();
      RunRationix(app_, *modules_.main);
      if (MainServices(app_).DietSpecOpen) MainServices(app_).DietSpecOpen();
      break;
    default:
      if (feeds.NCSetupValid && feeds.NCSetupValid()) {
        RunFormatNC(app_, *modules_.main);
        selectNCMenu();
      } else {
        dialogs::ShowMessage("Please setup NC in Porvex-NC setup first");
      }
  }
  if (QWidget* page = ScreenWindow(kGrowerFeeding); page && MainServices(app_).RebuildDietNames)
    MainServices(app_).RebuildDietNames(page);
}

void TpxwMainForm::ExitCommand() {
  SaveAllTables();
  CloseLog();
  close();
}

void TpxwMainForm::ChainStep(const std::string& closing, const std::string& opening) {
  SaveAllTables();
  if (QWidget* page = ScreenWindow(closing)) page->close();
  OpenScreen(opening);
}

void TpxwMainForm::datasetListToOptions() { ChainStep(kDataSetList, kSimOptions); }
void TpxwMainForm::OptionsToHousing() { ChainStep(kSimOptions, kGrowerHousing); }
void TpxwMainForm::HousingToPig() { ChainStep(kGrowerHousing, kPig); }
void TpxwMainForm::PigToGrowerFeeding() { ChainStep(kPig, kGrowerFeeding); }
void TpxwMainForm::GrowerFeedingToMarketing() { ChainStep(kGrowerFeeding, kMarketing); }
void TpxwMainForm::MarketingToDisease() { ChainStep(kMarketing, kDiseaseHistory); }
void TpxwMainForm::DiseaseToExecute() { ChainStep(kDiseaseHistory, kSimulateCurrent); }

void TpxwMainForm::InitSowMenuItems() {
  sowSimulation_ = modules_.main && modules_.main->PigTbl.Active() && !modules_.main->PigTbl.IsEmpty() &&
                   facts::IsSowSimulation(*modules_.main);
  for (QMenu* m : sowMenus_) m->menuAction()->setEnabled(sowSimulation_);
  UpdateCommands();
}

void TpxwMainForm::UpdateSowMenuItems() {
  SaveAllTables();
  InitSowMenuItems();
}

void TpxwMainForm::TVXDisablePrintMenuItems() {
  for (TWizardStep s : {TWizardStep::Precision, TWizardStep::Observations, TWizardStep::Recommendations})
    PrintItem(TWizard::Tarvix, s)->setEnabled(false);
}

void TpxwMainForm::PorvexDisablePrintMenuItems() {
  for (TWizard w : {TWizard::Grower, TWizard::Sow})
    for (TWizardStep s : {TWizardStep::Precision, TWizardStep::Observations, TWizardStep::Recommendations})
      PrintItem(w, s)->setEnabled(false);
}

void TpxwMainForm::UpdateTarvixESCheckPrecision() {
  SaveAllTables();
  const auto& facility = MainServices(app_).TarvixTypeOfFacility;
  tvxPrecisionEnabled_ = !facility || facility() != "N";
  UpdateCommands();
}

bool TpxwMainForm::CheckSowRunValid(bool asked) {
  SaveAllTables();
  const auto& valid = MainServices(app_).CheckValidSowRun;
  if (valid && valid()) {
    sowCommandsEnabled_ = true;
    UpdateCommands();
    return true;
  }
  if (asked)
    dialogs::ShowMessage(
        "Please perform a model run with a sow data set before using the sow expert system to analyse the results");
  sowCommandsEnabled_ = false;
  UpdateCommands();
  return false;
}

void TpxwMainForm::WizardStep(TWizard wizard, TWizardStep step) {
  auto& services = MainServices(app_);
  if (!services.RunWizardStep) return;
  if (wizard == TWizard::Sow && !CheckSowRunValid(true)) return;
  if (wizard == TWizard::Grower && step != TWizardStep::Recommendations && services.PostWizardAnswers)
    services.PostWizardAnswers(wizard);
  if (wizard == TWizard::Tarvix && step == TWizardStep::Precision && services.PostWizardAnswers)
    services.PostWizardAnswers(wizard);
  services.RunWizardStep(wizard, step);
  PrintItem(wizard, step)->setEnabled(true);
  if (wizard == TWizard::Grower && step == TWizardStep::Recommendations && services.TakeDietSpecsChanged &&
      services.TakeDietSpecsChanged())
    items_["pxReportsDietSpecifications"]->trigger();
}

void TpxwMainForm::WizardPrint(TWizard wizard, TWizardStep step) {
  auto& services = MainServices(app_);
  if (services.WizardResultStale && services.WizardResultStale(wizard, step)) {
    PrintItem(wizard, step)->setEnabled(false);
    if (services.ClearWizardResult) services.ClearWizardResult(wizard, step);
    static const std::map<TWizardStep, const char*> rerun{{TWizardStep::Precision, "precision check"},
                                                          {TWizardStep::Observations, "observation analysis"},
                                                          {TWizardStep::Recommendations, "recommendations"}};
    dialogs::ShowMessage(std::string("The selected data set has changed, please rerun ") + rerun.at(step) +
                         " and then click print");
    return;
  }
  if (services.PrintWizardResult) services.PrintWizardResult(wizard, step);
}

void TpxwMainForm::FirstShow() {
  LogMessage(std::string(28, '-'));
  UpdateSowMenuItems();
  CheckSowRunValid(false);
  UpdateTarvixESCheckPrecision();
  diseaseEnabled_ = modules_.main && facts::DiseaseEnabled(modules_.main->pxSetupTbl);
  UpdateCommands();
  OpenScreen(kClientManage);
  InitSowMenuItems();
  items_["pxReportsMultipleSimulationsReport"]->setVisible(true);
  EnableTableSaving();
  if (OnFirstShown) OnFirstShown();
}

void TpxwMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  Guarded([this] { FirstShow(); });
}

void TpxwMainForm::closeEvent(QCloseEvent* event) {
  if (dialogs::MessageDlg("Are you sure you want to exit ?", dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) !=
      dialogs::mrYes) {
    event->ignore();
    return;
  }
  Guarded([this] {
    if (modules_.main) {
      PostPendingModelEdits(*modules_.main);
      PostPendingTarvixEdits(*modules_.main);
    }
  });
  CloseLog();
  // Written only when it moved: a write rewrites and syncs the settings file.
  const QByteArray place = saveGeometry();
  QSettings settings;
  if (settings.value(kMainWindowPlace).toByteArray() != place) settings.setValue(kMainWindowPlace, place);
  event->accept();
}

}  // namespace shell
