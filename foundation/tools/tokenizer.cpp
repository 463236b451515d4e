#include "foundation/tools/tokenizer.h"

#include "foundation/tools/text_detail.h"
#include "foundation/tools/tools.h"
#include "platform/rtl/numtext.h"

namespace tools {

namespace {

// What a consumed separator or a skipped character becomes in the line.
constexpr char Consumed = '\xFF';

// The step after the separator is found at p (0: none), shared by both builds.
void SplitAt(std::string& line, std::string& field, int p, int& pos) {
  if (p > 0) {
    field = CopyFT(line, pos, p - 1);
    line[static_cast<std::size_t>(p - 1)] = Consumed;
    pos = p + 1;
  } else {
    field = CopyFT(line, pos, static_cast<int>(line.size()));
    pos = static_cast<int>(line.size()) + 1;
  }
}

bool Exhausted(const std::string& line, int pos) { return pos > static_cast<int>(line.size()); }

}  // namespace

void Split(std::string& line, std::string& field, const std::string& sep, int& pos) {
  if (Exhausted(line, pos)) {
    field.clear();
    return;
  }
  SplitAt(line, field, detail::Pos(sep, line), pos);
}

namespace package {

void Split(std::string& line, std::string& field, const std::string& sep, int& pos) {
  if (Exhausted(line, pos)) {
    field.clear();
    return;
  }
  int p = detail::Pos(sep, line);
  if (p > 255) throw rtl::ERangeError("Range check error");
  SplitAt(line, field, p, pos);
}

}  // namespace package

void TTokenizer::InitStr(const std::string& s, char sep) {
  separator_ = sep;
  line_ = s;
  StripOf(line_, ' ');
  StripOf(line_, sep);
  position_ = 1;
}

bool TTokenizer::NoMoreTokens() const { return Exhausted(line_, position_); }

std::string TTokenizer::NextStr() {
  std::string sep(1, separator_);
  if (build_ == TBuild::Package)
    package::Split(line_, field_, sep, position_);
  else
    Split(line_, field_, sep, position_);
  while (!NoMoreTokens()) {
    char& c = line_[static_cast<std::size_t>(position_ - 1)];
    if (c != ' ' && c != separator_) break;
    c = Consumed;
    ++position_;
  }
  return field_;
}

double TTokenizer::NextReal() {
  std::string f = NextStr();
  bool ok = build_ == TBuild::Package ? package::IsStrFloat(f) : IsStrFloat(f);
  return ok ? rtl::StrToFloat(f) : NoRealField;
}

int TTokenizer::NextInt() {
  std::string f = NextStr();
  bool ok = build_ == TBuild::Package ? package::IsStrInteger(f) : IsStrInteger(f);
  return ok ? rtl::StrToInt(f) : NoIntField;
}

void TTokenizer::DiscardNextField() { NextStr(); }

TTokenizer& DefaultTokenizer() {
  thread_local TTokenizer tokenizer;
  return tokenizer;
}

}  // namespace tools
