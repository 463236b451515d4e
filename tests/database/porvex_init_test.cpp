#include <gtest/gtest.h>

#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/process/process.h"
#include "tests/support/temp_home.h"

class PorvexInit : public testsupport::HomeTest {
protected:
  process::Result Run(const std::vector<std::string>& args) {
    return process::RunAndWait(std::string(PORVEX_BIN_DIR) + "/porvex-init", args);
  }
};

TEST_F(PorvexInit, MakesACollectionInAnEmptyFolderAndRefusesItThen) {
  const std::string folder = (home.path() / "new collection").string();
  auto first = Run({folder});
  ASSERT_TRUE(first.started);
  EXPECT_EQ(first.exitCode, 0);
  // The child wrote the aliases into the same home.
  EXPECT_TRUE(db::TableExists(database::Alias::pxwdata, "dataset"));
  EXPECT_TRUE(db::TableExists(database::Alias::feeddata, "ingred"));
  EXPECT_EQ(Run({folder}).exitCode, 1);
  EXPECT_EQ(Run({"--overwrite", folder}).exitCode, 0);
  EXPECT_EQ(Run({}).exitCode, 2);
  EXPECT_EQ(Run({"--unknown", folder}).exitCode, 2);
}
