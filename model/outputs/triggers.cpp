#include "model/outputs/triggers.h"

#include "foundation/tools/tools.h"
#include "model/core/housing.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "model/outputs/output_context.h"
#include "model/outputs/reporting.h"
#include "model/outputs/request_list.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

bool ClimateOn(const TModelVar& mv) { return mv.clmat == 'Y'; }

void FrequencyTests(TModelVar& mv, TPXRequestList& list) {
  const int pt = mv.pigtypeindex;
  // A "days" frequency of 0 or below never comes round; the pre-run days (run day 0) are no multiple
  // of it, so a list writes at most one row a run day.
  if (list.basis == "days" && list.frequency > 0 && mv.arnday > 0 && mv.arnday % list.frequency == 0)
    list.Fire(mv, "days");
  if (mv.arnday > 1 && list.basis == "kg" && mv.lwt[pt] - list.lastbasisvalue >= list.frequency) list.Fire(mv, "kg");
  if (mv.arnday == 1) list.Fire(mv, "arnday");
  if (RunAborted(mv)) list.Fire(mv, "trmnat");
}

bool SignChanged(double today, double yesterday) {
  return today != 0 && yesterday != 0 && (today < 0) != (yesterday < 0);
}

// Meaningless while the feed is given by fixed amounts.
void IntakeTriggers(TModelVar& mv, TPXRequestList& list) {
  if (mv.fedflg == 1 || mv.dmiflg == 1 || mv.ifcflg == 1) return;
  const int pt = mv.pigtypeindex;
  if (mv.limflg[pt] != mv.lmflgy[pt]) list.Fire(mv, "Cause of feed intake limit changed");
  if (SignChanged(mv.ddekjg, mv.ddekgy[pt])) list.Fire(mv, "Max Growth DE Deficit sign change");
  if (SignChanged(mv.ddekjl, mv.ddekly[pt])) list.Fire(mv, "Max Lean Growth DE Deficit sign change");
}

void GrowerTriggers(TModelVar& mv, TPXRequestList& list) {
  const std::string& type = list.reporttype;
  if (type == "Profitability") {
    if (mv.bsaltd) list.Fire(mv, "Sale Today");
    return;
  }
  if (type == "Housing") {
    if (mv.newpen && !PensFilled(mv)) list.Fire(mv, "New pen and not pensfilledalready");
    return;
  }
  if (type != "Standard" && type != "Climate") return;
  FrequencyTests(mv, list);
  if (mv.fstmat) list.Fire(mv, "First Mating");
  if (mv.bsaltd) list.Fire(mv, "Sale Today");
  if (IsGrower(mv) && mv.newpen) list.Fire(mv, "New pen");
  if (mv.newreg) list.Fire(mv, "New feed regime");
  IntakeTriggers(mv, list);
  if (type == "Climate" && !ClimateOn(mv)) list.Unfire(mv);
}

// A "Dayofmating" list writes the day of mating of each parity, and every day of a tenth parity
// outside pregnancy and lactation; not for the parity the run starts in pregnant or lactating.
void DayOfMatingTriggers(TModelVar& mv, TPXRequestList& list) {
  list.Fire(mv, "Dayofmating");
  const bool matingRow = ReportDayOfMating(mv) && mv.mlwt != 0 && mv.parity != 0;
  if (!matingRow && (mv.parity != 10 || ReportInPregnancy(mv) || IsLactating(mv))) list.Unfire(mv);
  if (mv.parity == mv.iparty && (mv.irepst == 'P' || mv.irepst == 'L')) list.Unfire(mv);
  if (rtl::LowerCase(list.tablename) == "factor" && mv.allp6p == 'S' && mv.parity != mv.iparty) list.Unfire(mv);
}

