#pragma once
// The front door of the least-cost formulation engine: one formulation of a diet specification held
// in memory, giving only its flags (whether it formulates) or a full formulation result.
// Calling order: InitialiseForFormulations, FormulateDietSpecInMemoryToFormulationResultRecord
// (SingleFormulation, ExtractNutContent, ConvertToStandardResult), ShutdownFormulations.

#include "database/feeds/dietspec.h"
#include "database/feeds/memlists.h"
#include "database/feeds/result.h"
#include "frontend/feeds/engine/workspace.h"

namespace feeds {

// Allocates the workspace when it is none, stores the lists (the caller keeps them), creates the feed
// table set, builds the nutrient code table and initialises the solver record.
void InitialiseForFormulations(TFormulationWorkspacePtr& ws, TMemoryLists* lists);
void ShutdownFormulations(TFormulationWorkspacePtr& ws);

// The lists' client ingredients (for the client table's client, at the workspace's price list),
// nutrient groups and ingredient groups, each loaded when missing (empty). The lists are made when
// the workspace has none. True when the client ingredients were loaded here.
bool EnsureFormulationLists(TFormulationWorkspace& ws);

// Steps 1 to 4 of a formulation: price list, lists, method, spec buffer, client table, mix weight.
void LoadFormulationInputs(const TDietSpecification& spec, TFormulationWorkspace& ws);
void FormulateDietSpecInMemoryToFormulationResultRecord(const TDietSpecification& spec, TFormulationWorkspace& ws,
                                                        TFormulationResultPtr& result);
void FormulateSpecBufToFormulationResultRecord(TFormulationWorkspace& ws, TFormulationResultPtr& result);

// The flags only: 8 formulated, 9 formulated and failed.
int32_t FormulateDietSpecInMemory(const TDietSpecification& spec, TMemoryLists* lists);
// The result too; the caller owns it.
int32_t FormulateDietSpecInMemoryWithResult(const TDietSpecification& spec, TFormulationResultPtr& result,
                                            TMemoryLists* lists);
void ReleaseFormulationResult(TFormulationResultPtr& result);

}  // namespace feeds
