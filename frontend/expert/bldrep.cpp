/*
 * Shows rich text screens in a modal dialog, returns the button that ended each one, and gathers
 * the screens into a report that can be kept and printed. A caller fills the display, edits it
 * through plain-text offsets, picks the buttons with SetMode and calls Show, which blocks until
 * Press closes the dialog. AppendDisplayToReport copies the display into report_, and KeepReport
 * clones report_ into the slot of its kind. Printing and preview read just those slots, so
 * clearing or rebuilding report_ leaves kept reports as they were.
 */
#include "frontend/expert/bldrep.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "frontend/expert/rules/screens.h"
#include "frontend/shell/contexthelp.h"
#include "platform/ui/buttons.h"

namespace expert {

namespace {

// The plain-text offset (bytes of UTF-8) as a position of the document (UTF-16 units).
int Position(const QString& plain, std::size_t bytes) {
  // The bytes before the offset are decoded again and counted: in "é5" the offset 2 gives position
  // 1, as é takes two bytes but one UTF-16 unit. The offset has to fall between characters, since
  // a character cut in half would not decode to itself.
  return int(QString::fromUtf8(plain.toUtf8().left(qsizetype(bytes))).size());
}

using ui::Button;

constexpr double kMm = 72.0 / 25.4;  // points per millimetre

}  // namespace

TBldRepFM::TBldRepFM(QWidget* parent) : QDialog(parent), report_(std::make_unique<QTextDocument>()) {
  setObjectName("BldRepFM");
  setWindowTitle("Porvex Wizard");
  DisplayRichEdit = new QTextEdit(this);
  DisplayRichEdit->setObjectName("DisplayRichEdit");
  DisplayRichEdit->setReadOnly(true);
  OKBtn = Button(this, "OKBtn", "&Next");
  OKBtn->setDefault(true);
  btnPrev = Button(this, "btnPrev", "Prev");
  btnSkip = Button(this, "btnSkip", "Skip remaining Observations");
  AcceptBtn = Button(this, "AcceptBtn", "&Yes");
  RejectBtn = Button(this, "RejectBtn", "&No");
  HelpBtn = Button(this, "HelpBtn", "&Help");
  RecPromptLabel = new QLabel("Do you wish to adopt this recommendation in the strategy you are developing ?", this);
  RecPromptLabel->setObjectName("RecPromptLabel");
  ScreenIDLbl = new QLabel(this);
  ScreenIDLbl->setObjectName("ScreenIDLbl");
  ClientLbl = new QLabel(this);
  ClientLbl->setObjectName("Client");
  DatasetLbl = new QLabel(this);
  DatasetLbl->setObjectName("Dataset");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel("Screen ID", this));
  buttons->addWidget(ScreenIDLbl);
  buttons->addWidget(ClientLbl);
  buttons->addWidget(new QLabel(":", this));
  buttons->addWidget(DatasetLbl);
  buttons->addStretch();
  buttons->addWidget(RecPromptLabel);
  for (QPushButton* b : {btnPrev, OKBtn, btnSkip, AcceptBtn, RejectBtn, HelpBtn}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DisplayRichEdit, 1);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, [this] { Press(TPress::Next); });
  connect(btnPrev, &QPushButton::clicked, this, [this] { Press(TPress::Prev); });
  connect(btnSkip, &QPushButton::clicked, this, [this] { Press(TPress::Skip); });
  connect(AcceptBtn, &QPushButton::clicked, this, [this] { Press(TPress::Yes); });
  connect(RejectBtn, &QPushButton::clicked, this, [this] { Press(TPress::No); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { shell::ShowHelpForActiveForm(this); });
  // Comes last because SetMode shows, hides and focuses widgets that must all exist by then.
  SetMode(TFormMode::Observe);
}

// Defined here, where QTextDocument is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete it.
TBldRepFM::~TBldRepFM() = default;

// Each answer, No and Skip included, closes the dialog by accept(), so Show tells them apart by
// pressed_ and not by the dialog's result. It is stored first, ready for when exec() returns.
void TBldRepFM::Press(TPress press) {
  pressed_ = press;
  accept();
}

