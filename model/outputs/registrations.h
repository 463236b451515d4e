#pragma once
// The registrations of the model-variable catalogue: every reportable variable of the state record
// under its fixed memory index, in index order. The build makes RegisterModelVariables from the one
// catalogue table, database/modvars_catalogue.tsv.

#include <string>

namespace sidra {

class AddressTable;
struct TModelVar;

void RegisterModelVariables(AddressTable& table, TModelVar& mv);

// Builds the run's catalogue into the output context, with modvars.db open, and checks it against
// the table: when the table's stamp differs from stamp (the catalogue's stamp, as the stamp holder
// gives it back) the user is asked whether to rewrite the table. False when the user refused. Text
// variables then take their lengths from the table.
bool BuildModelVarCatalogue(TModelVar& mv, const std::string& stamp);

}  // namespace sidra
