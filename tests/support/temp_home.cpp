#include "tests/support/temp_home.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace testsupport {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

TempHome::TempHome() : path_(MakeTempFolder("porvex-home")) {
  if (const char* p = std::getenv("PORVEX_HOME")) {
    previous_ = p;
    hadPrevious_ = true;
  }
  setenv("PORVEX_HOME", path_.c_str(), 1);
}

TempHome::~TempHome() {
  if (hadPrevious_)
    setenv("PORVEX_HOME", previous_.c_str(), 1);
  else
    unsetenv("PORVEX_HOME");
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempHome::folder(const std::string& name) const {
  auto p = path_ / name;
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace testsupport
