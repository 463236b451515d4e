#pragma once
// Disease states of a run: the diseases of the data set's history that have started, each with its
// severity over time, and the sums of their effects that the day's factors are made of. The run
// control reads the history, with the disease and treatment rows it names, before the run and hands
// it over as plain values; the list never reads a table. Faults are shown in message boxes (whatever
// the silent switch) and the step goes on.

#include <memory>
#include <string>
#include <vector>

#include "model/core/arr.h"

namespace sidra {

// One row of the data set's disease history (diseasehistory.DB) with the disease (disease.DB) and
// the treatment (treatment.DB) it names, in history order.
struct TDiseaseHistoryRow {
  std::string Mode;               // "Acute" or "Chronic"
  std::string AgeorWeightInfect;  // "Age" or a weight basis
  double InfectAt = 0;            // age [d] or live weight [kg] at which it strikes
  std::string AgeOrWeightTreat;   // "Age" or a weight basis
  double TreatAt = 0;             // age [d] or live weight [kg] at which the treatment starts
  double TreatBenefit = 0;        // severity the treatment takes off
  double Severity = 0;            // severity of the attack (0-10)
  int TreatNum = 0;               // 0 or below: no treatment

  bool DiseaseFound = false;  // the disease row was found; its values below
  std::string DiseaseID;
  // ActFac, MaintFac, DMIFac, ProtFac, DigFac, TissFac, RespFac: effect kinds 0..6.
  Arr<double, 7> EffectFactors;
  double LagUp = 0;
  double LagDnFacA1 = 0, LagDnFacA2 = 0, LagDnFacB1 = 0, LagDnFacB2 = 0;
  double ChronicSevFacA = 0;

  bool TreatmentFound = false;  // the treatment row was found; its values below
  std::string TreatmentID;
  double TreatLagFacA = 0, TreatLagFacB = 0;
};

// One disease that has struck.
struct tdiseasestate {
  std::string mode;  // "Acute" or "Chronic"
  double chronictarget = 0;
  double oldchronictarget = 0;  // before the latest attack or treatment
  double currentsev = 0;
  double acutesevmax = 0;  // -1 for a chronic disease
  double treattarget = 0;
  std::string infectbasis;
  double infectat = 0;
  std::string treatbasis;
  double treatat = 0;
  double treatbenefit = 0;
  std::string diseasecode;
  Arr<double, 7> effectfactors;  // kinds 0..6 at [1..7]
  double lagup = 0;
  double lagdnA1 = 0, lagdnA2 = 0, lagdnB1 = 0, lagdnB2 = 0;
  double chronicsevfac = 0;
  std::string treatmentcode;  // empty: no treatment
  double treatlagA = 0, treatlagB = 0;
  bool treating = false;
  bool treatmentstartstoday = false;
  bool afterpeak = false;
  bool donetreating = false;
};

class tdiseasestatearray {
public:
  // Off for the piglets, on for the main animal (set by the daily loop).
  void SetDisabled(bool off) { disabled_ = off; }
  bool Disabled() const { return disabled_; }
  int Count() const { return static_cast<int>(states_.size()) - 1; }
  // Disease n, 1..Count().
  const tdiseasestate& Disease(int n) const { return states_.at(n); }

  // Selects disease n; outside 1..Count() it is reported and the selection stays.
  void select(int n);
  int Selected() const { return selected_; }
  double getcurrentsev();
  double getChronicTarget();

  // Sum over the diseases of effect factor[kind] x current severity; 0 when off or empty.
  double SumSeverity(int kind) const;
  bool AnyDiseaseAcute() const;

  // The data set's disease history as taken, in order, and the row due next.
  const std::vector<TDiseaseHistoryRow>& History() const { return history_; }
  // Whether the history row due next strikes at this age [d] or live weight [kg].
  bool newdiseasetoday(double age, double lwt) const;
  // The row due next joins the list (or refreshes its disease) and the next row is due.
  void adddisease();
  // The selected disease's day.
  void calcdiseasetoday(double age, double lwt);

private:
  friend void InitDiseaseStates(std::shared_ptr<tdiseasestatearray>& list, std::vector<TDiseaseHistoryRow> history);
  bool ValidSelection() const { return selected_ >= 1 && selected_ <= Count(); }
  int FindDiseaseByID(const std::string& code) const;

  bool disabled_ = false;
  std::vector<tdiseasestate> states_ = std::vector<tdiseasestate>(1);  // element 0 holds no disease
  int selected_ = -1;
  std::vector<TDiseaseHistoryRow> history_;
  std::size_t next_ = 0;  // the history row due next
};

// Creates the list (off flag clear) over the data set's history, from its first row. An acute row
// whose chronic level would be 0 (severity or chronic severity factor 0) is refused with a message:
// its decline after the peak is measured against that level.
void InitDiseaseStates(std::shared_ptr<tdiseasestatearray>& list, std::vector<TDiseaseHistoryRow> history);
// The main animal's daily step after the pre-run: a disease that starts today joins the list (one
// history row a day), and every disease's severity moves on.
void UpdateDiseaseStates(tdiseasestatearray& list, int age, double lwt);
// End of run.
void FreeDiseaseStates(std::shared_ptr<tdiseasestatearray>& list);

// The step rules, for their tests: min(maximum, current + (maximum - current) / lag) and
// max(target, current + (target - current) / lag).
double RiseToward(double maximum, double current, double lag);
double FallToward(double target, double current, double lag);

}  // namespace sidra
