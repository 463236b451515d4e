#pragma once
// The engine's settings, kept as strings in the machine section of the settings store (machine.ini
// under $PORVEX_HOME, the user's own file; nothing is written outside it) under two keys: six system
// values and the Paradox driver's NET DIR. The engine reads them whenever it opens a folder:
//
//   SharedMemSize (KB)          the size of the write-ahead log at which it is checkpointed
//   MinBufSize, MaxBufSize (KB) the page cache of a folder's connection: MaxBufSize, at least MinBufSize
//   MemSize (MB)                the memory-mapped I/O limit of a folder's connection
//   Low Memory Usage Limit (MB) the soft heap limit of the process
//   MaxFileHandles              the number of folder connections kept open (idle ones beyond it close)
//   NET DIR                     the folder of the cross-process in-use lock files; empty: beside each
//                               folder's database
//
// A value that is missing or not a whole number means the recommendation, which is the engine's
// default; a number is kept within the setting's bounds and a NET DIR that is not an existing folder
// means none, so no stored text can stop a folder opening.

#include <array>
#include <cstdint>
#include <string>

namespace db {

inline constexpr const char* kBDESystemKey = "\\Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT";
inline constexpr const char* kBDEParadoxKey = "\\Software\\Borland\\Database Engine\\Settings\\DRIVERS\\PARADOX\\INIT";
inline constexpr const char* kNetDirSetting = "NET DIR";

// The value under the key (made when missing); empty when the key cannot be opened or the value is absent.
std::string ReadBDESystemSetting(const std::string& name);
std::string ReadBDEParadoxSetting(const std::string& name);
// False when the value could not be written (the store's key cannot be opened or its file written).
bool WriteBDESystemSetting(const std::string& name, const std::string& value);
bool WriteBDEParadoxSetting(const std::string& name, const std::string& value);

// The whole number the text holds (rtl::StrToInt's reading); 0 when it holds none (empty included).
int StrToIntOrZero(const std::string& text);

struct EngineSetting {
  const char* name;
  int recommended;
  bool exact;     // the value must be the recommendation itself, not merely at least it
  int low, high;  // the bounds the engine keeps the value within
};
// The six system settings in the order they are shown and checked.
const std::array<EngineSetting, 6>& EngineSystemSettings();
// Whether the text falls short of the setting's recommendation (a text that is not a number counts as 0).
bool FallsShort(const EngineSetting& setting, const std::string& text);

// What a folder opened now gets from the store, each value defaulted and bounded.
struct EngineSettings {
  int sharedMemSize = 8192, minBufSize = 128, maxBufSize = 2048, memSize = 16, lowMemoryLimit = 32, maxFileHandles = 48;
  std::string netDir;
};
EngineSettings StoredEngineSettings();

// The settings as the engine has applied them to a folder's connection (opened when it is not),
// read back from the database library itself.
struct AppliedEngineSettings {
  int64_t pageCacheKB = 0;
  int64_t mmapBytes = 0;
  int64_t softHeapLimitBytes = 0;
  int64_t checkpointKB = 0;
  int connectionsKept = 0;
  int connectionsOpen = 0;  // folder connections of the process whose handles are open now
  std::string lockFile;
};
AppliedEngineSettings EngineSettingsOf(const std::string& folder);

}  // namespace db
