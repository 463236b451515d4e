// The user's data (alias pxwdata): clients' data sets and everything they reference, the runs of the
// model and the optimiser, comparison lists, graphs, expert answers and the program's own diets.

#include "database/reference.h"
#include "database/schema_fields.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

const char* const kPxw = Alias::pxwdata;

// The climate period of a pen, shared by grower and breeder pens.
Fields PenClimateFields() {
  return Fields{Long("DSNum"), Long("HNum"), Num("CLIMATEREC"), AutoInc("CNum"), Alpha("ExitEnvWhen", 10),
                Num("ChangeEnvAt"), Alpha("FloorMaterial", 10), Num("RADHEAT"), Alpha("SprayCool", 3),
                Num("FLOORTMP"), Alpha("FloorTempOption", 3)} +
         Nums({"WETSKINMIN", "WETSKINMAX", "MAXSUM", "MAXWIN", "MINSUM", "MINWIN", "ASSUM", "ASAUT", "ASWIN",
               "ASSPR", "AMSUM", "AMAUT", "AMWIN", "AMSPR", "TEMPSCOOL", "AMSCOOL"}) +
         Fields{Long("CLIMRECNUM"), Alpha("UseVentilators", 1), Num("VentTempOn"), Num("VentWindSpeed"),
                Num("MinVentWindSpeed"), Alpha("UseLights", 1), Num("LightsOn"), Num("LightsOff")};
}

Fields PenFields() {
  return Fields{Long("DSNum"),         Num("PENNNUMBER"), AutoInc("HNum"), Alpha("PENTYPCODE", 5),
                Short("NUMPENSTYP"),   Num("STOCKDENS"),  Num("PENAREA"),  Short("PIGSPERPEN")};
}

// The run summary shared by simulations.db and currsimulation.db; simnum is the run-number field.
Fields RunSummaryFields(FieldDef simnum, bool withLock) {
  Fields f{Long("DSNum"), simnum, Long("CltNum"), Alpha("ClientCode", 20), Stamp("LastRunStamp"),
           Alpha("DataSet", 10), Alpha("Description", 80), Stamp("LastEditedStamp")};
  if (withLock) f += Fields{Logical("Lock")};
  f += Fields{Alpha("Sex", 10)} + AlphaRange("Buyer", 1, 3, 30) + Range("MCPPS", 1, 3, NumOf) +
       Fields{Num("IPVal"), Num("PigVC"), Num("ILwt1"), Alpha("Housing", 10), Alpha("SimClimat", 10),
              Long("Age_mating"), Long("Age_weaning"), Alpha("Reprod", 3), Alpha("Allp6p", 10),
              Alpha("Diet1", 20), Alpha("Diet2", 20)} +
       AlphaRange("Diet", 3, 20, 30);
  return f;
}

// Daily excretion in urine and faeces (UF) and in wasted feed, as the transfer and sales tables hold
// them; the later columns were added by upgrades, in the order the upgrade adds them.
Fields ExcretionFields(bool salesOrder) {
  if (salesOrder)
    return Nums({"UFAvDailyN", "UFAvDailyP", "UFAvDailyWater", "UFAvDailyDM", "UFAvDailySodium",
                 "UFAvDailyPotassium", "UFAvDailyMg", "WastedAvDailyN", "WastedAvDailyP", "WastedAvDailyDM",
                 "WastesAvDailyWater", "WastedAvDailySodium", "WastedAvDailyPotassium", "WastedAvDailyMg",
                 "UFAvDailyCarbon", "UFAvDailyCalcium", "UFAvDailyMethane", "UFAvDailyDioxide",
                 "WastedAvDailyCarbon", "WastedAvDailyCalcium", "WastedAvDailyMethane", "WastedAvDailyDioxide",
                 "WastedAvDailyWater"});
  return Nums({"UFAvDailyN", "UFAvDailyP", "UFAvDailyDM", "UFAvDailyWater", "UFAvDailySodium",
               "UFAvDailyPotassium", "UFAvDailyMg", "WastedAvDailyN", "WastedAvDailyP", "WastedAvDailyDM",
               "WastedAvDailyWater", "WastedAvDailySodium", "WastedAvDailyPotassium", "WastedAvDailyMg",
               "UFAvDailyCarbon", "UFAvDailyCalcium", "UFAvDailyMethane", "UFAvDailyDioxide",
               "WastedAvDailyCarbon", "WastedAvDailyCalcium", "WastedAvDailyMethane", "WastedAvDailyDioxide"});
}

// The twelve amino-acid to energy ratios of diets and diet specifications.
Fields RatioFields(bool dietspOrder) {
  if (dietspOrder)
    return Nums({"AV_HISDE", "AV_ILEDE", "AV_LEUDE", "AV_LYSDE", "AV_METDE", "AV_METCYSDE", "AV_NITDE",
                 "AV_PHETYRDE", "AV_PHEDE", "AV_THRDE", "AV_TRPDE", "AV_VALDE"});
  return Nums({"AV_HISDE", "AV_ILEDE", "AV_LEUDE", "AV_LYSDE", "AV_METCYSDE", "AV_METDE", "AV_NITDE",
               "AV_PHETYRDE", "AV_PHEDE", "AV_THRDE", "AV_TRPDE", "AV_VALDE"});
}

