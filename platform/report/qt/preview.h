#pragma once
// The report preview: a viewer that shows one finished page at a time at a zoom, the navigation
// and zoom controls that drive it, and a preview window of both.
//
// Controls (objectName, caption): spbPreviewWhole "Whole Page", spbPreviewWidth "Page Width" and
// spbPreview100Percent "100 %" (one group; clicking one holds it down and lifts the others, any
// other zoom lifts all three; "Whole Page" is down at first), FPageBtn "First Page", PrevBtn
// "Prior Page", edtCurrentPage (the current page number, read-only), NextBtn "Next Page", LastPBtn
// "Last Page", and mskPreviewPercentage, the zoom percentage: up to three digits and " %"; Enter
// zooms to its number (100 when there is none). Every zoom writes the viewer's resulting
// percentage back into it.

#include <functional>

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "platform/report/pages.h"

namespace report {

class PrintDialogService;

class ReportViewer : public QAbstractScrollArea {
public:
  enum class ZoomMode { WholePage, PageWidth, Percent };

  explicit ReportViewer(QWidget* parent = nullptr);

  // Shows the pages from the first, keeping the zoom.
  void SetPages(Pages pages);
  const Pages& pages() const { return pages_; }
  int PageCount() const { return int(pages_.pages.size()); }
  int CurrentPage() const { return page_; }  // 1-based; 0 when there are no pages

  // A page out of range goes to the nearest one; each move shows the page from its top.
  void GotoPage(int page);
  void FirstPage() { GotoPage(1); }
  void PriorPage() { GotoPage(page_ - 1); }
  void NextPage() { GotoPage(page_ + 1); }
  void LastPage() { GotoPage(PageCount()); }

  void SetZoomMode(ZoomMode mode);
  ZoomMode zoomMode() const { return mode_; }
  // Zooms to a percentage of the page's real size on screen (10 to 400), in mode Percent.
  void SetZoomPercent(int percent);
  int ZoomPercent() const;  // the zoom the page is shown at, whatever the mode

  // Page Up: up a screen when scrolled down, else the prior page from its foot; Page Down: the next
  // page; Up: up a line when scrolled down, else the prior page from its foot; Down: down a line
  // until the page's foot shows, then the next page from its top. False for any other key.
  bool ScrollKey(int key);

  std::function<void(int page)> OnPageChanged;
  std::function<void(int percent)> OnZoomChanged;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  double PxPerMm() const;
  void UpdateScrollBars();
  void ChangePage(int page, bool toFoot);

  Pages pages_;
  int page_ = 0;
  ZoomMode mode_ = ZoomMode::WholePage;
  int percent_ = 100;
};

// The navigation and zoom controls over a viewer, laid out in a row.
class PreviewControls : public QWidget {
public:
  PreviewControls(ReportViewer* viewer, QWidget* parent = nullptr);

  QToolButton* spbPreviewWhole;
  QToolButton* spbPreviewWidth;
  QToolButton* spbPreview100Percent;
  QPushButton* FPageBtn;
  QPushButton* PrevBtn;
  QLineEdit* edtCurrentPage;
  QPushButton* NextBtn;
  QPushButton* LastPBtn;
  QLineEdit* mskPreviewPercentage;

  // Shows the viewer's page number and zoom percentage again.
  void Refresh();

private:
  void Zoom(QToolButton* pressed, ReportViewer::ZoomMode mode);
  ReportViewer* viewer_;
};

// A window of its own over finished pages: the controls, the viewer, and "&Print" (PrintBtn) when
// a print dialog service is given.
class PreviewWindow : public QWidget {
public:
  explicit PreviewWindow(Pages pages, PrintDialogService* print = nullptr, QWidget* parent = nullptr);
  ReportViewer* viewer() const { return viewer_; }
  PreviewControls* controls() const { return controls_; }
  // Opens maximised at page width.
  void ShowMaximisedAtPageWidth();

private:
  ReportViewer* viewer_;
  PreviewControls* controls_;
};

}  // namespace report
