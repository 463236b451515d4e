/*
 * Supports the graph screens: prints charts, lends a live chart to a full-size window, edits axis
 * limits, and saves, copies and reloads graph rows. A screen's chart view is a single widget whose
 * document is edited in place, so changes to it are followed by Changed(), while printing and the
 * axis dialog work on copies. The editors keep two pieces of state in step with the table:
 * unsaved_, which makes SaveGraphIfUnsaved post the row, and shownKey_, which stops
 * ReadStoredChart from reloading what is already on screen. Colour modes are read afresh from the
 * setup table when a print is asked for.
 */
#include "frontend/results/graphviews.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frontend/shell/data/reccopy.h"
#include "platform/chart/document.h"
#include "platform/chart/looks.h"
#include "platform/chart/output.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace results {

namespace {

// A null field counts as false, so a flag that was never filled in means greyscale.
bool SetupFlag(db::Dataset& t, const char* field) {
  const db::Field& f = t.FieldByName(field);
  return !f.IsNull() && f.AsBoolean();
}

void PrintChart(const chart::Chart& chart, const std::string& title, QWidget* owner, bool colour,
                const chart::ChartEvents& events, chart::PrintLook look) {
  // Title and legend are set on this copy, so printing leaves the screen's chart as it was.
  chart::Chart shown = colour ? chart : chart::GreyscaleCopy(chart, look);
  shown.title = title;
  // Bar prints show the legend even where the screen chart hides it; line prints keep the chart's
  // own setting.
  if (look == chart::PrintLook::Bar) shown.legend.visible = true;
  // The grey copy belongs to no window, as the screen's chart is not changed by it.
  chart::ShowPrintPreview(shown, events, colour ? owner : nullptr);
}

QString Number(double v) { return QString::fromStdString(rtl::FloatToStr(v)); }

}  // namespace

// Opens the table on each call, so a changed setting counts from the next call on. Without a setup
// row the caller gets a default TColourModes.
TColourModes ReadColourModes() {
  db::Table t("pxwsystem", "pxsetup.DB");
  t.Open();
  t.First();
  if (t.IsEmpty()) return {};
  return {SetupFlag(t, "ColorGraphOnScreen"), SetupFlag(t, "ColorGraphPrintOut")};
}

QString ScreenModeText(const TColourModes& m) { return m.screen ? "Screen Mode: Color" : "Screen Mode: Greyscale"; }
QString PrinterModeText(const TColourModes& m) { return m.printer ? "Printer Mode: Color" : "Printer Mode: Greyscale"; }
// Just one of the four combinations gives a greyscale copy: screen in colour with printer in
// greyscale. With a greyscale screen the chart goes to the printer unconverted, whatever the
// printer flag says.
bool PrintInColour(const TColourModes& m) { return !m.screen || m.printer; }

void PrintLineChart(const chart::Chart& chart, const std::string& title, QWidget* owner, bool colour,
                    const chart::ChartEvents& events) {
  PrintChart(chart, title, owner, colour, events, chart::PrintLook::Line);
}

void PrintBarChart(const chart::Chart& chart, const std::string& title, QWidget* owner, bool colour,
                   const chart::ChartEvents& events) {
  PrintChart(chart, title, owner, colour, events, chart::PrintLook::Bar);
}

// ---- the graph screens' base

void TGraphScreen::changeEvent(QEvent* event) {
  // Qt sends the same event for gaining and losing activation, so isActiveWindow() tells which it
  // was. Dialogs opened over the screen also take the activation, so both handlers can run many
  // times while the screen is open. The result of FormDeactivate is not used here.
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      FormActivate();
    else
      FormDeactivate();
  }
  shell::TqvForm::changeEvent(event);
}

void TGraphScreen::AddModePanels() {
  ScreenModeLbl = new QLabel(this);
  ScreenModeLbl->setObjectName("ScreenModeLbl");
  PrinterModeLbl = new QLabel(this);
  PrinterModeLbl->setObjectName("PrinterModeLbl");
  StatusBar1->addPermanentWidget(ScreenModeLbl);
  StatusBar1->addPermanentWidget(PrinterModeLbl);
}

