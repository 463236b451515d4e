// Test main for widget tests: one QApplication for the process (offscreen platform under ctest).
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/temp_home.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::TempHome home;
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
