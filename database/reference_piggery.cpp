// The demonstration optimiser data sets of client DEMO: piggery DEMO (TVNum 1) with a female and a male
// grower group of six growth periods each, two buyers, and the client's excretion rows; piggery
// DEMORUNS (TVNum 2), the same herd with the grower groups TVXGILT and TVXCASTR attached from the runs
// of the growth-model data sets of those names. Values and sources: docs/reference-data.md.

#include <cmath>
#include <iterator>

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

// One growth period of the demo grower (the female group), per pig. Ages and weights at the period's
// end, feed offered as fed (kg a day) and its cost ($ per t, the demo diets' costs by weight band),
// nitrogen retained (g a day), then excretion in g a day by waste component (dry matter, N, P, K,
// Na, Mg, carbon, carbon dioxide, methane, water): urine and faeces, then wasted feed.
struct Period {
  int age;
  double lwt, feed, cost, nRetained;
  double uf[10], wasted[10];
  double carcass;        // dressed weight, kg
  double price1, price2;  // carcass price of the two buyers, $ per kg
  double deaths;          // per 100 pigs in the period
  const char* eligible;
};

const Period kFemale[] = {
    {69, 25.0, 0.639, 1100, 10.6, {93.8, 9.7, 2.2, 4.4, 1.2, 0.8, 42.2, 0, 4.1, 1240},
     {17.07, 0.63, 0.13, 0.16, 0.06, 0.03, 7.68, 0, 0, 2.11}, 17.5, 0, 0, 1.5, "No"},
    {102, 50.4, 1.583, 518.6, 20.7, {232.5, 22.1, 4.5, 9.0, 1.1, 2.1, 104.6, 0, 4.1, 3073.1},
     {41.01, 1.29, 0.25, 0.32, 0.07, 0.07, 18.45, 0, 0, 5.07}, 37.5, 3.40, 4.20, 0.6, "No"},
    {130, 75.1, 2.048, 478.8, 23.7, {300.9, 25.4, 5.4, 10.3, 1.3, 2.6, 135.4, 0, 4.1, 3977.4},
     {53.10, 1.47, 0.30, 0.37, 0.08, 0.09, 23.90, 0, 0, 6.56}, 56.3, 3.40, 4.10, 0.5, "Yes"},
    {148, 90.6, 2.317, 450.0, 22.5, {340.4, 26.1, 5.7, 10.5, 1.4, 2.8, 153.2, 0, 4.1, 4499.3},
     {60.07, 1.46, 0.30, 0.37, 0.08, 0.09, 27.03, 0, 0, 7.42}, 68.1, 3.60, 3.95, 0.4, "Yes"},
    {159, 100.2, 2.422, 450.0, 23.0, {355.8, 27.8, 6.1, 11.0, 1.5, 2.9, 160.1, 0, 4.1, 4703.2},
     {62.80, 1.52, 0.32, 0.39, 0.08, 0.10, 28.26, 0, 0, 7.76}, 75.4, 3.75, 3.70, 0.3, "Yes"},
    {171, 110.4, 2.486, 450.0, 22.3, {365.2, 29.8, 6.5, 11.4, 1.6, 3.0, 164.3, 0, 4.1, 4827.8},
     {64.47, 1.56, 0.33, 0.40, 0.09, 0.10, 29.01, 0, 0, 7.97}, 83.8, 4.05, 3.50, 0.3, "Yes"},
};

// The male group: each period after weaning 5 % shorter at the same feed a day, and 10 % more of the
// nitrogen eaten kept in the body (leaner growth), so less of it excreted.
Period Male(const Period& f, int previousFemaleAge, int previousMaleAge) {
  Period m = f;
  if (previousFemaleAge > 0)
    m.age = previousMaleAge + int(std::lround((f.age - previousFemaleAge) / 1.05));
  m.uf[1] = f.uf[1] - 0.1 * f.nRetained;
  m.nRetained = f.nRetained * 1.1;
  return m;
}

