/*
 * Turns the tables of one sow analysis into plain structs and keeps one productivity row per
 * simulation. The helpers at the top read a missing or null field as 0 or empty text, so
 * afterwards a real 0 cannot be told from no value. ReadCurrentSim, TSowFactors::Read and
 * ReadPigletDeaths give an empty result on a closed table, whereas ReadAsks, SaveLastProfSow and
 * ReadLastProfSow open it themselves and leave it open. The row walks start at the first row and
 * leave the table's cursor at the end.
 */
#include "frontend/expert/rules/sowdata.h"

#include <algorithm>

#include "frontend/expert/rules/growerdata.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"

namespace expert {

namespace {

double Num(db::Table& t, const char* field) {
  db::Field* f = t.FindField(field);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string Str(db::Table& t, const char* field) {
  db::Field* f = t.FindField(field);
  return f && !f->IsNull() ? f->AsString() : "";
}

int Int(db::Table& t, const char* field) {
  db::Field* f = t.FindField(field);
  return f && !f->IsNull() ? int(f->AsInteger()) : 0;
}

}  // namespace

TCurrentSim ReadCurrentSim(db::Table& currsim) {
  TCurrentSim s;
  // A closed or empty table yields the default record with SimNum 0 and empty texts, so tests such
  // as Allp6pIsS are then false.
  if (!currsim.Active() || currsim.IsEmpty()) return s;
  s.SimNum = currsim.FieldByName("SimNum").AsInteger();
  s.ClientCode = Str(currsim, "ClientCode");
  s.DataSet = Str(currsim, "DataSet");
  s.Housing = Str(currsim, "Housing");
  s.SimClimat = Str(currsim, "SimClimat");
  s.Allp6p = Str(currsim, "Allp6p");
  return s;
}

bool ReadAsks(db::Table& answers, TSowAsks& asks) {
  // Clearing first keeps earlier answers out of parities that have no row now. After a false
  // return asks may still hold the rows read before the failure, so use it only on true.
  asks = {};
  try {
    if (!answers.Active()) answers.Open();
    bool beyond = false;
    int expected = 1;
    // expected counts rows, not parities: rows 1, 3, 4 give "3<>2" and then "4<>3", yet are stored
    // under 3 and 4.
    for (answers.First(); !answers.Eof(); answers.Next(), ++expected) {
      const int p = Int(answers, "Parity");
      if (p != expected) dialogs::ShowMessage(std::to_string(p) + "<>" + std::to_string(expected));
      // Must come before the indexing below, because the parity is itself the array index.
      if (!ParityInRange(p)) {
        beyond = true;
        continue;
      }
      TSowParityAnswers& a = asks.Parity[std::size_t(p)];
      a.Wt_mating = Num(answers, "Wt_mating"), a.Wt_mating_tol = Num(answers, "Wt_mating_tol");
      a.Wt_after_birth = Num(answers, "Wt_after_birth"), a.Wt_after_birth_tol = Num(answers, "Wt_after_birth_tol");
      a.Wt_after_wean = Num(answers, "Wt_after_wean"), a.Wt_after_wean_tol = Num(answers, "Wt_after_wean_tol");
      a.Far_int = Num(answers, "Far_int"), a.Far_int_tol = Num(answers, "Far_int_tol");
      a.Ls_tot = Num(answers, "Ls_tot"), a.Ls_tot_tol = Num(answers, "Ls_tot_tol");
      a.Ls_alive = Num(answers, "Ls_alive"), a.Ls_alive_tol = Num(answers, "Ls_alive_tol");
      a.Ls_wean = Num(answers, "Ls_wean"), a.Ls_wean_tol = Num(answers, "Ls_wean_tol");
      a.Wt_birth = Num(answers, "Wt_birth"), a.Wt_birth_tol = Num(answers, "Wt_birth_tol");
      a.Wt_wean = Num(answers, "Wt_wean"), a.Wt_wean_tol = Num(answers, "Wt_wean_tol");
      a.Cum_intake = Num(answers, "Cum_intake"), a.Cum_intake_tol = Num(answers, "Cum_intake_tol");
      // Without a row for parity 1 the criterion stays empty and the four temperatures stay 0.
      if (p == 1) {
        asks.Criterion = Str(answers, "Criterion");
        asks.Max_temp_dry_sow = Num(answers, "Max_temp_dry_sow");
        asks.Min_temp_dry_sow = Num(answers, "Min_temp_dry_sow");
        asks.Max_temp_far = Num(answers, "Max_temp_far");
        asks.Min_temp_far = Num(answers, "Min_temp_far");
      }
    }
    if (beyond) dialogs::ShowMessage("askssow.ReadAsks : rows of sowexpert.db beyond parity 10 are not read");
    return true;
  } catch (const std::exception& e) {
    dialogs::ShowMessage(std::string("askssow.ReadAsks : Cant read information from sowexpert.db Error is ") +
                         e.what());
    return false;
  }
}

int CriterionIndex(const std::string& criterion) {
  const char* const codes[] = {"PWSY", "PWSYTF", "WPWSY", "WPWSTF"};
  for (int i = 0; i < 4; ++i)
    if (criterion == codes[i]) return i;
  // The result equals that of PWSY, so only this message tells an unknown code, such as a
  // lower-case one, from a valid choice.
  dialogs::ShowMessage("criterion ???????? invalid" + criterion);
  return 0;
}

bool TFactorRow::SprayCooled() const { return !scoolp.empty() && (scoolp[0] == 'Y' || scoolp[0] == 'y'); }

void TSowFactors::Read(db::Table& factor, bool single) {
  // Cleared before the Active test, so a closed table leaves no factors of an earlier run behind.
  rows_.clear();
  single_ = single;
  if (!factor.Active()) return;
  for (factor.First(); !factor.Eof(); factor.Next()) {
    TFactorRow r;
    r.parity = Int(factor, "parity");
    r.cnwtfc = Num(factor, "cnwtfc"), r.lacfac = Num(factor, "lacfac"), r.wtcnfc = Num(factor, "wtcnfc");
    r.misscn = Num(factor, "misscn"), r.sbirth = Num(factor, "sbirth"), r.pwmort = Num(factor, "pwmort");
    r.wean = Num(factor, "wean");
    r.scoolp = Str(factor, "scoolp");
    rows_.push_back(r);
  }
}

const TFactorRow* TSowFactors::At(int parity) const {
  // With a single row the parity asked for is ignored: At(1) and At(4) return the same row. The
  // pointer leads into rows_ and must not be kept across a Read or Assign.
  if (single_) return rows_.empty() ? nullptr : &rows_.front();
  const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const TFactorRow& r) { return r.parity == parity; });
  return it == rows_.end() ? nullptr : &*it;
}