void AddDataSetTables(std::vector<TableDef>& out) {
  out.push_back({"dataset", kPxw,
                 Fields{Long("CltNum"), Alpha("DATASET", 10, Required), AutoInc("DSNum"), Alpha("Description", 80),
                        Stamp("LastEditedStamp"), Stamp("LastRunStamp"), Alpha("SourceDataSet", 10),
                        Alpha("SourceClient", 10), Alpha("SourceDirectory", 20), Stamp("DateTimeCreated"),
                        Num("OUTFRQ"), Alpha("OutputFreqUnits", 10), Alpha("TransferDataToTarvix", 3),
                        Num("BPDEPOS"), Num("SBDEPOS"), Alpha("NSTDOUT", 1), Short("OUTFRENSTD"),
                        Short("MAXARRAY"), Alpha("SELLBY", 3)} +
                     Range("SALE", 1, 14, NumOf) +
                     Fields{Alpha("SIMCLIMAT", 3), Date("STARTDATE"), Alpha("HEMISPHERE", 5), Short("LATITUDE"),
                            Alpha("GHOUSOPT", 10), Short("BATCHINT"), Long("BATCHSIZE"), Num("BPPcntSatisfied"),
                            Alpha("UseVentilators", 1), Alpha("UseLights", 1), Num("VentTempOn"),
                            Num("VentWindSpeed"), Num("MinVentWindSpeed"), Num("LightsOn"), Num("LightsOff"),
                            Alpha("SimAntiNut", 3), Alpha("SimAntiNutSatUnsat", 3), Alpha("SimAntiNutTannin", 3),
                            Alpha("SimAntiNutTIA", 3)},
                 {Primary("CltNum;DATASET"), Unique("DSNumNdx", "DSNum", CaseInsensitive),
                  Secondary("ListDataSetsAcrossClients", "DATASET;CltNum", CaseInsensitive)}});

  out.push_back({"pig", kPxw,
                 Fields{Long("DSNum"), AutoInc("PigNum"), Alpha("PigSex", 10), Long("GenotypeNum"), Short("STRTAGE"),
                        Num("StartFat"), Num("STRTWEIGHT"), Num("STRTVAL"), Alpha("Reproduce", 3),
                        Short("STRTPARITY"), Alpha("ReprodStatus", 15), Short("STRTSTAGE"), Alpha("PgltSex", 12),
                        Short("ENDPARITY"), Alpha("KGorP2", 10), Alpha("SINGLEorALL", 10), Short("AGEWEAN"),
                        Short("AGEFIRSTM"), Alpha("GrowthHormone", 3), Alpha("GHAgeorWeight", 10), Num("GHStart"),
                        Num("GHFinish"), Num("GHEFFEC"), Num("VarCost"), Alpha("CHGENANS", 1),
                        Long("CHGenotypeNum"), Long("CHGENDAYS"), Long("CHGENEND"), Alpha("PayLeanOn", 1),
                        Alpha("PayleanAgeOrWeight", 1), Num("PayleanEffec"), Num("PayleanDoseAt1"),
                        Num("PayleanDoseAmount1"), Num("PayleanDoseAt2"), Num("PayleanDoseAmount2"),
                        Num("PayleanDoseAt3"), Num("PayleanDoseAmount3")},
                 {Primary("DSNum")}});

  out.push_back({"gfeed", kPxw,
                 Fields{Long("DSNUM"), Num("DietNr"), AutoInc("FNum"), Alpha("Ageorwgt", 10), Num("Start"),
                        Alpha("DIETCODE", 10), Long("PXDietNum"), Num("FEEDWASTE"), Num("GLIMFACTOR"),
                        Num("Amount"), Alpha("INTOPT", 10, Required), Num("ADDKG"), Num("STOPKG"), Num("Every")},
                 {Primary("DSNUM;DietNr")}});

  out.push_back({"bfeed", kPxw,
                 Fields{Alpha("Ageorwgt", 10), Long("DSNUM"), Short("Parity"), Num("Start"), Num("DietNr"),
                        AutoInc("FNum"), Alpha("DIETCODE", 10), Num("FEEDWASTE"), Num("GLIMFACTOR"), Num("Every"),
                        Num("Amount"), Alpha("INTOPT", 10), Num("ADDKG"), Num("STOPKG"), Long("PXDietNum")},
                 {Primary("DSNUM;Parity;DietNr")}});

  out.push_back({"ghouse", kPxw, PenFields() + Fields{Alpha("LastWeanerPen", 1)}, {Primary("DSNum;PENNNUMBER")}});
  out.push_back({"gclimate", kPxw, PenClimateFields(), {Primary("DSNum;HNum;CLIMATEREC")}});
  out.push_back({"bhouse", kPxw, PenFields(), {Primary("DSNum;PENNNUMBER")}});
  out.push_back({"bclimate", kPxw, PenClimateFields() + Fields{Alpha("ChangeEnvAtRepState", 15)},
                 {Primary("DSNum;HNum;CLIMATEREC")}});

  // Rows are read in the order they were added, so the running number completes the key.
  out.push_back({"alternativebuyers", kPxw,
                 Fields{Long("DSNum"), AutoInc("AltBuyerNum"), Long("BuyerNum"), Num("CARCYIELD"), Num("MARKCOST"),
                        Num("UP2SLA"), Num("UP2SLB")},
                 {Primary("DSNum;AltBuyerNum")}});

  out.push_back({"sowreprod", kPxw,
                 Fields{Long("DSNum"), Short("PARITY")} +
                     Nums({"BWEIGHT", "MPROD", "WMINTERV", "RETURNS", "LITTERSIZE", "MORTSTB", "MORTLIVE"}) +
                     Fields{Short("WAGE")},
                 {Primary("DSNum;PARITY")}});

  // The pen climate rows of a data set; no screen or reader names further fields.
  out.push_back({"phouseclimate", kPxw, Fields{Long("DSNum"), AutoInc("PHNum")}, {Primary("DSNum;PHNum")}});

  // HistNr orders the rows; the auto-increment keeps the key unique even for equal order numbers.
  out.push_back({"diseasehistory", kPxw,
                 Fields{Long("DSNUM"), Num("HistNr"), Alpha("Mode", 10, Required), Long("DiseaseNum", Required),
                        Num("Severity", Required), Alpha("AgeorWeightInfect", 10, Required),
                        Num("InfectAt", Required), Logical("Treat"), Long("TreatNum"), Alpha("AgeOrWeightTreat", 10),
                        Num("TreatAt"), Num("TreatBenefit"), AutoInc("HNum")},
                 {Primary("DSNUM;HistNr;HNum")}});
}

