#include "model/core/disease.h"

namespace sidra {

// The disease history is not worked yet: the list stays empty.
double tdiseasestatearray::SumSeverity(int) const { return 0; }
bool tdiseasestatearray::AnyDiseaseAcute() const { return false; }

void InitDiseaseStates(std::shared_ptr<tdiseasestatearray>& list, std::vector<TDiseaseHistoryRow> history) {
  list = std::make_shared<tdiseasestatearray>();
  list->history_ = std::move(history);
}

void UpdateDiseaseStates(tdiseasestatearray&, int, double) {
  // Not built yet.
}

void FreeDiseaseStates(std::shared_ptr<tdiseasestatearray>& list) { list.reset(); }

}  // namespace sidra
