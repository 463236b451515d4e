#include "model/core/nkbal.h"

#include <utility>

namespace sidra {

namespace {
TGenotypeLookup g_birthGenotypeLookup;
}

void SetBirthGenotypeLookup(TGenotypeLookup lookup) { g_birthGenotypeLookup = std::move(lookup); }

void nkbal(TModelVar&) {
  // Not built yet.
}

void bodkbal(TModelVar&) {
  // Not built yet.
}

}  // namespace sidra
