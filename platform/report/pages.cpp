#include "platform/report/pages.h"

#include <filesystem>
#include <fstream>

#include "platform/report/json_io.h"
#include "platform/report/names.h"
#include "platform/rtl/files.h"

namespace report {

using detail::Json;

namespace {

[[noreturn]] void Fail(const std::string& what) { throw EArchiveError("The report archive is not valid: " + what); }

using Obj = detail::JsonObject<Fail>;

constexpr size_t kMaxPages = 100000;
constexpr size_t kMaxItems = 200000;  // on one page

struct KindWord {
  ItemKind kind;
  const char* name;
};
constexpr KindWord kKinds[] = {{ItemKind::Text, "text"},
                               {ItemKind::RichText, "richText"},
                               {ItemKind::Line, "line"},
                               {ItemKind::Box, "box"},
                               {ItemKind::Image, "image"}};

const char* KindName(ItemKind k) {
  for (const auto& w : kKinds)
    if (w.kind == k) return w.name;
  return "";
}

std::optional<ItemKind> KindFromName(std::string_view s) {
  for (const auto& w : kKinds)
    if (s == w.name) return w.kind;
  return std::nullopt;
}

Json ItemJson(const PageItem& i) {
  Json j;
  j["kind"] = KindName(i.kind);
  j["x"] = i.x;
  j["y"] = i.y;
  j["width"] = i.width;
  j["height"] = i.height;
  switch (i.kind) {
    case ItemKind::Text:
      j["text"] = i.text;
      j["font"] = detail::FontJson(i.font);
      j["align"] = detail::HAlignName(i.align);
      j["valign"] = detail::VAlignName(i.valign);
      j["wrap"] = i.wrap;
      break;
    case ItemKind::RichText:
      j["text"] = i.text;
      j["font"] = detail::FontJson(i.font);
      break;
    case ItemKind::Line:
      j["lineWidth"] = i.lineWidth;
      j["lineColor"] = detail::ColorJson(i.lineColor);
      j["doubleLine"] = i.doubleLine;
      break;
    case ItemKind::Box:
      j["lineWidth"] = i.lineWidth;
      j["lineColor"] = detail::ColorJson(i.lineColor);
      j["fill"] = detail::ColorJson(i.fill);
      j["radius"] = i.radius;
      break;
    case ItemKind::Image:
      j["keepAspect"] = i.keepAspect;
      j["data"] = detail::Base64Encode(i.data);
      break;
  }
  return j;
}

PageItem ReadItem(const Json& j, const std::string& path) {
  Obj o(j, path);
  PageItem i;
  if (!o.Has("kind")) Fail(path + " has no \"kind\".");
  i.kind = detail::ReadWord(o, "kind", i.kind, KindFromName, "text, richText, line, box, image");
  i.x = o.Num("x", 0);
  i.y = o.Num("y", 0);
  i.width = o.Num("width", 0);
  i.height = o.Num("height", 0);
  for (double v : {i.x, i.y, i.width, i.height})
    if (v < -10000 || v > 10000) Fail(path + " lies outside the page.");
  i.text = o.Str("text", "");
  i.font = detail::ReadFont(o, "font");
  if (i.font.size < 1 || i.font.size > 400) Fail(path + ".font.size must lie between 1 and 400 points.");
  i.align = detail::ReadWord(o, "align", i.align, detail::HAlignFromName, "left, center, right");
  i.valign = detail::ReadWord(o, "valign", i.valign, detail::VAlignFromName, "top, center, bottom");
  i.wrap = o.Bool("wrap", false);
  i.lineWidth = o.Num("lineWidth", i.lineWidth);
  if (i.lineWidth < 0 || i.lineWidth > 100) Fail(path + ".lineWidth must lie between 0 and 100 mm.");
  i.lineColor = detail::ReadColor(o, "lineColor", i.lineColor, false);
  i.doubleLine = o.Bool("doubleLine", false);
  i.fill = detail::ReadColor(o, "fill", i.fill, true);
  i.radius = o.Num("radius", 0);
  i.keepAspect = o.Bool("keepAspect", true);
  if (o.Has("data")) i.data = detail::ReadBytes(o, "data");
  o.Done();
  return i;
}

}  // namespace

std::string PagesToJson(const Pages& pages) {
  Json j;
  j["format"] = kArchiveFormat;
  j["version"] = kArchiveVersion;
  j["name"] = pages.name;
  j["created"] = pages.created != 0 ? rtl::DateTimeToIso(pages.created) : "";
  Json list = Json::array();
  for (const Page& p : pages.pages) {
    Json pj;
    pj["width"] = p.width;
    pj["height"] = p.height;
    Json items = Json::array();
    for (const PageItem& i : p.items) items.push_back(ItemJson(i));
    pj["items"] = items;
    list.push_back(pj);
  }
  j["pages"] = list;
  return detail::DumpJson(j);
}

Pages ParsePages(std::string_view text) {
  if (text.size() > kMaxArchiveBytes)
    throw EArchiveError("The report archive is " + std::to_string(text.size()) + " bytes long; at most " +
                        std::to_string(kMaxArchiveBytes) + " are read.");
  Json root = detail::ParseJson(text, [](const std::string& why) -> void {
    throw EArchiveError("The report archive is not valid JSON: " + why);
  });
  Obj o(root, "");
  if (o.Str("format", "") != kArchiveFormat)
    Fail("it is not a report archive (\"format\" is not \"" + std::string(kArchiveFormat) + "\").");
  double version = o.Num("version", 0);
  if (version < 1) Fail("\"version\" must be a whole number from 1.");
  if (version > kArchiveVersion)
    throw EArchiveError("The report archive was made by a newer version of the program (archive version " +
                        std::to_string(int64_t(version)) + ").");
  Pages pages;
  pages.name = o.Str("name", "");
  std::string created = o.Str("created", "");
  if (!created.empty()) {
    try {
      pages.created = rtl::IsoToDateTime(created);
    } catch (const rtl::EConvertError&) {
      Fail("\"created\" is not a date and time.");
    }
  }
  o.Array("pages", [&](const Json& pj, const std::string& path) {
    if (pages.pages.size() >= kMaxPages) Fail("it has more than 100000 pages.");
    Obj p(pj, path);
    Page page;
    page.width = p.Num("width", page.width);
    page.height = p.Num("height", page.height);
    if (page.width < 10 || page.width > 10000 || page.height < 10 || page.height > 10000)
      Fail(path + " has a size outside 10 to 10000 mm.");
    p.Array("items", [&](const Json& ij, const std::string& ipath) {
      if (page.items.size() >= kMaxItems) Fail(path + " has more than 200000 items.");
      page.items.push_back(ReadItem(ij, ipath));
    });
    p.Done();
    pages.pages.push_back(std::move(page));
  });
  o.Done();
  return pages;
}

void SaveArchive(const Pages& pages, const std::string& path) { rtl::SaveFileText(path, PagesToJson(pages)); }

Pages LoadArchive(const std::string& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) throw EArchiveError("The report archive " + path + " cannot be read.");
  if (size > kMaxArchiveBytes)
    throw EArchiveError("The report archive " + path + " is larger than " + std::to_string(kMaxArchiveBytes >> 20) +
                        " MB.");
  std::string text;
  try {
    text = rtl::LoadFileText(path);
  } catch (const rtl::EInOutError&) {
    throw EArchiveError("The report archive " + path + " cannot be read.");
  }
  return ParsePages(text);
}

}  // namespace report
