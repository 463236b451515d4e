#include "platform/chart/looks.h"

namespace chart {

namespace {

PointerStyle GreyPointer(int position) {
  constexpr PointerStyle shapes[] = {PointerStyle::Diamond, PointerStyle::Triangle,  PointerStyle::DownTriangle,
                                     PointerStyle::Cross,   PointerStyle::DiagCross, PointerStyle::Star,
                                     PointerStyle::Circle,  PointerStyle::SmallDot,  PointerStyle::Rectangle};
  return position >= 1 && position <= 9 ? shapes[position - 1] : PointerStyle::SmallDot;
}

bool HasPointers(SeriesKind k) { return k == SeriesKind::Line || k == SeriesKind::Area || k == SeriesKind::Point; }

}  // namespace

void SetGreyLineStyle(Series& s, int position) {
  s.marksVisible = false;
  constexpr Color greys[] = {colors::Black, colors::Silver, colors::Grey};
  s.color = greys[((position % 3) + 3) % 3];
  if (!HasPointers(s.kind)) return;
  s.pointer.visible = true;
  s.pointer.horizSize = s.pointer.vertSize = 2;
  s.pointer.pen = colors::Black;
  s.pointer.style = GreyPointer(position);
}

void SetColourLineStyle(Chart& chart, int index) {
  Series& s = chart.series.at(size_t(index));
  if (HasPointers(s.kind)) s.pointer.visible = false;
  s.color = NextFreeColour(chart, index);
}

void SetGreyBarStyle(Chart& chart, int index, int position) {
  Series& s = chart.series.at(size_t(index));
  s.marksVisible = false;
  s.color = colors::Black;
  constexpr FillStyle fills[] = {
      FillStyle::Solid,         FillStyle::BackwardDiagonal, FillStyle::ForwardDiagonal, FillStyle::Cross,
      FillStyle::DiagonalCross, FillStyle::Horizontal,       FillStyle::Vertical,        FillStyle::Clear};
  s.fill = fills[((position % 8) + 8) % 8];
  chart.background = colors::White;
}

void SetColourBarStyle(Chart& chart, int index) {
  Series& s = chart.series.at(size_t(index));
  s.fill = FillStyle::Solid;
  s.color = NextFreeColour(chart, index);
  chart.background.reset();
}

Chart GreyscaleCopy(const Chart& chart, PrintLook look) {
  Chart copy = chart;
  for (size_t i = 0; i < copy.series.size(); ++i) {
    if (look == PrintLook::Line)
      SetGreyLineStyle(copy.series[i], int(i) + 1);
    else
      SetGreyBarStyle(copy, int(i), int(i) + 1);
  }
  return copy;
}

}  // namespace chart
