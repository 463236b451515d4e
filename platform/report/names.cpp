#include "platform/report/names.h"

#include <cctype>

namespace report {

namespace {

template <class E>
struct Word {
  E value;
  const char* name;
};

constexpr Word<BandKind> kBandKinds[] = {
    {BandKind::Title, "title"},          {BandKind::PageHeader, "pageHeader"},   {BandKind::GroupHeader, "groupHeader"},
    {BandKind::Detail, "detail"},        {BandKind::GroupFooter, "groupFooter"}, {BandKind::Summary, "summary"},
    {BandKind::PageFooter, "pageFooter"}};
constexpr Word<ElementKind> kElementKinds[] = {
    {ElementKind::Label, "label"}, {ElementKind::DataText, "dataText"}, {ElementKind::SystemValue, "systemValue"},
    {ElementKind::Line, "line"},   {ElementKind::Box, "box"},           {ElementKind::RichText, "richText"},
    {ElementKind::Image, "image"}, {ElementKind::Chart, "chart"}};
constexpr Word<SystemKind> kSystemKinds[] = {{SystemKind::PageNumber, "page"},
                                             {SystemKind::PageCount, "pages"},
                                             {SystemKind::PageOfPages, "pageOfPages"},
                                             {SystemKind::Date, "date"},
                                             {SystemKind::Time, "time"},
                                             {SystemKind::DateTime, "dateTime"},
                                             {SystemKind::ReportName, "reportName"}};
constexpr Word<PageRule> kPageRules[] = {{PageRule::Every, "every"},
                                         {PageRule::FirstOnly, "firstOnly"},
                                         {PageRule::LastOnly, "lastOnly"},
                                         {PageRule::NotFirst, "notFirst"},
                                         {PageRule::NotLast, "notLast"}};
constexpr Word<ParamType> kParamTypes[] = {{ParamType::Integer, "integer"},
                                           {ParamType::Number, "number"},
                                           {ParamType::Text, "text"},
                                           {ParamType::Date, "date"}};

template <class E, size_t N>
const char* NameOf(const Word<E> (&words)[N], E v) {
  for (const auto& w : words)
    if (w.value == v) return w.name;
  return "";
}

template <class E, size_t N>
std::optional<E> ValueOf(const Word<E> (&words)[N], std::string_view s) {
  for (const auto& w : words)
    if (s == w.name) return w.value;
  return std::nullopt;
}

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsIdentifier(std::string_view s) {
  if (s.empty() || s.size() > 128 || !IdentStart(s[0])) return false;
  for (char c : s)
    if (!IdentChar(c)) return false;
  return true;
}

namespace {
bool HasDbExtension(std::string_view s) { return s.size() > 3 && SameName(s.substr(s.size() - 3), ".db"); }
}  // namespace

bool IsTableName(std::string_view s) { return IsIdentifier(HasDbExtension(s) ? s.substr(0, s.size() - 3) : s); }

bool IsFieldRef(std::string_view s) {
  std::string t, f;
  SplitFieldRef(s, t, f);
  return IsIdentifier(f) && (t.empty() || IsTableName(t));
}

bool IsComparison(std::string_view op) {
  return op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

std::string TableKey(std::string_view table) {
  return Lower(std::string(HasDbExtension(table) ? table.substr(0, table.size() - 3) : table));
}

void SplitFieldRef(std::string_view ref, std::string& table, std::string& field) {
  size_t dot = ref.rfind('.');
  if (dot == std::string_view::npos) {
    table.clear();
    field = std::string(ref);
  } else {
    table = std::string(ref.substr(0, dot));
    field = std::string(ref.substr(dot + 1));
  }
}

const char* BandKindName(BandKind k) { return NameOf(kBandKinds, k); }
const char* ElementKindName(ElementKind k) { return NameOf(kElementKinds, k); }
const char* SystemKindName(SystemKind k) { return NameOf(kSystemKinds, k); }
const char* PageRuleName(PageRule r) { return NameOf(kPageRules, r); }
const char* ParamTypeName(ParamType t) { return NameOf(kParamTypes, t); }
std::optional<BandKind> BandKindFromName(std::string_view s) { return ValueOf(kBandKinds, s); }
std::optional<ElementKind> ElementKindFromName(std::string_view s) { return ValueOf(kElementKinds, s); }
std::optional<SystemKind> SystemKindFromName(std::string_view s) { return ValueOf(kSystemKinds, s); }
std::optional<PageRule> PageRuleFromName(std::string_view s) { return ValueOf(kPageRules, s); }
std::optional<ParamType> ParamTypeFromName(std::string_view s) { return ValueOf(kParamTypes, s); }

}  // namespace report
