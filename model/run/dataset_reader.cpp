/*
 * Turns the tables of one data set into the starting state of a run, held in TModelVar.
 * readdatasetvalues calls the readers in an order they depend on: the pig's age, weight and status
 * come before the housing, and the grower pens before the breeder pens that are placed behind
 * them. A value that the input checks refuse is thrown as EInputValue and becomes a fatal model
 * error in readdataset. Other faults are reported where they are found, and the reader then drops
 * the row, resets the value or returns.
 */
#include "model/run/dataset_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/genotype_parameters.h"
#include "database/porvexdmbase.h"
#include "foundation/aliases/aliases.h"
#include "foundation/tools/sort.h"
#include "foundation/tools/tokenizer.h"
#include "foundation/tools/tools.h"
#include "model/core/climcache.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/normaldistribution.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "model/run/field_values.h"
#include "model/run/genotypefactors.h"
#include "model/run/input_values.h"
#include "model/run/readdiets.h"
#include "model/run/run_context.h"
#include "model/run/run_inputs.h"
#include "model/run/weaner_pens.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// The highest indexes the readers write; the record's arrays are filled from 1, so raising a limit
// needs arrays with room for it.
constexpr int kMaxParities = 10;
constexpr int kMaxBuyers = 3;
constexpr int kMaxWeightClasses = 50;
constexpr int kMaxFatClasses = 12;
constexpr int kMaxEnvironments = 23;

using fields::Text;
// Every number goes through the checks of input_values.h: what the run cannot take stops it.
double Real(const db::Dataset& t, const char* field, TSense sense = TSense::Any) { return InputReal(t, field, sense); }
int32_t Whole(const db::Dataset& t, const char* field, TSense sense = TSense::Any) {
  return InputWhole(t, field, sense);
}
std::string Numbered(const char* prefix, int i) { return prefix + std::to_string(i); }
double Real(const db::Dataset& t, const char* prefix, int i, TSense sense = TSense::Any) {
  return InputReal(t, Numbered(prefix, i), sense);
}

// The first letter of a text; an empty text reads as a blank, which no rule of the model takes for
// one of its letters.
char First(const std::string& s) { return s.empty() ? ' ' : s[0]; }
char First(const db::Dataset& t, const char* field) { return First(Text(t, field)); }
// The cast matters: toupper is undefined for a negative char, which a letter beyond ASCII can be.
char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

// Takes a look-up result as a number whether the column gave a real or a whole one; anything else,
// a null included, counts as 0.
double Number(const db::Variant& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const int64_t* i = std::get_if<int64_t>(&v)) return double(*i);
  return 0;
}

int32_t Rounded(double x) { return static_cast<int32_t>(rtl::Round(x)); }

// A fault that leaves nothing sound to simulate: an error, a messages-table row, and the run ends
// before its first day.
void Fatal(TModelVar& mv, const std::string& text) { FatalModelError(mv, "FATAL : " + text, text); }

// Climate switch and its overrides; a recorded climate is a simulated one whose weather is recorded.
void ClimateSwitch(TModelVar& mv, char simclimat) {
  // The overrides beat the data set, and both together mean a recorded climate. 'T' lives only
  // within this function: it ends as usetape with clmat 'Y', so later code needs to know only Y
  // and N. A data set with 'T' and ForceClimateOff alone ends as 'N' with usetape false.
  mv.clmat = simclimat;
  if (mv.ForceClimateOn) mv.clmat = 'Y';
  if (mv.ForceClimateOff) mv.clmat = 'N';
  if (mv.ForceClimateOn && mv.ForceClimateOff) mv.clmat = 'T';
  mv.usetape = mv.clmat == 'T';
  if (mv.usetape) mv.clmat = 'Y';
}

// A bppcntsatisfied of -1 means the share was not given, and it is worked out from bpdepos on a
// normal curve with mean 100 and deviation 10. The share is then turned back into a level on the
// same curve, so both ways of entry meet in gprofc. A bpdepos of 100 gives 50 percent, a level of
// about 100 and a gprofc of about 1.
void ProteinDepositionTargets(TModelVar& mv, double bppcntsatisfied, double bpdepos, double sbdepos) {
  if (bppcntsatisfied != -1)
    mv.bppcntsatisfied = bppcntsatisfied * 100;
  else
    mv.bppcntsatisfied = 100 * NormalProbability(bpdepos, 100, 10);
  double q = NormalQuantile(mv.bppcntsatisfied / 100, 100, 10);
  // Full satisfaction lies beyond the grid's last probability: its top, not the search's -1.
  if (q == -1) q = 100 + 5 * 10;
  // Percent to factor: the top of the grid, 150, gives 1.5.
  mv.gprofc = q / 100;
  mv.sprofc = sbdepos / 100;
}

// Builds salev, the sale points still ahead of the animal, counted from 1 by maxsal. It needs aged
// and ilwt set and changes the order of salepoints itself. Sold by weight from 30 kg, the points
// 0, 25, 90, 90 and 110 leave 90 and 110, so maxsal is 2.
void SalePoints(TModelVar& mv) {
  tools::RSort(mv.salepoints, 14);
  mv.maxsal = 0;
  for (int k = 1; k <= 14; ++k) {
    const double point = mv.salepoints[k];
    if (point == 0) continue;
    bool beyondStart = false;
    if (mv.saleaw == "A")
      beyondStart = mv.aged[1] < point;
    else if (mv.saleaw == "W")
      beyondStart = point > mv.ilwt[1];
    if (!beyondStart) continue;
    // Sorting has put equal points side by side, so a look at the neighbour finds a repeat;
    // without this one point would count as two sales.
    if (k > 1 && std::fabs(point - mv.salepoints[k - 1]) < 1e-9) continue;
    mv.maxsal += 1;
    mv.salev[mv.maxsal] = point;
  }
}

