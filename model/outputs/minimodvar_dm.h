#pragma once
// The definition tables that say what a run writes (database/minimodvardm.h); the program creates
// the module before a run.

#include "database/minimodvardm.h"

namespace sidra {

using database::TMiniModvarDMFM;

}  // namespace sidra
