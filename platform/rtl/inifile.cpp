#include "platform/rtl/inifile.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace rtl {

namespace {

// The section a line opens, or false when it opens none.
bool SectionName(const std::string& line, std::string& name) {
  std::string t = Trim(line);
  if (t.empty() || t[0] != '[') return false;
  std::size_t close = t.find(']');
  name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// The key and raw value of an entry line; false for blank, comment and other lines.
bool Entry(const std::string& line, std::string& key, std::string& value) {
  std::string t = TrimLeft(line);
  std::size_t eq = t.find('=');
  if (t.empty() || t[0] == ';' || t[0] == '[' || eq == std::string::npos) return false;
  key = Trim(t.substr(0, eq));
  value = Trim(t.substr(eq + 1));
  return true;
}

bool IsEntry(const std::string& line, const std::string& key) {
  std::string k, v;
  return Entry(line, k, v) && SameText(k, key);
}

// Lines [begin, end) of the first section of that name, after its heading; begin = -1 when absent.
struct Range {
  int heading = -1, begin = -1, end = -1;
};

Range FindSection(const TStringList& lines, const std::string& section) {
  Range r;
  std::string name;
  for (int i = 0; i < lines.Count(); ++i) {
    if (!SectionName(lines[i], name)) continue;
    if (r.begin >= 0) {
      r.end = i;
      return r;
    }
    if (SameText(name, section)) r.heading = i, r.begin = i + 1;
  }
  if (r.begin >= 0) r.end = lines.Count();
  return r;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

TStringList TIniFile::Lines() const {
  TStringList lines;
  if (FileExists(fileName_)) lines.LoadFromFile(fileName_);
  return lines;
}

void TIniFile::Save(const TStringList& lines) const {
  try {
    lines.SaveToFile(fileName_);
  } catch (const EInOutError& e) {
    throw EInOutError("Unable to write to " + fileName_, e.ErrorCode());
  }
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  TStringList lines = Lines();
  Range r = FindSection(lines, section);
  std::string k, v;
  for (int i = r.begin; i >= 0 && i < r.end; ++i) {
    if (!Entry(lines[i], k, v) || !SameText(k, key)) continue;
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
    return v;
  }
  return def;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  std::string s = ReadString(section, key, "");
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = "$" + s.substr(2);
  return StrToIntDef(s, def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double def) const {
  return StrToFloatDef(ReadString(section, key, ""), def);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  if (section.find(']') != std::string::npos || HasLineBreak(section) || key.find('=') != std::string::npos ||
      HasLineBreak(key) || HasLineBreak(value))
    throw EInOutError("Unable to write to " + fileName_);
  TStringList lines = Lines();
  std::string line = key + "=" + value;
  Range r = FindSection(lines, section);
  if (r.begin < 0) {
    lines.Add("[" + section + "]");
    lines.Add(line);
  } else {
    int last = r.begin;  // after the section's last entry, before blank lines that follow it
    std::string k, v;
    for (int i = r.begin; i < r.end; ++i) {
      if (Entry(lines[i], k, v) && SameText(k, key)) {
        lines.Put(i, k + "=" + value);  // the key keeps the spelling the file has
        Save(lines);
        return;
      }
      if (!Trim(lines[i]).empty()) last = i + 1;
    }
    lines.Insert(last, line);
  }
  Save(lines);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
  WriteString(section, key, FloatToStr(value));
}

void TIniFile::ReadSection(const std::string& section, TStringList& keys) const {
  keys.Clear();
  TStringList lines = Lines();
  Range r = FindSection(lines, section);
  std::string k, v;
  for (int i = r.begin; i >= 0 && i < r.end; ++i)
    if (Entry(lines[i], k, v)) keys.Add(k);
}

void TIniFile::ReadSections(TStringList& sections) const {
  sections.Clear();
  TStringList lines = Lines();
  std::string name;
  for (int i = 0; i < lines.Count(); ++i)
    if (SectionName(lines[i], name) && sections.IndexOf(name) < 0) sections.Add(name);
}

bool TIniFile::SectionExists(const std::string& section) const {
  TStringList keys;
  ReadSection(section, keys);
  return keys.Count() > 0;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  TStringList keys;
  ReadSection(section, keys);
  return keys.IndexOf(key) >= 0;
}

void TIniFile::EraseSection(const std::string& section) {
  TStringList lines = Lines();
  bool changed = false;
  for (Range r = FindSection(lines, section); r.heading >= 0; r = FindSection(lines, section)) {
    for (int i = r.end - 1; i >= r.heading; --i) lines.Delete(i);
    changed = true;
  }
  if (changed) Save(lines);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  TStringList lines = Lines();
  Range r = FindSection(lines, section);
  for (int i = r.begin; i >= 0 && i < r.end; ++i) {
    if (IsEntry(lines[i], key)) {
      lines.Delete(i);
      Save(lines);
      return;
    }
  }
}

}  // namespace rtl
