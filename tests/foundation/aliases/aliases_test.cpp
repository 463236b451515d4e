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
