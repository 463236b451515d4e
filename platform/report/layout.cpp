#include "platform/report/layout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/report/names.h"
#include "platform/rtl/numtext.h"

namespace report {

namespace {

struct Paper {
  const char* name;
  double width, height;
};
constexpr Paper kPapers[] = {
    {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}};

// Bounds that keep a document's numbers sensible; a layout outside them is refused, not drawn.
constexpr double kMaxLength = 2000;  // mm
constexpr double kMinPage = 20;
constexpr double kMaxFontSize = 400;  // pt
constexpr size_t kMaxBands = 1000;
constexpr size_t kMaxElements = 5000;  // in one band
constexpr size_t kMaxSections = 200;

[[noreturn]] void Fail(const std::string& message) { throw ELayoutError(message); }

void CheckLength(double v, double low, const std::string& what) {
  if (!std::isfinite(v) || v < low || v > kMaxLength)
    Fail("The " + what + " (" + rtl::FloatToStr(v) + " mm) is outside " + rtl::FloatToStr(low) + " to " +
         rtl::FloatToStr(kMaxLength) + " mm.");
}

std::string BandWhat(const Band& b) {
  return b.name.empty() ? std::string("a ") + BandKindName(b.kind) + " band" : "band \"" + b.name + "\"";
}

void CheckElement(const Element& e, const std::string& where) {
  std::string what = (e.name.empty() ? std::string("an element") : "element \"" + e.name + "\"") + " of " + where;
  CheckLength(e.x, -kMaxLength, "left of " + what);
  CheckLength(e.y, -kMaxLength, "top of " + what);
  if (e.kind == ElementKind::Line) {
    CheckLength(e.width, -kMaxLength, "width of " + what);
    CheckLength(e.height, -kMaxLength, "height of " + what);
  } else {
    CheckLength(e.width, 0, "width of " + what);
    CheckLength(e.height, 0, "height of " + what);
  }
  if (!std::isfinite(e.font.size) || e.font.size < 1 || e.font.size > kMaxFontSize)
    Fail("The font size of " + what + " must lie between 1 and 400 points.");
  CheckLength(e.frame.width, 0, "frame width of " + what);
  CheckLength(e.lineWidth, 0, "line width of " + what);
  CheckLength(e.radius, 0, "corner radius of " + what);
  bool needsField = e.kind == ElementKind::DataText;
  if (needsField && e.field.empty()) Fail("The data text " + what + " names no field.");
  if (!e.field.empty() && !IsFieldRef(e.field))
    Fail("The field name \"" + e.field + "\" of " + what + " is not a field name.");
}

void CheckData(const DataSpec& d, const std::vector<Parameter>& params, const std::string& where) {
  if (d.Empty()) {
    if (!d.joins.empty() || !d.where.empty() || !d.order.empty())
      Fail("The data of " + where + " has conditions, joins or an order but no table.");
    return;
  }
  auto table = [&](const std::string& t) {
    if (!IsTableName(t)) Fail("The table name \"" + t + "\" of " + where + " is not a table name.");
  };
  auto field = [&](const std::string& f) {
    if (!IsFieldRef(f)) Fail("The field name \"" + f + "\" of " + where + " is not a field name.");
  };
  auto op = [&](const std::string& o) {
    if (!IsComparison(o)) Fail("The comparison \"" + o + "\" of " + where + " is not one of =, <>, <, <=, >, >=.");
  };
  table(d.table);
  for (const Join& j : d.joins) {
    table(j.table);
    if (j.on.empty()) Fail("The join of table \"" + j.table + "\" in " + where + " compares no fields.");
    for (const JoinOn& o : j.on) field(o.left), field(o.right), op(o.op);
  }
  for (const Condition& c : d.where) {
    field(c.field), op(c.op);
    if (!c.param.empty()) {
      bool declared = std::any_of(params.begin(), params.end(),
                                  [&](const Parameter& p) { return SameName(p.name, c.param); });
      if (!declared)
        Fail("The condition on \"" + c.field + "\" in " + where + " uses the parameter \"" + c.param +
             "\", which the layout does not declare.");
    } else if (db::VarIsNull(c.value)) {
      Fail("The condition on \"" + c.field + "\" in " + where + " has neither a parameter nor a value.");
    }
  }
  for (const OrderBy& o : d.order) field(o.field);
  for (const std::string& f : d.fields) field(f);
}

void CheckBands(const std::vector<Band>& bands, bool pageBandsAllowed, const std::string& where,
                std::set<std::string>& names) {
  if (bands.size() > kMaxBands) Fail("The " + where + " has more than 1000 bands.");
  for (const Band& b : bands) {
    std::string what = BandWhat(b) + " of " + where;
    if (!pageBandsAllowed && (b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter))
      Fail("The " + what + " is a page band; only the layout itself has page headers and footers.");
    CheckLength(b.height, 0, "height of " + what);
    bool grouped = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter;
    if (grouped && b.group.empty()) Fail("The group " + what + " names no field to group on.");
    if (grouped && !IsFieldRef(b.group))
      Fail("The group field \"" + b.group + "\" of " + what + " is not a field name.");
    if (!b.name.empty() && !names.insert(Lower(b.name)).second) Fail("Two bands are named \"" + b.name + "\".");
    if (b.elements.size() > kMaxElements) Fail("The " + what + " has more than 5000 elements.");
    for (const Element& e : b.elements) CheckElement(e, what);
  }
}

template <class Bands>
auto* FindIn(Bands& bands, const std::string& name) {
  for (auto& b : bands)
    if (!name.empty() && SameName(b.name, name)) return &b;
  return static_cast<decltype(&bands[0])>(nullptr);
}

}  // namespace

double PageSetup::PageWidth() const {
  double w = width, h = height;
  for (const Paper& p : kPapers)
    if (SameName(paper, p.name)) w = p.width, h = p.height;
  return orientation == Orientation::Portrait ? w : h;
}

double PageSetup::PageHeight() const {
  double w = width, h = height;
  for (const Paper& p : kPapers)
    if (SameName(paper, p.name)) w = p.width, h = p.height;
  return orientation == Orientation::Portrait ? h : w;
}

Band* Layout::FindBand(const std::string& name) { return const_cast<Band*>(std::as_const(*this).FindBand(name)); }

const Band* Layout::FindBand(const std::string& name) const {
  if (const Band* b = FindIn(bands, name)) return b;
  for (const Section& s : sections)
    if (const Band* b = FindIn(s.bands, name)) return b;
  return nullptr;
}

Section* Layout::FindSection(const std::string& name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const Section* Layout::FindSection(const std::string& name) const { return FindIn(sections, name); }

bool Layout::SetVisible(const std::string& name, bool visible) {
  if (Band* b = FindBand(name)) return b->visible = visible, true;
  if (Section* s = FindSection(name)) return s->visible = visible, true;
  return false;
}

void Layout::AttachBand(Band band, const std::string& section) {
  Layout trial = *this;
  std::vector<Band>* target = &trial.bands;
  if (!section.empty()) {
    Section* s = trial.FindSection(section);
    if (!s) throw ELayoutError("The layout has no section \"" + section + "\" to attach a band to.");
    target = &s->bands;
  }
  target->push_back(std::move(band));
  Validate(trial);
  *this = std::move(trial);
}

std::optional<Band> Layout::DetachBand(const std::string& name) {
  auto take = [&](std::vector<Band>& list) -> std::optional<Band> {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (!name.empty() && SameName(it->name, name)) {
        Band b = std::move(*it);
        list.erase(it);
        return b;
      }
    return std::nullopt;
  };
  if (auto b = take(bands)) return b;
  for (Section& s : sections)
    if (auto b = take(s.bands)) return b;
  return std::nullopt;
}

void Validate(const Layout& layout) {
  const PageSetup& p = layout.page;
  bool known = SameName(p.paper, "Custom");
  for (const Paper& paper : kPapers) known = known || SameName(p.paper, paper.name);
  if (!known) Fail("The paper \"" + p.paper + "\" is not one of A3, A4, A5, Letter, Legal or Custom.");
  CheckLength(p.width, kMinPage, "paper width");
  CheckLength(p.height, kMinPage, "paper height");
  for (double m : {p.marginLeft, p.marginTop, p.marginRight, p.marginBottom}) CheckLength(m, 0, "page margin");
  if (p.marginLeft + p.marginRight > p.PageWidth() - 10 || p.marginTop + p.marginBottom > p.PageHeight() - 10)
    Fail("The page margins leave less than 10 mm of the page to print on.");
  for (const Parameter& param : layout.parameters)
    if (!IsIdentifier(param.name)) Fail("The parameter name \"" + param.name + "\" is not a name.");
  if (layout.sections.size() > kMaxSections) Fail("The layout has more than 200 sections.");

  std::set<std::string> names;
  CheckData(layout.data, layout.parameters, "the report");
  CheckBands(layout.bands, true, "the report", names);
  std::set<std::string> sectionNames;
  for (const Section& s : layout.sections) {
    if (s.name.empty()) Fail("A section of the layout has no name.");
    if (!sectionNames.insert(Lower(s.name)).second) Fail("Two sections are named \"" + s.name + "\".");
    std::string where = "section \"" + s.name + "\"";
    CheckData(s.data, layout.parameters, where);
    CheckBands(s.bands, false, where, names);
  }
}

std::vector<std::string> FieldsRead(const DataSpec& data, const std::vector<Band>& bands) {
  std::vector<std::string> out;
  auto add = [&](const std::string& f) {
    for (const std::string& o : out)
      if (SameName(o, f)) return;
    out.push_back(f);
  };
  for (const Band& b : bands) {
    if (!b.group.empty()) add(b.group);
    for (const Element& e : b.elements)
      if (!e.field.empty()) add(e.field);
  }
  for (const OrderBy& o : data.order) add(o.field);
  for (const Condition& c : data.where) add(c.field);
  for (const std::string& f : data.fields) add(f);
  return out;
}

}  // namespace report
