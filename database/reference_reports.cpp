// The report store a new collection ships (alias pxwreportsetup): one folder of starter reports, a
// layout for each standard output table a user reads, named as the report list expects ("G1..." the
// grower's first report, "B 1..." the sow's, "table:title" listed only while the table holds rows of
// the current run, "BUYER 2" and "BUYER 3" only for runs with that many buyers).

#include <cstring>

#include "database/reference.h"
#include "database/schema.h"

namespace database::detail {

void AddReportRows(std::vector<ReferenceTable>& out) {
  out.push_back({Alias::pxwreportsetup, "rbFolder", {"FolderId", "Name", "ParentId"}, {{int64_t{1}, "Porvex reports", int64_t{0}}}});
  ReferenceTable items{Alias::pxwreportsetup, "rbItem", {"ItemId", "FolderId", "Name", "Size", "ItemType", "Modified", "Template"}, {}};
  int64_t id = 0;
  for (const StarterReport& r : StarterReports())
    items.rows.push_back({++id, int64_t{1}, r.name, int64_t(std::strlen(r.document)), int64_t{1},
                          IsoDate{"2026-01-01T00:00:00"}, r.document});
  out.push_back(std::move(items));
}

}  // namespace database::detail
