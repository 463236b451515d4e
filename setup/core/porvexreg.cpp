#include "setup/core/porvexreg.h"

#include "platform/registry/registry.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"

namespace setup {

namespace {
constexpr const char* kKey = "\\Porvex";
}

void WritePorvexRegString(const std::string& name, const std::string& value) {
  registry::TRegistry reg(registry::RootKey::CurrentUser);
  try {
    if (reg.OpenKey(kKey, true)) reg.WriteString(name, value);
  } catch (const registry::ERegistryException&) {
    // The key could not be written: skipped, and the program goes on without it.
  }
}

std::string ReadPorvexRegString(const std::string& name) {
  registry::TRegistry reg(registry::RootKey::CurrentUser);
  if (!reg.OpenKey(kKey, true)) return "";
  return reg.ReadString(name);
}

void WriteSetupBuildValues() {
  WritePorvexRegString("SetupBuildVersion", kSetupBuildVersion);
  WritePorvexRegString("SetupDate", kSetupDate);
}

std::string FileDateYear(const std::string& path) {
  rtl::TDateTime age = rtl::FileAge(path);
  if (age < 0) return "";
  int y = 0, m = 0, d = 0;
  rtl::DecodeDate(age, y, m, d);
  return std::to_string(y);
}

}  // namespace setup
