#include "platform/db/server_sql.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <vector>

#include "platform/db/errors.h"
#include "platform/db/names.h"

namespace db::detail {

void NotOnServer(const std::string& server, const std::string& what) {
  DatabaseError("Not available for tables on the database server " + server + " in this version: " + what + ".",
                errSql);
}

Variant ServerBytesHex(const Variant& stored) {
  const auto* bytes = std::get_if<std::string>(&stored);
  if (!bytes) return stored;
  static const char* digits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes->size() * 2);
  for (unsigned char ch : *bytes) {
    hex += digits[ch >> 4];
    hex += digits[ch & 15];
  }
  return hex;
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
      // ?N: a numbered parameter, as local SQL names its own.
      while (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j]))) ++j;
      kind = Token::Param;
    }
    out.push_back({kind, sql.substr(i, j - i)});
    i = j;
  }
  return out;
}

// $N for the nth ? met, or for ?N.
std::string ParamText(const Token& t, int nth) {
  return "$" + (t.text.size() > 1 ? t.text.substr(1) : std::to_string(nth));
}

bool Is(const Token& t, const char* word) { return t.kind == Token::Word && SameText(t.text, word); }

// After a column compared ignoring case, from token i: `op ?`, `LIKE ?` or `IN (?, ...)`; the
// parameters it compares with are added to `folded`. False when it is none of these.
bool FoldCompared(const std::vector<Token>& t, size_t i, std::set<size_t>& folded) {
  auto skip = [&](size_t j) {
    while (j < t.size() && t[j].kind == Token::Space) ++j;
    return j;
  };
  i = skip(i);
  if (i < t.size() && Is(t[i], "IN")) {
    i = skip(i + 1);
    if (i >= t.size() || t[i].text != "(") return false;
    for (i = skip(i + 1); i < t.size(); i = skip(i + 1)) {
      if (t[i].kind != Token::Param) return false;
      folded.insert(i);
      i = skip(i + 1);
      if (i < t.size() && t[i].text == ")") return true;
      if (i >= t.size() || t[i].text != ",") return false;
    }
    return false;
  }
  if (i < t.size() && Is(t[i], "LIKE")) {
    i = skip(i + 1);
  } else {
    const size_t from = i;
    while (i < t.size() && t[i].kind == Token::Other && std::string("=<>!").find(t[i].text) != std::string::npos) ++i;
    if (i == from) return false;
    i = skip(i);
  }
  if (i >= t.size() || t[i].kind != Token::Param) return false;
  folded.insert(i);
  return true;
}

}  // namespace

