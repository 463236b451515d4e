/*
 * Drives three reports over one simulation: precision, observations and recommendations. Each
 * entry point reads the runs of days, makes its passes, keeps and records the report, and then
 * clears the runs. The observation pass walks numbered steps, shows screens and stores its
 * findings as facts per diet and as lists of cold and hot pens. The recommendation pass turns
 * those findings into proposals, so it has to follow an observation pass. The user's wish to go
 * back or stop travels from a screen to the step loops through NavRequest on the shared calls
 * object.
 */
#include "frontend/expert/rules/grower.h"
#include "frontend/expert/rules/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frontend/expert/rules/growerscreens.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace expert {

namespace {

// Both sides go through Stripped before they are compared, so the lists can hold diet and pen
// codes just as the tables gave them. An empty list contains nothing.
bool Listed(const std::vector<std::string>& list, const std::string& code) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return Stripped(s) == Stripped(code); });
}

// A judgement among those a rule accepts ("LC" low or correct ...).
bool Is(std::uint8_t j, const char* accepted) {
  for (const char* c = accepted; *c; ++c)
    if ((*c == 'L' && j == kLow) || (*c == 'C' && j == kCorrect) || (*c == 'H' && j == kHigh)) return true;
  return false;
}

// Stands for a percentage that could not be computed and is passed to the screen in place of a
// figure.
constexpr double kNaN = NAN;

}  // namespace

// One instance for the whole program, built on first use, so hooks set elsewhere are seen here.
// The hooks may be unset, which is why the callers test each one before calling it.
TDietSpecService& DietSpecs() {
  static TDietSpecService service;
  return service;
}

// "POTASSIUM" becomes "Potassium". The cast to unsigned char is needed because toupper is
// undefined for negative character values.
std::string CapitaliseWord(const std::string& s) {
  std::string r = Lower(s);
  if (r.size() > 1) r[0] = char(std::toupper(static_cast<unsigned char>(r[0])));
  return r;
}

TGrowerExpert::TGrowerExpert(TScreenCalls& calls, TGrowerTables tables, TReportRecord& record)
    : calls_(calls), t_(tables), record_(record), days_(tables.es) {}

// Read afresh from the current simulation row at each call. "T" selects profit per square metre
// and turns the stocking steps on; other values select profit per pig.
std::string TGrowerExpert::Housing() const { return Stripped(t_.currsim.FieldByName("Housing").AsString()); }
// Chooses between two ways of looking at temperature: with "Y" the pen steps 79 to 83 apply,
// otherwise the seasonal check of step 2 does.
bool TGrowerExpert::AverageClimate() const { return Stripped(t_.currsim.FieldByName("SimClimat").AsString()) == "Y"; }
std::int64_t TGrowerExpert::SimNum() const { return t_.currsim.FieldByName("SimNum").AsInteger(); }

void TGrowerExpert::Observe(const std::string& code, const std::vector<TArg>& args) {
  ShowGrowerScreen(calls_, code, args);
}
// Differs from Observe in handing back the result of the screen, which the callers compare with
// kAdopt to learn whether the user took the advice.
int TGrowerExpert::Recommend(const std::string& code, const std::vector<TArg>& args) {
  return ShowGrowerScreen(calls_, code, args);
}

// The stop request is tested after the action, so the run on which the user stopped has already
// been recorded as a fact. Without stops the whole list is walked whatever button was pressed.
void TGrowerExpert::Walk(int type, bool stops, const TRunAction& action) {
  for (const TRun& run : Runs[type]) {
    action(run);
    if (stops && Stopped()) return;
  }
}

std::string TGrowerExpert::PenAt(int row) { return days_.TextAt("rpencod", row); }

// ---- Entries

void TGrowerExpert::PrepareGrowerRuns() {
  calls_.ExpertKind = kGrowerExpert;
  db::Table simulations("pxwdata", "simulations.db");
  simulations.Open();
  // A simulation that is not found is reported, but the preparation goes on and the runs are read
  // all the same.
  if (!simulations.Locate("Simnum", {db::Variant(SimNum())}))
    dialogs::ShowMessage("CurrSimulation : findcurrentsimulation Unable to find " +
                         t_.currsim.FieldByName("DataSet").AsString() + " in simulations.db");
  // The steps look runs up by type number, so the lists must be filled before a pass starts and
  // stay filled until the entry point clears them.
  Runs.ReadRuns(t_.runs, days_);
}

// The order matters at the end: the report is kept under its kind before Record is called for that
// kind, and the runs are cleared once no step needs them.
void TGrowerExpert::RunGrowerObservations() {
  calls_.ScreenType = 1;
  calls_.Display().SetCaption("Porvex Strategies Wizard Observations");
  PrepareGrowerRuns();
  RunGrowerObservationPass();
  calls_.Display().KeepReport(TReportKind::Observations);
  record_.Record(TReportKind::Observations, SimNum(), kGrowerExpert);
  Runs.Clear();
}

// The observation pass is made here too, because it fills the facts, the pen lists and the
// improvement percentages that the recommendation steps read. ScreenType is 2 during both passes.
void TGrowerExpert::RunGrowerRecommendations() {
  calls_.ScreenType = 2;
  calls_.Display().SetCaption("Porvex Strategies Wizard Recommendations");
  PrepareGrowerRuns();
  RunGrowerObservationPass();
  RunGrowerRecommendationPass();
  calls_.Display().KeepReport(TReportKind::Recommendations);
  record_.Record(TReportKind::Recommendations, SimNum(), kGrowerExpert);
  Runs.Clear();
}

// Needs no observation pass: the precision rules work from the comparison with the user's own
// figures and from the run lists.
void TGrowerExpert::RunGrowerPrecision() {
  calls_.ScreenType = 0;
  calls_.Display().SetCaption("Porvex Precision Wizard");
  PrepareGrowerRuns();
  RunGrowerPrecisionPass();
  calls_.Display().KeepReport(TReportKind::Precision);
  record_.Record(TReportKind::Precision, SimNum(), kGrowerExpert);
  Runs.Clear();
}

