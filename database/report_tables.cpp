#include "database/report_tables.h"

#include <algorithm>
#include <cctype>

#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"

namespace database {

namespace {

// A report item's prefix can name a table only when it is a plain name; anything else (a path, a
// quote) names no table and the item stays listed.
bool IsTableName(const std::string& name) {
  return !name.empty() && name.size() <= 20 &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

void PlaceTable(db::Table& table, const char* name, const char* alias, const char* tableName) {
  table.Name = name;
  table.DatabaseName = alias;
  table.TableName = tableName;
}

void PlaceQuery(db::Query& query, const char* name, const char* alias, std::initializer_list<const char*> lines) {
  query.Name = name;
  query.DatabaseName = alias;
  for (const char* l : lines) query.SQL.Add(l);
}

void OpenIfClosed(db::Dataset& dataset) {
  if (!dataset.Active()) dataset.Open();
}

void CloseIfOpen(db::Dataset& dataset) {
  if (dataset.Active()) dataset.Close();
}

TReportTables::TReportTables() {
  PlaceTable(currSimulationTbl, "currSimulationTbl", "pxwdata", "currsimulation.db");
  PlaceTable(SimulationsTbl, "SimulationsTbl", "pxwdata", "SIMULATIONS.db");
  SimulationsTbl.SetIndexFieldNames("Simnum");
  PlaceTable(ModelRunsTbl, "ModelRunsTbl", "pxwdata", "runs");
  ModelRunsTbl.SetIndexFieldNames("Simnum");
  ModelRunsTbl.SetMasterSource(&SimulationsDS);
  ModelRunsTbl.SetMasterFields("Simnum");
  PlaceTable(errorstbl, "errorstbl", "pxwdata", "errors.db");
  errorstbl.SetIndexFieldNames("SIMNUM");
  errorstbl.SetMasterSource(&SimulationsDS);
  errorstbl.SetMasterFields("Simnum");
  errorstbl.SetDetailFields("SIMNUM");
  PlaceTable(sidra1FactorTbl, "sidra1FactorTbl", "pxwreports", "factor.DB");
  sidra1FactorTbl.SetIndexFieldNames("simnum");
  sidra1FactorTbl.SetMasterSource(&currSimulationDS);
  sidra1FactorTbl.SetMasterFields("SimNum");
  sidra1FactorTbl.SetDetailFields("simnum");

  PlaceQuery(SimulationsQry, "SimulationsQry", "pxwdata",
             {"select Simnum, DSNum, LastRunStamp, Lock ", "from simulations", "where (lock is null) or (Lock<>true)",
              "order by LastRunStamp "});
  SimulationsQry.RequestLive = true;
  PlaceQuery(CheckIntegrityQry, "CheckIntegrityQry", "pxwdata",
             {"select Count(compareNum) as LinksToNowhere from compare ", "where (simnum not in",
              "(Select simnum from simulations))", "or (SimNum is null)"});
  PlaceQuery(TvxCheckIntegrityQry, "TvxCheckIntegrityQry", "pxwdata",
             {"select Count(compareNum) as LinksToNowhere from TVXcompare ", "where (simnum not in",
              "(Select simnum from tvruns))", "or (SimNum is null)"});
  PlaceQuery(RBItemQry, "RBItemQry", "pxwreportsetup",
             {"select name from rbitem", "where (folderid >= 1)", "Order by Name"});
  RBItemQry.OnFilterRecord = [this](db::Dataset& d, bool& accept) { RBItemQryFilterRecord(d, accept); };
  RBItemQry.SetFiltered(true);
  PlaceQuery(TVRunsQry, "TVRunsQry", "pxwdata", {"Select  * from tvruns", "Order by Datelast desc"});
  TVRunsQry.RequestLive = true;
}

void TReportTables::OpenReportTables() {
  OpenIfClosed(currSimulationTbl);
  OpenIfClosed(SimulationsTbl);
  OpenIfClosed(ModelRunsTbl);
  sidra1FactorTbl.Open();
  errorstbl.Open();
  TVRunsQry.Open();
}

void TReportTables::CloseReportTables() {
  for (db::Dataset* d : std::initializer_list<db::Dataset*>{&currSimulationTbl, &SimulationsTbl, &ModelRunsTbl,
                                                            &sidra1FactorTbl, &errorstbl})
    d->Close();
}

void TReportTables::RBItemQryFilterRecord(db::Dataset& dataset, bool& accept) {
  accept = true;
  const std::string name = dataset.FieldByName("name").AsString();
  const auto colon = name.find(':');
  if (colon == std::string::npos) return;
  const std::string table = name.substr(0, colon);
  if (!IsTableName(table) || !db::TableExists("pxwdata", table + ".db")) return;
  try {
    db::Query q("pxwdata");
    q.SQL.Add("select count(*) as n from \"" + table + ".db\" where \"simnum\" = :simnum");
    const bool current = currSimulationTbl.Active() && !currSimulationTbl.IsEmpty();
    q.ParamByName("simnum").SetAsInteger(current ? currSimulationTbl.FieldByName("SimNum").AsInteger() : 0);
    q.Open();
    accept = q.FieldByName("n").AsInteger() > 0;
  } catch (const rtl::Exception&) {
    accept = false;  // a table without simnum holds no row of a simulation
  }
}

}  // namespace database
