#pragma once
// The rule runs of the current simulation as the expert system reads them back: one run per row of
// the runs table (a stretch Row1..Row2 of day rows over which the model found the run type's
// condition), held in one list per run type with the values of the day rows at its ends; the
// overlap helpers; and the grower's day rows (es.db) read by run day.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Table;
}

namespace expert {

inline constexpr int kRunTypeCount = 171;

// The stored name of a run type 0..170 ("" outside).
std::string RunTypeName(int type);

enum class TRunClass { Diet, Pen, SowDiet };
// The class of a run type: diet types 0-5, 7-86 and 170; sow types 95-113, 117-133, 137-156 and
// 158-169; every other type a pen run.
TRunClass RunClassOf(int type);

// One run. A diet run fills the diet fields, a pen run the pen fields, a sow run the sow fields and
// LW1, LW2, Diet1, Diet2; the others keep 0 or empty.
struct TRun {
  std::uint8_t RunType = 0;
  TRunClass Class = TRunClass::Diet;
  int Row1 = 0, Row2 = 0;
  // diet runs
  double NDF1 = 0, MERatioL1 = 0, DE1 = 0, IntakeOffered1 = 0, Methionine1 = 0, Methionine2 = 0;
  bool GeneticLimit1 = false;
  int Age1 = 0;
  double LW1 = 0, LW2 = 0;
  std::string Diet1, Diet2;
  // sow runs (from the sow's day rows at Row1 and Row2)
  int Parity = 0, Day1 = 0, Day2 = 0;
  std::string RepStatus;
  bool LimGenetic = false, LimGut = false, LimProtein = false, LimClimate = false, LimStocking = false,
       LimPigsPerPen = false, LimPhosphorus = false, LimDisease = false;
  // pen runs
  std::string Pen1, Pen2, Floor;
  double PigsInPen = 0, MERatioG = 0, Wind = 0, TMax = 0, NDF = 0, CP = 0, DMIntake = 0, AADeg = 0, RHMean = 0,
         Lipid = 0;
};

using TRunList = std::vector<TRun>;

// The grower's day rows of the current simulation (es.db through the expert data module's custTbl,
// which follows the current simulation).
class TGrowerDays {
public:
  // name is the table's in messages.
  explicit TGrowerDays(db::Table& es, std::string name = "es.db") : es_(es), name_(std::move(name)) {}
  // The row of that run day made current; false (no message) when there is none.
  bool FindRow(int day);
  // A field of the current row; a flag is true when the field holds "*".
  double Real(const char* field) const;
  std::string Text(const char* field) const;
  bool Flag(const char* field) const;
  // A field at a run day: -1 (numbers) or "?" (texts) when the row is missing.
  double RealAt(const char* field, int day);
  std::string TextAt(const char* field, int day);
  // The least and the greatest value of a field over the rows day1..day2, from FindRow(day1) on
  // (the current row when day1 is missing, with a message); 9999999999 and -9999999999 when empty.
  double minof(const char* field, int day1, int day2);
  double maxof(const char* field, int day1, int day2);
  db::Table& Table() { return es_; }

private:
  double Extreme(const char* field, int day1, int day2, bool least);
  db::Table& es_;
  std::string name_;
};

// The run lists of one analysis, list i holding the runs of type i in the runs table's order.
class TRunLists {
public:
  TRunLists() = default;
  // Every row of the runs table (which follows the current simulation), with the day values of each
  // run read from es.
  void ReadRuns(db::Table& runs, TGrowerDays& days);
  // One run of a type, rows given, read like a row of the table (for the table's rows and tests).
  void AddRun(int type, int row1, int row2, TGrowerDays& days);
  // The runs of a sow simulation: the gilt's runs before her first mating read from the grower's
  // day rows (es), the sow's runs from hers (essow); the sow's pen runs, which have no pen rows of
  // their own, take her parity, days, diet and limits like her diet runs.
  void ReadSowRuns(db::Table& runs, TGrowerDays& growerDays, TGrowerDays& sowDays);
  void AddSowRun(int type, int row1, int row2, TGrowerDays& growerDays, TGrowerDays& sowDays);
  const TRunList& operator[](int type) const { return lists_[std::size_t(type)]; }
  TRunList& operator[](int type) { return lists_[std::size_t(type)]; }
  void Clear();

private:
  std::array<TRunList, kRunTypeCount> lists_{};
};

// The days two spans share: hi - lo with lo = max(a1, b1) and hi = min(a2, b2), 0 when hi < lo.
int Overlap(int a1, int a2, int b1, int b2, int& lo, int& hi);
// The run of the list that shares most days with run (the first of equal ones), its index and the
// shared span's ends; 0 and index 0 for an empty list or no shared day.
int BestOverlap(const TRun& run, const TRunList& list, int& index, int& lo, int& hi);
int MaxOverlap(const TRun& run, const TRunList& list);
// The same for the days d1..d2.
int BestOverlap(int d1, int d2, const TRunList& list, int& index, int& lo, int& hi);
int MaxOverlap(int d1, int d2, const TRunList& list);
bool NoOverlap(const TRun& run, const TRunList& list);

// Some run of the list belongs to that parity (and, in the second form, has those rows).
bool HasSowRunAtParity(const TRunList& list, int parity);
bool HasSowRunAtParityRows(const TRunList& list, int parity, int row1, int row2);
// What limited a sow run's intake, its first limit in a fixed order; otherwise text unchanged.
std::string LimitingFactorText(const TRun& run, const std::string& text = "");

}  // namespace expert
