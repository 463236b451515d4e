#include "model/outputs/output_context.h"

#include "model/core/modelvar.h"
#include "model/outputs/address_table.h"
#include "model/outputs/request_list.h"

namespace sidra {

TOutputContext& OutputContext(TModelVar& mv) {
  if (!mv.Outputs) mv.Outputs = std::make_shared<TOutputContext>();
  return *mv.Outputs;
}

}  // namespace sidra
