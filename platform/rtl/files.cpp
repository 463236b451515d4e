#include "platform/rtl/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace fs = std::filesystem;

namespace rtl {

namespace {

bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool MaskMatch(std::string_view name, std::string_view mask) {
  if (mask.empty()) return name.empty();
  if (mask[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (MaskMatch(name.substr(skip), mask.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (mask[0] != '?' && !SameText(name.substr(0, 1), mask.substr(0, 1))) return false;
  return MaskMatch(name.substr(1), mask.substr(1));
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

TDateTime FileAge(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return UnixToDateTime(st.st_mtim.tv_sec, static_cast<int>(st.st_mtim.tv_nsec / 1000000));
}

bool FileSetDate(const std::string& path, TDateTime age) {
  if (!FileExists(path)) return false;
  int year, month, day, hour, minute, second, msec;
  DecodeDate(age, year, month, day);
  DecodeTime(age, hour, minute, second, msec);
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return false;
  const struct timespec times[2] = {{t, msec * 1000000L}, {t, msec * 1000000L}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists) {
  std::error_code ec;
  if (!FileExists(from) || fs::equivalent(from, to, ec)) return false;
  auto option = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  if (!fs::copy_file(from, to, option, ec)) return false;
  fs::last_write_time(to, fs::last_write_time(from, ec), ec);
  return true;
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  return FileExists(path) && fs::remove(path, ec);
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
  std::error_code ec;
  if (oldName.empty() || newName.empty() || fs::exists(fs::symlink_status(newName, ec))) return false;
  return ::rename(oldName.c_str(), newName.c_str()) == 0;
}

bool ForceDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  fs::create_directories(dir, ec);
  return DirectoryExists(dir);
}

bool RemoveDir(const std::string& dir) { return DirectoryExists(dir) && ::rmdir(dir.c_str()) == 0; }

std::string ExtractFilePath(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& path) {
  std::size_t at = path.find_last_of("./");
  return at == std::string::npos || path[at] == '/' ? "" : path.substr(at);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  std::size_t at = path.find_last_of("./");
  std::size_t stem = at == std::string::npos || path[at] == '/' ? path.size() : at;
  return path.substr(0, stem) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
  return !path.empty() && path.back() == '/' ? path : path + '/';
}

bool MatchesMask(std::string_view name, std::string_view mask) { return mask == "*.*" || MaskMatch(name, mask); }

std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    std::string name = it->path().filename().string();
    if (it->is_regular_file(typeError) && MatchesMask(name, mask)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    int c = CompareText(a, b);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
  if (!IsPlainName(name)) return "";
  std::string dir = IncludeTrailingPathDelimiter(folder);
  if (FileExists(dir + name)) return dir + name;
  for (const std::string& candidate : ListFiles(folder, "*"))
    if (SameText(candidate, name)) return dir + candidate;
  return "";
}

std::string LoadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in || DirectoryExists(path)) throw EInOutError("Cannot open file " + path, errno);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw EInOutError("Cannot open file " + path, errno);
  return text.str();
}

void SaveFileText(const std::string& path, std::string_view content, bool synced) {
  std::string temp = ExtractFilePath(path) + "." + ExtractFileName(path) + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) throw EInOutError("Cannot create file " + path, errno);
  struct stat st;
  ::fchmod(fd, ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  bool ok = WriteAll(fd, content) && (!synced || ::fsync(fd) == 0);
  int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    if (ok) error = errno;
    ::unlink(temp.c_str());
    throw EInOutError("Cannot create file " + path, error);
  }
}

}  // namespace rtl
