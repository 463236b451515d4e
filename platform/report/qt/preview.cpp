#include "platform/report/qt/preview.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/report/qt/output.h"
#include "platform/report/qt/render.h"

namespace report {

namespace {
constexpr int kMargin = 10;  // grey around the page, in screen pixels
constexpr int kMinPercent = 10, kMaxPercent = 400;
}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName("ReportViewer");
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
}

void ReportViewer::SetPages(Pages pages) {
  pages_ = std::move(pages);
  page_ = pages_.pages.empty() ? 0 : 1;
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
  if (OnPageChanged) OnPageChanged(page_);
  if (OnZoomChanged) OnZoomChanged(ZoomPercent());
}

void ReportViewer::GotoPage(int page) {
  if (pages_.pages.empty()) return;
  ChangePage(std::clamp(page, 1, PageCount()), false);
}

void ReportViewer::ChangePage(int page, bool toFoot) {
  if (page == page_) return;
  page_ = page;
  UpdateScrollBars();
  verticalScrollBar()->setValue(toFoot ? verticalScrollBar()->maximum() : 0);
  viewport()->update();
  if (OnPageChanged) OnPageChanged(page_);
}

void ReportViewer::SetZoomMode(ZoomMode mode) {
  mode_ = mode;
  UpdateScrollBars();
  viewport()->update();
  if (OnZoomChanged) OnZoomChanged(ZoomPercent());
}

void ReportViewer::SetZoomPercent(int percent) {
  percent_ = std::clamp(percent, kMinPercent, kMaxPercent);
  SetZoomMode(ZoomMode::Percent);
}

double ReportViewer::PxPerMm() const {
  double screen = logicalDpiX() / 25.4;
  if (mode_ == ZoomMode::Percent || pages_.pages.empty()) return screen * percent_ / 100.0;
  const Page& p = pages_.pages[size_t(std::max(page_, 1) - 1)];
  double byWidth = (viewport()->width() - 2.0 * kMargin) / p.width;
  double byHeight = (viewport()->height() - 2.0 * kMargin) / p.height;
  double s = mode_ == ZoomMode::PageWidth ? byWidth : std::min(byWidth, byHeight);
  return std::max(s, screen * kMinPercent / 100.0);
}

int ReportViewer::ZoomPercent() const { return int(std::lround(PxPerMm() / (logicalDpiX() / 25.4) * 100)); }

void ReportViewer::UpdateScrollBars() {
  if (pages_.pages.empty()) {
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    return;
  }
  const Page& p = pages_.pages[size_t(page_ - 1)];
  double s = PxPerMm();
  int w = int(std::ceil(p.width * s)) + 2 * kMargin, h = int(std::ceil(p.height * s)) + 2 * kMargin;
  horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(fontMetrics().height());
  horizontalScrollBar()->setSingleStep(fontMetrics().height());
}

bool ReportViewer::ScrollKey(int key) {
  QScrollBar* v = verticalScrollBar();
  int line = fontMetrics().height();
  switch (key) {
    case Qt::Key_PageUp:
      if (v->value() > 0)
        v->setValue(v->value() - v->pageStep());
      else if (page_ > 1)
        ChangePage(page_ - 1, true);
      return true;
    case Qt::Key_PageDown:
      if (page_ < PageCount()) ChangePage(page_ + 1, false);
      return true;
    case Qt::Key_Up:
      if (v->value() > 0)
        v->setValue(v->value() - line);
      else if (page_ > 1)
        ChangePage(page_ - 1, true);
      return true;
    case Qt::Key_Down:
      if (v->value() < v->maximum())
        v->setValue(v->value() + line);
      else if (page_ < PageCount())
        ChangePage(page_ + 1, false);
      return true;
    default: return false;
  }
}

void ReportViewer::keyPressEvent(QKeyEvent* event) {
  if (ScrollKey(event->key()))
    event->accept();
  else
    event->ignore();  // Left and Right belong to the screen around the viewer
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  int before = ZoomPercent();
  UpdateScrollBars();
  if (mode_ != ZoomMode::Percent && ZoomPercent() != before && OnZoomChanged) OnZoomChanged(ZoomPercent());
}

void ReportViewer::scrollContentsBy(int, int) { viewport()->update(); }

void ReportViewer::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), QColor(128, 128, 128));
  if (pages_.pages.empty()) return;
  const Page& page = pages_.pages[size_t(page_ - 1)];
  double s = PxPerMm();
  double w = page.width * s, h = page.height * s;
  double left = std::max(double(kMargin), (viewport()->width() - w) / 2) - horizontalScrollBar()->value();
  double top = kMargin - verticalScrollBar()->value();
  p.fillRect(QRectF(left + 3, top + 3, w, h), QColor(64, 64, 64));
  p.fillRect(QRectF(left, top, w, h), Qt::white);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  p.translate(left, top);
  p.scale(s, s);
  p.setClipRect(QRectF(0, 0, page.width, page.height));
  PaintPage(p, page);
}

