// The database server backend's connection layer, on the test run's own server (PORVEX_TEST_PG).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/db/aliases.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/server.h"
#include "platform/db/wait.h"
#include "tests/support/temp_home.h"

namespace db::detail {
namespace {

// getenv gives null for an unset variable, which a std::string cannot be made from; the empty
// string stands for no server.
std::string TestServer() {
  const char* s = std::getenv("PORVEX_TEST_PG");
  return s ? s : "";
}

// A session on the test server in a schema of its own, dropped afterwards.
class ServerTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    server = TestServer();
    if (server.empty()) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process number keep runs going on at the same time out of each
    // other's schema.
    schema = Lower(std::string("t_") + info->name() + "_" + std::to_string(getpid()));
    // Whatever is not a letter or digit becomes an underscore, giving a plain identifier.
    for (char& ch : schema)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    a = std::make_unique<ServerSession>(server);
    // Dropping first clears anything left by an earlier run that had the same process number. The
    // search path lets the tests name tables without their schema.
    a->ExecScript("DROP SCHEMA IF EXISTS " + QuoteServerIdent(schema) + " CASCADE; CREATE SCHEMA " +
                  QuoteServerIdent(schema) + "; SET search_path = " + QuoteServerIdent(schema));
  }
  void TearDown() override {
    // TearDown runs after a skipped SetUp too, when there is nothing to drop.
    if (server.empty()) return;
    // A new session, so that the clean-up does not depend on the state in which the test left `a`.
    ServerSession s(server);
    s.ExecScript("DROP SCHEMA IF EXISTS " + QuoteServerIdent(schema) + " CASCADE");
  }
  // A second connection with the same search path, for tests that need another user of the same
  // tables.
  std::unique_ptr<ServerSession> Another() {
    auto s = std::make_unique<ServerSession>(server);
    s->ExecScript("SET search_path = " + QuoteServerIdent(schema));
    return s;
  }
  // The engine's error code from f, or 0 when it did not throw; other kinds of exception pass
  // through.
  static int Code(const std::function<void()>& f) {
    try {
      f();
    } catch (const rtl::EDatabaseError& e) {
      return e.ErrorCode();
    }
    return 0;
  }
  std::string server, schema;
  std::unique_ptr<ServerSession> a;
};

TEST_F(ServerTest, ValuesComeBackInTheFormsTheyWentIn) {
  a->ExecScript("CREATE TABLE v (i bigint, d double precision, t text, b bytea)");
  // The length is given because the first byte is zero and would otherwise end the text. The eight
  // bytes are 00, 01, ff, a space and the four letters.
  const std::string bytes("\0\x01\xff zero", 8);
  // The largest and smallest 64-bit integers, fractions and exponents that need full precision,
  // text with quotes and letters outside ASCII, an empty text, and nulls.
  const struct {
    Variant i, d, t;
  } rows[] = {
      {int64_t(9223372036854775807LL), 0.1, std::string("Wiersze \xc5\x82\xc3\xb3 'quoted' \"too\"")},
      {int64_t(-9223372036854775807LL - 1), 1e300, std::string("")},
      {Null, -2.5e-300, Null},
  };
  for (const auto& r : rows) a->Exec("INSERT INTO v(i, d, t, b) VALUES($1, $2, $3, $4::bytea)", {r.i, r.d, r.t, Null});
  // The same eight bytes written as hex, so the server builds the value itself and only the way
  // back is tested for bytea.
  a->Exec("UPDATE v SET b = decode($1, 'hex') WHERE i IS NULL", {std::string("0001ff207a65726f")});
  // Sorted by i, the smallest number comes first: result row 0 is rows[1], row 1 is rows[0], and
  // the null row is last.
  auto got = a->Exec("SELECT i, d, t, b FROM v ORDER BY i NULLS LAST");
  ASSERT_EQ(got.rows.size(), 3u);
  EXPECT_EQ(got.rows[0][0], rows[1].i);
  EXPECT_EQ(got.rows[1][0], rows[0].i);
  EXPECT_EQ(got.rows[0][1], rows[1].d);
  EXPECT_EQ(got.rows[1][1], rows[0].d);
  EXPECT_EQ(got.rows[2][1], rows[2].d);
  EXPECT_EQ(got.rows[1][2], rows[0].t);
  // An empty text must come back empty, distinct from the null checked in row 2.
  EXPECT_EQ(got.rows[0][2], rows[1].t);
  EXPECT_TRUE(VarIsNull(got.rows[2][0]));
  EXPECT_TRUE(VarIsNull(got.rows[2][2]));
  EXPECT_EQ(got.rows[2][3], Variant(bytes));
  EXPECT_EQ(a->Exec("DELETE FROM v WHERE i IS NOT NULL").affected, 2);
}

