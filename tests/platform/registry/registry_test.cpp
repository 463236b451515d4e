#include "platform/registry/registry.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_home.h"

using namespace registry;
namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RegistryTest : public testsupport::HomeTest {};

TEST_F(RegistryTest, AValueWrittenUnderAKeyIsReadBackFromTheUsersFile) {
  WriteRegistryString(RootKey::CurrentUser, "Porvex", "SetupBuildVersion", "2010.3");
  WriteRegistryString(RootKey::CurrentUser, "Porvex", "SetupDate", "28 Jan 2010");
  WriteRegistryString(RootKey::CurrentUser, "Porvex", "SetupBuildVersion", "2010.4");
  EXPECT_EQ(ReadRegistryString(RootKey::CurrentUser, "Porvex", "SetupBuildVersion"), "2010.4");
  EXPECT_EQ(ReadRegistryString(RootKey::CurrentUser, "Porvex", "TarvixBuildVersion"), "");
  EXPECT_EQ(FileText(home.path() / "user.ini"), "[Porvex]\nSetupBuildVersion=2010.4\nSetupDate=28 Jan 2010\n");
  EXPECT_FALSE(fs::exists(home.path() / "machine.ini"));
  // No temporary file is left beside the store.
  int files = 0;
  for (const auto& e : fs::directory_iterator(home.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(RegistryTest, KeysAreFoundWithoutCaseFromTheRootOrTheOpenKey) {
  const std::string key = "\\Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT";
  WriteRegistryString(RootKey::LocalMachine, key, "SharedMemSize", "8192");
  struct Case {
    const char* key;
    const char* name;
  };
  const Case cases[] = {
      {"\\Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT", "SharedMemSize"},
      {"Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT", "SharedMemSize"},
      {"\\software\\borland\\database engine\\settings\\system\\init\\", "sharedmemsize"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRegistryString(RootKey::LocalMachine, c.key, c.name), "8192") << c.key;
  EXPECT_EQ(ReadRegistryString(RootKey::CurrentUser, key, "SharedMemSize"), "");

  TRegistry reg(RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("\\Software\\Borland", false));
  EXPECT_TRUE(reg.KeyExists("Database Engine\\Settings"));
  ASSERT_TRUE(reg.OpenKey("Database Engine\\Settings\\SYSTEM\\INIT", false));  // below the open key
  EXPECT_EQ(reg.CurrentPath(), "Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT");
  EXPECT_TRUE(reg.ValueExists("SHAREDMEMSIZE"));
  ASSERT_TRUE(reg.OpenKey("\\Software", false));  // from the root again
  EXPECT_FALSE(reg.ValueExists("SharedMemSize"));
}

TEST_F(RegistryTest, AMissingKeyIsOnlyMadeWhenAskedTo) {
  TRegistry reg;
  EXPECT_FALSE(reg.KeyExists("\\Software\\KeltoPorvex"));
  EXPECT_FALSE(reg.OpenKey("\\Software\\KeltoPorvex", false));
  EXPECT_FALSE(fs::exists(home.path() / "user.ini"));
  reg.WriteString("AutoDeathTotal", "5.0");  // no key open: nothing happens
  EXPECT_EQ(reg.ReadString("AutoDeathTotal"), "");
  EXPECT_FALSE(fs::exists(home.path() / "user.ini"));

  ASSERT_TRUE(reg.OpenKey("\\Software\\KeltoPorvex", true));
  EXPECT_TRUE(reg.KeyExists("\\Software"));
  EXPECT_TRUE(TRegistry().OpenKey("\\Software\\KeltoPorvex", false));
  reg.CloseKey();
  EXPECT_EQ(reg.CurrentPath(), "");
}

TEST_F(RegistryTest, AnyTextReadsBackAsWritten) {
  const std::string values[] = {"",     " 5.0 ",  "5.0\t", "two\nlines", "\r\n", "\"quoted\"",
                                "\"",   "C:\\",   "a=b;c", "[Porvex]",   "\\n",  std::string("nul\0end", 7),
                                "\x7f", "ünïcode"};
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Porvex", true));
  for (std::size_t i = 0; i < std::size(values); ++i) reg.WriteString("v" + std::to_string(i), values[i]);
  TRegistry other;
  ASSERT_TRUE(other.OpenKey("Porvex", false));
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(other.ReadString("v" + std::to_string(i)), values[i]) << i;
}

TEST_F(RegistryTest, SeveralValuesAreReadInTheOrderAskedWithEmptyTextForThoseMissing) {
  TRegistry reg(RootKey::LocalMachine);
  EXPECT_EQ(reg.ReadStrings({"MemSize", "MaxBufSize"}), (std::vector<std::string>{"", ""}));  // no key open
  ASSERT_TRUE(reg.OpenKey("Settings", true));
  reg.WriteString("MemSize", "16");
  reg.WriteString("MaxBufSize", "2048");
  EXPECT_EQ(reg.ReadStrings({"maxbufsize", "Missing", "MemSize"}), (std::vector<std::string>{"2048", "", "16"}));
}

TEST_F(RegistryTest, AHandEditedFileIsRead) {
  std::ofstream(home.path() / "user.ini") << "[Porvex]\r\n  MineralSource = Minerals from Database \r\n"
                                          << "no equals sign\r\n\r\n[porvex]\r\nPaylean=Yes\r\n";
  EXPECT_EQ(ReadRegistryString(RootKey::CurrentUser, "Porvex", "MineralSource"), "Minerals from Database");
  EXPECT_EQ(ReadRegistryString(RootKey::CurrentUser, "Porvex", "Paylean"), "Yes");
}

TEST_F(RegistryTest, IntegersAndDeletedValues) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Porvex", true));
  reg.WriteInteger("Count", -42);
  EXPECT_EQ(reg.ReadInteger("Count"), -42);
  EXPECT_EQ(reg.ReadString("Count"), "-42");
  reg.WriteString("Text", "12 pigs");
  EXPECT_THROW(reg.ReadInteger("Text"), ERegistryException);
  EXPECT_THROW(reg.ReadInteger("Missing"), ERegistryException);
  EXPECT_TRUE(reg.DeleteValue("count"));
  EXPECT_FALSE(reg.ValueExists("Count"));
  EXPECT_FALSE(reg.DeleteValue("Count"));
  EXPECT_TRUE(reg.ValueExists("Text"));
}

TEST_F(RegistryTest, AKeyThatCannotBeOpenedReadsEmptyAndIgnoresWrites) {
  // Without the right to write the machine's keys: its file is marked read-only.
  WriteRegistryString(RootKey::LocalMachine, "Settings", "MemSize", "16");
  fs::permissions(home.path() / "machine.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string before = FileText(home.path() / "machine.ini");
  TRegistry reg(RootKey::LocalMachine);
  EXPECT_FALSE(reg.OpenKey("Settings", true));
  EXPECT_EQ(ReadRegistryString(RootKey::LocalMachine, "Settings", "MemSize"), "");
  WriteRegistryString(RootKey::LocalMachine, "Settings", "MemSize", "32");
  EXPECT_EQ(FileText(home.path() / "machine.ini"), before);
  // The user's keys are not affected.
  WriteRegistryString(RootKey::CurrentUser, "Porvex", "SowModel", "Yes");
  EXPECT_EQ(ReadRegistryString(RootKey::CurrentUser, "Porvex", "SowModel"), "Yes");

  // A store folder that cannot be made.
  std::ofstream(home.path() / "plain") << "x";
  testsupport::TempHome unusable;  // puts $PORVEX_HOME back afterwards
  setenv("PORVEX_HOME", (home.path() / "plain" / "home").c_str(), 1);
  EXPECT_FALSE(TRegistry().OpenKey("Porvex", true));
  EXPECT_NO_THROW(WriteRegistryString(RootKey::CurrentUser, "Porvex", "SowModel", "No"));
  EXPECT_EQ(ReadRegistryString(RootKey::CurrentUser, "Porvex", "SowModel"), "");
}

TEST(RegistryStore, LivesInPorvexHomeOrTheUsersConfigFolder) {
  testsupport::TempHome home;
  EXPECT_EQ(StoreFile(RootKey::CurrentUser), home.path() / "user.ini");
  EXPECT_EQ(StoreFile(RootKey::LocalMachine), home.path() / "machine.ini");
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("PORVEX_HOME", "", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(StoreFolder(), fs::path("/home/someone/.config/porvex"));
  setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
