/*
 * Turns the per-parity judgements of a sow run into screens, each rule collecting the parities
 * that meet its condition and sending them out through calls_. The farm's answers are read first,
 * the working lists are reset, Perf is calculated, and then the rules run in a fixed order. That
 * order matters: the weaning weight rules record which parities they explain, and the milk rules
 * work on what is left. Likewise the mating weight rules note the parity they have dealt with, and
 * the premating feed rules skip it. Factor suggestions multiply the current factor by an
 * observed-to-run ratio, as one value when the ratios are uniform, otherwise parity by parity.
 */
#include "frontend/expert/rules/sow.h"

#include <cmath>
#include <functional>
#include <tuple>

#include "frontend/expert/rules/growerdata.h"
#include "frontend/expert/rules/growerscreens.h"
#include "frontend/expert/rules/sowscreens.h"
#include "platform/dialogs/dialogs.h"

namespace expert {

namespace {

TValue Int(std::int64_t n) { return TValue::Whole(n); }
// A NaN or infinite value is shown as "-", so a ratio that went wrong does not reach a screen as a
// number.
TValue Num(double x) { return std::isfinite(x) ? TValue::Real(x) : TValue::Text("-"); }
TValue Unit(const char* unitClass, double x) { return TValue::Text(UnitText(unitClass, x)); }

}  // namespace

// Resets what the rules pass to each other, so nothing from an earlier analysis suppresses or adds
// a screen in this one. The feed mode and parity lists are only ever appended to by the rules, so
// without the clearing they would grow with each run.
bool TSowExpert::StartSowPrecision() {
  Obs0200Parity = Obs0300Parity = 0;
  // Not set is a usable neutral value here: the later comparison is made against judgements that
  // are wrong, and a wrong judgement is by definition set.
  Obs0200Judgement = Obs0300Judgement = kNotSet;
  SuggestedPerParity = false;
  ExplainedParities.Clear();
  UnexplainedWeanParities.Clear();
  PregnancyFeedModes.Clear();
  LactationFeedModes.Clear();
  PrematingFeedModes.Clear();
  return StartSowAnalysis();
}

// Entry point of the precision analysis; the int argument is not used. When the answers cannot be
// read it stops after the message, before any screen table is selected or a rule runs.
void TSowExpert::SowPrecisionScreens(int) {
  calls_.NavRequest = 1;
  if (!ReadAsks(t_.answers, Asks)) {
    dialogs::ShowMessage("error reading sowexpert.db");
    return;
  }
  calls_.ScreenSet = kPrecisionSet;
  calls_.Tables().SelectESScreenTbl("esb0.db");
  StartSowPrecision();
  calls_.DefineReportHeader();
  calls_.observeAlways("OBS0050");
  calls_.FindingsState = 0;
  // Every rule below reads Perf, so it has to be filled before PrecisionRules. The answers supply
  // both the observed values and the tolerances.
  Perf = CalculateSowPrecisionChecks(Run, Asks.Parity);
  PrecisionRules();
}

// Precision1 goes first because Precision2 reads what it leaves behind: SuggestedPerParity,
// Obs0200Parity and Obs0300Parity.
void TSowExpert::PrecisionRules() {
  Precision1();
  Precision2();
}

// Shows the comparison table and then runs the rules on weights, litter size, losses, milk and
// farrowing interval. WeaningWeightScreens must stay ahead of MilkScreens, which starts from the
// UnexplainedWeanParities it fills.
void TSowExpert::Precision1() {
  // The comparison table, one screen per parity.
  const struct {
    // Pointers to members let one loop pair each comparison with its own tolerance. The three
    // weight change comparisons have no row, as the answers hold no tolerance for them.
    ObsPredArray TSowPerformance::*member;
    double TSowParityAnswers::*tolerance;
    const char* unit;  // nullptr: a plain number
  } rows[] = {{&TSowPerformance::MatingWtCheck, &TSowParityAnswers::Wt_mating_tol, "kg1"},
              {&TSowPerformance::FarrowedWtCheck, &TSowParityAnswers::Wt_after_birth_tol, "kg1"},
              {&TSowPerformance::WeanedWtCheck, &TSowParityAnswers::Wt_after_wean_tol, "kg1"},
              {&TSowPerformance::FarrowingIntervalCheck, &TSowParityAnswers::Far_int_tol, nullptr},
              {&TSowPerformance::TotalBornCheck, &TSowParityAnswers::Ls_tot_tol, nullptr},
              {&TSowPerformance::BornAliveCheck, &TSowParityAnswers::Ls_alive_tol, nullptr},
              {&TSowPerformance::LitterWeanedCheck, &TSowParityAnswers::Ls_wean_tol, nullptr},
              {&TSowPerformance::BirthWtCheck, &TSowParityAnswers::Wt_birth_tol, "kg1"},
              {&TSowPerformance::PigletWeanWtCheck, &TSowParityAnswers::Wt_wean_tol, "kg1"},
              {&TSowPerformance::PigletIntakeCheck, &TSowParityAnswers::Cum_intake_tol, "kg2"}};
  for (int p = FirstParity(); p <= LastParity(); ++p) {
    const std::size_t i = std::size_t(p);
    // The values are positional: the parity, then five for each row (observed, predicted,
    // difference, tolerance, judgement), which makes 1 + 10 x 5 = 51. Adding or moving a row
    // shifts everything after it on the screen.
    TValues v{Int(p)};
    for (const auto& r : rows) {
      const TObsPred& e = (Perf.*r.member)[i];
      const double tol = Asks.Parity[i].*r.tolerance;
      for (double x : {e.Observed, e.Predicted, e.Difference, tol}) v.push_back(r.unit ? Unit(r.unit, x) : Num(x));
      v.push_back(TValue::Text(e.Judgement == kNotSet ? "-" : e.JudgementText));
    }
    calls_.observeAlways("OBS0100", v);
  }
  MatingAndLitterScreens();
  ParityArray<double> stillbirth{}, mortality{};
  // The per-family test is passed twice: once as a yes or no over the whole run, for the single
  // factor set of an SRun, and once as a function asked parity by parity.
  FactorFamily("sowkb rule 800 Stillbirths", stillbirth, &TFactorRow::sbirth, AnyBornAliveWrongTotalRight(Perf, Run),
               "OBS0900", "OBS11000", "OBS11100", BornAliveWrongTotalRight);
  FactorFamily("sowkb pre-weaning mortality", mortality, &TFactorRow::pwmort, AnyWeanedWrongBornAliveRight(Perf, Run),
               "OBS11300", "OBS11400", "OBS11500", WeanedWrongBornAliveRight);
  BirthWeightScreens();
  WeaningWeightScreens();
  MilkScreens();
  IntervalScreens();
}

// Reads one factor for a parity. In an SRun the row of parity 6 serves for every parity, so p has
// no effect there. Without a row it returns false and leaves value untouched, so callers must test
// the result.
bool TSowExpert::FactorOf(int p, double TFactorRow::*field, double& value) const {
  const TFactorRow* row = Factors.At(SRun() ? 6 : p);
  if (!row) return false;
  value = row->*field;
  return true;
}

// Shows one screen built of an A part, a B part with the parities as text and, if closeC is set, a
// C part. An empty list shows nothing at all, so callers need no test of their own; c is ignored
// unless closeC is set.
void TSowExpert::ParitiesScreen(const std::string& code, const std::vector<int>& parities, const TValues& a,
                                bool closeC, const TValues& c) {
  if (parities.empty()) return;
  calls_.LoadScreen(code + "A", a);
  calls_.AppendObsScreen(code + "B", {TValue::Text(ParityListText(parities))});
  if (closeC)
    calls_.AppendAndShowObsAlways(code + "C", c);
  else
    calls_.ShowCurrentObsAlways();
}

namespace {

// The parities left out of a family of ratios, said once.
void LeftOut(const char* family, const std::vector<int>& parities) {
  // An empty list is silent, so callers can pass their list unconditionally.
  if (!parities.empty())
    dialogs::ShowMessage(std::string(family) + " : no ratio for parities " + ParityListText(parities) +
                         ", their records or factors being 0 or missing");
}

}  // namespace

// Handles a wrong mating weight at the run's first parity, then at the other parities, then the
// litter size born. The first step records its parity and judgement, which the second step and the
// premating feed rules use to avoid dealing with the same deviation again.
void TSowExpert::MatingAndLitterScreens() {
  const int F = Run.FirstParity;
  if (F == 1 && Wrong(Perf.MatingWtCheck, 1)) {
    calls_.observeAlways("OBS0200");
    Obs0200Parity = 1;
    Obs0200Judgement = Perf.MatingWtCheck[1].Judgement;
  }
  if (F > 1 && Wrong(Perf.MatingWtCheck, F)) {
    const std::uint8_t j = Perf.MatingWtCheck[std::size_t(F)].Judgement;
    const std::size_t f = std::size_t(F);
    // The screen appears only when none of the three weight changes of that parity has the same
    // judgement as the mating weight. A change that is not set differs from j, since j is a wrong
    // and therefore set judgement, so it does not hold the screen back.
    if (j != Perf.PregnancyChangeCheck[f].Judgement && j != Perf.LactationChangeCheck[f].Judgement &&
        j != Perf.WeanToMatingCheck[f].Judgement) {
      const TFactorRow* row = Factors.At(F);
      calls_.observeAlways("OBS0300", {Int(row ? row->parity : F), TValue::Text(JudgementText(j))});
      Obs0300Parity = F;
      Obs0300Judgement = j;
    }
  }
  std::vector<int> local;
  for (int p = FirstParity(); p <= LastParity(); ++p) {
    const std::uint8_t j = Perf.MatingWtCheck[std::size_t(p)].Judgement;
    // Leaves out each parity that deviates the same way as the first one already reported. With
    // parities 1 and 2 judged high and 3 judged low, OBS0200 records high and only parity 3 enters
    // the list.
    if (Wrong(Perf.MatingWtCheck, p) && j != Obs0200Judgement && j != Obs0300Judgement) local.push_back(p);
  }
  ParitiesScreen("OBS0400", local);
  // Litter size born.
  const std::string code = !SRun() ? "OBS0700" : Right(Perf.TotalBornCheck, 6) ? "OBS0500" : "OBS0600";
  // The A part is only loaded here; it is shown after the loop if at least one row was added. The
  // same load, append, then show pattern is used by the other row screens.
  calls_.LoadScreen(code + "A");
  bool appended = false;
  for (int p = FirstParity(); p <= LastParity(); ++p)
    if (Wrong(Perf.TotalBornCheck, p)) {
      calls_.AppendObsScreen(code + "B", {Num(Asks.Parity[std::size_t(p)].Ls_tot), Int(p)});
      appended = true;
    }
  if (appended) calls_.ShowCurrentObsAlways();
}

// Suggests stillbirth or pre-weaning mortality factors. An SRun gives one value from the parity 6
// factor when the ratios are uniform, or one for each of the ten parities when not; otherwise each
// parity that is off gets a value from its own row. The factor pointer also decides which pair of
// litter sizes is used.
void TSowExpert::FactorFamily(const char* title, ParityArray<double>& ratio, double TFactorRow::*factor, bool off,
                              const char* sUniform, const char* sSpread, const char* aCode,
                              bool (*offAt)(const TSowPerformance&, int)) {
  // The factor that would make the model's share of losses the farm's: the farm's share over the
  // model's, at each parity.
  const bool stillbirths = factor == &TFactorRow::sbirth;
  std::vector<int> missing;
  // Covers 1..10 rather than just the run's parities, because the spread screen below lists all
  // ten. Only parities of the run that matter to this family are reported as missing.
  for (int p = 1; p <= kMaxParity; ++p) {
    const TSowParityAnswers& a = Asks.Parity[std::size_t(p)];
    // Example: 12 before and 9 after give a share of 3 / 12 = 0.25, or 25 percent. With a current
    // factor of 20 the ratio is 25 / 20 = 1.25, and the suggestion is 20 x 1.25 = 25.
    const double from = stillbirths ? a.Ls_tot : a.Ls_alive, to = stillbirths ? a.Ls_alive : a.Ls_wean;
    double f = 0, share = 0;
    if (!FactorOf(p, factor, f) || !Divide(from - to, from, share) || !Divide(share * 100, f, ratio[std::size_t(p)]))
      if (p >= FirstParity() && p <= LastParity() && (SRun() ? off : offAt(Perf, p))) missing.push_back(p);
  }
  LeftOut(title, missing);
  double mean = 0;
  // Uniform means that each of the run's ratios lies within 5 percent of their mean: a mean of
  // 1.20 allows 1.14 to 1.26. Only then can one factor stand for all parities.
  const bool uniform = UniformAcrossParities(ratio, Run, 0.05, mean);
  double f6 = 0;
  if (SRun()) {
    if (!off || !FactorOf(6, factor, f6)) return;
    if (uniform) {
      calls_.observeAlways(sUniform, {Num(f6 * mean)});
      return;
    }
    calls_.LoadScreen(std::string(sSpread) + "A");
    for (int p = 1; p <= kMaxParity; ++p)
      calls_.AppendObsScreen(std::string(sSpread) + "B", {Num(f6 * ratio[std::size_t(p)]), Int(p)});
    calls_.ShowCurrentObsAlways();
    // Remembered for the closing rules, which show OBS19100 when any SRun rule had to suggest
    // different factors by parity.
    SuggestedPerParity = true;
    return;
  }
  calls_.LoadScreen(std::string(aCode) + "A");
  bool appended = false;
  for (int p = 1; p <= kMaxParity; ++p) {
    double f = 0;
    // Here the test is made parity by parity, so a parity that is right, or has no factor row,
    // gets no line even if its neighbours are off.
    if (!offAt(Perf, p) || !FactorOf(p, factor, f)) continue;
    calls_.AppendObsScreen(std::string(aCode) + "B", {Num(f * ratio[std::size_t(p)]), Int(p)});
    appended = true;
  }
  if (appended) calls_.ShowCurrentObsAlways();
}

// Suggests the birth weight factor from observed over run birth weight. Wrong parities without a
// run in Runs[95] are listed first; those with linked feed-limited runs are left to
// FactorRunScreens, which names the diets.
void TSowExpert::BirthWeightScreens() {
  ParityArray<double> ratio{};
  std::vector<int> missing;
  // Divide stands before the Wrong test on purpose: it must fill the ratio of every parity that
  // has a b1es row, right or wrong, because the mean and the uniformity are taken over the whole
  // run. Wrong only decides whether a failed division is reported.
  for (int p = FirstParity(); p <= LastParity(); ++p)
    if (Run.parity[std::size_t(p)].InB1 &&
        !Divide(Asks.Parity[std::size_t(p)].Wt_birth, Run.parity[std::size_t(p)].BirthWeight, ratio[std::size_t(p)]) &&
        Wrong(Perf.BirthWtCheck, p))
      missing.push_back(p);
  LeftOut("sowkb rule 1600 piglet birth weight", missing);
  double mean = 0;
  const bool uniform = UniformAcrossParities(ratio, Run, 0.05, mean);
  auto noGrowthLimit = [this](int p) { return !HasSowRunAtParity(Runs[95], p); };
  std::vector<int> unexplained;
  for (int p = FirstParity(); p <= LastParity(); ++p)
    if (Wrong(Perf.BirthWtCheck, p) && noGrowthLimit(p)) unexplained.push_back(p);
  // The feed-limited runs of pregnancy that limited the litter's growth, by their protein.
  auto walk = [&](bool protein, std::uint8_t j, const std::function<void(const TRun&)>& each) {
    for (const TRun& r : Runs[95]) {
      const TRun* s = Link(r, 101, 9);
      if (!s) continue;
      // The two protein tests are not opposites. A run whose largest overlap is 9 or less fails
      // the first, yet still has to pass NoOverlap to count as being without protein, so some runs
      // can land in neither group.
      const bool hasProtein = MaxOverlap(*s, Runs[99]) > 9;
      if (protein ? !hasProtein : !NoOverlap(*s, Runs[99])) continue;
      // The range test has to come first, since the parity of the linked run is used as an index.
      if (ParityInRange(s->Parity) && Perf.BirthWtCheck[std::size_t(s->Parity)].Judgement == j) each(*s);
    }
  };
  const char* const sUniform[] = {"OBS11900", "OBS12000", "OBS12100", "OBS12200"};
  const char* const sSpread[] = {"OBS12300", "OBS12400", "OBS12500", "OBS12600"};
  const char* const aRuns[] = {"OBS12800", "OBS12900", "OBS13000", "OBS13100"};
  double c6 = 0;
  if (SRun()) {
    // Without a parity 6 row no factor can be suggested, so the feed-limited run screens are given
    // up as well.
    if (!FactorOf(6, &TFactorRow::cnwtfc, c6)) return;
    if (uniform) {
      if (!unexplained.empty()) calls_.observeAlways("OBS11700", {Num(c6 * mean)});
    } else {
      calls_.LoadScreen("OBS11800A");
      for (int p : unexplained) calls_.AppendObsScreen("OBS11800B", {Num(c6 * ratio[std::size_t(p)]), Int(p)});
      calls_.ShowCurrentObsAlways();
      SuggestedPerParity = true;
    }
  } else {
    calls_.LoadScreen("OBS12700A");
    bool any = false;
    for (int p : unexplained) {
      double c = 0;
      if (!FactorOf(p, &TFactorRow::cnwtfc, c)) continue;
      calls_.AppendObsScreen("OBS12700B", {Num(c * ratio[std::size_t(p)]), Int(p)});
      any = true;
    }
    if (any) calls_.ShowCurrentObsAlways();
  }
  // c6 is still 0 when this is not an SRun, which does no harm because FactorRunScreens uses it
  // only for an SRun with uniform ratios; otherwise it looks up the factor of each parity.
  FactorRunScreens(SRun() ? (uniform ? sUniform : sSpread) : aRuns, uniform, mean, c6, &TFactorRow::cnwtfc, ratio,
                   walk);
}

// Tries to explain wrong piglet weaning weights by litter size, birth weight and intake, and then
// reports what remains. Each explanation is stored with its judgement, so all of them must be
// recorded before the unexplained parities are collected.
void TSowExpert::WeaningWeightScreens() {
  auto collect = [&](const std::function<bool(int)>& test) {
    std::vector<int> list;
    for (int p = FirstParity(); p <= LastParity(); ++p)
      if (test(p)) list.push_back(p);
    return list;
  };
  auto is = [this](const ObsPredArray& a, int p, std::uint8_t j) {
    return ParityInRange(p) && a[std::size_t(p)].Judgement == j;
  };
  auto explain = [&](const std::vector<int>& list, std::uint8_t j) {
    for (int p : list) ExplainedParities.Add(j, p);
  };
  const TSowPerformance& s = Perf;
  // A small litter weaned goes with heavy piglets, so a high weaning weight beside a low litter
  // counts as explained. The opposite pair is handled further down as OBS13500.
  std::vector<int> l = collect(
      [&](int p) { return is(s.PigletWeanWtCheck, p, kHigh) && is(s.LitterWeanedCheck, p, kLow); });
  explain(l, kHigh);
  ParitiesScreen("OBS13200", l, {}, false);
  for (std::uint8_t j : {kHigh, kLow}) {
    const TValues word{TValue::Text(JudgementText(j))};
    // Birth weight, and intake below, explain a deviation only in the same direction: high with
    // high or low with low. A parity may be explained more than once; the duplicates in the list
    // do not change the lookups.
    l = collect([&](int p) { return is(s.PigletWeanWtCheck, p, j) && is(s.BirthWtCheck, p, j); });
    explain(l, j);
    ParitiesScreen("OBS13300", l, word, true, word);
  }
  for (std::uint8_t j : {kHigh, kLow}) {
    const TValues word{TValue::Text(JudgementText(j))};
    l = collect([&](int p) { return is(s.PigletWeanWtCheck, p, j) && is(s.PigletIntakeCheck, p, j); });
    explain(l, j);
    ParitiesScreen("OBS13400", l, word, true, word);
  }
  l = collect([&](int p) { return is(s.PigletWeanWtCheck, p, kLow) && is(s.LitterWeanedCheck, p, kHigh); });
  explain(l, kLow);
  ParitiesScreen("OBS13500", l);
  // What the litter and its intake do not explain.
  l = collect([&](int p) {
    if (!Wrong(s.PigletWeanWtCheck, p)) return false;
    const std::uint8_t j = s.PigletWeanWtCheck[std::size_t(p)].Judgement;
    // The judgement is part of the lookup, so a parity is dropped only if it was explained for the
    // direction in which it is wrong. The test also fills UnexplainedWeanParities as it goes, so
    // this collection must run once only.
    if (ExplainedParities.Contains(j, p)) return false;
    UnexplainedWeanParities.Add(j, p);
    return true;
  });
  if (SRun()) {
    double wean6 = 0;
    if (FactorOf(6, &TFactorRow::wean, wean6)) ParitiesScreen("OBS13600", l, {}, true, {Num(wean6)});
  } else if (!l.empty()) {
    calls_.LoadScreen("OBS13700A");
    for (int p : l) {
      double wean = 0;
      // A parity without a factor row is still listed, with "-" in place of the factor, because
      // its judgement is worth showing on its own.
      const bool known = FactorOf(p, &TFactorRow::wean, wean);
      calls_.AppendObsScreen("OBS13700B",
                             {Int(p), TValue::Text(JudgementText(s.PigletWeanWtCheck[std::size_t(p)].Judgement)),
                              known ? Num(wean) : TValue::Text("-")});
    }
    calls_.AppendAndShowObsAlways("OBS13700C");
  }
  auto sowRight = [&](int p) { return Right(s.FarrowedWtCheck, p) && Right(s.WeanedWtCheck, p); };
  // From here on the sow's own weights after farrowing and after weaning must both be right, so
  // the deviation concerns the piglets and not the sow.
  ParitiesScreen("OBS13800", collect([&](int p) {
                   return UnexplainedWeanParities.Contains(kLow, p) && sowRight(p) && HasSowRunAtParity(Runs[164], p);
                 }));
  ParitiesScreen("OBS13900", collect([&](int p) { return UnexplainedWeanParities.Contains(kHigh, p) && sowRight(p); }));
  // Unlike the search above, ContainsParity disregards direction: any explanation of the weaning
  // weight at this parity keeps the intake screens from naming it.
  ParitiesScreen("OBS13910", collect([&](int p) {
                   return is(s.PigletIntakeCheck, p, kLow) && !ExplainedParities.ContainsParity(p);
                 }));
  ParitiesScreen("OBS13920", collect([&](int p) {
                   return is(s.PigletIntakeCheck, p, kHigh) && !ExplainedParities.ContainsParity(p);
                 }));
}

// Suggests the lacfac factor from observed over run weaning weight, in the same way as the birth
// weight rules. It considers only parities in UnexplainedWeanParities, so it would show nothing if
// run before WeaningWeightScreens.
void TSowExpert::MilkScreens() {
  ParityArray<double> ratio{};
  std::vector<int> missing;
  // As with birth weight, the division comes before the Wrong test so that right parities also
  // contribute to the mean and the uniformity.
  for (int p = FirstParity(); p <= LastParity(); ++p)
    if (Run.parity[std::size_t(p)].InB1 &&
        !Divide(Asks.Parity[std::size_t(p)].Wt_wean, Run.parity[std::size_t(p)].WeaningWeight, ratio[std::size_t(p)]) &&
        Wrong(Perf.PigletWeanWtCheck, p))
      missing.push_back(p);
  LeftOut("sowkb Rule 4000", missing);
  double mean = 0;
  const bool uniform = UniformAcrossParities(ratio, Run, 0.05, mean);
  std::vector<int> unlimited;
  // Parities with a run in Runs[117] are held back from the general screens; the walk below deals
  // with those that have a suitable linked run.
  for (int p = FirstParity(); p <= LastParity(); ++p)
    if (UnexplainedWeanParities.ContainsParity(p) && !HasSowRunAtParity(Runs[117], p)) unlimited.push_back(p);
  auto walk = [&](bool protein, std::uint8_t j, const std::function<void(const TRun&)>& each) {
    for (const TRun& r : Runs[117]) {
      const TRun* s = Link(r, 123, 9);
      if (!s) continue;
      if (protein ? !(MaxOverlap(*s, Runs[119]) > 9) : !NoOverlap(*s, Runs[119])) continue;
      // The parity is looked up in a list here instead of used as an index, so no range test is
      // needed; a parity outside 1..10 is simply not found.
      if (UnexplainedWeanParities.Contains(j, s->Parity)) each(*s);
    }
  };
  const char* const sUniform[] = {"OBS14300", "OBS14310", "OBS14320", "OBS14330"};
  const char* const sSpread[] = {"OBS14400", "OBS14410", "OBS14420", "OBS14430"};
  const char* const aRuns[] = {"OBS14500", "OBS14510", "OBS14520", "OBS14530"};
  double l6 = 0;
  if (SRun()) {
    if (!FactorOf(6, &TFactorRow::lacfac, l6)) return;
    if (uniform) {
      if (!unlimited.empty()) calls_.observeAlways("OBS14100", {Num(l6 * mean)});
    } else if (!unlimited.empty()) {
      calls_.LoadScreen("OBS14200A");
      for (int p : unlimited) calls_.AppendObsScreen("OBS14200B", {Num(l6 * ratio[std::size_t(p)]), Int(p)});
      calls_.AppendAndShowObsAlways("OBS14200C");
      SuggestedPerParity = true;
    }
  } else {
    calls_.LoadScreen("OBS14499A");
    bool any = false;
    for (int p : unlimited) {
      double l = 0;
      if (!FactorOf(p, &TFactorRow::lacfac, l)) continue;
      calls_.AppendObsScreen("OBS14499B", {Num(l * ratio[std::size_t(p)]), Int(p)});
      any = true;
    }
    if (any) calls_.ShowCurrentObsAlways();
  }
  FactorRunScreens(SRun() ? (uniform ? sUniform : sSpread) : aRuns, uniform, mean, l6, &TFactorRow::lacfac, ratio,
                   walk);
}

// Shows up to four screens of feed-limited runs, one for each combination of protein and
// judgement. The walk supplies the matching runs, which lets the birth weight and milk rules share
// the layout. The four codes must be given in the order of the two arrays below.
void TSowExpert::FactorRunScreens(const char* const (&codes)[4], bool uniform, double mean, double f6,
                                  double TFactorRow::*field, const ParityArray<double>& ratio, const TWalk& walk) {
  // Limited with protein low, with protein high, without protein low, without protein high.
  const bool protein[] = {true, true, false, false};
  const std::uint8_t judgement[] = {kLow, kHigh, kLow, kHigh};
  const bool one = SRun() && uniform;  // one factor for every parity, shown on the C part
  for (int i = 0; i < 4; ++i) {
    const std::string code = codes[i];
    calls_.LoadScreen(code + "A");
    bool any = false;
    walk(protein[i], judgement[i], [&](const TRun& s) {
      TValues v{Int(s.Parity), TValue::Text(s.Diet1)};
      if (!one) {
        double f = 0;
        // The return leaves only the callback: this run is skipped and the walk goes on. The range
        // test also protects the index into ratio.
        if (!ParityInRange(s.Parity) || !FactorOf(s.Parity, field, f)) return;
        v.push_back(Num(f * ratio[std::size_t(s.Parity)]));
      }
      calls_.AppendObsScreen(code + "B", v);
      any = true;
    });
    if (!any) continue;
    if (one) {
      // With a single factor the rows carry just parity and diet, and the value f6 x mean is said
      // once at the end. Otherwise each row has its own factor and there is no C part.
      calls_.AppendAndShowObsAlways(code + "C", {Num(f6 * mean)});
    } else {
      calls_.ShowCurrentObsAlways();
      if (SRun()) SuggestedPerParity = true;
    }
  }
}

// Suggests the wtcnfc factor when the farrowing interval is wrong although the weight after
// weaning is right. It works with two ratios: that of the whole intervals, and that of what
// remains of them after the part given by wean and misscn is taken off.
void TSowExpert::IntervalScreens() {
  ParityArray<double> interval{}, conception{};
  std::vector<int> missing;
  for (int p = FirstParity(); p <= LastParity(); ++p) {
    const TSowParityRun& r = Run.parity[std::size_t(p)];
    if (!r.InB1) continue;
    const double observed = Asks.Parity[std::size_t(p)].Far_int;
    double wean = 0, misscn = 0;
    const bool known = FactorOf(p, &TFactorRow::wean, wean) && FactorOf(p, &TFactorRow::misscn, misscn);
    // Example: wean 28 and misscn 0 give a base of 28 + 115 + 0 = 143. An observed 153 against 148
    // in the run makes the interval ratio about 1.03, but the remainder ratio (153 - 143) / (148 -
    // 143) = 2, so wtcnfc would be doubled.
    const double base = wean + 115 + misscn * 21;
    if (!Divide(observed, r.FarrowingInterval, interval[std::size_t(p)]) || !known ||
        !Divide(observed - base, r.FarrowingInterval - base, conception[std::size_t(p)]))
      missing.push_back(p);
  }
  std::vector<int> off;
  for (int p = FirstParity(); p <= LastParity(); ++p)
    if (FarrowingIntervalWrongAfterWeaningRight(Perf, p)) off.push_back(p);
  // Missing ratios are mentioned only when some parity is off, as otherwise nothing would have
  // been suggested from them.
  if (!off.empty()) LeftOut("sowkb rule 4800 farrowing interval", missing);
  if (SRun()) {
    const TFactorRow* row = Factors.At(6);
    if (!row) return;
    double m2 = 0;
    // Uniform intervals lead to one factor, provided the remainder ratios lie within 10 percent of
    // their mean. Intervals that are not uniform lead to a list by parity, provided the remainders
    // lie within 5 percent. The two cases exclude each other, and when neither holds nothing is
    // shown.
    const bool intervalUniform = UniformAcrossParities(interval, Run, 0.05);
    if (!off.empty() && intervalUniform && UniformAcrossParities(conception, Run, 0.1, m2))
      calls_.observeAlways("OBS14900", {Num(row->wean), Num(row->misscn), Num(row->wtcnfc * m2)});
    if (!intervalUniform && UniformAcrossParities(conception, Run, 0.05) && !off.empty()) {
      calls_.LoadScreen("OBS15000A", {Num(row->wean), Num(row->misscn)});
      for (int p : off) calls_.AppendObsScreen("OBS15000B", {Int(p), Num(row->wtcnfc * conception[std::size_t(p)])});
      calls_.ShowCurrentObsAlways();
    }
    return;
  }
  calls_.LoadScreen("OBS15100A");
  bool any = false;
  for (int p : off) {
    const TFactorRow* row = Factors.At(p);
    // A parity without a factor row is left out, since all three factors on the line come from
    // that row.
    if (!row) continue;
    calls_.AppendObsScreen("OBS15100B",
                           {Int(p), Num(row->wean), Num(row->misscn), Num(row->wtcnfc * conception[std::size_t(p)])});
    any = true;
  }
  if (any) calls_.ShowCurrentObsAlways();
}

// Looks for wrong sow weights that go together with another wrong result at the same parity. Each
// check is tested over the run's parities on its own, so a parity can be named on more than one
// screen.
void TSowExpert::WeightCrossChecks() {
  const TSowPerformance& s = Perf;
  auto is = [](const ObsPredArray& a, int p, std::uint8_t j) {
    return ParityInRange(p) && a[std::size_t(p)].Judgement == j;
  };
  const struct {
    const char* code;
    std::function<bool(int)> test;
  } checks[] = {
      {"OBS15200", [&](int p) { return Wrong(s.FarrowingIntervalCheck, p) && Wrong(s.WeanedWtCheck, p); }},
      {"OBS15300",
       [&](int p) {
         // This check and the three after it ask for a right mating weight, so the deviation after
         // farrowing was not already there at mating. The litter result must deviate the opposite
         // way: heavy sow with a small or light litter, light sow with a large or heavy one.
         return is(s.FarrowedWtCheck, p, kHigh) && Right(s.MatingWtCheck, p) && is(s.TotalBornCheck, p, kLow);
       }},
      {"OBS15400",
       [&](int p) {
         return is(s.FarrowedWtCheck, p, kLow) && Right(s.MatingWtCheck, p) && is(s.TotalBornCheck, p, kHigh);
       }},
      {"OBS15500",
       [&](int p) {
         return is(s.FarrowedWtCheck, p, kHigh) && Right(s.MatingWtCheck, p) && is(s.BirthWtCheck, p, kLow);
       }},
      {"OBS15600",
       [&](int p) {
         return is(s.FarrowedWtCheck, p, kLow) && Right(s.MatingWtCheck, p) && is(s.BirthWtCheck, p, kHigh);
       }},
  };
  for (const auto& c : checks) {
    std::vector<int> list;
    for (int p = FirstParity(); p <= LastParity(); ++p)
      if (c.test(p)) list.push_back(p);
    ParitiesScreen(c.code, list);
  }
}

// Relates wrong sow weights to the way the sow was fed in pregnancy, in lactation and before
// mating. For each stage, fill gathers the runs whose weight is in doubt while the other
// conditions are right, and stage then goes through a table of screens, picking the runs that fit
// each row.
void TSowExpert::FeedingRegimeScreens() {
  const TSowPerformance& s = Perf;
  // Parities outside 1..10 give not set. The premating stage depends on this, because it asks for
  // p + 1 and so for 11 when p is 10.
  auto judgement = [](const ObsPredArray& a, int p) -> std::uint8_t {
    return ParityInRange(p) ? a[std::size_t(p)].Judgement : std::uint8_t(kNotSet);
  };
  auto fill = [&](TFeedModes& modes, int restricted, int adlib, bool allButLast,
                  const std::function<std::uint8_t(int)>& j, const std::function<bool(int)>& keep) {
    for (const auto& [type, mode] : {std::pair{restricted, "restricted"}, std::pair{adlib, "adlib"}}) {
      const TRunList& list = Runs[type];
      // Adding 1 to i, instead of subtracting it from the unsigned size, keeps an empty list from
      // wrapping round. With allButLast a list of three runs yields the first two, and the last
      // run of each list is left out.
      for (std::size_t i = 0; i + (allButLast ? 1 : 0) < list.size(); ++i) {
        const TRun& r = list[i];
        const std::uint8_t jr = j(r.Parity);
        // A judgement that is not set gets through as well, but matches no screen row, since those
        // ask for low or high.
        if (jr != kCorrect && keep(r.Parity)) modes.Add(jr, r.Parity, r.Diet1, mode, r.Row1, r.Row2);
      }
    }
  };
  struct TRow {
    const char* code;
    std::uint8_t judgement;
    bool restricted;
    int overlapType;  // -1: none
    // A fallback row: it is tried only when the row just before it in the table showed nothing.
    // OBS16000, for example, appears only if OBS15900 found no run, so the order of the rows
    // carries meaning.
    bool onlyIfNone;
    std::function<bool(const TFeedMode&)> extra;
  };
  auto stage = [&](const TFeedModes& modes, int days, const std::vector<TRow>& rows) {
    bool previous = false;
    for (const TRow& row : rows) {
      if (row.onlyIfNone && previous) {
        // A skipped row counts as having shown nothing, so its result does not carry over to the
        // row after it.
        previous = false;
        continue;
      }
      const std::string code = row.code;
      calls_.LoadScreen(code + "A");
      bool appended = false;
      for (int i = modes.Low(); i <= modes.High(); ++i) {
        const TFeedMode& e = modes[i];
        if (e.Judgement != row.judgement || (row.restricted ? !modes.IsRestricted(i) : !modes.IsAdlib(i))) continue;
        // The overlap must exceed the limit: in pregnancy and lactation 10 is not enough and 11
        // is. A type of -1 skips the test.
        if (row.overlapType >= 0 && MaxOverlap(e.Row1, e.Row2, Runs[row.overlapType]) <= days) continue;
        if (row.extra && !row.extra(e)) continue;
        calls_.AppendObsScreen(code + "B", {Int(e.Parity), TValue::Text(e.Diet)});
        appended = true;
      }
      if (appended) calls_.AppendAndShowObsAlways(code + "C");
      previous = appended;
    }
  };
  // Pregnancy.
  fill(
      PregnancyFeedModes, 101, 102, false, [&](int p) { return judgement(s.FarrowedWtCheck, p); },
      [&](int p) { return Right(s.MatingWtCheck, p) && Right(s.TotalBornCheck, p) && Right(s.BirthWtCheck, p); });
  stage(PregnancyFeedModes, 10,
        {{"OBS15900", kLow, true, 158, false, {}},
         {"OBS16000", kLow, true, -1, true, {}},
         {"OBS16100", kHigh, true, -1, false, {}},
         {"OBS16200", kHigh, false, -1, false, {}},
         {"OBS16300", kLow, false, 103, false, {}},
         {"OBS16400", kLow, false, 160, false, {}},
         {"OBS16500", kLow, false, 104, false, {}},
         {"OBS16600", kLow, false, 105, false, {}},
         {"OBS16600", kLow, false, 107, false, {}}});
  // Lactation.
  ParityArray<bool> flagged{};
  auto is = [](const ObsPredArray& a, int p, std::uint8_t j) {
    return ParityInRange(p) && a[std::size_t(p)].Judgement == j;
  };
  // A sow weight after weaning that goes with the opposite deviation in litter weaned is reported
  // here and flagged. This must come before the lactation fill, which leaves flagged parities out
  // so that the feeding is not named for them too.
  for (const auto& [code, weaned, litter] :
       {std::tuple{"OBS16800", kHigh, kLow}, std::tuple{"OBS16900", kLow, kHigh}}) {
    std::vector<int> list;
    for (int p = FirstParity(); p <= LastParity(); ++p)
      if (is(s.WeanedWtCheck, p, weaned) && Right(s.FarrowedWtCheck, p) && is(s.LitterWeanedCheck, p, litter)) {
        list.push_back(p);
        flagged[std::size_t(p)] = true;
      }
    ParitiesScreen(code, list);
  }
  fill(
      LactationFeedModes, 123, 124, false, [&](int p) { return judgement(s.WeanedWtCheck, p); },
      [&](int p) { return Right(s.FarrowedWtCheck, p) && !(ParityInRange(p) && flagged[std::size_t(p)]); });
  auto proteinRun = [&](int type) {
    // The type is captured by value because the returned test outlives this call. The rows of the
    // feed mode are passed along, so the protein run is sought at that parity and within those
    // rows, not just anywhere in the run.
    return [this, type](const TFeedMode& e) { return HasSowRunAtParityRows(Runs[type], e.Parity, e.Row1, e.Row2); };
  };
  stage(LactationFeedModes, 10,
        {{"OBS17200", kLow, true, 158, false, {}},
         {"OBS17300", kLow, true, -1, true, {}},
         {"OBS17400", kHigh, true, -1, false,
          [&](const TFeedMode& e) { return proteinRun(119)(e) && is(s.PigletWeanWtCheck, e.Parity, kLow); }},
         {"OBS17500", kHigh, true, -1, true, {}},
         {"OBS17600", kHigh, false, -1, false, {}},
         {"OBS17700", kLow, false, 125, false, {}},
         {"OBS17800", kLow, false, 160, false, {}},
         {"OBS17900", kLow, false, 126, false, {}}});
  // Before mating: judged at the next mating.
  fill(
      PrematingFeedModes, 142, 143, true, [&](int p) { return judgement(s.MatingWtCheck, p + 1); },
      [&](int p) { return p + 1 != Obs0300Parity && p + 1 != Obs0200Parity && Right(s.WeanedWtCheck, p); });
  // A premating run of parity p is judged by the mating weight of p + 1, so a run of parity 2
  // answers for the mating of parity 3. Matings already covered by OBS0200 or OBS0300 were left
  // out above. The overlap limit is 5 here instead of 10.
  stage(PrematingFeedModes, 5,
        {{"OBS18200", kLow, true, 158, false, {}},
         {"OBS18300", kLow, true, -1, true, {}},
         {"OBS18400", kHigh, true, -1, false, proteinRun(139)},
         {"OBS18500", kHigh, true, -1, true, {}},
         {"OBS18600", kHigh, false, -1, false, {}},
         {"OBS18700", kLow, false, 144, false, {}},
         {"OBS18800", kLow, false, 160, false, {}},
         {"OBS18900", kLow, false, 145, false, {}},
         {"OBS19000", kLow, false, 148, false, {}}});
}

// Runs the weight and feeding rules and then closes the analysis with the remark on factors by
// parity and the list of parities that are right throughout.
void TSowExpert::Precision2() {
  WeightCrossChecks();
  FeedingRegimeScreens();
  // Closing.
  if (SuggestedPerParity) calls_.observeAlways("OBS19100");
  std::vector<int> right;
  bool all = true;
  // The same ten comparisons as in the table of Precision1; the three weight changes do not count
  // towards a parity being right.
  const ObsPredArray TSowPerformance::*first10[] = {
      &TSowPerformance::MatingWtCheck,          &TSowPerformance::FarrowedWtCheck, &TSowPerformance::WeanedWtCheck,
      &TSowPerformance::FarrowingIntervalCheck, &TSowPerformance::TotalBornCheck,  &TSowPerformance::BornAliveCheck,
      &TSowPerformance::LitterWeanedCheck,      &TSowPerformance::BirthWtCheck,    &TSowPerformance::PigletWeanWtCheck,
      &TSowPerformance::PigletIntakeCheck};
  for (int p = FirstParity(); p <= LastParity(); ++p) {
    bool ok = true;
    // Right needs a judgement that is set and correct, so a single comparison that was never made
    // is enough to keep a parity off the list.
    for (auto m : first10) ok = ok && Right(Perf.*m, p);
    if (ok)
      right.push_back(p);
    else
      all = false;
  }
  if (!right.empty()) {
    const char* const codes[] = {"OBS19300", "OBS19400"};
    for (const char* code : codes) {
      // OBS19300 appears when at least one parity is right, and OBS19400 follows only when all
      // are. If parities 1 and 2 are right and 3 is not, the loop stops here after the first
      // screen, and OBS292000 closes instead.
      if (!all && std::string(code) == "OBS19400") break;
      calls_.LoadScreen(std::string(code) + "A");
      calls_.AppendObsScreen(std::string(code) + "B", {TValue::Text(ParityListText(right))});
      calls_.AppendAndShowObsAlways(std::string(code) + "C");
    }
  }
  if (!all) calls_.observeAlways("OBS292000");
}

}  // namespace expert
