#include "model/core/g2wtp2matrix.h"

namespace sidra {

void WriteG2Wtp2ForAllBuyers(TModelVar&) {
  // Not built yet.
}

}  // namespace sidra
