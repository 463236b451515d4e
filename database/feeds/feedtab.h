#pragma once
// The feed formulation database (alias feeddata): short-lived table objects, record locks, the named
// settings of the param table, and new link numbers. Every operation opens its own tables and frees
// them before it returns.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace feeds {

inline constexpr const char* kFeedAlias = "feeddata";

// A table object on feeddata: the name upper-cased without its first ".DB", the index (upper-cased)
// made active when given, opened when openNow. The caller owns the object.
void CreateFeedTable(std::unique_ptr<db::Table>& table, const std::string& tableName, const std::string& indexName = "",
                     bool openNow = true);
std::unique_ptr<db::Table> CreateFeedTable(const std::string& tableName, const std::string& indexName = "",
                                           bool openNow = true);
// Posts a pending edit or insert, then closes; nothing for an absent or closed table.
void CloseFeedTable(db::Table* table);
void FreeFeedTable(std::unique_ptr<db::Table>& table);
// Every post is committed when it is made, so there is nothing left to force to disk.
void FlushFeedTable(db::Table* table);

// Record locks, shared by every program on the collection. On a server they are the server's
// (db/record_locks.h); in a folder they are rows of the reclock table, one per locked row, naming the
// program that holds it, and a lock whose program has ended is free again. A row is known by its table
// and primary key.
//
// Locks every row whose field, as text, equals value; false at the first row another program holds.
bool LockRecordsWhere(db::Table& table, const std::string& fieldName, const std::string& value);
// Releases this program's locks of the matching rows; false when a matching row was not locked by it.
bool UnlockRecordsWhere(db::Table& table, const std::string& fieldName, const std::string& value);
// The rows of one diet specification version in dsver, dsnutrnt, dsnutgrp, dsingred and dsinggrp (in
// that order); on a refusal every lock taken is released and the result is false.
bool LockDietSpecVersion(db::Table& dsver, db::Table& dsnutrnt, db::Table& dsnutgrp, db::Table& dsingred,
                         db::Table& dsinggrp, double link);
bool UnlockDietSpecVersion(db::Table& dsver, db::Table& dsnutrnt, db::Table& dsnutgrp, db::Table& dsingred,
                           db::Table& dsinggrp, double link);

// Settings. A missing key is added with its default and definition; keys compare with case.
std::string ReadParamString(const std::string& key, const std::string& defaultValue, const std::string& definition);
int ReadParamInt(const std::string& key, int defaultValue, const std::string& definition);
void WriteParam(const std::string& key, const std::string& value, const std::string& definition);
bool ParamIsYes(const std::string& key);
// The row's text, or nothing when the key is missing (the row is not added).
bool FindParam(const std::string& key, std::string& value);

// The highest link of the table's link field plus 1 (1 in an empty table). Callers that insert the
// new link run inside one db::BatchScope on kFeedAlias, so no other program takes the same number.
double NewLink(const std::string& tableName, const std::string& linkField);

}  // namespace feeds
