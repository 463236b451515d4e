#include "database/reference.h"

namespace database {

std::vector<ReferenceTable> ReferenceTables(const std::string& dataFolder) {
  std::vector<ReferenceTable> out;
  detail::AddSystemRows(out);
  detail::AddSettingsRows(out, dataFolder);
  detail::AddUnitRows(out);
  detail::AddRangeRows(out);
  detail::AddSetupRows(out);
  detail::AddFeedRows(out);
  detail::AddListRows(out);
  detail::AddClimateRows(out);
  detail::AddDemoRows(out);
  detail::AddOutputRows(out);
  return out;
}

}  // namespace database
