/*
 * Builds per-parity figures of a sow run from the result tables, compares them with the farm's
 * answers and tests the outcome for the rules. ReadSowRun fills a TSowRun;
 * CalculateSowPrecisionChecks combines it with the answers into a TSowPerformance; the predicates
 * and averages then work on those values without touching the tables. Arrays are indexed by the
 * parity itself, and the walks keep it within 1..10. A comparison that could not be made stays
 * kNotSet, which counts as neither wrong nor right.
 */
#include "frontend/expert/rules/sowfacts.h"

#include <algorithm>
#include <cmath>

#include "platform/db/table.h"
#include "platform/rtl/strutils.h"

namespace expert {

namespace {

double Num(db::Table& t, const char* field) {
  db::Field* f = t.FindField(field);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

int ParityOf(db::Table& t) {
  db::Field* f = t.FindField("parity");
  return f && !f->IsNull() ? int(f->AsInteger()) : 0;
}

// Visits every row whose parity lies within 1..10, in the table's order, so the last visit of a
// parity is its last row.
template <typename F>
void EachParityRow(db::Table& t, F&& f) {
  // A closed table gives no visits, so the matching In flag stays false and the comparisons that
  // need it are skipped.
  if (!t.Active()) return;
  for (t.First(); !t.Eof(); t.Next()) {
    const int p = ParityOf(t);
    if (ParityInRange(p)) f(p);
  }
}

// Every parity of the run, clamped to 1..10.
template <typename F>
void EachParity(const TSowRun& run, F&& f) {
  // A run of 1..12 visits 1 to 10; one without parities (0..0) would go from 1 to 0 and visits
  // nothing. Gaps inside the range are visited too, so callers must check that the parity has
  // data.
  for (int p = std::max(run.FirstParity, 1); p <= std::min(run.LastParity, kMaxParity); ++p) f(p);
}

// A change between two comparisons, judged with the smaller tolerance; only where both are set.
void SetChange(TObsPred& entry, const TObsPred& from, const TObsPred& to, double tolerance) {
  if (from.Judgement == kNotSet || to.Judgement == kNotSet) return;
  // Observed weights of 210 then 185 and predicted ones of 212 then 190 give changes of -25 and
  // -22, hence a difference of -3.
  SetObsPred(entry, to.Observed - from.Observed, to.Predicted - from.Predicted, tolerance);
}

}  // namespace

bool ParityInRange(int p) { return p >= 1 && p <= kMaxParity; }

void SetObsPred(TObsPred& entry, double observed, double predicted, double tolerance) {
  entry.Observed = observed;
  entry.Predicted = predicted;
  // Positive when the farm's figure lies above the model's; the sign is passed on to Judge.
  entry.Difference = observed - predicted;
  entry.Judgement = Judge(tolerance, entry.Difference);
  entry.JudgementText = JudgementText(entry.Judgement);
}

TSowRun ReadSowRun(db::Table& b1es, db::Table& b2es, db::Table& b3es, db::Table& espiglet) {
  TSowRun run;
  EachParityRow(b1es, [&](int p) {
    TSowParityRun& r = run.parity[std::size_t(p)];
    r.InB1 = true;
    r.MatingWeight = Num(b1es, "mlwt");
    // Rounded to the nearest whole number, not cut off: 146.6 becomes 147.
    r.FarrowingInterval = int(std::lround(Num(b1es, "farint")));
    r.BornTotal = Num(b1es, "lsizeb");
    r.BornAlive = Num(b1es, "lsizea");
    r.Weaned = Num(b1es, "rlsize");
    r.BirthWeight = Num(b1es, "brthwt");
    r.WeaningWeight = Num(b1es, "rwenwt");
    // 0 means no parity seen yet. Only b1es sets the run's range, so a parity found solely in the
    // other tables does not extend it.
    if (run.FirstParity == 0 || p < run.FirstParity) run.FirstParity = p;
    run.LastParity = std::max(run.LastParity, p);
  });
  // Where a parity has several rows, each visit overwrites the one before, so the value of its
  // last row remains.
  EachParityRow(b2es, [&](int p) {
    run.parity[std::size_t(p)].InB2 = true;
    run.parity[std::size_t(p)].PregnancyWtChange = Num(b2es, "dmtlwt");
  });
  EachParityRow(b3es, [&](int p) {
    TSowParityRun& r = run.parity[std::size_t(p)];
    r.InB3 = true;
    r.WtAfterWeaning = Num(b3es, "lwt_1");
    r.LactationWtChange = Num(b3es, "dlwt");
  });
  EachParityRow(espiglet, [&](int p) {
    run.parity[std::size_t(p)].InPiglet = true;
    run.parity[std::size_t(p)].PigletCreepIntake = Num(espiglet, "tcdmip_2");
  });
  return run;
}

TSowPerformance CalculateSowPrecisionChecks(const TSowRun& run, const TSowAnswers& answers) {
  TSowPerformance s;
  EachParity(run, [&](int p) {
    const std::size_t i = std::size_t(p);
    const TSowParityRun& r = run.parity[i];
    const TSowParityAnswers& a = answers[i];
    // Without a b1es row there is no mating weight to build on, so the parity gets no comparisons
    // in this pass.
    if (!r.InB1) return;
    SetObsPred(s.MatingWtCheck[i], a.Wt_mating, r.MatingWeight, a.Wt_mating_tol);
    SetObsPred(s.FarrowingIntervalCheck[i], a.Far_int, r.FarrowingInterval, a.Far_int_tol);
    SetObsPred(s.TotalBornCheck[i], a.Ls_tot, r.BornTotal, a.Ls_tot_tol);
    SetObsPred(s.BornAliveCheck[i], a.Ls_alive, r.BornAlive, a.Ls_alive_tol);
    SetObsPred(s.LitterWeanedCheck[i], a.Ls_wean, r.Weaned, a.Ls_wean_tol);
    SetObsPred(s.BirthWtCheck[i], a.Wt_birth, r.BirthWeight, a.Wt_birth_tol);
    SetObsPred(s.PigletWeanWtCheck[i], a.Wt_wean, r.WeaningWeight, a.Wt_wean_tol);
    if (r.InB2) {
      // The predicted weights are chained from the mating weight: 200 at mating, +40 in pregnancy
      // and -15 in lactation give 240 after farrowing and 225 after weaning. The farrowed check
      // must therefore be set before the weaned one, which reads its Predicted.
      SetObsPred(s.FarrowedWtCheck[i], a.Wt_after_birth, r.MatingWeight + r.PregnancyWtChange, a.Wt_after_birth_tol);
      if (r.InB3)
        SetObsPred(s.WeanedWtCheck[i], a.Wt_after_wean, s.FarrowedWtCheck[i].Predicted + r.LactationWtChange,
                   a.Wt_after_wean_tol);
    }
    if (r.InPiglet) SetObsPred(s.PigletIntakeCheck[i], a.Cum_intake, r.PigletCreepIntake, a.Cum_intake_tol);
    // The changes come after the weight checks they subtract; where b2es or b3es had no row,
    // SetChange finds kNotSet and leaves the entry alone.
    SetChange(s.LactationChangeCheck[i], s.FarrowedWtCheck[i], s.WeanedWtCheck[i],
              std::min(a.Wt_after_birth_tol, a.Wt_after_wean_tol));
    SetChange(s.PregnancyChangeCheck[i], s.MatingWtCheck[i], s.FarrowedWtCheck[i],
              std::min(a.Wt_mating_tol, a.Wt_after_birth_tol));
  });
  // A second pass, because the change from weaning to the next mating needs the mating check of
  // parity p + 1, which the first pass has not yet made when it handles p.
  EachParity(run, [&](int p) {
    // The last parity has no next mating. The result is stored under the later parity: weaning of
    // 2 to mating of 3 goes to entry 3.
    if (p + 1 > std::min(run.LastParity, kMaxParity)) return;
    const std::size_t i = std::size_t(p), next = i + 1;
    SetChange(s.WeanToMatingCheck[next], s.WeanedWtCheck[i], s.MatingWtCheck[next],
              std::min(answers[next].Wt_mating_tol, answers[i].Wt_after_wean_tol));
  });
  return s;
}

bool Wrong(const ObsPredArray& a, int p) {
  // The range test runs first and protects the indexing. Wrong is not the opposite of Right: both
  // are false for a parity outside 1..10 or without a comparison.
  return ParityInRange(p) && a[std::size_t(p)].Judgement != kNotSet && a[std::size_t(p)].Judgement != kCorrect;
}
bool Right(const ObsPredArray& a, int p) { return ParityInRange(p) && a[std::size_t(p)].Judgement == kCorrect; }

bool FarrowingIntervalWrongAfterWeaningRight(const TSowPerformance& s, int p) {
  // Pairing a wrong result with a right earlier one singles out the parities where the earlier
  // figure does not explain the error; the two tests below follow the same pattern.
  return Wrong(s.FarrowingIntervalCheck, p) && Right(s.WeanedWtCheck, p);
}
bool BornAliveWrongTotalRight(const TSowPerformance& s, int p) {
  return Wrong(s.BornAliveCheck, p) && Right(s.TotalBornCheck, p);
}
bool WeanedWrongBornAliveRight(const TSowPerformance& s, int p) {
  return Wrong(s.LitterWeanedCheck, p) && Right(s.BornAliveCheck, p);
}

namespace {
bool AnyParity(const TSowRun& run, bool (*test)(const TSowPerformance&, int), const TSowPerformance& s) {
  bool any = false;
  // After the first hit the test is no longer called, though the walk runs to the last parity.
  EachParity(run, [&](int p) { any = any || test(s, p); });
  return any;
}
}  // namespace

bool AnyFarrowingIntervalWrongAfterWeaningRight(const TSowPerformance& s, const TSowRun& run) {
  return AnyParity(run, FarrowingIntervalWrongAfterWeaningRight, s);
}
bool AnyBornAliveWrongTotalRight(const TSowPerformance& s, const TSowRun& run) {
  return AnyParity(run, BornAliveWrongTotalRight, s);
}
bool AnyWeanedWrongBornAliveRight(const TSowPerformance& s, const TSowRun& run) {
  return AnyParity(run, WeanedWrongBornAliveRight, s);
}

double SumOverParities(const ParityArray<double>& values, const TSowRun& run) {
  double sum = 0;
  EachParity(run, [&](int p) { sum += values[std::size_t(p)]; });
  return sum;
}

double MeanOverParities(const ParityArray<double>& values, const TSowRun& run) {
  double mean = 0;
  // If Divide reports failure the mean is 0, which UniformAcrossParities handles separately.
  return Divide(SumOverParities(values, run), run.ParityCount(), mean) ? mean : 0;
}

bool UniformAcrossParities(const ParityArray<double>& values, const TSowRun& run, double fraction, double& mean) {
  mean = MeanOverParities(values, run);
  bool uniform = true;
  EachParity(run, [&](int p) {
    const double v = values[std::size_t(p)];
    double ratio = 0;
    // With a mean of 0 no ratio exists, so only values that are all 0 count as uniform. Otherwise
    // each value may deviate by at most fraction of the mean: 0.9 and 1.1 have mean 1.0 and ratios
    // of 0.1, uniform at 0.15 but not at 0.05.
    if (mean == 0 ? v != 0 : !Divide(v - mean, mean, ratio) || std::fabs(ratio) > fraction) uniform = false;
  });
  return uniform;
}

bool UniformAcrossParities(const ParityArray<double>& values, const TSowRun& run, double fraction) {
  double mean = 0;
  return UniformAcrossParities(values, run, fraction, mean);
}

// The arguments swap places here: ProfitChangeText takes the previous value first.
std::string PercentChangeOrDash(double current, double previous) { return ProfitChangeText(previous, current); }

void TSowDietFacts::Add(const TRun& run, int parity, int day1, int day2) {
  // Copies the run's values, so the fact does not depend on the run object afterwards; repeated
  // calls add repeated entries.
  facts_.push_back({parity, day1, day2, run.Diet1, run.LW1, run.LW2, run.Row1, run.Row2});
}

int TPrecisionParityList::IndexOf(std::uint8_t judgement, int parity) const {
  // Judgement and parity must both match, so one parity can be listed under several judgements;
  // ContainsParity ignores the judgement.
  const auto it = std::find(rows_.begin(), rows_.end(), TPrecisionParity{judgement, parity});
  return it == rows_.end() ? -1 : int(it - rows_.begin());
}

bool TPrecisionParityList::ContainsParity(int parity) const {
  return std::any_of(rows_.begin(), rows_.end(), [&](const TPrecisionParity& r) { return r.Parity == parity; });
}

// SameText ignores case, so "AdLib" counts too. A mode that is neither of the two words makes both
// tests false.
bool TFeedModes::IsAdlib(int i) const { return rtl::SameText((*this)[i].Mode, "adlib"); }
bool TFeedModes::IsRestricted(int i) const { return rtl::SameText((*this)[i].Mode, "restricted"); }

int TFinishedFacts::IndexOf(int parity, const std::string& diet) const {
  // Looks for the pair of parity and diet; -1 means that this diet is not recorded for this
  // parity, even if it is for another.
  const auto it = std::find(rows_.begin(), rows_.end(), TFinishedFact{parity, diet});
  return it == rows_.end() ? -1 : int(it - rows_.begin());
}

}  // namespace expert