// Turns the day d of the reproductive stage into the age at mating. At age 400, pregnant on day 30
// gives 370, lactating on day 10 gives 400 - 115 - 10 = 275, and any other status with d 5 gives
// 405, a mating still to come. d is a reference, so the cap at 115 also reaches the caller.
void MatingDay(TModelVar& mv, int& d) {
  if (mv.parity > 0 && mv.repstatus == 'P') {
    if (d > 115) {
      d = 115;
      ModelInfo(mv, "day of pregnancy at start of run too high - reset to 115");
    }
    mv.mday[1] = mv.aged[1] - d;
  } else if (mv.parity > 0 && mv.repstatus == 'L') {
    mv.mday[1] = mv.aged[1] - 115 - d;
  } else if (mv.parity > 0) {
    mv.mday[1] = mv.aged[1] + d;
  } else {
    // A sow not yet mated takes the age at first mating, entered in weeks: 32 becomes day 224. A
    // mating cannot lie before the start, hence the reset below.
    mv.mday[1] = Rounded(mv.agem * 7);
    if (mv.mday[1] < mv.aged[1]) {
      mv.mday[1] = mv.aged[1];
      ModelMessage(mv, "Please Note : Age at first mating less than starting age - reset to " +
                           rtl::Format("%7.1f", mv.aged[1] / 7.0) + " wks");
    }
  }
}

void Paylean(TModelVar& mv, const db::Dataset& pig) {
  mv.payleanon = Text(pig, "PayLeanOn") == "Y";
  const std::string basis = Text(pig, "PayleanAgeOrWeight");
  mv.payleanbasis = basis.empty() ? 'A' : Upper(basis[0]);
  mv.payleanstart = mv.payleanstartage = Rounded(Real(pig, "PayleanDoseAt1", TSense::NotNegative));
  // The first dose begins with the treatment itself, so its day is 0 whatever the table holds.
  mv.payleandoseday[1] = 0;
  mv.payleandoseday[2] = Rounded(Real(pig, "PayleanDoseAt2", TSense::NotNegative));
  mv.payleandoseday[3] = Rounded(Real(pig, "PayleanDoseAt3", TSense::NotNegative));
  for (int j = 1; j <= 3; ++j) mv.payleandose[j] = Real(pig, "PayleanDoseAmount", j, TSense::NotNegative);
  mv.payleaneffec = Real(pig, "PayleanEffec", TSense::NotNegative);
  mv.payleanndose = 3;
  // Counts down so that the earliest unused dose decides: days 0, 14, 0 give 2 doses, and 0, 0, 21
  // give 1, since a gap ends the series.
  for (int j = 3; j >= 2; --j)
    if (mv.payleandoseday[j] == 0) mv.payleanndose = j - 1;
  mv.payleanresp = 1.0;
  mv.payleanfatresp = 1.0;
  mv.payleannewrate = true;
  mv.payleanstarted = false;
}

void StoreReproductionRow(TModelVar& mv, const db::Dataset& r, int p) {
  mv.acnwtf[p] = Real(r, "BWEIGHT", TSense::NotNegative);
  mv.alacfc[p] = Real(r, "MPROD", TSense::NotNegative);
  mv.amiscn[p] = Real(r, "RETURNS", TSense::NotNegative);
  mv.alsiz[p] = Real(r, "LITTERSIZE", TSense::NotNegative);
  mv.asbrth[p] = Real(r, "MORTSTB", TSense::Percent);
  mv.apwmrt[p] = Real(r, "MORTLIVE", TSense::Percent);
  // Piglets weaned at no age would leave the sow no lactation to time the litter by.
  mv.awean[p] = Real(r, "WAGE", TSense::Positive);
  mv.awtcnf[p] = double(r.FieldByName("WMINTERV").AsInteger());
}

// An unknown or blank letter is no error; it gives type 5.
int FloorType(char c) {
  switch (c) {
    case 'C': return 1;
    case 'T': return 2;
    case 'S': return 3;
    case 'A': return 4;
    default: return 5;
  }
}

