#pragma once
// One least-cost formulation of the workspace's specification: the working lists made sure of, the
// matrix sized, allocated, written and solved, the solution scaled from
// proportions to tonnes, and every ingredient and binding nutrient limit extracted.

#include "frontend/feeds/engine/workspace.h"

namespace feeds {

// The working lists made sure of, the dry-matter flag set and the stock limit on.
void PrepareSingleFormulation(TFormulationWorkspace& ws);
// Sizes, allocates and writes the matrix, ready for the solve; false (with its message) when
// memory runs out.
bool SetupMatrix(TFormulationWorkspace& ws);
void SingleFormulation(TFormulationWorkspace& ws, TExtractedResult& result, double mixWeight);
void Doaform(TFormulationWorkspace& ws, TExtractedResult& result, double mixWeight);
// Ingredient lines of the included, then the excluded ingredients, then the nutrient marginals.
void ExtractResult(TFormulationWorkspace& ws, TExtractedResult& result);

}  // namespace feeds
