/*
 * Runs the file functions on real files under home, and the path and mask functions on plain
 * strings. The Files fixture builds names with Path and creates files with Make, which writes
 * through SaveFileText, so every disk test here depends on that function too. Failure shows in the
 * return value (false, -1 for an age, an empty string or list), except that SaveFileText raises
 * EInOutError.
 */
#include "platform/rtl/files.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "tests/support/temp_home.h"

using namespace rtl;
// Turns milliseconds into the fraction of a day in which TDateTime values differ.
constexpr double MSecsPerDayForTest = 86400000.0;
namespace fs = std::filesystem;

class Files : public testsupport::HomeTest {
protected:
  std::string Path(const std::string& name) const { return (home.path() / name).string(); }
  std::string Make(const std::string& name, const std::string& text = "x") const {
    SaveFileText(Path(name), text);
    return Path(name);
  }
};

TEST_F(Files, ExistsAndAge) {
  std::string file = Make("a.db");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(home.path().string()));
  EXPECT_TRUE(DirectoryExists(home.path().string()));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_FALSE(FileExists(Path("none")));
  EXPECT_NEAR(FileAge(file), Now(), 1.0 / 24 / 60);  // within a minute
  EXPECT_EQ(FileAge(Path("none")), -1);
  EXPECT_EQ(FileAge(home.path().string()), -1);
}

TEST_F(Files, SetDateGivesTheFileThatTimeToTheMillisecond) {
  std::string file = Make("a.ne");
  const TDateTime when = EncodeDate(2023, 3, 14) + EncodeTime(15, 9, 26, 535);
  EXPECT_TRUE(FileSetDate(file, when));
  EXPECT_NEAR(FileAge(file), when, 0.5 / MSecsPerDayForTest);
  EXPECT_FALSE(FileSetDate(Path("none"), when));
}

TEST_F(Files, CopyHonoursTheOverwriteFlagAndKeepsTheTime) {
  std::string from = Make("from.db", "new");
  std::string to = Make("to.db", "old");
  // Makes the source 48 hours older, so a copy stamped with the current time could not match its
  // age below.
  fs::last_write_time(from, fs::last_write_time(from) - std::chrono::hours(48));
  // The last argument means "fail if the target exists": true leaves the old text alone, false
  // replaces it, and true still allows a copy to a free name.
  EXPECT_FALSE(CopyFile(from, to, true));
  EXPECT_EQ(LoadFileText(to), "old");
  EXPECT_TRUE(CopyFile(from, to, false));
  EXPECT_EQ(LoadFileText(to), "new");
  EXPECT_DOUBLE_EQ(FileAge(to), FileAge(from));
  EXPECT_TRUE(CopyFile(from, Path("fresh.db"), true));
  EXPECT_FALSE(CopyFile(Path("none"), Path("x.db"), false));
  // Copying a file onto itself is refused even when overwriting is allowed.
  EXPECT_FALSE(CopyFile(from, from, false));
}

TEST_F(Files, DeleteRenameAndFolders) {
  std::string a = Make("a.txt"), b = Make("b.txt");
  EXPECT_FALSE(RenameFile(a, b));  // the new name is taken
  EXPECT_TRUE(RenameFile(a, Path("c.txt")));
  EXPECT_FALSE(FileExists(a));
  EXPECT_TRUE(DeleteFile(b));
  EXPECT_FALSE(DeleteFile(b));
  std::string deep = Path("x/y/z");
  EXPECT_TRUE(ForceDirectories(deep));
  // A folder that is already there counts as success, so the call can be repeated.
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_FALSE(RemoveDir(Path("x")));  // not empty
  EXPECT_TRUE(RemoveDir(deep));
  EXPECT_FALSE(DirectoryExists(deep));
  // c.txt is a file by now, so no folder can be made beneath it.
  EXPECT_FALSE(ForceDirectories(Path("c.txt/sub")));
}

