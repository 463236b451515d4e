#include "frontend/results/optdietrun.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <thread>

#include "database/position.h"
#include "database/schema.h"
#include "foundation/aliases/aliases.h"
#include "foundation/tools/tools.h"
#include "frontend/datasets/dietsources.h"
#include "frontend/results/prune.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/process/process.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

constexpr double kNoProfit = -1000000;

// The user-data tables that hold a data set's rows (a DSNum field), the data set's own and the
// run tables apart.
std::vector<std::string> DataSetTables() {
  std::vector<std::string> out;
  for (const database::TableDef* t : database::TablesOf(database::Alias::pxwdata)) {
    if (!database::FindField(*t, "DSNum") || database::FindField(*t, "Simnum")) continue;
    if (database::SameName(t->name, "dataset")) continue;
    if (db::TableExists("pxwdata", t->name)) out.push_back(t->name);
  }
  return out;
}

// The housing tables whose pens' climate rows name the pen by its HNum.
std::string ClimateOf(const std::string& housing) {
  if (database::SameName(housing, "ghouse")) return "gclimate";
  if (database::SameName(housing, "bhouse")) return "bclimate";
  return "";
}

std::string DsField(const db::Dataset& d) {
  for (const db::FieldDef& f : d.GetFieldDefs())
    if (rtl::SameText(f.name, "DSNum")) return f.name;
  return "DSNum";
}

// The table's rows of data set from copied as rows of data set to; fields in remap take their new
// values by the old ones. The old and new values of keyField, row by row.
std::vector<std::pair<int64_t, int64_t>> CopyRows(const std::string& table, int64_t from, int64_t to,
                                                  const std::map<int64_t, int64_t>& remap = {},
                                                  const std::string& remapField = "", const std::string& keyField = "",
                                                  const std::map<std::string, db::Variant>& values = {}) {
  db::Query source("pxwdata");
  source.SQL.Add("select * from \"" + table + "\" where DSNum = :from");
  source.ParamByName("from").SetAsInteger(from);
  source.Open();
  std::vector<std::pair<int64_t, int64_t>> keys;
  if (source.IsEmpty()) return keys;
  db::Table target("pxwdata", table);
  target.Open();
  const db::FieldDefs defs = source.GetFieldDefs();
  const std::string ds = DsField(source);
  for (source.First(); !source.Eof(); source.Next()) {
    target.Append();
    for (const db::FieldDef& f : defs) {
      if (f.type == db::FieldType::AutoInc) continue;
      db::Field* into = target.FindField(f.name);
      if (!into) continue;
      const db::Field& value = source.FieldByName(f.name);
      if (rtl::SameText(f.name, ds)) {
        into->SetAsInteger(to);
      } else if (!remapField.empty() && rtl::SameText(f.name, remapField) && !value.IsNull() &&
                 remap.count(value.AsInteger())) {
        into->SetAsInteger(remap.at(value.AsInteger()));
      } else {
        into->SetValue(value.Value());
      }
    }
    for (const auto& [name, v] : values) target.FieldByName(name).SetValue(v);
    target.Post();
    if (!keyField.empty())
      keys.emplace_back(source.FieldByName(keyField).AsInteger(), target.FieldByName(keyField).AsInteger());
  }
  return keys;
}

void Exec(const std::string& sql, const std::map<std::string, db::Variant>& params) {
  db::Query q("pxwdata");
  q.SQL.Add(sql);
  for (const auto& [name, v] : params) q.ParamByName(name).SetValue(v);
  q.ExecSQL();
}

// The runs the model made for a data set.
std::vector<int64_t> RunsOfDataSet(int64_t dsnum) {
  db::Query q("pxwdata");
  q.SQL.Add("select Simnum from simulations where DSNum = :ds order by Simnum");
  q.ParamByName("ds").SetAsInteger(dsnum);
  q.Open();
  std::vector<int64_t> out;
  for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("Simnum").AsInteger());
  return out;
}

}  // namespace

