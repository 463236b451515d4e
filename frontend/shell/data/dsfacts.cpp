#include "frontend/shell/data/dsfacts.h"

#include "database/porvexdmbase.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/rtl/strutils.h"

namespace shell::facts {

namespace {

void EnsureOnFirstRow(db::Dataset& t) {
  if (!t.Active()) {
    t.Open();
    t.First();
  }
}

std::string Text(const db::Dataset& t, const char* field) { return t.FieldByName(field).AsString(); }
std::string UpperText(const db::Dataset& t, const char* field) { return Upper(Text(t, field)); }

// The main data module's pxsetup.DB, or a table of the caller's.
template <class Fn>
bool WithSetup(database::Tporvexdmfmbase* main, Fn fn) {
  if (main) return fn(main->pxSetupTbl);
  db::Table t("pxwsystem", "pxsetup.DB");
  return fn(t);
}

}  // namespace

char FirstLetter(const std::string& text) { return text.empty() ? '\0' : rtl::UpperCase(text.substr(0, 1))[0]; }
std::string Upper(const std::string& text) { return rtl::UpperCase(text); }

bool IsAutoGraph(db::Dataset& pxsetup) {
  EnsureOnFirstRow(pxsetup);
  return pxsetup.FieldByName("AutoGraph").AsBoolean();
}

bool IsAutoForwardSeries(db::Dataset& pxsetup) {
  return IsAutoGraph(pxsetup) && pxsetup.FieldByName("AutoForwardSeries").AsBoolean();
}

bool DiseaseEnabled(db::Dataset& pxsetup) {
  EnsureOnFirstRow(pxsetup);
  return pxsetup.FieldByName("Disease").AsBoolean();
}

int GetFeedFormPkg(db::Dataset& pxsetup) {
  EnsureOnFirstRow(pxsetup);
  const std::string pkg = Text(pxsetup, "FeedFormPkg");
  if (pkg == "NC") return 0;
  if (pkg == "PXDIETS") return 1;
  return 2;
}

bool IsAutoGraph(database::Tporvexdmfmbase* main) {
  return WithSetup(main, [](db::Dataset& t) { return IsAutoGraph(t); });
}
bool IsAutoForwardSeries(database::Tporvexdmfmbase* main) {
  return WithSetup(main, [](db::Dataset& t) { return IsAutoForwardSeries(t); });
}

bool SimNotInReportTable(int64_t simnum) {
  if (!db::TableExists("pxwreports", "g1.db")) return true;
  db::Table tmp("pxwreports", "g1.db");
  tmp.Name = "Tmp";
  tmp.SetFilter("simnum = " + std::to_string(simnum));
  tmp.SetFiltered(true);
  tmp.Open();
  return tmp.IsEmpty();
}

bool IsSowSimulation(const database::Tporvexdmfmbase& m) {
  const std::string sex = UpperText(m.PigTbl, "PigSex"), reproduce = UpperText(m.PigTbl, "Reproduce");
  return !sex.empty() && !reproduce.empty() && sex[0] == 'F' && reproduce[0] == 'Y';
}

bool IsUnmatedGilt(const database::Tporvexdmfmbase& m) {
  return IsSowSimulation(m) && m.PigTbl.FieldByName("STRTPARITY").AsInteger() == 0 &&
         m.PigTbl.FieldByName("STRTAGE").AsFloat() < m.PigTbl.FieldByName("AGEFIRSTM").AsFloat() * 7;
}

bool IsMatedSow(const database::Tporvexdmfmbase& m) { return IsSowSimulation(m) && !IsUnmatedGilt(m); }

bool IsExistingHousing(const database::Tporvexdmfmbase& m) { return UpperText(m.PorvexDataSet, "GHOUSOPT") == "T"; }
bool IsDesignHousing(const database::Tporvexdmfmbase& m) { return UpperText(m.PorvexDataSet, "GHOUSOPT") == "D"; }
bool IsHousingSimulated(const database::Tporvexdmfmbase& m) { return IsExistingHousing(m) || IsDesignHousing(m); }

bool IsTransferDataToTarvix(const database::Tporvexdmfmbase& m) {
  return UpperText(m.PorvexDataSet, "TransferDataToTarvix") == "Y" && IsExistingHousing(m);
}

bool IsClimateSimulated(const database::Tporvexdmfmbase& m) { return UpperText(m.PorvexDataSet, "SIMCLIMAT") != "N"; }
bool IsClimateFromFile(const database::Tporvexdmfmbase& m) { return Text(m.PorvexDataSet, "SIMCLIMAT") == "T"; }
bool UsesGrowthHormone(const database::Tporvexdmfmbase& m) { return Text(m.PigTbl, "GrowthHormone") == "Y"; }
bool ChangesGenotype(const database::Tporvexdmfmbase& m) { return UpperText(m.PigTbl, "CHGENANS") == "Y"; }

std::string ReproStageToCode(const std::string& stage) {
  switch (stage.empty() ? '\0' : stage[0]) {
    case 'A': return "PreMt";
    case 'B': return "Piglt";
    case 'L': return "LactS";
    case 'P': return "PregS";
    default: return "Wrong Reproductive stage";
  }
}

}  // namespace shell::facts
