#pragma once
// The dataset's working state: its source, the rows of its view, the record in hand, the look-up
// indexes and the links it keeps. Only the engine's own datasets include this; their users see the
// dataset's face (dataset.h).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/definitions.h"
#include "platform/db/value.h"
#include "platform/db/view.h"

namespace db {

namespace detail {
struct TableMeta;
}  // namespace detail

struct Dataset::OrderKey {
  int slot;
  bool desc;
  bool nocase;
};

struct Dataset::Source {
  detail::Connection* conn = nullptr;
  std::string physical;  // quoted table, schema included; empty for a read-only result
  std::string key;       // table key
  const detail::TableMeta* meta = nullptr;
  FieldDefs defs;  // the data columns
  int autoInc = -1;
  bool readOnly = false;
};

struct Dataset::Impl {
  Source src_;
  // The view's rows; read through Count and RowAt, which first catch up with changes made elsewhere.
  mutable detail::RowStore store_;

  std::vector<Variant> calc_;
  int calcCount_ = 0;
  DataSetState calcSaved_ = dsInactive;
  int cur_ = -1;
  RowPtr curRow_;               // the current row as read
  RowPtr peekRow_;              // a row made current for reading (PeekRecord, filter callbacks)
  int peekRecNo_ = 0;           // the peeked row's record number; 0 when it has none
  RowPtr orig_;                 // the row as read when the edit began
  mutable bool stale_ = false;  // changed elsewhere: the view is read again when next used
  // A detail's view not yet made from its master's values: made, and the master read, when the first
  // row is (TakeFirstRow).
  bool viewPending_ = false;
  mutable int orderIndexed_ = -1;  // whether a table index gives the view's order; -1 not asked yet
  uint64_t viewVersion_ = 0;       // counts changes of the view, for the look-up indexes
  struct LookupIndex {
    std::string fields;
    std::string result;  // a data field whose values the index holds; empty: the rows only
    uint64_t version;
    // key text -> rowid (position for held views) and the result
    std::unordered_map<std::string, std::pair<int64_t, Variant>> rows;
  };
  std::vector<LookupIndex> lookups_;
  std::unique_ptr<Follower> follower_;
  detail::Connection* watched_ = nullptr;
  std::string watchedKey_;
  Row buf_;
  bool editing_ = false;
  bool appending_ = false;
  int insertAt_ = 0;
  std::vector<bool> changed_;
  bool pendingChange_ = false;
  std::vector<DataSource*> sources_;
  std::string insertSql_;

  std::string filterSql_;
  std::vector<Variant> filterBinds_;
  bool filterParsed_ = false;

  std::unique_ptr<MasterLink> masterLink_;

  // Range on the leading fields of the current order; empty when none.
  std::vector<Variant> rangeStart_, rangeEnd_;
  bool ranged_ = false;
  std::vector<OrderKey> order_;
};

}  // namespace db
