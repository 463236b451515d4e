#pragma once
// Field and index definitions of a table: what the schema catalogue declares, what the engine stores
// with each table and reads back, and what creation and restructuring take.

#include <string>
#include <vector>

namespace db {

// Field kinds. The numbers are the field type codes that stored settings and messages use
// ("AddBDEField Unknown field type FieldType=13"), so they must not change.
enum class FieldType : int {
  Unknown = 0,
  Alpha = 1,  // text of a declared size; longer values are cut on write
  Short = 2,  // 16-bit integer
  Long = 3,   // 32-bit integer
  Word = 4,   // unsigned 16-bit integer
  Logical = 5,
  Number = 6,  // double
  Money = 7,   // double shown as currency
  BCD = 8,
  Date = 9,
  Time = 10,
  Timestamp = 11,
  Bytes = 12,  // bytes of a declared size
  VarBytes = 13,
  AutoInc = 14,  // 32-bit, never reused after deletes
  Blob = 15,
  Memo = 16,
};

struct FieldDef {
  std::string name;
  FieldType type = FieldType::Unknown;
  int size = 0;  // Alpha and Bytes: declared size; 0 otherwise
  bool required = false;
};

enum IndexOption : unsigned {
  ixPrimary = 1u << 0,
  ixUnique = 1u << 1,
  ixCaseInsensitive = 1u << 2,
  ixDescending = 1u << 3,
};

struct IndexDef {
  std::string name;    // empty for the primary index
  std::string fields;  // field names separated by ';', in key order
  unsigned options = 0;
};

using FieldDefs = std::vector<FieldDef>;
using IndexDefs = std::vector<IndexDef>;

// Shorthands for definitions written as code. Field(name, type, size, required) is the dataset field
// class of field.h constructed on its own, which converts to a FieldDef.
inline IndexDef Primary(std::string fields) { return IndexDef{"", std::move(fields), ixPrimary | ixUnique}; }
inline IndexDef Secondary(std::string name, std::string fields, unsigned options = 0) {
  return IndexDef{std::move(name), std::move(fields), options};
}
inline IndexDef Unique(std::string name, std::string fields, unsigned options = 0) {
  return IndexDef{std::move(name), std::move(fields), options | ixUnique};
}

}  // namespace db

#include "platform/db/field.h"
