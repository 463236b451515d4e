#include "model/core/bcomp.h"

namespace sidra {

void InitBcomp(TModelVar&) {
  // Not built yet.
}

void bcomp(TModelVar&) {
  // Not built yet.
}

}  // namespace sidra
