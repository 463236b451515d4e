#include "frontend/shell/data/pxglob.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "database/schema.h"
#include "foundation/aliases/aliases.h"
#include "foundation/ranges/rcdm.h"
#include "foundation/tools/tools.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/logger.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/rules_support.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

using facts::FirstLetter;
using facts::IsDesignHousing;
using facts::IsExistingHousing;
using facts::IsMatedSow;
using facts::IsSowSimulation;
using facts::IsTransferDataToTarvix;

namespace {

std::string Text(const db::Dataset& t, const char* field) { return t.FieldByName(field).AsString(); }
std::string Upper(const db::Dataset& t, const char* field) { return rtl::UpperCase(Text(t, field)); }
double Number(const db::Dataset& t, const char* field) { return t.FieldByName(field).AsFloat(); }

// Rounded to the nearest whole number, halves to even.
double RoundHalfEven(double x) { return std::nearbyint(x); }

db::Table& Setup(TPORVEXDMFM& dm) {
  EnsureTableOpen(dm.pxSetupTbl);
  return dm.pxSetupTbl;
}

using rules::FindRow;
using rules::UserUnitOfClass;

// The user's unit of a unit class; the class name itself when it is not known.
std::string StandardToUser(const std::string& unitClass) { return UserUnitOfClass(unitClass, unitClass); }

// "days" by age, the user's weight unit by weight.
std::string AgeOrWeightUnits(char letter) {
  if (letter == 'A') return "days";
  if (letter == 'W') return UserUnitOfClass("kg", "kg");
  return "";
}

// The ranges row of (table, field) given new standard bounds; a database error cancels the edit.
bool WriteRangeBounds(const std::string& table, const std::string& field, double minimum, double maximum) {
  if (!FindRow(table, field)) return false;
  auto& rc = *ranges::RCDMFm;
  try {
    if (rc.RangesTbl.State() != db::dsEdit) rc.RangesTbl.Edit();
    rc.RangesTbl.FieldByName("StdMinValue").SetAsFloat(minimum);
    rc.RangesTbl.FieldByName("StdMaxValue").SetAsFloat(maximum);
    rc.RangesTbl.Post();
  } catch (const rtl::EDatabaseError&) {
    rc.RangesTbl.Cancel();
    return false;
  }
  return true;
}

double VarToFloat(const db::Variant& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return double(*i);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  return 0;
}

void PutInEdit(db::Dataset& t) {
  if (t.State() == db::dsBrowse) t.Edit();
}

}  // namespace

// Predicates.

bool IsReproducingSow(TPORVEXDMFM& dm) {
  return Upper(dm.PigTbl, "Reproduce") == "Y" && Upper(dm.PigTbl, "PigSex") == "F";
}

bool IsSellByAge(TPORVEXDMFM& dm) { return Upper(dm.PorvexDataSet, "SellBy") == "A"; }

bool IsSprayCoolValid(TPORVEXDMFM& dm) {
  const std::string s = Text(dm.GClimateTbl, "SprayCool");
  return s == "Y" || s == "N";
}

bool IsFloorTempOptionValid(TPORVEXDMFM& dm) {
  const std::string s = Text(dm.GClimateTbl, "FloorTempOption");
  return s == "C" || s == "D";
}

bool IsFloorMaterialValid(TPORVEXDMFM& dm) {
  const std::string s = Upper(dm.GClimateTbl, "FloorMaterial");
  return s == "C" || s == "S" || s == "W" || s == "T";
}

// Letters.

char GetGrowthHormoneAgeOrWeight(TPORVEXDMFM& dm) { return FirstLetter(Text(dm.PigTbl, "GHAgeorWeight")); }

char GetPigSexLetter(TPORVEXDMFM& dm) {
  const char letter = FirstLetter(Text(dm.PigTbl, "PigSex"));
  return letter == '\0' || letter == ' ' ? 'E' : letter;
}

