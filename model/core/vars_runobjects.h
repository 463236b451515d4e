#pragma once
// The objects of one run. The biology's own (the recorded climate, the disease list, the rule runs,
// the sales grid's tables, the mineral pools, the diet-code lists of the regimes) are created by the model initialisation or by their
// reader and released at the end of the run; the data modules the biology writes through are the
// program's and only referred to. What the layers above keep for a run (the output layer's catalogue
// and request lists, the run control's shared data module and diet list) hangs on the record as two
// references whose insides the biology never sees.

#include <memory>
#include <string>
#include <vector>

#include "model/core/arr.h"
#include "model/core/mineral_pool.h"

namespace sidra {

class TClimCache;
class tdiseasestatearray;
class Tpgldeadfm;
class Tg2wtp2matrixdmfm;
class TModelRunsTable;
struct TGroRunLists;
class TPigsSold;
struct TOutputContext;  // the output layer's (model/outputs/output_context.h)
struct TRunContext;     // the run control's (model/run/run_context.h)

// The data modules the biology writes through: the piglet-death rows, the weight x P2 sale rows and
// the rule runs.
struct TDataModules {
  Tpgldeadfm* pgldeadfm = nullptr;              // none in a bare test run
  Tg2wtp2matrixdmfm* g2wtp2matrixdm = nullptr;  // the same
  TModelRunsTable* runstable = nullptr;         // the rule runs' rows; the same
};

struct RunObjects {
  std::shared_ptr<TClimCache> ClimCache;  // only when climate comes from a recording
  std::shared_ptr<tdiseasestatearray> DiseaseStates;
  std::shared_ptr<TGroRunLists> GroRuns;  // the rule runs of the run
  std::shared_ptr<TPigsSold> PigsSold;    // the sales grid's tables, made on the first priced day
  std::shared_ptr<TPool> PhosphorusPool;
  std::shared_ptr<TPool> SodiumPool;
  std::shared_ptr<TPool> PotassiumPool;
  std::shared_ptr<TPool> MagnesiumPool;
  Arr<std::vector<std::string>, 2> DietCodeLists;  // distinct diet codes of the regimes; PXDietNums
  TDataModules DataModules;

  std::shared_ptr<TOutputContext> Outputs;
  std::shared_ptr<TRunContext> Run;
};

}  // namespace sidra