// Does nothing for a label that is null, so a screen without the mode panels can call it too.
void TGraphScreen::ShowModes(const TColourModes& modes) {
  if (ScreenModeLbl) ScreenModeLbl->setText(ScreenModeText(modes));
  if (PrinterModeLbl) PrinterModeLbl->setText(PrinterModeText(modes));
}

// Builds the list of graphs. The description can be edited in place, but the tick column is
// read-only: it changes through a press on its heading, which calls onAutomaticTitle.
ui::TDBGrid* TGraphScreen::MakeGraphGrid(db::DataSource& source, const std::function<void()>& onAutomaticTitle) {
  auto* grid = new ui::TDBGrid(ClientArea());
  grid->setObjectName("GraphGrid");
  grid->SetDataSource(&source);
  grid->AddColumn("Description", "Description");
  ui::TGridColumn automatic;
  automatic.field = "Automatic";
  automatic.title = "Constrain Axis~(Press title button~to constrain)";
  automatic.editor = ui::TColumnEditor::CheckBox;
  automatic.readOnly = true;
  grid->AddColumn(automatic);
  grid->SetReadOnly(false);
  // The column is looked up by field name at each press, so the test does not depend on its
  // position. The callback is captured by value and may outlive the caller's own copy.
  connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [grid, onAutomaticTitle](int section) {
    if (section == grid->ColumnOf("Automatic")) onAutomaticTitle();
  });
  // The list is as wide as its columns (within any maximum its screen gives it): the axis column's
  // heading is the widest thing in it.
  connect(grid->horizontalHeader(), &QHeaderView::sectionResized, grid, [grid] {
    // Adds up frame, scroll bar, row header if shown, and visible columns. With a frame of 1, a
    // scroll bar of 17 and columns of 150 and 120 the minimum becomes 2 + 17 + 270 = 289, or the
    // maximum width if that is smaller.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    if (!grid->verticalHeader()->isHidden()) width += grid->verticalHeader()->width();
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (!grid->isColumnHidden(c)) width += grid->columnWidth(c);
    grid->setMinimumWidth(std::min(width, grid->maximumWidth()));
  });
  return grid;
}

// Returns the navigator and hands the copy button back through copyButton. The button is not
// connected and neither widget is put in a layout; both are left to the caller.
ui::TDBNavigator* TGraphScreen::MakeGraphNavigator(db::DataSource& source, QToolButton*& copyButton,
                                                   const char* copyName, const char* copyHint) {
  auto* navigator = new ui::TDBNavigator(ClientArea());
  // The conversion to std::string makes this compare the text; two const char pointers would be
  // compared by address.
  navigator->setObjectName(copyName == std::string("CopySeriesBtn") ? "SeriesNavigator" : "GraphNavigator");
  navigator->SetDataSource(&source);
  copyButton = new QToolButton(ClientArea());
  copyButton->setObjectName(copyName);
  copyButton->setText("+");
  copyButton->setToolTip(copyHint);
  return navigator;
}

chart::ChartView* TGraphScreen::MakeChart() {
  auto* view = new chart::ChartView(ClientArea());
  view->setObjectName("Chart");
  view->setMinimumSize(400, 300);
  return view;
}

// ---- the view window