void AddReferenceListTables(std::vector<TableDef>& out) {
  out.push_back({"climlist", kPxw,
                 Fields{Alpha("ClimName", 10), AutoInc("ClimateRecNum"), Alpha("ClimDescr", 75)},
                 {Primary("ClimName"), Unique("ClimateRecNumNdx", "ClimateRecNum")}});

  // One record per climate, date and hour.
  out.push_back({"climaterec", kPxw,
                 Fields{Long("ClimateRecNum"), AutoInc("Id"), Date("Date"), Short("Hour"), Num("Temperature"),
                        Num("Wind"), Num("Humidity")},
                 {Primary("ClimateRecNum;Date;Hour"), Unique("IdNdx", "Id")}});

  out.push_back({"buyer", kPxw,
                 Fields{Alpha("BUYCODE", 30), AutoInc("BuyerNum"), Alpha("BUYNAME", 65), Short("FATCLASSES"),
                        Num("CARCYIELD"), Alpha("TYPESCHED", 2), Num("BASEPRICE")},
                 {Primary("BUYCODE"), Unique("BuyerNumNdx", "BuyerNum")}});

  out.push_back({"buyerschedule", kPxw,
                 Fields{Long("BuyerNum"), Num("WEIGHTLIM", Required)} + Range("FC", 1, 12, NumOf) +
                     Range("MULTI", 1, 12, NumOf) + Range("ADD", 1, 12, NumOf),
                 {Primary("BuyerNum;WEIGHTLIM")}});

  out.push_back({"typesched", kPxw, Fields{Alpha("Type", 2), Alpha("Description", 60)}, {Primary("Type")}});

  out.push_back({"genotype", kPxw,
                 Fields{Alpha("Code", 15), AutoInc("GenotypeNum"), Alpha("Descrip", 80), Long("ParentGenotypeNum"),
                        Alpha("TuneType", 10), Logical("BIsLocked")},
                 {Primary("Code"), Unique("GenotypeNumNdx", "GenotypeNum", CaseInsensitive)}});

  // BackOrder lists a genotype's rows M, F, C: the male row, which carries shared factors, first.
  out.push_back({"genotypefactors", kPxw,
                 Fields{Long("GenotypeNum"), Alpha("Sex", 10)} +
                     Nums({"PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "P2VARF", "FIF", "Activity",
                           "WeightVarnFactor"}),
                 {Primary("GenotypeNum;Sex"), Secondary("BackOrder", "GenotypeNum;Sex", Descending)}});
}

