/*
 * Moves one client with its feed, growth-model and optimiser rows between the database and a CSV
 * file. A TbalDB holds the tables as rows of text, registered parent before child, with the keys
 * and links that tie them. Export loads the tables and walks down from the client, writing
 * labelled lines that name a row's ancestors by key and not by internal number. Import reads such
 * lines back, drops other clients, checks the rest, puts in the new code and inserts table by
 * table, passing new numbers down as it goes. A failed check stops it before the database is
 * written, and a refused row rolls everything back.
 */
#include "frontend/datasets/clienttransfer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "frontend/datasets/exchlimits.h"
#include "frontend/datasets/gridfile.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace datasets {

namespace {

std::string Upper(const std::string& s) { return rtl::UpperCase(s); }

// Empty parts are left out, so an empty string gives no parts at all. BuildClientTransferDB relies
// on this for tables without keys, renumbered fields or links.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep))
    if (!part.empty()) out.push_back(part);
  return out;
}

// The kind decides how a value is turned into text and back, and how it is checked. Column types
// not listed become Unknown and are handled as strings.
TBalKind KindOf(db::FieldType t) {
  switch (t) {
    case db::FieldType::Short:
    case db::FieldType::Long:
    case db::FieldType::Word: return TBalKind::Integer;
    case db::FieldType::Number:
    case db::FieldType::Money:
    case db::FieldType::BCD: return TBalKind::Float;
    case db::FieldType::Alpha: return TBalKind::String;
    case db::FieldType::Date:
    case db::FieldType::Time:
    case db::FieldType::Timestamp: return TBalKind::DateTime;
    case db::FieldType::AutoInc: return TBalKind::AutoInc;
    default: return TBalKind::Unknown;
  }
}

