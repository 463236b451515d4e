// Test main for widget tests: one QApplication for the process. Offscreen unless told otherwise, since
// ctest also runs the binary (to list its tests) without the tests' environment.
#include <cstdlib>

#include <gtest/gtest.h>
#include <QApplication>

#include "tests/support/temp_home.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testsupport::TempHome home;
  // The windows' remembered places go to the process's own folder, never the user's settings.
  setenv("XDG_CONFIG_HOME", home.folder("config").c_str(), 1);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
