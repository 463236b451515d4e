// A second program on the same data folder, for the tests of several processes:
//   db_peer append <where> <table> <count> <value>   posts count rows, one commit each
//   db_peer count <where> <table>                    prints the row count and the last counter
//   db_peer fields <where> <table>                   prints the table's fields (name:type:size:required)
//   db_peer hold <where> <table> <marker>            keeps the table open while the file marker
//                                                    exists (made once it is open; at most 60 s)
//   db_peer set <where> <table> <n> <value>          sets field v of the table's nth row
//   db_peer delete <where> <table> <n>               deletes the nth row
//   db_peer lock <where> <table> <record> <marker>   takes the record's lock (record_locks.h) and
//                                                    holds it as hold does; exit 3 when it is refused
//   db_peer addfield <where> <table> <field>         adds a whole-number field to the table
// <where> is a folder, or the name of an alias of $PORVEX_HOME.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/db/aliases.h"
#include "platform/db/record_locks.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"

namespace {

void HoldWhile(const char* marker) {
  { std::ofstream(marker) << "open\n"; }
  for (int i = 0; i < 6000 && std::filesystem::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  std::string mode = argv[1];
  std::string alias = argv[2];
  if (alias.empty() || alias[0] == '/' || !db::AliasExists(alias)) {
    alias = "peer";
    db::AddSessionAlias(alias, argv[2]);
  }
  try {
    if (mode == "lock" && argc >= 6) {
      if (!db::TryLockRecord(alias, argv[3], argv[4])) return 3;
      HoldWhile(argv[5]);
      return 0;
    }
    if (mode == "addfield" && argc >= 5) {
      db::AddField(alias, argv[3], db::FieldDef{argv[4], db::FieldType::Long, 0, false});
      return 0;
    }
    db::Table t(alias, argv[3]);
    t.Open();
    if (mode == "hold" && argc >= 5) {
      HoldWhile(argv[4]);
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
    if ((mode == "set" && argc >= 6) || (mode == "delete" && argc >= 5)) {
      t.First();
      t.MoveBy(std::atoi(argv[4]) - 1);
      if (mode == "delete") {
        t.Delete();
        return 0;
      }
      t.Edit();
      t.FieldByName("v").SetAsInteger(std::atoi(argv[5]));
      t.Post();
      return 0;
    }
    if (mode == "fields") {
      for (const db::FieldDef& f : t.GetFieldDefs())
        std::printf("%s:%d:%d:%d ", f.name.c_str(), int(f.type), f.size, f.required ? 1 : 0);
      std::printf("\n");
      return 0;
    }
    std::printf("%d %lld\n", t.RecordCount(), db::LastAutoIncValue(alias, argv[3]));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