// Gives the shortest text that reads back as the same double, whatever the locale. Round numbers
// can come out in exponent form: 100000 gives "1e+05".
std::string Shortest(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The whole trimmed text must be a finite number: "12x", "inf" and an empty text are refused. The
// decimal sign is a point in any locale, which matches what Shortest writes.
bool ParseReal(const std::string& text, double& out) {
  const std::string t = rtl::Trim(text);
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  auto r = std::from_chars(t.data(), end, out);
  return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool ParseWhole(const std::string& text, int64_t& out) {
  const std::string t = rtl::Trim(text);
  const char* end = t.data() + t.size();
  auto r = std::from_chars(t.data(), end, out);
  if (r.ec == std::errc() && r.ptr == end) return true;
  // Text that is not a plain integer may still be a whole number in real form: "3.0" gives 3 and
  // "1e+05", as Shortest writes it, gives 100000, while "3.5" is refused. The limit of 9e15 stays
  // within the range where a double holds whole numbers exactly.
  double d = 0;
  if (!ParseReal(t, d) || d != std::floor(d) || std::fabs(d) > 9e15) return false;
  out = int64_t(d);
  return true;
}

// A field read back as the file writes it.
std::string FieldText(const db::Field& f, TBalKind kind) {
  // Null becomes empty text, and SetFieldText leaves a field alone when the text is empty, so a
  // null stays null through export and import. An empty string takes the same path.
  if (f.IsNull()) return "";
  switch (kind) {
    case TBalKind::Integer:
    case TBalKind::AutoInc: return std::to_string(f.AsInteger());
    case TBalKind::Float: return Shortest(f.AsFloat());
    case TBalKind::DateTime: return Shortest(f.AsDateTime());
    default: return f.AsString();
  }
}

void SetFieldText(db::Field& f, TBalKind kind, const std::string& text) {
  if (text.empty()) return;
  switch (kind) {
    case TBalKind::Integer: {
      int64_t v = 0;
      if (!ParseWhole(text, v)) throw rtl::EConvertError("'" + text + "' is not a whole number");
      f.SetAsInteger(v);
      return;
    }
    case TBalKind::Float:
    case TBalKind::DateTime: {
      double v = 0;
      if (!ParseReal(text, v)) throw rtl::EConvertError("'" + text + "' is not a number");
      if (kind == TBalKind::Float)
        f.SetAsFloat(v);
      else
        f.SetAsDateTime(v);
      return;
    }
    // The table gives these numbers itself when the row is posted, so a value from the file is
    // never written.
    case TBalKind::AutoInc: return;
    default: f.SetAsString(text);
  }
}

// The value of a CSV field: enclosing quotes removed, inner doubled quotes made single.
std::string Unquoted(const std::string& field) {
  std::string t = rtl::Trim(field);
  // Blanks outside the quotes are trimmed, those inside are kept. Text without a quote at both
  // ends is returned as it is.
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return t;
  t = t.substr(1, t.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    out += t[i];
    // Skips the second quote of a pair: the inner text a ""b"" comes out as a "b".
    if (t[i] == '"' && i + 1 < t.size() && t[i + 1] == '"') ++i;
  }
  return out;
}

// Reduces the comparison to -1, 0 or 1 and then applies the operator. As numbers "1.0" equals "1",
// and text that is no number counts as 0; as strings the comparison is exact, including case. An
// unknown operator accepts nothing.
bool Compare(const std::string& value, const std::string& op, const std::string& wanted, bool numeric) {
  int c = 0;
  if (numeric) {
    double a = 0, b = 0;
    if (!ParseReal(value, a)) a = 0;
    if (!ParseReal(wanted, b)) b = 0;
    c = a < b ? -1 : a > b ? 1 : 0;
  } else {
    c = value.compare(wanted);
    c = c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  if (op == "=") return c == 0;
  if (op == "<>") return c != 0;
  if (op == "<") return c < 0;
  if (op == "<=") return c <= 0;
  if (op == ">") return c > 0;
  if (op == ">=") return c >= 0;
  return false;
}

// The conditions inside a group must all hold, and one passing group is enough. A table without
// filters accepts all its rows, while a condition on a field the table lacks fails its group.
bool Accepted(const TbalTable& t, std::size_t row) {
  if (t.filters.empty()) return true;
  for (const TAndFilters& group : t.filters) {
    bool all = true;
    for (const TFilterCondition& c : group) {
      const int i = t.FieldIndex(c.field);
      if (i < 0) {
        all = false;
        break;
      }
      const TBalKind k = t.fields[std::size_t(i)].kind;
      const bool numeric = k != TBalKind::String && k != TBalKind::Unknown;
      if (!Compare(t.rows[row][std::size_t(i)], c.op, c.value, numeric)) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

// A table's key value of (owner table, field) as a row carries it: its own field when the row belongs
// to owner, otherwise the foreign label; found false when the row carries neither.
bool CarriedKey(const TbalTable& t, std::size_t row, const std::string& owner, const std::string& field,
                std::string& value) {
  const auto& f = t.foreign[row];
  // The labels are looked up before the table's own fields because key names repeat. piggery and
  // grower both have a key called Code: a grower row carries its piggery's under PIGGERY.CODE, and
  // its own Code must not be taken for it.
  if (auto it = f.find(Upper(owner) + "." + Upper(field)); it != f.end()) {
    value = it->second;
    return true;
  }
  if (rtl::SameText(owner, t.name) || t.HasField(field)) {
    const int i = t.FieldIndex(field);
    if (i < 0) return false;
    value = t.rows[row][std::size_t(i)];
    return true;
  }
  return false;
}

// Walks the memory tables from a root row downwards and writes a line per row. The map current
// remembers the row each table stands on; Table sets it before it writes the row or goes to the
// children, which read it to find their parent's values.
struct Writer {
  TbalDB& db;
  std::ofstream& out;
  std::map<std::string, std::size_t> current;  // table (upper case) -> its current memory row

  void Pair(std::string& line, const std::string& label, const std::string& value) {
    line += "," + CsvQuoteField(label) + "," + CsvQuoteField(value);
  }

  void OwnFields(std::string& line, const TbalTable& t, std::size_t row, const std::set<std::string>& onLine) {
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const TBalField& f = t.fields[i];
      // Automatic and renumbered columns stay out of the file, since their values mean something
      // only in the database they came from. The importing side gives new ones and finds relations
      // by the key labels.
      if (f.kind == TBalKind::AutoInc || t.IsRenumbered(f.name)) continue;
      const std::string label = t.name + "." + f.name;
      if (onLine.count(Upper(label))) continue;
      Pair(line, label, t.rows[row][i]);
    }
  }

  void Line(const std::string& line) { out << line << "\r\n"; }

  // A linked row's line: its own fields only.
  void LinkedLine(const TbalTable& t, std::size_t row) {
    std::string line = "Labelled," + CsvQuoteField(t.name);
    OwnFields(line, t, row, {});
    Line(line);
  }

  void RowLine(const TbalTable& t, std::size_t row) {
    std::string line = "Labelled," + CsvQuoteField(t.name);
    std::set<std::string> onLine;
    const auto ancestors = db.Ancestors(t);
    // Ancestors come nearest first, so the reverse order puts the client first. A gclimate line
    // starts with client.ClientCode, then dataset.Dataset, then ghouse.Pennnumber, followed by its
    // own fields. The set onLine stops a label from being written twice.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
      const TbalTable& a = **it;
      const std::size_t ar = current[Upper(a.name)];
      for (const std::string& k : a.keyFields) {
        const std::string label = a.name + "." + k;
        if (onLine.insert(Upper(label)).second) Pair(line, label, a.Value(ar, k));
      }
    }
    OwnFields(line, t, row, onLine);
    for (const TReferenceLink& l : t.links) {
      // Links to the parent or a table above it are already covered by the ancestor keys. What
      // remains is a link across the tree, such as alternativebuyers to buyer: the row with the
      // same Buyernum is looked up and its BuyCode is written in place of the number.
      if (db.IsAncestorOrSelf(l.parentTable, t.parent)) continue;
      const TbalTable* p = db.FindTable(l.parentTable);
      if (!p) continue;
      const std::string v = t.Value(row, l.childField);
      for (std::size_t pr = 0; pr < p->rows.size(); ++pr) {
        if (p->Value(pr, l.parentField) != v) continue;
        const auto pa = db.Ancestors(*p);
        std::vector<std::pair<const TbalTable*, std::size_t>> chain{{p, pr}};
        for (const TbalTable* a : pa) chain.push_back({a, current.count(Upper(a->name)) ? current[Upper(a->name)] : 0});
        for (auto c = chain.rbegin(); c != chain.rend(); ++c)
          for (const std::string& k : c->first->keyFields) {
            const std::string label = c->first->name + "." + k;
            if (onLine.insert(Upper(label)).second) Pair(line, label, c->first->Value(c->second, k));
          }
        break;
      }
    }
    Line(line);
  }

  // A child row qualifies when the fields linked to its parent equal those of the parent's current
  // row and the table's own filters accept it. If the walk has not set a current row for the
  // parent, nothing qualifies.
  bool Qualifies(const TbalTable& t, std::size_t row) {
    if (!t.parent.empty()) {
      const TbalTable* p = db.FindTable(t.parent);
      if (!p || !current.count(Upper(p->name))) return false;
      const std::size_t pr = current[Upper(p->name)];
      for (const TReferenceLink& l : t.links)
        if (rtl::SameText(l.parentTable, t.parent) && t.Value(row, l.childField) != p->Value(pr, l.parentField))
          return false;
    }
    return Accepted(t, row);
  }

  void Children(const TbalTable& parent) {
    for (TbalTable& c : db.tables)
      if (rtl::SameText(c.parent, parent.name)) Table(c);
  }

  // For each qualifying row the rows it links to across the tree go out first, then the row
  // itself, then its children. A reader of the file so meets a buyer before the line that names
  // it.
  void Table(TbalTable& t) {
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      if (!Qualifies(t, r)) continue;
      current[Upper(t.name)] = r;
      for (const TReferenceLink& l : t.links) {
        if (db.IsAncestorOrSelf(l.parentTable, t.parent)) continue;
        TbalTable* p = db.FindTable(l.parentTable);
        if (!p) continue;
        const std::string v = t.Value(r, l.childField);
        if (v.empty()) continue;
        for (std::size_t pr = 0; pr < p->rows.size(); ++pr) {
          if (p->Value(pr, l.parentField) != v) continue;
          // The set exported holds entries such as "BUYERNUM=7", so a buyer named by several data
          // sets is written once, with its schedule.
          if (!p->exported.insert(Upper(l.parentField) + "=" + v).second) continue;
          // The linked table needs a current row before Children runs, because Qualifies compares
          // the buyer's schedule rows with it.
          current[Upper(p->name)] = pr;
          LinkedLine(*p, pr);
          Children(*p);
        }
      }
      // Set again in case the walk below a linked row has passed through this same table.
      current[Upper(t.name)] = r;
      RowLine(t, r);
      Children(t);
    }
  }
};

}  // namespace

const char* BalKindName(TBalKind kind) {
  // The names are picked by the numeric value of the kind, so their order must follow the order in
  // which TBalKind declares its values.
  static const char* const names[] = {"Integer", "Float", "String", "DateTime", "AutoInc", "Unknown"};
  return names[int(kind)];
}

int TbalTable::FieldIndex(const std::string& field) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (rtl::SameText(fields[i].name, field)) return int(i);
  return -1;
}

bool TbalTable::IsRenumbered(const std::string& field) const {
  for (const std::string& r : renumbered)
    if (rtl::SameText(r, field)) return true;
  return false;
}

std::string TbalTable::Value(std::size_t row, const std::string& field) const {
  const int i = FieldIndex(field);
  // An unknown field or a row out of range gives empty text, so callers cannot tell these from an
  // empty value.
  return i < 0 || row >= rows.size() ? std::string() : rows[row][std::size_t(i)];
}

TbalTable* TbalDB::FindTable(const std::string& name) {
  for (TbalTable& t : tables)
    if (rtl::SameText(t.name, name)) return &t;
  return nullptr;
}

const TbalTable* TbalDB::FindTable(const std::string& name) const {
  for (const TbalTable& t : tables)
    if (rtl::SameText(t.name, name)) return &t;
  return nullptr;
}

TbalTable& TbalDB::AddTable(const std::string& alias, const std::string& name, bool openNow, int state,
                            const std::string& parent) {
  TbalTable t;
  t.alias = alias;
  t.name = name;
  t.parent = parent;
  t.state = state;
  // Opening means reading the column definitions; no rows are loaded here. When that fails the
  // user sees a message and the table stays registered without fields and with opened false, so
  // LoadAllToMemory and SaveMemoryToTables pass over it.
  if (openNow) {
    try {
      for (const db::FieldDef& d : db::ReadFieldDefs(alias, name)) t.fields.push_back({d.name, KindOf(d.type), d.size});
      t.opened = true;
      t.state = 0;
    } catch (const std::exception&) {
      dialogs::MessageDlg("Table Error: Cannot open Table: " + name, dialogs::mtError, dialogs::mbOK);
    }
  }
  tables.push_back(std::move(t));
  return tables.back();
}

void TbalDB::AddKeyField(const std::string& table, const std::string& field) {
  if (TbalTable* t = FindTable(table)) t->keyFields.push_back(field);
}

void TbalDB::AddRenumberedField(const std::string& table, const std::string& field) {
  if (TbalTable* t = FindTable(table)) t->renumbered.push_back(field);
}

void TbalDB::AddReferenceLink(const std::string& table, const std::string& childField, const std::string& parentField,
                              const std::string& parentTable) {
  TbalTable* t = FindTable(table);
  // The link is dropped without notice unless both tables are registered already, so a table must
  // be added after those it links to. The parent's name is stored as registered, not as the caller
  // spelled it.
  if (t && FindTable(parentTable)) t->links.push_back({childField, FindTable(parentTable)->name, parentField});
}

void TbalDB::SetImportMode(const std::string& table, int mode) {
  if (TbalTable* t = FindTable(table)) t->importMode = mode;
}

void TbalDB::AddFilter(const std::string& table, const std::string& field, const std::string& op,
                       const std::string& value) {
  // A blank value adds no filter, which leaves all rows accepted. Each call makes a group of its
  // own, so two calls on one table widen the choice and do not narrow it.
  if (rtl::Trim(value).empty()) return;
  if (TbalTable* t = FindTable(table)) t->filters.push_back({{field, op, value}});
}

// Climbs from b through its parents until a is found. An empty b, the parent of a top table, finds
// no table and gives false.
bool TbalDB::IsAncestorOrSelf(const std::string& a, const std::string& b) const {
  for (const TbalTable* t = FindTable(b); t; t = t->parent.empty() ? nullptr : FindTable(t->parent))
    if (rtl::SameText(t->name, a)) return true;
  return false;
}

std::vector<const TbalTable*> TbalDB::Ancestors(const TbalTable& table) const {
  std::vector<const TbalTable*> out;
  // The list runs from the parent upwards. Its length is limited to the number of tables, so
  // parents that point at each other in a circle cannot keep the loop going.
  for (const TbalTable* t = table.parent.empty() ? nullptr : FindTable(table.parent); t && out.size() < tables.size();
       t = t->parent.empty() ? nullptr : FindTable(t->parent))
    out.push_back(t);
  return out;
}

void TbalDB::LoadAllToMemory() {
  for (TbalTable& t : tables) {
    if (!t.opened) continue;
    t.rows.clear();
    t.foreign.clear();
    t.lineOf.clear();
    db::Table phys(t.alias, t.name);
    phys.Open();
    std::vector<db::Field*> fields;
    for (const TBalField& f : t.fields) fields.push_back(phys.FindField(f.name));
    for (phys.First(); !phys.Eof(); phys.Next()) {
      std::vector<std::string> row;
      for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string text;
        try {
          if (fields[i]) text = FieldText(*fields[i], t.fields[i].kind);
        } catch (const std::exception&) {
          // A value that cannot be read becomes empty text and the rest of the row is still
          // loaded.
          text.clear();
        }
        row.push_back(std::move(text));
      }
      t.rows.push_back(std::move(row));
      t.foreign.emplace_back();
      t.lineOf.push_back(0);
    }
    t.state = 2;
  }
}

