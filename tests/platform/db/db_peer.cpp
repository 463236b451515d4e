// A second program on the same data folder, for the tests of several processes:
//   db_peer append <folder> <table> <count> <value>   posts count rows, one commit each
//   db_peer count <folder> <table>                    prints the row count and the last counter
//   db_peer hold <folder> <table> <marker>            keeps the table open while the file marker
//                                                     exists (made once it is open; at most 60 s)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  std::string mode = argv[1];
  db::AddSessionAlias("peer", argv[2]);
  try {
    db::Table t("peer", argv[3]);
    t.Open();
    if (mode == "hold" && argc >= 5) {
      { std::ofstream(argv[4]) << "open\n"; }
      for (int i = 0; i < 6000 && std::filesystem::exists(argv[4]); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return 0;
    }
    if (mode == "append" && argc >= 6) {
      int count = std::atoi(argv[4]);
      for (int i = 0; i < count; ++i) {
        t.Append();
        t.FieldByName("v").SetAsInteger(std::atoi(argv[5]));
        t.Post();
      }
      return 0;
    }
    std::printf("%d %lld\n", t.RecordCount(), db::LastAutoIncValue("peer", argv[3]));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
