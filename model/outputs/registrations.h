#pragma once
// The registrations of the model-variable catalogue: every reportable variable of the state record
// under its fixed memory index, in index order.

namespace sidra {

class AddressTable;
struct TModelVar;

void RegisterModelVariables(AddressTable& table, TModelVar& mv);

}  // namespace sidra