TEST_F(ServerTest, FailuresCarryTheEngineCodesAndTexts) {
  a->ExecScript("CREATE TABLE k (id bigint PRIMARY KEY, name text NOT NULL); INSERT INTO k VALUES (1, 'one')");
  const struct {
    const char* sql;
    int code;
    const char* text;  // the start of the message
  } cases[] = {
      {"INSERT INTO k VALUES (1, 'again')", errKeyViolation, "Key violation."},
      {"INSERT INTO k VALUES (2, NULL)", errRequired, ""},
      {"SELECT * FROM nowhere", errNoSuchTable, "Table does not exist."},
      {"CREATE TABLE k (x bigint)", errTableExists, ""},
      {"SELEC 1", errSql, ""},
  };
  for (const auto& c : cases) {
    try {
      a->Exec(c.sql);
      ADD_FAILURE() << c.sql << " did not fail";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_EQ(e.ErrorCode(), c.code) << c.sql << ": " << e.what();
      // Searching backwards from position 0 can only match at the start. An empty text matches any
      // message, so those cases check the code alone.
      EXPECT_EQ(std::string(e.what()).rfind(c.text, 0), 0u) << c.sql << ": " << e.what();
    }
  }
  // The session is still usable after each failure.
  EXPECT_EQ(a->Exec("SELECT count(*) FROM k").rows[0][0], Variant(int64_t(1)));
}

TEST_F(ServerTest, ATransactionsBeginAndCommitGoWithItsStatements) {
  a->ExecScript("CREATE TABLE t (id bigint PRIMARY KEY)");
  auto b = Another();
  // Asks through the other connection, which sees committed rows only.
  auto seen = [&] { return b->Exec("SELECT count(*) FROM t").rows[0][0]; };
  // Begun: the statement is in the transaction, unseen by another until the commit sent with the next.
  a->BeginSoon();
  a->Exec("INSERT INTO t VALUES (1)");
  EXPECT_EQ(seen(), Variant(int64_t(0)));
  a->ExecAndCommit("INSERT INTO t VALUES (2)", {});
  // Rows 1 and 2 appear together, though the first was sent in an earlier call.
  EXPECT_EQ(seen(), Variant(int64_t(2)));
  EXPECT_FALSE(a->InFailedTransaction());
  // A guarded statement's failure undoes it alone, the BEGIN sent with it standing.
  a->BeginSoon();
  // The last argument asks for the guard. Without it the error would fail the whole transaction
  // and the insert of 3 below would be refused.
  EXPECT_EQ(Code([&] { a->Exec("INSERT INTO t VALUES (1)", {}, nullptr, true); }), errKeyViolation);
  a->Exec("INSERT INTO t VALUES (3)");
  EXPECT_EQ(seen(), Variant(int64_t(2)));
  // A statement failing before the COMMIT leaves the transaction open and failed; undone, nothing kept.
  EXPECT_EQ(Code([&] { a->ExecAndCommit("INSERT INTO t VALUES (2)", {}); }), errKeyViolation);
  EXPECT_TRUE(a->InFailedTransaction());
  // Takes row 3 away too, as it belonged to the same transaction; rows 1 and 2 remain.
  a->ExecScript("ROLLBACK");
  EXPECT_EQ(seen(), Variant(int64_t(2)));
  // A BEGIN dropped before anything went: what follows is its own, seen at once.
  a->BeginSoon();
  a->DropBegin();
  a->Exec("INSERT INTO t VALUES (4)");
  // Rows 1, 2 and 4.
  EXPECT_EQ(seen(), Variant(int64_t(3)));
}

TEST_F(ServerTest, ARowLockedByAnotherConnectionIsTheBusyError) {
  a->ExecScript("CREATE TABLE r (id bigint PRIMARY KEY, n bigint); INSERT INTO r VALUES (1, 0)");
  auto b = Another();
  a->ExecScript("BEGIN; UPDATE r SET n = 1 WHERE id = 1");
  // Without a limit b would wait for a's commit, which this same thread makes only after b has
  // returned.
  b->ExecScript("SET lock_timeout = '50ms'");
  EXPECT_EQ(Code([&] { b->Exec("UPDATE r SET n = 2 WHERE id = 1"); }), errTableBusy);
  a->ExecScript("COMMIT");
  b->Exec("UPDATE r SET n = 2 WHERE id = 1");
  EXPECT_EQ(a->Exec("SELECT n FROM r").rows[0][0], Variant(int64_t(2)));
}

