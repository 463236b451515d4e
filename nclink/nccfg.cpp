/*
 * Holds the NC settings as thin accessors over one database row, plus the two calculations that
 * depend on them. Getters read through Config and setters write through Write, and both first move
 * the shared table to its first row, so no caller depends on where the cursor was left. Only
 * GetNCCodeDir opens a closed nccfg table; the other accessors expect it to be open already.
 * ConvertFCUToStd and LocateNCParams take the feed-cost unit and the NC version from these same
 * getters.
 */
#include "nclink/nccfg.h"

#include "nclink/ncdm.h"
#include "platform/dialogs/dialogs.h"

namespace nc {

namespace {

db::Table& Config(Tncdmfm& m) {
  m.NCCfgTbl.First();
  return m.NCCfgTbl;
}

std::string Text(Tncdmfm& m, const char* field) { return Config(m).FieldByName(field).AsString(); }

rtl::TDateTime Stamp(Tncdmfm& m, const char* field) { return Config(m).FieldByName(field).AsDateTime(); }

// Runs one edit as a unit: edit mode, the caller's assignments, then the post. The callback should
// only assign fields, because a getter called inside it would go through Config and move the table
// before the post.
template <class Set>
void Write(Tncdmfm& m, Set&& set) {
  db::Table& t = Config(m);
  t.Edit();
  set(t);
  t.Post();
}

void SetStamp(Tncdmfm& m, const char* field, rtl::TDateTime stamp) {
  Write(m, [&](db::Table& t) { t.FieldByName(field).SetAsDateTime(stamp); });
}

}  // namespace

std::string GetNCCodeDir(Tncdmfm& m) {
  if (!m.NCCfgTbl.Active()) m.NCCfgTbl.Open();
  return Text(m, "CodeDir");
}
std::string GetNCVersion(Tncdmfm& m) { return Text(m, "Version"); }
std::string GetNCDataDir(Tncdmfm& m) { return Text(m, "DataDir"); }
void SetNCDataDir(Tncdmfm& m, const std::string& folder) {
  Write(m, [&](db::Table& t) { t.FieldByName("DataDir").SetAsString(folder); });
}
std::string GetNCPlantTblDir(Tncdmfm& m) { return Text(m, "PlantTblDir"); }
std::string GetNCProgramToRun(Tncdmfm& m) { return Text(m, "ProgramToRun"); }
std::string GetNCCostBasis(Tncdmfm& m) { return Text(m, "CostBasis"); }
std::string GetNCDietsFrom(Tncdmfm& m) { return Text(m, "GetDietsFrom"); }
// The comparison is exact, case included, so any other text in the field makes both this test and
// DietsComeFromProducts false.
bool DietsComeFromFormulae(Tncdmfm& m) { return GetNCDietsFrom(m) == "Formulae"; }
bool DietsComeFromProducts(Tncdmfm& m) { return GetNCDietsFrom(m) == "Products"; }
bool AutoFormulateQuiet(Tncdmfm& m) { return Config(m).FieldByName("AutoFormulate").AsBoolean(); }
bool AutoFormulateSet(Tncdmfm& m) {
  const bool set = AutoFormulateQuiet(m);
  // The colons make an empty or blank field visible in the message: no text at all shows as "::".
  if (!set) dialogs::ShowMessage(":" + Text(m, "AutoFormulate") + ":");
  return set;
}
std::string GetNCDefaultBaseLP(Tncdmfm& m) { return Text(m, "DefaultBaseLP"); }
std::string GetNCProgramParameter(Tncdmfm& m) { return Text(m, "ProgramParameter"); }
rtl::TDateTime GetLPFileCheck(Tncdmfm& m) { return Stamp(m, "LPFileCheck"); }
void SetLPFileCheck(Tncdmfm& m, rtl::TDateTime stamp) { SetStamp(m, "LPFileCheck", stamp); }
std::string GetNCFeedCostUnit(Tncdmfm& m) { return Text(m, "FeedCostUnit"); }
std::string GetShortListStart(Tncdmfm& m) { return Text(m, "ShortListStart"); }
std::string GetShortListFinish(Tncdmfm& m) { return Text(m, "ShortListFinish"); }
rtl::TDateTime GetNEFileCheck(Tncdmfm& m) { return Stamp(m, "NEFilecheck"); }
void SetNEFileCheck(Tncdmfm& m, rtl::TDateTime stamp) { SetStamp(m, "NEFilecheck", stamp); }
rtl::TDateTime GetFMFileCheck(Tncdmfm& m) { return Stamp(m, "FMFileCheck"); }
void SetFMFileCheck(Tncdmfm& m, rtl::TDateTime stamp) { SetStamp(m, "FMFileCheck", stamp); }
rtl::TDateTime GetPRFileCheck(Tncdmfm& m) { return Stamp(m, "PRFileCheck"); }
void SetPRFileCheck(Tncdmfm& m, rtl::TDateTime stamp) { SetStamp(m, "PRFileCheck", stamp); }
rtl::TDateTime GetTPFileCheck(Tncdmfm& m) { return Stamp(m, "TPFileCheck"); }
void SetTPFileCheck(Tncdmfm& m, rtl::TDateTime stamp) { SetStamp(m, "TPFileCheck", stamp); }

double ConvertFCUToStd(Tncdmfm& m, double cost) { return ConvertFCUToStd(GetNCFeedCostUnit(m), cost); }

// Each divisor is the price of one currency unit per tonne expressed in that unit. For example 25
// c/kg is 25 / 0.1 = 250 per tonne, and 0.25 $/kg is 0.25 / 0.001 = 250 as well.
double ConvertFCUToStd(const std::string& unit, double cost) {
  struct Factor {
    const char* unit;
    double divisor;
  };
  // Divided, not multiplied by the reciprocal, so that the results are those NC's own users see.
  static const Factor factors[] = {
      {"AU$/t", 1},
      {"AU$/lb", 0.00045359200415272553},
      {"AU$/kg", 0.001},
      {"AU$/T", 0.9071846666921888},
      {"AU$/CWT", 0.045359200415272555},
      {"c/kg", 0.1},
      {"c/lb", 0.045359200415272555},
      {"$/t", 1},
      {"$/kg", 0.001},
      {"$/T", 0.9071846666921888},
      {"$/CWT", 0.045359200415272555},
  };
  // Case matters here: "$/t" is the metric tonne and "$/T" a smaller ton, so 200 $/T becomes 200 /
  // 0.90718..., about 220.46, while 200 $/t stays 200.
  for (const Factor& f : factors)
    if (unit == f.unit) return cost / f.divisor;
  dialogs::ShowMessage("nccfg.ConvertFCUToStd invalid unit " + unit);
  return 0;
}

TNCParams LocateNCParams(Tncdmfm& m) {
  const std::string version = GetNCVersion(m);
  db::Table& t = m.ncparamstbl;
  if (!t.Locate("NCVersion", {version}))
    dialogs::ShowMessage("unable to locate record in ncparams.db for selected version" + version);
  // A failed Locate only warns; this test then keeps the field reads below from running on a table
  // without rows.
  if (t.IsEmpty()) return {};
  auto line = [&t](const char* field) { return static_cast<int>(t.FieldByName(field).AsInteger()); };
  // The values fill TNCParams by position, so their order must follow the order of its members:
  // NE, RM, LP, FM, PR, NT.
  return {line("NE_Line"), line("RM_Line"), line("LP_Line"), line("FM_line"), line("PR_Line"), line("NT_Line")};
}

}  // namespace nc
