#include "frontend/shell/data/checkds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/climate_readings.h"
#include "database/genotype_parameters.h"
#include "foundation/aliases/aliases.h"
#include "foundation/ranges/rcdm.h"
#include "foundation/tools/tools.h"
#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/errreport.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

using facts::FirstLetter;
using facts::Upper;

const char* const kIntakeOptions[] = {"CONST", "DECNST", "MXLEAN", "SPCADG", "INCRT",
                                      "INCRW", "INCRDE", "XMAINT", "ADLIB"};

// Rounded to the nearest whole number, halves to even.
long long RoundEven(double x) { return std::llrint(std::nearbyint(x)); }

std::string Whole(long long n) { return std::to_string(n); }

// The rows of one data set in a table of the data folder, through a cursor of the check's own.
std::unique_ptr<db::Table> RowsOf(const std::string& table, int64_t dsnum, const std::string& order) {
  auto t = std::make_unique<db::Table>("pxwdata", table);
  t->SetIndexFieldNames(order);
  t->Open();
  t->SetRange({db::Variant(dsnum)}, {db::Variant(dsnum)});
  return t;
}

bool Editing(const db::Dataset& t) { return t.State() == db::dsEdit || t.State() == db::dsInsert; }

void EditRow(db::Dataset& t) {
  if (!Editing(t)) t.Edit();
}

void PostRow(db::Dataset& t) {
  if (Editing(t)) t.Post();
}

// A pen and its periods as the checks read them.
struct TPenExit {
  bool found = false;
  char when = 'A';  // first letter of the last period's ExitEnvWhen, upper case
  double at = 0;    // its ChangeEnvAt
};

class TDataSetCheck {
public:
  TDataSetCheck(TPORVEXDMFM& m, TAppContext* app) : m_(m), app_(app), ds_(m.PorvexDataSet), pig_(m.PigTbl) {
    dsnum_ = ds_.FieldByName("DSNum").AsInteger();
    report_.ClientCode = m.ClientTbl.FieldByName("ClientCode").AsString();
    report_.DataSetName = ds_.FieldByName("DATASET").AsString();
  }

  uint8_t Run() {
    mated_ = facts::IsMatedSow(m_);
    sow_ = facts::IsSowSimulation(m_);
    if (!mated_) {
      CheckStartAge();
      CheckStartWeight();
    }
    CheckStartFat();
    CheckSaleBasis();
    if (!sow_) CheckSaleWeights();
    CheckChangeGenotypeAges();
    CheckGrowthHormoneAges();
    CheckGenotype(pig_.FieldByName("GenotypeNum").AsInteger(),
                  "Genotype does not exist! Select a Genotype on Pig Descriptions Screen.");
    if (pig_.FieldByName("CHGENANS").AsString() == "Y")
      CheckGenotype(pig_.FieldByName("CHGenotypeNum").AsInteger(),
                    "Genotype does not exist! Select a CHANGE Genotype on Pig Descriptions Screen.");
    CheckAlternativeBuyers();
    CheckSowStart();
    CheckSowProteinLoss();
    if (sow_) CheckReproductionRates();
    CheckOutputFrequencyUnits();
    if (!CheckGFeed()) return Stopped();
    if (mated_ && !CheckBFeed()) return Stopped();
    CheckGrowerHousing();
    if (sow_) CheckBreederHousing();
    if (facts::IsClimateSimulated(m_) && facts::IsClimateFromFile(m_)) CheckClimateRecordings();
    CheckP2BackfatFile();
    const uint8_t result = Status();
    if (result != kCheckClean) ShowErrorReport(report_);
    return result;
  }

private:
  uint8_t Status() const { return uint8_t((error_ ? 2 : 0) + (warning_ ? 1 : 0)); }
  // A validation stopped silently: the error flag is set and the run is not started.
  uint8_t Stopped() {
    error_ = true;
    return Status();
  }