// Loads the state shared by the steps. The answers come first, since the buyer number gives the
// buyer code, the code gives the buyer's figures, and the grades go into the search for the best
// profit. The result is false when the current buyer is not among the simulated ones, and the
// passes then show no steps of their own.
bool TGrowerExpert::PrepareGrowerAnalysis() {
  // The checks use "greater than", so a difference of exactly 2.5 still counts as the same weight:
  // 100 against 102.5 passes, 100 against 103 does not.
  SaleWeightTolerance = 2.5;
  // Assumed true until observation step 4 finds the target above the best result; step 5 depends
  // on it.
  TopGradeTargetReachable = true;
  Answers = ReadGrowerAnswers(t_.answers);
  CurrentBuyerCode = BuyerCodeOf(t_.buyers, Answers.BuyNum);
  CurrentBuyer = ReadCurrentBuyerAtSaleWeight(t_.g2es, Answers, CurrentBuyerCode, CurrentBuyerIndex);
  Comparison = CompareWithObservations(t_.es, Answers);
  Best = FindBestProfit(t_.g2es, t_.currsim.FieldByName("DataSet").AsString(), Housing(), Answers.Grades);
  // Index 0 is the mark for a buyer that was not found.
  const bool ok = CurrentBuyerIndex != 0;
  if (!ok)
    dialogs::ShowMessage(
        "Current buyer not included in list of buyers during porvex run.\r\n  Please rerun dataset with the buyer "
        "specified in your expert system setup \r\n" +
        CurrentBuyerCode + " selected as an alternative buyer in your Porvex dataset");
  // Drops what an earlier analysis left behind. It also resets Facts, so it has to come before the
  // new facts are made.
  EndGrowerAnalysis();
  Facts = std::make_unique<TGrowerFacts>();
  calls_.ClearAllObs();
  return ok;
}

// Called at the start of an analysis as well as at the end of one. Afterwards Facts is null, and a
// step that dereferences it must wait for a new set.
void TGrowerExpert::EndGrowerAnalysis() {
  TempPens.clear();
  VeryHotPens.clear();
  HotPens.clear();
  Facts.reset();
}

// ---- Observations

void TGrowerExpert::RunGrowerObservationPass() {
  calls_.ScreenSet = kObservationSet;
  const bool ok = PrepareGrowerAnalysis();
  calls_.Tables().SelectESScreenTbl("esg1.db");
  calls_.DefineReportHeader();
  // The screen table is selected and the report header defined even when the preparation failed;
  // just the steps are left out.
  if (!ok) return;
  // Steps that show nothing leave the request untouched, so one left over from an earlier pass
  // would otherwise steer the loop.
  calls_.NavRequest = 1;
  // Request 3 ends the loop, 2 goes one number back and other values go forward; going back from
  // step 1 gives 0 and ends it too. Numbers without a case do not change the request, so a step
  // back from 35 runs through 34 to 30 and arrives at 29.
  for (int n = 1; n >= 1 && n <= 153;) {
    GrowerObservationStep(n);
    if (calls_.NavRequest == 3)
      n = 154;
    else if (calls_.NavRequest == 2)
      n = n - 1;
    else
      n = n + 1;
  }
}

