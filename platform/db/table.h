#pragma once
// A dataset over one table of an alias, and a memory table (a private table that lives only while
// the object does).

#include <memory>
#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/inuse.h"

namespace db {

class Table : public Dataset {
public:
  Table() = default;
  Table(std::string databaseName, std::string tableName);
  ~Table() override;

  std::string DatabaseName;  // the alias
  std::string TableName;     // "simulations.db", "SIMULATIONS", or a path to a table of another folder
  bool ReadOnly = false;
  // While open, a table holds its in-use mark (inuse.h), so other programs see it open. Exclusive asks
  // for exclusive use and the folder's write lock when opening: the open fails with errTableBusy while
  // another dataset has the table open, or another program holds the write lock past the busy timeout.
  bool Exclusive = false;
  // Opens each table of the list not open yet, in order, as Open one after another does; on a database
  // server their in-use marks are asked for together first, one round trip for all.
  static void OpenAll(const std::vector<Table*>& tables);

  // Order by a named index ("" the primary index) or by a list of fields ("DSNum;DietNr").
  const std::string& IndexName() const { return indexName_; }
  void SetIndexName(const std::string& name);
  const std::string& IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(const std::string& fields);
  std::vector<std::string> IndexFields() const;  // of the current order

  // On the current order: FindKey moves to the row whose first key fields equal the values;
  // FindNearest to the first row at or after them (the last row when none).
  bool FindKey(const std::vector<Variant>& values);
  void FindNearest(const std::vector<Variant>& values);
  // Shows only the rows whose leading key fields lie between the two keys, both included.
  void SetRange(const std::vector<Variant>& startValues, const std::vector<Variant>& endValues);
  void CancelRange();

  // Definitions for CreateTable; filled from the table by UpdateFieldDefs / UpdateIndexDefs.
  FieldDefs FieldDefs_;
  IndexDefs IndexDefs_;
  void UpdateFieldDefs();
  void UpdateIndexDefs();
  void CreateTable();  // from FieldDefs_ and IndexDefs_, replacing an existing table
  void EmptyTable();
  void DeleteTable();
  bool Exists() const;
  // Appends every row in the source's view (a batch move in append mode): fields matched
  // by name, auto-increment fields numbered anew; one transaction.
  void AppendAll(Dataset& source);

protected:
  detail::Connection* fixedConnection_ = nullptr;  // memory tables
  void OpenSource(Source& source) override;
  void FetchRows(std::vector<Row>& rows) override;
  void CloseSource() override;
  bool ReadsOnDemand() const override;
  std::vector<OrderKey> CurrentOrder() const override;

private:
  std::vector<Variant> KeyToStored(const std::vector<Variant>& values) const;
  std::string indexName_, indexFieldNames_;
  IndexDefs indexes_;
  std::unique_ptr<detail::SharedUse> sharedUse_;
  std::unique_ptr<ExclusiveUse> exclusiveUse_;
};

// A memory table: a table in a private in-memory database, with a structure of its own or copied from
// another dataset's fields.
class MemTable : public Table {
public:
  MemTable();
  ~MemTable() override;
  // Gives the table the structure of the source's data fields (kinds the copy holds: text, numbers,
  // logicals, dates and times, auto-increment); closes it first and drops its rows.
  void CopyStructure(const Dataset& source);
  // Gives the table these fields (and no index), dropping its rows.
  void SetStructure(const FieldDefs& fields);
  void EmptyTable();

private:
  void Recreate(const FieldDefs& fields);
};

}  // namespace db
