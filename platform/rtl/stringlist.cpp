#include "platform/rtl/stringlist.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace rtl {

namespace {

[[noreturn]] void SortedListError() { throw EStringListError("Operation not allowed on sorted string list"); }

bool NeedsQuotes(const std::string& s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ','; });
}

std::string Quote(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + '"';
}

bool IsSpace(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

}  // namespace

int TStringList::Compare(const std::string& a, const std::string& b) const {
  return caseSensitive_ ? a.compare(b) : CompareText(a, b);
}

void TStringList::CheckIndex(int i) const {
  if (i < 0 || i >= Count()) throw EStringListError("List index out of bounds (" + std::to_string(i) + ")");
}

const std::string& TStringList::operator[](int i) const {
  CheckIndex(i);
  return items_[static_cast<std::size_t>(i)].s;
}

void TStringList::Put(int i, const std::string& s) {
  if (sorted_) SortedListError();
  CheckIndex(i);
  items_[static_cast<std::size_t>(i)].s = s;
}

std::any& TStringList::Objects(int i) {
  CheckIndex(i);
  return items_[static_cast<std::size_t>(i)].object;
}

const std::any& TStringList::Objects(int i) const {
  CheckIndex(i);
  return items_[static_cast<std::size_t>(i)].object;
}

int TStringList::AddItem(Item item) {
  int index = Count();
  if (sorted_ && Find(item.s, index)) {
    if (duplicates_ == TDuplicates::Ignore) return index;
    if (duplicates_ == TDuplicates::Error) throw EStringListError("String list does not allow duplicates");
  }
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

int TStringList::Add(const std::string& s) { return AddItem({s, {}}); }

int TStringList::AddObject(const std::string& s, std::any object) { return AddItem({s, std::move(object)}); }

void TStringList::Insert(int i, const std::string& s) { InsertObject(i, s, {}); }

void TStringList::InsertObject(int i, const std::string& s, std::any object) {
  if (sorted_) SortedListError();
  if (i != Count()) CheckIndex(i);
  items_.insert(items_.begin() + i, Item{s, std::move(object)});
}

void TStringList::Delete(int i) {
  CheckIndex(i);
  items_.erase(items_.begin() + i);
}

bool TStringList::Find(const std::string& s, int& index) const {
  if (!sorted_) {
    index = IndexOf(s);
    if (index >= 0) return true;
    index = Count();
    return false;
  }
  // The first of equal strings, so Accept adds a duplicate before those already there.
  auto it = std::lower_bound(items_.begin(), items_.end(), s,
                             [this](const Item& item, const std::string& v) { return Compare(item.s, v) < 0; });
  index = static_cast<int>(it - items_.begin());
  return it != items_.end() && Compare(it->s, s) == 0;
}

int TStringList::IndexOf(const std::string& s) const {
  if (sorted_) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (Compare(items_[static_cast<std::size_t>(i)].s, s) == 0) return i;
  return -1;
}

void TStringList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return Compare(a.s, b.s) < 0; });
}

void TStringList::SetSorted(bool sorted) {
  if (sorted && !sorted_) {
    sorted_ = true;
    Sort();
  }
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  caseSensitive_ = caseSensitive;
  if (sorted_) Sort();
}

std::string TStringList::Names(int i) const {
  const std::string& s = (*this)[i];
  std::size_t eq = s.find('=');
  return eq == std::string::npos ? "" : s.substr(0, eq);
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = items_[static_cast<std::size_t>(i)].s;
    std::size_t eq = s.find('=');
    if (eq != std::string::npos && Compare(s.substr(0, eq), name) == 0) return i;
  }
  return -1;
}

std::string TStringList::Values(const std::string& name) const {
  int i = IndexOfName(name);
  if (i < 0) return "";
  const std::string& s = items_[static_cast<std::size_t>(i)].s;
  return s.substr(s.find('=') + 1);
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
  int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  if (i < 0) {
    Add(name + "=" + value);
  } else if (sorted_) {
    // The new text may sort elsewhere; replacing in place would break the order.
    std::any object = std::move(items_[static_cast<std::size_t>(i)].object);
    Delete(i);
    AddObject(name + "=" + value, std::move(object));
  } else {
    Put(i, name + "=" + value);
  }
}

std::string TStringList::CommaText() const {
  if (Count() == 1 && items_[0].s.empty()) return "\"\"";
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = items_[static_cast<std::size_t>(i)].s;
    if (i > 0) text += ',';
    text += NeedsQuotes(s) ? Quote(s) : s;
  }
  return text;
}

void TStringList::SetCommaText(const std::string& text) {
  Clear();
  std::size_t p = 0, n = text.size();
  while (p < n && IsSpace(text[p])) ++p;
  while (p < n && text[p] != '\0') {
    std::string s;
    if (text[p] == '"') {
      // Quoted: a doubled quote stands for one; the text ends at the closing quote.
      for (++p; p < n; ++p) {
        if (text[p] == '"') {
          if (p + 1 < n && text[p + 1] == '"') {
            s += '"';
            ++p;
          } else {
            ++p;
            break;
          }
        } else {
          s += text[p];
        }
      }
    } else {
      while (p<n&& static_cast<unsigned char>(text[p])> ' ' && text[p] != ',') s += text[p++];
    }
    Add(s);
    while (p < n && IsSpace(text[p])) ++p;
    if (p < n && text[p] == ',') {
      do ++p;
      while (p < n && IsSpace(text[p]));
    }
  }
}

std::string TStringList::Text() const {
  std::string text;
  for (const Item& item : items_) text += item.s + "\r\n";
  return text;
}

void TStringList::SetText(const std::string& text) {
  Clear();
  std::size_t p = 0, n = text.size();
  while (p < n) {
    std::size_t start = p;
    while (p < n && text[p] != '\r' && text[p] != '\n') ++p;
    Add(text.substr(start, p - start));
    if (p < n && text[p] == '\r') ++p;
    if (p < n && text[p] == '\n') ++p;
  }
}

void TStringList::LoadFromFile(const std::string& path) { SetText(LoadFileText(path)); }

void TStringList::SaveToFile(const std::string& path) const { SaveFileText(path, Text()); }

}  // namespace rtl
