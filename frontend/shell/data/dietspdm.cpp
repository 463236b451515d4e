#include "frontend/shell/data/dietspdm.h"

#include <cctype>

#include "database/report_tables.h"
#include "foundation/tools/tools.h"
#include "frontend/shell/data/logger.h"
#include "frontend/shell/data/utils.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

const char* const kCrLf = "\r\n";

void SetTitle(db::Dataset& d, const char* field, const char* title, int width) {
  db::Field& f = d.AddField(field);
  if (title) f.DisplayLabel = title;
  f.DisplayWidth = width;
}

}  // namespace

std::string MakeRequestSpecCode(const std::string& baseCode, int width, double weight) {
  const std::string w = rtl::IntToStr(rtl::Round(weight));
  const size_t room = width > int(w.size()) ? size_t(width) - w.size() : 0;
  std::string code = baseCode;
  if (code.size() > room) code = tools::StripCopy(code);
  if (code.size() > room) std::erase(code, ' ');
  if (code.size() > room)
    std::erase_if(code, [](char c) {
      const char u = char(std::toupper(static_cast<unsigned char>(c)));
      return !((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'));
    });
  if (code.size() > room) code.resize(room);
  return code + w;
}

void LevelReportTable(const std::string& levelCode, std::string& animalType, std::string& reportNumber,
                      std::string& tableName) {
  struct Level {
    const char* code;
    const char* type;
    const char* report;
    const char* table;  // null: type + report + ".db"
  };
  static const Level levels[] = {{"CG", "G", "6", nullptr},      {"GG", "G", "7", nullptr},
                                 {"LG", "G", "L", nullptr},      {"BP", "G", "14", nullptr},
                                 {"MG", "G", "15", nullptr},     {"MP", "B", "12", "BP.db"},
                                 {"MS", "B", "11", "BR.db"},     {"RB", "B", "16", "BMXPRC.db"},
                                 {"RM", "B", "17", "BMXPRM.db"}, {"RZ", "B", "18", "BZERO.db"}};
  animalType.clear();
  reportNumber.clear();
  tableName = ".db";
  for (const Level& l : levels)
    if (levelCode == l.code) {
      animalType = l.type;
      reportNumber = l.report;
      tableName = l.table ? l.table : animalType + reportNumber + ".db";
      return;
    }
}

TDietspdmfm::TDietspdmfm(db::Dataset& currentSimulation)
    : currentSimulation_(currentSimulation), currentSimulationDS_(&currentSimulation) {
  database::PlaceTable(pxnutrntTbl, "pxnutrntTbl", "pxwsetup", "pxnutrnt.db");

  database::PlaceTable(wwRNDietSpec, "wwRNDietSpec", "feeddata", "DIETSPEC.DB");
  SetTitle(wwRNDietSpec, "DietSpecCode", nullptr, 10);
  SetTitle(wwRNDietSpec, "DietSpecName", nullptr, 40);
  SetTitle(wwRNDietSpec, "ClientCode", nullptr, 15);
  wwRNDietSpec.AddField("DietSpecSortCode").Visible = false;

  database::PlaceTable(DietSpecTbl, "DietSpecTbl", "pxwdata", "dietsp.DB");
  DietSpecTbl.AddField("DietSpecNum").ReadOnly = true;
  SetTitle(DietSpecTbl, "NewDietCode", "New~Diet Spec~Code", 15);
  SetTitle(DietSpecTbl, "BaseDietSpec", "Base~Diet~Spec", 15);
  SetTitle(DietSpecTbl, "Description", nullptr, 30);
  SetTitle(DietSpecTbl, "Class", nullptr, 20);
  SetTitle(DietSpecTbl, "WtFound", "Weight~Found", 6);
  SetTitle(DietSpecTbl, "Age", nullptr, 5);
  SetTitle(DietSpecTbl, "DE", nullptr, 10);
  const char* ratios[][2] = {
      {"AV_LYSDE", "Av. LYS:DE"},       {"AV_NITDE", "Av. NIT:DE"},       {"AV_ILEDE", "Av. ILE:DE"},
      {"AV_HISDE", "Av. HIS:DE"},       {"AV_LEUDE", "Av. LEU:DE"},       {"AV_METDE", "Av. MET:DE"},
      {"AV_METCYSDE", "Av. METCYS:DE"}, {"AV_PHETYRDE", "Av. PHETYR:DE"}, {"AV_PHEDE", "Av. PHE:DE"},
      {"AV_THRDE", "Av. THR:DE"},       {"AV_TRPDE", "Av. TRP:DE"},       {"AV_VALDE", "Av. VAL:DE"}};
  for (auto& r : ratios) SetTitle(DietSpecTbl, r[0], r[1], 10);
  SetTitle(DietSpecTbl, "APHOS", "Available~Phosphorous~%", 0);
  SetTitle(DietSpecTbl, "Potassium", "Potassium~%", 0);
  SetTitle(DietSpecTbl, "Sodium", "Sodium~%", 0);
  SetTitle(DietSpecTbl, "Magnesium", "Magnesium~%", 0);
  SetTitle(DietSpecTbl, "PHYTASE", "Phytase~FTU/kg", 0);
  for (const char* hidden : {"DietSpecNum", "PerformanceLevel", "Weight", "Parity", "phytaseeffic"})
    DietSpecTbl.AddField(hidden).Visible = false;
  for (const char* calc : {"Report", "RepNum", "AnimalType"})
    DietSpecTbl.AddCalcField(calc, db::FieldType::Alpha, 10).Visible = false;
  DietSpecTbl.OnCalcFields = [](db::Dataset& d) {
    std::string type, number, table;
    LevelReportTable(d.FieldByName("PerformanceLevel").AsString(), type, number, table);
    d.FieldByName("AnimalType").SetAsString(type);
    d.FieldByName("RepNum").SetAsString(number);
    d.FieldByName("Report").SetAsString(table);
  };
  // Every post is committed when made, so other programs see it at once.

  database::PlaceTable(ModelSpecsTbl, "ModelSpecsTbl", "pxwdata", "g15.db");

  LogMessage("TDietspdmfm.DataModuleCreate  1");
  pxnutrntTbl.Open();
  LogMessage("TDietspdmfm.DataModuleCreate  2");
  // The output table exists once a run has written it; the generation opens the one it needs.
  if (ModelSpecsTbl.Exists()) ModelSpecsTbl.Open();
  LogMessage("TDietspdmfm.DataModuleCreate  3");
  DietSpecTbl.Open();
  LogMessage("TDietspdmfm.DataModuleCreate  4");
  ShowOnlyDietSpecsForClientOfRun();
}

TDietspdmfm::~TDietspdmfm() {
  if (pxnutrntTbl.Active()) pxnutrntTbl.Close();
}

void TDietspdmfm::RNSpecOpen() {
  if (!wwRNDietSpec.Active()) wwRNDietSpec.Open();
  if (!wwRNDietSpec.IsEmpty()) return;
  if (ShowingRunClientOnly) {
    const std::string dataSet = currentSimulation_.Active() && !currentSimulation_.IsEmpty()
                                    ? currentSimulation_.FieldByName("DataSet").AsString()
                                    : std::string();
    dialogs::ShowMessage(std::string("Please note that no diet specifications exist") + kCrLf +
                         "for this dataset's client. This may be " + kCrLf + "because the client for the simulation " +
                         dataSet + kCrLf + " has been deleted or renamed" + kCrLf +
                         "To send diet specifications across you need " + kCrLf +
                         "an existing base diet specification");
  } else {
    dialogs::ShowMessage(std::string("Please note that no diet specifications were found.") + kCrLf +
                         "To send diet specifications across you need an existing base diet specification");
  }
}

void TDietspdmfm::RNSpecClose() { wwRNDietSpec.Close(); }

bool TDietspdmfm::RNSpecPresent(const std::string& code) {
  const std::string wanted = rtl::UpperCase(code);
  for (wwRNDietSpec.First(); !wwRNDietSpec.Eof();) {
    const bool match = rtl::UpperCase(wwRNDietSpec.FieldByName("DietSpecCode").AsString()) == wanted;
    wwRNDietSpec.Next();
    if (match) return true;
  }
  return false;
}

std::string TDietspdmfm::MasterClientOfDietSpec() {
  // With the limit off the requests still belong to the current simulation's client.
  if (!currentSimulation_.Active() || currentSimulation_.IsEmpty()) return {};
  return currentSimulation_.FieldByName("ClientCode").AsString();
}

void TDietspdmfm::ShowDietSpecsForAllClients() {
  wwRNDietSpec.SetMasterSource(nullptr);
  wwRNDietSpec.SetMasterFields("");
  ShowingRunClientOnly = false;
}

void TDietspdmfm::ShowOnlyDietSpecsForClientOfRun() {
  wwRNDietSpec.SetMasterFields("ClientCode");
  wwRNDietSpec.SetMasterSource(&currentSimulationDS_);
  ShowingRunClientOnly = true;
}

void TDietspdmfm::ClearDietSpecs() {
  ZapTableSkippingErrors(DietSpecTbl);
  DietSpecsRequested = false;
}

void TDietspdmfm::changediet(const std::string& baseSpecCode, const std::string& levelCode, double weight) {
  DietSpecTbl.Append();
  DietSpecTbl.FieldByName("NewDietCode").SetAsString(MakeRequestSpecCode(baseSpecCode, 10, weight));
  DietSpecTbl.FieldByName("BaseDietSpec").SetAsString(baseSpecCode);
  DietSpecTbl.FieldByName("PerformanceLevel").SetAsString(levelCode);
  DietSpecTbl.FieldByName("Weight").SetAsFloat(weight);
  DietSpecTbl.Post();
  DietSpecsRequested = true;
}

}  // namespace shell
