#include "model/core/groruns.h"

namespace sidra {

void CreateGroRuns() {
  // Not built yet.
}

void FreeGroRuns() {
  // Not built yet.
}

void EvalGroRuns(TModelVar&) {
  // Not built yet.
}

}  // namespace sidra
