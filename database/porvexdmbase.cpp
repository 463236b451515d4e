/*
 * Defines the tables of the pig model's data sets, with their links, look-up fields and calculated
 * fields, and opens and closes them as one group. SetUp registers every table in tables_, masters
 * and look-up tables ahead of those that depend on them, and the open and close methods work from
 * that list. Moving a master's cursor changes the rows its details show: client to data set to
 * house to climate, and client to piggery to grower to sales. The disease methods at the end share
 * the cursor of the disease history, so they depend on which row it stands on.
 */
#include "database/porvexdmbase.h"

#include <algorithm>
#include <memory>

#include "database/schema.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace database {

namespace {

using FT = db::FieldType;

// In each call here the order begins with the detail's counterparts of masterFields, and the
// remaining fields sort the rows within one master. Keep to this when changing an order, as the
// link selects rows through the leading index fields.
void Link(db::Table& detail, db::DataSource& master, const char* masterFields, const char* order) {
  detail.SetMasterSource(&master);
  detail.SetMasterFields(masterFields);
  detail.SetIndexFieldNames(order);
}

// The front end's display texts and totals; their rules belong to the front end's main data module.
void CalcFields(db::Table& t, std::initializer_list<std::pair<const char*, int>> texts,
                std::initializer_list<const char*> numbers = {}) {
  for (const auto& [name, size] : texts) t.AddCalcField(name, FT::Alpha, size);
  for (const char* name : numbers) t.AddCalcField(name, FT::Number);
}

// Shared by the grower and the breeder feed tables, which show their feeding steps with the same
// texts.
void FeedStepCalcFields(db::Table& t) {
  CalcFields(t, {{"Unit", 10}, {"PlusSign", 1}, {"Unit1", 10}, {"EveryString", 10}});
}

}  // namespace

// SetUp always runs, as it opens nothing. With openNow false the caller chooses afterwards between
// OpenTables and OpenTablesOfARun.
Tporvexdmfmbase::Tporvexdmfmbase(bool openNow) {
  SetUp();
  if (openNow) DataModuleCreate();
}

Tporvexdmfmbase::~Tporvexdmfmbase() {
  // An exception that left a destructor would end the program, so the engine's errors stop here.
  try {
    DataModuleDestroy();
  } catch (const rtl::Exception&) {
    // A table that cannot be posted or closed at exit has nothing left to tell.
  }
}

