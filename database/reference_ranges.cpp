// The ranges table (ranges.db, alias pxwreportsetup): for every numeric field the data-set pages
// edit, and for the range names the pages and data modules look up, the bounds in standard units,
// the unit class that converts them to the user's units, a label and a hint. Sources:
// docs/reference-data.md.

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database {

namespace {

// Marks a bound that does not exist. Zero could not serve, because it is a real limit in many
// rows, such as the minimum of LATITUDE or the maximum of UP2SLA's neighbours would show for other
// numbers. NaN compares unequal to everything, itself included, so a test of the form value ==
// none is never true and std::isnan has to be used, as the bound lambda in AddRangeRows does. Here
// bfeedused and gfeedused use it for both bounds, and their hints accordingly carry no #MIN or
// #MAX.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Holds the rows in their short, hand-written form; AddRangeRows turns them into full table rows.
// A row gives, in order, table, field, unit class, minimum, maximum, label and hint, and the
// bounds count in the unit of the class named beside them: AGEFIRSTM with "weeks" runs from 20 to
// 52 weeks, not days. A field is identified by table and name together, since the same name can
// have different limits: CARCYIELD is 0.8 to 1.2 for ALTERNATIVEBUYERS.DB but 0.5 to 1.2 for
// BUYER.DB. Renaming a field here can also mean changing its entry in RangeNames.
const std::vector<RangeRow>& RangeRows() {
  // Table names are upper case with ".DB", as the screens look them up; "A.DB;B.DB" is one row for
  // each table. "NAME1..N" is one row for each of NAME1 to NAMEN. Hints name no unit: their bounds are
  // filled in the user's units.
  static const std::vector<RangeRow> rows{
      // Simulation options (dataset.DB). SALEAGE and SALEWEIGHT start at the widest sale range the
      // program allows; it narrows them to the data set's pens whenever the pig or its housing changes.
      {"DATASET.DB", "SALEAGE", "", 1, 200, "Sale age", "Sale age in days of age (#MIN to #MAX)"},
      {"DATASET.DB", "SALEWEIGHT", "kg1", 1, 400, "Sale weight", "Sale weight, dressed (#MIN to #MAX)"},
      {"DATASET.DB", "OUTFRQAGE", "days", 1, 365, "Output every", "Age between report rows (#MIN to #MAX)"},
      {"DATASET.DB", "OUTFRQWEIGHT", "kg1", 0.5, 100, "Output every", "Live weight gained between report rows (#MIN to #MAX)"},
      {"DATASET.DB", "BATCHSIZE", "", 1, 10000, "Batch size", "Pigs in each new batch (#MIN to #MAX)"},
      {"DATASET.DB", "BATCHINT", "days", 1, 365, "Batch interval", "Time between batches entering the first pen type (#MIN to #MAX)"},
      {"DATASET.DB", "LATITUDE", "", 0, 90, "Latitude", "Latitude of the farm in degrees, north or south (#MIN to #MAX)"},
      {"DATASET.DB", "SBDEPOS", "%", 0, 100, "Protein loss", "Maximum body protein loss allowed to the sow, % (#MIN to #MAX)"},

      // Pig description (pig.DB). STRTAGE and STRTWEIGHT start at the widest range the program allows.
      {"PIG.DB", "AGEWEAN", "days", 7, 56, "Weaning age", "Age of the piglets at weaning (#MIN to #MAX)"},
      {"PIG.DB", "STRTAGE", "days", 1, 2000, "Start age", "Age of the pig at the start of the run (#MIN to #MAX)"},
      {"PIG.DB", "STRTWEIGHT", "kg1", 0.1, 1000, "Start weight", "Live weight of the pig at the start (#MIN to #MAX)"},
      {"PIG.DB", "StartFatkg", "kg1", 0.1, 500, "Body fat", "Body fat at the start, at most half the start weight (#MIN to #MAX)"},
      {"PIG.DB", "StartFatmmP2", "mm", 1, 50, "P2 back fat", "P2 back fat depth at the start (#MIN to #MAX)"},
      {"PIG.DB", "VarCost", "$/pig", 0, 1000, "Variable costs", "Non-feed, non-marketing variable costs per pig (#MIN to #MAX)"},
      {"PIG.DB", "STRTVAL", "$", 0, 5000, "Value of pig", "Value of the pig at the start (#MIN to #MAX)"},
      {"PIG.DB", "CHGENDAYS", "days", 1, 2000, "Change genotype at", "Age at which the genotype changes (#MIN to #MAX)"},
      {"PIG.DB", "CHGENEND", "days", 1, 2000, "Change genotype end", "Age at which the changed genotype ends (#MIN to #MAX)"},
      {"PIG.DB", "GHStrtAge", "days", 1, 400, "Start at age", "Age at the first dose (#MIN to #MAX)"},
      {"PIG.DB", "GHStrtWeight", "kg1", 5, 200, "Start at weight", "Live weight at the first dose (#MIN to #MAX)"},
      {"PIG.DB", "GHFinishAge", "days", 1, 400, "End at age", "Age at which pST treatment ends (#MIN to #MAX)"},
      {"PIG.DB", "GHFinishWeight", "kg1", 5, 200, "End at weight", "Live weight at which pST treatment ends (#MIN to #MAX)"},
      {"PIG.DB", "GHEFFEC", "ratio", 0, 1, "pST effect", "1 when the pST dose is fully effective, 0.5 when half (#MIN to #MAX)"},
      {"PIG.DB", "PayleanEffec", "ratio", 0, 1, "Paylean effect", "1 when the Paylean dose is fully effective, 0.5 when half (#MIN to #MAX)"},
      {"PIG.DB", "PayleanDoseAt2", "days", 0, 100, "Second dose", "Time after the first dose, 0 for none (#MIN to #MAX)"},
      {"PIG.DB", "PayleanDoseAt3", "days", 0, 100, "Third dose", "Time after the first dose, 0 for none (#MIN to #MAX)"},
      {"PIG.DB", "PayleanDoseAmount1..3", "g/t", 0, 20, "Paylean dose", "Active ingredient in the feed (#MIN to #MAX)"},
      {"PIG.DB", "AGEFIRSTM", "weeks", 20, 52, "Age at first mating", "Age of the gilt at first mating (#MIN to #MAX)"},
      {"PIG.DB", "STRTPARITY", "", 0, 10, "Parity", "Parity at the start, 0 for a gilt before mating (#MIN to #MAX)"},
      {"PIG.DB", "STRTSTAGE", "days", 0, 150, "Stage", "Time into the reproductive stage at the start (#MIN to #MAX)"},

      // Grower pens and the pen areas and climate periods of grower and breeder pens (ghouse.db,
      // bhouse.db, gclimate.db, bclimate.db).
      {"GHOUSE.DB", "NUMPENSTYP", "", 1, 1000, "Number of pens", "Number of pens of this type (#MIN to #MAX)"},
      {"GHOUSE.DB", "STOCKDENS", "ratio", 0.5, 3, "Stocking density", "Space factor, 1 = 0.035 m2 per kg^0.67 live weight (#MIN to #MAX)"},
      {"GHOUSE.DB", "PIGSPERPEN", "", 1, 500, "Pigs per pen", "Pigs in each pen (#MIN to #MAX)"},
      {"GHOUSE.DB;BHOUSE.DB", "PENAREA", "m²", 0.5, 500, "Pen area", "Floor area of each pen (#MIN to #MAX)"},
      {"GCLIMATE.DB", "ChangeEnvAtAge", "days", 1, 2000, "Leave at age", "Age at which the pig leaves this climate (#MIN to #MAX)"},
      {"GCLIMATE.DB", "ChangeEnvAtWeight", "kg1", 1, 400, "Leave at weight", "Live weight at which the pig leaves this climate (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "RADHEAT", "w", 0, 1000, "Radiant heat", "Radiant heat supplied to the pen (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "FLOORTMP", "°C", 0, 45, "Floor temperature", "Temperature of the heated floor (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "TEMPSCOOL", "°C", 15, 40, "Spray set point", "Air temperature at which spray cooling starts (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "AMSCOOL", "g/kg air", 1, 30, "Spray air moisture", "Air moisture content while spray cooling (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "WETSKINMIN", "%", 0, 100, "Wet skin minimum", "Least share of the skin that is wet (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "WETSKINMAX", "%", 0, 100, "Wet skin maximum", "Largest share of the skin that is wet (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "MAXSUM", "°C", -30, 50, "Max. mid summer", "Maximum temperature at pig level in mid summer (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "MAXWIN", "°C", -30, 50, "Max. mid winter", "Maximum temperature at pig level in mid winter (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "MINSUM", "°C", -40, 45, "Min. mid summer", "Minimum temperature at pig level in mid summer (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "MINWIN", "°C", -40, 45, "Min. mid winter", "Minimum temperature at pig level in mid winter (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "ASSUM", "m/s", 0, 10, "Air speed summer", "Average air speed at pig level in summer (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "ASAUT", "m/s", 0, 10, "Air speed autumn", "Average air speed at pig level in autumn (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "ASWIN", "m/s", 0, 10, "Air speed winter", "Average air speed at pig level in winter (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "ASSPR", "m/s", 0, 10, "Air speed spring", "Average air speed at pig level in spring (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "AMSUM", "g/kg air", 1, 30, "Moisture summer", "Average air moisture at pig level in summer (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "AMAUT", "g/kg air", 1, 30, "Moisture autumn", "Average air moisture at pig level in autumn (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "AMWIN", "g/kg air", 1, 30, "Moisture winter", "Average air moisture at pig level in winter (#MIN to #MAX)"},
      {"GCLIMATE.DB;BCLIMATE.DB", "AMSPR", "g/kg air", 1, 30, "Moisture spring", "Average air moisture at pig level in spring (#MIN to #MAX)"},
      {"GCLIMATE.DB", "VentTempOn", "°C", 10, 45, "Ventilators on", "Air temperature at which the ventilators turn on (#MIN to #MAX)"},
      {"GCLIMATE.DB", "VentWindSpeed", "m/s", 0, 10, "Air speed, on", "Air speed at pig level while the ventilators run (#MIN to #MAX)"},
      {"GCLIMATE.DB", "MinVentWindSpeed", "m/s", 0, 10, "Air speed, off", "Air speed at pig level while the ventilators are off (#MIN to #MAX)"},

      // Grower and breeder feeding regimes (gfeed.db, bfeed.db; the breeder starts are below): the
      // start, then the amounts of each intake option.
      {"GFEED.DB", "STARTAGE", "", 0, 2000, "Starts at age", "Age in days at which the regime starts (#MIN to #MAX)"},
      {"GFEED.DB", "STARTWEIGHT", "kg1", 0, 400, "Starts at weight", "Live weight at which the regime starts (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "FEEDWASTE", "%", 0, 50, "Feed waste", "Feed wasted, % of the feed offered (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "GLIMFACTOR", "ratio", 0.5, 2, "Gut limit factor", "Factor on the gut's capacity, 1 = standard (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "ADLIBAM", "ratio", 0.1, 1.5, "Share of appetite", "Intake as a share of appetite, 1 = full ad lib (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "MXLEANAM", "ratio", 0.1, 1.5, "Share of potential", "Energy for this share of the lean growth potential (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "MXLEANEVERY", "days", 1, 100, "Recalculate every", "Time between recalculations of the intake (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "XMAINTAM", "ratio", 1, 6, "Times maintenance", "Intake as a multiple of maintenance (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "XMAINTEVERY", "days", 1, 100, "Recalculate every", "Time between recalculations of the intake (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "SPCADGAM", "g/d", 10, 1500, "Daily gain", "Live weight gain aimed at (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "DECNSTAM", "MJ/d", 1, 120, "Daily energy", "Digestible energy offered each day (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "CONSTAM", "kg/d", 0.05, 12, "Daily feed", "Feed offered each day (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRTAM", "kg/d", 0.05, 12, "First amount", "Feed offered each day at the start (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRTADDKG", "kg/d", 0.01, 2, "Increase", "Added to the daily feed at each step (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRTEVERY", "days", 1, 100, "Step every", "Time between increases (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRTSTOPKG", "kg/d", 0.05, 12, "Stop at", "Daily feed at which the increases stop (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRWAM", "kg/d", 0.05, 12, "First amount", "Feed offered each day at the start (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRWADDKG", "kg/d", 0.01, 2, "Increase", "Added to the daily feed at each step (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRWEVERY", "kg1", 0.5, 100, "Step every", "Live weight gained between increases (#MIN to #MAX)"},
      {"GFEED.DB;BFEED.DB", "INCRWSTOPKG", "kg/d", 0.05, 12, "Stop at", "Daily feed at which the increases stop (#MIN to #MAX)"},

      // Marketing (alternativebuyers.db).
      {"ALTERNATIVEBUYERS.DB", "CARCYIELD", "ratio3", 0.8, 1.2, "Carcase yield factor", "Factor on the buyer's carcase yield, 1 = as the buyer states (#MIN to #MAX)"},
      {"ALTERNATIVEBUYERS.DB", "MARKCOST", "$/pig", 0, 100, "Marketing cost", "Marketing cost per pig sold (#MIN to #MAX)"},
      {"ALTERNATIVEBUYERS.DB", "UP2SLA", "ratio3", 0.5, 1.5, "P2 slope", "Carcase P2 = slope x P2 + add; slope (#MIN to #MAX)"},
      {"ALTERNATIVEBUYERS.DB", "UP2SLB", "mm", -10, 10, "P2 add", "Carcase P2 = slope x P2 + add; add (#MIN to #MAX)"},

      // Breeder herd (sowreprod.db), the starts of sow and piglet regimes (bfeed.db), breeder pens
      // (bhouse.db, bclimate.db).
      {"SOWREPROD.DB", "BWEIGHT", "ratio", 0.5, 2, "Birth weight", "Tuning factor of birth weight, 1 = standard (#MIN to #MAX)"},
      {"SOWREPROD.DB", "MPROD", "ratio", 0.5, 2, "Milk production", "Tuning factor of milk production, 1 = standard (#MIN to #MAX)"},
      {"SOWREPROD.DB", "WMINTERV", "ratio", 0.5, 3, "Wean to mating", "Tuning factor of the weaning to mating interval, 1 = standard (#MIN to #MAX)"},
      {"SOWREPROD.DB", "RETURNS", "ratio", 0, 5, "Returns", "Tuning factor of returns to service, 1 = standard (#MIN to #MAX)"},
      {"SOWREPROD.DB", "LITTERSIZE", "ratio", 0.5, 2, "Litter size", "Tuning factor of litter size, 1 = standard (#MIN to #MAX)"},
      {"SOWREPROD.DB", "MORTSTB", "%", 0, 30, "Stillborn", "Piglets born dead, % of those born (#MIN to #MAX)"},
      {"SOWREPROD.DB", "MORTLIVE", "%", 0, 50, "Pre-weaning deaths", "Live-born piglets dying before weaning, % (#MIN to #MAX)"},
      {"SOWREPROD.DB", "WAGE", "days", 7, 56, "Weaning age", "Age of the piglets at weaning (#MIN to #MAX)"},
      {"BFEED.DB", "STARTPREMT", "days", 0, 100, "Starts at day", "Time after weaning at which the regime starts (#MIN to #MAX)"},
      {"BFEED.DB", "STARTPIGLET", "days", 0, 60, "Starts at day", "Piglet age at which the regime starts (#MIN to #MAX)"},
      {"BFEED.DB", "STARTLACTS", "days", 0, 60, "Starts at day", "Time into lactation at which the regime starts (#MIN to #MAX)"},
      {"BFEED.DB", "STARTPREGS", "days", 0, 120, "Starts at day", "Time into pregnancy at which the regime starts (#MIN to #MAX)"},
      {"BHOUSE.DB", "PIGSPERPEN", "", 1, 500, "Pigs per pen", "Sows or litters in each pen (#MIN to #MAX)"},
      {"BCLIMATE.DB", "ChangeEnvAt", "", 0, 2000, "Leave at", "Age or weight at which this climate ends (#MIN to #MAX)"},

      // Reference lists: hourly climate records, buyers and their schedules, genotype factors, the
      // disease history of a data set.
      {"CLIMATEREC.DB", "TEMPERATURE", "°C", -40, 55, "Temperature", "Air temperature (#MIN to #MAX)"},
      {"CLIMATEREC.DB", "WIND", "m/s", 0, 40, "Wind", "Wind speed (#MIN to #MAX)"},
      {"CLIMATEREC.DB", "HUMIDITY", "%", 0, 100, "Humidity", "Relative humidity (#MIN to #MAX)"},
      {"BUYER.DB", "CARCYIELD", "ratio3", 0.5, 1.2, "Carcase yield factor", "Carcase weight as a share of live weight (#MIN to #MAX)"},
      {"BUYER.DB", "BASEPRICE", "$/kg", 0, 9.99, "Base price", "Base price per kg carcase weight (#MIN to #MAX)"},
      {"BUYERSCHEDULE.DB", "WEIGHTLIM", "kg1", 1, 200, "Weight", "Upper carcase weight of the class (#MIN to #MAX)"},
      {"BUYERSCHEDULE.DB", "FC1..12", "mm", 1, 60, "P2 upper limit", "Upper P2 of the fat class (#MIN to #MAX)"},
      {"BUYERSCHEDULE.DB", "MULTI1..12", "ratio3", 0, 5, "Multiplier", "Multiplier of the base price (#MIN to #MAX)"},
      {"BUYERSCHEDULE.DB", "ADD1..12", "$/kg", -10, 10, "Price", "Price, or addition to the base price, per kg carcase (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "PBED", "ratio3", 0.1, 3, "Energy deposition", "Factor on potential body energy deposition (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "PBPD", "ratio3", 0.1, 3, "Protein deposition", "Factor on potential body protein deposition (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "SOPDVEI", "ratio3", 0.1, 3, "PD v EI slope", "Factor on the slope of protein deposition on energy intake (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "IOPDVEI", "ratio3", 0.1, 3, "PD v EI intercept", "Factor on the intercept of protein deposition on energy intake (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "ERFM", "ratio3", 0.1, 3, "Maintenance", "Factor on the energy requirement for maintenance (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "P2VARF", "ratio3", 0.1, 3, "P2 variability", "Factor on the variability of P2 back fat (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "FIF", "ratio3", 0.1, 3, "Feed intake", "Factor on voluntary feed intake (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "Activity", "ratio3", 0.1, 3, "Activity", "Factor on activity level (#MIN to #MAX)"},
      {"GENOTYPEFACTORS.DB", "WeightVarnFactor", "ratio3", 0, 3, "Weight variation", "Factor on the variation of live weight within a group (#MIN to #MAX)"},
      {"DISEASEHISTORY.DB", "Severity", "", 0, 10, "Severity", "Severity of the disease (#MIN to #MAX)"},
      {"DISEASEHISTORY.DB", "InfectAt", "", 0, 2000, "Infect at", "Age or live weight at which the disease starts (#MIN to #MAX)"},
      {"DISEASEHISTORY.DB", "TreatAt", "", 0, 2000, "Treat at", "Age or live weight at which treatment starts (#MIN to #MAX)"},
      {"DISEASEHISTORY.DB", "TreatBenefit", "", 0, 10, "Treatment benefit", "Benefit of the treatment (#MIN to #MAX)"},

      // Optimiser data sets: the piggery (piggery.DB) page by page, its grower groups (grower.DB) and
      // their growth periods (sales.DB), the client's waste settings (wastem.db, wastedetail.db).
      {"GROWER.DB", "GrowerPC", "%", 0, 100, "% of herd", "Share of the herd's pigs in this grower group (#MIN to #MAX)"},
      {"PIGGERY.DB", "Lpspy", "litters", 1.5, 3, "Litters per sow", "Litters per sow per year (#MIN to #MAX)"},
      {"PIGGERY.DB", "Lszba", "pigs", 5, 20, "Born alive", "Pigs born alive per litter (#MIN to #MAX)"},
      {"PIGGERY.DB", "Lszw", "pigs", 4, 18, "Weaned", "Pigs weaned per litter (#MIN to #MAX)"},
      {"PIGGERY.DB", "Agepw", "days", 10, 56, "Weaning age", "Age of the pigs at weaning (#MIN to #MAX)"},
      {"PIGGERY.DB", "Occpfp", "days", 20, 70, "Farrowing pen time", "Time a sow occupies a farrowing pen each litter (#MIN to #MAX)"},
      {"PIGGERY.DB", "Sd100y", "/100 sows", 0, 30, "Sow deaths", "Sow deaths per 100 sows a year (#MIN to #MAX)"},
      {"PIGGERY.DB", "Sc100y", "/100 sows", 0, 100, "Sow culls", "Cull sows per 100 sows a year (#MIN to #MAX)"},
      {"PIGGERY.DB", "Dwculls", "kg1", 80, 300, "Cull sow weight", "Dressed weight of a cull sow (#MIN to #MAX)"},
      {"PIGGERY.DB", "Pfculls", "$/kg", 0, 10, "Cull sow price", "Price of cull sows per kg dressed weight (#MIN to #MAX)"},
      {"PIGGERY.DB", "Agemate", "weeks", 20, 52, "Gilt mating age", "Age of gilts at mating (#MIN to #MAX)"},
      {"PIGGERY.DB", "Crepg", "$", 0, 5000, "Bought gilt", "Cost of a purchased replacement gilt (#MIN to #MAX)"},
      {"PIGGERY.DB", "Cgsel", "$", 0, 1000, "Selected gilt", "Cost of selecting a home-grown gilt (#MIN to #MAX)"},
      {"PIGGERY.DB", "Nb100s", "/100 sows", 0, 20, "Boars", "Boars per 100 sows (#MIN to #MAX)"},
      {"PIGGERY.DB", "Abcull", "years", 0.5, 5, "Boar working life", "Working life of a boar (#MIN to #MAX)"},
      {"PIGGERY.DB", "Crepb", "$", 0, 20000, "Replacement boar", "Cost of a replacement boar (#MIN to #MAX)"},
      {"PIGGERY.DB", "Pcullb", "$", 0, 5000, "Cull boar", "Price of a cull boar (#MIN to #MAX)"},
      {"PIGGERY.DB", "Fapdsow", "m²", 1, 10, "Dry sow area", "Pen floor area per dry sow (#MIN to #MAX)"},
      {"PIGGERY.DB", "Flargilts", "m²", 0.5, 10, "Gilt area", "Pen floor area per gilt (#MIN to #MAX)"},
      {"PIGGERY.DB", "Abpen", "m²", 3, 20, "Boar pen area", "Pen floor area per boar (#MIN to #MAX)"},
      {"PIGGERY.DB", "Labreq", "man-days", 10, 500, "Labour", "Labour per 100 sows a year (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvfdcnsGilt", "kg/d", 1, 5, "Gilt feed", "Average daily feed of an unmated gilt (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvfdcnsDrySow", "kg/d", 1, 5, "Dry sow feed", "Average daily feed of a dry sow (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvFdcnsLacSow", "kg/d", 2, 12, "Lactating sow feed", "Average daily feed of a lactating sow (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvfdcnsBoar", "kg/d", 1, 5, "Boar feed", "Average daily feed of a boar (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvcstfdGilt", "$/t", 50, 2000, "Gilt feed cost", "Cost of the gilt feed (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvcstfdDrySow", "$/t", 50, 2000, "Dry sow feed cost", "Cost of the dry sow feed (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvcstfdLacSow", "$/t", 50, 2000, "Lact. sow feed cost", "Cost of the lactating sow feed (#MIN to #MAX)"},
      {"PIGGERY.DB", "AvcstfdBoar", "$/t", 50, 2000, "Boar feed cost", "Cost of the boar feed (#MIN to #MAX)"},
      {"GROWER.DB", "Pigltfdcons", "kg/d", 0, 1, "Piglet feed", "Average daily creep feed of a piglet before weaning (#MIN to #MAX)"},
      {"GROWER.DB", "Pigltfdcst", "$/t", 0, 5000, "Piglet feed cost", "Cost of the creep feed (#MIN to #MAX)"},
      {"SALES.DB", "Aegp", "days", 1, 400, "Age at end", "Age at the end of the growth period (#MIN to #MAX)"},
      {"SALES.DB", "flspcon", "m²", 0.05, 3, "Floor space", "Floor space per pig (#MIN to #MAX)"},
      {"SALES.DB", "flspedt", "m²", 0, 3, "Space, throughput", "Floor space per pig for empty days due to throughput (#MIN to #MAX)"},
      {"SALES.DB", "flspeds", "m²", 0, 3, "Space, sales", "Floor space per pig for empty days due to sales (#MIN to #MAX)"},
      {"SALES.DB", "cd100gp", "%", 0, 50, "Pig deaths", "Pigs dying in the period, % (#MIN to #MAX)"},
      {"SALES.DB", "Afcgrow", "kg/d", 0.05, 5, "Feed consumption", "Average daily feed of a pig in the period (#MIN to #MAX)"},
      {"SALES.DB", "Acfgrow", "$/t", 50, 2000, "Feed cost", "Average cost of the feed in the period (#MIN to #MAX)"},
      {"GROWER.DB", "mcpps", "$/pig", 0, 100, "Marketing cost", "Marketing cost per pig sold to the buyer (#MIN to #MAX)"},
      {"SALES.DB", "carcpricebuyer", "$/kg", 0, 20, "Carcase price", "Price the buyer pays per kg dressed weight (#MIN to #MAX)"},
      {"SALES.DB", "ACTSDW", "kg1", 1, 200, "kg dressed", "Dressed weight at sale (#MIN to #MAX)"},
      {"SALES.DB", "LwSale", "kg1", 1, 250, "Live weight", "Live weight at sale (#MIN to #MAX)"},
      {"GROWER.DB", "Nfsalcon", "", 0, 100000, "Pigs", "Pigs the marketing constraint sells (#MIN to #MAX)"},
      {"GROWER.DB", "LwClim", "kg1", 1, 60, "Weaner weight", "Live weight at which weaners leave their pens (#MIN to #MAX)"},
      {"GROWER.DB", "DwClim", "kg1", 1, 200, "First dressed weight", "Dressed weight at the end of the first period (#MIN to #MAX)"},
      {"SALES.DB", "UFAvDailyDM", "g/d", 0, 5000, "Faecal dry matter", "Dry matter in urine and faeces per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "UFAvDailyN", "g/d", 0, 200, "Faecal nitrogen", "Nitrogen in urine and faeces per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "UFAvDailyP", "g/d", 0, 50, "Faecal phosphorus", "Phosphorus in urine and faeces per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "UFAvDailyPotassium", "g/d", 0, 100, "Faecal potassium", "Potassium in urine and faeces per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "UFAvDailySodium", "g/d", 0, 50, "Faecal sodium", "Sodium in urine and faeces per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "UFAvDailyMg", "g/d", 0, 30, "Faecal magnesium", "Magnesium in urine and faeces per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "UFAvDailyWater", "g/d", 0, 50000, "Faecal water", "Water in urine and faeces per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "WastedAvDailyDM", "g/d", 0, 5000, "Wasted dry matter", "Dry matter in wasted feed per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "WastedAvDailyN", "g/d", 0, 200, "Wasted nitrogen", "Nitrogen in wasted feed per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "WastedAvDailyP", "g/d", 0, 50, "Wasted phosphorus", "Phosphorus in wasted feed per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "WastedAvDailyPotassium", "g/d", 0, 100, "Wasted potassium", "Potassium in wasted feed per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "wastedavdailypotasium", "g/d", 0, 100, "Wasted potassium", "Potassium in wasted feed per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "WastedAvDailySodium", "g/d", 0, 50, "Wasted sodium", "Sodium in wasted feed per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "WastedAvDailyMg", "g/d", 0, 30, "Wasted magnesium", "Magnesium in wasted feed per pig a day (#MIN to #MAX)"},
      {"SALES.DB", "WastesAvDailyWater", "g/d", 0, 50000, "Wasted water", "Water in wasted feed per pig a day (#MIN to #MAX)"},
      {"PIGGERY.DB", "GrowCatLim", "", 1, 20, "Grower phase to", "Last growth period counted as the grower phase (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostls", "$", 0, 50000, "Farrowing pen cost", "Capital cost per farrowing pen (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostss", "$", 0, 10000, "Sow stall cost", "Capital cost per dry sow stall (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostds", "$/m²", 0, 5000, "Dry sow pen cost", "Capital cost of dry sow pens per floor area (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostb", "$/m²", 0, 5000, "Boar pen cost", "Capital cost of boar pens per floor area (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostg", "$/m²", 0, 5000, "Gilt pen cost", "Capital cost of gilt pens per floor area (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostw", "$/m²", 0, 5000, "Weaner pen cost", "Capital cost of weaner housing per floor area (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostgr", "$/m²", 0, 5000, "Grower pen cost", "Capital cost of grower housing per floor area (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hscostgf", "$/m²", 0, 5000, "Finisher pen cost", "Capital cost of finisher housing per floor area (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifels", "years", 1, 50, "Useful life", "Useful life of the farrowing pens (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifess", "years", 1, 50, "Useful life", "Useful life of the dry sow stalls (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifeds", "years", 1, 50, "Useful life", "Useful life of the dry sow pens (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifeb", "years", 1, 50, "Useful life", "Useful life of the boar pens (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifeg", "years", 1, 50, "Useful life", "Useful life of the gilt pens (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifew", "years", 1, 50, "Useful life", "Useful life of the weaner housing (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifegr", "years", 1, 50, "Useful life", "Useful life of the grower housing (#MIN to #MAX)"},
      {"PIGGERY.DB", "Hslifegf", "years", 1, 50, "Useful life", "Useful life of the finisher housing (#MIN to #MAX)"},
      {"PIGGERY.DB", "Vetcosts", "$", 0, 100000, "Veterinary costs", "Veterinary costs per 100 sows a year (#MIN to #MAX)"},
      {"PIGGERY.DB", "Vcls", "%", 0, 100, "Lactating sows", "Share of the veterinary costs (#MIN to #MAX)"},
      {"PIGGERY.DB", "Vcds", "%", 0, 100, "Dry sows", "Share of the veterinary costs (#MIN to #MAX)"},
      {"PIGGERY.DB", "Vcb", "%", 0, 100, "Boars", "Share of the veterinary costs (#MIN to #MAX)"},
      {"PIGGERY.DB", "Vcp", "%", 0, 100, "Piglets", "Share of the veterinary costs (#MIN to #MAX)"},
      {"PIGGERY.DB", "Vcw", "%", 0, 100, "Weaners", "Share of the veterinary costs (#MIN to #MAX)"},
      {"PIGGERY.DB", "Vcg", "%", 0, 100, "Growers", "Share of the veterinary costs (#MIN to #MAX)"},
      {"PIGGERY.DB", "oospd", "$", 0, 2000, "Permanent salary", "Permanent labour salary per man-day (#MIN to #MAX)"},
      {"PIGGERY.DB", "Cclab", "$", 0, 2000, "Casual labour", "Cost of casual labour per man-day (#MIN to #MAX)"},
      {"PIGGERY.DB", "Ovarcosts", "$", 0, 1e6, "Other variable costs", "Electricity, water, fuel, gas and the like per 100 sows a year (#MIN to #MAX)"},
      {"PIGGERY.DB", "Oheadcosts", "$", 0, 1e7, "Overhead costs", "Administration, vehicles and the like per year (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostDryMat", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of dry matter (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostNit", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of nitrogen (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostPhos", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of phosphorus (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostPot", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of potassium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostMg", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of magnesium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostSod", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of sodium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostCarbon", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of carbon (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostDioxide", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of carbon dioxide (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflDispCostMethane", "$/t", 0, 10000, "Disposal cost", "Disposal cost per tonne of methane (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostDryMat", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of dry matter (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostNit", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of nitrogen (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostPhos", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of phosphorus (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostPot", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of potassium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostMg", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of magnesium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostSod", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of sodium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostCarbon", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of carbon (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostDioxide", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of carbon dioxide (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRegCostMethane", "$/t", 0, 10000, "Regulatory cost", "Regulatory cost per tonne of methane (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenueDryMat", "$/t", 0, 10000, "Revenue", "Revenue per tonne of dry matter (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenueNit", "$/t", 0, 10000, "Revenue", "Revenue per tonne of nitrogen (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenuePhos", "$/t", 0, 10000, "Revenue", "Revenue per tonne of phosphorus (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenuePot", "$/t", 0, 10000, "Revenue", "Revenue per tonne of potassium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenueMg", "$/t", 0, 10000, "Revenue", "Revenue per tonne of magnesium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenueSod", "$/t", 0, 10000, "Revenue", "Revenue per tonne of sodium (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenueCarbon", "$/t", 0, 10000, "Revenue", "Revenue per tonne of carbon (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenueDioxide", "$/t", 0, 10000, "Revenue", "Revenue per tonne of carbon dioxide (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflRevenueMethane", "$/t", 0, 10000, "Revenue", "Revenue per tonne of methane (#MIN to #MAX)"},
      {"PIGGERY.DB", "EfflTreatmentCostDryMat", "$/t", 0, 10000, "Treatment cost", "Treatment cost per tonne of dry matter (#MIN to #MAX)"},
      {"PIGGERY.DB", "Maxcaptl", "$", 0, 1e9, "Maximum capital", "Maximum capital investment (#MIN to #MAX)"},
      {"PIGGERY.DB", "Minherdsize", "", 0, 100000, "Fewest sows", "Least number of breeding sows (#MIN to #MAX)"},
      {"PIGGERY.DB", "Maxherdsize", "", 0, 100000, "Most sows", "Largest number of breeding sows (#MIN to #MAX)"},
      {"PIGGERY.DB", "Totnfarpen", "", 0, 20000, "Farrowing pens", "Farrowing pens available (#MIN to #MAX)"},
      {"PIGGERY.DB", "Maxsowstalls", "", 0, 100000, "Dry sow stalls", "Dry sow stalls available (#MIN to #MAX)"},
      {"PIGGERY.DB", "Oolabav", "man-days", 0, 50000, "Permanent labour", "Permanent labour available a year (#MIN to #MAX)"},
      {"PIGGERY.DB", "Weanerflarav", "m²", 0, 1e6, "Weaner floor area", "Pen floor area available for weaners (#MIN to #MAX)"},
      {"PIGGERY.DB", "Otherflarav", "m²", 0, 1e6, "Other floor area", "Pen floor area available for growers, finishers, gilts and boars (#MIN to #MAX)"},
      {"PIGGERY.DB", "bfeedused", "t", none, none, "Breeder feed", "Feed used by the breeding herd per sow a year"},
      {"PIGGERY.DB", "gfeedused", "t", none, none, "Grower feed", "Feed used by the growing pigs per sow a year"},
      {"WASTEM.DB", "NonPigWaterUse", "l/day", 0, 100, "Non-pig water use", "Water used per pig a day that pigs do not drink (#MIN to #MAX)"},
      {"WASTEM.DB", "WaterN", "g/d2", 0, 100, "Water nitrogen", "Nitrogen in that water per pig a day (#MIN to #MAX)"},
      {"WASTEM.DB", "WaterP", "g/d2", 0, 100, "Water phosphorus", "Phosphorus in that water per pig a day (#MIN to #MAX)"},
      {"WASTEM.DB", "WaterK", "g/d2", 0, 100, "Water potassium", "Potassium in that water per pig a day (#MIN to #MAX)"},
      {"WASTEM.DB", "WaterNa", "g/d2", 0, 100, "Water sodium", "Sodium in that water per pig a day (#MIN to #MAX)"},
      {"WASTEM.DB", "WaterMg", "g/d2", 0, 100, "Water magnesium", "Magnesium in that water per pig a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "DryMatterUF", "g/d", 0, 5000, "Dry matter", "Dry matter in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "NitrogenUF", "g/d", 0, 200, "Nitrogen", "Nitrogen in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "PhosphorousUF", "g/d", 0, 50, "Phosphorus", "Phosphorus in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "PotassiumUF", "g/d", 0, 100, "Potassium", "Potassium in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "SodiumUF", "g/d", 0, 50, "Sodium", "Sodium in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "MagnesiumUF", "g/d", 0, 30, "Magnesium", "Magnesium in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "CarbonUF", "g/d", 0, 3000, "Carbon", "Carbon in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "DioxideUF", "g/d", 0, 10000, "Carbon dioxide", "Carbon dioxide from urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "MethaneUF", "g/d", 0, 500, "Methane", "Methane from urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "WaterUF", "g/d", 0, 50000, "Water", "Water in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "CalciumUF", "g/d", 0, 100, "Calcium", "Calcium in urine and faeces per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "DryMatterW", "g/d", 0, 5000, "Dry matter", "Dry matter in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "NitrogenW", "g/d", 0, 200, "Nitrogen", "Nitrogen in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "PhosphorousW", "g/d", 0, 50, "Phosphorus", "Phosphorus in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "PotassiumW", "g/d", 0, 100, "Potassium", "Potassium in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "SodiumW", "g/d", 0, 50, "Sodium", "Sodium in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "MagnesiumW", "g/d", 0, 30, "Magnesium", "Magnesium in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "CarbonW", "g/d", 0, 3000, "Carbon", "Carbon in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "DioxideW", "g/d", 0, 10000, "Carbon dioxide", "Carbon dioxide from wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "MethaneW", "g/d", 0, 500, "Methane", "Methane from wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "WaterW", "g/d", 0, 50000, "Water", "Water in wasted feed per animal a day (#MIN to #MAX)"},
      {"WASTEDETAIL.DB", "CalciumW", "g/d", 0, 100, "Calcium", "Calcium in wasted feed per animal a day (#MIN to #MAX)"},

      // The grower expert system's answers (GrowerExpert.DB): the normal sale, the observed
      // performance at it with the tolerances the precision check allows, the carcase grade target
      // and the pig-level air temperatures.
      {"GROWEREXPERT.DB", "NSALEWEIGHT", "kg1", 20, 300, "Normal sale weight", "Live weight at which the pigs are normally sold (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "LWOBSERV", "g/d", 100, 1500, "Observed gain", "Live-weight gain from birth to the normal sale weight (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "LWTOLER", "g/d", 0, 500, "Gain tolerance", "Difference of gain accepted as correct (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "P2OBSERV", "mm", 1, 50, "Observed P2", "Slaughter P2 back fat at the normal sale weight (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "P2TOLER", "mm", 0, 20, "P2 tolerance", "Difference of P2 accepted as correct (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "FCROBSERV", "ratio", 1, 8, "Observed FCR", "Feed per unit of gain from the start of the simulation (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "FCRTOLER", "ratio", 0, 3, "FCR tolerance", "Difference of FCR accepted as correct (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "GRADES", "", 1, 3, "Top grades", "How many of the top fat classes count as good grades (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "GRADESPERC", "%", 0, 100, "Target in top grades", "Share of carcases wanted in the top grades (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "MIDSUMT", "°C", -10, 55, "Mid-summer maximum", "Mid-summer maximum air temperature at pig level (#MIN to #MAX)"},
      {"GROWEREXPERT.DB", "MIDWINT", "°C", -40, 40, "Mid-winter minimum", "Mid-winter minimum air temperature at pig level (#MIN to #MAX)"},

      // The sow expert system's answers (SowExpert.DB): the herd's record of each parity with the
      // differences the precision check accepts, and the pig-level air of the sow pens.
      {"SOWEXPERT.DB", "WT_MATING", "kg1", 80, 400, "Mating weight", "Sow weight at mating (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_MATING_TOL", "kg1", 0, 50, "Mating wt tolerance", "Difference of mating weight accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_AFTER_BIRTH", "kg1", 80, 450, "Wt after farrowing", "Sow weight after farrowing (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_AFTER_BIRTH_TOL", "kg1", 0, 50, "Farrowed wt tol.", "Difference of weight after farrowing accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_AFTER_WEAN", "kg1", 80, 450, "Wt after weaning", "Sow weight after weaning (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_AFTER_WEAN_TOL", "kg1", 0, 50, "Weaned wt tol.", "Difference of weight after weaning accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "FAR_INT", "days", 120, 250, "Farrowing interval", "Days from one farrowing to the next (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "FAR_INT_TOL", "days", 0, 60, "Interval tolerance", "Difference of farrowing interval accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "LS_TOT", "pigs", 0, 25, "Born in total", "Piglets born in total, alive and dead (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "LS_TOT_TOL", "pigs", 0, 10, "Born tolerance", "Difference of litter size accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "LS_ALIVE", "pigs", 0, 25, "Born alive", "Piglets born alive (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "LS_ALIVE_TOL", "pigs", 0, 10, "Alive tolerance", "Difference of piglets born alive accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "LS_WEAN", "pigs", 0, 25, "Weaned", "Piglets weaned (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "LS_WEAN_TOL", "pigs", 0, 10, "Weaned tolerance", "Difference of piglets weaned accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_BIRTH", "kg2", 0.3, 3, "Birth weight", "Piglet birth weight (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_BIRTH_TOL", "kg2", 0, 1, "Birth wt tolerance", "Difference of birth weight accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_WEAN", "kg1", 2, 30, "Weaning weight", "Piglet weight at weaning (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "WT_WEAN_TOL", "kg1", 0, 10, "Weaning wt tolerance", "Difference of weaning weight accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "CUM_INTAKE", "kg2", 0, 10, "Creep intake", "Creep feed eaten by a piglet until weaning (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "CUM_INTAKE_TOL", "kg2", 0, 5, "Creep tolerance", "Difference of creep intake accepted as correct (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "MAX_TEMP_DRY_SOW", "°C", -10, 55, "Dry sow summer max", "Mid-summer maximum air temperature at pig level in the dry sow pens (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "MIN_TEMP_DRY_SOW", "°C", -40, 40, "Dry sow winter min", "Mid-winter minimum air temperature at pig level in the dry sow pens (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "MAX_TEMP_FAR", "°C", -10, 55, "Farrowing summer max", "Mid-summer maximum air temperature at pig level in the farrowing pens (#MIN to #MAX)"},
      {"SOWEXPERT.DB", "MIN_TEMP_FAR", "°C", -40, 40, "Farrowing winter min", "Mid-winter minimum air temperature at pig level in the farrowing pens (#MIN to #MAX)"},

      // The optimiser expert system's answers (TarvixExpert.DB): a year's observed money figures and
      // counts of the real piggery with the differences the precision check accepts, the least use of
      // resources and the price-stability range the observations judge by.
      {"TARVIXEXPERT.DB", "TOTNETREVOBS", "$", -1e8, 1e8, "Observed net revenue", "Net revenue of the piggery over a year (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "TOTNETREVTOL", "$", 0, 1e7, "Revenue tolerance", "Difference of net revenue accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "TOTINCOBS", "$", 0, 1e9, "Observed income", "Income of the piggery over a year (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "TOTINCTOL", "$", 0, 1e8, "Income tolerance", "Difference of income accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "TOTFEEDCOBS", "$", 0, 1e9, "Observed feed costs", "Feed costs of the piggery over a year (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "TOTFEEDCTOL", "$", 0, 1e8, "Feed cost tolerance", "Difference of feed costs accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "TOTOTHERCOBS", "$", 0, 1e9, "Observed other costs", "Costs other than feed over a year (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "TOTOTHERCTOL", "$", 0, 1e8, "Other cost tolerance", "Difference of other costs accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "SOLDMALEOBS", "", 0, 1e6, "Males sold", "Male grower pigs sold over a year (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "SOLDFEMOBS", "", 0, 1e6, "Females sold", "Female grower pigs sold over a year (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "SOLDMALETOL", "", 0, 1e5, "Sold tolerance", "Difference of pigs sold accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "SOLDFEMTOL", "", 0, 1e5, "Sold tolerance", "Difference of pigs sold accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDGROBS", "", 0, 1e6, "Growers on hand", "Growers on hand on an average day (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDGRTOL", "", 0, 1e5, "Growers tolerance", "Difference of growers on hand accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDSOWOBS", "", 0, 1e5, "Sows on hand", "Breeding sows on hand on an average day (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDSOWTOL", "", 0, 1e4, "Sows tolerance", "Difference of sows on hand accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDGLTOBS", "", 0, 1e5, "Gilts on hand", "Replacement gilts on hand on an average day (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDGLTTOL", "", 0, 1e4, "Gilts tolerance", "Difference of gilts on hand accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDBOAROBS", "", 0, 1e4, "Boars on hand", "Boars on hand on an average day (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "ONHANDBOARTOL", "", 0, 1e3, "Boars tolerance", "Difference of boars on hand accepted as correct (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "MINPROPORTION", "%", 0, 100, "Least resource use", "Share of a resource below which it counts as under-used (#MIN to #MAX)"},
      {"TARVIXEXPERT.DB", "MINRANGE", "%", 0, 100, "Price range", "Price change, up or down, the plan should stand (#MIN to #MAX)"},
  };
  // The vector is built on the first call and then lives until the program ends, so callers may
  // keep the reference, and later calls cost nothing. Since C++11 that first construction is also
  // guarded when several threads arrive together. The list is const, so nobody can narrow a range
  // in place; a narrower range for one data set has to be kept elsewhere.
  return rows;
}

// Links a row of RangeRows to the field it bounds when the two names differ. An entry gives the
// table, the row's field name and the name of the bounded field, where "1..N" and ";" are stored
// as written and not expanded here. The link is not one to one: SALEAGE and SALEWEIGHT both point
// to SALE1..14, so the bounded field alone does not tell which row applies, while GHStrtAge serves
// both GHStart and PayleanDoseAt1. AddRangeRows does not read this list, so an entry here leaves
// the ranges table unchanged.
const std::vector<RangeName>& RangeNames() {
  // The list is filled inside a lambda that is called at once, because part of it is written out
  // and part is generated by loops, yet the finished vector should be const. The static makes this
  // happen a single time, on the first call, and not on each lookup.
  static const std::vector<RangeName> names = [] {
    // The entries that follow no pattern. The first two strings must repeat a table and field of
    // RangeRows letter for letter; nothing here checks this, so a row renamed there would leave
    // its entry pointing nowhere. Paired entries show how one field can take limits in different
    // units: StartFat is bounded by StartFatkg, 0.1 to 500 in kg1, or by StartFatmmP2, 1 to 50 in
    // mm. ChangeEnvAt needs entries for GCLIMATE.DB only, because BCLIMATE.DB has a row under that
    // very name.
    std::vector<RangeName> n{
        {"DATASET.DB", "SALEAGE", "SALE1..14"},
        {"DATASET.DB", "SALEWEIGHT", "SALE1..14"},
        {"DATASET.DB", "OUTFRQAGE", "OUTFRQ"},
        {"DATASET.DB", "OUTFRQWEIGHT", "OUTFRQ"},
        {"PIG.DB", "StartFatkg", "StartFat"},
        {"PIG.DB", "StartFatmmP2", "StartFat"},
        {"PIG.DB", "GHStrtAge", "GHStart;PayleanDoseAt1"},
        {"PIG.DB", "GHStrtWeight", "GHStart;PayleanDoseAt1"},
        {"PIG.DB", "GHFinishAge", "GHFinish"},
        {"PIG.DB", "GHFinishWeight", "GHFinish"},
        {"GCLIMATE.DB", "ChangeEnvAtAge", "ChangeEnvAt"},
        {"GCLIMATE.DB", "ChangeEnvAtWeight", "ChangeEnvAt"},
        {"GFEED.DB", "STARTAGE", "Start"},
        {"GFEED.DB", "STARTWEIGHT", "Start"},
        {"BFEED.DB", "STARTPREMT", "Start"},
        {"BFEED.DB", "STARTPIGLET", "Start"},
        {"BFEED.DB", "STARTLACTS", "Start"},
        {"BFEED.DB", "STARTPREGS", "Start"},
        {"GROWER.DB", "mcpps", "Mcpps1..3"},
        {"SALES.DB", "carcpricebuyer", "CarcPriceBuyer1..3"},
        // The grower waste page looks the potassium hint up under this spelling.
        {"SALES.DB", "wastedavdailypotasium", "WastedAvDailyPotassium"},
        // Figures the formulate page works out and shows in the row's unit.
        {"PIGGERY.DB", "bfeedused", ""},
        {"PIGGERY.DB", "gfeedused", ""},
    };
    // An intake option's amounts are bounded by the option's name followed by the amount's.
    const struct {
      // Ending that is joined to an option's name to give the field name of a row in RangeRows,
      // for example "INCRT" and "STOPKG" to give INCRTSTOPKG. It must match the spelling used
      // there exactly, capitals included, since the joined name is not compared with the rows when
      // the list is built.
      const char* suffix;
      // The bounded field, which is the same for all options in the line. "Amount" is therefore
      // linked to eight different rows per table, with limits as far apart as 10 to 1500 g/d for
      // SPCADGAM and 0.1 to 1.5 for ADLIBAM; only the chosen intake option tells which of them
      // holds.
      const char* field;
      // The options that have this amount. They are listed per ending because not every option has
      // every amount: INCRT and INCRW take part in all four lines, MXLEAN and XMAINT in two, and
      // the other four only in the first. Pairing all options with all endings would produce names
      // such as ADLIBEVERY, for which RangeRows has no row. A new option needs its name here under
      // each ending it uses, and a matching row for each.
      std::vector<const char*> options;
    } amounts[] = {
        {"AM", "Amount", {"ADLIB", "MXLEAN", "XMAINT", "SPCADG", "DECNST", "CONST", "INCRT", "INCRW"}},
        {"EVERY", "Every", {"MXLEAN", "XMAINT", "INCRT", "INCRW"}},
        {"ADDKG", "ADDKG", {"INCRT", "INCRW"}},
        {"STOPKG", "STOPKG", {"INCRT", "INCRW"}},
    };
    // Adds one entry for each combination of table, amount and option. The four lines give 8 + 4 +
    // 2 + 2 = 16 names, so the two tables add 32 entries after the hand-written ones. For
    // GFEED.DB, the "EVERY" line and the option XMAINT, the result is GFEED.DB, XMAINTEVERY,
    // Every, which leads to the row with 1 to 100 days. The option is made a std::string first
    // because two C strings cannot be joined with +. Both tables can share the loop since the rows
    // concerned are written for "GFEED.DB;BFEED.DB".
    for (const char* table : {"GFEED.DB", "BFEED.DB"})
      for (const auto& a : amounts)
        for (const char* option : a.options) n.push_back({table, std::string(option) + a.suffix, a.field});
    // Hands the finished list over to the static above. The local vector is moved or built in
    // place, not copied, and from here on it can only be read.
    return n;
  }();
  // As with RangeRows, the reference stays valid until the program ends, and the entries keep the
  // order in which they were added: the written ones first, then the generated ones for GFEED.DB,
  // then those for BFEED.DB.
  return names;
}

// Splits the table part of a row at the semicolons and returns the names in the order written.
// "GHOUSE.DB;BHOUSE.DB" gives two names, "PIG.DB" gives one, and an empty text gives an empty
// vector, which would make AddRangeRows write nothing for that row. Blanks are not trimmed, so a
// space after a semicolon would become part of the next name and a lookup by the plain name would
// miss it.
std::vector<std::string> RangeRowTables(const RangeRow& row) {
  // Stays empty when the first read below finds no text, so the caller gets no names and not a
  // single blank one.
  std::vector<std::string> out;
  // The stream works on its own copy of the text, so reading it to the end leaves the row
  // untouched. This matters because the rows are shared by all callers of RangeRows.
  std::stringstream tables(row.table);
  // std::getline drops the semicolon it stops at, and the loop ends when a read finds nothing
  // left. The last name has no semicolon after it but is still returned, because reaching the end
  // after reading some characters does not count as a failed read. For the same reason a semicolon
  // at the very end adds no extra name, whereas two in a row would add an empty one between them.
  for (std::string t; std::getline(tables, t, ';');) out.push_back(t);
  // Holds one name per table, in the written order, which also decides the order of the rows in
  // the ranges table.
  return out;
}

// Turns the short form for numbered fields into the single names, both ends included:
// "PayleanDoseAmount1..3" gives PayleanDoseAmount1, PayleanDoseAmount2 and PayleanDoseAmount3. A
// name without two dots comes back alone and unchanged. It handles one range per name and does not
// split at semicolons, so a text such as "GHStart;PayleanDoseAt1" would be returned whole.
std::vector<std::string> ExpandNumbered(const std::string& name) {
  // Position of the first of the two dots, which divides the first number from the last one. A
  // single dot does not match, so it would not be taken for a range. In "MULTI1..12" the position
  // is 6, just after the 1.
  const auto dots = name.find("..");
  // The usual case. Returning here, before any digits are looked at, keeps names that merely
  // contain or end in a number intact: StartFatmmP2 and cd100gp are ordinary names, not ranges.
  if (dots == std::string::npos) return {name};
  // Walks back from the dots over the digits of the first number and stops at the first other
  // character or at the start of the name. For "MULTI1..12" it moves from 6 to 5. It takes as many
  // digits as it finds, so a first number of two digits works, but a stem must not end in a digit
  // itself, or that digit would be read as part of the number. The character is cast to unsigned
  // char because std::isdigit is undefined for negative values, which plain char can hold for
  // bytes outside ASCII.
  std::size_t digits = dots;
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  // Everything before the first number, repeated unchanged in each name. With digits at 5,
  // "MULTI1..12" gives "MULTI"; if the name began with the number, the stem would be empty and the
  // results would be bare numbers.
  const std::string stem = name.substr(0, digits);
  // For "MULTI1..12" the first part is one character from position 5, "1", and the second starts
  // two past the dots, at position 8, "12". The second part runs to the end of the name, and
  // std::stoi stops at the first character that is not a digit, so text after the last number
  // would be dropped without notice. If either side has no number std::stoi throws
  // std::invalid_argument, and std::out_of_range if it does not fit an int; neither is caught
  // here.
  const int first = std::stoi(name.substr(digits, dots - digits)), last = std::stoi(name.substr(dots + 2));
  // Remains empty if the first number is larger than the last, as in "FC5..3". The loop in
  // AddRangeRows would then write no row at all for that field and raise no error, so the smaller
  // number has to come first.
  std::vector<std::string> out;
  // The last number is included, so "FC1..12" gives twelve names and not eleven. The numbers are
  // written without leading zeros, as in FC1 and FC2, which is the form the field names must have
  // to be found.
  for (int i = first; i <= last; ++i) out.push_back(stem + std::to_string(i));
  // The names come in rising order of their number, so FC2 stands before FC10, unlike in an
  // alphabetical sort.
  return out;
}

namespace detail {

// Builds the ranges table from RangeRows and appends it to the reference tables in out, leaving
// those already there as they are; calling it twice on the same list would add the table twice.
// Each short row is multiplied out over its tables and numbered fields, because a lookup by one
// table and one field can only match names written in full. The unit classes supply the number
// format. RangeNames has no part in this.
void AddRangeRows(std::vector<ReferenceTable>& out) {
  // Sets the alias, the table name, the column names and an empty list of rows. The cells added
  // below are matched to these eight columns by position alone, so a column that is added, removed
  // or moved here needs the same change in the push_back, or values would land under the wrong
  // heading.
  ReferenceTable t{Alias::pxwreportsetup,
                   "ranges",
                   {"RtTableName", "RtFieldName", "UnitClassName", "StdMinValue", "StdMaxValue", "RtDisplayLabel",
                    "RtDisplayFormatold", "RtHint"},
                   {}};
  // Turns a missing bound into a default-made cell and not into a number. Writing NaN itself, or
  // 0, would give the reader of the table a value to compare with, though bfeedused and gfeedused
  // have no limits at all. A bound that really is 0, such as the minimum of FEEDWASTE, passes
  // through as a number.
  auto bound = [](double b) { return std::isnan(b) ? Cell() : Cell(b); };
  // The rows are taken in the order they are written, so the order of the ranges table follows the
  // layout of RangeRows. The count of decimals starts again at 0 for each row; otherwise a row
  // whose unit class is not found would take over the decimals of the row before it.
  for (const auto& r : RangeRows()) {
    // The format the value has in its standard unit; the programs work the shown one out per user.
    int decimals = 0;
    // Looks through the unit classes for the one this row names, comparing the text exactly, so
    // kg1 and kg2 are different classes. A name that matches none raises no error and leaves the
    // count at 0, which gives a format for whole numbers; a mistyped class in RangeRows therefore
    // shows up as lost decimals. The search does not stop at a match, so if a name occurred twice
    // the later class would decide.
    for (const auto& c : UnitClasses())
      if (S(c.name) == r.unitClass) decimals = c.decimalPlaces;
    // With 2 decimals this gives "0.00", with 1 it gives "0.0". Zero decimals are treated apart so
    // that the format is "0" and does not end in a bare point. The count must not be negative,
    // since the conversion to an unsigned size would make it enormous. The text is worked out
    // before the loops below because all the rows written from one short row share it.
    const std::string format = decimals ? "0." + std::string(std::size_t(decimals), '0') : "0";
    // Writes one row for each pair of table and field. "GCLIMATE.DB;BCLIMATE.DB" with RADHEAT
    // gives two rows, and "FC1..12" in BUYERSCHEDULE.DB gives twelve, each with the limits 1 to
    // 60; a row using both forms would give the product, with all fields of the first table before
    // those of the second. Unit class, bounds, label and hint are the same in all of them. The
    // hint is stored with #MIN and #MAX still in it, because the limits to show depend on the
    // user's units.
    for (const auto& table : RangeRowTables(r))
      for (const auto& field : ExpandNumbered(r.field))
        t.rows.push_back({table, field, S(r.unitClass), bound(r.min), bound(r.max), S(r.label), format, S(r.hint)});
  }
  // The table is added only after all rows are complete, so if a malformed number range makes
  // ExpandNumbered throw, out is left as it was and holds no half-filled table. Moving avoids a
  // copy of several hundred rows, and t is not used again afterwards.
  out.push_back(std::move(t));
}

}  // namespace detail
}  // namespace database