// Facts must exist, as it is dereferenced at once. The numbering is also an order of dependence:
// step 5 reads the flag set by step 4, and step 73 reads the facts stored by steps 71 and 72. A
// step moved ahead of its source would find nothing there.
void TGrowerExpert::GrowerObservationStep(int n) {
  TGrowerFacts& facts = *Facts;
  // Builds the recording action for one kind of fact. The kind is captured by value because the
  // parameter is gone by the time the returned function is called.
  auto record = [&](TFactKind kind) {
    return [&facts, kind](const TRun& r) { facts.Of(kind).Add(r.Diet1, kind, r.Row1, r.Row2, r.LW1, r.LW2); };
  };
  // Files the fact under the run's type number instead of a named kind; the phosphorus, tannin and
  // trypsin proposals look facts up by that number.
  auto runFact = [&facts](const TRun& r) {
    facts.OfRunType(r.RunType).Add(r.Diet1, kRunFact, r.Row1, r.Row2, r.LW1, r.LW2);
  };
  auto dietRuns = [&](int type, const char* code) {
    Walk(type, true, [&](const TRun& r) {
      Observe(code, {r.Diet1, r.LW1, r.LW2});
      runFact(r);
    });
  };
  auto dietRunsShort = [&](int type, const std::string& code) {
    Walk(type, true, [&](const TRun& r) {
      Observe(code, {r.Diet1});
      runFact(r);
    });
  };
  auto limit = [&](int type, const char* text) {
    Walk(type, true, [&](const TRun& r) { Observe("OBS16000", {text, r.Diet1, r.LW1, r.LW2}); });
  };
  // Minerals: M names the mineral, m in lower case, Mc capitalised.
  auto mineral = [&](int type, const char* code, const std::string& M, int kind) {
    const std::string m = Lower(M);
    Walk(type, true, [&](const TRun& r) {
      // The argument list depends on the screen: the codes ending in MG get no mineral name, the
      // excess codes get it in three spellings, and the remaining ones in one or two.
      const std::string c = code;
      if (c == "OBSMILDDEF")
        Observe(code, {M, r.LW1, r.LW2, r.Diet1});
      else if (c == "OBSMILDEXCESS" || c == "OBSMAJOREXCESS")
        Observe(code, {M, CapitaliseWord(M), m, r.LW1, r.LW2, r.Diet1});
      else if (c == "OBSINADEQMG" || c == "OBSMILDEXCESSMG" || c == "OBSMAJOREXCESSMG")
        Observe(code, {r.LW1, r.LW2, r.Diet1});
      else
        Observe(code, {M, m, r.LW1, r.LW2, r.Diet1});
      // A kind of -1, as the two limit steps pass, shows the screen without recording a fact, so
      // nothing is proposed for it later.
      if (kind >= 0) facts.Of(TFactKind(kind)).Add(r.Diet1, std::uint8_t(kind), r.Row1, r.Row2, r.LW1, r.LW2);
    });
  };
  const bool existing = Housing() == "T";
  switch (n) {
    case 1:
      if (std::fabs(CurrentBuyer.LW - Answers.NSaleWeight) > SaleWeightTolerance)
        Observe("OBS05000", {SaleWeightTolerance, Answers.NSaleWeight});
      break;
    case 2:
      // Used where the climate is not the average one, the case in which the pen temperature steps
      // 79 to 83 are left out.
      if (!AverageClimate() && SeasonalTempCheck(t_.es, Answers)) Observe("OBS06000");
      break;
    case 3:
      Observe(existing ? "OBS11210" : "OBS11215",
              {CurrentBuyerCode, Best.Buyer, Answers.Grades, Answers.NSaleWeight, CurrentBuyer.LW,
               CurrentBuyer.TopGradesPct, CurrentBuyer.ProfitPerPigPerDay, CurrentBuyer.ProfitPerM2PerDay, Best.LW,
               Best.TopGradesPct, Best.ProfitPerPigPerDay, Best.ProfitPerM2PerDay});
      // Puts the best result into the profit history that ProfitHistoryStep lists in the
      // recommendation pass.
      SaveLastProfGro(t_.lastprof, t_.currsim, Best);
      break;
    case 4:
      // With a target of 85 percent and a best result of 80, the screen is shown and the flag
      // cleared, which silences step 5.
      if (Answers.GradesPerc > Best.TopGradesPct) {
        Observe("OBS11220", {Answers.Grades, Best.Buyer, Best.TopGradesPct, Best.LW});
        TopGradeTargetReachable = false;
      }
      break;
    case 5:
      if (!TopGradeTargetReachable) break;
      Walk(85, false, [&](const TRun& r) { Observe("OBS11230", {r.Diet1}); });
      Walk(0, false, [&](const TRun& r) { Observe("OBS11240", {r.Diet1}); });
      // The fallback is for the case where neither list has a run; with a run in either, one of
      // the walks above has already shown something.
      if (Runs[85].empty() && Runs[0].empty()) Observe("OBS11250");
      break;
    case 6: {
      // Either difference is enough. The same buyer with weights 2 apart shows nothing, while
      // another buyer at the same weight does.
      const bool weightDiffers = std::fabs(CurrentBuyer.LW - Best.LW) > SaleWeightTolerance;
      const bool buyerDiffers = Stripped(CurrentBuyerCode) != Stripped(Best.Buyer);
      if (!weightDiffers && !buyerDiffers) break;
      double improvement = kNaN;
      if (existing) {
        // The quotient becomes a percentage only when Divide reports success: from 0.40 to 0.50
        // per square metre gives 25. Otherwise NaN goes to the screen.
        Best.ImprovementKnown = Divide(std::fabs(Best.ProfitPerM2PerDay - CurrentBuyer.ProfitPerM2PerDay),
                                       std::fabs(CurrentBuyer.ProfitPerM2PerDay), improvement);
        improvement = Best.ImprovementKnown ? improvement * 100 : kNaN;
        // Kept in Best because the first recommendation step shows the same percentage again.
        Best.ImprovementPerM2Pct = improvement;
        Observe("OBSSELLTOHIST",
                {Best.Buyer, Best.LW, CurrentBuyer.ProfitPerM2PerDay, Best.ProfitPerM2PerDay, improvement});
      } else {
        Best.ImprovementKnown = Divide(Best.ProfitPerPigPerDay - CurrentBuyer.ProfitPerPigPerDay,
                                       CurrentBuyer.ProfitPerPigPerDay, improvement);
        improvement = Best.ImprovementKnown ? improvement * 100 : kNaN;
        Best.ImprovementPerPigPct = improvement;
        Observe("OBSSELLTOHISD",
                {Best.Buyer, Best.LW, CurrentBuyer.ProfitPerPigPerDay, Best.ProfitPerPigPerDay, improvement});
      }
      break;
    }
    case 7: Walk(9, false, [&](const TRun& r) { Observe("OBS15000", {r.Diet1, r.LW1, r.LW2}); }); break;
    case 8: Walk(2, true, [&](const TRun& r) { Observe("OBS15500", {r.Diet1, r.LW1, r.LW2}); }); break;
    case 9: limit(8, "gut limit"); break;
    case 10: limit(7, "stocking limit"); break;
    case 11: limit(10, "protein deficiency"); break;
    case 12: limit(11, "climate"); break;
    case 13: Walk(12, true, [&](const TRun& r) { Observe("OBS16010", {r.Diet1, r.LW1, r.LW2}); }); break;
    case 14: Walk(15, true, [&](const TRun& r) { Observe("OBS16010", {r.Diet1, r.LW1, r.LW2}); }); break;
    case 15: mineral(20, "OBSMINERALLIMIT", "POTASSIUM", -1); break;
    case 16: mineral(16, "OBSMILDDEF", "POTASSIUM", Tpotlow); break;
    case 17: mineral(17, "OBSSEVEREDEF", "POTASSIUM", Tpotverylow); break;
    case 18: mineral(18, "OBSMILDEXCESS", "POTASSIUM", Tpothigh); break;
    case 19: mineral(19, "OBSMAJOREXCESS", "POTASSIUM", Tpotveryhigh); break;
    case 26: mineral(21, "OBSINADEQMG", "MAGNESIUM", TMglow); break;
    case 28: mineral(23, "OBSMILDEXCESSMG", "MAGNESIUM", TMghigh); break;
    case 29: mineral(24, "OBSMAJOREXCESSMG", "MAGNESIUM", TMgveryhigh); break;
    case 35: mineral(30, "OBSMINERALLIMIT", "SODIUM", -1); break;
    case 36: mineral(26, "OBSMILDDEF", "SODIUM", TNalow); break;
    case 37: mineral(27, "OBSSEVEREDEF", "SODIUM", TNaverylow); break;
    case 38: mineral(28, "OBSMILDEXCESS", "SODIUM", TNahigh); break;
    case 39: mineral(29, "OBSMAJOREXCESS", "SODIUM", TNaveryhigh); break;
    case 41: dietRuns(31, "OBSPHOS1"); break;
    case 42: dietRuns(32, "OBSPHOS2"); break;
    case 43: dietRuns(35, "OBSPHOS3"); break;
    case 44: dietRuns(36, "OBSPHOS4"); break;
    case 45: dietRuns(38, "OBSPHOS5"); break;
    case 46: dietRuns(39, "OBSPHOS6"); break;
    case 47: dietRuns(40, "OBSPHOS7"); break;
    case 48: dietRuns(33, "OBSPHOS8"); break;
    case 49: dietRuns(34, "OBSPHOS9"); break;
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    // The step number gives both the run type and the screen: step 53 reads type 67 and shows
    // OBSTANNIN3.
    case 56: dietRunsShort(65 + n - 51, "OBSTANNIN" + std::to_string(n - 50)); break;
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
    // The same scheme as for the tannins: step 66 reads type 79 and shows OBSTIA6.
    case 66: dietRunsShort(74 + n - 61, "OBSTIA" + std::to_string(n - 60)); break;
    case 70:
      Walk(85, true, [&](const TRun& r) {
        Observe("OBS17002", {r.Diet1, r.LW1, r.LW2});
        // These facts feed recommendation steps 2 and 3, which split them by whether an imbalance
        // fact covers their weight range.
        record(Taalow)(r);
      });
      break;
    case 71:
      Walk(86, true, [&](const TRun& r) {
        Observe("OBS18000", {r.Diet1, r.LW1, r.LW2});
        record(Taahigh)(r);
      });
      break;
    case 72:
      Walk(84, true, [&](const TRun& r) {
        // The lowest and highest value over the days of the run, so the screen can give a range
        // instead of a single day's figure.
        const double lo = days_.minof("bv2_percent_1", r.Row1, r.Row2),
                     hi = days_.maxof("bv2_percent_1", r.Row1, r.Row2);
        Observe("OBS19000", {r.Diet1, lo, hi, r.LW1, r.LW2});
        record(Taaimbalanced)(r);
      });
      break;
    case 73:
      for (const TRun& r : Runs[83]) {
        // The first match wins, so a run that touches both a high and an imbalanced stretch shows
        // just OBS20000. A run that touches neither is passed over without a screen.
        const char* code = facts.Of(Taahigh).StartOrEndWithin(r.LW1, r.LW2)         ? "OBS20000"
                           : facts.Of(Taaimbalanced).StartOrEndWithin(r.LW1, r.LW2) ? "OBS20020"
                                                                                    : nullptr;
        if (!code) continue;
        const double lo = days_.minof("mety_percent_1", r.Row1, r.Row2),
                     hi = days_.maxof("mety_percent_1", r.Row1, r.Row2);
        Observe(code, {r.Diet1, lo, hi, r.LW1, r.LW2});
        if (Stopped()) break;
      }
      break;
    case 74:
      for (const TRun& r : Runs[83]) {
        // The value is a fraction, so the limit is 20 percent and exactly 0.2 is passed over.
        // Written as a negated comparison, the test also skips a NaN.
        if (!(r.NDF1 > 0.2)) continue;
        const double lo = days_.minof("mety_percent_1", r.Row1, r.Row2),
                     hi = days_.maxof("mety_percent_1", r.Row1, r.Row2);
        Observe("OBS20030", {r.Diet1, lo, hi, r.LW1, r.LW2});
        record(Thigh_fibre)(r);
        if (Stopped()) break;
      }
      break;
    case 75:
      for (const TRun& r : Runs[8]) {
        // Both conditions have to hold: a ratio of 103 with a DE1 of 14.2 is reported, a ratio of
        // 106 with the same DE1 is not.
        if (!(r.MERatioL1 < 105 && r.DE1 < 14.7)) continue;
        Observe("OBS21101", {r.Diet1, r.DE1, r.LW1, r.LW2});
        record(Tlow_energy_density)(r);
        if (Stopped()) break;
      }
      break;
    case 76:
      Walk(0, true, [&](const TRun& r) {
        Observe("OBS21200", {r.Diet1, r.LW1, r.LW2});
        record(Tenergy_exceeds_maxlean)(r);
      });
      break;
    case 77:
      for (const TRun& r : Runs[2]) {
        int index = 0, o1 = 0, o2 = 0;
        // The overlap has to be longer than 10 days. BestOverlap also returns the rows where it
        // starts and ends, and the diet and weights are then read from those rows, not from either
        // run's own limits.
        if (BestOverlap(r, Runs[1], index, o1, o2) <= 10) continue;
        const std::string diet = days_.TextAt("fdcode", o1);
        const double lw1 = days_.RealAt("lwt_1", o1), lw2 = days_.RealAt("lwt_1", o2);
        Observe("OBS21250", {diet, lw1, lw2});
        // The fact covers just the shared days; recommendation step 8 takes its intake figures
        // from the first of them.
        facts.Of(Tenergy_low).Add(diet, Tenergy_low, o1, o2, lw1, lw2);
        if (Stopped()) break;
      }
      break;
    case 78: Walk(6, true, [&](const TRun& r) { Observe("OBS23250", {r.Pen1, r.LW1, r.LW2}); }); break;
    case 79:
      if (!AverageClimate()) break;
      Walk(87, true, [&](const TRun& r) {
        TTempPen pen{r.Pen1, r.Row1, r.Row2, r.LW1, r.LW2, {}};
        // The remedies are worked out now, while the run's figures are at hand, and wait in the
        // list for recommendation steps 10 and 11.
        AddColdRemedies(pen.Items, r.Floor, r.Wind, r.PigsInPen, r.MERatioG);
        TempPens.push_back(std::move(pen));
        // Takes its values from the run because pen has been moved into the list and no longer
        // holds them.
        Observe("OBS24101", {r.Pen1, r.LW1, r.LW2});
      });
      break;
    case 80:
      if (AverageClimate()) Walk(88, true, [&](const TRun& r) { Observe("OBS24200", {r.Pen1, r.LW1, r.LW2}); });
      break;
    case 81:
    case 82:
      if (!AverageClimate()) break;
      // Very hot and hot pens go through the same code but into separate lists, since the
      // recommendation steps use different screens for the two.
      Walk(n == 81 ? 91 : 92, true, [&](const TRun& r) {
        TTempPen pen{r.Pen1, r.Row1, r.Row2, r.LW1, r.LW2, {}};
        AddHeatRemedies(pen.Items, r.Floor, r.Wind, r.TMax, r.NDF, r.CP, r.DMIntake, r.AADeg, r.RHMean, r.Lipid);
        (n == 81 ? VeryHotPens : HotPens).push_back(std::move(pen));
        Observe(n == 81 ? "OBS24191" : "OBS24800", {r.Pen1, r.LW1, r.LW2});
      });
      break;
    case 83:
      if (AverageClimate()) Walk(93, true, [&](const TRun& r) { Observe("OBS24900", {r.Pen1, r.LW1, r.LW2}); });
      break;
    case 84:
    case 85:
      if (existing) StockingSteps(n);
      break;
    default:
      // The silent steps: each run of the phosphorus groups, recommendation tannins and trypsin
      // inhibitors recorded as a run fact, without a screen.
      if ((n >= 101 && n <= 106) || (n >= 111 && n <= 116) || (n >= 121 && n <= 126) || (n >= 131 && n <= 136)) {
        // Four groups of six types, 41 to 64. Step 123 gives 41 + 2 * 6 + 2 = 55, the type
        // PhosphorusStep looks up for group 3 with the suffix "_CH".
        const int type = 41 + (n / 10 - 10) * 6 + (n % 10 - 1);
        for (const TRun& r : Runs[type]) runFact(r);
      } else if (n >= 141 && n <= 143) {
        // Types 71 to 73 are filled here for recommendation steps 61 to 63, and types 80 to 82
        // below for steps 71 to 73.
        for (const TRun& r : Runs[71 + n - 141]) runFact(r);
      } else if (n >= 151 && n <= 153) {
        for (const TRun& r : Runs[80 + n - 151]) runFact(r);
      }
      break;
  }
}

