#include "platform/db/server_sql.h"

#include <cctype>
#include <vector>

#include "platform/db/errors.h"
#include "platform/db/names.h"

namespace db::detail {

void NotOnServer(const std::string& server, const std::string& what) {
  DatabaseError("Not available for tables on the database server " + server + " in this version: " + what + ".",
                errSql);
}

namespace {

struct Token {
  enum Kind { Space, Word, Ident, Text, Param, Other } kind;
  std::string text;
};

std::vector<Token> Tokens(const std::string& sql) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < sql.size()) {
    const unsigned char ch = static_cast<unsigned char>(sql[i]);
    size_t j = i + 1;
    Token::Kind kind = Token::Other;
    if (std::isspace(ch)) {
      while (j < sql.size() && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
      kind = Token::Space;
    } else if (std::isalpha(ch) || ch == '_') {
      while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_')) ++j;
      kind = Token::Word;
    } else if (ch == '"' || ch == '\'') {
      // A doubled quote stays inside.
      while (j < sql.size() && (sql[j] != char(ch) || (j + 1 < sql.size() && sql[j + 1] == char(ch))))
        j += sql[j] == char(ch) ? 2 : 1;
      j = std::min(j + 1, sql.size());
      kind = ch == '"' ? Token::Ident : Token::Text;
    } else if (ch == '?') {
      kind = Token::Param;
    }
    out.push_back({kind, sql.substr(i, j - i)});
    i = j;
  }
  return out;
}

bool Is(const Token& t, const char* word) { return t.kind == Token::Word && SameText(t.text, word); }

}  // namespace

std::string ServerSql(const std::string& sql, const std::string& server) {
  std::vector<Token> t = Tokens(sql);
  // The next token that is not a space after i, or t.size().
  auto next = [&](size_t i) {
    for (++i; i < t.size() && t[i].kind == Token::Space;) ++i;
    return i;
  };
  std::vector<std::string> out;  // one entry per token, so that the one before can be rewritten
  size_t last = 0;               // the entry of the last token that is not a space
  int params = 0;
  bool ordering = false, descending = false;
  int depth = 0, orderDepth = 0;
  // A null sorts before any value on the disk, after any on the server: each order term says so.
  auto endTerm = [&] {
    if (!out.empty()) out[last] += descending ? " NULLS LAST" : " NULLS FIRST";
    descending = false;
  };
  for (size_t i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    if (k.kind == Token::Other && k.text == "(") ++depth;
    if (k.kind == Token::Other && k.text == ")" && --depth < orderDepth && ordering) {
      endTerm();
      ordering = false;
    }
    if (ordering && depth == orderDepth && k.kind == Token::Other && k.text == ",") endTerm();
    if (ordering && (Is(k, "DESC") || Is(k, "ASC"))) descending = Is(k, "DESC");
    if (k.kind == Token::Word) {
      for (const char* refused : {"PRAGMA", "EXPLAIN", "ATTACH", "DETACH", "sqlite_schema", "sqlite_master",
                                  "sqlite_sequence", "pragma_table_info", "GLOB", "REGEXP"})
        if (Is(k, refused)) NotOnServer(server, "the statement " + sql);
      if (Is(k, "ORDER") && next(i) < t.size() && Is(t[next(i)], "BY")) {
        ordering = true;
        orderDepth = depth;
        descending = false;
      }
      if (ordering && (Is(k, "LIMIT") || Is(k, "OFFSET"))) {
        endTerm();
        ordering = false;
      }
    }
    if (Is(k, "rowid")) {
      out.push_back("_px_key");
    } else if (k.kind == Token::Param) {
      out.push_back("$" + std::to_string(++params));
    } else if (Is(k, "IS")) {
      // IS ? and IS NOT ? compare nulls as equal: the server's spelling of that.
      size_t n = next(i);
      const bool negated = n < t.size() && Is(t[n], "NOT");
      if (negated) n = next(n);
      if (n < t.size() && t[n].kind == Token::Param) {
        out.push_back(negated ? "IS DISTINCT FROM" : "IS NOT DISTINCT FROM");
        for (++i; i < n; ++i) out.push_back("");
        out.push_back(" $" + std::to_string(++params));
      } else {
        out.push_back(k.text);
      }
    } else if (Is(k, "COLLATE")) {
      const size_t n = next(i);
      if (n >= t.size()) NotOnServer(server, "the statement " + sql);
      if (Is(t[n], "NOCASE")) {
        // Only an order's column: a comparison would have to fold both of its sides.
        if (!ordering || t[last].kind != Token::Ident) NotOnServer(server, "a comparison of texts that ignores case");
        out[last] = "lower(" + out[last] + ")";
        out.push_back("");
        for (++i; i <= n; ++i) out.push_back("");
        i = n;
      } else {
        out.push_back(k.text);
      }
    } else {
      out.push_back(k.text);
    }
    if (t[i].kind != Token::Space) last = out.size() - 1;
  }
  if (ordering) endTerm();
  std::string s;
  for (const std::string& p : out) s += p;
  return s;
}

}  // namespace db::detail
