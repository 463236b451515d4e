/*
 * Rebuilds the two dictionary tables from the output-table and column definitions, and reads them
 * back for a designer. The rebuild is four steps chained through one success flag: unlocked table
 * rows go, then the field rows that belong to no locked table, then new table rows and new field
 * rows are added. The order matters, because the second step learns which fields to keep from the
 * table rows the first one left. The steps share the caller's open tables and move their cursors.
 * The readers open the tables read-only for themselves and compare table names through one
 * normalised key.
 */
#include "database/dictionary/dictionary.h"

#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace dictionary {

namespace {

std::string Text(const db::Dataset& d, const char* f) { return d.FieldByName(f).AsString(); }
int Int(const db::Dataset& d, const char* f) { return int(d.FieldByName(f).AsInteger()); }

// Gives the form in which table names are compared: "Sales.DB" and "sales" both become "sales". A
// name that is only ".db" is kept whole, so it does not turn into an empty key.
std::string Key(std::string name) {
  name = rtl::LowerCase(name);
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ".db") == 0) name.resize(name.size() - 3);
  return name;
}

void OpenIfClosed(db::Table& t) {
  if (!t.Active()) t.Open();
}

// The comparison is exact, so "yes" or an empty value counts as unlocked and a rebuild deletes
// that row.
bool IsLockedRow(const db::Dataset& rbTable) { return Text(rbTable, "Locked") == "Yes"; }

// Whether a table name is a locked row of rbTable.db (found without case).
bool TableIsLocked(db::Table& rbTable, const std::string& tableName) {
  // The search moves the table's own cursor, to the match or to the end. A caller that is itself
  // walking rbTable would lose its place.
  for (rbTable.First(); !rbTable.Eof(); rbTable.Next())
    if (rtl::SameText(Text(rbTable, "TableName"), tableName) && IsLockedRow(rbTable)) return true;
  return false;
}

// Turns an exception into a message and false, which stops the chain of steps in
// GenerateDataDictionary at the first failure. Changes made before the exception are not taken
// back here.
bool Step(const std::string& what, const std::string& where, const std::function<void()>& run) {
  try {
    run();
    return true;
  } catch (const std::exception& e) {
    dialogs::ShowMessage("Gendd." + what + " Error " + e.what() + " occurred when " + where);
    return false;
  }
}

// Both writing steps build the name here, so the rows of rbTable and rbField carry the same text:
// "Sales" is stored as "sales.db" in each.
std::string DictTableName(const db::Dataset& out) { return rtl::LowerCase(Text(out, "OutputTableName")) + ".db"; }

}  // namespace

std::string ReportFieldName(const std::string& name, int index1, int index2) {
  // An index of 0 or less leaves no gap: "Intake" with 2 and 3 gives "Intake_2_3", with 0 and 3 it
  // gives "Intake_3".
  std::string f = name;
  if (index1 > 0) f += "_" + std::to_string(index1);
  if (index2 > 0) f += "_" + std::to_string(index2);
  return f;
}

std::string ReportFieldAlias(bool standard, const std::string& displayLabel, const std::string& fieldName,
                             const std::string& userUnits) {
  std::string alias = standard ? displayLabel : fieldName;
  // A standard column labelled "Dry matter" with the units "kg" becomes "Dry matter kg". The three
  // type words are matched exactly and are left out, as they are no units.
  if (!userUnits.empty() && userUnits != "string" && userUnits != "boolean" && userUnits != "integer")
    alias += " " + userUnits;
  return alias;
}

std::string DictionaryDataType(const std::string& modelType) {
  static const std::pair<const char*, const char*> types[] = {
      {"Real", "dtDouble"}, {"Integer", "dtInteger"}, {"AnsiString", "dtString"}, {"Boolean", "dtBoolean"},
      {"Byte", "dtByte"},   {"Char", "dtChar"},       {"SmallInt", "dtSmallInt"}};
  // The match is case-sensitive: "Real" is found, "real" gives the empty text that
  // GenerateDataDictionary reports as unrecognized.
  for (const auto& [model, dict] : types)
    if (modelType == model) return dict;
  return "";
}

