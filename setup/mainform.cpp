#include "setup/mainform.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "setup/aboutform.h"
#include "setup/clearingforms.h"
#include "setup/datafolderform.h"
#include "setup/pleasewait.h"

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

  setupfm_ = new TSetupfm(ctx_);
  AddChild(setupfm_);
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
  AddCommand(outputs, "Define - &Standard", "Edit2Click", {}, "Select variables to be output by the Porvex Model");
  AddCommand(outputs, "List", "ListClick", {});
  AddCommand(outputs, "Define - &Non Standard Variables", "NonStandardVariables1Click", {},
             "For user who prefer to select arrays rather than individual variables");
  AddCommand(outputs, "Generate Updated List for Model", "GenerateList1Click", {});
  AddCommand(outputs, "&Empty All Porvex Report Tables  ", "EmptyAllPorvexreporttables1Click",
             [this] { EmptyAllPorvexReportTablesCommand(ctx_, *clearing_); });
  AddCommand(outputs, "Empty all &Tarvix Report Tables", "EmptyallTarvixReporttables1Click",
             [this] { EmptyAllTarvixReportTablesCommand(form1_->Utility); });
  AddCommand(outputs, "&Delete All Porvex Report Tables", "DeleteAllPorvexReportTables1Click",
             [this] { ShowChild(form1_); });
  QMenu* individual = report->addMenu("&Individual variables ");
  individual->setToolTip("Individual variables available to end users");
  AddCommand(individual, "&Edit-One Per Form", "EditOnePerForm1Click", {});
  AddCommand(individual, "Edit-In &List Form", "EditInListForm1Click", {});
  QMenu* arrays = report->addMenu("&Model Arrays");
  arrays->setToolTip("Define the arrays which are used inside the model");
  AddCommand(arrays, "&Enter Names and Descriptions", "NamesandDescriptions1Click", {},
             "Edit names, description, display label and assigned unit class");
  AddCommand(arrays, "&All Columns", "EditAllColumnsClick", {},
             "Grid form, shows more columns, including selected userunits");
  QMenu* units = report->addMenu("&Units");
  units->setToolTip("Specify or view the units used in the PORVEX model");
  AddCommand(units, "&Edit", "Edit1Click", {});
  AddCommand(units, "&Summary", "Summary1Click", {});
  QMenu* rationix = bar->addMenu("&Porvex-Rationix Interface : Map Nutrient Names");
  AddCommand(rationix, "Edit", "showrationixform", {});
  NCMenu = bar->addMenu("NC");
  NCMenu->setObjectName("NC");
  AddCommand(NCMenu, "&PORVEX-NC Setup", "PORVEXNCSetup2Click", {});
  AddCommand(NCMenu, "&PORVEX-NC Nutrient Mapping", "PORVEXNCNutrientMapping1Click", {});
  AddCommand(NCMenu, "Import Feed Exchange RM into NC", "ImportFeedExchangeintoNC1Click", {});
  QAction* about = bar->addAction("About");
  about->setObjectName("About1Click");
  actions_["About1Click"] = about;
  connect(about, &QAction::triggered, this, [this] {
    about_->show();
    about_->raise();
  });
}

TMainFM::~TMainFM() {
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
  setupfm_->PostOptions();
  QMainWindow::closeEvent(event);
}

}  // namespace setup
