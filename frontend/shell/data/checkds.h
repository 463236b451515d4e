#pragma once
// The check of the current data set before the model runs: contradictions the model cannot run
// with are errors, reported and left as they are; values the model does not know are warnings, each
// replaced by a default that is posted at once and reported. Every problem is one line of an error
// report, shown when anything was found.
//
// The check reads the current data set and pig rows of the main data module and every other row of
// the data set through cursors of its own, unfiltered and unranged, so no screen's filter hides a row
// and no screen's cursor moves.

#include <cstdint>

namespace shell {

class TAppContext;
class TPORVEXDMFM;
class TGenErrReport;

// 0 nothing found, 1 warnings only, 2 errors only, 3 errors and warnings.
inline constexpr uint8_t kCheckClean = 0, kCheckWarnings = 1, kCheckErrors = 2, kCheckBoth = 3;

// dsnum is the data set's number as the caller knows it; the check works on the positioned rows.
uint8_t CheckDataSet(TPORVEXDMFM& m, int64_t dsnum, TAppContext* app);

}  // namespace shell
