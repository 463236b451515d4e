#pragma once
// TReportDMFM: the run's records and messages and the factor table, with the queries over the runs
// that the program keeps (the layout both programs share, database/report_tables.h), and the writer of
// the run's rule runs. Every post of its tables reaches the database at once (outside a batch), so
// the front end, another process, sees each row; the rule runs are stored with the day's rows.

#include <memory>

#include "database/report_tables.h"
#include "model/core/groruns.h"

namespace db {
class TableAppender;
}

namespace sidra {

class TReportDMFM : public database::TReportTables, public TModelRunsTable {
public:
  TReportDMFM();            // FormCreate
  ~TReportDMFM() override;  // FormDestroy

  // Opens currsimulation.db, SIMULATIONS.db and runs when not open, then factor.DB and errors.db.
  void FormCreate() { OpenReportTables(); }
  void FormDestroy() { CloseReportTables(); }

  // One rule run into runs (ModelRunsTbl); a row that cannot be stored is reported and the run goes
  // on.
  void WriteRun(const TRunRow& row) override;

private:
  std::unique_ptr<db::TableAppender> runs_;
};

}  // namespace sidra
