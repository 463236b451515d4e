/*
 * Runs the sow expert's three reports: observations, recommendations and precision. Each entry
 * point loads the simulation and its typed runs of days, works through its rules, then keeps and
 * records the report and empties the runs. Observation rules note what they found in Fired,
 * SowDietFacts and the weaning weight lists, and the recommendation rules read these, so the
 * observation rules must run first in the same session. An adopted recommendation sets a shared
 * flag that makes later groups of rules drop out.
 */
#include "frontend/expert/rules/sow.h"

#include <algorithm>
#include <cmath>

#include "frontend/expert/rules/grower.h"
#include "frontend/expert/rules/growerdata.h"
#include "frontend/expert/rules/growerscreens.h"
#include "frontend/expert/rules/sowscreens.h"
#include "frontend/expert/rules/text.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace expert {

TSowExpert::TSowExpert(TScreenCalls& calls, TSowTables tables, TReportRecord& record)
    : calls_(calls),
      t_(tables),
      record_(record),
      growerDays_(tables.es),
      sowDays_(tables.essow, "essow.db"),
      pigletDays_(tables.espiglet, "espiglet.db") {}

// ---- Entries

void TSowExpert::StartSowExpert() {
  calls_.ExpertKind = kSowExpert;
  Sim = ReadCurrentSim(t_.currsim);
  db::Table simulations("pxwdata", "simulations.db");
  simulations.Open();
  // A simulation that is not found is reported, but the runs are still read and the report goes
  // on.
  if (!simulations.Locate("Simnum", {db::Variant(Sim.SimNum)}))
    dialogs::ShowMessage("CurrSimulation : findcurrentsimulation Unable to find " + Sim.DataSet + " in simulations.db");
  Runs.ReadSowRuns(t_.runs, growerDays_, sowDays_);
}

// Link returns pointers into Runs, so none of them may be kept past this call.
void TSowExpert::EndSowExpert() { Runs.Clear(); }

void TSowExpert::RunSowObservations() {
  calls_.ScreenType = 1;
  calls_.Display().SetCaption("Porvex Strategies Wizard Observations");
  StartSowExpert();
  SowObservationPass();
  calls_.Display().KeepReport(TReportKind::Observations);
  record_.Record(TReportKind::Observations, Sim.SimNum, kSowExpert);
  EndSowExpert();
}

void TSowExpert::RunSowRecommendations() {
  calls_.ScreenType = 2;
  calls_.Display().SetCaption("Porvex Strategies Wizard Recommendations");
  StartSowExpert();
  // Calls the rules directly and not SowObservationPass, because that empties the entry lists the
  // recommendations are about to read.
  RunSowObservationRules();
  RunSowRecommendationRules();
  calls_.Display().KeepReport(TReportKind::Recommendations);
  record_.Record(TReportKind::Recommendations, Sim.SimNum, kSowExpert);
  EndSowExpert();
}

void TSowExpert::RunSowPrecision(int value) {
  calls_.ScreenType = 0;
  calls_.Display().SetCaption("Porvex Precision Wizard");
  StartSowExpert();
  SowPrecisionScreens(value);
  calls_.Display().KeepReport(TReportKind::Precision);
  record_.Record(TReportKind::Precision, Sim.SimNum, kSowExpert);
  EndSowExpert();
}

// Resets what the last analysis left and reads this one's data. The rules add to Fired and
// SowDietFacts, so entries not cleared here would carry over into the new report.
bool TSowExpert::StartSowAnalysis() {
  AnyObservationMade = false;
  Fired.clear();
  SowDietFacts = {};
  LowWeaningWtEntries.clear(), LowWeaningWtParities.clear();
  HighWeaningWtEntries.clear(), HighWeaningWtParities.clear();
  calls_.ClearAllObs();
  calls_.NavRequest = 1;  // a Skip that ended the last analysis ends nothing of this one
  Sim = ReadCurrentSim(t_.currsim);
  Run = ReadSowRun(t_.b1es, t_.b2es, t_.b3es, t_.espiglet);
  Factors.Read(t_.factor, Sim.Allp6pIsS());
  return true;
}

// ---- Helpers of the rules

const TRun* TSowExpert::Link(const TRun& r, int u, int days) const {
  // Finds the run of type u that overlaps r best and returns it if the overlap is more than the
  // given days; an overlap equal to days gives null. The index is used only after that test has
  // passed.
  int index = 0, lo = 0, hi = 0;
  return BestOverlap(r, Runs[u], index, lo, hi) > days ? &Runs[u][std::size_t(index)] : nullptr;
}

// Returns false, with wt untouched, when the parity is out of range or has no b3 data. The range
// test must come first because it guards the array index.
bool TSowExpert::WeaningWt(const TRun& r, double& wt) const {
  if (!ParityInRange(r.Parity) || !Run.parity[std::size_t(r.Parity)].InB3) return false;
  wt = Run.parity[std::size_t(r.Parity)].WtAfterWeaning;
  return true;
}

bool TSowExpert::WeaningBelow(const TRun& r) const {
  double wt = 0;
  return WeaningWt(r, wt) && wt < kLowWeaningWt;
}

// Not the opposite of WeaningBelow: a parity without a known weight fails both, so it appears
// under neither of a pair of light and not-light rules. A weight of exactly kLowWeaningWt counts
// here.
bool TSowExpert::WeaningAtLeast(const TRun& r) const {
  double wt = 0;
  return WeaningWt(r, wt) && wt >= kLowWeaningWt;
}

