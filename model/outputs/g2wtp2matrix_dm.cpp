#include "model/outputs/g2wtp2matrix_dm.h"

#include <string>

#include "database/schema.h"
#include "model/outputs/report_dm.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

namespace {

constexpr const char* kTableName = "g2wtp2matrix.DB";

}  // namespace

Tg2wtp2matrixDM::Tg2wtp2matrixDM(TReportDMFM* report) {
  g2wtp2matrixTbl.Name = "g2wtp2matrixTbl";
  g2wtp2matrixTbl.DatabaseName = database::Alias::pxwreports;
  g2wtp2matrixTbl.TableName = kTableName;
  g2wtp2matrixTbl.SetIndexFieldNames("Simnum");
  if (report != nullptr) {
    g2wtp2matrixTbl.SetMasterSource(&report->currSimulationDS);
    g2wtp2matrixTbl.SetMasterFields("SimNum");
    g2wtp2matrixTbl.SetDetailFields("Simnum");
  }
  try {
    if (!g2wtp2matrixTbl.Exists()) {
      const database::TableDef* def = database::FindTable(database::Alias::pxwreports, kTableName);
      if (def == nullptr) {
        dialogs::ShowMessage(std::string("In unit g2wtp2matrixdm : table ") + kTableName + " does not exist. \r\n" +
                             "Unable to create it as StoreDefs property is false for this table\r\n" +
                             "Please set storedefs true in the presence of the relevant table and indices and rebuild");
        return;
      }
      g2wtp2matrixTbl.FieldDefs_ = def->fields;
      g2wtp2matrixTbl.IndexDefs_ = def->indexes;
      g2wtp2matrixTbl.CreateTable();
    }
    g2wtp2matrixTbl.Open();
  } catch (const std::exception& e) {
    dialogs::ShowMessage(std::string("g2wtp2matrixdmfm.DataModuleCreate : Error : ") + e.what() +
                         "  Hint: Have you assigned SIDRA1.exe to be \"Run as Administrator?\"");
  }
}

Tg2wtp2matrixDM::~Tg2wtp2matrixDM() { g2wtp2matrixTbl.Close(); }

void Tg2wtp2matrixDM::AppendRow(const TG2Wtp2Row& row) {
  db::Table& t = g2wtp2matrixTbl;
  if (!t.Active()) t.Open();
  try {
    t.Append();
    t.FieldByName("Simnum").SetAsInteger(row.Simnum);
    t.FieldByName("Rrnday").SetAsInteger(row.Rrnday);
    t.FieldByName("Buynam").SetAsString(row.Buynam);
    t.FieldByName("Wtclwt").SetAsFloat(row.Wtclwt);
    t.FieldByName("Dresswt").SetAsFloat(row.Dresswt);
    for (int f = 1; f <= 12; ++f) t.FieldByName("Wtp2_percent_" + std::to_string(f)).SetAsFloat(row.Wtp2_percent[f]);
    t.FieldByName("ProportionofSales").SetAsFloat(row.ProportionofSales);
    t.FieldByName("Carcasep2_wt").SetAsFloat(row.Carcasep2_wt);
    t.FieldByName("Leanmeatyield_wt").SetAsFloat(row.Leanmeatyield_wt);
    t.FieldByName("Carcasevalueperkg_wt").SetAsFloat(row.Carcasevalueperkg_wt);
    t.FieldByName("Carcasevalueperpig_wt").SetAsFloat(row.Carcasevalueperpig_wt);
    t.Post();
  } catch (...) {
    if (t.State() == db::dsInsert) t.Cancel();
    throw;
  }
}

}  // namespace sidra
