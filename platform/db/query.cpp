#include "platform/db/query.h"

#include <cctype>
#include <utility>

#include "platform/db/convert.h"
#include "platform/db/dataset_impl.h"
#include "platform/db/engine.h"
#include "platform/db/local_sql.h"
#include "platform/db/names.h"
#include "platform/db/server_sql.h"
#include "platform/db/text.h"

namespace db {

using namespace detail;

void SqlText::SetText(const std::string& text) {
  lines_.clear();
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines_.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines_.push_back(cur);
}

std::string SqlText::Text() const {
  std::string out;
  for (const auto& l : lines_) out += l + "\n";
  return out;
}

void Param::SetAsDate(rtl::TDateTime v) { SetValue(IsoText(FieldType::Date, v)); }
void Param::SetAsTime(rtl::TDateTime v) { SetValue(IsoText(FieldType::Time, v)); }
void Param::SetAsDateTime(rtl::TDateTime v) { SetValue(IsoText(FieldType::Timestamp, v)); }

Query::Query() = default;

Query::Query(std::string databaseName) : DatabaseName(std::move(databaseName)) {}

Query::~Query() = default;

namespace {

// The spellings of the columns a statement names on a server: those of the tables it names first.
std::string OnServer(Connection& c, const std::string& sql, const Translation& tr) {
  if (!c.OnServer()) return sql;
  auto spellings = [](const TableMeta& m) {
    ColumnSpellings s;
    for (const FieldDef& f : m.fields) s.emplace(Lower(f.name), f.name);
    return s;
  };
  ColumnSpellings others;
  auto addAll = [&](Connection& of) {
    for (const auto& [key, m] : of.AllMeta())
      for (const FieldDef& f : m.fields) others.emplace(Lower(f.name), f.name);
  };
  addAll(c);
  for (const auto& [schema, alias] : tr.otherSchemas) addAll(Connection::ForAlias(alias));
  std::map<std::pair<std::string, std::string>, ColumnSpellings> named;
  const TableColumns tables = [&](const std::string& schema, const std::string& table) -> const ColumnSpellings* {
    Connection* of = &c;
    if (!schema.empty() && schema != c.schema()) {
      auto it = tr.otherSchemas.find(schema);
      if (it == tr.otherSchemas.end()) return nullptr;
      of = &Connection::ForAlias(it->second);
    }
    const std::pair<std::string, std::string> key{of->schema(), Lower(table)};
    if (auto it = named.find(key); it != named.end()) return &it->second;
    const TableMeta* m = of->Meta(key.second);
    return m ? &named.emplace(key, spellings(*m)).first->second : nullptr;
  };
  return ServerColumnNames(sql, tables, others);
}

// A reading of one table in no stated order, in the order of the rows' keys: the disk reads a table
// so, and programs take "the first row" of such a result.
std::string InKeyOrder(const std::string& sql, const Translation& tr) {
  if (tr.kind != Translation::Select || tr.grouped || tr.tables.size() != 1) return sql;
  const std::string text = Lower(sql);
  auto word = [&](const std::string& w) {
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
      const bool starts = at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
      const size_t end = at + w.size();
      const bool ends = end >= text.size() ||
                        !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_');
      if (starts && ends) return at;
    }
    return std::string::npos;
  };
  const size_t from = word("from");
  if (from == std::string::npos || text.find("from", from + 4) != std::string::npos) return sql;
  for (const char* w : {"order", "limit", "count", "sum", "min", "max", "avg", "total", "group_concat"})
    if (word(w) != std::string::npos) return sql;
  const size_t where = word("where");
  if (text.find(',', from) < (where == std::string::npos ? text.size() : where)) return sql;
  std::string out = sql;
  while (!out.empty() && (std::isspace(static_cast<unsigned char>(out.back())) || out.back() == ';')) out.pop_back();
  return out + " ORDER BY rowid";
}

}  // namespace

Connection& Query::Conn() { return Connection::ForAlias(DatabaseName); }

void Query::Prepare() {
  std::string text = SQL.Text();
  if (text == preparedFrom_) return;
  Translation tr = TranslateSql(Conn(), text);
  sql_ = tr.sql;
  std::vector<Param> old = std::move(params_);
  params_.clear();
  for (const auto& name : tr.paramNames) {
    params_.emplace_back(name);
    for (const auto& p : old)
      if (SameText(p.Name(), name) && p.Bound()) params_.back().SetValue(p.Value());
  }
  preparedFrom_ = text;
}

std::vector<Param>& Query::Params() {
  Prepare();
  return params_;
}

Param& Query::ParamByName(const std::string& name) {
  Prepare();
  for (auto& p : params_)
    if (SameText(p.Name(), name)) return p;
  DatabaseError(Who() + "Parameter '" + name + "' not found");
}