namespace {

TValue Int(std::int64_t n) { return TValue::Whole(n); }
// Infinite and not-a-number results are shown as a dash.
TValue Num(double x) { return std::isfinite(x) ? TValue::Real(x) : TValue::Text("-"); }
TValue Txt(const std::string& s) { return TValue::Text(s); }
TValue Unit(const char* unitClass, double x) { return TValue::Text(UnitText(unitClass, x)); }
TValue Label(const char* unitClass) { return TValue::Label(unitClass); }

// Builds the values of a row screen in a fixed order: parity and days, then the diet from a count
// of 4, then the limiting factor from 5. A count of 3 leaves the diet out.
TValues RunValues(const TRun& r, int count) {
  TValues v{Int(r.Parity), Int(r.Day1), Int(r.Day2)};
  if (count >= 4) v.push_back(Txt(r.Diet1));
  if (count >= 5) v.push_back(Txt(LimitingFactorText(r)));
  return v;
}

TValues FactValues(const TSowDietFact& e, bool diet) {
  TValues v{Int(e.Parity), Int(e.Day1), Int(e.Day2)};
  if (diet) v.push_back(Txt(e.Diet));
  return v;
}

}  // namespace

// ---- Observations

void TSowExpert::SowObservationPass() {
  RunSowObservationRules();
  // An observations report has no further use for the entries. Fired and AnyObservationMade are
  // left standing.
  SowDietFacts = {};
  LowWeaningWtEntries.clear(), LowWeaningWtParities.clear();
  HighWeaningWtEntries.clear(), HighWeaningWtParities.clear();
}

void TSowExpert::RunSowObservationRules() {
  calls_.NavRequest = 1;
  // The answers are needed before any rule runs: SaveSowProfile takes its criterion from them and
  // the first table step its temperature limits.
  if (!ReadAsks(t_.answers, Asks)) {
    dialogs::ShowMessage("error reading sowexpert.db");
    return;
  }
  calls_.ScreenSet = kObservationSet;
  StartSowAnalysis();
  // The table must be selected before the first screen is loaded, which happens as early as
  // SaveSowProfile.
  calls_.Tables().SelectESScreenTbl("esb1.db");
  calls_.DefineReportHeader();
  SaveSowProfile();
  ObservationRules();
}

// Runs the rules in rising order of screen code, which is why the three table steps are spread
// among the list rules. Each list rule gets a chooser that takes a run and returns the run to
// report, or null to pass over it.
void TSowExpert::ObservationRules() {
  TableRules(1);

  auto self = [](const TRun& r) { return &r; };
  // Reports the run itself; the overlap with type u is just a condition. This differs from chain,
  // which reports the run it ends on.
  auto over = [this](int u) { return [this, u](const TRun& r) { return Overlaps(r, u) ? &r : nullptr; }; };
  // Follows best overlaps from type to type and returns the last run reached, or null as soon as
  // one link fails. The copied initializer_list still refers to the array made from the braces,
  // which lives until the end of the full expression. The chooser must therefore be used inside
  // the ListRule call that creates it, not stored for later.
  auto chain = [this](std::initializer_list<int> links) {
    return [this, links](const TRun& r) {
      const TRun* at = &r;
      for (int u : links)
        if (!(at = Link(*at, u))) return static_cast<const TRun*>(nullptr);
      return at;
    };
  };
  // A weight equal to kHighWeaningWt is not heavy, and neither is an unknown one.
  auto heavy = [this](const TRun& r) {
    double wt = 0;
    return WeaningWt(r, wt) && wt > kHighWeaningWt ? &r : nullptr;
  };
  auto lightAnd = [this](int u) {
    return [this, u](const TRun& r) { return Overlaps(r, u) && WeaningBelow(r) ? &r : nullptr; };
  };
  auto notLightAnd = [this](int u) {
    return [this, u](const TRun& r) { return Overlaps(r, u) && WeaningAtLeast(r) ? &r : nullptr; };
  };
  auto light = [this](const TRun& r) { return WeaningBelow(r) ? &r : nullptr; };

  ListRule("OBS01600", "OBS01600", 96, 0, 4, false, over(101));
  // For a run of type 96 this takes its best overlapping run of type 102, then the run of type 111
  // that best overlaps that one. The days and diet shown, and kept in list 1, are those of the
  // type 111 run.
  ListRule("OBS01700", "OBS01700", 96, 1, 5, false, chain({102, 111}));
  ListRule("OBS01800", "OBS01800", 99, 2, 4, false, self);
  ListRule("OBS01900", "OBS01900", 98, 3, 4, false, self);
  ListRule("OBS11000", "OBS11000", 100, 4, 4, true, self);
  ListRule("OBS11100", "OBS11100", 97, 5, 4, true, heavy);
  ListRule("OBS11200", "OBS11200", 112, 6, 4, true, self);
  ListRule("OBS11300", "OBS11300", 113, 7, 4, true, self);
  ListRule("OBS11400", "OBS11400", 114, 8, 4, true, over(160));
  ListRule("OBS11600", "OBS11600", 115, 9, 4, true, over(160));
  ListRule("OBS11900", "OBS11900", 117, 10, 4, false, chain({118, 123}));
  ListRule("OBS12000", "OBS12000", 117, 11, 5, false, chain({118, 124, 131}));
  ListRule("OBS12100", "OBS12100", 117, 12, 4, false, chain({119}));
  ListRule("OBS12200", "OBS12200", 121, 13, 4, false, self);
  ListRule("OBS12300", "OBS12300", 122, 14, 4, true, self);
  ListRule("OBS12400", "OBS12400", 120, 15, 4, true, heavy);
  ListRule("OBS12500", "OBS12500", 132, 16, 4, true, self);
  ListRule("OBS12600", "OBS12600", 133, 17, 4, true, self);
  ListRule("OBS12700", "OBS12700", 134, 18, 4, false, chain({160}));
  ListRule("OBS12830", "OBS12830", 135, 19, 4, false, chain({160}));
  ListRule("OBS13000", "OBS13100", 137, 20, 4, false, lightAnd(142));
  // Tests and link all start from the type 137 run, but the type 152 run is the one reported. A
  // chain would not do, as it would look for type 152 from the linked run.
  ListRule("OBS13200", "OBS13200", 137, 21, 5, false, [this](const TRun& r) -> const TRun* {
    if (!Overlaps(r, 143) || !WeaningBelow(r)) return nullptr;
    return Link(r, 152);
  });
  TableRules(2);
  ListRule("OBS13500", "OBS13600", 139, 22, 4, false, light);
  ListRule("OBS13700", "OBS13800", 141, 23, 4, false, self);
  ListRule("OBS13900", "OBS14000", 140, 24, 4, true, self);
  ListRule("OBS14100", "OBS14200", 153, 25, 4, true, self);
  ListRule("OBS14300", "OBS14400", 154, 26, 4, true, self);
  ListRule("OBS14500", "OBS14600", 155, 27, 4, false, lightAnd(160));
  // With list -1 no entries are kept, so the rule fires on whether it appended a row in this call.
  ListRule("OBS14700", "OBS14800", 155, -1, 4, true, notLightAnd(160));
  // Shares list 27 with OBS14500, as the next pairs of rules share lists 28 and 29. The
  // recommendations that read these lists accept either code of the pair.
  ListRule("OBS15100", "OBS15150", 156, 27, 4, false, lightAnd(160));
  ListRule("OBS15200", "OBS15300", 156, -1, 4, true, notLightAnd(160));
  ListRule("OBS15400", "OBS15400", 117, -1, 4, false, over(161));
  ListRule("OBS15500", "OBS15500", 119, -1, 4, true, over(162));
  ListRule("OBS15600", "OBS15600", 163, -1, 4, false, self);
  ListRule("OBS15601", "OBS15601", 165, 28, 4, true, self);
  ListRule("OBS15700", "OBS15700", 166, 28, 3, true, self);
  ListRule("OBS15800", "OBS15800", 167, 29, 3, true, over(169));
  ListRule("OBS16000", "OBS16000", 168, 29, 3, true, over(169));
  TableRules(3);
}