void TbalDB::ExportToCsv(const std::string& rootTable, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw rtl::EInOutError("Cannot create file " + path);
  // The marks of an earlier export are cleared, otherwise linked rows already written then would
  // be missing from this file.
  for (TbalTable& t : tables) t.exported.clear();
  TbalTable* root = FindTable(rootTable);
  if (root) {
    Writer w{*this, out, {}};
    w.Table(*root);
  }
  out.close();
  // Data still in the buffer is written on close, so a full disk may show up only here.
  if (!out) throw rtl::EInOutError("Cannot write file " + path);
}

// Returns 0 when the file was read and -1 when it cannot be opened or a line is cut short, with
// the reason in problem if the caller passed one. Lines that do not start with Labelled or that
// name an unregistered table are skipped. Old rows are cleared first; after a failure the rows
// read so far stay in memory.
int TbalDB::LoadFromCsv(const std::string& path, std::string* problem) {
  auto fail = [&](const std::string& why) {
    if (problem) *problem = why;
    return -1;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("Cannot open " + path);
  for (TbalTable& t : tables) {
    t.rows.clear();
    t.foreign.clear();
    t.lineOf.clear();
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const int first = number;
    // A quoted value may hold a line break: the line goes on while a quote is open.
    auto quotes = [](const std::string& s) { return std::count(s.begin(), s.end(), '"'); };
    std::string next;
    // Doubled quotes inside a value keep the count even, so an odd count means that a quote is
    // still open. The line break is put back as part of the value, and number goes on counting so
    // that later messages name the right line.
    while (quotes(line) % 2 == 1 && std::getline(in, next)) {
      ++number;
      line += "\n" + next;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (rtl::Trim(line).empty()) continue;
    std::vector<std::string> fields = SplitCsvLine(line);
    for (std::string& f : fields) f = Unquoted(f);
    if (fields.size() < 2 || fields[0] != "Labelled") continue;
    TbalTable* t = FindTable(fields[1]);
    if (!t) continue;
    // After the first two fields a line consists of label and value pairs. A line with three
    // fields has a label without a value, and the whole file is refused.
    if ((fields.size() - 2) % 2 != 0)
      return fail("Line " + std::to_string(first) + " of the file (" + fields[1] + ") is cut short: " + fields.back() +
                  " has no value.");
    std::vector<std::string> row(t->fields.size());
    std::map<std::string, std::string> foreign;
    bool own = false;
    for (std::size_t i = 2; i + 1 < fields.size(); i += 2) {
      const std::string& label = fields[i];
      const std::size_t dot = label.find('.');
      const std::string table = dot == std::string::npos ? label : label.substr(0, dot);
      const std::string field = dot == std::string::npos ? label : label.substr(dot + 1);
      const int index = t->FieldIndex(field);
      // A label of this table with a known column fills the row. Other labels, among them the keys
      // of ancestors and unknown columns, are kept in upper case under "TABLE.FIELD", the form in
      // which CarriedKey and LinkedRow look them up.
      if (rtl::SameText(table, t->name) && index >= 0) {
        row[std::size_t(index)] = fields[i + 1];
        own = true;
      } else {
        foreign[Upper(table) + "." + Upper(field)] = fields[i + 1];
      }
    }
    // A line with nothing but foreign labels gives no row.
    if (!own) continue;
    t->rows.push_back(std::move(row));
    t->foreign.push_back(std::move(foreign));
    t->lineOf.push_back(first);
    t->state = 2;
  }
  return 0;
}

void TbalDB::ReplaceFieldValue(const std::string& field, const std::string& oldValue, const std::string& newValue) {
  // The dot belongs to the suffix, so ".CLIENTCODE" matches the label CLIENT.CLIENTCODE but not a
  // field whose name merely ends in ClientCode. Both the columns and the labels have to change: if
  // only one did, children would no longer agree with their parents.
  const std::string suffix = "." + Upper(field);
  for (TbalTable& t : tables) {
    const int i = t.FieldIndex(field);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      if (i >= 0 && t.rows[r][std::size_t(i)] == oldValue) t.rows[r][std::size_t(i)] = newValue;
      for (auto& [label, value] : t.foreign[r])
        if (label.size() > suffix.size() && label.compare(label.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            value == oldValue)
          value = newValue;
    }
  }
}

namespace {

// Whether a child row and a row of its parent agree on every key of the parent and its ancestors
// that both carry.
bool Agree(const TbalDB& db, const TbalTable& child, std::size_t cr, const TbalTable& parent, std::size_t pr) {
  std::vector<const TbalTable*> chain{&parent};
  for (const TbalTable* a : db.Ancestors(parent)) chain.push_back(a);
  bool compared = false;
  for (const TbalTable* owner : chain)
    for (const std::string& k : owner->keyFields) {
      std::string a, b;
      // A key that one of the two rows does not carry is passed over, not counted as a difference.
      if (!CarriedKey(child, cr, owner->name, k, a) || !CarriedKey(parent, pr, owner->name, k, b)) continue;
      if (a != b) return false;
      compared = true;
    }
  // Rows that share no key do not agree. Otherwise a line without any key labels would be attached
  // to whatever parent came last.
  return compared;
}

// The row of the parent table that the child row belongs to; -1 when none agrees.
long ParentRow(const TbalDB& db, const TbalTable& child, std::size_t cr, const TbalTable& parent,
               const std::vector<bool>* skipped = nullptr) {
  long found = -1;
  // The search does not stop at the first match, so of several agreeing rows the last one is
  // returned.
  for (std::size_t pr = 0; pr < parent.rows.size(); ++pr)
    if ((!skipped || !(*skipped)[pr]) && Agree(db, child, cr, parent, pr)) found = long(pr);
  return found;
}

// The row of a linked (not ancestor) table that the row's key labels name; -1 when none.
long LinkedRow(const TbalDB& db, const TbalTable& t, std::size_t r, const TbalTable& linked) {
  (void)db;
  long found = -1;
  for (std::size_t pr = 0; pr < linked.rows.size(); ++pr) {
    // A linked table without key fields can never be matched. The values are compared without
    // regard to case, unlike the exact comparison in Agree.
    bool all = !linked.keyFields.empty();
    for (const std::string& k : linked.keyFields) {
      auto it = t.foreign[r].find(Upper(linked.name) + "." + Upper(k));
      if (it == t.foreign[r].end() || Upper(it->second) != Upper(linked.Value(pr, k))) all = false;
    }
    if (all) found = long(pr);
  }
  return found;
}

std::string KeyOf(const TbalTable& t, const std::vector<std::string>& values) {
  std::string key;
  // Joins the key values in upper case, each followed by "~": the values "a1" and "b" give
  // "A1~B~". The mark keeps the pairs "A","1B" and "A1","B" apart.
  for (const std::string& k : t.keyFields) {
    const int i = t.FieldIndex(k);
    if (i >= 0) key += Upper(values[std::size_t(i)]) + "~";
  }
  return key;
}

}  // namespace

// Inserts the memory rows table by table in registration order. This order matters: a table must
// have its final numbers before its children and the tables linking to it are reached. A refused
// row is written to errors and counted, and the run goes on, so one pass reports all refusals. The
// caller holds the transaction and decides by totalErrors whether to keep the result.
void TbalDB::SaveMemoryToTables(std::ostream& errors) {
  totalErrors = 0;
  std::map<std::string, std::vector<bool>> skip;  // rows not to insert: children of a reused row
  // Sized for all tables before the loop, because step 4 of a parent marks rows of children whose
  // turn comes later.
  for (TbalTable& t : tables) skip[Upper(t.name)].assign(t.rows.size(), false);
  std::map<std::string, std::vector<bool>> reused;
  for (TbalTable& t : tables) {
    t.errors = 0;
    auto& mySkip = skip[Upper(t.name)];
    auto& myReused = reused[Upper(t.name)];
    myReused.assign(t.rows.size(), false);
    if (!t.opened || t.rows.empty()) continue;
    TbalTable* parent = t.parent.empty() ? nullptr : FindTable(t.parent);

    // 1. A number the formulation program keeps itself: above the installation's largest.
    int incremental = -1;
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const TBalField& f = t.fields[i];
      if ((f.kind != TBalKind::Integer && f.kind != TBalKind::Float) || !t.IsRenumbered(f.name)) continue;
      bool child = false;
      for (const TReferenceLink& l : t.links) child = child || rtl::SameText(l.childField, f.name);
      // A number that comes from another table must not be made up here. cltnum in dataset is the
      // child field of a link; DSnum in gclimate is in no link but is also a column of ghouse.
      // Both get their values from the parent in step 4.
      if (child || (parent && parent->HasField(f.name))) continue;
      incremental = int(i);
    }
    if (incremental >= 0) {
      try {
        db::Query q(t.alias);
        q.SQL.Add("SELECT MAX(" + t.fields[std::size_t(incremental)].name + ") AS Last FROM \"" + t.name + "\"");
        q.Open();
        double next = q.Fields[0].IsNull() ? 0 : std::floor(q.Fields[0].AsFloat());
        // With 41 as the largest number in the table, the rows get 42, 43 and so on; an empty
        // table starts at 1. Shortest may write such a number in exponent form, which ParseWhole
        // accepts.
        for (auto& row : t.rows) row[std::size_t(incremental)] = Shortest(++next);
      } catch (const std::exception&) {
        errors << "Failed to check for manually Maintained Incremental field\r\n";
      }
    }

    // 2. Links to tables that are not its ancestors, through the keys on its lines.
    for (const TReferenceLink& l : t.links) {
      if (IsAncestorOrSelf(l.parentTable, t.parent)) continue;
      const TbalTable* p = FindTable(l.parentTable);
      if (!p) continue;
      for (std::size_t r = 0; r < t.rows.size(); ++r) {
        // Works because the linked table was handled earlier: the buyer row found by its BuyCode
        // already has its number, which replaces the empty Buyernum of the alternativebuyers row.
        // Without a match the field keeps its value.
        const long pr = LinkedRow(*this, t, r, *p);
        if (pr >= 0 && t.FieldIndex(l.childField) >= 0)
          t.rows[r][std::size_t(t.FieldIndex(l.childField))] = p->Value(std::size_t(pr), l.parentField);
      }
    }

    // 3. Rows reused or inserted.
    std::multimap<std::string, std::vector<std::string>> existing;
    // In import mode 1, set for buyer, a row whose keys are already in the table is reused and not
    // inserted again. The rows present are collected before the first insert.
    if (t.importMode == 1 && !t.keyFields.empty()) {
      db::Table phys(t.alias, t.name);
      phys.Open();
      for (phys.First(); !phys.Eof(); phys.Next()) {
        std::vector<std::string> values;
        for (const TBalField& f : t.fields) {
          db::Field* pf = phys.FindField(f.name);
          values.push_back(pf ? FieldText(*pf, f.kind) : std::string());
        }
        existing.emplace(KeyOf(t, values), values);
      }
    }
    db::Table phys(t.alias, t.name);
    phys.Open();
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      if (mySkip[r]) continue;
      auto& row = t.rows[r];
      if (!existing.empty()) {
        auto range = existing.equal_range(KeyOf(t, row));
        if (range.first != range.second) {
          // Entries with equal keys keep the order in which they were read, so this takes the last
          // such row of the table. Its automatic numbers are copied into memory for the rows that
          // refer to it; the stored row is not changed.
          const auto& match = std::prev(range.second)->second;
          for (std::size_t i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].kind == TBalKind::AutoInc) row[i] = match[i];
          myReused[r] = true;
          continue;
        }
      }
      try {
        phys.Append();
        for (std::size_t i = 0; i < t.fields.size(); ++i) {
          if (t.fields[i].kind == TBalKind::AutoInc) continue;
          if (db::Field* f = phys.FindField(t.fields[i].name)) SetFieldText(*f, t.fields[i].kind, row[i]);
        }
        phys.Post();
        // The automatic numbers are read back after Post, when the table has given them. Step 4
        // passes them to the children, so leaving this out would tie the children to no row.
        for (std::size_t i = 0; i < t.fields.size(); ++i)
          if (t.fields[i].kind == TBalKind::AutoInc)
            if (db::Field* f = phys.FindField(t.fields[i].name)) row[i] = FieldText(*f, TBalKind::AutoInc);
      } catch (const std::exception& e) {
        // A failed Post can leave the table in the middle of an insert; Cancel clears that before
        // the next Append.
        if (phys.State() != db::dsBrowse) phys.Cancel();
        ++t.errors;
        errors << "Unable to Insert Table:" << t.name;
        for (std::size_t i = 0; i < t.fields.size(); ++i)
          errors << " " << t.fields[i].name << "(" << BalKindName(t.fields[i].kind) << ") :" << row[i];
        errors << " (" << e.what() << ")\r\n";
      }
    }

    // 4. The children take this table's new numbers; those of a reused row stay as they are.
    for (TbalTable& c : tables) {
      // Children without renumbered fields take nothing from the parent and are passed over.
      if (!rtl::SameText(c.parent, t.name) || c.renumbered.empty()) continue;
      auto& childSkip = skip[Upper(c.name)];
      for (std::size_t cr = 0; cr < c.rows.size(); ++cr) {
        const long pr = ParentRow(*this, c, cr, t);
        if (pr < 0) continue;
        // The mark is handed on from level to level: the schedule of a reused buyer is not
        // inserted, nor would rows below that schedule be. The buyer keeps the schedule it has in
        // this installation.
        if (mySkip[std::size_t(pr)] || (myReused[std::size_t(pr)] && t.importMode == 1)) childSkip[cr] = true;
        for (const std::string& f : c.renumbered) {
          const int ci = c.FieldIndex(f), pi = t.FieldIndex(f);
          if (ci >= 0 && pi >= 0) c.rows[cr][std::size_t(ci)] = t.rows[std::size_t(pr)][std::size_t(pi)];
        }
      }
    }
    totalErrors += t.errors;
  }
}

