#include "platform/report/data.h"

#include "platform/db/table.h"
#include "platform/report/names.h"

namespace report {

namespace {

struct TableInfo {
  std::string key;  // lower case, no extension
  std::optional<std::vector<std::string>> fields;
};

struct Column {
  int table = 0;
  std::string field;  // as the catalogue spells it
  std::string name;   // the result column's name
};

// The tables of a scope and how its field names resolve to them.
class Resolver {
public:
  Resolver(const DataSpec& data, const Catalogue& catalogue) {
    auto add = [&](const std::string& table) {
      TableInfo t{TableKey(table), catalogue.Fields(table)};
      if (!t.fields)
        faults.push_back("The report's data names the table \"" + table + "\", which is not in the catalogue.");
      tables.push_back(std::move(t));
    };
    add(data.table);
    for (const Join& j : data.joins) add(j.table);
  }

  // nullopt (and a fault) when the name does not resolve.
  std::optional<Column> Resolve(const std::string& ref) {
    std::string t, f;
    SplitFieldRef(ref, t, f);
    if (!t.empty()) {
      for (size_t i = 0; i < tables.size(); ++i)
        if (tables[i].key == TableKey(t)) return InTable(int(i), f, true);
      faults.push_back("The field \"" + ref + "\" names the table \"" + t +
                       "\", which the report's data does not read.");
      return std::nullopt;
    }
    for (size_t i = 0; i < tables.size(); ++i)
      if (Spelling(int(i), f)) return InTable(int(i), f, false);
    if (tables[0].fields) faults.push_back("The table \"" + tables[0].key + "\" has no field \"" + f + "\".");
    return std::nullopt;
  }

  // A join's operand, looked up only in the tables numbered first to last: the left one among the
  // tables joined so far, the right one in the table being joined. Naming no field there, or a field
  // that two of them have, is a fault: either would otherwise turn the join into a cross join.
  std::optional<Column> ResolveIn(const std::string& ref, size_t first, size_t last, size_t join) {
    const std::string joined = "The join of the table \"" + tables[join].key + "\" ";
    std::string t, f;
    SplitFieldRef(ref, t, f);
    if (!t.empty()) {
      for (size_t i = first; i <= last; ++i)
        if (tables[i].key == TableKey(t)) return InTable(int(i), f, true);
      faults.push_back(joined + "names the field \"" + ref + "\" of a table that side of the join does not read.");
      return std::nullopt;
    }
    std::optional<Column> found;
    for (size_t i = first; i <= last; ++i) {
      if (!tables[i].fields) return std::nullopt;  // the unknown table was reported already
      if (!Spelling(int(i), f)) continue;
      if (found) {
        faults.push_back(joined + "names the field \"" + ref + "\", which both \"" + tables[size_t(found->table)].key +
                         "\" and \"" + tables[i].key + "\" have; name it with its table (\"" + tables[i].key + "." + f +
                         "\").");
        return std::nullopt;
      }
      found = InTable(int(i), f, false);
    }
    if (!found) {
      std::string where = first == last ? "\"" + tables[first].key + "\" does not have."
                                        : "none of the tables before it has.";
      faults.push_back(joined + "names the field \"" + ref + "\", which " + where);
    }
    return found;
  }
  // The left and right operands of the join that adds the table numbered join.
  std::optional<Column> Left(const JoinOn& on, size_t join) { return ResolveIn(on.left, 0, join - 1, join); }
  std::optional<Column> Right(const JoinOn& on, size_t join) { return ResolveIn(on.right, join, join, join); }

  std::vector<TableInfo> tables;
  std::vector<std::string> faults;

private:
  std::optional<std::string> Spelling(int table, const std::string& field) const {
    if (!tables[size_t(table)].fields) return std::nullopt;
    for (const std::string& have : *tables[size_t(table)].fields)
      if (SameName(have, field)) return have;
    return std::nullopt;
  }

