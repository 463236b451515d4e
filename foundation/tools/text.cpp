#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "foundation/tools/text_detail.h"
#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace tools {

namespace detail {

int Pos(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  auto p = s.find(sub);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

}  // namespace detail

using detail::Pos;

namespace {

// The class library's default hexadecimal display prefix.
const char* const HexDisplayPrefix = "$";

bool IsWhite(char c) { return c == ' ' || c == '\t'; }

// The guards of Replace and ReplaceAll: a lone blank or a lone byte 0 stands for "no text" to callers,
// so it is never edited.
bool ReplaceSkips(const std::string& s, const std::string& oldText, const std::string& newText) {
  return s == " " || s == std::string(1, '\0') || oldText == newText || Pos(oldText, s) == 0;
}

template <class Pred>
void StripLeadingIf(std::string& s, Pred drop) {
  std::size_t n = 0;
  while (s.size() - n > 1 && drop(s[n])) ++n;
  s.erase(0, n);
}

template <class Pred>
void StripTrailingIf(std::string& s, Pred drop) {
  std::size_t n = s.size();
  while (n > 1 && drop(s[n - 1])) --n;
  s.resize(n);
}

}  // namespace

std::string CopyFT(const std::string& s, int from, int to) {
  std::int64_t count = std::int64_t{to} - from + 1;
  if (from < 1) from = 1;
  if (count <= 0 || from > static_cast<std::int64_t>(s.size())) return {};
  return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

std::string Before(const std::string& sub, const std::string& s) {
  int p = Pos(sub, s);
  return p > 0 ? s.substr(0, static_cast<std::size_t>(p - 1)) : std::string();
}

std::string After(const std::string& sub, const std::string& s) {
  int p = Pos(sub, s);
  return p > 0 ? s.substr(static_cast<std::size_t>(p - 1) + sub.size()) : std::string();
}

bool Contains(const std::string& sub, const std::string& s) { return Pos(sub, s) > 0; }

bool ContainsNoCase(const std::string& sub, const std::string& s) {
  return Contains(rtl::UpperCase(sub), rtl::UpperCase(s));
}

bool EqualNoCase(const std::string& a, const std::string& b) { return rtl::UpperCase(a) == rtl::UpperCase(b); }

bool precedes(const std::string& a, const std::string& b, const std::string& s) {
  int pa = Pos(a, s), pb = Pos(b, s);
  if (pa > 32767 || pb > 32767) throw rtl::ERangeError("Range check error");
  return pa > 0 && (pb == 0 || pa < pb);
}

void Replace(std::string& s, const std::string& oldText, const std::string& newText) {
  if (ReplaceSkips(s, oldText, newText)) return;
  s.replace(static_cast<std::size_t>(Pos(oldText, s) - 1), oldText.size(), newText);
}

void ReplaceAll(std::string& s, const std::string& oldText, const std::string& newText) {
  if (ReplaceSkips(s, oldText, newText)) return;
  if (Pos(oldText, newText) > 0) {
    // Searching from the start again would never end; replace left to right past each new text.
    for (auto p = s.find(oldText); p != std::string::npos; p = s.find(oldText, p + newText.size()))
      s.replace(p, oldText.size(), newText);
    return;
  }
  for (int p = Pos(oldText, s); p > 0; p = Pos(oldText, s))
    s.replace(static_cast<std::size_t>(p - 1), oldText.size(), newText);
}

std::string Remove(const std::string& s, const std::string& sub) {
  int p = Pos(sub, s);
  if (p == 0) return s;
  std::string r = s;
  r.erase(static_cast<std::size_t>(p - 1), sub.size());
  return r;
}

std::string RemoveAll(const std::string& s, const std::string& sub) {
  std::string r = s;
  while (Contains(sub, r)) r = Remove(r, sub);
  return r;
}

void AppendS(std::string& s, const std::string& t) { s += t; }

bool allblank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

void StripOfLeading(std::string& s, char c) {
  StripLeadingIf(s, [c](char x) { return x == c; });
}

void StripOfTrailing(std::string& s, char c) {
  StripTrailingIf(s, [c](char x) { return x == c; });
}

void StripOf(std::string& s, char c) {
  StripOfLeading(s, c);
  StripOfTrailing(s, c);
}

void StripLeadingWhite(std::string& s) { StripLeadingIf(s, IsWhite); }

void StripTrailingWhite(std::string& s) { StripTrailingIf(s, IsWhite); }

void Strip(std::string& s) {
  StripLeadingWhite(s);
  StripTrailingWhite(s);
  if (s == std::string(1, '\0')) s = " ";
}

std::string StripCopy(const std::string& s) {
  std::string r = s;
  Strip(r);
  return r;
}

std::string AddrtoHexStr(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%06" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
  return std::string(HexDisplayPrefix) + text;
}

void ShowBoolMessage(const std::string& label, bool b) { dialogs::ShowMessage(label + (b ? "=true" : "=false")); }

std::vector<std::string> SplitDelimited(const std::string& line, char separator) {
  std::vector<std::string> out;
  std::string field;
  bool outside = true;
  char previous = 0;
  auto end = [&] {
    if (!field.empty() || separator != ' ') out.push_back(field);
    field.clear();
  };
  for (char ch : line) {
    if (previous == '"') outside = !outside;
    previous = ch;
    if (outside && (ch == separator || (separator == ' ' && ch == '\t')))
      end();
    else
      field += ch;
  }
  end();
  return out;
}

}  // namespace tools
