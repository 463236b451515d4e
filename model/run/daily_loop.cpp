/*
 * Runs the simulation one loop day at a time: SimulateDay hands each existing pig type to
 * PigTypeDay for its biology, outputs and stop test, and then moves the calendar. All state
 * travels in the one TModelVar record, where pigtypeindex names the animal in hand and arnday the
 * reported day. The order within a day counts: the biology changes the record, the reporting
 * variables are set from it, and the stop flag is worked out before the outputs are written. A
 * false return carries the end of the run up to SimulateDays.
 */
#include "model/run/daily_loop.h"

#include "model/core/bcomp.h"
#include "model/core/bvcalc.h"
#include "model/core/climat.h"
#include "model/core/climcache.h"
#include "model/core/csvlog.h"
#include "model/core/diet.h"
#include "model/core/disease.h"
#include "model/core/econ.h"
#include "model/core/elpot.h"
#include "model/core/g2wtp2matrix.h"
#include "model/core/groruns.h"
#include "model/core/helpers.h"
#include "model/core/housing.h"
#include "model/core/intake.h"
#include "model/core/maint.h"
#include "model/core/messages.h"
#include "model/core/metab.h"
#include "model/core/modelvar.h"
#include "model/core/nkbal.h"
#include "model/core/potgro.h"
#include "model/core/potsow.h"
#include "model/core/progress_view.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "model/outputs/outputs.h"
#include "model/run/run_sequence.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// An outer bound only: while a pig type still has its day, CheckTermination stops the run at loop
// day 1001, the first above 1000.
constexpr int kLoopDays = 10000;
// Loop day 10 is still the pre-run with arnday 0; loop day 11 becomes reported day 1 (11 - 10).
constexpr int kPreRunDays = 10;

void Trace(TModelVar& mv, const char* label) {
  SetRunStep(mv, label);
  TraceStep(mv.TraceMemo, mv.TraceProgress, label, mv.arnday);
}

// Does nothing without a progress view, so a run that has none can still call it.
void ShowAnimal(TModelVar& mv, int pt) {
  ProgressView* view = mv.Progress;
  if (view == nullptr) return;
  view->SetAge(rtl::IntToStr(mv.aged[pt]));
  view->SetLiveWeight(rtl::Format("%7.2f", mv.lwt[pt]));
  view->Repaint();
  if (mv.parity > 0) {
    view->SetParityLabel("Parity");
    view->SetParity(rtl::IntToStr(mv.parity));
    view->SetParityVisible(true);
    view->Repaint();
  }
  view->ProcessMessages();
}

// The regime decision of the day, with the change-day rows written before the state moves on.
void FeedingRegime(TModelVar& mv) {
  Trace(mv, "interp");
  const bool changes = interp(mv);
  // No rows for a change in the pre-run (arnday 0), on reported day 1 or on the first day of the
  // first pregnancy.
  if (mv.arnday > 1 && !IsFirstDayOfFirstPregnancy(mv)) {
    // A change while lday[1] is 0 gets its own report rows here. A change with lday[1] at another
    // value, and a lactating day without a change, go to CheckLactationRegimeStep instead.
    if (changes && mv.lday[1] == 0) {
      SetReportingVariablesPrevDay(mv);
      DecideChangeDayOutputs(mv);
      OutputReports(mv);
    } else if (changes || IsLactating(mv)) {
      CheckLactationRegimeStep(mv);
    }
  }
  // Applied last, since the rows above need the record as it was under the old regime. Unlike
  // those rows, the change is also made in the pre-run and on day 1.
  if (changes) changeregime(mv);
}

// The steps hand values to each other only through mv, so their order is part of the model.
// SetRunStep comes before each call, so the record names the step that is running.
void Biology(TModelVar& mv) {
  if (SowReproduces(mv)) {
    Trace(mv, "potsow");
    potsow(mv);
  }
  Trace(mv, "potgro");
  potgro(mv);
  SetRunStep(mv, "intake");
  intake(mv);
  SetRunStep(mv, "maint");
  maint(mv);
  SetRunStep(mv, "climat");
  climat(mv);
  WriteCsvLogLine("after 30", mv);
  SetRunStep(mv, "intakea");
  intakea(mv);
  SetRunStep(mv, "metab");
  metab(mv);
  SetRunStep(mv, "elpot");
  elpot(mv);
  SetRunStep(mv, "bvcalc");
  bvcalc(mv);
  SetRunStep(mv, "nkbal");
  nkbal(mv);
  SetRunStep(mv, "bodkbal");
  bodkbal(mv);
  SetRunStep(mv, "bcomp");
  bcomp(mv);
  SetRunStep(mv, "housing");
  housing(mv);
  SetRunStep(mv, "CalcSaleEconomics");
  CalcBuyerSaleEconomics(mv);
}

}  // namespace

