/*
 * Checks finished pages in each form a user meets them: PDF, print, painted picture and preview
 * window. Paginate turns a Layout and a ReportRun into Pages, and WritePdf, PrintPages, PaintPage,
 * SaveArchive and the viewer all work from those without going back to the data. PDFs are judged
 * with the pdfinfo, pdftotext and pdffonts commands, which have to be installed, and drawings by
 * their pixels. Positions and sizes on a page are in millimetres.
 */
#include <filesystem>
#include <iterator>
#include <sstream>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/report/qt/output.h"
#include "platform/report/qt/preview.h"
#include "platform/report/qt/render.h"
#include "tests/platform/report/report_fixture.h"

using namespace report;

namespace {

class RenderTest : public reporttest::ReportTest {
protected:
  std::string File(const std::string& name) { return (home.path() / name).string(); }

  // Makes the table afresh and pages the daily layout over it. The change is applied before
  // paging; it is a plain function pointer, so only a lambda without captures can be passed.
  static Pages Daily(int rows, void (*change)(Layout&) = nullptr) {
    reporttest::MakeG1(rows);
    Layout l = reporttest::DailyLayout();
    if (change) change(l);
    ReportRun run;
    run.params["SimNum"] = int64_t(7);
    return Paginate(l, run);
  }
};

// Pictures of the screens go to the build tree for review.
void SavePicture(QWidget& w, const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "platform" / "report";
  std::filesystem::create_directories(dir);
  QPixmap shot = w.grab();
  // A failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromStdString((dir / (name + ".png")).string())));
}

// Compares the whole text of an item, so looking for "1" does not match "11" or "Page 1 of 3".
bool PageHasText(const Page& p, const std::string& text) {
  for (const PageItem& i : p.items)
    if (i.kind == ItemKind::Text && i.text == text) return true;
  return false;
}

QImage Picture(const Page& page) {
  QImage image(int(page.width * 4), int(page.height * 4), QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it must be filled before painting, or two pictures of
  // the same page could differ.
  image.fill(Qt::white);
  QPainter p(&image);
  // Lets PaintPage draw in millimetres at 4 pixels each, so a point 30 mm across is at pixel 120.
  p.scale(4, 4);
  PaintPage(p, page);
  return image;
}

// Prints to a PDF file instead of asking, as a user choosing "print to file" would.
class PrintToFile : public PrintDialogService {
public:
  explicit PrintToFile(std::string path, bool accept = true) : path_(std::move(path)), accept_(accept) {}
  // The printer is set up in full even when the answer is no, so in the cancelled case it is up to
  // PrintPages to write nothing.
  bool Setup(QPrinter& printer, QWidget*) override {
    asked = true;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path_));
    return accept_;
  }
  // Shows that PrintPages really went through the service.
  bool asked = false;

private:
  std::string path_;
  bool accept_;
};

// Gives -1 when pdfinfo prints no page count, for example for a missing file, so the comparison
// fails with a clear number. The six characters of "Pages:" are cut off and stoi skips the spaces
// after them.
int PdfPages(const std::string& path) {
  std::istringstream info(reporttest::CommandOutput("pdfinfo '" + path + "'"));
  std::string line;
  while (std::getline(info, line))
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  return -1;
}

}  // namespace