void TSowExpert::ListRule(const char* s, const char* a, int type, int list, int values, bool closeC,
                          const TChooser& choose) {
  // Screens are loaded under the scoped code, while Fired always receives s. Later RuleFired tests
  // therefore need to know just the one code.
  const std::string code = Scoped(s, a);
  // Loaded before the loop because the rows are appended to it; if the rule does not fire, it
  // returns without showing the screen.
  calls_.LoadScreen(code + "A");
  bool appended = false;
  for (const TRun& r : Runs[type]) {
    const TRun* chosen = choose(r);
    if (!chosen) continue;
    if (list >= 0) SowDietFacts[std::size_t(list)].Add(*chosen, chosen->Parity, chosen->Day1, chosen->Day2);
    calls_.AppendObsScreen(code + "B", RunValues(*chosen, values));
    appended = true;
  }
  const bool fired = list >= 0 ? SowDietFacts[std::size_t(list)].NotEmpty() : appended;
  if (!fired) return;
  Fired.insert(s);
  if (closeC)
    calls_.AppendAndShowObs(code + "C");
  else
    calls_.ShowCurrentObs();
  AnyObservationMade = true;
}

// Collects the parities whose weight after weaning is below the low limit or, with low false,
// above the high one. A weight on either limit is in neither list. The two vectors run in
// parallel, and both are cleared first, so an empty list later means that no parity qualified.
void TSowExpert::ParityListRule(const char* code, std::vector<double>& entries, std::vector<int>& parities, bool low) {
  entries.clear();
  parities.clear();
  for (int p = FirstParity(); p <= LastParity(); ++p) {
    const TSowParityRun& r = Run.parity[std::size_t(p)];
    if (!r.InB3) continue;
    if (low ? r.WtAfterWeaning < kLowWeaningWt : r.WtAfterWeaning > kHighWeaningWt) {
      entries.push_back(r.WtAfterWeaning);
      parities.push_back(p);
    }
  }
  if (parities.empty()) return;
  const std::string c = code;
  // The low screen names the 150 kg target in its heading, so it takes a value and a unit label;
  // the high one takes none.
  if (low)
    calls_.LoadScreen(c + "A", {Unit("kg2", 150), Label("kg1")});
  else
    calls_.LoadScreen(c + "A");
  calls_.AppendObsScreen(c + "B", {Txt(ParityListText(parities))});
  calls_.ShowCurrentObs();
  Fired.insert(c);
  AnyObservationMade = true;
}