void Tporvexdmfmbase::SetUp() {
  const char* const data = Alias::pxwdata;
  const char* const sys = Alias::pxwsystem;
  const char* const rsetup = Alias::pxwreportsetup;
  // A table set up without this helper would be missing from tables_ and so be neither opened nor
  // closed with the others. The list holds addresses of members, so it is valid only while the
  // module stays where it was built.
  auto table = [this](db::Table& t, const char* name, const char* alias, const char* file) {
    t.Name = name;
    t.DatabaseName = alias;
    t.TableName = file;
    tables_.push_back(&t);
  };

  // Reference lists first: the look-up fields of the data-set tables read them.
  table(DiseaseTbl, "DiseaseTbl", sys, "disease.DB");
  table(TreatmentTbl, "TreatmentTbl", sys, "treatment.DB");
  table(ParentGenotypTbl, "ParentGenotypTbl", sys, "PGenotype.DB");
  ParentGenotypTbl.SetIndexFieldNames("ParentGenotype");
  table(pGenotypeFactorsTbl, "pGenotypeFactorsTbl", sys, "pGenotypeFactors.db");
  table(pxSetupTbl, "pxSetupTbl", sys, "pxsetup.DB");
  CalcFields(pxSetupTbl, {{"CalcDaysOrRecords", 20}});
  table(pxDataDirTbl, "pxDataDirTbl", sys, "pxDataDir.db");

  table(TypeschedTbl, "TypeschedTbl", data, "typesched.db");
  table(ClimateListTbl, "ClimateListTbl", data, "climlist.db");
  ClimateListTbl.SetIndexFieldNames("ClimName");
  ClimateListDS.SetDataSet(&ClimateListTbl);
  table(ClimateRecTbl, "ClimateRecTbl", data, "climaterec.db");
  // The hourly records follow the climate chosen in the list, sorted by date and then hour.
  Link(ClimateRecTbl, ClimateListDS, "ClimateRecNum", "ClimateRecNum;Date;Hour");

  table(BuyersTbl, "BuyersTbl", data, "buyer.DB");
  BuyersDS.SetDataSet(&BuyersTbl);
  CalcFields(BuyersTbl, {{"UnitForBasePrice", 20}});
  // Looks for the buyer's TYPESCHED in the Type field of the schedule types and shows the
  // Description found there.
  BuyersTbl.AddLookupField("TypeSchedDescription", FT::Alpha, 60, "TYPESCHED", &TypeschedTbl, "Type", "Description")
      .ReadOnly = true;
  table(BuyersChedTbl, "BuyersChedTbl", data, "buyerschedule.db");
  Link(BuyersChedTbl, BuyersDS, "BuyerNum", "BuyerNum;WEIGHTLIM");
  for (int i = 1; i <= 12; ++i) BuyersChedTbl.AddCalcField("Calc" + std::to_string(i), FT::Number);

  table(GenotypeTbl, "GenotypeTbl", data, "genotype.db");
  GenotypeTbl.SetIndexName("GenotypeNumNdx");
  GenotypeDS.SetDataSet(&GenotypeTbl);
  GenotypeTbl.AddCalcField("isLinkedToDs", FT::Logical);
  table(GenotypeFactorsTbl, "GenotypeFactorsTbl", data, "genotypefactors.db");
  // Linked without the Link helper because the order comes from a named index, whereas Link sets
  // one by its fields.
  GenotypeFactorsTbl.SetMasterSource(&GenotypeDS);
  GenotypeFactorsTbl.SetMasterFields("GenotypeNum");
  GenotypeFactorsTbl.SetIndexName("BackOrder");

  table(PXDietsTbl, "PXDietsTbl", data, "PXDIETS.DB");
  PXDietsTbl.SetIndexName("byPXdietNum");
  PXDietsDS.SetDataSet(&PXDietsTbl);

  // The client and its data sets.
  table(ClientTbl, "ClientTbl", Alias::feeddata, "client.db");
  ClientDS.SetDataSet(&ClientTbl);
  table(PorvexDataSet, "PorvexDataSet", data, "dataset.DB");
  // The data sets follow the client, and most tables below follow the data set through
  // DataSourcePX, so moving the client cursor changes what they show as well.
  Link(PorvexDataSet, ClientDS, "CltNum", "CltNum;DATASET");
  DataSourcePX.SetDataSet(&PorvexDataSet);
  CalcFields(PorvexDataSet,
             {{"LASTCHANGE", 10},
              {"LastText", 30},
              {"LSTPENCODE", 5},
              {"RunEndsText", 30},
              {"RunEndsUnit", 20},
              {"SellByText", 20},
              {"GHousOptText", 20},
              {"SimClimateText", 20}},
             {"LASTCHGVAL", "RunEnds"});

  table(PigTbl, "PigTbl", data, "pig.DB");
  Link(PigTbl, DataSourcePX, "DSNum", "DSNum");
  PigDS.SetDataSet(&PigTbl);
  // Both look-ups read the same genotype table, once by GenotypeNum and once by CHGenotypeNum, so
  // one pig row can show two different codes.
  PigTbl.AddLookupField("GenotypeCodeLkp", FT::Alpha, 15, "GenotypeNum", &GenotypeTbl, "GenotypeNum", "Code");
  PigTbl.AddLookupField("CHGenotypeCodeLkp", FT::Alpha, 15, "CHGenotypeNum", &GenotypeTbl, "GenotypeNum", "Code");
  CalcFields(PigTbl, {{"kgorDaysCalc", 20}});

  table(GrowerFeeding, "GrowerFeeding", data, "gfeed.db");
  Link(GrowerFeeding, DataSourcePX, "DSNum", "DSNUM;DietNr");
  GrowerFeedingDS.SetDataSet(&GrowerFeeding);
  GrowerFeeding.AddLookupField("PXDietLkp", FT::Alpha, 15, "PXDietNum", &PXDietsTbl, "PXDietNum", "DietCode");
  FeedStepCalcFields(GrowerFeeding);
  table(bFeedTbl, "bFeedTbl", data, "bfeed.db");
  Link(bFeedTbl, DataSourcePX, "DSNum", "DSNUM;Parity;DietNr");
  bFeedDS.SetDataSet(&bFeedTbl);
  FeedStepCalcFields(bFeedTbl);

  table(GHousTbl, "GHousTbl", data, "ghouse.db");
  Link(GHousTbl, DataSourcePX, "DSNum", "DSNum;PENNNUMBER");
  GHousDS.SetDataSet(&GHousTbl);
  GHousTbl.AddCalcField("CalcAreaPerPig", FT::Number).DisplayFormat = "0.00";
  table(GClimateTbl, "GClimateTbl", data, "gclimate.db");
  // The link needs both fields, because a climate row is identified by its data set together with
  // its house.
  Link(GClimateTbl, GHousDS, "DSNum;HNum", "DSNum;HNum;CLIMATEREC");
  GClimateDS.SetDataSet(&GClimateTbl);
  GClimateTbl.AddLookupField("LookupClimeteList", FT::Alpha, 10, "CLIMRECNUM", &ClimateListTbl, "ClimateRecNum",
                             "ClimName");
  CalcFields(GClimateTbl, {{"UnitName", 20}});
  // A second table object on ghouse.db, with its own data source and its own climate detail. Its
  // cursor can walk the houses while GHousTbl and GClimateTbl stay on their rows.
  table(GHouseTmp, "GHouseTmp", data, "ghouse.db");
  Link(GHouseTmp, DataSourcePX, "DSNum", "DSNum;PENNNUMBER");
  GHouseTmpDS.SetDataSet(&GHouseTmp);
  table(GClimateTmp, "GClimateTmp", data, "gclimate.db");
  Link(GClimateTmp, GHouseTmpDS, "DSNum;HNum", "DSNum;HNum;CLIMATEREC");

  table(BHouseTbl, "BHouseTbl", data, "bhouse.db");
  Link(BHouseTbl, DataSourcePX, "DSNum", "DSNum;PENNNUMBER");
  BHouseDS.SetDataSet(&BHouseTbl);
  BHouseTbl.AddCalcField("CalcAreaPerPig", FT::Number).DisplayFormat = "0.00";
  table(BClimateTbl, "BClimateTbl", data, "bclimate.db");
  Link(BClimateTbl, BHouseDS, "DSNum;HNum", "DSNum;HNum;CLIMATEREC");
  BClimateDS.SetDataSet(&BClimateTbl);
  BClimateTbl.AddLookupField("Climate", FT::Alpha, 30, "CLIMRECNUM", &ClimateListTbl, "ClimateRecNum", "ClimName");
  BClimateTbl.AddCalcField("RecNo", FT::Long);
  BClimateTbl.AddCalcField("Recs", FT::Long);

  table(AltBuyersTbl, "AltBuyersTbl", data, "alternativebuyers.db");
  Link(AltBuyersTbl, DataSourcePX, "DSNum", "DSNum;AltBuyerNum");
  AltBuyersDS.SetDataSet(&AltBuyersTbl);
  AltBuyersTbl.AddLookupField("AltByerLookup", FT::Alpha, 30, "BuyerNum", &BuyersTbl, "BuyerNum", "BUYCODE");
  table(SowReprodTbl, "SowReprodTbl", data, "sowreprod.db");
  Link(SowReprodTbl, DataSourcePX, "DSNum", "DSNum;PARITY");
  SowReprodDS.SetDataSet(&SowReprodTbl);
  table(pHouseClimateTbl, "pHouseClimateTbl", data, "phouseclimate.db");
  Link(pHouseClimateTbl, DataSourcePX, "DSNum", "DSNum;PHNum");

  table(DiseaseHistoryTbl, "DiseaseHistoryTbl", data, "diseasehistory.DB");
  Link(DiseaseHistoryTbl, DataSourcePX, "DSNum", "DSNUM;HistNr;HNum");
  DiseaseHistoryDS.SetDataSet(&DiseaseHistoryTbl);
  DiseaseHistoryTbl.AddLookupField("DiseaseIDLkp", FT::Alpha, 20, "DiseaseNum", &DiseaseTbl, "DiseaseNum", "DiseaseID");
  DiseaseHistoryTbl.AddLookupField("TreatmentIDLkp", FT::Alpha, 20, "TreatNum", &TreatmentTbl, "TreatNum",
                                   "TreatmentID");
  DiseaseHistoryInsertRule();

  // Optimiser data sets of the client, and the client's waste records.
  table(PiggeryTbl, "PiggeryTbl", data, "piggery.DB");
  Link(PiggeryTbl, ClientDS, "CltNum", "Cltnum;Code");
  PiggeryDS.SetDataSet(&PiggeryTbl);
  CalcFields(PiggeryTbl, {{"PermLabCond", 40}}, {"LabourSalaryYear", "TotalPropPercent"});
  table(GrowerTbl, "GrowerTbl", data, "grower.DB");
  Link(GrowerTbl, PiggeryDS, "TVNum", "TVNum;Code;GRNum");
  GrowerDS.SetDataSet(&GrowerTbl);
  table(SalesTbl, "SalesTbl", data, "sales.DB");
  Link(SalesTbl, GrowerDS, "GRNum", "GrNum;Aegp;SaleNum");
  SalesDS.SetDataSet(&SalesTbl);
  CalcFields(SalesTbl, {{"DrWfrom", 20}, {"GrPeriod", 60}},
             {"TotalWaste", "TotalDMWaste", "TotalNWaste", "TotalPWaste", "TotalSWaste", "TotalWaterWaste"});
  // Another cursor on the sales of the same grower group, independent of SalesTbl.
  table(Sales2Tbl, "Sales2Tbl", data, "sales.DB");
  Link(Sales2Tbl, GrowerDS, "GRNum", "GrNum;Aegp;SaleNum");
  table(WasteTbl, "WasteTbl", data, "wastem.db");
  Link(WasteTbl, ClientDS, "CltNum", "Cltnum");
  WasteDS.SetDataSet(&WasteTbl);
  table(WasteDetailTbl, "WasteDetailTbl", data, "wastedetail.db");
  Link(WasteDetailTbl, WasteDS, "Cltnum", "CltNum;AnimalType");
  table(TarvixtrfTbl, "TarvixtrfTbl", data, "tarvixtrf.DB");

  table(SimulationsTbl, "SimulationsTbl", data, "simulations.db");
  SimulationsTbl.SetIndexName("bysimnum");
  // The current simulation is on the user-data folder, which the report alias also names.
  table(currSimulationTbl, "currSimulationTbl", data, "currsimulation.DB");
  table(TarvixExpertTbl, "TarvixExpertTbl", data, "TarvixExpert.db");
  table(GrowerExpertTbl, "GrowerExpertTbl", data, "GrowerExpert.DB");
  table(SowExpertTbl, "SowExpertTbl", data, "SowExpert.db");

  table(baseunitstbl, "baseunitstbl", rsetup, "baseunits.db");
  baseunitstbl.SetIndexName("by unitclassname");
  baseunitsds.SetDataSet(&baseunitstbl);
  table(UnitsTbl, "UnitsTbl", rsetup, "units.db");
  Link(UnitsTbl, baseunitsds, "UnitClassNum", "UnitClassNum;UnitNum");
  table(rbItemTbl, "rbItemTbl", rsetup, "rbItem.db");
  rbItemTbl.SetIndexFieldNames("FolderId;ItemType;Name");
  // Hides the items whose folder id is negative. The filter text has an effect only once
  // SetFiltered switches it on.
  rbItemTbl.SetFilter("folderid>=0");
  rbItemTbl.SetFiltered(true);
}

