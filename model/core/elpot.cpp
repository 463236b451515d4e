#include "model/core/elpot.h"

namespace sidra {

void elpot(TModelVar&) {}

}  // namespace sidra
