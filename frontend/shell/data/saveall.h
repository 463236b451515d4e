#pragma once
// Posting every pending edit of the front end's open tables before a page change, a run or a module
// switch, so the model and the optimiser, in their own processes, read every row. A program-wide
// switch, off while the program starts, turns the saving on and off. Failures are swallowed, as the
// screens expect; TablesLeftEditing says afterwards which tables still hold an unposted record.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace shell {

class TPORVEXDMFM;

// A pending edit or insert of an open table posted; any failure swallowed. Nothing while saving is
// off, or for no table.
void SaveTable(db::Table* table);
void EnableTableSaving();
void DisableTableSaving();
bool TableSavingEnabled();

// The groups, saved in this order. Each data module names its tables here while it lives (the first
// main data module made names the data set's).
enum class SaveGroup { DataSet, DietSpec, TvxExpert, Report, Graph, Expert };
void SetSaveGroup(SaveGroup group, std::function<std::vector<db::Table*>()> tables);
void ClearSaveGroup(SaveGroup group);
bool HasSaveGroup(SaveGroup group);
// The tables of a group in saving order (a table named twice is there twice).
std::vector<db::Table*> SaveGroupTables(SaveGroup group);

// Every group, each in its own guard so a failing group never stops the next.
void SaveAllTables();
// The main data module's tables in the order they are saved.
std::vector<db::Table*> DataSetTables(TPORVEXDMFM& main);
// The main data module's client table alone (none: nothing).
void SaveClientTable(TPORVEXDMFM* main);
// The tables of every group still holding a changed record in edit or insert (their names), for a
// caller that must not go on with unposted data. A record put into edit and left unchanged (the
// optimiser's expert answers are kept so) holds nothing to save.
std::vector<std::string> TablesLeftEditing();

}  // namespace shell