// Serves observation steps 84 and 85 and recommendation step 19, told apart by the number. A table
// that is not active gives no screens.
void TGrowerExpert::StockingSteps(int n) {
  db::Table& g = t_.g13;
  if (!g.Active()) return;
  std::vector<db::Bookmark> rows;
  // The rows are collected as bookmarks first, and each is gone back to before it is read, so the
  // walk does not depend on where the cursor stands after a screen.
  for (g.First(); !g.Eof(); g.Next()) rows.push_back(g.GetBookmark());
  for (db::Bookmark at : rows) {
    g.GotoBookmark(at);
    const std::string pen = g.FieldByName("rpencod").AsString();
    const double rsdfac = g.FieldByName("rsdfac").AsFloat();
    bool shown = false;
    if (n == 84 && StockingFactorBelow(rsdfac) && g.FieldByName("rosdays").AsInteger() > 0) {
      const double days = double(g.FieldByName("rosdays").AsInteger());
      double percent = kNaN;
      // 12 days out of 48 give 25 percent. When there is no quotient the value is set back to NaN,
      // whatever Divide left in it.
      if (!Divide(days * 100, double(g.FieldByName("rpenday").AsInteger()), percent)) percent = kNaN;
      Observe("OBS25201", {pen, days, percent});
      shown = true;
    } else if (n == 85 && StockingFactorAbove(rsdfac)) {
      // The factor is relative to 1, so 1.15 is shown as 15 percent.
      Observe("OBS25102", {pen, rsdfac * 100 - 100});
      shown = true;
    } else if (n == 19 && StockingFactorAbove(rsdfac)) {
      Recommend("REC90611", {pen, rsdfac * 100 - 100});
    }
    // Step 19 does not set shown, so its recommendations run through all the pens without a test
    // for a stop request.
    if (shown && Stopped()) return;
  }
}

