#include "frontend/shell/data/engine_settings.h"

#include "platform/dialogs/dialogs.h"
#include "platform/registry/registry.h"
#include "platform/rtl/numtext.h"

namespace shell {

std::string ReadEngineSystemSetting(const std::string& name) {
  registry::TRegistry reg(registry::RootKey::LocalMachine);
  if (!reg.OpenKey(kEngineSettingsKey, true)) return "";
  return reg.ReadString(name);
}

void WriteEngineSystemSetting(const std::string& name, const std::string& value) {
  registry::TRegistry reg(registry::RootKey::LocalMachine);
  if (!reg.OpenKey(kEngineSettingsKey, true)) throw registry::ERegistryException("Unable to open " + std::string(kEngineSettingsKey));
  reg.WriteString(name, value);
}

void CheckEngineSettings() {
  try {
    const int size = rtl::StrToInt(ReadEngineSystemSetting("SharedMemSize"));
    if (size >= 8192) return;
    dialogs::ShowMessage(
        "WARNING.  The Borland database settings are not at the recommended settings for PORVEX.  These have been "
        "corrected. It is recommended that you close and restart PORVEX");
    WriteEngineSystemSetting("SharedMemSize", "8192");
  } catch (const rtl::Exception&) {
    // The check never stops the start.
  }
}

}  // namespace shell