// Slot s from a pen row and one of its climate rows; recordedName is the climate row's look-up of
// the climate list (grower and breeder tables name it differently).
void StoreEnvironment(TModelVar& mv, int s, const db::Dataset& pen, const db::Dataset& c, const char* recordedName,
                      bool breeder) {
  mv.pencod[s] = Text(pen, "PENTYPCODE");
  mv.numpen[s] = Whole(pen, "NUMPENSTYP", TSense::NotNegative);
  mv.penara[s] = Real(pen, "PENAREA", TSense::NotNegative);
  mv.npigs[s] = Whole(pen, "PIGSPERPEN", TSense::NotNegative);
  mv.sdfac[s] = Real(pen, "STOCKDENS", TSense::NotNegative) * 0.035;
  mv.envct[s] = Text(c, "ExitEnvWhen");
  mv.envcv[s] = Real(c, "ChangeEnvAt", TSense::NotNegative);
  mv.nfloor[s] = FloorType(First(c, "FloorMaterial"));
  mv.radsup[s] = Real(c, "RADHEAT");
  const std::string spray = Text(c, "SprayCool");
  // A breeder pen has anything but Y turned into N, while a grower pen keeps the text as entered.
  mv.scool[s] = breeder ? (spray == "Y" ? "Y" : "N") : spray;
  mv.tscool[s] = Real(c, "TEMPSCOOL");
  // Column 5 of amoist belongs to the cooling values; columns 1 to 4 are the seasons filled below.
  mv.amoist[s][5] = Real(c, "AMSCOOL");
  mv.afltmd[s] = Text(c, "FloorTempOption");
  mv.aflrt[s] = Real(c, "FLOORTMP");
  mv.awsmin[s] = Real(c, "WETSKINMIN", TSense::Percent);
  mv.awsmax[s] = Real(c, "WETSKINMAX", TSense::Percent);
  if (mv.usetape) mv.climcode[s] = Text(c, recordedName);
  // The seasonal values are read with a recorded climate too: the piglets' climate is always the
  // seasonal one.
  const char* const temperatures[4] = {"MAXSUM", "MINSUM", "MAXWIN", "MINWIN"};
  const char* const speeds[4] = {"ASSUM", "ASAUT", "ASWIN", "ASSPR"};
  const char* const moistures[4] = {"AMSUM", "AMAUT", "AMWIN", "AMSPR"};
  // k does not mean the same in all three arrays: for speed and moisture it runs summer, autumn,
  // winter, spring, but for temperature it runs summer maximum, summer minimum, winter maximum,
  // winter minimum.
  for (int k = 1; k <= 4; ++k) {
    mv.aartmp[s][k] = Real(c, temperatures[k - 1]);
    mv.awspd[s][k] = Real(c, speeds[k - 1]);
    mv.amoist[s][k] = Real(c, moistures[k - 1]);
  }
  mv.useventilators[s] = Text(c, "UseVentilators") == "Y";
  mv.venttempon[s] = Real(c, "VentTempOn");
  mv.ventwindspeed[s] = Real(c, "VentWindSpeed");
  mv.minventwindspeed[s] = Real(c, "MinVentWindSpeed");
}

// Opens the recording of an environment's climate and loads the start date. openFailure is the
// text that the grower reader shows in a plain box and the breeder reader as a model error.
void OpenRecordedClimate(TModelVar& mv, database::Tporvexdmfmbase& dm, const std::string& name, bool plainBox) {
  // Must come first, as the cache is used unchecked in the next step.
  ReadRecordedClimates(mv, dm);
  if (!mv.ClimCache->OpenClimate(name)) {
    const std::string text = "selectclimatefile : Error selecting climate file " + name;
    FatalModelError(mv, text, plainBox ? "" : text);
    if (plainBox) dialogs::ShowMessage(text);
    return;
  }
  if (!mv.ClimCache->LoadDay(mv.datnow))
    FatalModelError(
        mv, "Could not find date on file matching requested start date  " + rtl::DateToStr(mv.datnow) + " Aborting !");
}

// The per-buyer values read with the alternative buyers, moved together when a buyer is dropped.
void MoveBuyer(TModelVar& mv, int from, int to) {
  // Only values known before the schedule is read are moved; the fat classes, weight classes and
  // grid are read straight into the final slot. A new field filled by readalternativebuyers has to
  // be added here, or it stays with the wrong buyer.
  mv.buynam[to] = mv.buynam[from];
  mv.buyfil[to] = mv.buyfil[from];
  mv.dresfc[to] = mv.dresfc[from];
  mv.mcpps[to] = mv.mcpps[from];
  mv.up2sla[to] = mv.up2sla[from];
  mv.up2slb[to] = mv.up2slb[from];
}

// Empty costs only the buyer in hand its place, while FatClassError ends the reading of buyers
// altogether.
enum class TScheduleRead { Complete, Empty, FatClassError };

// The schedule rows of the buyer row in hand into buyer b.
TScheduleRead ReadSchedule(TModelVar& mv, database::Tporvexdmfmbase& dm, int b) {
  const db::Dataset& buyer = dm.BuyersTbl;
  db::Dataset& schedule = dm.BuyersChedTbl;
  const std::string typesched = Text(buyer, "TYPESCHED");
  const double baseprice = Real(buyer, "BASEPRICE");
  int w = 0;
  for (schedule.First(); !schedule.Eof(); schedule.Next()) {
    // Tested before w is raised, so w stays at 50 and the rows already read are kept.
    if (w == kMaxWeightClasses) {
      ModelError(mv, "buyer " + mv.buynam[b] + " has more than 50 weight classes: the rows beyond are not read");
      break;
    }
    ++w;
    mv.wtclwt[b][w] = Real(schedule, "WEIGHTLIM", TSense::NotNegative);
    // All 12 classes are stored, but the check below covers only the buyer's own p2cl classes, so
    // leftovers beyond them do no harm.
    for (int f = 1; f <= kMaxFatClasses; ++f) {
      mv.gridprice[b][w][f] = calculateprice(mv, typesched, baseprice, Real(schedule, "ADD", f),
                                             Real(schedule, "MULTI", f));
      mv.fatclasslimit[b][w][f] = Real(schedule, "FC", f);
    }
    // p2cl must be set before this call. Equal neighbouring limits pass; only a falling one is
    // refused.
    for (int f = 1; f <= mv.p2cl[b] - 1; ++f) {
      if (mv.fatclasslimit[b][w][f] > mv.fatclasslimit[b][w][f + 1]) {
        ModelError(mv, "the upper limit of a class must not be less than for a previous class");
        return TScheduleRead::FatClassError;
      }
    }
  }
  // Set only when the whole schedule passed; the early return above leaves wtcl as it was.
  mv.wtcl[b] = w;
  return w == 0 ? TScheduleRead::Empty : TScheduleRead::Complete;
}

}  // namespace

