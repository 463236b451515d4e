#include "model/outputs/report_dm.h"

#include "model/outputs/report_tables.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

namespace {

void Place(db::Table& t, const char* name, const char* alias, const char* tableName) {
  t.Name = name;
  t.DatabaseName = alias;
  t.TableName = tableName;
}

void Lines(db::Query& q, const char* name, const char* alias, std::initializer_list<const char*> lines) {
  q.Name = name;
  q.DatabaseName = alias;
  for (const char* l : lines) q.SQL.Add(l);
}

void OpenIfClosed(db::Table& t) {
  if (!t.Active()) t.Open();
}

}  // namespace

TReportDMFM::TReportDMFM() {
  Place(currSimulationTbl, "currSimulationTbl", "pxwdata", "currsimulation.db");
  Place(SimulationsTbl, "SimulationsTbl", "pxwdata", "SIMULATIONS.db");
  SimulationsTbl.SetIndexFieldNames("Simnum");
  Place(ModelRunsTbl, "ModelRunsTbl", "pxwdata", "runs");
  ModelRunsTbl.SetIndexFieldNames("Simnum");
  ModelRunsTbl.SetMasterSource(&SimulationsDS);
  ModelRunsTbl.SetMasterFields("Simnum");
  Place(errorstbl, "errorstbl", "pxwdata", "errors.db");
  errorstbl.SetIndexFieldNames("SIMNUM");
  errorstbl.SetMasterSource(&SimulationsDS);
  errorstbl.SetMasterFields("Simnum");
  errorstbl.SetDetailFields("SIMNUM");
  Place(sidra1FactorTbl, "sidra1FactorTbl", "pxwreports", "factor.DB");
  sidra1FactorTbl.SetIndexFieldNames("simnum");
  sidra1FactorTbl.SetMasterSource(&currSimulationDS);
  sidra1FactorTbl.SetMasterFields("SimNum");
  sidra1FactorTbl.SetDetailFields("simnum");

  Lines(SimulationsQry, "SimulationsQry", "pxwdata",
        {"select Simnum, DSNum, LastRunStamp, Lock ", "from simulations", "where (lock is null) or (Lock<>true)",
         "order by LastRunStamp "});
  SimulationsQry.RequestLive = true;
  Lines(CheckIntegrityQry, "CheckIntegrityQry", "pxwdata",
        {"select Count(compareNum) as LinksToNowhere from compare ", "where (simnum not in",
         "(Select simnum from simulations))", "or (SimNum is null)"});
  Lines(TvxCheckIntegrityQry, "TvxCheckIntegrityQry", "pxwdata",
        {"select Count(compareNum) as LinksToNowhere from TVXcompare ", "where (simnum not in",
         "(Select simnum from tvruns))", "or (SimNum is null)"});
  Lines(RBItemQry, "RBItemQry", "pxwreportsetup", {"select name from rbitem", "where (folderid >= 1)", "Order by Name"});
  RBItemQry.OnFilterRecord = [this](db::Dataset& d, bool& accept) { RBItemQryFilterRecord(d, accept); };
  RBItemQry.SetFiltered(true);
  Lines(TVRunsQry, "TVRunsQry", "pxwdata", {"Select  * from tvruns", "Order by Datelast desc"});
  TVRunsQry.RequestLive = true;
  FormCreate();
}

TReportDMFM::~TReportDMFM() { FormDestroy(); }

void TReportDMFM::FormCreate() {
  OpenIfClosed(currSimulationTbl);
  OpenIfClosed(SimulationsTbl);
  OpenIfClosed(ModelRunsTbl);
  sidra1FactorTbl.Open();
  errorstbl.Open();
  TVRunsQry.Open();
}

void TReportDMFM::WriteRun(const TRunRow& row) {
  db::Table& t = ModelRunsTbl;
  try {
    if (!t.Active()) t.Open();
    t.Append();
    t.FieldByName("Simnum").SetAsInteger(row.Simnum);
    t.FieldByName("RunType").SetAsInteger(row.RunType);
    t.FieldByName("Tag").SetAsString(row.Tag);
    t.FieldByName("Row1").SetAsInteger(row.Row1);
    t.FieldByName("Row2").SetAsInteger(row.Row2);
    auto real = [&t](const char* field, const std::optional<double>& v) {
      if (v) t.FieldByName(field).SetAsFloat(*v);
    };
    auto text = [&t](const char* field, const std::optional<std::string>& v) {
      if (v) t.FieldByName(field).SetAsString(*v);
    };
    auto whole = [&t](const char* field, const std::optional<int>& v) {
      if (v) t.FieldByName(field).SetAsInteger(*v);
    };
    real("Lwt1", row.Lwt1);
    real("Lwt2", row.Lwt2);
    text("Diet1", row.Diet1);
    text("Diet2", row.Diet2);
    text("Pen1", row.Pen1);
    text("Pen2", row.Pen2);
    text("AnimalType", row.AnimalType);
    whole("Parity1", row.Parity1);
    text("Status1", row.Status1);
    whole("Stage1", row.Stage1);
    whole("Stage2", row.Stage2);
    t.Post();
  } catch (const std::exception& e) {
    if (t.State() == db::dsInsert) t.Cancel();
    dialogs::ShowMessage("trun.writerun : unable to write to runs : " + std::string(e.what()));
  }
}

void TReportDMFM::FormDestroy() {
  for (db::Dataset* d : std::initializer_list<db::Dataset*>{&currSimulationTbl, &SimulationsTbl, &ModelRunsTbl,
                                                           &sidra1FactorTbl, &errorstbl})
    d->Close();
}

void TReportDMFM::RBItemQryFilterRecord(db::Dataset& dataset, bool& accept) {
  accept = true;
  const std::string name = dataset.FieldByName("name").AsString();
  const auto colon = name.find(':');
  if (colon == std::string::npos) return;
  const std::string table = name.substr(0, colon);
  // A name that cannot be a table of the folder names no file there.
  if (!IsReportIdentifier(table) || !db::TableExists("pxwdata", table + ".db")) return;
  try {
    db::Query q("pxwdata");
    q.SQL.Add("select count(*) as n from \"" + table + ".db\" where \"simnum\" = :simnum");
    q.ParamByName("simnum").SetAsInteger(currSimulationTbl.FieldByName("SimNum").AsInteger());
    q.Open();
    accept = q.FieldByName("n").AsInteger() > 0;
  } catch (const rtl::Exception&) {
    accept = false;  // a table without simnum holds no row of a simulation
  }
}

}  // namespace sidra