void Tporvexdmfmbase::DiseaseHistoryInsertRule() {
  // A new history row gets severity 0 and an order number beside the row the cursor stood on.
  auto& t = DiseaseHistoryTbl;
  // The number is worked out in one event and used in the next. Both handlers outlive this
  // function, so they share ownership of it instead of referring to a local variable.
  auto newHistNr = std::make_shared<double>(1.0);
  // Runs while the cursor is still on the old row, the last moment its HistNr and position can be
  // read. On the first row, HistNr 1 gives 0; on the last, 3 gives 4; on a row 3 that follows a
  // row 2, it gives 2.5. A single row counts as the first. As the index sorts by HistNr within a
  // data set, a fraction places the new row between its neighbours without renumbering them.
  t.BeforeInsert = [&t, newHistNr](db::Dataset&) {
    if (t.IsEmpty()) {
      *newHistNr = 1;
      return;
    }
    const double here = t.FieldByName("HistNr").AsFloat();
    const int recNo = t.RecNo();
    if (recNo == 1) {
      *newHistNr = here - 1;
    } else if (recNo == t.RecordCount()) {
      *newHistNr = here + 1;
    } else {
      // Starts as the row's own number, so if the peek reads nothing the new row gets that number.
      double before = here;
      t.PeekRecord(recNo - 1, [&] { before = t.FieldByName("HistNr").AsFloat(); });
      *newHistNr = (here + before) / 2;
    }
  };
  t.AfterInsert = [&t, newHistNr](db::Dataset&) {
    t.FieldByName("Severity").SetAsFloat(0);
    t.FieldByName("HistNr").SetAsFloat(*newHistNr);
  };
}