std::vector<TDietChoice> GetDietSpecCodes(shell::TPORVEXDMFM& dm) {
  std::vector<TDietChoice> out;
  if (shell::FeedFormPkgIsPXDiets(dm)) {
    db::Query q("pxwdata");
    q.SQL.Add("select DietCode, PXDietNum from PXDIETS order by PXDietNum");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
      out.push_back({q.FieldByName("DietCode").AsString(), q.FieldByName("PXDietNum").AsInteger()});
  } else if (shell::FeedFormPkgIsNC(dm)) {
    if (datasets::DietSources().ReadFormulaProductNames)
      for (const datasets::TNCName& n : datasets::DietSources().ReadFormulaProductNames()) out.push_back({n.name, 0});
  } else if (db::TableExists(datasets::kDietPickAlias, datasets::kDietPickTable)) {
    db::Table list(datasets::kDietPickAlias, datasets::kDietPickTable);
    list.Open();
    for (list.First(); !list.Eof(); list.Next()) out.push_back({list.FieldByName("DietCode").AsString(), 0});
  }
  return out;
}

std::vector<TCombination> DietCombinations(const std::vector<std::vector<TDietChoice>>& candidates, int limit,
                                           bool& more) {
  more = false;
  std::vector<TCombination> out;
  if (candidates.empty()) return out;
  for (const auto& c : candidates)
    if (c.empty()) return out;
  std::vector<size_t> at(candidates.size(), 0);
  while (true) {
    if (int(out.size()) == limit) {
      more = true;
      return out;
    }
    TCombination combination;
    for (size_t j = 0; j < candidates.size(); ++j) combination.push_back(candidates[j][at[j]]);
    out.push_back(std::move(combination));
    size_t j = 0;
    while (j < candidates.size() && ++at[j] == candidates[j].size()) at[j++] = 0;
    if (j == candidates.size()) return out;
  }
}

double MaxBuyerProfit(int64_t run, int buyer, int kind) {
  if (buyer < 1 || buyer > 3 || kind < 0 || kind > 2) return kNoProfit;
  const std::string table = "g2buyer" + std::to_string(buyer);
  if (!db::TableExists("pxwdata", table)) return kNoProfit;
  const char* const prefixes[] = {"prfpig_", "prfm2d_", "prfpgd_"};
  const std::string field = prefixes[kind] + std::to_string(buyer);
  db::Query q("pxwdata");
  q.SQL.Add("select max(" + field + ") as best, count(*) as n from " + table + " where simnum = :run");
  q.ParamByName("run").SetAsInteger(run);
  q.Open();
  if (q.FieldByName("n").AsInteger() == 0) return kNoProfit;
  return q.FieldByName("best").AsFloat();
}

bool SetRegimeDiets(shell::TPORVEXDMFM& dm, const TCombination& combination, std::string& failed) {
  db::Table& feeding = dm.GrowerFeeding;
  const bool pxDiets = shell::FeedFormPkgIsPXDiets(dm);
  int j = 0;
  for (feeding.First(); !feeding.Eof() && j < int(combination.size()); feeding.Next(), ++j) {
    try {
      feeding.Edit();
      feeding.FieldByName("DIETCODE").SetAsString(combination[size_t(j)].code);
      if (pxDiets) feeding.FieldByName("PXDietNum").SetAsInteger(combination[size_t(j)].pxDietNum);
      feeding.Post();
    } catch (const rtl::Exception& e) {
      if (feeding.State() == db::dsEdit) feeding.Cancel();
      failed = "The diet " + combination[size_t(j)].code + " could not be set for feeding regime " +
               std::to_string(j + 1) + ": " + e.what();
      return false;
    }
  }
  return true;
}

