/*
 * Runs the porvex-init program as a child process and judges it by its exit code and by what it
 * leaves behind. The child writes its aliases into the test's temporary home, so the test process
 * can then open the new collection through the same aliases. Exit code 0 means made, 1 a
 * collection refused, and 2 a command line that cannot be used. The server tests give each run a
 * database of its own on the test server, and look at it through direct server sessions as well as
 * through the aliases.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "database/collection.h"
#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/record_locks.h"
#include "platform/db/server.h"
#include "platform/db/server_collection.h"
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

// The order of the runs matters: the first makes the collection, and the later ones need it there
// to be refused or overwritten.
TEST_F(PorvexInit, MakesACollectionInAnEmptyFolderAndRefusesItThen) {
  // The space in the name checks that the folder survives both as one argument and as a path in
  // the alias file.
  const std::string folder = (home.path() / "new collection").string();
  auto first = Run({folder});
  // Stops here if the program never ran, since its exit code would then say nothing.
  ASSERT_TRUE(first.started);
  EXPECT_EQ(first.exitCode, 0);
  // The child wrote the aliases into the same home.
  EXPECT_TRUE(db::TableExists(database::Alias::pxwdata, "dataset"));
  EXPECT_TRUE(db::TableExists(database::Alias::feeddata, "ingred"));
  EXPECT_EQ(Run({folder}).exitCode, 1);
  EXPECT_EQ(Run({"--overwrite", folder}).exitCode, 0);
  // Three command lines that cannot be used: no folder, an unknown option, and --diets as the last
  // word with no value after it.
  EXPECT_EQ(Run({}).exitCode, 2);
  EXPECT_EQ(Run({"--unknown", folder}).exitCode, 2);
  EXPECT_EQ(Run({"--overwrite", folder, "--diets"}).exitCode, 2);
}

// A collection for NC diets, its NC configuration naming the NC stand-in installed beside the programs.
TEST_F(PorvexInit, ACollectionForNCDiets) {
  // An assertion, because the tables opened below are there only if this run made them.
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
  // Written out as it stands, this name would end the path after "c" and start a pxwsystem section
  // whose PATH is /forged.
  const std::string folder = (home.path() / "c\n[pxwsystem]\nPATH=/forged").string();
  EXPECT_EQ(Run({folder}).exitCode, 1);
  EXPECT_FALSE(db::AliasExists(database::Alias::pxwdata));
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// A server that cannot be reached, or a server name with a password in it: told, exit 1, nothing made.
TEST_F(PorvexInit, AServerItCannotUseIsRefusedAndNothingMade) {
  const std::string folder = (home.path() / "office").string();
  // The first name points at a socket folder that does not exist, so connecting fails without a
  // network; the second is refused for the password in it.
  for (const char* server : {"host=/nonexistent/socket/folder dbname=office", "host=db password=secret"}) {
    SCOPED_TRACE(server);
    EXPECT_EQ(Run({"--server", server, folder}).exitCode, 1);
    EXPECT_FALSE(db::AliasExists(database::Alias::pxwdata));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "user"));
  }
  // An empty server name counts as a wrong command line, hence 2 and not the 1 of a server that
  // was tried or refused.
  EXPECT_EQ(Run({"--server", "", folder}).exitCode, 2);
}

// A collection on a database server (the test run's own, PORVEX_TEST_PG), in a database of this test's.
class PorvexInitOnServer : public PorvexInit {
protected:
  // Skipping or failing here keeps the test body from running, but GoogleTest still calls
  // TearDown, which therefore has to cope with a database that was never made.
  void SetUp() override {
    const char* env = std::getenv("PORVEX_TEST_PG");
    if (!env) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
    base = env;
    // The process id keeps test runs going on at the same time on one server out of each other's
    // database.
    const std::string name = "porvex_init_" + std::to_string(getpid());
    const size_t at = base.find("/porvex?");
    ASSERT_NE(at, std::string::npos) << base;
    // Swaps only the database name and keeps the options: at + 7 is the place of the question mark
    // in "/porvex?", so with process id 42 "/porvex?user=postgres" becomes
    // "/porvex_init_42?user=postgres".
    server = base.substr(0, at) + "/" + name + base.substr(at + 7);
    db::detail::ServerSession s(base);
    // Sent as two scripts, since PostgreSQL refuses to create or drop a database inside a
    // transaction, and statements sent together run as one.
    s.ExecScript("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    s.ExecScript("CREATE DATABASE " + name);
    // Set last, so that a name here means the database was really created.
    dbName = name;
  }
  void TearDown() override {
    if (dbName.empty()) return;
    // Connects to the base database, because PostgreSQL cannot drop the one a session is connected
    // to; FORCE ends sessions still open on it.
    db::detail::ServerSession s(base);
    s.ExecScript("DROP DATABASE IF EXISTS " + dbName + " WITH (FORCE)");
  }
  std::string base, server, dbName;
};

TEST_F(PorvexInitOnServer, PutsTheTablesOnTheServerAndRefusesThemThen) {
  // The same collection in folders, to compare with.
  const auto folders = database::CollectionLayout((home.path() / "local").string());
  ASSERT_EQ(Run({folders.top}).exitCode, 0);
  const std::string folder = (home.path() / "office").string();
  ASSERT_EQ(Run({"--server", server, folder}).exitCode, 0);
  // The folders keep the collection's local files, and none of its tables.
  const auto office = database::CollectionLayout(folder);
  EXPECT_TRUE(std::filesystem::exists(office.pxwsystem + "/P2BFAT.DAT"));
  // Searching for the name as a part of the file name also catches SQLite's side files, such as a
  // journal beside the database.
  for (const auto& alias : database::AliasNames())
    for (const auto& entry : std::filesystem::directory_iterator(office.Of(alias)))
      EXPECT_EQ(entry.path().filename().string().find("porvex.sqlite"), std::string::npos) << entry.path();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4) << "user, SHARED, REPORTSETUP, NC";
  EXPECT_EQ(db::AliasParam(database::Alias::pxwdata, "DRIVER"), "POSTGRESQL");
  EXPECT_EQ(db::AliasParam(database::Alias::feeddata, "SERVER NAME"), server);
  // The reports alias has no schema of its own but shares that of the user data.
  EXPECT_EQ(db::ServerSchema(database::Alias::pxwreports), "pxwdata");

  // Every table of every folder is on the server with the same rows.
  db::detail::ServerSession s(server);
  // Counted so that the comparison cannot pass by finding no tables at all.
  size_t tables = 0;
  for (const auto& alias : database::AliasNames()) {
    const std::string schema = db::ServerSchema(alias);
    // The one alias "local" is pointed at the next folder on each round, so a table opened through
    // it belongs to that round only.
    db::AddSessionAlias("local", folders.Of(alias));
    for (const std::string& t : db::TableNames("local")) {
      db::Table local("local", t);
      local.Open();
      // The quotes keep the case of names such as Compare, which PostgreSQL would otherwise fold
      // to lower case.
      const auto got = s.Exec("SELECT count(*) FROM \"" + schema + "\".\"" + t + "\"");
      EXPECT_EQ(got.rows[0][0], db::Variant(int64_t(local.RecordCount()))) << schema << "." << t;
      local.Close();
      ++tables;
    }
  }
  EXPECT_GT(tables, 20u);
  // ... value for value, in the order of the keys.
  {
    // Reads the SQLite file directly, not through db::Table, so that stored values are compared
    // and not what the table layer makes of them.
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open_v2((folders.feeddata + "/porvex.sqlite").c_str(), &file, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // SQLite leaves the implicit rowid out of "*", so it is asked for by name; it lines up with
    // _px_key, the server table's first column.
    ASSERT_EQ(sqlite3_prepare_v2(file, "SELECT rowid, * FROM ingred ORDER BY rowid", -1, &st, nullptr), SQLITE_OK);
    const auto rows = s.Exec("SELECT * FROM feeddata.ingred ORDER BY _px_key");
    size_t n = 0;
    for (; sqlite3_step(st) == SQLITE_ROW; ++n) {
      // Stops if the server has fewer rows; the count after the loop finds the case where it has
      // more.
      ASSERT_LT(n, rows.rows.size());
      const auto& row = rows.rows[n];
      ASSERT_EQ(int(row.size()), sqlite3_column_count(st));
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        db::Variant want;
        // SQLite gives a type to each value and not just to the column, so the type is asked for
        // anew in every row. A null leaves the variant as it was constructed.
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_INTEGER: want = int64_t(sqlite3_column_int64(st, i)); break;
          case SQLITE_FLOAT: want = sqlite3_column_double(st, i); break;
          case SQLITE_NULL: break;
          default: want = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        }
        EXPECT_EQ(row[size_t(i)], want) << "row " << n << " column " << sqlite3_column_name(st, i);
      }
    }
    EXPECT_EQ(n, rows.rows.size());
    EXPECT_GT(n, 0u);
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(file);
  }
  // The loop above left "local" at the last alias's folder, so it is pointed back at the user
  // data.
  db::AddSessionAlias("local", folders.pxwdata);
  // The server keeps one row per field of a table in _px_fields, so the count must equal the
  // number of fields read from the local table.
  const auto dataset = s.Exec("SELECT count(*) FROM pxwdata._px_fields WHERE tbl = 'dataset'");
  EXPECT_EQ(dataset.rows[0][0], db::Variant(int64_t(db::ReadFieldDefs("local", "dataset").size())));
  db::RemoveSessionAlias("local");

  // Made again: refused, naming the server and the schema, and the server's tables kept.
  try {
    // Called in this process, because the exit code alone would not show what the message names.
    // The folder is a new one, so only the tables on the server can be the reason for the refusal.
    database::CollectionOptions again;
    again.server = server;
    database::CreateCollection((home.path() / "second").string(), again);
    ADD_FAILURE() << "a collection already on the server was made again";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(e.Message().find(server), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("pxwdata"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(Run({"--server", server, folder}).exitCode, 1);
  EXPECT_EQ(Run({"--overwrite", "--server", server, folder}).exitCode, 0);
  EXPECT_EQ(Run({"--server", "host=x password=secret", folder}).exitCode, 1);
}

// The office's setup as the README gives it: a role that owns the collection, a login role per user
// that acts as it, and no one else let in. What one user makes, another edits, and record locks meet.
TEST_F(PorvexInitOnServer, UsersOfTheOfficeRoleShareTheCollection) {
  const std::string tag = std::to_string(getpid());
  const std::string office = "office_" + tag, ann = "ann_" + tag, bob = "bob_" + tag, eve = "eve_" + tag;
  // Puts another user into the server name and keeps the rest; 13 is the length of
  // "user=postgres", which the name has to contain.
  auto as = [&](const std::string& user) {
    const size_t at = server.find("user=postgres");
    return server.substr(0, at) + "user=" + user + server.substr(at + 13);
  };
  db::detail::ServerSession admin(base);
  struct Roles {
    db::detail::ServerSession& admin;
    std::string names;
    ~Roles() {
      try {
        admin.ExecScript("DROP ROLE IF EXISTS " + names);
      } catch (const std::exception&) {
      }
    }
  } roles{admin, eve + ", " + bob + ", " + ann + ", " + office};
  // Members whose role setting is the office role act as it from the start of each session, so
  // what Ann creates belongs to the office and Bob can edit it. Revoking the rights of PUBLIC
  // takes away the right to connect that PostgreSQL gives everyone by default.
  admin.ExecScript("CREATE ROLE " + office + " NOLOGIN; CREATE ROLE " + ann + " LOGIN IN ROLE " + office +
                   "; CREATE ROLE " + bob + " LOGIN IN ROLE " + office + "; CREATE ROLE " + eve +
                   " LOGIN; ALTER ROLE " + ann + " SET role = " + office + "; ALTER ROLE " + bob +
                   " SET role = " + office + "; ALTER DATABASE " + dbName + " OWNER TO " + office +
                   "; REVOKE ALL ON DATABASE " + dbName + " FROM PUBLIC");

  const std::string folder = (home.path() / "office").string();
  ASSERT_EQ(Run({"--server", as(ann), folder}).exitCode, 0);
  // Eve may log in to the server, but has no right to connect to this database.
  EXPECT_THROW(db::detail::ServerSession{as(eve)}, rtl::EDatabaseError);

  // Bob's aliases name the server as bob.
  std::vector<db::AliasInfo> mine;
  for (const auto& alias : database::AliasNames()) {
    // Only the server name changes; the path stays, since Bob uses the same local files.
    db::AliasInfo a{alias, "POSTGRESQL", db::AliasPath(alias), as(bob)};
    mine.push_back(a);
  }
  db::ModifyAliases(mine);
  db::Table ingred(database::Alias::feeddata, "ingred");
  ingred.Open();
  ingred.First();
  ingred.Edit();
  ingred.FieldByName("IngredientName").SetAsString("Bob's name");
  ingred.Post();
  // A separate session as Ann sees only committed rows, so finding the name proves that Bob's post
  // reached the server. Passing it as a parameter avoids quoting its apostrophe.
  db::detail::ServerSession annAgain(as(ann));
  const auto row = annAgain.Exec("SELECT count(*) FROM feeddata.ingred WHERE \"IngredientName\" = $1",
                                 {std::string("Bob's name")});
  EXPECT_EQ(row.rows[0][0], db::Variant(int64_t(1)));
  // The first lock is taken through Bob's alias, the second tried in Ann's session under the key
  // for the same schema, table and record. It must fail, which shows that the lock is held on the
  // server between users.
  ASSERT_TRUE(db::TryLockRecord(database::Alias::feeddata, "ingred", "1"));
  EXPECT_FALSE(annAgain.TryLock(db::detail::RecordLockKey("feeddata", "ingred", "1")));
}