// Texts are made safe again as they are shown: a text changed outside the editor loads nothing.
void TBldRepFM::SetScreen(const std::string& html) {
  DisplayRichEdit->document()->setHtml(QString::fromStdString(SanitiseScreenHtml(html)));
}

// Works through a cursor of its own on the document, so the text already there keeps its content
// and formatting.
void TBldRepFM::AppendScreen(const std::string& html) {
  QTextCursor c(DisplayRichEdit->document());
  c.movePosition(QTextCursor::End);
  c.insertFragment(QTextDocumentFragment::fromHtml(QString::fromStdString(SanitiseScreenHtml(html))));
}

std::string TBldRepFM::PlainText() const { return DisplayRichEdit->document()->toPlainText().toStdString(); }

// The offset and length are bytes of the text PlainText() returns, and each end is converted by
// itself. In "é __", replacing 2 bytes from offset 3 selects positions 2 to 4.
void TBldRepFM::ReplacePlain(std::size_t pos, std::size_t length, const std::string& text) {
  const QString plain = DisplayRichEdit->document()->toPlainText();
  const int from = Position(plain, pos), to = Position(plain, pos + length);
  QTextCursor c(DisplayRichEdit->document());
  // charFormat() describes the character to the left of the cursor, so the cursor has to stand one
  // past the first replaced character to read that character's format.
  c.setPosition(from + 1);  // the blank's own format, not that of the character before it
  const QTextCharFormat format = c.charFormat();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  // Inserting replaces the selection. If the new text differs in length, everything after it
  // shifts, so later offsets must come from a fresh PlainText().
  c.insertText(QString::fromStdString(text), format);
}

// Opens a new block at the end, so that text appended next starts in a new paragraph.
void TBldRepFM::AddLineBreak() {
  QTextCursor c(DisplayRichEdit->document());
  c.movePosition(QTextCursor::End);
  c.insertBlock();
}

// Prev stays in both modes, while Help appears only with a recommendation. The focus moves to the
// main button of the mode, Next or Yes, which has just been made visible.
void TBldRepFM::SetMode(TFormMode mode) {
  const bool observe = mode == TFormMode::Observe;
  OKBtn->setVisible(observe);
  btnSkip->setVisible(observe);
  btnPrev->setVisible(true);
  RecPromptLabel->setVisible(!observe);
  AcceptBtn->setVisible(!observe);
  RejectBtn->setVisible(!observe);
  HelpBtn->setVisible(!observe);
  (observe ? OKBtn : AcceptBtn)->setFocus();
}

TPress TBldRepFM::Show() {
  ClientLbl->setText(QString::fromStdString(Client));
  DatasetLbl->setText(QString::fromStdString(Dataset));
  // Reset before each run: closing the window or pressing Escape does not pass through Press, and
  // would otherwise return the button of the previous screen.
  pressed_ = TPress::Cancel;
  // A screen holds a few paragraphs: a window of reading size, not the whole screen.
  if (!isVisible()) resize(800, 480);
  exec();
  return pressed_;
}

void TBldRepFM::ClearReport() { report_->clear(); }

void TBldRepFM::AppendDisplayToReport() {
  QTextCursor c(report_.get());
  c.movePosition(QTextCursor::End);
  // The fragment is a copy of the whole display with its formatting, so the next SetScreen does
  // not change the report.
  c.insertFragment(QTextDocumentFragment(DisplayRichEdit->document()));
}

// The clone has no parent and belongs to the slot, whose earlier report is deleted. The kind is
// used as an index and must be 0 to 2.
void TBldRepFM::KeepReport(TReportKind kind) { kept_[int(kind)].reset(report_->clone()); }

std::string TBldRepFM::KeptReportPlain(TReportKind kind) const {
  return Kept(kind) ? Kept(kind)->toPlainText().toStdString() : "";
}

