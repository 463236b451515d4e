#pragma once
// The engine's extracted result turned into the standard formulation result of the feed screens.

#include "database/feeds/result.h"
#include "frontend/feeds/engine/workspace.h"

namespace feeds {

// Totals the ingredient lines of ingredients in the lists' client ingredients again.
void ExtractNutContent(const TFormulationWorkspace& ws, TExtractedResult& extracted);
// Header, included and excluded ingredients and nutrient marginals; a new result when it is none.
void ConvertToStandardResult(const TExtractedResult& extracted, TFormulationResultPtr& result);

}  // namespace feeds