// Gives the distinct values in the order they first appear, compared with regard to case. The
// import dialog fills its client list with them.
std::vector<std::string> TbalDB::ListFieldValues(const std::string& table, const std::string& field) const {
  std::vector<std::string> out;
  const TbalTable* t = FindTable(table);
  if (!t) return out;
  std::set<std::string> seen;
  for (std::size_t r = 0; r < t->rows.size(); ++r) {
    const std::string v = t->Value(r, field);
    if (seen.insert(v).second) out.push_back(v);
  }
  return out;
}

std::string TbalDB::TransferStatistics() const {
  std::string s = "Tables: " + std::to_string(tables.size()) + "\r\n";
  for (const TbalTable& t : tables)
    s += t.name + "  Memory records:" + std::to_string(t.rows.size()) + "  Fields:" + std::to_string(t.fields.size()) +
         "  Rel.Fields:0\r\n";
  return s;
}

// Registers the tables that travel with a client and how they hang together. The client table is
// always there; the flags add the feed, growth-model and optimiser groups. Within the arrays a
// parent, or a table linked to, must stand before the tables that use it, since links are resolved
// on adding and rows are saved in this order.
TbalDB BuildClientTransferDB(bool rationix, bool porvex, bool tarvix) {
  TbalDB db;
  struct Reg {
    // Keys and renumbered fields are lists separated by semicolons. Keys identify a row in the
    // file; renumbered fields are left out on export and filled again on import. A mode of 1
    // reuses a row that is already there.
    const char *alias, *table, *parent, *keys, *renumbered, *links;
    int mode;
  };
  // links: "child=parent.field;..."
  static const Reg client{"feeddata", "client", "", "ClientCode", "cltnum", "", 0};
  static const Reg feeds[] = {
      {"feeddata", "dietspec", "client", "DietSpecCode", "", "ClientCode=client.ClientCode", 0},
      {"feeddata", "dsver", "dietspec", "Version", "DietSpecLink",
       "ClientCode=dietspec.ClientCode;DietSpecCode=dietspec.DietSpecCode", 0},
      {"feeddata", "dsinggrp", "dsver", "", "DietSpecLink", "DietSpecLink=dsver.DietSpecLink", 0},
      {"feeddata", "dsingred", "dsver", "", "DietSpecLink", "DietSpecLink=dsver.DietSpecLink", 0},
      {"feeddata", "dsnutgrp", "dsver", "", "DietSpecLink", "DietSpecLink=dsver.DietSpecLink", 0},
      {"feeddata", "dsnutrnt", "dsver", "", "DietSpecLink", "DietSpecLink=dsver.DietSpecLink", 0},
      {"feeddata", "diet", "client", "DietCode", "", "ClientCode=client.ClientCode", 0},
      {"feeddata", "dietver", "diet", "Version", "DietLink", "ClientCode=diet.ClientCode;DietCode=diet.DietCode", 0},
      {"feeddata", "dieting", "dietver", "", "DietLink", "DietLink=dietver.DietLink", 0},
      {"feeddata", "stock", "client", "IngredientCode", "", "ClientCode=client.ClientCode", 0},
  };
  // Every table of a data set travels under it; buyers are matched by their code alone.
  static const Reg model[] = {
      {"pxwdata", "buyer", "", "BuyCode", "Buyernum", "", 1},
      {"pxwdata", "buyerschedule", "buyer", "", "Buyernum", "Buyernum=buyer.Buyernum", 0},
      {"pxwdata", "dataset", "client", "Dataset", "cltnum", "cltnum=client.cltnum", 0},
      {"pxwdata", "gfeed", "dataset", "", "DSnum", "DSnum=dataset.DSnum", 0},
      {"pxwdata", "ghouse", "dataset", "Pennnumber", "DSnum", "DSnum=dataset.DSnum", 0},
      {"pxwdata", "gclimate", "ghouse", "", "DSnum;hnum", "hnum=ghouse.hnum", 0},
      {"pxwdata", "bfeed", "dataset", "", "DSnum", "DSnum=dataset.DSnum", 0},
      {"pxwdata", "bhouse", "dataset", "Pennnumber", "DSnum", "DSnum=dataset.DSnum", 0},
      {"pxwdata", "bclimate", "bhouse", "", "DSnum;hnum", "hnum=bhouse.hnum", 0},
      {"pxwdata", "alternativebuyers", "dataset", "", "DSnum;Buyernum", "DSnum=dataset.DSnum;Buyernum=buyer.Buyernum",
       0},
      {"pxwdata", "SowReprod", "dataset", "", "DSnum", "DSnum=dataset.DSnum", 0},
      {"pxwdata", "pig", "dataset", "", "DSnum", "DSnum=dataset.DSnum", 0},
      {"pxwdata", "PHouseClimate", "dataset", "", "DSnum", "DSnum=dataset.DSnum", 0},
      {"pxwdata", "diseasehistory", "dataset", "", "DSnum", "DSnum=dataset.DSnum", 0},
  };
  static const Reg optimiser[] = {
      {"pxwdata", "piggery", "client", "Code", "cltnum", "cltnum=client.cltnum", 0},
      {"pxwdata", "grower", "piggery", "Code", "tvnum", "tvnum=piggery.tvnum", 0},
      {"pxwdata", "sales", "grower", "aegp", "GRNum", "GRNum=grower.GRNum", 0},
  };
  auto add = [&db](const Reg& r) {
    db.AddTable(r.alias, r.table, true, 3, r.parent);
    for (const std::string& k : Split(r.keys, ';')) db.AddKeyField(r.table, k);
    for (const std::string& k : Split(r.renumbered, ';')) db.AddRenumberedField(r.table, k);
    for (const std::string& l : Split(r.links, ';')) {
      const auto eq = l.find('='), dot = l.find('.');
      if (eq == std::string::npos || dot == std::string::npos) continue;
      // "hnum=ghouse.hnum" for gclimate is cut at the equals sign and the dot: child field hnum,
      // parent table ghouse, parent field hnum. A link lacking either sign is skipped above.
      db.AddReferenceLink(r.table, l.substr(0, eq), l.substr(dot + 1), l.substr(eq + 1, dot - eq - 1));
    }
    db.SetImportMode(r.table, r.mode);
  };
  add(client);
  if (rationix)
    for (const Reg& r : feeds) add(r);
  if (porvex)
    for (const Reg& r : model) add(r);
  if (tarvix)
    for (const Reg& r : optimiser) add(r);
  return db;
}

