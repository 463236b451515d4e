#include "setup/core/datafolders.h"

#include <algorithm>
#include <filesystem>

#include "database/schema.h"
#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "platform/db/aliases.h"
#include "platform/db/errors.h"
#include "platform/db/probe.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace setup {

namespace fs = std::filesystem;

void ParentFolder(std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return;
  path.erase(slash);
}

std::string ParentOf(std::string path) {
  ParentFolder(path);
  return path;
}

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

void TFoundFolders::Add(const std::string& folder) {
  auto less = [](const std::string& a, const std::string& b) { return rtl::CompareText(a, b) < 0; };
  auto it = std::lower_bound(folders_.begin(), folders_.end(), folder, less);
  if (it != folders_.end() && rtl::SameText(*it, folder)) return;
  folders_.insert(it, folder);
}

namespace {

std::vector<std::string> Parts(const std::string& subpath) {
  std::vector<std::string> parts;
  std::string part;
  for (char ch : subpath + "/") {
    if (ch == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += ch;
    }
  }
  return parts;
}

bool Excluded(const std::string& path) {
  std::string up = rtl::UpperCase(path);
  return up.find("IMPORT") != std::string::npos || up.find("EXPORT") != std::string::npos;
}

// Whether the path's last parts are those of the subpath, without case.
bool EndsWithParts(const fs::path& path, const std::vector<std::string>& parts) {
  fs::path p = path;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!rtl::SameText(p.filename().string(), *it)) return false;
    p = p.parent_path();
  }
  return true;
}

// Depth first over real folders (no link followed), the file system's order.
void Walk(const fs::path& folder, int depth, const std::function<void(const fs::path&)>& visit) {
  visit(folder);
  if (depth >= kMaxWalkDepth) return;
  std::error_code ec;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    if (it->is_symlink(e2) || !it->is_directory(e2)) continue;
    if (IsDotEntry(it->path().filename().string())) continue;
    Walk(it->path(), depth + 1, visit);
  }
}

std::string Trimmed(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

void FindTopLevelDataFolders(const std::string& table, const std::string& start, TFoundFolders& found) {
  const auto parts = Parts("user/pxdata");
  std::error_code ec;
  if (start.empty() || !fs::is_directory(start, ec)) return;
  Walk(fs::path(Trimmed(start)), 0, [&](const fs::path& f) {
    if (Excluded(f.string()) || !EndsWithParts(f, parts)) return;
    if (db::FolderHasTable(f.string(), table)) found.Add(f.parent_path().parent_path().string());
  });
}

void FindDataFolders(const std::string& table, const std::string& subpath, const std::string& folder,
                     TFoundFolders& found) {
  const auto parts = Parts(subpath);
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return;
  const fs::path top(Trimmed(folder));
  Walk(top, 0, [&](const fs::path& f) {
    // f is G + subpath with G at or below the folder.
    if (std::distance(f.begin(), f.end()) < std::distance(top.begin(), top.end()) + long(parts.size())) return;
    if (Excluded(f.string()) || !EndsWithParts(f, parts)) return;
    if (db::FolderHasTable(f.string(), table)) found.Add(f.string());
  });
}

bool IsValidDataFolder(const std::string& folder, bool withMessage) {
  if (!folder.empty() && db::FolderHoldsTables(folder)) return true;
  // The tables of a server collection are on the server: its folders keep only its files.
  if (!folder.empty() && CollectionOnServer() && rtl::DirectoryExists(folder)) return true;
  if (withMessage)
    dialogs::MessageDlg(folder + " is not a valid data folder ! Try another one !", dialogs::mtError,
                        dialogs::mbCancel);
  return false;
}

std::string FindSubfolderNoCase(const std::string& parent, const std::string& subpath) {
  std::string path = Trimmed(parent);
  for (const std::string& part : Parts(subpath)) {
    std::string found;
    std::error_code ec;
    fs::directory_iterator it(path, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code e2;
      if (it->is_directory(e2) && rtl::SameText(it->path().filename().string(), part)) {
        found = it->path().filename().string();
        if (found == part) break;
      }
    }
    path += "/" + (found.empty() ? part : found);
  }
  return path;
}

bool IsPlainFolderText(const std::string& folder) {
  return std::none_of(folder.begin(), folder.end(),
                      [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; });
}

void TSession::RemoveTable(db::Table& table) {
  std::erase(modules_, &table);
  std::erase(forms_, &table);
}

void TSession::CloseAll() {
  for (auto* list : {&forms_, &modules_})
    for (db::Table* t : *list)
      if (t->Active()) t->Close();
}

void TSession::ReopenTables() {
  for (auto* list : {&modules_, &forms_}) {
    try {
      for (db::Table* t : *list)
        if (!t->Active() && !t->TableName.empty()) t->Open();
    } catch (const std::exception&) {
      // Not reported: a screen whose table failed shows it closed.
    }
  }
}

TSession& Session() {
  static TSession session;
  return session;
}

void SetAliasPaths(const std::vector<std::pair<std::string, std::string>>& aliasFolders) {
  std::vector<db::AliasInfo> changed;
  for (const auto& [alias, folder] : aliasFolders) {
    if (!IsPlainFolderText(folder)) db::DatabaseError("Invalid folder name for " + alias + ".", db::errIo);
    if (!rtl::DirectoryExists(folder)) db::DatabaseError("Directory does not exist: " + folder, db::errIo);
    db::AliasInfo info;
    info.name = alias;
    info.driver = db::AliasParam(alias, "DRIVER");
    info.serverName = db::AliasParam(alias, "SERVER NAME");
    info.path = folder;
    changed.push_back(info);
  }
  Session().CloseAll();
  db::ModifyAliases(changed);
}

void SetAliasPath(const std::string& alias, const std::string& folder) { SetAliasPaths({{alias, folder}}); }

void SetAliasServer(const std::string& driver, const std::string& serverName) {
  const std::string problem = tools::AliasServerProblem(driver, serverName, "Server name");
  if (!problem.empty()) db::DatabaseError(problem, db::errIo);
  const bool server = tools::EqualNoCase(driver, tools::kServerDriver);
  std::vector<db::AliasInfo> changed;
  for (const auto& alias : database::AliasNames()) {
    if (!db::AliasExists(alias)) continue;
    db::AliasInfo info;
    info.name = alias;
    info.driver = server ? tools::kServerDriver : tools::kStandardDriver;
    info.path = db::AliasPath(alias);
    info.serverName = server ? tools::StripCopy(serverName) : "";
    changed.push_back(info);
  }
  if (changed.empty()) return;
  Session().CloseAll();
  db::ModifyAliases(changed);
}

bool CollectionOnServer() {
  return db::AliasExists("pxwdata") && tools::EqualNoCase(db::AliasParam("pxwdata", "DRIVER"), tools::kServerDriver);
}

std::string AliasFolderOrEmpty(const std::string& alias) {
  if (!db::AliasExists(alias)) return "";
  try {
    return tools::AliasFolder(alias);
  } catch (const rtl::EDatabaseError&) {
    return "";  // a server alias without a local folder, or a driver of no folder
  }
}

std::string StartFolder() {
  std::string data = AliasFolderOrEmpty("pxwdata");
  if (data.empty()) return ParentOf(tools::programdirectory());
  std::string top = ParentOf(ParentOf(Trimmed(data)));
  return ParentOf(top);
}

}  // namespace setup
