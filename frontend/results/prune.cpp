#include "frontend/results/prune.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "frontend/results/archive.h"
#include "frontend/results/reportshow.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

struct Limits {
  int n = 0;
  char rule = 0;  // 'D' or 'R'; 0: no pruning
};

Limits ReadLimits() {
  db::Table setup("pxwsystem", "pxsetup.DB");
  setup.Open();
  Limits l;
  if (setup.IsEmpty()) return l;
  l.n = int(setup.FieldByName("Maxsimulations").AsInteger());
  const std::string letter = rtl::Trim(setup.FieldByName("DaysOrRecords").AsString());
  if (letter == "D" || letter == "R") l.rule = letter[0];
  return l;
}

int Count(const std::string& alias, const std::string& sql) {
  db::Query q(alias);
  q.SQL.Add(sql);
  q.Open();
  return int(q.FieldByName("n").AsInteger());
}

struct Candidate {
  int64_t simnum;
  rtl::TDateTime stamp;
  int64_t dsnum = 0;
};

std::vector<Candidate> Read(const std::string& sql, const char* number, const char* stamp,
                            const char* dsnum = nullptr) {
  db::Query q("pxwdata");
  q.SQL.Add(sql);
  q.Open();
  std::vector<Candidate> out;
  for (q.First(); !q.Eof(); q.Next())
    out.push_back({q.FieldByName(number).AsInteger(), q.FieldByName(stamp).AsDateTime(),
                   dsnum ? q.FieldByName(dsnum).AsInteger() : 0});
  return out;
}

// Whether the oldest of the runs (first) is to go. The first pass of "R" asks for more than five
// runs over the limit, the passes after it for any over the limit.
bool Prunes(const Limits& l, const std::vector<Candidate>& runs, const Candidate* oldest, bool first,
            rtl::TDateTime today) {
  if (runs.empty() || !oldest) return false;
  if (l.rule == 'D') return RunAgeInDays(oldest->stamp, today) > l.n;
  return int(runs.size()) > l.n + (first ? 5 : 0);
}

// The report tables a simulation has rows in: outputtable.db's names (its first ".db" off) that
// exist in pxwreports with a simnum field, and g2wtp2matrix.
std::vector<std::string> ReportTables() {
  std::vector<std::string> names;
  db::Table outputs("pxwreportsetup", "outputtable.db");
  outputs.Open();
  for (outputs.First(); !outputs.Eof(); outputs.Next()) {
    std::string name = rtl::Trim(outputs.FieldByName("OutputTableName").AsString());
    if (const auto dot = name.find(".db"); dot != std::string::npos) name.erase(dot, 3);
    if (IsPlainTableName(name)) names.push_back(name);
  }
  names.push_back("g2wtp2matrix");
  std::vector<std::string> out;
  for (const std::string& name : names) {
    if (!db::TableExists("pxwreports", name)) continue;
    db::Table t("pxwreports", name);
    t.Open();
    if (t.FindField("simnum")) out.push_back(name);
  }
  return out;
}

void Exec(const std::string& alias, const std::string& sql, int64_t simnum) {
  db::Query q(alias);
  q.SQL.Add(sql);
  q.ParamByName("simnum").SetAsInteger(simnum);
  q.ExecSQL();
}

// The statement ended by a list of the runs, each run a parameter of its own.
void ExecForEach(const std::string& alias, const std::string& sql, const std::vector<int64_t>& simnums) {
  std::string list;
  for (size_t i = 0; i < simnums.size(); ++i) list += (i ? ", :s" : "(:s") + std::to_string(i);
  db::Query q(alias);
  q.SQL.Add(sql + list + ")");
  for (size_t i = 0; i < simnums.size(); ++i) q.ParamByName("s" + std::to_string(i)).SetAsInteger(simnums[i]);
  q.ExecSQL();
}

// The run's rows everywhere and then its row, all or nothing; then its archive file.
bool DeleteSimulation(int64_t simnum, const std::vector<std::string>& tables) {
  try {
    db::BatchScope batch("pxwdata");
    for (const std::string& t : tables) Exec("pxwreports", "delete from \"" + t + "\" where simnum = :simnum", simnum);
    Exec("pxwdata", "delete from simulations where Simnum = :simnum", simnum);
    batch.Commit();
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("The simulation " + std::to_string(simnum) + " could not be deleted: " + e.what());
    return false;
  }
  const std::string archive = ArchiveFileOf(simnum);
  if (rtl::FileExists(archive)) rtl::DeleteFile(archive);
  return true;
}

}  // namespace