// Holds the rules that read tables and not typed runs. It is split into steps so that
// ObservationRules can place each part at its turn in the screen order.
void TSowExpert::TableRules(int step) {
  const bool sRun = SRun(), aRun = Sim.Allp6pIsA();
  const auto& rows = Factors.Rows();
  // A factor above its limit in some row: the rule's screens name the highest parity of the run.
  auto factorRule = [&](const char* code, double limit, double TFactorRow::*field, bool single, TValue shown) {
    // Protects the front and back calls below, which need at least one row.
    if (rows.empty()) return;
    if (single) {
      // A single-parity rule looks at the first row alone. The test is strict in both forms: with
      // a limit of 5, a value of 5 does not fire and 5.1 does.
      if (rows.front().*field > limit) {
        Fired.insert(code);
        calls_.observe(std::string(code) + "A", {shown});
        AnyObservationMade = true;
      }
      return;
    }
    if (std::none_of(rows.begin(), rows.end(), [&](const TFactorRow& r) { return r.*field > limit; })) return;
    Fired.insert(code);
    calls_.LoadScreen(std::string(code) + "A", {shown});
    calls_.AppendObsScreen(std::string(code) + "B", {Int(rows.back().parity)});
    calls_.ShowCurrentObs();
    AnyObservationMade = true;
  };
  switch (step) {
    case 1: {
      if (!Sim.SimClimateIsY()) {
        // True as soon as one row has its lower bound above min or its upper bound below max. With
        // limits 10 and 25, a row of 12 to 30 counts because 12 is above 10, while a row of 8 to
        // 30 does not. A table that is not open counts as having no such row.
        auto any = [](db::Table& t, const char* lower, const char* upper, double min, double max) {
          if (!t.Active()) return false;
          for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName(lower).AsFloat() > min || t.FieldByName(upper).AsFloat() < max) return true;
          return false;
        };
        if (any(t_.b2es, "lctm_1", "evpctm_1", Asks.Min_temp_dry_sow, Asks.Max_temp_dry_sow) ||
            any(t_.b3es, "lctm_1", "evpctm_1", Asks.Min_temp_far, Asks.Max_temp_far) ||
            any(t_.espiglet, "lctm_2", "evpctm_2", Asks.Min_temp_far, Asks.Max_temp_far)) {
          Fired.insert("OBS01200");
          calls_.observe("OBS01200");
          AnyObservationMade = true;
        }
      }
      ParityListRule("OBS01350", LowWeaningWtEntries, LowWeaningWtParities, true);
      // The A and S forms of a rule use different codes, so at the recommendations OBS01400 and
      // OBS01550 stand for the A form alone.
      if (aRun) factorRule("OBS01400", 0.1, &TFactorRow::misscn, false, Num(0.1));
      if (sRun) factorRule("OBS01500", 0.1, &TFactorRow::misscn, true, Num(0.1));
      if (aRun) factorRule("OBS01550", 5, &TFactorRow::sbirth, false, Int(5));
      if (sRun) factorRule("OBS01560", 5, &TFactorRow::sbirth, true, Int(5));
      if (aRun) factorRule("OBS01561", 10, &TFactorRow::pwmort, false, Int(10));
      break;
    }
    case 2: ParityListRule("OBS13400", HighWeaningWtEntries, HighWeaningWtParities, false); break;
    case 3: {
      const std::vector<TPigletDeath> deaths = ReadPigletDeaths(t_.pglded);
      // Without deaths the rule stays silent, and GroupSix then leaves out its screens on causes
      // of death.
      if (deaths.empty()) break;
      calls_.LoadScreen("OBS17620A");
      for (const TPigletDeath& d : deaths)
        calls_.AppendObsScreen("OBS17620B", {Int(d.parity), Int(d.Raged), Txt(d.Reason)});
      calls_.ShowCurrentObs();
      Fired.insert("OBS17620");
      AnyObservationMade = true;
      break;
    }
    default: break;
  }
}

// Works out the sow's yearly productivity, saves it for the comparison in GroupSix and shows it.
// With 10 and 11 piglets weaned over farrowing intervals of 145 and 147 days, the yearly figure is
// 21 / (292 / 365) = 26.25. If 1050 kg of feed was eaten, the figure per tonne is 26.25 / 1.05 =
// 25.
void TSowExpert::SaveSowProfile() {
  int n = 0;
  double W = 0, F = 0, M = 0;
  if (t_.b1es.Active())
    for (t_.b1es.First(); !t_.b1es.Eof(); t_.b1es.Next()) {
      ++n;
      const double weaned = t_.b1es.FieldByName("rlsize").AsFloat();
      W += weaned;
      F += t_.b1es.FieldByName("farint").AsFloat();
      M += weaned * t_.b1es.FieldByName("rwenwt").AsFloat();
    }
  double I = 0;
  if (t_.essow.Active() && !t_.essow.IsEmpty()) {
    // The feed eaten is taken from the last row alone and nothing is summed, so the column has to
    // hold a running total.
    t_.essow.Last();
    I = t_.essow.FieldByName("tcdmip_1").AsFloat();
  }
  // Criteria 0 and 1 count piglets weaned, 2 and 3 the weight weaned; 1 and 3 also divide by feed.
  // The screens chosen below follow the same numbering.
  const int criterion = CriterionIndex(Asks.Criterion);
  const bool perTonne = criterion == 1 || criterion == 3;
  const double weaned = criterion >= 2 ? M : W;
  double perYear = 0, productivity = 0;
  // The division by feed is tried only for a per-tonne criterion and after the yearly figure has
  // succeeded. On failure nothing is saved or shown, so no meaningless figure enters the later
  // comparison.
  if (!Divide(weaned, F / 365, perYear) || (perTonne && !Divide(perYear, I / 1000, productivity))) {
    dialogs::ShowMessage(
        F == 0 ? "The sow's productivity is not worked out: the run's farrowing intervals add up to 0 days"
               : "The sow's productivity per tonne of feed is not worked out: the run records no feed eaten");
    return;
  }
  if (!perTonne) productivity = perYear;
  SaveLastProfSow(t_.lastprof, Sim, n, productivity);
  switch (criterion) {
    case 0: calls_.observe("OBS01120", {Num(W), Int(n), Num(productivity)}); break;
    case 1: calls_.observe("OBS01125", {Num(W), Int(n), Num(I), Num(productivity)}); break;
    case 2: calls_.observe("OBS01140", {Num(W), Int(n), Num(M), Num(productivity)}); break;
    default: calls_.observe("OBS01145", {Num(W), Int(n), Num(M), Num(I), Num(productivity)}); break;
  }
}