void ExportClientFile(const std::string& clientCode, const std::string& path, bool rationix, bool porvex, bool tarvix) {
  // A blank code has to be refused here, because AddFilter ignores a blank value and the export
  // would then take in all clients.
  if (rtl::Trim(clientCode).empty()) throw rtl::Exception("Please enter the code of the client to export.");
  TbalDB db = BuildClientTransferDB(rationix, porvex, tarvix);
  db.AddFilter("client", "ClientCode", "=", rtl::Trim(clientCode));
  // Loads the registered tables whole; the filter on client takes effect in the walk, where rows
  // of other clients are never reached from the chosen one.
  db.LoadAllToMemory();
  db.ExportToCsv("client", path);
}

namespace {

// The client a memory row belongs to, empty for rows of no client (buyers and their schedules).
bool ClientOfRow(const TbalTable& t, std::size_t r, std::string& code) {
  // The client's label is tried first, because tables such as gfeed are tied to the client through
  // their data set and need not have a ClientCode column.
  if (auto it = t.foreign[r].find("CLIENT.CLIENTCODE"); it != t.foreign[r].end()) {
    code = it->second;
    return true;
  }
  if (t.HasField("ClientCode")) {
    code = t.Value(r, "ClientCode");
    return true;
  }
  return false;
}

// Moves the kept rows forward in place and cuts off the rest, keeping their order. keep is asked
// about row r before anything is moved into or out of it, so it may read the row. The three lists
// must be moved together, or labels and line numbers would belong to the wrong rows.
template <class Keep>
void EraseRows(TbalTable& t, Keep keep) {
  std::size_t w = 0;
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    if (!keep(r)) continue;
    if (w != r) {
      t.rows[w] = std::move(t.rows[r]);
      t.foreign[w] = std::move(t.foreign[r]);
      t.lineOf[w] = t.lineOf[r];
    }
    ++w;
  }
  t.rows.resize(w);
  t.foreign.resize(w);
  t.lineOf.resize(w);
}