void Tporvexdmfmbase::DataModuleCreate() { OpenTables(); }

void Tporvexdmfmbase::DataModuleDestroy() {
  // Saves a row still being edited or inserted, and must come before the close because posting
  // needs the table open.
  if (TarvixExpertTbl.State() == db::dsEdit || TarvixExpertTbl.State() == db::dsInsert) TarvixExpertTbl.Post();
  CloseTables();
}

void Tporvexdmfmbase::OpenTables() { db::Table::OpenAll(tables_); }

// Lists the tables to leave closed, not those to open, so a table newly added in SetUp is opened
// for a run unless it is named here too. Whole chains are left out together: piggery, grower and
// both sales tables, or waste and its detail. PXDietsTbl can stay closed because its one look-up
// user, GrowerFeeding, does as well. Before taking a table off the list, check that its master and
// look-up tables are opened too.
void Tporvexdmfmbase::OpenTablesOfARun() {
  const db::Table* const notRead[] = {
      &pxSetupTbl,  &pxDataDirTbl,     &PXDietsTbl,      &GrowerFeeding,   &bFeedTbl,     &GHouseTmp,
      &GClimateTmp, &pHouseClimateTbl, &PiggeryTbl,      &GrowerTbl,       &SalesTbl,     &Sales2Tbl,
      &WasteTbl,    &WasteDetailTbl,   &TarvixExpertTbl, &GrowerExpertTbl, &SowExpertTbl, &rbItemTbl};
  std::vector<db::Table*> read;
  for (db::Table* t : tables_)
    if (std::find(std::begin(notRead), std::end(notRead), t) == std::end(notRead)) read.push_back(t);
  db::Table::OpenAll(read);
}