std::vector<TBldRepFM::TPrintedPage> TBldRepFM::PrintReport(TReportKind kind, QPagedPaintDevice& device,
                                                            const std::string& printedOn) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
  // Works on a clone because the layout below changes the paint device and page size. With no
  // report kept, an empty document still prints one page with its footer.
  std::unique_ptr<QTextDocument> doc(Kept(kind) ? Kept(kind)->clone() : new QTextDocument);
  doc->documentLayout()->setPaintDevice(&device);
  QPainter painter(&device);
  // At 300 dots per inch this is about 11.81 units per millimetre. Every position below is in
  // millimetres times u, so the page looks the same at any resolution.
  const double u = device.logicalDpiX() / 72.0 * kMm;  // device units per millimetre
  const QRectF page = device.pageLayout().paintRectPoints();
  const double pageHeight = page.height() / kMm;  // mm
  const double header = 13.2, footer = 20.3;
  // Letter is 279.4 mm high, so 266.7 mm remain between the margins and the body gets 266.7 - 13.2
  // - 20.3 = 233.2 mm.
  const QRectF body(4.66 * u, header * u, 196.0 * u, (pageHeight - header - footer) * u);
  doc->setPageSize(QSizeF(body.width(), body.height()));
  const int pages = std::max(1, doc->pageCount());
  std::vector<TPrintedPage> printed;
  QFont small = painter.font();
  small.setPointSizeF(10);
  QFont bold = small;
  bold.setBold(true);
  bold.setItalic(true);
  for (int p = 0; p < pages; ++p) {
    if (p > 0) device.newPage();
    painter.save();
    // The document is one tall strip of pages. Moving it up by p body heights brings page p into
    // the body area, and the clip hides its neighbours. The save and restore around this keep the
    // shift and clip away from the footer.
    painter.translate(body.left(), body.top() - p * body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, p * body.height(), body.width(), body.height());
    painter.setClipRect(context.clip);
    doc->documentLayout()->draw(&painter, context);
    painter.restore();
    const std::string pageText = "page " + std::to_string(p + 1) + " of " + std::to_string(pages);
    const double top = (pageHeight - footer + 5) * u;
    painter.setFont(bold);
    painter.drawText(QPointF(0, top), QString::fromStdString(Description));
    const QString runDate = QString::fromStdString(RunDateLast);
    // Right-aligned to end 145 mm from the left, by subtracting the text's width; the bold font
    // must already be set, as the width is measured in the current font.
    painter.drawText(QPointF(145 * u - painter.fontMetrics().horizontalAdvance(runDate), top), runDate);
    painter.drawText(QPointF((182 - 6.35) * u, top), QString::fromStdString(pageText));
    painter.setFont(small);
    const double last = (pageHeight - 3) * u;
    painter.drawText(QPointF(0, last), QString::fromStdString("Client " + Client));
    painter.drawText(QPointF(40 * u, last), QString::fromStdString("Dataset " + Dataset));
    painter.drawText(QPointF((141 - 6.35) * u, last), QString::fromStdString("Printed on " + printedOn));
    // The report's text of this page: the blocks whose tops fall on it.
    std::string text;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      const QRectF r = doc->documentLayout()->blockBoundingRect(b);
      // A paragraph counts wholly for the page on which it starts, even if it runs over the page
      // break.
      if (r.top() >= p * body.height() && r.top() < (p + 1) * body.height()) text += b.text().toStdString() + "\n";
    }
    printed.push_back({Description + "    " + RunDateLast + "    " + pageText + "\nClient " + Client + "    Dataset " +
                           Dataset + "    Printed on " + printedOn,
                       text});
  }
  return printed;
}

std::vector<TBldRepFM::TPrintedPage> TBldRepFM::PrintReportToPdf(TReportKind kind, const std::string& path) {
  QPdfWriter writer(QString::fromStdString(path));
  // Must be set before PrintReport starts painting, as the units are worked out from the device's
  // resolution.
  writer.setResolution(300);
  return PrintReport(kind, writer, QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm").toStdString());
}

void TBldRepFM::PreviewReport(TReportKind kind) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  preview.setObjectName("ReportPreview");
  // The preview can ask for painting more than once, for example after a change of settings or for
  // the real print. Each request lays out the kept report again and takes the time anew.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, kind](QPrinter* p) {
    PrintReport(kind, *p, QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm").toStdString());
  });
  preview.exec();
}

}  // namespace expert
