// The demonstration data sets of client DEMO: a lean gilt grown from 25 to 110 kg on three diets and
// a gilt taken through three parities, without climate and with their climate simulated or recorded,
// and the lean gilt with a treated disease; their diets in the program's own diet table (PXDIETS.DB).
// Values and sources: docs/reference-data.md.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

// A diet as formulated, per kg as fed; the table holds it per kg dry matter, the model's basis.
struct Diet {
  const char* code;
  const char* description;
  const char* group;
  double cost;  // AU$ per tonne as fed
  double dm;    // dry matter, %
  double de, cp, ndf, fat, unsatFat, avNit;
  double phos, aphosNonPhytate, phytateP, phytate, phytase;  // phytase in FTU per g
  double calcium, sodium, potassium, magnesium;
  // Standardized ileal digestible amino acids, % as fed, in the model's order ALA ... MET, then
  // PHE+TYR, MET+CYS; the table holds the model's available amino acids.
  double aa[20];
};

const Diet kDiets[] = {
    {"GROW1", "Grower 25-50 kg", "GROWER", 520, 89, 14.2, 19.25, 11.0, 4.0, 2.9, 2.64, 0.55, 0.30, 0.22, 0.78, 0.5,
     0.66, 0.15, 0.70, 0.16,
     {0.90, 1.59, 3.30, 1.12, 0.79, 0.66, 1.10, 0.60, 0.29, 0.97, 0.68, 1.46, 0.77, 0.51, 1.10, 0.21, 0.85, 0.34, 1.45, 0.63}},
    {"GROW2", "Grower 50-75 kg", "GROWER", 480, 89, 14.2, 17.05, 11.5, 4.0, 2.9, 2.34, 0.50, 0.25, 0.21, 0.74, 0.5,
     0.58, 0.13, 0.62, 0.15,
     {0.83, 1.38, 2.97, 1.04, 0.70, 0.59, 0.95, 0.52, 0.26, 0.84, 0.59, 1.32, 0.66, 0.44, 0.95, 0.18, 0.74, 0.30, 1.26, 0.56}},
    {"FINISH", "Finisher 75-110 kg", "GROWER", 450, 89, 14.0, 14.85, 12.0, 3.5, 2.5, 2.04, 0.45, 0.21, 0.20, 0.71, 0.5,
     0.52, 0.12, 0.55, 0.14,
     {0.75, 1.16, 2.64, 0.97, 0.62, 0.53, 0.79, 0.45, 0.25, 0.70, 0.51, 1.19, 0.56, 0.37, 0.79, 0.15, 0.63, 0.25, 1.08, 0.50}},
    {"GESTAT", "Gestating sow", "SOW", 400, 89, 13.0, 13.0, 16.0, 3.0, 2.1, 1.73, 0.55, 0.30, 0.21, 0.74, 0.5, 0.75,
     0.20, 0.65, 0.15,
     {0.65, 1.00, 2.30, 0.85, 0.55, 0.50, 0.70, 0.38, 0.21, 0.48, 0.40, 1.00, 0.42, 0.30, 0.55, 0.12, 0.52, 0.18, 0.90, 0.39}},
    {"LACTAT", "Lactating sow", "SOW", 540, 89, 14.3, 19.0, 11.0, 5.0, 3.6, 2.61, 0.65, 0.36, 0.22, 0.78, 0.5, 0.80,
     0.22, 0.75, 0.17,
     {0.85, 1.50, 3.10, 1.05, 0.74, 0.62, 1.02, 0.60, 0.28, 0.90, 0.70, 1.45, 0.73, 0.46, 1.12, 0.20, 0.83, 0.39, 1.43, 0.67}},
    {"CREEP", "Creep feed for suckling piglets", "SOW", 1100, 90, 15.0, 20.5, 8.0, 6.0, 4.0, 2.92, 0.70, 0.42, 0.20,
     0.71, 0.5, 0.80, 0.30, 0.85, 0.15,
     {0.95, 1.75, 3.60, 1.25, 0.85, 0.72, 1.15, 0.65, 0.30, 1.20, 0.78, 1.55, 0.95, 0.62, 1.40, 0.26, 0.88, 0.45, 1.53, 0.75}},
};

