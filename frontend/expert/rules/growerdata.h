#pragma once
// What the grower expert compares besides the runs: the user's answers (GrowerExpert.DB), the
// simulated gain, P2 and FCR judged against the observed ones at the normal sale weight, the current
// and the best buyer from the sale table g2es, the scored remedy lists of cold and hot pens, the diet
// facts the observation rules record for the recommendation rules, the pen table g13es and the last
// profit record lastprofgro.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/expert/rules/runs.h"

namespace db {
class Table;
}

namespace expert {

// The tables one grower analysis reads, each following the current simulation where it is a
// simulation's table.
struct TGrowerTables {
  db::Table& currsim;   // currsimulation.db
  db::Table& runs;      // runs
  db::Table& es;        // es.db
  db::Table& g2es;      // g2es.DB
  db::Table& g13;       // g13es.DB
  db::Table& answers;   // GrowerExpert.DB
  db::Table& lastprof;  // lastprofgro.db
  db::Table& buyers;    // buyer.DB
};

// ---- Judgements: 0 not set, 1 low, 2 correct, 3 high (difference = observed - simulated).
enum : std::uint8_t { kNotSet = 0, kLow = 1, kCorrect = 2, kHigh = 3 };
std::uint8_t Judge(double tolerance, double difference);
std::string JudgementText(std::uint8_t j);  // "" for other values

// A division whose divisor may be 0: false (and result untouched) when it is 0 or not finite.
bool Divide(double numerator, double divisor, double& result);

// ---- The grower's answers: the current GrowerExpert.DB row (zero when there is none).
struct TGrowerAnswers {
  double NSaleWeight = 0, LWObserv = 0, LWToler = 0, P2Observ = 0, P2Toler = 0, FCRObserv = 0, FCRToler = 0;
  int BuyNum = 0, Grades = 0;
  double GradesPerc = 0, MidSumT = 0, MidWinT = 0;
  bool Observation = false;
  bool Found = false;
};
TGrowerAnswers ReadGrowerAnswers(db::Table& answers);
// BUYCODE of the buyer numbered BuyNum; "invalid buyernum" when there is none.
std::string BuyerCodeOf(db::Table& buyers, int buyNum);

struct TGrowerComparison {
  double SimLW = 0, SimGain = 0, SimP2 = 0, SimFCR = 0, DiffGain = 0, DiffP2 = 0, DiffFCR = 0;
  std::uint8_t JudgeGain = kNotSet, JudgeP2 = kNotSet, JudgeFCR = kNotSet;
  bool Found = false;      // a row near the sale weight was found
  bool GainKnown = false;  // the row's age allowed a gain
};

struct TBuyerProfit {
  double LW = 0, TopGradesPct = 0, ProfitPerPigPerDay = 0, ProfitPerM2PerDay = 0;
  bool Found = false;
};

struct TBestProfit {
  std::string DataSet, Housing, Buyer;
  double LW = 0, TopGradesPct = 0, ProfitPerPigPerDay = 0, ProfitPerM2PerDay = 0;
  double ImprovementPerM2Pct = 0, ImprovementPerPigPct = 0;
  bool ImprovementKnown = false;
  bool Found = false;
};

// The row of a table (es or g2es) whose lwt_1 is nearest the target, made current; false when none.
bool FindNearestWeight(db::Table& t, double target);

TGrowerComparison CompareWithObservations(db::Table& es, const TGrowerAnswers& a);
// Some es row has its lower critical temperature (lctm_1) above MidWinT or its upper one (evpctm_1)
// below MidSumT: the pigs would be cold in winter or hot in summer.
bool SeasonalTempCheck(db::Table& es, const TGrowerAnswers& a);

// ---- The sale table g2es (current row), buyers b = 1..3.
int CurrentBuyerIndex(db::Table& g2es, const std::string& buyerCode);  // the last that matches; 0 none
double getsum_cg(db::Table& g2es, int b, int grades);                  // -1 for b outside 1..3
double ProfitPerPigPerDay(db::Table& g2es, int b);
double ProfitPerM2PerDay(db::Table& g2es, int b);
std::string BuyerName(db::Table& g2es, int b);  // "?" outside 1..3
bool BuyerPresent(db::Table& g2es, int b);
// The current buyer at the g2es row nearest the sale weight; Found false when the table is empty or
// the buyer is not one of the row's buyers.
TBuyerProfit ReadCurrentBuyerAtSaleWeight(db::Table& g2es, const TGrowerAnswers& a, const std::string& buyerCode,
                                          int& buyerIndex);
// The most profitable buyer and weight of the sale table: per m² per day for housing "T", per pig
// per day for "D".
TBestProfit FindBestProfit(db::Table& g2es, const std::string& dataSet, const std::string& housing, int grades);

// ---- Scored remedy lists.
struct TTempRec {
  std::string Text;
  double Value = 0;
};
using TItemList = std::vector<TTempRec>;
void SortItems(TItemList& list, bool descending);
double CI(const std::string& floor);
void AddColdRemedies(TItemList& list, const std::string& floor, double wind, double pigsInPen, double meratgPercent);
// The floor remedy of a hot pen, its text in text.
double HI(const std::string& floor, double tmax, std::string& text);
void AddHeatRemedies(TItemList& list, const std::string& floor, double wind, double tmax, double ndf, double cp,
                     double dmIntake, double aadeg, double rhmean, double lipid);

// A cold or hot pen with its remedies (cold: best first, highest score; hot: best first, lowest).
struct TTempPen {
  std::string Pen;
  int Row1 = 0, Row2 = 0;
  double LW1 = 0, LW2 = 0;
  TItemList Items;
};
using TTempPens = std::vector<TTempPen>;

// ---- Diet facts.
struct TDietFact {
  std::string Diet;
  double LW1 = 0, LW2 = 0;
  std::uint8_t Kind = 0;
  int Row1 = 0, Row2 = 0;
};
// The kinds (and lists) of facts; kRunFact marks a fact that a run of a type happened.
enum TFactKind : std::uint8_t {
  Taahigh,
  Taalow,
  Taaimbalanced,
  Tlow_energy_density,
  Tenergy_exceeds_maxlean,
  Tenergy_low,
  Thigh_fibre,
  Tpotlow,
  Tpotverylow,
  Tpothigh,
  Tpotveryhigh,
  TNalow,
  TNaverylow,
  TNahigh,
  TNaveryhigh,
  TMglow,
  TMgverylow,
  TMghigh,
  TMgveryhigh,
  kRunFact
};
class TDietFacts {
public:
  void Add(const std::string& diet, std::uint8_t kind, int row1, int row2, double lw1, double lw2) {
    facts_.push_back({diet, lw1, lw2, kind, row1, row2});
  }
  const std::vector<TDietFact>& Facts() const { return facts_; }
  int LastIndex() const { return int(facts_.size()) - 1; }
  // Some fact has LW1 or LW2 within lo..hi (ends included).
  bool StartOrEndWithin(double lo, double hi) const;
  // Some fact has LW1 <= lo and LW2 > hi.
  bool Covers(double lo, double hi) const;

private:
  std::vector<TDietFact> facts_;
};
// The classed lists by kind and one run-fact list per run type 31..82.
struct TGrowerFacts {
  TDietFacts classed[kRunFact];
  TDietFacts runFacts[52];
  TDietFacts& Of(TFactKind kind) { return classed[kind]; }
  TDietFacts& OfRunType(int type) { return runFacts[type - 31]; }
};

// ---- The pen table g13es (rows of the current simulation).
bool FindPen(db::Table& g13, const std::string& pen);  // made current
bool PenHasSprayCooling(db::Table& g13, const std::string& pen);
bool StockingFactorAbove(double rsdfac);  // > 1.1
bool StockingFactorBelow(double rsdfac);  // < 0.95

// Every row of a table deleted; a closed table, or a failure, said so.
void ZapTable(db::Table& table);

// ---- The last profit record.
void ClearLastProfGro(db::Table& lastprof);
void SaveLastProfGro(db::Table& lastprof, db::Table& currsim, const TBestProfit& best);
// (value - reference) x 100 / |reference| in width 4 with 1 decimal; "-" unless reference x value > 0.
std::string ProfitChangeText(double reference, double value);

}  // namespace expert
