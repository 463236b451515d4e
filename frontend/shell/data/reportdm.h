#pragma once
// TReportDMFM: the front end's module over the runs of the growth model: the current simulation, every
// simulation with its rule runs and errors, the breeder-herd factor rows of the current simulation,
// the report list of the report store, the optimiser runs, and the queries that pruning and the
// comparison lists' integrity checks read. A post of the current simulation tells the main window
// that the expert system's last results belong to another run.

#include <functional>

#include "platform/db/query.h"
#include "platform/db/table.h"

namespace shell {

class TReportDMFM {
public:
  TReportDMFM();   // DataModuleCreate
  ~TReportDMFM();  // DataModuleDestroy
  TReportDMFM(const TReportDMFM&) = delete;
  TReportDMFM& operator=(const TReportDMFM&) = delete;

  // Opens currsimulation.db, SIMULATIONS.db and runs when closed, then factor.DB and errors.db.
  void DataModuleCreate();
  void DataModuleDestroy();

  // A report item "table:title" is listed only while that table of the data folder holds rows of the
  // current simulation; a name whose prefix is no table name, or names a table that is not there, and
  // a name without ":", are listed.
  void RBItemQryFilterRecord(db::Dataset& dataset, bool& accept);
  // Tells the main window to disable the commands that print the expert system's last results.
  static void PorvexDisablePrintES();
  // Called after each scroll of TVRunsQry with the run's DateLast: the optimiser expert-system module
  // follows it when it exists.
  std::function<void(db::Dataset& run)> TVRunsQryAfterScroll;

  db::Table currSimulationTbl;
  db::DataSource currSimulationDS{&currSimulationTbl};
  db::Table SimulationsTbl;
  db::DataSource SimulationsDS{&SimulationsTbl};
  db::Table ModelRunsTbl;
  db::Table errorstbl;
  db::Table Sidra1FactorTbl;
  db::Query SimulationsQry;
  db::Query CheckIntegrityQry;
  db::Query TvxCheckIntegrityQry;
  db::Query RBItemQry;
  db::Query TVRunsQry;

  // The module's tables in saving order.
  std::vector<db::Table*> SaveTables();

private:
  bool created_ = false;
};

extern TReportDMFM* ReportDMFM;

}  // namespace shell
