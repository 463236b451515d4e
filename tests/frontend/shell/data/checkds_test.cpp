// The check of a data set before a run, on the demo collection: each key and plain line triggered by a
// fixture change, results 0 to 3, every warning's repair read back, the mated sow and the unmated gilt,
// and a screen's parity filter on the breeder feeding table not hiding rows.

#include <cmath>
#include <filesystem>
#include <functional>

#include "database/genotype_parameters.h"
#include "frontend/shell/data/checkds.h"
#include "frontend/shell/data/errreport.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

using Values = std::vector<std::pair<std::string, db::Variant>>;

// Sets fields of the rows of a table that match a filter.
void Change(const std::string& table, const std::string& filter, const Values& values, const char* alias = "pxwdata") {
  // The table is opened through an object of its own, not through the module's tables, so Check
  // has to refresh the module before it reads what was written here.
  db::Table t(alias, table);
  t.SetFilter(filter);
  t.SetFiltered(true);
  t.Open();
  // A filter that matches no row would leave the demo data as it was and the case would prove
  // nothing, so that counts as a failure. The assertion leaves this helper, not the test that
  // called it.
  ASSERT_FALSE(t.IsEmpty()) << table << " " << filter;
  for (t.First(); !t.Eof(); t.Next()) {
    t.Edit();
    // A value of db::Null empties the field, which the case with no recorded temperature uses.
    for (const auto& [f, v] : values) t.FieldByName(f).SetValue(v);
    t.Post();
  }
}

// Deletes through the filtered view until it is empty, so no step to the next row is needed.
// Unlike Change, it accepts a filter that matches nothing, and a mistyped filter shows up as a
// wrong result of the case.
void Remove(const std::string& table, const std::string& filter) {
  db::Table t("pxwdata", table);
  t.SetFilter(filter);
  t.SetFiltered(true);
  t.Open();
  while (!t.IsEmpty()) t.Delete();
}

// Gives the field as text from the first row the filter lets through. The filter has to name
// enough keys to leave the one row meant.
std::string Field(const std::string& table, const std::string& filter, const std::string& field) {
  db::Table t("pxwdata", table);
  t.SetFilter(filter);
  t.SetFiltered(true);
  t.Open();
  return t.FieldByName(field).AsString();
}

// The day of a climate record, as the check names it.
double RecordDate(const std::string& filter) {
  db::Table t("pxwdata", "climaterec");
  t.SetFilter(filter);
  t.SetFiltered(true);
  t.Open();
  // The floor drops the time of day, so two dates can be subtracted to a whole number of days, as
  // the case with the gap in a recording does.
  return std::floor(t.FieldByName("Date").AsDateTime());
}

// Builds an expected line from the text stored under the key, so the cases pin down which key is
// told and with which values, not the wording. A key without a text is reported here, before an
// empty line could be compared.
std::string Key(const std::string& key, const std::vector<std::string>& values = {}) {
  const std::string text = shell::InputErrorText(key);
  EXPECT_FALSE(text.empty()) << key;
  return shell::FillPlaceholders(text, values);
}

// Short makers for the tables of values below: text, a floating-point number and a 64-bit integer.
db::Variant S(const char* s) { return db::Variant(std::string(s)); }
db::Variant N(double x) { return db::Variant(x); }
db::Variant I(int64_t n) { return db::Variant(n); }

// Fixture that puts its own view in place of the error report's, so a test can read the lines and
// title of the last report and count how many were shown.
class CheckTest : public ModuleTest {
protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // The call hands back the view that was set before, kept for TearDown. The new one captures
    // this, so it must not stay set after the fixture is gone.
    previous = shell::SetErrorReportView([this](const shell::TGenErrReport& r) {
      ++shown;
      // Each report replaces the lines of the one before. A check that shows no report leaves them
      // as they were, so a test that checks repeatedly clears them first.
      lines = r.Lines();
      title = r.Title();
    });
  }
  void TearDown() override {
    // Put back before the base class takes its part down, the reverse of the order in SetUp.
    shell::SetErrorReportView(std::move(previous));
    ModuleTest::TearDown();
  }
  // The modules again over a collection of their own, for one case of a table.
  void Fresh(const std::string& name) {
    // The modules go in the reverse order of their making, memory before dm, and the ranges unit
    // is closed before the collection changes. Then the new collection is created, the unit
    // started again and both modules built over it, dm first.
    memory.reset();
    dm.reset();
    ranges::doneunit();
    folders = database::CreateCollection((home.path() / name).string());
    ranges::initunit();
    dm = std::make_unique<shell::TPORVEXDMFM>();
    memory = std::make_unique<shell::TDMMemory>();
  }
  uint8_t Check(int dsnum) {
    // Puts the module's data set table on the row to be checked. The two refreshes that follow
    // make it read again what Change wrote through other table objects; without them the check
    // could judge old values.
    EXPECT_TRUE(dm->PorvexDataSet.Locate("DSNum", {I(dsnum)}));
    dm->PorvexDataSet.Refresh();
    dm->PigTbl.Refresh();
    return shell::CheckDataSet(*dm, dsnum, &context);
  }
  shell::TErrorReportView previous;
  // Number of reports shown since a test last set it to 0.
  int shown = 0;
  std::vector<std::string> lines;
  std::string title;
};

