#include "model/core/disease.h"

#include <algorithm>
#include <cmath>

#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

const char* const kAcute = "Acute";
const char* const kChronic = "Chronic";

bool IsAcute(const tdiseasestate& d) { return d.mode == kAcute; }

// The acute maximum is set through here: every new maximum re-tests the peak. Once past the peak a
// disease stays past it.
void decideifacteracutepeak(tdiseasestate& d) {
  if (!IsAcute(d)) return;
  if (d.acutesevmax == 0) dialogs::ShowMessage("decideifacteracutepeak error isacute true acutesevmax = 0");
  if (d.currentsev >= 0.97 * d.acutesevmax) d.afterpeak = true;
}

void SetAcuteMax(tdiseasestate& d, double m) {
  d.acutesevmax = m;
  decideifacteracutepeak(d);
}

// Only past the peak: an acute disease rising toward its peak passes its chronic level on the way up.
void CheckRevertToChronic(tdiseasestate& d) {
  if (!d.afterpeak) return;
  if (std::fabs(d.currentsev - d.chronictarget) < 0.0001) d.mode = kChronic;
  if (IsAcute(d) && d.chronictarget * 1.03 >= d.currentsev) d.mode = kChronic;
}

// Within 3 % of the target, or, for a treatment that takes the whole severity away, within the
// tolerance at which a severity counts as reached.
bool treatmentcomplete(tdiseasestate& d) {
  const bool reached = d.treattarget > 0 ? d.treattarget * 1.03 >= d.currentsev : d.currentsev < 0.0001;
  if (!(d.treating && reached)) return false;
  d.treating = false;
  return true;
}

void decideiftreating(tdiseasestate& d, double age, double lwt) {
  d.treatmentstartstoday = false;
  if (d.donetreating) return;
  if (d.treating) {
    d.donetreating = treatmentcomplete(d);
  } else if (!d.treatmentcode.empty()) {
    d.treatmentstartstoday = d.treatbasis == "Age" ? d.treatat <= age : lwt >= d.treatat;
    if (d.treatmentstartstoday) d.treating = true;
  }
}

// The decline after the acute peak, measured against the chronic level. A disease without a chronic
// level above 0 has nothing to decline toward: it becomes chronic at its severity.
double AfterPeakSeverity(tdiseasestate& d) {
  const double m = d.acutesevmax, c = d.currentsev, t = d.chronictarget;
  if (t <= 0) {
    d.mode = kChronic;
    return c;
  }
  const double lagB = d.lagdnB1 * m + d.lagdnB2;
  const double lagA = d.lagdnA1 * m + d.lagdnA2;
  return lagA * (lagB * m - c) * (t - c) / t + c;
}

void SetInitialSeverity(tdiseasestate& d, const TDiseaseHistoryRow& row, bool isNew) {
  d.oldchronictarget = d.chronictarget;
  if (row.Mode != kAcute) {
    d.chronictarget = row.Severity;
    d.currentsev = row.Severity;
    SetAcuteMax(d, -1);
  } else if (!isNew) {
    d.chronictarget = d.oldchronictarget + row.Severity * d.chronicsevfac;
    SetAcuteMax(d, row.Severity + d.currentsev);
  } else {
    d.chronictarget = row.Severity * d.chronicsevfac;
    d.currentsev = 0;
    SetAcuteMax(d, row.Severity);
  }
}

}  // namespace

double RiseToward(double maximum, double current, double lag) {
  return std::min(maximum, current + (maximum - current) / lag);
}

double FallToward(double target, double current, double lag) {
  return std::max(target, current + (target - current) / lag);
}

void tdiseasestatearray::select(int n) {
  if (n < 1 || n > Count()) {
    dialogs::ShowMessage("select which out of range at " + rtl::IntToStr(n) + " count=" + rtl::IntToStr(Count()));
    return;
  }
  selected_ = n;
}

double tdiseasestatearray::getcurrentsev() {
  if (!ValidSelection()) {
    dialogs::ShowMessage("getcurrentsev, nothing selected");
    return 0;
  }
  return states_[selected_].currentsev;
}

double tdiseasestatearray::getChronicTarget() {
  if (!ValidSelection()) {
    dialogs::ShowMessage("getChronicTarget, nothing selected");
    return 0;
  }
  return states_[selected_].chronictarget;
}

double tdiseasestatearray::SumSeverity(int kind) const {
  if (disabled_ || kind < 0 || kind > 6) return 0;
  double s = 0;
  for (int n = 1; n <= Count(); ++n) s += states_[n].effectfactors[kind + 1] * states_[n].currentsev;
  return s;
}

