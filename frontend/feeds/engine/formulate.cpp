#include "frontend/feeds/engine/formulate.h"

#include "frontend/feeds/engine/forminputs.h"
#include "frontend/feeds/engine/singleform.h"
#include "frontend/feeds/engine/standard.h"

namespace feeds {

void InitialiseForFormulations(TFormulationWorkspacePtr& ws, TMemoryLists* lists) {
  if (!ws) ws = std::make_unique<TFormulationWorkspace>();
  ws->Lists = lists;
  if (ws->Lists == nullptr) {
    ws->OwnLists = std::make_unique<TMemoryLists>();
    CreateMemoryLists(*ws->OwnLists);
    ws->Lists = ws->OwnLists.get();
  }
  CreateFeedTableSet("FEEDDATA", ws->FeedTables);
  BuildNutrientCodeTable(*ws, ws->NutrientCodes);
  lp::LPInitialise(ws->Matrix);
}

void ShutdownFormulations(TFormulationWorkspacePtr& ws) {
  if (!ws) return;
  FreeFeedTableSet(ws->FeedTables);
  lp::LPShutdown(ws->Matrix);
  ws->RowNames.reset();
  ws.reset();
}

bool EnsureFormulationLists(TFormulationWorkspace& ws) {
  if (ws.Lists == nullptr) {
    ws.OwnLists = std::make_unique<TMemoryLists>();
    CreateMemoryLists(*ws.OwnLists);
    ws.Lists = ws.OwnLists.get();
  }
  TMemoryLists& lists = *ws.Lists;
  bool loaded = false;
  if (lists.ClientIngredients.empty()) {
    lists.ClientIngredients = LoadClientIngredientList(ws.ClientTable.ClientCode,
                                                       ws.PriceList == 1 ? "NewStockCost" : "StockCost");
    loaded = true;
  }
  if (lists.NutrientGroups.empty()) LoadNutrientGroups(lists.NutrientGroups);
  if (lists.IngredientGroups.empty()) lists.IngredientGroups = LoadIngredientGroupList();
  return loaded;
}

void LoadFormulationInputs(const TDietSpecification& spec, TFormulationWorkspace& ws) {
  ws.PriceList = spec.PriceList == 'N' ? 1 : 0;
  ws.ClientTable.ClientCode = CutCode(spec.ClientCode);
  EnsureFormulationLists(ws);
  switch (spec.OptimiseMethod) {
    case 'D':
      ws.Method = fmDryMatter;
      ws.OptimisedNutrientCode.clear();
      break;
    case 'N':
      ws.Method = fmOptimalNutrient;
      ws.OptimisedNutrientCode = CutCode(spec.OptimiseNutrientCode);
      break;
    case 'W':
      ws.Method = fmAsFed;
      ws.OptimisedNutrientCode.clear();
      break;
    default: break;
  }
  LoadSpecBuffer(ws, spec, ws.SpecBuffer);
  LoadClientTable(ws, spec.ClientCode, ws.ClientTable);
  ws.MixWeight = spec.MixWeight;
}

void FormulateDietSpecInMemoryToFormulationResultRecord(const TDietSpecification& spec, TFormulationWorkspace& ws,
                                                        TFormulationResultPtr& result) {
  LoadFormulationInputs(spec, ws);
  FormulateSpecBufToFormulationResultRecord(ws, result);
  result->DietSortCode = spec.DietSpecSortCode;
}

void FormulateSpecBufToFormulationResultRecord(TFormulationWorkspace& ws, TFormulationResultPtr& result) {
  TExtractedResult extracted;
  SingleFormulation(ws, extracted, ws.MixWeight);
  ExtractNutContent(ws, extracted);
  ConvertToStandardResult(extracted, result);
}

int32_t FormulateDietSpecInMemory(const TDietSpecification& spec, TMemoryLists* lists) {
  TFormulationResultPtr result;
  const int32_t flags = FormulateDietSpecInMemoryWithResult(spec, result, lists);
  ReleaseFormulationResult(result);
  return flags;
}

int32_t FormulateDietSpecInMemoryWithResult(const TDietSpecification& spec, TFormulationResultPtr& result,
                                            TMemoryLists* lists) {
  result.reset();
  TFormulationWorkspacePtr ws;
  InitialiseForFormulations(ws, lists);
  FormulateDietSpecInMemoryToFormulationResultRecord(spec, *ws, result);
  ShutdownFormulations(ws);
  return result->Flags;
}

void ReleaseFormulationResult(TFormulationResultPtr& result) { FreeFormulationResult(result); }

}  // namespace feeds
