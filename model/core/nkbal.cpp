#include "model/core/nkbal.h"

namespace sidra {

void nkbal(TModelVar&) {
  // Not built yet.
}

void bodkbal(TModelVar&) {
  // Not built yet.
}

}  // namespace sidra
