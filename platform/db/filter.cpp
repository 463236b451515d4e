#include "platform/db/filter.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/db/convert.h"
#include "platform/db/dataset.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/server_sql.h"
#include "platform/rtl/exceptions.h"

namespace db::detail {
namespace {

enum class Tok { End, Name, Text, Number, Op, LParen, RParen };

struct Token {
  Tok kind = Tok::End;
  std::string text;
  bool bracketed = false;  // [Name]: always a field
};

class Parser {
public:
  Parser(const std::string& s, unsigned options, const std::function<FilterField(const std::string&)>& resolve,
         std::vector<Variant>& binds, bool server)
      : s_(s), options_(options), resolve_(resolve), binds_(binds), lower_(server), server_(server) {
    Advance();
  }

  std::string Parse() {
    std::string sql = Or();
    if (tok_.kind != Tok::End) Error();
    return sql;
  }

private:
  [[noreturn]] void Error() const { DatabaseError("Filter expression incorrectly formed: " + s_, errSql); }

  void Advance() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    tok_ = Token{};
    if (pos_ >= s_.size()) return;
    char c = s_[pos_];
    if (c == '[') {
      size_t e = s_.find(']', pos_);
      if (e == std::string::npos) Error();
      tok_ = {Tok::Name, s_.substr(pos_ + 1, e - pos_ - 1), true};
      pos_ = e + 1;
    } else if (c == '\'' || c == '"') {
      std::string v;
      size_t i = pos_ + 1;
      for (;; ++i) {
        if (i >= s_.size()) Error();
        if (s_[i] == c) {
          if (i + 1 < s_.size() && s_[i + 1] == c) {
            v += c;
            ++i;
            continue;
          }
          break;
        }
        v += s_[i];
      }
      tok_ = {Tok::Text, v};
      pos_ = i + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
      size_t i = pos_;
      while (i < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i])) || s_[i] == '.' ||
                               ((s_[i] == 'e' || s_[i] == 'E') && i + 1 < s_.size())))
        if ((s_[i] == 'e' || s_[i] == 'E') && (s_[i + 1] == '-' || s_[i + 1] == '+'))
          i += 2;
        else
          ++i;
      tok_ = {Tok::Number, s_.substr(pos_, i - pos_)};
      pos_ = i;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t i = pos_;
      while (i < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i])) || s_[i] == '_')) ++i;
      tok_ = {Tok::Name, s_.substr(pos_, i - pos_)};
      pos_ = i;
    } else if (c == '(') {
      tok_ = {Tok::LParen, "("};
      ++pos_;
    } else if (c == ')') {
      tok_ = {Tok::RParen, ")"};
      ++pos_;
    } else {
      static const char* ops[] = {"<>", "<=", ">=", "!=", "=", "<", ">", "-"};
      for (const char* op : ops)
        if (s_.compare(pos_, std::char_traits<char>::length(op), op) == 0) {
          tok_ = {Tok::Op, op};
          pos_ += std::char_traits<char>::length(op);
          return;
        }
      Error();
    }
  }

  bool IsWord(const char* w) const { return tok_.kind == Tok::Name && !tok_.bracketed && SameText(tok_.text, w); }

  std::string Or() {
    std::string l = And();
    while (IsWord("or")) {
      Advance();
      l = "(" + l + " OR " + And() + ")";
    }
    return l;
  }

  std::string And() {
    std::string l = Not();
    while (IsWord("and")) {
      Advance();
      l = "(" + l + " AND " + Not() + ")";
    }
    return l;
  }

  std::string Not() {
    if (IsWord("not")) {
      Advance();
      return "(NOT " + Not() + ")";
    }
    if (tok_.kind == Tok::LParen) {
      Advance();
      std::string inner = Or();
      if (tok_.kind != Tok::RParen) Error();
      Advance();
      return "(" + inner + ")";
    }
    return Comparison();
  }

  struct Operand {
    bool isField = false;
    bool isNull = false;
    FilterField field;
    Variant literal;
    bool quoted = false;
  };

  // A whole number that does not fit 64 bits is read as a real, as the engine's SQL does.
  Variant Number(const std::string& t) const {
    errno = 0;
    char* end = nullptr;
    if (t.find_first_of(".eE") == std::string::npos) {
      long long n = std::strtoll(t.c_str(), &end, 10);
      if (errno == 0 && *end == '\0') return int64_t(n);
    }
    errno = 0;
    double d = std::strtod(t.c_str(), &end);
    if (*end != '\0') Error();
    if (errno == ERANGE && (d > 1 || d < -1)) throw rtl::ERangeError("Number out of range in filter expression: " + t);
    return d;
  }

  Operand ReadOperand() {
    Operand o;
    if (tok_.kind == Tok::Op && tok_.text == "-") {
      Advance();
      if (tok_.kind != Tok::Number) Error();
      Variant n = Number(tok_.text);
      if (auto* i = std::get_if<int64_t>(&n))
        o.literal = -*i;
      else
        o.literal = -std::get<double>(n);
      Advance();
      return o;
    }
    if (tok_.kind == Tok::Number) {
      o.literal = Number(tok_.text);
    } else if (tok_.kind == Tok::Text) {
      o.literal = tok_.text;
      o.quoted = true;
    } else if (tok_.kind == Tok::Name) {
      if (tok_.bracketed) {
        o.isField = true;
        o.field = resolve_(tok_.text);
      } else if (SameText(tok_.text, "null"))
        o.isNull = true;
      else if (SameText(tok_.text, "true"))
        o.literal = int64_t(1);
      else if (SameText(tok_.text, "false"))
        o.literal = int64_t(0);
      else {
        o.isField = true;
        o.field = resolve_(tok_.text);
      }
    } else {
      Error();
    }
    Advance();
    return o;
  }

  std::string Bind(const Variant& v) {
    binds_.push_back(v);
    return "?";
  }

  std::string Comparison() {
    Operand l = ReadOperand();
    if (IsWord("is")) {
      Advance();
      bool neg = false;
      if (IsWord("not")) {
        neg = true;
        Advance();
      }
      if (!IsWord("null") || !l.isField) Error();
      Advance();
      return l.field.column + (neg ? " IS NOT NULL" : " IS NULL");
    }
    if (tok_.kind != Tok::Op || tok_.text == "-") Error();
    std::string op = tok_.text == "!=" ? "<>" : tok_.text;
    Advance();
    Operand r = ReadOperand();
    if (!l.isField && r.isField) {
      std::swap(l, r);
      if (op == "<")
        op = ">";
      else if (op == ">")
        op = "<";
      else if (op == "<=")
        op = ">=";
      else if (op == ">=")
        op = "<=";
    }
    bool nocase = options_ & foCaseInsensitive;
    if (!l.isField) return Bind(l.literal) + " " + op + " " + Bind(r.literal);
    const FilterField& f = l.field;
    const bool fold = nocase && IsText(f.type);
    auto folded = [&](const std::string& e) { return fold && lower_ ? "lower(" + e + ")" : e; };
    auto param = [&](const Variant& v) {
      return fold && lower_ ? "lower(CAST(" + Bind(v) + " AS text) COLLATE \"C\")" : Bind(v);
    };
    std::string collate = fold && !lower_ ? " COLLATE NOCASE" : "";
    if (r.isField) return folded(f.column) + " " + op + " " + folded(r.field.column) + collate;
    if (r.isNull || (r.quoted && std::get<std::string>(r.literal).empty() && IsText(f.type))) {
      if (op == "=") return f.column + " IS NULL";
      if (op == "<>") return f.column + " IS NOT NULL";
    }
    if (r.isNull) Error();
    if (r.quoted && IsText(f.type) && !(options_ & foNoPartialCompare) && (op == "=" || op == "<>")) {
      const std::string& t = std::get<std::string>(r.literal);
      if (!t.empty() && t.back() == '*') {
        std::string prefix = t.substr(0, t.size() - 1);
        const std::string length = Bind(prefix);
        std::string cmp = folded("substr(" + f.column + ", 1, length(" + length + "))") + " = " + param(prefix) +
                          collate;
        return op == "=" ? cmp : "NOT (" + cmp + ")";
      }
    }
    Variant v;
    try {
      v = ToStored(f.type, 0, r.literal);
    } catch (const rtl::EConvertError&) {
      DatabaseError("Type mismatch in expression: " + s_, errSql);
    }
    if (VarIsNull(v)) return op == "=" ? f.column + " IS NULL" : f.column + " IS NOT NULL";
    if (server_ && IsBinary(f.type)) {
      binds_.push_back(ServerBytesHex(v));
      return f.column + " " + op + " " + kServerBytesParam;
    }
    return folded(f.column) + " " + op + " " + param(v) + collate;
  }

  const std::string& s_;
  unsigned options_;
  const std::function<FilterField(const std::string&)>& resolve_;
  std::vector<Variant>& binds_;
  bool lower_;
  bool server_;
  size_t pos_ = 0;
  Token tok_;
};

}  // namespace

void FilterToSql(const std::string& expression, unsigned options,
                 const std::function<FilterField(const std::string&)>& resolve, std::string& sql,
                 std::vector<Variant>& binds, bool server) {
  Parser p(expression, options, resolve, binds, server);
  sql = p.Parse();
}

}  // namespace db::detail
