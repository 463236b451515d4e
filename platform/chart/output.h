#pragma once
// A chart on paper and in files: painted into any rectangle of a painter, rendered to a picture file
// or to a one-page PDF, and shown in the print preview, from which the user prints. The preview is a
// service: Qt's print preview dialog in the programs, a recording one in tests that writes each
// preview to a PDF file instead of showing it.
//
// The chart is laid out at the size the target has at screen resolution, then scaled to it, so text
// and lines keep their proportions on paper.

#include <memory>
#include <string>
#include <vector>

#include <QRectF>
#include <QSize>

#include "platform/chart/chart.h"
#include "platform/chart/events.h"

QT_BEGIN_NAMESPACE
class QPagedPaintDevice;
class QPainter;
class QWidget;
QT_END_NAMESPACE

namespace chart {

void Paint(QPainter& painter, const QRectF& target, const Chart& chart, const ChartEvents& events = {});
// The chart across the printable area of the painter's page (a printer or a PDF writer).
void PaintPage(QPainter& painter, QPagedPaintDevice& page, const Chart& chart, const ChartEvents& events = {});
// A picture file of the format its extension names (".png", ".jpg", ".bmp"); rtl::EInOutError when it
// cannot be written.
void RenderToImage(const Chart& chart, const std::string& path, QSize size = QSize(800, 600),
                   const ChartEvents& events = {});
// One landscape A4 page; rtl::EInOutError when the file cannot be written.
void RenderToPdf(const Chart& chart, const std::string& path, const ChartEvents& events = {});

class PrintPreview {
public:
  virtual ~PrintPreview() = default;
  // Shows the chart as it will print; owner is the window the preview belongs to (may be null).
  virtual void Show(const Chart& chart, const ChartEvents& events, QWidget* owner) = 0;
};

// Qt's print preview dialog, shown modally; its print button prints the chart on the chosen printer.
class QtPrintPreview : public PrintPreview {
public:
  void Show(const Chart& chart, const ChartEvents& events, QWidget* owner) override;
};

// For tests: every preview is kept and written to <folder>/preview-<n>.pdf (n from 1).
class RecordingPrintPreview : public PrintPreview {
public:
  explicit RecordingPrintPreview(std::string folder);
  struct Shown {
    Chart chart;
    QWidget* owner = nullptr;
    std::string pdf;
  };
  const std::vector<Shown>& Previews() const { return shown_; }
  void Show(const Chart& chart, const ChartEvents& events, QWidget* owner) override;

private:
  std::string folder_;
  std::vector<Shown> shown_;
};

// The preview ShowPrintPreview uses; null restores Qt's. Returns the previous one.
PrintPreview* SetPrintPreview(PrintPreview* preview);
PrintPreview& CurrentPrintPreview();
void ShowPrintPreview(const Chart& chart, const ChartEvents& events = {}, QWidget* owner = nullptr);

// Installs a preview for a scope and puts the previous one back.
class PrintPreviewScope {
public:
  explicit PrintPreviewScope(PrintPreview& preview) : previous_(SetPrintPreview(&preview)) {}
  ~PrintPreviewScope() { SetPrintPreview(previous_); }
  PrintPreviewScope(const PrintPreviewScope&) = delete;
  PrintPreviewScope& operator=(const PrintPreviewScope&) = delete;

private:
  PrintPreview* previous_;
};

}  // namespace chart