// ---- Recommendations

void TSowExpert::Adopted(bool tell) {
  // Just sets the flag. The rules of the running group carry on unless they test it themselves.
  if (tell) dialogs::ShowMessage("setting skip to task 6 = true");
  SkipRemainingRecommendations = true;
}

// Puts the recommendation groups in order, each one reading what the observation rules left
// behind. Adopting a recommendation stops the diet, climate and piglet groups that follow, while
// GroupSix runs in every case.
void TSowExpert::RunSowRecommendationRules() {
  calls_.NavRequest = 1;
  calls_.ScreenSet = kRecommendationSet;
  calls_.Tables().SelectESScreenTbl("esb2.db");
  calls_.ClearAllObs();
  calls_.DefineReportHeader();
  // The diet specs hooks may be unset, so each is tested before it is called. Old requests are
  // cleared first so that the question at the end concerns this run's requests.
  if (DietSpecs().ClearDietSpecs) DietSpecs().ClearDietSpecs();
  FinishedFacts.Clear();
  SkipRemainingRecommendations = false;
  GroupZero();
  // Adopting the climate change leaves out GroupOne alone; the skip flag stays false, so the later
  // groups still run.
  if (!ClimateAdopted) GroupOne();
  if (!SkipRemainingRecommendations) DietChangeRules();
  if (!SkipRemainingRecommendations) ClimateRules();
  if (!SkipRemainingRecommendations) PigletRules();
  GroupSix();
  // The entry lists can go only now, since every group above may read them.
  FinishedFacts.Clear();
  SowDietFacts = {};
  LowWeaningWtEntries.clear(), LowWeaningWtParities.clear();
  HighWeaningWtEntries.clear(), HighWeaningWtParities.clear();
  if (DietSpecs().DietsRequested && DietSpecs().DietsRequested())
    dialogs::ShowMessage("Please proceed to diet specs screen to generate the new diets requested");
}

void TSowExpert::GroupZero() {
  ClimateAdopted = false;
  if (RuleFired("OBS01200")) ClimateAdopted = calls_.recommends("REC002100") == kAdopt;
  if (RuleFired("OBS01400")) calls_.observe("REC002200");
  if (RuleFired("OBS01550")) calls_.observe("REC002300");
  // OBS15601 decides between two recommendations on the same finding, so exactly one of them
  // appears when OBS01561 has fired.
  if (RuleFired("OBS01561") && RuleFired("OBS15601")) calls_.observe("REC002400");
  if (RuleFired("OBS01561") && !RuleFired("OBS15601")) calls_.observe("REC002500");
}

