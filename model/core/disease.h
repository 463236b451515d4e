#pragma once
// Disease states of a run: the diseases of the data set's history that have started, each with its
// severity over time, and the sums of their effects that the day's factors are made of.

#include <memory>

namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

class tdiseasestatearray {
public:
  // Off for the piglets, on for the main animal (set by the daily loop).
  void SetDisabled(bool off) { disabled_ = off; }
  bool Disabled() const { return disabled_; }
  int Count() const { return 0; }
  // Sum over the diseases of effect factor[kind] x current severity; 0 when off or empty.
  double SumSeverity(int kind) const;
  bool AnyDiseaseAcute() const;

private:
  bool disabled_ = false;
};

// Creates the list (off flag clear) and moves the disease history to its first row.
void InitDiseaseStates(database::Tporvexdmfmbase* dm, std::shared_ptr<tdiseasestatearray>& list);
// The main animal's daily step after the pre-run: diseases that start today join the list, and every
// disease's severity moves on.
void UpdateDiseaseStates(database::Tporvexdmfmbase* dm, tdiseasestatearray& list, int age, double lwt);
// End of run.
void FreeDiseaseStates(std::shared_ptr<tdiseasestatearray>& list);

}  // namespace sidra
