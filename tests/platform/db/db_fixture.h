#pragma once
// A private home with one data folder behind the alias "pxwdata".

#include <string>

#include "platform/db/aliases.h"
#include "platform/db/definitions.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "tests/support/temp_home.h"

class DbTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    data = home.folder("data").string();
    db::AddAlias({"pxwdata", "STANDARD", data, ""});
  }
  // A folder of its own behind a further alias.
  std::string AddFolder(const std::string& alias) {
    std::string f = home.folder(alias).string();
    db::AddAlias({alias, "STANDARD", f, ""});
    return f;
  }
  std::string data;
};
