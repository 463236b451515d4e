#include "frontend/shell/data/saveall.h"

#include <algorithm>
#include <array>

#include "frontend/shell/data/porvexdm.h"

namespace shell {

namespace {

bool saving = false;
std::array<std::function<std::vector<db::Table*>()>, 6> groups;

bool Editing(const db::Table& t) { return t.Active() && (t.State() == db::dsEdit || t.State() == db::dsInsert); }

}  // namespace

std::vector<db::Table*> DataSetTables(TPORVEXDMFM& m) {
  return {&m.PXDietsTbl,
          &m.GHousTbl,
          &m.GHouseTmp,
          &m.GrowerFeeding,
          &m.AltBuyersTbl,
          &m.DiseaseHistoryTbl,
          &m.SowReprodTbl,
          &m.GrowerTbl,
          &m.WasteTbl,
          &m.WasteDetailTbl,
          &m.SalesTbl,
          &m.PigTbl,
          &m.bFeedTbl,
          &m.pHouseClimateTbl,
          &m.GClimateTmp,
          &m.GenotypeTbl,
          &m.GenotypeTblCodeIdx,
          &m.GenotypeFactorsTbl,
          &m.GenotypeFactorsTbl2,
          &m.SimulationsTbl,
          &m.BuyersTbl,
          &m.BHouseTbl,
          &m.ClimateListTbl,
          &m.ClimateRecTbl,
          &m.GClimateTbl,
          &m.BClimateTbl,
          &m.TarvixtrfTbl,
          &m.pGenotypeFactorsTbl,
          &m.ParentGenotypTbl,
          &m.currSimulationTbl,
          &m.SimulationsTbl,
          &m.pxSetupTbl,
          &m.pxDataDirTbl,
          &m.Sales2Tbl,
          &m.BuyersChedTbl,
          &m.SowExpertTbl,
          &m.GrowerExpertTbl,
          &m.TarvixExpertTbl,
          &m.rbItemTbl,
          &m.DiseaseTbl,
          &m.TreatmentTbl,
          &m.UnitsTbl,
          &m.baseunitstbl,
          &m.PiggeryTbl,
          &m.PorvexDataSet};
}

void SaveTable(db::Table* table) {
  if (!saving || !table || !table->Active()) return;
  try {
    if (table->State() == db::dsEdit || table->State() == db::dsInsert) table->Post();
  } catch (...) {
    // The record stays in its edit state and the caller goes on.
  }
}

void EnableTableSaving() { saving = true; }
void DisableTableSaving() { saving = false; }
bool TableSavingEnabled() { return saving; }

void SetSaveGroup(SaveGroup group, std::function<std::vector<db::Table*>()> tables) {
  groups[size_t(group)] = std::move(tables);
}

void ClearSaveGroup(SaveGroup group) { groups[size_t(group)] = nullptr; }
bool HasSaveGroup(SaveGroup group) { return bool(groups[size_t(group)]); }

std::vector<db::Table*> SaveGroupTables(SaveGroup group) {
  const auto& g = groups[size_t(group)];
  return g ? g() : std::vector<db::Table*>{};
}

void SaveAllTables() {
  if (!saving) return;
  for (SaveGroup g : {SaveGroup::DataSet, SaveGroup::DietSpec, SaveGroup::TvxExpert, SaveGroup::Report,
                      SaveGroup::Graph, SaveGroup::Expert}) {
    try {
      for (db::Table* t : SaveGroupTables(g)) SaveTable(t);
    } catch (...) {
      // One group's failure never stops the next.
    }
  }
}

void SaveClientTable(TPORVEXDMFM* main) {
  if (main) SaveTable(&main->ClientTbl);
}

std::vector<std::string> TablesLeftEditing() {
  std::vector<std::string> names;
  for (SaveGroup g : {SaveGroup::DataSet, SaveGroup::DietSpec, SaveGroup::TvxExpert, SaveGroup::Report,
                      SaveGroup::Graph, SaveGroup::Expert})
    for (db::Table* t : SaveGroupTables(g))
      if (Editing(*t) && t->Modified() && std::find(names.begin(), names.end(), t->TableName) == names.end())
        names.push_back(t->TableName);
  return names;
}

}  // namespace shell
