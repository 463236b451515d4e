#pragma once
// A collection of the older layout, built from the catalogue: the tables the upgrades touch without
// the columns they add (rows kept), the diet report settings with a column of their own only, and
// the graph table with the column the upgrade drops.

#include <set>
#include <string>
#include <vector>

#include "database/schema.h"
#include "frontend/shell/data/upgrades.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"

namespace shelltest {

// The table without the columns the upgrades add (rows kept); extra columns added when given.
inline void OlderLayout(const std::string& alias, const std::string& table,
                        const std::vector<shell::ColumnAddition>& added, const db::FieldDefs& extra = {}) {
  db::FieldDefs fields = db::ReadFieldDefs(alias, table);
  std::erase_if(fields, [&](const db::FieldDef& f) {
    for (const auto& a : added)
      if (database::SameName(a.table, table) && database::SameName(a.column, f.name)) return true;
    return false;
  });
  fields.insert(fields.end(), extra.begin(), extra.end());
  db::IndexDefs indexes = db::ReadIndexDefs(alias, table);
  std::erase_if(indexes, [&](const db::IndexDef& ix) {
    for (const auto& n : db::SplitNames(ix.fields)) {
      bool kept = false;
      for (const auto& f : fields) kept |= database::SameName(f.name, n);
      if (!kept) return true;
    }
    return false;
  });
  db::Restructure(alias, table, fields, indexes);
}

inline void MakeOlderLayout() {
  using shell::DataTableColumns;
  using shell::FeedTableColumns;
  std::set<std::string> data, feed;
  for (const auto& a : DataTableColumns()) data.insert(a.table);
  for (const auto& a : FeedTableColumns()) feed.insert(a.table);
  for (const auto& t : data) OlderLayout("pxwdata", t, DataTableColumns());
  for (const auto& t : feed)
    OlderLayout("feeddata", t, FeedTableColumns(),
                database::SameName(t, "DTREPSET") ? db::FieldDefs{db::Field("ReportName", db::FieldType::Alpha, 20)}
                                                  : db::FieldDefs{});
  OlderLayout("pxwdata", "graph", {}, {db::Field("test", db::FieldType::Number)});
}

}  // namespace shelltest
