#include "platform/chart/editor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/chart/paint.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace chart {

namespace {

const char* const kKindNames[] = {"Line", "Area", "Point", "Bar", "HorizBar"};
const char* const kPointerNames[] = {"Rectangle",      "Circle", "Triangle", "Down triangle", "Cross",
                                     "Diagonal cross", "Star",   "Diamond",  "Small dot"};
const char* const kFillNames[] = {
    "Solid", "None", "Horizontal", "Vertical", "Forward diagonal", "Backward diagonal", "Cross", "Diagonal cross"};
const char* const kMultiBarNames[] = {"None", "Side", "Stacked", "Stacked 100%"};
const char* const kPositionNames[] = {"Left", "Right", "Top", "Bottom"};

template <class T>
T* Named(T* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

template <size_t N>
QComboBox* Combo(const QString& name, const char* const (&items)[N]) {
  auto* c = Named(new QComboBox, name);
  for (const char* i : items) c->addItem(i);
  return c;
}

QSpinBox* Spin(const QString& name, int lo, int hi) {
  auto* s = Named(new QSpinBox, name);
  s->setRange(lo, hi);
  return s;
}

QString ItemText(int index, const Series& s) {
  return QString("%1: %2").arg(index + 1).arg(QString::fromStdString(s.title).trimmed());
}

QString NumberText(double v) { return QString::fromStdString(rtl::FloatToStr(v)); }

}  // namespace

ChartEditor::ChartEditor(const Chart& chart, QWidget* parent) : QDialog(parent), chart_(chart) {
  setObjectName("ChartEditor");
  setWindowTitle("Edit Chart");
  ChooseColour = [this](Color current) -> std::optional<Color> {
    QColor c = QColorDialog::getColor(detail::ToQColor(current), this, "Series colour");
    if (!c.isValid()) return std::nullopt;
    return detail::FromQColor(c);
  };

  auto* pages = Named(new QTabWidget, "EditorPages");
  pages->addTab(BuildSeriesPage(), "Series");
  pages->addTab(BuildAxesPage(), "Axes");
  pages->addTab(BuildChartPage(), "Chart");

  auto* ok = Named(new QPushButton("OK"), "OKBtn");
  auto* cancel = Named(new QPushButton("Cancel"), "CancelBtn");
  // Return applies the number typed into an edit; it does not close the dialog.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addLayout(buttons);

  if (!chart_.series.empty()) list_->setCurrentRow(0);
  ShowSeries();
  ShowAxis(AxisId::Left);
  ShowAxis(AxisId::Bottom);
}

bool ChartEditor::Edit(Chart& chart, QWidget* owner) {
  ChartEditor editor(chart, owner);
  if (editor.exec() != QDialog::Accepted) return false;
  chart = editor.Result();
  return true;
}

Series* ChartEditor::Current() {
  int row = list_->currentRow();
  return row >= 0 && row < int(chart_.series.size()) ? &chart_.series[size_t(row)] : nullptr;
}

QWidget* ChartEditor::BuildSeriesPage() {
  auto* page = new QWidget;
  list_ = Named(new QListWidget, "SeriesList");
  for (size_t i = 0; i < chart_.series.size(); ++i) list_->addItem(ItemText(int(i), chart_.series[i]));
  kind_ = Combo("SeriesKind", kKindNames);
  title_ = Named(new QLineEdit, "SeriesTitle");
  colour_ = Named(new QPushButton("Colour..."), "SeriesColour");
  visible_ = Named(new QCheckBox("Visible"), "SeriesVisible");
  pointerVisible_ = Named(new QCheckBox("Pointers visible"), "PointerVisible");
  pointerStyle_ = Combo("PointerStyle", kPointerNames);
  pointerSize_ = Spin("PointerSize", 0, 50);
  marks_ = Named(new QCheckBox("Marks visible"), "MarksVisible");
  fill_ = Combo("BarFill", kFillNames);
  multiBar_ = Combo("MultiBar", kMultiBarNames);

  auto* form = new QFormLayout;
  form->addRow("Type:", kind_);
  form->addRow("Title:", title_);
  form->addRow("Colour:", colour_);
  form->addRow("", visible_);
  form->addRow("", pointerVisible_);
  form->addRow("Pointer:", pointerStyle_);
  form->addRow("Pointer size:", pointerSize_);
  form->addRow("", marks_);
  form->addRow("Bar fill:", fill_);
  form->addRow("Multiple bar:", multiBar_);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(list_, 1);
  layout->addLayout(form, 2);

  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSeries(); });
  auto edit = [this](auto change) {
    if (loading_) return;
    if (Series* s = Current()) change(*s);
  };
  connect(kind_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (loading_ || !Current()) return;
    ChangeSeriesType(chart_, list_->currentRow(), SeriesKind(i));
    ShowSeries();
  });
  connect(title_, &QLineEdit::textEdited, this, [this, edit](const QString& t) {
    edit([&](Series& s) { s.title = t.toStdString(); });
    if (Series* s = Current()) list_->currentItem()->setText(ItemText(list_->currentRow(), *s));
  });
  connect(colour_, &QPushButton::clicked, this, [this] {
    Series* s = Current();
    if (!s || !ChooseColour) return;
    if (std::optional<Color> c = ChooseColour(s->color)) s->color = *c;
    ShowColour();
  });
  connect(visible_, &QCheckBox::toggled, this, [edit](bool on) { edit([&](Series& s) { s.visible = on; }); });
  connect(pointerVisible_, &QCheckBox::toggled, this,
          [edit](bool on) { edit([&](Series& s) { s.pointer.visible = on; }); });
  connect(pointerStyle_, &QComboBox::currentIndexChanged, this,
          [edit](int i) { edit([&](Series& s) { s.pointer.style = PointerStyle(i); }); });
  connect(pointerSize_, &QSpinBox::valueChanged, this,
          [edit](int v) { edit([&](Series& s) { s.pointer.horizSize = s.pointer.vertSize = v; }); });
  connect(marks_, &QCheckBox::toggled, this, [edit](bool on) { edit([&](Series& s) { s.marksVisible = on; }); });
  connect(fill_, &QComboBox::currentIndexChanged, this,
          [edit](int i) { edit([&](Series& s) { s.fill = FillStyle(i); }); });
  connect(multiBar_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!loading_ && Current()) SetMultiBar(chart_, MultiBar(i));
  });
  return page;
}

