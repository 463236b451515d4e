#pragma once
// The model-variable rows a new collection ships in modvars.db, for the output definitions that name
// them (reference_outputs.cpp) and for the model's check that they are its catalogue.

#include <string>
#include <vector>

namespace database::detail {

struct ShippedModVar {
  const char* sourceUnit;
  const char* name;
  const char* dimensions;  // "S", "1", "2"; empty on the row of the unregistered indexes
  int dim1, dim2;
  int fieldSize;           // bytes per element; the text length of a text variable
  const char* dataType;    // "Real", "Integer", "AnsiString", "Boolean", "Byte", "Char", "SmallInt"
  int memoryIndex;
};

// In the order the rows are loaded: their ANum is their position from 1.
const std::vector<ShippedModVar>& ShippedModVars();

// The stamp of the catalogue the rows are, as the table's "0scanstamp" row holds it.
inline constexpr const char* kShippedScanStamp = "22/01/2007  07:03:44";

}  // namespace database::detail
