#pragma once
// The NC data module: the NC configuration tables of the setup database (alias pxwsetup), the
// model-to-NC nutrient map, the memory tables of the NC screens, and the state of the NC link that a
// program keeps while it runs (the current plant's file paths, the plant list, NC's nutrient names,
// the open diet transfer file). Every operation of the link takes the module as its first argument;
// a program makes one and keeps it to the end.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/table.h"

namespace nc {

class TPlants;
class TNCNutsFile;

// The model's nutrient names that NC's nutrient template PORVEX (and the totals template PORVEXT)
// must list; entries after lastRequired are optional. A program fills them before the link is used.
struct TTemplateLists {
  std::vector<std::string> nutrients;
  int lastRequired = -1;  // index from 0
  std::vector<std::string> totals;
};

// The current plant's NC files, as its definition files name them.
struct TDefFileState {
  std::string NE_FILE, NT_FILE, FM_FILE, PR_File, LP_FILE, RMFILE;
  std::string CurrentPlantName;
  bool DefFilesRead = false;
};

// NC's nutrients as NUTNAMES.TRF lists them: code, and the two fields after it.
struct TNutNameLists {
  std::vector<std::string> codes, second, third;
};

class Tncdmfm {
public:
  // DataModuleCreate: opens ncnutrnt, nccfg and ncparams; when they cannot be opened the message
  // "Unable to open Setup folder, ..." and the module stays with its tables closed.
  Tncdmfm();
  virtual ~Tncdmfm();  // DataModuleDestroy
  Tncdmfm(const Tncdmfm&) = delete;
  Tncdmfm& operator=(const Tncdmfm&) = delete;

  db::Table NCNutrntTbl{"pxwsetup", "ncnutrnt"};
  db::DataSource NCNutrntDS{&NCNutrntTbl};
  db::Table NCCfgTbl{"pxwsetup", "nccfg"};
  db::DataSource NCCFGDS{&NCCfgTbl};
  db::Table ncparamstbl{"pxwsetup", "ncparams"};
  db::DataSource ncparamsds{&ncparamstbl};
  db::MemTable NCFMPRTbl;  // NC formula or product names (Name, Description, PorvexCost, Cost, Sell, Margin)
  db::DataSource NCFMPRDS{&NCFMPRTbl};
  db::MemTable PlantsTbl;  // plant look-up of the setup screens (Dir, Name, Num)
  db::DataSource PlantsDS{&PlantsTbl};
  db::MemTable NCLPTbl;  // diet-specification codes (DietSpecCode, DietSpecName)
  db::DataSource NCLPDS{&NCLPTbl};

  bool NutMapChanged = false;  // set by every post to ncnutrnt
  // Set for a run, which the nutrient map does not change during: the map's entries (ncnutrnt.h) are
  // then read in one pass when first asked for, and kept until a post to or a delete from NCNutrntTbl
  // or a change of its filter.
  bool KeepNutMap = false;
  struct NutMapEntry {
    bool found = false;
    std::string code, units;
  };
  struct KeptEntries {
    bool read = false;  // every row of the view is in
    std::map<std::string, NutMapEntry> entries;
    void Clear() {
      read = false;
      entries.clear();
    }
  } KeptNutMap;
  bool NamesRefreshed = false;    // the last names refresh exported NC's formula or product names
  bool LPNamesRefreshed = false;  // the last LP names refresh ran NC

  void NCNutrntTblFilterAvailables();
  void NCNutrntTblFilterOff();
  bool NCNutrntTblIsSelected();

  // The link's state.
  TTemplateLists Templates;
  TDefFileState DefFiles;
  std::unique_ptr<TPlants> Plants;  // made by CreatePlants
  TNutNameLists NutNames;
  bool NutNamesRefreshed = false;
  std::unique_ptr<TNCNutsFile> NutsFile;  // the diet transfer file being read
  // An NC program still running after this long is stopped and its run counts as failed.
  std::chrono::milliseconds ProgramTimeLimit = std::chrono::minutes(10);
};

}  // namespace nc