int64_t MakeWorkingCopy(int64_t dsnum, const std::string& code) {
  db::BatchScope batch("pxwdata");
  const std::vector<std::pair<int64_t, int64_t>> copied = CopyRows("dataset", dsnum, 0, {}, "", "DSNum",
                                                                   {{"DATASET", db::Variant(code)}});
  if (copied.empty()) throw rtl::EDatabaseError("The data set " + std::to_string(dsnum) + " does not exist");
  const int64_t copy = copied.front().second;
  for (const std::string& t : DataSetTables()) {
    const std::string climate = ClimateOf(t);
    if (climate.empty()) {
      if (!database::SameName(t, ClimateOf("ghouse")) && !database::SameName(t, ClimateOf("bhouse")))
        CopyRows(t, dsnum, copy);
      continue;
    }
    const auto pens = CopyRows(t, dsnum, copy, {}, "", "HNum");
    std::map<int64_t, int64_t> remap(pens.begin(), pens.end());
    if (db::TableExists("pxwdata", climate)) CopyRows(climate, dsnum, copy, remap, "HNum");
  }
  batch.Commit();
  return copy;
}

void RemoveWorkingCopy(int64_t dsnum) { RemoveWorkingCopies({dsnum}); }

void RemoveWorkingCopies(const std::vector<int64_t>& dsnums) {
  if (dsnums.empty()) return;
  db::BatchScope batch("pxwdata");
  const std::vector<std::string> tables = DataSetTables();
  for (int64_t dsnum : dsnums) {
    for (const std::string& t : tables)
      Exec("delete from \"" + t + "\" where DSNum = :ds", {{"ds", db::Variant(dsnum)}});
    Exec("delete from dataset where DSNum = :ds", {{"ds", db::Variant(dsnum)}});
  }
  batch.Commit();
}

TDietBatch::TDietBatch(const shell::TRunModules& modules, int runsAtOnce)
    : modules_(modules), runsAtOnce_(std::max(1, runsAtOnce)) {}

namespace {

struct Slot {
  int row = 0;
  int64_t copy = 0;
  std::optional<process::Child> child;
  std::string position;  // the run's own position file, removed when it has ended
};

// A copy's code that no data set of the client has.
std::string FreeCode(int64_t client, int& next) {
  while (true) {
    const std::string code = "~OPT" + std::to_string(++next);
    db::Query q("pxwdata");
    q.SQL.Add("select count(*) as n from dataset where CltNum = :c and DATASET = :d");
    q.ParamByName("c").SetAsInteger(client);
    q.ParamByName("d").SetAsString(code);
    q.Open();
    if (q.FieldByName("n").AsInteger() == 0) return code;
  }
}

// The copy's regimes (table order) given the combination's diets.
void SetCopyDiets(int64_t copy, const TCombination& combination, bool pxDiets) {
  db::Query rows("pxwdata");
  rows.SQL.Add("select FNum from gfeed where DSNUM = :ds order by DietNr");
  rows.ParamByName("ds").SetAsInteger(copy);
  rows.Open();
  size_t j = 0;
  db::BatchScope batch("pxwdata");
  for (rows.First(); !rows.Eof() && j < combination.size(); rows.Next(), ++j) {
    std::map<std::string, db::Variant> p{{"code", db::Variant(combination[j].code)},
                                         {"f", db::Variant(rows.FieldByName("FNum").AsInteger())}};
    if (pxDiets) {
      p["px"] = db::Variant(combination[j].pxDietNum);
      Exec("update gfeed set DIETCODE = :code, PXDietNum = :px where FNum = :f", p);
    } else {
      Exec("update gfeed set DIETCODE = :code where FNum = :f", p);
    }
  }
  batch.Commit();
}

// The kept runs written as runs of the user's data set, started when they were.
void NameRunsAsTheUsers(const std::vector<std::pair<int64_t, rtl::TDateTime>>& runs, int64_t user,
                        const std::string& userCode) {
  if (runs.empty()) return;
  db::Table sims("pxwdata", "SIMULATIONS.db");
  sims.Open();
  for (const auto& [run, started] : runs) {
    if (!sims.Locate("Simnum", {db::Variant(run)})) continue;  // pruned meanwhile
    sims.Edit();
    sims.FieldByName("DSNum").SetAsInteger(user);
    sims.FieldByName("Dataset").SetAsString(userCode);
    sims.FieldByName("LastRunStamp").SetAsDateTime(started);
    sims.Post();
  }
}

constexpr double kMillisecond = 1.0 / 86400000.0;

}  // namespace

