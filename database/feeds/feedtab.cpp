/*
 * Opens, closes and frees tables of the feed database and builds record locks, settings and link
 * numbers on top of them. A lock request walks the caller's table, turns each matching row into a
 * table key and a primary-key text, and passes that pair either to the database's own record locks
 * or to rows of the lock table. Both ways share the same walk, so locking and unlocking must be
 * given the same field and value to meet the same rows. Settings calls each open the param table
 * afresh, so no value is cached between calls.
 */
#include "database/feeds/feedtab.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "database/schema.h"
#include "platform/db/record_locks.h"
#include "platform/db/structure.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

const char* const kLockTable = "reclock";

// "nutrient.db" and "Nutrient" both become "NUTRIENT"; upper-casing comes first so that the search
// for ".DB" also finds a lower-case ending.
std::string FeedTableFileName(const std::string& tableName) {
  std::string name = rtl::UpperCase(tableName);
  const auto dot = name.find(".DB");
  if (dot != std::string::npos) name.erase(dot, 3);
  return name;
}

// This program's name on its locks: host and process.
const std::string& LockOwner() {
  // Built once per process, so every lock taken and every later ownership test uses the same text.
  // The buffer is zero-filled and its last byte is withheld from gethostname, which keeps a
  // cut-off host name terminated.
  static const std::string owner = [] {
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, sizeof host - 1);
    return std::string(host) + ":" + std::to_string(getpid());
  }();
  return owner;
}

// A lock of a program on this host that has ended is free.
bool OwnerGone(const std::string& owner) {
  // The last colon divides host from process number. An owner without a colon, on another host or
  // with an unreadable number counts as still running, because its process cannot be checked from
  // here.
  const auto colon = owner.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string& mine = LockOwner();
  if (owner.compare(0, colon, mine, 0, mine.rfind(':')) != 0) return false;
  int pid = 0;
  if (!rtl::TryStrToInt(owner.substr(colon + 1), pid) || pid <= 0) return false;
  // Signal 0 delivers nothing and only tests for the process. ESRCH alone means it has ended; a
  // refusal for lack of permission means it exists, so its lock stands.
  return kill(pid, 0) != 0 && errno == ESRCH;
}

void EnsureLockTable() {
  if (db::TableExists(kFeedAlias, kLockTable)) return;
  const database::TableDef* def = database::FindTable(database::Alias::feeddata, kLockTable);
  db::CreateTable(kFeedAlias, kLockTable, def->fields, def->indexes, false);
}

// The row's identity: its table and its primary key's values as text.
std::string RecordKey(db::Table& table, const std::vector<std::string>& keyFields) {
  std::string key;
  // The separator after each value keeps different keys apart: "A","BC" and "AB","C" would
  // otherwise both read "ABC".
  for (const std::string& f : keyFields) key += table.FieldByName(f).AsString() + '\x1f';
  return key;
}

std::vector<std::string> PrimaryKeyFields(const db::Table& table) {
  // The primary index is the one without a name. Its field list is split at semicolons, so "A;B"
  // gives A and B in key order, the order in which RecordKey joins the values.
  for (const db::IndexDef& ix : db::ReadIndexDefs(table.DatabaseName, table.TableName))
    if (ix.name.empty()) {
      std::vector<std::string> fields;
      std::string rest = ix.fields;
      for (auto semi = rest.find(';'); semi != std::string::npos; semi = rest.find(';')) {
        fields.push_back(rest.substr(0, semi));
        rest.erase(0, semi + 1);
      }
      if (!rest.empty()) fields.push_back(rest);
      return fields;
    }
  return {};
}

