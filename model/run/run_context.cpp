#include "model/run/run_context.h"

#include "model/core/modelvar.h"
#include "model/run/pxdiets.h"

namespace sidra {

TRunContext& RunContext(TModelVar& mv) {
  if (!mv.Run) mv.Run = std::make_shared<TRunContext>();
  return *mv.Run;
}

}  // namespace sidra
