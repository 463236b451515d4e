#pragma once
// The run control's objects of a run, hung on the record as mv.Run: the shared data module and the
// NC link's data module the readers read through (the program's; not owned) and the run's diet list.
// The program's data modules set it up; a record without one gets an empty one on first use.

#include <memory>

namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

struct TModelVar;
class TPxDietList;
class Tncdmfm;

struct TRunContext {
  database::Tporvexdmfmbase* porvexdmfmbase = nullptr;
  Tncdmfm* ncdmfm = nullptr;              // none in a bare test run: the diet readers make their own
  std::shared_ptr<TPxDietList> DietList;  // made before the model initialisation, freed at the end
};

TRunContext& RunContext(TModelVar& mv);

}  // namespace sidra
