#include "platform/chart/document.h"

#include <cmath>
#include <cstdio>
#include <set>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "platform/db/field.h"

namespace chart {

namespace {

template <class E>
struct Word {
  E value;
  const char* name;
};

constexpr Word<SeriesKind> kKinds[] = {{SeriesKind::Line, "line"},
                                       {SeriesKind::Area, "area"},
                                       {SeriesKind::Point, "point"},
                                       {SeriesKind::Bar, "bar"},
                                       {SeriesKind::HorizBar, "horizBar"}};
constexpr Word<PointerStyle> kPointerStyles[] = {
    {PointerStyle::Rectangle, "rectangle"}, {PointerStyle::Circle, "circle"},
    {PointerStyle::Triangle, "triangle"},   {PointerStyle::DownTriangle, "downTriangle"},
    {PointerStyle::Cross, "cross"},         {PointerStyle::DiagCross, "diagCross"},
    {PointerStyle::Star, "star"},           {PointerStyle::Diamond, "diamond"},
    {PointerStyle::SmallDot, "smallDot"}};
constexpr Word<FillStyle> kFills[] = {{FillStyle::Solid, "solid"},
                                      {FillStyle::Clear, "clear"},
                                      {FillStyle::Horizontal, "horizontal"},
                                      {FillStyle::Vertical, "vertical"},
                                      {FillStyle::ForwardDiagonal, "forwardDiagonal"},
                                      {FillStyle::BackwardDiagonal, "backwardDiagonal"},
                                      {FillStyle::Cross, "cross"},
                                      {FillStyle::DiagonalCross, "diagonalCross"}};
constexpr Word<MultiBar> kMultiBars[] = {{MultiBar::None, "none"},
                                         {MultiBar::Side, "side"},
                                         {MultiBar::Stacked, "stacked"},
                                         {MultiBar::Stacked100, "stacked100"}};
constexpr Word<LegendPosition> kPositions[] = {{LegendPosition::Left, "left"},
                                               {LegendPosition::Right, "right"},
                                               {LegendPosition::Top, "top"},
                                               {LegendPosition::Bottom, "bottom"}};

template <class E, size_t N>
const char* NameOf(const Word<E> (&words)[N], E value) {
  for (const auto& w : words)
    if (w.value == value) return w.name;
  return words[0].name;
}

template <class E, size_t N>
std::string Choices(const Word<E> (&words)[N]) {
  std::string s;
  for (size_t i = 0; i < N; ++i) s += (i ? (i + 1 == N ? " or " : ", ") : "") + std::string(words[i].name);
  return s;
}

[[noreturn]] void Fail(const std::string& why) { throw EChartLoadError("The stored chart cannot be read: " + why); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string ColourText(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

std::optional<Color> ColourFromText(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return std::nullopt;
  unsigned v[3];
  for (int i = 0; i < 3; ++i) {
    v[i] = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = s[size_t(1 + 2 * i + k)];
      int d = ch >= '0' && ch <= '9'   ? ch - '0'
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                       : -1;
      if (d < 0) return std::nullopt;
      v[i] = v[i] * 16 + unsigned(d);
    }
  }
  return Color{uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2])};
}

// One object of the document, its keys taken one by one; a key nobody took is refused by Done.
class Object {
public:
  Object(const QJsonValue& v, std::string path) : path_(std::move(path)) {
    if (!v.isObject()) Fail(Place() + " must be an object.");
    o_ = v.toObject();
  }

