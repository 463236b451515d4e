#pragma once
// Tporvexdmfmbase: the shared base data module over the tables of a client's data sets, the reference
// lists, the runs and the optimiser data. The model, the optimiser and the front end each create one;
// it opens every table when created (a run's module only those a run reads) and closes them when
// destroyed. The front end's main data module derives from it and adds the field rules.
//
// Master-detail chain: ClientTbl -> PorvexDataSet (CltNum) -> the data set's tables (DSNum);
// ClientTbl -> PiggeryTbl (CltNum) -> GrowerTbl (TVNum) -> SalesTbl (GrNum); ClientTbl -> WasteTbl
// -> WasteDetailTbl (CltNum); GHousTbl -> GClimateTbl, BHouseTbl -> BClimateTbl (DSNum;HNum);
// ClimateListTbl -> ClimateRecTbl, BuyersTbl -> BuyersChedTbl, GenotypeTbl -> GenotypeFactorsTbl,
// baseunitstbl -> UnitsTbl.

#include <vector>

#include "platform/db/table.h"

namespace database {

class Tporvexdmfmbase {
public:
  // Opens every table unless told not to (a derived module sets itself up first, then calls
  // DataModuleCreate).
  explicit Tporvexdmfmbase(bool openNow = true);
  virtual ~Tporvexdmfmbase();
  Tporvexdmfmbase(const Tporvexdmfmbase&) = delete;
  Tporvexdmfmbase& operator=(const Tporvexdmfmbase&) = delete;

  void DataModuleCreate();   // OpenTables
  void DataModuleDestroy();  // posts a pending TarvixExpertTbl edit, then CloseTables
  void OpenTables();         // masters before their details
  // What a run of the model reads: every table but the front end's own lists (piggeries with their
  // growers and sales, waste, the expert tables, report items, set-up and folder lists, the feeding
  // tables, which a run reads through its own queries). The rest stay for OpenTables.
  void OpenTablesOfARun();
  void CloseTables();

  // Disease operations of the model.
  void firstdiseasehistoryrec();
  // A disease of the history row in hand starts at this age (days) or live weight (kg); false past
  // the last row.
  bool newdiseasetoday(double ageInDays, double liveWeight);
  bool finddiseaserec();    // disease.DB on the history row's DiseaseNum
  bool findtreatmentrec();  // treatment.DB on the history row's TreatNum

  // Every table of the module, in opening order.
  const std::vector<db::Table*>& AllTables() const { return tables_; }

  // Clients and data sets.
  db::Table ClientTbl;
  db::DataSource ClientDS;
  db::Table PorvexDataSet;
  db::DataSource DataSourcePX;
  db::Table PigTbl;
  db::DataSource PigDS;
  db::Table GrowerFeeding;
  db::DataSource GrowerFeedingDS;
  db::Table bFeedTbl;
  db::DataSource bFeedDS;
  db::Table GHousTbl;
  db::DataSource GHousDS;
  db::Table GClimateTbl;
  db::DataSource GClimateDS;
  db::Table GHouseTmp;
  db::DataSource GHouseTmpDS;
  db::Table GClimateTmp;
  db::Table BHouseTbl;
  db::DataSource BHouseDS;
  db::Table BClimateTbl;
  db::DataSource BClimateDS;
  db::Table AltBuyersTbl;
  db::DataSource AltBuyersDS;
  db::Table SowReprodTbl;
  db::DataSource SowReprodDS;
  db::Table pHouseClimateTbl;
  db::Table DiseaseHistoryTbl;
  db::DataSource DiseaseHistoryDS;

  // Reference lists.
  db::Table DiseaseTbl;
  db::Table TreatmentTbl;
  db::Table ClimateListTbl;
  db::DataSource ClimateListDS;
  db::Table ClimateRecTbl;
  db::Table BuyersTbl;
  db::DataSource BuyersDS;
  db::Table BuyersChedTbl;
  db::Table TypeschedTbl;
  db::Table GenotypeTbl;
  db::DataSource GenotypeDS;
  db::Table GenotypeFactorsTbl;
  db::Table ParentGenotypTbl;
  db::Table pGenotypeFactorsTbl;

  // Optimiser data sets and waste.
  db::Table PiggeryTbl;
  db::DataSource PiggeryDS;
  db::Table GrowerTbl;
  db::DataSource GrowerDS;
  db::Table SalesTbl;
  db::DataSource SalesDS;
  db::Table Sales2Tbl;
  db::Table WasteTbl;
  db::DataSource WasteDS;
  db::Table WasteDetailTbl;
  db::Table TarvixtrfTbl;

  // Runs, expert answers, settings, units, report store and the program's own diets.
  db::Table SimulationsTbl;
  db::Table currSimulationTbl;
  db::Table TarvixExpertTbl;
  db::Table GrowerExpertTbl;
  db::Table SowExpertTbl;
  db::Table pxSetupTbl;
  db::Table pxDataDirTbl;
  db::Table baseunitstbl;
  db::DataSource baseunitsds;
  db::Table UnitsTbl;
  db::Table rbItemTbl;
  db::Table PXDietsTbl;
  db::DataSource PXDietsDS;

private:
  void SetUp();
  void DiseaseHistoryInsertRule();
  std::vector<db::Table*> tables_;
};

}  // namespace database
