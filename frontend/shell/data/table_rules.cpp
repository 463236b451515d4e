#include "frontend/shell/data/table_rules.h"

#include <optional>

#include "database/schema.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/rules_support.h"
#include "platform/db/structure.h"
#include "platform/rtl/strutils.h"

namespace shell {

void InstallTableRules(TPORVEXDMFM& dm) {
  rules::InstallDataSetRules(dm);
  rules::InstallPigRules(dm);
  rules::InstallFeedingRules(dm);
  rules::InstallHousingRules(dm);
  rules::InstallOptimiserRules(dm);
}

void DeleteWithDetails(TPORVEXDMFM&, db::Table& master) {
  // The master's own folder (the clients' is another) is committed last, so that a failure of the
  // user's data leaves the master row in place.
  std::optional<db::BatchScope> own;
  if (!rtl::SameText(master.DatabaseName, database::Alias::pxwdata)) own.emplace(master.DatabaseName);
  db::BatchScope data(database::Alias::pxwdata);
  master.Delete();
}

}  // namespace shell