void TSowExpert::GroupOne() {
  // Remembers which screens of this group came up, so that a later rule on the same subject can
  // hold back.
  std::set<std::string> shown;
  // A screen per entry of a list; the question asks about them all.
  auto rule = [&](const char* code, bool when, int list, const TValues& head,
                  const std::function<bool(const TSowDietFact&, TValues&)>& line) {
    if (!when) return;
    const std::string c = code;
    calls_.LoadScreen(c + "A", head);
    if (list >= 0)
      for (const TSowDietFact& e : SowDietFacts[std::size_t(list)].Facts()) {
        TValues v;
        // An entry whose line function returns false is left off the screen, but the question is
        // still asked about the rest.
        if (line(e, v)) calls_.AppendObsScreen(c + "B", v);
      }
    shown.insert(c);
    // Adopting sets the flag for the groups after this one; the remaining rules of this group
    // still run.
    if (calls_.recommends() == kAdopt) Adopted(false);
  };
  // Offered intake as a share of what the sow needed, at the two rows.
  auto intakes = [&](const char* code, bool lastRow) {
    return [this, code, lastRow](const TSowDietFact& e, TValues& v) {
      double i1 = 0, i2 = 0;
      // With lastRow false, the second reading is taken one row before the end: an entry on rows
      // 40 to 45 is read at 40 and 44.
      const int row2 = lastRow ? e.Row2 : e.Row2 - 1;
      // Scales the intake up to the full need: 2 offered at a ratio of 80 percent gives 200 / 80 =
      // 2.5. A ratio of 0 at either row leaves the entry out with a message.
      if (!Divide(SowAt("dmipof_1", e.Row1) * 100, SowAt("meratg_percent", e.Row1), i1) ||
          !Divide(SowAt("dmipof_1", row2) * 100, SowAt("meratg_percent", row2), i2)) {
        dialogs::ShowMessage(std::string(code) + " : parity " + std::to_string(e.Parity) +
                             " left out, the sow's energy ratio is 0 at its rows");
        return false;
      }
      v = FactValues(e, true);
      v.push_back(Num(i1));
      v.push_back(Num(i2));
      return true;
    };
  };
  auto energy = [this](bool pigletFeed) {
    return [this, pigletFeed](const TSowDietFact& e, TValues& v) {
      v = FactValues(e, false);
      // The entry's values are built without the diet so that the feed's name can take its place,
      // be it the piglet feed or the sow's diet.
      v.push_back(Txt(pigletFeed ? PigletFeedAt(e.Row1) : e.Diet));
      // Takes the energy at the first row plus the larger shortfall of the two end rows: 13 with
      // 0.4 and 0.7 gives 13.7. The rows between are not looked at.
      const double de = SowAt("dekj_1", e.Row1) + std::max(SowAt("ddekjg", e.Row2), SowAt("ddekjg", e.Row1));
      v.push_back(Unit("MJ/kg", de));
      return true;
    };
  };
  auto pigletFeed = [this](const TSowDietFact& e, TValues& v) {
    v = FactValues(e, false);
    v.push_back(Txt(PigletFeedAt(e.Row1)));
    return true;
  };
  // The intake that would bring her to 150 kg at weaning.
  auto toTarget = [this](const char* code) {
    return [this, code](const TSowDietFact& e, TValues& v) {
      double n1 = 0, n2 = 0, wt = 0;
      // Must be tested before the weight is read, as it guards the array index.
      const bool known = ParityInRange(e.Parity) && Run.parity[std::size_t(e.Parity)].InB3;
      if (known) wt = Run.parity[std::size_t(e.Parity)].WtAfterWeaning;
      // Scales the intake by 150 over her weight after weaning: 3 at 200 kg gives 450 / 200 =
      // 2.25. An unknown weight, like a division that fails, leaves the entry out with a message.
      if (!known || !Divide(SowAt("dmipof_1", e.Row1) * 150, wt, n1) ||
          !Divide(SowAt("dmipof_1", e.Row2 - 1) * 150, wt, n2)) {
        dialogs::ShowMessage(std::string(code) + " : parity " + std::to_string(e.Parity) +
                             " left out, the run has no weight after weaning for it");
        return false;
      }
      v = FactValues(e, true);
      v.push_back(Num(n1));
      v.push_back(Num(n2));
      return true;
    };
  };
  rule("REC002700", RuleFired("OBS01600"), 0, {}, intakes("REC002700", false));
  rule("REC002800", RuleFired("OBS11900"), 10, {}, intakes("REC002800", true));
  rule("REC002850", RuleFired("OBS13000"), 20, {}, intakes("REC002850", true));
  // Fired alone is not enough here; the run must also have days of type 126, so Runs has to be
  // still loaded at this point.
  rule("REC021000", RuleFired("OBS12000") && !Runs[126].empty(), 11, {Label("MJ/kg")}, energy(true));
  rule("REC02150", RuleFired("OBS13200") && !Runs[145].empty(), 21, {Label("MJ/kg")}, energy(false));
  rule("REC21100", RuleFired("OBS01700") && !Runs[148].empty(), 1, {}, pigletFeed);
  // REC21200 is a fallback for light sows, held back when one of these feeding screens has already
  // come up.
  const bool fedEarlier = shown.count("REC002700") || shown.count("REC002800") || shown.count("REC021000") ||
                          shown.count("REC21100");
  rule("REC21200", !LowWeaningWtEntries.empty() && !fedEarlier, 21, {Unit("kg2", 150), Label("kg1")}, pigletFeed);
  rule("REC21300", RuleFired("OBS11100"), 5, {Label("kg1")}, toTarget("REC21300"));
  // Of REC21300, REC21400 and REC21500 at most one is shown, the earliest whose condition holds.
  if (!HighWeaningWtParities.empty() && !shown.count("REC21300")) {
    calls_.LoadScreen("REC21400A");
    calls_.AppendObsScreen("REC21400B", {Txt(ParityListText(HighWeaningWtParities))});
    shown.insert("REC21400");
    if (calls_.footer("REC21400C") == kAdopt) Adopted(false);
  }
  rule("REC21500", RuleFired("OBS12400") && !shown.count("REC21300") && !shown.count("REC21400"), 15, {Label("kg1")},
       toTarget("REC21500"));
}