// With a base price of 100, an add of 5 and a multi of 1.1, BB gives 105, MM 110, MB 115 and PR 5.
// An unknown type is noted and priced like PR.
double calculateprice(TModelVar& mv, const std::string& typesched, double baseprice, double add, double multi) {
  if (typesched == "BB") return baseprice + add;
  if (typesched == "MM") return baseprice * multi;
  if (typesched == "MB") return baseprice * multi + add;
  if (typesched == "PR") return add;
  ModelInfo(mv, "calculateprice typesched invalid=" + typesched);
  return add;
}

void readdatasetrow(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  const db::Dataset& ds = dm.PorvexDataSet;
  mv.simcod = Text(ds, "DATASET");
  mv.runame = Text(ds, "Description");
  mv.lastrunstamp = ds.FieldByName("LastRunStamp").AsDateTime();
  const rtl::TDateTime start = InputDate(ds, "STARTDATE");
  mv.cldate = rtl::DateToStr(start);
  mv.datnow = start;
  mv.simantinut = Text(ds, "SimAntiNut") == "yes";
  // The three detailed switches count only when the main one, simantinut, is on.
  mv.simsatunsat = Text(ds, "SimAntiNutSatUnsat") == "Y" && mv.simantinut;
  mv.simtannin = Text(ds, "SimAntiNutTannin") == "Y" && mv.simantinut;
  mv.simtia = Text(ds, "SimAntiNutTIA") == "Y" && mv.simantinut;
  ClimateSwitch(mv, First(ds, "SIMCLIMAT"));
  mv.hemis = First(ds, "HEMISPHERE");
  const double latitude = Real(ds, "LATITUDE");
  // The letter alone decides the sign, whatever sign was entered: 52 or -52 gives 52 for N and -52
  // for any other letter. nhshft moves the northern year by 182 days, about half a year.
  if (mv.hemis == 'N') {
    mv.nhshft = 182;
    mv.latit = std::fabs(latitude);
  } else {
    mv.nhshft = 0;
    mv.latit = -std::fabs(latitude);
  }
  mv.doy = DayOfYear(mv.cldate);
  mv.doync = mv.doy;
  mv.housg = std::string(1, First(ds, "GHOUSOPT"));
  mv.bchint = Whole(ds, "BATCHINT", TSense::NotNegative);
  mv.bchsiz = Whole(ds, "BATCHSIZE", TSense::NotNegative);
  mv.tvgan = Text(ds, "TransferDataToTarvix");
  mv.saleaw = Text(ds, "SELLBY");
  // Read before the SELLBY test, which lets an unknown kind pass as long as no sale point is above
  // 0.
  for (int k = 1; k <= 14; ++k) mv.salepoints[k] = Real(ds, "SALE", k, TSense::NotNegative);
  // Sale points of no known kind would never be reached.
  if (mv.saleaw != "A" && mv.saleaw != "W" &&
      std::any_of(mv.salepoints.begin(), mv.salepoints.end(), [](double v) { return v > 0; }))
    throw EInputValue("Invalid input in the data set: SELLBY of dataset.DB (" + mv.saleaw +
                      ") must be A (by age) or W (by weight)");
  ProteinDepositionTargets(mv, Real(ds, "BPPcntSatisfied"), Real(ds, "BPDEPOS"), Real(ds, "SBDEPOS"));
  mv.ewpaw = GetWeanerPenExitWhen(dm);
  mv.ewpval = GetWeanerPenExitAt(dm);
}

