#include "database/reference.h"

namespace database {

std::vector<ReferenceTable> ReferenceTables(const CollectionSettings& settings) {
  std::vector<ReferenceTable> out;
  detail::AddSystemRows(out);
  detail::AddSettingsRows(out, settings);
  detail::AddUnitRows(out);
  detail::AddRangeRows(out);
  detail::AddSetupRows(out, settings);
  detail::AddFeedRows(out);
  detail::AddDemoFeedRows(out);
  detail::AddListRows(out);
  detail::AddClimateRows(out);
  detail::AddDemoRows(out);
  detail::AddDemoPiggeryRows(out);
  detail::AddOutputRows(out);
  detail::AddInputErrorRows(out);
  detail::AddReportRows(out);
  detail::AddOptimiserFieldRows(out);
  return out;
}

}  // namespace database
