/*
 * Turns a screen's stored markup into plain text and serves it through a display without a window.
 * SetScreen and AppendScreen convert into one text buffer, ReplacePlain edits that buffer by byte
 * offset, and Show records it with the current mode before choosing the press to return.
 */
#include "frontend/expert/rules/display.h"

#include <cctype>

namespace expert {

namespace {

// "/P" and "p class=x" both give "p", and "br/" gives "br", so opening, closing and attributed
// tags compare by one name.
std::string LowerTag(const std::string& tag) {
  std::string name;
  for (char c : tag) {
    if (c == '/' && name.empty()) continue;
    if (!std::isalnum(static_cast<unsigned char>(c))) break;
    name += char(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

}  // namespace

std::string PlainOfHtml(const std::string& html) {
  std::string out;
  bool started = false;  // a block before the first text makes no line
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t end = html.find('>', i);
      if (end == std::string::npos) break;
      const std::string tag = html.substr(i + 1, end - i - 1);
      const std::string name = LowerTag(tag);
      const bool closing = !tag.empty() && tag[0] == '/';
      // A br breaks even before any text, a block tag only on opening and after text:
      // "<p>a</p><p>b</p>" gives "a", a line end, "b".
      if (name == "br" || ((name == "p" || name == "div" || name == "li" || name == "tr" || name == "h1" ||
                            name == "h2" || name == "h3") &&
                           !closing && started))
        out += "\n";
      // The first cell of a row follows a line end or nothing and gets no tab, so tabs only
      // separate cells.
      if ((name == "td" || name == "th") && !closing && !out.empty() && out.back() != '\n') out += "\t";
      if (name == "style" || name == "head") {
        const std::size_t close = html.find("</" + name, end);
        i = close == std::string::npos ? html.size() : html.find('>', close) + 1;
        continue;
      }
      i = end + 1;
      continue;
    }
    if (c == '&') {
      const std::size_t end = html.find(';', i);
      const std::string entity = end == std::string::npos ? "" : html.substr(i + 1, end - i - 1);
      const char* text = entity == "amp"    ? "&"
                         : entity == "lt"   ? "<"
                         : entity == "gt"   ? ">"
                         : entity == "quot" ? "\""
                         : entity == "nbsp" ? " "
                         : entity == "#39"  ? "'"
                                            : nullptr;
      // An entity not in the list falls through, and its ampersand is copied as an ordinary
      // character.
      if (text) {
        out += text;
        started = true;
        i = end + 1;
        continue;
      }
    }
    // Line ends in the source count as one space: "a\r\nb" gives "a b".
    if (c == '\n' || c == '\r') {
      if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
      ++i;
      continue;
    }
    out += c;
    started = true;
    ++i;
  }
  return out;
}

void TPlainDisplay::SetScreen(const std::string& html) { text_ = PlainOfHtml(html); }

void TPlainDisplay::AppendScreen(const std::string& html) { text_ += PlainOfHtml(html); }

void TPlainDisplay::ReplacePlain(std::size_t pos, std::size_t length, const std::string& text) {
  text_.replace(pos, length, text);
}

TPress TPlainDisplay::Show() {
  // Recorded before respond is called, so the callback already finds the current screen in shown.
  shown.push_back({mode_, text_});
  if (respond) return respond(mode_, text_);
  if (script.empty()) return mode_ == TFormMode::Recommend ? TPress::Yes : TPress::Next;
  const TPress p = script.front();
  script.pop_front();
  return p;
}

}  // namespace expert