TEST_F(ServerTest, RecordLocksHoldAcrossConnectionsUntilTheHolderEnds) {
  const int64_t key = RecordLockKey(schema, "FEEDS", "12");
  EXPECT_EQ(key, RecordLockKey(schema, "feeds", "12"));
  EXPECT_NE(key, RecordLockKey(schema, "feeds", "1"));
  // Joined end to end, both pairs read feeds12; the key has to keep table and record apart.
  EXPECT_NE(RecordLockKey(schema, "feeds1", "2"), RecordLockKey(schema, "feeds", "12"));
  auto b = Another();
  ASSERT_TRUE(a->TryLock(key));
  EXPECT_FALSE(b->TryLock(key));
  // Once given up, the lock can pass to the other connection, and then it is the first one that is
  // refused.
  a->Unlock(key);
  ASSERT_TRUE(b->TryLock(key));
  EXPECT_FALSE(a->TryLock(key));
  // A holder whose program ends, or loses the server, frees its locks with its connection.
  // The server ends the holder's session a moment after the connection closes.
  b.reset();
  bool freed = false;
  for (int i = 0; i < 1000 && !(freed = a->TryLock(key)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(freed);
}

// Answers the busy indication's question: goes on waiting, or cancels, as told.
class Indication : public WaitObserver {
public:
  // Takes the observer's place for as long as the object lives and puts the former one back at the
  // end, so it must be a local of the scope that waits.
  explicit Indication(bool keep) : keep_(keep) { old_ = SetWaitObserver(this); }
  ~Indication() override { SetWaitObserver(old_); }
  void WaitBegins(const std::string& where) override { shown = where; }
  bool KeepWaiting() override { return keep_; }
  void WaitEnds() override { ended = true; }
  std::string shown;
  bool ended = false;

private:
  bool keep_;
  WaitObserver* old_ = nullptr;
};

TEST_F(ServerTest, AWriteLockIsWaitedForShownAndCancelledAsAFolders) {
  const int64_t key = RecordLockKey(schema, "write lock", "");
  auto b = Another();
  ASSERT_TRUE(a->TryLock(key));
  const struct {
    bool keep;
    const char* text;
  } cases[] = {
      {true, "Cannot get exclusive access: another program is writing to "},
      {false, "Waiting for another program to finish writing to "},
  };
  // In both cases a keeps the lock throughout. Told to go on, b waits until its limit of 900 runs
  // out; told not to, it stops with the cancelled message. The error code is the same for both.
  for (const auto& c : cases) {
    Indication shown(c.keep);
    try {
      b->Lock(key, 900);
      ADD_FAILURE() << "a lock another connection holds was had";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_EQ(e.ErrorCode(), errTableBusy);
      // The whole message is compared: the case's text, the server's name, then a full stop or the
      // word of the cancelling.
      EXPECT_EQ(std::string(e.what()), c.text + server + (c.keep ? "." : " was cancelled.")) << e.what();
    }
    // The observer is told what is waited for, and told of the end also when the wait fails.
    EXPECT_EQ(shown.shown, server);
    EXPECT_TRUE(shown.ended);
  }
  // Freed while it is waited for: had.
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    a->Unlock(key);
  });
  EXPECT_NO_THROW(b->Lock(key, 20000));
  // Joined before a is used here again.
  holder.join();
  // b now holds the lock, so a must be refused.
  EXPECT_FALSE(a->TryLock(key));
}

TEST_F(ServerTest, AConnectionTheServerEndsGivesAClearError) {
  auto b = Another();
  const Variant pid = b->Exec("SELECT pg_backend_pid()").rows[0][0];
  // The server ends b's connection from its side; b learns of it only with its next statement.
  a->Exec("SELECT pg_terminate_backend($1::integer)", {pid});
  try {
    b->Exec("SELECT 1");
    FAIL() << "a lost connection answered";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), errIo);
    EXPECT_NE(std::string(e.what()).find("was lost"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(server), std::string::npos) << e.what();
  }
}

