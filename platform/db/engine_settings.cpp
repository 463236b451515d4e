#include "platform/db/engine_settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/db/checkpointer.h"
#include "platform/db/engine.h"
#include "platform/registry/registry.h"
#include "platform/rtl/numtext.h"

namespace db {

namespace {

std::string Read(const char* key, const std::string& name) {
  try {
    return registry::ReadRegistryString(registry::RootKey::LocalMachine, key, name);
  } catch (const rtl::Exception&) {
    return "";
  }
}

// Values of one key from one read of the store: every folder's connection opens with them.
std::vector<std::string> ReadAll(const char* key, const std::vector<std::string>& names) {
  try {
    registry::TRegistry reg(registry::RootKey::LocalMachine);
    if (reg.OpenKey(key, true)) return reg.ReadStrings(names);
  } catch (const rtl::Exception&) {
  }
  return std::vector<std::string>(names.size());
}

bool Write(const char* key, const std::string& name, const std::string& value) {
  try {
    registry::TRegistry reg(registry::RootKey::LocalMachine);
    if (!reg.OpenKey(key, true)) return false;
    reg.WriteString(name, value);
    return true;
  } catch (const rtl::Exception&) {
    return false;
  }
}

int Bounded(const EngineSetting& s, const std::string& text) {
  int32_t v = 0;
  if (!rtl::TryStrToInt(text, v)) return s.recommended;
  return std::clamp<int>(v, s.low, s.high);
}

int64_t PragmaValue(detail::Connection& c, const char* pragma) {
  detail::Stmt s(c, std::string("PRAGMA ") + pragma);
  if (!s.Step()) return 0;
  auto v = s.Column(0);
  return std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : 0;
}

}  // namespace

std::string ReadBDESystemSetting(const std::string& name) { return Read(kBDESystemKey, name); }
std::string ReadBDEParadoxSetting(const std::string& name) { return Read(kBDEParadoxKey, name); }
bool WriteBDESystemSetting(const std::string& name, const std::string& value) {
  return Write(kBDESystemKey, name, value);
}
bool WriteBDEParadoxSetting(const std::string& name, const std::string& value) {
  return Write(kBDEParadoxKey, name, value);
}

int StrToIntOrZero(const std::string& text) {
  int32_t v = 0;
  return rtl::TryStrToInt(text, v) ? v : 0;
}

const std::array<EngineSetting, 6>& EngineSystemSettings() {
  static const std::array<EngineSetting, 6> settings{{
      {"SharedMemSize", 8192, true, 2048, 1048576},
      {"MinBufSize", 128, false, 32, 65536},
      {"MaxBufSize", 2048, false, 128, 1048576},
      {"MemSize", 16, false, 0, 205},
      {"Low Memory Usage Limit", 32, false, 8, 65536},
      {"MaxFileHandles", 48, false, 5, 4096},
  }};
  return settings;
}

bool FallsShort(const EngineSetting& setting, const std::string& text) {
  const int v = StrToIntOrZero(text);
  return setting.exact ? v != setting.recommended : v < setting.recommended;
}

EngineSettings StoredEngineSettings() {
  const auto& all = EngineSystemSettings();
  EngineSettings out;
  int* values[] = {&out.sharedMemSize, &out.minBufSize,     &out.maxBufSize,
                   &out.memSize,       &out.lowMemoryLimit, &out.maxFileHandles};
  std::vector<std::string> names;
  for (const EngineSetting& setting : all) names.push_back(setting.name);
  const std::vector<std::string> stored = ReadAll(kBDESystemKey, names);
  for (size_t i = 0; i < all.size(); ++i) *values[i] = Bounded(all[i], stored[i]);
  std::string dir = ReadBDEParadoxSetting(kNetDirSetting);
  std::error_code ec;
  if (!dir.empty() && std::filesystem::is_directory(dir, ec)) out.netDir = dir;
  return out;
}

AppliedEngineSettings EngineSettingsOf(const std::string& folder) {
  detail::Connection& c = detail::Connection::ForFolder(folder);
  AppliedEngineSettings out;
  const int64_t cache = PragmaValue(c, "cache_size");
  out.pageCacheKB = cache < 0 ? -cache : cache * PragmaValue(c, "page_size") / 1024;
  out.mmapBytes = PragmaValue(c, "mmap_size");
  out.softHeapLimitBytes = sqlite3_soft_heap_limit64(-1);
  // A checkpointer thread's log hook takes the place of SQLite's own checkpoints.
  const int64_t pages = c.checkpointer() ? c.checkpointer()->Pages() : PragmaValue(c, "wal_autocheckpoint");
  out.checkpointKB = pages * PragmaValue(c, "page_size") / 1024;
  out.connectionsKept = detail::Connection::ConnectionsKept();
  out.connectionsOpen = detail::Connection::ConnectionsOpen();
  out.lockFile = c.lockFile();
  return out;
}

}  // namespace db
