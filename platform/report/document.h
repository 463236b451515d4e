#pragma once
// The layout document: a layout as JSON text, the form kept in the report store.
//
//   {"format": "porvex-report-layout", "version": 1, "name": ..., "description": ...,
//    "page": {"paper": "A4", "width": 210, "height": 297, "orientation": "portrait",
//             "margins": {"left": 6.35, "top": 6.35, "right": 6.35, "bottom": 6.35}},
//    "parameters": [{"name": "SimNum", "type": "integer", "caption": ""}],
//    "data": {"table": "g1", "joins": [...], "where": [{"field": "simnum", "op": "=", "param": "SimNum"}],
//             "order": [{"field": "rrnday", "descending": false}], "fields": []},
//    "bands": [{"kind": "detail", "name": "", "height": 5, "visible": true, "pages": "every",
//               "group": "", "elements": [{"kind": "dataText", "field": "lwt", "format": "0.0", ...}]}],
//    "sections": [{"name": ..., "visible": true, "newPage": false, "data": {...}, "bands": [...]}]}
//
// Keys left out take their defaults; an unknown key, kind or value, a value of the wrong type, a
// newer version or a document over kMaxLayoutBytes is refused with an ELayoutError naming the place.
// Colours are "#rrggbb" ("fill": null is none); pictures and chart documents are base64 text.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/report/layout.h"

namespace report {

inline constexpr const char* kLayoutFormat = "porvex-report-layout";
inline constexpr size_t kMaxLayoutBytes = 16u << 20;

// Reads and validates a layout document.
Layout ParseLayout(std::string_view json);
// The document of a layout, the same text for the same layout (keys in a fixed order).
std::string LayoutToJson(const Layout& layout);

}  // namespace report
