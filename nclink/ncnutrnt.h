#pragma once
// The model-to-NC nutrient map (ncnutrnt.db: model nutrient -> NC code and the unit of NC's values),
// the conversion of NC values to the model's units, and NC's nutrient templates: PORVEX, which lists
// the NC codes of the model's template nutrients so that NC exports every diet in them, and PORVEXT,
// the totals template of NC's availability calculator. A template is loaded into NC by a transfer
// file (PVEXTMPL.TRF, TOTALSTMPL.TRF) and a macro of NC's main program (PVEXTMPL.MAC, TOTALSTMPL.MAC).

#include <cstdint>
#include <string>

namespace nc {

class Tncdmfm;
class TNCTextWriter;

// NC values in the model's units; units are compared exactly.
double ConvertNutToStd(const std::string& units, double value);        // %: "%", "g/kg", "g/lb"; else 0
double ConvertAADERatioToStd(const std::string& units, double value);  // g/MJ: "g/MJ", "10g/MJ"; else unchanged
double ConvertDEToStd(const std::string& units, double value);         // MJ/kg: MJ, kcal, Mcal per kg or lb; else 0
// The model's g/MJ and MJ/kg in NC's units: the inverses of the two above, with their own messages.
double ConvertAADERatioFromStd(const std::string& units, double value);  // else unchanged
double ConvertDEFromStd(const std::string& units, double value);         // else 0

// The map's row of the model nutrient (exact); with showMessage a missing row is reported.
bool FindPXNut(Tncdmfm& m, const std::string& name, bool showMessage);
bool PXNutMapped(Tncdmfm& m, const std::string& name);
// The row's NC code and units; false when the row is missing or either is empty.
bool GetPXNutCodes(Tncdmfm& m, const std::string& name, std::string& code, std::string& units);
void GetNCCodeAndUnits(Tncdmfm& m, const std::string& name, std::string& units, std::string& code, bool showMessage);
void GetNCCodeAndUnitsQuiet(Tncdmfm& m, const std::string& name, std::string& units, std::string& code);
// Mapped to a code NC lists (NUTNAMES.TRF, compared without case) with units.
bool TemplateNutMapped(Tncdmfm& m, const std::string& name, bool showMessage);
// Every required template nutrient mapped; report lists those that are not, each followed by ", ".
bool AllNutrientsMapped(Tncdmfm& m, std::string& report);
uint8_t MappedTemplateCount(Tncdmfm& m);
uint8_t TotalsTemplateCount(Tncdmfm& m);

// PVEXTMPL.TRF (or TOTALSTMPL.TRF for totals). The nutrient template is refused while a required
// nutrient is unmapped: a message, no file, and false.
bool WriteTemplateTrf(Tncdmfm& m, bool totals);
void WritePvexNutTemplateMacro();
void WriteTotalTemplateMacro();
// The import that ends both template macros.
void WriteImportMacroTail(TNCTextWriter& out, bool totals);
// The transfer file, then its macro; false (and no macro) when the transfer file was refused.
bool WriteTemplateMacros(Tncdmfm& m, bool totals);
void StampTemplateFile(Tncdmfm& m);  // nccfg TPFileCheck := the NC template file's stamp
bool NutTemplateOutOfDate(Tncdmfm& m);
// Loads the PORVEX template into NC. Stamped only when the transfer file was written and NC's main
// program ran to its end; otherwise PVEXTMPL.TRF is deleted (so the next run tries again) and false.
bool RefreshNutTemplate(Tncdmfm& m);

}  // namespace nc