void ChartEditor::ShowSeries() {
  loading_ = true;
  Series* s = Current();
  for (QWidget* w : std::initializer_list<QWidget*>{kind_, title_, colour_, visible_, pointerVisible_, pointerStyle_,
                                                    pointerSize_, marks_, fill_, multiBar_})
    w->setEnabled(s != nullptr);
  if (s) {
    kind_->setCurrentIndex(int(s->kind));
    title_->setText(QString::fromStdString(s->title));
    visible_->setChecked(s->visible);
    pointerVisible_->setChecked(s->pointer.visible);
    pointerStyle_->setCurrentIndex(int(s->pointer.style));
    pointerSize_->setValue(s->pointer.horizSize);
    marks_->setChecked(s->marksVisible);
    fill_->setCurrentIndex(int(s->fill));
    multiBar_->setCurrentIndex(int(s->multiBar));
    bool bar = IsBar(s->kind);
    pointerVisible_->setEnabled(s->kind != SeriesKind::Point && !bar);
    pointerStyle_->setEnabled(!bar);
    pointerSize_->setEnabled(!bar);
    fill_->setEnabled(bar);
    multiBar_->setEnabled(bar);
  }
  ShowColour();
  loading_ = false;
}

void ChartEditor::ShowColour() {
  Series* s = Current();
  QPixmap swatch(16, 16);
  swatch.fill(s ? detail::ToQColor(s->color) : QColor(Qt::transparent));
  colour_->setIcon(QIcon(swatch));
}

