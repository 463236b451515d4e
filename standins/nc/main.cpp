// The NC stand-in: plays the outside NC program it is installed as (smedit, expimp, sglmix), started
// with "@" and a macro file in an NC plant folder.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "standins/nc/ncfiles.h"
#include "standins/nc/programs.h"

int main(int argc, char** argv) {
  std::string name = std::filesystem::path(argc > 0 ? argv[0] : "").filename().string();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name.size() > 4 && name.substr(name.size() - 4) == ".exe") name.resize(name.size() - 4);
  return ncstandin::RunProgram(name, std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
