#pragma once
// TReportDMFM: the run's records and messages and the factor table, with the queries over the runs
// that the program keeps. Every post of its tables reaches the database at once (outside a batch),
// so the front end, another process, sees each row.

#include "model/core/groruns.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace sidra {

class TReportDMFM : public TModelRunsTable {
public:
  TReportDMFM();            // FormCreate
  ~TReportDMFM() override;  // FormDestroy
  TReportDMFM(const TReportDMFM&) = delete;
  TReportDMFM& operator=(const TReportDMFM&) = delete;

  // Opens currsimulation.db, SIMULATIONS.db and runs when not open, then factor.DB and errors.db.
  void FormCreate();
  void FormDestroy();

  // A report item "table:title" is listed only when that table of pxwdata holds rows of the current
  // simulation (a missing table leaves it listed); an item without ":" is always listed.
  void RBItemQryFilterRecord(db::Dataset& dataset, bool& accept);

  // One rule run into runs (ModelRunsTbl); a row that cannot be stored is reported and the run goes
  // on.
  void WriteRun(const TRunRow& row) override;

  db::Table currSimulationTbl;  // pxwdata
  db::DataSource currSimulationDS{&currSimulationTbl};
  db::Table SimulationsTbl;  // pxwdata, by Simnum
  db::DataSource SimulationsDS{&SimulationsTbl};
  db::Table ModelRunsTbl;      // runs, detail of SimulationsDS on SimNum
  db::Table errorstbl;         // errors.db, detail of SimulationsDS on Simnum
  db::Table sidra1FactorTbl;   // factor.DB of pxwreports, detail of currSimulationDS on Simnum
  db::Query SimulationsQry;
  db::Query CheckIntegrityQry;
  db::Query TvxCheckIntegrityQry;
  db::Query RBItemQry;
  db::Query TVRunsQry;
};

}  // namespace sidra