void DecideOutputOnlyValues(TModelVar& mv) {
  // A field is recognised by its address and size within mv, so the members themselves must be
  // passed by reference; a copy would have an address that no list refers to. The fold stops at
  // the first field that a list reads.
  auto read = [&](const auto&... fields) { return (RequestListsRead(mv, &fields, sizeof fields) || ...); };
  mv.salesgridread = mv.DataModules.g2wtp2matrixdm != nullptr ||
                     read(mv.proportionofsales, mv.carcasep2_wt, mv.leanmeatyield_wt, mv.carcasevalueperkg_wt,
                          mv.carcasevalueperpig_w, mv.cellpercent, mv.pcntsalesinfatclass, mv.carcasep2,
                          mv.leanmeatyield, mv.carcasevalueperkg, mv.carcasevalueperpig, mv.carcaseyield,
                          mv.profitperpig, mv.profitperpigperday, mv.profitperm2perday);
  mv.nbaladjread = read(mv.nbaladj_variation);
}

void ModelDayBiology(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  stage(mv);
  FeedingRegime(mv);
  // Disease moves on once a day with pig type 1, and not in the pre-run, whose ten repeated days
  // would otherwise age it.
  if (PreRunOver(mv) && pt == 1 && mv.DiseaseStates) {
    SetRunStep(mv, "UpdateDiseaseStates");
    UpdateDiseaseStates(*mv.DiseaseStates, mv.aged[pt], mv.lwt[pt]);
  }
  Biology(mv);
}

namespace {

// One pig type's day. False when the recording lacks the day: the loop is to end at once.
bool PigTypeDay(TModelVar& mv, int pt) {
  if (mv.VisualFeedback) ShowAnimal(mv, pt);
  // Both pig types share the one DiseaseStates, so it is switched at the start of each type's day:
  // off for type 2, on again for type 1.
  if (mv.DiseaseStates) mv.DiseaseStates->SetDisabled(pt != 1);
  if (mv.usetape) {
    // The day's weather must be in the cache before the biology runs. The date first moves at the
    // end of reported day 1, so loop days 1 to 11 all load the start date.
    if (!mv.ClimCache || !mv.ClimCache->LoadDay(mv.datnow)) {
      const std::string text = "Could not find date on file matching requested start date  " +
                               rtl::DateToStr(mv.datnow) + " Aborting !";
      FatalModelError(mv, text, "");
      dialogs::ShowMessage(text);
      return false;
    }
  }
  Trace(mv, "stage");
  if (mv.Services->DayBiology)
    mv.Services->DayBiology(mv);
  else
    ModelDayBiology(mv);
  if (mv.salesgridread) {
    SetRunStep(mv, "CalcSalesGrid");
    CalcSalesGrid(mv);
  }
  if (IsTvxTransferWanted(mv) && PreRunOver(mv)) {
    SetRunStep(mv, "WriteTvxTransfer");
    WriteTvxTransfer(mv);
  }
  // The age is kept in years, so a day adds 1/365.
  if (PreRunOver(mv)) mv.age[pt] += 1.0 / 365;
  SetRunStep(mv, "SetReportingVariables");
  SetReportingVariables(mv);
  Trace(mv, "preparmain.outputreports");
  // Stored before the outputs are decided and written, so they can already tell that this is the
  // last day.
  mv.trmnat = CheckTermination(mv);
  DecideRequestOutputs(mv);
  {
    // Commit is the last step of this scope: an exception from one of the writers leaves it with
    // the day not committed.
    TDayOutputs day(mv);
    OutputReports(mv);
    if (PreRunOver(mv) && pt == 1) {
      SetRunStep(mv, "WriteG2Wtp2ForAllBuyers");
      WriteG2Wtp2ForAllBuyers(mv);
    }
    if (PreRunOver(mv)) {
      SetRunStep(mv, "EvalGroRuns");
      EvalGroRuns(mv);
    }
    day.Commit();
  }
  // Changed after the outputs, so the day the pens fill is still reported under the earlier
  // housing stage.
  if (PensJustFilled(mv)) mv.housingstage = 2;
  // A reproducing grower changes status at the end of a day on which mday equals raged, so that
  // day still ran and was reported as a grower's.
  if (pt == 1 && IsGrower(mv) && SowReproduces(mv) && mv.mday[pt] == mv.raged) setanstat(mv, 2);
  WriteCsvLogLine("zzsiml.Simulate", mv);
  return true;
}

// doy wraps after 365 while doync counts on: from 365 they go to 1 and 366. datnow moves by one
// calendar day each time.
void NextCalendarDay(TModelVar& mv) {
  mv.doy += 1;
  if (mv.doy > 365) mv.doy = 1;
  mv.rptdat = DayOfYearToText(mv.doy);
  mv.doync += 1;
  mv.datnow += 1;
  ClimTrace("zzsiml : new date :=" + rtl::DateToStr(mv.datnow));
}

}  // namespace

