#pragma once
// What the sow expert reads besides the runs: the tables of one sow analysis, the farm's answers
// (SowExpert.DB, one row per parity, the piggery details in the row of parity 1), the model's
// reproduction factors by parity (factor.DB), the piglet deaths (pglded.DB), whether the current
// simulation is a sow run at all, and the sow productivity record (lastprofsow.DB).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frontend/expert/rules/sowfacts.h"

namespace db {
class Table;
}

namespace expert {

// The tables one sow analysis reads, each following the current simulation where it is a
// simulation's table.
struct TSowTables {
  db::Table& currsim;   // currsimulation.db
  db::Table& runs;      // runs
  db::Table& es;        // es.db, the gilt's day rows before her first mating
  db::Table& essow;     // essow.DB, the sow's day rows
  db::Table& b1es;      // one row per parity
  db::Table& b2es;      // pregnancy days
  db::Table& b3es;      // lactation days
  db::Table& espiglet;  // the litter's day rows
  db::Table& factor;    // factor.DB
  db::Table& pglded;    // pglded.DB
  db::Table& answers;   // SowExpert.DB
  db::Table& lastprof;  // lastprofsow.DB
};

// ---- The current simulation (compared exactly).
struct TCurrentSim {
  std::int64_t SimNum = 0;
  std::string ClientCode, DataSet, Housing, SimClimat, Allp6p;
  bool SimClimateIsY() const { return SimClimat == "Y"; }
  bool HousingIsT() const { return Housing == "T"; }
  bool HousingIsD() const { return Housing == "D"; }
  bool Allp6pIsS() const { return Allp6p == "S"; }
  bool Allp6pIsA() const { return Allp6p == "A"; }
};
TCurrentSim ReadCurrentSim(db::Table& currsim);

// ---- The farm's answers.
struct TSowAsks {
  TSowAnswers Parity{};
  std::string Criterion;
  double Max_temp_dry_sow = 0, Min_temp_dry_sow = 0, Max_temp_far = 0, Min_temp_far = 0;
};
// Every row, each kept at its own parity; a row out of order is said ("3<>2") and a row whose parity
// lies outside 1..10 is left out with one message. False, with the message, when the table cannot be
// read.
bool ReadAsks(db::Table& answers, TSowAsks& asks);
// "PWSY" 0, "PWSYTF" 1, "WPWSY" 2, "WPWSTF" 3 (exact); anything else is said and counts as 0.
int CriterionIndex(const std::string& criterion);

// ---- The model's reproduction factors.
struct TFactorRow {
  int parity = 0;
  double cnwtfc = 0, lacfac = 0, wtcnfc = 0, misscn = 0, sbirth = 0, pwmort = 0, wean = 0;
  std::string scoolp;
  bool SprayCooled() const;  // scoolp begins with "Y" or "y"
};
class TSowFactors {
public:
  // Every row in the table's order; with single, the run keeps one row of factors for all parities.
  void Read(db::Table& factor, bool single);
  // The row of a parity: the single row, or the first row of that parity; nullptr when there is
  // none (the parity is not set).
  const TFactorRow* At(int parity) const;
  const std::vector<TFactorRow>& Rows() const { return rows_; }
  void Assign(std::vector<TFactorRow> rows, bool single) { rows_ = std::move(rows), single_ = single; }

private:
  std::vector<TFactorRow> rows_;
  bool single_ = false;
};

// ---- Piglet deaths, in the table's order.
struct TPigletDeath {
  int parity = 0, Raged = 0;
  std::string Reason;
};
std::vector<TPigletDeath> ReadPigletDeaths(db::Table& pglded);

// ---- Whether the current simulation has sow results: b1es (in pxwreports' database) holds parities
// first..last with 0 < first <= last. The table is left open or closed as it was.
bool CheckValidSowRun(db::Table& b1es);

// ---- The sow productivity record, one row per simulation.
void ClearLastProfSow(db::Table& lastprof);
void SaveLastProfSow(db::Table& lastprof, const TCurrentSim& sim, int parities, double productivity);
struct TProfSowRow {
  std::string Dataset;
  int Parity = 0;
  double Productivity = 0;
};
std::vector<TProfSowRow> ReadLastProfSow(db::Table& lastprof);

}  // namespace expert
