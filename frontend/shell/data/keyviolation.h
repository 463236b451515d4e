#pragma once
// Which tables tell a duplicate key in plain words, and their words.

#include <string>

namespace shell {

// Table file names compared without case, with or without ".db".
bool IsKeyViolationTable(const std::string& tableName);
// The table's message; "Unable to determine database name which caused a key violation error !" for
// any other table.
std::string GetKeyViolationMessage(const std::string& tableName);

}  // namespace shell