  std::optional<Column> InTable(int table, const std::string& field, bool qualified) {
    std::optional<std::string> spelt = Spelling(table, field);
    if (!spelt) {
      // An unknown table was reported already.
      if (tables[size_t(table)].fields)
        faults.push_back("The table \"" + tables[size_t(table)].key + "\" has no field \"" + field + "\".");
      return std::nullopt;
    }
    // A joined table's fields named with their table keep that name in the result ("g2_lwt").
    std::string name = qualified && table > 0 ? tables[size_t(table)].key + "_" + *spelt : *spelt;
    return Column{table, *spelt, name};
  }
};

std::string Quoted(const std::string& ident) { return "\"" + ident + "\""; }
std::string Expr(const Column& c) { return "t" + std::to_string(c.table) + "." + Quoted(c.field); }

}  // namespace

std::optional<std::vector<std::string>> AliasCatalogue::Fields(const std::string& table) const {
  if (!IsTableName(table)) return std::nullopt;
  db::Table t(alias_, TableKey(table));
  if (!t.Exists()) return std::nullopt;
  t.UpdateFieldDefs();
  std::vector<std::string> names;
  for (const db::FieldDef& d : t.FieldDefs_) names.push_back(d.name);
  return names;
}

bool NameLess::operator()(const std::string& a, const std::string& b) const { return Lower(a) < Lower(b); }

std::vector<std::string> ScopeFields(const Layout& layout, const Section* section) {
  if (section) return FieldsRead(section->data, section->bands);
  std::vector<std::string> out = FieldsRead(layout.data, layout.bands);
  for (const Section& s : layout.sections) {
    if (!s.data.Empty()) continue;
    for (const std::string& f : FieldsRead(s.data, s.bands)) {
      bool have = false;
      for (const std::string& o : out) have = have || SameName(o, f);
      if (!have) out.push_back(f);
    }
  }
  return out;
}

std::vector<std::string> CheckData(const DataSpec& data, const std::vector<std::string>& fields,
                                   const Catalogue& catalogue) {
  if (data.Empty()) return {};
  Resolver r(data, catalogue);
  for (const std::string& f : fields) r.Resolve(f);
  for (size_t i = 0; i < data.joins.size(); ++i)
    for (const JoinOn& on : data.joins[i].on) r.Left(on, i + 1), r.Right(on, i + 1);
  return r.faults;
}

std::vector<std::string> CheckJoins(const Layout& layout, const Catalogue& catalogue) {
  std::vector<std::string> out;
  auto check = [&](const DataSpec& data, const std::string& scope) {
    if (data.Empty()) return;
    Resolver r(data, catalogue);
    const size_t unknownTables = r.faults.size();
    for (size_t i = 0; i < data.joins.size(); ++i)
      for (const JoinOn& on : data.joins[i].on) r.Left(on, i + 1), r.Right(on, i + 1);
    for (size_t i = unknownTables; i < r.faults.size(); ++i) out.push_back(scope + r.faults[i]);
  };
  check(layout.data, "");
  for (const Section& s : layout.sections) check(s.data, "Section \"" + s.name + "\": ");
  return out;
}

std::vector<std::string> CheckLayoutData(const Layout& layout, const Catalogue& catalogue) {
  std::vector<std::string> out = CheckData(layout.data, ScopeFields(layout, nullptr), catalogue);
  for (const Section& s : layout.sections) {
    std::vector<std::string> more = CheckData(s.data, ScopeFields(layout, &s), catalogue);
    for (std::string& m : more) out.push_back("Section \"" + s.name + "\": " + m);
  }
  return out;
}

std::unique_ptr<db::Query> OpenData(const DataSpec& data, const std::vector<std::string>& fields,
                                    const Catalogue& catalogue, const std::string& alias,
                                    const std::vector<Parameter>& parameters, const ParamValues& values) {
  if (data.Empty()) throw ELayoutError("The report's data names no table.");
  Resolver r(data, catalogue);
  std::vector<Column> columns;
  auto column = [&](const std::string& ref) {
    std::optional<Column> c = r.Resolve(ref);
    if (!c) return;
    for (const Column& have : columns)
      if (SameName(have.name, c->name)) return;
    columns.push_back(*c);
  };
  for (const std::string& f : fields) column(f);

  std::string joins;
  for (size_t i = 0; i < data.joins.size(); ++i) {
    const Join& j = data.joins[i];
    joins += std::string(j.outer ? " left join " : " join ") + Quoted(r.tables[i + 1].key + ".db") + " t" +
             std::to_string(i + 1);
    std::string on;
    for (const JoinOn& o : j.on) {
      std::optional<Column> left = r.Left(o, i + 1), right = r.Right(o, i + 1);
      if (left && right)
        on += std::string(on.empty() ? " on " : " and ") + Expr(*left) + " " + o.op + " " + Expr(*right);
    }
    joins += on;
  }

  struct Bound {
    std::string name;
    db::Variant value;
    ParamType type;
  };
  std::vector<Bound> binds;
  std::string where;
  for (const Condition& c : data.where) {
    std::optional<Column> col = r.Resolve(c.field);
    if (!col) continue;
    Bound b{"p" + std::to_string(binds.size()), c.value, ParamType::Text};
    if (!c.param.empty()) {
      auto v = values.find(c.param);
      if (v == values.end()) throw ELayoutError("The report needs a value for its parameter \"" + c.param + "\".");
      b.value = v->second;
      for (const Parameter& p : parameters)
        if (SameName(p.name, c.param)) b.type = p.type;
    }
    where += std::string(where.empty() ? " where " : " and ") + Expr(*col) + " " + c.op + " :" + b.name;
    binds.push_back(std::move(b));
  }
  std::string order;
  for (const OrderBy& o : data.order) {
    std::optional<Column> col = r.Resolve(o.field);
    if (col) order += std::string(order.empty() ? " order by " : ", ") + Expr(*col) + (o.descending ? " desc" : "");
  }
  if (!r.faults.empty()) throw ELayoutError(r.faults.front());
  if (columns.empty()) columns.push_back(Column{0, (*r.tables[0].fields).at(0), (*r.tables[0].fields).at(0)});

  std::string select;
  for (const Column& c : columns)
    select += std::string(select.empty() ? "select " : ", ") + Expr(c) +
              (c.name != c.field ? " as " + Quoted(c.name) : "");

  auto q = std::make_unique<db::Query>(alias);
  q->SQL.Add(select + " from " + Quoted(r.tables[0].key + ".db") + " t0" + joins + where + order);
  for (const Bound& b : binds) {
    db::Param& p = q->ParamByName(b.name);
    const double* d = std::get_if<double>(&b.value);
    const int64_t* i = std::get_if<int64_t>(&b.value);
    if (b.type == ParamType::Date && (d || i))
      p.SetAsDateTime(d ? *d : double(*i));
    else
      p.SetValue(b.value);
  }
  q->Open();
  return q;
}

db::Field* FindDataField(const db::Dataset& data, const std::string& ref) {
  if (db::Field* f = data.FindField(ref)) return f;
  std::string t, f;
  SplitFieldRef(ref, t, f);
  if (t.empty()) return nullptr;
  if (db::Field* joined = data.FindField(TableKey(t) + "_" + f)) return joined;
  return data.FindField(f);
}

}  // namespace report
