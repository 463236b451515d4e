#include "frontend/feeds/dietview_form.h"

#include <cmath>
#include <tuple>

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frontend/feeds/analysis_form.h"
#include "frontend/feeds/analysisgrid_form.h"
#include "frontend/feeds/editgroup_form.h"
#include "frontend/feeds/engine/roundoff.h"
#include "frontend/feeds/modal.h"
#include "frontend/feeds/screens/roundoff_form.h"
#include "platform/dialogs/dialogs.h"
#include "platform/ui/lists.h"

namespace feeds {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

QAction* TDietViewer::Add(QMenu* menu, const char* name, const char* caption, const char* key) {
  QAction* a = AddMenuItem(*this, menu, name, caption, key);
  items_[name] = a;
  return a;
}

QAction* TDietViewer::Item(const std::string& name) const {
  const auto it = items_.find(name);
  return it == items_.end() ? nullptr : it->second;
}

void TDietViewer::Command(const char* name, std::function<void()> fn) {
  connect(Item(name), &QAction::triggered, this, [this, fn = std::move(fn)] {
    for (int g = 0; g < kViewGridCount; ++g) CellLeft(g);
    fn();
    Refresh();
  });
}

TDietViewer::TDietViewer(QWidget* parent) : TClosingDialog(parent) {
  setObjectName("DietViewer");
  setWindowTitle("Diet Viewer");
  menu_ = new QMenuBar(this);
  menu_->setObjectName("MainMenu1");
  QMenu* file = menu_->addMenu("&File");
  QMenu* saveDiet = file->addMenu("Save Diet");
  saveDiet->menuAction()->setObjectName("SaveDiet1");
  Add(saveDiet, "mnuReplaceDiet", "by replacing Current Diet");
  Add(saveDiet, "mnuSaveAsDietVersion", "as New Diet Version", "Ctrl+S");
  Add(saveDiet, "mnuSaveNewDiet", "with a New Diet Code");
  Add(saveDiet, "SaveasCSVFile1", "as standard CSV File");
  Add(saveDiet, "SaveAsTextFile1", "as standard Text File");
  Add(saveDiet, "asaningredient1", "as a New Ingredient", "F2");
  Add(file, "PrintDietSetup1", "Print Diet Setup (and CSV export)", "F4");
  Add(file, "Print1", "Preview &Diet", "F5");
  Add(file, "PrintDiet1", "Print Diet");
  QMenu* saveSpec = file->addMenu("Save Specification");
  saveSpec->menuAction()->setObjectName("SaveSpecification1");
  Add(saveSpec, "mnuReplaceSpec", "Replace Spec.");
  Add(saveSpec, "mnuSaveSpecVersion", "Save Spec. as New Version");
  Add(saveSpec, "mnuSaveNewSpec", "Save Spec. as New Code");
  Add(file, "PrintDietSpecSetup1", "Print Diet Spec Setup");
  Add(file, "PrintDietSpec1", "Print Diet Spec");
  Add(file, "PrinterSetup1", "P&rinter Setup && Selection");
  Add(file, "Exit1", "E&xit", "Ctrl+F4");
  QMenu* options = menu_->addMenu("&Diet Options");
  Add(options, "Round1", "&Round", "Ctrl+R");
  Add(options, "AddOtherIngredient1", "&Add Ingredients", "Ctrl+A");
  Add(options, "AddMultipleIngredients1", "Add Ingredients && Amounts")->setVisible(false);
  QMenu* viewer = menu_->addMenu("Viewer &Options");
  Add(viewer, "SignificantFigures1", "Significant &Figures");
  Add(viewer, "DontUseBulk", "Don't use BULK Ingredient");
  Add(viewer, "mnuReplaceSpecOnExit", "Replace Spec On Exit");
  Add(viewer, "mnuSaveSpecOnExit", "Save &Spec as New Version on Exit");
  Add(viewer, "mnuReplaceDietOnExit", "Replace Diet On Exit");
  Add(viewer, "mnuSaveDietOnExit", "Save &Diet as New Version on Exit");
  Add(viewer, "SortbyIngredientSort1", "Sort by Ingredient Sort");
  Add(viewer, "SortbyIngredientCode1", "Sort by Ingredient Code");
  Add(viewer, "SortbyWeight1", "Sort by Weight");
  Add(viewer, "ViewasPercentage1", "View as &Percentage");
  Add(viewer, "ViewasMegaWeight1", "View as &Mega Weight");
  Add(viewer, "ViewasMacroWeight1", "View as M&acro Weight");
  Add(viewer, "ViewasBatchWeight1", "View as &Batch Weight");
  Add(viewer, "ViewasDryMatter1", "View as Dr&y Matter", "F10");
  Add(viewer, "ViewAsFed1", "View as As-Fed");
  Add(viewer, "ViewIngredientGroupComposition1", "View Ingredient &Group Composition");
  Add(viewer, "ViewDetailedNutrientContent1", "View &Detailed Nutrient Content");
  const char* places[] = {"To Tab", "To Bottom", "To Right", "To Top", "To Left"};
  const char* placeNames[] = {"ToTab", "ToBottom", "ToRight", "ToTop", "ToLeft"};
  for (const auto& [menuName, caption, suffix] :
       {std::tuple{"MoveNutrientGrid1", "Move Nutrient Grid", "1"},
        std::tuple{"MoveExcludedGrid1", "Move Ingredients Excluded Grid", "2"}}) {
    QMenu* move = viewer->addMenu(caption);
    move->menuAction()->setObjectName(menuName);
    for (int p = 0; p < 5; ++p) {
      const std::string name = std::string(placeNames[p]) + suffix;
      QAction* a = move->addAction(places[p]);
      a->setObjectName(QString::fromStdString(name));
      addAction(a);
      items_[name] = a;
    }
  }
  QMenu* mixing = menu_->addMenu("&Mixing and Freight");
  Add(mixing, "MixingCost1", "Change Mixing &Cost");
  Add(mixing, "FreightCost1", "Change Freight Cost");
  Add(mixing, "Resetmixingandfreightcosts1", "Reset mixing and freight costs (from Diet List)");
  Add(mixing, "ResetmixingandfreightcostsfromClient1", "Reset mixing and freight costs (from Client)");
  Add(mixing, "MixThisDiet1", "&Mix This Diet");
  QMenu* formulation = menu_->addMenu("&Formulation");
  Add(formulation, "Amount1", "&Amount");
  Add(formulation, "CurrentCost1", "&Current Cost");
  Add(formulation, "NewCost1", "&New Cost");
  Add(formulation, "SavedCost1", "Saved Cost");
  Add(formulation, "CostperTonneasfed1", "Cost per Tonne (&as fed)");
  Add(formulation, "CostperTonneDrymatter1", "Cost per Tonne (&Dry matter)");
  Add(formulation, "OptimalNutrient1", "&Optimal Nutrient ()");
  Add(formulation, "Formulate2", "&Formulate", "F7");
  auto* nextpage = new QAction("nextpage", this);
  nextpage->setObjectName("nextpage1");
  nextpage->setShortcut(QKeySequence(Qt::Key_F6));
  addAction(nextpage);
  items_["nextpage1"] = nextpage;
  for (const char* name : {"DontUseBulk",
                           "mnuReplaceSpecOnExit",
                           "mnuSaveSpecOnExit",
                           "mnuReplaceDietOnExit",
                           "mnuSaveDietOnExit",
                           "SortbyIngredientSort1",
                           "SortbyIngredientCode1",
                           "SortbyWeight1",
                           "ViewasPercentage1",
                           "ViewasMegaWeight1",
                           "ViewasMacroWeight1",
                           "ViewasBatchWeight1",
                           "ViewasDryMatter1",
                           "ViewAsFed1",
                           "ViewIngredientGroupComposition1",
                           "CurrentCost1",
                           "NewCost1",
                           "SavedCost1",
                           "CostperTonneasfed1",
                           "CostperTonneDrymatter1",
                           "OptimalNutrient1"})
    Item(name)->setCheckable(true);
  // Printing is not built: its items are shown disabled.
  for (const char* name : {"PrintDietSetup1", "Print1", "PrintDiet1", "PrintDietSpecSetup1", "PrintDietSpec1"})
    Item(name)->setEnabled(false);
  connect(Item("PrinterSetup1"), &QAction::triggered, this, [] { dialogs::PrinterSetup(); });

  PanelStatus = new QFrame(this);
  PanelStatus->setObjectName("PanelStatus");
  PanelStatus->setFixedHeight(23);
  PanelStatus->setAutoFillBackground(true);
  statusdietcost = new QLabel(PanelStatus);
  statusdietcost->setObjectName("statusdietcost");
  QFont bold = statusdietcost->font();
  bold.setBold(true);
  statusdietcost->setFont(bold);
  auto* statusLayout = new QHBoxLayout(PanelStatus);
  statusLayout->setContentsMargins(4, 0, 4, 0);
  statusLayout->addWidget(statusdietcost);
  PanelDV = new QWidget(this);
  PanelDV->setObjectName("PanelDV");
  TabbedNotebook1 = new QTabWidget(PanelDV);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  const char* names[kViewGridCount] = {"IngredientsIncludedGrid", "IngredientsExcludedGrid", "IngredientGroupGrid",
                                       "NutrientGrid"};
  const char* pages[kViewGridCount] = {"Ingredients Included", "Ingredients Excluded", "Ingredient Groups",
                                       "Nutrient Content"};
  for (int g = 0; g < kViewGridCount; ++g) {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pages_[size_t(g)] = page;
    auto* grid = new ui::TStringGrid;
    grid->setObjectName(names[g]);
    grid->Editable = true;
    grid->viewport()->installEventFilter(this);
    grid->installEventFilter(this);
    Grids[size_t(g)] = grid;
    if (g == vgExcluded || g == vgNutrients) {
      QLabel*& label = g == vgExcluded ? Label1 : Label2;
      label = new QLabel(g == vgExcluded ? "See adjacent panel for Ingredients Excluded"
                                         : "See adjacent panel for Nutrient Composition");
      label->setObjectName(g == vgExcluded ? "Label1" : "Label2");
      label->setVisible(false);
      pageLayout->addWidget(label);
    }
    pageLayout->addWidget(grid);
    TabbedNotebook1->addTab(page, pages[g]);
    connect(grid, &QTableWidget::cellChanged, this, [this, g](int row, int col) { CellEdited(g, row, col); });
    connect(grid, &QTableWidget::currentCellChanged, this, [this, g](int, int, int, int) {
      if (!loading_) {
        CellLeft(g);
        Refresh();
      }
    });
  }
  for (QTabWidget** panel : {&TabbedNotebookExcluded, &TabbedNoteBookNutrient}) {
    *panel = new QTabWidget(PanelDV);
    auto* page = new QWidget;
    new QVBoxLayout(page);
    page->layout()->setContentsMargins(0, 0, 0, 0);
    (*panel)->addTab(page, "Default");
    (*panel)->setVisible(false);
  }
  TabbedNotebookExcluded->setObjectName("TabbedNotebookExcluded");
  TabbedNoteBookNutrient->setObjectName("TabbedNoteBookNutrient");
  auto* area = new QGridLayout(PanelDV);
  area->setContentsMargins(0, 0, 0, 0);
  top_ = new QVBoxLayout;
  bottom_ = new QVBoxLayout;
  left_ = new QHBoxLayout;
  right_ = new QHBoxLayout;
  area->addLayout(top_, 0, 0, 1, 3);
  area->addLayout(left_, 1, 0);
  area->addWidget(TabbedNotebook1, 1, 1);
  area->addLayout(right_, 1, 2);
  area->addLayout(bottom_, 2, 0, 1, 3);
  area->setRowStretch(1, 1);
  area->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu_);
  layout->addWidget(PanelDV, 1);
  layout->addWidget(PanelStatus);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Add(PopupMenu1, "Analysis1", "Analysis");
  Add(PopupMenu1, "SetasBulkIngredient1", "Set as Bulk Ingredient");
  for (ui::TStringGrid* grid : {Grids[vgIncluded], Grids[vgGroups]}) grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Grids[vgIncluded], &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    ui::TStringGrid* grid = Grids[vgIncluded];
    const int row = grid->rowAt(at.y());
    if (row > 0) grid->setCurrentCell(row, std::max(grid->currentColumn(), 0));
    PopupMenu1->popup(grid->viewport()->mapToGlobal(at));
  });
  connect(Grids[vgGroups], &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int row = Grids[vgGroups]->rowAt(at.y());
    if (row > 0) EditGroupOfRow(row);
  });

  Command("mnuReplaceDiet", [this] { view_.ReplaceDiet(); });
  Command("mnuSaveAsDietVersion", [this] { view_.SaveAsDietVersion(); });
  Command("mnuSaveNewDiet", [this] { view_.SaveNewDiet(); });
  Command("SaveasCSVFile1", [this] { view_.SaveAsCSVFile(); });
  Command("SaveAsTextFile1", [this] { view_.SaveAsTextFile(); });
  Command("asaningredient1", [this] { view_.CreateIngredientFromDiet(); });
  Command("mnuReplaceSpec", [this] { view_.ReplaceSpec(); });
  Command("mnuSaveSpecVersion", [this] { view_.SaveSpecVersion(); });
  Command("mnuSaveNewSpec", [this] { view_.SaveNewSpec(); });
  connect(Item("Exit1"), &QAction::triggered, this, &QWidget::close);
  Command("Round1", [this] {
    if (!view_.Result) return;
    TRoundOffForm form(this);
    form.SetRoundOffResult(view_.Result.get());
    ShowModal(form);
    view_.TakeRoundedResult(form.RoundedResult());
  });
  Command("AddOtherIngredient1", [this] {
    if (!view_.Result) return;
    TEditGroup picker(this);
    picker.SelectIngredients(*view_.Result);
    ShowModal(picker);
    const auto codes = picker.SelectedIngredients();
    if (!codes.empty()) view_.AddIngredients(codes);
  });
  Command("Analysis1", [this] { ShowAnalysisOfRow(Grids[vgIncluded]->currentRow()); });
  Command("SetasBulkIngredient1", [this] { view_.SetAsBulkIngredient(Grids[vgIncluded]->currentRow()); });
  Command("ViewDetailedNutrientContent1", [this] {
    if (!view_.Result || !view_.Lists) return;
    TfrmAnalysisGrid grid(this);
    grid.ShowAnalysisGrid(view_.Result->ClientCode, view_.Result.get(), false, view_.DryMatterChecked, *view_.Lists);
    ShowModal(grid);
  });
  for (int p = 0; p < 5; ++p)
    for (const auto& [suffix, grid] : {std::pair{"1", vgNutrients}, std::pair{"2", vgExcluded}}) {
      const std::string name = std::string(placeNames[p]) + suffix;
      connect(Item(name), &QAction::triggered, this, [this, p, grid = grid] {
        view_.SetPlace(grid, p);
        SetViewPosition(grid);
      });
    }
  Command("SignificantFigures1", [this] { view_.AskSignificantFigures(); });
  Command("DontUseBulk", [this] { view_.ToggleDontUseBulk(); });
  Command("mnuReplaceSpecOnExit", [this] { view_.ToggleOnExit(true, true); });
  Command("mnuSaveSpecOnExit", [this] { view_.ToggleOnExit(true, false); });
  Command("mnuReplaceDietOnExit", [this] { view_.ToggleOnExit(false, true); });
  Command("mnuSaveDietOnExit", [this] { view_.ToggleOnExit(false, false); });
  Command("SortbyIngredientSort1", [this] { view_.SortBy(TDietView::sbIngredientSort); });
  Command("SortbyIngredientCode1", [this] { view_.SortBy(TDietView::sbIngredientCode); });
  Command("SortbyWeight1", [this] { view_.SortBy(TDietView::sbWeight); });
  Command("ViewasPercentage1", [this] { view_.ViewAsPercentage(); });
  Command("ViewasMegaWeight1", [this] { view_.ViewAsMegaWeight(); });
  Command("ViewasMacroWeight1", [this] { view_.ViewAsMacroWeight(); });
  Command("ViewasBatchWeight1", [this] { view_.ViewAsBatchWeight(); });
  Command("ViewasDryMatter1", [this] { view_.ToggleDryMatter(); });
  Command("ViewAsFed1", [this] { view_.ToggleDryMatter(); });
  Command("ViewIngredientGroupComposition1", [this] { view_.ViewIngredientGroupComposition(); });
  Command("MixingCost1", [this] { view_.AskMixingCost(); });
  Command("FreightCost1", [this] { view_.AskFreightCost(); });
  Command("Resetmixingandfreightcosts1", [this] { view_.ResetMixingAndFreightFromDiet(); });
  Command("ResetmixingandfreightcostsfromClient1", [this] { view_.ResetMixingAndFreightFromClient(); });
  Command("MixThisDiet1", [this] { view_.MixThisDiet(); });
  Command("Amount1", [this] { view_.AskAmount(); });
  Command("CurrentCost1", [this] { view_.ChoosePriceList('C'); });
  Command("NewCost1", [this] { view_.ChoosePriceList('N'); });
  Command("SavedCost1", [this] { view_.ChoosePriceList('S'); });
  Command("CostperTonneasfed1", [this] { view_.CostPerTonne('W'); });
  Command("CostperTonneDrymatter1", [this] { view_.CostPerTonne('D'); });
  Command("OptimalNutrient1", [this] { view_.AskOptimalNutrient(); });
  Command("Formulate2", [this] { view_.Formulate(); });
  Command("nextpage1",
          [this] { TabbedNotebook1->setCurrentIndex((TabbedNotebook1->currentIndex() + 1) % kViewGridCount); });
  setMinimumSize(640, 360);
  resize(760, 480);
}

