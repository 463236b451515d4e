/*
 * Copies, renames and deletes a client whose records are spread over two databases, the feed
 * tables and the data set tables. Each operation opens a batch on both, does all its work, and
 * commits at the end. The feed side goes through the function pointers in FeedClientOps, while the
 * data sets are copied or deleted through the shell helpers. A rename is a full copy under the new
 * code followed by deletion of the old client, so the client gets a new CltNum. The operations
 * start from the current record of ClientTbl and finish by saving the client that is then current.
 */
#include "frontend/datasets/clientops.h"

#include <cmath>
#include <map>
#include <vector>

#include "database/position.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/table_rules.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace datasets {

namespace {

const char* const kFeed = "feeddata";
const char* const kData = "pxwdata";

using Values = std::map<std::string, db::Variant>;

// Every row of the table whose field equals value, as field values (auto-increment fields left out).
std::vector<Values> RowsWhere(const char* alias, const char* table, const char* field, const db::Variant& value) {
  // Table and field names become part of the SQL text, so they must be fixed names from the code;
  // the value travels as a parameter. The rows are all gathered before returning, so a caller can
  // insert into the same table without meeting its own new rows.
  db::Query q(alias);
  q.SQL.Add(std::string("SELECT * FROM \"") + table + "\" WHERE " + field + " = :v");
  q.ParamByName("v").SetValue(value);
  q.Open();
  std::vector<Values> out;
  for (q.First(); !q.Eof(); q.Next()) {
    Values row;
    for (const auto& f : q.Fields)
      if (f->DataType() != db::FieldType::AutoInc) row[f->FieldName()] = f->Value();
    out.push_back(std::move(row));
  }
  return out;
}

void InsertRow(const char* alias, const char* table, const Values& row) {
  db::Table t(alias, table);
  t.Open();
  t.Append();
  // Names that the table lacks are passed over, and auto-increment fields are left for the
  // database to fill.
  for (const auto& [name, value] : row)
    if (db::Field* f = t.FindField(name); f && f->DataType() != db::FieldType::AutoInc) f->SetValue(value);
  t.Post();
}

double MaxOf(const char* table, const char* field) {
  db::Query q(kFeed);
  q.SQL.Add(std::string("SELECT MAX(") + field + ") AS Last FROM \"" + table + "\"");
  q.Open();
  // MAX over an empty table is null and counts as 0, so the first link handed out is then 1.
  return q.Fields[0].IsNull() ? 0 : std::floor(q.Fields[0].AsFloat());
}

// The versions of a client's specifications or diets copied under new links, with their detail rows.
void CopyVersions(const std::string& from, const std::string& to, const char* versions, const char* link,
                  std::initializer_list<const char*> details) {
  // New links count up from the highest in use: after 41, two copied versions get 42 and 43. The
  // old link is saved before it is overwritten, because the detail rows are still found by it.
  double next = MaxOf(versions, link);
  for (Values v : RowsWhere(kFeed, versions, "ClientCode", db::Variant(from))) {
    const db::Variant old = v[link];
    v["ClientCode"] = db::Variant(to);
    v[link] = db::Variant(++next);
    InsertRow(kFeed, versions, v);
    for (const char* d : details)
      for (Values row : RowsWhere(kFeed, d, link, old)) {
        row[link] = db::Variant(next);
        InsertRow(kFeed, d, row);
      }
  }
}

void DeleteWhereText(const char* table, const char* field, const std::string& value) {
  db::Query q(kFeed);
  q.SQL.Add(std::string("DELETE FROM \"") + table + "\" WHERE " + field + " = :v");
  q.ParamByName("v").SetAsString(value);
  q.ExecSQL();
}

void DeleteVersions(const std::string& code, const char* versions, const char* link,
                    std::initializer_list<const char*> details) {
  // The links are known only from the version rows, so the details have to go first and the
  // versions last.
  for (const Values& v : RowsWhere(kFeed, versions, "ClientCode", db::Variant(code)))
    for (const char* d : details) {
      db::Query q(kFeed);
      q.SQL.Add(std::string("DELETE FROM \"") + d + "\" WHERE " + link + " = :v");
      q.ParamByName("v").SetValue(v.at(link));
      q.ExecSQL();
    }
  DeleteWhereText(versions, "ClientCode", code);
}

const std::initializer_list<const char*> kSpecDetails{"dsnutrnt", "dsnutgrp", "dsingred", "dsinggrp"};
const std::initializer_list<const char*> kDietDetails{"dieting"};

std::string CurrentCode(shell::TPORVEXDMFM& dm) { return dm.ClientTbl.FieldByName("ClientCode").AsString(); }

// The copy's steps inside the caller's transaction; the new client's number.
int64_t CopyInScope(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, const std::string& code) {
  // Code and number are read while ClientTbl still stands on the source client.
  const std::string oldCode = CurrentCode(dm);
  const int64_t oldNum = dm.ClientTbl.FieldByName("CltNum").AsInteger();
  // A null CopyClient counts as a failed copy. The table is opened after the copy and must show
  // the new code; otherwise the throw keeps the caller from reaching its commits.
  const bool added = FeedClientOps().CopyClient && FeedClientOps().CopyClient(oldCode, code);
  db::Table clients(kFeed, "client");
  clients.Open();
  if (!added || !clients.FindKey({db::Variant(code)})) throw rtl::Exception("Error in copying Rationix data !");
  const int64_t newNum = clients.FieldByName("CltNum").AsInteger();
  // With equal numbers the steps below would add the copies to the source client itself.
  if (newNum == oldNum) throw rtl::Exception("Error in copying client: old client = new client");

  // The refresh may move the cursor, so it is put back on the old client before that client's data
  // sets are gathered.
  dm.ClientTbl.Refresh();
  if (!dm.ClientTbl.Locate("CltNum", {db::Variant(oldNum)})) throw rtl::Exception("Client " + oldCode + " is gone.");
  struct Copy {
    db::Table& table;
    const char* number;
    bool (*copy)(shell::TPORVEXDMFM&, shell::TDMMemory&, int64_t);
  };
  for (const Copy& c : {Copy{dm.PorvexDataSet, "DSNum", &shell::CopyDataSetToClient},
                        Copy{dm.PiggeryTbl, "TVNum", &shell::CopyTvxDataSetToClient}}) {
    c.table.CheckBrowseMode();
    // The numbers are listed before anything is copied, since copying adds rows to the table being
    // walked and may move its cursor. Each set is then found again by number, and its name is read
    // before the copy for use in the error text.
    std::vector<int64_t> numbers;
    for (c.table.First(); !c.table.Eof(); c.table.Next()) numbers.push_back(c.table.FieldByName(c.number).AsInteger());
    for (int64_t n : numbers) {
      if (!c.table.Locate(c.number, {db::Variant(n)})) continue;
      const std::string name = c.table.FieldByName(c.table.FindField("DATASET") ? "DATASET" : "Code").AsString();
      if (!c.copy(dm, memory, newNum)) throw rtl::Exception("The data set " + name + " could not be copied.");
    }
  }
  // The waste record with its detail rows.
  for (const char* table : {"wastedetail", "wastem"})
    for (Values row : RowsWhere(kData, table, "CltNum", db::Variant(oldNum))) {
      // The map distinguishes upper and lower case in names, so SameText is used to find the
      // client number however the table spells it.
      for (auto& [name, value] : row)
        if (rtl::SameText(name, "CltNum")) value = db::Variant(newNum);
      InsertRow(kData, table, row);
    }
  return newNum;
}

// The saved code is read back from the table, so it names the client that is really current even
// if the lookup finds nothing.
void MakeCurrent(shell::TPORVEXDMFM& dm, const std::string& code) {
  dm.ClientTbl.Refresh();
  dm.ClientTbl.Locate("ClientCode", {db::Variant(code)}, db::loCaseInsensitive);
  database::SaveCurrentClient(CurrentCode(dm));
}

// " north farm 12 " becomes "NORTH FARM 12" and is then cut to ten characters, "NORTH FARM".
// Cutting comes last, so outer blanks do not use up the length.
std::string CleanCode(const std::string& code) {
  std::string c = rtl::UpperCase(rtl::Trim(code));
  return c.size() > 10 ? c.substr(0, 10) : c;
}

}  // namespace

