#pragma once
// A data collection of a test's own: the six aliases name folders of a fresh temporary folder (as
// session aliases, gone with the object), and tables are made from the schema catalogue on demand.

#include <filesystem>
#include <string>

#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/table.h"
#include "tests/support/temp_home.h"

namespace sidra::testing {

class TestCollection {
public:
  TestCollection() : root_(testsupport::MakeTempFolder("porvex-run")) {
    for (const std::string& alias : database::AliasNames()) {
      auto folder = root_ / alias;
      std::filesystem::create_directories(folder);
      db::AddSessionAlias(alias, folder.string());
    }
  }
  ~TestCollection() {
    for (const std::string& alias : database::AliasNames()) db::RemoveSessionAlias(alias);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TestCollection(const TestCollection&) = delete;
  TestCollection& operator=(const TestCollection&) = delete;

  std::filesystem::path Folder(const std::string& alias) const { return root_ / alias; }

  // An empty table of the catalogue.
  void Create(const std::string& alias, const std::string& name) const {
    const database::TableDef* def = database::FindTable(alias, name);
    if (def == nullptr) throw std::runtime_error("no table " + name + " in the catalogue");
    db::Table t(alias, def->name);
    t.FieldDefs_ = def->fields;
    t.IndexDefs_ = def->indexes;
    t.CreateTable();
  }

private:
  std::filesystem::path root_;
};

}  // namespace sidra::testing
