#include "frontend/shell/data/keyviolation.h"

#include <utility>

#include "database/schema.h"

namespace shell {

namespace {

// The climate list's table is climlist.db.
const std::pair<const char*, const char*> kMessages[] = {
    {"client", "Unable to save: Duplicate client code"},
    {"buyer", "Unable to save: Duplicate buyer code"},
    {"dataset", "Unable to save: Duplicate data set"},
    {"ghouse", "Unable to save: Duplicate grower housing data"},
    {"gclimate", "Unable to save: Duplicate climatic environment data"},
    {"gfeed", "Unable to save: Duplicate grower feeding data"},
    {"alternativebuyers", "Unable to save: Duplicate marketing details data"},
    {"diseasehistory", "Unable to save: Duplicate disease history data"},
    {"bfeed", "Unable to save: Duplicate breeder pig feeding regimes data"},
    {"bhouse", "Unable to save: Duplicate breeder big housing data"},
    {"bclimate", "Unable to save: Duplicate breeder pig climatic environment data"},
    {"genotype", "Unable to save: Duplicate genotype code"},
    {"climlist", "Unable to save: Duplicate climate code"},
    {"disease", "Unable to save: Duplicate disease ID code"},
    {"treatment", "Unable to save: Duplicate treatment ID code"},
    {"piggery", "Unable to save: Duplicate TARVIX data set"},
};

const char* Find(const std::string& tableName) {
  for (const auto& [table, message] : kMessages)
    if (database::TableKey(tableName) == table) return message;
  return nullptr;
}

}  // namespace

bool IsKeyViolationTable(const std::string& tableName) { return Find(tableName) != nullptr; }

std::string GetKeyViolationMessage(const std::string& tableName) {
  const char* message = Find(tableName);
  return message ? message : "Unable to determine database name which caused a key violation error !";
}

}  // namespace shell