void TDietViewer::ShowResult(const TFormulationResult* result, const TDietSpecification* spec, TMemoryLists* lists) {
  view_.ShowResult(result, spec, lists);
  Refresh();
}

void TDietViewer::Refresh() {
  loading_ = true;
  for (int g = 0; g < kViewGridCount; ++g) {
    ui::TStringGrid* grid = Grids[size_t(g)];
    const TViewGrid& v = view_.Grids[size_t(g)];
    grid->SetColCount(v.ColCount);
    grid->SetRowCount(v.RowCount());
    grid->SetFixedRows(1);
    for (int r = 0; r < v.RowCount(); ++r)
      for (int c = 0; c < v.ColCount; ++c) {
        grid->SetCell(c, r, Q(v.Get(c, r)));
        QTableWidgetItem* item = grid->item(r, c);
        const bool editable = r > 0 && c > 0 && v.Editable && !view_.ReadOnlyCell(TViewGridIndex(g), c, r, true);
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
      }
    Paint(g);
    grid->setEnabled(v.Enabled);
    grid->resizeColumnsToContents();
  }
  const auto headings = view_.TabHeadings();
  for (int g = 0; g < kViewGridCount; ++g) TabbedNotebook1->setTabText(g, Q(headings[size_t(g)]));
  TabbedNotebookExcluded->setTabText(0, Q(headings[vgExcluded]));
  TabbedNoteBookNutrient->setTabText(0, Q(headings[vgNutrients]));
  loading_ = false;
  setWindowTitle(Q(view_.Caption()));
  statusdietcost->setText(Q(view_.StatusLine()));
  QPalette p = PanelStatus->palette();
  p.setColor(QPalette::Window, view_.StatusFailed() ? QColor(Qt::red) : QColor(0, 255, 0));
  PanelStatus->setPalette(p);
  auto check = [this](const char* name, bool on) { Item(name)->setChecked(on); };
  check("ViewasPercentage1", view_.ViewMode == dvPercent);
  check("ViewasMegaWeight1", view_.ViewMode == dvMega);
  check("ViewasMacroWeight1", view_.ViewMode == dvMacro);
  check("ViewasBatchWeight1", view_.ViewMode == dvBatch);
  check("ViewIngredientGroupComposition1", view_.ViewMode == dvGroupComposition);
  check("ViewasDryMatter1", view_.DryMatterChecked);
  check("ViewAsFed1", !view_.DryMatterChecked);
  check("CurrentCost1", view_.PriceList == 'C');
  check("NewCost1", view_.PriceList == 'N');
  check("SavedCost1", view_.PriceList == 'S');
  check("SortbyIngredientSort1", view_.SortChecked == TDietView::sbIngredientSort);
  check("SortbyIngredientCode1", view_.SortChecked == TDietView::sbIngredientCode);
  check("SortbyWeight1", view_.SortChecked == TDietView::sbWeight);
  check("CostperTonneasfed1", view_.AsFedMethodChecked);
  check("CostperTonneDrymatter1", view_.DryMatterMethodChecked);
  check("OptimalNutrient1", view_.OptimalChecked);
  check("DontUseBulk", view_.DontUseBulkChecked);
  check("mnuReplaceSpecOnExit", view_.ReplaceSpecOnExit);
  check("mnuSaveSpecOnExit", view_.SaveSpecOnExit);
  check("mnuReplaceDietOnExit", view_.ReplaceDietOnExit);
  check("mnuSaveDietOnExit", view_.SaveDietOnExit);
  Item("DontUseBulk")->setEnabled(view_.DontUseBulkEnabled);
  Item("ViewIngredientGroupComposition1")->setEnabled(view_.GroupViewEnabled);
  Item("OptimalNutrient1")->setText(Q(view_.OptimalCaption));
  Item("Amount1")->setText(Q(view_.AmountCaption));
  Item("ViewasMacroWeight1")->setText(Q(view_.MacroCaption));
  Item("ViewasMegaWeight1")->setText(Q(view_.MegaCaption));
  Item("ViewasBatchWeight1")->setText(Q(view_.BatchCaption));
  Item("MixingCost1")->setText(Q(view_.MixingCaption));
  Item("FreightCost1")->setText(Q(view_.FreightCaption));
}

