#pragma once
// The row of pages a growth-model data set is edited on, and what each page's Previous, Next and F6
// open. The pages open through the main window's menu commands, some of which can be disabled (the
// disease history, the breeder pages); where a target depends on that, the first enabled one counts.

#include <functional>
#include <optional>

namespace datasets {

enum class TDataSetPageKind {
  DataSetList,
  SimulationOptions,
  GrowerHousing,
  PigDescription,
  GrowerFeeding,
  Marketing,
  DiseaseHistory,
  BreederHerd,
  SowFeeding,
  BreederHousing,
  SimulateCurrent,
};

using TCommandEnabled = std::function<bool(TDataSetPageKind)>;

// The page Next opens; none for a page without Next (the simulate dialog runs instead, and the
// breeder, sow feeding, breeder housing and disease pages have none of their own).
std::optional<TDataSetPageKind> NextPage(TDataSetPageKind page, const TCommandEnabled& enabled);
// The page Previous opens; none for the data set list and the pages without Previous.
std::optional<TDataSetPageKind> PreviousPage(TDataSetPageKind page, const TCommandEnabled& enabled);
// The page F6 (on key release) opens; none where the page does not take F6.
std::optional<TDataSetPageKind> F6Page(TDataSetPageKind page);

}  // namespace datasets
