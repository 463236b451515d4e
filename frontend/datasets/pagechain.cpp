#include "frontend/datasets/pagechain.h"

namespace datasets {

using P = TDataSetPageKind;

namespace {
// The first enabled of the choices, else the last one.
P FirstEnabled(std::initializer_list<P> choices, const TCommandEnabled& enabled) {
  for (P p : choices)
    if (!enabled || enabled(p)) return p;
  return *(choices.end() - 1);
}
}  // namespace

std::optional<P> NextPage(P page, const TCommandEnabled& enabled) {
  switch (page) {
    case P::DataSetList: return P::SimulationOptions;
    case P::SimulationOptions: return P::GrowerHousing;
    case P::GrowerHousing: return P::PigDescription;
    case P::PigDescription: return P::GrowerFeeding;
    case P::GrowerFeeding: return P::Marketing;
    case P::Marketing: return FirstEnabled({P::DiseaseHistory, P::BreederHerd, P::SimulateCurrent}, enabled);
    default: return std::nullopt;
  }
}

std::optional<P> PreviousPage(P page, const TCommandEnabled& enabled) {
  switch (page) {
    case P::SimulationOptions: return P::DataSetList;
    case P::GrowerHousing: return P::SimulationOptions;
    case P::PigDescription: return P::GrowerHousing;
    case P::GrowerFeeding: return P::PigDescription;
    case P::Marketing: return P::GrowerFeeding;
    case P::SimulateCurrent: return FirstEnabled({P::BreederHousing, P::DiseaseHistory, P::Marketing}, enabled);
    default: return std::nullopt;
  }
}

std::optional<P> F6Page(P page) {
  switch (page) {
    case P::DataSetList: return P::SimulationOptions;
    case P::GrowerHousing: return P::PigDescription;
    case P::PigDescription: return P::GrowerFeeding;
    case P::GrowerFeeding: return P::Marketing;
    case P::Marketing: return P::DiseaseHistory;
    default: return std::nullopt;
  }
}

}  // namespace datasets