// ---- Recommendations

bool TGrowerExpert::Adopted(const std::string& diet) const { return Listed(AdoptedDiets, diet); }

// The diet is listed even when no hook is set. From then on the diet proposals skip it, so one run
// of the wizard makes at most one change to a diet.
void TGrowerExpert::Adopt(const std::string& diet, const std::string& level, double lw) {
  AdoptedDiets.push_back(diet);
  if (DietSpecs().changediet) DietSpecs().changediet(diet, level, lw);
}

// Adopted diets are checked again for each fact, so an adoption takes effect within the same list:
// with facts for A, A and B and the first one adopted, two screens are shown. A declined diet
// stays open for later facts and steps.
void TGrowerExpert::ProposeDiets(const TDietFacts& facts, const std::string& code, const std::string& level,
                                 const std::function<std::vector<TArg>(const TDietFact&)>& args) {
  for (const TDietFact& f : facts.Facts()) {
    if (Adopted(f.Diet)) continue;
    if (Recommend(code, args(f)) == kAdopt) Adopt(f.Diet, level, f.LW1);
  }
}

// Starts from a clean slate of adopted diets, handled pens and diet specifications; entries left
// from an earlier run would suppress proposals. It releases the analysis at the end, so a new pass
// needs a new preparation.
void TGrowerExpert::RunGrowerRecommendationPass() {
  calls_.ScreenSet = kRecommendationSet;
  calls_.Tables().SelectESScreenTbl("esg2.db");
  calls_.ClearAllObs();
  calls_.DefineReportHeader();
  if (DietSpecs().ClearDietSpecs) DietSpecs().ClearDietSpecs();
  AdoptedDiets.clear();
  HandledColdPens.clear();
  HandledHotPens.clear();
  if (!Facts) Facts = std::make_unique<TGrowerFacts>();  // an analysis whose preparation failed
  calls_.NavRequest = 1;
  for (int n = 1; n >= 1 && n <= 73;) {
    GrowerRecommendationStep(n);
    // Here just the back request is told apart; other values lead to the next step, and going back
    // from step 1 ends the loop.
    n = calls_.NavRequest == 2 ? n - 1 : n + 1;
  }
  AdoptedDiets.clear();
  HandledColdPens.clear();
  HandledHotPens.clear();
  EndGrowerAnalysis();
  // The message needs both the hook and its answer that diets were requested; with the hook unset
  // the pass ends without it.
  if (DietSpecs().DietsRequested && DietSpecs().DietsRequested())
    dialogs::ShowMessage(
        "Control will now pass to the Diet Specifications screen so that the new diets requested can be generated.");
}