int RunAgeInDays(rtl::TDateTime run, rtl::TDateTime today) {
  const int days = int(std::floor(today) - std::floor(run)) + 1;
  return days < 0 ? 0 : days;
}

std::vector<int64_t> CleanUpSimulations(rtl::TDateTime today) { return CleanUpSimulations(today, {}); }

bool DeleteSimulationRun(int64_t simnum) { return DeleteSimulation(simnum, ReportTables()); }

namespace {

bool Holds(const std::vector<int64_t>& list, int64_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The pruning rule over the runs as `read` gives them (the data sets left out and the runs counted
// as gone apart, the runs in stamps taken as made then); `remove` takes the oldest away, false when
// it could not. The runs taken away; pruning tells whether the rule asked for pruning at all.
std::vector<int64_t> Prune(rtl::TDateTime today, const std::vector<int64_t>& leftOutDataSets,
                           const std::vector<int64_t>& gone, const std::map<int64_t, rtl::TDateTime>& stamps,
                           int compared, const std::function<bool(int64_t)>& remove, bool& pruning) {
  pruning = false;
  const auto read = [&](const std::string& sql) {
    std::vector<Candidate> runs = Read(sql, "Simnum", "LastRunStamp", "DSNum");
    std::erase_if(runs, [&](const Candidate& c) { return Holds(leftOutDataSets, c.dsnum) || Holds(gone, c.simnum); });
    if (!stamps.empty()) {
      for (Candidate& c : runs)
        if (const auto it = stamps.find(c.simnum); it != stamps.end()) c.stamp = it->second;
      std::stable_sort(runs.begin(), runs.end(),
                       [](const Candidate& a, const Candidate& b) { return a.stamp < b.stamp; });
    }
    return runs;
  };
  const auto total = [&] {
    const std::vector<Candidate> all = read("select Simnum, LastRunStamp, DSNum from simulations");
    return int(all.size());
  };
  std::vector<int64_t> pruned;
  const Limits limits = ReadLimits();
  if (limits.n == 0 || !limits.rule) return pruned;
  const std::string candidates =
      "select Simnum, LastRunStamp, DSNum from simulations where (Lock is null) or (Lock <> true) order by LastRunStamp";
  std::vector<Candidate> runs = read(candidates);
  // Every candidate may be gone once some are taken away.
  const auto oldest = [&]() -> const Candidate* { return runs.empty() ? nullptr : &runs.front(); };
  if (!Prunes(limits, runs, oldest(), true, today)) return pruned;
  pruning = true;
  bool first = true;
  while (Prunes(limits, runs, oldest(), first, today) && total() > compared) {
    first = false;
    if (!remove(runs.front().simnum)) break;
    pruned.push_back(runs.front().simnum);
    runs = read(candidates);
  }
  return pruned;
}

std::vector<int64_t> ComparedRuns() {
  db::Query q("pxwdata");
  q.SQL.Add("select SimNum from Compare");
  q.Open();
  std::vector<int64_t> out;
  for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("SimNum").AsInteger());
  return out;
}

bool SimulationThere(int64_t simnum) {
  db::Query q("pxwdata");
  q.SQL.Add("select count(*) as n from simulations where Simnum = :simnum");
  q.ParamByName("simnum").SetAsInteger(simnum);
  q.Open();
  return q.FieldByName("n").AsInteger() > 0;
}

void DropStaleCompareEntries() {
  // Looked for first: a delete waits for the folder's write lock even when it finds nothing, and runs
  // going on hold it in turns.
  if (Count("pxwdata", "select count(*) as n from Compare where SimNum not in (select Simnum from simulations)") == 0)
    return;
  db::Query stale("pxwdata");
  stale.SQL.Add("delete from Compare where SimNum not in (select Simnum from simulations)");
  stale.ExecSQL();
}

}  // namespace

std::vector<int64_t> CleanUpSimulations(rtl::TDateTime today, const std::vector<int64_t>& leftOutDataSets) {
  const int compared = Count("pxwdata", "select count(*) as n from Compare");
  std::optional<dialogs::HourglassCursor> wait;
  std::vector<std::string> tables;
  bool pruning = false;
  const std::vector<int64_t> pruned = Prune(
      today, leftOutDataSets, {}, {}, compared,
      [&](int64_t simnum) {
        if (!wait) {
          wait.emplace();
          tables = ReportTables();
        }
        return DeleteSimulation(simnum, tables);
      },
      pruning);
  if (pruning) DropStaleCompareEntries();
  return pruned;
}

std::vector<int64_t> TPutOffPruning::CleanUp(rtl::TDateTime today, const std::vector<int64_t>& leftOutDataSets) {
  // The comparison list as pruning would have left it: without the runs put off, and, once a
  // pruning has dropped them, without entries of runs that are not there.
  int compared = 0;
  for (int64_t simnum : ComparedRuns()) {
    if (Holds(gone_, simnum)) continue;
    if (staleDropped_ && !SimulationThere(simnum)) continue;
    ++compared;
  }
  bool pruning = false;
  const std::vector<int64_t> pruned = Prune(
      today, leftOutDataSets, gone_, stamps_, compared,
      [&](int64_t simnum) {
        gone_.push_back(simnum);
        return true;
      },
      pruning);
  if (pruning) staleDropped_ = true;
  return pruned;
}

std::vector<int64_t> TPutOffPruning::Apply() {
  std::vector<int64_t> deleted;
  if (gone_.empty()) return deleted;
  const std::vector<std::string> tables = ReportTables();
  try {
    db::BatchScope batch("pxwdata");
    for (const std::string& t : tables) ExecForEach("pxwreports", "delete from \"" + t + "\" where simnum in ", gone_);
    ExecForEach("pxwdata", "delete from simulations where Simnum in ", gone_);
    batch.Commit();
    deleted = gone_;
  } catch (const rtl::Exception&) {
    // One at a time, each failure told: the runs that can go, go.
    for (int64_t simnum : gone_)
      if (DeleteSimulation(simnum, tables)) deleted.push_back(simnum);
    gone_.clear();
    DropStaleCompareEntries();
    return deleted;
  }
  for (int64_t simnum : gone_) {
    const std::string archive = ArchiveFileOf(simnum);
    if (rtl::FileExists(archive)) rtl::DeleteFile(archive);
  }
  gone_.clear();
  DropStaleCompareEntries();
  return deleted;
}

std::vector<int64_t> CleanUpTvxRuns(rtl::TDateTime today) {
  std::vector<int64_t> pruned;
  const Limits limits = ReadLimits();
  if (limits.n == 0 || !limits.rule) return pruned;
  const int compared = Count("pxwdata", "select count(*) as n from tvxcompare");
  const std::string oldestFirst = "select Simnum, DateLast from tvruns order by DateLast";
  std::vector<Candidate> runs = Read(oldestFirst, "Simnum", "DateLast");
  if (!Prunes(limits, runs, runs.empty() ? nullptr : &runs.front(), true, today)) return pruned;
  dialogs::HourglassCursor wait;
  bool first = true;
  while (Prunes(limits, runs, &runs.front(), first, today) && int(runs.size()) > compared) {
    first = false;
    Exec("pxwdata", "delete from tvruns where Simnum = :simnum", runs.front().simnum);
    pruned.push_back(runs.front().simnum);
    runs = Read(oldestFirst, "Simnum", "DateLast");
  }
  for (const char* t : {"tvrunses", "rbuyers", "rbuyerses", "rgrower", "rgroweres", "rsalestobuyer", "stabilityes",
                        "lastproftvx", "marketstrategyes"}) {
    if (!db::TableExists("pxwreports", t)) continue;
    db::Query q("pxwreports");
    q.SQL.Add(std::string("Delete from ") + t + " where simnum not in ( select simnum from tvruns )");
    q.ExecSQL();
  }
  db::Query stale("pxwdata");
  stale.SQL.Add("delete from tvxcompare where SimNum not in (select Simnum from tvruns)");
  stale.ExecSQL();
  return pruned;
}

}  // namespace results
