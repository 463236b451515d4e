#pragma once
// Finished pages: what a report looks like once paginated, every item placed on its page in mm with
// its final text. The preview, the printer and PDF draw these; the archive keeps them, so an
// archived report shows the same whatever becomes of its layout.
//
// The archive is a JSON document of its own:
//   {"format": "porvex-report-archive", "version": 1, "name": ..., "created": "2026-05-01T10:00:00.000",
//    "pages": [{"width": 210, "height": 297, "items": [{"kind": "text", "x": ..., "y": ..., "width": ...,
//               "height": ..., "text": ..., "font": {...}, "align": "left", "valign": "top", "wrap": false}, ...]}]}
// with the item kinds text, richText (HTML), line (x1, y1, x2, y2), box and image (base64 PNG or JPEG).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/layout.h"
#include "platform/rtl/datetime.h"

namespace report {

class EArchiveError : public rtl::Exception {
public:
  using Exception::Exception;
};

inline constexpr const char* kArchiveFormat = "porvex-report-archive";
inline constexpr int kArchiveVersion = 1;
inline constexpr size_t kMaxArchiveBytes = 256u << 20;

enum class ItemKind { Text, RichText, Line, Box, Image };

struct PageItem {
  ItemKind kind = ItemKind::Text;
  // Text, RichText, Box, Image: the rectangle. Line: from (x, y) to (x + width, y + height).
  double x = 0, y = 0, width = 0, height = 0;
  std::string text;  // Text: the text; RichText: HTML
  Font font;
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool wrap = false;
  double lineWidth = 0.25;  // Line, Box (0: no outline)
  Color lineColor = kBlack;
  bool doubleLine = false;
  Color fill = kNoFill;  // Box
  double radius = 0;
  bool keepAspect = true;  // Image
  std::string data;        // Image: PNG or JPEG bytes
};

struct Page {
  double width = 210, height = 297;
  std::vector<PageItem> items;
};

struct Pages {
  std::string name;
  rtl::TDateTime created = 0;
  std::vector<Page> pages;
};

std::string PagesToJson(const Pages& pages);
Pages ParsePages(std::string_view json);  // EArchiveError naming the fault
// The archive file is written whole or not at all; rtl::EInOutError when it cannot be written.
void SaveArchive(const Pages& pages, const std::string& path);
// EArchiveError for a file that is missing, too large or not an archive.
Pages LoadArchive(const std::string& path);

}  // namespace report