void TGrowerExpert::GrowerRecommendationStep(int n) {
  TGrowerFacts& facts = *Facts;
  auto dietArgs = [](const TDietFact& f) { return std::vector<TArg>{f.Diet, f.LW1, f.LW2}; };
  // The flag says which half is returned: false gives the facts whose weight range no imbalance
  // fact covers, true gives the others. Steps 2 and 3 therefore divide the low facts between them
  // without a fact falling in both, as do steps 4 and 5 for the high ones.
  auto notCovered = [&](TFactKind kind, bool covered) {
    TDietFacts subset;
    for (const TDietFact& f : facts.Of(kind).Facts())
      if (facts.Of(Taaimbalanced).Covers(f.LW1, f.LW2) == covered)
        subset.Add(f.Diet, f.Kind, f.Row1, f.Row2, f.LW1, f.LW2);
    return subset;
  };
  switch (n) {
    case 1: {
      // The same test as in observation step 6, which worked out the percentage shown here, so the
      // advice appears when that observation applied.
      const bool weightDiffers = std::fabs(CurrentBuyer.LW - Best.LW) > SaleWeightTolerance;
      const bool buyerDiffers = Stripped(CurrentBuyerCode) != Stripped(Best.Buyer);
      if (weightDiffers || buyerDiffers)
        Recommend("CHANGEBUYER",
                  {Best.Buyer, Best.LW, Housing() == "T" ? Best.ImprovementPerM2Pct : Best.ImprovementPerPigPct});
      break;
    }
    case 2: ProposeDiets(notCovered(Taalow, false), "REC90100", "MG", dietArgs); break;
    case 3: ProposeDiets(notCovered(Taalow, true), "REC90110", "MG", dietArgs); break;
    case 4: ProposeDiets(notCovered(Taahigh, false), "REC90200", "MG", dietArgs); break;
    case 5: ProposeDiets(notCovered(Taahigh, true), "REC90210", "MG", dietArgs); break;
    case 6: ProposeDiets(facts.Of(Tlow_energy_density), "REC90510", "LG", dietArgs); break;
    case 7:
      for (const TRun& r : Runs[0]) {
        if (Adopted(r.Diet1)) continue;
        // A ratio of 108 is an excess of 8 percent, and an intake of 2.5 is then reduced to 2.3.
        const double excess = r.MERatioL1 - 100;
        const double reduced = r.IntakeOffered1 * (1 - excess / 100);
        // An adopted proposal here lists the diet without calling Adopt, so later steps skip it
        // but the changediet hook is not told; the advice concerns the amount offered, not the
        // diet's contents.
        if (Recommend("REC90520", {r.Diet1, r.LW1, r.LW2, r.IntakeOffered1, reduced, excess}) == kAdopt)
          AdoptedDiets.push_back(r.Diet1);
      }
      break;
    case 8:
      for (const TDietFact& f : facts.Of(Tenergy_low).Facts()) {
        // FindRow also places days_ on the fact's first day, which the Real calls below read from;
        // without that row the fact is skipped.
        if (Adopted(f.Diet) || !days_.FindRow(f.Row1)) continue;
        const double O = days_.Real("dmipof_1"), W = days_.Real("wasted_1"), G = days_.Real("pdmipg_1"),
                     R = days_.Real("meratl_percent");
        // Raises O by the shortfall of R from 100, then caps it at G enlarged by the wasted share.
        // With O = 2, R = 90, W = 0.4 and G = 1.7 the raise gives 2.2, the ratio 0.4 / 1.6 = 0.25
        // and the cap 2.125, so T is 2.125 and the change 6.25 percent. Without a ratio the cap is
        // left out.
        double T = O + O * (100 - R) / 100, ratio = 0;
        if (Divide(W, O - W, ratio)) T = std::min(T, G * (ratio + 1));
        double change = kNaN;  // "-" when nothing is offered
        Divide((T - O) * 100, O, change);
        if (Recommend("REC90530", {f.Diet, f.LW1, f.LW2, O, T, change}) == kAdopt) AdoptedDiets.push_back(f.Diet);
      }
      break;
    case 9:
      ProposeDiets(facts.Of(Thigh_fibre), "REC90430", "MG", [&](const TDietFact& f) {
        // Taken from the first day of the stretch and turned from a fraction into a percentage,
        // 0.23 into 23.
        const double ndf = days_.RealAt("ndfp_1", f.Row1);
        return std::vector<TArg>{f.Diet, ndf * 100, f.LW1, f.LW2};
      });
      break;
    case 10:
    case 11: ColdPenSteps(n); break;
    case 12:
    case 13:
    case 14: HotPenSteps(n, VeryHotPens, "REC90725", "REC90730", "REC90740"); break;
    case 15:
    case 16:
    // Shifted by 3 so that HotPenSteps sees the same numbers 12 to 14 for both lists; step 16 runs
    // as 13.
    case 17: HotPenSteps(n - 3, HotPens, "REC90741", "REC90731", "REC90742"); break;
    case 18:
      for (const TRun& r : Runs[6]) {
        // A pen that is not in the table is skipped, as the two fields below are read from the row
        // found for it.
        if (!FindPen(t_.g13, r.Pen1)) continue;
        const double rosdays = double(t_.g13.FieldByName("rosdays").AsInteger());
        const double rsdfac = t_.g13.FieldByName("rsdfac").AsFloat();
        // The shortfall from 1 as a percentage: a factor of 0.85 gives 15.
        Recommend("REC90610", {r.Pen1, rosdays, r.LW1, r.LW2, (1 - rsdfac) * 100});
      }
      break;
    case 19:
      if (Housing() == "T") StockingSteps(19);
      break;
    case 20: ProfitHistoryStep(); break;
    case 21:
    case 22:
    case 23:
    case 24:
    case 31:
    case 33:
    case 34:
    case 41:
    case 42:
    case 43:
    case 44: MineralSteps(n); break;
    case 51:
    case 52:
    case 53:
    case 54: PhosphorusStep(n - 50); break;
    case 61:
    case 62:
    case 63:
      // Step 62 reads type 72, which the silent observation step 142 filled, and shows RECTANNIN2.
      ProposeDiets(facts.OfRunType(71 + n - 61), "RECTANNIN" + std::to_string(n - 60), "MG",
                   [](const TDietFact& f) { return std::vector<TArg>{f.Diet}; });
      break;
    case 71:
    case 72:
    case 73:
      // Step 73 reads type 82, filled by the silent step 153, and shows RECTIA3.
      ProposeDiets(facts.OfRunType(80 + n - 71), "RECTIA" + std::to_string(n - 70), "MG",
                   [](const TDietFact& f) { return std::vector<TArg>{f.Diet}; });
      break;
    default: break;
  }
}

// Driven by a table, so another mineral step needs a row here as well as its number among the
// cases that lead to this method. A number without a row does nothing.
void TGrowerExpert::MineralSteps(int n) {
  TGrowerFacts& facts = *Facts;
  struct Step {
    int n;
    TFactKind kind;
    const char* code;
    const char* mineral;  // nullptr for the magnesium screens, which name no mineral
  };
  static const Step steps[] = {{21, Tpotlow, "RECMILDDEF", "POTASSIUM"},
                               {22, Tpotverylow, "RECSEVEREDEF", "POTASSIUM"},
                               {23, Tpothigh, "RECMILDEXCESS", "POTASSIUM"},
                               {24, Tpotveryhigh, "RECMAJOREXCESS", "POTASSIUM"},
                               {31, TMglow, "RECDEFMG", nullptr},
                               {33, TMghigh, "RECMILDEXCESSMG", nullptr},
                               {34, TMgveryhigh, "RECMAJOREXCESSMG", nullptr},
                               {41, TNalow, "RECMILDDEF", "SODIUM"},
                               {42, TNaverylow, "RECSEVEREDEF", "SODIUM"},
                               {43, TNahigh, "RECMILDEXCESS", "SODIUM"},
                               {44, TNaveryhigh, "RECMAJOREXCESS", "SODIUM"}};
  for (const Step& s : steps) {
    if (s.n != n) continue;
    // A std::string must not be built from a null pointer, so the magnesium rows use an empty
    // text, which their screens are not given.
    const std::string m = Lower(s.mineral ? s.mineral : "");
    ProposeDiets(facts.Of(s.kind), s.code, "MG", [&](const TDietFact& f) {
      if (!s.mineral) return std::vector<TArg>{f.Diet, f.LW1, f.LW2};
      return std::vector<TArg>{s.mineral, m, f.Diet, f.LW1, f.LW2};
    });
  }
}