namespace {

// False when the run ends with this day.
bool SimulateDay(TModelVar& mv, int d) {
  mv.runday = d;
  SetPreRun(mv, d <= kPreRunDays);
  mv.arnday = InPreRun(mv) ? 0 : d - kPreRunDays;
  // exist is tested when a type's turn comes, so a type 2 that type 1's day brings into being has
  // its first day at once. pigtypeindex is set before that test and so ends on the last type
  // tried, existing or not.
  for (int pt = 1; pt <= mv.numshp && pt <= 2; ++pt) {
    mv.pigtypeindex = pt;
    if (mv.exist[pt] != 1) continue;
    if (!PigTypeDay(mv, pt)) return false;
  }
  // Tested after both types, so type 2 still gets its day when type 1 sets the flag;
  // CheckTermination starts from the flag and cannot clear it.
  if (mv.trmnat) {
    if (PensNotFilled(mv)) {
      dialogs::ShowMessage("pens not filled, doing final output to tarvix transfer file");
      WriteTvxTransfer(mv);
    }
    return false;
  }
  if (mv.arnday > 0) NextCalendarDay(mv);
  return true;
}

void SimulateDays(TModelVar& mv) {
  mv.duplicatebuyernoted = false;
  if (mv.VisualFeedback && mv.Progress != nullptr) {
    mv.Progress->SetAge("");
    mv.Progress->SetLiveWeight("");
    mv.Progress->SetParityVisible(true);
    mv.Progress->Repaint();
    mv.Progress->ProcessMessages();
  }
  for (int d = 1; d <= kLoopDays; ++d) {
    // Writing out the log's lines one at a time cost as much as the day's biology.
    HoldCsvLogLines(mv);
    const bool goesOn = SimulateDay(mv, d);
    // Written before the end test, so the lines held on the last day come out too.
    WriteHeldCsvLogLines(mv);
    if (!goesOn) return;
  }
}

}  // namespace

void Simulate(TModelVar& mv) {
  Trace(mv, "In Simulate");
  // Opened before the first day and committed after the last; an exception from a day skips the
  // commit.
  TRunDays days(mv);
  SimulateDays(mv);
  days.Commit();
}

void Simulate(TModelVar& mv, const std::function<void()>& atEnd, const std::function<void()>& beforeEnd) {
  Trace(mv, "In Simulate");
  TRunDays days(mv);
  SimulateDays(mv);
  if (beforeEnd) beforeEnd();
  days.CommitWith(atEnd);
}

// The tests run in turn and each that fires overwrites trmnatreason, so the last one gives the
// reason: the parity limit met on loop day 1001 is recorded as ">1000 days".
bool CheckTermination(TModelVar& mv) {
  bool stop = mv.trmnat;
  auto fires = [&](const char* reason) {
    stop = true;
    mv.trmnatreason = reason;
  };
  // A silent run loses only the message box; the flag and the reason are set all the same.
  auto firesShown = [&](const char* reason) {
    fires(reason);
    if (!mv.SilentRun) dialogs::ShowMessage(reason);
  };
  auto firesTraced = [&](const char* reason) {
    fires(reason);
    if (mv.VisualFeedback) TraceText(mv.Progress, reason);
  };

  // A sow's run ends on parity alone, a grower's on pens. nparty lies one above the last parity
  // wanted, so that parity is run to its end.
  if (SowReproduces(mv)) {
    if (mv.parity == mv.nparty) firesTraced("terminating as parity has reached upper limit");
  } else if (PensFilled(mv) || mv.en > mv.nenvs) {
    firesTraced("terminating because growers have grown to the end of the last pen type");
  }
  bool anyExists = false;
  for (int pt = 1; pt <= mv.numshp && pt <= 2; ++pt) anyExists = anyExists || mv.exist[pt] == 1;
  if (!anyExists) firesShown("All animals have died");
  // When the sow is dead the run goes on until the litter is past its weaning age, and only then
  // stops.
  if (mv.exist[1] == 0 && mv.aged[2] > mv.weaned[2]) firesShown("SOWDIED - See messages file for text");
  // runday counts the pre-run as well, so this fires on reported day 991.
  if (mv.runday > 1000) firesShown(">1000 days");
  return stop;
}

}  // namespace sidra