TChartfm::TChartfm(Kind ownerKind, QWidget* owner) : QDialog(owner), kind_(ownerKind) {
  setObjectName("Chartfm");
  setWindowTitle("View Chart");
  // These flags leave a title bar without a close box, so the window is left by the Close button
  // or the Esc key.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  CloseBtn = new QPushButton("&Close", this);
  CloseBtn->setObjectName("CloseBtn");
  PrintBtn = new QPushButton("&Print", this);
  PrintBtn->setObjectName("PrintBtn");
  top->addWidget(CloseBtn);
  top->addWidget(PrintBtn);
  top->addStretch();
  layout->addLayout(top);
  ChartPanel = new QWidget(this);
  ChartPanel->setObjectName("ChartPanel");
  // Constructed with the panel as parent, the layout installs itself there; TakeChart relies on
  // finding it through layout().
  new QVBoxLayout(ChartPanel);
  layout->addWidget(ChartPanel, 1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  layout->addWidget(StatusBar1);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
}

// Makes the panel the parent of the view, so the view must be taken out again before this window
// is destroyed, or it is deleted with it. Qt hides a widget when its parent changes, hence the
// show().
void TChartfm::TakeChart(chart::ChartView* view) {
  view->setParent(ChartPanel);
  ChartPanel->layout()->addWidget(view);
  view->show();
}

// The view is searched for among the panel's children, as the window keeps no pointer to it. The
// printed title is the one ViewChart has put into the document.
void TChartfm::PrintBtnClick() {
  auto* view = ChartPanel->findChild<chart::ChartView*>();
  if (!view || kind_ == Kind::Other) {
    dialogs::ShowMessage("Error ! Chart can not be printed !");
    return;
  }
  const bool colour = PrintInColour(ReadColourModes());
  if (kind_ == Kind::Line)
    PrintLineChart(view->Doc(), view->Doc().title, this, colour, view->Events);
  else
    PrintBarChart(view->Doc(), view->Doc().title, this, colour, view->Events);
}

// Shows the caller's own view, not a copy, by moving it into a TChartfm and back afterwards. With
// whileShown the window is shown without blocking and goes once that call returns; otherwise
// exec() waits until the user closes it.
void ViewChart(chart::ChartView& view, const std::string& title, TChartfm::Kind kind, QWidget* owner,
               const TViewVisit& whileShown) {
  QWidget* parent = view.parentWidget();
  QLayout* home = parent ? parent->layout() : nullptr;
  // Must be noted before the move, as the view leaves its old layout with it; -1 means there was
  // no layout to return to.
  const int place = home ? home->indexOf(&view) : -1;
  TChartfm window(kind, owner);
  chart::Chart& doc = view.Doc();
  doc.title = title;
  doc.titleFont.size = 12;
  doc.titleFont.bold = true;
  if (kind == TChartfm::Kind::Bar) {
    doc.legend.position = chart::LegendPosition::Top;
    doc.legend.font.bold = true;
  }
  view.Changed();
  window.TakeChart(&view);
  window.setWindowState(Qt::WindowMaximized);
  if (whileShown) {
    window.show();
    whileShown(window);
  } else {
    window.exec();
  }
  doc.title.clear();
  // Has to happen before window goes out of scope, since its destructor deletes the widgets still
  // inside it.
  view.setParent(parent);
  // In a box layout the view returns to its old index with stretch 1: from index 2 it goes back to
  // index 2, so later neighbours keep their order. Other layouts just get it added, and without a
  // layout only the parent is restored.
  if (auto* box = qobject_cast<QBoxLayout*>(home); box && place >= 0)
    box->insertWidget(place, &view, 1);
  else if (home)
    home->addWidget(&view);
  view.Changed();
  view.show();
}

// ---- the axis dialog

TGraphConstrfm::TGraphConstrfm(QWidget* parent) : QDialog(parent) {
  setObjectName("GraphConstrfm");
  setWindowTitle("Constraint Axis");
  auto* layout = new QVBoxLayout(this);
  YAxis = MakeAxis("Y", "Y Axis");
  XAxis = MakeAxis("X", "X Axis");
  layout->addWidget(YAxis.group);
  layout->addWidget(XAxis.group);
  auto* buttons = new QHBoxLayout;
  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The boxes are connected to clicked, which setChecked does not emit, so filling the dialog by
  // code starts no handler. editingFinished also comes when an untouched edit loses focus;
  // isModified() keeps such an edit from being applied. The increment has no handler and is picked
  // up by the next WriteAxes.
  for (chart::AxisId id : {chart::AxisId::Left, chart::AxisId::Bottom}) {
    AxisBox& b = BoxOf(id);
    connect(b.automatic, &QCheckBox::clicked, this, [this, id] { AutomaticClick(id); });
    connect(b.autoMaximum, &QCheckBox::clicked, this, [this] { AutoLimitClick(); });
    connect(b.autoMinimum, &QCheckBox::clicked, this, [this] { AutoLimitClick(); });
    connect(b.maximum, &QLineEdit::editingFinished, this, [this, id] {
      if (BoxOf(id).maximum->isModified()) ApplyLimit(id, true);
    });
    connect(b.minimum, &QLineEdit::editingFinished, this, [this, id] {
      if (BoxOf(id).minimum->isModified()) ApplyLimit(id, false);
    });
  }
}

// The prefix keeps the object names of the two groups apart: "Y" gives "YMaximum" and "X" gives
// "XMaximum".
TGraphConstrfm::AxisBox TGraphConstrfm::MakeAxis(const char* prefix, const char* caption) {
  AxisBox b{};
  const std::string p = prefix;
  b.group = new QGroupBox(caption, this);
  b.group->setObjectName(QString::fromStdString(p + "AxisGroup"));
  auto* grid = new QGridLayout(b.group);
  const auto named = [&](auto* w, const std::string& name) {
    w->setObjectName(QString::fromStdString(p + name));
    return w;
  };
  b.automatic = named(new QCheckBox("Automatic", b.group), "Automatic");
  b.maximumLbl = named(new QLabel("Maximum:", b.group), "MaximumLbl");
  b.maximum = named(new QLineEdit(b.group), "Maximum");
  b.autoMaximum = named(new QCheckBox("Auto", b.group), "AutoMaximum");
  b.minimumLbl = named(new QLabel("Minimum:", b.group), "MinimumLbl");
  b.minimum = named(new QLineEdit(b.group), "Minimum");
  b.autoMinimum = named(new QCheckBox("Auto", b.group), "AutoMinimum");
  b.incrementLbl = named(new QLabel("Desirable increment:", b.group), "IncrementLbl");
  b.increment = named(new QLineEdit(b.group), "Increment");
  grid->addWidget(b.automatic, 0, 0, 1, 3);
  grid->addWidget(b.maximumLbl, 1, 0);
  grid->addWidget(b.maximum, 1, 1);
  grid->addWidget(b.autoMaximum, 1, 2);
  grid->addWidget(b.minimumLbl, 2, 0);
  grid->addWidget(b.minimum, 2, 1);
  grid->addWidget(b.autoMinimum, 2, 2);
  grid->addWidget(b.incrementLbl, 3, 0);
  grid->addWidget(b.increment, 3, 1);
  return b;
}

// Fills the controls from Held. An automatic axis shows both Auto boxes ticked even if its own two
// flags are off. The edits are marked unmodified, so that leaving them does not apply the text
// just put in.
void TGraphConstrfm::ReadAxes() {
  filling_ = true;
  for (chart::AxisId id : {chart::AxisId::Left, chart::AxisId::Bottom}) {
    AxisBox& b = BoxOf(id);
    const chart::Axis& a = Held.AxisOf(id);
    b.automatic->setChecked(a.automatic);
    b.autoMaximum->setChecked(a.automatic || a.autoMaximum);
    b.autoMinimum->setChecked(a.automatic || a.autoMinimum);
    b.maximum->setText(Number(a.maximum));
    b.minimum->setText(Number(a.minimum));
    b.increment->setText(Number(a.increment));
    for (QLineEdit* e : {b.maximum, b.minimum, b.increment}) e->setModified(false);
  }
  filling_ = false;
  UpdateControls();
}

// A limit can be typed only if neither Automatic nor its own Auto box is ticked; the increment
// stays open in every state.
void TGraphConstrfm::UpdateControls() {
  for (chart::AxisId id : {chart::AxisId::Left, chart::AxisId::Bottom}) {
    AxisBox& b = BoxOf(id);
    const bool automatic = b.automatic->isChecked();
    b.autoMaximum->setEnabled(!automatic);
    b.autoMinimum->setEnabled(!automatic);
    const bool maxOn = !automatic && !b.autoMaximum->isChecked();
    const bool minOn = !automatic && !b.autoMinimum->isChecked();
    b.maximumLbl->setEnabled(maxOn);
    b.maximum->setEnabled(maxOn);
    b.minimumLbl->setEnabled(minOn);
    b.minimum->setEnabled(minOn);
    b.increment->setEnabled(true);
  }
}

// Takes the controls over into Held, flags first and then the numbers. Text that is not a number
// is skipped and the axis keeps its value.
void TGraphConstrfm::WriteAxes() {
  for (chart::AxisId id : {chart::AxisId::Left, chart::AxisId::Bottom}) {
    AxisBox& b = BoxOf(id);
    chart::Axis& a = Held.AxisOf(id);
    a.SetAutomatic(b.automatic->isChecked());
    if (!b.automatic->isChecked()) {
      a.SetAutoMaximum(b.autoMaximum->isChecked());
      a.SetAutoMinimum(b.autoMinimum->isChecked());
    }
    double v = 0;
    // The try stands inside the loop, so a refusal on one axis does not stop the other. Within an
    // axis it ends the sequence: if SetMinimum throws, the new maximum stays and the increment is
    // not read.
    try {
      if (rtl::TryStrToFloat(b.maximum->text().toStdString(), v)) a.SetMaximum(v);
      if (rtl::TryStrToFloat(b.minimum->text().toStdString(), v)) a.SetMinimum(v);
      if (rtl::TryStrToFloat(b.increment->text().toStdString(), v)) a.SetIncrement(v);
    } catch (const chart::EChartError&) {
      // A crossed pair was told when its edit was left; the axis keeps what it could take.
    }
  }
}

// Applies one limit as soon as its edit is left. On failure the user is told, the focus goes back
// and the edit stays modified, so it is tried again next time; on success the mark is cleared.
bool TGraphConstrfm::ApplyLimit(chart::AxisId id, bool maximum) {
  AxisBox& b = BoxOf(id);
  QLineEdit* edit = maximum ? b.maximum : b.minimum;
  chart::Axis& a = Held.AxisOf(id);
  double v = 0;
  try {
    // Unreadable text is thrown as the same exception a refused limit raises, so both end in one
    // message. "12a" gives "'12a' is not a valid floating point value".
    if (!rtl::TryStrToFloat(edit->text().toStdString(), v))
      throw chart::EChartError("'" + edit->text().toStdString() + "' is not a valid floating point value");
    maximum ? a.SetMaximum(v) : a.SetMinimum(v);
    edit->setModified(false);
    return true;
  } catch (const chart::EChartError& e) {
    dialogs::ShowMessage(e.Message());
    edit->setFocus();
    return false;
  }
}

// Both Auto boxes follow the Automatic box, so unticking it frees both limits for typing at once.
void TGraphConstrfm::AutomaticClick(chart::AxisId id) {
  if (filling_) return;
  AxisBox& b = BoxOf(id);
  const bool on = b.automatic->isChecked();
  b.autoMaximum->setChecked(on);
  b.autoMinimum->setChecked(on);
  WriteAxes();
  UpdateControls();
}

// Writes and then reads back, so the edits show what the axis really holds; an entry it did not
// take is replaced by the held value.
void TGraphConstrfm::AutoLimitClick() {
  if (filling_) return;
  WriteAxes();
  ReadAxes();
}

// Both OK and Cancel end here, so a number still being typed is taken over too. After Cancel this
// touches only Held, which ConstrainAxes then drops.
void TGraphConstrfm::done(int result) {
  WriteAxes();
  QDialog::done(result);
}

// Edits copies of the two axes and returns false, with the chart untouched, unless OK was pressed.
// ReadAxes must come before exec(), because done() writes the controls back whatever they contain.
bool ConstrainAxes(chart::Chart& chart, QWidget* owner) {
  TGraphConstrfm dialog(owner);
  dialog.Held.leftAxis = chart.leftAxis;
  dialog.Held.bottomAxis = chart.bottomAxis;
  dialog.ReadAxes();
  if (dialog.exec() != QDialog::Accepted) return false;
  chart.leftAxis = dialog.Held.leftAxis;
  chart.bottomAxis = dialog.Held.bottomAxis;
  return true;
}

// ---- what both editors do with a graph row

bool CopyGraphRow(db::Table& graphs, const std::function<void()>& save, bool& copying) {
  // Returns true only when a copy was made; an empty table, a cancelled prompt or a name already
  // in use gives false and changes nothing.
  if (graphs.IsEmpty()) return false;
  const std::string current = graphs.FieldByName("Description").AsString();
  std::string name = current;
  if (!dialogs::InputQuery("Copy Graph", "Entry new graph description", name)) return false;
  // A second table object does the search, so the cursor of graphs stays on the row to be copied.
  db::Table other(graphs.DatabaseName, graphs.TableName);
  other.Open();
  if (name == current || other.Locate("Description", {db::Variant(name)})) {
    dialogs::MessageDlg("Such graph already exists !\n\rEntry other name !", dialogs::mtError, dialogs::mbOK);
    return false;
  }
  // Pending changes are stored first, so the duplicate is taken from the current state; this waits
  // until the name has been accepted.
  if (save) save();
  // The flag belongs to the caller, which can tell from it that a copy is under way. It is reset
  // on failure as well, before the exception goes on.
  copying = true;
  try {
    shell::DuplicateRecord(graphs, db::Variant(name), "Description");
  } catch (...) {
    copying = false;
    throw;
  }
  copying = false;
  graphs.Refresh();
  return true;
}

// Despite its name, the Automatic field holds true when an axis is constrained, as the column
// heading says. A press therefore starts from the opposite state: a constrained row (true) opens
// the dialog with both axes automatic and the increment 0, an unconstrained one (false) with both
// axes free to be limited.
void ConstrainGraphAxes(db::Table& graphs, chart::Chart& chart, QWidget* owner) {
  if (graphs.IsEmpty()) return;
  // The row must be in edit state before the flag is set below; a row already being edited or
  // inserted is left in its state.
  if (graphs.State() == db::dsBrowse) graphs.Edit();
  const bool automatic = graphs.FieldByName("Automatic").AsBoolean();
  for (chart::Axis* a : {&chart.leftAxis, &chart.bottomAxis}) {
    a->SetAutomatic(automatic);
    if (automatic) a->SetIncrement(0);
  }
  ConstrainAxes(chart, owner);
  // Worked out from the axes as they stand after the dialog: left fixed and bottom automatic gives
  // true, both automatic gives false.
  graphs.FieldByName("Automatic").SetAsBoolean(!chart.leftAxis.automatic || !chart.bottomAxis.automatic);
  graphs.Post();
}

// ---- the progress window

TWaitDataFm::TWaitDataFm(int steps, QWidget* owner) : QDialog(owner) {
  setObjectName("WaitDataFm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
  auto* layout = new QVBoxLayout(this);
  Gauge = new QProgressBar(this);
  Gauge->setObjectName("Gauge");
  // At least one step, because a QProgressBar with the range 0 to 0 shows a busy animation instead
  // of progress.
  Gauge->setRange(0, std::max(steps, 1));
  Gauge->setValue(0);
  Gauge->setStyleSheet("QProgressBar::chunk { background: blue; }");
  WaitLbl = new QLabel("Please wait while applying new data for graphs", this);
  WaitLbl->setObjectName("WaitLbl");
  WaitLbl->setStyleSheet("color: red;");
  layout->addWidget(Gauge);
  layout->addWidget(WaitLbl);
  show();
  // The caller goes on working without returning to the event loop, so the window is painted only
  // through such calls, here and in Step.
  QApplication::processEvents();
}

void TWaitDataFm::Step() {
  // QProgressBar ignores a value beyond its range, so surplus steps leave the gauge full.
  Gauge->setValue(Gauge->value() + 1);
  QApplication::processEvents();
}

// ---- the editors' common part

TGraphEditor::TGraphEditor(database::Tporvexdmfmbase* dm, TChartfm::Kind kind, const char* table, QWidget* parent)
    : TGraphScreen(dm, parent), kind_(kind) {
  // Only names the table; it is not opened here.
  GraphTbl.DatabaseName = "pxwdata";
  GraphTbl.TableName = table;
  GraphTbl.Name = "GraphTbl";
}

// Creates and connects the controls without placing them. It must run before a row is loaded or
// posted, as ReadStoredChart and GraphPosted write to ChartSizeLbl. The navigator comes first
// because that call also creates CopyGraphBtn.
void TGraphEditor::MakeGraphControls() {
  GraphNavigator = MakeGraphNavigator(GraphDS, CopyGraphBtn, "CopyGraphBtn", "Copy current Graph");
  PrintBtn = new QPushButton("&Print", ClientArea());
  PrintBtn->setObjectName("PrintBtn");
  ViewBtn = new QPushButton("&View", ClientArea());
  ViewBtn->setObjectName("ViewBtn");
  ChartSizeLbl = new QLabel("0", ClientArea());
  ChartSizeLbl->setObjectName("ChartSizeLbl");
  connect(CopyGraphBtn, &QToolButton::clicked, this, [this] { CopyGraphClick(); });
  connect(ViewBtn, &QPushButton::clicked, this, [this] { ViewClick(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintClick(); });
}

void TGraphEditor::SaveGraphIfUnsaved() {
  if (!unsaved_) return;
  PostPending();
  // Asked again because posting the pending edits may already have stored the graph.
  if (!unsaved_) return;
  if (GraphTbl.State() == db::dsBrowse) {
    // Without a row there is nothing to store the chart in, so the mark is simply dropped.
    if (GraphTbl.IsEmpty()) {
      unsaved_ = false;
      return;
    }
    GraphTbl.Edit();
  }
  // If this throws, unsaved_ stays true and the next call tries again.
  GraphTbl.Post();
  unsaved_ = false;
}

// Records the row just stored as the one on screen, so a following ReadStoredChart sees the same
// key and does not load the chart again.
void TGraphEditor::GraphPosted() {
  const std::string document = GraphTbl.FieldByName("Chart").AsString();
  shownKey_ = Description() + "\n" + document;
  ChartSizeLbl->setText(QString::number(qulonglong(document.size())));
}

// Returns true when a different document was met and the caller should show out; an empty or
// already shown one gives false and leaves out alone. The description is part of the key, so two
// graphs with identical charts still count as different.
bool TGraphEditor::ReadStoredChart(chart::Chart& out) {
  const std::string document = GraphTbl.FieldByName("Chart").AsString();
  if (document.empty()) return false;
  const std::string key = Description() + "\n" + document;
  if (key == shownKey_) return false;
  // Set before loading, so a document that cannot be read is reported once and not at every call.
  // In that case the result is still true, with out as it was passed in.
  shownKey_ = key;
  try {
    out = chart::LoadChart(document);
  } catch (const chart::EChartLoadError& e) {
    dialogs::ShowMessage(e.Message());
  }
  ChartSizeLbl->setText(QString::number(qulonglong(document.size())));
  return true;
}

void TGraphEditor::CopyGraphClick() {
  CopyGraphRow(
      GraphTbl, [this] { SaveGraphIfUnsaved(); }, copying_);
}

void TGraphEditor::ViewClick(const TViewVisit& whileShown) {
  ViewChart(*Chart, Description(), kind_, this, whileShown);
}

void TGraphEditor::PrintClick() {
  // Keeps the modes just read in modes_ as well. Any kind other than Bar is printed as a line
  // chart here, whereas the view window refuses Kind::Other.
  modes_ = ReadColourModes();
  (kind_ == TChartfm::Kind::Bar ? PrintBarChart : PrintLineChart)(Chart->Doc(), Description(), this,
                                                                  PrintInColour(modes_), Chart->Events);
}

void TGraphEditor::AutomaticTitleClick() {
  // The mark stands while the row is edited and posted; if that throws, it remains and the chart
  // still counts as unsaved.
  unsaved_ = true;
  ConstrainGraphAxes(GraphTbl, Chart->Doc(), this);
  Chart->Changed();
  unsaved_ = false;
}

}  // namespace results