const std::vector<std::string> kSalesFields{
    "GrNum", "Aegp", "SaleNum", "Lwsale", "Actsdw", "CarcPriceBuyer1", "CarcPriceBuyer2", "CarcPriceBuyer3",
    "cd100gp", "EligibleSale", "Flspcon", "Flspedt", "Flspeds", "Afcgrow", "Acfgrow",
    "UFAvDailyDM", "UFAvDailyN", "UFAvDailyP", "UFAvDailyPotassium", "UFAvDailySodium", "UFAvDailyMg",
    "UFAvDailyCarbon", "UFAvDailyDioxide", "UFAvDailyMethane", "UFAvDailyWater",
    "WastedAvDailyDM", "WastedAvDailyN", "WastedAvDailyP", "WastedAvDailyPotassium", "WastedAvDailySodium",
    "WastedAvDailyMg", "WastedAvDailyCarbon", "WastedAvDailyDioxide", "WastedAvDailyMethane", "WastesAvDailyWater"};

std::vector<Cell> SalesRow(I grnum, I salenum, const Period& p) {
  // Floor space: the allowance k = 0.035 x weight^0.67 at the period's end, 10 % more for the empty
  // days of throughput, 0.05 m2 for the empty days of selling.
  const double space = std::round(0.035 * std::pow(p.lwt, 0.67) * 100) / 100;
  const double throughput = std::round(space * 10) / 100;
  std::vector<Cell> row{grnum,    I(p.age), salenum,  p.lwt,     p.carcass,     p.price1, p.price2, 0.0,
                        p.deaths, S(p.eligible), space, throughput, 0.05,         p.feed,   p.cost};
  for (double v : p.uf) row.push_back(v);
  for (double v : p.wasted) row.push_back(v);
  return row;
}

const std::vector<std::string> kGrowerFields{
    "TVNum", "Code", "GRNum", "Desc", "Pigltfdcons", "Pigltfdcst", "Presalwt", "Saleconstrainttype", "Salconbuyer",
    "Dwsalcon", "Dwclim", "Nfsalcon", "Postweangroups", "Cds", "Sex", "Lwclim", "Minswdw", "Salintdw", "GrowerPC",
    "Buyer1", "Buyer2", "Buyer3", "Mcpps1", "Mcpps2", "Mcpps3"};

std::vector<Cell> GrowerRow(I grnum, const char* code, const char* desc, const char* sex, const char* constraint,
                            I buyer, I saleGroup, I pigs) {
  // Weaners leave their pens at the first period's end weights (both groups share that period).
  const Period& weaners = kFemale[0];
  return {I(1), S(code), grnum, S(desc), 0.025, 1100.0, I(6), S(constraint), buyer, saleGroup, weaners.carcass, pigs,
          I(6), I(0), S(sex), weaners.lwt, 0.0, 0.0, 50.0, S("DEMO PROCESSOR"), S("LEAN PREMIUM"), S(""), 8.0, 10.0, 0.0};
}

// Excretion of breeding stock, g a day per animal, by the wastedetail.db fields (urine and faeces,
// then wasted feed).
const std::vector<std::string> kWasteFields{
    "CltNum",      "AnimalType", "AnimalDescrip", "DryMatterUF", "NitrogenUF", "PhosphorousUF", "PotassiumUF",
    "SodiumUF",    "MagnesiumUF", "CarbonUF",     "DioxideUF",   "MethaneUF",  "WaterUF",       "CalciumUF",
    "DryMatterW",  "NitrogenW",  "PhosphorousW", "PotassiumW",  "SodiumW",    "MagnesiumW",    "CarbonW",
    "DioxideW",    "MethaneW",   "WaterW",        "CalciumW"};

// One transfer row of a growth-model run (tarvixtrf.DB): age, live and dressed weight, the three
// buyers' carcase prices, floor space, feed offered and its cost, then excretion in g a day (urine
// and faeces, then wasted feed) of nitrogen, phosphorus, dry matter, water, sodium, potassium and
// magnesium.
struct TransferRow {
  double aged, lwt, dresswt, price[3], flsp[3], feed, cost, uf[7], wasted[7];
};

// A run's data set and transfer rows, as attaching the run reads them.
struct TransferRun {
  const char* code;
  const char* desc;
  const char* sex;  // the run's pig sex
  const char* buyer[3];
  double mcpps[3];
  std::vector<TransferRow> rows;
};

