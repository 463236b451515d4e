#pragma once
// Small text helpers of the engine: names compared without case, quoted identifiers, field lists.

#include <string>
#include <vector>

namespace db {

std::string Upper(std::string s);
std::string Lower(std::string s);
bool SameText(const std::string& a, const std::string& b);  // ASCII case-insensitive

// "a;b;c" (also "a,b") into its names, blanks around each removed.
std::vector<std::string> SplitNames(const std::string& list);

namespace detail {

// A table as the engine names it: the file name without folder and without a ".db" extension, in lower
// case ("SIMULATIONS.db" and "simulations" are one table).
std::string TableKey(const std::string& tableName);
// The folder part of a table name given as a path; empty for a plain name.
std::string TableFolder(const std::string& tableName);
// "name" with inner quotes doubled, for any identifier put into SQL.
std::string Quote(const std::string& ident);

}  // namespace detail
}  // namespace db