// Offers a new diet for each parity and diet that fell short, driven by the table of families
// below. Each family names the observation that must have fired, the list its entries come from,
// and the screens and levels for the three weaning weight cases.
void TSowExpert::DietChangeRules() {
  enum TWeight { NB, AA, BV };
  struct TFamily {
    const char* codes[3];  // weaning weights in range, some low, others
    const char* levels[3];
    bool atLW1[3];
    const char* fired;
    int list;
    TWeight weight;
    int group;
  };
  const TFamily families[] = {
      {{"REC21700", "REC21740", "REC21760"}, {"RB", "MS", "RB"}, {false, true, false}, "OBS01800", 2, NB, 2},
      {{"REC21800", "REC21840", "REC21860"}, {"RB", "MS", "RB"}, {false, false, false}, "OBS12100", 12, NB, 2},
      {{"REC21900", "REC21900", "REC21900"}, {"MS", "MS", "MS"}, {true, true, true}, "OBS13500", 22, NB, 2},
      {{"REC22000", "REC22300", "REC22500"}, {"RB", "MS", "RB"}, {false, false, false}, "OBS01900", 3, AA, 2},
      {{"REC322100", "REC322400", "REC322600"}, {"RB", "MS", "RB"}, {false, false, false}, "OBS12200", 13, AA, 2},
      {{"REC422200", "REC422200", "REC422200"}, {"MS", "MS", "MS"}, {true, true, true}, "OBS13700", 23, AA, 2},
      {{"REC422300", "REC422340", "REC422360"}, {"MS", "MS", "RB"}, {false, false, false}, "OBS11000", 4, BV, 3},
      {{"REC422400", "REC422440", "REC422460"}, {"MS", "MS", "RB"}, {false, false, false}, "OBS12300", 14, BV, 3},
      {{"REC422500", "REC422500", "REC422500"}, {"MS", "MS", "MS"}, {true, true, true}, "OBS13900", 24, BV, 3},
  };
  const bool inRange = LowWeaningWtEntries.empty() && HighWeaningWtParities.empty();
  // Chooses the column for all families at once. Low weights win when the run has both low and
  // high ones. For the first family, low weights give REC21740, level MS and the weight LW1.
  const int pick = inRange ? 0 : !LowWeaningWtEntries.empty() ? 1 : 2;
  // The weight at the end of the run where the sow's diet fell shorter.
  auto weight = [this](TWeight w, const TSowDietFact& e) {
    // Compares the ratio at the entry's two end rows and takes the weight at the lower one: 95 at
    // the first and 88 at the last gives the last row's weight. Equal ratios also give the last
    // row's.
    switch (w) {
      case NB: return SowAt("nbratc_percent_1", e.Row1) >= SowAt("nbratc_percent_1", e.Row2) ? e.LW2 : e.LW1;
      case AA:
        return SowAt("aaadqc_ol_percent_1", e.Row1) >= SowAt("aaadqc_ol_percent_1", e.Row2) ? SowAt("lwt_1", e.Row2)
                                                                                            : SowAt("lwt_1", e.Row1);
      case BV:
        return SowAt("bv2_percent_1", e.Row1) >= SowAt("bv2_percent_1", e.Row2) ? SowAt("lwt_1", e.Row2)
                                                                                : SowAt("lwt_1", e.Row1);
    }
    return e.LW1;
  };
  for (const TFamily& f : families) {
    // Group 3 is at the end of the table, so leaving the loop skips nothing else. Adopting in
    // group 2 does not stop its other families, but adopting in group 3 stops the families after
    // it.
    if (f.group == 3 && SkipRemainingRecommendations) break;
    if (!RuleFired(f.fired)) continue;
    // Cleared for each family, so a parity and diet settled under one observation can be asked
    // about again under another.
    FinishedFacts.Clear();
    for (const TSowDietFact& e : SowDietFacts[std::size_t(f.list)].Facts()) {
      if (FinishedFacts.Contains(e.Parity, e.Diet)) continue;
      const double w = weight(f.weight, e);
      const int answer = calls_.recommends(
          f.codes[pick], {Label("kg1"), Int(e.Parity), Int(e.Day1), Int(e.Day2), Txt(e.Diet), Unit("kg1", w)});
      if (answer == kAdopt) {
        Adopted(true);
        // The weight passed on can differ from the one on the screen: where atLW1 is set, the
        // request uses LW1.
        if (DietSpecs().changediet) DietSpecs().changediet(e.Diet, f.levels[pick], f.atLW1[pick] ? e.LW1 : w);
      }
      // Added whatever the answer, so a declined change is not offered again for the same parity
      // and diet.
      FinishedFacts.Add(e.Parity, e.Diet);
    }
  }
}