TEST_F(RenderTest, TwentyFiveRowsOnTenRowPagesMakeAThreePagePdfWithItsTextAndFonts) {
  Pages pages = Daily(25);
  ASSERT_EQ(pages.pages.size(), 3u);
  // Ten rows fit on a page, so 25 rows split as 10, 10 and 5 and day 25 is on the third page.
  EXPECT_TRUE(PageHasText(pages.pages[2], "25"));
  EXPECT_FALSE(PageHasText(pages.pages[1], "25"));

  WritePdf(pages, File("g1.pdf"));
  EXPECT_EQ(PdfPages(File("g1.pdf")), 3);
  std::string text = reporttest::CommandOutput("pdftotext -layout '" + File("g1.pdf") + "' -");
  for (const char* want : {"Live weight", "20.50", "32.50", "Page 1 of 3", "Page 3 of 3"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;

  // Every font is embedded.
  std::istringstream fonts(reporttest::CommandOutput("pdffonts '" + File("g1.pdf") + "'"));
  std::string line;
  int rows = 0;
  bool body = false;
  while (std::getline(fonts, line)) {
    // The pdffonts table starts below a line of dashes; what stands above it is headings.
    if (line.rfind("----", 0) == 0) {
      body = true;
      continue;
    }
    if (!body || line.empty()) continue;
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    ASSERT_GE(w.size(), 5u) << line;
    // Counted from the end, because a font type such as "Type 1" has spaces and shifts the columns
    // after it. The last five words are embedded, subset, unicode and the two numbers of the
    // object ID, so the fifth from the end is the embedded flag.
    EXPECT_EQ(w[w.size() - 5], "yes") << line;
    ++rows;
  }
  // Without this, an empty font list would pass with nothing checked.
  EXPECT_GT(rows, 0);
  EXPECT_THROW(WritePdf(pages, File("no/such/folder/g1.pdf")), rtl::EInOutError);
}

TEST_F(RenderTest, PageHeadersPrintOnThePagesTheirRuleNames) {
  struct Case {
    PageRule rule;
    int rows;
    // Its length is also the expected number of pages.
    std::vector<bool> header;  // per page
  };
  // A page that is both first and last follows both rules: with 5 rows the header prints under
  // FirstOnly and LastOnly, but not under NotLast.
  const Case cases[] = {
      {PageRule::Every, 25, {true, true, true}},
      {PageRule::FirstOnly, 25, {true, false, false}},
      {PageRule::LastOnly, 25, {false, false, true}},
      {PageRule::NotFirst, 25, {false, true, true}},
      {PageRule::NotLast, 25, {true, true, false}},
      {PageRule::FirstOnly, 5, {true}},
      {PageRule::LastOnly, 5, {true}},
      {PageRule::NotLast, 5, {false}},
  };
  for (const Case& c : cases) {
    // The lambda below cannot capture, but it can use a static. It is assigned separately because
    // a static's initialiser would run only for the first case.
    static PageRule rule;
    rule = c.rule;
    Pages pages = Daily(c.rows, [](Layout& l) { l.FindBand("ppHeaderBand1")->pages = rule; });
    ASSERT_EQ(pages.pages.size(), c.header.size()) << int(c.rule);
    for (size_t p = 0; p < pages.pages.size(); ++p)
      EXPECT_EQ(PageHasText(pages.pages[p], "Day"), c.header[p]) << "rule " << int(c.rule) << " page " << p + 1;
  }
  // A header kept off the first page leaves room for one more row there.
  Pages pages = Daily(25, [](Layout& l) { l.FindBand("ppHeaderBand1")->pages = PageRule::NotFirst; });
  // With the header a page holds ten rows; without it day 11 moves up to page 1.
  EXPECT_TRUE(PageHasText(pages.pages[0], "11"));
}

TEST_F(RenderTest, AStretchingTextGrowsItsBandAndPushesTheNextDown) {
  Pages pages = Daily(3, [](Layout& l) {
    // The third element is the pen column. It becomes a label, so the note comes from its text and
    // the field is cleared.
    Element& pen = l.FindBand("detail")->elements[2];
    pen.kind = ElementKind::Label;
    pen.field.clear();
    pen.text = "a long note that cannot fit on one line of a twenty millimetre column";
    pen.stretch = true;
  });
  const Page& p = pages.pages[0];
  // These point into the items of pages, which must stay unchanged while they are used.
  std::vector<const PageItem*> notes, days;
  for (const PageItem& i : p.items) {
    if (i.text.rfind("a long note", 0) == 0) notes.push_back(&i);
    if (i.text == "1" || i.text == "2") days.push_back(&i);
  }
  ASSERT_EQ(notes.size(), 3u);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_GT(notes[0]->height, 10);
  EXPECT_TRUE(notes[0]->wrap);
  // The second row starts exactly one note height below the first, and the tolerance covers only
  // rounding in the additions.
  EXPECT_NEAR(days[1]->y - days[0]->y, notes[0]->height, 1e-9);  // the band is as tall as its note
}

TEST_F(RenderTest, AChartIsDrawnByTheChartPainterFromItsDocumentAndRow) {
  reporttest::MakeG1(2);
  Layout l = reporttest::DailyLayout();
  Element chart;
  chart.kind = ElementKind::Chart;
  chart.x = 120;
  chart.width = 30;
  chart.height = 8;
  // Deliberately not a real chart document: the text reaches the painter as it is, without being
  // parsed.
  chart.data = "line chart of lwt";
  l.FindBand("detail")->elements.push_back(chart);
  ReportRun run;
  run.params["SimNum"] = int64_t(7);
  std::vector<std::string> seen;
  RenderOptions options;
  // The painter gets the dataset standing on the row being printed, so it can read that row's
  // fields.
  options.chart = [&](QPainter& p, const QRectF& r, const std::string& doc, db::Dataset* data) {
    seen.push_back(doc + " day " + data->FieldByName("rrnday").AsString());
    p.fillRect(r, Qt::red);
  };
  Pages pages = Paginate(l, run, options);
  // The painter has run once for each row, in order, by the time Paginate returns. The page keeps
  // the result as an image, so drawing it later needs neither painter nor data.
  EXPECT_EQ(seen, (std::vector<std::string>{"line chart of lwt day 1", "line chart of lwt day 2"}));
  // Ends up at the last image on the page. It points into pages, so it must not be used after
  // pages is assigned again below.
  const PageItem* picture = nullptr;
  for (const PageItem& i : pages.pages[0].items)
    if (i.kind == ItemKind::Image) picture = &i;
  ASSERT_NE(picture, nullptr);
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(picture->data.data()), int(picture->data.size())));
  // The middle of the picture is tested, away from any blending at the edges.
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));

  // Without a painter the chart prints as a framed caption.
  pages = Paginate(l, run);
  EXPECT_TRUE(PageHasText(pages.pages[0], "Chart"));
}