bool TDietBatch::Run(const std::vector<TCombination>& combinations, int buyer, int kind,
                     const std::function<void(int, const TBatchRow&)>& onScored,
                     const std::function<void(const TBatchProgress&)>& onProgress,
                     const std::function<bool()>& cancelled) {
  cancelled_ = false;
  shell::TPORVEXDMFM& main = *modules_.main;
  const int64_t user = main.PorvexDataSet.FieldByName("DSNum").AsInteger();
  const std::string userCode = main.PorvexDataSet.FieldByName("DATASET").AsString();
  const int64_t client = main.PorvexDataSet.FieldByName("CltNum").AsInteger();
  const bool pxDiets = shell::FeedFormPkgIsPXDiets(main);
  const std::string program = shell::SuiteProgramPath(shell::kModelProgram);
  const std::string folder = tools::AliasFolder("pxwdata");
  const std::string position = database::PosFilePath();
  database::SaveCurrentClient(main.ClientTbl.FieldByName("ClientCode").AsString());

  const int n = int(combinations.size());
  std::vector<std::optional<TBatchRow>> done(static_cast<size_t>(n));
  std::vector<int64_t> runOfRow(static_cast<size_t>(n), 0);  // known once a row's run has ended
  std::vector<rtl::TDateTime> startOfRow(static_cast<size_t>(n), 0);
  std::vector<int64_t> copyOfRow(static_cast<size_t>(n), 0);
  std::vector<Slot> slots;
  std::vector<int64_t> copies;
  std::deque<int64_t> prepared;  // copies made for the next rows, in order
  int nextStart = 0, nextScore = 0, codeNumber = 0;
  bool stop = false;
  int64_t lastScored = 0;
  // Rows are scored in order, but what their pruning deletes is deleted at the end, in one go: a
  // delete while runs go on waits for their turns at the write lock, and ended runs would wait on it.
  pruning_.Apply();  // a batch before left its own
  pruning_ = TPutOffPruning();
  TPutOffPruning& pruning = pruning_;

  // A finished run: its number and profit; the copy stays until the batch ends.
  auto finish = [&](Slot& s) {
    const process::Result result = s.child->Wait();
    rtl::DeleteFile(s.position);
    const std::vector<int64_t> runs = RunsOfDataSet(s.copy);
    TBatchRow row;
    if (!runs.empty()) row.run = runOfRow[size_t(s.row)] = runs.back();
    const std::string failure = shell::ProgramFailureText(shell::kModelProgram, result);
    if (!failure.empty()) dialogs::MessageDlg(failure, dialogs::mtError, dialogs::mbOK);
    row.produced = failure.empty() && !runs.empty();
    if (row.produced) row.profit = MaxBuyerProfit(row.run, buyer, kind);
    done[size_t(s.row)] = row;
  };

  // Every run of a row not scored: ended and removed as pruning removes a run.
  auto abandon = [&] {
    for (Slot& s : slots) s.child->Stop(true);
    for (Slot& s : slots) {
      s.child->Wait();
      rtl::DeleteFile(s.position);
      for (int64_t run : RunsOfDataSet(s.copy)) DeleteSimulationRun(run);
    }
    slots.clear();
    for (int r = nextScore; r < n; ++r)
      if (runOfRow[size_t(r)] != 0) DeleteSimulationRun(runOfRow[size_t(r)]);
  };

  // The runs scored named as the user's, the copies removed, the position file the user's again.
  auto tidy = [&](bool prune) {
    if (prune) pruning.Apply();
    const std::vector<int64_t>& gone = pruning.PutOff();
    std::vector<std::pair<int64_t, rtl::TDateTime>> kept;
    for (int r = 0; r < nextScore; ++r)
      if (runOfRow[size_t(r)] != 0 && std::find(gone.begin(), gone.end(), runOfRow[size_t(r)]) == gone.end())
        kept.emplace_back(runOfRow[size_t(r)], startOfRow[size_t(r)]);
    db::BatchScope batch("pxwdata");
    NameRunsAsTheUsers(kept, user, userCode);
    RemoveWorkingCopies(copies);
    batch.Commit();
    database::WritePosFile(position, user);
  };

  // The copies of the rows after those started or prepared, as many as run at once, made together:
  // the folder is written once.
  auto prepare = [&] {
    const int from = nextStart + int(prepared.size());
    db::BatchScope batch("pxwdata");
    for (int r = from; r < std::min(n, from + runsAtOnce_); ++r) {
      const int64_t copy = MakeWorkingCopy(user, FreeCode(client, codeNumber));
      copies.push_back(copy);
      SetCopyDiets(copy, combinations[size_t(r)], pxDiets);
      prepared.push_back(copy);
    }
    batch.Commit();
  };

  try {
    while (true) {
      if (!stop && cancelled && cancelled()) {
        cancelled_ = true;
        stop = true;
      }
      if (!stop && nextStart < n && int(slots.size()) < runsAtOnce_) {
        if (prepared.empty()) prepare();
        Slot s;
        s.row = nextStart++;
        s.copy = prepared.front();
        prepared.pop_front();
        // Later rows later: pruning takes them in row order, as one at a time.
        startOfRow[size_t(s.row)] = s.row == 0 ? rtl::Now()
                                               : std::max(rtl::Now(), startOfRow[size_t(s.row - 1)] + kMillisecond);
        copyOfRow[size_t(s.row)] = s.copy;
        // Each run reads its own position file, so the next starts at once.
        s.position = tools::JoinPath(folder, "porvex-" + std::to_string(s.copy) + ".pos");
        database::WriteRunPosFile(s.position, s.copy);
        s.child = process::Child::Start(program, {"porvex", s.position}, folder, true);
        slots.push_back(std::move(s));
        continue;  // the other starts first: nothing has ended yet
      }
      // Every slot runs: the next rows' copies are made now, while the runs start up and hardly
      // write, so that a run that ends is followed at once.
      if (!stop && prepared.empty() && nextStart < n) prepare();
      bool ended = false;
      for (size_t i = 0; i < slots.size();) {
        Slot& s = slots[i];
        if (s.child->Finished()) {
          finish(s);
          slots.erase(slots.begin() + long(i));
          ended = true;
        } else {
          ++i;
        }
      }
      // The next runs start before rows are scored: scoring prunes old runs, which waits for the runs'
      // writes to the folder.
      if (ended && !stop && nextStart < n) continue;
      // Rows are scored in order; runs of later rows are not yet there for pruning.
      while (!stop && nextScore < n && done[size_t(nextScore)]) {
        const TBatchRow row = *done[size_t(nextScore)];
        if (!row.produced) {
          stop = true;
          onScored(nextScore, row);
          ++nextScore;
          break;
        }
        // The copies of the later rows, started or not: their runs are left out whenever they come.
        std::vector<int64_t> later(prepared.begin(), prepared.end());
        for (int r = nextScore + 1; r < nextStart; ++r) later.push_back(copyOfRow[size_t(r)]);
        // The run's row says when it wrote it, which may be before an earlier row's; it is pruned as
        // it will be stored, made at its start.
        pruning.StampAs(row.run, startOfRow[size_t(nextScore)]);
        pruning.CleanUp(rtl::Now(), later);
        lastScored = row.run;
        onScored(nextScore, row);
        ++nextScore;
      }
      if (onProgress) onProgress({nextStart, n, int(slots.size())});
      if (stop || nextScore == n) break;
      if (ProcessEvents) ProcessEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    abandon();
  } catch (...) {
    try {
      abandon();
      tidy(true);
    } catch (...) {
    }
    throw;
  }
  tidy(stop);
  // The current simulation is the last run scored, as after that row's run on its own.
  if (stop && lastScored != 0) shell::MakeCurrentSimulation(modules_, lastScored);
  return true;
}

}  // namespace results