void AddOptimiserDataTables(std::vector<TableDef>& out) {
  const char* const wasteEndings[] = {"DryMat", "Nit",     "Phos",  "Sod",     "Mg",
                                      "Pot",    "Carbon", "Methane", "Dioxide", "Water", "Calcium"};
  Fields effluent{};
  for (const char* prefix : {"EfflRegCost", "EfflDispCost", "EfflRevenue"})
    for (const char* e : wasteEndings) effluent += Fields{Num(std::string(prefix) + e)};
  effluent += Fields{Num("EfflTreatmentCostDryMat")};

  out.push_back(
      {"piggery", kPxw,
       Fields{Long("Cltnum"), Alpha("Code", 10), AutoInc("TVNum"), Alpha("Desc", 60),
              Alpha("HousingDepreciationMethod", 50), Long("GrowCatLim"), Long("GrowCatGSel"), Num("Lpspy"),
              Num("Lszba"), Num("Lszw"), Long("Agepw"), Long("Occpfp"), Num("Sd100y"), Num("Sc100y"),
              Num("Dwculls"), Num("Pfculls"), Num("Agemate"), Long("Lwgsel"), Num("Crepg"), Num("Cgsel"),
              Num("Nb100s"), Num("Abcull"), Num("Crepb"), Num("Pcullb"), Num("Fapdsow"), Num("Flargilts"),
              Num("Abpen"), Alpha("ExcessDrySowsInPens", 3), Num("Labreq")} +
           Nums({"AvfdcnsGilt", "AvfdcnsDrySow", "AvFdcnsLacSow", "AvfdcnsBoar", "AvcstfdGilt", "AvcstfdDrySow",
                 "AvcstfdLacSow", "AvcstfdBoar", "Hscostls", "Hslifels", "Hscostss", "Hslifess", "Hscostds",
                 "Hslifeds", "Hscostb", "Hslifeb", "Hscostg", "Hslifeg", "Hscostw", "Hslifew", "Hscostgr",
                 "Hslifegr", "Hscostgf", "Hslifegf", "Maxcaptl"}) +
           Fields{Long("Minherdsize"), Long("Maxherdsize"), Long("Totnfarpen"), Long("Maxsowstalls"), Num("Oolabav"),
                  Alpha("UsePermLab", 3), Num("Weanerflarav"), Num("Otherflarav")} +
           Nums({"Vetcosts", "Vcls", "Vcds", "Vcb", "Vcp", "Vcw", "Vcg", "Oospd", "Cclab", "Ovarcosts", "Oheadcosts"}) +
           Fields{Stamp("Datelast")} + effluent,
       {Primary("Cltnum;Code"), Secondary("by tvnum", "TVNum")}});

  out.push_back({"grower", kPxw,
                 Fields{Long("TVNum"), Alpha("Code", 10), AutoInc("GRNum"), Alpha("Desc", 60), Stamp("LastRunStamp"),
                        Num("Pigltfdcons"), Num("Pigltfdcst"), Long("Presalwt"), Alpha("Saleconstrainttype", 20),
                        Long("Salconbuyer"), Long("Dwsalcon"), Num("Dwclim"), Long("Nfsalcon"),
                        Long("Postweangroups"), Long("Cds"), Alpha("Sex", 15), Num("Lwclim"), Num("Minswdw"),
                        Num("Salintdw"), Num("GrowerPC")} +
                     AlphaRange("Buyer", 1, 3, 30) + Range("Mcpps", 1, 3, NumOf),
                 {Primary("TVNum;Code;GRNum")}});

  out.push_back({"sales", kPxw,
                 Fields{Long("GrNum"), Long("Aegp"), AutoInc("SaleNum"), Num("Lwsale"), Num("Actsdw")} +
                     Range("CarcPriceBuyer", 1, 3, NumOf) +
                     Fields{Num("cd100gp"), Alpha("EligibleSale", 3), Num("Flspcon"), Num("Flspedt"), Num("Flspeds"),
                            Num("Afcgrow"), Num("Acfgrow")} +
                     ExcretionFields(true),
                 {Primary("GrNum;Aegp;SaleNum")}});

  out.push_back({"wastem", kPxw,
                 Fields{Long("Cltnum")} + Nums({"NonPigWaterUse", "WaterN", "WaterP", "WaterK", "WaterNa", "WaterMg",
                                                "WaterCarbon", "WaterDioxide", "WaterMethane", "WaterCalcium"}),
                 {Primary("Cltnum")}});

  out.push_back({"wastedetail", kPxw,
                 Fields{Long("CltNum"), Alpha("AnimalType", 20), Alpha("AnimalDescrip", 30)} +
                     Nums({"NitrogenW", "PhosphorousW", "PotassiumW", "SodiumW", "DryMatterW", "WaterW",
                           "NitrogenUF", "PhosphorousUF", "PotassiumUF", "SodiumUF", "DryMatterUF", "WaterUF",
                           "MagnesiumUF", "CarbonUF", "CalciumUF", "MethaneUF", "DioxideUF", "MagnesiumW", "CarbonW",
                           "CalciumW", "MethaneW", "DioxideW"}),
                 {Primary("CltNum;AnimalType")}});

  out.push_back({"tarvixtrf", kPxw,
                 Fields{Long("Simnum")} +
                     Nums({"Lwt", "Aged", "Flspcon", "Flspedt", "Flspeds", "Avtotalfcperday", "Avfc", "Dresswt1",
                           "Dresswt2", "Dresswt3", "Carcprice1", "Carcprice2", "Carcprice3"}) +
                     Fields{AutoInc("Tvtrfrecnum")} + ExcretionFields(false),
                 {Primary("Simnum;Tvtrfrecnum")}});
}

void AddRunTables(std::vector<TableDef>& out) {
  out.push_back({"simulations", kPxw, RunSummaryFields(AutoInc("Simnum"), true),
                 {Primary("DSNum;Simnum"), Secondary("ByLastRunStampDesc", "LastRunStamp", Descending | CaseInsensitive),
                  Secondary("bysimnum descending", "Simnum", Descending | CaseInsensitive),
                  Secondary("bylastrunstamp", "LastRunStamp", CaseInsensitive),
                  Secondary("bysimnum", "Simnum", CaseInsensitive)}});
  out.push_back({"currsimulation", kPxw, RunSummaryFields(Long("SimNum"), false), {}});

  out.push_back({"runs", kPxw,
                 Fields{Long("Simnum"), AutoInc("Runnum"), Short("RunType"), Alpha("Tag", 80), Short("Row1"),
                        Num("Lwt1"), Alpha("Diet1", 20), Alpha("Pen1", 20), Short("Row2"), Num("Lwt2"),
                        Alpha("Diet2", 20), Alpha("Pen2", 20), Alpha("BestDiet", 20), Alpha("AnimalType", 10),
                        Short("Parity1"), Alpha("Status1", 10), Short("Stage1"), Short("Stage2")},
                 {Primary("Simnum;Runnum"), Secondary("ByParityRows", "Simnum;Parity1;Row1;Row2;Runnum")}});

  out.push_back({"errors", kPxw, Fields{Long("SIMNUM"), AutoInc("ERRNUM"), Alpha("ErrorText", 100)},
                 {Primary("SIMNUM;ERRNUM")}});

  // A simulation is listed once: a repeated SimNum is a key violation.
  out.push_back({"Compare", kPxw, Fields{Long("SimNum", Required), AutoInc("CompareNum"), Logical("NewSimFlag")},
                 {Primary("SimNum"), Unique("CompareNumNdx", "CompareNum")}});
  out.push_back({"tvxcompare", kPxw, Fields{Long("SimNum", Required), AutoInc("CompareNum")},
                 {Primary("SimNum"), Unique("CompareNumNdx", "CompareNum")}});

  out.push_back({"graph", kPxw,
                 Fields{Alpha("Description", 100), Blob("Chart")} + Range("CompareNum", 1, 10, ShortOf) +
                     Fields{Logical("Automatic")},
                 {Primary("Description")}});
  out.push_back({"Series", kPxw,
                 Fields{AutoInc("SeriesNum"), Long("CompareNum"), Alpha("TableName", 20), Alpha("XField", 20),
                        Alpha("YField", 20), Alpha("Title", 60), Alpha("Style", 10)},
                 {Primary("SeriesNum"), Secondary("ByCompNumDesc", "CompareNum", Descending | CaseInsensitive)}});
  out.push_back({"tvxgraph", kPxw, Fields{Alpha("Description", 100), Blob("Chart"), Logical("Automatic")},
                 {Primary("Description")}});
}