TEST_F(RenderTest, EveryKindOfElementDrawsInItsPlace) {
  // A layout without data prints its detail once.
  Layout l;
  l.name = "Kinds";
  // The margins of 10 mm are the 10 that the pixel helpers below add to each position.
  l.page.marginLeft = l.page.marginTop = 10;
  Band detail = reporttest::MakeBand(BandKind::Detail, "d", 80, {});
  Element box;
  box.kind = ElementKind::Box;
  box.width = 40, box.height = 10, box.fill = 0x00C000, box.radius = 2;
  Element line;
  line.kind = ElementKind::Line;
  line.y = 15, line.width = 100, line.height = 0, line.lineWidth = 0.5, line.doubleLine = true;
  Element rich;
  rich.kind = ElementKind::RichText;
  rich.y = 20, rich.width = 80, rich.height = 10;
  rich.text = "<p><b>PORVEX MODEL DATA SET REPORT</b> and plain text</p>";
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  // The buffer writes into png, which then holds a complete PNG file for the image element.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  Element image;
  image.kind = ElementKind::Image;
  image.x = 100, image.width = 20, image.height = 20, image.data = png.toStdString();
  Element framed = reporttest::Text(ElementKind::Label, 0, 60, "Framed");
  framed.y = 40;
  framed.frame.left = framed.frame.top = framed.frame.right = framed.frame.bottom = true;
  framed.frame.width = 0.5;
  framed.font.size = 14;
  // Colours are written red, green, blue from the high byte down, so this is blue.
  framed.font.color = 0x0000FF;
  detail.elements = {box, line, rich, image, framed};
  l.bands.push_back(detail);
  Pages pages = Paginate(l, ReportRun{});
  ASSERT_EQ(pages.pages.size(), 1u);
  QImage picture = Picture(pages.pages[0]);  // 4 pixels a millimetre
  std::filesystem::create_directories(std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "platform" / "report");
  picture.save(QString(PORVEX_TEST_OUTPUT_DIR) + "/platform/report/element_kinds.png");
  // Turns a place in the band into a pixel: at(20, 5) is 30 and 15 mm on the page, so pixel 120,
  // 60, the middle of the box.
  auto at = [&](double x, double y) { return picture.pixelColor(int((10 + x) * 4), int((10 + y) * 4)); };
  EXPECT_EQ(at(20, 5), QColor(0x00, 0xC0, 0x00));  // the box's fill
  EXPECT_EQ(at(110, 10), QColor(Qt::red));         // the picture, kept square in its place
  EXPECT_EQ(at(0, 45), QColor(Qt::black));         // the frame's left side
  // Counts the pixels in an area that pass the test. Glyph shapes and smoothing differ between
  // fonts and systems, so the checks ask for a minimum of ink and not for exact pixels.
  auto count = [&](double x0, double y0, double x1, double y1, bool (*inked)(QColor)) {
    int n = 0;
    for (int y = int((10 + y0) * 4); y < int((10 + y1) * 4); ++y)
      for (int x = int((10 + x0) * 4); x < int((10 + x1) * 4); ++x) n += inked(picture.pixelColor(x, y));
    return n;
  };
  // A lightness limit instead of pure black also counts the darker smoothed edges of the glyphs.
  auto black = [](QColor c) { return c.lightness() < 100; };
  auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 100; };
  EXPECT_GT(count(0, 20, 80, 30, black), 50);    // the rich text's glyphs
  EXPECT_GT(count(1, 41, 59, 44, blue), 20);     // blue label text inside its frame
  // One line of 100 mm is 400 pixels long, so the limit of 100 leaves ample room for thin or
  // smoothed drawing.
  EXPECT_GT(count(0, 14, 100, 16, black), 100);  // the double line
}