  void Error(const char* key, const std::vector<std::string>& values = {}) {
    error_ = true;
    Keyed(key, values);
  }
  void Warning(const char* key, const std::vector<std::string>& values = {}) {
    warning_ = true;
    Keyed(key, values);
  }
  void Keyed(const char* key, const std::vector<std::string>& values) {
    report_.MessageKey = key;
    if (values.empty())
      report_.PrintPureRt();
    else
      report_.PrintOpenArr(values);
  }
  void PlainError(const std::string& text) {
    error_ = true;
    report_.AddErrorLine(text);
  }

  double PigNum(const char* f) const { return pig_.FieldByName(f).AsFloat(); }
  std::string DsText(const char* f) const { return ds_.FieldByName(f).AsString(); }

  // The last pen of the data set (by its order) and the exit of its last period; without a pen or a
  // period there is no exit to compare with (the housing check reports the missing rows).
  TPenExit LastPen() {
    TPenExit exit;
    exit.when = '\0';
    auto pens = RowsOf("ghouse.db", dsnum_, "DSNum;PENNNUMBER");
    if (pens->IsEmpty()) return exit;
    pens->Last();
    return PeriodExit(pens->FieldByName("HNum").AsInteger(), '\0');
  }
  // The pen marked as the last weaner pen; none: exit by age at 0.
  TPenExit WeanerPen() {
    auto pens = RowsOf("ghouse.db", dsnum_, "DSNum;PENNNUMBER");
    for (pens->First(); !pens->Eof(); pens->Next())
      if (Upper(pens->FieldByName("LastWeanerPen").AsString()) == "Y")
        return PeriodExit(pens->FieldByName("HNum").AsInteger());
    return {};
  }
  TPenExit PeriodExit(int64_t hnum, char none = 'A') {
    TPenExit exit;
    exit.when = none;
    auto periods = std::make_unique<db::Table>("pxwdata", "gclimate.db");
    periods->SetIndexFieldNames("DSNum;HNum;CLIMATEREC");
    periods->Open();
    periods->SetRange({db::Variant(dsnum_), db::Variant(hnum)}, {db::Variant(dsnum_), db::Variant(hnum)});
    if (periods->IsEmpty()) return exit;
    periods->Last();
    exit.found = true;
    exit.when = FirstLetter(periods->FieldByName("ExitEnvWhen").AsString());
    exit.at = periods->FieldByName("ChangeEnvAt").AsFloat();
    return exit;
  }

  void CheckStartAge() {
    const double start = PigNum("STRTAGE");
    if (facts::IsTransferDataToTarvix(m_)) {
      const double wean = PigNum("AGEWEAN");
      if (start != wean + 1)
        Error("AsoutputtoTarvixisrequestedagemustequalageatweaningplus1", {rtl::FloatToStr(wean + 1), "days"});
      const TPenExit weaner = WeanerPen();
      if (weaner.when == 'A' && double(RoundEven(weaner.at)) < start)
        Error("Startingagemustlessthanageatendofweanerperiod", {Whole(RoundEven(weaner.at)), "days"});
    } else if (facts::IsHousingSimulated(m_)) {
      const TPenExit last = LastPen();
      if (last.when == 'A' && !(start < double(RoundEven(last.at))))
        Error("Startingagemustbelessthanageatendoflastpen", {Whole(RoundEven(last.at)), "days"});
    }
  }

  // An exit weight in the user's weight unit when the pig's start weight has a ranges row and "kg"
  // a user unit; otherwise in kg.
  std::vector<std::string> WeightValues(double kg) {
    std::string unit = UserUnitsOf("kg");
    double value = kg;
    auto* rc = ranges::RCDMFm;
    if (rc && !unit.empty() && rc->findfieldinfo("PIG.DB", "STRTWEIGHT"))
      value = rc->rangesstandardtouser(kg);
    else
      unit = "kg";
    return {rtl::FloatToStr(value), unit};
  }
  std::string UserUnitsOf(const std::string& unitClass) {
    db::Table units("pxwreportsetup", "baseunits.db");
    units.Open();
    return units.Locate("UnitClassName", {db::Variant(unitClass)}) ? units.FieldByName("UserUnits").AsString() : "";
  }

