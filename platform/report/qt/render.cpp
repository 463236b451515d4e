#include "platform/report/qt/render.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QTextDocument>

#include "platform/report/value_text.h"

namespace report {

namespace {

// Plain text is laid out in hundredths of a millimetre, so its metrics do not depend on the device.
constexpr double kUnits = 100;
// Rich text is laid out by the text document in its own pixels of 1/96 inch.
constexpr double kDocPxPerMm = 96 / 25.4;
constexpr double kMmPerPoint = 25.4 / 72;

QColor ToQColor(Color c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

QFont TextFont(const Font& f, double unitsPerMm) {
  QFont q(QString::fromStdString(f.family));
  q.setPixelSize(std::max(1, int(std::lround(f.size * kMmPerPoint * unitsPerMm))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

int TextFlags(HAlign a, VAlign v, bool wrap) {
  int flags = a == HAlign::Left ? Qt::AlignLeft : a == HAlign::Center ? Qt::AlignHCenter : Qt::AlignRight;
  flags |= v == VAlign::Top ? Qt::AlignTop : v == VAlign::Center ? Qt::AlignVCenter : Qt::AlignBottom;
  return flags | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

double TextHeight(const Font& font, const std::string& text, double width, bool wrap) {
  QFontMetricsF fm(TextFont(font, kUnits));
  QRectF r = fm.boundingRect(QRectF(0, 0, width * kUnits, 1e8), TextFlags(HAlign::Left, VAlign::Top, wrap),
                             QString::fromStdString(text));
  return r.height() / kUnits;
}

void SetUpDocument(QTextDocument& doc, const std::string& html, const Font& font, double width) {
  doc.setDefaultFont(TextFont(font, kDocPxPerMm));
  doc.setDocumentMargin(0);
  doc.setUseDesignMetrics(true);
  doc.setHtml(QString::fromStdString(html));
  doc.setTextWidth(width * kDocPxPerMm);
}

double RichTextHeight(const std::string& html, const Font& font, double width) {
  QTextDocument doc;
  SetUpDocument(doc, html, font, width);
  return doc.size().height() / kDocPxPerMm;
}

ItemKind ItemKindOf(ElementKind k) {
  switch (k) {
    case ElementKind::RichText: return ItemKind::RichText;
    case ElementKind::Line: return ItemKind::Line;
    case ElementKind::Box: return ItemKind::Box;
    case ElementKind::Image: return ItemKind::Image;
    default: return ItemKind::Text;
  }
}

bool Textual(ElementKind k) {
  return k == ElementKind::Label || k == ElementKind::DataText || k == ElementKind::SystemValue;
}

std::string Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class Paginator {
public:
  Paginator(const Layout& layout, const ReportRun& run, const RenderOptions& options)
      : layout_(layout), options_(options), stream_(layout, run) {
    out_.name = layout.name;
    out_.created = stream_.printedAt();
    width_ = layout.page.PageWidth();
    height_ = layout.page.PageHeight();
    for (const Band& b : layout.bands) {
      if (b.kind == BandKind::PageHeader) headers_.push_back(&b);
      if (b.kind == BandKind::PageFooter) footers_.push_back(&b);
    }
  }

  Pages Run() {
    StartPage();
    BandOccurrence o;
    while (stream_.Next(o)) {
      std::vector<double> heights;
      double h = Measure(o, heights);
      if (!bodyEmpty_ && (o.newPage || y_ + h > bodyBottom_ + 1e-6)) {
        FinishPage();
        StartPage();
      }
      Place(o, heights, y_);
      y_ += h;
      bodyEmpty_ = false;
    }
    FinishPage();
    Settle();
    return std::move(out_);
  }

private:
  struct Ruled {  // a page band whose printing waits for the page count
    size_t page, first, last;
    PageRule rule;
  };
  struct PageText {
    size_t page, item;
    SystemKind kind;
    std::string prefix;
  };

  // Whether a page band prints on this page, as far as can be told before the last page is known.
  static bool MayPrint(PageRule r, size_t page) {
    return !(r == PageRule::FirstOnly && page > 0) && !(r == PageRule::NotFirst && page == 0);
  }

  void StartPage() {
    size_t n = out_.pages.size();
    out_.pages.push_back(Page{width_, height_, {}});
    y_ = layout_.page.marginTop;
    for (const Band* b : headers_) y_ += PlacePageBand(*b, n, y_);
    double reserved = 0;
    for (const Band* b : footers_)
      if (b->visible && MayPrint(b->pages, n)) reserved += b->height;
    bodyBottom_ = height_ - layout_.page.marginBottom - reserved;
    footerTop_ = bodyBottom_;
    bodyEmpty_ = true;
  }

  void FinishPage() {
    size_t n = out_.pages.size() - 1;
    double y = footerTop_;
    for (const Band* b : footers_) y += PlacePageBand(*b, n, y);
  }

  double PlacePageBand(const Band& b, size_t page, double y) {
    if (!b.visible || !MayPrint(b.pages, page)) return 0;
    std::optional<BandOccurrence> o = stream_.PageBand(b);
    if (!o) return 0;
    std::vector<double> heights;
    double h = Measure(*o, heights);
    size_t first = out_.pages[page].items.size();
    Place(*o, heights, y);
    if (b.pages == PageRule::LastOnly || b.pages == PageRule::NotLast)
      ruled_.push_back({page, first, out_.pages[page].items.size(), b.pages});
    return h;
  }

  // The band's height and each element's, grown where the element stretches.
  double Measure(const BandOccurrence& o, std::vector<double>& heights) const {
    double h = o.band->height;
    heights.resize(o.values.size());
    for (size_t i = 0; i < o.values.size(); ++i) {
      const ElementValue& v = o.values[i];
      const Element& e = *v.element;
      heights[i] = e.height;
      if (!v.visible || !e.stretch) continue;
      if (Textual(e.kind))
        heights[i] = std::max(e.height, TextHeight(e.font, v.text, e.width, true));
      else if (e.kind == ElementKind::RichText)
        heights[i] = std::max(e.height, RichTextHeight(v.text, e.font, e.width));
      h = std::max(h, e.y + heights[i]);
    }
    return h;
  }

  void Place(const BandOccurrence& o, const std::vector<double>& heights, double top) {
    Page& page = out_.pages.back();
    const double left = layout_.page.marginLeft;
    for (size_t i = 0; i < o.values.size(); ++i) {
      const ElementValue& v = o.values[i];
      const Element& e = *v.element;
      if (!v.visible) continue;
      PageItem it;
      it.x = left + e.x;
      it.y = top + e.y;
      it.width = e.width;
      it.height = heights[i];
      it.font = e.font;
      it.align = e.align;
      it.valign = e.valign;
      it.text = v.text;
      it.lineWidth = e.lineWidth;
      it.lineColor = e.lineColor;
      it.doubleLine = e.doubleLine;
      it.fill = e.fill;
      it.radius = e.radius;
      it.keepAspect = e.keepAspect;
      it.data = v.data;
      if (e.kind == ElementKind::Chart) {
        PlaceChart(o, v, std::move(it), page);
      } else {
        it.kind = ItemKindOf(e.kind);
        it.wrap = e.wordWrap || e.stretch;
        if (v.pageValue) texts_.push_back({out_.pages.size() - 1, page.items.size(), e.system, v.text});
        page.items.push_back(std::move(it));
      }
      if (e.frame.Any()) {
        auto side = [&](double x1, double y1, double x2, double y2) {
          PageItem l;
          l.kind = ItemKind::Line;
          l.x = x1, l.y = y1, l.width = x2 - x1, l.height = y2 - y1;
          l.lineWidth = e.frame.width;
          l.lineColor = e.frame.color;
          page.items.push_back(l);
        };
        double x0 = left + e.x, y0 = top + e.y, x1 = x0 + e.width, y1 = y0 + heights[i];
        if (e.frame.top) side(x0, y0, x1, y0);
        if (e.frame.bottom) side(x0, y1, x1, y1);
        if (e.frame.left) side(x0, y0, x0, y1);
        if (e.frame.right) side(x1, y0, x1, y1);
      }
    }
  }

  void PlaceChart(const BandOccurrence& o, const ElementValue& v, PageItem it, Page& page) {
    if (!options_.chart) {
      PageItem frame = it;
      frame.kind = ItemKind::Box;
      page.items.push_back(frame);
      it.kind = ItemKind::Text;
      it.text = "Chart";
      it.align = HAlign::Center;
      it.valign = VAlign::Center;
      page.items.push_back(std::move(it));
      return;
    }
    double pxPerMm = options_.chartDpi / 25.4;
    QImage image(std::max(1, int(std::lround(it.width * pxPerMm))), std::max(1, int(std::lround(it.height * pxPerMm))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(pxPerMm * 1000)));
    image.setDotsPerMeterY(int(std::lround(pxPerMm * 1000)));
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(pxPerMm, pxPerMm);
      options_.chart(p, QRectF(0, 0, it.width, it.height), v.data, o.data);
    }
    it.kind = ItemKind::Image;
    it.keepAspect = false;
    it.data = Png(image);
    page.items.push_back(std::move(it));
  }

  // Page numbers filled in, and page bands whose rule the last page decides left off where it must.
  void Settle() {
    int pages = int(out_.pages.size());
    for (const PageText& t : texts_)
      out_.pages[t.page].items[t.item].text = t.prefix + PageValueText(t.kind, int(t.page) + 1, pages);
    std::vector<std::vector<bool>> drop(out_.pages.size());
    for (size_t p = 0; p < out_.pages.size(); ++p) drop[p].assign(out_.pages[p].items.size(), false);
    for (const Ruled& r : ruled_) {
      bool last = r.page + 1 == out_.pages.size();
      if ((r.rule == PageRule::LastOnly && !last) || (r.rule == PageRule::NotLast && last))
        for (size_t i = r.first; i < r.last; ++i) drop[r.page][i] = true;
    }
    for (size_t p = 0; p < out_.pages.size(); ++p) {
      std::vector<PageItem>& items = out_.pages[p].items;
      size_t k = 0;
      for (size_t i = 0; i < items.size(); ++i)
        if (!drop[p][i]) {
          if (k != i) items[k] = std::move(items[i]);
          ++k;
        }
      items.resize(k);
    }
  }

  const Layout& layout_;
  const RenderOptions& options_;
  BandStream stream_;
  Pages out_;
  double width_ = 0, height_ = 0;
  std::vector<const Band*> headers_, footers_;
  double y_ = 0, bodyBottom_ = 0, footerTop_ = 0;
  bool bodyEmpty_ = true;
  std::vector<Ruled> ruled_;
  std::vector<PageText> texts_;
};

void DrawLine(QPainter& p, const PageItem& it) {
  if (it.lineWidth <= 0) return;
  QPen pen(ToQColor(it.lineColor), it.lineWidth);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  QLineF line(it.x, it.y, it.x + it.width, it.y + it.height);
  if (!it.doubleLine) {
    p.drawLine(line);
    return;
  }
  // Two strokes a stroke's width apart, either side of the line.
  QPointF n = QLineF(QPointF(0, 0), QPointF(-line.dy(), line.dx())).unitVector().p2() * it.lineWidth;
  p.drawLine(line.translated(n));
  p.drawLine(line.translated(-n));
}

}  // namespace

Pages Paginate(const Layout& layout, const ReportRun& run, const RenderOptions& options) {
  return Paginator(layout, run, options).Run();
}

void PaintPage(QPainter& p, const Page& page) {
  p.save();
  for (const PageItem& it : page.items) {
    QRectF rect(it.x, it.y, it.width, it.height);
    switch (it.kind) {
      case ItemKind::Text: {
        p.save();
        p.scale(1 / kUnits, 1 / kUnits);
        p.setFont(TextFont(it.font, kUnits));
        p.setPen(ToQColor(it.font.color));
        p.drawText(QRectF(rect.x() * kUnits, rect.y() * kUnits, rect.width() * kUnits, rect.height() * kUnits),
                   TextFlags(it.align, it.valign, it.wrap), QString::fromStdString(it.text));
        p.restore();
        break;
      }
      case ItemKind::RichText: {
        QTextDocument doc;
        SetUpDocument(doc, it.text, it.font, it.width);
        p.save();
        p.translate(it.x, it.y);
        p.scale(1 / kDocPxPerMm, 1 / kDocPxPerMm);
        doc.drawContents(&p, QRectF(0, 0, it.width * kDocPxPerMm, it.height * kDocPxPerMm));
        p.restore();
        break;
      }
      case ItemKind::Line: DrawLine(p, it); break;
      case ItemKind::Box:
        p.setPen(it.lineWidth > 0 ? QPen(ToQColor(it.lineColor), it.lineWidth) : QPen(Qt::NoPen));
        p.setBrush(it.fill == kNoFill ? QBrush(Qt::NoBrush) : QBrush(ToQColor(it.fill)));
        if (it.radius > 0)
          p.drawRoundedRect(rect, it.radius, it.radius);
        else
          p.drawRect(rect);
        p.setBrush(Qt::NoBrush);
        break;
      case ItemKind::Image: {
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(it.data.data()), int(it.data.size()))) break;
        QRectF target = rect;
        if (it.keepAspect && image.width() > 0 && image.height() > 0) {
          QSizeF s = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
          target = QRectF(rect.center() - QPointF(s.width() / 2, s.height() / 2), s);
        }
        p.drawImage(target, image);
        break;
      }
    }
  }
  p.restore();
}

}  // namespace report
