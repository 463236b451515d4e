#include "frontend/shell/data/rules_cascade.h"

#include <string>
#include <vector>

#include "database/schema.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"

namespace shell::rules {

namespace {

std::vector<int64_t> KeysWhere(const char* table, const char* resultField, const char* keyField, int64_t key) {
  db::Query q(database::Alias::pxwdata);
  q.SQL.Add(std::string("SELECT ") + resultField + " FROM \"" + table + "\" WHERE " + keyField + " = :key");
  q.ParamByName("key").SetAsInteger(key);
  q.Open();
  std::vector<int64_t> keys;
  for (q.First(); !q.Eof(); q.Next()) keys.push_back(q.Fields[0].AsInteger());
  q.Close();
  return keys;
}

}  // namespace

void CancelPendingEdits(std::initializer_list<db::Dataset*> tables) {
  for (db::Dataset* t : tables)
    if (t->State() == db::dsEdit || t->State() == db::dsInsert) t->Cancel();
}

void DeleteWhere(const char* table, const char* keyField, int64_t key) {
  db::Query q(database::Alias::pxwdata);
  q.SQL.Add(std::string("DELETE FROM \"") + table + "\" WHERE " + keyField + " = :key");
  q.ParamByName("key").SetAsInteger(key);
  q.ExecSQL();
}

void DeleteWhere(const char* table, const char* keyField, int64_t key, const char* keyField2, int64_t key2) {
  db::Query q(database::Alias::pxwdata);
  q.SQL.Add(std::string("DELETE FROM \"") + table + "\" WHERE " + keyField + " = :key AND " + keyField2 + " = :key2");
  q.ParamByName("key").SetAsInteger(key);
  q.ParamByName("key2").SetAsInteger(key2);
  q.ExecSQL();
}

KeepPositions::KeepPositions(std::initializer_list<db::Dataset*> tables) {
  for (db::Dataset* t : tables)
    if (t->Active() && !t->IsEmpty()) kept_.emplace_back(t, t->GetBookmark());
}

KeepPositions::~KeepPositions() {
  for (auto& [t, bookmark] : kept_) {
    try {
      if (t->Active() && t->State() == db::dsBrowse && t->BookmarkValid(bookmark)) t->GotoBookmark(bookmark);
    } catch (const rtl::Exception&) {
      // A row gone meanwhile leaves the table where it is.
    }
  }
}

void DeleteDataSetRows(int64_t dsnum) {
  // The pens' climate periods go with their pens, the breeder pens' as well.
  for (const char* table : {"pig.DB", "gfeed.db", "alternativebuyers.db", "gclimate.db", "ghouse.db", "sowreprod.db",
                            "bfeed.db", "phouseclimate.db", "diseasehistory.DB", "bclimate.db", "bhouse.db"})
    DeleteWhere(table, "DSNum", dsnum);
}

void DeleteGrowerGroupRows(int64_t grnum) { DeleteWhere("sales.DB", "GrNum", grnum); }

void DeletePiggeryRows(int64_t tvnum) {
  for (int64_t grnum : KeysWhere("grower.DB", "GRNum", "TVNum", tvnum)) DeleteGrowerGroupRows(grnum);
  DeleteWhere("grower.DB", "TVNum", tvnum);
}

void DeleteClientRows(int64_t cltnum) {
  for (int64_t dsnum : KeysWhere("dataset.DB", "DSNum", "CltNum", cltnum)) DeleteDataSetRows(dsnum);
  DeleteWhere("dataset.DB", "CltNum", cltnum);
  for (int64_t tvnum : KeysWhere("piggery.DB", "TVNum", "Cltnum", cltnum)) DeletePiggeryRows(tvnum);
  DeleteWhere("piggery.DB", "Cltnum", cltnum);
  DeleteWhere("wastedetail.db", "CltNum", cltnum);
  DeleteWhere("wastem.db", "Cltnum", cltnum);
}

}  // namespace shell::rules