  std::string Where(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

  std::optional<QJsonValue> Get(const char* key) {
    auto it = o_.constFind(QLatin1String(key));
    if (it == o_.constEnd()) return std::nullopt;
    used_.insert(key);
    return *it;
  }
  bool Bool(const char* key, bool def) {
    auto v = Get(key);
    if (!v) return def;
    if (!v->isBool()) Fail(Where(key) + " must be true or false.");
    return v->toBool();
  }
  double Num(const char* key, double def, double lo, double hi) {
    auto v = Get(key);
    if (!v) return def;
    if (!v->isDouble()) Fail(Where(key) + " must be a number.");
    double d = v->toDouble();
    if (!std::isfinite(d) || d < lo || d > hi)
      Fail(Where(key) + " must lie between " + Number(lo) + " and " + Number(hi) + ".");
    return d;
  }
  int Int(const char* key, int def, int lo, int hi) {
    double d = Num(key, def, lo, hi);
    if (d != std::floor(d)) Fail(Where(key) + " must be a whole number.");
    return int(d);
  }
  std::string Str(const char* key, const std::string& def) {
    auto v = Get(key);
    if (!v) return def;
    if (!v->isString()) Fail(Where(key) + " must be a text.");
    std::string s = v->toString().toStdString();
    if (s.size() > kMaxChartText) Fail(Where(key) + " is longer than " + std::to_string(kMaxChartText) + " bytes.");
    return s;
  }
  Color Colour(const char* key, Color def) {
    if (!o_.contains(QLatin1String(key))) return def;
    std::string s = Str(key, "");
    std::optional<Color> c = ColourFromText(s);
    if (!c) Fail(Where(key) + " is \"" + s + "\", not a colour \"#rrggbb\".");
    return *c;
  }
  template <class E, size_t N>
  E Choice(const char* key, E def, const Word<E> (&words)[N]) {
    if (!o_.contains(QLatin1String(key))) return def;
    std::string s = Str(key, "");
    for (const auto& w : words)
      if (s == w.name) return w.value;
    Fail(Where(key) + " is \"" + s + "\", not one of " + Choices(words) + ".");
  }
  void Done() const {
    for (auto it = o_.constBegin(); it != o_.constEnd(); ++it)
      if (!used_.count(it.key().toStdString())) Fail(Where(it.key().toStdString().c_str()) + " is not a known key.");
  }

private:
  std::string Place() const { return path_.empty() ? "the document" : path_; }
  static std::string Number(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
  }
  QJsonObject o_;
  std::string path_;
  std::set<std::string> used_;
};

QJsonObject FontJson(const Font& f) {
  return {{"family", Q(f.family)},
          {"size", f.size},
          {"bold", f.bold},
          {"italic", f.italic},
          {"color", Q(ColourText(f.color))}};
}

Font ReadFont(Object& parent, const char* key, Font f) {
  auto v = parent.Get(key);
  if (!v) return f;
  Object o(*v, parent.Where(key));
  f.family = o.Str("family", f.family);
  f.size = o.Num("size", f.size, 1, 200);
  f.bold = o.Bool("bold", f.bold);
  f.italic = o.Bool("italic", f.italic);
  f.color = o.Colour("color", f.color);
  o.Done();
  return f;
}

QJsonObject AxisJson(const Axis& a) {
  return {{"automatic", a.automatic},
          {"autoMaximum", a.autoMaximum},
          {"autoMinimum", a.autoMinimum},
          {"maximum", a.maximum},
          {"minimum", a.minimum},
          {"increment", a.increment},
          {"visible", a.visible},
          {"title", Q(a.title)},
          {"titleFont", FontJson(a.titleFont)},
          {"labelsFont", FontJson(a.labelsFont)},
          {"labelsMultiLine", a.labelsMultiLine}};
}

constexpr double kHuge = 1e300;

Axis ReadAxis(Object& parent, const char* key) {
  Axis a;
  auto v = parent.Get(key);
  if (!v) return a;
  Object o(*v, parent.Where(key));
  a.automatic = o.Bool("automatic", a.automatic);
  a.autoMaximum = o.Bool("autoMaximum", a.autoMaximum);
  a.autoMinimum = o.Bool("autoMinimum", a.autoMinimum);
  a.maximum = o.Num("maximum", a.maximum, -kHuge, kHuge);
  a.minimum = o.Num("minimum", a.minimum, -kHuge, kHuge);
  a.increment = o.Num("increment", a.increment, 0, kHuge);
  a.visible = o.Bool("visible", a.visible);
  a.title = o.Str("title", a.title);
  a.titleFont = ReadFont(o, "titleFont", a.titleFont);
  a.labelsFont = ReadFont(o, "labelsFont", a.labelsFont);
  a.labelsMultiLine = o.Bool("labelsMultiLine", a.labelsMultiLine);
  o.Done();
  if (a.MaximumFixed() && a.MinimumFixed() && a.maximum < a.minimum)
    Fail(parent.Where(key) + " has its maximum below its minimum.");
  return a;
}

QJsonObject SeriesJson(const Series& s) {
  QJsonObject pointer{{"visible", s.pointer.visible},
                      {"style", NameOf(kPointerStyles, s.pointer.style)},
                      {"horizSize", s.pointer.horizSize},
                      {"vertSize", s.pointer.vertSize},
                      {"pen", s.pointer.pen ? QJsonValue(Q(ColourText(*s.pointer.pen))) : QJsonValue()}};
  return {{"kind", NameOf(kKinds, s.kind)},
          {"title", Q(s.title)},
          {"color", Q(ColourText(s.color))},
          {"visible", s.visible},
          {"pointer", pointer},
          {"marks", s.marksVisible},
          {"fill", NameOf(kFills, s.fill)},
          {"multiBar", NameOf(kMultiBars, s.multiBar)},
          {"cursor", s.handCursor ? "hand" : "default"},
          {"dataSource", Q(s.dataSource)},
          {"xValues", Q(s.xValues)},
          {"yValues", Q(s.yValues)},
          {"xLabels", Q(s.xLabels)}};
}

Series ReadSeries(const QJsonValue& v, const std::string& path) {
  Series s;
  Object o(v, path);
  if (!o.Get("kind")) Fail(o.Where("kind") + " is missing.");
  s.kind = o.Choice("kind", s.kind, kKinds);
  s.title = o.Str("title", s.title);
  s.color = o.Colour("color", s.color);
  s.visible = o.Bool("visible", s.visible);
  if (auto pv = o.Get("pointer")) {
    Object p(*pv, o.Where("pointer"));
    s.pointer.visible = p.Bool("visible", s.pointer.visible);
    s.pointer.style = p.Choice("style", s.pointer.style, kPointerStyles);
    s.pointer.horizSize = p.Int("horizSize", s.pointer.horizSize, 0, 50);
    s.pointer.vertSize = p.Int("vertSize", s.pointer.vertSize, 0, 50);
    if (auto pen = p.Get("pen"); pen && !pen->isNull()) s.pointer.pen = p.Colour("pen", colors::Black);
    p.Done();
  }
  s.marksVisible = o.Bool("marks", s.marksVisible);
  s.fill = o.Choice("fill", s.fill, kFills);
  s.multiBar = o.Choice("multiBar", s.multiBar, kMultiBars);
  std::string cursor = o.Str("cursor", "default");
  if (cursor != "default" && cursor != "hand")
    Fail(o.Where("cursor") + " is \"" + cursor + "\", not one of default or hand.");
  s.handCursor = cursor == "hand";
  s.dataSource = o.Str("dataSource", s.dataSource);
  s.xValues = o.Str("xValues", s.xValues);
  s.yValues = o.Str("yValues", s.yValues);
  s.xLabels = o.Str("xLabels", s.xLabels);
  o.Done();
  return s;
}

}  // namespace

std::string SaveChart(const Chart& c) {
  QJsonArray series;
  for (const Series& s : c.series) series.append(SeriesJson(s));
  QJsonObject doc{{"format", kChartFormat},
                  {"version", kChartVersion},
                  {"title", Q(c.title)},
                  {"titleFont", FontJson(c.titleFont)},
                  {"tag", c.tag},
                  {"background", c.background ? Q(ColourText(*c.background)) : QString("system")},
                  {"margins", QJsonObject{{"left", c.margins.left},
                                          {"top", c.margins.top},
                                          {"right", c.margins.right},
                                          {"bottom", c.margins.bottom}}},
                  {"legend", QJsonObject{{"visible", c.legend.visible},
                                         {"position", NameOf(kPositions, c.legend.position)},
                                         {"font", FontJson(c.legend.font)}}},
                  {"axes", QJsonObject{{"left", AxisJson(c.leftAxis)}, {"bottom", AxisJson(c.bottomAxis)}}},
                  {"series", series}};
  return QJsonDocument(doc).toJson(QJsonDocument::Compact).toStdString();
}

Chart LoadChart(std::string_view text) {
  Chart c;
  if (text.empty()) return c;
  if (text.size() > kMaxChartBytes)
    throw EChartLoadError("The stored chart cannot be read: it holds " + std::to_string(text.size()) +
                          " bytes, more than the " + std::to_string(kMaxChartBytes) + " a chart may have.");
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || text[first] != '{')
    throw EChartLoadError(
        "The stored chart cannot be read: it is not a Porvex chart document (it may have been saved by "
        "another program).");
  QJsonParseError error;
  QJsonDocument parsed = QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())), &error);
  if (parsed.isNull())
    Fail("the document is damaged or cut short (" + error.errorString().toStdString() + " at byte " +
         std::to_string(error.offset) + ").");

  Object o(parsed.object(), "");
  if (o.Str("format", "") != kChartFormat)
    throw EChartLoadError(
        "The stored chart cannot be read: it is not a Porvex chart document (it may have been saved by "
        "another program).");
  if (!o.Get("version")) Fail("version is missing.");
  int version = o.Int("version", 0, 1, 1 << 30);
  if (version > kChartVersion)
    Fail("it was saved in format version " + std::to_string(version) + ", newer than the version " +
         std::to_string(kChartVersion) + " this program reads.");

  c.title = o.Str("title", c.title);
  c.titleFont = ReadFont(o, "titleFont", c.titleFont);
  c.tag = o.Int("tag", c.tag, -2147483647, 2147483647);
  std::string background = o.Str("background", "system");
  if (background != "system") {
    std::optional<Color> bc = ColourFromText(background);
    if (!bc) Fail("background is \"" + background + "\", not \"system\" or a colour \"#rrggbb\".");
    c.background = bc;
  }
  if (auto mv = o.Get("margins")) {
    Object m(*mv, "margins");
    c.margins.left = m.Num("left", c.margins.left, 0, 50);
    c.margins.top = m.Num("top", c.margins.top, 0, 50);
    c.margins.right = m.Num("right", c.margins.right, 0, 50);
    c.margins.bottom = m.Num("bottom", c.margins.bottom, 0, 50);
    m.Done();
  }
  if (auto lv = o.Get("legend")) {
    Object l(*lv, "legend");
    c.legend.visible = l.Bool("visible", c.legend.visible);
    c.legend.position = l.Choice("position", c.legend.position, kPositions);
    c.legend.font = ReadFont(l, "font", c.legend.font);
    l.Done();
  }
  if (auto av = o.Get("axes")) {
    Object a(*av, "axes");
    c.leftAxis = ReadAxis(a, "left");
    c.bottomAxis = ReadAxis(a, "bottom");
    a.Done();
  }
  if (auto sv = o.Get("series")) {
    if (!sv->isArray()) Fail("series must be a list.");
    QJsonArray list = sv->toArray();
    if (size_t(list.size()) > kMaxChartSeries)
      Fail("it has " + std::to_string(list.size()) + " series, more than the " + std::to_string(kMaxChartSeries) +
           " a chart may have.");
    for (qsizetype i = 0; i < list.size(); ++i)
      c.series.push_back(ReadSeries(list[i], "series[" + std::to_string(i) + "]"));
  }
  o.Done();
  return c;
}

void SaveChartToField(const Chart& chart, db::Field& field) { field.SetAsString(SaveChart(chart)); }

Chart LoadChartFromField(const db::Field& field) {
  if (field.IsNull()) return Chart{};
  return LoadChart(field.AsString());
}

}  // namespace chart
