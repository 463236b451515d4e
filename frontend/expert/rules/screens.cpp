/*
 * Opens one screen table at a time, looks up and stores its texts by code, and filters HTML tag by
 * tag before it is stored. SelectESScreenTbl has to come first, because lookup, storing and
 * listing all walk the one shared ScreenTbl and move its cursor. Find and SetScreen compare codes
 * in the same trimmed, lower-case form, so they agree on which row a code means. SetScreen passes
 * its text through SanitiseScreenHtml, while Find hands back what the row holds.
 */
#include "frontend/expert/rules/screens.h"
#include "frontend/expert/rules/text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/db/aliases.h"
#include "platform/rtl/strutils.h"

namespace expert {

namespace {}  // namespace

std::string ScreenFolder() {
  return (std::filesystem::path(db::AliasPath("pxwsystem")) / "ES").lexically_normal().string();
}

TScreenTables::TScreenTables() { ScreenTbl.Name = "ScreenTbl"; }

void TScreenTables::SelectESScreenTbl(const std::string& name) {
  ScreenTbl.Close();
  // Set before the open, so SelectedName gives the requested table even when Open raises an error.
  name_ = name;
  ScreenTbl.DatabaseName = "pxwsystem";
  ScreenTbl.TableName = (std::filesystem::path(ScreenFolder()) / name).string();
  ScreenTbl.Open();
}

// Scans the whole table, so the result does not depend on the order of the rows. With codes A10
// and A30 stored, asking for a20 returns false and sets nearest to A30. On a miss html is left as
// the caller passed it.
bool TScreenTables::Find(const std::string& code, std::string& html, std::string& nearest) {
  nearest.clear();
  if (!ScreenTbl.Active()) return false;
  const std::string want = Lower(Trim(code));
  std::string best;
  for (ScreenTbl.First(); !ScreenTbl.Eof(); ScreenTbl.Next()) {
    const std::string id = ScreenTbl.FieldByName("ScreenID").AsString();
    const std::string key = Lower(Trim(id));
    if (key == want) {
      html = ScreenTbl.FieldByName("RichText").AsString();
      return true;
    }
    // best keeps the code as stored, for display, so it has to be normalised again for each
    // comparison.
    if (key > want && (best.empty() || key < Lower(Trim(best)))) best = id;
  }
  nearest = best;
  return false;
}

void TScreenTables::SetScreen(const std::string& code, const std::string& html) {
  const std::string want = Lower(Trim(code));
  bool found = false;
  // The loop must stop on the matching row, because Edit below works on the row under the cursor.
  for (ScreenTbl.First(); !ScreenTbl.Eof(); ScreenTbl.Next())
    if (Lower(Trim(ScreenTbl.FieldByName("ScreenID").AsString())) == want) {
      found = true;
      break;
    }
  if (found)
    ScreenTbl.Edit();
  else {
    ScreenTbl.Append();
    // Only a new row gets its code written; an existing row keeps the spelling it has.
    ScreenTbl.FieldByName("ScreenID").SetAsString(Trim(code));
  }
  ScreenTbl.FieldByName("RichText").SetAsString(SanitiseScreenHtml(html));
  ScreenTbl.Post();
}

std::vector<std::string> TScreenTables::Codes() {
  std::vector<std::string> codes;
  for (ScreenTbl.First(); !ScreenTbl.Eof(); ScreenTbl.Next())
    codes.push_back(ScreenTbl.FieldByName("ScreenID").AsString());
  return codes;
}

std::string SanitiseScreenHtml(const std::string& html) {
  std::string out;
  // Positions found in this copy are used in html and the other way round, so Lower must keep the
  // length unchanged.
  const std::string lower = Lower(html);
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] != '<') {
      out += html[i++];
      continue;
    }
    const std::size_t end = html.find('>', i);
    if (end == std::string::npos) break;  // an unclosed tag is dropped
    std::string name;
    for (std::size_t k = i + 1; k < end && (std::isalnum(static_cast<unsigned char>(lower[k])) || lower[k] == '/'); ++k)
      name += lower[k];
    // A closing tag has its slash in name but not in bare, so one list entry matches both the
    // opening and the closing form.
    const std::string bare = name.empty() || name[0] != '/' ? name : name.substr(1);
    if (bare.empty()) {  // comments, declarations, stray brackets
      i = end + 1;
      continue;
    }
    // Elements whose content is code or outside matter go with everything in them.
    for (const char* skip : {"script", "style", "iframe", "object", "embed", "svg", "math", "template", "noscript"})
      if (bare == skip) {
        // A closing tag met here has no opening tag before it that was skipped, so just the tag
        // goes.
        if (name[0] == '/') {
          i = end + 1;
          goto next;
        }
        const std::size_t close = lower.find(std::string("</") + skip, end);
        i = close == std::string::npos ? html.size() : std::min(html.size(), lower.find('>', close) + 1);
        goto next;
      }
    // For these the tag goes but the text between stays, so a link leaves its caption behind; head
    // and title lose their content too.
    for (const char* drop : {"img", "link", "meta", "base", "form", "input", "button", "a", "head", "title"})
      if (bare == drop) {
        if (bare == "head" || bare == "title") {
          if (name[0] != '/') {
            const std::size_t close = lower.find("</" + bare, end);
            i = close == std::string::npos ? html.size() : std::min(html.size(), lower.find('>', close) + 1);
            goto next;
          }
        }
        i = end + 1;
        goto next;
      }
    {
      // Keep the tag's name and only the attributes that cannot reach outside or run code.
      std::string tag = "<" + name;
      std::size_t k = i + 1 + name.size();
      while (k < end) {
        while (k < end && std::isspace(static_cast<unsigned char>(html[k]))) ++k;
        std::size_t a = k;
        while (k < end && html[k] != '=' && !std::isspace(static_cast<unsigned char>(html[k])) && html[k] != '/') ++k;
        // The name comes from the lower-case copy for matching, the value from html so that it
        // keeps its case.
        const std::string attr = lower.substr(a, k - a);
        std::string value;
        if (k < end && html[k] == '=') {
          ++k;
          if (k < end && (html[k] == '"' || html[k] == '\'')) {
            const char q = html[k];
            const std::size_t close = html.find(q, k + 1);
            // A quote that closes beyond the end of the tag, or not at all, is cut at the tag's
            // end.
            const std::size_t stop = close == std::string::npos || close > end ? end : close;
            value = html.substr(k + 1, stop - k - 1);
            k = stop + 1;
          } else {
            std::size_t v = k;
            while (k < end && !std::isspace(static_cast<unsigned char>(html[k]))) ++k;
            value = html.substr(v, k - v);
          }
        } else if (k == a) {
          // Nothing was read, as at a lone slash; without this step the loop would stay on the
          // same character.
          ++k;
          continue;
        }
        const std::string lv = Lower(value);
        // Attributes pass by being listed, so onclick or href drops out unnamed. A double quote in
        // the value rejects it, because the value is written back between double quotes and would
        // end early. A td tag with onclick="x()" and WIDTH=50 keeps just width="50".
        const bool safe = (attr == "style" || attr == "align" || attr == "colspan" || attr == "rowspan" ||
                           attr == "width" || attr == "border" || attr == "cellpadding" || attr == "cellspacing" ||
                           attr == "color" || attr == "face" || attr == "size") &&
                          lv.find("url(") == std::string::npos && lv.find("expression") == std::string::npos &&
                          lv.find("javascript") == std::string::npos && lv.find('<') == std::string::npos &&
                          value.find('"') == std::string::npos;
        if (safe) tag += " " + attr + "=\"" + value + "\"";
      }
      if (end > 0 && html[end - 1] == '/' && name.size() && name[0] != '/') tag += " /";
      out += tag + ">";
      i = end + 1;
    }
  next:;
  }
  return out;
}

}  // namespace expert
