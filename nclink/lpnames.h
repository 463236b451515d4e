#pragma once
// Generated diet specifications sent to NC as linear-programming formulas (LPs): the keystroke macros
// LPCREATE.MAC (each LP made from its base LP and given the PORVEX template), LPNUTLIM.MAC with the
// transfer file LPNUTLIM.TRF (the LPs' nutrient minima imported), and LPRUN.MAC (with AutoFormulate:
// each LP run and copied to a formula or product); and the list of NC's LP names, exported to
// LPNAMES.LST by the macro LPNAMES.MAC whenever NC's LP file changed, read into NCLPTbl.

#include <string>
#include <vector>

namespace nc {

class Tncdmfm;
class TNCTextWriter;

// A spec grid: row 0 the titles, rows 1 to N one specification each; column 2 the new code, 3 the
// description, 4 the base code, 5 the DE minimum, 6 onward the nutrient minima (numbers as text);
// the title of column 5 and later is the NC nutrient code. Column 0 is not used.
using TSpecGrid = std::vector<std::vector<std::string>>;

// Why the code cannot be typed into a macro as an LP code (what RefusedMacroText refuses, a double
// quote, or a first character '/', '*'); empty when it can.
std::string RefusedLPCode(const std::string& code);
// A description as LPNUTLIM.TRF can quote it: double quotes made single, control characters blanks.
std::string LPDescription(const std::string& text);

// The four files for the grid's rows (AutoFormulate and GetDietsFrom of nccfg choose the parts).
// rtl::EInOutError when a file cannot be written.
void WriteNCSpecMacros(Tncdmfm& m, const TSpecGrid& grid, bool autoFormulate);

// Checks the rows (a code that cannot be typed, a minimum that is not a number, two codes the same in
// their first 10 characters: the request named in a message and the send refused), writes the
// macros, runs NC's main program on LPCREATE.MAC and, once NC ended, refreshes the formula and
// product names and the LP names. summary gets one line per request: whether its LP (and, with
// AutoFormulate, its formula or product) is now among NC's names. False when nothing was sent or NC
// did not run to its end.
bool GenerateNCSpecMacros(Tncdmfm& m, const TSpecGrid& grid, std::string& summary);

// LPNAMES.LST is missing (and NC is set up) or older than NC's LP file.
bool LPNamesStale(Tncdmfm& m);
// Deletes LPNAMES.LST and writes LPNAMES.MAC; false (a message, no macro) when a list bound of nccfg
// cannot be typed into a macro.
bool GenerateLPNamesMacro(Tncdmfm& m, bool withEnd);
// nccfg LPFileCheck and LPNAMES.LST's time := the time of NC's LP file.
void StampLPNamesList(Tncdmfm& m);
// When stale: the names exported again; stamped only once NC ran to its end and wrote the list.
// LPNamesRefreshed tells whether NC was run. False when an export was due and did not complete.
bool RefreshNCLPNames(Tncdmfm& m);
// RefreshNCLPNames, then NCLPTbl rebuilt from LPNAMES.LST (`n,"code","name"` per LP). A line is read
// before the end is tested, so an empty list gives one empty row. A list that cannot be read:
// "unable to read " + its path.
void ReadNCLPNames(Tncdmfm& m);
// NCLPTbl holds the code, compared without regard to case.
bool IsNCLPName(Tncdmfm& m, const std::string& code);

}  // namespace nc
