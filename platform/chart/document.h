#pragma once
// A chart as a stored document: our own JSON text, kept in a blob field. Stored charts are data,
// never code: only this document is read, within size limits and with allow-listed words.
//
//   {"format": "porvex-chart", "version": 1,
//    "title": "", "titleFont": {"family": "", "size": 10, "bold": true, "italic": false, "color": "#000000"},
//    "tag": 1, "background": "system" | "#rrggbb",
//    "margins": {"left": 3, "top": 4, "right": 3, "bottom": 4},
//    "legend": {"visible": true, "position": "bottom", "font": {...}},
//    "axes": {"left": {...}, "bottom": {"automatic": true, "autoMaximum": true, "autoMinimum": true,
//             "maximum": 0, "minimum": 0, "increment": 0, "visible": true, "title": "",
//             "titleFont": {...}, "labelsFont": {...}, "labelsMultiLine": false}},
//    "series": [{"kind": "line", "title": "", "color": "#ff0000", "visible": true,
//                "pointer": {"visible": false, "style": "rectangle", "horizSize": 4, "vertSize": 4,
//                            "pen": null | "#rrggbb"},
//                "marks": false, "fill": "solid", "multiBar": "side", "cursor": "default" | "hand",
//                "dataSource": "g1", "xValues": "raged", "yValues": "lwt_1", "xLabels": ""}]}
//
// Words: kind line, area, point, bar, horizBar; pointer style rectangle, circle, triangle,
// downTriangle, cross, diagCross, star, diamond, smallDot; fill solid, clear, horizontal, vertical,
// forwardDiagonal, backwardDiagonal, cross, diagonalCross; multiBar none, side, stacked, stacked100;
// legend position left, right, top, bottom. Keys left out take their defaults. Points are not saved.
//
// Anything else is refused with an EChartLoadError whose message the caller can show as it stands:
// a document of another program (an old binary chart stream), a damaged or truncated one, one over
// kMaxChartBytes, a newer version, an unknown key, word or series kind, a value of the wrong type or
// out of its range.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/chart/chart.h"

namespace db {
class Field;
}

namespace chart {

class EChartLoadError : public rtl::Exception {
public:
  using Exception::Exception;
};

inline constexpr const char* kChartFormat = "porvex-chart";
inline constexpr int kChartVersion = 1;
inline constexpr size_t kMaxChartBytes = 1u << 20;
inline constexpr size_t kMaxChartSeries = 256;
inline constexpr size_t kMaxChartText = 8192;  // bytes of any one text

// The document of a chart: the same text for the same chart.
std::string SaveChart(const Chart& chart);
// Reads a document; an empty text is a chart never saved (no series). EChartLoadError otherwise.
Chart LoadChart(std::string_view document);

// The blob field's content replaced by the chart's document (the field's dataset in edit or insert).
void SaveChartToField(const Chart& chart, db::Field& field);
// The chart a blob field holds; an empty or null field gives an empty chart.
Chart LoadChartFromField(const db::Field& field);

}  // namespace chart
