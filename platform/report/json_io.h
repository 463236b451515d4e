#pragma once
// Strict reading of the report package's JSON documents: each object's keys are taken one by one, a
// key of the wrong type or one nobody asked for is a fault named by its place ("bands[2].height").

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/report/base64.h"
#include "platform/report/layout.h"

namespace report::detail {

using Json = nlohmann::ordered_json;

// Parses the text; fail gets the parser's reason (line and column) and must throw.
Json ParseJson(std::string_view text, const std::function<void(const std::string&)>& fail);
// Indented text, keys in the order they were set; bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& j);

template <void (*Fail)(const std::string&)>
class JsonObject {
public:
  JsonObject(const Json& j, std::string path) : j_(j), path_(std::move(path)) {
    if (!j.is_object()) Fail((path_.empty() ? std::string("the document") : path_) + " must be an object.");
  }

  std::string Where(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }
  bool Has(const char* key) const { return j_.contains(key); }
  const Json* Get(const char* key) {
    auto it = j_.find(key);
    if (it == j_.end()) return nullptr;
    used_.insert(key);
    return &*it;
  }
  double Num(const char* key, double def) {
    const Json* v = Get(key);
    if (!v) return def;
    if (!v->is_number()) Fail(Where(key) + " must be a number.");
    double d = v->get<double>();
    if (!std::isfinite(d)) Fail(Where(key) + " must be a finite number.");
    return d;
  }
  bool Bool(const char* key, bool def) {
    const Json* v = Get(key);
    if (!v) return def;
    if (!v->is_boolean()) Fail(Where(key) + " must be true or false.");
    return v->get<bool>();
  }
  std::string Str(const char* key, const std::string& def) {
    const Json* v = Get(key);
    if (!v) return def;
    if (!v->is_string()) Fail(Where(key) + " must be a text.");
    return v->get<std::string>();
  }
  // Calls each(element, its place) for every element of the list at key.
  template <class F>
  void Array(const char* key, F each) {
    const Json* v = Get(key);
    if (!v) return;
    if (!v->is_array()) Fail(Where(key) + " must be a list.");
    size_t i = 0;
    for (const Json& e : *v) each(e, Where(key) + "[" + std::to_string(i++) + "]");
  }
  // Refuses the keys nobody read.
  void Done() const {
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!used_.count(it.key())) Fail(Where(it.key()) + " is not a known key.");
  }

private:
  const Json& j_;
  std::string path_;
  std::set<std::string> used_;
};

// The words and forms both documents use for colours, fonts, alignment and bytes.
Json ColorJson(Color c);  // "#rrggbb", or null for no fill
Json FontJson(const Font& f);
const char* HAlignName(HAlign a);
const char* VAlignName(VAlign a);
std::optional<HAlign> HAlignFromName(std::string_view s);
std::optional<VAlign> VAlignFromName(std::string_view s);
std::optional<Color> ColorFromText(const std::string& s);

template <void (*Fail)(const std::string&), class E>
E ReadWord(JsonObject<Fail>& o, const char* key, E def, std::optional<E> (*from)(std::string_view),
           const char* choices) {
  if (!o.Has(key)) return def;
  std::string s = o.Str(key, "");
  std::optional<E> v = from(s);
  if (!v) Fail(o.Where(key) + " is \"" + s + "\", not one of " + choices + ".");
  return *v;
}

template <void (*Fail)(const std::string&)>
Color ReadColor(JsonObject<Fail>& o, const char* key, Color def, bool noneAllowed) {
  const Json* j = o.Get(key);
  if (!j) return def;
  if (j->is_null() && noneAllowed) return kNoFill;
  if (j->is_string())
    if (std::optional<Color> c = ColorFromText(j->get<std::string>())) return *c;
  Fail(o.Where(key) + " must be a colour \"#rrggbb\"" + (noneAllowed ? " or null." : "."));
  return def;
}

template <void (*Fail)(const std::string&)>
Font ReadFont(JsonObject<Fail>& parent, const char* key) {
  Font f;
  const Json* j = parent.Get(key);
  if (!j) return f;
  JsonObject<Fail> o(*j, parent.Where(key));
  f.family = o.Str("family", f.family);
  f.size = o.Num("size", f.size);
  f.bold = o.Bool("bold", f.bold);
  f.italic = o.Bool("italic", f.italic);
  f.underline = o.Bool("underline", f.underline);
  f.color = ReadColor(o, "color", f.color, false);
  o.Done();
  return f;
}

template <void (*Fail)(const std::string&)>
std::string ReadBytes(JsonObject<Fail>& o, const char* key) {
  std::optional<std::string> bytes = Base64Decode(o.Str(key, ""));
  if (!bytes) Fail(o.Where(key) + " is not base64 text.");
  return bytes ? *bytes : std::string();
}

}  // namespace report::detail
