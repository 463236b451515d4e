#include "frontend/shell/screens.h"

#include "frontend/shell/data/appcontext.h"

#include <map>

namespace shell {

namespace {

std::map<std::string, TScreenFactory>& Registry() {
  static std::map<std::string, TScreenFactory> registry;
  return registry;
}

}  // namespace

void RegisterScreen(const std::string& className, TScreenFactory factory) {
  Registry()[className] = std::move(factory);
}
void UnregisterScreen(const std::string& className) { Registry().erase(className); }

const TScreenFactory* FindScreen(const std::string& className) {
  const auto it = Registry().find(className);
  return it == Registry().end() || !it->second ? nullptr : &it->second;
}

bool IsScreenRegistered(const std::string& className) { return FindScreen(className) != nullptr; }
std::vector<std::string> RegisteredScreens() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Registry())
    if (factory) names.push_back(name);
  return names;
}
void ClearScreens() { Registry().clear(); }

TMainServices& MainServices(TAppContext& app) { return app.Part<TMainServices>(); }

}  // namespace shell