void AddOptimiserRunTables(std::vector<TableDef>& out) {
  out.push_back(
      {"tvruns", kPxw,
       Fields{Long("TVNum"), AutoInc("Simnum"), Alpha("ClientCode", 15), Alpha("Code", 15), Alpha("Desc", 60),
              Stamp("DateLast"), Logical("NotNoFemales")} +
           Nums({"AgeAtWeaning", "AgeWeaners", "MinHerdSize", "TotNetRev", "TotNetRevPerSow", "TotNetRevPer100Capital",
                 "TotNetRevPerPigSold", "MaxProfit", "TotNetRevPerkg", "Cap", "SurpCap", "CapinPigs"}) +
           Fields{Long("BrdSows")} +
           Nums({"CapBrdSows", "SupBrdSows", "SurpToMinSows", "DrySowStalls", "CapDrySowStalls", "SurpDrySowStalls",
                 "FarrPens", "CapFarrPens", "SurpFarrPens", "PermLabour", "SurpPermLabour", "CasLabour",
                 "WeanerFloorArea", "CapWeanerFloorArea", "SurpWeanerFloorArea", "OtherFloorArea", "CapOtherFloorArea",
                 "SurpOtherFloorArea", "BrdBoars", "ReplGilts", "HomeGrownGilts", "ReplGiltsonHand", "DrySowsinPens",
                 "GrowersOnHand", "MRCapital", "MRBrdSow", "MRDrySowStall", "MRFarrPen", "MRWeanerFloorArea",
                 "MROtherFloorArea", "MRPermLabour", "RGMaxBuyPrice", "RGNumBought", "RGLowBnd", "RGUpBnd", "MaleADG",
                 "FemaleADG", "TotalSold", "PigsPerSowPerYear", "GrowerFCR", "HerdFCR", "INSoldCS",
                 "IGrossPricePerPigCS", "IAnnualCS", "IPerSowCS", "IAgeAtSaleCS", "IWeightSoldCS", "INSoldCB",
                 "IGrossPricePerPigCB", "IAnnualCB", "IPerSowCB", "IAgeAtSaleCB", "IWeightSoldCB", "ITotMSold",
                 "ITotFSold", "ITotal", "ITotalPerSow", "ITotalPer100Capital", "ITotalPerPigSold", "ITotalSold",
                 "ITotalWeightSold", "ITotalPerkg", "LSowFU", "LSowFC", "LSowFCPS", "GiltsDSowBreedBoarFU",
                 "GiltsDSowBreedBoarFC", "GiltsDSowBreedBoarFCPS", "FeedUsedSum", "FeedCostSum",
                 "FeedCostSumPer100Captl", "FeedCostSumPerPigSold", "FeedCostSumPerSow", "FeedCostSumPerkg",
                 "NWasteAmountSum", "NWasteCostSum", "NWasteCostSumPer100Captl", "NWasteCostSumPerPigSold",
                 "NWasteCostSumPerSow", "NWasteCostSumPerkg", "CSTPurchaseGilts", "CSTPurchaseGiltsPerSow",
                 "CSTSelectGilts", "CSTSelectGiltsPerSow", "CSTPurchaseBoars", "CSTPurchaseBoarsPerSow",
                 "CSTVeterinary", "CSTVeterinaryPerSow", "CSTMarketing", "CSTMarketingPerSow", "CSTOtherVariable",
                 "CSTOtherVariablePerSow", "CSTOwnManLabour", "CSTOwnManLabourPerSow", "CSTCasLabour",
                 "CSTCasLabourPerSow", "CSTDeprec", "CSTDeprecPerSow", "CSTOtherOverhead", "CSTOtherOverheadPerSow",
                 "CSTCostSum", "CSTCostSumPer100Captl", "CSTCostSumPerPigSold", "CSTCostSumPerSow", "CSTCostSumPerkg",
                 "DSowVetCosts", "LSowVetCosts", "BoarVetCosts", "DMTonnesAnnum", "NTonnesAnnum", "NCostAnnum",
                 "PTonnesAnnum", "NaTonnesAnnum", "KTonnesAnnum", "TotalWasteTonnesAnnum", "MgTonnesAnnum",
                 "DMCostAnnum", "PCostAnnum", "NaCostAnnum", "KCostAnnum", "MgCostAnnum", "TotalWasteCostAnnum",
                 "DMTreatmentCostAnnum", "DMDisposalCostAnnum", "DMRegCostAnnum", "PRegCostAnnum", "NaRegCostAnnum",
                 "KRegCostAnnum", "MgRegCostAnnum", "TotalRegCostAnnum", "DMWasteRevenueAnnum", "PWasteRevenueAnnum",
                 "NaWasteRevenueAnnum", "KWasteRevenueAnnum", "MgWasteRevenueAnnum", "TotalWasteRevenueAnnum",
                 "NRegCostAnnum", "NWasteRevenueAnnum", "TotalJustWasteCostAnnum", "CarbonTonnesAnnum",
                 "DioxideTonnesAnnum", "CalciumTonnesAnnum", "MethaneTonnesAnnum", "WaterTonnesAnnum", "CarbonCostAnnum",
                 "DioxideCostAnnum", "CalciumCostAnnum", "MethaneCostAnnum", "WaterCostAnnum", "CarbonRegCostAnnum",
                 "DioxideRegCostAnnum", "CalciumRegCostAnnum", "MethaneRegCostAnnum", "WaterRegCostAnnum",
                 "CarbonWasteRevenueAnnum", "DioxideWasteRevenueAnnum", "CalciumWasteRevenueAnnum",
                 "MethaneWasteRevenueAnnum", "WaterWasteRevenueAnnum"}),
       {Primary("Simnum")}});

  out.push_back({"rgrower", kPxw,
                 Fields{Long("Simnum"), AutoInc("GRNum"), Alpha("Code", 10), Logical("ValidGroup"), Alpha("Sex", 10)} +
                     Nums({"AgeWeaners", "AgeGrowers", "WeanersFC", "WeanersFU", "WeanersFCPS", "GrowersFC",
                           "GrowerFU", "GrowersFCPS", "FinishersFC", "FinishersFU", "FinishersFCPS", "NWasteCost",
                           "NWasteAmount", "NWasteCostPS", "WeanerVetCosts", "GrowerVetCosts", "FinisherVetsCosts"}),
                 {Primary("Simnum;GRNum")}});
  out.push_back({"rbuyers", kPxw,
                 Fields{Long("Simnum"), Long("GRNum"), AutoInc("BuyNum"), Alpha("Buyer", 30), Num("MCPPS")},
                 {Primary("Simnum;GRNum;BuyNum")}});
  out.push_back({"rsalestobuyer", kPxw,
                 Fields{Long("Simnum"), Long("GrNum"), Long("BuyNum"), AutoInc("SaleBuyerNum"), Logical("SalesEligible")} +
                     Nums({"SaleWeight", "SMSPresentNetPrice", "SMSMinPriceIncrease", "SMSSalesAtMinPrice",
                           "SMSMinStabPrice", "SMSMaxStabPrice"}) +
                     Fields{Logical("SMSIncludedGroup")} +
                     Nums({"INSold", "IGrossPricePerPig", "IAnnual", "IPerSow", "IAgeAtSale", "IWeightSold"}),
                 {Primary("Simnum;GrNum;BuyNum;SaleBuyerNum")}});

  // Kept in the order the assets were entered.
  out.push_back({"feas", kPxw,
                 Fields{Alpha("AssetCode", 20), Num("Capital"), Num("Equity"), Num("Loan"), Num("InterestRate"),
                        Long("Term"), Long("Repayments"), Alpha("LoanType", 30), AutoInc("FeasRec")},
                 {Primary("FeasRec")}});

  out.push_back(
      {"tvrunses", kPxw,
       Fields{Long("TVNum"), AutoInc("Simnum"), Alpha("ClientCode", 15), Alpha("Code", 15), Alpha("Desc", 60),
              Stamp("DateLast"), Num("MinHerdSize"), Num("Occpfp"), Alpha("ExcessDrySowsinPens", 3), Num("AgePW"),
              Logical("Restrictions"), Logical("All_Eligible"), Num("CostReplGilts")} +
           Nums({"TotNetRev", "TotNetRevPerSow", "TotNetRevPer100Capital", "Cap", "SurpCap"}) + Fields{Long("BrdSows")} +
           Nums({"DrySowStalls", "SurpDrySowStalls", "FarrPens", "CapFarrPens", "SurpFarrPens", "PermLabour",
                 "SurpPermLabour", "CasLabour", "WeanerFloorArea", "SurpWeanerFloorArea", "OtherFloorArea",
                 "SurpOtherFloorArea", "BrdBoars", "ReplGilts", "HomeGrownGilts", "ReplGiltsonHand", "GrowersOnHand",
                 "MRCapital", "MRBrdSow", "MRDrySowStall", "MRFarrPen", "MRWeanerFloorArea", "MROtherFloorArea",
                 "MRPermLabour", "RGMaxBuyPrice", "RGNumBought", "RGLowBnd", "RGUpBnd", "PigsPerSowPerYear",
                 "GrowerFCR", "HerdFCR", "ITotMSold", "ITotFSold", "ITotalPer100Captl", "ITotal", "FeedCostSum",
                 "FeedCostSumPer100Captl", "CSTDeprec", "CSTOtherOverhead", "SurpBrdSows", "CSTCostSum"}),
       {Primary("Simnum")}});
  out.push_back({"rgroweres", kPxw,
                 Fields{Long("Simnum"), AutoInc("GRNum"), Alpha("Code", 10), Logical("ValidGroup"), Alpha("Sex", 10),
                        Num("GrowerPC"), Num("Aegp")},
                 {Primary("Simnum;GRNum")}});
  out.push_back({"rbuyerses", kPxw,
                 Fields{Long("Simnum"), Long("GRNum"), AutoInc("BuyNum"), Alpha("Buyer", 30), Num("MCPPS"),
                        Logical("ValidBuyer")},
                 {Primary("Simnum;GRNum;BuyNum")}});
  out.push_back({"MarketStrategyES", kPxw,
                 Fields{Long("Simnum"), Long("GrNum"), Long("BuyNum"), AutoInc("SaleBuyerNum"), Alpha("Sex", 10)} +
                     Nums({"SaleWeight", "SMSPresentNetPrice", "SMSMinStabPrice", "SMSMaxStabPrice", "INSold"}) +
                     Fields{Alpha("Group", 15), Alpha("Buyer", 25)},
                 {Primary("Simnum;GrNum;BuyNum;SaleBuyerNum")}});
  out.push_back({"StabilityES", kPxw,
                 Fields{Long("Simnum"), Long("GrNum"), Long("BuyNum"), AutoInc("SaleBuyerNum"), Logical("SalesEligible")} +
                     Nums({"SaleWeight", "SMSPresentNetPrice", "SMSMinPriceIncrease", "SMSSalesAtMinPrice"}) +
                     Fields{Alpha("Group", 15), Alpha("Buyer", 25)},
                 {Primary("Simnum;GrNum;BuyNum;SaleBuyerNum")}});
}

