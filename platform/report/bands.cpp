#include "platform/report/bands.h"

#include <unordered_map>

#include "platform/report/names.h"
#include "platform/report/value_text.h"
#include "platform/rtl/numtext.h"

namespace report {

namespace {

bool IsNumber(db::FieldType t) {
  using T = db::FieldType;
  return t == T::Short || t == T::Long || t == T::Word || t == T::Number || t == T::Money || t == T::BCD ||
         t == T::AutoInc;
}

bool IsDate(db::FieldType t) {
  return t == db::FieldType::Date || t == db::FieldType::Time || t == db::FieldType::Timestamp;
}

}  // namespace

struct BandStream::Scope {
  struct Group {
    db::Field* key = nullptr;
    std::vector<const Band*> headers, footers;
    db::Variant value;
  };
  const Section* section = nullptr;
  db::Dataset* data = nullptr;  // null: nothing to read
  bool rows = false;            // runs over data's rows; otherwise prints once
  std::vector<Group> groups;
  std::vector<const Band*> titles, details, summaries;
  std::unordered_map<const Element*, db::Field*> fields;
  enum Phase { Title, Rows, Summary } phase = Title;
  bool started = false;
  bool needNext = false;
  bool newPagePending = false;
};

BandStream::BandStream(const Layout& layout, const ReportRun& run)
    : layout_(layout), run_(run), printedAt_(run.printedAt != 0 ? run.printedAt : rtl::Now()) {
  Validate(layout);
  AliasCatalogue aliasCatalogue(run.alias);
  const Catalogue& catalogue = run.catalogue ? *run.catalogue : aliasCatalogue;

  auto given = [&](db::Dataset* d) {
    if (d) restorer_.Take(*d);
    return d;
  };
  auto build = [&](const DataSpec& spec, const Section* section) -> db::Dataset* {
    owned_.push_back(OpenData(spec, ScopeFields(layout, section), catalogue, run.alias, layout.parameters, run.params));
    return owned_.back().get();
  };

  auto makeScope = [&](const Section* section, const std::vector<Band>& bands, db::Dataset* data, bool rows) {
    auto s = std::make_unique<Scope>();
    s->section = section;
    s->data = data;
    s->rows = rows;
    s->newPagePending = section && section->newPage;
    for (const Band& b : bands) {
      switch (b.kind) {
        case BandKind::Title: s->titles.push_back(&b); break;
        case BandKind::Detail: s->details.push_back(&b); break;
        case BandKind::Summary: s->summaries.push_back(&b); break;
        case BandKind::GroupHeader:
        case BandKind::GroupFooter: {
          if (!rows) break;  // a scope printed once has no groups
          db::Field* key = FindDataField(*data, b.group);
          if (!key) throw ELayoutError("The report's data has no field \"" + b.group + "\" to group on.");
          Scope::Group* g = nullptr;
          for (Scope::Group& have : s->groups)
            if (have.key == key) g = &have;
          if (!g) g = &s->groups.emplace_back(), g->key = key;
          (b.kind == BandKind::GroupHeader ? g->headers : g->footers).push_back(&b);
          break;
        }
        case BandKind::PageHeader:
        case BandKind::PageFooter: break;
      }
      for (const Element& e : b.elements) {
        if (e.field.empty()) continue;
        if (!data) throw ELayoutError("The report has no data to read the field \"" + e.field + "\" from.");
        db::Field* f = FindDataField(*data, e.field);
        if (!f) throw ELayoutError("The report's data has no field \"" + e.field + "\".");
        s->fields[&e] = f;
      }
    }
    scopes_.push_back(std::move(s));
  };

  db::Dataset* main = given(run.data);
  if (!main && !layout.data.Empty()) main = build(layout.data, nullptr);
  makeScope(nullptr, layout.bands, main, main != nullptr);
  if (main) main->First();  // the first page's header shows the first row too
  for (const Section& sec : layout.sections) {
    if (!sec.visible) continue;
    auto it = run.sectionData.find(sec.name);
    db::Dataset* d = it != run.sectionData.end() ? given(it->second) : nullptr;
    if (!d && !sec.data.Empty()) d = build(sec.data, &sec);
    // A section without data of its own reads the main data's row as it stands.
    makeScope(&sec, sec.bands, d ? d : main, d != nullptr);
  }
  // The main scope's summary prints after the sections.
  if (scopes_.size() > 1) {
    auto tail = std::make_unique<Scope>();
    tail->data = main;
    tail->fields = scopes_[0]->fields;
    tail->summaries = std::move(scopes_[0]->summaries);
    scopes_[0]->summaries.clear();
    tail->phase = Scope::Summary;
    scopes_.push_back(std::move(tail));
  }
}

BandStream::~BandStream() = default;

void BandStream::Restorer::Take(db::Dataset& d) {
  bool opened = !d.Active();
  if (opened) d.Open();
  entries_.push_back({&d, d.IsEmpty() ? 0 : d.GetBookmark(), opened});
  d.DisableControls();
}

BandStream::Restorer::~Restorer() {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    try {
      it->data->EnableControls();
      if (it->opened)
        it->data->Close();
      else if (it->bookmark != 0 && it->data->BookmarkValid(it->bookmark))
        it->data->GotoBookmark(it->bookmark);
    } catch (...) {
      // Leaving the caller's cursor elsewhere is no reason to fail the report.
    }
  }
}

