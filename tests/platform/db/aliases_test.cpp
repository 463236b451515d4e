/*
 * Checks the alias functions against the file that AliasFile names. AddAlias and SetAliases write
 * to that file, while session aliases stay in the process and are looked up first. Some tests
 * rewrite the file directly between two look-ups, as another program would, to show that the next
 * look-up reads it again.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/db/aliases.h"
#include "platform/db/errors.h"
#include "tests/support/temp_home.h"

using namespace db;

class AliasTest : public testsupport::HomeTest {};

TEST_F(AliasTest, PersistentAliasesRoundTripThroughTheFileAndIgnoreCase) {
  // The values are name, driver, path and server, in that order.
  AddAlias({"pxwdata", "STANDARD", "/data/pxdata", ""});
  AddAlias({"remote", "INTRBASE", "", "srv:/db"});
  EXPECT_TRUE(AliasExists("PXWData"));
  EXPECT_EQ(AliasPath("PxwData"), "/data/pxdata");
  EXPECT_EQ(AliasParam("REMOTE", "server name"), "srv:/db");
  EXPECT_EQ(AliasParam("remote", "DRIVER"), "INTRBASE");
  // A parameter left empty reads as an empty string, not as an error.
  EXPECT_EQ(AliasParam("pxwdata", "SERVER NAME"), "");
  EXPECT_EQ(AliasForFolder("/data/pxdata/"), "pxwdata");
  EXPECT_EQ(AliasForFolder("/nowhere"), "");

  ModifyAlias({"PXWDATA", "STANDARD", "/data/other", ""});
  EXPECT_EQ(AliasPath("pxwdata"), "/data/other");
  DeleteAlias("Remote");
  EXPECT_FALSE(AliasExists("remote"));
  // The modification replaced pxwdata, though spelled in capitals, instead of adding a second
  // entry.
  EXPECT_EQ(Aliases().size(), 1u);
}

TEST_F(AliasTest, UnknownAliasIsAnEngineError) {
  try {
    AliasPath("nothere");
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), errUnknownAlias);
  }
  // Names differing only in case are one alias, so the second is refused.
  EXPECT_THROW(AddAlias({"a", "", "/x", ""}); AddAlias({"A", "", "/y", ""}), rtl::EDatabaseError);
}

TEST_F(AliasTest, FileChangedByAnotherProgramIsReadAgain) {
  AddAlias({"pxwdata", "STANDARD", "/one", ""});
  // Makes sure the file has been read once before it changes.
  EXPECT_EQ(AliasPath("pxwdata"), "/one");
  {
    std::ofstream out(AliasFile(), std::ios::trunc);
    out << "[PXWDATA]\nDRIVER=STANDARD\nPATH=/two/longer\n\n[feeddata]\nPATH=/feed\n";
  }
  EXPECT_EQ(AliasPath("pxwdata"), "/two/longer");
  EXPECT_EQ(AliasPath("FEEDDATA"), "/feed");
}

TEST_F(AliasTest, SessionAliasLivesOnlyInTheProcessAndOverrides) {
  AddAlias({"pxwdata", "STANDARD", "/one", ""});
  AddSessionAlias("TEMPDB12", "/exchange");
  EXPECT_EQ(AliasPath("tempdb12"), "/exchange");
  // Adding a session alias again replaces its path, where AddAlias refuses a name already present.
  AddSessionAlias("tempdb12", "/exchange2");
  EXPECT_EQ(AliasPath("TEMPDB12"), "/exchange2");
  AddSessionAlias("pxwdata", "/session");
  EXPECT_EQ(AliasPath("pxwdata"), "/session");
  {
    std::ifstream in(AliasFile());
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("TEMPDB"), std::string::npos);
  }
  RemoveSessionAlias("TempDb12");
  RemoveSessionAlias("pxwdata");
  EXPECT_FALSE(AliasExists("tempdb12"));
  // With the session alias gone, the file's entry that it covered shows again.
  EXPECT_EQ(AliasPath("pxwdata"), "/one");
}

// A session's alias is found without the file; a change another program makes to the file meanwhile
// is still seen by the next look-up of an alias of the file.
TEST_F(AliasTest, TheFileChangedWhileASessionAliasIsUsedIsStillReadAgain) {
  AddAlias({"pxwdata", "STANDARD", "/one", ""});
  AddSessionAlias("TEMPDB7", "/exchange");
  EXPECT_EQ(AliasPath("pxwdata"), "/one");
  {
    std::ofstream out(AliasFile(), std::ios::trunc);
    out << "[pxwdata]\nDRIVER=STANDARD\nPATH=/two/longer\n\n[TEMPDB7]\nPATH=/file\n";
  }
  // If this look-up marked the changed file as seen without reading it, the next one would still
  // answer /one.
  EXPECT_EQ(AliasPath("tempdb7"), "/exchange");
  EXPECT_EQ(AliasPath("pxwdata"), "/two/longer");
  RemoveSessionAlias("TEMPDB7");
  EXPECT_EQ(AliasPath("tempdb7"), "/file");
}

// Several aliases go in as one replace of the file, and a value that would forge a line of it is
// refused with nothing written.
TEST_F(AliasTest, SetAliasesWritesAllAtOnceAndRefusesLineBreaks) {
  AddAlias({"pxwdata", "STANDARD", "/old", ""});
  // PXWDATA replaces the existing entry; feeddata, given no driver, gets STANDARD.
  SetAliases({{"PXWDATA", "STANDARD", "/new/data", ""}, {"feeddata", "", "/new/feed", ""}});
  EXPECT_EQ(AliasPath("pxwdata"), "/new/data");
  EXPECT_EQ(AliasParam("feeddata", "DRIVER"), "STANDARD");
  EXPECT_EQ(Aliases().size(), 2u);

  // Written as it stands, the first path would add a [pxwsystem] section; the others carry a line
  // break in the name, driver and server.
  const AliasInfo refused[] = {
      {"pxwdata", "STANDARD", "/x\n[pxwsystem]\nPATH=/forged", ""},
      {"a\nb", "STANDARD", "/x", ""},
      {"pxwdata", "STANDARD\r", "/x", ""},
      {"pxwdata", "INTRBASE", "", "srv\n"},
  };
  for (const AliasInfo& a : refused) {
    // The valid entry comes first, so storing the list one by one would leave feeddata at
    // /changed.
    EXPECT_THROW(SetAliases({{"feeddata", "STANDARD", "/changed", ""}, a}), rtl::EDatabaseError) << a.path;
    EXPECT_THROW(AddAlias(a), rtl::EDatabaseError) << a.path;
  }
  EXPECT_THROW(ModifyAlias(refused[0]), rtl::EDatabaseError);
  EXPECT_THROW(SetAliases({{"  ", "STANDARD", "/x", ""}}), rtl::EDatabaseError);
  EXPECT_EQ(AliasPath("pxwdata"), "/new/data");
  EXPECT_EQ(AliasPath("feeddata"), "/new/feed");
  EXPECT_FALSE(AliasExists("pxwsystem"));
  EXPECT_EQ(Aliases().size(), 2u);
}

// The file written before the rename has a name no one can guess and is never one a link points to;
// nothing of it is left behind.
TEST_F(AliasTest, TheFileIsWrittenThroughNoLinkAndLeavesNoTemporary) {
  namespace fs = std::filesystem;
  const fs::path file = AliasFile();
  fs::create_directories(file.parent_path());
  const fs::path victim = home.path() / "victim.txt";
  std::ofstream(victim) << "kept";
  // The link sits at a name built from the process number; a temporary file written there would
  // overwrite victim.txt.
  const fs::path link = file.string() + "." + std::to_string(getpid()) + ".tmp";
  fs::create_symlink(victim, link);
  AddAlias({"pxwdata", "STANDARD", "/data/pxdata", ""});
  EXPECT_EQ(AliasPath("pxwdata"), "/data/pxdata");
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
  // Apart from that link, an entry named after the alias file plus a dot is a leftover.
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    EXPECT_TRUE(e.path() == link || e.path().filename().string().rfind(file.filename().string() + ".", 0) != 0)
        << e.path();
  EXPECT_FALSE(fs::is_symlink(file));
}