char GetOutputFreqUnits(TPORVEXDMFM& dm) { return FirstLetter(Text(dm.PorvexDataSet, "OutputFreqUnits")); }
char GetClimateExitWhen(TPORVEXDMFM& dm) { return FirstLetter(Text(dm.GClimateTbl, "ExitEnvWhen")); }
char GetGrowerFloorMaterial(TPORVEXDMFM& dm) { return FirstLetter(Text(dm.GClimateTbl, "FloorMaterial")); }
char GetBreederFloorMaterial(TPORVEXDMFM& dm) { return FirstLetter(Text(dm.BClimateTbl, "FloorMaterial")); }

// The last pen.

char GetLastPenExitWhen(TPORVEXDMFM& dm) {
  GoToLastPen(dm);
  GoToLastClimatePeriod(dm);
  return FirstLetter(Text(dm.GClimateTmp, "ExitEnvWhen"));
}

bool LastPenExitByAge(TPORVEXDMFM& dm) { return GetLastPenExitWhen(dm) == 'A'; }
bool LastPenExitByWeight(TPORVEXDMFM& dm) { return GetLastPenExitWhen(dm) == 'W'; }

double GetLastPenExitAt(TPORVEXDMFM& dm) {
  GoToLastPen(dm);
  GoToLastClimatePeriod(dm);
  return Number(dm.GClimateTmp, "ChangeEnvAt");
}

bool LastPenExitAfterStart(TPORVEXDMFM& dm) {
  const double start = LastPenExitByAge(dm) ? Number(dm.PigTbl, "StrtAge") : Number(dm.PigTbl, "StrtWeight");
  return GetLastPenExitAt(dm) > start;
}

int64_t GetLastPenHNum(TPORVEXDMFM& dm) {
  GoToLastPen(dm);
  return dm.GHouseTmp.FieldByName("HNum").AsInteger();
}

std::string GetLastPenTypCode(TPORVEXDMFM& dm) {
  const int64_t hnum = GetLastPenHNum(dm);
  if (dm.GHouseTmp.IsEmpty() || !dm.GHouseTmp.Locate("HNum", {db::Variant(hnum)})) return "";
  return Text(dm.GHouseTmp, "PenTypCode");
}

double GetEndOfRunValue(TPORVEXDMFM& dm) {
  return IsReproducingSow(dm) ? Number(dm.PigTbl, "EndParity") : GetLastPenExitAt(dm);
}

double GetMaxStartFat(TPORVEXDMFM& dm) { return Number(dm.PigTbl, "STRTWEIGHT") / 2; }

// The last weaner pen.

bool LocateLastWeanerPen(TPORVEXDMFM& dm) {
  SyncPenWorkingTable(dm);
  return dm.GHouseTmp.Locate("LastWeanerPen", {db::Variant(std::string("Y"))});
}

namespace {
// The working cursors on the weaner pen's last period; false when there is none.
bool GoToWeanerPenLastPeriod(TPORVEXDMFM& dm) {
  if (!LocateLastWeanerPen(dm)) return false;
  EnsureTableOpen(dm.GClimateTmp);
  if (!dm.GClimateTmp.Locate("HNum", {dm.GHouseTmp.FieldByName("HNum").Value()})) return false;
  dm.GClimateTmp.Last();
  return true;
}
}  // namespace

char GetWeanerPenExitWhen(TPORVEXDMFM& dm) {
  if (!GoToWeanerPenLastPeriod(dm)) return 'A';
  return FirstLetter(Text(dm.GClimateTmp, "ExitEnvWhen"));
}

bool WeanerPenExitByAge(TPORVEXDMFM& dm) { return GetWeanerPenExitWhen(dm) == 'A'; }
bool WeanerPenExitByWeight(TPORVEXDMFM& dm) { return GetWeanerPenExitWhen(dm) == 'W'; }