std::string Where(const TbalTable& t, std::size_t r) {
  return t.lineOf[r] > 0 ? "Line " + std::to_string(t.lineOf[r]) + " (" + t.name + ")" : t.name;
}

// Rows of other clients dropped, and the buyers (with their schedules) no kept row names.
int KeepClientRows(TbalDB& db, const std::string& code) {
  int dropped = 0;
  for (TbalTable& t : db.tables) {
    std::string owner;
    EraseRows(t, [&](std::size_t r) {
      // Rows of no client are kept in this pass and not counted, and the code is compared exactly.
      // Buyers are dealt with below.
      if (!ClientOfRow(t, r, owner) || owner == code) return true;
      ++dropped;
      return false;
    });
  }
  // Collected after the first pass, so that just the buyers named by the chosen client's rows
  // remain. Buyers and schedules dropped here are not added to the count that is returned.
  std::set<std::string> named;
  if (const TbalTable* alt = db.FindTable("alternativebuyers"))
    for (const auto& f : alt->foreign)
      if (auto it = f.find("BUYER.BUYCODE"); it != f.end()) named.insert(Upper(it->second));
  if (TbalTable* buyer = db.FindTable("buyer"))
    EraseRows(*buyer, [&](std::size_t r) { return named.count(Upper(buyer->Value(r, "BuyCode"))) > 0; });
  if (TbalTable* schedule = db.FindTable("buyerschedule"))
    EraseRows(*schedule, [&](std::size_t r) {
      auto it = schedule->foreign[r].find("BUYER.BUYCODE");
      return it != schedule->foreign[r].end() && named.count(Upper(it->second)) > 0;
    });
  return dropped;
}

