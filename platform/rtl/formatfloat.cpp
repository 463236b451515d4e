// FormatFloat: number text by a format string of up to three sections.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rtl/float_decimal.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/numtext.h"

namespace rtl {

namespace {

using detail::FloatRec;

bool IsQuote(char c) { return c == '\'' || c == '"'; }
bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// Index just past the quoted text that starts at i (an unclosed quote runs to the end).
std::size_t SkipQuoted(std::string_view s, std::size_t i) {
  std::size_t close = s.find(s[i], i + 1);
  return close == std::string_view::npos ? s.size() : close + 1;
}

// The text inside the quotes that start at i.
std::string_view Quoted(std::string_view s, std::size_t i) {
  std::size_t close = s.find(s[i], i + 1);
  return s.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
}

std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0, i = 0;
  while (i < format.size()) {
    if (IsQuote(format[i])) {
      i = SkipQuoted(format, i);
    } else if (format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// What one section asks for; positions count placeholders, not characters.
struct Layout {
  int intPlaceholders = 0;
  int firstIntZero = -1;  // index of the first '0' before the point: from it on every digit shows
  int decPlaceholders = 0;
  int lastDecZero = 0;  // decimals up to here show even when zero
  bool thousands = false;
  bool scientific = false;
  std::size_t exponentAt = 0;  // the 'E' or 'e'
  int exponentZeros = 0;       // least number of exponent digits (up to four)
};

Layout Analyse(std::string_view section) {
  Layout l;
  bool point = false;
  for (std::size_t i = 0; i < section.size();) {
    char c = section[i];
    if (IsQuote(c)) {
      i = SkipQuoted(section, i);
      continue;
    }
    if ((c == 'E' || c == 'e') && i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-')) {
      l.scientific = true;
      l.exponentAt = i;
      for (std::size_t j = i + 2; j < section.size() && section[j] == '0' && l.exponentZeros < 4; ++j)
        ++l.exponentZeros;
      break;
    }
    if (c == '.') {
      point = true;
    } else if (c == ',') {
      l.thousands = true;
    } else if (IsPlaceholder(c)) {
      if (point) {
        ++l.decPlaceholders;
        if (c == '0') l.lastDecZero = l.decPlaceholders;
      } else {
        if (c == '0' && l.firstIntZero < 0) l.firstIntZero = l.intPlaceholders;
        ++l.intPlaceholders;
      }
    }
    ++i;
  }
  return l;
}

std::string TrimDecimals(std::string decimals, int keep) {
  while (static_cast<int>(decimals.size()) > keep && decimals.back() == '0') decimals.pop_back();
  return decimals;
}

// Writes the section with the digits filled in: whole holds the digits before the point (at least the
// forced ones), decimals those after it, exponent the exponent part when scientific.
std::string Render(std::string_view section, const Layout& l, const std::string& whole, const std::string& decimals,
                   const std::string& exponent, bool minus) {
  std::string out;
  bool signDone = !minus, point = false;
  int intSeen = 0, decSeen = 0;
  auto sign = [&] {
    if (!signDone) out += '-';
    signDone = true;
  };
  auto putWhole = [&](std::size_t from, std::size_t to) {  // digits [from, to) of whole
    for (std::size_t k = from; k < to; ++k) {
      out += whole[k];
      std::size_t right = whole.size() - k - 1;  // digits still to come
      if (l.thousands && !l.scientific && right > 0 && right % 3 == 0) out += FormatSettings.ThousandSeparator;
    }
  };
  std::size_t end = l.scientific ? l.exponentAt : section.size();
  for (std::size_t i = 0; i < end;) {
    char c = section[i];
    if (IsQuote(c)) {
      out += Quoted(section, i);
      i = SkipQuoted(section, i);
      continue;
    }
    if (IsPlaceholder(c) && !point) {
      sign();
      // The first placeholder takes every digit beyond the placeholders as well.
      std::size_t fromRight = static_cast<std::size_t>(l.intPlaceholders - intSeen);
      if (intSeen == 0)
        putWhole(0, whole.size() >= fromRight ? whole.size() - fromRight + 1 : 0);
      else if (whole.size() >= fromRight)
        putWhole(whole.size() - fromRight, whole.size() - fromRight + 1);
      ++intSeen;
    } else if (IsPlaceholder(c)) {
      sign();
      if (decSeen < static_cast<int>(decimals.size())) out += decimals[static_cast<std::size_t>(decSeen)];
      ++decSeen;
    } else if (c == '.') {
      if (!point) {
        sign();
        if (l.intPlaceholders == 0) putWhole(0, whole.size());
        if (!decimals.empty()) out += FormatSettings.DecimalSeparator;
      }
      point = true;
    } else if (c != ',') {
      out += c;
    }
    ++i;
  }
  if (l.scientific) {
    out += section[l.exponentAt];
    out += exponent;
    // What follows the exponent's digits is text again.
    std::size_t rest = l.exponentAt + 2 + static_cast<std::size_t>(l.exponentZeros);
    for (std::size_t i = rest; i < section.size();) {
      if (IsQuote(section[i])) {
        out += Quoted(section, i);
        i = SkipQuoted(section, i);
      } else {
        if (!IsPlaceholder(section[i])) out += section[i];
        ++i;
      }
    }
  }
  return out;
}

std::string FixedSection(std::string_view section, const Layout& l, double value, bool minus) {
  FloatRec r = detail::FloatToDecimal(value, 18, l.decPlaceholders);
  if (r.exponent > 18) return FloatToStrF(value, TFloatFormat::General, 15, 0);
  const std::string& d = r.digits;
  std::string whole;
  if (r.exponent > 0) {
    auto e = static_cast<std::size_t>(r.exponent);
    whole = d.substr(0, e) + std::string(e > d.size() ? e - d.size() : 0, '0');
  }
  int forced = l.firstIntZero < 0 ? 0 : l.intPlaceholders - l.firstIntZero;
  if (static_cast<int>(whole.size()) < forced) whole.insert(0, static_cast<std::size_t>(forced) - whole.size(), '0');
  std::string decimals;
  for (int i = 0; i < l.decPlaceholders; ++i) {
    int at = r.exponent + i;
    decimals += at >= 0 && at < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(at)] : '0';
  }
  return Render(section, l, whole, TrimDecimals(decimals, l.lastDecZero), "", minus);
}

std::string ScientificSection(std::string_view section, const Layout& l, double value, bool minus) {
  int digits = std::max(1, l.intPlaceholders + l.decPlaceholders);
  FloatRec r = detail::FloatToDecimal(value, digits, 9999);
  std::string d = r.digits;
  d.resize(static_cast<std::size_t>(digits), '0');
  // In exponent form every place before the point shows a digit.
  auto intCount = static_cast<std::size_t>(l.intPlaceholders);
  std::string whole = d.substr(0, intCount);
  std::string decimals = TrimDecimals(d.substr(intCount), l.lastDecZero);
  int e = r.digits.empty() ? 0 : r.exponent - l.intPlaceholders;
  std::string n = std::to_string(std::abs(e));
  if (static_cast<int>(n.size()) < l.exponentZeros)
    n.insert(0, static_cast<std::size_t>(l.exponentZeros) - n.size(), '0');
  std::string exponent = (e < 0 ? "-" : section[l.exponentAt + 1] == '+' ? "+" : "") + n;
  return Render(section, l, whole, decimals, exponent, minus);
}

}  // namespace

std::string FormatFloat(std::string_view format, double value) {
  std::string special = detail::SpecialText(value);
  if (!special.empty()) return special;
  std::vector<std::string_view> sections = Sections(format);
  std::size_t use = 0;
  if (value == 0 && sections.size() >= 3 && !sections[2].empty())
    use = 2;
  else if (value < 0 && sections.size() >= 2 && !sections[1].empty())
    use = 1;
  std::string_view section = sections[use];
  if (section.empty()) return FloatToStr(value);
  // A section of its own writes a negative value without the sign: the section's text says it.
  bool minus = value < 0 && use == 0;
  Layout l = Analyse(section);
  double magnitude = std::fabs(value);
  return l.scientific ? ScientificSection(section, l, magnitude, minus) : FixedSection(section, l, magnitude, minus);
}

}  // namespace rtl