double GetWeanerPenExitAt(TPORVEXDMFM& dm) {
  if (!GoToWeanerPenLastPeriod(dm)) return 0;
  return Number(dm.GClimateTmp, "ChangeEnvAt");
}

// Settings.

bool FeedFormPkgIsNC(TPORVEXDMFM& dm) { return facts::GetFeedFormPkg(dm.pxSetupTbl) == 0; }
bool FeedFormPkgIsPXDiets(TPORVEXDMFM& dm) { return facts::GetFeedFormPkg(dm.pxSetupTbl) == 1; }
bool FeedFormPkgIsRationix(TPORVEXDMFM& dm) { return facts::GetFeedFormPkg(dm.pxSetupTbl) == 2; }
bool WasteEnabled() { return true; }

bool NCDietsFromFormulae(db::Table& ncConfig) {
  EnsureTableOpen(ncConfig);
  ncConfig.First();
  return rtl::UpperCase(Text(ncConfig, "GetDietsFrom")) == "FORMULAE";
}

// Texts.

std::string GetHousingOptionText(TPORVEXDMFM& dm) {
  if (IsExistingHousing(dm)) return "existing";
  if (IsDesignHousing(dm)) return "designing";
  return "";
}

std::string GetClimateOptionText(TPORVEXDMFM& dm) {
  const std::string code = Upper(dm.PorvexDataSet, "SimClimat");
  if (code == "Y") return "average";
  if (code == "T") return "from file";
  if (code == "N") return "no";
  return "";
}

void GetHemisphereText(TPORVEXDMFM& dm, std::string& text) {
  const char letter = FirstLetter(Text(dm.PorvexDataSet, "HEMISPHERE"));
  if (letter == 'N')
    text = "northern";
  else if (letter == 'S')
    text = "southern";
}

std::string FloorMaterialText(char letter) {
  switch (letter) {
    case 'C': return "concrete";
    case 'S': return "straw";
    case 'T': return "timber";
    case 'W': return "wire mesh";
    default: return "";
  }
}

std::string GetGrowerFloorMaterialText(TPORVEXDMFM& dm) { return FloorMaterialText(GetGrowerFloorMaterial(dm)); }
std::string GetBreederFloorMaterialText(TPORVEXDMFM& dm) { return FloorMaterialText(GetBreederFloorMaterial(dm)); }

std::string GetEndOfRunText(TPORVEXDMFM& dm) {
  if (IsReproducingSow(dm)) return "parity";
  const char letter = GetLastPenExitWhen(dm);
  if (letter == 'A') return "last pen age";
  if (letter == 'W') return "last pen weight";
  return "";
}

std::string GetEndOfRunUnits(TPORVEXDMFM& dm) { return IsReproducingSow(dm) ? "" : GetLastPenExitUnits(dm); }

std::string GetLastPenExitUnits(TPORVEXDMFM& dm) {
  const char letter = GetLastPenExitWhen(dm);
  if (letter == 'A') return "days";
  if (letter == 'W') return GetWeightUnits();
  return "";
}

std::string GetOutputFreqUnitsText(TPORVEXDMFM& dm) { return AgeOrWeightUnits(GetOutputFreqUnits(dm)); }
std::string GetClimateExitUnits(TPORVEXDMFM& dm) { return AgeOrWeightUnits(GetClimateExitWhen(dm)); }

std::string GetSellByUnits(TPORVEXDMFM& dm) {
  return StandardToUser(Upper(dm.PorvexDataSet, "SellBy") == "A" ? "days" : "kg");
}

std::string GetWeightUnits() { return StandardToUser("kg"); }
std::string GetStartAgeUnits() { return GetFieldUnitName("PIG.DB", "STRTAGE"); }
std::string GetStartWeightUnits() { return GetFieldUnitName("PIG.DB", "STRTWEIGHT"); }

std::string GetFieldUnitName(const std::string& table, const std::string& field) {
  return rules::RowUnitName(table, field);
}

