#pragma once
// The optimiser's expert-system tables: a second, smaller copy of each successful run for the expert
// system (tvrunses.DB with rgroweres.db, rbuyerses.db, MarketStrategyES.DB and StabilityES.DB below
// it), holding the values as computed, in standard units. The same module opens the expert answers,
// the analysis history and the significant constraints, which only the front end writes.

#include "database/porvexdmbase.h"
#include "optimiser/tarvix_rec.h"
#include "optimiser/tvresult.h"

namespace tvlp {

class Testvxdmfm {
public:
  Testvxdmfm();  // DataModuleCreate: OpenAll
  ~Testvxdmfm();
  Testvxdmfm(const Testvxdmfm&) = delete;
  Testvxdmfm& operator=(const Testvxdmfm&) = delete;

  db::Table tvrTbl;
  db::DataSource tvrDS;
  db::Table rgroweresTbl;  // detail of tvrDS by Simnum
  db::DataSource rgroweresDS;
  db::Table rBuyersesTbl;  // detail of rgroweresDS by Simnum, GRNum
  db::DataSource rbuyersesDS;
  db::Table MarketStratTbl;  // detail of rbuyersesDS by Simnum, GRNum, BuyNum
  db::DataSource MarketStratDS;
  db::Table StabilityTbl;  // detail of rbuyersesDS by Simnum, GRNum, BuyNum
  db::DataSource StabilityDS;
  db::Table AsksTvxTbl;
  db::Table lastproftvxtbl;
  db::DataSource lastproftvxds;
  db::Table SignConstraint;  // by ppndescending
  db::DataSource signconstraintDS;
  db::Table MarketStratTbl2;  // a second, unlinked cursor on MarketStrategyES.DB

  void OpenAll();
  void CloseAll();
};

// Writes the expert copy of the run. The tvrunses row takes the Simnum of the run's tvruns row, so that
// pruning runs by tvruns' number keeps each run's expert rows with it. Stores PigsPerSowPerYear into
// the record as well.
void WriteExpertTables(TTarvixRec& t, TResultRecord& r, Testvxdmfm& es, database::Tporvexdmfmbase& dm, int simnum);

}  // namespace tvlp