// Walks the table from its first row; fn(key) for each row whose field reads value, until fn says no.
template <class F>
bool ForMatchingRows(db::Table& table, const std::string& fieldName, const std::string& value, F&& fn) {
  const std::vector<std::string> keyFields = PrimaryKeyFields(table);
  const std::string tableKey = database::TableKey(table.TableName);
  // This moves the caller's own cursor and does not put it back: it ends on the refused row, or
  // past the last row after a full walk.
  for (table.First(); !table.Eof(); table.Next())
    if (table.FieldByName(fieldName).AsString() == value && !fn(tableKey, RecordKey(table, keyFields))) return false;
  return true;
}

// Locks are not counted: taking one that this program already holds succeeds without a second row,
// and a single ReleaseLock then frees it. A lock left by an ended process is taken over by
// rewriting its owner in place.
bool TakeLock(db::Table& locks, const std::string& tableKey, const std::string& recordKey) {
  if (locks.FindKey({tableKey, recordKey})) {
    const std::string owner = locks.FieldByName("Owner").AsString();
    if (owner == LockOwner()) return true;
    if (!OwnerGone(owner)) return false;
    locks.Edit();
    locks.FieldByName("Owner").SetAsString(LockOwner());
    locks.Post();
    return true;
  }
  locks.AppendRecord({tableKey, recordKey, LockOwner()});
  return true;
}

bool ReleaseLock(db::Table& locks, const std::string& tableKey, const std::string& recordKey) {
  // The owner test keeps a program from deleting a lock that another one holds on the same row.
  if (!locks.FindKey({tableKey, recordKey}) || locks.FieldByName("Owner").AsString() != LockOwner()) return false;
  locks.Delete();
  return true;
}

std::unique_ptr<db::Table> OpenParam() { return CreateFeedTable("param"); }

}  // namespace

void CreateFeedTable(std::unique_ptr<db::Table>& table, const std::string& tableName, const std::string& indexName,
                     bool openNow) {
  // An object already held by the pointer is replaced without CloseFeedTable, so a pending edit in
  // it must be posted or freed through FreeFeedTable beforehand.
  table = std::make_unique<db::Table>(kFeedAlias, FeedTableFileName(tableName));
  if (!indexName.empty()) table->SetIndexName(rtl::UpperCase(indexName));
  if (openNow) table->Open();
}

std::unique_ptr<db::Table> CreateFeedTable(const std::string& tableName, const std::string& indexName, bool openNow) {
  std::unique_ptr<db::Table> table;
  CreateFeedTable(table, tableName, indexName, openNow);
  return table;
}

void CloseFeedTable(db::Table* table) {
  if (table == nullptr || !table->Active()) return;
  table->CheckBrowseMode();
  table->Close();
}

void FreeFeedTable(std::unique_ptr<db::Table>& table) {
  CloseFeedTable(table.get());
  table.reset();
}

void FlushFeedTable(db::Table*) {}

// No matching row counts as success. Locks taken before a refusal are not given back here;
// LockDietSpecVersion does that for its five tables.
bool LockRecordsWhere(db::Table& table, const std::string& fieldName, const std::string& value) {
  if (db::KeepsRecordLocks(kFeedAlias))
    return ForMatchingRows(table, fieldName, value, [](const std::string& t, const std::string& k) {
      return db::TryLockRecord(kFeedAlias, t, k);
    });
  EnsureLockTable();
  // The search for a lock row and its insertion belong to one batch, so another program cannot
  // claim the row in between. The lock table is declared after the batch and is therefore
  // destroyed before the batch ends.
  db::BatchScope batch(kFeedAlias);
  auto locks = CreateFeedTable(kLockTable);
  return ForMatchingRows(table, fieldName, value,
                         [&](const std::string& t, const std::string& k) { return TakeLock(*locks, t, k); });
}