// Fills the animal's starting state and returns the day of her reproductive stage, which the
// breeder feeding needs. Many steps build on earlier ones: the status is settled before the mating
// day, and the starting weight before the sale points.
int readpig(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  db::Dataset& pig = dm.PigTbl;
  pig.First();
  if (pig.IsEmpty()) {
    Fatal(mv, "the data set " + mv.simcod + " has no pig description");
    return 0;
  }
  mv.pigvc = Real(pig, "VarCost", TSense::NotNegative);
  mv.sex[1] = First(pig, "PigSex");
  mv.sex[2] = First(pig, "PgltSex");
  mv.initialgenotypenum = mv.currentgenotypenum = static_cast<int16_t>(Whole(pig, "GenotypeNum"));
  // Looked up for both pig types now, but a failure is judged only further down, when numshp tells
  // whether there is a second type at all.
  bool genotypeFound[3] = {false, false, false};
  for (int pt = 1; pt <= 2; ++pt)
    genotypeFound[pt] = findgenotypefactors(dm, mv, pt, mv.sex[pt], mv.currentgenotypenum);
  mv.chgenans = Text(pig, "CHGENANS");
  // Without a Y the change fields are not read, so leftover values in them can neither act nor be
  // refused.
  const bool change = mv.chgenans == "Y";
  mv.chgenotypenum = change ? static_cast<int16_t>(Whole(pig, "CHGenotypeNum")) : 0;
  mv.chgendays = change ? static_cast<int16_t>(Whole(pig, "CHGENDAYS", TSense::NotNegative)) : 0;
  mv.chgenend = change ? static_cast<int16_t>(Whole(pig, "CHGENEND", TSense::NotNegative)) : 0;
  mv.ghrmn = First(pig, "GrowthHormone");
  mv.ghaorw = First(pig, "GHAgeorWeight");
  // The same two fields hold weights or ages in days, depending on this letter; only the matching
  // pair of members is set.
  if (mv.ghaorw == 'W') {
    mv.ghlwts = Real(pig, "GHStart", TSense::NotNegative);
    mv.ghlwtf = Real(pig, "GHFinish", TSense::NotNegative);
  } else {
    mv.ghages = Rounded(Real(pig, "GHStart", TSense::NotNegative));
    mv.ghagef = Rounded(Real(pig, "GHFinish", TSense::NotNegative));
  }
  mv.ghefic = Real(pig, "GHEFFEC", TSense::NotNegative);
  mv.creprod = First(pig, "Reproduce");
  // Above 0 for a sow, whose litter's weaning the model times by it.
  mv.wean = Whole(pig, "AGEWEAN", mv.creprod == 'Y' ? TSense::Positive : TSense::NotNegative);
  mv.aged[1] = Whole(pig, "STRTAGE", TSense::Positive);
  mv.lwt[1] = Real(pig, "STRTWEIGHT", TSense::Positive);
  mv.lwt[2] = 0;
  const double startFat = Real(pig, "StartFat", TSense::NotNegative);
  const char kgOrP2 = First(pig, "KGorP2");
  mv.parity = Whole(pig, "STRTPARITY", TSense::NotNegative);
  mv.repstatus = First(pig, "ReprodStatus");
  int d = Whole(pig, "STRTSTAGE", TSense::NotNegative);
  mv.ipval = Real(pig, "STRTVAL", TSense::NotNegative);
  mv.agem = Real(pig, "AGEFIRSTM", TSense::NotNegative);
  // Still a count of parities here; the starting parity is added near the end. From parity 1 to 3
  // this gives 3 and later 4, the parity at which CheckTermination ends the run.
  mv.nparty = Whole(pig, "ENDPARITY", TSense::NotNegative) - mv.parity + 1;
  mv.allp6p = First(pig, "SINGLEorALL");
  if (mv.creprod == 'Y') {
    if (mv.allp6p == 'S')
      readsowreprodsingle(mv, dm);
    else
      readsowreprod(mv, dm);
  }
  Paylean(mv, pig);

  // Status 1 first, then 0 for a sow that has a parity. A reproducing animal at parity 0 thus
  // starts with status 1, like a grower, and goes through the grower steps.
  setanstat(mv, 1);
  if (mv.creprod != 'Y') {
    mv.parity = 0;
    mv.nparty = 0;
  }
  // Clears a status left in the table for an animal without a parity; it must stand before irepst
  // is copied from it.
  if (mv.parity == 0) mv.repstatus = 'A';
  if (mv.creprod == 'Y' && mv.parity > 0) setanstat(mv, 0);
  // The second pig type starts absent. With numshp at 2 the daily loop still looks for it each
  // day, so it joins in once exist[2] is 1.
  mv.exist[2] = 0;
  mv.aged[2] = 0;
  mv.lwt[2] = 0;
  mv.bfat[2] = 0;
  mv.numshp = mv.creprod == 'Y' ? 2 : 1;
  // Factors of zero would divide by zero every day of the run.
  for (int pt = 1; pt <= mv.numshp; ++pt)
    if (!genotypeFound[pt])
      Fatal(mv, "no genotype factors or parent genotype for genotype number " + std::to_string(mv.currentgenotypenum) +
                    " and sex " + std::string(1, mv.sex[pt]));
  // The starting fat is one number in one of two measures: M puts it in p2, any other letter in
  // bfat. The measure not given stays 0, and a fat of 0 leaves both at 0.
  if (startFat == 0) {
    mv.p2[1] = 0;
    mv.bfat[1] = 0;
  } else if (kgOrP2 == 'M' || kgOrP2 == 'm') {
    mv.p2[1] = startFat;
    mv.bfat[1] = 0;
  } else {
    mv.p2[1] = 0;
    mv.bfat[1] = startFat;
  }
  // The members with a leading i keep the starting values, while the ones they are copied from
  // move on with the run.
  mv.iparty = mv.parity;
  mv.irepst = mv.repstatus;
  for (int k = 1; k <= mv.numshp; ++k) {
    mv.age[k] = mv.aged[k] / 365.0;
    // The body weight starts at 95 percent of live weight: 100 kg gives 95.
    mv.bwt[k] = 0.95 * mv.lwt[k];
    mv.ilwt[k] = mv.lwt[k];
    mv.ip2[k] = mv.p2[k];
    mv.iaged[k] = mv.aged[k];
  }

  // SalePoints compares with ilwt, set in the loop above, and MatingDay needs the parity already
  // cleared for an animal that does not reproduce.
  SalePoints(mv);
  MatingDay(mv, d);
  // Turns the count into the parity that ends the run, so it must happen once only and before the
  // limit test.
  mv.nparty += mv.parity;
  if (mv.nparty > kMaxParities) {
    const std::string text = "parity at end of simulation reset to maximum allowed (10)";
    ModelError(mv, text);
    ModelMessage(mv, text);
    mv.nparty = kMaxParities;
  }
  // A start age of 20 days with weaning at 28 gives a weaning age of 19, so the animal counts as
  // weaned from the start.
  if (mv.wean > mv.aged[1]) {
    mv.wean = mv.aged[1] - 1;
    const std::string text = "age at weaning greater than starting age - reset to " + std::to_string(mv.wean) + " days";
    ModelError(mv, text);
    ModelMessage(mv, text);
  }
  mv.payleannfac = 1.0;
  return d;
}