// PXDIETS field names of the amino acids, in the order of Diet::aa.
const char* const kAminoFields[20] = {"AV_ALA", "AV_ASP", "AV_GLU", "AV_PRO", "AV_SER", "AV_GLY", "AV_ARG",
                                      "AV_TYR", "AV_CYS", "AV_VAL", "AV_ILE", "AV_LEU", "AV_THR", "AV_HIS",
                                      "AV_LYS", "AV_TRP", "AV_PHE", "AV_MET", "AV_PHETYR", "AV_METCYS"};
// Ratio fields (g per MJ DE) and the amino acid each is worked out from (index into Diet::aa; -1 AV NIT).
const struct {
  const char* field;
  int aa;
} kRatios[] = {{"AV_HISDE", 13}, {"AV_ILEDE", 10},   {"AV_LEUDE", 11}, {"AV_LYSDE", 14},
               {"AV_METCYSDE", 19}, {"AV_METDE", 17}, {"AV_NITDE", -1}, {"AV_PHETYRDE", 18},
               {"AV_PHEDE", 16}, {"AV_THRDE", 12},    {"AV_TRPDE", 15}, {"AV_VALDE", 9}};

double Dm(double asFed, double dm) { return std::round(asFed * 100.0 / dm * 10000.0) / 10000.0; }

int DietNumber(const char* code) {
  for (int i = 0; i < int(std::size(kDiets)); ++i)
    if (S(kDiets[i].code) == code) return i + 1;
  return 0;
}

}  // namespace

ReferenceTable DemoDietRows() {
  ReferenceTable t{Alias::pxwdata, "PXDIETS",
                   {"PXDietNum", "DietCode", "DietDescription", "GroupCode", "PlantName", "Tonnes", "PlantDir", "DateRead",
                    "Cost", "DRYMATTER", "DE", "PROTEIN", "ND_FIBRE", "FAT", "UNSATFAT", "AV_NIT", "PHOS", "APHOSNPHY",
                    "APHOS", "PHOPHYTATE", "PHYTATE", "PHYTASE", "CALCIUM", "SODIUM", "POTASSIUM", "MAGNESIUM",
                    "TANNINS", "TRYPINHACT", "Source"},
                   {}};
  for (const char* f : kAminoFields) t.fields.push_back(f);
  for (const auto& r : kRatios) t.fields.push_back(r.field);
  I number = 0;
  for (const auto& d : kDiets) {
    const double de = Dm(d.de, d.dm);
    std::vector<Cell> row{++number, S(d.code), S(d.description), S(d.group), S("DEMO"), 0.0, S(""),
                          IsoDate{"2024-01-01"}, d.cost, d.dm, de, Dm(d.cp, d.dm), Dm(d.ndf, d.dm), Dm(d.fat, d.dm),
                          Dm(d.unsatFat, d.dm), Dm(d.avNit, d.dm), Dm(d.phos, d.dm), Dm(d.aphosNonPhytate, d.dm),
                          Dm(d.aphosNonPhytate, d.dm), Dm(d.phytateP, d.dm), Dm(d.phytate, d.dm), d.phytase,
                          Dm(d.calcium, d.dm), Dm(d.sodium, d.dm), Dm(d.potassium, d.dm), Dm(d.magnesium, d.dm), 0.0,
                          0.0, S("DEMO")};
    for (double a : d.aa) row.push_back(Dm(a * kAvailableShareOfSid, d.dm));
    for (const auto& r : kRatios) {
      const double value = r.aa < 0 ? Dm(d.avNit, d.dm) : Dm(d.aa[r.aa] * kAvailableShareOfSid, d.dm);
      row.push_back(std::round(value / de * 10 * 10000.0) / 10000.0);
    }
    t.rows.push_back(std::move(row));
  }
  return t;
}

