#pragma once
// The objects of one run and the data modules the run works through. Run objects are created by the
// model initialisation (or by their reader) and released at the end of the run; the data modules
// belong to the program and are only referred to.

#include <memory>
#include <string>
#include <vector>

#include "model/core/arr.h"
#include "model/core/helpers.h"

namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

class TClimCache;
class tdiseasestatearray;
class TPxDietList;
class AddressTable;
class Tg2wtp2matrixdmfm;
class Tpgldeadfm;
class TAddDelFieldFM;
class TfrmPleaseWait;
class TMiniModvarDMFM;
class TReportDMFM;
class Tncdmfm;

struct TDataModules {
  Tg2wtp2matrixdmfm* g2wtp2matrixdm = nullptr;
  Tpgldeadfm* pgldeadfm = nullptr;
  TAddDelFieldFM* AddDelFieldFM = nullptr;
  TfrmPleaseWait* frmPleaseWait = nullptr;
  TMiniModvarDMFM* MiniModvarDMFM = nullptr;
  database::Tporvexdmfmbase* porvexdmfmbase = nullptr;
  TReportDMFM* ReportDMFM = nullptr;
  Tncdmfm* ncdmfm = nullptr;
};

struct RunObjects {
  std::shared_ptr<TClimCache> ClimCache;  // only when climate comes from a recording
  std::shared_ptr<tdiseasestatearray> DiseaseStates;
  std::shared_ptr<TPool> PhosphorusPool;
  std::shared_ptr<TPool> SodiumPool;
  std::shared_ptr<TPool> PotassiumPool;
  std::shared_ptr<TPool> MagnesiumPool;
  Arr<std::vector<std::string>, 2> DietCodeLists;  // distinct diet codes of the regimes; PXDietNums
  std::shared_ptr<TPxDietList> DietList;
  TDataModules DataModules;

  // The output layer's state of the run.
  std::shared_ptr<AddressTable> Catalogue;  // the model-variable catalogue
  int32_t lookuperrors{};                   // unresolved look-ups of the output definitions
  bool lookupwarned{};                      // a look-up warning was shown
};

}  // namespace sidra
