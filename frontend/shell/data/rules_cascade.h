#pragma once
// What goes with a deleted master row: a data set's rows of every table that belongs to it, a
// client's data sets, piggeries and waste records, a piggery's grower groups with their sale
// periods. Rows are deleted by their keys on the user's data, whatever the screens' cursors show;
// callers hold the transaction.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/db/dataset.h"

namespace shell::rules {

// An edit or insert in hand on any of the tables is cancelled: its row is about to go.
void CancelPendingEdits(std::initializer_list<db::Dataset*> tables);

// DELETE FROM table WHERE keyField = key, on the user's data.
void DeleteWhere(const char* table, const char* keyField, int64_t key);
// ... WHERE keyField = key AND keyField2 = key2.
void DeleteWhere(const char* table, const char* keyField, int64_t key, const char* keyField2, int64_t key2);

// Datasets put back on the rows they stood on, in the order given (masters before their details),
// when the scope ends: a post of their master moves them to their first rows.
class KeepPositions {
public:
  explicit KeepPositions(std::initializer_list<db::Dataset*> tables);
  ~KeepPositions();
  KeepPositions(const KeepPositions&) = delete;
  KeepPositions& operator=(const KeepPositions&) = delete;

private:
  std::vector<std::pair<db::Dataset*, db::Bookmark>> kept_;
};

// The data set's rows of pig, gfeed, alternativebuyers, ghouse with gclimate, sowreprod, bfeed,
// phouseclimate, diseasehistory and bhouse with bclimate (not the dataset.DB row).
void DeleteDataSetRows(int64_t dsnum);
// The grower group's sale periods (not the group).
void DeleteGrowerGroupRows(int64_t grnum);
// The piggery's grower groups with their sale periods (not the piggery).
void DeletePiggeryRows(int64_t tvnum);
// The client's data sets, piggeries and waste records with all their rows (not the client).
void DeleteClientRows(int64_t cltnum);

}  // namespace shell::rules