std::string GetRangeDisplayLabel(const std::string& table, const std::string& field) {
  return FindRow(table, field) ? ranges::RCDMFm->RangesTbl.FieldByName("RtDisplayLabel").AsString() : "";
}

std::string GetFieldHint(const std::string& table, const std::string& field) {
  return FindRow(table, field) ? ranges::RCDMFm->constructhint() : "";
}

std::string GetUserUnitsOf(const std::string& unitClass) { return UserUnitOfClass(unitClass, ""); }

void FormatRangesValue(std::string& text, const std::string& table, const std::string& field) {
  if (text.empty() || !FindRow(table, field)) return;
  double value = 0;
  if (!rtl::TryStrToFloat(rtl::Trim(text), value)) return;
  text = ranges::RCDMFm->RangesS(value);
}

std::string InBrackets(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  return "(" + text.substr(b, e - b) + ")";
}

std::string GetSaleRowStartText(TPORVEXDMFM& dm) {
  auto& sales = dm.SalesTbl;
  if (!sales.Active() || sales.IsEmpty()) return "0.0";
  auto* rc = ranges::RCDMFm;
  const int row = sales.RecNo();
  if (row == 1) {
    const double lw = Number(dm.GrowerTbl, "LwClim");
    return FindRow("grower.db", "LwClim") ? rc->RangesS(lw) : Text(dm.GrowerTbl, "LwClim");
  }
  if (row == 2) {
    const double dw = Number(dm.GrowerTbl, "DwClim");
    if (!FindRow("grower.db", "DwClim")) return rtl::FloatToStr(dw + 0.1);
    return rc->RangesS1(rc->rangesstandardtouser(dw) + 0.1);
  }
  // The sale before this one, found on the second cursor so the screen's row stays.
  auto& previous = dm.Sales2Tbl;
  double actsdw = 0;
  try {
    EnsureTableOpen(previous);
    if (!previous.Locate("SaleNum", {sales.FieldByName("SaleNum").Value()})) return "0.0";
    previous.Prior();
    actsdw = Number(previous, "Actsdw");
  } catch (const rtl::EDatabaseError&) {
    rtl::Abort();
  }
  if (!FindRow("sales.db", "Actsdw")) return rtl::FloatToStr(actsdw + 0.1);
  return rc->RangesS1(rc->rangesstandardtouser(actsdw) + 0.1);
}

// Positioning.

void EnsureTableOpen(db::Dataset& table) {
  if (!table.Active()) table.Open();
}

void GoToLastPen(TPORVEXDMFM& dm) {
  EnsureTableOpen(dm.GHouseTmp);
  dm.GHouseTmp.Last();
}

void GoToLastClimatePeriod(TPORVEXDMFM& dm) {
  EnsureTableOpen(dm.GClimateTmp);
  dm.GClimateTmp.Last();
}

void SyncPenWorkingTable(TPORVEXDMFM& dm) {
  EnsureTableOpen(dm.GHouseTmp);
  dm.GHouseTmp.Locate("HNum", {dm.GHousTbl.FieldByName("HNum").Value()});
}

void SyncClimateWorkingTable(TPORVEXDMFM& dm) {
  SyncPenWorkingTable(dm);
  EnsureTableOpen(dm.GClimateTmp);
  dm.GClimateTmp.Locate("CNum", {dm.GClimateTbl.FieldByName("CNum").Value()});
}

bool LocatePenTypCode(TPORVEXDMFM& dm, const std::string& code) {
  EnsureTableOpen(dm.GHouseTmp);
  return dm.GHouseTmp.Locate("PenTypCode", {db::Variant(code)});
}