// Suffixes and offsets are parallel arrays. For group 2 the first entry gives type 41 + 6 + 5 = 52
// and the screen PHOS2_CH_AP. The order of the entries decides which screen a diet gets when it
// has facts under several types.
void TGrowerExpert::PhosphorusStep(int group) {
  static const char* const variants[6] = {"_CH_AP", "_CL_AP", "_AP", "_CH", "_CL", ""};
  static const int offsets[6] = {5, 4, 3, 2, 1, 0};
  std::vector<std::string> shown;
  for (int v = 0; v < 6; ++v) {
    const int type = 41 + (group - 1) * 6 + offsets[v];
    const std::string code = "PHOS" + std::to_string(group) + variants[v];
    for (const TDietFact& f : Facts->OfRunType(type).Facts()) {
      if (Adopted(f.Diet) || Listed(shown, f.Diet)) continue;
      // Noted before the answer is known, so a diet declined under one suffix does not come up
      // again under a later one of the same group.
      shown.push_back(f.Diet);
      if (Recommend(code, {f.Diet, f.LW1, f.LW2}) == kAdopt) Adopt(f.Diet, "MG", f.LW1);
    }
  }
}

// Step 10 offers the remedies one by one, and step 11 gives the temperature advice to pens where
// none was adopted. HandledColdPens carries that from one step to the other.
void TGrowerExpert::ColdPenSteps(int n) {
  for (const TTempPen& pen : TempPens) {
    if (Listed(HandledColdPens, pen.Pen)) continue;
    if (n == 10) {
      for (const TTempRec& remedy : pen.Items) {
        // A remedy counts when its value is above 1.1; the first one adopted settles the pen and
        // ends its list.
        if (!(remedy.Value > 1.1)) continue;
        if (Recommend("REC90710", {pen.Pen, remedy.Text, pen.LW1, pen.LW2}) == kAdopt) {
          HandledColdPens.push_back(pen.Pen);
          break;
        }
      }
    } else if (!pen.Items.empty() && pen.Items.front().Value > 1.1 && days_.FindRow(pen.Row1)) {
      // The condition above has already placed days_ on the pen's first day. It also tests for an
      // empty list before looking at the first remedy.
      const double radreq = days_.Real("radreq"), lctm = days_.Real("lctm_1");
      if (Recommend("REC90720", {pen.Pen, radreq, lctm, pen.LW1, pen.LW2}) == kAdopt)
        HandledColdPens.push_back(pen.Pen);
    }
  }
}

// Expects a number from 12 to 14 for either list. HandledHotPens is shared by both, so a pen
// settled as very hot is not asked about again as hot. In contrast to the cold pens, a remedy
// counts here when its value is low, below 560.
void TGrowerExpert::HotPenSteps(int n, TTempPens& pens, const char* spray, const char* remedy, const char* critical) {
  for (const TTempPen& pen : pens) {
    if (Listed(HandledHotPens, pen.Pen)) continue;
    if (n == 12) {
      // Made just to hand the pen's first and last day to BestOverlap in the form it takes.
      TRun stretch;
      stretch.Row1 = pen.Row1;
      stretch.Row2 = pen.Row2;
      int index = 0, o1 = 0, o2 = 0;
      // Spraying is not proposed for a pen that already has it, nor when the pen shares 5 days or
      // fewer with a run of type 94.
      if (PenHasSprayCooling(t_.g13, pen.Pen) || BestOverlap(stretch, Runs[94], index, o1, o2) <= 5) continue;
      // The range and the weights cover the shared days, not the pen's whole hot stretch.
      const double lo = days_.minof("scadv", o1, o2), hi = days_.maxof("scadv", o1, o2);
      const double lwa = days_.RealAt("lwt_1", o1), lwb = days_.RealAt("lwt_1", o2);
      if (Recommend(spray, {pen.Pen, lo, hi, lwa, lwb}) == kAdopt) HandledHotPens.push_back(pen.Pen);
    } else if (n == 13) {
      for (const TTempRec& r : pen.Items) {
        if (!(r.Value < 560)) continue;
        if (Recommend(remedy, {pen.Pen, r.Text, pen.LW1, pen.LW2}) == kAdopt) {
          HandledHotPens.push_back(pen.Pen);
          break;
        }
      }
    } else if (!pen.Items.empty() && pen.Items.front().Value < 560) {
      // Read on the first day of the hot stretch, while the weights shown beside it cover the
      // whole stretch.
      const double upper = days_.RealAt("evpctm_1", pen.Row1);
      if (Recommend(critical, {pen.Pen, upper, pen.LW1, pen.LW2}) == kAdopt) HandledHotPens.push_back(pen.Pen);
    }
  }
}

// Goes through the history twice: first to choose the unit, then to add a line per row. One row
// with housing other than "T" is enough to switch the whole list to Prof_plac, so that all rows
// are compared in the same unit.
void TGrowerExpert::ProfitHistoryStep() {
  db::Table& lp = t_.lastprof;
  if (!lp.Active()) lp.Open();
  bool allT = true;
  int rows = 0;
  for (lp.First(); !lp.Eof(); lp.Next(), ++rows)
    if (Upper(lp.FieldByName("Housing").AsString()) != "T") allT = false;
  const char* field = allT ? "Prof_msq" : "Prof_plac";
  const char* head = allT ? "OBS100011A" : "OBS100010A";
  const char* line = allT ? "OBS100011B" : "OBS100010B";
  // The head has to be loaded before the loop appends its lines; the result is shown once, at the
  // end.
  calls_.LoadScreen(head, allT ? TValues{TValue::Label("$")} : TValues{});
  // The first row has no predecessor, so ProfitChangeText gets 0 for it.
  double previous = 0;
  for (lp.First(); !lp.Eof(); lp.Next()) {
    const double profit = lp.FieldByName(field).AsFloat();
    const TScreenProc* proc = FindGrowerScreenProc(line);
    calls_.AppendObsScreen(
        line, ScreenValues(*proc, {lp.FieldByName("Dataset").AsString(), profit, ProfitChangeText(previous, profit)}));
    previous = profit;
  }
  if (allT) {
    // A single row has nothing to be compared with and is not shown. An empty table leaves allT
    // true and rows at 0, so it ends here silently as well.
    if (rows > 1) calls_.ShowCurrentObs();
  } else {
    calls_.AppendAndShowObs("OBS100010C");
  }
}

// ---- Precision