// Rows are stored in the order they come, not by their PARITY value: rows with parities 1 and 3
// fill slots 1 and 2, and the second draws a warning.
void readsowreprod(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  db::Dataset& r = dm.SowReprodTbl;
  if (r.IsEmpty()) {
    Fatal(mv, "the data set " + mv.simcod + " has no sow reproduction rows (sowreprod)");
    return;
  }
  int p = 0;
  for (r.First(); !r.Eof(); r.Next()) {
    ++p;
    // The ten rows already stored are kept and the run goes on.
    if (p > kMaxParities) {
      ModelError(mv, "increase state.maxpar to allow more parities");
      return;
    }
    if (Whole(r, "PARITY", TSense::NotNegative) != p)
      ModelWarning(mv, "filvar.readsowreprod records not in 1..10 order by parity");
    StoreReproductionRow(mv, r, p);
  }
}

// One row stands for all parities, and it goes to slot 6 alone; code that uses these values with
// allp6p at 'S' has to look there.
void readsowreprodsingle(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  const int64_t dsnum = dm.PorvexDataSet.FieldByName("DSNum").AsInteger();
  if (!dm.SowReprodTbl.Locate("DSNum;PARITY", {dsnum, int64_t(6)})) {
    // Without the row every reproduction value of the run would be zero.
    Fatal(mv, "the data set " + mv.simcod + " has no reproduction values (parity 6 row) for all parities");
    return;
  }
  StoreReproductionRow(mv, dm.SowReprodTbl, 6);
}

// Fills slots 1 to 3 with the buyers entered for the data set. nbuyer is provisional after this:
// readbuyers goes through the same slots again and closes the gaps.
void readalternativebuyers(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  db::Dataset& alt = dm.AltBuyersTbl;
  int b = 1;
  for (alt.First(); !alt.Eof(); alt.Next()) {
    if (b > kMaxBuyers) {
      ModelError(mv, "increase maxbuy to allow more buyers");
      break;
    }
    mv.buynam[b] = Text(alt, "AltByerLookup");
    mv.buyfil[b] = "not yet assigned";
    const int64_t number = alt.FieldByName("BuyerNum").AsInteger();
    // A buyer that is not there keeps an empty name, so that the buyer reading drops it.
    const bool found = !db::VarIsNull(dm.BuyersTbl.Lookup("BuyerNum", {number}, "BuyerNum"));
    if (!found) ModelWarning(mv, "filvar.readalternativebuyers cant find related buyer record for " + mv.buynam[b]);
    // The yield used is the product of this one and the alternative buyer's own: 0.75 and 1.02
    // give 0.765. Where the buyer row is missing it stays 0 and is not refused.
    const double buyerYield = found ? Number(dm.BuyersTbl.Lookup("BuyerNum", {number}, "CARCYIELD")) : 0.0;
    if (found && !(buyerYield > 0 && std::isfinite(buyerYield)))
      throw EInputValue("Invalid input in the data set: CARCYIELD of buyer.DB (" + rtl::FloatToStr(buyerYield) +
                        ") must be above 0 (buyer " + mv.buynam[b] + ")");
    // A yield of 0 would sell every carcass at no weight.
    mv.dresfc[b] = Real(alt, "CARCYIELD", TSense::Positive) * buyerYield;
    mv.mcpps[b] = Real(alt, "MARKCOST", TSense::NotNegative);
    mv.up2sla[b] = Real(alt, "UP2SLA");
    mv.up2slb[b] = Real(alt, "UP2SLB");
    ++b;
  }
  // b stands on the next free slot, so the count is one less; it is 0 when there are no rows.
  mv.nbuyer = b - 1;
}

