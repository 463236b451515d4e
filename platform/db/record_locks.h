#pragma once
// Record locks that a collection keeps itself: held by this program's connection to the collection,
// seen by every program on it from any machine, and freed by their holder or when the holder's
// connection ends (its program stopping, or the server losing it). A row is named by its table and a
// key text of the caller's choosing. Only collections on a database server keep them; the programs of
// a folder keep their locks in a table of their own.

#include <string>

namespace db {

// Whether the alias's collection keeps record locks itself. Never connects.
bool KeepsRecordLocks(const std::string& alias);
// Takes the row's lock without waiting: true when this program holds it now (also when it already did),
// false when another program does.
bool TryLockRecord(const std::string& alias, const std::string& tableName, const std::string& record);
// Frees the row's lock: false when this program did not hold it.
bool UnlockRecord(const std::string& alias, const std::string& tableName, const std::string& record);

}  // namespace db
