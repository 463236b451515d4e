#include "platform/report/qt/output.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QSettings>

#include "platform/report/qt/render.h"
#include "platform/rtl/exceptions.h"

namespace report {

namespace {

// The paper of a page: a named size when there is one, turned for landscape.
QPageLayout LayoutOf(const Page& page) {
  bool landscape = page.width > page.height;
  QSizeF portrait = landscape ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
  QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Paints pages first..last (0-based) on a device already set to the first one's paper.
template <class Device>
void PaintRange(Device& device, QPainter& painter, const Pages& pages, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (i > first) {
      device.setPageLayout(LayoutOf(pages.pages[size_t(i)]));
      device.newPage();
    }
    painter.save();
    double pxPerMm = device.resolution() / 25.4;
    painter.scale(pxPerMm, pxPerMm);
    PaintPage(painter, pages.pages[size_t(i)]);
    painter.restore();
  }
}

}  // namespace

std::string PlainFileName(const std::string& name) {
  std::string out;
  for (char c : name) {
    const bool odd = static_cast<unsigned char>(c) < 32 ||
                     std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    const char put = odd ? ' ' : c;
    if (put == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += put;
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
  return out.empty() ? "report" : out;
}

bool QtPrintDialog::Setup(QPrinter& printer, QWidget* parent) {
  // Qt proposes the document's name in the home folder; a report printed to a file before goes to
  // the folder of that file again.
  static constexpr const char* kLastFolder = "print/lastFolder";
  // The printer set-up dialog (of the dialog services) keeps the printer it was given here.
  static constexpr const char* kChosenPrinter = "print/printer";
  QSettings settings;
  if (const QString chosen = settings.value(kChosenPrinter).toString(); !chosen.isEmpty())
    printer.setPrinterName(chosen);
  const QString folder = settings.value(kLastFolder).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir())
    printer.setOutputFileName(folder + "/" + printer.docName() + ".pdf");
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    settings.setValue(kLastFolder, QFileInfo(printer.outputFileName()).absolutePath());
  return true;
}

void WritePdf(const Pages& pages, const std::string& path) {
  if (!std::ofstream(path, std::ios::binary | std::ios::app)) throw rtl::EInOutError("Cannot create file " + path);
  QPdfWriter writer(QString::fromStdString(path));
  writer.setTitle(QString::fromStdString(pages.name));
  writer.setCreator("Porvex");
  writer.setResolution(1200);
  if (!pages.pages.empty()) writer.setPageLayout(LayoutOf(pages.pages.front()));
  QPainter painter;
  if (!painter.begin(&writer)) throw rtl::EInOutError("Cannot create file " + path);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintRange(writer, painter, pages, 0, int(pages.pages.size()) - 1);
  if (!painter.end()) throw rtl::EInOutError("Cannot create file " + path);
}

bool PrintPages(const Pages& pages, PrintDialogService& dialog, QWidget* parent) {
  if (pages.pages.empty()) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(QString::fromStdString(PlainFileName(pages.name)));  // the file name a print to file proposes
  printer.setPageLayout(LayoutOf(pages.pages.front()));
  printer.setFromTo(1, int(pages.pages.size()));
  if (!dialog.Setup(printer, parent)) return false;
  int first = 0, last = int(pages.pages.size()) - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::clamp(printer.fromPage() - 1, 0, last);
    last = std::clamp(printer.toPage() - 1, first, last);
  }
  if (first != 0) printer.setPageLayout(LayoutOf(pages.pages[size_t(first)]));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  PaintRange(printer, painter, pages, first, last);
  return painter.end();
}

}  // namespace report