std::vector<TPigletDeath> ReadPigletDeaths(db::Table& pglded) {
  std::vector<TPigletDeath> deaths;
  if (!pglded.Active()) return deaths;
  for (pglded.First(); !pglded.Eof(); pglded.Next())
    deaths.push_back({Int(pglded, "parity"), Int(pglded, "Raged"), Str(pglded, "Reason")});
  return deaths;
}

bool CheckValidSowRun(db::Table& b1es) {
  try {
    const bool wasOpen = b1es.Active();
    if (!wasOpen) {
      // Tested before Open, so a simulation without this table answers false without relying on an
      // exception.
      if (!db::TableExists(b1es.DatabaseName, b1es.TableName)) return false;
      b1es.Open();
    }
    int first = 0, last = 0;
    // Looks at the two end rows only, so it relies on the table being in parity order. An empty
    // table keeps 0 and 0 and fails the test below; rows 1 to 6 pass it.
    if (!b1es.IsEmpty()) {
      b1es.First();
      first = Int(b1es, "parity");
      b1es.Last();
      last = Int(b1es, "parity");
    }
    if (!wasOpen) b1es.Close();
    return first > 0 && last > 0 && last >= first;
  } catch (const std::exception&) {
    return false;
  }
}

void ClearLastProfSow(db::Table& lastprof) { ClearLastProfGro(lastprof); }

void SaveLastProfSow(db::Table& lastprof, const TCurrentSim& sim, int parities, double productivity) {
  if (!lastprof.Active()) lastprof.Open();
  // The simulation number is the key: saving the same simulation again overwrites its row, while a
  // new number adds one.
  if (lastprof.Locate("Simnum", {db::Variant(sim.SimNum)}))
    lastprof.Edit();
  else
    lastprof.Append();
  lastprof.FieldByName("Dataset").SetAsString(sim.DataSet);
  lastprof.FieldByName("Simnum").SetAsInteger(sim.SimNum);
  lastprof.FieldByName("ClientCode").SetAsString(sim.ClientCode);
  lastprof.FieldByName("LastRunStamp").SetAsDateTime(rtl::Now());
  lastprof.FieldByName("Parity").SetAsInteger(parities);
  lastprof.FieldByName("Productivity").SetAsFloat(productivity);
  // The table must be in edit or append state before the fields are set, and Post is what stores
  // them.
  lastprof.Post();
}

std::vector<TProfSowRow> ReadLastProfSow(db::Table& lastprof) {
  std::vector<TProfSowRow> rows;
  if (!lastprof.Active()) lastprof.Open();
  for (lastprof.First(); !lastprof.Eof(); lastprof.Next())
    rows.push_back({Str(lastprof, "Dataset"), Int(lastprof, "Parity"), Num(lastprof, "Productivity")});
  return rows;
}

}  // namespace expert
