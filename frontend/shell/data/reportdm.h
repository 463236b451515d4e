#pragma once
// TReportDMFM: the front end's module over the runs of the growth model (the layout the model's module
// shares, database/report_tables.h): the current simulation, every simulation with its rule runs and
// errors, the factor rows, the report list and the optimiser runs. A post of the current simulation
// tells the main window that the expert system's last results belong to another run; a scroll of the
// optimiser runs moves the optimiser expert's runs with it.

#include <functional>

#include "database/report_tables.h"

namespace shell {

struct TMainWindowNotices;

class TReportDMFM : public database::TReportTables {
public:
  TReportDMFM();            // DataModuleCreate
  ~TReportDMFM() override;  // DataModuleDestroy

  void DataModuleCreate() { OpenReportTables(); }
  void DataModuleDestroy() { CloseReportTables(); }

  // Tells the main window to disable the commands that print the expert system's last results.
  void PorvexDisablePrintES();
  // Whom the module tells (none: nobody).
  TMainWindowNotices* Notices = nullptr;
  // Called after each scroll of TVRunsQry (the optimiser expert-system module follows the run).
  std::function<void(db::Dataset& run)> TVRunsQryAfterScroll;

  // The module's tables in saving order.
  std::vector<db::Table*> SaveTables();
};

}  // namespace shell
