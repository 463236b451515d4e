#pragma once
// Disease states of a run: the diseases of the data set's history that have started, each with its
// severity over time, and the sums of their effects that the day's factors are made of. The run
// control reads the history, with the disease and treatment rows it names, before the run and hands
// it over as plain values; the list never reads a table.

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

class tdiseasestatearray {
public:
  // Off for the piglets, on for the main animal (set by the daily loop).
  void SetDisabled(bool off) { disabled_ = off; }
  bool Disabled() const { return disabled_; }
  int Count() const { return 0; }
  // Sum over the diseases of effect factor[kind] x current severity; 0 when off or empty.
  double SumSeverity(int kind) const;
  bool AnyDiseaseAcute() const;

  // The data set's disease history, in order.
  const std::vector<TDiseaseHistoryRow>& History() const { return history_; }

private:
  friend void InitDiseaseStates(std::shared_ptr<tdiseasestatearray>& list, std::vector<TDiseaseHistoryRow> history);
  bool disabled_ = false;
  std::vector<TDiseaseHistoryRow> history_;
};

// Creates the list (off flag clear) over the data set's history, from its first row.
void InitDiseaseStates(std::shared_ptr<tdiseasestatearray>& list, std::vector<TDiseaseHistoryRow> history);
// The main animal's daily step after the pre-run: diseases that start today join the list, and every
// disease's severity moves on.
void UpdateDiseaseStates(tdiseasestatearray& list, int age, double lwt);
// End of run.
void FreeDiseaseStates(std::shared_ptr<tdiseasestatearray>& list);

}  // namespace sidra
