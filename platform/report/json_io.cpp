#include "platform/report/json_io.h"

#include <cstdio>

namespace report::detail {

Json ParseJson(std::string_view text, const std::function<void(const std::string&)>& fail) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag.
    std::string why = e.what();
    size_t tag = why.find("] ");
    fail(tag == std::string::npos ? why : why.substr(tag + 2));
  }
  return nullptr;
}

Json ColorJson(Color c) {
  if (c == kNoFill) return nullptr;
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", unsigned(c & 0xFFFFFF));
  return buf;
}

std::optional<Color> ColorFromText(const std::string& s) {
  unsigned v = 0;
  int used = 0;
  if (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%6x%n", &v, &used) == 1 && used == 6) return v;
  return std::nullopt;
}

Json FontJson(const Font& f) {
  Json j;
  j["family"] = f.family;
  j["size"] = f.size;
  j["bold"] = f.bold;
  j["italic"] = f.italic;
  j["underline"] = f.underline;
  j["color"] = ColorJson(f.color);
  return j;
}

std::optional<HAlign> HAlignFromName(std::string_view s) {
  if (s == "left") return HAlign::Left;
  if (s == "center") return HAlign::Center;
  if (s == "right") return HAlign::Right;
  return std::nullopt;
}

std::optional<VAlign> VAlignFromName(std::string_view s) {
  if (s == "top") return VAlign::Top;
  if (s == "center") return VAlign::Center;
  if (s == "bottom") return VAlign::Bottom;
  return std::nullopt;
}

const char* HAlignName(HAlign a) { return a == HAlign::Left ? "left" : a == HAlign::Center ? "center" : "right"; }
const char* VAlignName(VAlign a) { return a == VAlign::Top ? "top" : a == VAlign::Center ? "center" : "bottom"; }

std::string DumpJson(const Json& j) { return j.dump(1, ' ', false, Json::error_handler_t::replace) + "\n"; }

}  // namespace report::detail
