// Test main: no test may touch the user's own configuration, so the whole process runs under a
// private $PORVEX_HOME unless a test sets its own.
#include <gtest/gtest.h>

#include "tests/support/temp_home.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::TempHome home;
  return RUN_ALL_TESTS();
}
