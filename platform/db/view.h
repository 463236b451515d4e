#pragma once
// The rows of a dataset's view, by position. A table's view is read on demand: its first block of rows
// when the view is first used; the key list (every rowid of the view in order) is read once when positions beyond
// that block are first needed, and rows are fetched in blocks around the position asked for and kept
// in a bounded cache. A query's view, or one that a record-filter callback decides, is held whole in
// memory. Internal to platform/db.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/value.h"

namespace db::detail {

class Connection;

struct Row {
  int64_t id = 0;  // the rowid; for a result that is not a table's, its number in the result
  std::vector<Variant> v;
};
using RowPtr = std::shared_ptr<const Row>;

// The statement parts of a table's view.
struct ViewSql {
  Connection* conn = nullptr;
  std::string table;    // quoted, with its schema when not main
  std::string columns;  // the quoted data columns, comma separated
  std::string where;    // empty: every row
  std::vector<Variant> binds;
  std::string orderBy;  // ends with rowid
  size_t width = 0;     // number of data columns
};

// Rows fetched in one block; tests make it small to walk across block edges.
int ViewBlockRows();
void SetViewBlockRows(int rows);

class RowStore {
public:
  void Clear();
  void Hold(std::vector<RowPtr> rows);  // the whole view in memory
  void Read(ViewSql sql);               // the view read on demand
  bool OnDemand() const { return onDemand_; }
  const ViewSql& Sql() const { return sql_; }

  bool Empty();
  int Count();  // reads the key list when it is not known yet
  bool KeysKnown() const { return !onDemand_ || keysKnown_; }
  bool Has(int pos);  // pos is a row of the view; cheap inside the first block
  int64_t IdAt(int pos);
  RowPtr At(int pos);     // with its neighbours when it has to be read
  RowPtr Probe(int pos);  // alone, for searches that visit far-apart rows
  int Find(int64_t id);   // -1 when not in the view; an index of the key list is made for it
  // Where id is: -1 when not in the view; without making the index, but O(n) without it.
  int FindWithoutIndex(int64_t id);
  // Position of id in the first block (read when not yet), without the key list; -1 when not there.
  int FindInFirstBlock(int64_t id);

  // The row as the table holds it now (cached again), null when it is gone; on-demand views only.
  RowPtr Fetch(int64_t id);
  RowPtr Cached(int64_t id);

  void Insert(int pos, RowPtr row);
  void Erase(int pos);
  void Replace(int pos, RowPtr row);
  // Everything read so far is dropped and read again when asked for.
  void Forget();
  // On demand, on the disk: the statements that read its first block and a row again made ready
  // (Connection::PrepareAhead), nothing read.
  void PrepareReads();

private:
  std::string FirstBlockSql() const;
  void ReadFirstBlock();
  void NeedKeys();
  void FetchBlock(int pos);
  bool Holds(int pos) const;  // cached, without touching the cache's order
  void Put(const RowPtr& row);

  bool onDemand_ = false;
  std::vector<RowPtr> rows_;  // held views

  ViewSql sql_;
  bool keysKnown_ = false;
  std::vector<int64_t> keys_;
  bool firstKnown_ = false;
  std::vector<int64_t> first_;
  bool indexKnown_ = false;
  std::unordered_map<int64_t, int> index_;  // rowid -> position
  // Two generations: a hit in the old one moves to the young one; a full young one becomes the old.
  std::unordered_map<int64_t, RowPtr> young_, old_;
  RowPtr recent_;  // the row inserted last
  std::string blockSql_, oneSql_;
};

}  // namespace db::detail