bool BuyerExists(const std::string& code) {
  db::Table buyer("pxwdata", "buyer");
  buyer.Open();
  return buyer.Locate("BUYCODE", {db::Variant(code)}, db::loCaseInsensitive);
}

}  // namespace

// Tests the rows in memory and returns a message for each problem found, without changing
// anything. It looks at the values against their columns, at empty keys, at parents and linked
// rows, at the presence of the client itself, and at the model's limits per data set. It expects
// the rows of other clients to be gone and the code still to be the one in the file.
std::vector<std::string> CheckClientImport(const TbalDB& db, const std::string& clientCode) {
  std::vector<std::string> out;
  auto add = [&](const std::string& s) {
    // At most 50 messages are kept; the checks after that still run but add nothing.
    if (out.size() < 50) out.push_back(s);
  };
  bool clientRow = false;
  for (const TbalTable& t : db.tables) {
    const TbalTable* parent = t.parent.empty() ? nullptr : db.FindTable(t.parent);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      if (rtl::SameText(t.name, "client") && t.Value(r, "ClientCode") == clientCode) clientRow = true;
      for (std::size_t i = 0; i < t.fields.size(); ++i) {
        const TBalField& f = t.fields[i];
        const std::string& v = t.rows[r][i];
        if (v.empty()) continue;
        int64_t whole = 0;
        double real = 0;
        // A whole number must also fit in 32 bits: 2147483647 passes and 2147483648 gets the same
        // message as a text that is no number.
        if (f.kind == TBalKind::Integer && (!ParseWhole(v, whole) || whole < std::numeric_limits<int32_t>::min() ||
                                            whole > std::numeric_limits<int32_t>::max()))
          add(Where(t, r) + ": " + f.name + " '" + v + "' is not a whole number.");
        else if ((f.kind == TBalKind::Float || f.kind == TBalKind::DateTime) && !ParseReal(v, real))
          add(Where(t, r) + ": " + f.name + " '" + v + "' is not a number.");
        else if (f.kind == TBalKind::String && f.size > 0 && int(v.size()) > f.size)
          add(Where(t, r) + ": " + f.name + " is longer than " + std::to_string(f.size) + " characters.");
      }
      for (const std::string& k : t.keyFields)
        if (t.HasField(k) && rtl::Trim(t.Value(r, k)).empty()) add(Where(t, r) + ": " + k + " is empty.");
      // A row whose keys lead to no parent in the file could not be given its parent's new
      // numbers, so it is refused here.
      if (parent && ParentRow(db, t, r, *parent) < 0)
        add(Where(t, r) + ": no " + parent->name + " row of its keys in the file.");
      for (const TReferenceLink& l : t.links) {
        if (db.IsAncestorOrSelf(l.parentTable, t.parent)) continue;
        const TbalTable* p = db.FindTable(l.parentTable);
        if (!p) continue;
        auto it = t.foreign[r].find(Upper(p->name) + ".BUYCODE");
        const std::string code = it == t.foreign[r].end() ? std::string() : it->second;
        // A linked row may be missing from the file if the line names a buyer that this
        // installation already has.
        if (LinkedRow(db, t, r, *p) < 0 && (code.empty() || !BuyerExists(code)))
          add(Where(t, r) + ": its " + p->name + " is neither in the file nor in this installation.");
      }
    }
  }
  if (!clientRow) add("The file holds no client line of " + clientCode + ".");

  // The model's limits, per data set of the file.
  const TbalTable* ds = db.FindTable("dataset");
  if (ds) {
    // One shape per dataset row, at the same index, so the row number that ParentRow returns also
    // picks the shape to count in.
    std::vector<TDataSetShape> shapes(ds->rows.size());
    for (std::size_t r = 0; r < ds->rows.size(); ++r) shapes[r].name = ds->Value(r, "DATASET");
    auto count = [&](const char* table, auto bump) {
      const TbalTable* t = db.FindTable(table);
      if (!t) return;
      const TbalTable* p = db.FindTable(t->parent);
      for (std::size_t r = 0; r < t->rows.size(); ++r) {
        long pr = ParentRow(db, *t, r, *p);
        if (pr < 0) continue;
        if (p != ds) pr = ParentRow(db, *p, std::size_t(pr), *ds);  // a climate row through its pen
        if (pr >= 0) bump(shapes[std::size_t(pr)], *t, r);
      }
    };
    count("ghouse", [](TDataSetShape& s, const TbalTable&, std::size_t) { ++s.growerPens; });
    count("bhouse", [](TDataSetShape& s, const TbalTable&, std::size_t) { ++s.breederPens; });
    count("gclimate", [](TDataSetShape& s, const TbalTable&, std::size_t) { ++s.growerClimates; });
    count("alternativebuyers", [](TDataSetShape& s, const TbalTable&, std::size_t) { ++s.altBuyers; });
    count("gfeed", [](TDataSetShape& s, const TbalTable&, std::size_t) { ++s.growerFeeds; });
    count("bfeed", [](TDataSetShape& s, const TbalTable&, std::size_t) { ++s.breederFeeds; });
    count("SowReprod", [](TDataSetShape& s, const TbalTable& t, std::size_t r) {
      int64_t p = 0;
      // A parity that is not a whole number is entered as 0, so each SowReprod row still adds an
      // entry.
      s.reproParities.push_back(ParseWhole(t.Value(r, "PARITY"), p) ? p : 0);
    });
    for (const TDataSetShape& s : shapes)
      for (const std::string& p : DataSetLimitProblems(s)) add(p);
  }
  return out;
}

