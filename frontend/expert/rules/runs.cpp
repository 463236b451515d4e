/*
 * Sorts the rule runs of a simulation into one list per run type, fills each run from the day rows
 * at its two ends, and measures how many days runs share. ReadRuns and ReadSowRuns empty the
 * lists, walk the runs table through EachRunRow and pass each row to AddRun or AddSowRun. These
 * read the day rows through TGrowerDays, which has a single current row: FindRow moves it, and
 * Real, Text and Flag read whatever row it is on. The overlap functions work on the finished lists
 * and look only at Row1 and Row2.
 */
#include "frontend/expert/rules/runs.h"

#include <algorithm>

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace expert {

namespace {

// The position of a name is its run type number, so an entry can't be inserted or moved without
// shifting the types after it and the ranges tested below. For example,
// "stocking_limit_within_pen" is 6, "conceptus_growth_limit" 95 and "luckylast" 170. The array has
// a fixed size: one name too many does not compile, but one too few leaves a null pointer at the
// end, so a change of kRunTypeCount needs a matching change here.
const char* const kRunNames[kRunTypeCount] = {
    "energy_intake_optimal_or_excessive",
    "energy_intake_less_than_mxlean",
    "feed_limit",
    "adlibfed",
    "restricted",
    "effectivelyadlib",
    "stocking_limit_within_pen",
    "stocking_limit",
    "gut_limit",
    "genetic_limit",
    "protein_limit",
    "climate_limit",
    "pigs_per_pen_limit",
    "disease_limit",
    "phosphorous_limit",
    "mardo_limit",
    "mild_potassium_deficiency",
    "severe_potassium_deficiency",
    "mild_potassium_excess",
    "severe_potassium_excess",
    "potassium_limit",
    "mild_magnesium_deficiency",
    "severe_magnesium_deficiency",
    "mild_magnesium_excess",
    "severe_magnesium_excess",
    "magnesium_limit",
    "mild_sodium_deficiency",
    "severe_sodium_deficiency",
    "mild_sodium_excess",
    "severe_sodium_excess",
    "sodium_limit",
    "phosphoros_limit",
    "mild_phosphorus_deficiency",
    "mild_phosphorus_excess",
    "severe_phosphorus_excess",
    "phosphorus_deficiency_reducing_bonestrength_slightly",
    "phosphorus_deficiency_reducing_bonestrength_significantly",
    "phosphorus_deficiency_reducing_feedintake",
    "phosphorus_deficiency_reducing_bonestrength_and_feedintake",
    "phosphorus_deficiency_enhanced_by_CaPratio",
    "phosphorus_deficiency_enhanced_by_high_phytate",
    "phos1",
    "phos1_caplow",
    "phos1_caphigh",
    "phos1_addphytate",
    "phos1_caplow_addphytate",
    "phos1_caphigh_addphytate",
    "phos2",
    "phos2_caplow",
    "phos2_caphigh",
    "phos2_addphytate",
    "phos2_caplow_addphytate",
    "phos2_caphigh_addphytate",
    "phos3",
    "phos3_caplow",
    "phos3_caphigh",
    "phos3_addphytate",
    "phos3_caplow_addphytate",
    "phos3_caphigh_addphytate",
    "phos4",
    "phos4_caplow",
    "phos4_caphigh",
    "phos4_addphytate",
    "phos4_caplow_addphytate",
    "phos4_caphigh_addphytate",
    "obstannin1",
    "obstannin2",
    "obstannin3",
    "obstannin4",
    "obstannin5",
    "obstannin6",
    "rectannin1",
    "rectannin2",
    "rectannin3",
    "obstia1",
    "obstia2",
    "obstia3",
    "obstia4",
    "obstia5",
    "obstia6",
    "rectia1",
    "rectia2",
    "rectia3",
    "low_ME_to_DE_ratio",
    "imbalanced_amino_acid",
    "inadequate_total_protein_and_amino_acids",
    "excess_total_protein_and_amino_acids",
    "very_cold_pig",
    "cold_pig",
    "quite_cold_pig",
    "cold_pig_check",
    "very_hot_pig",
    "hot_pig",
    "slightly_hot_pig",
    "spray_cooling_advantage",
    "conceptus_growth_limit",
    "conceptus_energy_limit",
    "conceptus_energy_excess",
    "conceptus_protein_excess",
    "conceptus_protein_limit",
    "conceptus_imbalanced_amino_acid",
    "pregnant_feed_limit",
    "pregnant_feed_adlib",
    "pregnant_feed_limit_genetic",
    "pregnant_feed_limit_gut",
    "pregnant_feed_limit_protein",
    "pregnant_feed_limit_climate",
    "pregnant_feed_limit_stocking",
    "pregnant_feed_limit_pigs_per_pen",
    "pregnant_feed_limit_disease",
    "pregnant_feed_limit_phosphorous",
    "pregnant_feed_intake_limit",
    "very_cold_pregnant_sow",
    "cold_pregnant_sow",
    "very_hot_pregnant_sow",
    "hot_pregnant_sow",
    "spray_cooling_advantage_pregnant",
    "milk_yield_limit",
    "lactating_energy_limit",
    "lactating_protein_limit",
    "lactating_energy_excess",
    "lactating_protein_excess",
    "lactating_imbalanced_amino_acid",
    "lactating_feed_limit",
    "lactating_feed_adlib",
    "lactating_feed_limit_genetic",
    "lactating_feed_limit_gut",
    "lactating_feed_limit_protein",
    "lactating_feed_limit_climate",
    "lactating_feed_limit_disease",
    "lactating_feed_limit_phosphorous",
    "lactating_feed_intake_limit",
    "very_cold_lactating_sow",
    "cold_lactating_sow",
    "very_hot_lactating_sow",
    "hot_lactating_sow",
    "spray_cooling_advantage_lactating",
    "premating_energy_limit",
    "premating_energy_excess",
    "premating_protein_limit",
    "premating_imbalanced_amino_acid",
    "premating_protein_excess",
    "premating_feed_limit",
    "premating_feed_adlib",
    "premating_feed_limit_genetic",
    "premating_feed_limit_gut",
    "premating_feed_limit_protein",
    "premating_feed_limit_climate",
    "premating_feed_limit_stocking",
    "premating_feed_limit_pigs_per_pen",
    "premating_feed_limit_disease",
    "premating_feed_limit_phosphorous",
    "premating_feed_intake_limit",
    "very_cold_premating_sow",
    "cold_premating_sow",
    "very_hot_premating_sow",
    "hot_premating_sow",
    "spray_cooling_advantage_premating",
    "cold_sow_check",
    "cold_sow_intake_check",
    "hot_sow_intake_check",
    "piglet_energy_limit",
    "piglet_protein_limit",
    "piglet_protein_excess",
    "cold_piglet_check",
    "very_cold_piglet",
    "cold_piglet",
    "very_hot_piglet",
    "hot_piglet",
    "hotpiglet_intake_check",
    "luckylast",
};

// Both ends belong to the range, so In(5, 0, 5) is true.
bool In(int x, int lo, int hi) { return lo <= x && x <= hi; }

// Limits diet and pen codes to 40 bytes. A code of 40 is kept whole; one of 43 loses its last
// three.
std::string Cut40(std::string s) {
  if (s.size() > 40) s.resize(40);
  return s;
}

// Calls add once per row in table order, and does nothing when the table is not open. If add
// throws, the walk ends there and the exception goes on to the caller.
template <typename Add>
void EachRunRow(db::Table& runs, Add&& add) {
  if (!runs.Active()) return;
  for (runs.First(); !runs.Eof(); runs.Next()) {
    const int type = int(runs.FieldByName("RunType").AsInteger());
    const int row1 = int(runs.FieldByName("Row1").AsInteger());
    const int row2 = int(runs.FieldByName("Row2").AsInteger());
    // The three values are copied and the place is marked before add runs. Should add move the
    // cursor of this table, going back to the bookmark lets Next carry on from the right row;
    // otherwise rows could be skipped or repeated.
    const db::Bookmark at = runs.GetBookmark();
    add(type, row1, row2);
    runs.GotoBookmark(at);
  }
}

// Guards the lists, which are indexed by type without a check. A bad type is reported and its row
// left out, while the walk goes on with the next one. The 170 in the message is fixed text and has
// to follow kRunTypeCount.
bool ValidRunType(int type) {
  if (In(type, 0, kRunTypeCount - 1)) return true;
  dialogs::ShowMessage("RuleCodeGro.ValidGroRunType : Run type out of range at " + std::to_string(type) +
                       " valid range is 0 to 170");
  return false;
}

}  // namespace

std::string RunTypeName(int type) { return In(type, 0, kRunTypeCount - 1) ? kRunNames[type] : ""; }

// Pen is what remains after the two tests: 6, 87-94, 114-116, 134-136 and 157. A number outside
// 0..170 would come out as Pen as well, so AddRun and AddSowRun check the type first.
TRunClass RunClassOf(int type) {
  if (In(type, 0, 5) || In(type, 7, 86) || type == 170) return TRunClass::Diet;
  if (In(type, 95, 113) || In(type, 117, 133) || In(type, 137, 156) || In(type, 158, 169)) return TRunClass::SowDiet;
  return TRunClass::Pen;
}

// Moves the shared current row, so anything needed from the old row has to be read beforehand. An
// exception from the table is shown as a message and becomes false, which callers then handle like
// a missing day.
bool TGrowerDays::FindRow(int day) {
  try {
    if (!es_.Active()) return false;
    return es_.Locate("rrnday", {db::Variant(std::int64_t(day))});
  } catch (const std::exception& e) {
    dialogs::ShowMessage("FindRow : Cant find " + name_ + " record specified by " + std::to_string(day) + " Error is " +
                         e.what());
    return false;
  }
}

// Reads the row last made current and does not check which day that is, so a successful FindRow
// should come first. A closed or empty table gives 0, which can't be told from a stored 0.
double TGrowerDays::Real(const char* field) const {
  if (!es_.Active() || es_.IsEmpty()) return 0;
  return es_.FieldByName(field).AsFloat();
}

std::string TGrowerDays::Text(const char* field) const {
  if (!es_.Active() || es_.IsEmpty()) return "";
  return es_.FieldByName(field).AsString();
}

// Only the exact text "*" counts as set. A closed or empty table gives "" and so false.
bool TGrowerDays::Flag(const char* field) const { return Text(field) == "*"; }

// Leaves the table on the row it found, so a later Real or Text reads that day.
double TGrowerDays::RealAt(const char* field, int day) { return FindRow(day) ? Real(field) : -1; }

std::string TGrowerDays::TextAt(const char* field, int day) { return FindRow(day) ? Text(field) : "?"; }

// Starts from the row of day1 and steps forward, which relies on the rows being in ascending
// rrnday order. The cursor is left on the row that ended the walk, or at the end of the table.
double TGrowerDays::Extreme(const char* field, int day1, int day2, bool least) {
  // The start value lies far beyond ordinary readings, so the first row in range replaces it. It
  // comes back unchanged when no row was in range, for instance when day2 is before day1, so
  // callers need to allow for it.
  double best = least ? 9999999999.0 : -9999999999.0;
  if (!es_.Active()) return best;
  if (!FindRow(day1))
    dialogs::ShowMessage(std::string(least ? "cust.minof" : "cust.maxof") + " cant find first row " +
                         std::to_string(day1));
  while (!es_.Eof()) {
    const auto day = es_.FieldByName("rrnday").AsInteger();
    // The first day outside the range ends the walk. With 10..12 it stops at day 13; if day 10 was
    // missing and the current row lies outside the range, it stops at once.
    if (day < day1 || day > day2) break;
    const double x = es_.FieldByName(field).AsFloat();
    if (least ? x < best : x > best) best = x;
    es_.Next();
  }
  return best;
}

double TGrowerDays::minof(const char* field, int day1, int day2) { return Extreme(field, day1, day2, true); }
double TGrowerDays::maxof(const char* field, int day1, int day2) { return Extreme(field, day1, day2, false); }

// Empties each list but keeps the array, so operator[] still works for types 0..170.
void TRunLists::Clear() {
  for (auto& l : lists_) l.clear();
}

// Stores the run even when its day rows are missing: Row1, Row2, type and class are set in any
// case, and the fields not read keep 0, false or empty. The overlap functions need no more than
// the rows, so such a run still counts there.
void TRunLists::AddRun(int type, int row1, int row2, TGrowerDays& days) {
  if (!ValidRunType(type)) return;
  TRun r;
  // The check above has limited type to 0..170, so it fits in eight bits.
  r.RunType = std::uint8_t(type);
  r.Class = RunClassOf(type);
  r.Row1 = row1;
  r.Row2 = row2;
  if (r.Class == TRunClass::Diet) {
    if (days.FindRow(row1)) {
      r.LW1 = days.Real("lwt_1");
      r.Diet1 = Cut40(days.Text("fdcode"));
      r.Age1 = int(days.Real("raged"));
      r.Methionine1 = days.Real("mety_percent_1");
      r.GeneticLimit1 = days.Flag("lmtlmt_1");
      r.NDF1 = days.Real("ndfp_1");
      r.MERatioL1 = days.Real("meratl_percent");
      r.DE1 = days.Real("dekj_1");
      r.IntakeOffered1 = days.Real("dmipof_1");
      // The values of row1 are all taken by now, since this call moves the current row. The same
      // field names then give the values at the other end: lwt_1 was read into LW1 and is now read
      // into LW2.
      if (days.FindRow(row2)) {
        r.LW2 = days.Real("lwt_1");
        r.Diet2 = Cut40(days.Text("fdcode"));
        r.Methionine2 = days.Real("mety_percent_1");
      } else {
        dialogs::ShowMessage("Rulecodegro : Could not find Row2 in expert system output table row2=" +
                             std::to_string(row2) + " run type =" + RunTypeName(type));
      }
    }
  } else if (r.Class == TRunClass::Pen) {
    if (days.FindRow(row1)) {
      r.LW1 = days.Real("lwt_1");
      r.Pen1 = Cut40(days.Text("rpencod"));
      r.Floor = days.Text("rfloor");
      r.PigsInPen = days.Real("rnpigs");
      r.MERatioG = days.Real("meratg_percent");
      r.Wind = days.Real("wndave");
      r.TMax = days.Real("tmax");
      r.NDF = days.Real("ndfp_1");
      r.CP = days.Real("cpdf_1");
      r.DMIntake = days.Real("dmip_1");
      r.AADeg = days.Real("aadeg_21");
      r.RHMean = days.Real("rhmean");
      r.Lipid = days.Real("lipp_1");
      // A missing second row passes without a message here, unlike for a diet run; LW2 stays 0 and
      // Pen2 empty.
      if (days.FindRow(row2)) {
        r.LW2 = days.Real("lwt_1");
        r.Pen2 = Cut40(days.Text("rpencod"));
      }
    }
  }
  // Sow runs are read by the sow expert from its own day rows.
  lists_[std::size_t(type)].push_back(std::move(r));
}

// The lists are emptied before the table is looked at, so a closed runs table leaves them empty
// and not with the runs of an earlier analysis.
void TRunLists::ReadRuns(db::Table& runs, TGrowerDays& days) {
  Clear();
  EachRunRow(runs, [&](int type, int row1, int row2) { AddRun(type, row1, row2, days); });
}

void TRunLists::ReadSowRuns(db::Table& runs, TGrowerDays& growerDays, TGrowerDays& sowDays) {
  Clear();
  EachRunRow(runs, [&](int type, int row1, int row2) { AddSowRun(type, row1, row2, growerDays, sowDays); });
}

// Decides which day rows a run is read from. The type is checked first, so a bad one is reported
// once and never reaches AddRun.
void TRunLists::AddSowRun(int type, int row1, int row2, TGrowerDays& growerDays, TGrowerDays& days) {
  if (!ValidRunType(type)) return;
  // Sow diet types and the pen types 114-116, 134-136 and 157 are read from the sow's rows; the
  // rest go to AddRun with the grower's. So 88, "cold_pig", is read from growerDays, and 115,
  // "hot_pregnant_sow", from the sow's rows. The latter keeps class Pen although its pen fields
  // stay unfilled.
  if (RunClassOf(type) != TRunClass::SowDiet && !In(type, 114, 116) && !In(type, 134, 136) && type != 157) {
    AddRun(type, row1, row2, growerDays);
    return;
  }
  TRun r;
  r.RunType = std::uint8_t(type);
  r.Class = RunClassOf(type);
  r.Row1 = row1;
  r.Row2 = row2;
  if (days.FindRow(row1)) {
    r.LW1 = days.Real("lwt_1");
    r.Diet1 = Cut40(days.Text("fdcode"));
    r.Parity = int(days.Real("parity"));
    r.RepStatus = days.Text("vrepst");
    r.Day1 = int(days.Real("rday"));
    // The limit flags describe the first day of the run only. The numbers do not follow the order
    // of the fields: 9 is phosphorus, 8 is disease, and 7 is not read here.
    r.LimGenetic = days.Flag("lmtlmt_1");
    r.LimGut = days.Flag("lmtlmt_2");
    r.LimProtein = days.Flag("lmtlmt_3");
    r.LimClimate = days.Flag("lmtlmt_4");
    r.LimStocking = days.Flag("lmtlmt_5");
    r.LimPigsPerPen = days.Flag("lmtlmt_6");
    r.LimPhosphorus = days.Flag("lmtlmt_9");
    r.LimDisease = days.Flag("lmtlmt_8");
    if (days.FindRow(row2)) {
      r.LW2 = days.Real("lwt_1");
      r.Diet2 = Cut40(days.Text("fdcode"));
      r.Day2 = int(days.Real("rday"));
    } else {
      dialogs::ShowMessage("Rulecodesow : Could not find Row2 in sow expert system output table=" +
                           std::to_string(row2));
    }
  } else {
    dialogs::ShowMessage("Rulecodegro : Could not find Row1 in sow expert system output table=" + std::to_string(row1));
  }
  // Reached whether or not the rows were found, so the message does not mean that the run was
  // dropped.
  lists_[std::size_t(type)].push_back(std::move(r));
}

// False for an empty list. Runs read from the grower's rows keep Parity 0.
bool HasSowRunAtParity(const TRunList& list, int parity) {
  return std::any_of(list.begin(), list.end(), [&](const TRun& r) { return r.Parity == parity; });
}

bool HasSowRunAtParityRows(const TRunList& list, int parity, int row1, int row2) {
  return std::any_of(list.begin(), list.end(),
                     [&](const TRun& r) { return r.Parity == parity && r.Row1 == row1 && r.Row2 == row2; });
}

// The order of this array is the priority: with both protein and disease set, the answer is
// "protein". Moving an entry changes the text for runs with several limits.
std::string LimitingFactorText(const TRun& r, const std::string& text) {
  const std::pair<bool, const char*> limits[] = {{r.LimGenetic, "genetic limit"},
                                                 {r.LimGut, "gut capacity"},
                                                 {r.LimProtein, "protein"},
                                                 {r.LimClimate, "climatic conditions"},
                                                 {r.LimStocking, "stocking density"},
                                                 {r.LimPigsPerPen, "pigs per pen limit"},
                                                 {r.LimPhosphorus, "phosphorous supply"},
                                                 {r.LimDisease, "disease"}};
  for (const auto& [set, name] : limits)
    if (set) return name;
  return text;
}

// Counts the steps between the shared ends, not the days: 1..10 and 5..20 give lo 5, hi 10 and 5.
// Spans that meet on a single day, such as 1..5 and 5..9, give 0 like spans that never meet. Both
// ends are set even without a shared day, when lo is greater than hi.
int Overlap(int a1, int a2, int b1, int b2, int& lo, int& hi) {
  lo = std::max(a1, b1);
  hi = std::min(a2, b2);
  return hi >= lo ? hi - lo : 0;
}

int BestOverlap(int d1, int d2, const TRunList& list, int& index, int& lo, int& hi) {
  index = lo = hi = 0;
  int best = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    int l = 0, h = 0;
    const int o = Overlap(d1, d2, list[i].Row1, list[i].Row2, l, h);
    // The strict test keeps the first of equal runs and never picks one with overlap 0. For days
    // 10..20 against 1..12, 15..30 and 5..15 the overlaps are 2, 5 and 5, so index is 1 with span
    // 15..20. An index of 0 may mean the first run or none, so look at the returned length before
    // using it.
    if (o > best) {
      best = o;
      index = int(i);
      lo = l;
      hi = h;
    }
  }
  return best;
}

int MaxOverlap(int d1, int d2, const TRunList& list) {
  int index = 0, lo = 0, hi = 0;
  return BestOverlap(d1, d2, list, index, lo, hi);
}

int BestOverlap(const TRun& run, const TRunList& list, int& index, int& lo, int& hi) {
  return BestOverlap(run.Row1, run.Row2, list, index, lo, hi);
}

int MaxOverlap(const TRun& run, const TRunList& list) { return MaxOverlap(run.Row1, run.Row2, list); }

// True for an empty list, and also when the run shares just one day with another, because Overlap
// gives 0 for that.
bool NoOverlap(const TRun& run, const TRunList& list) { return MaxOverlap(run, list) < 1; }

}  // namespace expert
