/*
 * Answers which tables, fields and joins a layout can read, and rewrites a layout's data settings
 * when one of them is chosen. Names come from the report dictionary and the schema catalogue,
 * while the data folder's own tables serve only to mark what is present there. Choosing a table or
 * a join sets the main table first and then puts the simulation condition on it. The catalogue
 * that finds the simnum field for that condition also judges the names a layout reads. Nothing is
 * kept here between calls except the constant list of run keys.
 */
#include "utilities/ledrin/designer_data.h"

#include <algorithm>

#include "database/dictionary/dictionary.h"
#include "database/schema.h"
#include "platform/db/table.h"
#include "platform/report/store.h"
#include "platform/rtl/strutils.h"

namespace ledrin {

namespace {

// "g1.db" and "G1" are one table.
std::string Key(const std::string& table) {
  // " G1.DB " becomes "g1". The length test leaves a bare ".db" whole, so only a blank name gives
  // an empty key.
  std::string k = rtl::LowerCase(rtl::Trim(table));
  if (k.size() > 3 && k.compare(k.size() - 3, 3, ".db") == 0) k.resize(k.size() - 3);
  return k;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const auto& n) { return rtl::SameText(n, name); });
}

const std::vector<std::string> kRunKeys = {"simnum", "rrnday", "recnum"};