PreviewControls::PreviewControls(ReportViewer* viewer, QWidget* parent) : QWidget(parent), viewer_(viewer) {
  setObjectName("PreviewControls");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto zoomButton = [&](const char* name, const char* caption) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setCheckable(true);
    row->addWidget(b);
    return b;
  };
  auto pageButton = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  spbPreview100Percent = zoomButton("spbPreview100Percent", "100 %");
  spbPreviewWidth = zoomButton("spbPreviewWidth", "Page Width");
  spbPreviewWhole = zoomButton("spbPreviewWhole", "Whole Page");
  FPageBtn = pageButton("FPageBtn", "First Page");
  PrevBtn = pageButton("PrevBtn", "Prior Page");
  edtCurrentPage = new QLineEdit(this);
  edtCurrentPage->setObjectName("edtCurrentPage");
  edtCurrentPage->setReadOnly(true);
  edtCurrentPage->setFixedWidth(fontMetrics().horizontalAdvance("00000") + 8);
  edtCurrentPage->setAlignment(Qt::AlignCenter);
  row->addWidget(edtCurrentPage);
  NextBtn = pageButton("NextBtn", "Next Page");
  LastPBtn = pageButton("LastPBtn", "Last Page");
  mskPreviewPercentage = new QLineEdit(this);
  mskPreviewPercentage->setObjectName("mskPreviewPercentage");
  mskPreviewPercentage->setMaxLength(5);
  mskPreviewPercentage->setValidator(
      new QRegularExpressionValidator(QRegularExpression("\\d{0,3} ?%?"), mskPreviewPercentage));
  mskPreviewPercentage->setFixedWidth(fontMetrics().horizontalAdvance("0000 %") + 8);
  row->addWidget(mskPreviewPercentage);
  row->addStretch(1);
  spbPreviewWhole->setChecked(true);

  connect(spbPreviewWhole, &QToolButton::clicked, this,
          [this] { Zoom(spbPreviewWhole, ReportViewer::ZoomMode::WholePage); });
  connect(spbPreviewWidth, &QToolButton::clicked, this,
          [this] { Zoom(spbPreviewWidth, ReportViewer::ZoomMode::PageWidth); });
  connect(spbPreview100Percent, &QToolButton::clicked, this,
          [this] { Zoom(spbPreview100Percent, ReportViewer::ZoomMode::Percent); });
  connect(FPageBtn, &QPushButton::clicked, this, [this] { viewer_->FirstPage(); });
  connect(PrevBtn, &QPushButton::clicked, this, [this] { viewer_->PriorPage(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { viewer_->NextPage(); });
  connect(LastPBtn, &QPushButton::clicked, this, [this] { viewer_->LastPage(); });
  connect(mskPreviewPercentage, &QLineEdit::returnPressed, this, [this] {
    QString digits = mskPreviewPercentage->text();
    digits.remove('%');
    bool ok = false;
    int percent = digits.trimmed().toInt(&ok);
    for (QToolButton* b : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent}) b->setChecked(false);
    viewer_->SetZoomPercent(ok ? percent : 100);
    Refresh();
  });

  // The viewer's own handlers, if any, still run.
  auto page = viewer_->OnPageChanged;
  viewer_->OnPageChanged = [this, page](int n) {
    Refresh();
    if (page) page(n);
  };
  auto zoom = viewer_->OnZoomChanged;
  viewer_->OnZoomChanged = [this, zoom](int percent) {
    Refresh();
    if (zoom) zoom(percent);
  };
  Refresh();
}

void PreviewControls::Zoom(QToolButton* pressed, ReportViewer::ZoomMode mode) {
  for (QToolButton* b : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent}) b->setChecked(b == pressed);
  if (mode == ReportViewer::ZoomMode::Percent)
    viewer_->SetZoomPercent(100);
  else
    viewer_->SetZoomMode(mode);
  Refresh();
}

void PreviewControls::Refresh() {
  edtCurrentPage->setText(viewer_->CurrentPage() > 0 ? QString::number(viewer_->CurrentPage()) : QString());
  mskPreviewPercentage->setText(QString("%1 %").arg(viewer_->ZoomPercent()));
}

PreviewWindow::PreviewWindow(Pages pages, PrintDialogService* print, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("PreviewForm");
  setWindowTitle(QString::fromStdString(pages.name.empty() ? "Print Preview" : pages.name));
  auto* column = new QVBoxLayout(this);
  viewer_ = new ReportViewer(this);
  controls_ = new PreviewControls(viewer_, this);
  if (print) {
    auto* printBtn = new QPushButton("&Print", controls_);
    printBtn->setObjectName("PrintBtn");
    static_cast<QHBoxLayout*>(controls_->layout())->insertWidget(0, printBtn);
    connect(printBtn, &QPushButton::clicked, this, [this, print] { PrintPages(viewer_->pages(), *print, this); });
  }
  column->addWidget(controls_);
  column->addWidget(viewer_, 1);
  viewer_->SetPages(std::move(pages));
  resize(800, 600);
}

void PreviewWindow::ShowMaximisedAtPageWidth() {
  showMaximized();
  viewer_->SetZoomMode(ReportViewer::ZoomMode::PageWidth);
  controls_->spbPreviewWidth->setChecked(true);
  controls_->spbPreviewWhole->setChecked(false);
  controls_->spbPreview100Percent->setChecked(false);
}

}  // namespace report
