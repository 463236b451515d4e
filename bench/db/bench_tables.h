#pragma once
// The tables the engine's benchmarks share, made once per process in a temporary folder behind the
// alias "bench": report-table rows (simnum, rrnday, an auto-increment recnum and twenty reals,
// primary index simnum;rrnday;recnum), and for the navigation figures a 100 000-row table of them
// with a buyer number looked up in a 10 000-row buyer table.

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/db/aliases.h"
#include "platform/db/engine.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"

namespace bench {

using FT = db::FieldType;
constexpr int kRows = 100000;
constexpr int kBuyers = 10000;
constexpr int kScreenRows = 40;

// Never freed, so that the clean-up at exit can still read it.
inline const std::string* g_folder = nullptr;

inline const std::string& Folder() {
  if (!g_folder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "porvex-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    db::AddSessionAlias("bench", pattern);
    g_folder = new std::string(pattern);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*g_folder, ec);
    });
  }
  return *g_folder;
}

inline db::FieldDefs ReportFields() {
  db::FieldDefs f = {db::Field("simnum", FT::Long), db::Field("rrnday", FT::Long), db::Field("recnum", FT::AutoInc)};
  for (int i = 1; i <= 20; ++i) f.push_back(db::Field("v_" + std::to_string(i), FT::Number));
  return f;
}

inline void Fresh(const std::string& name) {
  Folder();
  db::CreateTable("bench", name, ReportFields(), {db::Primary("simnum;rrnday;recnum")}, true);
}

inline void AppendRows(db::Table& t, int from, int count) {
  for (int i = from; i < from + count; ++i) {
    t.Append();
    t.Fields[0].SetAsInteger(1);
    t.Fields[1].SetAsInteger(i);
    for (int k = 3; k < 23; ++k) t.Fields[k].SetAsFloat(i * 0.5 + k);
    t.Post();
  }
}

// "filled": kRows report rows with a buynum each; "buyer": kBuyers buyers, keyed by their code, so
// that a look-up by number has no index to use.
inline void Filled() {
  static bool done = false;
  if (done) return;
  Folder();
  db::FieldDefs fields = ReportFields();
  fields.push_back(db::Field("buynum", FT::Long));
  db::CreateTable("bench", "filled", fields, {db::Primary("simnum;rrnday;recnum")}, true);
  db::CreateTable("bench", "buyer", {db::Field("BuyerNum", FT::AutoInc), db::Field("BUYCODE", FT::Alpha, 30)},
                  {db::Primary("BUYCODE")}, true);
  db::BatchScope batch("bench");
  db::Table t("bench", "filled.db");
  t.Open();
  for (int i = 1; i <= kRows; ++i) {
    t.Append();
    t.Fields[0].SetAsInteger(1);
    t.Fields[1].SetAsInteger(i);
    for (int k = 3; k < 23; ++k) t.Fields[k].SetAsFloat(i * 0.5 + k);
    t.Fields[23].SetAsInteger(1 + (i * 7919) % kBuyers);
    t.Post();
  }
  db::Table b("bench", "buyer");
  b.Open();
  for (int i = 1; i <= kBuyers; ++i) b.AppendRecord({db::Null, "BUYER" + std::to_string(100000 + i)});
  done = true;
}

// A connection of its own on the folder's file, for the raw SQLite figures beside the engine's.
inline sqlite3* Raw() {
  static sqlite3* raw = [] {
    sqlite3* db = nullptr;
    std::string file = (std::filesystem::path(Folder()) / db::detail::kDatabaseFile).string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) std::abort();
    return db;
  }();
  return raw;
}

inline sqlite3_stmt* Prepare(const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(Raw(), sql.c_str(), -1, &s, nullptr) != SQLITE_OK) std::abort();
  return s;
}

inline std::string Columns() {
  std::string cols = "rowid, simnum, rrnday, recnum";
  for (int i = 1; i <= 20; ++i) cols += ", v_" + std::to_string(i);
  return cols + ", buynum";
}

}  // namespace bench