// The callers take nullopt to mean that the data folder lacks the table.
std::optional<std::vector<std::string>> FolderFields(const std::string& table) {
  return report::AliasCatalogue(kDataAlias).Fields(Key(table));
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::string part;
  // The added ";" ends the last part, so nothing is left over after the loop. Blank parts are
  // dropped: "a; b;;c" gives a, b and c.
  for (char c : text + ";") {
    if (c == ';' || c == ',') {
      part = rtl::Trim(part);
      if (!part.empty()) out.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return out;
}

// Works on layout.data.table, so the table must be set before the call. Earlier conditions on the
// same parameter are removed first, so choosing tables repeatedly leaves one such condition, not
// several; conditions on other parameters stay.
void LimitToSimulation(report::Layout& layout) {
  auto& where = layout.data.where;
  where.erase(std::remove_if(where.begin(), where.end(),
                             [](const auto& c) { return rtl::SameText(c.param, kSimulationParam); }),
              where.end());
  auto fields = DesignerCatalogue().Fields(layout.data.table);
  // For a table without simnum the layout ends up with no simulation condition, and its parameter
  // list is not touched.
  if (!fields || !Has(*fields, "simnum")) return;
  report::Condition c;
  c.field = "simnum";
  c.param = kSimulationParam;
  where.insert(where.begin(), c);
  // Declared once: a parameter already there under another case, such as SimNum, keeps its own
  // entry.
  const bool declared = std::any_of(layout.parameters.begin(), layout.parameters.end(),
                                    [](const auto& p) { return rtl::SameText(p.name, kSimulationParam); });
  if (!declared) layout.parameters.push_back({kSimulationParam, report::ParamType::Integer, "Simulation"});
}

}  // namespace

// The result stays nullopt until a first field is added, which tells an unknown table from a known
// one. The sources are merged without regard to case and the first spelling stays, so a catalogued
// "SimNum" is not added after the run key simnum.
std::optional<std::vector<std::string>> DesignerCatalogue::Fields(const std::string& table) const {
  std::optional<std::vector<std::string>> known;
  auto add = [&](const std::string& f) {
    if (!known) known.emplace();
    if (!Has(*known, f)) known->push_back(f);
  };
  if (auto dict = dictionary::DictionaryCatalogue(report::kReportStoreAlias).Fields(table)) {
    // The run's keys of every report table, which the dictionary does not list, limit and order rows.
    for (const auto& f : kRunKeys) add(f);
    for (const auto& f : *dict) add(f);
  }
  for (const char* alias : {database::Alias::pxwdata, database::Alias::pxwreports})
    if (const database::TableDef* def = database::FindTable(alias, table))
      for (const auto& f : def->fields) add(f.name);
  return known;
}

std::vector<DataTable> DataTables() {
  std::vector<DataTable> out;
  for (const auto& t : dictionary::DictionaryTables(report::kReportStoreAlias))
    out.push_back({t.tableName, t.tableAlias, FolderFields(t.tableName).has_value()});
  // Tables with equal aliases keep the dictionary's order.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return rtl::CompareText(a.tableAlias, b.tableAlias) < 0; });
  return out;
}

std::vector<DataField> DataFields(const std::string& tableName) {
  // Read once for all the fields. When the folder lacks the table this is nullopt, and every field
  // gets inTable false.
  const auto folder = FolderFields(tableName);
  std::vector<DataField> out;
  for (const auto& f : dictionary::DictionaryFields(tableName, report::kReportStoreAlias))
    out.push_back({f.fieldName, f.fieldAlias, f.dataType, folder && Has(*folder, f.fieldName)});
  return out;
}

std::string DataJoin::Caption() const { return table1 + " + " + table2; }

// Rows keep their table order. The three split lists belong together by position: fields1[i],
// operators[i], fields2[i].
std::vector<DataJoin> DataJoins() {
  db::Table t(report::kReportStoreAlias, "RBJOIN.DB");
  t.ReadOnly = true;
  t.Open();
  std::vector<DataJoin> out;
  for (t.First(); !t.Eof(); t.Next())
    out.push_back({t.FieldByName("TableName1").AsString(), t.FieldByName("TableName2").AsString(),
                   t.FieldByName("JoinType").AsString(), Split(t.FieldByName("FieldNames1").AsString()),
                   Split(t.FieldByName("FieldNames2").AsString()), Split(t.FieldByName("Operators").AsString())});
  return out;
}

void UseTable(report::Layout& layout, const std::string& tableName) {
  layout.data.table = tableName;
  layout.data.joins.clear();
  LimitToSimulation(layout);
}

void UseJoin(report::Layout& layout, const DataJoin& join) {
  layout.data.table = join.table1;
  layout.data.joins.clear();
  report::Join j;
  j.table = join.table2;
  const std::string type = rtl::LowerCase(join.joinType);
  // A type text containing "outer" or "left", in any case, makes the join outer; "Inner" or an
  // empty text does not.
  j.outer = type.find("outer") != std::string::npos || type.find("left") != std::string::npos;
  // Fields pair up by position and the shorter list sets the count: three names against two give
  // two pairs. A pair without an operator is compared with "=".
  for (size_t i = 0; i < join.fields1.size() && i < join.fields2.size(); ++i) {
    const std::string op = i < join.operators.size() ? join.operators[i] : "=";
    j.on.push_back({join.fields1[i], op.empty() ? "=" : op, join.fields2[i]});
  }
  layout.data.joins.push_back(j);
  LimitToSimulation(layout);
}

// Compares the two table names only, not the fields or operators, so the first row with the same
// pair is returned. Their order counts: a row with the two tables swapped does not match.
std::optional<DataJoin> JoinOf(const report::Layout& layout) {
  if (layout.data.joins.size() != 1) return std::nullopt;
  for (const auto& j : DataJoins())
    if (Key(j.table1) == Key(layout.data.table) && Key(j.table2) == Key(layout.data.joins[0].table)) return j;
  return std::nullopt;
}

std::vector<std::string> DataFaults(const report::Layout& layout) {
  return report::CheckLayoutData(layout, DesignerCatalogue());
}

// "Refused:" with the faults a and b gives three lines; with no faults the sentence stands alone.
std::string FaultMessage(const std::string& sentence, const std::vector<std::string>& faults) {
  std::string text = sentence;
  for (const auto& f : faults) text += "\n" + f;
  return text;
}

}  // namespace ledrin