std::string ServerSql(const std::string& sql, const std::string& server, int* rowKeys) {
  std::vector<Token> t = Tokens(sql);
  std::vector<char> selecting{0};  // by depth: between a SELECT and its FROM
  if (rowKeys) *rowKeys = 0;
  // The next token that is not a space after i, or t.size().
  auto next = [&](size_t i) {
    for (++i; i < t.size() && t[i].kind == Token::Space;) ++i;
    return i;
  };
  std::vector<std::string> out;  // one entry per token, so that the one before can be rewritten
  size_t last = 0;               // the entry of the last token that is not a space
  int params = 0;
  std::set<size_t> folded;  // parameters compared with a column ignoring case
  bool ordering = false, descending = false;
  int depth = 0, orderDepth = 0;
  // A null sorts before any value on the disk, after any on the server: each order term says so.
  auto endTerm = [&] {
    if (!out.empty()) out[last] += descending ? " NULLS LAST" : " NULLS FIRST";
    descending = false;
  };
  for (size_t i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    if (k.kind == Token::Other && k.text == "(") selecting.resize(size_t(++depth) + 1, 0);
    if (k.kind == Token::Other && k.text == ")" && depth > 0) selecting[size_t(depth)] = 0;
    if (Is(k, "SELECT") || Is(k, "RETURNING") || Is(k, "FROM")) selecting[size_t(depth)] = !Is(k, "FROM");
    if (rowKeys && selecting[size_t(depth)] && Is(k, "rowid") && !(next(i) < t.size() && Is(t[next(i)], "AS")))
      ++*rowKeys;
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
    } else if ((Is(k, "TRUE") || Is(k, "FALSE")) && !(!out.empty() && (Is(t[last], "IS") || Is(t[last], "NOT")))) {
      // A logical field is a whole number, as on the disk, where TRUE and FALSE are 1 and 0.
      out.push_back(Is(k, "TRUE") ? "1" : "0");

    } else if (k.kind == Token::Param) {
      const std::string p = ParamText(k, ++params);
      out.push_back(folded.count(i) ? "lower(CAST(" + p + " AS text) COLLATE \"C\")" : p);
    } else if (Is(k, "IS")) {
      // IS ? and IS NOT ? compare nulls as equal: the server's spelling of that.
      size_t n = next(i);
      const bool negated = n < t.size() && Is(t[n], "NOT");
      if (negated) n = next(n);
      if (n < t.size() && t[n].kind == Token::Param) {
        out.push_back(negated ? "IS DISTINCT FROM" : "IS NOT DISTINCT FROM");
        for (++i; i < n; ++i) out.push_back("");
        out.push_back(" " + ParamText(t[n], ++params));
      } else {
        out.push_back(k.text);
      }
    } else if (Is(k, "COLLATE")) {
      const size_t n = next(i);
      if (n >= t.size()) NotOnServer(server, "the statement " + sql);
      if (Is(t[n], "NOCASE")) {
        if (t[last].kind != Token::Ident) NotOnServer(server, "a comparison of texts that ignores case");
        // A comparison folds both of its sides: the column's, and the parameters it meets.
        if (!ordering && !FoldCompared(t, next(n), folded))
          NotOnServer(server, "a comparison of texts that ignores case");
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

namespace {

// The name an identifier token stands for: a quoted one without its quotes.
std::string Unquoted(const Token& t) {
  if (t.kind != Token::Ident) return t.text;
  std::string out;
  for (size_t i = 1; i + 1 < t.text.size(); ++i) {
    out += t.text[i];
    if (t.text[i] == '"') ++i;
  }
  return out;
}

}  // namespace

std::string ServerColumnNames(const std::string& sql, const TableColumns& tables, const ColumnSpellings& others) {
  static const char* const kWords[] = {
      "SELECT", "FROM", "WHERE",   "AND",     "OR",      "NOT",    "ORDER", "BY",       "GROUP", "HAVING",
      "AS",     "ASC",  "DESC",    "LIMIT",   "OFFSET",  "IN",     "IS",    "NULL",     "LIKE",  "BETWEEN",
      "JOIN",   "LEFT", "RIGHT",   "INNER",   "OUTER",   "CROSS",  "ON",    "DISTINCT", "UNION", "ALL",
      "INSERT", "INTO", "VALUES",  "UPDATE",  "SET",     "DELETE", "CASE",  "WHEN",     "THEN",  "ELSE",
      "END",    "CAST", "EXISTS",  "COLLATE", "NOCASE",  "ESCAPE", "ROWID", "TRUE",     "FALSE", "NULLS",
      "FIRST",  "LAST", "DEFAULT", "USING",   "NATURAL", "FULL"};
  auto isWord = [](const Token& k) {
    return std::any_of(std::begin(kWords), std::end(kWords), [&](const char* w) { return Is(k, w); });
  };
  const std::vector<Token> t = Tokens(sql);
  auto next = [&](size_t i) {
    for (++i; i < t.size() && t[i].kind == Token::Space;) ++i;
    return i;
  };
  auto before = [&](size_t i) {
    while (i > 0 && t[i - 1].kind == Token::Space) --i;
    return i == 0 ? t.size() : i - 1;
  };
  auto dot = [&](size_t i) { return i < t.size() && t[i].kind == Token::Other && t[i].text == "."; };
  auto name = [&](size_t i) { return i < t.size() && (t[i].kind == Token::Word || t[i].kind == Token::Ident); };

  // Each SELECT is a scope, with the tables its FROM names under their names and aliases; a name is
  // looked for in its own scope's tables, then in those around it (a correlated subquery), then in
  // every table's.
  struct Ref {
    std::string name;  // lower case
    const ColumnSpellings* columns;
  };
  struct Scope {
    int outer = -1;
    std::vector<Ref> refs;
    bool tableNext = false, fromList = false;
  };
  std::vector<Scope> scopes(1);
  std::vector<int> scopeOf(t.size(), 0);
  std::vector<char> tableToken(t.size(), 0);
  std::vector<int> open{0};     // the scope of each open parenthesis, innermost last
  std::vector<char> opened{0};  // ... whether it began that scope
  for (size_t i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    int cur = open.back();
    if (k.kind == Token::Other && k.text == "(") {
      const bool select = next(i) < t.size() && Is(t[next(i)], "SELECT");
      if (select) {
        scopes.push_back({cur, {}, false, false});
        cur = int(scopes.size()) - 1;
      } else {
        scopes[size_t(cur)].tableNext = false;
      }
      open.push_back(cur);
      opened.push_back(select);
      scopeOf[i] = cur;
      continue;
    }
    if (k.kind == Token::Other && k.text == ")" && open.size() > 1) {
      open.pop_back();
      opened.pop_back();
      scopeOf[i] = open.back();
      continue;
    }
    scopeOf[i] = cur;
    Scope& sc = scopes[size_t(cur)];
    if (k.kind == Token::Space) continue;
    if (Is(k, "FROM") || Is(k, "JOIN") || Is(k, "INTO") || Is(k, "UPDATE")) {
      sc.tableNext = true;
      sc.fromList = Is(k, "FROM") || Is(k, "JOIN");
      continue;
    }
    if (k.kind == Token::Other && k.text == ",") {
      sc.tableNext = sc.fromList;
      continue;
    }
    if (sc.tableNext && name(i)) {
      sc.tableNext = false;
      // [schema.]table [[AS] alias]
      size_t last = i;
      std::string schema, table = Unquoted(k);
      tableToken[i] = 1;
      if (dot(next(i)) && name(next(next(i)))) {
        last = next(next(i));
        schema = table;
        table = Unquoted(t[last]);
        tableToken[last] = 1;
      }
      const ColumnSpellings* cols = tables(schema, table);
      sc.refs.push_back({Lower(table), cols});
      size_t a = next(last);
      if (a < t.size() && Is(t[a], "AS")) a = next(a);
      if (a < t.size() && name(a) && !isWord(t[a])) {
        tableToken[a] = 1;
        sc.refs.push_back({Lower(Unquoted(t[a])), cols});
        i = a;
      } else {
        i = last;
      }
      continue;
    }
    if (k.kind == Token::Word)
      for (const char* w : {"WHERE", "ON", "SET", "GROUP", "ORDER", "HAVING", "LIMIT", "UNION", "VALUES", "SELECT"})
        if (Is(k, w)) sc.fromList = sc.tableNext = false;
  }
  auto find = [&](int scope, const std::string& ref) -> const ColumnSpellings* {
    for (int s = scope; s >= 0; s = scopes[size_t(s)].outer)
      for (const Ref& r : scopes[size_t(s)].refs)
        if (r.name == ref) return r.columns;
    return nullptr;
  };
  auto spell = [&](const ColumnSpellings* cols, const std::string& column) -> const std::string* {
    if (!cols) return nullptr;
    auto it = cols->find(column);
    return it == cols->end() ? nullptr : &it->second;
  };

  // ASC and DESC name a column where no expression comes before them (the disk reads "SELECT Code,
  // Desc" so; the server only with the name quoted).
  auto direction = [&](size_t i) {
    if (!Is(t[i], "ASC") && !Is(t[i], "DESC")) return true;
    const size_t p = before(i);
    if (p >= t.size()) return false;
    const Token& b = t[p];
    if (b.kind == Token::Other) return b.text == ")";
    if (b.kind != Token::Word) return true;
    for (const char* w : {"SELECT", "WHERE", "AND", "OR", "NOT", "ON", "BY", "SET", "DISTINCT", "ALL"})
      if (Is(b, w)) return false;
    return true;
  };
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    const bool word = k.kind == Token::Word;
    if (tableToken[i] || (!word && k.kind != Token::Ident) || (word && isWord(k) && direction(i)) || dot(next(i)) ||
        (next(i) < t.size() && t[next(i)].text == "(")) {
      out += k.text;
      continue;
    }
    const std::string column = Lower(Unquoted(k));
    const std::string* spelt = nullptr;
    const size_t d = before(i);
    if (d < t.size() && dot(d)) {
      // qualifier.column: the qualifier's table's spelling.
      const size_t q = before(d);
      if (q < t.size() && name(q)) spelt = spell(find(scopeOf[i], Lower(Unquoted(t[q]))), column);
    } else if (word) {
      for (int s = scopeOf[i]; s >= 0 && !spelt; s = scopes[size_t(s)].outer)
        for (const Ref& r : scopes[size_t(s)].refs)
          if ((spelt = spell(r.columns, column))) break;
      if (!spelt) spelt = spell(&others, column);
    }
    // A quoted name stays as written unless its table spells it otherwise (the disk reads names in any case).
    out += spelt ? Quote(*spelt) : k.text;
  }
  return out;
}

}  // namespace db::detail