void MarkLastWeanerPen(TPORVEXDMFM& dm) {
  auto& pens = dm.GHousTbl;
  if (pens.IsEmpty() || Upper(pens, "LastWeanerPen") == "Y") return;
  const db::Bookmark here = pens.GetBookmark();
  const int64_t marked = pens.FieldByName("HNum").AsInteger();
  pens.DisableControls();
  try {
    db::BatchScope batch(database::Alias::pxwdata);
    for (pens.First(); !pens.Eof(); pens.Next()) {
      pens.Edit();
      pens.FieldByName("LastWeanerPen").SetAsString(pens.FieldByName("HNum").AsInteger() == marked ? "Y" : "");
      pens.Post();
    }
  } catch (...) {
    pens.EnableControls();
    throw;
  }
  pens.EnableControls();
  if (pens.BookmarkValid(here)) pens.GotoBookmark(here);
}

// Sale ranges.

double CalcDressed(char sex, double carcYieldFactor, double lw) {
  const double dressing = sex == 'E' ? std::min(0.083 * lw + 70.5, 81.0) : std::min(0.083 * lw + 72.5, 83.0);
  const double result = lw > 0.001 ? lw * dressing * carcYieldFactor / 100 : 0;
  LogMessage("PXGlob.CalcDressed Sex=" + std::string(1, sex) + "  LW=" + rtl::FloatToStr(lw) +
             "  CalcDressed=" + rtl::FloatToStr(result));
  return result;
}

double GetCarcYieldFactor(TPORVEXDMFM& dm) {
  auto& alternatives = dm.AltBuyersTbl;
  EnsureTableOpen(alternatives);
  EnsureTableOpen(dm.BuyersTbl);
  double yield = 0;
  db::Variant buyer;
  alternatives.PeekRecord(1, [&] {
    yield = Number(alternatives, "CarcYield");
    buyer = alternatives.FieldByName("BuyerNum").Value();
  });
  if (yield == 0) return 1;
  const db::Variant buyerYield = dm.BuyersTbl.Lookup("BuyerNum", {buyer}, "CarcYield");
  if (db::VarIsNull(buyerYield)) return 0;
  return yield * VarToFloat(buyerYield);
}

void SetSaleRangeChecks(TPORVEXDMFM& dm, double& maximum, double& minimum) {
  LogMessage("PXGlob.SetSaleRangeChecks");
  const std::string sellBy = Upper(dm.PorvexDataSet, "SellBy");
  const bool byAge = sellBy == "A";
  const char lastExit = GetLastPenExitWhen(dm);
  const char weanerExit = GetWeanerPenExitWhen(dm);
  const auto same = [&](char letter) { return letter != '\0' && sellBy == std::string(1, letter); };
  const auto dressed = [&](double liveWeight) {
    return CalcDressed(GetPigSexLetter(dm), GetCarcYieldFactor(dm), liveWeight);
  };

  if (same(lastExit))
    maximum = lastExit == 'A' ? GetLastPenExitAt(dm) : dressed(GetLastPenExitAt(dm));
  else
    maximum = byAge ? 200 : 400;

  if (IsTransferDataToTarvix(dm) && same(weanerExit))
    minimum = byAge ? GetWeanerPenExitAt(dm) : dressed(GetWeanerPenExitAt(dm));
  else if (LastPenExitAfterStart(dm))
    minimum = byAge ? Number(dm.PigTbl, "StrtAge") : dressed(Number(dm.PigTbl, "StrtWeight"));
  else
    minimum = 1;
}

void UpdateSaleRanges(TPORVEXDMFM& dm) {
  double maximum = 0, minimum = 0;
  SetSaleRangeChecks(dm, maximum, minimum);
  if (maximum < minimum) return;
  WriteRangeBounds("DATASET.DB", IsSellByAge(dm) ? "SALEAGE" : "SALEWEIGHT", minimum, maximum);
}

