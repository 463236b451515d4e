#pragma once
// The setup program's database tools: the exclusive-use check of a table, table objects, the names
// of dataset states, filter text, copying a record, and the guard that keeps report-table names off
// the suite's own tables.

#include <memory>
#include <string>

#include "platform/db/table.h"

namespace setup {

// Whether nobody else has the table open (in this program or another) and its folder can be written
// now; the table object itself is not opened. A table that does not exist: the message
// "dbtools.checkexclusive table does not exist alias..." and false. An unknown alias raises the
// engine's error.
bool checkexclusive(const db::Table& table);
// checkexclusive; when false, the warning naming alias:table.
bool CheckExclusiveOrWarn(const db::Table& table);
// The warning CheckExclusiveOrWarn and the deletion utility show.
std::string ExclusiveWarning(const std::string& alias, const std::string& tableName);
// A table object on the alias for name + ".db".
std::unique_ptr<db::Table> CreateTableObject(const std::string& alias, const std::string& name);
// "dsinactive" ... "dsopening" for states 0 to 12; text is left as it was for any other state.
void DataSetStateName(int state, std::string& text);
std::string DataSetStateName(const db::Dataset& dataset);
// field='value', a quote inside the value doubled so the value stays one text.
std::string FieldEqualsFilter(const std::string& field, const std::string& value);
// Inserts a copy of the current record at the cursor: every stored field but auto-increment ones,
// which the table gives on post. The copy stays in insert state.
void CopyRecord(db::Table& table);

// Whether name (with or without ".db") may be a model report table: not the name of a table the
// suite's schema catalogue keeps under another alias (a report table named "client" would empty or
// drop the user's clients, since pxwreports is pxwdata's folder). Report tables the catalogue keeps
// (factor) are allowed.
bool IsReportTableName(const std::string& name);
// The message for a refused name.
std::string ReportTableNameRefused(const std::string& name);

}  // namespace setup
