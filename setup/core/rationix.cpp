#include "setup/core/rationix.h"

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace setup {

bool ReadRationixCodes(TRationixCodes& codes) {
  codes.nutrients.clear();
  codes.ratios.assign(1, "");
  try {
    for (auto [table, field] : {std::pair{"NUTRIENT.DB", "NutrientCode"}, std::pair{"NUTGROUP.DB", "NutGroupCode"}}) {
      db::Table t("feeddata", table);
      t.ReadOnly = true;
      t.Open();
      for (t.First(); !t.Eof(); t.Next()) {
        const std::string code = t.FieldByName(field).AsString();
        codes.nutrients.push_back(code);
        if (t.FieldByName("NutClassCode").AsString() == "ENERGY") codes.ratios.push_back(code);
      }
    }
    return true;
  } catch (const std::exception&) {
    dialogs::ShowMessage("Unable to open Nutrient tables. Possibly incorrect folder on SETUP's main screen");
    return false;
  }
}

}  // namespace setup
