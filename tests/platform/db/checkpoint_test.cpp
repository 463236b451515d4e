#include "platform/db/checkpoint.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/db/appender.h"
#include "platform/db/checkpointer.h"
#include "platform/db/engine.h"
#include "tests/platform/db/db_fixture.h"

namespace {

namespace fs = std::filesystem;
using db::FieldType;

class BackgroundCheckpoints : public DbTest {
protected:
  void TearDown() override { db::CheckpointInBackground(false); }

  static int64_t Number(sqlite3* h, const char* sql) {
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(h, sql, -1, &s, nullptr), SQLITE_OK);
    const int64_t n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  }
};

// A writer committing a page or two at a time has its log copied into the database file by the
// connection's own thread; another connection reads every committed row, and the file is sound.
// Connections made while the switch is off checkpoint as they commit.
TEST_F(BackgroundCheckpoints, AFrequentWritersLogIsCheckpointedOnAThreadOfItsOwn) {
  db::CheckpointInBackground(true);
  const std::string folder = AddFolder("busy");
  db::CreateTable("busy", "rows.db", {{"recnum", FieldType::AutoInc, 0, false}, {"text", FieldType::Memo, 0, false}},
                  {db::Primary("recnum")}, true);
  auto& c = db::detail::Connection::ForAlias("busy");
  ASSERT_NE(c.checkpointer(), nullptr);
  const auto file = fs::path(folder) / db::detail::kDatabaseFile;
  const auto before = fs::file_size(file);

  constexpr int kCommits = 1500;  // two pages or so each: past the checkpoint's threshold
  db::TableAppender rows("busy", "rows");
  const int text = rows.FieldIndex("text");
  for (int i = 0; i < kCommits; ++i) {
    rows.SetValue(text, std::string(3000, char('a' + i % 26)));
    rows.Append();
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (c.checkpointer()->Taken() == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(c.checkpointer()->Taken(), 1);
  EXPECT_GT(fs::file_size(file), before + 512 * 1024);  // pages copied in by the thread

  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  EXPECT_EQ(Number(reader, "SELECT count(*) FROM rows"), kCommits);
  EXPECT_EQ(Number(reader, "SELECT length(text) FROM rows WHERE recnum = 1500"), 3000);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(reader, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(reader);

  db::CheckpointInBackground(false);
  AddFolder("quiet");
  EXPECT_EQ(db::detail::Connection::ForAlias("quiet").checkpointer(), nullptr);
}

// The last connection to close a folder leaves a small log, and its shared-memory file, to the next
// program: a copy of the folder, opened as any SQLite program opens it, holds every committed row. A
// log larger than the database file (everything a new folder holds) is copied in and deleted on close,
// so that the file alone holds the rows.
TEST_F(BackgroundCheckpoints, ASmallLogIsLeftOnCloseAndALargeOneCopiedIn) {
  const std::string folder = AddFolder("kept");
  const auto file = fs::path(folder) / db::detail::kDatabaseFile;
  const auto log = fs::path(file.string() + "-wal");
  db::CreateTable("kept", "rows.db", {{"recnum", FieldType::AutoInc, 0, false}, {"text", FieldType::Memo, 0, false}},
                  {db::Primary("recnum")}, true);
  auto append = [](int n) {
    db::TableAppender rows("kept", "rows");
    const int text = rows.FieldIndex("text");
    for (int i = 0; i < n; ++i) {
      rows.SetValue(text, std::string(3000, char('a' + i % 26)));
      rows.Append();
    }
  };
  auto count = [](const fs::path& f, const char* mode) {
    sqlite3* h = nullptr;
    EXPECT_EQ(
        sqlite3_open_v2(("file:" + f.string() + mode).c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr),
        SQLITE_OK);
    const int64_t n = Number(h, "SELECT count(*) FROM rows");
    EXPECT_EQ(Number(h, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'"), 0);
    sqlite3_close(h);
    return n;
  };

  append(300);
  ASSERT_TRUE(db::detail::Connection::CloseFolder(folder));
  EXPECT_FALSE(fs::exists(log));
  EXPECT_EQ(count(file, "?immutable=1"), 300);  // the file alone, any log left aside

  append(3);
  ASSERT_TRUE(db::detail::Connection::CloseFolder(folder));
  ASSERT_TRUE(fs::exists(log));
  EXPECT_GT(fs::file_size(log), 0u);
  EXPECT_TRUE(fs::exists(file.string() + "-shm"));
  const fs::path copy = home.path() / "copy";
  fs::copy(folder, copy, fs::copy_options::recursive);
  EXPECT_EQ(count(copy / db::detail::kDatabaseFile, ""), 303);
  EXPECT_EQ(count(file, ""), 303);
}

}  // namespace
