#include "model/core/potsow.h"

#include "model/core/modelvar.h"

namespace sidra {

void potsow(TModelVar&) {}

}  // namespace sidra