void Query::Run(std::vector<Row>& rows, bool describe) {
  Connection& c = Conn();
  Translation tr = TranslateSql(c, SQL.Text());
  if (tr.kind != Translation::Select)
    DatabaseError("Error creating cursor handle: the statement returns no rows", errSql);
  Prepare();
  std::string sql = c.OnServer() ? InKeyOrder(tr.sql, tr) : tr.sql;
  bool live = RequestLive && !tr.grouped && tr.tables.size() == 1;
  if (live) {
    // A live result carries each row's rowid, so edits go back to the table.
    size_t p = Lower(sql).find("select");
    sql = sql.substr(0, p + 6) + " rowid," + sql.substr(p + 6);
  }
  std::string where;
  std::vector<Variant> viewBinds;
  if (!describe) {
    ParseFilter();
    ViewConditions(where, viewBinds);
  }
  if (!where.empty()) sql = "SELECT * FROM (" + sql + ") AS px_view WHERE " + where;
  Stmt s(c, OnServer(c, sql, tr));
  Dataset* master = MasterSource() ? MasterSource()->DataSet() : nullptr;
  for (size_t i = 0; i < params_.size(); ++i) {
    Variant v = params_[i].Value();
    if (!params_[i].Bound() && master && master->Active())
      if (Field* f = master->FindField(params_[i].Name())) v = f->IsNull() ? Null : Variant(f->Value());
    if (std::holds_alternative<double>(v) && master) {
      if (Field* f = master->FindField(params_[i].Name()); f && IsTemporal(f->DataType()))
        v = IsoText(f->DataType(), std::get<double>(v));
    }
    s.BindLoose(int(i) + 1, v);
  }
  for (size_t i = 0; i < viewBinds.size(); ++i) s.Bind(int(params_.size() + i) + 1, viewBinds[i]);
  int first = live ? 1 : 0;
  int ncol = s.ColumnCount() - first;
  if (describe) {
    live_ = live;
    d_->src_.defs.clear();
    const std::map<std::string, TableMeta>& all = c.AllMeta();
    for (int i = 0; i < ncol; ++i) {
      FieldDef d;
      const std::string name = s.ColumnName(i + first);
      d.name = !name.empty() ? name : "COLUMN" + std::to_string(i + 1);
      for (int k = 1;; ++k) {
        bool dup = false;
        for (const auto& e : d_->src_.defs) dup = dup || SameText(e.name, d.name);
        if (!dup) break;
        d.name = (!name.empty() ? name : std::string("COLUMN")) + "_" + std::to_string(k);
      }
      const Stmt::Origin from = s.ColumnOrigin(i + first);
      if (!from.table.empty() && !from.column.empty() && from.schema == "main") {
        if (auto it = all.find(Lower(from.table)); it != all.end()) {
          const TableMeta* m = &it->second;
          // SELECT * gives the table's fields in their order; a table's field names are unique.
          const bool inPlace = size_t(i) < m->fields.size() && SameText(m->fields[size_t(i)].name, from.column);
          int k = inPlace ? i : m->FieldIndex(from.column);
          if (k >= 0) {
            d.type = m->fields[size_t(k)].type;
            d.size = m->fields[size_t(k)].size;
            if (live && d.type == FieldType::AutoInc) d_->src_.autoInc = i;
          }
        }
        if (live && !SameText(from.column, d.name)) live_ = false;
      } else if (live) {
        live_ = false;
      }
      d_->src_.defs.push_back(d);
    }
    if (live_) {
      d_->src_.key = tr.tables[0];
      d_->src_.physical = Quote(d_->src_.key);
    } else {
      d_->src_.autoInc = -1;
    }
  }
  int64_t n = 0;
  while (s.Step()) {
    Row r;
    r.id = live ? s.Integer(0) : ++n;
    r.v.reserve(size_t(ncol));
    for (int i = 0; i < ncol; ++i) {
      Variant v = s.Column(i + first);
      if (describe && d_->src_.defs[size_t(i)].type == FieldType::Unknown && !VarIsNull(v))
        d_->src_.defs[size_t(i)].type = v.index() == 1   ? FieldType::Long
                                        : v.index() == 2 ? FieldType::Number
                                                         : FieldType::Alpha;
      r.v.push_back(std::move(v));
    }
    rows.push_back(std::move(r));
  }
  if (describe)
    for (auto& d : d_->src_.defs) {
      if (d.type == FieldType::Unknown) d.type = FieldType::Number;
      if (d.type == FieldType::Alpha && d.size == 0) d.size = 255;
    }
}

void Query::OpenSource(Source& source) {
  source.conn = &Conn();
  pending_.clear();
  Run(pending_, true);
  pendingKept_ = true;
  source = d_->src_;
  source.conn = &Conn();
}

void Query::FetchRows(std::vector<Row>& rows) {
  // The opening run's rows serve the first view when nothing narrows it; an empty result counts as
  // rows too, unless a master's row may have moved since.
  const bool kept = std::exchange(pendingKept_, false) && !Filtered() && (!pending_.empty() || !MasterSource());
  std::string where;
  std::vector<Variant> binds;
  if (kept) ViewConditions(where, binds);
  if (kept && where.empty()) {
    rows = std::move(pending_);
    pending_.clear();
    return;
  }
  pending_.clear();
  Run(rows, false);
  ApplyRecordFilter(rows);
}

void Query::ExecSQL() {
  if (Active()) Close();
  Connection& c = Conn();
  std::string text = SQL.Text();
  Translation tr = TranslateSql(c, text);
  rowsAffected_ = 0;
  if (tr.kind == Translation::Ddl) {
    RunDdl(c, DatabaseName, text);
    return;
  }
  Prepare();
  Transaction t(c);
  {
    Stmt s(c, OnServer(c, tr.sql, tr));
    for (size_t i = 0; i < params_.size(); ++i) s.BindLoose(int(i) + 1, params_[i].Value());
    while (s.Step()) {
    }
  }
  rowsAffected_ = c.Changes();
  if (!tr.target.empty() && tr.targetSchema == "main") c.Touch(tr.target);
  t.Commit();
}

}  // namespace db