void TDietViewer::Paint(int g) {
  ui::TStringGrid* grid = Grids[size_t(g)];
  const QPalette& pal = grid->palette();
  for (int r = 0; r < grid->rowCount(); ++r)
    for (int c = 0; c < grid->columnCount(); ++c) {
      QTableWidgetItem* item = grid->item(r, c);
      if (!item) continue;
      item->setTextAlignment(view_.LeftAligned(TViewGridIndex(g), c) ? Qt::AlignLeft | Qt::AlignTop
                                                                     : Qt::AlignRight | Qt::AlignTop);
      if (r == 0) continue;
      QBrush back = c == 0 ? pal.button() : QBrush(), text = pal.windowText();
      switch (view_.CellPaint(TViewGridIndex(g), c, r)) {
        case TDietView::cpOutOfBound: back = QColor(Qt::red); break;
        case TDietView::cpDryMatterPrice: back = QColor(224, 192, 192); break;
        case TDietView::cpBulk:
          back = pal.windowText();
          text = pal.window();
          break;
        case TDietView::cpExcluded: back = QColor(255, 255, 208); break;
        case TDietView::cpNutrient: back = QColor(255, 232, 232); break;
        case TDietView::cpGroup: back = QColor(232, 232, 255); break;
        case TDietView::cpAtBound:
          back = pal.highlight();
          text = pal.highlightedText();
          break;
        default: break;
      }
      item->setBackground(back);
      item->setForeground(text);
    }
}