QWidget* ChartEditor::BuildAxesPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(BuildAxisGroup(AxisId::Left, "Left", "Left axis"));
  layout->addWidget(BuildAxisGroup(AxisId::Bottom, "Bottom", "Bottom axis"));
  return page;
}

QWidget* ChartEditor::BuildAxisGroup(AxisId id, const char* prefix, const char* caption) {
  QString p = prefix;
  auto* group = Named(new QGroupBox(caption), p + "AxisGroup");
  AxisControls& c = axes_[int(id)];
  c.automatic = Named(new QCheckBox("Automatic"), p + "Automatic");
  c.autoMaximum = Named(new QCheckBox("Auto"), p + "AutoMaximum");
  c.maximum = Named(new QLineEdit, p + "Maximum");
  c.autoMinimum = Named(new QCheckBox("Auto"), p + "AutoMinimum");
  c.minimum = Named(new QLineEdit, p + "Minimum");
  c.increment = Named(new QLineEdit, p + "Increment");
  c.title = Named(new QLineEdit, p + "Title");
  c.titleSize = Spin(p + "TitleFontSize", 1, 72);
  c.labelsSize = Spin(p + "LabelsFontSize", 1, 72);
  c.multiLine = Named(new QCheckBox("Labels on several lines"), p + "LabelsMultiLine");
  c.visible = Named(new QCheckBox("Visible"), p + "Visible");

  auto row = [](QWidget* a, QWidget* b) {
    auto* l = new QHBoxLayout;
    l->addWidget(a, 1);
    l->addWidget(b);
    return l;
  };
  auto* form = new QFormLayout(group);
  form->addRow("", c.automatic);
  form->addRow("Maximum:", row(c.maximum, c.autoMaximum));
  form->addRow("Minimum:", row(c.minimum, c.autoMinimum));
  form->addRow("Increment:", c.increment);
  form->addRow("Title:", c.title);
  form->addRow("Title font size:", c.titleSize);
  form->addRow("Labels font size:", c.labelsSize);
  form->addRow("", c.multiLine);
  form->addRow("", c.visible);

  auto axisEdit = [this, id](auto change) {
    if (loading_) return;
    change(chart_.AxisOf(id));
    ShowAxis(id);
  };
  connect(c.automatic, &QCheckBox::toggled, this,
          [axisEdit](bool on) { axisEdit([&](Axis& a) { a.SetAutomatic(on); }); });
  connect(c.autoMaximum, &QCheckBox::toggled, this,
          [axisEdit](bool on) { axisEdit([&](Axis& a) { a.SetAutoMaximum(on); }); });
  connect(c.autoMinimum, &QCheckBox::toggled, this,
          [axisEdit](bool on) { axisEdit([&](Axis& a) { a.SetAutoMinimum(on); }); });
  connect(c.maximum, &QLineEdit::editingFinished, this, [this, id, &c] { ApplyLimit(id, c.maximum); });
  connect(c.minimum, &QLineEdit::editingFinished, this, [this, id, &c] { ApplyLimit(id, c.minimum); });
  connect(c.increment, &QLineEdit::editingFinished, this, [this, id, &c] { ApplyLimit(id, c.increment); });
  connect(c.title, &QLineEdit::textEdited, this, [this, id](const QString& t) {
    if (!loading_) chart_.AxisOf(id).title = t.toStdString();
  });
  connect(c.titleSize, &QSpinBox::valueChanged, this, [this, id](int v) {
    if (!loading_) chart_.AxisOf(id).titleFont.size = v;
  });
  connect(c.labelsSize, &QSpinBox::valueChanged, this, [this, id](int v) {
    if (!loading_) chart_.AxisOf(id).labelsFont.size = v;
  });
  connect(c.multiLine, &QCheckBox::toggled, this, [this, id](bool on) {
    if (!loading_) chart_.AxisOf(id).labelsMultiLine = on;
  });
  connect(c.visible, &QCheckBox::toggled, this, [this, id](bool on) {
    if (!loading_) chart_.AxisOf(id).visible = on;
  });
  return group;
}

