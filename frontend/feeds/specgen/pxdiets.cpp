/*
 * Reads an NC dump one diet at a time and stores each diet that passes the checks as a row of the
 * PX diets table. ImportNCDietsToPXDiets drives the work: ReadNextDiet fills m.NutsFile->diet,
 * RawNutrient and ReadDumpDate turn its contents into values, LocatePXDiet finds a row to be
 * replaced, and the new row is written in a batch of its own. The diet buffer is shared and
 * refilled by the reader, so one diet must be finished before the next is read.
 * ExportNCDietsToDump goes the other way and has NC write such a dump.
 */
#include "frontend/feeds/specgen/pxdiets.h"

#include <cctype>

#include "foundation/tools/tokenizer.h"
#include "foundation/tools/tools.h"
#include "nclink/ncdm.h"
#include "nclink/ncnutrec.h"
#include "nclink/ncnutrnt.h"
#include "nclink/ncnuts.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

// In the order the diet's fields are filled.
const char* const kRequired[] = {"PROTEIN", "ND FIBRE",   "AV NIT",     "DE",     "FAT",    "DRYMATTER", "PHOS",
                                 "SODIUM",  "AV ALA",     "AV ASP",     "AV GLU", "AV PRO", "AV SER",    "AV GLY",
                                 "AV ARG",  "AV PHE+TYR", "AV MET+CYS", "AV VAL", "AV ILE", "AV LEU",    "AV THR",
                                 "AV HIS",  "AV LYS",     "AV TRP",     "AV PHE", "AV MET"};
// A gap here does not reject a diet: the import stores 0.0 for it, whereas a gap in kRequired
// keeps the whole diet out.
const char* const kOptional[] = {"APHOS", "PHOPHYTATE", "PHYTATE", "APHOSNPHY", "PHYTASE"};

// The current diet's value of a model nutrient as NC gives it (no conversion); false when the
// nutrient is not mapped, not in the diet, or its line could not be read.
bool RawNutrient(nc::Tncdmfm& m, const std::string& nutrient, double& value) {
  std::string code, units;
  int index = -1;
  if (!nc::GetPXNutCodes(m, nutrient, code, units) || !nc::FindDietNutrient(m, code, index)) return false;
  value = m.NutsFile->diet.nutrients[static_cast<std::size_t>(index)].value;
  return value != tools::NoRealField;
}

// Reads up to the given number of digits from pos and leaves pos just behind them. The result -1
// means no digit was there, which keeps a missing number apart from a real 0.
int Digits(const std::string& s, std::size_t& pos, std::size_t most) {
  const std::size_t start = pos;
  int v = 0;
  while (pos < s.size() && pos - start < most && std::isdigit(static_cast<unsigned char>(s[pos])))
    v = v * 10 + (s[pos++] - '0');
  return pos == start ? -1 : v;
}

}  // namespace

// "AV PHE+TYR" becomes "AV_PHETYR" and "AV LYS:DE" becomes "AV_LYSDE". The import and the spec
// requests both look fields up by this result, so a change here has to match the columns of both
// tables.
std::string PXDietsFieldName(const std::string& nutrient) {
  std::string f;
  for (char c : nutrient)
    if (c == ' ')
      f += '_';
    else if (c != ':' && c != '+')
      f += c;
  return f;
}

bool ReadDumpDate(const std::string& text, double& date) {
  const std::string s = tools::StripCopy(text);
  std::size_t pos = 0;
  const int day = Digits(s, pos, 2);
  if (day < 0 || pos >= s.size() || s[pos++] != '/') return false;
  const int month = Digits(s, pos, 2);
  if (month < 0 || pos >= s.size() || s[pos++] != '/') return false;
  const std::size_t yearStart = pos;
  int year = Digits(s, pos, 4);
  if (year < 0 || pos != s.size()) return false;
  // One or two digits are placed in the hundred years that start 50 years back. With 2025 as the
  // current year the pivot is 1975: 80 becomes 1980 and stays, 24 becomes 1924, lies before the
  // pivot and moves to 2024. Longer years are taken as written.
  if (pos - yearStart <= 2) {
    int thisYear = 0, m = 0, d = 0;
    rtl::DecodeDate(rtl::Date(), thisYear, m, d);
    const int pivot = thisYear - 50;
    year += pivot / 100 * 100;
    if (year < pivot) year += 100;
  }
  rtl::TDateTime out = 0;
  // Catches days that do not exist, such as 31/02. The caller's date is assigned only after this,
  // so it keeps its old value on every failure.
  if (!rtl::TryEncodeDate(year, month, day, out)) return false;
  date = out;
  return true;
}

// Walks the table row by row and stops on the match, leaving it as the current row. The import's
// Delete relies on that position, so nothing may move the cursor between the two.
bool LocatePXDiet(db::Table& pxdiets, const std::string& plantName, const std::string& dietCode) {
  for (pxdiets.First(); !pxdiets.Eof(); pxdiets.Next())
    if (rtl::SameText(pxdiets.FieldByName("PlantName").AsString(), plantName) &&
        rtl::SameText(pxdiets.FieldByName("DietCode").AsString(), dietCode))
      return true;
  return false;
}