QTabWidget* TDietViewer::PanelOf(TViewGridIndex grid) const {
  return grid == vgNutrients ? TabbedNoteBookNutrient : TabbedNotebookExcluded;
}

void TDietViewer::SetViewPosition(TViewGridIndex grid) {
  if (grid != vgNutrients && grid != vgExcluded) return;
  const bool nutrient = grid == vgNutrients;
  const int place = nutrient ? view_.NutrientGridPos : view_.ExcludedGridPos;
  QTabWidget* panel = PanelOf(grid);
  ui::TStringGrid* g = Grids[size_t(grid)];
  QLabel* label = nutrient ? Label2 : Label1;
  for (QBoxLayout* side : {top_, bottom_, left_, right_}) side->removeWidget(panel);
  if (place == 0) {
    panel->setVisible(false);
    pages_[size_t(grid)]->layout()->addWidget(g);
    g->setToolTip({});
    label->setVisible(false);
    TabbedNotebook1->setCurrentIndex(grid);
    return;
  }
  panel->widget(0)->layout()->addWidget(g);
  int& height = nutrient ? view_.NutrientPanelHeight : view_.ExcludedPanelHeight;
  int& width = nutrient ? view_.NutrientPanelWidth : view_.ExcludedPanelWidth;
  panel->setMinimumSize(0, 0);
  panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (place == 1 || place == 3) {
    if (PanelDV->height() > 0) height = std::min(height, int(std::lround(PanelDV->height() * 0.9)));
    panel->setFixedHeight(height);
    (place == 1 ? bottom_ : top_)->addWidget(panel);
  } else {
    if (PanelDV->width() > 0) width = std::min(width, int(std::lround(PanelDV->width() * 0.9)));
    panel->setFixedWidth(width);
    (place == 2 ? right_ : left_)->addWidget(panel);
  }
  panel->setVisible(true);
  g->setVisible(true);
  label->setVisible(true);
  g->setToolTip(nutrient ? "Right Click and Drag to Change Grid size" : "Right click and drag to change size");
}

