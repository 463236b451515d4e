#pragma once
// An INI file as the operating system's profile calls kept it: sections and keys compared without
// case, values trimmed (and one pair of surrounding quotes dropped) when read. Every read looks at the
// file as it is now and every write goes to the file at once, so programs sharing the file see each
// other's values; a write replaces the file whole (files.h SaveFileText), never leaving half of it.

#include <string>

#include "platform/rtl/stringlist.h"

namespace rtl {

class TIniFile {
public:
  explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}
  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal, or hexadecimal after 0x or $; def when absent or not a number.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;  // an integer, 0 false
  double ReadFloat(const std::string& section, const std::string& key, double def) const;

  // A write that cannot be made raises EInOutError "Unable to write to <file>"; so does a section
  // name holding ']' or a line break, a key holding '=' or a line break and a value holding a line
  // break, which would otherwise write other entries than the one asked for.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);     // "1" or "0"
  void WriteFloat(const std::string& section, const std::string& key, double value);  // FloatToStr

  void ReadSection(const std::string& section, TStringList& keys) const;  // the keys, in file order
  void ReadSections(TStringList& sections) const;
  bool SectionExists(const std::string& section) const;  // a section with keys; an empty one does not count
  bool ValueExists(const std::string& section, const std::string& key) const;
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& key);
  void UpdateFile() {}  // every write is on disk already

private:
  TStringList Lines() const;
  void Save(const TStringList& lines) const;

  std::string fileName_;
};

}  // namespace rtl