TEST(FileNames, PartsOfAPath) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
    const char* changed;
  };
  // Only a dot in the last part of the path starts an extension: /a.b/file has none, and x.tar.gz
  // has just .gz. Where there is none, ChangeFileExt appends the new one.
  const Case cases[] = {{"/data/pxw/Dataset.DB", "/data/pxw/", "Dataset.DB", ".DB", "/data/pxw/Dataset.csv"},
                        {"table.db", "", "table.db", ".db", "table.csv"},
                        {"/a.b/file", "/a.b/", "file", "", "/a.b/file.csv"},
                        {"x.tar.gz", "", "x.tar.gz", ".gz", "x.tar.csv"},
                        {"/data/", "/data/", "", "", "/data/.csv"}};
  for (auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.path), c.dir) << c.path;
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(ChangeFileExt(c.path, ".csv"), c.changed) << c.path;
  }
  EXPECT_EQ(ChangeFileExt("a/b.txt", ""), "a/b");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/data"), "/data/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/data/"), "/data/");
}

TEST(FileNames, MasksIgnoreCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  // The mask must cover the whole name, and ? stands for exactly one character, so ab.db fails
  // ?.db. The mask *.* also takes README, which has no dot.
  const Case cases[] = {{"SIMULATIONS.DB", "*.db", true}, {"a.dbf", "*.db", false},   {"a.db", "?.DB", true},
                        {"ab.db", "?.db", false},         {"README", "*.*", true},    {"x.db", "*", true},
                        {"gclimate.db", "g*.d?", true},   {"climate.db", "g*", false}};
  for (auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST_F(Files, ListAndFindWithoutCase) {
  for (const char* n : {"b.db", "A.DB", "c.dbf", "d.txt"}) Make(n);
  fs::create_directory(Path("e.db"));
  // The folder e.db fits the mask but is left out, and A.DB comes first although b.db was created
  // before it.
  EXPECT_EQ(ListFiles(home.path().string(), "*.db"), (std::vector<std::string>{"A.DB", "b.db"}));
  EXPECT_TRUE(ListFiles(Path("none"), "*").empty());
  Make("Simulations.DB");
  EXPECT_EQ(FindFileNoCase(home.path().string(), "SIMULATIONS.db"), Path("Simulations.DB"));
  // Needs a file system that tells case apart, as both spellings must exist side by side.
  Make("simulations.db");
  EXPECT_EQ(FindFileNoCase(home.path().string(), "simulations.db"), Path("simulations.db"));  // exact first
  EXPECT_EQ(FindFileNoCase(home.path().string() + "/", "d.TXT"), Path("d.txt"));
  EXPECT_EQ(FindFileNoCase(home.path().string(), "missing.db"), "");
  EXPECT_EQ(FindFileNoCase(home.path().string(), "e.db"), "");  // a folder, not a file
  fs::create_directory(Path("sub"));
  Make("outside.db");
  // outside.db does exist next to sub, yet a name that leads out of the given folder finds
  // nothing.
  EXPECT_EQ(FindFileNoCase(Path("sub"), "../outside.db"), "");
  EXPECT_EQ(FindFileNoCase(Path("sub"), ".."), "");
}

// Synced or left to the system, alike but for the wait for the disk.
TEST_F(Files, SaveReplacesTheFileWhole) {
  for (bool synced : {true, false}) {
    SCOPED_TRACE(synced ? "synced" : "not synced");
    std::string file = Make("settings.ini", "old text");
    ::chmod(file.c_str(), 0640);
    SaveFileText(file, "new text", synced);
    EXPECT_EQ(LoadFileText(file), "new text");
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mode set before the save must survive it; a newly created file would otherwise take its
    // mode from the defaults.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), fs::directory_iterator()), 1);  // no temporary left
    try {
      SaveFileText(Path("none/x.ini"), "x", synced);
      FAIL();
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "Cannot create file " + Path("none/x.ini"));
    }
  }
}