namespace {

// Fields of dataset.DB that every demo data set sets.
const std::vector<std::string> kDataSetFields{
    "CltNum", "DATASET", "DSNum", "Description", "LastEditedStamp", "DateTimeCreated", "OUTFRQ", "OutputFreqUnits",
    "TransferDataToTarvix", "BPDEPOS", "SBDEPOS", "NSTDOUT", "OUTFRENSTD", "MAXARRAY", "SELLBY", "SALE1", "SALE2",
    "SALE3", "SIMCLIMAT", "STARTDATE", "HEMISPHERE", "LATITUDE", "GHOUSOPT", "BATCHINT", "BATCHSIZE",
    "BPPcntSatisfied", "UseVentilators", "UseLights", "VentTempOn", "VentWindSpeed", "MinVentWindSpeed", "LightsOn",
    "LightsOff", "SimAntiNut", "SimAntiNutSatUnsat", "SimAntiNutTannin", "SimAntiNutTIA"};

// How a data set's climate is simulated, from which date, and the site's latitude (south).
struct Run {
  const char* simclimat;  // "N" none, "Y" the seasonal model, "T" read from the recording
  const char* startDate;
  I latitude = 34;
  const char* transfer = "N";  // TransferDataToTarvix: the run's rows go to the optimiser
};

std::vector<Cell> DataSetRow(I dsnum, const char* code, const char* description, const char* sellBy, double sale1,
                             double sale2, double sale3, const Run& run) {
  const IsoDate created{"2024-01-01T00:00:00"};
  return {I(1), S(code), dsnum, S(description), created, created, 7.0, S("A"), S(run.transfer), 100.0, 100.0, S("N"), I(7),
          I(10), S(sellBy), sale1, sale2, sale3, S(run.simclimat), IsoDate{run.startDate}, S("S"), run.latitude, S("T"), I(7),
          I(100), 0.5, S("N"), S("N"), 0.0, 0.0, 0.0, 0.0, 0.0, S("no"), S("N"), S("N"), S("N")};
}

const std::vector<std::string> kPigFields{
    "DSNum", "PigNum", "PigSex", "GenotypeNum", "STRTAGE", "StartFat", "STRTWEIGHT", "STRTVAL", "Reproduce",
    "STRTPARITY", "ReprodStatus", "STRTSTAGE", "PgltSex", "ENDPARITY", "KGorP2", "SINGLEorALL", "AGEWEAN",
    "AGEFIRSTM", "GrowthHormone", "GHAgeorWeight", "GHStart", "GHFinish", "GHEFFEC", "VarCost", "CHGENANS",
    "CHGenotypeNum", "CHGENDAYS", "CHGENEND", "PayLeanOn", "PayleanAgeOrWeight", "PayleanEffec", "PayleanDoseAt1",
    "PayleanDoseAmount1", "PayleanDoseAt2", "PayleanDoseAmount2", "PayleanDoseAt3", "PayleanDoseAmount3"};

// Option fields hold the codes the pages write ("F" female, fat in "k"g, "A"ll pigs, "Y" to reproduce);
// the piglets' "Mixed" sex has no code and stays a word.
// A pig of the lean genotype; a breeding female takes the breeding sow's factors (genotype 2) from the
// age of her first mating on, to an age past the end of her run (the change must end after it starts).
constexpr I kGenotypeChangeEnd = 3000;
std::vector<Cell> PigRow(I dsnum, I age, double weight, double value, const char* reproduce, I endParity,
                         I firstMatingAge = 0, const char* sex = "F") {
  const bool breeding = firstMatingAge > 0;
  return {dsnum, dsnum, S(sex), I(1), age, 0.0, weight, value, S(reproduce), I(0), S(""), I(0), S("Mixed"),
          endParity, S("k"), S("A"), I(24), breeding ? firstMatingAge / 7 : I(31), S("N"), S("W"), 0.0, 0.0, 0.0,
          0.0, S(breeding ? "Y" : "N"), I(breeding ? 2 : 0), breeding ? firstMatingAge : I(0),
          I(breeding ? kGenotypeChangeEnd : 0), S("N"), S("A"),
          1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
}

const std::vector<std::string> kFeedStepFields{"DIETCODE", "PXDietNum", "FEEDWASTE", "GLIMFACTOR", "Amount",
                                               "INTOPT",   "ADDKG",     "STOPKG",    "Every"};

std::vector<Cell> FeedStep(const char* diet, double waste, const char* option, double amount) {
  return {S(diet), I(DietNumber(diet)), waste, 1.0, amount, S(option), 0.0, 0.0, 0.0};
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<Cell> Join(std::vector<Cell> a, const std::vector<Cell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A pen's seasonal climate at pig level: mid-summer and mid-winter daily maxima and minima (°C), the
// air speed (m/s) and the moisture content of the air (g water per kg dry air) of summer, autumn,
// winter and spring. The seasonal values count when a data set simulates its climate, and for the
// piglets also when the sow's climate is read from a recording.
struct PenClimate {
  double maxSum, maxWin, minSum, minWin;
  double speed[4];
  double moisture[4];
};

// Well-kept pens: the seasonal values of the data sets without a climate model.
const PenClimate kModeratePen{28, 21, 19, 14, {0.3, 0.2, 0.15, 0.2}, {11.0, 10.5, 9.5, 10.0}};
// Uninsulated, naturally ventilated sheds under a bare iron roof: on a humid tropical coast near 19
// degrees south, and on a temperate inland site near 35 degrees south.
const PenClimate kTropicalShed{37, 29, 26, 17, {0.5, 0.4, 0.3, 0.4}, {18.0, 15.0, 11.0, 14.0}};
const PenClimate kInlandShed{31, 14, 17, 3, {0.5, 0.4, 0.25, 0.4}, {9.0, 7.5, 5.5, 7.0}};
// The litter's creep area under its heat lamp.
const PenClimate kCreepArea{30, 28, 26, 24, {0.15, 0.15, 0.1, 0.15}, {12.0, 11.5, 10.0, 11.0}};

// A pen climate period: floor, radiant heat and skin settings, the seasonal climate, and the
// recording a data set reading its climate from a recording uses (climlist.db 1, DEMOCLIM).
const std::vector<std::string> kClimateFields{
    "DSNum", "HNum", "CLIMATEREC", "CNum", "ExitEnvWhen", "ChangeEnvAt", "FloorMaterial", "RADHEAT", "SprayCool",
    "FLOORTMP", "FloorTempOption", "WETSKINMIN", "WETSKINMAX", "MAXSUM", "MAXWIN", "MINSUM", "MINWIN", "ASSUM",
    "ASAUT", "ASWIN", "ASSPR", "AMSUM", "AMAUT", "AMWIN", "AMSPR", "TEMPSCOOL", "AMSCOOL", "CLIMRECNUM",
    "UseVentilators", "VentTempOn", "VentWindSpeed", "MinVentWindSpeed", "UseLights", "LightsOn", "LightsOff"};

// The floor follows the air ("D"); the share of the skin that is wet runs from 5 % (a dry pig) to
// 15 % (one in a dry pen's heat, without wallow or spray).
std::vector<Cell> ClimateRow(I dsnum, I hnum, I cnum, const char* exitWhen, double exitAt, const char* floor,
                             double radiantHeat, const PenClimate& c) {
  return {dsnum, hnum, 1.0, cnum, S(exitWhen), exitAt, S(floor), radiantHeat, S("N"), 0.0, S("D"), 5.0, 15.0,
          c.maxSum, c.maxWin, c.minSum, c.minWin, c.speed[0], c.speed[1], c.speed[2], c.speed[3], c.moisture[0],
          c.moisture[1], c.moisture[2], c.moisture[3], 0.0, 0.0, I(1), S("N"), 0.0, 0.0, 0.0, S("N"), 0.0, 0.0};
}

// The tables of the demo data sets, each table's rows in data-set order, and the numbers the tables'
// auto-increment columns give the rows as they are added.
class DemoRows {
public:
  ReferenceTable& Table(const char* name, const std::vector<std::string>& fields) {
    for (auto& t : tables_)
      if (t.table == name) return t;
    tables_.push_back({Alias::pxwdata, name, fields, {}});
    return tables_.back();
  }
  I Next(const char* counter) { return ++counters_[counter]; }
  std::vector<ReferenceTable> Take() { return std::move(tables_); }

private:
  std::vector<ReferenceTable> tables_;
  std::map<std::string, I> counters_;
};

const std::vector<std::string> kGFeedFields = Join({"DSNUM", "DietNr", "FNum", "Ageorwgt", "Start"}, kFeedStepFields);
const std::vector<std::string> kGHouseFields{"DSNum", "PENNNUMBER", "HNum", "PENTYPCODE", "NUMPENSTYP",
                                             "STOCKDENS", "PENAREA", "PIGSPERPEN", "LastWeanerPen"};

// How a data set sells: its three sale points and its buyers (buyer.db numbers), each at a marketing
// cost of AU$8 a pig.
struct Sales {
  double points[3];
  std::vector<I> buyers;
};
const Sales kDemoProcessor{{100, 105, 110}, {1}};

void AddDataSetRows(DemoRows& t, I dsnum, const char* code, const char* description, const char* sellBy,
                    const Sales& sales, const Run& run) {
  t.Table("dataset", kDataSetFields)
      .rows.push_back(
          DataSetRow(dsnum, code, description, sellBy, sales.points[0], sales.points[1], sales.points[2], run));
  for (I buyer : sales.buyers)
    t.Table("alternativebuyers", {"DSNum", "AltBuyerNum", "BuyerNum", "CARCYIELD", "MARKCOST", "UP2SLA", "UP2SLB"})
        .rows.push_back({dsnum, t.Next("AltBuyerNum"), buyer, 1.0, 8.0, 1.0, 0.0});
}

// A lean gilt grown from 25 to 110 kg on three diets ad lib, in three pen types left by weight, sold
// by carcass weight.
void AddGrowerDataSet(DemoRows& t, I dsnum, const char* code, const char* description, const Run& run,
                      const PenClimate& pen, const Sales& sales = kDemoProcessor) {
  AddDataSetRows(t, dsnum, code, description, "W", sales, run);
  t.Table("pig", kPigFields).rows.push_back(PigRow(dsnum, 70, 25.0, 75.0, "N", 0));

  // Weight steps from the start (0 kg), 50 and 75 kg, every diet ad lib.
  const struct {
    double start;
    const char* diet;
  } steps[] = {{0, "GROW1"}, {50, "GROW2"}, {75, "FINISH"}};
  double n = 0;
  for (const auto& s : steps)
    t.Table("gfeed", kGFeedFields)
        .rows.push_back(Join({dsnum, ++n, t.Next("gfeed"), S("W"), s.start}, FeedStep(s.diet, 3.0, "ADLIB", 1.0)));

  // Three pen types left by weight; 12 pigs a pen at 0.54, 0.67 and 0.88 m² a pig.
  const struct {
    const char* code;
    I pens;
    double area;
    const char* lastWeaner;
    double exitAt;
  } pens[] = {{"GRO1", 8, 6.5, "Y", 50}, {"GRO2", 8, 8.0, "N", 75}, {"FIN", 10, 10.5, "N", 110}};
  double number = 0;
  for (const auto& p : pens) {
    const I hnum = t.Next("ghouse");
    t.Table("ghouse", kGHouseFields).rows.push_back({dsnum, ++number, hnum, S(p.code), p.pens, 1.0, p.area, I(12), S(p.lastWeaner)});
    t.Table("gclimate", kClimateFields)
        .rows.push_back(ClimateRow(dsnum, hnum, t.Next("gclimate"), "W", p.exitAt, "C", 0, pen));
  }
}

// A grower taken from the day after weaning (24 days) to 110 kg for the optimiser: a weaner pen, the
// last weaner pen, to 25 kg on the creep feed, then the pens and diets of the grower above.
void AddTransferDataSet(DemoRows& t, I dsnum, const char* code, const char* description, const char* sex,
                        const Sales& sales) {
  AddDataSetRows(t, dsnum, code, description, "W", sales, {"N", "2024-07-01", 34, "Y"});
  t.Table("pig", kPigFields).rows.push_back(PigRow(dsnum, 25, 7.5, 45.0, "N", 0, 0, sex));
  const struct {
    double start;
    const char* diet;
  } steps[] = {{0, "CREEP"}, {25, "GROW1"}, {50, "GROW2"}, {75, "FINISH"}};
  double n = 0;
  for (const auto& s : steps)
    t.Table("gfeed", kGFeedFields)
        .rows.push_back(Join({dsnum, ++n, t.Next("gfeed"), S("W"), s.start}, FeedStep(s.diet, 3.0, "ADLIB", 1.0)));
  // 24 weaners in 7.2 m² (0.30 m² a pig at 25 kg), then 12 pigs a pen as the grower above.
  const struct {
    const char* code;
    I pens;
    double area;
    I pigs;
    const char* lastWeaner;
    double exitAt;
  } pens[] = {{"WEAN", 6, 7.2, 24, "Y", 25},
              {"GRO1", 8, 6.5, 12, "N", 50},
              {"GRO2", 8, 8.0, 12, "N", 75},
              {"FIN", 10, 10.5, 12, "N", 110}};
  double number = 0;
  for (const auto& p : pens) {
    const I hnum = t.Next("ghouse");
    t.Table("ghouse", kGHouseFields).rows.push_back({dsnum, ++number, hnum, S(p.code), p.pens, 1.0, p.area, p.pigs, S(p.lastWeaner)});
    t.Table("gclimate", kClimateFields)
        .rows.push_back(ClimateRow(dsnum, hnum, t.Next("gclimate"), "W", p.exitAt, "C", 0, kModeratePen));
  }
}

// A gilt mated at 31 weeks and taken through three parities, weaning at 24 days.
void AddSowDataSet(DemoRows& t, I dsnum, const char* code, const char* description, const Run& run,
                   const PenClimate& pen) {
  AddDataSetRows(t, dsnum, code, description, "A", {{0, 0, 0}, {1}}, run);
  t.Table("pig", kPigFields).rows.push_back(PigRow(dsnum, 161, 105.0, 350.0, "Y", 3, 217));

  // Until mating the gilt is a growing animal: one age step from the start.
  t.Table("gfeed", kGFeedFields)
      .rows.push_back(Join({dsnum, 1.0, t.Next("gfeed"), S("A"), 0.0}, FeedStep("FINISH", 3.0, "ADLIB", 1.0)));

  // Each parity: the piglets' creep feed from 10 days of age, gestation feed by day of pregnancy (kg
  // of dry matter, more from day 75 when the udder and the litter grow fastest), lactation feed ad
  // lib at 0.93 (the breeding sow's appetite factor would have her eat more than her milk and
  // maintenance ask for; 0.93 leaves her the 80 % of it that lactating sows eat), and the lactation
  // diet ad lib from weaning to the next mating. A lactation step is due once the day of lactation
  // reaches its start, and that day is 0 all through pregnancy: it starts on day 1, or it would take
  // over from the gestation feed in late pregnancy.
  auto& bfeed = t.Table("bfeed", Join({"Ageorwgt", "DSNUM", "Parity", "Start", "DietNr", "FNum"}, kFeedStepFields));
  for (I parity = 1; parity <= 3; ++parity) {
    const struct {
      const char* stage;
      double start;
      const char* diet;
      const char* option;
      double amount;
      double waste;
    } steps[] = {{"B", 10, "CREEP", "ADLIB", 1.0, 10.0},
                 {"P", 0, "GESTAT", "CONST", 2.5, 3.0},
                 {"P", 75, "GESTAT", "CONST", 3.0, 3.0},
                 {"L", 1, "LACTAT", "ADLIB", 0.93, 3.0},
                 {"A", 1, "LACTAT", "ADLIB", 1.0, 3.0}};
    double nr = 0;
    for (const auto& s : steps)
      bfeed.rows.push_back(Join({S(s.stage), dsnum, parity, s.start, ++nr, t.Next("bfeed")},
                                FeedStep(s.diet, s.waste, s.option, s.amount)));
  }

  // The gilt pen is left by age after the first mating at 217 days.
  const I gilt = t.Next("ghouse");
  t.Table("ghouse", kGHouseFields).rows.push_back({dsnum, 1.0, gilt, S("GILT"), I(4), 1.0, 14.0, I(8), S("N")});
  t.Table("gclimate", kClimateFields)
      .rows.push_back(ClimateRow(dsnum, gilt, t.Next("gclimate"), "A", 225, "C", 0, pen));

  // Breeder pens: group pens for pregnant sows, farrowing pens, and the litter's creep area with
  // 15 W of radiant heat a piglet (a 150-250 W lamp over the litter).
  const struct {
    const char* code;
    I pens;
    double area;
    I pigs;
    const char* floor;
    double radiantHeat;
    const PenClimate* climate;
  } breeder[] = {{"P", 6, 16.0, 8, "C", 0, &pen},
                 {"L", 12, 4.5, 1, "W", 0, &pen},
                 {"B", 12, 4.5, 12, "W", 15, &kCreepArea}};
  double number = 0;
  for (const auto& b : breeder) {
    const I hnum = t.Next("bhouse");
    t.Table("bhouse", {"DSNum", "PENNNUMBER", "HNum", "PENTYPCODE", "NUMPENSTYP", "STOCKDENS", "PENAREA", "PIGSPERPEN"})
        .rows.push_back({dsnum, ++number, hnum, S(b.code), b.pens, 1.0, b.area, b.pigs});
    auto row = ClimateRow(dsnum, hnum, t.Next("bclimate"), "A", 0, b.floor, b.radiantHeat, *b.climate);
    row.push_back(S(""));
    t.Table("bclimate", Join(kClimateFields, {"ChangeEnvAtRepState"})).rows.push_back(std::move(row));
  }

  // Reproduction by parity: total born per litter of commercial herds by parity, stillborn and
  // pre-weaning deaths in per cent, returns to service as a fraction; the conceptus of a first litter
  // 10 % heavier than the model's curve, for piglets of commercial birth weight (the model's curve
  // makes later litters a quarter heavier). The run ends on the first day of the fourth parity, whose
  // row it reads that day; later parities keep the third's figures, as a data set with every parity
  // filled in does.
  auto& reprod = t.Table("sowreprod", {"DSNum", "PARITY", "BWEIGHT", "MPROD", "WMINTERV", "RETURNS", "LITTERSIZE",
                                       "MORTSTB", "MORTLIVE", "WAGE"});
  const double bornTotal[3] = {12.9, 13.4, 13.9};
  for (I p = 1; p <= 10; ++p)
    reprod.rows.push_back(
        {dsnum, p, p == 1 ? 1.28 : 1.18, 1.0, 1.0, 0.12, bornTotal[std::min(p, I(3)) - 1], 6.5, 12.0, I(24)});
}

// The data set's disease history: an acute respiratory case of severity 4 at 50 kg, treated with an
// antibiotic from 55 kg that takes 2 off its severity.
void AddDiseaseHistory(DemoRows& t, I dsnum) {
  t.Table("diseasehistory", {"DSNUM", "HistNr", "Mode", "DiseaseNum", "Severity", "AgeorWeightInfect", "InfectAt",
                             "Treat", "TreatNum", "AgeOrWeightTreat", "TreatAt", "TreatBenefit", "HNum"})
      .rows.push_back({dsnum, 1.0, S("Acute"), I(1), 4.0, S("Weight"), 50.0, true, I(1), S("Weight"), 55.0, 2.0,
                       t.Next("diseasehistory")});
}

}  // namespace

void AddDemoRows(std::vector<ReferenceTable>& out) {
  out.push_back(DemoDietRows());

  DemoRows t;
  const Run none{"N", "2024-07-01"}, summer{"Y", "2024-12-01", 19}, winter{"Y", "2024-06-01"},
      recorded{"T", "2024-11-01"};
  // The grower chooses between the demo processor and the lean-premium buyer at 70, 76 and 82 kg.
  const Sales twoBuyers{{70, 76, 82}, {1, 2}};
  AddGrowerDataSet(t, 1, "GROWER", "Lean gilt 25 to 110 kg, three diets ad lib, no climate model", none, kModeratePen,
                   twoBuyers);
  AddSowDataSet(t, 2, "SOW", "Gilt mated at 31 weeks, three parities, weaning at 24 days", none, kModeratePen);
  AddGrowerDataSet(t, 3, "GROWSUMMER", "The lean gilt in an uninsulated tropical shed from 1 December, seasonal climate",
                   summer, kTropicalShed);
  AddGrowerDataSet(t, 4, "GROWWINTER", "The lean gilt in an uninsulated inland shed from 1 June, seasonal climate",
                   winter, kInlandShed);
  AddGrowerDataSet(t, 5, "GROWREC", "The lean gilt from 1 November, climate read from the DEMOCLIM recording",
                   recorded, kModeratePen);
  AddSowDataSet(t, 6, "SOWREC", "The three-parity gilt from 1 November, climate read from the DEMOCLIM recording",
                recorded, kModeratePen);
  AddGrowerDataSet(t, 7, "SICKGROWER", "The lean gilt with a respiratory disease at 50 kg, treated from 55 kg", none,
                   kModeratePen, {{70, 76, 82}, {1}});
  AddDiseaseHistory(t, 7);
  // The growth-model runs whose transfer rows make the grower groups of the piggery DEMORUNS (named after
  // the optimiser, so that they sort after the other demo data sets).
  AddTransferDataSet(t, 8, "TVXGILT", "Gilt, day after weaning to 110 kg, for the optimiser", "F", twoBuyers);
  AddTransferDataSet(t, 9, "TVXCASTR", "Castrate, day after weaning to 110 kg, for the optimiser", "C",
                     twoBuyers);
  // Masters before their details: the data sets, then their pigs, buyers, regimes and pens.
  for (auto& table : t.Take()) out.push_back(std::move(table));

  // The current simulation holds exactly one row; before any run it names none.
  out.push_back({Alias::pxwdata, "currsimulation", {"DSNum", "SimNum", "CltNum"}, {{I(0), I(0), I(0)}}});

  // The grower expert's answers, for the demo grower as its calibrated run grows it: sold at about
  // 101 kg live (76 kg carcass) to the demo processor; gain from birth 620 g/d, P2 11.5 mm and FCR 2.10
  // there, with the tolerances of a farm's own records; half the carcases wanted in the top two fat
  // classes; the pig-level air of a cooled building.
  out.push_back({Alias::pxwdata,
                 "GrowerExpert",
                 {"NSaleWeight", "LWObserv", "LWToler", "P2Observ", "P2Toler", "FCRObserv", "FCRToler", "BuyNum",
                  "Grades", "GradesPerc", "MidSumT", "MidWinT", "Observation"},
                 {{101.0, 620.0, 25.0, 11.5, 1.5, 2.10, 0.10, I(1), I(2), I(45), 22.0, 14.0, false}}});

  // The sow expert's answers, parity by parity: for parities 1 to 3 the demo sow's calibrated run as
  // a farm would record it (weights after farrowing and after weaning are the sow's live weights,
  // udder and uterus included), for 4 to 10 the herd benchmark's progression with parity; the
  // tolerances of sows weighed on a farm scale within days of each event. The piggery details (row of
  // parity 1): piglets weaned per sow per year, and the pig-level air of a conventional shed.
  struct SowRecord {
    double mating, birth, wean, interval, total, alive, weaned, birthWt, weanWt, creep;
  };
  const SowRecord sows[] = {
      {151, 202, 193, 147, 12.9, 12.1, 10.5, 1.33, 6.3, 0.33}, {201, 218, 201, 147, 13.4, 12.5, 10.9, 1.51, 7.7, 0.41},
      {219, 241, 223, 147, 13.9, 13.0, 11.3, 1.51, 7.03, 0.34}, {232, 254, 236, 147, 14.0, 13.0, 11.4, 1.50, 7.0, 0.34},
      {242, 264, 246, 147, 14.0, 13.0, 11.4, 1.50, 7.0, 0.34},  {250, 272, 254, 147, 13.8, 12.8, 11.2, 1.48, 6.9, 0.34},
      {256, 278, 260, 147, 13.5, 12.4, 10.9, 1.46, 6.8, 0.34},  {260, 282, 264, 147, 13.2, 12.0, 10.6, 1.44, 6.7, 0.34},
      {263, 285, 267, 147, 12.8, 11.6, 10.3, 1.42, 6.6, 0.34},  {265, 287, 269, 147, 12.4, 11.2, 10.0, 1.40, 6.5, 0.34}};
  std::vector<std::vector<Cell>> sowRows;
  I parity = 0;
  for (const SowRecord& r : sows) {
    const bool first = ++parity == 1;
    sowRows.push_back({parity, r.mating, 10.0, r.birth, 15.0, r.wean, 15.0, r.interval, 5.0, r.total, 1.0, r.alive, 1.0,
                       r.weaned, 1.0, r.birthWt, 0.15, r.weanWt, 0.6, r.creep, 0.1, S(first ? "PWSY" : ""),
                       first ? 28.0 : 0.0, first ? 16.0 : 0.0, first ? 27.0 : 0.0, first ? 18.0 : 0.0, true});
  }
  out.push_back({Alias::pxwdata,
                 "SowExpert",
                 {"Parity", "Wt_mating", "Wt_mating_tol", "Wt_after_birth", "Wt_after_birth_tol", "Wt_after_wean",
                  "Wt_after_wean_tol", "Far_int", "Far_int_tol", "Ls_tot", "Ls_tot_tol", "Ls_alive", "Ls_alive_tol",
                  "Ls_wean", "Ls_wean_tol", "Wt_birth", "Wt_birth_tol", "Wt_wean", "Wt_wean_tol", "Cum_intake",
                  "Cum_intake_tol", "Criterion", "Max_temp_dry_sow", "Min_temp_dry_sow", "Max_temp_far", "Min_temp_far",
                  "Observation"},
                 sowRows});
}

}  // namespace database::detail