void AddExpertTables(std::vector<TableDef>& out) {
  out.push_back({"TarvixExpert", kPxw,
                 Fields{Money("TotNetRevObs"), Money("TotNetRevTol"), Money("TotIncObs"), Money("TotIncTol"),
                        Money("TotFeedCObs"), Money("TotFeedCTol"), Money("TotOtherCObs"), Money("TotOtherCTol")} +
                     Fields{Long("SoldMaleObs"), Long("SoldMaleTol"), Long("SoldFemObs"), Long("SoldFemTol"),
                            Long("OnHandGrObs"), Long("OnHandGrTol"), Long("OnHandSowObs"), Long("OnHandSowTol"),
                            Long("OnHandGltObs"), Long("OnHandGltTol"), Long("OnHandBoarObs"), Long("OnHandBoarTol"),
                            Alpha("TypeOfFacility", 1), Short("MinProportion"), Short("MinRange"),
                            Logical("Observation")},
                 {}});
  out.push_back({"GrowerExpert", kPxw,
                 Nums({"NSaleWeight", "LWObserv", "LWToler", "P2Observ", "P2Toler", "FCRObserv", "FCRToler"}) +
                     Fields{Short("BuyNum"), Short("Grades"), Short("GradesPerc"), Num("MidSumT"), Num("MidWinT"),
                            Logical("Observation")},
                 {}});
  out.push_back({"SowExpert", kPxw,
                 Fields{Short("Parity")} +
                     Nums({"Wt_mating", "Wt_mating_tol", "Wt_after_birth", "Wt_after_birth_tol", "Wt_after_wean",
                           "Wt_after_wean_tol", "Far_int", "Far_int_tol", "Ls_tot", "Ls_tot_tol", "Ls_alive",
                           "Ls_alive_tol", "Ls_wean", "Ls_wean_tol", "Wt_birth", "Wt_birth_tol", "Wt_wean",
                           "Wt_wean_tol", "Cum_intake", "Cum_intake_tol"}) +
                     Fields{Alpha("Criterion", 7)} +
                     Nums({"Max_temp_dry_sow", "Min_temp_dry_sow", "Max_temp_far", "Min_temp_far"}) +
                     Fields{Logical("Observation")},
                 {Primary("Parity")}});
  out.push_back({"lastprofgro", kPxw,
                 Fields{Alpha("Dataset", 10), Long("Simnum"), Alpha("ClientCode", 10), Stamp("LastRunStamp"),
                        Alpha("Housing", 10), Num("Prof_plac"), Num("Prof_msq"), Alpha("Buyer", 15), Num("SaleWeight")},
                 {}});
  out.push_back({"lastprofsow", kPxw,
                 Fields{Long("Simnum"), Short("Parity"), Alpha("Dataset", 10), Alpha("ClientCode", 10),
                        Stamp("LastRunStamp"), Num("Productivity")},
                 {}});
  out.push_back({"lastproftvx", kPxw,
                 Fields{Long("SimNum"), Alpha("Dataset", 10), Alpha("ClientCode", 10), Stamp("LastRunStamp"),
                        Num("TotNetRev"), Num("TotNetRevPer100Capital")},
                 {}});
  out.push_back({"signifconstraint", kPxw,
                 Fields{Num("Ppn"), AutoInc("ConstrNum"), Alpha("Text", 20), Num("Level"), Alpha("Response", 20),
                        Num("Constraint_ratio")},
                 {Primary("ConstrNum"), Secondary("ppndescending", "Ppn", Descending)}});
  out.push_back({"esoutput", kPxw,
                 Fields{AutoInc("RtNum"), Long("Sidra1SimNum"), Memo("GroObserves"), Memo("GroRecommend"),
                        Memo("GroPrecision"), Memo("SowObserves"), Memo("SowRecommend"), Memo("SowPrecision"),
                        Long("TvxSimnum"), Memo("TvxObserves"), Memo("TvxRecommend"), Memo("TvxPrecision")},
                 {Primary("RtNum")}});
}