void TDietViewer::ResizeSidePanel(TViewGridIndex grid, QPoint movement) {
  const bool nutrient = grid == vgNutrients;
  const int place = nutrient ? view_.NutrientGridPos : view_.ExcludedGridPos;
  if (place == 0) return;
  QTabWidget* panel = PanelOf(grid);
  if (place == 1 || place == 3) {
    int& height = nutrient ? view_.NutrientPanelHeight : view_.ExcludedPanelHeight;
    height = ClampSidePanel(panel->height() + (place == 3 ? movement.y() : -movement.y()), PanelDV->height());
    panel->setFixedHeight(height);
  } else {
    int& width = nutrient ? view_.NutrientPanelWidth : view_.ExcludedPanelWidth;
    width = ClampSidePanel(panel->width() + (place == 4 ? movement.x() : -movement.x()), PanelDV->width());
    panel->setFixedWidth(width);
  }
}

int TDietViewer::GridOfViewport(QObject* viewport) const {
  for (int g = 0; g < kViewGridCount; ++g)
    if (Grids[size_t(g)] && Grids[size_t(g)]->viewport() == viewport) return g;
  return -1;
}

bool TDietViewer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress)
    for (int k = 0; k < kViewGridCount; ++k)
      if (Grids[size_t(k)] && watched == Grids[size_t(k)] &&
          GridKey(TViewGridIndex(k), *static_cast<QKeyEvent*>(event)))
        return true;
  const int g = GridOfViewport(watched);
  if (g < 0 || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
    return TClosingDialog::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  ui::TStringGrid* grid = Grids[size_t(g)];
  const QPoint at = mouse->position().toPoint();
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (mouse->button() == Qt::RightButton && (g == vgExcluded || g == vgNutrients)) {
    if (press) {
      pressGrid_ = g;
      pressAt_ = mouse->globalPosition().toPoint();
    } else if (pressGrid_ == g) {
      pressGrid_ = -1;
      ResizeSidePanel(TViewGridIndex(g), mouse->globalPosition().toPoint() - pressAt_);
    }
    return true;
  }
  // A heading dragged along the header row moves its column.
  if (mouse->button() == Qt::LeftButton && grid->rowAt(at.y()) == 0) {
    const int col = grid->columnAt(at.x());
    if (press) {
      dragGrid_ = g;
      dragFrom_ = col;
      return true;
    }
    if (dragGrid_ == g && col > 0 && dragFrom_ > 0 && col != dragFrom_) {
      for (int k = 0; k < kViewGridCount; ++k) CellLeft(k);
      view_.MoveColumn(TViewGridIndex(g), dragFrom_, col);
      Refresh();
    }
    dragGrid_ = dragFrom_ = -1;
    return true;
  }
  // A click on a cell the cursor may not rest on goes to the grid's last editable column.
  if (mouse->button() == Qt::LeftButton && press) {
    const int row = grid->rowAt(at.y()), col = grid->columnAt(at.x());
    if (row > 0 && col >= 0) {
      const int to = view_.ClickColumn(TViewGridIndex(g), row, col);
      if (to != col) {
        grid->setCurrentCell(row, to);
        return true;
      }
    }
  }
  return TClosingDialog::eventFilter(watched, event);
}