TEST_F(RenderTest, PrintingGoesThroughThePrintDialogService) {
  Pages pages = Daily(25);
  PrintToFile printer(File("printed.pdf"));
  EXPECT_TRUE(PrintPages(pages, printer));
  EXPECT_TRUE(printer.asked);
  EXPECT_EQ(PdfPages(File("printed.pdf")), 3);

  // The printer already has its file name, so a file would appear if PrintPages began to paint
  // after the refusal.
  PrintToFile cancelled(File("cancelled.pdf"), false);
  EXPECT_FALSE(PrintPages(pages, cancelled));
  EXPECT_FALSE(std::filesystem::exists(File("cancelled.pdf")));
}

TEST_F(RenderTest, ThePreviewPagesAndZoomsByItsControlsAndKeys) {
  // The parent of the widgets made below, which it deletes, so they are created with new and never
  // freed here.
  QWidget screen;
  auto* viewer = new ReportViewer(&screen);
  auto* controls = new PreviewControls(viewer, &screen);
  auto* column = new QVBoxLayout(&screen);
  column->addWidget(controls);
  column->addWidget(viewer, 1);
  // The size matters to later checks: the width sets the page-width zoom, and the height is too
  // small for a page at 100 %.
  screen.resize(900, 420);
  screen.show();
  viewer->SetPages(Daily(25));

  auto* page = screen.findChild<QLineEdit*>("edtCurrentPage");
  auto* percent = screen.findChild<QLineEdit*>("mskPreviewPercentage");
  ASSERT_TRUE(page && percent);
  EXPECT_EQ(page->text(), "1");
  EXPECT_TRUE(controls->spbPreviewWhole->isChecked());
  struct Step {
    const char* button;
    const char* page;
  };
  // Each step starts from the page the one before left. NextBtn on the last page and PrevBtn on
  // the first stay where they are.
  const Step steps[] = {{"NextBtn", "2"}, {"LastPBtn", "3"}, {"NextBtn", "3"},
                        {"PrevBtn", "2"}, {"FPageBtn", "1"}, {"PrevBtn", "1"}};
  for (const Step& s : steps) {
    screen.findChild<QAbstractButton*>(s.button)->click();
    EXPECT_EQ(page->text(), s.page) << s.button;
  }

  controls->spbPreview100Percent->click();
  EXPECT_EQ(percent->text(), "100 %");
  EXPECT_FALSE(controls->spbPreviewWhole->isChecked());
  controls->spbPreviewWidth->click();
  EXPECT_EQ(percent->text(), QString("%1 %").arg(viewer->ZoomPercent()));
  // At 96 pixels an inch, 180 mm is about 680 pixels, so filling 880 would take about 129 %.
  EXPECT_GT(viewer->ZoomPercent(), 100);  // a 180 mm page across some 880 pixels
  SavePicture(screen, "preview_page_width");

  // Typed percentages: digits only; Enter zooms and lifts the zoom buttons; nothing typed is 100.
  percent->clear();
  QTest::keyClicks(percent, "7x5");
  EXPECT_EQ(percent->text(), "75");
  QTest::keyClick(percent, Qt::Key_Return);
  EXPECT_EQ(viewer->ZoomPercent(), 75);
  EXPECT_EQ(percent->text(), "75 %");
  // A typed zoom is neither of the two fitting modes, so neither button may stay down.
  EXPECT_FALSE(controls->spbPreviewWidth->isChecked() || controls->spbPreviewWhole->isChecked());
  percent->clear();
  QTest::keyClick(percent, Qt::Key_Return);
  EXPECT_EQ(viewer->ZoomPercent(), 100);

  // At 100 % the page is taller than the viewer: Down scrolls, Page Down turns, Page Up at the top
  // goes back to the prior page's foot, Up at the top of page 1 does nothing.
  QScrollBar* v = viewer->verticalScrollBar();
  // Without something to scroll, the key checks below would mean nothing.
  ASSERT_GT(v->maximum(), 0);
  QTest::keyClick(viewer, Qt::Key_Down);
  EXPECT_GT(v->value(), 0);
  EXPECT_EQ(page->text(), "1");
  QTest::keyClick(viewer, Qt::Key_PageDown);
  EXPECT_EQ(page->text(), "2");
  // Turning forward starts the new page at its top, even though the page before had been scrolled.
  EXPECT_EQ(v->value(), 0);
  QTest::keyClick(viewer, Qt::Key_PageUp);
  EXPECT_EQ(page->text(), "1");
  // Page Up lands at the foot of the prior page, so reading backwards goes on without a gap.
  EXPECT_EQ(v->value(), v->maximum());
  v->setValue(0);
  QTest::keyClick(viewer, Qt::Key_Up);
  EXPECT_EQ(page->text(), "1");
  EXPECT_FALSE(viewer->ScrollKey(Qt::Key_Left));  // left to the screen around the viewer
}

