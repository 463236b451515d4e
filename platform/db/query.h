#pragma once
// A dataset over the result of a local-SQL statement, in the suite's dialect: table names as
// file names ("dataset.db", SIMULATIONS.db) or across aliases (":pxwreports:factor.db"), parameters
// :name always bound, ALTER TABLE ADD / DROP and CREATE TABLE with the dialect's type words
// (CHARACTER(n), VARCHAR(n), SMALLINT, INTEGER, INT, BOOLEAN, FLOAT, FLOAT(10,2), NUMERIC, BYTES(n),
// AUTOINC, ...) keeping the engine's definitions, DROP TABLE.

#include <string>
#include <vector>

#include "platform/db/dataset.h"

namespace db {

// The statement's text, kept as lines: callers build a statement line by line.
class SqlText {
public:
  void Add(const std::string& line) { lines_.push_back(line); }
  void Clear() { lines_.clear(); }
  void SetText(const std::string& text);
  std::string Text() const;
  int Count() const { return int(lines_.size()); }
  const std::string& operator[](int i) const { return lines_.at(size_t(i)); }

private:
  std::vector<std::string> lines_;
};

class Param {
public:
  explicit Param(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  bool Bound() const { return bound_; }
  const Variant& Value() const { return value_; }
  void SetValue(const Variant& v) { value_ = v, bound_ = true; }
  void SetAsString(const std::string& v) { SetValue(v); }
  void SetAsInteger(int64_t v) { SetValue(v); }
  void SetAsFloat(double v) { SetValue(v); }
  void SetAsBoolean(bool v) { SetValue(int64_t(v)); }
  // Dates go in as the engine stores them, so they compare with date, time and timestamp fields.
  void SetAsDate(rtl::TDateTime v);
  void SetAsTime(rtl::TDateTime v);
  void SetAsDateTime(rtl::TDateTime v);
  void Clear() { value_ = Null, bound_ = true; }

private:
  std::string name_;
  Variant value_;
  bool bound_ = false;
};

class Query : public Dataset {
public:
  Query();
  explicit Query(std::string databaseName);
  ~Query() override;

  std::string DatabaseName;  // the alias
  SqlText SQL;
  // Rows of a query over one table, without grouping, can be edited and deleted.
  bool RequestLive = false;

  Param& ParamByName(const std::string& name);  // "Parameter 'X' not found"
  std::vector<Param>& Params();                 // the statement's parameters, in order of appearance
  // Parameters left unset take the values of the same-named fields of this source's current record,
  // and the query runs again whenever that record changes.
  void SetDataSource(DataSource* source) { SetMasterSource(source); }
  DataSource* GetDataSource() const { return MasterSource(); }

  // Runs a statement that returns no rows.
  void ExecSQL();
  int RowsAffected() const { return rowsAffected_; }

protected:
  void OpenSource(Source& source) override;
  void FetchRows(std::vector<Row>& rows) override;

private:
  void Prepare();
  void Run(std::vector<Row>& rows, bool describe);
  detail::Connection& Conn();
  std::vector<Param> params_;
  std::string preparedFrom_;
  std::string sql_;              // translated text
  std::vector<int> paramSlots_;  // for each ? in sql_, the parameter it takes
  std::vector<Row> pending_;
  bool pendingKept_ = false;  // pending_ holds the opening run's rows, not yet taken
  bool live_ = false;
  int rowsAffected_ = 0;
};

}  // namespace db
