#include "frontend/shell/data/porvexdm.h"

#include "database/position.h"
#include "foundation/ranges/rcdm.h"
#include "foundation/ranges/unit_fields.h"
#include "foundation/tools/tools.h"
#include "frontend/shell/data/keyviolation.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/data/table_rules.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

std::string TableOf(const db::Field& field) {
  const auto* table = dynamic_cast<const db::Table*>(&field.DataSet());
  return table ? table->TableName : "";
}

bool HasUnitClass() { return !ranges::RCDMFm->RangesTbl.FieldByName("UnitClassName").AsString().empty(); }

bool ConversionOn() { return ranges::RCDMFm && !ranges::RCDMFm->UnitConversionIsOff(); }

}  // namespace

TPORVEXDMFM::TPORVEXDMFM() : database::Tporvexdmfmbase(false) {
  SetUp();
  DataModuleCreate();
  if (!HasSaveGroup(SaveGroup::DataSet)) {
    SetSaveGroup(SaveGroup::DataSet, [this] { return DataSetTables(*this); });
    savesDataSet_ = true;
  }
}

TPORVEXDMFM::~TPORVEXDMFM() {
  if (savesDataSet_) ClearSaveGroup(SaveGroup::DataSet);
  try {
    DataModuleDestroy();
  } catch (const rtl::Exception& e) {
    // Nothing is left to carry the failure at exit but the user.
    dialogs::ShowMessage(e.Message());
  }
}

void TPORVEXDMFM::SetUp() {
  GenotypeTblCodeIdx.Name = "GenotypeTblCodeIdx";
  GenotypeTblCodeIdx.DatabaseName = "pxwdata";
  GenotypeTblCodeIdx.TableName = "genotype.db";
  GenotypeTblCodeIdx.SetIndexFieldNames("Code");
  GenotypeTblCodeIdx.AddLookupField("ParentGenotypeLookup", db::FieldType::Alpha, 10, "ParentGenotypeNum",
                                    &ParentGenotypTbl, "ParentGenotype", "Code");
  GenotypeTblCodeIdx.AddCalcField("isLinkedToDs", db::FieldType::Logical);
  GenotypeDSCodeIdx.SetDataSet(&GenotypeTblCodeIdx);

  GenotypeFactorsTbl2.Name = "GenotypeFactorsTbl2";
  GenotypeFactorsTbl2.DatabaseName = "pxwdata";
  GenotypeFactorsTbl2.TableName = "genotypefactors.db";
  GenotypeFactorsTbl2.SetIndexName("BackOrder");
  GenotypeFactorsTbl2.SetMasterSource(&GenotypeDSCodeIdx);
  GenotypeFactorsTbl2.SetMasterFields("GenotypeNum");
  GenotypeFactorsDS2.SetDataSet(&GenotypeFactorsTbl2);

  Query1.Name = "Query1";
  Query1.DatabaseName = "pxwdata";
  InstallTableRules(*this);
}

std::vector<db::Table*> TPORVEXDMFM::ModuleTables() const {
  std::vector<db::Table*> all = AllTables();
  all.push_back(const_cast<db::Table*>(&GenotypeTblCodeIdx));
  all.push_back(const_cast<db::Table*>(&GenotypeFactorsTbl2));
  return all;
}

void TPORVEXDMFM::DataModuleCreate() {
  database::Tporvexdmfmbase::DataModuleCreate();
  GenotypeTblCodeIdx.Open();
  GenotypeFactorsTbl2.Open();
  if (!PorvexDataSet.Active()) PorvexDataSet.Open();
  RestoreLastDataSet();
  SetKeyViolationHandlers();
  created_ = true;
}

void TPORVEXDMFM::DataModuleDestroy() {
  if (!created_) return;
  created_ = false;
  SaveLastDataSet();
  GenotypeFactorsTbl2.Close();
  GenotypeTblCodeIdx.Close();
  database::Tporvexdmfmbase::DataModuleDestroy();
}

void TPORVEXDMFM::RestoreLastDataSet() {
  database::LoadCurrentClient(ClientTbl);
  positionFile_ = database::PosFilePath();
  const int32_t dsnum = database::ReadPosFile(positionFile_);
  if (dsnum < 0 || !PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{dsnum})})) PorvexDataSet.First();
}

void TPORVEXDMFM::SaveLastDataSet() {
  if (!ClientTbl.Active() || ClientTbl.IsEmpty()) return;
  database::SaveCurrentClient(ClientTbl.FieldByName("ClientCode").AsString());
  if (PorvexDataSet.Active() && !PorvexDataSet.IsEmpty())
    database::WritePosFile(positionFile_, PorvexDataSet.FieldByName("DSNum").AsInteger());
}

