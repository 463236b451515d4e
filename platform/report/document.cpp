#include "platform/report/document.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/report/base64.h"
#include "platform/report/json_io.h"
#include "platform/report/names.h"

namespace report {

using detail::ColorJson;
using detail::FontJson;
using detail::HAlignFromName;
using detail::HAlignName;
using detail::Json;
using detail::JsonObject;
using detail::VAlignFromName;
using detail::VAlignName;

namespace {

[[noreturn]] void Fail(const std::string& what) { throw ELayoutError("The layout document is not valid: " + what); }

using Obj = JsonObject<Fail>;

template <class E>
E Word(Obj& o, const char* key, E def, std::optional<E> (*from)(std::string_view), const char* choices) {
  return detail::ReadWord(o, key, def, from, choices);
}

db::Variant ValueOf(Obj& o, const char* key) {
  const Json* j = o.Get(key);
  if (!j || j->is_null()) return db::Null;
  if (j->is_number_integer()) return db::Variant(j->get<int64_t>());
  if (j->is_number()) return db::Variant(j->get<double>());
  if (j->is_string()) return db::Variant(j->get<std::string>());
  if (j->is_boolean()) return db::Variant(int64_t(j->get<bool>()));
  Fail(o.Where(key) + " must be a number or a text.");
}

Json VariantJson(const db::Variant& v) {
  if (auto* i = std::get_if<int64_t>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return nullptr;
}

// Reading.

Frame ReadFrame(Obj& parent, const char* key) {
  Frame f;
  const Json* j = parent.Get(key);
  if (!j) return f;
  Obj o(*j, parent.Where(key));
  f.left = o.Bool("left", f.left);
  f.top = o.Bool("top", f.top);
  f.right = o.Bool("right", f.right);
  f.bottom = o.Bool("bottom", f.bottom);
  f.width = o.Num("width", f.width);
  f.color = detail::ReadColor(o, "color", f.color, false);
  o.Done();
  return f;
}

std::optional<ElementKind> KindFrom(std::string_view s) { return ElementKindFromName(s); }

Element ReadElement(const Json& j, const std::string& path) {
  Obj o(j, path);
  Element e;
  if (!o.Has("kind")) Fail(path + " has no \"kind\".");
  e.kind = Word(o, "kind", e.kind, KindFrom, "label, dataText, systemValue, line, box, richText, image, chart");
  e.name = o.Str("name", "");
  e.x = o.Num("x", e.x);
  e.y = o.Num("y", e.y);
  e.width = o.Num("width", e.width);
  e.height = o.Num("height", e.height);
  e.visible = o.Bool("visible", e.visible);
  e.font = detail::ReadFont(o, "font");
  e.frame = ReadFrame(o, "frame");
  e.align = Word(o, "align", e.align, HAlignFromName, "left, center, right");
  e.valign = Word(o, "valign", e.valign, VAlignFromName, "top, center, bottom");
  e.wordWrap = o.Bool("wordWrap", e.wordWrap);
  e.stretch = o.Bool("stretch", e.stretch);
  e.text = o.Str("text", "");
  e.field = o.Str("field", "");
  e.format = o.Str("format", "");
  e.system = Word(o, "system", e.system, SystemKindFromName,
                  "page, pages, pageOfPages, date, time, dateTime, reportName");
  e.lineWidth = o.Num("lineWidth", e.lineWidth);
  e.lineColor = detail::ReadColor(o, "lineColor", e.lineColor, false);
  e.doubleLine = o.Bool("doubleLine", e.doubleLine);
  e.fill = detail::ReadColor(o, "fill", e.fill, true);
  e.radius = o.Num("radius", e.radius);
  e.keepAspect = o.Bool("keepAspect", e.keepAspect);
  if (o.Has("data")) e.data = detail::ReadBytes(o, "data");
  o.Done();
  return e;
}

Band ReadBand(const Json& j, const std::string& path) {
  Obj o(j, path);
  Band b;
  if (!o.Has("kind")) Fail(path + " has no \"kind\".");
  b.kind = Word(o, "kind", b.kind, BandKindFromName,
                "title, pageHeader, groupHeader, detail, groupFooter, summary, pageFooter");
  b.name = o.Str("name", "");
  b.height = o.Num("height", b.height);
  b.visible = o.Bool("visible", b.visible);
  b.pages = Word(o, "pages", b.pages, PageRuleFromName, "every, firstOnly, lastOnly, notFirst, notLast");
  b.group = o.Str("group", "");
  o.Array("elements", [&](const Json& e, const std::string& p) { b.elements.push_back(ReadElement(e, p)); });
  o.Done();
  return b;
}

DataSpec ReadData(Obj& parent, const char* key) {
  DataSpec d;
  const Json* j = parent.Get(key);
  if (!j || j->is_null()) return d;
  Obj o(*j, parent.Where(key));
  d.table = o.Str("table", "");
  o.Array("joins", [&](const Json& jj, const std::string& p) {
    Obj jo(jj, p);
    Join join;
    join.table = jo.Str("table", "");
    join.outer = jo.Bool("outer", false);
    jo.Array("on", [&](const Json& oj, const std::string& op) {
      Obj on(oj, op);
      join.on.push_back({on.Str("left", ""), on.Str("op", "="), on.Str("right", "")});
      on.Done();
    });
    jo.Done();
    d.joins.push_back(std::move(join));
  });
  o.Array("where", [&](const Json& cj, const std::string& p) {
    Obj co(cj, p);
    Condition c;
    c.field = co.Str("field", "");
    c.op = co.Str("op", "=");
    c.param = co.Str("param", "");
    c.value = ValueOf(co, "value");
    co.Done();
    d.where.push_back(std::move(c));
  });
  o.Array("order", [&](const Json& oj, const std::string& p) {
    Obj oo(oj, p);
    d.order.push_back({oo.Str("field", ""), oo.Bool("descending", false)});
    oo.Done();
  });
  o.Array("fields", [&](const Json& fj, const std::string& p) {
    if (!fj.is_string()) Fail(p + " must be a text.");
    d.fields.push_back(fj.get<std::string>());
  });
  o.Done();
  return d;
}

std::optional<Orientation> OrientationFromName(std::string_view s) {
  if (s == "portrait") return Orientation::Portrait;
  if (s == "landscape") return Orientation::Landscape;
  return std::nullopt;
}

// Writing.

Json ElementJson(const Element& e) {
  Json j;
  j["kind"] = ElementKindName(e.kind);
  j["name"] = e.name;
  j["x"] = e.x;
  j["y"] = e.y;
  j["width"] = e.width;
  j["height"] = e.height;
  j["visible"] = e.visible;
  bool textual = e.kind == ElementKind::Label || e.kind == ElementKind::DataText ||
                 e.kind == ElementKind::SystemValue || e.kind == ElementKind::RichText;
  if (textual) {
    j["font"] = FontJson(e.font);
    j["align"] = HAlignName(e.align);
    j["valign"] = VAlignName(e.valign);
    j["wordWrap"] = e.wordWrap;
    j["stretch"] = e.stretch;
  }
  if (e.kind != ElementKind::Line) {
    Json f;
    f["left"] = e.frame.left;
    f["top"] = e.frame.top;
    f["right"] = e.frame.right;
    f["bottom"] = e.frame.bottom;
    f["width"] = e.frame.width;
    f["color"] = ColorJson(e.frame.color);
    j["frame"] = f;
  }
  switch (e.kind) {
    case ElementKind::Label: j["text"] = e.text; break;
    case ElementKind::DataText:
      j["field"] = e.field;
      j["format"] = e.format;
      break;
    case ElementKind::SystemValue:
      j["system"] = SystemKindName(e.system);
      j["text"] = e.text;
      j["format"] = e.format;
      break;
    case ElementKind::RichText:
      j["text"] = e.text;
      j["field"] = e.field;
      break;
    case ElementKind::Line:
      j["lineWidth"] = e.lineWidth;
      j["lineColor"] = ColorJson(e.lineColor);
      j["doubleLine"] = e.doubleLine;
      break;
    case ElementKind::Box:
      j["lineWidth"] = e.lineWidth;
      j["lineColor"] = ColorJson(e.lineColor);
      j["fill"] = ColorJson(e.fill);
      j["radius"] = e.radius;
      break;
    case ElementKind::Image:
      j["field"] = e.field;
      j["keepAspect"] = e.keepAspect;
      j["data"] = detail::Base64Encode(e.data);
      break;
    case ElementKind::Chart:
      j["keepAspect"] = e.keepAspect;
      j["data"] = detail::Base64Encode(e.data);
      break;
  }
  return j;
}

Json BandJson(const Band& b) {
  Json j;
  j["kind"] = BandKindName(b.kind);
  j["name"] = b.name;
  j["height"] = b.height;
  j["visible"] = b.visible;
  if (b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter) j["pages"] = PageRuleName(b.pages);
  if (b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter) j["group"] = b.group;
  Json els = Json::array();
  for (const Element& e : b.elements) els.push_back(ElementJson(e));
  j["elements"] = els;
  return j;
}

Json BandsJson(const std::vector<Band>& bands) {
  Json j = Json::array();
  for (const Band& b : bands) j.push_back(BandJson(b));
  return j;
}

Json DataJson(const DataSpec& d) {
  Json j;
  j["table"] = d.table;
  Json joins = Json::array();
  for (const Join& join : d.joins) {
    Json jj;
    jj["table"] = join.table;
    jj["outer"] = join.outer;
    Json on = Json::array();
    for (const JoinOn& o : join.on) {
      Json oj;
      oj["left"] = o.left;
      oj["op"] = o.op;
      oj["right"] = o.right;
      on.push_back(oj);
    }
    jj["on"] = on;
    joins.push_back(jj);
  }
  j["joins"] = joins;
  Json where = Json::array();
  for (const Condition& c : d.where) {
    Json cj;
    cj["field"] = c.field;
    cj["op"] = c.op;
    if (!c.param.empty())
      cj["param"] = c.param;
    else
      cj["value"] = VariantJson(c.value);
    where.push_back(cj);
  }
  j["where"] = where;
  Json order = Json::array();
  for (const OrderBy& o : d.order) {
    Json oj;
    oj["field"] = o.field;
    oj["descending"] = o.descending;
    order.push_back(oj);
  }
  j["order"] = order;
  j["fields"] = d.fields;
  return j;
}

}  // namespace

Layout ParseLayout(std::string_view text) {
  if (text.size() > kMaxLayoutBytes)
    throw ELayoutError("The layout document is " + std::to_string(text.size()) + " bytes long; at most " +
                       std::to_string(kMaxLayoutBytes) + " are read.");
  Json root = detail::ParseJson(text, [](const std::string& why) -> void {
    throw ELayoutError("The layout document is not valid JSON: " + why);
  });
  Obj o(root, "");
  if (o.Str("format", "") != kLayoutFormat)
    Fail("it is not a report layout (\"format\" is not \"" + std::string(kLayoutFormat) + "\").");
  double version = o.Num("version", 0);
  if (version != std::floor(version) || version < 1) Fail("\"version\" must be a whole number from 1.");
  if (version > kLayoutVersion)
    throw ELayoutError("The layout was made by a newer version of the program (layout version " +
                       std::to_string(int64_t(version)) + "; this program reads up to " +
                       std::to_string(kLayoutVersion) + ").");
  Layout l;
  l.name = o.Str("name", "");
  l.description = o.Str("description", "");
  if (const Json* pj = o.Get("page")) {
    Obj p(*pj, "page");
    l.page.paper = p.Str("paper", l.page.paper);
    l.page.width = p.Num("width", l.page.width);
    l.page.height = p.Num("height", l.page.height);
    l.page.orientation = Word(p, "orientation", l.page.orientation, OrientationFromName, "portrait, landscape");
    if (const Json* mj = p.Get("margins")) {
      Obj m(*mj, "page.margins");
      l.page.marginLeft = m.Num("left", l.page.marginLeft);
      l.page.marginTop = m.Num("top", l.page.marginTop);
      l.page.marginRight = m.Num("right", l.page.marginRight);
      l.page.marginBottom = m.Num("bottom", l.page.marginBottom);
      m.Done();
    }
    p.Done();
  }
  o.Array("parameters", [&](const Json& j, const std::string& path) {
    Obj p(j, path);
    Parameter param;
    param.name = p.Str("name", "");
    param.type = Word(p, "type", param.type, ParamTypeFromName, "integer, number, text, date");
    param.caption = p.Str("caption", "");
    p.Done();
    l.parameters.push_back(std::move(param));
  });
  l.data = ReadData(o, "data");
  o.Array("bands", [&](const Json& j, const std::string& path) { l.bands.push_back(ReadBand(j, path)); });
  o.Array("sections", [&](const Json& j, const std::string& path) {
    Obj s(j, path);
    Section sec;
    sec.name = s.Str("name", "");
    sec.visible = s.Bool("visible", true);
    sec.newPage = s.Bool("newPage", false);
    sec.data = ReadData(s, "data");
    s.Array("bands", [&](const Json& bj, const std::string& bp) { sec.bands.push_back(ReadBand(bj, bp)); });
    s.Done();
    l.sections.push_back(std::move(sec));
  });
  o.Done();
  Validate(l);
  return l;
}

std::string LayoutToJson(const Layout& l) {
  Json j;
  j["format"] = kLayoutFormat;
  j["version"] = kLayoutVersion;
  j["name"] = l.name;
  j["description"] = l.description;
  Json page;
  page["paper"] = l.page.paper;
  page["width"] = l.page.width;
  page["height"] = l.page.height;
  page["orientation"] = l.page.orientation == Orientation::Portrait ? "portrait" : "landscape";
  Json margins;
  margins["left"] = l.page.marginLeft;
  margins["top"] = l.page.marginTop;
  margins["right"] = l.page.marginRight;
  margins["bottom"] = l.page.marginBottom;
  page["margins"] = margins;
  j["page"] = page;
  Json params = Json::array();
  for (const Parameter& p : l.parameters) {
    Json pj;
    pj["name"] = p.name;
    pj["type"] = ParamTypeName(p.type);
    pj["caption"] = p.caption;
    params.push_back(pj);
  }
  j["parameters"] = params;
  j["data"] = DataJson(l.data);
  j["bands"] = BandsJson(l.bands);
  Json sections = Json::array();
  for (const Section& s : l.sections) {
    Json sj;
    sj["name"] = s.name;
    sj["visible"] = s.visible;
    sj["newPage"] = s.newPage;
    sj["data"] = DataJson(s.data);
    sj["bands"] = BandsJson(s.bands);
    sections.push_back(sj);
  }
  j["sections"] = sections;
  return detail::DumpJson(j);
}

}  // namespace report
