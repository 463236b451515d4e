// Helper started by the process tests: process_test_helper <record file> <exit code> [--wait-for <file>] [args...]
// Writes its working folder and every argument after the exit code to the record file, each ended by
// a NUL, waits for the named file to appear when asked, and exits with the given code.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc < 3) return 100;
  std::ofstream out(argv[1], std::ios::binary);
  out << std::filesystem::current_path().string() << '\0';
  int i = 3;
  std::string waitFor;
  if (i + 1 < argc && std::string(argv[i]) == "--wait-for") {
    waitFor = argv[i + 1];
    i += 2;
  }
  for (; i < argc; ++i) out << argv[i] << '\0';
  out.close();
  while (!waitFor.empty() && !std::filesystem::exists(waitFor))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return std::atoi(argv[2]);
}