void TGrowerExpert::RunGrowerPrecisionPass() {
  calls_.ScreenSet = kPrecisionSet;
  calls_.Tables().SelectESScreenTbl("esg0.db");
  const bool ok = PrepareGrowerAnalysis();
  calls_.DefineReportHeader();
  // These lists last for one pass; entries left from an earlier one would hide screens in rules 19
  // and 20.
  shownAdlib_.clear();
  shownRestricted_.clear();
  if (!ok) return;
  const TGrowerComparison& c = Comparison;
  // Just a message: the rules below run even when the simulated weight is too far from the sale
  // weight.
  if (std::fabs(c.SimLW - Answers.NSaleWeight) > SaleWeightTolerance)
    dialogs::ShowMessage(" Liveweight found " + rtl::FormatFloat("0.00", c.SimLW) +
                         " is not close to normal sale wgt " + rtl::FormatFloat("0.00", Answers.NSaleWeight) +
                         "\r\n increase output frequency for es.db");
  const std::string G = JudgementText(c.JudgeGain), P = JudgementText(c.JudgeP2), F = JudgementText(c.JudgeFCR);
  Observe("OBS00200", {G, P, F, Answers.LWObserv, c.SimGain, c.DiffGain, Answers.LWToler, Answers.P2Observ, c.SimP2,
                       c.DiffP2, Answers.P2Toler, Answers.FCRObserv, c.SimFCR, c.DiffFCR, Answers.FCRToler});
  // Reset after the summary screen and before the rules; the value it has at the end selects the
  // closing screen.
  calls_.FindingsState = 0;
  // The three strings stand for gain, P2 and FCR in that order, and all three have to match: "H",
  // "H", "LC" means high gain, high P2 and an FCR that is low or correct.
  auto when = [&](const char* g, const char* p, const char* f) {
    return Is(c.JudgeGain, g) && Is(c.JudgeP2, p) && Is(c.JudgeFCR, f);
  };
  // A restricted run sharing more than 10 days with a run of another type.
  auto overlapRule = [&](const char* g, const char* p, const char* f, int other, const char* code) {
    if (!when(g, p, f)) return;
    for (const TRun& r : Runs[4])
      if (MaxOverlap(r, Runs[other]) > 10) Observe(code, {r.Diet1});
  };
  // Names the pen found on the first shared day. The result tells the caller whether a screen was
  // shown, so that rules can be chained.
  auto penRule = [&](const TRun& r, int other, int threshold, const char* code) {
    int index = 0, lo = 0, hi = 0;
    if (BestOverlap(r, Runs[other], index, lo, hi) > threshold) {
      Observe(code, {PenAt(lo)});
      return true;
    }
    return false;
  };
  overlapRule("C", "H", "C", 0, "OBS02115");   // 1
  overlapRule("C", "H", "C", 85, "OBS02120");  // 2
  if (when("C", "H", "C"))                     // 3
    for (std::size_t i = 0; i < Runs[4].size(); ++i) Observe("OBS02125");
  overlapRule("H", "H", "LC", 1, "OBS02130");  // 4
  overlapRule("H", "H", "HC", 0, "OBS02131");  // 5
  // Type 89 is tried when type 88 showed nothing, and with a lower threshold of 5. A run that
  // shares more than 10 days with type 87 gets neither.
  if (when("H", "H", "LC"))                    // 6
    for (const TRun& r : Runs[4])
      if (MaxOverlap(r, Runs[87]) <= 10 && !penRule(r, 88, 10, "OBS02135")) penRule(r, 89, 5, "OBS02135");
  overlapRule("L", "L", "HC", 1, "OBS02140");   // 7
  overlapRule("LC", "L", "LC", 0, "OBS02141");  // 8
  if (when("L", "L", "HC"))                     // 9
    for (const TRun& r : Runs[4]) penRule(r, 90, 10, "OBS02145");
  // High, low, low also satisfies the wider condition of rule 11, so the flag keeps rule 11 quiet
  // once rule 10 has shown a screen.
  bool rule10 = false;
  if (when("H", "L", "L"))  // 10
    for (std::size_t i = 0; i < Runs[4].size(); ++i) {
      Observe("OBS02150");
      rule10 = true;
    }
  if (when("HC", "L", "LC") && !Runs[1].empty() && !rule10)  // 11
    for (std::size_t i = 0; i < Runs[4].size(); ++i) Observe("OBS02151");
  if (when("L", "H", "H") && !Runs[4].empty()) Observe("OBS02155");  // 12
  for (const char* rule : {"OBS02160", "OBS02165"}) {                // 13, 14
    // The two rules share one body, and the screen code selects which judgement has to hold.
    if (std::string(rule) == "OBS02160" ? !when("H", "H", "HC") : !when("L", "L", "LC")) continue;
    for (int type : {9, 3})
      for (const TRun& r : Runs[type]) Observe(rule, {r.Diet1});
  }
  if (when("H", "L", "L"))  // 15
    for (const TRun& r : Runs[0]) Observe("OBS02170", {r.Age1});
  if (when("L", "H", "H"))  // 16
    for (const TRun& r : Runs[0]) Observe("OBS02175", {r.Age1});
  if (when("C", "C", "H"))  // 17
    for (const TRun& r : Runs[5]) Observe("OBS02180", {r.Diet1});
  if (when("C", "C", "H"))  // 18
    for (const TRun& r : Runs[5]) penRule(r, 89, 5, "OBS02145");
  if (when("C", "C", "L"))  // 19
    for (const TRun& r : Runs[5])
      if (!Listed(shownAdlib_, r.Diet1)) {
        // Listed before the screen is shown, so a diet with several runs appears once.
        shownAdlib_.push_back(r.Diet1);
        Observe("OBS02195", {r.Diet1});
      }
  if (when("CH", "HC", "L"))  // 20
    for (const TRun& r : Runs[4])
      if (!Listed(shownRestricted_, r.Diet1)) {
        // Listed by diet although the screen gives an age, so the age shown is that of the diet's
        // first run.
        shownRestricted_.push_back(r.Diet1);
        Observe("OBS02196", {r.Age1});
      }
  if (when("C", "C", "L"))  // 21
    for (const TRun& r : Runs[5]) penRule(r, 88, 10, "OBS02135");
  if (when("L", "H", "H"))  // 22
    for (const TRun& r : Runs[85]) Observe("OBS02120", {r.Diet1});
  if (when("H", "L", "L")) Observe("OBS02210");   // 23
  if (when("H", "H", "LC")) Observe("OBS02216");  // 24
  // Three correct judgements override whatever state the rules left and lead to the closing screen
  // OBS02395.
  if (c.JudgeGain == kCorrect && c.JudgeP2 == kCorrect && c.JudgeFCR == kCorrect) calls_.FindingsState = 2;
  switch (calls_.FindingsState) {
    case 0: Observe("OBS02380", {G, P, F}); break;
    case 1: Observe("OBS02390"); break;
    default: Observe("OBS02395"); break;
  }
  // No later pass uses this analysis, so it is released here, whereas the observation pass leaves
  // its findings in place for the recommendations.
  EndGrowerAnalysis();
  shownAdlib_.clear();
  shownRestricted_.clear();
}

}  // namespace expert
