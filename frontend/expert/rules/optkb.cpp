/*
 * Runs an analysis of the current optimiser run as a series of screens in one of three forms:
 * observations, recommendations or a precision check. Each wizard sets the caption, runs its pass
 * and files the report under the run's Simnum. A pass begins with StartPass, which reloads Run and
 * Answers, and then shows a screen for each rule that holds. The observations pass leaves its
 * findings in member fields, and the recommendations pass proposes from them, so it must come
 * second. The master and detail cursors are shared state: a loop over buyers or sales covers the
 * group the outer loop stands on.
 */
#include "frontend/expert/rules/optkb.h"
#include "frontend/expert/rules/growerdata.h"

#include <cmath>

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace expert {

namespace {

// x / divisor, or not a number (shown as "-") for a zero divisor.
double Per(double x, double divisor) { return divisor == 0 ? NAN : x / divisor; }

std::string Response(db::Table& t) { return t.FieldByName("Response").AsString(); }

}  // namespace

// The calls, the record and the tables are held by reference, so they must outlive this object.
TTvxExpert::TTvxExpert(TScreenCalls& calls, TTvxTables tables, TReportRecord& record)
    : calls_(calls), t_(tables), record_(record) {}

// Returns 0 when the run table is closed or empty, so staleness tests and reports can still be
// keyed without a current run.
std::int64_t TTvxExpert::SimNum() const {
  return t_.run.Active() && !t_.run.IsEmpty() ? t_.run.FieldByName("Simnum").AsInteger() : 0;
}

bool TTvxExpert::Stale(TReportKind kind) const { return record_.Stale(kind, SimNum(), kTvxExpert); }

int TTvxExpert::Show(const std::string& code, const std::vector<TArg>& args, int variant) {
  return ShowTvxScreen(calls_, code, args, variant);
}

// Any answer other than kAdopt counts as a refusal.
bool TTvxExpert::Accepted(const std::string& code, const std::vector<TArg>& args) { return Show(code, args) == kAdopt; }

// Resets the screen state, selects the pass's screen table and loads the facts. When it returns
// false the user has already been told that there is no run, and the pass must stop before showing
// anything.
bool TTvxExpert::StartPass(std::uint8_t set, const char* table) {
  calls_.ExpertKind = kTvxExpert;
  calls_.ClearAllObs();
  calls_.ScreenSet = set;
  calls_.FindingsState = 0;
  // A Skip or Prev that ended an earlier analysis says nothing about this one.
  calls_.NavRequest = 1;
  calls_.Tables().SelectESScreenTbl(table);
  calls_.DefineReportHeader();
  Run = ReadTvxRun(t_.run);
  Answers = ReadTvxAnswers(t_.answers);
  if (!Run.Found) dialogs::ShowMessage("There is no optimiser run to analyse: run the optimiser first");
  return Run.Found;
}

// Files the report under the run that is current now, not under Run.Simnum, so a pass must not
// move the run table's cursor.
void TTvxExpert::Keep(TReportKind kind) {
  calls_.Display().KeepReport(kind);
  record_.Record(kind, SimNum(), kTvxExpert);
}

// ---- The wizards

void TTvxExpert::RunTvxObservations() {
  calls_.ScreenType = 1;
  calls_.Display().SetCaption("Porvex Strategies Wizard Observations");
  TvxObservationsPass();
  Keep(TReportKind::Observations);
}

void TTvxExpert::RunTvxRecommendations() {
  calls_.ScreenType = 2;
  calls_.Display().SetCaption("Porvex Strategies Wizard Recommendations");
  // A skip during this pass does not cut the next one short, because StartPass sets NavRequest
  // back to 1.
  TvxObservationsPass();
  TvxRecommendationsPass();
  Keep(TReportKind::Recommendations);
}

void TTvxExpert::RunTvxPrecision() {
  calls_.ScreenType = 0;
  calls_.Display().SetCaption("Porvex Precision Wizard");
  TvxPrecisionCheck();
  Keep(TReportKind::Precision);
}

// ---- Observations

void TTvxExpert::TvxObservationsPass() {
  // Every fact is this run's: none is carried over from an earlier pass.
  HerdSizeBinding = NetRevenueNegative = LabourReturnNegative = CapitalReturnLow = StallsInPensPossible = false;
  AverageCapitalReturn = WeanerDays = 0;
  // Clearing the flag is enough: the proportions may still be those of an earlier pass, so they
  // may be read only while Underused is true.
  ResourceUse.Underused = false;
  if (!StartPass(kObservationSet, "esp1.db")) return;
  TvxPerformanceObservations();
  // StallsInPensPossible and WeanerDays are set in here, so they keep their cleared values when no
  // resource is under-used.
  if (ResourceUse.Underused) TvxMarginalReturnObservations();
  // Runs even after a skip, so the labour and capital facts are still worked out for the
  // recommendations.
  TvxResourceNotes();
}

void TTvxExpert::ListSales(const TTvxGroup& group) {
  for (t_.buyers.First(); !t_.buyers.Eof(); t_.buyers.Next()) {
    const std::string buyer = t_.buyers.FieldByName("Buyer").AsString();
    for (t_.sales.First(); !t_.sales.Eof(); t_.sales.Next()) {
      const TTvxSale s = ReadTvxSale(t_.sales);
      Show("OBS01100B", {group.Code, buyer, s.Sex, s.SaleWeight, s.INSold, s.SMSPresentNetPrice});
    }
  }
}

// Lists the sales whose price could fall only a little before the plan changes, and tells the
// caller whether there were any.
bool TTvxExpert::ListLowerStability() {
  bool listed = false;
  for (t_.buyers.First(); !t_.buyers.Eof(); t_.buyers.Next()) {
    const std::string buyer = t_.buyers.FieldByName("Buyer").AsString();
    for (t_.sales.First(); !t_.sales.Eof(); t_.sales.Next()) {
      const TTvxSale s = ReadTvxSale(t_.sales);
      // The room for a fall as a percentage of the present price: at 2.00 with a lower limit of
      // 1.90 it is 5, which is listed for a MinRange of 10 but not for one of 5. A zero price
      // gives the huge kNoDenominator value and is not listed.
      const double pct = SafeRatio((s.SMSPresentNetPrice - s.SMSMinStabPrice) * 100, s.SMSPresentNetPrice);
      if (Answers.MinRange > pct) {
        Show("OBS01300B", {buyer, s.SaleWeight, s.SMSPresentNetPrice - s.SMSMinStabPrice});
        listed = true;
      }
    }
  }
  return listed;
}

// Gathers two kinds of row for the same screen: "Y" for sale options in the plan that are close to
// their upper price limit, and "N" for weights in the stability table that a small price increase
// would bring in.
bool TTvxExpert::ListUpperStability(const TTvxGroup& group) {
  bool listed = false;
  for (t_.buyers.First(); !t_.buyers.Eof(); t_.buyers.Next()) {
    const std::string buyer = t_.buyers.FieldByName("Buyer").AsString();
    for (t_.sales.First(); !t_.sales.Eof(); t_.sales.Next()) {
      const TTvxSale s = ReadTvxSale(t_.sales);
      const double pct = SafeRatio((s.SMSMaxStabPrice - s.SMSPresentNetPrice) * 100, s.SMSPresentNetPrice);
      if (Answers.MinRange > pct) {
        // Present price less upper limit, so the figure is negative when there is room above; the
        // lower list subtracts the other way round.
        Show("OBS01500B", {"Y", buyer, s.SaleWeight, s.SMSPresentNetPrice - s.SMSMaxStabPrice});
        listed = true;
      }
    }
    // The price lookup below uses sales2 so that the cursor of the sales loops is left alone.
    for (t_.stability.First(); !t_.stability.Eof(); t_.stability.Next()) {
      const TTvxStability st = ReadTvxStability(t_.stability);
      // Increases of 0.00001 or less are treated as none; the negated test also drops a value that
      // is not a number.
      if (!(st.SMSMinPriceIncrease > 0.00001)) continue;
      // The group's first sale option of the plan gives the price the increase is measured on.
      if (!t_.sales2.Locate("Simnum;GrNum", {db::Variant(Run.Simnum), db::Variant(group.GRNum)})) continue;
      // With a MinRange of 10 and a price of 2.00 the limit is 0.20, so an increase of 0.15 is
      // listed and one of 0.25 is not.
      if (st.SMSMinPriceIncrease < Answers.MinRange / 100.0 * ReadTvxSale(t_.sales2).SMSPresentNetPrice) {
        Show("OBS01500B", {"N", buyer, st.SaleWeight, st.SMSMinPriceIncrease});
        listed = true;
      }
    }
  }
  return listed;
}

// Shows the performance screens and sets NetRevenueNegative, HerdSizeBinding and ResourceUse on
// the way. A skip returns at once, and the facts not yet reached keep the values the pass cleared
// them to.
void TTvxExpert::TvxPerformanceObservations() {
  const TTvxRun& r = Run;
  Show("OBS01100A", {r.TotNetRev, r.TotNetRevPer100Capital, r.TotNetRevPerSow});
  for (t_.groups.First(); !t_.groups.Eof(); t_.groups.Next()) {
    const TTvxGroup g = ReadTvxGroup(t_.groups);
    if (!g.ValidGroup)
      dialogs::ShowMessage("tvxkb.Summaryofpiggeryperformance grower group " + g.Code +
                           "\n is marked with valigroup=false");
    ListSales(g);
  }
  calls_.ShowCurrentObs();
  if (AnalysisSkipped()) return;

  for (t_.groups.First(); !t_.groups.Eof(); t_.groups.Next()) {
    const TTvxGroup g = ReadTvxGroup(t_.groups);
    Show("OBS01300A", {g.Code, Answers.MinRange});
    // The heading goes out before it is known whether rows follow; a group without rows moves on
    // without ShowCurrentObs or a skip test.
    if (!ListLowerStability()) continue;
    calls_.ShowCurrentObs();
    if (AnalysisSkipped()) return;
  }
  for (t_.groups.First(); !t_.groups.Eof(); t_.groups.Next()) {
    const TTvxGroup g = ReadTvxGroup(t_.groups);
    Show("OBS01500A", {g.Code, Answers.MinRange});
    if (!ListUpperStability(g)) continue;
    calls_.ShowCurrentObs();
    if (AnalysisSkipped()) return;
  }

  Show("OBS01600", {r.PigsPerSowPerYear, r.GrowerFCR, r.HerdFCR});
  if (AnalysisSkipped()) return;
  // The run enters the history only once the user has got this far without skipping. TvxHistory
  // later compares the rows saved here.
  SaveLastProfTvx(t_.history, r);

  // No replacement gilts on the run leads to the home-grown and bought figures; otherwise the gilt
  // costs are shown, provided the run has a female group.
  if (!(r.ReplGilts > 0))
    Show("OBS01900", {WholeOf(r.HomeGrownGilts), WholeOf(r.RGNumBought), r.RGMaxBuyPrice});
  else if (LocateFemaleGroup(t_.groups))
    Show("OBS01800", {WholeOf(r.ReplGilts), r.CostReplGilts, r.RGLowBnd, r.RGUpBnd});
  if (AnalysisSkipped()) return;

  NetRevenueNegative = r.TotNetRev < 0;
  // Separates a loss smaller than the other overhead from one that reaches it. With an overhead of
  // 5000, a net revenue of -3000 takes the first screen, and -5000 or -8000 the second.
  if (NetRevenueNegative) Show(r.TotNetRev > -r.CSTOtherOverhead ? "OBS11100" : "OBS11200", {r.TotNetRev});
  if (AnalysisSkipped()) return;

  // The minimum must be rounded before it is compared with the whole number of sows: 99.6 matches
  // a herd of 100. The positive marginal return shows that another sow would pay, so the herd is
  // held at this size.
  HerdSizeBinding = r.MRBrdSow > 0 && double(r.BrdSows) == WholeOf(r.MinHerdSize);
  if (HerdSizeBinding) {
    if (NetRevenueNegative)
      Show("OBS11400", {r.TotNetRev, WholeOf(r.MinHerdSize), r.MRBrdSow});
    else
      Show("OBS11500", {r.MRBrdSow, WholeOf(r.MinHerdSize)});
  }
  if (AnalysisSkipped()) return;

  // Covers only runs without any stalls; those that have some are handled in
  // TvxMarginalReturnObservations.
  if (r.MRDrySowStall > 0 && r.DrySowStalls == 0) Show(Existing() ? "OBS11700" : "OBS11800", {r.MRDrySowStall});
  if (AnalysisSkipped()) return;

  const TResourceUse use = ComputeResourceUse(r);
  // MinProportion is a percentage, so 80 becomes 0.80, and a resource with 70 used and 30 spare
  // (0.70) counts as under-used. Nothing is kept when the herd size is binding, which also leaves
  // out the marginal return screens.
  if (!HerdSizeBinding && AnyUnderused(use, Answers.MinProportion / 100.0)) {
    ResourceUse = use;
    ResourceUse.Underused = true;
  }
}

// Leaves the groups cursor on the first row, so it must not be called inside a loop over the
// groups.
bool TTvxExpert::NoGroups() {
  t_.groups.First();
  return t_.groups.Eof();
}

void TTvxExpert::TvxMarginalReturnObservations() {
  const TTvxRun& r = Run;
  if (Existing() && r.MRCapital > 0) Show("OBS12300");
  if (AnalysisSkipped()) return;
  // The average is per 100 of capital and the marginal return per 1, hence the division: 12 per
  // 100 is 0.12, and a marginal return of 0.15 exceeds it. The opposite case sets CapitalReturnLow
  // in TvxResourceNotes.
  if (NewDesign() && r.MRCapital > 0 && r.MRCapital > r.TotNetRevPer100Capital / 100) Show("OBS12400", {r.MRCapital});
  if (AnalysisSkipped()) return;
  if (Existing() && r.MRBrdSow > 0 && !HerdSizeBinding) Show("OBS12500", {r.MRBrdSow});
  if (AnalysisSkipped()) return;
  if (NewDesign() && r.MRBrdSow > 0 && !HerdSizeBinding) Show("OBS12600", {r.MRBrdSow});
  if (AnalysisSkipped()) return;

  const bool stalls = r.MRDrySowStall > 0 && r.DrySowStalls > 0;
  const bool e = Existing() && stalls, n = NewDesign() && stalls, y = ExcessDrySowsInPensYes(r);
  // For an existing piggery this screen and the next can both appear: when the excess sows are not
  // in pens and no other floor is spare. The two new design screens further down exclude each
  // other.
  if (e && (y || r.SurpOtherFloorArea == 0)) {
    Show("OBS12800", {r.MRDrySowStall});
    if (AnalysisSkipped()) return;
  }
  // Set only after the skip test above, so skipping at that screen leaves it false and REC02200 is
  // not proposed.
  StallsInPensPossible = e && !y;
  if (StallsInPensPossible) {
    Show("OBS12900", {r.MRDrySowStall});
    if (AnalysisSkipped()) return;
  }
  if (n && (y || r.SurpOtherFloorArea == 0)) {
    Show("OBS13100", {r.MRDrySowStall});
    if (AnalysisSkipped()) return;
  }
  if (n && !y && r.SurpOtherFloorArea > 0) {
    Show("OBS13200", {r.MRDrySowStall});
    if (AnalysisSkipped()) return;
  }

  if (r.MRFarrPen > 0)
    Show(Existing() ? "OBS13300" : "OBS13400", {r.MRFarrPen, Per(r.MRFarrPen * r.FarrPens, r.Occpfp)});
  if (AnalysisSkipped()) return;
  if (r.MRPermLabour > 0) Show("OBS13500", {r.MRPermLabour});
  if (AnalysisSkipped()) return;

  WeanerDays = 0;
  if (r.MRWeanerFloorArea > 0)
    for (t_.groups.First(); !t_.groups.Eof(); t_.groups.Next()) {
      const TTvxGroup g = ReadTvxGroup(t_.groups);
      // Adds up the days from weaning age to Aegp, weighted by each group's percentage. With AgePW
      // 28, groups of 50% at 70 and 50% at 80 give 21 + 26 = 47. TvxConstraintRecommendations
      // divides this sum by a constraint ratio.
      WeanerDays += g.GrowerPC * (g.Aegp - r.AgePW) / 100;
    }
  if (r.MRWeanerFloorArea > 0 && !NoGroups()) {
    // Both types are tested by name, so a facility type that is neither shows no screen here.
    if (Existing())
      Show("OBS13700", {r.MRWeanerFloorArea});
    else if (NewDesign())
      Show("OBS13800", {r.MRWeanerFloorArea, Per(r.MRWeanerFloorArea * r.WeanerFloorArea, WeanerDays)});
  }
  if (AnalysisSkipped()) return;
  if (r.MROtherFloorArea > 0) Show(Existing() ? "OBS13900" : "OBS14000", {r.MROtherFloorArea});
}

void TTvxExpert::TvxResourceNotes() {
  const TTvxRun& r = Run;
  if (r.PermLabour == 0 && r.CasLabour > 0) Show("OBS14100");
  LabourReturnNegative = r.MRPermLabour < 0;
  if (LabourReturnNegative) Show("OBS14200", {r.MRPermLabour});
  AverageCapitalReturn = r.TotNetRevPer100Capital / 100;
  // Strictly below the average and above zero; an equal or zero marginal return is not reported as
  // low.
  CapitalReturnLow = NewDesign() && r.MRCapital > 0 && r.MRCapital < AverageCapitalReturn;
  if (CapitalReturnLow) Show("OBS14300", {r.MRCapital, AverageCapitalReturn});
  if (!r.All_Eligible) Show("OBS14400");
  if (r.Restrictions) Show("OBS14500");
}

// ---- Recommendations

void TTvxExpert::TvxRecommendationsPass() {
  if (!StartPass(kRecommendationSet, "esp2.db")) return;
  Concluded = false;
  // The constraints of this run only: rows of an earlier analysis are never summarised.
  ZapTable(t_.constraints);
  // Evaluation stops at the first success: an accepted key recommendation leaves the constraints
  // unexamined, and the general conclusions come only when neither step succeeds.
  if (!TvxKeyRecommendations() && !TvxConstraintRecommendations()) TvxGeneralConclusions();
  TvxHistory();
  // Concluded is set only by the first conclusion of TvxGeneralConclusions, so this closing screen
  // appears in the other cases.
  if (!Concluded) Show("ROBS22200");
}

// Proposes the facts one at a time and stops at the first one adopted; a refusal moves on to the
// next fact that holds.
bool TTvxExpert::TvxKeyRecommendations() {
  const TTvxRun& r = Run;
  if (HerdSizeBinding && Accepted("REC02100", {WholeOf(r.MinHerdSize), r.MRBrdSow})) return true;
  if (StallsInPensPossible && Accepted("REC02200")) return true;
  if (LabourReturnNegative && Accepted("REC02300")) return true;
  if (CapitalReturnLow) return Accepted("REC02400", {r.MRCapital, AverageCapitalReturn});
  return false;
}

// Lets the user pick the tightest resources to expand, then works out the levels that bring them
// into line with the first one left unchanged. Returning false makes the pass go on to the general
// conclusions.
bool TTvxExpert::TvxConstraintRecommendations() {
  const TTvxRun& r = Run;
  const TResourceUse& u = ResourceUse;
  db::Table& c = t_.constraints;
  if (u.Underused) {
    ZapTable(c);
    // Level is the whole amount available, used and spare together, and Ppn the share of it in
    // use.
    AddSignificantConstraint(c, "capital", r.Cap + r.SurpCap, u.Capital);
    AddSignificantConstraint(c, "breeding sows", double(r.BrdSows) + r.SurpBrdSows, u.Sows);
    AddSignificantConstraint(c, "dry sow stalls", r.DrySowStalls + r.SurpDrySowStalls, u.DryStalls);
    AddSignificantConstraint(c, "farrowing pens", r.FarrPens + r.SurpFarrPens, u.FarrowingPens);
    AddSignificantConstraint(c, "weaner floor area", r.WeanerFloorArea + r.SurpWeanerFloorArea, u.WeanerFloor);
    AddSignificantConstraint(c, "grower floor area", r.OtherFloorArea + r.SurpOtherFloorArea, u.OtherFloor);
    if (u.LabourPresent && !LabourReturnNegative)
      AddSignificantConstraint(c, "permanent labour", r.PermLabour + r.SurpPermLabour, u.Labour);
    // Rows come highest proportion first, and asking stops at the first refusal. The table then
    // holds a run of "chosen" rows followed by at most one "unchanged" row, which the loops below
    // rely on.
    if (!HerdSizeBinding)
      for (c.First(); !c.Eof(); c.Next()) {
        c.Edit();
        const bool yes = Accepted("REC21000", {c.FieldByName("Ppn").AsFloat() * 100, c.FieldByName("Text").AsString()});
        c.FieldByName("Response").SetAsString(yes ? "chosen" : "unchanged");
        c.Post();
        if (!yes) break;
      }
  }

  Show("REC21100A");
  // A hit also moves the cursor to the refused row, so the reference proportion is read from
  // there; no move may come in between.
  const bool unchanged = AnyConstraintUnchanged(c);
  bool acceptedLevels = false;
  if (!c.IsEmpty()) {
    // With nothing refused, the last row, which has the lowest proportion, becomes the reference.
    if (!unchanged) c.Last();
    const double reference = c.FieldByName("Ppn").AsFloat();
    int listed = 0;
    for (c.First(); !c.Eof() && Response(c) == "chosen"; c.Next()) {
      // With 0.90 in use against a reference of 0.75 the ratio is 1.2. It is stored in the row
      // because the second loop reads it back after the user has agreed.
      const double ratio = SafeRatio(c.FieldByName("Ppn").AsFloat(), reference);
      c.Edit();
      c.FieldByName("Constraint_ratio").SetAsFloat(ratio);
      c.Post();
      Show("REC21100B", {c.FieldByName("Text").AsString(), ratio});
      ++listed;
    }
    if (listed > 0 && Show("REC21100C") == kAdopt) {
      acceptedLevels = true;
      Show("REC21150A");
      for (c.First(); !c.Eof() && Response(c) == "chosen"; c.Next()) {
        const std::string text = c.FieldByName("Text").AsString();
        const double ratio = c.FieldByName("Constraint_ratio").AsFloat();
        // A ratio of 1.2 turns a level of 100 into 120. For pens and weaner floor the screen also
        // offers the other way out, a shorter stay: 30 / 1.2 = 25.
        const double level = ratio * c.FieldByName("Level").AsFloat();
        if (text == "farrowing pens")
          Show("REC21150B", {text, level, SafeRatio(r.Occpfp, ratio)}, 0);
        else if (text == "weaner floor area")
          Show("REC21150B", {text, level, SafeRatio(WeanerDays, ratio)}, 1);
        else
          Show("REC21150B", {text, level, 0.0}, 2);
      }
      Show("REC21150C");
    }
  }
  // Without adopted levels this is still true when resources were under-used, the herd size is not
  // binding and no constraint was refused.
  return acceptedLevels || !(unchanged || !u.Underused || HerdSizeBinding);
}

// Ineligibility and restrictions are tested separately, so a run with both shows two screens.
// Under-used resources with neither show none and leave Concluded false.
void TTvxExpert::TvxGeneralConclusions() {
  const TTvxRun& r = Run;
  const bool u = ResourceUse.Underused;
  const double minProportion = Answers.MinProportion;
  if (!u && r.All_Eligible && !r.Restrictions) {
    Show("ROBS21300", {minProportion, r.TotNetRev});
    Concluded = true;
  }
  if (!u && !r.All_Eligible) Show("REC21400", {minProportion, r.TotNetRev});
  if (u && !r.All_Eligible) Show("REC21500", {r.TotNetRev, minProportion});
  if (!u && r.Restrictions) Show("REC21600", {minProportion, r.TotNetRev});
  if (u && r.Restrictions) Show("REC21700", {r.TotNetRev, minProportion});
}

void TTvxExpert::TvxHistory() {
  db::Table& h = t_.history;
  if (!h.Active()) h.Open();
  // A single run has nothing to be compared with.
  if (h.RecordCount() < 2) return;
  Show("ROBS22100A");
  // Starting from zero makes the first row's change read "0.0", since PercentChange needs two
  // values of one sign. After that, 10 followed by 12 gives 20.0.
  double previous = 0;
  for (h.First(); !h.Eof(); h.Next()) {
    const double perCapital = h.FieldByName("TotNetRevPer100Capital").AsFloat();
    Show("ROBS22100B", {h.FieldByName("Dataset").AsString(), h.FieldByName("TotNetRev").AsFloat(), perCapital,
                        PercentChange(perCapital, previous)});
    previous = perCapital;
  }
  calls_.ShowCurrentObs();
}

// ---- Precision check

void TTvxExpert::TvxPrecisionCheck() {
  if (!StartPass(kPrecisionSet, "esp0.db")) return;
  const TTvxRun& r = Run;
  const TTvxAnswers& a = Answers;
  const TTvxDifferences d = TvxDifferences(r, a);
  // Judging uses the unrounded prediction, while counts are shown rounded. A prediction of 100.4
  // against 98 observed is judged on 2.4 but appears as 100 with a difference of 2.
  struct TLine {
    double predicted, observed, tolerance;
    double shownPredicted, shownDifference;
  };
  // In the table's order; the counts show the predicted value rounded and its difference.
  const TLine lines[] = {
      {r.TotNetRev, a.TotNetRevObs, a.TotNetRevTol, r.TotNetRev, r.TotNetRev - a.TotNetRevObs},
      {r.ITotal, a.TotIncObs, a.TotIncTol, r.ITotal, r.ITotal - a.TotIncObs},
      {r.FeedCostSum, a.TotFeedCObs, a.TotFeedCTol, r.FeedCostSum, r.FeedCostSum - a.TotFeedCObs},
      {r.CSTCostSum, a.TotOtherCObs, a.TotOtherCTol, r.CSTCostSum, r.CSTCostSum - a.TotOtherCObs},
      {r.ITotMSold, double(a.SoldMaleObs), double(a.SoldMaleTol), WholeOf(r.ITotMSold), double(d.SoldMale)},
      {r.ITotFSold, double(a.SoldFemObs), double(a.SoldFemTol), WholeOf(r.ITotFSold), double(d.SoldFemale)},
      {r.GrowersOnHand, double(a.OnHandGrObs), double(a.OnHandGrTol), WholeOf(r.GrowersOnHand),
       double(d.GrowersOnHand)},
      {double(r.BrdSows), double(a.OnHandSowObs), double(a.OnHandSowTol), double(r.BrdSows), double(d.SowsOnHand)},
      {r.ReplGiltsonHand, double(a.OnHandGltObs), double(a.OnHandGltTol), WholeOf(r.ReplGiltsonHand),
       double(d.GiltsOnHand)},
      {r.BrdBoars, double(a.OnHandBoarObs), double(a.OnHandBoarTol), WholeOf(r.BrdBoars), double(d.BoarsOnHand)},
  };
  std::uint8_t j[10];
  std::vector<TArg> args;
  for (int i = 0; i < 10; ++i) {
    const TLine& l = lines[i];
    j[i] = JudgeTvx(l.predicted - l.observed, l.tolerance);
    // The screen takes its arguments by position, five for each line, so this order must match its
    // layout.
    for (TArg v : {TArg(l.observed), TArg(l.shownPredicted), TArg(l.shownDifference), TArg(l.tolerance),
                   TArg(JudgeTvxText(j[i]))})
      args.push_back(v);
  }
  // These names depend on the order of lines[]; moving a line there means moving its index here.
  const std::uint8_t netRevenue = j[0], income = j[1], feedCost = j[2], otherCost = j[3], maleSold = j[4],
                     femaleSold = j[5], growers = j[6], sows = j[7], gilts = j[8], boars = j[9];
  // The sexes are also judged together with their tolerances added. Males 6 over and females 6
  // under, with tolerances of 5 each, give a total difference of 0 against 10, although neither
  // sex alone is within its limit.
  const std::uint8_t totalSold = JudgeTvx(r.ITotMSold + r.ITotFSold - double(a.SoldMaleObs + a.SoldFemObs),
                                          double(a.SoldMaleTol + a.SoldFemTol));
  Show("OBS00100", args);

  // More revenue than observed does not stand in the way of the spare capacity rules.
  const bool revenueOk = netRevenue == kTvxCorrect || netRevenue == kTvxHigh;
  const bool herdOk = sows == kTvxCorrect && growers == kTvxCorrect && income == kTvxCorrect && revenueOk;
  // Spare capacity as a share of the total: 10 spare beside 90 used is 0.10, above the 0.05 that
  // the rules below allow.
  const double spareStalls = SafeRatio(r.SurpDrySowStalls, r.DrySowStalls + r.SurpDrySowStalls);
  const double spareFarrowing = SafeRatio(r.SurpFarrPens, r.FarrPens + r.SurpFarrPens);
  const double spareFloor = SafeRatio(r.SurpOtherFloorArea, r.OtherFloorArea + r.SurpOtherFloorArea);
  bool allCorrect = totalSold == kTvxCorrect;
  for (std::uint8_t x : j) allCorrect = allCorrect && x == kTvxCorrect;
  // The rules are independent, so several can hold at once, and they are shown in this order. The
  // last one holds for every run and closes the check.
  const std::pair<const char*, bool> rules[] = {
      {"OBS00200", revenueOk && maleSold == kTvxHigh && femaleSold == kTvxHigh && growers == kTvxHigh},
      {"OBS00300", r.SurpOtherFloorArea == 0 && netRevenue == kTvxHigh && totalSold == kTvxHigh && growers == kTvxHigh},
      {"OBS00400", netRevenue == kTvxLow && otherCost == kTvxHigh},
      {"OBS00500", netRevenue == kTvxHigh && otherCost == kTvxLow},
      {"OBS00600", netRevenue == kTvxLow && feedCost == kTvxHigh},
      {"OBS00700", netRevenue == kTvxHigh && feedCost == kTvxLow},
      {"OBS00800", sows == kTvxHigh},
      {"OBS00900", sows == kTvxLow},
      {"OBS01000", gilts == kTvxHigh},
      {"OBS01100", gilts == kTvxLow},
      {"OBS01200", boars == kTvxHigh && sows == kTvxCorrect},
      {"OBS01300", boars == kTvxLow && sows == kTvxCorrect},
      {"OBS01400", herdOk && (spareStalls > 0.05 || spareFarrowing > 0.05)},
      {"OBS01500", herdOk && spareFloor > 0.05},
      {"OBS10000", allCorrect},
      {"OBS12000", true},
  };
  for (const auto& [code, holds] : rules)
    if (holds) Show(code);
}

}  // namespace expert
