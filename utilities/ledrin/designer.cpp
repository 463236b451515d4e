/*
 * Edits a report layout, held in layout_, through controls and a drawn page whose elements can be
 * clicked and dragged. Edit loads a layout and the Show methods copy it into the controls; the
 * handlers write changes back and end in Changed, which marks the layout modified and redraws the
 * page. band_ and element_ hold the selection as indexes, -1 for none. showing_ is set while
 * controls are filled, so that handlers set off by it do nothing. Fields must be listed before
 * bands and elements are shown, since their field boxes are copied from that list.
 */
#include "utilities/ledrin/designer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/dialogs/dialogs.h"
#include "platform/report/names.h"
#include "platform/report/store.h"
#include "platform/rtl/strutils.h"
#include "utilities/ledrin/designer_data.h"
#include "utilities/ledrin/window_place.h"

namespace ledrin {

// Shown by Help. It promises that rich text, images and charts can be moved but not otherwise
// changed, so it has to stay in step with KeptAsIs.
const char* const kDesignerHelp =
    "The Report Designer edits the page (paper, orientation and margins); the bands (title, page header, "
    "group header and footer on a field, detail, summary and page footer) with their height and visibility; "
    "the elements label, data text (a dictionary field with its display format and alignment), system value "
    "(page n of m, date, time, report name), line and box, with their position, size, font and frame; and "
    "the report's data: one table of the data dictionary, or a join of the dictionary's joins, always of "
    "the simulation the report is printed for. Rich text, images and charts are shown as frames: they can "
    "be moved and are otherwise kept as they are. Choose an element on the page with a click and drag it to "
    "move it.";

namespace {

using report::BandKind;
using report::ElementKind;

// Runs parallel to kBandCaptions, and cbxBandKind is filled from those captions, so its row number
// is used in AddBand as an index here. The two arrays must keep the same order and length.
const BandKind kBandKinds[] = {BandKind::Title,       BandKind::PageHeader, BandKind::GroupHeader, BandKind::Detail,
                               BandKind::GroupFooter, BandKind::Summary,    BandKind::PageFooter};
const char* const kBandCaptions[] = {"Title",        "Page Header", "Group Header", "Detail",
                                     "Group Footer", "Summary",     "Page Footer"};
// Parallel to kSystemCaptions in the same way: the row of cbxSystemValue picks the kind in
// ElementEdited, and ShowElement finds the row from the kind.
const report::SystemKind kSystemKinds[] = {report::SystemKind::PageOfPages, report::SystemKind::Date,
                                           report::SystemKind::Time, report::SystemKind::ReportName};
const char* const kSystemCaptions[] = {"Page n of m", "Date", "Time", "Report name"};
// ShowPage falls back to row 1, A4, for a paper that is not listed, so an entry put in front of A4
// would change that fallback.
const char* const kPapers[] = {"A3", "A4", "A5", "Letter", "Legal", "Custom"};

const char* BandCaption(BandKind k) {
  for (size_t i = 0; i < std::size(kBandKinds); ++i)
    if (kBandKinds[i] == k) return kBandCaptions[i];
  // A kind that is not in the table gets an empty caption instead of a null pointer, so callers
  // can build a std::string from the result.
  return "";
}

const char* ElementCaption(ElementKind k) {
  // There is no default label, so that a compiler which warns about unhandled enumerators can
  // point here when a kind is added.
  switch (k) {
    case ElementKind::Label: return "Label";
    case ElementKind::DataText: return "Data text";
    case ElementKind::SystemValue: return "System value";
    case ElementKind::Line: return "Line";
    case ElementKind::Box: return "Box";
    case ElementKind::RichText: return "Rich text";
    case ElementKind::Image: return "Image";
    case ElementKind::Chart: return "Chart";
  }
  return "";
}

// Rich text, images and charts: moved, never otherwise changed.
bool KeptAsIs(ElementKind k) {
  // Three places rely on this answer: ShowElement disables the controls other than position,
  // ElementEdited refuses their changes, and the page draws a dashed frame.
  return k == ElementKind::RichText || k == ElementKind::Image || k == ElementKind::Chart;
}

// A spin box in millimetres. The box rounds to two decimals and clamps to 0..high, so what it
// shows can differ from the layout's value; with a high of 200, a margin of 250 shows as 200.
QDoubleSpinBox* MmBox(QWidget* parent, const char* name, double high) {
  auto* b = new QDoubleSpinBox(parent);
  b->setObjectName(name);
  b->setDecimals(2);
  b->setRange(0, high);
  b->setSingleStep(0.5);
  b->setSuffix(" mm");
  return b;
}

// Hands the widget back with its own type, so that creating, naming and assigning a control fit in
// one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

// Reads the bytes as UTF-8; toStdString in the handlers is the way back.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A band name of the kind not yet used in the layout ("Detail2").
std::string FreeBandName(const report::Layout& l, BandKind kind) {
  // The first letter is raised so that the names read like "Detail"; this needs a kind name that
  // is not empty. The first try has no number: with "Detail" taken the next is "Detail2", then
  // "Detail3".
  std::string base = report::BandKindName(kind);
  base[0] = char(std::toupper(static_cast<unsigned char>(base[0])));
  for (int n = 1;; ++n) {
    std::string name = base + (n == 1 ? "" : std::to_string(n));
    if (!l.FindBand(name)) return name;
  }
}

// Where a band goes among the others, in print order.
size_t BandPlace(const std::vector<report::Band>& bands, BandKind kind) {
  // The ranks are the print order, in which the page header comes before the title. The captions
  // array lists the title first, so its order cannot stand in for this one.
  auto rank = [](BandKind k) {
    switch (k) {
      case BandKind::PageHeader: return 0;
      case BandKind::Title: return 1;
      case BandKind::GroupHeader: return 2;
      case BandKind::Detail: return 3;
      case BandKind::GroupFooter: return 4;
      case BandKind::Summary: return 5;
      case BandKind::PageFooter: return 6;
    }
    // A kind outside the switch is ranked like a detail band.
    return 3;
  };
  // Passing equal ranks puts a new band after those of its own kind. With page header, group
  // header and detail (ranks 0, 2, 3), a second group header stops at the detail and gets index 2,
  // so it lies inside the first group.
  size_t i = 0;
  while (i < bands.size() && rank(bands[i].kind) <= rank(kind)) ++i;
  // Headers nest inwards going down, so footers must nest outwards. With page header, detail,
  // group footer and page footer (ranks 0, 3, 4, 6), the general rule would give index 3; counting
  // up to the detail gives 2, ahead of the older footer.
  if (kind == BandKind::GroupFooter) {
    // A group footer goes right after the detail, inside the footers already there.
    i = 0;
    while (i < bands.size() && rank(bands[i].kind) <= rank(BandKind::Detail)) ++i;
  }
  return i;
}

}  // namespace

// Builds the controls first and connects them last. No layout is loaded yet: Edit has to be called
// to fill the controls from one.
TReportDesigner::TReportDesigner(TReportHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setObjectName("ppDesigner1");
  setWindowTitle("Report Designer");

  // Page
  auto* page = new QGroupBox("Page", this);
  auto* pageForm = new QFormLayout(page);
  cbxPaper = Named(new QComboBox(page), "cbxPaper");
  for (const char* p : kPapers) cbxPaper->addItem(p);
  cbxOrientation = Named(new QComboBox(page), "cbxOrientation");
  cbxOrientation->addItems({"Portrait", "Landscape"});
  edtMarginLeft = MmBox(page, "edtMarginLeft", 200);
  edtMarginTop = MmBox(page, "edtMarginTop", 200);
  edtMarginRight = MmBox(page, "edtMarginRight", 200);
  edtMarginBottom = MmBox(page, "edtMarginBottom", 200);
  pageForm->addRow("Paper:", cbxPaper);
  pageForm->addRow("Orientation:", cbxOrientation);
  pageForm->addRow("Left margin:", edtMarginLeft);
  pageForm->addRow("Top margin:", edtMarginTop);
  pageForm->addRow("Right margin:", edtMarginRight);
  pageForm->addRow("Bottom margin:", edtMarginBottom);

  // Data
  auto* data = new QGroupBox("Data", this);
  auto* dataForm = new QVBoxLayout(data);
  cbxDataTable = Named(new QComboBox(data), "cbxDataTable");
  cbxDataJoin = Named(new QComboBox(data), "cbxDataJoin");
  lstFields = Named(new QListWidget(data), "lstFields");
  lblDataNote = Named(new QLabel(data), "lblDataNote");
  lblDataNote->setWordWrap(true);
  dataForm->addWidget(new QLabel("Table:", data));
  dataForm->addWidget(cbxDataTable);
  dataForm->addWidget(new QLabel("Join:", data));
  dataForm->addWidget(cbxDataJoin);
  dataForm->addWidget(lstFields);
  dataForm->addWidget(lblDataNote);

  // Bands
  auto* bands = new QGroupBox("Bands", this);
  auto* bandGrid = new QGridLayout(bands);
  lstBands = Named(new QListWidget(bands), "lstBands");
  cbxBandKind = Named(new QComboBox(bands), "cbxBandKind");
  for (const char* c : kBandCaptions) cbxBandKind->addItem(c);
  btnAddBand = Named(new QPushButton("Add band", bands), "btnAddBand");
  btnDeleteBand = Named(new QPushButton("Delete band", bands), "btnDeleteBand");
  edtBandHeight = MmBox(bands, "edtBandHeight", 1000);
  chkBandVisible = Named(new QCheckBox("Visible", bands), "chkBandVisible");
  cbxGroupField = Named(new QComboBox(bands), "cbxGroupField");
  bandGrid->addWidget(lstBands, 0, 0, 1, 3);
  bandGrid->addWidget(cbxBandKind, 1, 0);
  bandGrid->addWidget(btnAddBand, 1, 1);
  bandGrid->addWidget(btnDeleteBand, 1, 2);
  bandGrid->addWidget(new QLabel("Height:", bands), 2, 0);
  bandGrid->addWidget(edtBandHeight, 2, 1);
  bandGrid->addWidget(chkBandVisible, 2, 2);
  bandGrid->addWidget(new QLabel("Group on:", bands), 3, 0);
  bandGrid->addWidget(cbxGroupField, 3, 1, 1, 2);

  // Elements
  auto* elements = new QGroupBox("Elements", this);
  auto* elementGrid = new QGridLayout(elements);
  lstElements = Named(new QListWidget(elements), "lstElements");
  btnAddLabel = Named(new QPushButton("Label", elements), "btnAddLabel");
  btnAddDataText = Named(new QPushButton("Data text", elements), "btnAddDataText");
  btnAddSystemValue = Named(new QPushButton("System value", elements), "btnAddSystemValue");
  btnAddLine = Named(new QPushButton("Line", elements), "btnAddLine");
  btnAddBox = Named(new QPushButton("Box", elements), "btnAddBox");
  btnDeleteElement = Named(new QPushButton("Delete", elements), "btnDeleteElement");
  elementGrid->addWidget(lstElements, 0, 0, 1, 6);
  int col = 0;
  for (auto* b : {btnAddLabel, btnAddDataText, btnAddSystemValue, btnAddLine, btnAddBox, btnDeleteElement})
    elementGrid->addWidget(b, 1, col++);
  auto* props = new QFormLayout;
  edtText = Named(new QLineEdit(elements), "edtText");
  cbxElementField = Named(new QComboBox(elements), "cbxElementField");
  edtFormat = Named(new QLineEdit(elements), "edtFormat");
  cbxAlignment = Named(new QComboBox(elements), "cbxAlignment");
  // The rows must follow the numeric values of report::HAlign, because ShowElement and
  // ElementEdited convert between row and enumerator with a plain cast.
  cbxAlignment->addItems({"Left", "Centre", "Right"});
  cbxSystemValue = Named(new QComboBox(elements), "cbxSystemValue");
  for (const char* c : kSystemCaptions) cbxSystemValue->addItem(c);
  edtLeft = MmBox(elements, "edtLeft", 1000);
  edtTop = MmBox(elements, "edtTop", 1000);
  edtWidth = MmBox(elements, "edtWidth", 1000);
  edtHeight = MmBox(elements, "edtHeight", 1000);
  edtFontName = Named(new QLineEdit(elements), "edtFontName");
  edtFontSize = Named(new QDoubleSpinBox(elements), "edtFontSize");
  edtFontSize->setRange(1, 200);
  edtFontSize->setDecimals(1);
  chkBold = Named(new QCheckBox("Bold", elements), "chkBold");
  chkItalic = Named(new QCheckBox("Italic", elements), "chkItalic");
  chkUnderline = Named(new QCheckBox("Underline", elements), "chkUnderline");
  chkFrameLeft = Named(new QCheckBox("Left", elements), "chkFrameLeft");
  chkFrameTop = Named(new QCheckBox("Top", elements), "chkFrameTop");
  chkFrameRight = Named(new QCheckBox("Right", elements), "chkFrameRight");
  chkFrameBottom = Named(new QCheckBox("Bottom", elements), "chkFrameBottom");
  auto row = [&](std::initializer_list<QWidget*> ws) {
    auto* h = new QHBoxLayout;
    for (auto* w : ws) h->addWidget(w);
    return h;
  };
  props->addRow("Text:", edtText);
  props->addRow("Field:", cbxElementField);
  props->addRow("Display format:", edtFormat);
  props->addRow("Alignment:", cbxAlignment);
  props->addRow("System value:", cbxSystemValue);
  props->addRow("Left, top:", row({edtLeft, edtTop}));
  props->addRow("Width, height:", row({edtWidth, edtHeight}));
  props->addRow("Font:", row({edtFontName, edtFontSize}));
  props->addRow("Style:", row({chkBold, chkItalic, chkUnderline}));
  props->addRow("Frame:", row({chkFrameLeft, chkFrameTop, chkFrameRight, chkFrameBottom}));
  elementGrid->addLayout(props, 2, 0, 1, 6);

  // The page is made without a parent; the scroll area takes ownership of it in setWidget.
  pnlPage = new TDesignPage(*this);
  pnlPage->setObjectName("pnlPage");
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("sbxPage");
  scroll->setWidget(pnlPage);
  // The scroll area leaves the page's size alone, so ShowPage and Changed have to resize it
  // themselves when the paper or the bands change.
  scroll->setWidgetResizable(false);

  btnSave = Named(new QPushButton("&Save", this), "btnSave");
  btnPreview = Named(new QPushButton("&Preview", this), "btnPreview");
  btnHelp = Named(new QPushButton("&Help", this), "btnHelp");
  btnClose = Named(new QPushButton("&Close", this), "btnClose");

  auto* left = new QVBoxLayout;
  left->addWidget(page);
  left->addWidget(data);
  auto* right = new QVBoxLayout;
  right->addWidget(bands);
  right->addWidget(elements);
  // The controls scroll, so that the window may be smaller than they are.
  auto* content = new QWidget;
  auto* top = new QHBoxLayout(content);
  top->addLayout(left, 1);
  top->addWidget(scroll, 3);
  top->addLayout(right, 2);
  auto* outer = new QScrollArea(this);
  outer->setObjectName("sbxDesigner");
  outer->setWidget(content);
  outer->setWidgetResizable(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (auto* b : {btnSave, btnPreview, btnHelp, btnClose}) buttons->addWidget(b);
  auto* all = new QVBoxLayout(this);
  all->addWidget(outer, 1);
  all->addLayout(buttons);

  // The signals are connected after the combo boxes have been filled, because adding the first
  // item to an empty box already changes its current index and would run the handlers on a
  // half-built window.
  auto onPage = [this] { PageEdited(); };
  connect(cbxPaper, &QComboBox::currentIndexChanged, this, onPage);
  connect(cbxOrientation, &QComboBox::currentIndexChanged, this, onPage);
  for (auto* b : {edtMarginLeft, edtMarginTop, edtMarginRight, edtMarginBottom})
    connect(b, &QDoubleSpinBox::valueChanged, this, onPage);
  connect(cbxDataTable, &QComboBox::currentIndexChanged, this, [this] { DataTableChosen(); });
  connect(cbxDataJoin, &QComboBox::currentIndexChanged, this, [this] { DataJoinChosen(); });
  // The test of showing_ stands here and not in SelectBand, since the page and ShowBands call
  // SelectBand directly. Without it, the setCurrentRow inside SelectBand would call SelectBand
  // again.
  connect(lstBands, &QListWidget::currentRowChanged, this, [this](int r) {
    if (!showing_) SelectBand(r);
  });
  connect(btnAddBand, &QPushButton::clicked, this, [this] { AddBand(); });
  connect(btnDeleteBand, &QPushButton::clicked, this, [this] { DeleteBand(); });
  connect(edtBandHeight, &QDoubleSpinBox::valueChanged, this, [this] { BandEdited(); });
  connect(chkBandVisible, &QCheckBox::toggled, this, [this] { BandEdited(); });
  connect(cbxGroupField, &QComboBox::currentIndexChanged, this, [this] { BandEdited(); });
  // Guarded like the band list: ShowElements clears and refills this list, and the row changes
  // that causes must not alter element_.
  connect(lstElements, &QListWidget::currentRowChanged, this, [this](int r) {
    if (!showing_) SelectElement(r);
  });
  connect(btnAddLabel, &QPushButton::clicked, this, [this] { AddElement(ElementKind::Label); });
  connect(btnAddDataText, &QPushButton::clicked, this, [this] { AddElement(ElementKind::DataText); });
  connect(btnAddSystemValue, &QPushButton::clicked, this, [this] { AddElement(ElementKind::SystemValue); });
  connect(btnAddLine, &QPushButton::clicked, this, [this] { AddElement(ElementKind::Line); });
  connect(btnAddBox, &QPushButton::clicked, this, [this] { AddElement(ElementKind::Box); });
  connect(btnDeleteElement, &QPushButton::clicked, this, [this] { DeleteElement(); });
  // The sender is passed along so that ElementEdited can write just the value that belongs to it.
  for (auto* e : {edtText, edtFormat, edtFontName})
    connect(e, &QLineEdit::textChanged, this, [this, e] { ElementEdited(e); });
  for (auto* c : {cbxElementField, cbxAlignment, cbxSystemValue})
    connect(c, &QComboBox::currentIndexChanged, this, [this, c] { ElementEdited(c); });
  for (auto* b : {edtLeft, edtTop, edtWidth, edtHeight, edtFontSize})
    connect(b, &QDoubleSpinBox::valueChanged, this, [this, b] { ElementEdited(b); });
  for (auto* c : {chkBold, chkItalic, chkUnderline, chkFrameLeft, chkFrameTop, chkFrameRight, chkFrameBottom})
    connect(c, &QCheckBox::toggled, this, [this, c] { ElementEdited(c); });
  connect(btnSave, &QPushButton::clicked, this, [this] { Save(); });
  // The preview gets the layout as it stands in memory, with edits that have not been saved.
  connect(btnPreview, &QPushButton::clicked, this, [this] { host_.Preview(layout_); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { Help(); });
  // Goes through closeEvent, so the button asks about unsaved changes just as the window's own
  // close box does.
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  // Starts from the place kept under the same key by closeEvent; the rectangle is passed along as
  // the default.
  setGeometry(KeptPlace("Designer", QRect(100, 50, 1100, 760)));
}

TReportDesigner::~TReportDesigner() = default;

// The question comes first: if the user cancels or saving fails, the event is ignored, the window
// stays open and its place is not stored.
void TReportDesigner::closeEvent(QCloseEvent* event) {
  if (!CanLeave()) {
    event->ignore();
    return;
  }
  KeepPlace("Designer", *this);
  QWidget::closeEvent(event);
}

// True means the caller may go on. An unmodified layout passes without a question.
bool TReportDesigner::CanLeave() {
  if (!modified_) return true;
  switch (dialogs::MessageDlg("Save the changes to \"" + layout_.name + "\"?", dialogs::mtConfirmation,
                              dialogs::mbYesNoCancel)) {
    // The result of Save is the answer, so a refused or failed save counts as staying and the
    // edits are kept.
    case dialogs::mrYes: return Save();
    // Clearing the flag keeps a second call from asking the same question again.
    case dialogs::mrNo: modified_ = false; return true;
    // Cancel, and whatever other result the dialog may give, means stay.
    default: return false;
  }
}

// Takes over a layout and starts afresh: first band selected if there is one, no element, not
// modified. The layout held before is replaced without a question, so a caller that cares about
// its edits asks CanLeave first.
void TReportDesigner::Edit(report::Layout layout, int folderId, int itemId) {
  layout_ = std::move(layout);
  folderId_ = folderId;
  itemId_ = itemId;
  modified_ = false;
  band_ = layout_.bands.empty() ? -1 : 0;
  element_ = -1;
  setWindowTitle("Report Designer");
  ShowPage();
  // Must run before ShowBands: ShowData fills lstFields, from which SelectBand builds the group
  // box and ShowElement the field box.
  ShowData();
  ShowBands();
  // Faults are reported but do not stop the editing, so that the report can be mended here; Save
  // is where they are refused.
  const auto faults = DataFaults(layout_);
  if (!faults.empty())
    dialogs::ShowMessage(
        FaultMessage("The report \"" + layout_.name +
                         "\" reads data the dictionary or the data folder does not know; it is not read "
                         "until that is mended.",
                     faults));
}

// Returns true only if the layout was stored. On a data fault or an rtl::Exception it tells the
// user, returns false and leaves modified_ set, so that CanLeave will still ask.
bool TReportDesigner::Save() {
  const auto faults = DataFaults(layout_);
  if (!faults.empty()) {
    dialogs::ShowMessage(
        FaultMessage("The report \"" + layout_.name +
                         "\" is not saved: it reads data the dictionary or the data folder does not know.",
                     faults));
    return false;
  }
  try {
    // SaveLayout gets a copy, so whatever it may do to its argument does not reach the layout
    // being edited.
    report::Layout stored = layout_;
    itemId_ = report::SaveLayout(stored, folderId_);
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("The report \"" + layout_.name + "\" is not saved. " + e.Message());
    return false;
  }
  // Cleared before OnSaved runs, so that a listener which asks CanLeave finds nothing left to
  // save.
  modified_ = false;
  if (OnSaved) OnSaved();
  return true;
}

// The selected band, or null when band_ is outside the list. The pointer goes into the vector, so
// it must not be kept across an insert or erase of bands or across Edit.
report::Band* TReportDesigner::CurrentBand() {
  return band_ >= 0 && band_ < int(layout_.bands.size()) ? &layout_.bands[size_t(band_)] : nullptr;
}

// Null as well when no band is selected, so callers need just this one test. Adding or deleting
// elements in the band makes the pointer invalid.
report::Element* TReportDesigner::CurrentElement() {
  report::Band* b = CurrentBand();
  return b && element_ >= 0 && element_ < int(b->elements.size()) ? &b->elements[size_t(element_)] : nullptr;
}

// The last step of each edit. A changed band height, band count or paper alters the size hint, and
// the scroll area does not resize the page, so it is resized here before the repaint is requested.
void TReportDesigner::Changed() {
  modified_ = true;
  pnlPage->updateGeometry();
  pnlPage->resize(pnlPage->sizeHint());
  pnlPage->update();
}

void TReportDesigner::ShowPage() {
  showing_ = true;
  const auto& p = layout_.page;
  int paper = cbxPaper->findText(Q(p.paper));
  // A paper that is not in the list is shown as A4; findText gives -1 for it.
  cbxPaper->setCurrentIndex(paper < 0 ? 1 : paper);
  cbxOrientation->setCurrentIndex(p.orientation == report::Orientation::Landscape ? 1 : 0);
  edtMarginLeft->setValue(p.marginLeft);
  edtMarginTop->setValue(p.marginTop);
  edtMarginRight->setValue(p.marginRight);
  edtMarginBottom->setValue(p.marginBottom);
  // showing_ is a plain flag and not a counter: a nested Show method that ends with false also
  // ends the outer protection. Where one Show method calls another, the flag is therefore dropped
  // first.
  showing_ = false;
  pnlPage->resize(pnlPage->sizeHint());
  pnlPage->update();
}

// Copies the whole page group into the layout, whichever control changed. This is why ShowPage
// must set showing_: otherwise setting the first box would write the old contents of the others
// over the new layout.
void TReportDesigner::PageEdited() {
  if (showing_) return;
  auto& p = layout_.page;
  p.paper = cbxPaper->currentText().toStdString();
  p.orientation = cbxOrientation->currentIndex() == 1 ? report::Orientation::Landscape : report::Orientation::Portrait;
  p.marginLeft = edtMarginLeft->value();
  p.marginTop = edtMarginTop->value();
  p.marginRight = edtMarginRight->value();
  p.marginBottom = edtMarginBottom->value();
  Changed();
}

void TReportDesigner::ShowData() {
  showing_ = true;
  cbxDataTable->clear();
  // The table name travels as item data, empty for this row, because the visible text may carry a
  // note. DataTableChosen reads the empty string as no data.
  cbxDataTable->addItem("(no data)", QString());
  int current = 0;
  for (const auto& t : DataTables()) {
    cbxDataTable->addItem(Q(t.tableAlias + (t.inFolder ? "" : " (not in the data folder)")), Q(t.tableName));
    // Names are compared through TableKey, so that spellings it treats as equal find the same row.
    // The test for an empty table keeps a report without data on row 0.
    if (report::TableKey(t.tableName) == report::TableKey(layout_.data.table) && !layout_.data.table.empty())
      current = cbxDataTable->count() - 1;
  }
  // A table the dictionary does not list still gets a row of its own, so the box shows what the
  // report reads instead of "(no data)".
  if (current == 0 && !layout_.data.table.empty()) {
    cbxDataTable->addItem(Q(layout_.data.table + " (unknown)"), Q(layout_.data.table));
    current = cbxDataTable->count() - 1;
  }
  cbxDataTable->setCurrentIndex(current);
  cbxDataJoin->clear();
  cbxDataJoin->addItem("(none)");
  const auto join = JoinOf(layout_);
  const auto joins = DataJoins();
  for (size_t i = 0; i < joins.size(); ++i) {
    cbxDataJoin->addItem(Q(joins[i].Caption()));
    // Row 0 is "(none)", so the join at index i stands in row i + 1. If no caption matches, the
    // box stays on row 0, which Qt selects when the first item is added to an empty box.
    if (join && join->Caption() == joins[i].Caption()) cbxDataJoin->setCurrentIndex(int(i) + 1);
  }
  showing_ = false;
  // Called after the flag is dropped; filling the field list sets off no handler here, as
  // lstFields has no connected signals.
  ShowFields();
}

// Lists the fields of the report's table and then of its joined tables. The list doubles as the
// source for the group box, the element's field box and the defaults in AddBand and AddElement.
void TReportDesigner::ShowFields() {
  lstFields->clear();
  bool missing = false;
  std::vector<std::string> tables;
  if (!layout_.data.table.empty()) tables.push_back(layout_.data.table);
  for (const auto& j : layout_.data.joins) tables.push_back(j.table);
  for (size_t t = 0; t < tables.size(); ++t)
    for (const auto& f : DataFields(tables[t])) {
      auto* item = new QListWidgetItem(Q(f.fieldAlias + (f.inTable ? "" : " *")));
      // The data is the name stored in the layout, and the text is for reading. A field F of the
      // first table is stored as plain F; one of a joined table T is stored as TableKey(T) + ".F",
      // which tells equal field names apart.
      item->setData(Qt::UserRole, Q(t == 0 ? f.fieldName : report::TableKey(tables[t]) + "." + f.fieldName));
      // A field the table lacks stays in the list and can still be chosen; it is greyed, starred
      // and explained by the note below the list.
      if (!f.inTable) {
        item->setForeground(Qt::gray);
        item->setToolTip("The table has no field " + Q(f.fieldName) + ".");
        missing = true;
      }
      lstFields->addItem(item);
    }
  lblDataNote->setText(missing ? "* not a field of the table in the data folder" : "");
}

void TReportDesigner::DataTableChosen() {
  if (showing_) return;
  const std::string table = cbxDataTable->currentData().toString().toStdString();
  // Choosing "(no data)" resets the whole data specification, including joins, and not just the
  // table name.
  if (table.empty()) {
    layout_.data = report::DataSpec{};
  } else {
    UseTable(layout_, table);
  }
  // Choosing a table ends the join choice. Without the flag, moving the box to "(none)" would run
  // DataJoinChosen and set the table a second time.
  showing_ = true;
  cbxDataJoin->setCurrentIndex(0);
  showing_ = false;
  ShowFields();
  // The element's field box is rebuilt from the new list, so a field that is no longer there
  // appears marked as unknown.
  ShowElement();
  Changed();
}

void TReportDesigner::DataJoinChosen() {
  if (showing_) return;
  // Undoes the offset of the "(none)" row: row 0 gives -1 and means the table alone, row 3 gives
  // join 2.
  const int i = cbxDataJoin->currentIndex() - 1;
  const auto joins = DataJoins();
  if (i < 0 || i >= int(joins.size())) {
    if (!layout_.data.table.empty()) UseTable(layout_, layout_.data.table);
  } else {
    UseJoin(layout_, joins[size_t(i)]);
    // The table box has to follow the table of the join. If its signal got through,
    // DataTableChosen would call UseTable and put the join box back to "(none)", undoing the
    // choice.
    showing_ = true;
    for (int k = 0; k < cbxDataTable->count(); ++k)
      if (report::TableKey(cbxDataTable->itemData(k).toString().toStdString()) == report::TableKey(layout_.data.table))
        cbxDataTable->setCurrentIndex(k);
    showing_ = false;
  }
  ShowFields();
  ShowElement();
  Changed();
}

// Rebuilds the list from the layout, then selects through SelectBand, which also clears the
// element selection. Clearing the list changes its row, and without the flag the handler would
// overwrite band_.
void TReportDesigner::ShowBands() {
  showing_ = true;
  lstBands->clear();
  for (const auto& b : layout_.bands) {
    std::string text = BandCaption(b.kind);
    if (!b.group.empty()) text += ": " + b.group;
    if (!b.visible) text += " (hidden)";
    lstBands->addItem(Q(text));
  }
  lstBands->setCurrentRow(band_);
  showing_ = false;
  SelectBand(band_);
}

// Selects a band for list and page alike; an index out of range, such as the -1 of an empty list,
// selects none and disables the band controls. No element stays selected, since element_ counts
// within the band.
void TReportDesigner::SelectBand(int band) {
  band_ = band >= 0 && band < int(layout_.bands.size()) ? band : -1;
  element_ = -1;
  showing_ = true;
  lstBands->setCurrentRow(band_);
  const report::Band* b = CurrentBand();
  edtBandHeight->setEnabled(b);
  chkBandVisible->setEnabled(b);
  btnDeleteBand->setEnabled(b);
  edtBandHeight->setValue(b ? b->height : 0);
  chkBandVisible->setChecked(b ? b->visible : false);
  cbxGroupField->clear();
  const bool group = b && (b->kind == BandKind::GroupHeader || b->kind == BandKind::GroupFooter);
  cbxGroupField->setEnabled(group);
  if (group) {
    for (int i = 0; i < lstFields->count(); ++i)
      cbxGroupField->addItem(lstFields->item(i)->text(), lstFields->item(i)->data(Qt::UserRole));
    int at = cbxGroupField->findData(Q(b->group));
    // A group field missing from the field list is added as it is, so that the box shows it and a
    // later change of height or visibility writes the same field back.
    if (at < 0) {
      cbxGroupField->addItem(Q(b->group), Q(b->group));
      at = cbxGroupField->count() - 1;
    }
    cbxGroupField->setCurrentIndex(at);
  }
  showing_ = false;
  ShowElements();
  pnlPage->update();
}

// Writes the controls of the band group into the selected band. The group is taken only while its
// box is enabled, that is for group headers and footers.
void TReportDesigner::BandEdited() {
  if (showing_) return;
  report::Band* b = CurrentBand();
  if (!b) return;
  b->height = edtBandHeight->value();
  b->visible = chkBandVisible->isChecked();
  if (cbxGroupField->isEnabled() && cbxGroupField->currentIndex() >= 0)
    b->group = cbxGroupField->currentData().toString().toStdString();
  showing_ = true;
  // The row's text is changed in place, composed as in ShowBands. Calling ShowBands would go
  // through SelectBand and drop the selected element.
  if (auto* item = lstBands->item(band_)) {
    std::string text = BandCaption(b->kind);
    if (!b->group.empty()) text += ": " + b->group;
    if (!b->visible) text += " (hidden)";
    item->setText(Q(text));
  }
  showing_ = false;
  Changed();
}

void TReportDesigner::AddBand() {
  // The clamp turns -1, a box without a selection, into the first kind.
  const BandKind kind = kBandKinds[std::clamp(cbxBandKind->currentIndex(), 0, int(std::size(kBandKinds)) - 1)];
  report::Band band;
  band.kind = kind;
  band.name = FreeBandName(layout_, kind);
  band.height = 10;
  if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter) {
    // The check stands before the insert, so a refusal leaves the layout and the selection
    // unchanged. Otherwise the first listed field is the starting group.
    if (lstFields->count() == 0) {
      dialogs::ShowMessage("A group band groups on a field: choose the report's data first.");
      return;
    }
    band.group = lstFields->item(0)->data(Qt::UserRole).toString().toStdString();
  }
  const size_t at = BandPlace(layout_.bands, kind);
  layout_.bands.insert(layout_.bands.begin() + long(at), band);
  // Set before ShowBands, which selects whatever band_ points to; so the new band becomes the
  // current one.
  band_ = int(at);
  ShowBands();
  Changed();
}

void TReportDesigner::DeleteBand() {
  if (!CurrentBand()) return;
  layout_.bands.erase(layout_.bands.begin() + band_);
  // The band that moves up is selected, or the new last one: deleting index 2 of three gives 1,
  // and deleting the only band gives -1.
  band_ = std::min(band_, int(layout_.bands.size()) - 1);
  ShowBands();
  Changed();
}

// Refills the element list of the current band and keeps element_, so the caller sets element_ to
// a value that fits the band beforehand. Without a band the add buttons are disabled.
void TReportDesigner::ShowElements() {
  showing_ = true;
  lstElements->clear();
  if (const report::Band* b = CurrentBand())
    for (const auto& e : b->elements) {
      std::string text = ElementCaption(e.kind);
      if (e.kind == ElementKind::Label) text += ": " + e.text;
      if (e.kind == ElementKind::DataText) text += ": " + e.field;
      lstElements->addItem(Q(text));
    }
  lstElements->setCurrentRow(element_);
  const bool inBand = CurrentBand();
  for (auto* b : {btnAddLabel, btnAddDataText, btnAddSystemValue, btnAddLine, btnAddBox}) b->setEnabled(inBand);
  showing_ = false;
  ShowElement();
}

// Accepts an index from the list or the page and turns one that does not exist in the current band
// into -1. ShowElement then fills or empties the property controls.
void TReportDesigner::SelectElement(int element) {
  const report::Band* b = CurrentBand();
  element_ = b && element >= 0 && element < int(b->elements.size()) ? element : -1;
  showing_ = true;
  lstElements->setCurrentRow(element_);
  showing_ = false;
  ShowElement();
  pnlPage->update();
}

// Fills the property controls from the selected element and enables those its kind uses. It reads
// lstFields, so the field list must be up to date. Without an element the controls are disabled
// and show neutral values.
void TReportDesigner::ShowElement() {
  showing_ = true;
  const report::Element* e = CurrentElement();
  const bool any = e;
  const bool kept = e && KeptAsIs(e->kind);
  const bool text = e && !kept &&
                    (e->kind == ElementKind::Label || e->kind == ElementKind::DataText ||
                     e->kind == ElementKind::SystemValue);
  btnDeleteElement->setEnabled(any);
  for (auto* w : std::initializer_list<QWidget*>{edtLeft, edtTop, edtWidth, edtHeight}) w->setEnabled(any);
  // Overrides the loop above: rich text, images and charts keep their position boxes but lose
  // width and height.
  edtWidth->setEnabled(any && !kept);
  edtHeight->setEnabled(any && !kept);
  edtText->setEnabled(e && (e->kind == ElementKind::Label || e->kind == ElementKind::SystemValue));
  cbxElementField->setEnabled(e && e->kind == ElementKind::DataText);
  edtFormat->setEnabled(e && (e->kind == ElementKind::DataText || e->kind == ElementKind::SystemValue));
  cbxAlignment->setEnabled(text);
  cbxSystemValue->setEnabled(e && e->kind == ElementKind::SystemValue);
  for (auto* w : std::initializer_list<QWidget*>{edtFontName, edtFontSize, chkBold, chkItalic, chkUnderline})
    w->setEnabled(text);
  for (auto* w : {chkFrameLeft, chkFrameTop, chkFrameRight, chkFrameBottom}) w->setEnabled(any && !kept);
  edtText->setText(e ? Q(e->text) : QString());
  cbxElementField->clear();
  if (e && e->kind == ElementKind::DataText) {
    for (int i = 0; i < lstFields->count(); ++i)
      cbxElementField->addItem(lstFields->item(i)->text(), lstFields->item(i)->data(Qt::UserRole));
    int at = -1;
    // The comparison goes through SameText and not through findData, so the stored name need not
    // match the listed one by findData's exact rule.
    for (int i = 0; i < cbxElementField->count(); ++i)
      if (rtl::SameText(cbxElementField->itemData(i).toString().toStdString(), e->field)) at = i;
    // A field that is not listed gets a marked row whose data is the unmarked name, so the note
    // cannot end up in the layout. An empty field leaves the box without a selection.
    if (at < 0 && !e->field.empty()) {
      cbxElementField->addItem(Q(e->field + " (unknown)"), Q(e->field));
      at = cbxElementField->count() - 1;
    }
    cbxElementField->setCurrentIndex(at);
  }
  edtFormat->setText(e ? Q(e->format) : QString());
  cbxAlignment->setCurrentIndex(e ? int(e->align) : 0);
  int system = 0;
  // The test of e inside the loop condition skips the loop when nothing is selected, which leaves
  // row 0.
  for (size_t i = 0; e && i < std::size(kSystemKinds); ++i)
    if (kSystemKinds[i] == e->system) system = int(i);
  cbxSystemValue->setCurrentIndex(system);
  edtLeft->setValue(e ? e->x : 0);
  edtTop->setValue(e ? e->y : 0);
  edtWidth->setValue(e ? e->width : 0);
  edtHeight->setValue(e ? e->height : 0);
  edtFontName->setText(e ? Q(e->font.family) : QString());
  edtFontSize->setValue(e ? e->font.size : 10);
  chkBold->setChecked(e && e->font.bold);
  chkItalic->setChecked(e && e->font.italic);
  chkUnderline->setChecked(e && e->font.underline);
  chkFrameLeft->setChecked(e && e->frame.left);
  chkFrameTop->setChecked(e && e->frame.top);
  chkFrameRight->setChecked(e && e->frame.right);
  chkFrameBottom->setChecked(e && e->frame.bottom);
  showing_ = false;
}

// Takes the control that changed and writes its value to the selected element. For the kinds
// KeptAsIs names, just the two position branches are reached. A field box without a selection
// falls through to the last branch and writes nothing.
void TReportDesigner::ElementEdited(const QObject* from) {
  if (showing_) return;
  report::Element* e = CurrentElement();
  if (!e) return;
  // Only the control the user changed is written, so every other value stays exactly as it was.
  if (from == edtLeft)
    e->x = edtLeft->value();
  else if (from == edtTop)
    e->y = edtTop->value();
  else if (KeptAsIs(e->kind))
    return;
  else if (from == edtWidth)
    e->width = edtWidth->value();
  else if (from == edtHeight)
    e->height = edtHeight->value();
  else if (from == edtText)
    e->text = edtText->text().toStdString();
  else if (from == cbxElementField && cbxElementField->currentIndex() >= 0)
    e->field = cbxElementField->currentData().toString().toStdString();
  else if (from == edtFormat)
    e->format = edtFormat->text().toStdString();
  else if (from == cbxAlignment)
    e->align = report::HAlign(std::clamp(cbxAlignment->currentIndex(), 0, 2));
  else if (from == cbxSystemValue)
    e->system = kSystemKinds[std::clamp(cbxSystemValue->currentIndex(), 0, int(std::size(kSystemKinds)) - 1)];
  else if (from == edtFontName)
    e->font.family = edtFontName->text().toStdString();
  else if (from == edtFontSize)
    e->font.size = edtFontSize->value();
  else if (from == chkBold)
    e->font.bold = chkBold->isChecked();
  else if (from == chkItalic)
    e->font.italic = chkItalic->isChecked();
  else if (from == chkUnderline)
    e->font.underline = chkUnderline->isChecked();
  else if (from == chkFrameLeft)
    e->frame.left = chkFrameLeft->isChecked();
  else if (from == chkFrameTop)
    e->frame.top = chkFrameTop->isChecked();
  else if (from == chkFrameRight)
    e->frame.right = chkFrameRight->isChecked();
  else if (from == chkFrameBottom)
    e->frame.bottom = chkFrameBottom->isChecked();
  else
    return;
  // These values appear in the element list too. The row is changed in place, because ShowElements
  // would end in ShowElement and set the text box again, moving the cursor to its end while the
  // user types.
  if (from == edtText || from == cbxElementField) {
    showing_ = true;
    if (auto* item = lstElements->item(element_))
      item->setText(
          Q(std::string(ElementCaption(e->kind)) + ": " + (e->kind == ElementKind::DataText ? e->field : e->text)));
    showing_ = false;
  }
  Changed();
}

// Adds an element with starting values to the selected band and selects it. Sizes are in
// millimetres: 50 by 0 for a line, which makes it horizontal, and 30 by 5 for the others.
void TReportDesigner::AddElement(ElementKind kind) {
  report::Band* b = CurrentBand();
  if (!b) return;
  report::Element e;
  e.kind = kind;
  e.x = 0;
  e.y = 0;
  e.width = kind == ElementKind::Line ? 50 : 30;
  e.height = kind == ElementKind::Line ? 0 : 5;
  if (kind == ElementKind::Label) e.text = "Label";
  if (kind == ElementKind::DataText) {
    // The field highlighted in the data list is preferred, then the first one. With an empty list
    // nothing is added.
    QListWidgetItem* chosen = lstFields->currentItem() ? lstFields->currentItem() : lstFields->item(0);
    if (!chosen) {
      dialogs::ShowMessage("A data text shows a field: choose the report's data first.");
      return;
    }
    e.field = chosen->data(Qt::UserRole).toString().toStdString();
  }
  // Beside the band's last element, so that new elements do not cover each other.
  for (const auto& other : b->elements) e.x = std::max(e.x, other.x + other.width + 2);
  // With elements ending at 30 and 75, the new one starts at 77. If it would then pass the page
  // width, say 190 + 30 on a page of 210, it goes back to 0. The left margin is not counted here.
  if (e.x + e.width > layout_.page.PageWidth()) e.x = 0;
  b->elements.push_back(e);
  element_ = int(b->elements.size()) - 1;
  const int keep = element_;
  ShowElements();
  SelectElement(keep);
  Changed();
}

void TReportDesigner::DeleteElement() {
  report::Band* b = CurrentBand();
  // This check also covers b, since CurrentElement is null when there is no band.
  if (!CurrentElement()) return;
  b->elements.erase(b->elements.begin() + element_);
  element_ = -1;
  ShowElements();
  Changed();
}

void TReportDesigner::Help() { dialogs::ShowMessage(kDesignerHelp); }

// ---- the page ----

TDesignPage::TDesignPage(TReportDesigner& designer) : QWidget(nullptr), d_(designer) {
  // Without tracking, move events arrive only while a button is held, which is what dragging
  // needs.
  setMouseTracking(false);
  resize(sizeHint());
}

// Pixels per millimetre. Painting, hit testing and dragging share it, so a click lands on what is
// drawn.
double TDesignPage::Scale() const { return 3.0; }

// Where a band's caption strip starts, in millimetres from the top of the page. A band takes its
// height plus 4 for the strip: after bands of 10 and 20 the third starts at 14 + 24 = 38. With the
// number of bands as argument, the result is the total height.
double TDesignPage::BandTop(int band) const {
  double top = 0;
  for (int i = 0; i < band && i < int(d_.layout_.bands.size()); ++i) top += d_.layout_.bands[size_t(i)].height + 4;
  return top;
}

QSize TDesignPage::sizeHint() const {
  const double w = d_.layout_.page.PageWidth();
  const double h = BandTop(int(d_.layout_.bands.size()));
  // Two pixels are added for the border lines, and 50 is the least height, so a layout without
  // bands still has an area to show.
  return QSize(int(w * Scale()) + 2, std::max(50, int(h * Scale()) + 2));
}

// An element's place in pixels; both indexes must exist, as at() throws otherwise. With a left
// margin of 10, x = 5 and y = 2 in the first band, the corner is at (10 + 5) * 3 = 45 and (4 + 2)
// * 3 = 18. At least 4 pixels each way keep a line of height 0 clickable.
QRect TDesignPage::ElementRect(int band, int element) const {
  const auto& b = d_.layout_.bands.at(size_t(band));
  const auto& e = b.elements.at(size_t(element));
  const double top = BandTop(band) + 4;
  const double s = Scale();
  return QRect(int((d_.layout_.page.marginLeft + e.x) * s), int((top + e.y) * s), std::max(4, int(e.width * s)),
               std::max(4, int(e.height * s)));
}

// Paints from the layout alone, band by band: strip with caption, dotted print area between the
// margins, then the elements in stored order, so later ones lie on top.
void TDesignPage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const double s = Scale();
  const auto& l = d_.layout_;
  for (int bi = 0; bi < int(l.bands.size()); ++bi) {
    const auto& b = l.bands[size_t(bi)];
    const double top = BandTop(bi);
    p.fillRect(QRectF(0, top * s, width(), 4 * s), QColor(220, 220, 235));
    p.setPen(Qt::black);
    QFont small = p.font();
    // This small font stays set for the element texts as well; the element's own font is not used
    // on this page.
    small.setPointSizeF(7);
    p.setFont(small);
    std::string caption = BandCaption(b.kind);
    if (!b.group.empty()) caption += ": " + b.group;
    p.drawText(QRectF(2, top * s, width(), 4 * s), Qt::AlignLeft | Qt::AlignVCenter, Q(caption));
    p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    p.drawRect(QRectF(l.page.marginLeft * s, (top + 4) * s,
                      (l.page.PageWidth() - l.page.marginLeft - l.page.marginRight) * s, b.height * s));
    for (int ei = 0; ei < int(b.elements.size()); ++ei) {
      const auto& e = b.elements[size_t(ei)];
      const QRect r = ElementRect(bi, ei);
      const bool chosen = bi == d_.band_ && ei == d_.element_;
      p.setPen(QPen(chosen ? Qt::blue : Qt::darkGray, chosen ? 2 : 1, KeptAsIs(e.kind) ? Qt::DashLine : Qt::SolidLine));
      if (e.kind == ElementKind::Line) {
        // The end point comes from the element's real size and not from r, whose 4-pixel minimum
        // would tilt a horizontal line.
        p.drawLine(r.topLeft(), QPoint(r.left() + int(e.width * s), r.top() + int(e.height * s)));
        continue;
      }
      p.drawRect(r);
      std::string text = e.kind == ElementKind::Label         ? e.text
                         : e.kind == ElementKind::DataText    ? e.field
                         : e.kind == ElementKind::SystemValue ? e.text + kSystemCaptions[0]
                                                              : ElementCaption(e.kind);
      if (e.kind == ElementKind::SystemValue)
        for (size_t i = 0; i < std::size(kSystemKinds); ++i)
          if (kSystemKinds[i] == e.system) text = e.text + kSystemCaptions[i];
      p.setPen(Qt::black);
      p.drawText(r.adjusted(2, 0, -2, 0),
                 Qt::AlignVCenter | (e.align == report::HAlign::Right    ? Qt::AlignRight
                                     : e.align == report::HAlign::Center ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft),
                 Q(text));
    }
  }
}

// Looks for an element first and starts a drag on it; failing that, it selects the band under the
// pointer, which clears the element. A press outside the bands leaves the selection alone.
// Elements are tried from last to first, because the last is painted on top.
void TDesignPage::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  for (int bi = 0; bi < int(d_.layout_.bands.size()); ++bi)
    for (int ei = int(d_.layout_.bands[size_t(bi)].elements.size()) - 1; ei >= 0; --ei)
      if (ElementRect(bi, ei).contains(at)) {
        // The band must be selected before the element, because SelectBand resets element_ to -1.
        if (d_.band_ != bi) d_.SelectBand(bi);
        d_.SelectElement(ei);
        const auto& e = d_.layout_.bands[size_t(bi)].elements[size_t(ei)];
        dragging_ = true;
        start_ = event->position();
        // The element's place at the press is kept, so that moves can be worked out from it and
        // not from the last move.
        startX_ = e.x;
        startY_ = e.y;
        return;
      }
  for (int bi = 0; bi < int(d_.layout_.bands.size()); ++bi) {
    const double top = BandTop(bi) * Scale();
    // The strip belongs to its band, and the lower edge to the next one. With heights 10 and 20,
    // the second band runs from 14 * 3 = 42 up to, but not including, 38 * 3 = 114.
    const double bottom = (BandTop(bi) + 4 + d_.layout_.bands[size_t(bi)].height) * Scale();
    if (at.y() >= top && at.y() < bottom) {
      d_.SelectBand(bi);
      return;
    }
  }
}

void TDesignPage::mouseMoveEvent(QMouseEvent* event) {
  report::Element* e = d_.CurrentElement();
  if (!dragging_ || !e) return;
  // The distance is measured from the press, so rounding does not add up over many moves. Results
  // snap to 0.1 mm and stop at 0: from 12.5, a move of 10 pixels gives 12.5 + 3.33 = 15.83, stored
  // as 15.8.
  const QPointF delta = (event->position() - start_) / Scale();
  const double x = std::max(0.0, std::round((startX_ + delta.x()) * 10) / 10);
  const double y = std::max(0.0, std::round((startY_ + delta.y()) * 10) / 10);
  // Moves too small to reach another tenth end here, without a repaint or marking the layout as
  // modified.
  if (x == e->x && y == e->y) return;
  e->x = x;
  e->y = y;
  // The position boxes follow the drag. ShowElement sets showing_, so they do not write their own
  // rounded values back.
  d_.ShowElement();
  d_.Changed();
}

// Nothing is left to store at the release, as the moves have already written the position.
void TDesignPage::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

}  // namespace ledrin
