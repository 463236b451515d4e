#include "setup/mainform.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "nclink/nutnames.h"
#include "platform/ui/field_link.h"

#include "setup/aboutform.h"
#include "setup/clearingforms.h"
#include "setup/datafolderform.h"
#include "setup/modvarforms.h"
#include "setup/ncforms.h"
#include "setup/outputforms.h"
#include "setup/pleasewait.h"
#include "setup/rationixform.h"
#include "setup/unitsforms.h"
#include "setup/uservarforms.h"

namespace setup {

TMainFM::TMainFM(TSetupContext& context, QWidget* parent) : QMainWindow(parent), ctx_(context) {
  setObjectName("MainFM");
  setWindowTitle("PORVEX Setup");
  resize(800, 575);
  MdiArea = new QMdiArea(this);
  MdiArea->setObjectName("MdiArea");
  setCentralWidget(MdiArea);
  setStatusBar(new QStatusBar(this));
  pleaseWait_ = std::make_unique<TPleaseWait>(this);
  ctx_.PleaseWait = pleaseWait_.get();
  ctx_.UpdateNCMenus = [this] { UpdateNCMenus(); };

  // Made in this order; the standard editor and the units summary come on first use.
  userVarsListFM_ = new TUserVariablesList(ctx_);
  AddChild(userVarsListFM_);
  allFieldsFM_ = new TModelVariablesAllfields(ctx_);
  AddChild(allFieldsFM_);
  unitsSingleFM_ = new TBaseUnitsSingleFM(ctx_);
  AddChild(unitsSingleFM_);
  userVarsFM_ = new TUserVariables(ctx_);
  AddChild(userVarsFM_);
  outputTableAFM_ = new TOutputTableAFM(ctx_);
  AddChild(outputTableAFM_);
  outputTableListFM_ = new TOutputTableListFM(ctx_);
  outputTableListFM_->OpenStandardEditor = [this] { OpenStandardEditor(); };
  AddChild(outputTableListFM_);
  setupfm_ = new TSetupfm(ctx_);
  AddChild(setupfm_);
  namesFM_ = new TModVarNamesAndDescriptions(ctx_);
  AddChild(namesFM_);
  rationixFM_ = new TPXRNNutFM(ctx_);
  AddChild(rationixFM_);
  ncCfgFM_ = new TNCCfgEditFm(ctx_);
  ncCfgFM_->OpenNutrientMapping = [this] {
    ncNutrntFM_->NutrientFormEventsEnabled = true;
    ShowChild(ncNutrntFM_);
  };
  AddChild(ncCfgFM_);
  ncNutrntFM_ = new TNCNutrntEditFM(ctx_);
  AddChild(ncNutrntFM_);
  feedExchangeFM_ = new TfrmFeedExchangeToNC(ctx_);
  AddChild(feedExchangeFM_);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { ChildActivated(w); });
  clearing_ = new TClearingTablesFM();
  AddChild(clearing_);
  form1_ = new TForm1();
  AddChild(form1_);
  about_ = new TfrmAboutSETUP(this);

  QMenuBar* bar = menuBar();
  QMenu* data = bar->addMenu("Data Directory and Options");
  AddCommand(data, "Edit", "selectdatadirectorymenu", [this] { selectdatadirectorymenu(); });

  QMenu* report = bar->addMenu("Report");
  QMenu* outputs = report->addMenu("&Output Tables");
  AddCommand(
      outputs, "Define - &Standard", "Edit2Click", [this] { OpenStandardEditor(); },
      "Select variables to be output by the Porvex Model");
  AddCommand(outputs, "List", "ListClick", [this] { ShowChild(outputTableListFM_); });
  AddCommand(
      outputs, "Define - &Non Standard Variables", "NonStandardVariables1Click", [this] { ShowChild(outputTableAFM_); },
      "For user who prefer to select arrays rather than individual variables");
  AddCommand(outputs, "Generate Updated List for Model", "GenerateList1Click",
             [this] { ui::ShowingErrors([this] { GenerateList(ctx_); }); });
  AddCommand(outputs, "&Empty All Porvex Report Tables  ", "EmptyAllPorvexreporttables1Click",
             [this] { EmptyAllPorvexReportTablesCommand(ctx_, *clearing_); });
  AddCommand(outputs, "Empty all &Tarvix Report Tables", "EmptyallTarvixReporttables1Click",
             [this] { EmptyAllTarvixReportTablesCommand(form1_->Utility); });
  AddCommand(outputs, "&Delete All Porvex Report Tables", "DeleteAllPorvexReportTables1Click",
             [this] { ShowChild(form1_); });
  QMenu* individual = report->addMenu("&Individual variables ");
  individual->setToolTip("Individual variables available to end users");
  AddCommand(individual, "&Edit-One Per Form", "EditOnePerForm1Click", [this] { ShowChild(userVarsFM_); });
  AddCommand(individual, "Edit-In &List Form", "EditInListForm1Click", [this] { ShowChild(userVarsListFM_); });
  QMenu* arrays = report->addMenu("&Model Arrays");
  arrays->setToolTip("Define the arrays which are used inside the model");
  AddCommand(
      arrays, "&Enter Names and Descriptions", "NamesandDescriptions1Click", [this] { ShowChild(namesFM_); },
      "Edit names, description, display label and assigned unit class");
  AddCommand(
      arrays, "&All Columns", "EditAllColumnsClick", [this] { ShowChild(allFieldsFM_); },
      "Grid form, shows more columns, including selected userunits");
  QMenu* units = report->addMenu("&Units");
  units->setToolTip("Specify or view the units used in the PORVEX model");
  AddCommand(units, "&Edit", "Edit1Click", [this] { ShowChild(unitsSingleFM_); });
  AddCommand(units, "&Summary", "Summary1Click", [this] { OpenUnitsSummary(); });
  QMenu* rationix = bar->addMenu("&Porvex-Rationix Interface : Map Nutrient Names");
  AddCommand(rationix, "Edit", "showrationixform", [this] { ShowChild(rationixFM_); });
  NCMenu = bar->addMenu("NC");
  NCMenu->setObjectName("NC");
  AddCommand(NCMenu, "&PORVEX-NC Setup", "PORVEXNCSetup2Click", [this] {
    ncCfgFM_->SuppressNotes = false;
    ShowChild(ncCfgFM_, true);
  });
  AddCommand(NCMenu, "&PORVEX-NC Nutrient Mapping", "PORVEXNCNutrientMapping1Click", [this] { editnutmappings(); });
  AddCommand(NCMenu, "Import Feed Exchange RM into NC", "ImportFeedExchangeintoNC1Click",
             [this] { ShowChild(feedExchangeFM_, true); });
  QAction* about = bar->addAction("About");
  about->setObjectName("About1Click");
  actions_["About1Click"] = about;
  connect(about, &QAction::triggered, this, [this] {
    about_->show();
    about_->raise();
  });
}

