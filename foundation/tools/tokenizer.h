#pragma once
// The one-line tokenizer. A caller starts a line with InitStr and takes its fields one by one; runs of
// separators (and blanks after a separator) count as one, so no empty field is ever returned between
// two fields. Consumed separators and skipped characters are overwritten in the line with byte 255,
// so the line read back is not the text given to InitStr.
//
// Each thread of use has its own default tokenizer behind InitStr, NextStr, ...; a caller that
// tokenizes must finish (or abandon) its line before anything it calls starts another on the same
// thread. Code that needs a reader of its own keeps a TTokenizer.

#include <string>

namespace tools {

// NextReal's and NextInt's answer for a field that is not a number (the empty field included).
inline constexpr double NoRealField = -99999999999.0;
inline constexpr int NoIntField = -9999;

// Which build's rules the tokenizer follows (see tools.h).
enum class TBuild { Programs, Package };

class TTokenizer {
public:
  explicit TTokenizer(TBuild build = TBuild::Programs) : build_(build) {}

  // The line stripped of blanks, then of sep, at both ends (keeping one character).
  void InitStr(const std::string& s, char sep);
  bool NoMoreTokens() const;
  // The next field, then skips the blanks and separators after it; empty once the line is exhausted.
  std::string NextStr();
  double NextReal();  // NoRealField unless the field is a float (IsStrFloat)
  int NextInt();      // NoIntField unless the field is an integer (IsStrInteger)
  void DiscardNextField();

  const std::string& Line() const { return line_; }
  int Position() const { return position_; }
  const std::string& Field() const { return field_; }

private:
  TBuild build_;
  std::string line_;
  char separator_ = ' ';
  int position_ = 1;  // 1-based index of the next unread character
  std::string field_;
};

// One step of the tokenizer on explicit state: the field from pos up to the first sep of the line
// (every earlier separator has already been overwritten), which is overwritten with byte 255; pos
// moves past it. Without a separator the field runs to the end. Nothing when pos is past the end.
void Split(std::string& line, std::string& field, const std::string& sep, int& pos);

// This thread's default tokenizer, the state behind the calls below.
TTokenizer& DefaultTokenizer();

inline void InitStr(const std::string& s, char sep) { DefaultTokenizer().InitStr(s, sep); }
inline bool NoMoreTokens() { return DefaultTokenizer().NoMoreTokens(); }
inline std::string NextStr() { return DefaultTokenizer().NextStr(); }
inline double NextReal() { return DefaultTokenizer().NextReal(); }
inline int NextInt() { return DefaultTokenizer().NextInt(); }
inline void DiscardNextField() { DefaultTokenizer().DiscardNextField(); }

namespace package {
// As tools::Split, but a separator found beyond position 255 raises rtl::ERangeError (the package
// held its position in 8 bits) and changes nothing.
void Split(std::string& line, std::string& field, const std::string& sep, int& pos);
}  // namespace package

}  // namespace tools