bool UnlockRecordsWhere(db::Table& table, const std::string& fieldName, const std::string& value) {
  bool all = true;
  if (db::KeepsRecordLocks(kFeedAlias)) {
    ForMatchingRows(table, fieldName, value, [&](const std::string& t, const std::string& k) {
      // The release is called before the running result is tested; the other way round, the first
      // failure would skip the release of all later rows.
      all = db::UnlockRecord(kFeedAlias, t, k) && all;
      return true;
    });
    return all;
  }
  EnsureLockTable();
  db::BatchScope batch(kFeedAlias);
  auto locks = CreateFeedTable(kLockTable);
  ForMatchingRows(table, fieldName, value, [&](const std::string& t, const std::string& k) {
    all = ReleaseLock(*locks, t, k) && all;
    return true;
  });
  return all;
}

bool LockDietSpecVersion(db::Table& dsver, db::Table& dsnutrnt, db::Table& dsnutgrp, db::Table& dsingred,
                         db::Table& dsinggrp, double link) {
  // Rows are matched by text, so the link must be written just as the field's AsString gives it.
  const std::string text = rtl::FloatToStr(link);
  db::Table* tables[] = {&dsver, &dsnutrnt, &dsnutgrp, &dsingred, &dsinggrp};
  for (db::Table* t : tables)
    if (!LockRecordsWhere(*t, "DietSpecLink", text)) {
      // All five tables are passed, including those not reached yet. Rows this program does not
      // hold merely make the result false, which is ignored here.
      UnlockDietSpecVersion(dsver, dsnutrnt, dsnutgrp, dsingred, dsinggrp, link);
      return false;
    }
  return true;
}

bool UnlockDietSpecVersion(db::Table& dsver, db::Table& dsnutrnt, db::Table& dsnutgrp, db::Table& dsingred,
                           db::Table& dsinggrp, double link) {
  const std::string text = rtl::FloatToStr(link);
  bool all = true;
  for (db::Table* t : {&dsver, &dsnutrnt, &dsnutgrp, &dsingred, &dsinggrp})
    all = UnlockRecordsWhere(*t, "DietSpecLink", text) && all;
  return all;
}

bool FindParam(const std::string& key, std::string& value) {
  auto param = OpenParam();
  if (!param->FindKey({key})) return false;
  value = param->FieldByName("ParameterData").AsString();
  return true;
}

std::string ReadParamString(const std::string& key, const std::string& defaultValue, const std::string& definition) {
  auto param = OpenParam();
  if (param->FindKey({key})) {
    const std::string value = param->FieldByName("ParameterData").AsString();
    // A stored empty value reads as the default, but the row itself stays empty.
    return value.empty() ? defaultValue : value;
  }
  param->AppendRecord({key, defaultValue, definition});
  return defaultValue;
}

int ReadParamInt(const std::string& key, int defaultValue, const std::string& definition) {
  auto param = OpenParam();
  if (param->FindKey({key})) {
    int value = 0;
    // Text that is not a whole number gives the default and is left as stored.
    return rtl::TryStrToInt(param->FieldByName("ParameterData").AsString(), value) ? value : defaultValue;
  }
  param->AppendRecord({key, rtl::IntToStr(defaultValue), definition});
  return defaultValue;
}

void WriteParam(const std::string& key, const std::string& value, const std::string& definition) {
  auto param = OpenParam();
  if (param->FindKey({key})) {
    param->Edit();
    // An existing row keeps its old definition; the one passed in is used only for a new row.
    param->FieldByName("ParameterData").SetAsString(value);
    param->Post();
    return;
  }
  param->AppendRecord({key, value, definition});
}

bool ParamIsYes(const std::string& key) {
  std::string value;
  // Only an exact capital "Y" counts; "y" or a missing key gives false.
  return FindParam(key, value) && value == "Y";
}

double NewLink(const std::string& tableName, const std::string& linkField) {
  auto table = CreateFeedTable(tableName);
  double highest = 0;
  for (table->First(); !table->Eof(); table->Next()) {
    const double link = table->FieldByName(linkField).AsFloat();
    if (link > highest) highest = link;
  }
  // Links 3, 7 and 5 give 8: gaps are not filled.
  return highest + 1;
}

}  // namespace feeds
