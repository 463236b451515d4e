#pragma once
// What the sow expert knows of a sow run parity by parity: the run's per-parity values (b1es, and
// the last pregnancy, lactation and piglet day of each parity), each compared with what the farm
// observed within the user's tolerance; sums, means and uniformity over the run's parities; and the
// lists the sow analysis collects its findings in.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/expert/rules/growerdata.h"
#include "frontend/expert/rules/runs.h"

namespace db {
class Table;
}

namespace expert {

// Per-parity values are kept at parities 1..10; anything outside is not set.
inline constexpr int kMaxParity = 10;
bool ParityInRange(int p);
template <typename T>
using ParityArray = std::array<T, kMaxParity + 1>;  // index = parity, 0 unused

// One observed-against-predicted comparison (difference = observed - predicted).
struct TObsPred {
  double Observed = 0, Predicted = 0, Difference = 0;
  std::uint8_t Judgement = kNotSet;
  std::string JudgementText;
};
using ObsPredArray = ParityArray<TObsPred>;
void SetObsPred(TObsPred& entry, double observed, double predicted, double tolerance);

// The farm's observations of one parity with their tolerances.
struct TSowParityAnswers {
  double Wt_mating = 0, Wt_mating_tol = 0, Wt_after_birth = 0, Wt_after_birth_tol = 0, Wt_after_wean = 0,
         Wt_after_wean_tol = 0, Far_int = 0, Far_int_tol = 0, Ls_tot = 0, Ls_tot_tol = 0, Ls_alive = 0,
         Ls_alive_tol = 0, Ls_wean = 0, Ls_wean_tol = 0, Wt_birth = 0, Wt_birth_tol = 0, Wt_wean = 0, Wt_wean_tol = 0,
         Cum_intake = 0, Cum_intake_tol = 0;
};
using TSowAnswers = ParityArray<TSowParityAnswers>;

// The run's values of one parity: the b1es row, and the stage values at the last day row of the
// parity in b2es (pregnancy), b3es (lactation) and espiglet (piglets).
struct TSowParityRun {
  bool InB1 = false, InB2 = false, InB3 = false, InPiglet = false;
  double MatingWeight = 0, BornTotal = 0, BornAlive = 0, Weaned = 0, BirthWeight = 0, WeaningWeight = 0;
  int FarrowingInterval = 0;                         // rounded to whole days
  double PregnancyWtChange = 0;                      // b2es dmtlwt
  double WtAfterWeaning = 0, LactationWtChange = 0;  // b3es lwt_1, dlwt
  double PigletCreepIntake = 0;                      // espiglet tcdmip_2
};
struct TSowRun {
  ParityArray<TSowParityRun> parity{};
  int FirstParity = 0, LastParity = 0;  // of b1es; 0 and 0 when it has no row within 1..10
  int ParityCount() const { return LastParity >= FirstParity && FirstParity > 0 ? LastParity - FirstParity + 1 : 0; }
};
// Every row of the four tables (each following the current simulation) once; rows whose parity lies
// outside 1..10 are left out.
TSowRun ReadSowRun(db::Table& b1es, db::Table& b2es, db::Table& b3es, db::Table& espiglet);

// The thirteen comparisons, in this order.
struct TSowPerformance {
  ObsPredArray MatingWtCheck, FarrowedWtCheck, WeanedWtCheck, FarrowingIntervalCheck, TotalBornCheck, BornAliveCheck,
      LitterWeanedCheck, BirthWtCheck, PigletWeanWtCheck, PigletIntakeCheck, LactationChangeCheck, PregnancyChangeCheck,
      WeanToMatingCheck;
};
// A parity is compared only where the run has its b1es row; the stage comparisons also need the
// stage's rows, otherwise they stay not set. The wean-to-mating change is kept at the later parity.
TSowPerformance CalculateSowPrecisionChecks(const TSowRun& run, const TSowAnswers& answers);

// Judged wrong (set, not correct) and right (correct) at a parity.
bool Wrong(const ObsPredArray& a, int p);
bool Right(const ObsPredArray& a, int p);
bool FarrowingIntervalWrongAfterWeaningRight(const TSowPerformance& s, int p);
bool BornAliveWrongTotalRight(const TSowPerformance& s, int p);
bool WeanedWrongBornAliveRight(const TSowPerformance& s, int p);
bool AnyFarrowingIntervalWrongAfterWeaningRight(const TSowPerformance& s, const TSowRun& run);
bool AnyBornAliveWrongTotalRight(const TSowPerformance& s, const TSowRun& run);
bool AnyWeanedWrongBornAliveRight(const TSowPerformance& s, const TSowRun& run);

// Over the run's parities: the sum, the mean (0 for no parity), and whether every value lies within
// fraction of the mean. A mean of 0 is uniform only when every value is 0.
double SumOverParities(const ParityArray<double>& values, const TSowRun& run);
double MeanOverParities(const ParityArray<double>& values, const TSowRun& run);
bool UniformAcrossParities(const ParityArray<double>& values, const TSowRun& run, double fraction, double& mean);
bool UniformAcrossParities(const ParityArray<double>& values, const TSowRun& run, double fraction);

// (current - previous) x 100 / |previous|, "-" unless both have the same sign.
std::string PercentChangeOrDash(double current, double previous);

// ---- The lists a sow analysis collects.
struct TSowDietFact {
  int Parity = 0, Day1 = 0, Day2 = 0;
  std::string Diet;
  double LW1 = 0, LW2 = 0;
  int Row1 = 0, Row2 = 0;
};
// The diet facts copied from sow diet runs.
class TSowDietFacts {
public:
  void Add(const TRun& run, int parity, int day1, int day2);
  const std::vector<TSowDietFact>& Facts() const { return facts_; }
  int Count() const { return int(facts_.size()); }
  int LastIndex() const { return Count() - 1; }
  bool IsEmpty() const { return facts_.empty(); }
  bool NotEmpty() const { return !facts_.empty(); }
  const TSowDietFact& operator[](int i) const { return facts_[std::size_t(i)]; }

private:
  std::vector<TSowDietFact> facts_;
};

// Rows of a list: Low() 0 to High() (-1 when empty).
template <typename Row>
class TRowList {
public:
  void Append(Row r) { rows_.push_back(std::move(r)); }
  int Low() const { return 0; }
  int High() const { return int(rows_.size()) - 1; }
  void Clear() { rows_.clear(); }
  const Row& operator[](int i) const { return rows_[std::size_t(i)]; }
  const std::vector<Row>& Rows() const { return rows_; }

protected:
  std::vector<Row> rows_;
};

struct TPrecisionParity {
  std::uint8_t Judgement = kNotSet;
  int Parity = 0;
  bool operator==(const TPrecisionParity&) const = default;
};
class TPrecisionParityList : public TRowList<TPrecisionParity> {
public:
  void Add(std::uint8_t judgement, int parity) { Append({judgement, parity}); }
  int IndexOf(std::uint8_t judgement, int parity) const;
  bool Contains(std::uint8_t judgement, int parity) const { return IndexOf(judgement, parity) >= 0; }
  bool ContainsParity(int parity) const;
};

struct TFeedMode {
  std::uint8_t Judgement = kNotSet;
  int Parity = 0;
  std::string Diet, Mode;  // "adlib" or "restricted"
  int Row1 = 0, Row2 = 0;
};
class TFeedModes : public TRowList<TFeedMode> {
public:
  void Add(std::uint8_t judgement, int parity, const std::string& diet, const std::string& mode, int row1, int row2) {
    Append({judgement, parity, diet, mode, row1, row2});
  }
  bool IsAdlib(int i) const;       // any case
  bool IsRestricted(int i) const;  // any case
};

struct TFinishedFact {
  int Parity = 0;
  std::string Diet;
  bool operator==(const TFinishedFact&) const = default;
};
class TFinishedFacts : public TRowList<TFinishedFact> {
public:
  void Add(int parity, const std::string& diet) { Append({parity, diet}); }
  int IndexOf(int parity, const std::string& diet) const;
  bool Contains(int parity, const std::string& diet) const { return IndexOf(parity, diet) >= 0; }
};

}  // namespace expert
