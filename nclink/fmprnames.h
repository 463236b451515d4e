#pragma once
// NC's list of formula (or product) names: the macro FMPRNAMES.MAC that makes NC's import/export
// program write FMPRNAMES.LST, and when that list is out of date. The list's date-time is kept equal
// to that of NC's formula (or products) file after each export.

#include <string>

namespace nc {

class Tncdmfm;

bool FormulaNamesOutOfDate(Tncdmfm& m);
bool ProductNamesOutOfDate(Tncdmfm& m);
bool NCDietsChanged(Tncdmfm& m);  // of the kind nccfg GetDietsFrom names
// Deletes FMPRNAMES.LST and writes FMPRNAMES.MAC; false (and a message, no macro) when a list bound
// of nccfg cannot be typed into a macro.
bool GenerateFMNamesMacro(Tncdmfm& m, bool withEnd);
// The names export macro both name lists use: the list deleted, then the module's XEXP over the list
// bounds into the list through the profile; false (and the message) when a bound cannot be typed.
// what names the export in that message; signature ends the macro when withEnd.
bool WriteNamesExportMacro(Tncdmfm& m, const std::string& macro, const std::string& list, const char* module,
                           const std::string& profile, bool withEnd, const std::string& what,
                           const std::string& signature);
void StampNCDietFiles(Tncdmfm& m);
// When NC's diets changed: exports the names again and stamps, only once NC ran to its end and wrote
// the list; NamesRefreshed tells whether an export ran. False when one was due and did not complete.
bool RefreshFormulaProductNames(Tncdmfm& m);

// The cost the model is sent for one formula or product, by nccfg CostBasis ("Cost", "Sell",
// "Cost plus margin"); another basis: its message and the cost.
double FormulaCostToSendToPorvexModel(Tncdmfm& m, double cost, double sell, double margin);
// RefreshFormulaProductNames, then NCFMPRTbl rebuilt from FMPRNAMES.LST, a line `n,"name",
// "description",sell,cost,margin` per formula or product. A missing or unreadable list, an empty one
// or a line whose prices are not numbers: "unable to read " + the list's path; the rows read before
// stay.
void ReadFormulaProductNames(Tncdmfm& m);
// NCFMPRTbl holds the name, compared without regard to case.
bool FindFormulaProductName(Tncdmfm& m, const std::string& name);

}  // namespace nc
