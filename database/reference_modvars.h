#pragma once
// The model-variable rows a new collection ships in modvars.db, for the output definitions that name
// them (reference_outputs.cpp) and for the model's check that they are its catalogue. The build makes
// them from the catalogue table, database/modvars_catalogue.tsv: the model's catalogue as the model
// itself writes the table (rows in memory-index order; the indexes never registered share one row of
// empty name), so that a run on a new collection finds the table up to date and asks nothing, with
// the unit class and description the setup program shows. Text variables carry the lengths the
// expert system reads them with (docs/reference-data.md).

#include <string>
#include <vector>

namespace database::detail {

struct ShippedModVar {
  const char* sourceUnit;
  const char* name;
  const char* dimensions;  // "S", "1", "2"; empty on the row of the unregistered indexes
  int dim1, dim2;
  int fieldSize;         // bytes per element; the text length of a text variable
  const char* dataType;  // "Real", "Integer", "AnsiString", "Boolean", "Byte", "Char", "SmallInt"
  int memoryIndex;
  const char* unitClass;  // a class of baseunits.db
  const char* description;
};

// In the order the rows are loaded: their ANum is their position from 1.
const std::vector<ShippedModVar>& ShippedModVars();

// The stamp of the catalogue the rows are, as the table's "0scanstamp" row holds it.
inline constexpr const char* kShippedScanStamp = "22/01/2007  07:03:44";

}  // namespace database::detail
