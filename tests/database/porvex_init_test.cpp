#include <filesystem>

#include <gtest/gtest.h>

#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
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
  EXPECT_EQ(Run({"--overwrite", folder, "--diets"}).exitCode, 2);
}

// A collection for NC diets, its NC configuration naming the NC stand-in installed beside the programs.
TEST_F(PorvexInit, ACollectionForNCDiets) {
  ASSERT_EQ(Run({"--diets", "NC", (home.path() / "nc collection").string()}).exitCode, 0);
  db::Table setup(database::Alias::pxwsystem, "pxsetup");
  setup.Open();
  EXPECT_EQ(setup.FieldByName("FeedFormPkg").AsString(), "NC");
  db::Table cfg(database::Alias::pxwsetup, "nccfg");
  cfg.Open();
  EXPECT_EQ(cfg.FieldByName("CodeDir").AsString(), std::string(PORVEX_BIN_DIR) + "/nc");
}

// A folder whose name holds a line break would forge a line of the alias file: refused, nothing made.
TEST_F(PorvexInit, AFolderNameWithALineBreakIsRefused) {
  const std::string folder = (home.path() / "c\n[pxwsystem]\nPATH=/forged").string();
  EXPECT_EQ(Run({folder}).exitCode, 1);
  EXPECT_FALSE(db::AliasExists(database::Alias::pxwdata));
  EXPECT_FALSE(std::filesystem::exists(folder));
}
