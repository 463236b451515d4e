// Format: the class library's printf-like text assembly.

#include <cstdio>
#include <limits>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/numtext.h"

namespace rtl {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ZeroPadded(std::string digits, int least) {
  if (static_cast<int>(digits.size()) < least) digits.insert(0, static_cast<std::size_t>(least) - digits.size(), '0');
  return digits;
}

// Hexadecimal in upper case; a negative value that fits 32 bits is written as its 32-bit pattern.
std::string Hex(std::int64_t v) {
  char text[32];
  if (v < 0 && v >= std::numeric_limits<std::int32_t>::min())
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(static_cast<std::uint32_t>(v)));
  else
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(v));
  return text;
}

class Formatter {
public:
  Formatter(std::string_view format, std::initializer_list<FormatArg> args)
      : format_(format), next_(args.begin()), end_(args.end()) {}

  std::string Run() {
    std::string out;
    while (i_ < format_.size()) {
      char c = format_[i_++];
      if (c != '%') {
        out += c;
      } else if (i_ < format_.size() && format_[i_] == '%') {
        out += '%';
        ++i_;
      } else {
        out += Specifier();
      }
    }
    return out;
  }

private:
  [[noreturn]] void Invalid() const {
    throw EConvertError("Format '" + std::string(format_) + "' invalid or incompatible with argument");
  }

  const FormatArg& Take() {
    if (next_ == end_) throw EConvertError("No argument for format '" + std::string(format_) + "'");
    return *next_++;
  }

  std::int64_t TakeInt() {
    const std::int64_t* v = Take().AsInt();
    if (!v) Invalid();
    return *v;
  }

  double TakeReal() {
    const double* v = Take().AsReal();
    if (!v) Invalid();
    return *v;
  }

  // A width or precision: digits, or '*' for the next argument; -1 when absent.
  std::int64_t Number() {
    if (i_ < format_.size() && format_[i_] == '*') {
      ++i_;
      return TakeInt();
    }
    if (i_ >= format_.size() || !IsDigit(format_[i_])) return -1;
    std::int64_t n = 0;
    while (i_ < format_.size() && IsDigit(format_[i_]) && n < 100000) n = n * 10 + (format_[i_++] - '0');
    return n;
  }

  std::string Specifier() {
    bool left = false;
    if (i_ < format_.size() && format_[i_] == '-') {
      left = true;
      ++i_;
    }
    std::int64_t width = Number();
    if (width < -1) {  // a negative '*' width aligns left
      left = true;
      width = -width;
    }
    std::int64_t prec = -1;
    if (i_ < format_.size() && format_[i_] == '.') {
      ++i_;
      prec = Number();
      if (prec < 0) prec = prec == -1 ? 0 : -1;
    }
    if (i_ >= format_.size()) Invalid();
    char type = Upper(format_[i_++]);
    auto p = static_cast<int>(prec);
    std::string text;
    switch (type) {
      case 'D': {
        std::int64_t v = TakeInt();
        std::string digits = v < 0 ? std::to_string(v).substr(1) : std::to_string(v);
        text = (v < 0 ? "-" : "") + ZeroPadded(digits, p);
        break;
      }
      case 'X': text = ZeroPadded(Hex(TakeInt()), p); break;
      case 'S': {
        const std::string* s = Take().AsText();
        if (!s) Invalid();
        text = prec >= 0 && static_cast<std::size_t>(prec) < s->size() ? s->substr(0, static_cast<std::size_t>(prec))
                                                                       : *s;
        break;
      }
      case 'F': text = FloatToStrF(TakeReal(), TFloatFormat::Fixed, 18, p < 0 ? 2 : p); break;
      case 'N': text = FloatToStrF(TakeReal(), TFloatFormat::Number, 18, p < 0 ? 2 : p); break;
      case 'M':
        text = FloatToStrF(TakeReal(), TFloatFormat::Currency, 18, p < 0 ? FormatSettings.CurrencyDecimals : p);
        break;
      case 'G': text = FloatToStrF(TakeReal(), TFloatFormat::General, p < 0 ? 15 : p, 3); break;
      case 'E': text = FloatToStrF(TakeReal(), TFloatFormat::Exponent, p < 0 ? 15 : p, 3); break;
      default: Invalid();
    }
    if (width > static_cast<std::int64_t>(text.size())) {
      std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    return text;
  }

  std::string_view format_;
  std::size_t i_ = 0;
  const FormatArg* next_;
  const FormatArg* end_;
};

}  // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  return Formatter(format, args).Run();
}

}  // namespace rtl
