#include "platform/process/readwatch.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/process/process.h"
#include "platform/rtl/files.h"
#include "tests/support/temp_home.h"

namespace {

class ReadWatchTest : public testsupport::HomeTest {};

// A read by another program is seen; writing the file (replaced by renaming, as the position file
// is) and reading another file of the folder are not.
TEST_F(ReadWatchTest, SeesAnotherProgramReadTheFileAndNothingElse) {
  const std::string file = (home.path() / "porvex.pos").string();
  const std::string other = (home.path() / "other.txt").string();
  rtl::SaveFileText(file, "1\n");
  rtl::SaveFileText(other, "x\n");
  process::ReadWatch watch(file);
  ASSERT_TRUE(watch.Watching());
  rtl::SaveFileText(file, "2\n");
  EXPECT_TRUE(process::RunAndWait("cat", {other}).started);
  EXPECT_FALSE(watch.WasRead());
  EXPECT_EQ(process::RunAndWait("cat", {file}).exitCode, 0);
  EXPECT_TRUE(watch.WasRead());
  watch.Reset();
  EXPECT_FALSE(watch.WasRead());
}

}  // namespace