void TPORVEXDMFM::SetKeyViolationHandlers() {
  const auto tables = ModuleTables();
  for (auto it = tables.rbegin(); it != tables.rend(); ++it)
    if (IsKeyViolationTable((*it)->TableName)) (*it)->OnPostError = KeyViolationPostError;
}

void TPORVEXDMFM::KeyViolationPostError(db::Dataset& dataset, rtl::EDatabaseError& error, db::DataAction& action) {
  const auto* table = dynamic_cast<const db::Table*>(&dataset);
  if (!table || error.ErrorCode() == 0) return;
  if (error.ErrorCode() != db::errKeyViolation) throw rtl::Exception(error.Message());
  dialogs::MessageBeep();
  dialogs::MessageDlg(GetKeyViolationMessage(table->TableName), dialogs::mtError, dialogs::mbOK);
  action = db::daAbort;
}

bool TPORVEXDMFM::GetDataFromRanges(const db::Field& field, const std::string& rangeName, std::string& displayFormat,
                                    std::string& hint, double& amountInStandardUnit, double& maximum, double& minimum) {
  auto* rc = ranges::RCDMFm;
  if (!rc || !rc->findfieldinfo(rtl::UpperCase(TableOf(field)), rangeName)) return false;
  minimum = rc->rtMinValue();
  maximum = rc->rtMaxValue();
  amountInStandardUnit = rc->RangesTbl.FieldByName("AmountInStandardUnit").AsFloat();
  hint = rc->constructhint();
  displayFormat = rc->rtDisplayFormat();
  return true;
}

double TPORVEXDMFM::AmountInStandard() {
  if (!ranges::RCDMFm) return 1;
  const auto& row = ranges::RCDMFm->RangesTbl;
  try {
    if (!baseunitstbl.Locate("UnitClassName", {row.FieldByName("UnitClassName").Value()})) return 1;
    if (!UnitsTbl.Locate("UnitText", {row.FieldByName("UnitName").Value()})) return 1;
  } catch (const rtl::EDatabaseError&) {
    return 1;
  }
  return UnitsTbl.FieldByName("AmountInStandardUnit").AsFloat();
}

std::string TPORVEXDMFM::UserUnits() { return ranges::RCDMFm ? ranges::RCDMFm->UserUnits() : ""; }

std::string TPORVEXDMFM::TextInUserUnits(const db::Field& field, const std::string& tableName,
                                         const std::string& rangeName) {
  if (ConversionOn() && ranges::RCDMFm->findfieldinfo(tableName, rangeName) && HasUnitClass())
    return ranges::RCDMFm->RangesS(field.AsFloat());
  return field.FormatText(true);
}

std::string TPORVEXDMFM::TextInUserUnitsOr(const db::Field& field, const std::string& rangeName,
                                           const char* fallbackFormat) {
  std::string format, hint;
  double amount = 1, maximum = 0, minimum = 0;
  const bool found = GetDataFromRanges(field, rangeName, format, hint, amount, maximum, minimum);
  if (!format.empty()) return ranges::RCDMFm->RangesS(field.AsFloat());
  // Without a row there is nothing to convert by.
  const double value = found ? ranges::RCDMFm->rangesstandardtouser(field.AsFloat()) : field.AsFloat();
  return rtl::Format(fallbackFormat, value);
}

void TPORVEXDMFM::SetTextInUserUnits(db::Field& field, const std::string& text, const std::string& tableName,
                                     const std::string& rangeName) {
  ranges::SetTextInUserUnits(field, text, tableName, rangeName);
}

std::string TPORVEXDMFM::RoundedText(const db::Field& field) {
  if (!ConversionOn()) return field.FormatText(true);
  return tools::RoundedSigStr(3, field.AsFloat());
}

void TPORVEXDMFM::ShowChangeEnvAt(const std::string& exitLetter, double value, std::string& text) {
  auto* rc = ranges::RCDMFm;
  if (exitLetter == "W") {
    if (ConversionOn() && rc->findfieldinfo("GCLIMATE.DB", "ChangeEnvAtWeight") && HasUnitClass())
      text = rc->RangesS(value);
    else
      text = rtl::Format("%6.1f", value);
    return;
  }
  if (ConversionOn() && rc->findfieldinfo("GCLIMATE.DB", "ChangeEnvAtAge") && HasUnitClass())
    text = rc->RangesS(value);
  else
    text = rtl::FloatToStr(value);
}

TDMMemory::TDMMemory() {
  MTableLevel1.Name = "MTableLevel1";
  MTableLevel2.Name = "MTableLevel2";
  MTableLevel3.Name = "MTableLevel3";
  DSLevel1.SetDataSet(&MTableLevel1);
  DSLevel2.SetDataSet(&MTableLevel2);
  DSLevel3.SetDataSet(&MTableLevel3);
}

TDMMemory::~TDMMemory() {}

}  // namespace shell
