#pragma once
// What the definition editors do besides editing rows: the user's units copied to the data folder,
// the cleanup of obsolete model variables, new and deleted output-table definitions, the duplicate
// checks of columns, and the index checks of user variables.

#include <string>

#include "platform/db/table.h"

namespace setup {

// Units: after the summary form closes, each unit class with a UnitFieldName gets a Char(15) column of
// that name in base_units_1.db (pxwdata) holding its UserUnits; the table's one row is added when it
// has none. A name that is not an identifier is refused by the engine. The engine's error ends it.
void SyncBaseUnits(db::Table& baseUnits);

// Deletes every model variable whose Valid is exactly "No", telling each with "Deleting record for
// obsolete variable " + Name; the catalogue's stamp row ("0scanstamp") stays, since the model reads it.
void DeleteObsoleteVariables(db::Table& modvars);

// The first of new1, new2, ... that no output table is named, without regard to case.
std::string FirstFreeDefinitionName();
// Inserts and posts a new definition (standard or not), and puts it back into edit.
void NewDefinition(db::Table& outputTables, bool standard);
// The confirmation of a deletion.
bool ConfirmDeleteDefinition();
// Deletes the current definition: its columns, its report table when it can be had exclusively (else
// the warning, and the table stays), and the row.
void DeleteDefinition(db::Table& outputTables, db::Table& columns);

// After a standard column was posted: another column of the table with the same user variable gives
// the duplicate message; nothing is changed and the columns table stays on its row.
bool CheckDuplicateStandardColumn(db::Table& columns);
// The same for a non-standard column: the same model variable with the same indexes.
bool CheckDuplicateNonStandardColumn(db::Table& columns, const std::string& name);

// The index hint and the leaving check of the one-per-form user-variable editor, for one index
// against its dimension: the hint; the message (empty when none).
std::string IndexHint(int dim);
std::string IndexMessage(int value, int dim);

}  // namespace setup
