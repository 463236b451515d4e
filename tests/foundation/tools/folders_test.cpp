/*
 * Checks where the program's folder is found and how a file name is joined to a folder.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "foundation/tools/tools.h"

namespace {

TEST(Folders, ProgramDirectoryIsTheTestBinarysFolder) {
  std::string dir = tools::programdirectory();
  EXPECT_EQ(dir, (std::filesystem::path(PORVEX_BIN_DIR).parent_path() / "tests").string());
  // This variant returns no closing slash, while the package's variant below does, so the two
  // results are not interchangeable.
  EXPECT_NE(dir.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(tools::JoinPath(dir, "test_foundation_tools")));
}

TEST(Folders, PackageProgramDirectoryFindsTheNameIgnoringCase) {
  std::string dir = tools::programdirectory();
  EXPECT_EQ(tools::package::programdirectory("TEST_FOUNDATION_TOOLS"), dir + "/");
  EXPECT_EQ(tools::package::programdirectory("no-such-program"), "");
}

TEST(Folders, JoinPath) {
  struct Case {
    const char* dir;
    const char* name;
    const char* out;
  };
  // A slash is added when the folder lacks one. An empty folder adds none, since "/x.db" would
  // point to the root.
  const Case cases[] = {{"/data", "x.db", "/data/x.db"},
                        {"/data/", "x.db", "/data/x.db"},
                        {"/", "x.db", "/x.db"},
                        {"", "x.db", "x.db"}};
  for (const auto& c : cases) EXPECT_EQ(tools::JoinPath(c.dir, c.name), c.out) << c.dir;
}

}  // namespace
