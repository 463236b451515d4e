#pragma once
// Diets saved in the Rationix formulation tables: the latest version of a client's diet, its cost and
// nutrient analysis, and the model's diet composition from them. The retrieved diet, the client whose
// ingredient analyses are loaded and the working lists live for the program.
//
// readdiet
// Reads: cltcod, mfd
// Writes: fdnam, comp, amn, dtresult of diet d = mfd; phytatesystemenabled, avphosexists

#include <string>
#include <vector>

#include "database/feeds/result.h"
#include "database/feeds/stockrec.h"

namespace sidra {

struct TModelVar;

// Opens dietver, dsver, diet and dieting (alias feeddata) and pxnutrnt (alias pxwsetup) for the run.
void OpenRNDietTables();
void CloseRNDietTables();
bool RNDietTablesOpen();

// The client's ingredient analyses for the formulation units, reloaded whatever was loaded before.
void PrepareRationixClient(const std::string& client);
// The client's ingredient analyses with available phosphorus derived, unless that client is loaded.
void LoadStockCosts(const std::string& client, bool defaultAnalysis);
// Available phosphorus of a nutrient list: APHOS := PHOPHYTATE + APHOSNPHY where APHOS is listed.
void CalcAvPhos(std::vector<feeds::TNutrientAmountRec>& list);

// The diet's nutrients from its ingredients' analyses (an empty list is loaded for the client: its
// stock, else every ingredient). ok false and missing listing the included ingredients that have no
// analysis ("A1, B2, ") and the nutrients the tables give no unit. A group sums its members without
// regard to case; the nutrients of the nutrient table's display order come first.
void CalcDietAnalysis(feeds::TFormulationResult& result, feeds::TIngredientStockList& ingredients,
                      const feeds::TGroupList& nutrientGroups, std::string& missing, bool& ok, bool dryMatterBasis,
                      const std::string& costKind);

// Retrieves the latest saved version of the client's diet; false when there is none.
bool FindRNDiet(const std::string& client, const std::string& diet);
// The retrieved diet's value of a model nutrient (through pxnutrnt); 0 when not there.
double RNDietNutrient(const std::string& code);
// Cost per tonne of the retrieved diet: its ingredients' saved costs, mixing and freight.
double RNDietCost();
// The retrieved diet's number (0 for none) and name.
double RNDietNumber();
const std::string& RNDietName();

// Diet d = mfd of the run's client from the formulation tables.
void readdiet(TModelVar& mv, const std::string& code);

// As at program start: no diet retrieved, no client loaded, tables closed.
void ClearRNDietState();

}  // namespace sidra