// Returns one shared, changeable set of functions, so a caller may put others in place. A null
// delete function is skipped by the operations below, but a null copy function makes a copy fail.
TFeedClientOps& FeedClientOps() {
  static TFeedClientOps ops{&CopyFeedClientRows, &DeleteFeedClientRows};
  return ops;
}

bool CopyFeedClientRows(const std::string& from, const std::string& to) {
  db::Table clients(kFeed, "client");
  clients.Open();
  // Refuses an existing target and a missing source before anything is written. The second test is
  // also what front() relies on below.
  if (clients.FindKey({db::Variant(to)}) || !clients.FindKey({db::Variant(from)})) return false;
  auto source = RowsWhere(kFeed, "client", "ClientCode", db::Variant(from));
  source.front()["ClientCode"] = db::Variant(to);
  InsertRow(kFeed, "client", source.front());
  for (const char* table : {"stock", "dietspec", "diet"})
    for (Values row : RowsWhere(kFeed, table, "ClientCode", db::Variant(from))) {
      row["ClientCode"] = db::Variant(to);
      InsertRow(kFeed, table, row);
    }
  CopyVersions(from, to, "dsver", "DietSpecLink", kSpecDetails);
  CopyVersions(from, to, "dietver", "DietLink", kDietDetails);
  return true;
}