const TransferRun kTransferRuns[] = {
#include "database/reference_piggery_runs.inc"
};

// The deaths of the periods spread over their days in proportion to their length, from weaning.
std::vector<double> DeathsLinearByAge(const std::vector<TransferRow>& rows, double weaning, double total) {
  std::vector<double> deaths;
  if (rows.empty() || rows.back().aged == weaning) return deaths;
  const double rate = total / (rows.back().aged - weaning);
  double previous = weaning;
  for (const auto& r : rows) {
    deaths.push_back(std::round((r.aged - previous) * rate * 1e4) / 1e4);
    previous = r.aged;
  }
  return deaths;
}

// A sales row of an attached group: the first row marks the start of growth (weights and prices -1).
std::vector<Cell> AttachedSalesRow(I grnum, I salenum, const TransferRow& t, bool first, double deaths) {
  auto priceOrStart = [first](double v) { return first ? -1.0 : v; };
  std::vector<Cell> row{grnum,
                        I(std::lround(t.aged)),
                        salenum,
                        priceOrStart(t.lwt),
                        priceOrStart(t.dresswt),
                        priceOrStart(t.price[0]),
                        priceOrStart(t.price[1]),
                        priceOrStart(t.price[2]),
                        deaths,
                        S(first ? "-1." : "Yes"),
                        t.flsp[0],
                        t.flsp[1],
                        t.flsp[2],
                        t.feed,
                        t.cost};
  return row;
}

const std::vector<std::string> kAttachedSalesFields{
    "GrNum", "Aegp", "SaleNum", "Lwsale", "Actsdw", "CarcPriceBuyer1", "CarcPriceBuyer2", "CarcPriceBuyer3",
    "cd100gp", "EligibleSale", "Flspcon", "Flspedt", "Flspeds", "Afcgrow", "Acfgrow",
    "UFAvDailyN", "UFAvDailyP", "UFAvDailyDM", "UFAvDailyWater", "UFAvDailySodium", "UFAvDailyPotassium",
    "UFAvDailyMg", "WastedAvDailyN", "WastedAvDailyP", "WastedAvDailyDM", "WastesAvDailyWater",
    "WastedAvDailySodium", "WastedAvDailyPotassium", "WastedAvDailyMg"};

// The runs' weaning age, and the grower deaths from weaning to sale of the herd benchmark.
constexpr double kRunsWeaningAge = 24;
constexpr double kWeanToSaleDeaths = 3.5;

}  // namespace