TMainFM::~TMainFM() {
  // The screens closing after this form is gone still tell the area which is active.
  disconnect(MdiArea, nullptr, this, nullptr);
  ctx_.UpdateNCMenus = nullptr;
  ctx_.PleaseWait = nullptr;
}

QAction* TMainFM::AddCommand(QMenu* menu, const char* caption, const char* handler, std::function<void()> run,
                             const char* hint) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(handler);
  if (hint) {
    a->setToolTip(hint);
    a->setStatusTip(hint);
  }
  a->setProperty("built", bool(run));
  if (run)
    connect(a, &QAction::triggered, this, [run] { run(); });
  else
    a->setEnabled(false);
  actions_[handler] = a;
  return a;
}

QAction* TMainFM::Action(const std::string& handler) const {
  auto it = actions_.find(handler);
  return it == actions_.end() ? nullptr : it->second;
}

QMdiSubWindow* TMainFM::AddChild(QWidget* screen) {
  QMdiSubWindow* w = MdiArea->addSubWindow(screen);
  w->setObjectName(screen->objectName() + "Window");
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  children_[screen] = w;
  w->hide();
  return w;
}

QMdiSubWindow* TMainFM::ChildWindow(QWidget* screen) const {
  auto it = children_.find(screen);
  return it == children_.end() ? nullptr : it->second;
}

void TMainFM::ShowChild(QWidget* screen, bool maximise) {
  QMdiSubWindow* w = ChildWindow(screen);
  if (!w) {
    screen->show();
    screen->raise();
    return;
  }
  if (w->isMinimized()) w->showMaximized();
  screen->show();
  if (maximise)
    w->showMaximized();
  else
    w->show();
  w->raise();
  MdiArea->setActiveSubWindow(w);
}

void TMainFM::UpdateNCMenus() {
  bool on = false;
  try {
    on = ctx_.ModVarDM->FeedFormPkgIsNC();
  } catch (const std::exception&) {
  }
  NCMenu->setEnabled(on);
  for (const char* h : {"PORVEXNCSetup2Click", "PORVEXNCNutrientMapping1Click"})
    if (QAction* a = Action(h)) a->setEnabled(on && a->property("built").toBool());
  NCMenu->menuAction()->setEnabled(on);
}

void TMainFM::selectdatadirectorymenu() { ShowChild(setupfm_, true); }

void TMainFM::editnutmappings() {
  ui::ShowingErrors([this] { nc::RefreshNutNames(ctx_.NCDM()); });
  ncNutrntFM_->NutrientFormEventsEnabled = true;
  ShowChild(ncNutrntFM_);
}

void TMainFM::OpenStandardEditor() {
  if (!outputTableFM_) {
    outputTableFM_ = new TOutputTableFM(ctx_);
    AddChild(outputTableFM_);
  }
  ShowChild(outputTableFM_);
}

void TMainFM::OpenUnitsSummary() {
  if (!unitsFM_) {
    unitsFM_ = new TBaseUnitsFM(ctx_);
    AddChild(unitsFM_);
  }
  ShowChild(unitsFM_, true);
}

void TMainFM::ChildActivated(QMdiSubWindow* window) {
  auto* screen = window ? dynamic_cast<TSetupScreen*>(window->widget()) : nullptr;
  if (screen == activeScreen_) return;
  if (activeScreen_) activeScreen_->FormDeactivate();
  activeScreen_ = screen;
  if (screen) screen->FormActivate();
}

void TMainFM::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  UpdateNCMenus();
  selectdatadirectorymenu();
}

void TMainFM::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateNCMenus();
}

void TMainFM::closeEvent(QCloseEvent* event) {
  if (unitsFM_) unitsFM_->close();
  feedExchangeFM_->SaveMapFile();
  setupfm_->PostOptions();
  QMainWindow::closeEvent(event);
}

}  // namespace setup