  void CheckStartWeight() {
    const double start = PigNum("STRTWEIGHT");
    if (facts::IsTransferDataToTarvix(m_)) {
      const TPenExit weaner = WeanerPen();
      if (weaner.when == 'W' && weaner.at < start)
        Error("Startingweightmustbelessthanweightatendofweanerperiod", WeightValues(weaner.at));
    } else if (facts::IsHousingSimulated(m_)) {
      const TPenExit last = LastPen();
      if (last.when == 'W' && !(last.at > start))
        Error("Startingweightmustbelessthanweightatendoflastpen", WeightValues(last.at));
    }
  }

  // A pig leaves the last pen at its exit weight: a sale weight above it is never reached. The user
  // may still run the data set.
  void CheckSaleWeights() {
    if (rtl::UpperCase(DsText("SELLBY")).rfind('W', 0) != 0 || !facts::IsHousingSimulated(m_)) return;
    const TPenExit last = LastPen();
    // A start past the exit is the start weight's error already.
    if (last.when != 'W' || !(last.at > PigNum("STRTWEIGHT"))) return;
    for (int k = 1; k <= 14; ++k) {
      const double sale = ds_.FieldByName("SALE" + std::to_string(k)).AsFloat();
      if (!(sale > last.at)) continue;
      std::vector<std::string> values = WeightValues(sale);
      for (std::string& v : WeightValues(last.at)) values.push_back(std::move(v));
      Warning("Saleweightaboveweightatendoflastpen", values);
    }
  }

  void CheckStartFat() {
    if (rtl::LowerCase(pig_.FieldByName("KGorP2").AsString()) == "k" && PigNum("StartFat") > PigNum("STRTWEIGHT") / 2)
      Error("bodyfattoolargeinrelationtoliveweight");
  }

  void CheckChangeGenotypeAges() {
    if (facts::ChangesGenotype(m_) && !(PigNum("CHGENEND") > PigNum("CHGENDAYS")))
      Error("Startingagemustlessthanageatendforchangegenotypevariable");
  }

  void CheckGrowthHormoneAges() {
    if (facts::UsesGrowthHormone(m_) && !(PigNum("GHFinish") > PigNum("GHStart")))
      Error("StartingagemustlessthanageatendforPSTtreatment");
  }

  void CheckGenotype(int64_t genotypeNum, const std::string& missingLine) {
    db::Table genotypes("pxwdata", "genotype.db");
    genotypes.Open();
    if (!genotypes.Locate("GenotypeNum", {db::Variant(genotypeNum)})) {
      PlainError(missingLine);
      return;
    }
    db::Table parents("pxwsystem", "PGenotype.DB");
    parents.Open();
    if (!parents.Locate("ParentGenotype", {genotypes.FieldByName("ParentGenotypeNum").Value()}))
      Error("ParentGenotypedoesnotexist");
  }

  // A value outside what the model reads: named by table and field (its caption on the page, then its
  // name), with what it must be.
  void Unusable(const char* table, const char* field, const char* caption, const std::string& value,
                const char* allowed, const char* page) {
    Error("Valuethemodelcannotuse",
          {std::string(caption) + " (" + field + ")", table, value.empty() ? "nothing" : value, allowed, page});
  }
  // A share in per cent of the row in hand.
  void Percent(const db::Dataset& row, const char* table, const char* field, const char* caption, const char* page) {
    const db::Field& f = row.FieldByName(field);
    if (f.IsNull()) return;
    const double x = f.AsFloat();
    if (!(x >= 0 && x <= 100)) Unusable(table, field, caption, rtl::FloatToStr(x), "0 to 100 %", page);
  }

