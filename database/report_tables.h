#pragma once
// The run records both the model and the front end open (each program holds a report data module of
// this layout): the current simulation, every simulation with its rule runs and errors, the factor
// rows of the current simulation, and the queries over the runs: pruning candidates, the comparison
// lists' integrity counts, the report list of the report store (a "table:title" item listed only
// while that table of the data folder holds rows of the current simulation) and the optimiser runs.
// And the small steps a data module's set-up repeats.

#include <initializer_list>

#include "platform/db/query.h"
#include "platform/db/table.h"

namespace database {

// A table component of a data module: its name, alias and table.
void PlaceTable(db::Table& table, const char* name, const char* alias, const char* tableName);
// A query component: its name, alias and lines.
void PlaceQuery(db::Query& query, const char* name, const char* alias, std::initializer_list<const char*> lines);
void OpenIfClosed(db::Dataset& dataset);
void CloseIfOpen(db::Dataset& dataset);

class TReportTables {
public:
  TReportTables();  // the components placed and linked; nothing opened
  virtual ~TReportTables() = default;
  TReportTables(const TReportTables&) = delete;
  TReportTables& operator=(const TReportTables&) = delete;

  // Opens currsimulation.db, SIMULATIONS.db and runs when closed, then factor.DB, errors.db and the
  // optimiser runs' query.
  void OpenReportTables();
  void CloseReportTables();

  // A report item "table:title" is listed only while that table of the data folder holds rows of the
  // current simulation; an item without ":", and one whose prefix names no table of the folder, is
  // listed.
  void RBItemQryFilterRecord(db::Dataset& dataset, bool& accept);

  db::Table currSimulationTbl;
  db::DataSource currSimulationDS{&currSimulationTbl};
  db::Table SimulationsTbl;  // by Simnum
  db::DataSource SimulationsDS{&SimulationsTbl};
  db::Table ModelRunsTbl;     // runs, detail of SimulationsDS on Simnum
  db::Table errorstbl;        // errors.db, detail of SimulationsDS on Simnum
  db::Table sidra1FactorTbl;  // factor.DB of pxwreports, detail of currSimulationDS on SimNum
  db::Query SimulationsQry;
  db::Query CheckIntegrityQry;
  db::Query TvxCheckIntegrityQry;
  db::Query RBItemQry;
  db::Query TVRunsQry;
};

}  // namespace database