// Filters for the rows of the demo grower and the demo sow. The numbers written here and in the
// longer filters below have to agree with kDemoGrower and kDemoSow, which the checks are called
// with.
const char* const kGrower = "DSNum = 1";
const char* const kSow = "DSNum = 2";
// The demo grower whose climate is read from the DEMOCLIM recording.
constexpr int kRecordedGrower = 5;

// A mated sow: parity 1 at 400 days, so none of the start checks may fire even though her gilt pen
// ends at 225 days.
void MakeMatedSow() { Change("pig", kSow, {{"STRTPARITY", I(1)}, {"STRTAGE", I(400)}}); }

// One change to the demo data with the result and lines it must give. The change and the lines are
// functions because the table is built before any case has its collection: some lines read dates
// and hours from the records, which must come from the case's own copy.
struct Case {
  const char* name;
  int dsnum;
  std::function<void()> change;
  uint8_t result;
  std::function<std::vector<std::string>()> lines;
};

// Runs each case over a new collection, so no change or repair reaches the next one. The result
// adds 1 for warnings and 2 for errors, which makes 3 when both occur.
TEST_F(CheckTest, EachCheckGivesItsLineAndResult) {
  const std::vector<Case> cases{
      {"the demo grower is clean", kDemoGrower, [] {}, 0, [] { return std::vector<std::string>{}; }},
      {"the demo sow is clean", kDemoSow, [] {}, 0, [] { return std::vector<std::string>{}; }},
      {"last pen left by age at the start age", kDemoGrower,
       [] {
         // The start age is 70 days, and leaving the last pen at exactly 70 is already refused:
         // the start has to lie below the exit, not on it.
         Change("gclimate", "(DSNum = 1) and (HNum = 3)", {{"ExitEnvWhen", S("A")}, {"ChangeEnvAt", N(70)}});
       },
       2,
       [] {
         return std::vector{Key("Startingagemustbelessthanageatendoflastpen", {"70", "days"})};
       }},
      {"transfer: weaner pen left at the start age", kDemoGrower,
       [] {
         // Weaning at 69 makes the required start age 69 + 1 = 70, which the demo grower has. The
         // weaner pen is also left at 70, and here the equal age is accepted, unlike for the last
         // pen.
         Change("dataset", kGrower, {{"TransferDataToTarvix", S("Y")}});
         Change("pig", kGrower, {{"AGEWEAN", I(69)}});
         Change("gclimate", "(DSNum = 1) and (HNum = 1)", {{"ExitEnvWhen", S("A")}, {"ChangeEnvAt", N(70)}});
       },
       0, [] { return std::vector<std::string>{}; }},
      {"transfer: start age not weaning + 1", kDemoGrower,
       [] {
         // The weaning age stays as the demo has it. The line names 25 days, weaning at 24 plus 1,
         // against a start age of 70. The exit at 70.4 adds no line of its own.
         Change("dataset", kGrower, {{"TransferDataToTarvix", S("Y")}});
         Change("gclimate", "(DSNum = 1) and (HNum = 1)", {{"ExitEnvWhen", S("A")}, {"ChangeEnvAt", N(70.4)}});
       },
       2,
       [] {
         return std::vector{Key("AsoutputtoTarvixisrequestedagemustequalageatweaningplus1", {"25", "days"})};
       }},
      {"transfer with no weaner pen: exit age 0", kDemoGrower,
       [] {
         // With the mark taken off all the grower's pens there is no weaner pen to take an exit
         // age from, so the line gives it as 0 days. Weaning at 69 keeps the check of weaning plus
         // 1 quiet.
         Change("dataset", kGrower, {{"TransferDataToTarvix", S("Y")}});
         Change("pig", kGrower, {{"AGEWEAN", I(69)}});
         Change("ghouse", kGrower, {{"LastWeanerPen", S("N")}});
       },
       2,
       [] {
         return std::vector{Key("Startingagemustlessthanageatendofweanerperiod", {"0", "days"})};
       }},
      {"transfer: weaner pen left by weight below the start weight", kDemoGrower,
       [] {
         // Only the exit value changes, as this pen is already left by weight. 20 kg lies below
         // the start weight of 25 kg.
         Change("dataset", kGrower, {{"TransferDataToTarvix", S("Y")}});
         Change("pig", kGrower, {{"AGEWEAN", I(69)}});
         Change("gclimate", "(DSNum = 1) and (HNum = 1)", {{"ChangeEnvAt", N(20)}});
       },
       2,
       [] {
         return std::vector{Key("Startingweightmustbelessthanweightatendofweanerperiod", {"20", "kg"})};
       }},
      {"last pen left by weight at the start weight", kDemoGrower,
       [] {
         // The exit of 25 kg equals the start weight, and as with age, equal is refused.
         Change("gclimate", "(DSNum = 1) and (HNum = 3)", {{"ChangeEnvAt", N(25)}});
       },
       2,
       [] {
         return std::vector{Key("Startingweightmustbelessthanweightatendoflastpen", {"25", "kg"})};
       }},
      {"a sale weight above the last pen's exit weight: a warning", kDemoGrower,
       [] {
         // The exit at 100 kg is well above the start weight of 25 kg, so the start check stays
         // quiet and the sale weight of 105 kg alone is told.
         Change("dataset", kGrower, {{"SELLBY", S("W")}, {"SALE3", N(105)}});
         Change("gclimate", "(DSNum = 1) and (HNum = 3)", {{"ExitEnvWhen", S("W")}, {"ChangeEnvAt", N(100)}});
       },
       1,
       [] {
         return std::vector{Key("Saleweightaboveweightatendoflastpen", {"105", "kg", "100", "kg"})};
       }},
      {"a sale basis outside its list", kDemoGrower,
       [] {
         Change("dataset", kGrower, {{"SELLBY", S("Z")}});
       },
       2,
       [] {
         // The values of this line go in the order of its placeholders: the field's label and
         // name, its table, the value found, what is allowed, and the screen where it is set.
         return std::vector{Key("Valuethemodelcannotuse", {"Sell by (SELLBY)", "dataset.DB", "Z",
                                                           "A (by age) or W (by weight)", "Simulation Options"})};
       }},
      {"a grid buyer with no fat classes", kDemoGrower,
       [] {
         // 0 lies just below the lowest number allowed, 1.
         Change("buyer", "BuyerNum = 1", {{"FATCLASSES", I(0)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse",
                                {"Number of fat classes (FATCLASSES)", "buyer.DB", "0", "1 to 12", "Buyers List"})};
       }},
      {"a pricing code outside its list", kDemoGrower,
       [] {
         Change("buyer", "BuyerNum = 1", {{"TYPESCHED", S("XX")}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse",
                                {"Type of schedule (TYPESCHED)", "buyer.DB", "XX", "BB, MM, MB or PR", "Buyers List"})};
       }},
      {"a mortality above 100 %", kDemoSow,
       [] {
         Change("sowreprod", "(DSNum = 2) and (PARITY = 1)", {{"MORTLIVE", N(150)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse", {"Live births to weaning, % (MORTLIVE)", "sowreprod.DB",
                                                           "150", "0 to 100 %", "Breeder Herd Information"})};
       }},
      {"a weaning age of 0", kDemoSow,
       [] {
         // The range leaves out its lower end, so 0 itself is refused, whereas a percentage may be
         // 0.
         Change("sowreprod", "(DSNum = 2) and (PARITY = 2)", {{"WAGE", I(0)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse", {"Weaning age (days) (WAGE)", "sowreprod.DB", "0",
                                                           "above 0 days", "Breeder Herd Information"})};
       }},
      {"a sow's protein loss above 100 %", kDemoSow,
       [] {
         Change("dataset", kSow, {{"SBDEPOS", N(120)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse",
                                {"Protein loss (SBDEPOS)", "dataset.DB", "120", "0 to 100 %", "Simulation Options"})};
       }},
      {"a buyer's carcass yield of 0", kDemoGrower,
       [] {
         Change("buyer", "BuyerNum = 1", {{"CARCYIELD", N(0)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse",
                                {"Carcase yield factor (CARCYIELD)", "buyer.DB", "0", "above 0", "Buyers List"})};
       }},
      {"a data set's carcass yield factor of 0", kDemoGrower,
       [] {
         // The same field name as in the case before, but in the data set's own row for the buyer.
         // The line therefore names another table and another screen.
         Change("alternativebuyers", "(DSNum = 1) and (BuyerNum = 1)", {{"CARCYIELD", N(0)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse", {"Carcase yield factor (CARCYIELD)", "alternativebuyers.DB",
                                                           "0", "above 0", "Marketing"})};
       }},
      {"a feed waste of -5 %", kDemoGrower,
       [] {
         Change("gfeed", "(DSNUM = 1) and (DietNr = 1)", {{"FEEDWASTE", N(-5)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse",
                                {"Feedwaste % (FEEDWASTE)", "gfeed.DB", "-5", "0 to 100 %", "Grower Feeding"})};
       }},
      {"a wet skin share above 100 %", kDemoGrower,
       [] {
         // The climate has to be simulated for these settings to be looked at. Giving every pen
         // usable spray, floor option and material values first leaves the wet skin share of pen 2
         // as the one thing to tell.
         Change("dataset", kGrower, {{"SIMCLIMAT", S("Y")}});
         Change("gclimate", kGrower, {{"SprayCool", S("N")}, {"FloorTempOption", S("D")}, {"FloorMaterial", S("C")}});
         Change("gclimate", "(DSNum = 1) and (HNum = 2)", {{"WETSKINMAX", N(150)}});
       },
       2,
       [] {
         return std::vector{Key("Valuethemodelcannotuse", {"Wet skin max. % (WETSKINMAX)", "gclimate.DB", "150",
                                                           "0 to 100 %", "Housing and Climate"})};
       }},
      {"the grower reading a recorded climate is clean", kRecordedGrower, [] {}, 0,
       [] { return std::vector<std::string>{}; }},
      {"a recorded humidity of 500", kRecordedGrower,
       [] {
         Change("climaterec", "Id = 100", {{"Humidity", N(500)}});
       },
       2,
       [] {
         // The day and hour are read back from the changed record. The values are the recording,
         // the reading found, its field, the day, the hour and the range allowed.
         return std::vector{
             Key("Climatereadingunusable", {"DEMOCLIM", "500", "Humidity", rtl::DateToStr(RecordDate("Id = 100")),
                                            Field("climaterec", "Id = 100", "Hour"), "0 to 100 %"})};
       }},
      {"no recorded temperature and a wind of -10: the first told", kRecordedGrower,
       [] {
         // Two records are spoiled, but one line is expected, for the earlier of them. The emptied
         // temperature is told as "nothing", and the wind of record 101 is not mentioned.
         Change("climaterec", "Id = 100", {{"Temperature", db::Null}});
         Change("climaterec", "Id = 101", {{"Wind", N(-10)}});
       },
       2,
       [] {
         return std::vector{Key("Climatereadingunusable",
                                {"DEMOCLIM", "nothing", "Temperature", rtl::DateToStr(RecordDate("Id = 100")),
                                 Field("climaterec", "Id = 100", "Hour"), "-50 to 60 °C"})};
       }},
      {"a recorded temperature of -300", kRecordedGrower,
       [] {
         Change("climaterec", "Id = 100", {{"Temperature", N(-300)}});
       },
       2,
       [] {
         return std::vector{
             Key("Climatereadingunusable", {"DEMOCLIM", "-300", "Temperature", rtl::DateToStr(RecordDate("Id = 100")),
                                            Field("climaterec", "Id = 100", "Hour"), "-50 to 60 °C"})};
       }},
      {"30 days missing from a recording", kRecordedGrower, [] { Remove("climaterec", "(Id >= 200) and (Id <= 920)"); },
       2,
       [] {
         // Records 199 and 921 are the neighbours of the removed stretch. The days wholly between
         // them are the difference less 1: readings on day 10 and then on day 41 would give 30.
         // The first missing day is the one after record 199.
         const double before = RecordDate("Id = 199"), after = RecordDate("Id = 921");
         return std::vector{Key("Climaterecordinggap", {"DEMOCLIM", std::to_string(int(after - before) - 1),
                                                        rtl::DateToStr(before + 1), "2"})};
       }},
      {"two days missing are filled by the run", kRecordedGrower,
       [] { Remove("climaterec", "(Id >= 200) and (Id <= 247)"); }, 0, [] { return std::vector<std::string>{}; }},
      {"fat above half the weight", kDemoGrower,
       [] {
         // Half the start weight of 25 kg is 12.5 kg, so 13 kg of fat is just too much.
         Change("pig", kGrower, {{"KGorP2", S("K")}, {"StartFat", N(13)}});
       },
       2, [] { return std::vector{Key("bodyfattoolargeinrelationtoliveweight")}; }},
      {"fat in mm P2 is not checked", kDemoGrower,
       [] {
         // The same 13 as in the case before passes, because with this unit it is not a weight to
         // compare with the pig's.
         Change("pig", kGrower, {{"KGorP2", S("P")}, {"StartFat", N(13)}});
       },
       0, [] { return std::vector<std::string>{}; }},
      {"change of genotype ending at its start", kDemoGrower,
       [] {
         // The end at 100 days equals the start, which is refused. Genotype 2 has to exist in the
         // demo collection, or the line for a missing change genotype would come as well.
         Change("pig", kGrower,
                {{"CHGENANS", S("Y")}, {"CHGenotypeNum", I(2)}, {"CHGENDAYS", I(100)}, {"CHGENEND", I(100)}});
       },
       2, [] { return std::vector{Key("Startingagemustlessthanageatendforchangegenotypevariable")}; }},
      {"pST ending before it starts", kDemoGrower,
       [] {
         Change("pig", kGrower, {{"GrowthHormone", S("Y")}, {"GHStart", N(50)}, {"GHFinish", N(40)}});
       },
       2, [] { return std::vector{Key("StartingagemustlessthanageatendforPSTtreatment")}; }},
      {"missing genotype: the plain line once", kDemoGrower,
       [] {
         Change("pig", kGrower, {{"GenotypeNum", I(999)}});
       },
       2,
       [] {
         // This line is written out in full because it does not come from the texts stored under
         // keys.
         return std::vector<std::string>{"Genotype does not exist! Select a Genotype on Pig Descriptions Screen."};
       }},
      {"missing change genotype", kDemoGrower,
       [] {
         // The end at 200 lies after the start at 100, so the age check of the change stays quiet
         // and the missing genotype is the sole cause.
         Change("pig", kGrower,
                {{"CHGENANS", S("Y")}, {"CHGenotypeNum", I(999)}, {"CHGENDAYS", I(100)}, {"CHGENEND", I(200)}});
       },
       2,
       [] {
         return std::vector<std::string>{
             "Genotype does not exist! Select a CHANGE Genotype on Pig Descriptions Screen."};
       }},
      {"missing parent genotype", kDemoGrower,
       [] {
         Change("genotype", "GenotypeNum = 1", {{"ParentGenotypeNum", I(999)}});
       },
       2, [] { return std::vector{Key("ParentGenotypedoesnotexist")}; }},
      {"missing buyer, once per row", kDemoGrower,
       [] {
         db::Table t("pxwdata", "alternativebuyers.db");
         t.Open();
         // Appends two rows for data set 1 with buyers 900 and 901, neither of which exists. The
         // line is expected twice: equal lines are not merged.
         for (int i = 0; i < 2; ++i) t.AppendRecord({I(1), db::Null, I(900 + i)});
       },
       2,
       [] {
         return std::vector{Key("Buyerdoesnotexist"), Key("Buyerdoesnotexist")};
       }},
      {"output frequency unit unknown", kDemoGrower,
       [] {
         Change("dataset", kGrower, {{"OutputFreqUnits", S("X")}});
       },
       1, [] { return std::vector{Key("missingoutputfrqunit")}; }},
      {"two unknown intake options", kDemoGrower,
       [] {
         // The filter takes in two diets, and each gives its own line. The option is told in
         // capitals, FAST, though it was stored in small letters.
         Change("gfeed", "(DSNUM = 1) and (DietNr <= 2)", {{"INTOPT", S("fast")}});
       },
       1,
       [] {
         return std::vector{Key("IntakeOptionMissing", {"FAST"}), Key("IntakeOptionMissing", {"FAST"})};
       }},
      {"no grower feeding", kDemoGrower, [] { Remove("gfeed", "DSNUM = 1"); }, 1,
       [] { return std::vector{Key("Nogrowerfeedingregimesfound")}; }},
      {"no grower pens", kDemoGrower,
       [] {
         // Both tables are emptied. Removing the climates alone would leave pens without a
         // climate, which the next case shows to be told by another line.
         Remove("gclimate", kGrower);
         Remove("ghouse", kGrower);
       },
       2, [] { return std::vector{Key("Nogrowerhousingpens")}; }},
      {"a pen without climate", kDemoGrower, [] { Remove("gclimate", "(DSNum = 1) and (HNum = 2)"); }, 2,
       [] { return std::vector{Key("NoClimaticEnvFound", {"GRO2"})}; }},
      {"unknown change criterion", kDemoGrower,
       [] {
         Change("gclimate", "(DSNum = 1) and (HNum = 1)", {{"ExitEnvWhen", S("X")}});
       },
       1, [] { return std::vector{Key("InvalidChangeEnvAt")}; }},
      {"climate simulated: spray, floor option and material fixed, wet skin refused", kDemoGrower,
       [] {
         Change("dataset", kGrower, {{"SIMCLIMAT", S("Y")}});
         // Usable values for all pens first, so that the lines can come from pen 2 alone. N is
         // valid for SprayCool but not for FloorTempOption, which takes D.
         Change("gclimate", kGrower, {{"SprayCool", S("N")}, {"FloorTempOption", S("D")}, {"FloorMaterial", S("C")}});
         Change(
             "gclimate", "(DSNum = 1) and (HNum = 2)",
             {{"SprayCool", S("x")}, {"FloorTempOption", S("N")}, {"FloorMaterial", S("Q")}, {"WETSKINMAX", N(0.01)}});
       },
       3,
       [] {
         // The first three are warnings, the wet skin share an error, so the result is 1 + 2 = 3.
         // A share of 0.01 lies within 0 to 100 % and is still refused, under another key than the
         // 150 above.
         return std::vector{Key("InvalidSprayCool"), Key("InvalidFloorTempOption"), Key("InvalidFloorMaterial"),
                            Key("InvalidWetSkin", {"GRO2"})};
       }},
      {"climate from file: a period naming no climate ends its pen's checks", kDemoGrower,
       [] {
         Change("dataset", kGrower, {{"SIMCLIMAT", S("T")}});
         Change("gclimate", kGrower, {{"SprayCool", S("N")}, {"FloorTempOption", S("D")}, {"FloorMaterial", S("C")}});
         // 999 names no climate. The pen gives this one line and result 2.
         Change("gclimate", "(DSNum = 1) and (HNum = 2)", {{"CLIMRECNUM", I(999)}});
       },
       2, [] { return std::vector{Key("Climatefilenotselectedinanenvironmentinpen", {"GRO2"})}; }},
      {"an error and a warning", kDemoGrower,
       [] {
         // The lines come in the order of the checks, not of the changes made here: the genotype
         // before the output unit.
         Change("dataset", kGrower, {{"OutputFreqUnits", S("")}});
         Change("pig", kGrower, {{"GenotypeNum", I(999)}});
       },
       3,
       [] {
         return std::vector{std::string("Genotype does not exist! Select a Genotype on Pig Descriptions Screen."),
                            Key("missingoutputfrqunit")};
       }},
      {"a mated sow skips the start checks", kDemoSow,
       [] {
         MakeMatedSow();
         // All her grower pens now end at 10, below her age of 400 days. For a pig that has to
         // pass the start checks that would be an error.
         Change("gclimate", kSow, {{"ChangeEnvAt", N(10)}});
       },
       0, [] { return std::vector<std::string>{}; }},
      {"a mated sow younger than her first mating", kDemoSow,
       [] {
         // The same start parity as in MakeMatedSow, but at 200 days instead of the 400 accepted
         // there.
         Change("pig", kSow, {{"STRTPARITY", I(1)}, {"STRTAGE", I(200)}});
       },
       2, [] { return std::vector{Key("Agetoolowforreproductivestatus")}; }},
      {"end parity below the start parity", kDemoSow,
       [] {
         // The age of 400 keeps the check on her age quiet, so that the end parity of 2 against
         // the start parity of 3 is told alone.
         Change("pig", kSow, {{"STRTPARITY", I(3)}, {"STRTAGE", I(400)}, {"ENDPARITY", I(2)}});
       },
       2, [] { return std::vector{Key("Parityatendofrunislessthanstartingparity")}; }},
      {"a gilt without the first parity's feeding", kDemoSow,
       [] { Remove("bfeed", "(DSNUM = 2) and (Parity = 1) and (DietNr = 2)"); }, 2,
       [] { return std::vector{Key("Missingorincompletefeedingregimeforsowsstartingparity")}; }},
      {"a mated sow's unknown feeding stage", kDemoSow,
       [] {
         MakeMatedSow();
         // Parity 2 lies after her start parity of 1, and its stage is checked too. The stored x
         // is told as X.
         Change("bfeed", "(DSNUM = 2) and (Parity = 2) and (DietNr = 1)", {{"Ageorwgt", S("x")}});
       },
       1, [] { return std::vector{Key("InvalidBreederFeedingRegime", {"X"})}; }},
      {"an unmated gilt's feeding stages are not checked", kDemoSow,
       [] {
         // The same spoiled row as in the case before, without MakeMatedSow, gives no line.
         Change("bfeed", "(DSNUM = 2) and (Parity = 2) and (DietNr = 1)", {{"Ageorwgt", S("x")}});
       },
       0, [] { return std::vector<std::string>{}; }},
      {"a mated sow without breeder feeding", kDemoSow,
       [] {
         MakeMatedSow();
         Remove("bfeed", kSow);
       },
       3,
       [] {
         // The missing start parity is the error and the absence of any feeding the warning,
         // together 3. For a grower without feeding there is the warning alone.
         return std::vector{Key("Missingorincompletefeedingregimeforsowsstartingparity"),
                            Key("Nobreederfeedingregimesfound")};
       }},
      {"no breeder pens", kDemoSow,
       [] {
         Remove("bclimate", kSow);
         Remove("bhouse", kSow);
       },
       2, [] { return std::vector{Key("Nobreederhousingpens")}; }},
      {"breeder climate from file naming no climate", kDemoSow,
       [] {
         Change("dataset", kSow, {{"SIMCLIMAT", S("T")}});
         // The sow's grower pens get usable values too, so that the breeder pen is the one place
         // with something to tell.
         Change("gclimate", kSow, {{"SprayCool", S("N")}, {"FloorTempOption", S("D")}, {"FloorMaterial", S("C")}});
         Change("bclimate", "(DSNum = 2) and (HNum = 1)", {{"CLIMRECNUM", I(999)}});
       },
       2, [] { return std::vector{Key("Climatefilenotselected", {"PregS"})}; }},
      {"feed formulation diets missing for the client", kDemoGrower,
       [] {
         // This setting lies under the system alias, not with the data sets. Fresh creates that
         // part anew as well, so the setting ends with the case.
         Change("pxsetup", "", {{"FeedFormPkg", S("RN")}}, "pxwsystem");
       },
       2,
       [] {
         return std::vector{Key("RationixDietsmissingheader", {"GROW1"}), Key("RationixDietsmissingheader", {"GROW2"}),
                            Key("RationixDietsmissingheader", {"FINISH"})};
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder name for each case, case1, case2 and so on, since every collection is created
    // under the same home folder.
    Fresh("case" + std::to_string(++n));
    c.change();
    // Cleared after the change and right before the check, so the count and lines belong to this
    // check. A case without a report then compares an empty list.
    shown = 0;
    lines.clear();
    EXPECT_EQ(Check(c.dsnum), c.result);
    // The expected lines are worked out here, after the check, while the case's collection is
    // still the open one.
    EXPECT_EQ(lines, c.lines());
    // All lines of a check come in a single report, and with a result of 0 no report is shown.
    EXPECT_EQ(shown, c.result == 0 ? 0 : 1);
    EXPECT_TRUE(script.Failures().empty());
  }
}

// Replaces the backfat file of one collection again and again and checks the unchanged demo grower
// each time, so the file alone decides the result.
TEST_F(CheckTest, AnUnusableP2BackfatFileIsRefused) {
  // Finds the file whatever the case of its name on disk. The path is kept, as the file is deleted
  // and written anew below.
  const std::string file = rtl::FindFileNoCase(folders.pxwsystem, "P2BFAT.DAT");
  ASSERT_FALSE(file.empty());
  const std::string sound = rtl::LoadFileText(file);
  // Makes a file text of a heading and n lines of four numbers each. With the limit of 20 that the
  // expected message names, the two texts below hold 20 and 21 such lines.
  auto relationships = [](int n) {
    std::string text = "heading\n";
    for (int i = 1; i <= n; ++i) text += std::to_string(i) + " 0.5 0 0\n";
    return text;
  };
  const std::string most = relationships(database::kMostP2Relationships);
  const std::string tooMany = relationships(database::kMostP2Relationships + 1);
  // An empty text and a null one differ: the first writes an empty file, the second leaves none.
  // The pointers refer to the strings above, which have to outlive the table.
  struct FileCase {
    const char* name;
    const char* text;  // nullptr: no file
    const char* why;   // nullptr: accepted
  };
  const FileCase cases[] = {
      {"the collection's own file", sound.c_str(), nullptr},
      {"empty", "", "it holds no P2 to body fat relationship"},
      {"a heading alone", "P2 to fat\r\n\r\n", "it holds no P2 to body fat relationship"},
      {"garbage", "heading\n1 2 3 4\n\x01\xff garbage\n", "line 3 is not four numbers"},
      {"three numbers", "heading\n1 2 3\n", "line 2 is not four numbers"},
      {"not a finite number", "heading\n1 2 inf 4\n", "line 2 is not four numbers"},
      {"as many lines as a run holds", most.c_str(), nullptr},
      {"a line more than a run holds", tooMany.c_str(), "it has more than 20 lines after its heading"},
      {"missing", nullptr, "it is not there"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed in every case, so the missing file needs no step of its own and nothing of the
    // previous text remains.
    std::filesystem::remove(file);
    if (c.text != nullptr) rtl::SaveFileText(file, c.text);
    lines.clear();
    const uint8_t result = Check(kDemoGrower);
    if (c.why == nullptr) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(lines, std::vector<std::string>{});
    } else {
      EXPECT_EQ(result, 2);
      // With no file there is no spelling on disk to report, so the message gives the folder with
      // the plain name. Otherwise it gives the path that was found.
      const std::string shown = c.text == nullptr ? folders.pxwsystem + "/P2BFAT.DAT" : file;
      EXPECT_EQ(lines, std::vector{Key("Referencefileunusable", {shown, c.why})});
    }
  }
}

// The check corrects what it warns about. Each field is read back through a newly opened table, so
// the repair must have been stored and not just held by the module.
TEST_F(CheckTest, WarningsWriteTheirRepairs) {
  Change("dataset", kGrower, {{"OutputFreqUnits", S(" ")}, {"SIMCLIMAT", S("Y")}});
  Change("gfeed", kGrower, {{"INTOPT", S("none")}});
  Change("gclimate", "(DSNum = 1) and (HNum = 1)",
         {{"ExitEnvWhen", S("?")}, {"SprayCool", S("?")}, {"FloorTempOption", S("?")}, {"FloorMaterial", S("?")}});
  // Result 1 shows that all of these values are warnings; a single error among them would make it
  // 3.
  EXPECT_EQ(Check(kDemoGrower), 1);
  EXPECT_EQ(Field("dataset", kGrower, "OutputFreqUnits"), "A");
  db::Table gfeed("pxwdata", "gfeed.db");
  gfeed.SetFilter(kGrower);
  gfeed.SetFiltered(true);
  gfeed.Open();
  // The option was spoiled in every diet of the grower, so every row has to be repaired, not just
  // the first.
  for (gfeed.First(); !gfeed.Eof(); gfeed.Next()) EXPECT_EQ(gfeed.FieldByName("INTOPT").AsString(), "CONST");
  const char* pen = "(DSNum = 1) and (HNum = 1)";
  EXPECT_EQ(Field("gclimate", pen, "ExitEnvWhen"), "A");
  EXPECT_EQ(Field("gclimate", pen, "SprayCool"), "Y");
  EXPECT_EQ(Field("gclimate", pen, "FloorTempOption"), "D");
  EXPECT_EQ(Field("gclimate", pen, "FloorMaterial"), "C");

  // Breeder feeding stages are checked for a mated sow and not for an unmated gilt, so she is
  // mated before her feeding is spoiled.
  MakeMatedSow();
  Change("bfeed", "(DSNUM = 2) and (Parity = 1) and (DietNr = 1)", {{"Ageorwgt", S("")}, {"INTOPT", S("x")}});
  EXPECT_EQ(Check(kDemoSow), 1);
  EXPECT_EQ(Field("bfeed", "(DSNUM = 2) and (Parity = 1) and (DietNr = 1)", "Ageorwgt"), "P");
  EXPECT_EQ(Field("bfeed", "(DSNUM = 2) and (Parity = 1) and (DietNr = 1)", "INTOPT"), "CONST");
  // The title belongs to the second report, which replaced that of the grower.
  EXPECT_EQ(title, "Error report for: DEMO        SOW");
}

TEST_F(CheckTest, AScreensParityFilterHidesNoBreederFeedingRow) {
  MakeMatedSow();
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {I(kDemoSow)}));
  // Hides the rows of parity 1, which she starts in. A check that read through this filter would
  // find the feeding of her starting parity missing and give an error.
  dm->bFeedTbl.SetFilter("Parity = 3");
  dm->bFeedTbl.SetFiltered(true);
  EXPECT_EQ(Check(kDemoSow), 0);
  EXPECT_EQ(lines, std::vector<std::string>{});
}

// A placeholder runs from its underscore to the next blank or the end of the text, and takes the
// next value in order.
TEST(Placeholders, FilledInOrderUpToTheNextBlank) {
  std::vector<std::string> left;
  EXPECT_EQ(shell::FillPlaceholders("age _a _unit here", {"22", "days"}, &left), "age 22 days here");
  EXPECT_TRUE(left.empty());
  // A value put in is not searched again: the underscore in a_b is no placeholder, or c would have
  // gone there. With one placeholder and two values, c is handed back as left over.
  EXPECT_EQ(shell::FillPlaceholders("end _x", {"a_b", "c"}, &left), "end a_b");
  EXPECT_EQ(left, std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace shelltest
