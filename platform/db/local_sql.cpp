/*
 * Rewrites the local SQL dialect into SQL the database engine takes, and carries out its
 * table-changing statements directly. Tokenize cuts the text for both paths. TranslateSql passes a
 * statement through token by token, replacing table names, quoted names and parameters and noting
 * its kind, target and tables; for ALTER, CREATE and DROP it reports only the kind, and RunDdl
 * parses such a text with a Cursor and calls the structure functions. Translations that depend on
 * the text alone are shared by all threads in a cache under a mutex.
 */
#include "platform/db/local_sql.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "platform/db/aliases.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"

namespace db::detail {
namespace {

// Space tokens are kept so that a translated statement can be put together again with its blanks;
// Cursor drops them.
enum class T { Space, Word, Quoted, String, Number, Param, Punct };

// A Param's text is its name without the colon, and a comment turns into a Space of one blank.
struct Tok {
  T kind;
  std::string text;  // Quoted: the content without quotes; others: as written
};

// Splits without judging the syntax; the only text it refuses is one with an unclosed quote.
std::vector<Tok> Tokenize(const std::string& s) {
  std::vector<Tok> out;
  size_t i = 0, n = s.size();
  auto isWordChar = [](char c) {
    // Bytes with the high bit set count as letters, so a name in UTF-8 stays in one token.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || (c & 0x80);
  };
  while (i < n) {
    char c = s[i];
    size_t start = i;
    if (std::isspace(static_cast<unsigned char>(c))) {
      while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      out.push_back({T::Space, s.substr(start, i - start)});
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      // A blank replaces the comment, as otherwise the words on its two sides would run together.
      out.push_back({T::Space, " "});
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      size_t e = s.find("*/", i + 2);
      // A block comment without its end takes the rest of the text.
      i = e == std::string::npos ? n : e + 2;
      out.push_back({T::Space, " "});
    } else if (c == '"' || c == '\'') {
      std::string v;
      ++i;
      for (; i < n; ++i) {
        // A doubled quote stands for one inside the text: "a""b" gives the name a"b.
        if (s[i] == c) {
          if (i + 1 < n && s[i + 1] == c) {
            v += c;
            ++i;
            continue;
          }
          break;
        }
        v += s[i];
      }
      if (i >= n) DatabaseError("Unterminated quoted text in SQL: " + s, errSql);
      ++i;
      // A name loses its quotes, as it is looked up or quoted anew later. A string is cut from the
      // source with its quotes and doublings, so 'it''s' passes through unchanged.
      if (c == '"')
        out.push_back({T::Quoted, v});
      else
        out.push_back({T::String, s.substr(start, i - start)});
    } else if (c == ':' && i + 1 < n && (std::isalpha(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '_')) {
      ++i;
      while (i < n && isWordChar(s[i])) ++i;
      // Starts one past the colon: ":Code" gives Code. A colon not followed by a letter or
      // underscore ends up as punctuation.
      out.push_back({T::Param, s.substr(start + 1, i - start - 1)});
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      while (i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
      // An exponent belongs to the number, so 1.5e-3 is one token and its minus is not taken for
      // an operator.
      if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
      }
      out.push_back({T::Number, s.substr(start, i - start)});
    } else if (isWordChar(c)) {
      while (i < n && isWordChar(s[i])) ++i;
      out.push_back({T::Word, s.substr(start, i - start)});
    } else {
      ++i;
      // Joins <>, <=, >=, != and || into one token; any other sign stands alone.
      if (i < n && ((c == '<' && (s[i] == '>' || s[i] == '=')) || (c == '>' && s[i] == '=') ||
                    (c == '!' && s[i] == '=') || (c == '|' && s[i] == '|')))
        ++i;
      out.push_back({T::Punct, s.substr(start, i - start)});
    }
  }
  return out;
}

bool Is(const Tok& t, const char* word) { return t.kind == T::Word && SameText(t.text, word); }

// A table named in SQL: "file.db", "/folder/file.db", ":alias:file.db", or a plain word.
struct TableRef {
  std::string folder;  // empty: the statement's own folder
  std::string key;
  std::string alias;  // the alias it was named by, if any
};

// Tells a quoted table from a quoted column: "orders.db", "/data/orders" and ":work:orders" are
// tables, "Date" is not. The bare text ".db" is no table either, since a name must come before it.
bool QuotedIsTable(const std::string& q) {
  if (q.empty()) return false;
  if (q[0] == ':' || q.find('/') != std::string::npos) return true;
  return q.size() > 3 && SameText(q.substr(q.size() - 3), ".db");
}

// ":work:orders.db" has its second colon at 5, which gives the alias work and the key of
// orders.db; a name with only the leading colon is an error.
TableRef RefFromQuoted(const std::string& q) {
  if (!q.empty() && q[0] == ':') {
    size_t e = q.find(':', 1);
    if (e == std::string::npos) DatabaseError("Invalid table name " + q, errSql);
    const std::string alias = q.substr(1, e - 1);
    return {AliasPath(alias), TableKey(q.substr(e + 1)), alias};
  }
  return {TableFolder(q), TableKey(q), {}};
}

// The alias is asked first, even though its folder is known too; only a name with neither belongs
// to main.
std::string SchemaOf(Connection& c, const TableRef& r) {
  if (!r.alias.empty()) return c.AliasSchema(r.alias);
  return r.folder.empty() ? "main" : c.Attach(r.folder);
}

// Tables of main are written without a schema, others as "schema"."key".
std::string Physical(const std::string& schema, const std::string& key) {
  return schema == "main" ? Quote(key) : Quote(schema) + "." + Quote(key);
}

// Significant tokens (no blanks), for the statements parsed rather than passed through.
class Cursor {
public:
  explicit Cursor(const std::string& text) {
    for (auto& t : Tokenize(text))
      if (t.kind != T::Space) toks_.push_back(std::move(t));
  }
  // A semicolon ends the statement, so what follows it is not looked at.
  bool AtEnd() const { return i_ >= toks_.size() || (toks_[i_].kind == T::Punct && toks_[i_].text == ";"); }
  const Tok& Peek() const {
    // Past the end this empty token matches no word or sign, so the Take... tests simply say no
    // there and need no check of their own.
    static const Tok end{T::Punct, ""};
    return i_ < toks_.size() ? toks_[i_] : end;
  }
  Tok Take() {
    if (i_ >= toks_.size()) Fail();
    return toks_[i_++];
  }
  bool TakeWord(const char* w) {
    if (Is(Peek(), w)) {
      ++i_;
      return true;
    }
    return false;
  }
  bool TakePunct(const char* p) {
    if (Peek().kind == T::Punct && Peek().text == p) {
      ++i_;
      return true;
    }
    return false;
  }
  void Expect(const char* p) {
    if (!TakePunct(p)) Fail();
  }
  // Accepts quoted names too, which lets a column be called by a keyword.
  std::string Name() {
    Tok t = Take();
    if (t.kind != T::Word && t.kind != T::Quoted) Fail();
    return t.text;
  }
  TableRef Table() {
    Tok t = Take();
    if (t.kind == T::Quoted) return RefFromQuoted(t.text);
    if (t.kind != T::Word) Fail();
    std::string name = t.text;
    // The name orders.db arrives as three tokens, orders, the dot and db; the last two are skipped
    // so that both spellings give the same table.
    if (Peek().kind == T::Punct && Peek().text == "." && i_ + 1 < toks_.size() && Is(toks_[i_ + 1], "db")) i_ += 2;
    return {"", TableKey(name), {}};
  }
  [[noreturn]] void Fail() const { DatabaseError("Invalid use of keyword or SQL syntax error", errSql); }

private:
  std::vector<Tok> toks_;
  size_t i_ = 0;
};

// A column definition: name, type words and an optional (n[, m]).
FieldDef ColumnDef(Cursor& cur) {
  // The type must be a single word; its size and NOT NULL are optional.
  FieldDef f;
  f.name = cur.Name();
  std::string word = cur.Name();
  int n = 0;
  if (cur.TakePunct("(")) {
    Tok t = cur.Take();
    if (t.kind != T::Number) cur.Fail();
    errno = 0;
    long v = std::strtol(t.text.c_str(), nullptr, 10);
    // strtol reports only what a long cannot hold, so the second test catches values that would be
    // cut when narrowed to int.
    if (errno == ERANGE || v > INT_MAX) throw rtl::ERangeError("Size out of range in SQL: " + t.text);
    n = int(v);
    while (cur.TakePunct(",")) cur.Take();
    cur.Expect(")");
  }
  // Also sets f.size, which depends on the type and not just on the number given.
  f.type = TypeFromWords(word, n, f.size);
  if (f.type == FieldType::Unknown) DatabaseError("Unknown field type " + word, errSql);
  if (cur.TakeWord("not")) {
    if (!cur.TakeWord("null")) cur.Fail();
    f.required = true;
  }
  return f;
}

}  // namespace

// Only character types and BYTES get a size, at least 1: CHAR(20) gives 20, plain CHAR gives 1,
// and INTEGER(4) gives 0. An unknown word gives Unknown and leaves the error to the caller.
FieldType TypeFromWords(const std::string& word, int n, int& size) {
  std::string w = Upper(word);
  size = 0;
  if (w == "CHARACTER" || w == "CHAR" || w == "VARCHAR") {
    size = n > 0 ? n : 1;
    return FieldType::Alpha;
  }
  if (w == "SMALLINT") return FieldType::Short;
  if (w == "INTEGER" || w == "INT") return FieldType::Long;
  if (w == "BOOLEAN") return FieldType::Logical;
  if (w == "FLOAT" || w == "NUMERIC") return FieldType::Number;
  if (w == "DECIMAL") return FieldType::BCD;
  if (w == "MONEY") return FieldType::Money;
  if (w == "DATE") return FieldType::Date;
  if (w == "TIME") return FieldType::Time;
  if (w == "TIMESTAMP") return FieldType::Timestamp;
  if (w == "AUTOINC") return FieldType::AutoInc;
  if (w == "BYTES") {
    size = n > 0 ? n : 1;
    return FieldType::Bytes;
  }
  if (w == "BLOB") return FieldType::Blob;
  if (w == "MEMO") return FieldType::Memo;
  return FieldType::Unknown;
}

namespace {

// The translation of a text; depends is set when it named a table of another folder or by its file
// name, as then the aliases, the attached folders and the folder's tables shaped it.
Translation Translate(Connection& c, const std::string& text, bool& depends) {
  Translation tr;
  std::vector<Tok> toks = Tokenize(text);
  // The index of the next token that is not blank, or toks.size() when there is none, which
  // callers must test before using it.
  auto next = [&](size_t i) {
    for (++i; i < toks.size(); ++i)
      if (toks[i].kind != T::Space) return i;
    return toks.size();
  };
  // The statement's kind follows from its first word, so leading blanks and comments are passed
  // over.
  size_t first = toks.empty() || toks[0].kind != T::Space ? 0 : next(0);
  if (first < toks.size()) {
    const Tok& t = toks[first];
    if (Is(t, "select"))
      tr.kind = Translation::Select;
    else if (Is(t, "insert"))
      tr.kind = Translation::Insert;
    else if (Is(t, "update"))
      tr.kind = Translation::Update;
    else if (Is(t, "delete"))
      tr.kind = Translation::Delete;
    else if (Is(t, "alter") || Is(t, "create") || Is(t, "drop"))
      tr.kind = Translation::Ddl;
  }
  // Returned without SQL, since RunDdl works from the original text.
  if (tr.kind == Translation::Ddl) return tr;
  std::string out;
  bool wantTarget = false;
  for (size_t i = 0; i < toks.size(); ++i) {
    const Tok& t = toks[i];
    // Takes the first table written after the word that announces it as the target; tables lists
    // only those of main.
    auto tableWritten = [&](const std::string& schema, const std::string& key) {
      if (wantTarget) {
        tr.target = key;
        tr.targetSchema = schema;
        wantTarget = false;
      }
      if (schema == "main") tr.tables.push_back(key);
    };
    if (t.kind == T::Quoted) {
      if (QuotedIsTable(t.text)) {
        depends = true;
        TableRef r = RefFromQuoted(t.text);
        std::string schema = SchemaOf(c, r);
        // On a server, remembers which alias each foreign schema came from, found through the
        // folder when the name used none.
        if (schema != "main" && c.OnServer())
          tr.otherSchemas[schema] = r.alias.empty() ? ServerAliasOfFolder(r.folder) : r.alias;
        out += Physical(schema, r.key);
        tableWritten(schema, r.key);
      } else {
        // Not a table, so a column or alias: quoted again, with its inner quotes restored.
        out += Quote(t.text);
      }
      continue;
    }
    if (t.kind == T::Param) {
      // A name used again gets its first number: ":a, :b, :a" becomes ?1, ?2, ?1, so the caller
      // binds two values.
      size_t n = 0;
      while (n < tr.paramNames.size() && !SameText(tr.paramNames[n], t.text)) ++n;
      if (n == tr.paramNames.size()) tr.paramNames.push_back(t.text);
      out += "?" + std::to_string(n + 1);
      continue;
    }
    if (t.kind == T::Word) {
      if (Is(t, "group") || Is(t, "distinct") || Is(t, "union") || Is(t, "join")) tr.grouped = true;
      // The target follows INTO, the leading UPDATE, or the first FROM of a DELETE; once a target
      // is known, the FROM of a subquery no longer counts.
      if ((tr.kind == Translation::Insert && Is(t, "into")) ||
          (tr.kind == Translation::Update && Is(t, "update") && i == first) ||
          (tr.kind == Translation::Delete && Is(t, "from") && tr.target.empty()))
        wantTarget = true;
      // name.db: a table by its file name.
      if (i + 2 < toks.size() && toks[i + 1].kind == T::Punct && toks[i + 1].text == "." && Is(toks[i + 2], "db") &&
          (depends = true, c.Meta(TableKey(t.text)))) {
        // Reached only when such a table exists. Otherwise the text is read as alias.column below,
        // but depends is set by then, because creating the table later would change the reading.
        std::string key = TableKey(t.text);
        out += Quote(key);
        tableWritten("main", key);
        i += 2;
        continue;
      }
      // alias.column: the column quoted, so names like Desc or Date work.
      if (i + 2 < toks.size() && toks[i + 1].kind == T::Punct && toks[i + 1].text == "." &&
          (toks[i + 2].kind == T::Word || toks[i + 2].kind == T::Quoted)) {
        // So o.Date becomes o."Date". Skipping the column's token also keeps it from being taken
        // for a keyword or a table.
        out += t.text + "." + Quote(toks[i + 2].text);
        i += 2;
        continue;
      }
      if (wantTarget && !Is(t, "into") && !Is(t, "from") && !Is(t, "update"))
        tableWritten("main", TableKey(t.text));
      else if (Is(t, "from") || Is(t, "join")) {
        // Notes a plain table after FROM or JOIN; a parenthesis or SELECT there starts a subquery,
        // whose own FROM gets its turn. A DELETE's table may be listed twice, here and as the
        // target.
        size_t j = next(i);
        if (j < toks.size() && toks[j].kind == T::Word && !Is(toks[j], "select"))
          tr.tables.push_back(TableKey(toks[j].text));
      }
    }
    // Everything not replaced above goes out as it was written.
    out += t.kind == T::Quoted ? Quote(t.text) : t.text;
  }
  tr.sql = out;
  return tr;
}

}  // namespace

// Gives a copy, so the caller may change it without touching the cache.
Translation TranslateSql(Connection& c, const std::string& text) {
  // Translations that follow from the text alone are kept: a program runs the same statements over
  // and over, some of them long, and tokenizing them anew each time showed in its time.
  static std::mutex guard;
  static std::unordered_map<std::string, Translation> kept;
  static size_t keptChars = 0;
  constexpr size_t kMostKeptChars = size_t(4) << 20;
  {
    std::lock_guard lock(guard);
    // The lock is let go before translating, so two threads may translate the same new text at
    // once; the results are equal and the first one stored stays.
    if (auto it = kept.find(text); it != kept.end()) return it->second;
  }
  bool depends = false;
  Translation tr = Translate(c, text, depends);
  if (!depends) {
    std::lock_guard lock(guard);
    // The SQL is assumed to be about as long as the text, hence twice its size. When the total
    // would pass the 4194304 characters allowed, the whole cache is emptied and fills again with
    // what is in use.
    if (keptChars + 2 * text.size() > kMostKeptChars) {
      kept.clear();
      keptChars = 0;
    }
    // Counts the sizes only if the text was really added, so a second thread's duplicate does not
    // inflate the total.
    if (kept.emplace(text, tr).second) keptChars += text.size() + tr.sql.size();
  }
  return tr;
}

// Parses one ALTER, CREATE or DROP TABLE and applies it; a text starting otherwise is a syntax
// error.
void RunDdl(Connection&, const std::string& alias, const std::string& text) {
  Cursor cur(text);
  // The statement's own alias's table, or one named with its folder (a server's tables have none).
  auto tableOf = [&](const TableRef& r) { return r.folder.empty() ? r.key : r.folder + "/" + r.key; };
  if (cur.TakeWord("alter")) {
    if (!cur.TakeWord("table")) cur.Fail();
    TableRef r = cur.Table();
    std::string table = tableOf(r);
    // The changes are made to these copies and applied by one Restructure at the end, so an error
    // in a later clause leaves the table as it was.
    FieldDefs fields = ReadFieldDefs(alias, table);
    IndexDefs indexes = ReadIndexDefs(alias, table);
    do {
      if (cur.TakeWord("add")) {
        // The word COLUMN is optional, so its absence is no error.
        cur.TakeWord("column");
        FieldDef f = ColumnDef(cur);
        // Fields added earlier in the same statement are in the list too, so adding a name twice
        // is caught.
        for (const auto& g : fields)
          if (SameText(g.name, f.name)) DatabaseError("Duplicate field name '" + f.name + "'.", errFieldStructure);
        fields.push_back(f);
      } else if (cur.TakeWord("drop")) {
        cur.TakeWord("column");
        std::string name = cur.Name();
        size_t before = fields.size();
        std::erase_if(fields, [&](const FieldDef& g) { return SameText(g.name, name); });
        // An unchanged count means that no field had the name.
        if (fields.size() == before) DatabaseError("Field '" + name + "' not found", errFieldStructure);
        // An index on a dropped field goes with it.
        std::erase_if(indexes, [&](const IndexDef& ix) {
          // One matching field is enough: dropping B also removes an index over A and B.
          for (const auto& n : SplitNames(ix.fields))
            if (SameText(n, name)) return true;
          return false;
        });
      } else {
        cur.Fail();
      }
    } while (cur.TakePunct(","));
    // Must come before Restructure, so that stray text after the last clause stops the statement
    // before anything is changed.
    if (!cur.AtEnd()) cur.Fail();
    Restructure(alias, table, fields, indexes);
    return;
  }
  if (cur.TakeWord("create")) {
    if (!cur.TakeWord("table")) cur.Fail();
    TableRef r = cur.Table();
    FieldDefs fields;
    IndexDefs indexes;
    cur.Expect("(");
    do {
      // The key clause may stand anywhere among the columns. Only the unquoted word starts it, so
      // a column can still be named "primary" in quotes.
      if (cur.TakeWord("primary")) {
        if (!cur.TakeWord("key")) cur.Fail();
        cur.Expect("(");
        std::string list;
        // Joins the key's fields with semicolons: (A, B) becomes A;B.
        do list += (list.empty() ? "" : ";") + cur.Name();
        while (cur.TakePunct(","));
        cur.Expect(")");
        indexes.push_back(Primary(list));
      } else {
        fields.push_back(ColumnDef(cur));
      }
    } while (cur.TakePunct(","));
    cur.Expect(")");
    CreateTable(alias, tableOf(r), fields, indexes, false);
    return;
  }
  if (cur.TakeWord("drop")) {
    if (!cur.TakeWord("table")) cur.Fail();
    TableRef r = cur.Table();
    DeleteTable(alias, tableOf(r));
    return;
  }
  cur.Fail();
}

}  // namespace db::detail
