#pragma once
// The suite's registry key HKEY_CURRENT_USER\Porvex (a key below the root, not below Software), the
// build values setup writes at every start, and the year of a file's date for the About box.

#include <string>

namespace setup {

inline constexpr const char* kSetupBuildVersion = "2010.3";
inline constexpr const char* kSetupDate = "28 Jan 2010";

// Opens (creating) the key and writes the string; nothing when the key cannot be opened.
void WritePorvexRegString(const std::string& name, const std::string& value);
// Empty when the key cannot be opened or the value is missing.
std::string ReadPorvexRegString(const std::string& name);
// Writes SetupBuildVersion and SetupDate.
void WriteSetupBuildValues();
// The four-digit year of the file's last change; empty when the file is missing.
std::string FileDateYear(const std::string& path);

}  // namespace setup
