#pragma once
// A private $PORVEX_HOME for a test: created empty, removed afterwards, the previous value restored.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

class TempHome {
public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A fresh folder inside the home, for data folders and files a test makes.
  std::filesystem::path folder(const std::string& name) const;

private:
  std::filesystem::path path_;
  std::string previous_;
  bool hadPrevious_ = false;
};

// Fixture: every test gets its own empty $PORVEX_HOME.
class HomeTest : public ::testing::Test {
protected:
  TempHome home;
};

// A fresh temporary folder (not set as the home).
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace testsupport
