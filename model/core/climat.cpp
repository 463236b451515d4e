#include "model/core/climat.h"

namespace sidra {

void InitClimat(TModelVar&) {
  // Not built yet.
}

void climat(TModelVar&) {
  // Not built yet.
}

}  // namespace sidra
