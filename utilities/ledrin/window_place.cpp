#include "utilities/ledrin/window_place.h"

#include "platform/registry/registry.h"

namespace ledrin {

namespace {

std::string Key(const std::string& name) { return "\\Software\\Porvex\\Ledrin\\" + name; }

}  // namespace

QRect KeptPlace(const std::string& name, const QRect& byDefault) {
  try {
    registry::TRegistry reg(registry::RootKey::CurrentUser);
    if (!reg.OpenKey(Key(name), false)) return byDefault;
    const QRect kept(reg.ReadInteger("Left"), reg.ReadInteger("Top"), reg.ReadInteger("Width"),
                     reg.ReadInteger("Height"));
    // A place that cannot hold a window is not kept.
    if (kept.width() < 100 || kept.height() < 50 || kept.width() > 10000 || kept.height() > 10000) return byDefault;
    return kept;
  } catch (const registry::ERegistryException&) {
    return byDefault;
  }
}

void KeepPlace(const std::string& name, const QWidget& window) {
  try {
    registry::TRegistry reg(registry::RootKey::CurrentUser);
    if (!reg.OpenKey(Key(name), true)) return;
    const QRect r = window.geometry();
    reg.WriteInteger("Left", r.x());
    reg.WriteInteger("Top", r.y());
    reg.WriteInteger("Width", r.width());
    reg.WriteInteger("Height", r.height());
  } catch (const registry::ERegistryException&) {
    // A place that cannot be kept is given up: the window opens at its default next time.
  }
}

}  // namespace ledrin