// Packs the usable buyers to the front while reading them: j walks the entered slots and b the
// kept ones, and b moves on only after a complete read. With the second of three buyers missing,
// the third lands in slot 2 and nbuyer becomes 2.
void readbuyers(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  const int entered = mv.nbuyer;
  int b = 1;
  for (int j = 1; j <= entered; ++j) {
    if (j != b) MoveBuyer(mv, j, b);
    if (mv.buynam[b] == " ") continue;
    // A buyer without its buyer row would be priced with whichever row the table stands on.
    if (!dm.BuyersTbl.Locate("BUYCODE", {mv.buynam[b]}, db::loCaseInsensitive)) {
      ModelWarning(mv, "filvar.readbuyers cant find related buyer record for " + mv.buynam[b]);
      continue;
    }
    // Set before ReadSchedule, which uses it as the bound of its class check. The Locate above has
    // also put the buyer table on the row whose schedule is read.
    mv.p2cl[b] = Whole(dm.BuyersTbl, "FATCLASSES");
    // A grid prices its weight classes by fat class: without a class it prices none of them.
    const bool noClass = mv.p2cl[b] == 0 && !dm.BuyersChedTbl.IsEmpty();
    // Zero classes are refused here only when there are schedule rows; a buyer with neither goes
    // on to the warning for an empty schedule.
    if (mv.p2cl[b] < 0 || mv.p2cl[b] > kMaxFatClasses || noClass) {
      ModelError(mv, "buyer " + mv.buynam[b] + " has " + std::to_string(mv.p2cl[b]) +
                         " fat classes: 1 to 12 are allowed, the buyer is not used");
      continue;
    }
    const TScheduleRead read = ReadSchedule(mv, dm, b);
    // Ends the loop, so the buyers behind this one are lost too, while those already kept remain.
    if (read == TScheduleRead::FatClassError) break;
    if (read == TScheduleRead::Empty) {
      ModelWarning(mv, "filvar.readbuyers no price schedule rows for buyer " + mv.buynam[b]);
      continue;
    }
    ++b;
  }
  mv.nbuyer = b - 1;
  if (mv.nbuyer == 0) FatalModelError(mv, "FATAL : No buyer file read successfully.", "");
}

// Each pair of pen and climate takes a slot of its own, in table order: two pens with three
// climates each fill slots 1 to 6. That order is also the order in which the starting slot is
// looked for.
void readgrowerhouse(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  db::Dataset& pens = dm.GHousTbl;
  db::Dataset& climates = dm.GClimateTbl;
  int e = 0;
  bool full = false;
  for (pens.First(); !pens.Eof() && !full; pens.Next()) {
    for (climates.First(); !climates.Eof(); climates.Next()) {
      // The break leaves only the inner loop; full stops the outer one, so that the message
      // appears once.
      if (e == kMaxEnvironments) {
        ModelError(mv, "more than 23 grower pen climates: the rest are not read");
        full = true;
        break;
      }
      StoreEnvironment(mv, ++e, pens, climates, "LookupClimeteList", false);
    }
  }
  mv.nenvs = e;
  mv.en = 1;
  mv.pn = 1;
  // Pigs per pen divide the pen's area and contacts, and the batch interval the pen days of a
  // design facility (whole-number division).
  for (int k = 1; k <= mv.nenvs; ++k)
    if (mv.npigs[k] == 0) Fatal(mv, "grower pen " + mv.pencod[k] + " has 0 pigs per pen");
  if (mv.nenvs > 0 && mv.housg == "D" && mv.bchint == 0)
    Fatal(mv, "the batch interval of the data set " + mv.simcod + " is 0 days");
  // Only an animal that starts with status 1 needs a starting grower pen. Any other keeps en at 1
  // and has its recording opened by readsowhouse.
  if (mv.anstat != 1) return;

  int start = 0;
  for (int k = 1; k <= mv.nenvs && start == 0; ++k) {
    // The start is the first slot whose exit is not yet passed, by age or by weight: a 30 kg pig
    // with exits at 25, 60 and 110 kg starts in slot 2. An exit exactly at the starting age or
    // weight still counts as not passed.
    const bool notPassed = mv.envct[k] == "A" ? mv.aged[1] <= mv.envcv[k] : mv.envcv[k] >= mv.ilwt[1];
    if (notPassed) start = k;
  }
  if (start != 0) {
    mv.en = start;
  } else {
    // The run is refused, but en is still put on a filled slot where there is one, because
    // climcode is read with it below.
    FatalModelError(mv, "FATAL : No Grower Pen to Start Simulation", "");
    if (mv.nenvs > 0) mv.en = mv.nenvs;
  }
  if (mv.usetape) OpenRecordedClimate(mv, dm, mv.climcode[mv.en], true);
}

// The breeder pens take the three slots behind the grower ones: with 6 grower slots, P is 7, L is
// 8 and B is 9. nenvs itself is not raised, so tests against it still mean grower pens only.
void readsowhouse(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  // 20 grower slots just fit, as 20 + 3 is 23; 21 do not.
  if (mv.nenvs + 3 > kMaxEnvironments) {
    Fatal(mv, "more than 20 grower pen climates leave no room for the breeder pens");
    return;
  }
  mv.piglet = mv.nenvs + 3;
  db::Dataset& pens = dm.BHouseTbl;
  db::Dataset& climates = dm.BClimateTbl;
  for (pens.First(); !pens.Eof(); pens.Next()) {
    const std::string code = Text(pens, "PENTYPCODE");
    int s = 0;
    if (code == "P")
      s = mv.nenvs + 1;
    else if (code == "L")
      s = mv.nenvs + 2;
    else if (code == "B")
      s = mv.piglet;
    else
      ModelError(mv, "Invalid breeder pen code " + code);
    // A breeder pen has one slot, so if it has several climate rows the last one stands.
    for (climates.First(); !climates.Eof(); climates.Next()) {
      if (mv.usetape) ModelInfo(mv, "filvar readsowhouse : reading climate tape settings.");
      // The climate of a pen with an unknown code has no slot to go to.
      if (s != 0) StoreEnvironment(mv, s, pens, climates, "Climate", true);
    }
    // npigs is filled from the climate loop, so a pen without climate rows is left out of this
    // test.
    if (s != 0 && !climates.IsEmpty() && mv.npigs[s] == 0) {
      Fatal(mv, "breeder pen " + code + " has 0 pigs per pen");
      return;
    }
  }
  if (!mv.usetape) return;
  ReadRecordedClimates(mv, dm);
  // A sow from the start reads the climate of the pen she starts in: the lactating sow pen, or the
  // pregnant sow pen that holds every sow not lactating (the daily loop needs the day from the start).
  if (mv.parity > 0) {
    // A status other than L, waiting for mating included, uses the first breeder slot.
    const int pen = mv.repstatus == 'L' ? mv.nenvs + 2 : mv.nenvs + 1;
    OpenRecordedClimate(mv, dm, mv.climcode[pen], false);
  }
}