bool TDietViewer::GridKey(TViewGridIndex g, const QKeyEvent& key) {
  ui::TStringGrid* grid = Grids[size_t(g)];
  if (key.key() == Qt::Key_F3) {
    for (int k = 0; k < kViewGridCount; ++k) CellLeft(k);
    view_.ToggleViewUnit();
    Refresh();
    grid->setFocus();
    return true;
  }
  int direction = 0;
  if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Backtab) direction = -1;
  if (key.key() == Qt::Key_Right || key.key() == Qt::Key_Tab) direction = 1;
  if (direction == 0 || grid->currentRow() < 1) return false;
  const int to = view_.StepColumn(g, grid->currentRow(), grid->currentColumn(), direction);
  if (to >= 0) grid->setCurrentCell(grid->currentRow(), to);
  return true;
}

void TDietViewer::EditGroupOfRow(int row) {
  for (int g = 0; g < kViewGridCount; ++g) CellLeft(g);
  ui::TStringGrid* grid = Grids[vgGroups];
  grid->setCurrentCell(row, std::max(grid->currentColumn(), 0));
  const std::string code = grid->Cell(0, row).toStdString();
  if (code.empty()) return;
  TEditGroup editor(this);
  editor.EditIngredientGroup(code);
  ShowModal(editor);
  view_.GroupMembersEdited(code);
  Refresh();
}

