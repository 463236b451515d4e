#include "platform/chart/output.h"

#include <filesystem>

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/chart/scene.h"
#include "platform/rtl/exceptions.h"

namespace chart {

void Paint(QPainter& painter, const QRectF& target, const Chart& chart, const ChartEvents& events) {
  double scale = painter.device() ? painter.device()->logicalDpiX() / 96.0 : 1.0;
  if (scale <= 0) scale = 1;
  QSizeF size(target.width() / scale, target.height() / scale);
  QGraphicsScene scene;
  auto* qchart = new QChart;  // the scene's
  scene.addItem(qchart);
  detail::ChartScene drawing(qchart);
  qchart->resize(size);
  drawing.Build(chart, events);
  qchart->layout()->activate();
  scene.render(&painter, target, QRectF(QPointF(0, 0), size), Qt::IgnoreAspectRatio);
}

void PaintPage(QPainter& painter, QPagedPaintDevice& page, const Chart& chart, const ChartEvents& events) {
  int dpi = painter.device() ? painter.device()->logicalDpiX() : 96;
  QRect area = page.pageLayout().paintRectPixels(dpi);
  Paint(painter, QRectF(QPointF(0, 0), QSizeF(area.size())), chart, events);
}

void RenderToImage(const Chart& chart, const std::string& path, QSize size, const ChartEvents& events) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart, events);
  }
  if (!image.save(QString::fromStdString(path)))
    throw rtl::EInOutError("The chart picture '" + path + "' cannot be written.");
}

void RenderToPdf(const Chart& chart, const std::string& path, const ChartEvents& events) {
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                   QPageLayout::Millimeter));
  writer.setTitle(QString::fromStdString(chart.title));
  writer.setCreator("Porvex");
  QPainter painter;
  if (!painter.begin(&writer)) throw rtl::EInOutError("The chart document '" + path + "' cannot be written.");
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPage(painter, writer, chart, events);
  painter.end();
}

void QtPrintPreview::Show(const Chart& chart, const ChartEvents& events, QWidget* owner) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QString::fromStdString(chart.title));
  QPrintPreviewDialog dialog(&printer, owner);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
    QPainter painter(p);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, *p, chart, events);
  });
  dialog.exec();
}

RecordingPrintPreview::RecordingPrintPreview(std::string folder) : folder_(std::move(folder)) {}

void RecordingPrintPreview::Show(const Chart& chart, const ChartEvents& events, QWidget* owner) {
  std::filesystem::create_directories(folder_);
  std::string pdf =
      (std::filesystem::path(folder_) / ("preview-" + std::to_string(shown_.size() + 1) + ".pdf")).string();
  RenderToPdf(chart, pdf, events);
  shown_.push_back({chart, owner, pdf});
}

namespace {
PrintPreview* current = nullptr;
}  // namespace

PrintPreview* SetPrintPreview(PrintPreview* preview) {
  PrintPreview* previous = current;
  current = preview;
  return previous;
}

PrintPreview& CurrentPrintPreview() {
  static QtPrintPreview qt;
  return current ? *current : qt;
}

void ShowPrintPreview(const Chart& chart, const ChartEvents& events, QWidget* owner) {
  CurrentPrintPreview().Show(chart, events, owner);
}

}  // namespace chart
