#include "model/outputs/g2wtp2matrix_dm.h"

#include <string>

#include "database/schema.h"
#include "model/outputs/report_dm.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

namespace {

constexpr const char* kTableName = "g2wtp2matrix.DB";

std::vector<std::string> RowFields() {
  std::vector<std::string> names{"Simnum", "Rrnday", "Buynam", "Wtclwt", "Dresswt"};
  for (int f = 1; f <= 12; ++f) names.push_back("Wtp2_percent_" + std::to_string(f));
  for (const char* n :
       {"ProportionofSales", "Carcasep2_wt", "Leanmeatyield_wt", "Carcasevalueperkg_wt", "Carcasevalueperpig_wt"})
    names.push_back(n);
  return names;
}

}  // namespace

Tg2wtp2matrixDM::Tg2wtp2matrixDM(TReportDMFM* report) {
  g2wtp2matrixTbl.Name = "g2wtp2matrixTbl";
  g2wtp2matrixTbl.DatabaseName = database::Alias::pxwreports;
  g2wtp2matrixTbl.TableName = kTableName;
  // In its primary index's order, so that following the current simulation reads the run's first
  // rows from the index rather than sorting all of them.
  g2wtp2matrixTbl.SetIndexFieldNames("Simnum;Rrnday;Buynam;Wtclwt");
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
    Open();
  } catch (const std::exception& e) {
    dialogs::ShowMessage(std::string("g2wtp2matrixdmfm.DataModuleCreate : Error : ") + e.what() +
                         "  Hint: may sidra1 write to its data folder?");
  }
}

Tg2wtp2matrixDM::~Tg2wtp2matrixDM() { g2wtp2matrixTbl.Close(); }

void Tg2wtp2matrixDM::Open() {
  fields_.clear();
  rows_.reset();
  g2wtp2matrixTbl.Open();
  rows_ = std::make_unique<db::TableAppender>(g2wtp2matrixTbl.DatabaseName, g2wtp2matrixTbl.TableName);
  for (const std::string& name : RowFields()) fields_.push_back(rows_->FieldIndex(name));
}

void Tg2wtp2matrixDM::AppendRow(const TG2Wtp2Row& row) {
  if (!g2wtp2matrixTbl.Active() || !rows_) Open();
  db::TableAppender& t = *rows_;
  try {
    size_t i = 0;
    t.SetInteger(fields_[i++], row.Simnum);
    t.SetInteger(fields_[i++], row.Rrnday);
    t.SetValue(fields_[i++], row.Buynam);
    t.SetValue(fields_[i++], row.Wtclwt);
    t.SetValue(fields_[i++], row.Dresswt);
    for (int f = 1; f <= 12; ++f) t.SetValue(fields_[i++], row.Wtp2_percent[f]);
    for (double v : {row.ProportionofSales, row.Carcasep2_wt, row.Leanmeatyield_wt, row.Carcasevalueperkg_wt,
                     row.Carcasevalueperpig_wt})
      t.SetValue(fields_[i++], v);
    t.Append();
  } catch (...) {
    t.Clear();
    throw;
  }
}

}  // namespace sidra