bool GenerateDataDictionary(TDictionaryTables t) {
  OpenIfClosed(t.rbTable);
  OpenIfClosed(t.rbField);
  bool ok = Step("ZapRBTable", "deleting records in rbtable", [&] {
    t.rbTable.First();
    // Delete brings the following row under the cursor, so Next is called just for rows that stay.
    // Calling it after a Delete as well would skip a row.
    while (!t.rbTable.Eof()) {
      if (IsLockedRow(t.rbTable))
        t.rbTable.Next();
      else
        t.rbTable.Delete();
    }
  });
  ok = ok && Step("ZapRBFieldTable", "deleting records in rbtable", [&] {
         // The locked names are gathered once, so rbTable need not be searched again for each
         // field row. Fields whose table has no row in rbTable are deleted too.
         std::vector<std::string> locked;
         for (t.rbTable.First(); !t.rbTable.Eof(); t.rbTable.Next())
           if (IsLockedRow(t.rbTable)) locked.push_back(Text(t.rbTable, "TableName"));
         auto isLocked = [&](const std::string& name) {
           for (const auto& l : locked)
             if (rtl::SameText(l, name)) return true;
           return false;
         };
         t.rbField.First();
         while (!t.rbField.Eof()) {
           if (isLocked(Text(t.rbField, "TableName")))
             t.rbField.Next();
           else
             t.rbField.Delete();
         }
       });
  ok = ok && Step("GenerateTable", "sending records to rbtable", [&] {
         OpenIfClosed(t.outputTables);
         for (t.outputTables.First(); !t.outputTables.Eof(); t.outputTables.Next()) {
           if (!t.outputTables.FieldByName("Enabled").AsBoolean() ||
               !t.outputTables.FieldByName("SendInfoToRtField").AsBoolean())
             continue;
           const std::string name = DictTableName(t.outputTables);
           // A locked row of the name is the user's own and stays as it is.
           if (TableIsLocked(t.rbTable, name)) continue;
           // A blank alias falls back to the definition's own name, with its capitals and without
           // ".db". Trim serves the test alone; an alias that is not blank is stored as it was
           // typed.
           std::string alias = Text(t.outputTables, "TableAlias");
           if (rtl::Trim(alias).empty()) alias = Text(t.outputTables, "OutputTableName");
           t.rbTable.Append();
           t.rbTable.FieldByName("TableName").SetAsString(name);
           t.rbTable.FieldByName("TableAlias").SetAsString(alias);
           t.rbTable.Post();
         }
       });
  ok = ok && Step("GenerateFields", "sending records in rbfield", [&] {
         if (!t.outputTables.Active()) dialogs::ShowMessage("not open");
         OpenIfClosed(t.outputTables);
         OpenIfClosed(t.columns);
         for (t.outputTables.First(); !t.outputTables.Eof(); t.outputTables.Next()) {
           const std::string table = DictTableName(t.outputTables);
           const bool standard = Text(t.outputTables, "StandardorNonStandard") == "Standard";
           // This relies on columns being linked as a detail of outputTables: moving the outer
           // cursor selects the columns of that table. Without the link, each table would be given
           // the columns of all of them.
           for (t.columns.First(); !t.columns.Eof(); t.columns.Next()) {
             // The same two flags decide in the step before, so fields are not written for a table
             // that step passed over. The flags do not change within the inner loop, so the first
             // column settles it.
             if (!t.outputTables.FieldByName("Enabled").AsBoolean() ||
                 !t.outputTables.FieldByName("SendInfoToRtField").AsBoolean())
               break;
             const std::string field = standard
                                           ? ReportFieldName(Text(t.columns, "CName"), Int(t.columns, "CIndex1"),
                                                             Int(t.columns, "CIndex2"))
                                           : ReportFieldName(Text(t.columns, "CNSName"), Int(t.columns, "NSIndex1"),
                                                             Int(t.columns, "NSIndex2"));
             if (Text(t.columns, "ArrayorIndividual") == "Array") {
               dialogs::ShowMessage(
                   "Table " + table + " field " + field +
                   ": the report data dictionary does not yet support arrays in non-standard variables; "
                   "normal non-standard reports work correctly.");
               break;
             }
             // Finds the field rows kept for locked tables, which stay as the user left them. It
             // also catches a name that comes twice: if two columns both yield "Intake_1", the
             // first one stands.
             if (t.rbField.Locate("TableName;FieldName", {db::Variant(table), db::Variant(field)},
                                  db::loCaseInsensitive))
               continue;
             const std::string type = DictionaryDataType(Text(t.columns, "CDataType"));
             if (type.empty())
               dialogs::ShowMessage("updatertfutl.assignfields : DataType unrecognized at :" +
                                    Text(t.columns, "CDataType") + ": table=" + table + "field=" + field);
             t.rbField.Append();
             t.rbField.FieldByName("TableName").SetAsString(table);
             t.rbField.FieldByName("FieldName").SetAsString(field);
             t.rbField.FieldByName("FieldAlias")
                 .SetAsString(ReportFieldAlias(standard, Text(t.columns, "CDisplayLabel"), field,
                                               rtl::Trim(Text(t.columns, "CUserUnits"))));
             // The flags are stored as the letters "T" and "F"; DictionaryFields reads anything
             // but "T" as false.
             for (const char* f : {"Selectable", "Searchable", "Sortable"}) t.rbField.FieldByName(f).SetAsString("T");
             t.rbField.FieldByName("DataType").SetAsString(type);
             t.rbField.FieldByName("AutoSearch").SetAsString("F");
             t.rbField.FieldByName("Mandatory").SetAsString("F");
             t.rbField.Post();
           }
         }
       });
  // The two dictionary tables are closed after full success, even if the caller had them open.
  // After a failed step they stay open.
  if (ok) {
    t.rbTable.Close();
    t.rbField.Close();
  }
  return ok;
}

