#pragma once
// The PX diets table's exchange with NC: an NC dump (NCNUTS.TRF, headed by the plant's folder and
// name) imported into PXDIETS.DB, one row per diet, with the diet's cost by the NC cost basis and its
// nutrients as NC gives them; and the export of named NC formulae or products into such a dump.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace nc {
class Tncdmfm;
}

namespace feeds {

// A model nutrient's field in PXDIETS.DB (and dietsp.DB): blanks made "_", ":" and "+" removed.
std::string PXDietsFieldName(const std::string& nutrient);

// A date written dd/MM/yy (or with four year digits); two-digit years fall within 50 years of today.
// False when the text is not such a date.
bool ReadDumpDate(const std::string& text, double& date);

// The row of that plant and diet code (compared without regard to case) made current.
bool LocatePXDiet(db::Table& pxdiets, const std::string& plantName, const std::string& dietCode);

struct TImportHooks {
  // Asked for a diet whose plant and code are already in the table; true replaces it.
  std::function<bool(const std::string& dietCode)> replace;
  // Each memo line as it is made.
  std::function<void(const std::string& line)> memo;
  // The please-wait window shown while the table is cleared, and hidden after.
  std::function<void(const std::string& message)> pleaseWait;
  std::function<void()> pleaseWaitDone;
};

// The dump's diets into the table (cleared first when asked). A diet is checked whole before it is
// written: one lacking a required nutrient, or whose header or a nutrient line cannot be read, is
// named in the memo and a message and not stored; a creation date that cannot be read stops the
// import there. A replaced diet is deleted and the new row inserted in one transaction. The table
// is not touched when the dump cannot be opened.
void ImportNCDietsToPXDiets(nc::Tncdmfm& m, db::Table& pxdiets, const std::string& dumpFile, bool clearFirst,
                            const TImportHooks& hooks);

// The named formulae or products (upper-cased) exported by NC into the dump; false when NC is not
// ready or the export did not complete (each with its message).
bool ExportNCDietsToDump(nc::Tncdmfm& m, const std::string& dumpFile, const std::vector<std::string>& names);

}  // namespace feeds