bool BandStream::Next(BandOccurrence& out) {
  while (pending_.empty())
    if (!Advance()) return false;
  out = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

std::optional<BandOccurrence> BandStream::PageBand(const Band& band) {
  if (!band.visible) return std::nullopt;
  return Make(*scopes_.front(), band);
}

bool BandStream::Advance() {
  if (current_ >= scopes_.size()) return false;
  Scope& s = *scopes_[current_];
  switch (s.phase) {
    case Scope::Title:
      // The title, like the first detail, shows the first row.
      if (s.rows) s.data->First();
      for (const Band* b : s.titles) Emit(s, *b, pending_);
      s.phase = Scope::Rows;
      return true;
    case Scope::Rows: {
      if (!s.rows) {
        for (const Band* b : s.details) Emit(s, *b, pending_);
        s.phase = Scope::Summary;
        return true;
      }
      if (s.needNext) s.data->Next(), s.needNext = false;
      if (s.data->Eof()) {
        s.phase = Scope::Summary;
        return true;
      }
      size_t changed = s.groups.size();
      for (size_t i = 0; i < s.groups.size(); ++i)
        if (!s.started || s.groups[i].key->Value() != s.groups[i].value) {
          changed = i;
          break;
        }
      for (size_t i = changed; i < s.groups.size(); ++i) {
        s.groups[i].value = s.groups[i].key->Value();
        for (const Band* b : s.groups[i].headers) Emit(s, *b, pending_);
      }
      for (const Band* b : s.details) Emit(s, *b, pending_);
      // Groups that end with this row close now, on this row's values, innermost first.
      if (!s.groups.empty()) {
        size_t closing = s.groups.size();
        int recNo = s.data->RecNo();
        if (recNo >= s.data->RecordCount()) {
          closing = 0;
        } else {
          s.data->PeekRecord(recNo + 1, [&] {
            for (size_t i = 0; i < s.groups.size(); ++i)
              if (s.groups[i].key->Value() != s.groups[i].value) {
                closing = i;
                break;
              }
          });
        }
        for (size_t i = s.groups.size(); i-- > closing;)
          for (const Band* b : s.groups[i].footers) Emit(s, *b, pending_);
      }
      s.started = true;
      s.needNext = true;
      return true;
    }
    case Scope::Summary:
      for (const Band* b : s.summaries) Emit(s, *b, pending_);
      ++current_;
      return true;
  }
  return false;
}

void BandStream::Emit(Scope& s, const Band& band, std::deque<BandOccurrence>& into) {
  if (!band.visible) return;
  if (std::optional<BandOccurrence> o = Make(s, band)) {
    if (s.newPagePending) o->newPage = true, s.newPagePending = false;
    into.push_back(std::move(*o));
  }
}

std::optional<BandOccurrence> BandStream::Make(Scope& s, const Band& band) {
  BandEvent be{band, s.section, s.data};
  if (run_.beforeBand) run_.beforeBand(be);
  if (!be.print) return std::nullopt;
  BandOccurrence o;
  o.band = &band;
  o.section = s.section;
  o.data = s.data;
  o.values.reserve(band.elements.size());
  for (const Element& e : band.elements) {
    ElementValue v;
    v.element = &e;
    v.visible = e.visible;
    auto f = s.fields.find(&e);
    db::Field* field = f == s.fields.end() ? nullptr : f->second;
    switch (e.kind) {
      case ElementKind::Label: v.text = e.text; break;
      case ElementKind::DataText:
        if (field && !field->IsNull()) {
          db::FieldType t = field->DataType();
          // A field whose text a handler makes is not exported as its number.
          if (IsNumber(t) && !field->OnGetText) v.number = field->AsFloat();
          if (!e.format.empty() && IsNumber(t))
            v.text = rtl::FormatFloat(e.format, field->AsFloat());
          else if (!e.format.empty() && IsDate(t))
            v.text = FormatDateTimeText(e.format, field->AsDateTime());
          else
            v.text = field->DisplayText();
        }
        break;
      case ElementKind::SystemValue:
        v.text = e.text;
        switch (e.system) {
          case SystemKind::PageNumber:
          case SystemKind::PageCount:
          case SystemKind::PageOfPages: v.pageValue = true; break;
          case SystemKind::Date:
            v.text += e.format.empty() ? rtl::DateToStr(printedAt_) : FormatDateTimeText(e.format, printedAt_);
            break;
          case SystemKind::Time:
            v.text += e.format.empty() ? rtl::TimeToStr(printedAt_) : FormatDateTimeText(e.format, printedAt_);
            break;
          case SystemKind::DateTime:
            v.text += e.format.empty() ? rtl::DateToStr(printedAt_) + " " + rtl::TimeToStr(printedAt_)
                                       : FormatDateTimeText(e.format, printedAt_);
            break;
          case SystemKind::ReportName: v.text += layout_.name; break;
        }
        break;
      case ElementKind::RichText: v.text = field ? field->AsString() : e.text; break;
      case ElementKind::Image: v.data = field ? field->AsString() : e.data; break;
      case ElementKind::Chart: v.data = e.data; break;
      case ElementKind::Line:
      case ElementKind::Box: break;
    }
    if (run_.beforeElement) {
      ElementEvent ee{e, band, s.data, v.visible, v.text};
      run_.beforeElement(ee);
      if (ee.text != v.text) v.number.reset();
      v.visible = ee.visible;
      v.text = std::move(ee.text);
    }
    o.values.push_back(std::move(v));
  }
  return o;
}

}  // namespace report