void SowEventTriggers(TModelVar& mv, TPXRequestList& list) {
  if (mv.sowpigletdietchanget) list.Fire(mv, "lact feed change");
  if (ReportDayOfMating(mv)) list.Fire(mv, "day of mating");
  if (ReportDayOfFarrowing(mv)) list.Fire(mv, "day of farrowing");
  if (ReportDayOfWeaning(mv)) list.Fire(mv, "day of weaning");
  if (IsFirstDayAfterWeaning(mv)) list.Fire(mv, "1st day after weaning");
  if (ReportFirstDayOfPregnancy(mv)) list.Fire(mv, "firstdayofpregnancy");
  if (ReportFirstDayOfLactation(mv)) list.Fire(mv, "firstdayoflactation");
  if (ReportDayOfFarrowing(mv) && ReportFirstDayOfLactation(mv))
    dialogs::ShowMessage("day of farrowing and rpfirstdayoflactation are the same");
  if (list.reporttype == "Dayofmating") DayOfMatingTriggers(mv, list);
}

void PigletEventTriggers(TModelVar& mv, TPXRequestList& list) {
  const int pt = mv.pigtypeindex;
  if (mv.aged[pt] == 1) list.Fire(mv, "piglet firstdayoflactation");
  if (mv.aged[pt] == mv.fedcvp) list.Fire(mv, "piglet first dry feed");
  if (mv.sowpigletdietchanget) list.Fire(mv, "piglet : lact feed change ");
  if (list.reporttype == "pigletfeed" && mv.aged[pt] < mv.fedcvp) list.Unfire(mv);
}

void SowPigletTriggers(TModelVar& mv, TPXRequestList& list) {
  const std::string& type = list.reporttype;
  const bool mainSow = IsMainAnimal(mv) && IsSow(mv);
  if (type != "Dayofmating") {
    FrequencyTests(mv, list);
    if (mv.fstmat) list.Fire(mv, "First Mating");
    IntakeTriggers(mv, list);
    if (tools::ContainsNoCase("CLIMATE", type) && !ClimateOn(mv)) list.Unfire(mv);
  }
  if (mainSow && IsSowReport(type)) SowEventTriggers(mv, list);
  if (IsPiglet(mv) && IsPigletReport(type)) PigletEventTriggers(mv, list);

  if (type == "Pregnancy" && !ReportInPregnancy(mv)) list.Unfire(mv);
  if (type == "Pregnancy" && !IsMainAnimal(mv)) list.Unfire(mv);
  if (type == "Lactation" && !ReportInLactation(mv)) list.Unfire(mv);
  if (IsSowReport(type) && !mainSow) list.Unfire(mv);
  if (IsPigletReport(type) && !IsPiglet(mv)) list.Unfire(mv);
}

void StandardDecision(TModelVar& mv, TPXRequestList& list) {
  if (InPreRun(mv)) return;
  const std::string& type = list.reporttype;
  if (!IsSowReport(type) && !IsPigletReport(type)) {
    if (IsGrower(mv) && IsMainAnimal(mv)) GrowerTriggers(mv, list);
  } else if ((IsMainAnimal(mv) && IsSow(mv)) || IsPiglet(mv)) {
    SowPigletTriggers(mv, list);
  }
}

}  // namespace

bool IsSowReport(const std::string& t) {
  return t == "Sow" || t == "Pregnancy" || t == "Lactation" || t == "Dayofmating";
}

bool IsPigletReport(const std::string& t) { return tools::ContainsNoCase("Piglet", t); }

void DecideOutput(TModelVar& mv, TPXRequestList& list) {
  list.fires = false;
  mv.reportreason = "none";
  if (list.nonstandard)
    FrequencyTests(mv, list);
  else
    StandardDecision(mv, list);
}

void DecideRequestOutputs(TModelVar& mv) {
  for (const auto& list : OutputContext(mv).RequestLists) DecideOutput(mv, *list);
}

void DecideChangeDayOutputs(TModelVar& mv) {
  for (const auto& list : OutputContext(mv).RequestLists) {
    list->fires = false;
    if (list->lastoutputday != mv.rrnday) mv.reportreason = "none";
  }
}

}  // namespace sidra