ranges::TRangeHint SetPigStartWeightRange(TPORVEXDMFM& dm) {
  double maximum = 1000;
  if (!IsMatedSow(dm)) {
    if (IsTransferDataToTarvix(dm)) {
      if (WeanerPenExitByWeight(dm)) maximum = RoundHalfEven(GetWeanerPenExitAt(dm));
    } else if (LastPenExitByWeight(dm)) {
      maximum = RoundHalfEven(GetEndOfRunValue(dm));
    }
  }
  ranges::TRangeHint hint;
  if (!WriteRangeBounds("PIG.DB", "STRTWEIGHT", 0.1, maximum)) return hint;
  db::Field& weight = dm.PigTbl.FieldByName("STRTWEIGHT");
  hint = ranges::setrangeusing("PIG.DB", "STRTWEIGHT", &weight);
  const double value = weight.AsFloat();
  if (!dm.PigTbl.IsEmpty() && (value > maximum || value < 0.1)) {
    PutInEdit(dm.PigTbl);
    rules::SetIgnoringBounds(weight, 0.1);
  }
  return hint;
}

ranges::TRangeHint SetPigStartAgeRange(TPORVEXDMFM& dm) {
  const double minimum = Number(dm.PigTbl, "AgeWean") + 1;
  double maximum = 2000;
  if (!IsSowSimulation(dm)) {
    if (IsTransferDataToTarvix(dm))
      maximum = minimum;
    else if (LastPenExitByAge(dm))
      maximum = RoundHalfEven(GetEndOfRunValue(dm));
  }
  ranges::TRangeHint hint;
  if (!WriteRangeBounds("PIG.DB", "STRTAGE", minimum, maximum)) return hint;
  db::Field& age = dm.PigTbl.FieldByName("STRTAGE");
  hint = ranges::setrangeusing("PIG.DB", "STRTAGE", &age);
  const double value = age.AsFloat();
  if (dm.PigTbl.IsEmpty()) return hint;
  if (value > maximum) {
    PutInEdit(dm.PigTbl);
    rules::SetIgnoringBounds(age, RoundHalfEven(maximum));
  } else if (value < minimum) {
    PutInEdit(dm.PigTbl);
    rules::SetIgnoringBounds(age, minimum);
  }
  return hint;
}

// Folders.

std::string ParentDir(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const size_t slash = p.rfind('/');
  if (slash == std::string::npos) return p;
  return slash == 0 ? "/" : p.substr(0, slash);
}

void GetImportExportPath(TPORVEXDMFM& dm, std::string& path, int kind) {
  const std::string stored = Text(Setup(dm), kind == 0 ? "ImportDataPath" : "ExportDataPath");
  if (!stored.empty() && rtl::DirectoryExists(stored)) {
    path = stored;
    return;
  }
  // Beside the user's data, never beside the program, whose folder is not the user's to write.
  path = ParentDir(tools::DataAliasDirectory()) + (kind == 0 ? "/Import" : "/Export");
  if (!rtl::DirectoryExists(path)) rtl::ForceDirectories(path);
}

void SetImportExportPath(TPORVEXDMFM& dm, const std::string& path, int kind) {
  if (!rtl::DirectoryExists(path)) return;
  db::Table& setup = dm.pxSetupTbl;
  try {
    if (!setup.Active()) {
      setup.Open();
      setup.First();
    }
    setup.Edit();
    setup.FieldByName(kind == 0 ? "ImportDataPath" : "ExportDataPath").SetAsString(path);
    setup.Post();
  } catch (const rtl::EDatabaseError&) {
    dialogs::ShowMessage("Can not set import/export path in pxsetup.db !");
    setup.Cancel();
  }
}

void DeleteDirsMatching(const std::string& mask) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(mask).parent_path();
  const std::string pattern = fs::path(mask).filename().string();
  // A mask ending in ".*" also takes names without an extension, so that "*.*" is every file.
  const bool anyExtension = pattern.size() > 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0;
  const std::string bare = anyExtension ? pattern.substr(0, pattern.size() - 2) : pattern;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
    if (!entry.is_directory(ec) || entry.is_symlink(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (rtl::MatchesMask(name, pattern) || rtl::MatchesMask(name, bare)) fs::remove_all(entry.path(), ec);
  }
}

}  // namespace shell