TEST_F(RenderTest, AnArchiveReopensInThePreviewAsItWasPrinted) {
  Pages pages = Daily(25);
  SaveArchive(pages, File("7.rpa"));
  Pages archived = LoadArchive(File("7.rpa"));
  // Checked before the loop, which uses the count of the original pages to index the archived
  // ones.
  ASSERT_EQ(archived.pages.size(), 3u);
  // Equal pixels mean that the archive kept the fonts, colours, positions and order of the items;
  // a difference the painter does not show would go unnoticed.
  for (size_t i = 0; i < pages.pages.size(); ++i)
    EXPECT_EQ(Picture(archived.pages[i]), Picture(pages.pages[i])) << "page " << i + 1;

  // The window is given the address of this printer, so it is declared first and is destroyed
  // after the window.
  PrintToFile printer(File("archive.pdf"));
  PreviewWindow window(archived, &printer);
  window.ShowMaximisedAtPageWidth();
  EXPECT_EQ(window.viewer()->PageCount(), 3);
  EXPECT_EQ(window.viewer()->zoomMode(), ReportViewer::ZoomMode::PageWidth);
  EXPECT_TRUE(window.controls()->spbPreviewWidth->isChecked());
  SavePicture(window, "archive_preview");
  // The button prints through the service passed in, so no dialog opens to hold up the test, and
  // the three archived pages end up in the PDF.
  window.findChild<QPushButton*>("PrintBtn")->click();
  EXPECT_EQ(PdfPages(File("archive.pdf")), 3);
}
