// Sidra1 against the speed of its database, printed side by side. Each ratio is the median of paired
// runs (the two sides in turn, their order swapped every pair, so that a drift of the machine's speed
// touches both):
// - the whole sidra1 process on the demo grower and sow, as the front end starts it, against the floor
//   (wall time, and processor time, user + system, of each whole process):
//   the sqlite3 program, started as a process, creating tables with the same numbers of columns as the
//   enabled report tables and the weight x P2 table (that one with its unique index of four columns)
//   and inserting the same numbers of rows as the run writes, in one transaction (WAL);
// - one output row as the run writes it against a raw prepared insert of the same columns;
// - 15 grower runs started together on one collection against one run;
// - the front end (porvex) started to its main window, which it closes at once without a screen,
//   against a minimal Qt Widgets program showing one window.
// Usage: bench_sidra1_ratios [pairs] (default 9). Needs the sqlite3 program on PATH; PORVEX_SIDRA1
// names another build's sidra1 to measure instead of the one built beside this.

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/model/row_writers.h"
#include "database/collection.h"
#include "platform/db/aliases.h"
#include "platform/process/process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int64_t kGrower = 1, kSow = 2;
constexpr int kTogether = 15;

// The processor time (user + system) of the ended child processes waited for so far.
double ChildrenCpu() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

struct Times {
  double wall = 0, cpu = 0;  // cpu: of the processes f started and waited for
};

