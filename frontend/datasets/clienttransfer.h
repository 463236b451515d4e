#pragma once
// A client's whole data in one comma-separated text file and back. The numbers that link the tables
// (client, data-set, pen, buyer, diet-specification and diet links, optimiser data-set and grower-group
// numbers) are never written: each line carries the natural keys of its parent rows instead
// ("client.ClientCode", "dataset.Dataset", ...), and the import re-links the rows by those keys and
// gives them fresh numbers.
//
// The transfer database is generic: a list of tables, each with its parent, key fields, re-numbered
// fields and links; BuildClientTransferDB registers the client's tables. Every table of a data set
// travels under its data set; buyers are keyed by their code and reused when the installation has
// one, their schedules then left as they are; alternative buyers re-link through the buyer code on
// their line.
//
// Line form: "Labelled," table, then label and value pairs, every field through CsvQuoteField (inner
// quotes doubled); the reader removes enclosing quotes and un-doubles inner ones, so files whose
// inner quotes were not doubled read as before. Dates are day numbers since 30 December 1899.
//
// The import is checked whole before anything is written (every line complete, numbers that are
// numbers, texts within their sizes, every row's parent in the file, the model's limits per data
// set) and then written in one transaction: a row the engine refuses is listed in the error file and
// nothing is kept.

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace datasets {

// A field's kind as the transfer sees it; the numbers and names are those of the error file.
enum class TBalKind { Integer = 0, Float = 1, String = 2, DateTime = 3, AutoInc = 4, Unknown = 5 };
const char* BalKindName(TBalKind kind);

struct TBalField {
  std::string name;
  TBalKind kind = TBalKind::Unknown;
  int size = 0;  // texts: the declared size
};

struct TReferenceLink {
  std::string childField, parentTable, parentField;
};

struct TFilterCondition {
  std::string field, op, value;  // op: "=", "<>", "<", "<=", ">", ">="
};
using TAndFilters = std::vector<TFilterCondition>;

class TbalTable {
public:
  std::string alias, name, parent;
  int state = 3;  // 3 new, 0 open, 2 held in memory
  bool opened = false;
  int importMode = 0;  // 0 insert every row; 1 reuse a row of the same key
  std::vector<TBalField> fields;
  std::vector<std::string> keyFields, renumbered;
  std::vector<TReferenceLink> links;
  std::vector<TAndFilters> filters;  // OR of ANDs; none accepts every row

  std::vector<std::vector<std::string>> rows;  // memory rows, one text per field
  // Values a line carries for other tables, by "TABLE.FIELD" upper-cased, one map per memory row.
  std::vector<std::map<std::string, std::string>> foreign;
  std::vector<int> lineOf;         // file line of each memory row (0: read from the table)
  std::set<std::string> exported;  // rows already written as a linked row, by their texts
  int errors = 0;

  int FieldIndex(const std::string& field) const;  // -1 when the table lacks it
  bool HasField(const std::string& field) const { return FieldIndex(field) >= 0; }
  bool IsRenumbered(const std::string& field) const;
  // The row's text of a field, empty when the table lacks it.
  std::string Value(std::size_t row, const std::string& field) const;
};

class TbalDB {
public:
  std::vector<TbalTable> tables;  // registration order
  int totalErrors = 0;

  TbalTable* FindTable(const std::string& name);
  const TbalTable* FindTable(const std::string& name) const;
  // The table appended; when asked, its fields read from the physical table (opened false when it
  // cannot be read, told as "Table Error: Cannot open Table: " and the name).
  TbalTable& AddTable(const std::string& alias, const std::string& name, bool openNow, int state,
                      const std::string& parent);
  void AddKeyField(const std::string& table, const std::string& field);
  void AddRenumberedField(const std::string& table, const std::string& field);
  // Only when both tables are registered.
  void AddReferenceLink(const std::string& table, const std::string& childField, const std::string& parentField,
                        const std::string& parentTable);
  void SetImportMode(const std::string& table, int mode);
  // A new group of one condition; nothing when the value is blank.
  void AddFilter(const std::string& table, const std::string& field, const std::string& op, const std::string& value);

  // Every row of every opened table into memory.
  void LoadAllToMemory();
  // The file written from the root table's rows down; rtl::EInOutError when it cannot be written.
  void ExportToCsv(const std::string& rootTable, const std::string& path);
  // The file read into memory rows; 0, or -1 after a read error (problem says which).
  int LoadFromCsv(const std::string& path, std::string* problem = nullptr);
  // In every table, every own and foreign value of that field equal to oldValue becomes newValue.
  void ReplaceFieldValue(const std::string& field, const std::string& oldValue, const std::string& newValue);
  // Every memory row inserted into its table and re-linked, in registration order; refused rows are
  // counted (totalErrors) and listed in the error stream. The caller holds the transaction.
  void SaveMemoryToTables(std::ostream& errors);
  std::vector<std::string> ListFieldValues(const std::string& table, const std::string& field) const;
  std::string TransferStatistics() const;

  // Whether table a is table b or one of b's ancestors.
  bool IsAncestorOrSelf(const std::string& a, const std::string& b) const;
  // b's parent chain, the parent first; empty for a root.
  std::vector<const TbalTable*> Ancestors(const TbalTable& table) const;
};

// The client's tables: the feed formulation's (rationix), the growth model's (porvex) and the
// optimiser's (tarvix), each group when asked; the client table always.
TbalDB BuildClientTransferDB(bool rationix, bool porvex, bool tarvix);

// The client of that code and everything it owns written to the file; rtl::Exception when the code
// is empty.
void ExportClientFile(const std::string& clientCode, const std::string& path, bool rationix = true, bool porvex = true,
                      bool tarvix = true);

// What is wrong with the file's rows of the chosen client before anything is written (empty: none).
std::vector<std::string> CheckClientImport(const TbalDB& db, const std::string& clientCode);

struct TClientImport {
  int errors = 0;                     // rows the engine refused: nothing was imported
  int otherClientRows = 0;            // rows of other clients of the file, left out
  std::vector<std::string> problems;  // the file refused before writing: nothing was imported
  bool Imported() const { return errors == 0 && problems.empty(); }
};
// The chosen client's rows of a read file written under newCode, in one transaction; the error file
// made anew, ending "Number of errors = " and the count.
TClientImport ImportClientRows(TbalDB& db, const std::string& chosenCode, const std::string& newCode,
                               const std::string& errorFile);

}  // namespace datasets