void Tporvexdmfmbase::CloseTables() {
  // Goes backwards through the order of SetUp, so details close before their masters and before
  // the tables their look-up fields read.
  for (auto it = tables_.rbegin(); it != tables_.rend(); ++it) (*it)->Close();
}

void Tporvexdmfmbase::firstdiseasehistoryrec() { DiseaseHistoryTbl.First(); }

// Tests only the history row under the cursor and does not move on, so the caller starts with
// firstdiseasehistoryrec and advances the table itself. With InfectAt 30 and "Age", age 29 gives
// false and age 30 true. It stays true on later days until the cursor moves, so a start that falls
// between two calls is not missed. Any text other than "Age" compares with live weight. Past the
// last row, or with no history, the answer is false.
bool Tporvexdmfmbase::newdiseasetoday(double ageInDays, double liveWeight) {
  if (DiseaseHistoryTbl.Eof()) return false;
  const double at = DiseaseHistoryTbl.FieldByName("InfectAt").AsFloat();
  if (DiseaseHistoryTbl.FieldByName("AgeorWeightInfect").AsString() == "Age") return at <= ageInDays;
  return at <= liveWeight;
}

// Moves DiseaseTbl to the disease of the current history row, so that the caller can read its
// fields afterwards. A number that is not found returns false silently; the message appears only
// when the search itself raises an error.
bool Tporvexdmfmbase::finddiseaserec() {
  const int64_t number = DiseaseHistoryTbl.FieldByName("DiseaseNum").AsInteger();
  try {
    return DiseaseTbl.Locate("DiseaseNum", {number});
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage("diseasedm.finddisease : unable to find disease " + std::to_string(number));
    return false;
  }
}

// Works like finddiseaserec, from the TreatNum of the same history row, and positions
// TreatmentTbl.
bool Tporvexdmfmbase::findtreatmentrec() {
  const int64_t number = DiseaseHistoryTbl.FieldByName("TreatNum").AsInteger();
  try {
    return TreatmentTbl.Locate("TreatNum", {number});
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage("diseasedm.findtreatment : unable to find treatment " + std::to_string(number));
    return false;
  }
}

}  // namespace database
