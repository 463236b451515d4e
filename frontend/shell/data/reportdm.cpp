#include "frontend/shell/data/reportdm.h"

#include <algorithm>
#include <cctype>

#include "frontend/shell/data/notices.h"
#include "platform/db/structure.h"

namespace shell {

TReportDMFM* ReportDMFM = nullptr;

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

void OpenIfClosed(db::Dataset& t) {
  if (!t.Active()) t.Open();
}

// A report item's prefix can name a table only when it is a plain name; anything else (a path, a
// quote) names no table and the item stays listed.
bool IsTableName(const std::string& name) {
  return !name.empty() && name.size() <= 20 &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

TReportDMFM::TReportDMFM() {
  Place(currSimulationTbl, "currSimulationTbl", "pxwdata", "currsimulation.db");
  currSimulationTbl.AfterPost = [](db::Dataset&) { PorvexDisablePrintES(); };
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
  Place(Sidra1FactorTbl, "Sidra1FactorTbl", "pxwreports", "factor.DB");
  Sidra1FactorTbl.SetIndexFieldNames("simnum");
  Sidra1FactorTbl.SetMasterSource(&currSimulationDS);
  Sidra1FactorTbl.SetMasterFields("SimNum");
  Sidra1FactorTbl.SetDetailFields("simnum");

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
  TVRunsQry.AfterScroll = [this](db::Dataset& d) {
    if (TVRunsQryAfterScroll) TVRunsQryAfterScroll(d);
  };
  DataModuleCreate();
  if (!ReportDMFM) ReportDMFM = this;
}

TReportDMFM::~TReportDMFM() {
  if (ReportDMFM == this) ReportDMFM = nullptr;
  DataModuleDestroy();
}

void TReportDMFM::DataModuleCreate() {
  OpenIfClosed(currSimulationTbl);
  OpenIfClosed(SimulationsTbl);
  OpenIfClosed(ModelRunsTbl);
  Sidra1FactorTbl.Open();
  errorstbl.Open();
  TVRunsQry.Open();
  created_ = true;
}

void TReportDMFM::DataModuleDestroy() {
  if (!created_) return;
  created_ = false;
  for (db::Dataset* d : std::initializer_list<db::Dataset*>{&TVRunsQry, &RBItemQry, &currSimulationTbl, &SimulationsTbl,
                                                           &ModelRunsTbl, &Sidra1FactorTbl, &errorstbl})
    d->Close();
}

std::vector<db::Table*> TReportDMFM::SaveTables() {
  return {&currSimulationTbl, &SimulationsTbl, &errorstbl, &Sidra1FactorTbl};
}

void TReportDMFM::PorvexDisablePrintES() { Tell(MainWindowNotices().PorvexDisablePrintMenuItems); }

void TReportDMFM::RBItemQryFilterRecord(db::Dataset& dataset, bool& accept) {
  accept = true;
  const std::string name = dataset.FieldByName("name").AsString();
  const auto colon = name.find(':');
  if (colon == std::string::npos) return;
  const std::string table = name.substr(0, colon);
  if (!IsTableName(table) || !db::TableExists("pxwdata", table + ".db")) return;
  db::Table t("pxwdata", table + ".db");
  t.Name = "Tmp";
  t.Open();
  if (!t.FindField("simnum")) {
    accept = false;
    return;
  }
  const int64_t current = currSimulationTbl.Active() && !currSimulationTbl.IsEmpty()
                              ? currSimulationTbl.FieldByName("SimNum").AsInteger()
                              : 0;
  accept = t.Locate("simnum", {db::Variant(current)});
}

}  // namespace shell
