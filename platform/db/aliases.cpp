#include "platform/db/aliases.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/server.h"

namespace db {
namespace {

namespace fs = std::filesystem;

struct AliasStore {
  std::vector<AliasInfo> persistent;
  std::vector<AliasInfo> session;
  std::string loadedFile;
  struct timespec mtime {};
  off_t size = -1;
};

AliasStore& Store() {
  static AliasStore store;
  return store;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

void Reload(AliasStore& st) {
  std::string file = AliasFile();
  struct stat sb {};
  bool exists = stat(file.c_str(), &sb) == 0;
  if (st.loadedFile == file && exists && sb.st_size == st.size && sb.st_mtim.tv_sec == st.mtime.tv_sec &&
      sb.st_mtim.tv_nsec == st.mtime.tv_nsec)
    return;
  if (st.loadedFile == file && !exists && st.size == -1) return;
  st.persistent.clear();
  st.loadedFile = file;
  st.size = exists ? sb.st_size : -1;
  st.mtime = exists ? sb.st_mtim : timespec{};
  if (!exists) return;
  std::ifstream in(file);
  std::string line;
  AliasInfo* cur = nullptr;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      st.persistent.push_back(AliasInfo{Trim(line.substr(1, line.size() - 2)), "STANDARD", "", ""});
      cur = &st.persistent.back();
      continue;
    }
    size_t eq = line.find('=');
    if (!cur || eq == std::string::npos) continue;
    std::string key = Upper(Trim(line.substr(0, eq)));
    std::string value = Trim(line.substr(eq + 1));
    if (key == "DRIVER")
      cur->driver = value;
    else if (key == "PATH")
      cur->path = value;
    else if (key == "SERVER NAME")
      cur->serverName = value;
  }
}

void CheckText(const AliasInfo& a) {
  for (const std::string* s : {&a.name, &a.driver, &a.path, &a.serverName})
    for (unsigned char ch : *s)
      if (ch < 0x20 || ch == 0x7f) DatabaseError("Invalid character in the alias " + a.name + ".", errIo);
  // The alias file is plain text: a server's password stays in the user's password file.
  if (detail::IsServerDriver(a.driver) && !a.serverName.empty()) detail::CheckConnInfo(a.serverName);
}

void Save(AliasStore& st) {
  std::string file = AliasFile();
  fs::create_directories(fs::path(file).parent_path());
  // A file of this writer's own, renamed over the old one: a reader, or a writer killed meanwhile,
  // leaves the aliases all old or all new. mkstemp makes a new file of an unguessable name, never one
  // a link points to.
  std::string text;
  for (const auto& a : st.persistent) {
    text += '[' + a.name + "]\nDRIVER=" + a.driver + "\nPATH=" + a.path + '\n';
    if (!a.serverName.empty()) text += "SERVER NAME=" + a.serverName + '\n';
    text += '\n';
  }
  std::string tmp = file + ".XXXXXX";
  const int fd = mkstemp(tmp.data());
  if (fd < 0) DatabaseError("Cannot write the alias file " + file, errIo);
  bool written = fchmod(fd, 0644) == 0;
  for (size_t done = 0; written && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    written = n > 0;
    if (written) done += size_t(n);
  }
  written = close(fd) == 0 && written;
  if (!written) {
    fs::remove(tmp);
    DatabaseError("Cannot write the alias file " + file, errIo);
  }
  fs::rename(tmp, file);
  st.loadedFile.clear();  // read back on next use, so the stamp is the file's own
}

AliasInfo* FindIn(std::vector<AliasInfo>& list, const std::string& name) {
  for (auto& a : list)
    if (SameText(a.name, name)) return &a;
  return nullptr;
}

const AliasInfo& Find(const std::string& name) {
  auto& st = Store();
  // A session's alias is looked up before the file's and hides them: the file need not be checked.
  if (auto* a = FindIn(st.session, name)) return *a;
  Reload(st);
  if (auto* a = FindIn(st.persistent, name)) return *a;
  DatabaseError("Unknown database: " + name, errUnknownAlias);
}

std::string NormalFolder(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(folder), ec);
  if (ec) p = fs::path(folder).lexically_normal();
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

std::string AliasFile() {
  if (const char* home = std::getenv("PORVEX_HOME"); home && *home) return std::string(home) + "/aliases.ini";
  const char* user = std::getenv("HOME");
  return std::string(user ? user : ".") + "/.config/porvex/aliases.ini";
}

std::vector<AliasInfo> Aliases() {
  auto& st = Store();
  Reload(st);
  std::vector<AliasInfo> all = st.persistent;
  for (const auto& a : st.session)
    if (auto* p = FindIn(all, a.name))
      *p = a;
    else
      all.push_back(a);
  return all;
}

bool AliasExists(const std::string& alias) {
  auto& st = Store();
  Reload(st);
  return FindIn(st.session, alias) || FindIn(st.persistent, alias);
}

std::string AliasPath(const std::string& alias) { return Find(alias).path; }

AliasInfo FindAlias(const std::string& alias) { return Find(alias); }

std::string AliasParam(const std::string& alias, const std::string& param) {
  const AliasInfo& a = Find(alias);
  std::string key = Upper(param);
  if (key == "PATH") return a.path;
  if (key == "SERVER NAME") return a.serverName;
  if (key == "DRIVER") return a.driver;
  return "";
}

std::string AliasForFolder(const std::string& folder) {
  std::string want = NormalFolder(folder);
  for (const auto& a : Aliases())
    if (!a.path.empty() && NormalFolder(a.path) == want) return a.name;
  return "";
}

void AddAlias(const AliasInfo& alias) {
  CheckText(alias);
  auto& st = Store();
  Reload(st);
  if (FindIn(st.persistent, alias.name)) DatabaseError("Duplicate alias: " + alias.name, errUnknownAlias);
  AliasInfo a = alias;
  if (a.driver.empty()) a.driver = "STANDARD";
  st.persistent.push_back(a);
  Save(st);
}

void ModifyAlias(const AliasInfo& alias) { ModifyAliases({alias}); }

void ModifyAliases(const std::vector<AliasInfo>& aliases) {
  auto& st = Store();
  Reload(st);
  std::vector<AliasInfo> changed = st.persistent;
  for (const AliasInfo& alias : aliases) {
    CheckText(alias);
    AliasInfo* a = FindIn(changed, alias.name);
    if (!a) DatabaseError("Unknown database: " + alias.name, errUnknownAlias);
    std::string name = a->name;
    *a = alias;
    a->name = name;
    if (a->driver.empty()) a->driver = "STANDARD";
  }
  st.persistent = std::move(changed);
  Save(st);
}

void CheckAliases(const std::vector<AliasInfo>& aliases) {
  for (const AliasInfo& a : aliases) {
    CheckText(a);
    if (a.name.find_first_not_of(' ') == std::string::npos) DatabaseError("An alias needs a name.", errIo);
  }
}

void SetAliases(const std::vector<AliasInfo>& aliases) {
  CheckAliases(aliases);
  auto& st = Store();
  Reload(st);
  std::vector<AliasInfo> changed = st.persistent;
  for (const AliasInfo& alias : aliases) {
    AliasInfo* a = FindIn(changed, alias.name);
    if (a == nullptr) {
      changed.push_back(alias);
    } else {
      const std::string name = a->name;
      *a = alias;
      a->name = name;
    }
  }
  for (AliasInfo& a : changed)
    if (a.driver.empty()) a.driver = "STANDARD";
  st.persistent = std::move(changed);
  Save(st);
}

void DeleteAlias(const std::string& name) {
  auto& st = Store();
  Reload(st);
  auto it = std::remove_if(st.persistent.begin(), st.persistent.end(),
                           [&](const AliasInfo& a) { return SameText(a.name, name); });
  if (it == st.persistent.end()) return;
  st.persistent.erase(it, st.persistent.end());
  Save(st);
}

void AddSessionAlias(const std::string& name, const std::string& path) {
  CheckText(AliasInfo{name, "", path, ""});
  auto& st = Store();
  if (auto* a = FindIn(st.session, name))
    a->path = path;
  else
    st.session.push_back(AliasInfo{name, "STANDARD", path, ""});
}

void RemoveSessionAlias(const std::string& name) {
  auto& st = Store();
  st.session.erase(
      std::remove_if(st.session.begin(), st.session.end(), [&](const AliasInfo& a) { return SameText(a.name, name); }),
      st.session.end());
}

}  // namespace db
