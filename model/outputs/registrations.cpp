#include "model/outputs/registrations.h"

#include <memory>
#include <string>

#include "model/core/modelvar.h"
#include "model/outputs/address_table.h"
#include "model/outputs/output_context.h"

namespace sidra {

bool BuildModelVarCatalogue(TModelVar& mv, const std::string& stamp) {
  auto& catalogue = OutputContext(mv).Catalogue;
  catalogue = std::make_shared<AddressTable>();
  AddressTable& table = *catalogue;
  table.OpenModVars();
  RegisterModelVariables(table, mv);
  bool ok = true;
  std::string stampOnDisk;
  if (!table.StampMatches(stamp, stampOnDisk)) ok = table.ConfirmUpdateModVars(stamp, stampOnDisk);
  table.readstringlengthsfrommodvartable();
  return ok;
}

}  // namespace sidra