void ImportNCDietsToPXDiets(nc::Tncdmfm& m, db::Table& pxdiets, const std::string& dumpFile, bool clearFirst,
                            const TImportHooks& hooks) {
  auto memo = [&](const std::string& line) {
    if (hooks.memo) hooks.memo(line);
  };
  if (!nc::openNCNutsTrf(m, dumpFile)) return;
  if (!pxdiets.Active()) pxdiets.Open();
  if (clearFirst) {
    if (hooks.pleaseWait) hooks.pleaseWait("Clearing pxdiets first ..........");
    {
      db::BatchScope batch(pxdiets.DatabaseName);
      // There is no Next in the loop because deleting a row brings another one under the cursor;
      // the loop ends when the table is empty.
      for (pxdiets.First(); !pxdiets.IsEmpty();) pxdiets.Delete();
    }
    if (hooks.pleaseWaitDone) hooks.pleaseWaitDone();
  }
  const std::string plantName = nc::NCNutsTrfPlantName(m);
  const std::string plantDir = nc::NCNutsTrfPlantDir(m);
  while (nc::ReadNextDiet(m)) {
    const nc::tdietinfo& d = m.NutsFile->diet;
    // The whole diet is read and checked before anything is written.
    std::vector<std::pair<std::string, double>> values;
    std::string missing;
    for (const char* n : kRequired) {
      double v = 0;
      if (RawNutrient(m, n, v))
        values.emplace_back(n, v);
      else
        missing += (missing.empty() ? "" : ", ") + std::string(n);
    }
    for (const char* n : kOptional) {
      double v = 0;
      values.emplace_back(n, RawNutrient(m, n, v) ? v : 0.0);
    }
    const bool headerRead = d.costPrice != tools::NoRealField && d.sellPrice != tools::NoRealField &&
                            d.margin != tools::NoRealField && d.fourthNumber != tools::NoRealField &&
                            d.fifthNumber != tools::NoRealField;
    // An unreadable header is reported ahead of missing nutrients. Either one skips just this diet
    // and the import goes on with the next.
    if (!headerRead || !missing.empty()) {
      const std::string why = !headerRead ? "its diet line cannot be read" : "it lacks " + missing;
      memo(d.name + " : not imported, " + why);
      dialogs::ShowMessage("The diet " + d.name + " of the NC dump " + dumpFile + " is not imported: " + why + ".");
      continue;
    }
    double created = 0;
    if (!ReadDumpDate(d.texts[3], created)) {
      memo(d.name + " : import stopped, its creation date \"" + d.texts[3] + "\" is not a date");
      dialogs::ShowMessage("The import stopped at the diet " + d.name + ": its creation date \"" + d.texts[3] +
                           "\" is not a date in the form dd/MM/yy.");
      // Unlike the failed checks above, this ends the whole import. Diets already posted stay in
      // the table, and the dump is still closed after the loop.
      break;
    }
    const bool exists = LocatePXDiet(pxdiets, plantName, d.name);
    // Without a replace hook, or when it answers false, the stored row is kept and the diet is
    // passed over with no memo line.
    if (exists && !(hooks.replace && hooks.replace(d.name))) continue;
    // Opened before the old row is deleted and held until the end of this pass, so that the
    // deletion and the new row belong to one batch.
    db::BatchScope batch(pxdiets.DatabaseName);
    if (exists) {
      pxdiets.Delete();
      memo(d.name + " : Existing diet deleted");
    }
    pxdiets.Append();
    auto set = [&](const char* field, const std::string& text) { pxdiets.FieldByName(field).SetAsString(text); };
    set("DietCode", d.name);
    set("PlantName", plantName);
    set("PlantDir", plantDir);
    set("DietDescription", d.description);
    set("Source", "NC");
    pxdiets.FieldByName("DateRead").SetAsDateTime(rtl::Date());
    pxdiets.FieldByName("Batch").SetAsFloat(d.fourthNumber);
    set("GroupCode", d.texts[0]);
    set("ExtRef", d.texts[1]);
    set("FMOrigin", d.texts[2]);
    pxdiets.FieldByName("DateCreatedInNC").SetAsDateTime(created);
    pxdiets.FieldByName("Tonnes").SetAsFloat(d.fifthNumber);
    pxdiets.FieldByName("Cost").SetAsFloat(d.modelCost);
    for (const auto& [n, v] : values) pxdiets.FieldByName(PXDietsFieldName(n)).SetAsFloat(v);
    pxdiets.Post();
    dialogs::ShowMessage(
        "pxdiets.AssignNCNutrientsToPXDietsignoring aa to de ratios as these are calculated in Porvx Feeds Database");
    memo(d.name + " imported");
  }
  nc::CloseNCNutsTrf(m);
}

bool ExportNCDietsToDump(nc::Tncdmfm& m, const std::string& dumpFile, const std::vector<std::string>& names) {
  std::vector<std::string> upper;
  for (const std::string& n : names) upper.push_back(rtl::UpperCase(n));
  return nc::CheckNCReady(m) && nc::RequestNCDietNutrients(m, dumpFile, upper);
}

}  // namespace feeds