TEST_F(ServerTest, ASessionHasItsOwnSettingsAndKeepsTheServerNamesOptions) {
  // A keyword added to the server name in its own form (a URI's query or key=value words).
  auto with = [this](const std::vector<std::pair<std::string, std::string>>& more) {
    const bool uri = server.rfind("postgres", 0) == 0 && server.find("://") != std::string::npos;
    std::string out = server;
    for (const auto& [k, v] : more) {
      if (!uri) {
        // Quoted, because the options value contains spaces.
        out += " " + k + "='" + v + "'";
        continue;
      }
      // The first parameter of a URI follows a question mark and later ones an ampersand, so `out`
      // is looked at afresh each time.
      out += (out.find('?') == std::string::npos ? "?" : "&") + k + "=";
      // Percent encoding: a space, 0x20, becomes %20 and an equals sign, 0x3D, becomes %3D. The
      // character is unsigned so that the shift gives an index from 0 to 15.
      for (unsigned char ch : v) {
        static const char* hex = "0123456789ABCDEF";
        if (std::isalnum(ch) || ch == '-' || ch == '_') {
          out += char(ch);
        } else {
          out += '%';
          out += hex[ch >> 4];
          out += hex[ch & 15];
        }
      }
    }
    return out;
  };
  // The session insists on its own encoding and float digits even where the name asks for others,
  // while the statement timeout given there must survive. The server shows a time in the largest
  // unit that fits it whole, hence 5s but 4321ms.
  const struct {
    std::string conninfo;
    const char* timeout;  // the server name's own setting, as the server shows it
  } cases[] = {
      {server, "0"},
      {with({{"client_encoding", "LATIN1"}, {"options", "-c statement_timeout=4321 -c extra_float_digits=0"}}),
       "4321ms"},
      {with({{"options", "-cstatement_timeout=5s"}}), "5s"},
  };
  for (const auto& c : cases) {
    ServerSession s(c.conninfo);
    auto shown = s.Exec(
        "SELECT current_setting('client_encoding'), current_setting('extra_float_digits'), "
        "current_setting('statement_timeout')");
    ASSERT_EQ(shown.rows.size(), 1u) << c.conninfo;
    EXPECT_EQ(shown.rows[0][0], Variant(std::string("UTF8"))) << c.conninfo;
    EXPECT_EQ(shown.rows[0][1], Variant(std::string("3"))) << c.conninfo;
    EXPECT_EQ(shown.rows[0][2], Variant(std::string(c.timeout))) << c.conninfo;
    // Two letters of two bytes each in UTF-8 come back unchanged, so the encoding is in force and
    // not just shown.
    EXPECT_EQ(s.Exec("SELECT $1::text", {std::string("\xc5\x82\xc3\xb3")}).rows[0][0],
              Variant(std::string("\xc5\x82\xc3\xb3")))
        << c.conninfo;
  }
}
// Without a server: what an alias of the server driver names, and what is refused.
class ServerAliasTest : public testsupport::HomeTest {};

TEST_F(ServerAliasTest, AServerAliasNamesItsServerAndSchema) {
  // Alias and driver are written in another case than usual; the look-up below must not mind, and
  // the schema comes out in lower case.
  AddAlias({"PXWData", "postgresql", "", "host=/run/postgresql dbname=office"});
  AddAlias({"pxwsetup", "STANDARD", home.folder("setup").string(), ""});
  auto t = ServerOf("pxwdata");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->conninfo, "host=/run/postgresql dbname=office");
  EXPECT_EQ(t->schema, "pxwdata");
  // An alias for a folder gives an empty result, not an error.
  EXPECT_FALSE(ServerOf("pxwsetup"));
  try {
    Connection::ForAlias("pxwdata");
    FAIL() << "a server alias opened as a folder";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("host=/run/postgresql dbname=office"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("pxwdata"), std::string::npos) << e.what();
  }
}

TEST_F(ServerAliasTest, ServerNamesWithAPasswordOrUnreadableAreRefused) {
  const struct {
    const char* conninfo;
    // Null where the string is refused for its form and there is nothing to hide.
    const char* secret;  // must not appear in the message
  } cases[] = {
      {"host=db dbname=office password=hunter2", "hunter2"},
      {"postgresql://adviser:hunter2@db/office", "hunter2"},
      {"host=db dbname='unclosed", nullptr},
  };
  for (const auto& c : cases) {
    try {
      CheckConnInfo(c.conninfo);
      ADD_FAILURE() << c.conninfo << " accepted";
    } catch (const rtl::EDatabaseError& e) {
      if (c.secret) {
        EXPECT_EQ(std::string(e.what()).find(c.secret), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_NO_THROW(CheckConnInfo("host=db port=5433 dbname=office user=adviser"));
  // Nor is one written into the alias file.
  EXPECT_THROW(AddAlias({"pxwdata", "POSTGRESQL", "", cases[0].conninfo}), rtl::EDatabaseError);
  // The refusal comes before anything is stored, so the alias does not exist afterwards.
  EXPECT_FALSE(AliasExists("pxwdata"));
  EXPECT_NO_THROW(AddAlias({"pxwdata", "POSTGRESQL", "", "host=db dbname=office"}));
  // An alias with no server named can be added; it is refused only when ServerOf is asked for its
  // server.
  AddAlias({"feeddata", "POSTGRESQL", "", ""});
  EXPECT_THROW(ServerOf("feeddata"), rtl::EDatabaseError);
}

}  // namespace
}  // namespace db::detail