void AddDietTables(std::vector<TableDef>& out) {
  // Every model nutrient has a field here, named by the nutrient's code with blanks made "_" and
  // ":" and "+" removed; the first block is the order the NC import writes.
  out.push_back({"PXDIETS", kPxw,
                 Fields{Alpha("DietCode", 15), Alpha("DietDescription", 80), Alpha("GroupCode", 10),
                        Alpha("PlantName", 40), Num("Tonnes"), Alpha("PlantDir", 60), Date("DateRead"), Num("Cost")} +
                     Nums({"DE", "FAT", "ND_FIBRE", "PROTEIN", "APHOS", "APHOSNPHY", "AV_ALA", "AV_ARG", "AV_ASP",
                           "AV_GLU", "AV_GLY", "AV_PRO", "AV_SER", "AV_HIS", "AV_ILE", "AV_LEU", "AV_LYS", "AV_MET",
                           "AV_PHE", "AV_THR", "AV_TRP", "AV_VAL", "AV_METCYS", "AV_PHETYR", "AV_NIT"}) +
                     RatioFields(false) +
                     Nums({"DRYMATTER", "PHOS", "SODIUM", "PHOPHYTATE", "PHYTATE", "PHYTASE", "Batch"}) +
                     Fields{Alpha("ExtRef", 20), Alpha("FMOrigin", 20), Date("DateCreatedInNC"), Alpha("Source", 10),
                            AutoInc("PXDietNum")} +
                     Nums({"CALCIUM", "MAGNESIUM", "POTASSIUM", "AV_TYR", "AV_CYS", "SATUSRAT", "TANNINS",
                           "TRYPINHACT", "MAXEFFPHYTASE", "UNSATFAT"}),
                 {Primary("PXDietNum"), Unique("byPXdietNum", "PXDietNum"), Secondary("byDiet", "DietCode", CaseInsensitive)}});

  out.push_back({"dietsp", kPxw,
                 Fields{AutoInc("DietSpecNum"), Alpha("NewDietCode", 20), Alpha("Description", 30),
                        Alpha("PerformanceLevel", 10), Alpha("Class", 20), Num("Weight"), Num("WtFound"), Long("Age"),
                        Long("Parity"), Alpha("BaseDietSpec", 20), Num("DE")} +
                     RatioFields(true) +
                     Nums({"Phosphorous", "Potassium", "Magnesium", "Sodium", "APHOS", "phytaseeffic", "PHYTASE"}),
                 {Primary("DietSpecNum")}});

  // The feeding pages' pick list of the client's formulated diets, rebuilt on demand.
  out.push_back({"DietSpec", kPxw,
                 Fields{Alpha("DietCode", 15, Required), Alpha("DietName", 40), Money("Cost"), Alpha("Unit", 4)},
                 {Primary("DietCode")}});
  out.push_back({"dietexplist", kPxw,
                 Fields{Alpha("DietCode", 15), Alpha("Source", 10), Alpha("ClientCode", 10), Alpha("Plant", 40)}, {}});
}

}  // namespace

