#include "frontend/shell/data/esdm.h"

#include "database/report_tables.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/saveall.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace shell {

using database::CloseIfOpen;
using database::OpenIfClosed;

Tesdmfm::Tesdmfm(TReportDMFM& report) {
  struct Detail {
    db::Table* t;
    const char* name;
    const char* table;
  };
  const Detail details[] = {{&g2buyer1Tbl, "g2buyer1Tbl", "g2buyer1.db"},
                            {&g2buyer2Tbl, "g2buyer2Tbl", "g2buyer2.db"},
                            {&g2buyer3Tbl, "g2buyer3Tbl", "g2buyer3.db"},
                            {&g13Tbl, "g13Tbl", "g13es.DB"},
                            {&custTbl, "custTbl", "es.db"},
                            {&g2estbl, "g2estbl", "g2es.DB"},
                            {&b1estbl, "b1estbl", "b1es.DB"},
                            {&b2esTbl, "b2esTbl", "b2es.DB"},
                            {&b3estbl, "b3estbl", "b3es.DB"},
                            {&essowtbl, "essowtbl", "essow.DB"},
                            {&espiglettbl, "espiglettbl", "espiglet.DB"},
                            {&FactorTbl, "FactorTbl", "factor.DB"},
                            {&pgldedtbl, "pgldedtbl", "pglded.DB"}};
  for (const Detail& d : details) {
    database::PlaceTable(*d.t, d.name, "pxwreports", d.table);
    d.t->SetIndexFieldNames("simnum");
    d.t->SetMasterSource(&report.currSimulationDS);
    d.t->SetMasterFields("SimNum");
    d.t->SetDetailFields("simnum");
  }
  database::PlaceTable(RunsTbl, "RunsTbl", "pxwdata", "runs");
  RunsTbl.SetIndexFieldNames("Simnum;Parity1;Row1;Row2;Runnum");
  RunsTbl.SetMasterSource(&report.currSimulationDS);
  RunsTbl.SetMasterFields("SimNum");
  RunsTbl.SetDetailFields("Simnum");
  database::PlaceTable(AskGroTbl, "AskGroTbl", "pxwdata", "GrowerExpert.DB");
  database::PlaceTable(AsksSowTbl, "AsksSowTbl", "pxwdata", "SowExpert.DB");
  database::PlaceTable(lastprofgro, "lastprofgro", "pxwdata", "lastprofgro.db");
  database::PlaceTable(lastprofsowtbl, "lastprofsowtbl", "pxwdata", "lastprofsow.DB");
  OpenRunsTable();
  OpenIfClosed(AskGroTbl);
  OpenIfClosed(lastprofgro);
  created_ = true;
  SetSaveGroup(SaveGroup::Expert, [this] { return SaveTables(); });
}

Tesdmfm::~Tesdmfm() {
  ClearSaveGroup(SaveGroup::Expert);
  closeestables();
  CloseIfOpen(AskGroTbl);
  CloseIfOpen(lastprofgro);
}

std::vector<db::Table*> Tesdmfm::SaveTables() {
  return {&RunsTbl, &g2estbl,  &g13Tbl,      &custTbl,    &AskGroTbl,      &lastprofgro, &b1estbl,        &b2esTbl,
          &b3estbl, &essowtbl, &espiglettbl, &AsksSowTbl, &lastprofsowtbl, &FactorTbl,   &lastprofsowtbl, &pgldedtbl};
}

void Tesdmfm::openestables() {
  OpenGrowerESTables();
  OpenSowESTables();
}

void Tesdmfm::OpenRunsTable() { OpenIfClosed(RunsTbl); }

void Tesdmfm::OpenGrowerESTables() {
  OpenRunsTable();
  for (db::Table* t : {&g2estbl, &g13Tbl, &custTbl, &AskGroTbl, &lastprofgro}) OpenIfClosed(*t);
}

void Tesdmfm::OpenSowESTables() {
  OpenRunsTable();
  for (db::Table* t :
       {&b1estbl, &b2esTbl, &b3estbl, &essowtbl, &espiglettbl, &AsksSowTbl, &lastprofsowtbl, &FactorTbl, &pgldedtbl})
    if (!t->Active() && db::TableExists(t->DatabaseName, t->TableName)) t->Open();
}

void Tesdmfm::CloseRunsTable() { CloseIfOpen(RunsTbl); }

void Tesdmfm::CloseGrowerESTables() {
  for (db::Table* t : {&g2estbl, &g13Tbl, &custTbl, &RunsTbl, &AskGroTbl, &lastprofgro}) CloseIfOpen(*t);
}

void Tesdmfm::CloseSowESTables() {
  for (db::Table* t :
       {&b1estbl, &b2esTbl, &b3estbl, &essowtbl, &espiglettbl, &AsksSowTbl, &lastprofsowtbl, &FactorTbl, &pgldedtbl})
    CloseIfOpen(*t);
}

void Tesdmfm::closeestables() {
  CloseRunsTable();
  CloseGrowerESTables();
  CloseSowESTables();
}

bool Tesdmfm::AllHousing(const char* code) {
  OpenIfClosed(lastprofgro);
  bool all = true;
  for (lastprofgro.First(); !lastprofgro.Eof(); lastprofgro.Next())
    if (rtl::UpperCase(lastprofgro.FieldByName("Housing").AsString()) != code) all = false;
  return all;
}

bool Tesdmfm::allhousingT() { return AllHousing("T"); }
bool Tesdmfm::allhousingD() { return AllHousing("D"); }

void Tesdmfm::writepglded(int64_t simnum, int64_t rrnday, const std::string& reason, double lwt, int64_t raged,
                          int64_t parity) {
  try {
    OpenIfClosed(pgldedtbl);
    pgldedtbl.Append();
    pgldedtbl.FieldByName("simnum").SetAsInteger(simnum);
    pgldedtbl.FieldByName("rrnday").SetAsInteger(rrnday);
    pgldedtbl.FieldByName("Reason").SetAsString(reason);
    pgldedtbl.FieldByName("Lwt").SetAsFloat(lwt);
    pgldedtbl.FieldByName("Raged").SetAsInteger(raged);
    pgldedtbl.FieldByName("parity").SetAsInteger(parity);
    pgldedtbl.Post();
  } catch (const std::exception&) {
    if (pgldedtbl.Active() && pgldedtbl.State() == db::dsInsert) pgldedtbl.Cancel();
    dialogs::ShowMessage("unut esdm procedure writepglded : unable to write to pglded");
  }
}

}  // namespace shell
