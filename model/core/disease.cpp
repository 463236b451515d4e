#include "model/core/disease.h"

namespace sidra {

// The disease history is not read yet: the list stays empty.
double tdiseasestatearray::SumSeverity(int) const { return 0; }
bool tdiseasestatearray::AnyDiseaseAcute() const { return false; }

void InitDiseaseStates(database::Tporvexdmfmbase*, std::shared_ptr<tdiseasestatearray>& list) {
  list = std::make_shared<tdiseasestatearray>();
}

void UpdateDiseaseStates(database::Tporvexdmfmbase*, tdiseasestatearray&, int, double) {
  // Not built yet.
}

void FreeDiseaseStates(std::shared_ptr<tdiseasestatearray>& list) { list.reset(); }

}  // namespace sidra
