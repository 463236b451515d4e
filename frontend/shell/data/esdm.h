#pragma once
// Tesdmfm: the tables the grower and sow expert system reads: the rows a growth-model run wrote for
// it (daily grower rows, sales by buyer, pen throughput, breeder cycles, sow and piglet rows, breeder
// factors, piglet deaths), each following the report data module's current simulation; the rule runs
// of that simulation; the user's observations; the last profit figures of grower and sow runs.

#include <string>

#include "platform/db/table.h"

namespace shell {

class TReportDMFM;

class Tesdmfm {
public:
  // The report tables follow report's current simulation. RunsTbl, AskGroTbl and lastprofgro open
  // at creation.
  explicit Tesdmfm(TReportDMFM& report);
  ~Tesdmfm();  // closeestables
  Tesdmfm(const Tesdmfm&) = delete;
  Tesdmfm& operator=(const Tesdmfm&) = delete;

  void openestables();  // the grower tables, then the sow tables
  void OpenRunsTable();
  // runs, g2es, g13es, es, GrowerExpert and lastprofgro, each when closed.
  void OpenGrowerESTables();
  // runs, then each sow table whose table exists (a table no run has made yet is skipped).
  void OpenSowESTables();
  void closeestables();
  void CloseRunsTable();
  void CloseGrowerESTables();
  void CloseSowESTables();

  // Every lastprofgro row is of an existing facility ("T"), respectively one to be designed ("D"),
  // compared upper-cased; true for an empty table. The table is left at its end.
  bool allhousingT();
  bool allhousingD();
  // A pglded.DB row appended and posted; a failure shows "unut esdm procedure writepglded : unable to
  // write to pglded".
  void writepglded(int64_t simnum, int64_t rrnday, const std::string& reason, double lwt, int64_t raged,
                   int64_t parity);

  db::Table g2buyer1Tbl, g2buyer2Tbl, g2buyer3Tbl, g13Tbl, custTbl, g2estbl;
  db::Table b1estbl, b2esTbl, b3estbl, essowtbl, espiglettbl, FactorTbl, pgldedtbl;
  db::Table RunsTbl;
  db::Table AskGroTbl, AsksSowTbl, lastprofgro, lastprofsowtbl;

  // The module's tables in saving order.
  std::vector<db::Table*> SaveTables();

private:
  bool AllHousing(const char* code);
  bool created_ = false;
};

}  // namespace shell
