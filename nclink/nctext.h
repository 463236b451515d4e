#pragma once
// The text files of the NC link: macro and transfer files written with CR LF line ends, NC's files read
// line by line or a few characters at a time, the fields of an NC transfer line, and the test of a
// text that is typed into a macro.

#include <fstream>
#include <string>
#include <vector>

#include "foundation/tools/tokenizer.h"

namespace nc {

// One NC text file being written; every line ends with CR LF.
class TNCTextWriter {
public:
  // Creates (or empties) the file; rtl::EInOutError "Cannot create file <path>" when it cannot.
  explicit TNCTextWriter(const std::string& path);
  TNCTextWriter(const TNCTextWriter&) = delete;
  TNCTextWriter& operator=(const TNCTextWriter&) = delete;

  void Line(const std::string& text = "");
  void Write(const std::string& text);  // without ending the line
  // Flushes and closes; rtl::EInOutError "Cannot write file <path>" when the writes failed.
  void Close();
  const std::string& Path() const { return path_; }

private:
  std::string path_;
  std::ofstream out_;
};

// An NC text file read forward. Lines end with CR LF (a bare LF is taken too).
class TNCTextReader {
public:
  bool Open(const std::string& path);  // false when the file cannot be read
  void Close();
  bool IsOpen() const { return open_; }
  bool Eof() const { return !open_ || pos_ >= text_.size(); }
  // The rest of the current line; its end is consumed.
  std::string ReadLine();
  // Up to n characters of the current line; a line end is never consumed.
  std::string ReadChars(int n);

private:
  std::string text_;
  std::size_t pos_ = 0;
  bool open_ = false;
};

// The fields of one NC transfer line, taken by the tokenizer's rules (runs of commas count as one
// separator, blanks after a separator are skipped), except that a comma between double quotes belongs
// to its field: a description "Grower, high lysine" is one field.
class TNCFields {
public:
  explicit TNCFields(const std::string& line);
  std::string NextStr();
  double NextReal();  // tools::NoRealField unless the field is a number
  int NextInt();      // tools::NoIntField unless the field is an integer
  bool NoMoreTokens() const { return tokens_.NoMoreTokens(); }

private:
  tools::TTokenizer tokens_;
};

// The fields of a names-list line: split at every comma outside double quotes (empty fields kept),
// each with blanks and tabs stripped from both ends and then one pair of surrounding quotes removed.
std::vector<std::string> NamesListFields(const std::string& line);

// Gives row the fields of each line of a names list until row refuses one or the list ends; a line is
// read before the end is tested, so an empty list is one empty line. False when the list cannot be
// read or row refused a line.
template <class Row>
bool ReadNamesList(const std::string& list, Row&& row) {
  TNCTextReader in;
  if (!in.Open(list)) return false;
  do {
    if (!row(NamesListFields(in.ReadLine()))) return false;
  } while (!in.Eof());
  return true;
}

// The field with double quotes stripped from both ends (tools::StripOf: one character always stays).
std::string Unquoted(std::string field);

// Why text cannot be typed into a macro as a name, list bound or path (NC would read a control
// character, a key in angle brackets, a list separator, an end mark or lost blanks); empty when it can.
std::string RefusedMacroText(const std::string& text);

}  // namespace nc