Times Measure(const std::function<void()>& f) {
  const double cpu = ChildrenCpu();
  const auto start = Clock::now();
  f();
  return {std::chrono::duration<double>(Clock::now() - start).count(), ChildrenCpu() - cpu};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Paired {
  double a = 0, b = 0, ratio = 0;  // medians: A's seconds, B's seconds, A/B pair by pair
};

// Wall time, and the processor time of the processes that the sides start (none for in-process sides).
struct PairedTimes {
  Paired wall, cpu;
};

PairedTimes Pair(int pairs, const std::function<void()>& a, const std::function<void()>& b) {
  a();  // one of each first, not counted
  b();
  std::vector<double> as, bs, ratios, cas, cbs, cratios;
  for (int i = 0; i < pairs; ++i) {
    Times ta, tb;
    if (i % 2 == 0) {
      ta = Measure(a);
      tb = Measure(b);
    } else {
      tb = Measure(b);
      ta = Measure(a);
    }
    as.push_back(ta.wall);
    bs.push_back(tb.wall);
    ratios.push_back(ta.wall / tb.wall);
    cas.push_back(ta.cpu);
    cbs.push_back(tb.cpu);
    cratios.push_back(tb.cpu > 0 ? ta.cpu / tb.cpu : 0);
  }
  return {{Median(as), Median(bs), Median(ratios)}, {Median(cas), Median(cbs), Median(cratios)}};
}

void Check(const process::Result& r, const std::string& what) {
  if (!r.started || r.exitCode != 0)
    throw std::runtime_error(what + " failed (exit " + std::to_string(r.exitCode) + ")");
}

// A statement's single whole number.
int64_t Number(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  int64_t n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
  sqlite3_finalize(s);
  return n;
}

std::vector<std::string> Texts(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  std::vector<std::string> out;
  while (sqlite3_step(s) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  return out;
}

struct ReportTable {
  std::string name;
  int64_t columns = 0;
  int64_t rows = 0;  // of one run
  bool weightP2 = false;
};

class Bench {
public:
  Bench() {
    home_ = fs::temp_directory_path() / ("porvex-ratios-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    setenv("PORVEX_HOME", home_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    database::CreateCollection((home_ / "collection").string());
    data_ = db::AliasPath("pxwdata");
    const char* other = std::getenv("PORVEX_SIDRA1");
    sidra1_ = other && *other ? other : std::string(PORVEX_BIN_DIR) + "/sidra1";
  }
  ~Bench() {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }

  void UseDataSet(int64_t dsnum) { std::ofstream(fs::path(data_) / "porvex.pos") << dsnum << "\n"; }
  void RunOnce() { Check(process::RunAndWait(sidra1_, {"porvex"}, data_), "sidra1"); }
  void FrontEnd() { Check(process::RunAndWait(std::string(PORVEX_BIN_DIR) + "/porvex", {}, data_), "porvex"); }
  void MinimalWindow() { Check(process::RunAndWait(PORVEX_MINIMAL_WINDOW, {}, data_), "the minimal window"); }
  // Runs that ended with a failure are counted: runs started together meet on shared rows.
  void RunTogether(int n) {
    std::vector<process::Child> runs;
    for (int i = 0; i < n; ++i) runs.push_back(process::Child::Start(sidra1_, {"porvex"}, data_));
    for (auto& r : runs) {
      const process::Result result = r.Wait();
      if (!result.started) throw std::runtime_error("sidra1 did not start");
      failedTogether_ += result.exitCode != 0;
    }
  }
  int failedTogether_ = 0;

  // The enabled report tables and the rows the last run of the data set wrote into each.
  std::vector<ReportTable> Shape(int64_t dsnum) {
    sqlite3* setup = Open(db::AliasPath("pxwreportsetup"));
    sqlite3* reports = Open(db::AliasPath("pxwreports"));
    sqlite3* runs = Open(data_);
    const int64_t simnum = Number(runs, "select max(Simnum) from simulations where DSNum = " + std::to_string(dsnum));
    std::vector<ReportTable> tables;
    for (const auto& name :
         Texts(setup, "select OutputTableName from outputtable where Enabled order by OutputTableNum")) {
      ReportTable t{name};
      t.columns = Number(reports, "select count(*) from pragma_table_info('" + name + "')");
      t.rows = Number(reports, "select count(*) from \"" + name + "\" where simnum = " + std::to_string(simnum));
      tables.push_back(t);
    }
    // The run writes its weight x P2 rows beside the report tables, whichever are enabled.
    ReportTable w{"g2wtp2matrix"};
    w.columns = Number(reports, "select count(*) from pragma_table_info('g2wtp2matrix')");
    w.rows = Number(reports, "select count(*) from g2wtp2matrix where Simnum = " + std::to_string(simnum));
    w.weightP2 = true;
    tables.push_back(w);
    for (sqlite3* db : {setup, reports, runs}) sqlite3_close(db);
    return tables;
  }

  // The floor's script: the tables made anew and the rows inserted, in one transaction.
  std::string FloorScript(const std::string& name, const std::vector<ReportTable>& tables) {
    const fs::path file = home_ / (name + ".sql");
    std::ofstream out(file);
    out << "PRAGMA journal_mode=WAL;\nPRAGMA synchronous=NORMAL;\nBEGIN IMMEDIATE;\n";
    for (const auto& t : tables) {
      const std::string table = "floor_" + t.name;
      if (t.weightP2) {
        WeightP2Rows(out, table, t);
        continue;
      }
      out << "DROP TABLE IF EXISTS " << table << ";\nCREATE TABLE " << table
          << " (simnum INTEGER, rrnday INTEGER, recnum INTEGER PRIMARY KEY AUTOINCREMENT";
      for (int64_t c = 3; c < t.columns; ++c) out << ", c" << c << " REAL";
      out << ");\nCREATE UNIQUE INDEX " << table << "_primary ON " << table << " (simnum, rrnday, recnum);\n";
      for (int64_t r = 0; r < t.rows; ++r) {
        out << "INSERT INTO " << table << " VALUES (1, " << r << ", NULL";
        for (int64_t c = 3; c < t.columns; ++c) out << ", " << double(r) * 0.5 + double(c) + 0.125;
        out << ");\n";
      }
    }
    out << "COMMIT;\n";
    return file.string();
  }
  // The weight x P2 table's shape: simnum, day, buyer and weight class under one unique index, the rest
  // reals; the rows a day's buyers and weight classes, in the index's order as the run writes them.
  static void WeightP2Rows(std::ostream& out, const std::string& table, const ReportTable& t) {
    constexpr int64_t kADay = 11;
    out << "DROP TABLE IF EXISTS " << table << ";\nCREATE TABLE " << table
        << " (simnum INTEGER, rrnday INTEGER, buynam TEXT, wtclwt REAL";
    for (int64_t c = 4; c < t.columns; ++c) out << ", c" << c << " REAL";
    out << ");\nCREATE UNIQUE INDEX " << table << "_primary ON " << table << " (simnum, rrnday, buynam, wtclwt);\n";
    for (int64_t r = 0; r < t.rows; ++r) {
      const int64_t cls = r % kADay;
      out << "INSERT INTO " << table << " VALUES (1, " << r / kADay << ", 'BUYER" << (cls < kADay / 2 ? 1 : 2) << "', "
          << double(cls) * 5.0 + 60.0;
      for (int64_t c = 4; c < t.columns; ++c) out << ", " << double(r) * 0.25 + double(c) + 0.125;
      out << ");\n";
    }
  }
  void Floor(const std::string& script) {
    Check(process::RunAndWait("sqlite3", {(home_ / "floor.sqlite").string(), ".output /dev/null", ".read " + script}),
          "sqlite3");
  }
  const fs::path& Home() const { return home_; }

private:
  static sqlite3* Open(const std::string& folder) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((fs::path(folder) / "porvex.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot read " + folder);
    return db;
  }
  fs::path home_;
  std::string data_, sidra1_;
};

int64_t Sum(const std::vector<ReportTable>& tables, int64_t ReportTable::*member) {
  int64_t n = 0;
  for (const auto& t : tables) n += t.*member;
  return n;
}

void Line(const std::string& what, const Paired& p, double target, double scale = 1e3) {
  std::printf("%-64s %10.3f %10.3f %8.2f %8.1f\n", what.c_str(), p.a * scale, p.b * scale, p.ratio, target);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Options meant for the other benchmarks (--benchmark_...) are not ours.
    const int pairs = argc > 1 && argv[1][0] != '-' ? std::max(1, std::atoi(argv[1])) : 9;
    Bench bench;
    std::vector<ReportTable> shape[3];
    std::string scripts[3];
    for (int64_t ds : {kGrower, kSow}) {
      bench.UseDataSet(ds);
      bench.RunOnce();
      shape[ds] = bench.Shape(ds);
      scripts[ds] = bench.FloorScript(ds == kGrower ? "grower" : "sow", shape[ds]);
    }
    std::printf(
        "%zu enabled report tables and the weight x P2 table; rows a run: grower %lld, sow %lld; %d pairs each, "
        "medians\n",
        shape[kGrower].size() - 1, static_cast<long long>(Sum(shape[kGrower], &ReportTable::rows)),
        static_cast<long long>(Sum(shape[kSow], &ReportTable::rows)), pairs);
    std::printf("%-64s %10s %10s %8s %8s\n", "A / B", "A", "B", "A/B", "target");

    PairedTimes p[5];
    for (int64_t ds : {kGrower, kSow}) {
      bench.UseDataSet(ds);
      p[ds - 1] = Pair(
          pairs, [&] { bench.RunOnce(); }, [&] { bench.Floor(scripts[ds]); });
      const std::string who = ds == kGrower ? "grower" : "sow";
      Line(who + " run (ms) / floor: sqlite3 process, same tables and rows", p[ds - 1].wall, 2);
      Line(who + " run, processor time (ms, user + system) / floor's", p[ds - 1].cpu, 3);
    }

    {
      db::AddAlias({"benchrows", "STANDARD", bench.Home().string(), ""});
      benchrows::OutputRows ours("benchrows");
      benchrows::RawRows raw((bench.Home() / "rawrows.sqlite").string());
      constexpr int kDays = 200;
      p[2] = Pair(
          pairs,
          [&] {
            for (int d = 0; d < kDays; ++d) ours.Day();
          },
          [&] {
            for (int d = 0; d < kDays; ++d) raw.Day();
          });
      const double rows = double(kDays) * benchrows::kRowsADay;
      p[2].wall.a /= rows;
      p[2].wall.b /= rows;
      Line("output row (us) / raw prepared insert, " + std::to_string(benchrows::kRowItems + 3) + " columns", p[2].wall,
           3, 1e6);
    }

    bench.UseDataSet(kGrower);
    p[3] = Pair(
        std::max(3, pairs / 2), [&] { bench.RunTogether(kTogether); }, [&] { bench.RunOnce(); });
    Line(std::to_string(kTogether) + " grower runs together on one collection (ms) / one run", p[3].wall, 2);
    if (bench.failedTogether_ > 0)
      std::printf("  (%d of the runs started together ended with a failure)\n", bench.failedTogether_);

    p[4] = Pair(
        pairs, [&] { bench.FrontEnd(); }, [&] { bench.MinimalWindow(); });
    Line("porvex to its main window (ms) / a minimal Qt window", p[4].wall, 2);
    Line("porvex to its main window, processor time (ms) / the minimal window's", p[4].cpu, 2);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "bench_sidra1_ratios: " << e.what() << "\n";
    return 1;
  }
}
