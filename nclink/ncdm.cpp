/*
 * Sets up the tables that the NC link shares, closes them at the end, and keeps the cached
 * nutrient map in step with its table. The event handlers and the two filter methods empty
 * KeptNutMap whenever the visible rows of NCNutrntTbl may change, so a later look-up cannot use
 * entries from an earlier view.
 */
#include "nclink/ncdm.h"

#include "nclink/ncnutrec.h"
#include "nclink/ncplants.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace nc {

Tncdmfm::Tncdmfm() {
  using db::FieldType;
  NCFMPRTbl.SetStructure({{"Name", FieldType::Alpha, 15},
                          {"Description", FieldType::Alpha, 30},
                          {"PorvexCost", FieldType::Number},
                          {"Cost", FieldType::Number},
                          {"Sell", FieldType::Number},
                          {"Margin", FieldType::Number}});
  PlantsTbl.SetStructure({{"Dir", FieldType::Alpha, 40}, {"Name", FieldType::Alpha, 20}, {"Num", FieldType::Long}});
  NCLPTbl.SetStructure({{"DietSpecCode", FieldType::Alpha, 10}, {"DietSpecName", FieldType::Alpha, 30}});
  NCNutrntTbl.SetIndexName("bySortCode");
  // The handlers capture this module's address, which is one reason it must not be copied.
  NCNutrntTbl.AfterPost = [this](db::Dataset&) {
    NutMapChanged = true;
    KeptNutMap.Clear();
  };
  NCNutrntTbl.AfterDelete = [this](db::Dataset&) { KeptNutMap.Clear(); };
  try {
    NCNutrntTbl.Open();
    NCCfgTbl.Open();
    ncparamstbl.Open();
  } catch (const rtl::Exception&) {
    // Any of the three opens can fail after an earlier one succeeded, so all three are closed and
    // the module never stays half open.
    NCNutrntTbl.Close();
    NCCfgTbl.Close();
    ncparamstbl.Close();
    dialogs::ShowMessage("Unable to open Setup folder, please select a valid Setup folder on main screen.");
  }
}

Tncdmfm::~Tncdmfm() {
  NutsFile.reset();
  NCNutrntTbl.Close();
  NCCfgTbl.Close();
  ncparamstbl.Close();
  NCFMPRTbl.Close();
}

void Tncdmfm::NCNutrntTblFilterAvailables() {
  KeptNutMap.Clear();
  // The text is set before filtering goes on, and NCNutrntTblFilterOff works in the reverse order,
  // so neither method filters with an empty text.
  NCNutrntTbl.SetFilter("SortCode='Available'");
  NCNutrntTbl.SetFiltered(true);
}

void Tncdmfm::NCNutrntTblFilterOff() {
  KeptNutMap.Clear();
  NCNutrntTbl.SetFiltered(false);
  NCNutrntTbl.SetFilter("");
}

bool Tncdmfm::NCNutrntTblIsSelected() { return NCNutrntTbl.FieldByName("Selected").AsBoolean(); }

}  // namespace nc