// Leaves the row in the client table itself; RenameClient and DeleteClient remove that through
// ClientTbl afterwards.
void DeleteFeedClientRows(const std::string& code) {
  DeleteWhereText("stock", "ClientCode", code);
  DeleteVersions(code, "dsver", "DietSpecLink", kSpecDetails);
  DeleteWhereText("dietspec", "ClientCode", code);
  DeleteVersions(code, "dietver", "DietLink", kDietDetails);
  DeleteWhereText("diet", "ClientCode", code);
}

bool ClientCodeExists(const std::string& code) {
  db::Table clients(kFeed, "client");
  clients.Open();
  return clients.Locate("ClientCode", {db::Variant(code)}, db::loCaseInsensitive);
}

// A code that is empty after cleaning ends the call without an error. The duplicate test runs on
// the cleaned code, so two long codes with the same first ten characters clash.
void CopyClient(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, const std::string& requested) {
  const std::string code = CleanCode(requested);
  if (code.empty()) return;
  if (ClientCodeExists(code)) throw rtl::Exception("Client " + code + " already exists!\nPlease, enter another one!");
  dm.ClientTbl.CheckBrowseMode();
  const std::string oldCode = CurrentCode(dm);
  try {
    // When a step throws, both batches are destroyed before the handler below runs, so its refresh
    // reads the table after they have ended.
    db::BatchScope feeds(kFeed);
    db::BatchScope data(kData);
    CopyInScope(dm, memory, code);
    data.Commit();
    feeds.Commit();
  } catch (...) {
    dm.ClientTbl.Refresh();
    dm.ClientTbl.Locate("ClientCode", {db::Variant(oldCode)});
    throw;
  }
  MakeCurrent(dm, code);
}

// The duplicate test ignores case, so changing a client's code from "north" to "NORTH" is refused
// as already existing.
void RenameClient(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, const std::string& requested) {
  const std::string code = CleanCode(requested);
  if (code.empty()) return;
  if (ClientCodeExists(code)) throw rtl::Exception("Client " + code + " already exists !\nPlease, enter another one!");
  dm.ClientTbl.CheckBrowseMode();
  const std::string oldCode = CurrentCode(dm);
  const int64_t oldNum = dm.ClientTbl.FieldByName("CltNum").AsInteger();
  try {
    db::BatchScope feeds(kFeed);
    db::BatchScope data(kData);
    // The copy is checked whole before anything of the old client goes.
    CopyInScope(dm, memory, code);
    if (FeedClientOps().DeleteClientRecords) FeedClientOps().DeleteClientRecords(oldCode);
    // Old and new client both exist at this point, and DeleteWithDetails is given the table, not a
    // client. The cursor therefore has to be on the old number first.
    dm.ClientTbl.Refresh();
    if (!dm.ClientTbl.Locate("CltNum", {db::Variant(oldNum)})) throw rtl::Exception("Client " + oldCode + " is gone.");
    shell::DeleteWithDetails(dm, dm.ClientTbl);
    data.Commit();
    feeds.Commit();
  } catch (...) {
    dm.ClientTbl.Refresh();
    dm.ClientTbl.Locate("ClientCode", {db::Variant(oldCode)});
    throw;
  }
  MakeCurrent(dm, code);
}

// At least one client must remain, because the client current after the deletion is saved as the
// new current one. The check comes before either batch is opened.
void DeleteClient(shell::TPORVEXDMFM& dm) {
  dm.ClientTbl.CheckBrowseMode();
  if (dm.ClientTbl.RecordCount() <= 1) throw rtl::Exception("You are not allowed to delete the last record !");
  const std::string code = CurrentCode(dm);
  {
    db::BatchScope feeds(kFeed);
    db::BatchScope data(kData);
    if (FeedClientOps().DeleteClientRecords) FeedClientOps().DeleteClientRecords(code);
    shell::DeleteWithDetails(dm, dm.ClientTbl);
    data.Commit();
    feeds.Commit();
  }
  dm.ClientTbl.Refresh();
  database::SaveCurrentClient(CurrentCode(dm));
}

}  // namespace datasets