// Runs the import in a fixed order: keep the chosen client's rows, check them, change the code,
// write. The database is first written to after the check has passed. The error file is created
// before all else, so a path that cannot be written raises while the memory is still untouched,
// and it ends with the number of errors in each outcome.
TClientImport ImportClientRows(TbalDB& db, const std::string& chosenCode, const std::string& newCode,
                               const std::string& errorFile) {
  TClientImport result;
  std::ofstream errors(errorFile, std::ios::binary | std::ios::trunc);
  if (!errors) throw rtl::EInOutError("Cannot create file " + errorFile);
  result.otherClientRows = KeepClientRows(db, chosenCode);
  result.problems = CheckClientImport(db, chosenCode);
  if (!result.problems.empty()) {
    for (const std::string& p : result.problems) errors << p << "\r\n";
    errors << "Number of errors = " << result.problems.size() << "\r\n";
    return result;
  }
  // Comes after the filter and the check, which both look for the code used in the file.
  db.ReplaceFieldValue("ClientCode", chosenCode, newCode);
  std::ostringstream refused;
  {
    // Both databases are in a batch while the rows are written, as one client has rows in each. A
    // single refused row rolls back both, so the errors counted then mean that nothing was
    // imported.
    db::BatchScope clients("feeddata");
    db::BatchScope data("pxwdata");
    db.SaveMemoryToTables(refused);
    result.errors = db.totalErrors;
    if (result.errors > 0) {
      data.Rollback();
      clients.Rollback();
    } else {
      data.Commit();
      clients.Commit();
    }
  }
  errors << refused.str() << "Number of errors = " << result.errors << "\r\n";
  return result;
}

}  // namespace datasets
