// The engine's settings as it applies them when it opens a folder: the defaults, and the number of
// folder connections it keeps open, closing idle ones and opening them again when they are used.

#include "platform/db/engine_settings.h"

#include <gtest/gtest.h>

#include "platform/db/appender.h"
#include "tests/platform/db/db_fixture.h"

namespace {

using db::FieldType;

class EngineSettingsTest : public DbTest {};

TEST_F(EngineSettingsTest, AFolderOpensWithTheRecommendationsWhenNothingIsStored) {
  const db::AppliedEngineSettings s = db::EngineSettingsOf(data);
  EXPECT_EQ(s.checkpointKB, 8192);
  EXPECT_EQ(s.pageCacheKB, 2048);
  EXPECT_EQ(s.mmapBytes, 16ll << 20);
  EXPECT_EQ(s.softHeapLimitBytes, 32ll << 20);
  EXPECT_EQ(s.connectionsKept, 48);
  EXPECT_EQ(s.lockFile, data + "/porvex.sqlite-inuse");
}

TEST_F(EngineSettingsTest, IdleFolderConnectionsBeyondMaxFileHandlesCloseAndOpenAgainWhenUsed) {
  ASSERT_TRUE(db::WriteBDESystemSetting("MaxFileHandles", "5"));
  const db::FieldDefs fields{{"n", FieldType::Long, 0, false}};
  std::vector<std::string> aliases;
  for (int i = 0; i < 12; ++i) {
    aliases.push_back("f" + std::to_string(i));
    AddFolder(aliases.back());
    db::CreateTable(aliases.back(), "t", fields, {}, true);
  }
  // An open table and a prepared appender keep their folders' connections in use throughout.
  db::Table held("f0", "t");
  held.Open();
  db::TableAppender appender("f1", "t");
  for (int i = 0; i < 12; ++i) {
    db::Table t(aliases[size_t(i)], "t");
    t.Open();
    t.AppendRecord({int64_t(i)});
  }
  const db::AppliedEngineSettings s = db::EngineSettingsOf(data);
  EXPECT_EQ(s.connectionsKept, 5);
  EXPECT_LE(s.connectionsOpen, 5);
  held.AppendRecord({int64_t(100)});
  EXPECT_EQ(held.RecordCount(), 2);
  appender.SetValue(0, int64_t(101));
  appender.Append();
  for (int i = 0; i < 12; ++i) {
    db::Table t(aliases[size_t(i)], "t");
    t.Open();
    EXPECT_EQ(t.RecordCount(), i < 2 ? 2 : 1) << aliases[size_t(i)];
    t.First();
    EXPECT_EQ(t.FieldByName("n").AsInteger(), i) << aliases[size_t(i)];
  }
  EXPECT_LE(db::EngineSettingsOf(data).connectionsOpen, 5);
}

}  // namespace
