/*
 * Turns the rows of the sale, simulation, pen and answer tables into judgements, profit figures
 * and ranked remedies. The tables' cursors are the shared state: a search such as
 * FindNearestWeight or FindPen leaves its row current, and the readers that follow take their
 * fields from that row. Searching therefore has to come before reading, and a full scan moves the
 * cursor away from any row found earlier. Missing results are reported through Found flags, false
 * returns or marker values such as -1, sometimes with a message dialog.
 */
#include "frontend/expert/rules/growerdata.h"
#include "frontend/expert/rules/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"

namespace expert {

namespace {

bool SameTextStripped(const std::string& a, const std::string& b) { return Stripped(a) == Stripped(b); }

// A column that is absent or null reads as 0, so a caller cannot tell a stored zero from no value.
double Num(db::Table& t, const std::string& field) {
  db::Field* f = t.FindField(field);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Builds the name of a per-buyer column: stem "buynam_" with b = 2 gives "buynam_2".
std::string B(const char* stem, int b) { return stem + std::to_string(b); }

}  // namespace

// The verdict describes the simulation, not the observation. With tolerance 0.5, observed 12 and
// simulated 14, the difference is -2 and the result is kHigh. A difference equal to the tolerance
// still counts as correct. A NaN difference fails all three comparisons and ends as kNotSet.
std::uint8_t Judge(double tolerance, double difference) {
  if (std::fabs(difference) <= tolerance) return kCorrect;
  if (difference < 0) return kHigh;
  if (difference > 0) return kLow;
  return kNotSet;
}

std::string JudgementText(std::uint8_t j) {
  switch (j) {
    case kNotSet: return "not set";
    case kLow: return "low";
    case kCorrect: return "correct";
    case kHigh: return "high";
  }
  return "";
}

bool Divide(double numerator, double divisor, double& result) {
  if (divisor == 0 || !std::isfinite(divisor) || !std::isfinite(numerator)) return false;
  result = numerator / divisor;
  // The quotient can overflow even when both operands are finite. In that case result has already
  // been written, so callers must go by the return value.
  return std::isfinite(result);
}

TGrowerAnswers ReadGrowerAnswers(db::Table& t) {
  TGrowerAnswers a;
  // The early return hands back all zeros with Found false, which is how callers tell a missing
  // row from a row of zeros.
  if (!t.Active() || t.IsEmpty()) return a;
  a.Found = true;
  a.NSaleWeight = Num(t, "NSaleWeight");
  a.LWObserv = Num(t, "LWObserv");
  a.LWToler = Num(t, "LWToler");
  a.P2Observ = Num(t, "P2Observ");
  a.P2Toler = Num(t, "P2Toler");
  a.FCRObserv = Num(t, "FCRObserv");
  a.FCRToler = Num(t, "FCRToler");
  a.BuyNum = int(Num(t, "BuyNum"));
  a.Grades = int(Num(t, "Grades"));
  a.GradesPerc = Num(t, "GradesPerc");
  a.MidSumT = Num(t, "MidSumT");
  a.MidWinT = Num(t, "MidWinT");
  a.Observation = t.FieldByName("Observation").AsBoolean();
  return a;
}

// Opens the table on demand and leaves it open. Failure comes back as an ordinary string, not as
// an empty one, so a test for emptiness does not detect it.
std::string BuyerCodeOf(db::Table& buyers, int buyNum) {
  if (!buyers.Active()) buyers.Open();
  if (buyers.Locate("BuyerNum", {db::Variant(std::int64_t(buyNum))})) return buyers.FieldByName("BUYCODE").AsString();
  return "invalid buyernum";
}

// Scans the whole table, so the rows need not be in weight order. The strict comparison keeps the
// first of two equally near rows: for target 100, a row at 98 followed by one at 102 gives the 98
// row. An inactive table fails silently, while an active one without a usable row also shows a
// message.
bool FindNearestWeight(db::Table& t, double target) {
  if (!t.Active()) return false;
  double best = 100000;
  db::Bookmark at = 0;
  bool found = false;
  for (t.First(); !t.Eof(); t.Next()) {
    const double d = std::fabs(t.FieldByName("lwt_1").AsFloat() - target);
    if (d < best) {
      best = d;
      at = t.GetBookmark();
      found = true;
    }
  }
  if (!found) {
    dialogs::ShowMessage("closestrow is -1!");
    return false;
  }
  // The scan has run to the end of the table, so the cursor must be put back for callers to read
  // the chosen row.
  t.GotoBookmark(at);
  return true;
}

TGrowerComparison CompareWithObservations(db::Table& es, const TGrowerAnswers& a) {
  TGrowerComparison c;
  if (!FindNearestWeight(es, a.NSaleWeight)) return c;
  c.Found = true;
  c.SimLW = es.FieldByName("lwt_1").AsFloat();
  // Example: a weight of 101.3 at raged 160 gives (101.3 - 1.3) x 1000 / 160 = 625. An age of 0
  // makes Divide refuse, and only the gain is lost; P2 and FCR are still judged.
  c.GainKnown = Divide((c.SimLW - 1.3) * 1000, es.FieldByName("raged").AsFloat(), c.SimGain);
  c.SimP2 = es.FieldByName("p2sl_1").AsFloat();
  c.SimFCR = es.FieldByName("avfcr").AsFloat();
  c.DiffP2 = a.P2Observ - c.SimP2;
  c.DiffFCR = a.FCRObserv - c.SimFCR;
  if (c.GainKnown) {
    c.DiffGain = a.LWObserv - c.SimGain;
    c.JudgeGain = Judge(a.LWToler, c.DiffGain);
  } else {
    c.SimGain = c.DiffGain = NAN;  // shown as "-"; the gain stays not judged
  }
  c.JudgeP2 = Judge(a.P2Toler, c.DiffP2);
  c.JudgeFCR = Judge(a.FCRToler, c.DiffFCR);
  return c;
}

bool SeasonalTempCheck(db::Table& es, const TGrowerAnswers& a) {
  if (!es.Active()) return false;
  // The pigs are cold when the coldest air is below their lower critical temperature, hot when the
  // warmest is above their upper one.
  for (es.First(); !es.Eof(); es.Next())
    if (es.FieldByName("lctm_1").AsFloat() > a.MidWinT || es.FieldByName("evpctm_1").AsFloat() < a.MidSumT) return true;
  return false;
}

int CurrentBuyerIndex(db::Table& g2es, const std::string& buyerCode) {
  int index = 0;
  // There is no early exit, so when two columns hold the same buyer the higher index wins.
  for (int b = 1; b <= 3; ++b)
    if (SameTextStripped(g2es.FieldByName(B("buynam_", b)).AsString(), buyerCode)) index = b;
  return index;
}

// Adds up the first classes of one buyer on the current row: b = 2 with grades = 2 sums
// pcntsalesinfatclass_2_1 and pcntsalesinfatclass_2_2. Null classes count as 0.
double getsum_cg(db::Table& g2es, int b, int grades) {
  if (b < 1 || b > 3) return -1;
  auto cls = [&](int c) { return Num(g2es, "pcntsalesinfatclass_" + std::to_string(b) + "_" + std::to_string(c)); };
  switch (grades) {
    case 1: return cls(1);
    case 2: return cls(1) + cls(2);
    case 3: return cls(1) + cls(2) + cls(3);
    default:
      dialogs::ShowMessage(
          "g2es.getsum_cg : number of top carcase grades exceeds currently supported limit of 3, using first 3");
      return cls(1) + cls(2) + cls(3);
  }
}

double ProfitPerPigPerDay(db::Table& g2es, int b) {
  return b < 1 || b > 3 ? -1 : Num(g2es, B("profitperpigperday_", b));
}
double ProfitPerM2PerDay(db::Table& g2es, int b) { return b < 1 || b > 3 ? -1 : Num(g2es, B("profitperm2perday_", b)); }

std::string BuyerName(db::Table& g2es, int b) {
  return b < 1 || b > 3 ? "?" : g2es.FieldByName(B("buynam_", b)).AsString();
}

// The range test is needed besides the name test, because BuyerName answers "?" for an index
// outside 1..3 and that is not empty.
bool BuyerPresent(db::Table& g2es, int b) { return !Stripped(BuyerName(g2es, b)).empty() && b >= 1 && b <= 3; }

TBuyerProfit ReadCurrentBuyerAtSaleWeight(db::Table& g2es, const TGrowerAnswers& a, const std::string& buyerCode,
                                          int& buyerIndex) {
  TBuyerProfit p;
  buyerIndex = 0;
  if (!FindNearestWeight(g2es, a.NSaleWeight)) return p;
  buyerIndex = CurrentBuyerIndex(g2es, buyerCode);
  // The weight is filled in before the buyer is checked, so LW can hold the row's weight although
  // Found is false.
  p.LW = g2es.FieldByName("lwt_1").AsFloat();
  if (buyerIndex == 0) return p;  // no figures of another buyer
  p.TopGradesPct = getsum_cg(g2es, buyerIndex, a.Grades);
  p.ProfitPerPigPerDay = ProfitPerPigPerDay(g2es, buyerIndex);
  p.ProfitPerM2PerDay = ProfitPerM2PerDay(g2es, buyerIndex);
  p.Found = true;
  return p;
}

// Tries each present buyer on each row and ranks by one figure chosen by housing. The comparison
// is strict, so the first of equal profits is kept. The low starting value lets a loss win when
// nothing better exists. Housing other than "D" or "T" never passes the test and leaves Found
// false.
TBestProfit FindBestProfit(db::Table& g2es, const std::string& dataSet, const std::string& housing, int grades) {
  TBestProfit best;
  best.DataSet = dataSet;
  best.Housing = housing;
  if (!g2es.Active()) return best;
  const std::string h = Stripped(housing);
  double top = -1000000;
  for (g2es.First(); !g2es.Eof(); g2es.Next())
    for (int b = 1; b <= 3; ++b) {
      if (!BuyerPresent(g2es, b)) continue;
      const double perPig = ProfitPerPigPerDay(g2es, b), perM2 = ProfitPerM2PerDay(g2es, b);
      const double value = h == "D" ? perPig : perM2;
      if ((h == "D" || h == "T") && value > top) {
        top = value;
        best.Buyer = BuyerName(g2es, b);
        best.LW = g2es.FieldByName("lwt_1").AsFloat();
        best.ProfitPerPigPerDay = perPig;
        // For "D" the per-area figure is replaced by the marker -999, so it must not be used as a
        // profit.
        best.ProfitPerM2PerDay = h == "D" ? -999 : perM2;
        best.TopGradesPct = getsum_cg(g2es, b, grades);
        best.Found = true;
      }
    }
  return best;
}

// The sort is stable: remedies with equal scores stay in the order they were added.
void SortItems(TItemList& list, bool descending) {
  std::stable_sort(list.begin(), list.end(), [descending](const TTempRec& a, const TTempRec& b) {
    return descending ? a.Value > b.Value : a.Value < b.Value;
  });
}

double CI(const std::string& floor) {
  const std::string f = Stripped(floor);
  if (f == "STRAW" || f == "TIMB_") return 1.0;
  if (f == "MESH_" || f == "CRETE") return 1.5;
  dialogs::ShowMessage("ESTOOLS.CI : Unrecognized floor type =" + floor + " : Warning message only");
  // An unrecognised floor gets the lower of the two known scores, so the floor remedy still enters
  // the list after the warning.
  return 1.0;
}

// Example: floor "MESH_", wind 1, 10 pigs and meratgPercent 100 score 1.5 for the floor, 1.65 for
// wind, 1.2 for pigs and 1.0 for dietary DE, so reducing wind comes first. Items are appended and
// the whole list is then sorted, so entries already in it are ranked along with the new ones.
void AddColdRemedies(TItemList& list, const std::string& floor, double wind, double pigsInPen, double meratgPercent) {
  list.push_back({"increase dietary DE", 2.7 - 0.017 * meratgPercent});
  list.push_back({"reduce wind", 0.75 * wind + 0.9});
  list.push_back({"increase pigs/pen", 2.2 - 0.1 * pigsInPen});
  list.push_back({"change floor type", CI(floor)});
  SortItems(list, true);
}

// Lower scores rank earlier in the hot list, and 10000 pushes a floor change towards the end.
// Temperature works in opposite directions: at tmax 42 "STRAW" gives 10000 while "TIMB_" gives
// 545, and at 30 they give 523 and 10000.
double HI(const std::string& floor, double tmax, std::string& text) {
  const std::string f = Stripped(floor);
  if (f == "STRAW") {
    text = "change to concrete";
    return tmax >= 39 ? 10000 : 523;
  }
  if (f == "TIMB_") {
    text = "change to wire";
    return tmax > 39 ? 545 : 10000;
  }
  if (f == "MESH_") {
    text = "change to concrete";
    return tmax >= 39 ? 10000 : 560;
  }
  if (f == "CRETE") {
    text = "already concrete";
    return 705;
  }
  dialogs::ShowMessage("HOT HI : Unrecognized floor type =" + floor + " : Warning message");
  text.clear();
  return 705;
}

void AddHeatRemedies(TItemList& list, const std::string& floor, double wind, double tmax, double ndf, double cp,
                     double dmIntake, double aadeg, double rhmean, double lipid) {
  std::string floorText;
  const double floorScore = HI(floor, tmax, floorText);
  list.push_back({"increase wind", 849 * wind});
  list.push_back({"reduce relative humidity", 1075 - 9.4 * rhmean});
  list.push_back({"reduce dietary fibre", ndf <= 0.2 ? 10000 : 350 * ndf});
  list.push_back({"increase dietary fat", 1440 * lipid + 500});
  // Example: with cp 0.18 and dmIntake 2 the product is 0.36. An aadeg of 0.06 gives 0.375, which
  // reaches it, so the remedy scores 10000; an aadeg of 0.05 gives 0.3125 and the score is 198 x
  // 0.18 = 35.64.
  list.push_back({"formulate diet to current specs", aadeg * 6.25 >= cp * dmIntake ? 10000 : 198 * cp});
  list.push_back({floorText, floorScore});
  SortItems(list, false);
}

// Only the end points count. A fact from 20 to 80 does not match the range 30..60 although it
// spans it; Covers handles that case.
bool TDietFacts::StartOrEndWithin(double lo, double hi) const {
  for (const auto& f : facts_)
    if ((lo <= f.LW1 && f.LW1 <= hi) || (lo <= f.LW2 && f.LW2 <= hi)) return true;
  return false;
}

// One single fact must span the range; adjoining facts are not joined. The upper end is strict: a
// fact from 30 to 60 covers 30..59 but not 30..60.
bool TDietFacts::Covers(double lo, double hi) const {
  for (const auto& f : facts_)
    if (f.LW1 <= lo && f.LW2 > hi) return true;
  return false;
}

// On success the cursor stays on the pen's row, which PenHasSprayCooling relies on. Exceptions
// become a message and false, so callers see a failed read as a pen not found.
bool FindPen(db::Table& g13, const std::string& pen) {
  try {
    if (!g13.Active()) return false;
    for (g13.First(); !g13.Eof(); g13.Next())
      if (SameTextStripped(g13.FieldByName("rpencod").AsString(), pen)) return true;
    return false;
  } catch (const std::exception& e) {
    dialogs::ShowMessage("FindPen : Cant find g13.db record specified by " + pen + " Error is " + e.what());
    return false;
  }
}

bool PenHasSprayCooling(db::Table& g13, const std::string& pen) {
  if (!FindPen(g13, pen)) return false;
  const std::string sc = g13.FieldByName("sc").AsString();
  // Only the first character decides, in either case. The cast is needed because toupper is
  // undefined for negative char values.
  return !sc.empty() && std::toupper(static_cast<unsigned char>(sc[0])) == 'Y';
}

// Factors from 0.95 to 1.1, both ends included, satisfy neither this test nor the next one.
bool StockingFactorAbove(double rsdfac) { return rsdfac > 1.1; }
bool StockingFactorBelow(double rsdfac) { return rsdfac < 0.95; }

void ZapTable(db::Table& table) {
  if (!table.Active()) {
    dialogs::ShowMessage(table.TableName + " not active");
    return;
  }
  try {
    // There is no Next because each deletion shortens the table until IsEmpty ends the loop. A
    // failure stops the loop and is not passed on, so the caller cannot tell from the call that
    // rows may remain.
    for (table.First(); !table.IsEmpty();) table.Delete();
  } catch (const std::exception&) {
    dialogs::ShowMessage("zaptable Error clearing " + table.TableName + " table");
  }
}

void ClearLastProfGro(db::Table& lastprof) { ZapTable(lastprof); }

// Looking up Simnum first makes a repeated save overwrite that simulation's row instead of adding
// a second one. Found in best is not consulted, so it is up to the caller to pass a real result.
// Housing is taken from currsim, not from best.
void SaveLastProfGro(db::Table& lastprof, db::Table& currsim, const TBestProfit& best) {
  if (!lastprof.Active()) lastprof.Open();
  const std::int64_t sim = currsim.FieldByName("SimNum").AsInteger();
  if (lastprof.Locate("Simnum", {db::Variant(sim)}))
    lastprof.Edit();
  else
    lastprof.Append();
  lastprof.FieldByName("Dataset").SetAsString(currsim.FieldByName("DataSet").AsString());
  lastprof.FieldByName("Simnum").SetAsInteger(sim);
  lastprof.FieldByName("ClientCode").SetAsString(currsim.FieldByName("ClientCode").AsString());
  lastprof.FieldByName("LastRunStamp").SetAsDateTime(rtl::Now());
  lastprof.FieldByName("Housing").SetAsString(currsim.FieldByName("Housing").AsString());
  lastprof.FieldByName("Prof_plac").SetAsFloat(best.ProfitPerPigPerDay);
  lastprof.FieldByName("Prof_msq").SetAsFloat(best.ProfitPerM2PerDay);
  lastprof.FieldByName("Buyer").SetAsString(best.Buyer);
  lastprof.FieldByName("SaleWeight").SetAsFloat(best.LW);
  lastprof.Post();
}

std::string ProfitChangeText(double reference, double value) {
  double change = 0;
  // Dividing by the absolute reference keeps the sign meaningful for losses: from -20 to -15 gives
  // 500 / 20 = 25.0, an improvement. Requiring a positive product rules out zeros and changes of
  // sign, and the negated form also catches NaN.
  if (!(reference * value > 0) || !Divide((value - reference) * 100, std::fabs(reference), change)) return "-";
  std::string s = rtl::FormatFloat("0.0", change);
  while (s.size() < 4) s = " " + s;
  return s;
}

}  // namespace expert