void TSowExpert::ClimateRules() {
  // Heat needed and critical temperature over an entry's rows.
  auto cold = [&](const char* code, const char* fired, int list) {
    if (!RuleFired(fired)) return;
    const std::string c = code;
    calls_.LoadScreen(c + "A");
    for (const TSowDietFact& e : SowDietFacts[std::size_t(list)].Facts()) {
      TValues v = FactValues(e, false);
      // The larger value of the two end rows stands for the whole entry.
      v.push_back(Unit("w", std::max(SowAt("radreq", e.Row2), SowAt("radreq", e.Row1))));
      v.push_back(Unit("°C", std::max(SowAt("lctm_1", e.Row2), SowAt("lctm_1", e.Row1))));
      calls_.AppendObsScreen(c + "B", v);
    }
    if (calls_.footer(c + "C", {Label("w"), Label("°C")}) == kAdopt) Adopted(true);
  };
  cold("REC422700", "OBS11200", 6);
  cold("REC422800", "OBS11300", 7);
  cold("REC422900", "OBS12500", 16);
  cold("REC423000", "OBS12600", 17);
  // REC423200 serves two observations with separate lists, so it can appear twice, each time with
  // its own entries.
  cold("REC423200", "OBS14100", 25);
  cold("REC423200", "OBS14300", 26);
  // Hot sows: first the entries that spray cooling would have helped, else every entry.
  auto hot = [&](const char* code, const char* otherwise, bool when, int list, int advantage) {
    if (!when) return;
    const std::string c = code;
    calls_.LoadScreen(c + "A");
    bool found = false;
    for (const TSowDietFact& e : SowDietFacts[std::size_t(list)].Facts()) {
      const TFactorRow* f = Factors.At(e.Parity);
      int index = 0, lo = 0, hi = 0;
      // Leaves out parities already spray cooled, and entries that overlap the runs of the
      // advantage type by 2 or less. A parity without a factor row counts as not cooled.
      if ((f && f->SprayCooled()) || BestOverlap(e.Row1, e.Row2, Runs[advantage], index, lo, hi) <= 2) continue;
      TValues v = FactValues(e, false);
      // lo and hi were set by BestOverlap, so the temperature is read at the ends of the overlap
      // and not of the entry.
      v.push_back(Unit("°C", std::max(SowAt("lctm_1", hi), SowAt("lctm_1", lo))));
      calls_.AppendObsScreen(c + "B", v);
      found = true;
    }
    if (calls_.footer(c + "C", {Label("°C")}) == kAdopt) Adopted(true);
    // The general screen is a fallback for when no entry passed the spray cooling test.
    if (found) return;
    const std::string o = otherwise;
    calls_.LoadScreen(o + "A");
    for (const TSowDietFact& e : SowDietFacts[std::size_t(list)].Facts()) {
      TValues v = FactValues(e, false);
      v.push_back(Unit("°C", std::max(SowAt("lctm_1", e.Row2), SowAt("lctm_1", e.Row1))));
      calls_.AppendObsScreen(o + "B", v);
    }
    if (calls_.footer(o + "C", {Label("°C")}) == kAdopt) Adopted(true);
  };
  hot("REC423300", "REC423350", (RuleFired("OBS11400") || RuleFired("OBS11600")) && RuleFired("OBS01700"), 9, 116);
  hot("REC423400", "REC423450", (RuleFired("OBS12700") || RuleFired("OBS12830")) && RuleFired("OBS12000"), 19, 136);
  hot("REC423500", "REC423550", RuleFired("OBS14500") || RuleFired("OBS15100"), 27, 157);
}

void TSowExpert::PigletRules() {
  if (RuleFired("OBS15601") || RuleFired("OBS15700")) {
    calls_.LoadScreen("REC423700A");
    for (const TSowDietFact& e : SowDietFacts[28].Facts()) {
      TValues v = FactValues(e, false);
      // Rows of list 28 belong to the piglet table, so they are read through pigletDays_ and not
      // SowAt.
      v.push_back(Unit("w", std::max(pigletDays_.RealAt("radreq", e.Row2), pigletDays_.RealAt("radreq", e.Row1))));
      calls_.AppendObsScreen("REC423700B", v);
    }
    if (calls_.footer("REC423700C", {Label("w")}) == kAdopt) Adopted(true);
  }
  if (RuleFired("OBS15800") || RuleFired("OBS16000")) {
    calls_.LoadScreen("REC423800A");
    for (const TSowDietFact& e : SowDietFacts[29].Facts()) calls_.AppendObsScreen("REC423800B", FactValues(e, false));
    if (calls_.footer("REC423800C") == kAdopt) Adopted(true);
  }
}

void TSowExpert::GroupSix() {
  if (RuleFired("OBS17620")) {
    // The observation rule kept no deaths, only the fact that it fired, so the table is read
    // again.
    const std::vector<TPigletDeath> deaths = ReadPigletDeaths(t_.pglded);
    const struct {
      const char* code;
      const char* cause;
      bool exact;
    } causes[] = {{"423810", "Exposed to cold for too long", false},
                  {"423820", "Body temp", false},
                  {"423830", "starved", false},
                  {"423840", "low body weight", true},
                  {"423841", "low body fat", false}};
    for (const auto& c : causes) {
      calls_.LoadScreen(std::string("REC") + c.code + "A");
      for (const TPigletDeath& d : deaths) {
        // Causes marked exact must match in case; the others are compared in upper case. Both look
        // for the cause anywhere in the reason, so one death can be listed under several causes.
        const bool match = c.exact ? d.Reason.find(c.cause) != std::string::npos
                                   : Upper(d.Reason).find(Upper(c.cause)) != std::string::npos;
        if (match) calls_.AppendObsScreen(std::string("OBS") + c.code + "B", {Int(d.parity), Int(d.Raged)});
      }
      calls_.AppendAndShowObs(std::string("REC") + c.code + "C");
    }
  }
  // The order follows CriterionIndex, the same 0 to 3 that SaveSowProfile uses to choose its
  // screen.
  const char* const codes[] = {"423900", "424000", "424100", "424200"};
  const std::string code = std::string("REC") + codes[CriterionIndex(Asks.Criterion)];
  const std::vector<TProfSowRow> rows = ReadLastProfSow(t_.lastprof);
  calls_.LoadScreen(code + "A");
  // The first row has no earlier one to compare with; after that, each row is compared with the
  // row just before it.
  double previous = 0;
  for (const TProfSowRow& r : rows) {
    calls_.AppendObsScreen(code + "B", {Txt(r.Dataset), Int(r.Parity), Num(r.Productivity),
                                        Txt(PercentChangeOrDash(r.Productivity, previous))});
    previous = r.Productivity;
  }
  // One record gives nothing to compare, so the screen built above is not shown and a message
  // takes its place.
  if (rows.size() < 2)
    dialogs::ShowMessage(
        "Please note : Not showing evaluation of improvement in reproductive performance as only one record on file");
  else
    calls_.ShowCurrentObs();
  // The closing screen depends on the observations made in this analysis, not on whether a
  // recommendation was adopted.
  if (AnyObservationMade) calls_.observe("REC425000");
}

}  // namespace expert