bool tdiseasestatearray::AnyDiseaseAcute() const {
  if (disabled_) return false;
  for (int n = 1; n <= Count(); ++n)
    if (IsAcute(states_[n])) return true;
  return false;
}

int tdiseasestatearray::FindDiseaseByID(const std::string& code) const {
  for (int n = 1; n <= Count(); ++n)
    if (states_[n].diseasecode == code) return n;
  return 0;
}

bool tdiseasestatearray::newdiseasetoday(double age, double lwt) const {
  if (next_ >= history_.size()) return false;
  const TDiseaseHistoryRow& row = history_[next_];
  return row.AgeorWeightInfect == "Age" ? row.InfectAt <= age : row.InfectAt <= lwt;
}

void tdiseasestatearray::adddisease() {
  if (next_ >= history_.size()) return;
  const TDiseaseHistoryRow& row = history_[next_++];
  if (!row.DiseaseFound) dialogs::ShowMessage("cant find disease");
  int n = FindDiseaseByID(row.DiseaseID);
  const bool isNew = n == 0;
  if (isNew) {
    states_.emplace_back();
    n = Count();
  }
  select(n);
  tdiseasestate& d = states_[n];
  d.mode = row.Mode;
  d.infectbasis = row.AgeorWeightInfect;
  d.infectat = row.InfectAt;
  d.treatbasis = row.AgeOrWeightTreat;
  d.treatat = row.TreatAt;
  d.treatbenefit = row.TreatBenefit;
  d.diseasecode = row.DiseaseID;
  d.effectfactors = row.EffectFactors;
  d.lagup = row.LagUp;
  d.lagdnA1 = row.LagDnFacA1;
  d.lagdnA2 = row.LagDnFacA2;
  d.lagdnB1 = row.LagDnFacB1;
  d.lagdnB2 = row.LagDnFacB2;
  d.chronicsevfac = row.ChronicSevFacA;
  if (row.TreatNum <= 0) {
    d.treatmentcode.clear();
    d.treatlagA = d.treatlagB = 0;
  } else if (row.TreatmentFound) {
    d.treatmentcode = row.TreatmentID;
    d.treatlagA = row.TreatLagFacA;
    d.treatlagB = row.TreatLagFacB;
  }
  SetInitialSeverity(d, row, isNew);
}

void tdiseasestatearray::calcdiseasetoday(double age, double lwt) {
  if (!ValidSelection()) return;
  tdiseasestate& d = states_[selected_];
  CheckRevertToChronic(d);
  decideiftreating(d, age, lwt);
  if (d.treating) {
    if (d.treatmentstartstoday) {
      SetAcuteMax(d, d.currentsev);
      // A benefit larger than the severity cures the disease; a severity never falls below 0.
      d.treattarget = std::max(0.0, d.currentsev - d.treatbenefit);
    }
    const double lag = d.treatlagA * d.currentsev + d.treatlagB;
    d.currentsev = FallToward(d.treattarget, d.currentsev, lag);
    d.donetreating = treatmentcomplete(d);
    if (d.donetreating) {
      SetAcuteMax(d, d.currentsev);
      d.chronictarget = d.oldchronictarget + d.chronicsevfac * (d.currentsev - d.oldchronictarget);
    }
  } else if (IsAcute(d)) {
    decideifacteracutepeak(d);
    d.currentsev = d.afterpeak ? AfterPeakSeverity(d) : RiseToward(d.acutesevmax, d.currentsev, d.lagup);
  }
}

void InitDiseaseStates(std::shared_ptr<tdiseasestatearray>& list, std::vector<TDiseaseHistoryRow> history) {
  list = std::make_shared<tdiseasestatearray>();
  int n = 0;
  for (auto& row : history) {
    ++n;
    // A disease the catalogue lacks is reported when it strikes and has no effect.
    if (row.DiseaseFound && row.Mode == kAcute && !(row.Severity * row.ChronicSevFacA > 0)) {
      dialogs::ShowMessage("Disease history row " + rtl::IntToStr(n) + " (" + row.DiseaseID +
                           ") is left out: an acute disease needs a severity and a chronic severity factor above 0, "
                           "since its decline after the peak is measured against its chronic level.");
      continue;
    }
    list->history_.push_back(std::move(row));
  }
}

void UpdateDiseaseStates(tdiseasestatearray& list, int age, double lwt) {
  if (list.newdiseasetoday(age, lwt)) list.adddisease();
  for (int n = 1; n <= list.Count(); ++n) {
    list.select(n);
    list.calcdiseasetoday(age, lwt);
  }
}

void FreeDiseaseStates(std::shared_ptr<tdiseasestatearray>& list) { list.reset(); }

}  // namespace sidra