std::vector<TDictTable> DictionaryTables(const std::string& alias) {
  db::Table t(alias, "rbTable.db");
  t.ReadOnly = true;
  t.Open();
  std::vector<TDictTable> out;
  for (t.First(); !t.Eof(); t.Next()) out.push_back({Text(t, "TableName"), Text(t, "TableAlias"), IsLockedRow(t)});
  return out;
}

std::vector<TDictField> DictionaryFields(const std::string& tableName, const std::string& alias) {
  db::Table t(alias, "rbField.db");
  t.ReadOnly = true;
  t.Open();
  std::vector<TDictField> out;
  auto flag = [&](const char* f) { return Text(t, f) == "T"; };
  for (t.First(); !t.Eof(); t.Next()) {
    // The whole table is read and filtered here, since stored names end in ".db" and the caller's
    // may not; both sides must go through Key to match.
    if (Key(Text(t, "TableName")) != Key(tableName)) continue;
    out.push_back({Text(t, "TableName"), Text(t, "FieldName"), Text(t, "FieldAlias"), Text(t, "DataType"),
                   flag("Selectable"), flag("Searchable"), flag("Sortable"), flag("AutoSearch"), flag("Mandatory")});
  }
  return out;
}

// No value means the table has no row in rbTable; an empty list means it is listed but has no
// fields. Both tables are read again on each call, so a rebuilt dictionary shows at once.
std::optional<std::vector<std::string>> DictionaryCatalogue::Fields(const std::string& table) const {
  bool known = false;
  for (const auto& t : DictionaryTables(alias_)) known = known || Key(t.tableName) == Key(table);
  if (!known) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& f : DictionaryFields(table, alias_)) names.push_back(f.fieldName);
  return names;
}

bool GenerateCollectionDictionary(const std::string& alias) {
  db::Table outputTables(alias, "outputtable.db");
  db::DataSource outputDS(&outputTables);
  outputTables.SetIndexFieldNames("OutputTableNum");
  db::Table columns(alias, "columns.db");
  // The index has to begin with OutputTableNum, the field of the master link below; ColumnNum and
  // ColID then set the order in which the fields are written.
  columns.SetIndexFieldNames("OutputTableNum;ColumnNum;ColID");
  columns.SetMasterSource(&outputDS);
  columns.SetMasterFields("OutputTableNum");
  db::Table rbTable(alias, "rbTable.db");
  db::Table rbField(alias, "rbField.db");
  return GenerateDataDictionary({outputTables, columns, rbTable, rbField});
}

}  // namespace dictionary