// The first line is a heading, so line index i is also the number of the relationship, counted
// from 1. Lines before a refused one have already been stored when it returns.
void readp2backfattext(TModelVar& mv, const std::string& text) {
  const std::vector<std::string> lines = database::P2BFatFileLines(text);
  // A relationship of numbers that cannot be read would leave the P2 of every animal at nothing.
  auto refuse = [&mv](const std::string& what) {
    FatalModelError(mv, "FATAL : Invalid input in the data set: P2BFAT.DAT " + what);
  };
  if (lines.size() < 2) {
    refuse("holds no P2 to body fat relationship");
    return;
  }
  tools::TTokenizer tokens;
  for (size_t i = 1; i < lines.size(); ++i) {
    // Too many lines are an error but not fatal: the relationships up to the limit are kept and
    // used.
    if (int(i) > database::kMostP2Relationships) {
      ModelError(mv, "P2BFAT.DAT has more than " + std::to_string(database::kMostP2Relationships) +
                         " lines after its heading: the rest are not read");
      return;
    }
    tokens.InitStr(lines[i], ' ');
    double v[4];
    for (double& x : v) x = tokens.NextReal();
    // A field that is no number comes back as NoRealField, and a leftover token means a fifth
    // field; either refuses the line.
    if (std::find(std::begin(v), std::end(v), tools::NoRealField) != std::end(v) || !tokens.NoMoreTokens()) {
      refuse("line " + std::to_string(i + 1) + " is not four numbers: " + lines[i]);
      return;
    }
    mv.ap2pma[int(i)] = v[0];
    mv.ap2pmb[int(i)] = v[1];
    mv.ap2pmc[int(i)] = v[2];
    mv.ap2pmd[int(i)] = v[3];
  }
}

void readp2backfat(TModelVar& mv) {
  const char* const name = "P2BFAT.DAT";
  // The collection's reference data holds the file; a program's own folder is the fallback.
  std::string system;
  // Also fills system, which the message below uses to name the folder; when it is empty the
  // program's own folder is named.
  const std::string path = tools::FindReferenceFile(name, system);
  if (path.empty()) {
    FatalModelError(mv, "FATAL : unable to read p2 backfat file " +
                            tools::JoinPath(system.empty() ? tools::programdirectory() : system, name));
    return;
  }
  std::string text;
  // A file that exists can still fail to load; caught here, that becomes a model error that names
  // the path.
  try {
    text = rtl::LoadFileText(path);
  } catch (const std::exception& e) {
    FatalModelError(mv, "FATAL : unable to read p2 backfat file " + path + ": " + e.what());
    return;
  }
  readp2backfattext(mv, text);
}

// The entry that turns a refused input value into a fatal model error. Other exceptions pass
// through to the caller, such as the one for a shared data module that is not open.
void readdataset(TModelVar& mv) {
  try {
    readdatasetvalues(mv);
  } catch (const EInputValue& e) {
    FatalModelError(mv, "FATAL : " + e.Message(), e.Message());
  }
}

void readdatasetvalues(TModelVar& mv) {
  database::Tporvexdmfmbase* dm = RunContext(mv).porvexdmfmbase;
  if (dm == nullptr) throw rtl::Exception("readdataset: the shared data module is not open");
  readdatasetrow(mv, *dm);
  int d = readpig(mv, *dm);
  // The table is asked again because the returned 0 cannot tell a missing pig from a sow on day 0
  // of her stage; readpig has already reported the fault.
  if (dm->PigTbl.IsEmpty()) return;
  readalternativebuyers(mv, *dm);
  const int32_t dsnum = Whole(dm->PorvexDataSet, "DSNum");
  readgrowerfeeding(mv, dsnum);
  mv.maxreg = mv.maxgro;
  if (mv.creprod == 'Y') readbreederfeeding(mv, dsnum, static_cast<int16_t>(d));
  // Must precede readsowhouse, which counts its slots from nenvs.
  readgrowerhouse(mv, *dm);
  if (mv.creprod == 'Y') readsowhouse(mv, *dm);
  // Buyers are priced only when the animal starts with status 1. A run that starts with a sow
  // keeps the nbuyer of readalternativebuyers, with no price grid read here.
  if (mv.anstat == 1) readbuyers(mv, *dm);
  loadrundiets(mv);
  readp2backfat(mv);
}

}  // namespace sidra
