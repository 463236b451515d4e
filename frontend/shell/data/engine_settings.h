#pragma once
// The database engine's system settings, kept in the machine section of the settings store (the
// user's own file under $PORVEX_HOME; nothing is written system-wide), and the start-up's check of
// the one the front end needs: SharedMemSize at least 8192.

#include <string>

namespace shell {

inline constexpr const char* kEngineSettingsKey = "\\Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT";

// The value of name under the engine's settings key (made when missing); empty when it does not exist.
std::string ReadEngineSystemSetting(const std::string& name);
void WriteEngineSystemSetting(const std::string& name, const std::string& value);

// SharedMemSize below 8192: the user is warned once and it is set to 8192. A missing, empty or
// unreadable value, or a store that cannot be written, is passed over in silence.
void CheckEngineSettings();

}  // namespace shell