  void CheckAlternativeBuyers() {
    auto rows = RowsOf("alternativebuyers.db", dsnum_, "DSNum;AltBuyerNum");
    db::Table buyers("pxwdata", "buyer.DB");
    buyers.Open();
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (!buyers.Locate("BuyerNum", {rows->FieldByName("BuyerNum").Value()})) {
        Error("Buyerdoesnotexist");
        continue;
      }
      // The carcass weight is the live weight times both yields: none sells every pig at no weight.
      const double factor = rows->FieldByName("CARCYIELD").AsFloat();
      if (!(factor > 0))
        Unusable("alternativebuyers.DB", "CARCYIELD", "Carcase yield factor", rtl::FloatToStr(factor), "above 0",
                 "Marketing");
      CheckBuyer(buyers);
    }
  }
  // The buyer's grid prices each weight class by fat class: it needs 1 to 12 classes and a known way
  // of pricing.
  void CheckBuyer(db::Table& buyer) {
    const std::string type = buyer.FieldByName("TYPESCHED").AsString();
    if (type != "BB" && type != "MM" && type != "MB" && type != "PR")
      Unusable("buyer.DB", "TYPESCHED", "Type of schedule", type, "BB, MM, MB or PR", "Buyers List");
    const double yield = buyer.FieldByName("CARCYIELD").AsFloat();
    if (!(yield > 0))
      Unusable("buyer.DB", "CARCYIELD", "Carcase yield factor", rtl::FloatToStr(yield), "above 0", "Buyers List");
    const int64_t classes = buyer.FieldByName("FATCLASSES").AsInteger();
    if (classes >= 1 && classes <= 12) return;
    auto grid = RowsOf("buyerschedule.db", buyer.FieldByName("BuyerNum").AsInteger(), "BuyerNum;WEIGHTLIM");
    if (!grid->IsEmpty())
      Unusable("buyer.DB", "FATCLASSES", "Number of fat classes", Whole(classes), "1 to 12", "Buyers List");
  }

  // Sale points by a basis the model does not know would never be reached.
  void CheckSaleBasis() {
    const std::string basis = DsText("SELLBY");
    if (basis == "A" || basis == "W") return;
    for (int k = 1; k <= 14; ++k)
      if (ds_.FieldByName("SALE" + std::to_string(k)).AsFloat() > 0) {
        Unusable("dataset.DB", "SELLBY", "Sell by", basis, "A (by age) or W (by weight)", "Simulation Options");
        return;
      }
  }

  void CheckReproductionRates() {
    auto rows = RowsOf("sowreprod.db", dsnum_, "DSNum;PARITY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      Percent(*rows, "sowreprod.DB", "MORTSTB", "% stillborn", "Breeder Herd Information");
      Percent(*rows, "sowreprod.DB", "MORTLIVE", "Live births to weaning, %", "Breeder Herd Information");
      // The litter's lactation is timed by its weaning age.
      const double wean = rows->FieldByName("WAGE").AsFloat();
      if (!(wean > 0))
        Unusable("sowreprod.DB", "WAGE", "Weaning age (days)", rtl::FloatToStr(wean), "above 0 days",
                 "Breeder Herd Information");
    }
  }

  void CheckSowProteinLoss() {
    if (sow_) Percent(ds_, "dataset.DB", "SBDEPOS", "Protein loss", "Simulation Options");
  }

  void CheckSowStart() {
    if (mated_) {
      if (PigNum("STRTAGE") < 7 * PigNum("AGEFIRSTM")) Error("Agetoolowforreproductivestatus");
      if (PigNum("ENDPARITY") < PigNum("STRTPARITY")) Error("Parityatendofrunislessthanstartingparity");
    }
    if (!sow_) return;
    int64_t parity = pig_.FieldByName("STRTPARITY").AsInteger();
    if (parity == 0) parity = 1;
    // All rows of the data set: never a screen's parity filter.
    db::Table feeding("pxwdata", "bfeed.db");
    feeding.Open();
    if (!feeding.Locate("DSNUM;Parity;DietNr",
                        {pig_.FieldByName("DSNum").Value(), db::Variant(parity), db::Variant(2.0)}))
      Error("Missingorincompletefeedingregimeforsowsstartingparity");
  }

  void CheckOutputFrequencyUnits() {
    const std::string units = DsText("OutputFreqUnits");
    const char first = FirstLetter(units);
    if (units.empty() || units == " " || (first != 'A' && first != 'W')) {
      Warning("missingoutputfrqunit");
      EditRow(ds_);
      ds_.FieldByName("OutputFreqUnits").SetAsString("A");
      ds_.Post();
    }
  }

  // The diet source of the setup's feed formulation package; false when it cannot be opened (told,
  // and the check stops).
  bool OpenDietSource() {
    pkg_ = facts::GetFeedFormPkg(m_.pxSetupTbl);
    if (pkg_ == 0) {
      ncNames_.clear();
      ncChecked_ = app_ && bool(FeedServices(*app_).NCDietNames);
      if (ncChecked_) ncNames_ = FeedServices(*app_).NCDietNames();
      ncFormulae_ = NCDietsFromFormulae();
    } else if (pkg_ == 2) {
      diets_ = std::make_unique<db::Table>("feeddata", "diet.db");
      try {
        diets_->Open();
      } catch (const rtl::Exception&) {
        diets_.reset();
        dialogs::MessageDlg("Error opening diet table, function checkds.CheckGFeed", dialogs::mtError, dialogs::mbOK);
        return false;
      }
    } else if (!m_.PXDietsTbl.Active()) {
      m_.PXDietsTbl.Open();
    }
    return true;
  }
  void CloseDietSource() { diets_.reset(); }
  static bool NCDietsFromFormulae() {
    db::Table cfg("pxwsetup", "nccfg.db");
    cfg.Open();
    cfg.First();
    return !cfg.IsEmpty() && Upper(cfg.FieldByName("GetDietsFrom").AsString()) == "FORMULAE";
  }
  void CheckDietExists(const std::string& code) {
    if (pkg_ == 0) {
      if (!ncChecked_) return;
      const std::string want = Upper(code);
      const bool found = std::any_of(ncNames_.begin(), ncNames_.end(),
                                     [&](const std::string& n) { return Upper(n) == want; });
      if (!found) Error(ncFormulae_ ? "Formulaemissingheader" : "Productsmissingheader", {code});
    } else if (pkg_ == 2) {
      if (!diets_->Locate("ClientCode;DietCode", {db::Variant(report_.ClientCode), db::Variant(code)},
                          db::loCaseInsensitive))
        Error("RationixDietsmissingheader", {code});
    }
  }
  // The intake option fixed to CONST when it is none of the known ones; true when changed.
  bool CheckIntakeOption(db::Dataset& row) {
    const std::string option = Upper(row.FieldByName("INTOPT").AsString());
    if (std::find(std::begin(kIntakeOptions), std::end(kIntakeOptions), option) != std::end(kIntakeOptions))
      return false;
    Warning("IntakeOptionMissing", {option});
    EditRow(row);
    row.FieldByName("INTOPT").SetAsString("CONST");
    return true;
  }

  // Both feeding checks keep the diet source open for their rows and close it whatever happens.
  template <class Fn>
  bool WithDietSource(Fn fn) {
    if (!OpenDietSource()) return false;
    try {
      fn();
    } catch (...) {
      CloseDietSource();
      throw;
    }
    CloseDietSource();
    return true;
  }

  bool CheckGFeed() {
    auto rows = RowsOf("gfeed.db", dsnum_, "DSNUM;DietNr");
    if (rows->IsEmpty()) {
      Warning("Nogrowerfeedingregimesfound");
      return true;
    }
    return WithDietSource([&] {
      for (rows->First(); !rows->Eof(); rows->Next()) {
        CheckDietExists(rows->FieldByName("DIETCODE").AsString());
        Percent(*rows, "gfeed.DB", "FEEDWASTE", "Feedwaste %", "Grower Feeding");
        if (CheckIntakeOption(*rows)) rows->Post();
      }
    });
  }

  bool CheckBFeed() {
    auto rows = RowsOf("bfeed.db", dsnum_, "DSNUM;Parity;DietNr");
    if (rows->IsEmpty()) {
      Warning("Nobreederfeedingregimesfound");
      return true;
    }
    return WithDietSource([&] {
      for (rows->First(); !rows->Eof(); rows->Next()) {
        CheckDietExists(rows->FieldByName("DIETCODE").AsString());
        Percent(*rows, "bfeed.DB", "FEEDWASTE", "Feedwaste %", "Breeder Feeding");
        CheckIntakeOption(*rows);
        const std::string stage = Upper(rows->FieldByName("Ageorwgt").AsString());
        const char first = FirstLetter(stage);
        if (stage.empty() || (first != 'A' && first != 'B' && first != 'L' && first != 'P')) {
          Warning("InvalidBreederFeedingRegime", {stage});
          EditRow(*rows);
          rows->FieldByName("Ageorwgt").SetAsString("P");
        }
        PostRow(*rows);
      }
    });
  }

  bool InClimateList(const db::Field& climRecNum) {
    if (!climates_) {
      climates_ = std::make_unique<db::Table>("pxwdata", "climlist.db");
      climates_->Open();
    }
    return !climRecNum.IsNull() && climates_->Locate("ClimateRecNum", {climRecNum.Value()});
  }

  void Fix(db::Dataset& row, const char* field, const char* value, const char* key) {
    Warning(key);
    EditRow(row);
    row.FieldByName(field).SetAsString(value);
  }

  void CheckGrowerHousing() {
    auto pens = RowsOf("ghouse.db", dsnum_, "DSNum;PENNNUMBER");
    if (pens->IsEmpty()) {
      Error("Nogrowerhousingpens");
      return;
    }
    const bool climate = facts::IsClimateSimulated(m_), fromFile = facts::IsClimateFromFile(m_);
    for (pens->First(); !pens->Eof(); pens->Next()) {
      const std::string code = pens->FieldByName("PENTYPCODE").AsString();
      const int64_t hnum = pens->FieldByName("HNum").AsInteger();
      db::Table periods("pxwdata", "gclimate.db");
      periods.SetIndexFieldNames("DSNum;HNum;CLIMATEREC");
      periods.Open();
      periods.SetRange({db::Variant(dsnum_), db::Variant(hnum)}, {db::Variant(dsnum_), db::Variant(hnum)});
      if (periods.IsEmpty()) {
        Error("NoClimaticEnvFound", {code});
        continue;
      }
      for (periods.First(); !periods.Eof(); periods.Next()) {
        const char when = FirstLetter(periods.FieldByName("ExitEnvWhen").AsString());
        if (when != 'A' && when != 'W') Fix(periods, "ExitEnvWhen", "A", "InvalidChangeEnvAt");
        bool stop = false;
        if (climate) {
          const std::string spray = periods.FieldByName("SprayCool").AsString();
          if (spray != "Y" && spray != "N") Fix(periods, "SprayCool", "Y", "InvalidSprayCool");
          const std::string floorTemp = periods.FieldByName("FloorTempOption").AsString();
          if (floorTemp != "C" && floorTemp != "D") Fix(periods, "FloorTempOption", "D", "InvalidFloorTempOption");
          const std::string material = Upper(periods.FieldByName("FloorMaterial").AsString());
          if (material != "C" && material != "S" && material != "W" && material != "T")
            Fix(periods, "FloorMaterial", "C", "InvalidFloorMaterial");
          if (periods.FieldByName("WETSKINMAX").AsFloat() < periods.FieldByName("WETSKINMIN").AsFloat())
            Error("InvalidWetSkin", {code});
          Percent(periods, "gclimate.DB", "WETSKINMIN", "Wet skin min. %", "Housing and Climate");
          Percent(periods, "gclimate.DB", "WETSKINMAX", "Wet skin max. %", "Housing and Climate");
          if (fromFile && !InClimateList(periods.FieldByName("CLIMRECNUM"))) {
            Error("Climatefilenotselectedinanenvironmentinpen", {code});
            stop = true;
          }
        }
        PostRow(periods);
        if (stop) break;
      }
    }
  }

  void CheckBreederHousing() {
    auto pens = RowsOf("bhouse.db", dsnum_, "DSNum;PENNNUMBER");
    if (pens->IsEmpty()) {
      Error("Nobreederhousingpens");
      return;
    }
    if (!facts::IsClimateFromFile(m_)) return;
    for (pens->First(); !pens->Eof(); pens->Next()) {
      const int64_t hnum = pens->FieldByName("HNum").AsInteger();
      db::Table periods("pxwdata", "bclimate.db");
      periods.SetIndexFieldNames("DSNum;HNum;CLIMATEREC");
      periods.Open();
      periods.SetRange({db::Variant(dsnum_), db::Variant(hnum)}, {db::Variant(dsnum_), db::Variant(hnum)});
      for (periods.First(); !periods.Eof(); periods.Next())
        if (!InClimateList(periods.FieldByName("CLIMRECNUM")))
          Error("Climatefilenotselected", {facts::ReproStageToCode(pens->FieldByName("PENTYPCODE").AsString())});
    }
  }

  // The climates the data set's pen periods read, by number, in the order first named.
  std::vector<int64_t> RecordedClimates() {
    std::vector<int64_t> numbers;
    for (const char* table : {"gclimate.db", "bclimate.db"}) {
      if (std::string(table) == "bclimate.db" && !sow_) continue;
      db::Query q("pxwdata");
      q.SQL.Add(std::string("SELECT DISTINCT CLIMRECNUM FROM ") + (table[0] == 'g' ? "gclimate" : "bclimate") +
                " WHERE DSNum = :d AND CLIMRECNUM IS NOT NULL ORDER BY CLIMRECNUM");
      q.ParamByName("d").SetAsInteger(dsnum_);
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) {
        const int64_t n = q.Fields[0].AsInteger();
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
      }
    }
    return numbers;
  }

  // Each recording the run reads: its first reading the model cannot take (none, or outside what a
  // pig house has) and its first gap longer than the model fills.
  void CheckClimateRecordings() {
    namespace lim = database::climate;
    struct TReading {
      const char* field;
      double lo, hi;
      const char* allowed;
    };
    const TReading readings[] = {
        {"Temperature", lim::kLowestTemperature, lim::kHighestTemperature, "-50 to 60 °C"},
        {"Wind", 0, lim::kHighestWind, "0 to 100 m/s"},
        {"Humidity", lim::kLowestHumidity, lim::kHighestHumidity, "0 to 100 %"},
    };
    for (const int64_t number : RecordedClimates()) {
      db::Table list("pxwdata", "climlist.db");
      list.Open();
      if (!list.Locate("ClimateRecNum", {db::Variant(number)})) continue;  // the housing check's error
      const std::string name = list.FieldByName("ClimName").AsString();
      db::Query rec("pxwdata");
      rec.SQL.Add(
          "SELECT Date, Hour, Temperature, Wind, Humidity FROM climaterec WHERE ClimateRecNum = :n ORDER BY Date, "
          "Hour");
      rec.ParamByName("n").SetAsInteger(number);
      rec.Open();
      bool readingTold = false, gapTold = false, first = true;
      double previous = 0;
      for (rec.First(); !rec.Eof() && !(readingTold && gapTold); rec.Next()) {
        const double date = rec.Fields[0].AsDateTime();
        if (!readingTold)
          for (int k = 0; k < 3; ++k) {
            const db::Field& f = rec.Fields[std::size_t(k + 2)];
            const double x = f.IsNull() ? 0 : f.AsFloat();
            if (!f.IsNull() && x >= readings[k].lo && x <= readings[k].hi) continue;
            Error("Climatereadingunusable",
                  {name, f.IsNull() ? "nothing" : rtl::FloatToStr(x), readings[k].field, rtl::DateToStr(date),
                   Whole(rec.Fields[1].AsInteger()), readings[k].allowed});
            readingTold = true;
            break;
          }
        const double missing = std::floor(date) - std::floor(previous) - 1;
        if (!first && !gapTold && missing > lim::kMostMissingDays) {
          Error("Climaterecordinggap", {name, Whole((long long)missing), rtl::DateToStr(std::floor(previous) + 1),
                                        Whole(lim::kMostMissingDays)});
          gapTold = true;
        }
        previous = date;
        first = false;
      }
    }
  }

  // The P2 to body fat relationship every run reads from the collection's reference data: a heading
  // line, then lines of four numbers.
  void CheckP2BackfatFile() {
    const char* const name = "P2BFAT.DAT";
    std::string folder;
    const std::string path = tools::FindReferenceFile(name, folder);  // where the run looks for it
    const std::string shown = path.empty() ? (folder.empty() ? std::string(name) : folder + "/" + name) : path;
    if (path.empty()) {
      Error("Referencefileunusable", {shown, "it is not there"});
      return;
    }
    std::string text;
    try {
      text = rtl::LoadFileText(path);
    } catch (const std::exception& e) {
      Error("Referencefileunusable", {shown, std::string("it cannot be read (") + e.what() + ")"});
      return;
    }
    const std::string why = P2BackfatFault(text);
    if (!why.empty()) Error("Referencefileunusable", {shown, why});
  }
  static std::string P2BackfatFault(const std::string& text) {
    const std::vector<std::string> lines = database::P2BFatFileLines(text);
    if (lines.size() < 2) return "it holds no P2 to body fat relationship";
    // A run holds only so many; the rest would be left out of it.
    if (lines.size() - 1 > std::size_t(database::kMostP2Relationships))
      return "it has more than " + std::to_string(database::kMostP2Relationships) + " lines after its heading";
    for (std::size_t i = 1; i < lines.size(); ++i) {
      std::istringstream in(lines[i]);
      std::string word;
      int numbers = 0;
      bool all = true;
      while (in >> word) {
        char* end = nullptr;
        const double x = std::strtod(word.c_str(), &end);
        all = all && end != word.c_str() && *end == '\0' && std::isfinite(x);
        ++numbers;
      }
      if (!all || numbers != 4) return "line " + std::to_string(i + 1) + " is not four numbers";
    }
    return "";
  }

  TPORVEXDMFM& m_;
  TAppContext* app_;  // its feed services name NC's diets
  db::Table& ds_;
  db::Table& pig_;
  int64_t dsnum_ = 0;
  TGenErrReport report_;
  bool error_ = false, warning_ = false;
  bool mated_ = false, sow_ = false;
  int pkg_ = 1;
  bool ncChecked_ = false, ncFormulae_ = false;
  std::vector<std::string> ncNames_;
  std::unique_ptr<db::Table> diets_;
  std::unique_ptr<db::Table> climates_;
};

}  // namespace

uint8_t CheckDataSet(TPORVEXDMFM& m, int64_t /*dsnum*/, TAppContext* app) {
  TDataSetCheck check(m, app);
  return check.Run();
}

}  // namespace shell