void TDietViewer::ShowAnalysisOfRow(int row) {
  if (!view_.Result || row < 1) return;
  const std::string code = Grids[vgIncluded]->Cell(0, row).toStdString();
  if (code.empty()) return;
  TIngredientAnalysisForm editor(this);
  if (!editor.ShowAnalysis(code, view_.Result->ClientCode, view_.StockList, view_.StockAnalysisLink(code))) {
    dialogs::ShowMessage("The analysis of ingredient " + code +
                         " is not available. It must first be selected to be IN SUPPLY. Go to Ingredient Cost && "
                         "Supply window and make available.");
    return;
  }
  editor.setWindowTitle(Q("Ingredient Analysis (" + code + " - Stock)"));
  ShowModal(editor);
  view_.ReloadStockList();
}

void TDietViewer::CellEdited(int grid, int row, int col) {
  if (loading_) return;
  view_.CellTyped(TViewGridIndex(grid), col, row, Grids[size_t(grid)]->Cell(col, row).toStdString());
  setWindowTitle(Q(view_.Caption()));
}

void TDietViewer::CellLeft(int grid) {
  switch (grid) {
    case vgIncluded: view_.CommitIncludedEdit(); break;
    case vgExcluded: view_.CommitExcludedEdit(); break;
    case vgGroups: view_.CommitGroupEdit(); break;
    default: break;
  }
}

void TDietViewer::PlaceWindow() {
  if (placed_ || !view_.Lists) return;
  placed_ = true;
  const TPoint pos = view_.Lists->Parameters.DietViewPos, size = view_.Lists->Parameters.DietViewSize;
  // The stored place as asked, but on screen and at least the window's smallest size.
  const QSize least = minimumSizeHint();
  resize(std::max(size.x, least.width()), std::max(size.y, least.height()));
  QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const int left = std::clamp(pos.x, area.left(), std::max(area.left(), area.right() - width()));
  const int top = std::clamp(pos.y, area.top(), std::max(area.top(), area.bottom() - height()));
  move(left, top);
}

void TDietViewer::showEvent(QShowEvent* event) {
  TClosingDialog::showEvent(event);
  if (view_.Shown) return;
  PlaceWindow();
  view_.RestoreViewSettings();
  SetViewPosition(vgNutrients);
  SetViewPosition(vgExcluded);
  TabbedNotebook1->setCurrentIndex(0);
  Refresh();
}

void TDietViewer::Closing() {
  for (int g = 0; g < kViewGridCount; ++g) CellLeft(g);
  view_.Close();
  view_.SaveWindowPlace(x(), y(), width(), height());
}

}  // namespace feeds
