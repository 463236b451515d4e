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

#include "model/run/rnlib.h"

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
void CalcAvPhos(std::vector<TNutrientAmountRec>& list);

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