void AddDemoPiggeryRows(std::vector<ReferenceTable>& out) {
  // Herd performance of the Australian benchmarking herds of 2017-18; costs and resources as
  // docs/reference-data.md gives them.
  const std::vector<std::string> piggeryFields{
      "Cltnum", "Code", "TVNum", "Desc", "HousingDepreciationMethod", "GrowCatLim", "GrowCatGSel", "Lpspy", "Lszba",
      "Lszw", "Agepw", "Occpfp", "Sd100y", "Sc100y", "Dwculls", "Pfculls", "Agemate", "Lwgsel", "Crepg", "Cgsel",
      "Nb100s", "Abcull", "Crepb", "Pcullb", "Fapdsow", "Flargilts", "Abpen", "ExcessDrySowsInPens", "Labreq",
      "AvfdcnsGilt", "AvfdcnsDrySow", "AvFdcnsLacSow", "AvfdcnsBoar", "AvcstfdGilt", "AvcstfdDrySow", "AvcstfdLacSow",
      "AvcstfdBoar", "Hscostls", "Hslifels", "Hscostss", "Hslifess", "Hscostds", "Hslifeds", "Hscostb", "Hslifeb",
      "Hscostg", "Hslifeg", "Hscostw", "Hslifew", "Hscostgr", "Hslifegr", "Hscostgf", "Hslifegf", "Maxcaptl",
      "Minherdsize", "Maxherdsize", "Totnfarpen", "Maxsowstalls", "Oolabav", "UsePermLab", "Weanerflarav",
      "Otherflarav", "Vetcosts", "Vcls", "Vcds", "Vcb", "Vcp", "Vcw", "Vcg", "Oospd", "Cclab", "Ovarcosts", "Oheadcosts",
      "Datelast", "EfflRegCostDryMat", "EfflRegCostNit", "EfflRegCostPhos", "EfflRevenueNit", "EfflRevenuePhos",
      "EfflRevenuePot", "EfflDispCostDryMat", "EfflTreatmentCostDryMat"};
  ReferenceTable piggery{Alias::pxwdata,
                 "piggery",
                 piggeryFields,
                 {{I(1), S("DEMO"), I(1), S("Demonstration piggery, 40 farrowing pens, to 110 kg"),
                   S("OnlyUsedFacilities"), I(3), I(1), 2.30, 12.0, 10.6, I(26), I(33), 8.0, 45.0, 180.0, 1.60, 31.0,
                   I(5), 550.0, 50.0, 4.0, 2.0, 1500.0, 300.0, 2.0, 1.5, 6.0, S("Yes"), 290.0, 2.6, 2.8, 6.5, 2.5,
                   450.0, 400.0, 540.0, 400.0, 6000.0, 20.0, 500.0, 15.0, 350.0, 20.0, 400.0, 20.0, 350.0, 20.0, 500.0,
                   15.0, 350.0, 20.0, 300.0, 20.0, 2500000.0, I(100), I(300), I(40), I(30), 460.0, S("Yes"), 260.0,
                   1600.0, 41000.0, 10.0, 10.0, 2.0, 18.0, 30.0, 30.0, 260.0, 240.0, 15000.0, 60000.0,
                   IsoDate{"2024-01-01T00:00:00"}, 0.0, 50.0, 50.0, 800.0, 2000.0, 900.0, 5.0, 10.0}}};
  // DEMORUNS: the same herd, weaning as the runs do; gilts selected from TVXGILT (the first female
  // group; the castrates' group comes first in code order) at its second sale option.
  std::vector<Cell> runsHerd = piggery.rows[0];
  auto set = [&](const char* field, Cell value) {
    for (size_t i = 0; i < piggeryFields.size(); ++i)
      if (piggeryFields[i] == field) runsHerd[i] = std::move(value);
  };
  set("Code", S("DEMORUNS"));
  set("TVNum", I(2));
  set("Desc", S("The demo herd, groups from the TVXGILT and TVXCASTR runs"));
  set("Agepw", I(kRunsWeaningAge));
  set("GrowCatGSel", I(1));
  set("Lwgsel", I(3));
  piggery.rows.push_back(std::move(runsHerd));
  out.push_back(std::move(piggery));

  // Groups in the grower table's key order (Code): FEMALES is group 1, the gilt source.
  ReferenceTable grower{Alias::pxwdata,
                        "grower",
                        kGrowerFields,
                        {GrowerRow(1, "FEMALES", "Gilts, weaning to 110 kg", "Female", "Unrestricted", 0, 0, 0),
                         GrowerRow(2, "MALES", "Entire males, weaning to 110 kg", "Male", "Minimum", 1, 6, 500)}};

  ReferenceTable sales{Alias::pxwdata, "sales", kSalesFields, {}};
  I salenum = 0;
  for (const Period& p : kFemale) sales.rows.push_back(SalesRow(1, ++salenum, p));
  int femaleAge = 0, maleAge = 0;
  for (const Period& p : kFemale) {
    const Period m = Male(p, femaleAge, maleAge);
    sales.rows.push_back(SalesRow(2, ++salenum, m));
    femaleAge = p.age;
    maleAge = m.age;
  }
  // The attached groups in code order (TVXCASTR, TVXGILT): as attaching a run makes them, with half the
  // herd each, the piglets' creep feed, the present sale at the second sale option and the deaths
  // of the calculator spread by age.
  ReferenceTable attachedSales{Alias::pxwdata, "sales", kAttachedSalesFields, {}};
  I grnum = 2;
  for (const TransferRun& run : kTransferRuns) {
    ++grnum;
    const char sex = run.sex[0];
    const char* groupSex = sex == 'C' || sex == 'E' ? "Male" : sex == 'F' ? "Female" : "";
    const TransferRow& weaner = run.rows.front();
    grower.rows.push_back({I(2), S(run.code), grnum, S(run.desc), 0.025, 1100.0, I(3), S("Unrestricted"), I(1), I(2),
                           weaner.dresswt, I(0), I(run.rows.size()), I(0), S(groupSex), weaner.lwt, 0.0, 0.0, 50.0,
                           S(run.buyer[0]), S(run.buyer[1]), S(run.buyer[2]), run.mcpps[0], run.mcpps[1],
                           run.mcpps[2]});
    const std::vector<double> deaths = DeathsLinearByAge(run.rows, kRunsWeaningAge, kWeanToSaleDeaths);
    for (size_t i = 0; i < run.rows.size(); ++i) {
      const TransferRow& t = run.rows[i];
      std::vector<Cell> row = AttachedSalesRow(grnum, ++salenum, t, i == 0, deaths[i]);
      for (double v : t.uf) row.push_back(v);
      for (double v : t.wasted) row.push_back(v);
      attachedSales.rows.push_back(std::move(row));
    }
  }
  out.push_back(std::move(grower));
  out.push_back(std::move(sales));
  out.push_back(std::move(attachedSales));

  // The client's water beside the pigs' (hosing, sprays), l a day a pig, and what it carries, g a day.
  out.push_back({Alias::pxwdata,
                 "wastem",
                 {"Cltnum", "NonPigWaterUse", "WaterN", "WaterP", "WaterK", "WaterNa", "WaterMg"},
                 {{I(1), 10.0, 0.05, 0.0, 0.05, 0.3, 0.1}}});
  out.push_back(
      {Alias::pxwdata,
       "wastedetail",
       kWasteFields,
       {{I(1), S("DSGB"), S("Dry sows, gilts and boars"), 554.0, 45.5, 7.9, 11.8, 4.3, 2.8, 249.3, 0.0, 4.1, 5600.0,
         0.0, 76.0, 1.80, 0.47, 0.59, 0.20, 0.14, 34.2, 0.0, 0.0, 9.2, 0.0},
        {I(1), S("LS"), S("Lactating sows"), 1287.0, 95.0, 17.6, 29.2, 8.2, 5.7, 579.2, 0.0, 4.1, 13000.0, 0.0, 176.0,
         6.14, 1.27, 1.46, 0.41, 0.33, 79.2, 0.0, 0.0, 21.5, 0.0},
        {I(1), S("P"), S("Piglets before weaning"), 5.0, 0.4, 0.1, 0.1, 0.0, 0.0, 2.3, 0.0, 0.0, 60.0, 0.0, 2.5, 0.08,
         0.02, 0.02, 0.01, 0.0, 1.1, 0.0, 0.0, 0.3, 0.0}}});

  // The optimiser expert's answers: a year of the demo piggery run as the benchmark herd (its pigs
  // sold and on hand, its income and costs) with the tolerances of a farm's own accounts; an
  // existing piggery, resources used below 80 % counting as under-used, prices to stand 15 % either
  // way.
  out.push_back({Alias::pxwdata,
                 "TarvixExpert",
                 {"TotNetRevObs", "TotNetRevTol", "TotIncObs", "TotIncTol", "TotFeedCObs", "TotFeedCTol",
                  "TotOtherCObs", "TotOtherCTol", "SoldMaleObs", "SoldMaleTol", "SoldFemObs", "SoldFemTol",
                  "OnHandGrObs", "OnHandGrTol", "OnHandSowObs", "OnHandSowTol", "OnHandGltObs", "OnHandGltTol",
                  "OnHandBoarObs", "OnHandBoarTol", "TypeOfFacility", "MinProportion", "MinRange", "Observation"},
                 {{450000.0, 40000.0, 1550000.0, 60000.0, 700000.0, 40000.0, 400000.0, 40000.0, I(2260), I(60),
                   I(2160), I(60), I(2170), I(100), I(192), I(5), I(16), I(4), I(8), I(1), S("E"), I(80), I(15),
                   false}}});
}

}  // namespace database::detail
