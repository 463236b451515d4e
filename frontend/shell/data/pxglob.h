#pragma once
// The questions the data-set screens, the field rules, the reports and the expert system ask of the
// current data set, answered in one place: is it a sow simulation, how does its last pen end, which
// unit a field is shown in, what range the sale age or weight may take. They read the current rows
// of the main data module's tables; the pens and their climate periods are walked on the working
// cursors GHouseTmp and GClimateTmp, so the cursors the screens show stay where they are.
//
// Letters are the first character of a stored code, upper-cased; '\0' for an empty code. What the
// checks before a run ask as well (a sow simulation, the housing and climate options, the setup
// options, a run in the first report table, a stage's code) is in dsfacts.h, used here.

#include <string>

#include "foundation/ranges/range_edit.h"
#include "platform/db/table.h"

namespace shell {

class TPORVEXDMFM;

// Predicates.
bool IsReproducingSow(TPORVEXDMFM& dm);  // Reproduce "Y" and PigSex "F", whole texts, any case
bool IsSellByAge(TPORVEXDMFM& dm);
bool IsSprayCoolValid(TPORVEXDMFM& dm);
bool IsFloorTempOptionValid(TPORVEXDMFM& dm);
bool IsFloorMaterialValid(TPORVEXDMFM& dm);

// Letters.
char GetGrowthHormoneAgeOrWeight(TPORVEXDMFM& dm);
char GetPigSexLetter(TPORVEXDMFM& dm);  // 'E' for an empty sex or one starting with a blank
char GetOutputFreqUnits(TPORVEXDMFM& dm);
char GetClimateExitWhen(TPORVEXDMFM& dm);  // of the current gclimate period
inline char GetClimateExitWhenLetter(TPORVEXDMFM& dm) { return GetClimateExitWhen(dm); }
char GetGrowerFloorMaterial(TPORVEXDMFM& dm);
char GetBreederFloorMaterial(TPORVEXDMFM& dm);

// The last pen of the data set and its last climate period (the working cursors are left on them).
char GetLastPenExitWhen(TPORVEXDMFM& dm);
bool LastPenExitByAge(TPORVEXDMFM& dm);
bool LastPenExitByWeight(TPORVEXDMFM& dm);
double GetLastPenExitAt(TPORVEXDMFM& dm);
// The last pen ends after the pig's start age (by age) or start weight (by weight).
bool LastPenExitAfterStart(TPORVEXDMFM& dm);
int64_t GetLastPenHNum(TPORVEXDMFM& dm);
std::string GetLastPenTypCode(TPORVEXDMFM& dm);  // empty without pens
// The end parity of a reproducing sow, otherwise the last pen's exit age or weight.
double GetEndOfRunValue(TPORVEXDMFM& dm);
double GetMaxStartFat(TPORVEXDMFM& dm);

// The pen marked as the last weaner pen, on the working cursor; its exit rule is that of its last
// climate period: 'A' and 0 when there is no such pen or it has no period.
bool LocateLastWeanerPen(TPORVEXDMFM& dm);
char GetWeanerPenExitWhen(TPORVEXDMFM& dm);
bool WeanerPenExitByAge(TPORVEXDMFM& dm);
bool WeanerPenExitByWeight(TPORVEXDMFM& dm);
double GetWeanerPenExitAt(TPORVEXDMFM& dm);

// The feed formulation package of pxsetup.DB (facts::GetFeedFormPkg: 0 NC, 1 the program's own
// diets, 2 the formulation program).
bool FeedFormPkgIsNC(TPORVEXDMFM& dm);
bool FeedFormPkgIsPXDiets(TPORVEXDMFM& dm);
bool FeedFormPkgIsRationix(TPORVEXDMFM& dm);
bool WasteEnabled();
// GetDietsFrom of the NC configuration's first row (the table opened when closed) is "FORMULAE".
bool NCDietsFromFormulae(db::Table& ncConfig);

// Texts for screens and reports.
std::string GetHousingOptionText(TPORVEXDMFM& dm);           // "existing", "designing" or empty
std::string GetClimateOptionText(TPORVEXDMFM& dm);           // "average", "from file", "no" or empty
void GetHemisphereText(TPORVEXDMFM& dm, std::string& text);  // left as it was for another letter
std::string FloorMaterialText(char letter);                  // "concrete", "straw", "timber", "wire mesh" or empty
std::string GetGrowerFloorMaterialText(TPORVEXDMFM& dm);
std::string GetBreederFloorMaterialText(TPORVEXDMFM& dm);
std::string GetEndOfRunText(TPORVEXDMFM& dm);
std::string GetEndOfRunUnits(TPORVEXDMFM& dm);
std::string GetLastPenExitUnits(TPORVEXDMFM& dm);
std::string GetOutputFreqUnitsText(TPORVEXDMFM& dm);
std::string GetClimateExitUnits(TPORVEXDMFM& dm);
std::string GetSellByUnits(TPORVEXDMFM& dm);
std::string GetWeightUnits();
std::string GetStartAgeUnits();
std::string GetStartWeightUnits();
std::string GetFieldUnitName(const std::string& table, const std::string& field);  // empty when absent
std::string GetRangeDisplayLabel(const std::string& table, const std::string& field);
std::string GetFieldHint(const std::string& table, const std::string& field);
std::string GetUserUnitsOf(const std::string& unitClass);  // empty when the class is not known
// A non-empty number text of a field with a ranges row, rewritten in the user's units and decimals.
void FormatRangesValue(std::string& text, const std::string& table, const std::string& field);
std::string InBrackets(const std::string& text);
// The starting weight shown for the current sale period of an optimiser grower group.
std::string GetSaleRowStartText(TPORVEXDMFM& dm);

// Positioning.
void EnsureTableOpen(db::Dataset& table);
void GoToLastPen(TPORVEXDMFM& dm);
void GoToLastClimatePeriod(TPORVEXDMFM& dm);
void SyncPenWorkingTable(TPORVEXDMFM& dm);      // the working pen is the screen's pen
void SyncClimateWorkingTable(TPORVEXDMFM& dm);  // and the working period the screen's period
bool LocatePenTypCode(TPORVEXDMFM& dm, const std::string& code);
// Marks the screen's current pen as the one last weaner pen of the data set (the mark cleared on
// every other pen), in one transaction; the screen's pen stays current.
void MarkLastWeanerPen(TPORVEXDMFM& dm);

// The dressed weight of a pig of live weight lw: the dressing percentage grows with the live weight
// up to 81 % for a male ('E'), 83 % for any other sex, times the buyers' carcass yield factor; 0 for a
// live weight of 0.
double CalcDressed(char sex, double carcYieldFactor, double lw);
// The first alternative buyer's carcass yield times its buyer's (1 when the first is 0; 0 when its
// buyer is gone). The screens' cursors do not move.
double GetCarcYieldFactor(TPORVEXDMFM& dm);
// The range of the sale criterion (days of age, or dressed kg) from the pens' exit rules.
void SetSaleRangeChecks(TPORVEXDMFM& dm, double& maximum, double& minimum);
// The range written to the ranges row of the sale age or weight; nothing when the maximum is below
// the minimum. A database error cancels the write silently.
void UpdateSaleRanges(TPORVEXDMFM& dm);
// The start weight's range (0.1 to the exit weight that bounds it) written to its ranges row and the
// pig's STRTWEIGHT field; a start weight outside it becomes 0.1 (the pig row left in edit). Returns
// the hint for the edit that shows the field.
ranges::TRangeHint SetPigStartWeightRange(TPORVEXDMFM& dm);
// The start age's range (weaning age + 1 to the age that bounds it) likewise; a start age outside it
// is brought to the nearer bound (the pig row left in edit).
ranges::TRangeHint SetPigStartAgeRange(TPORVEXDMFM& dm);

// Folders.
std::string ParentDir(const std::string& path);
// The folder stored for imports (kind 0) or exports (kind 1) in pxsetup.DB when it exists; otherwise
// the Import or Export folder beside the user's data folder (the parent of the pxwdata folder),
// created when missing. The path's value on the way in plays no part.
void GetImportExportPath(TPORVEXDMFM& dm, std::string& path, int kind);
// An existing folder stored as the import or export folder; a database error is told and cancelled.
void SetImportExportPath(TPORVEXDMFM& dm, const std::string& path, int kind);
// Every folder matching the mask ("folder/Tmp*.*") deleted with everything in it.
void DeleteDirsMatching(const std::string& mask);

}  // namespace shell
