#include <gtest/gtest.h>

#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "platform/db/aliases.h"
#include "tests/support/temp_home.h"

namespace {

class AliasDirectoryTest : public testsupport::HomeTest {};

TEST_F(AliasDirectoryTest, StandardAliasGivesItsFolderAndServerAliasItsServerName) {
  auto data = home.folder("data"), system = home.folder("system");
  db::AddAlias({"pxwdata", "STANDARD", data.string(), ""});
  db::AddAlias({"pxwsystem", "standard", system.string(), ""});
  db::AddAlias({"remote", "INTRBASE", "", "dbhost:/srv/porvex.gdb"});

  EXPECT_EQ(tools::DataAliasDirectory(), data.string());  // alias names are found without case
  EXPECT_EQ(tools::SystemAliasDirectory(), system.string());
  EXPECT_EQ(tools::AliasDirectory("REMOTE"), "dbhost:/srv/porvex.gdb");
  EXPECT_EQ(tools::JoinPath(tools::DataAliasDirectory(), "porvex.pos"), (data / "porvex.pos").string());
}

TEST_F(AliasDirectoryTest, UnknownAliasRaisesTheEnginesError) {
  EXPECT_THROW(tools::AliasDirectory("nosuchalias"), rtl::EDatabaseError);
  EXPECT_THROW(tools::DataAliasDirectory(), rtl::EDatabaseError);
}

}  // namespace

namespace {

class AliasFolderTest : public testsupport::HomeTest {};

// The folders programs keep files in: an alias of another driver names none, and says so by name.
TEST_F(AliasFolderTest, AnAliasThatIsNotAFolderIsAnErrorNamingIt) {
  db::AddAlias({"pxwdata", "INTRBASE", home.folder("data").string(), ""});
  db::AddAlias({"pxwsystem", "PARADOX7", "", ""});
  for (auto folder : {tools::DataAliasDirectory, tools::SystemAliasDirectory}) {
    try {
      folder();
      ADD_FAILURE() << "no error";
    } catch (const rtl::EDatabaseError& e) {
      const std::string text = e.Message();
      EXPECT_TRUE(text.find("PxwData has the driver INTRBASE") != std::string::npos ||
                  text.find("pxwsystem has the driver PARADOX7") != std::string::npos)
          << text;
    }
  }
}

}  // namespace

namespace {

class ServerAliasTest : public testsupport::HomeTest {};

// A server alias: its tables on the server, its files in the collection's local folder (its PATH).
TEST_F(ServerAliasTest, FilesGoToTheLocalFolderAndWithoutOneTheErrorNamesAliasAndServer) {
  const auto data = home.folder("data");
  db::AddAlias({"pxwdata", "POSTGRESQL", data.string(), "host=/run/pg dbname=office"});
  db::AddAlias({"pxwsystem", "postgresql", "", "host=db.office port=5433 dbname=office"});

  EXPECT_EQ(tools::AliasDirectory("pxwdata"), "host=/run/pg dbname=office");
  EXPECT_EQ(tools::DataAliasDirectory(), data.string());
  try {
    tools::SystemAliasDirectory();
    ADD_FAILURE() << "no error";
  } catch (const rtl::EDatabaseError& e) {
    const std::string text = e.Message();
    EXPECT_NE(text.find("pxwsystem"), std::string::npos) << text;
    EXPECT_NE(text.find("host=db.office port=5433 dbname=office"), std::string::npos) << text;
    EXPECT_NE(text.find("local folder"), std::string::npos) << text;
  }
}

TEST(ServerNameTest, APasswordInAnyFormIsFound) {
  struct Case {
    const char* serverName;
    bool holdsPassword;
  } cases[] = {
      {"host=/run/postgresql port=5432 dbname=porvex", false},
      {"host=db user=ann passfile=/home/ann/.pgpass dbname=porvex", false},
      {"host=db password=secret dbname=porvex", true},
      {"host=db  password = 'two words' dbname=porvex", true},
      {"PASSWORD=x", true},
      {"application_name='password=x' host=db", false},  // inside a quoted value
      {"host=db options='-c a=b' password=x", true},
      {"host=db password", false},  // not pairs: no "password =" in it
      {"host='unclosed password=x", true},
      {"postgresql://ann@db.office:5432/porvex", false},
      {"postgresql://ann:secret@db.office/porvex", true},
      {"postgres://db.office/porvex?sslmode=require&password=secret", true},
      {"postgresql:///porvex?host=/run/pg&pass%77ord=secret", true},
      {"postgresql://db.office/porvex?application_name=a:b@c", false},
  };
  for (const auto& c : cases) EXPECT_EQ(tools::ServerNameHoldsPassword(c.serverName), c.holdsPassword) << c.serverName;
}

TEST(ServerNameTest, ProblemsNameTheFieldByItsCaption) {
  EXPECT_EQ(tools::AliasServerProblem("STANDARD", "", "Server name"), "");
  EXPECT_EQ(tools::AliasServerProblem("POSTGRESQL", "host=db dbname=porvex", "Server name"), "");
  const std::string password = tools::AliasServerProblem("postgresql", "host=db password=x", "Server name");
  EXPECT_EQ(password.rfind("Server name holds a password", 0), 0u) << password;
  EXPECT_NE(password.find("~/.pgpass"), std::string::npos) << password;
  EXPECT_EQ(tools::AliasServerProblem("POSTGRESQL", " ", "Server name").rfind("Server name is empty", 0), 0u);
  EXPECT_NE(tools::AliasServerProblem("INTRBASE", "db:/x.gdb", "Server name").find("INTRBASE"), std::string::npos);
}

}  // namespace
