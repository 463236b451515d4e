#pragma once
// One day's output rows as the run writes them, and the same rows through a raw prepared SQLite
// insert: simnum, rrnday, the auto-increment recnum and kRowItems reals (the widest shipped table,
// essow, has 62 item columns), kRowsADay rows committed together as a day's rows are.

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "model/outputs/address_table.h"
#include "model/outputs/report_tables.h"
#include "model/outputs/request_list.h"
#include "platform/db/structure.h"

namespace benchrows {

constexpr int kRowItems = 62;
constexpr int kRowsADay = 13;

// Through the report table's writer, in the alias (a report folder) given.
class OutputRows {
public:
  explicit OutputRows(const std::string& alias) : alias_(alias) {
    list_.tablename = "benchrow";
    list_.basis = "days";
    for (int i = 0; i < kRowItems; ++i) {
      sidra::TRequestItem item;
      item.name = "v" + std::to_string(i);
      item.datatype = sidra::mvReal;
      item.address = &values_[i];
      item.size = int16_t(sidra::AddressTable::getmemsize(sidra::mvReal));
      item.decimals = uint8_t(i % 5);
      list_.items.push_back(item);
      values_[i] = 1000.0 / (i + 3);
    }
    if (!sidra::CreateTable(list_, nullptr, nullptr, alias_)) throw std::runtime_error("no bench row table");
  }
  void Day() {
    db::BatchScope rows(alias_);
    for (int r = 0; r < kRowsADay; ++r) {
      values_[r % kRowItems] += 0.001;
      sidra::outputtotable(list_, ++day_, 'G', 1, 1, lwt_, aged_);
    }
  }

private:
  std::string alias_;
  double values_[kRowItems];
  sidra::TRequestList list_;
  sidra::Arr<double, 2> lwt_{};
  sidra::Arr<int32_t, 2> aged_{};
  int16_t day_ = 0;
};

// Raw SQLite in a file of its own (WAL, synchronous NORMAL, as the engine's folders).
class RawRows {
public:
  explicit RawRows(const std::string& file) {
    std::remove(file.c_str());
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    std::string create =
        "CREATE TABLE benchrow (simnum INTEGER, rrnday INTEGER, recnum INTEGER PRIMARY KEY AUTOINCREMENT";
    std::string insert = "INSERT INTO benchrow VALUES (?, ?, NULL";
    for (int i = 0; i < kRowItems; ++i) {
      create += ", v" + std::to_string(i) + " REAL";
      insert += ", ?";
    }
    sqlite3_exec(db_, (create + "); CREATE UNIQUE INDEX benchrow_primary ON benchrow (simnum, rrnday, recnum)").c_str(),
                 nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db_, (insert + ")").c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error("raw insert not prepared");
    for (int i = 0; i < kRowItems; ++i) values_[i] = 1000.0 / (i + 3);
  }
  ~RawRows() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  RawRows(const RawRows&) = delete;
  RawRows& operator=(const RawRows&) = delete;
  void Day() {
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int r = 0; r < kRowsADay; ++r) {
      values_[r % kRowItems] += 0.001;
      sqlite3_bind_int64(stmt_, 1, 1);
      sqlite3_bind_int64(stmt_, 2, ++day_);
      for (int i = 0; i < kRowItems; ++i) sqlite3_bind_double(stmt_, i + 3, values_[i]);
      if (sqlite3_step(stmt_) != SQLITE_DONE) throw std::runtime_error("raw insert failed");
      sqlite3_reset(stmt_);
    }
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }

private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  double values_[kRowItems];
  int day_ = 0;
};

}  // namespace benchrows