void AddDataTables(std::vector<TableDef>& out) {
  AddDataSetTables(out);
  AddReferenceListTables(out);
  AddOptimiserDataTables(out);
  AddRunTables(out);
  AddOptimiserRunTables(out);
  AddExpertTables(out);
  AddDietTables(out);

  // One text column per unit class, holding the user's unit; the setup program adds a column for
  // every class it is given, so the shipped classes decide the first layout.
  Fields units{};
  for (const auto& c : UnitClasses()) units += Fields{Alpha(c.fieldName, 15)};
  out.push_back({"base_units_1", kPxw, units, {}});
}

void AddReportTables(std::vector<TableDef>& out) {
  const char* const r = Alias::pxwreports;
  out.push_back({"factor", r,
                 Fields{Long("simnum"), Long("rrnday"), AutoInc("recnum"), Long("parity"), Alpha("rptdat", 10),
                        Short("raged")} +
                     Nums({"cnwtfc", "lacfac", "wtcnfc", "misscn", "lsizeb", "sbirth", "pwmort"}) +
                     Fields{Long("wean"), Alpha("scoolp", 1), Alpha("scooll", 1), Alpha("floorp", 1),
                            Alpha("floorl", 1)},
                 {Primary("simnum;recnum")}});
  out.push_back({"pglded", r,
                 Fields{Long("simnum"), Long("rrnday"), Long("parity"), AutoInc("recnum"), Short("Raged"), Num("Lwt"),
                        Alpha("Reason", 30)},
                 {Primary("simnum;recnum")}});
  out.push_back({"g2wtp2matrix", r,
                 Fields{Long("Simnum"), Long("Rrnday"), Alpha("Buynam", 30), Num("Wtclwt"), Num("Dresswt")} +
                     Range("Wtp2_percent_", 1, 12, NumOf) +
                     Nums({"ProportionofSales", "Carcasep2_wt", "Leanmeatyield_wt", "Carcasevalueperkg_wt",
                           "Carcasevalueperpig_wt"}),
                 {Primary("Simnum;Rrnday;Buynam;Wtclwt")}});
}

}  // namespace database::detail

namespace database {

std::string PXDietFieldName(std::string_view nutrient) {
  std::string field;
  for (char c : nutrient) {
    if (c == ' ')
      field += '_';
    else if (c != ':' && c != '+')
      field += c;
  }
  return field;
}

}  // namespace database
