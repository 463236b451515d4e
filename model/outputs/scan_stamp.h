#pragma once
// The model scan stamp: the stamp of the compiled-in catalogue of model variables, kept for the
// program's lifetime. The catalogue hands its stamp over at the start of a run and reads it back for
// the check against modvars.db.

#include <string>

namespace sidra {

void SetModelScanStamp(const std::string& stamp);
// Empty until a stamp is set.
std::string GetModelScanStamp();

}  // namespace sidra
