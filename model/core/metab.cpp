#include "model/core/metab.h"

namespace sidra {

void metab(TModelVar&) {}

}  // namespace sidra
