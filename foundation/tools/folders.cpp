#include <filesystem>
#include <system_error>

#include "foundation/tools/text_detail.h"
#include "foundation/tools/tools.h"
#include "platform/rtl/strutils.h"

namespace tools {

namespace {

std::string ProgramFile() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

}  // namespace

std::string programdirectory() {
  std::string file = ProgramFile();
  auto slash = file.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string SharedDataFolder() {
  std::error_code ec;
  const std::filesystem::path installed =
      (std::filesystem::path(programdirectory()) / ".." / "share" / "porvex").lexically_normal();
  if (!programdirectory().empty() && std::filesystem::is_directory(installed, ec)) return installed.string();
#ifdef PORVEX_SOURCE_DATA_DIR
  if (std::filesystem::is_directory(PORVEX_SOURCE_DATA_DIR, ec)) return PORVEX_SOURCE_DATA_DIR;
#endif
  return {};
}

namespace package {

std::string programdirectory(const std::string& name) {
  std::string file = ProgramFile();
  int p = detail::Pos(rtl::UpperCase(name), rtl::UpperCase(file));
  return p > 0 ? file.substr(0, static_cast<std::size_t>(p - 1)) : std::string();
}

}  // namespace package

}  // namespace tools