void ChartEditor::ApplyLimit(AxisId id, QLineEdit* edit) {
  if (loading_) return;
  Axis& a = chart_.AxisOf(id);
  AxisControls& c = axes_[int(id)];
  double v = 0;
  if (!rtl::TryStrToFloat(edit->text().toStdString(), v)) {
    dialogs::ShowMessage("'" + edit->text().toStdString() + "' is not a number.");
  } else {
    try {
      if (edit == c.maximum)
        a.SetMaximum(v);
      else if (edit == c.minimum)
        a.SetMinimum(v);
      else
        a.SetIncrement(v);
    } catch (const EChartError& e) {
      dialogs::ShowMessage(e.Message());
    }
  }
  ShowAxis(id);
}

void ChartEditor::ShowAxis(AxisId id) {
  const Axis& a = chart_.AxisOf(id);
  AxisControls& c = axes_[int(id)];
  bool was = loading_;
  loading_ = true;
  c.automatic->setChecked(a.automatic);
  c.autoMaximum->setChecked(a.automatic || a.autoMaximum);
  c.autoMinimum->setChecked(a.automatic || a.autoMinimum);
  c.autoMaximum->setEnabled(!a.automatic);
  c.autoMinimum->setEnabled(!a.automatic);
  c.maximum->setEnabled(a.MaximumFixed());
  c.minimum->setEnabled(a.MinimumFixed());
  c.maximum->setText(NumberText(a.maximum));
  c.minimum->setText(NumberText(a.minimum));
  c.increment->setText(NumberText(a.increment));
  c.title->setText(QString::fromStdString(a.title));
  c.titleSize->setValue(int(a.titleFont.size));
  c.labelsSize->setValue(int(a.labelsFont.size));
  c.multiLine->setChecked(a.labelsMultiLine);
  c.visible->setChecked(a.visible);
  loading_ = was;
}

QWidget* ChartEditor::BuildChartPage() {
  auto* page = new QWidget;
  auto* title = Named(new QLineEdit(QString::fromStdString(chart_.title)), "ChartTitle");
  auto* titleSize = Spin("TitleFontSize", 1, 72);
  titleSize->setValue(int(chart_.titleFont.size));
  auto* legendVisible = Named(new QCheckBox("Legend visible"), "LegendVisible");
  legendVisible->setChecked(chart_.legend.visible);
  auto* position = Combo("LegendPosition", kPositionNames);
  position->setCurrentIndex(int(chart_.legend.position));
  auto* legendSize = Spin("LegendFontSize", 1, 72);
  legendSize->setValue(int(chart_.legend.font.size));
  auto* legendBold = Named(new QCheckBox("Bold"), "LegendBold");
  legendBold->setChecked(chart_.legend.font.bold);

  auto* form = new QFormLayout(page);
  form->addRow("Title:", title);
  form->addRow("Title font size:", titleSize);
  form->addRow("", legendVisible);
  form->addRow("Legend position:", position);
  form->addRow("Legend font size:", legendSize);
  form->addRow("", legendBold);

  connect(title, &QLineEdit::textEdited, this, [this](const QString& t) { chart_.title = t.toStdString(); });
  connect(titleSize, &QSpinBox::valueChanged, this, [this](int v) { chart_.titleFont.size = v; });
  connect(legendVisible, &QCheckBox::toggled, this, [this](bool on) { chart_.legend.visible = on; });
  connect(position, &QComboBox::currentIndexChanged, this,
          [this](int i) { chart_.legend.position = LegendPosition(i); });
  connect(legendSize, &QSpinBox::valueChanged, this, [this](int v) { chart_.legend.font.size = v; });
  connect(legendBold, &QCheckBox::toggled, this, [this](bool on) { chart_.legend.font.bold = on; });
  return page;
}

}  // namespace chart
