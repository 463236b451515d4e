/*
 * Tests how the steps of the data set reader carry a pig data set from the database tables into
 * the model record mv. One fixture reads a whole demo data set and compares the record with the
 * same rows fetched through separate table objects, so the expected values come from the data and
 * not from the reader. The derived fixture edits rows through dm, runs single steps such as
 * readdatasetrow, readpig and readgrowerhouse, and checks the record, the log and the message
 * rows. Later steps use what earlier ones left in mv, so the steps run in the order data set row,
 * pig, grower house, sow house, and alternative buyers before buyers. Arrays in the record are
 * indexed from 1.
 */
#include "model/run/dataset_reader.h"

#include <memory>

#include <gtest/gtest.h>

#include "database/genotype_parameters.h"
#include "model/core/climcache.h"
#include "model/run/input_values.h"
#include "model/run/run_sequence.h"
#include "platform/db/aliases.h"
#include "platform/rtl/datetime.h"
#include "tests/model/run/demo_collection.h"

namespace sidra {
namespace {

using testing::kDemoGrower;
using testing::kDemoSow;

// Drives the complete read and holds the comparisons shared by the grower and sow tests. The
// Expect helpers use ASSERT, which leaves only the helper itself on failure; the calling test goes
// on.
class DataSetReader : public testing::DemoCollection {
protected:
  // Runs the full path: the data set is selected first, then the units are initialised, then
  // readdataset does the reading. The edge cases further down skip this and call single reading
  // steps.
  void ReadDemo(int dsnum) {
    Select(dsnum);
    InitModelUnits(*mv);
    readdataset(*mv);
  }

  void ExpectNoMessage() const {
    EXPECT_FALSE(mv->trmnat);
    // The streamed rows.front() is evaluated only when the check fails, that is when there is a
    // row, so it is never called on an empty vector.
    EXPECT_TRUE(messages.rows.empty()) << messages.rows.front();
    // One failure per logged line, so that the test output shows the text of each instead of just
    // a count.
    for (const auto& line : messages.log) ADD_FAILURE() << line;
    EXPECT_TRUE(script.Messages().empty());
  }

  // The data set's own rows, read apart from the data module.
  static std::unique_ptr<db::Table> Rows(const char* table, const std::string& filter) {
    // Opens a separate table object on the same alias, so the comparison neither depends on the
    // cursors and filters of the data module nor moves them. The caller owns the table, and the
    // filter is set before Open.
    auto t = std::make_unique<db::Table>("pxwdata", table);
    t->SetFilter(filter);
    t->SetFiltered(true);
    t->Open();
    return t;
  }

  // pt is the index in the record and sex is the code of the row expected there. The two are
  // independent: the grower test expects the "E" row at index 2. The row is looked up in the first
  // parent genotype, and a sample of its parameters is compared.
  void ExpectParentParameters(int pt, const char* sex) {
    const database::ParentGenotypeSex* s = nullptr;
    for (const auto& x : database::ParentGenotypes()[0].sexes)
      if (std::string(x.sex) == sex) s = &x;
    // Without this stop a sex code that is not in the table would be dereferenced as a null
    // pointer below.
    ASSERT_NE(s, nullptr);
    const tpgenotyperec& p = mv->ParentGenotypes[pt];
    EXPECT_DOUBLE_EQ(p.A1, database::GenotypeParameterValue(*s, "A1")) << pt;
    EXPECT_DOUBLE_EQ(p.RCONST, database::GenotypeParameterValue(*s, "RCONST")) << pt;
    EXPECT_DOUBLE_EQ(p.MBODYN, database::GenotypeParameterValue(*s, "MBODYN")) << pt;
    EXPECT_DOUBLE_EQ(p.NBFac2, database::GenotypeParameterValue(*s, "NBFac2")) << pt;
    EXPECT_EQ(p.P2BFRL, database::GenotypeParameterValue(*s, "P2BFRL")) << pt;
  }

  void ExpectFactors(int pt, const char* sex) {
    auto f = Rows("genotypefactors", std::string("GenotypeNum = 1 and Sex = '") + sex + "'");
    // The fields below are read from the current row, so the filter has to leave exactly one.
    ASSERT_EQ(f->RecordCount(), 1);
    const tgenotypefactors& g = mv->GenotypeFactors[pt];
    EXPECT_EQ(g.Code, "LEAN");
    EXPECT_EQ(g.ParentGenotypeNum, 1);
    EXPECT_DOUBLE_EQ(g.PBED, f->FieldByName("PBED").AsFloat());
    EXPECT_DOUBLE_EQ(g.ERFM, f->FieldByName("ERFM").AsFloat());
    EXPECT_DOUBLE_EQ(g.WeightVarnFactor, f->FieldByName("WeightVarnFactor").AsFloat());
  }

  // The data set's demo buyers in order (buyer numbers 1, 2 ...) with their grids, from buyer.DB and
  // buyerschedule.db.
  void ExpectDemoBuyers(int count) {
    // Works only while the buyers of the data set have the numbers 1 to count in order, because b
    // serves both as index in the record and as BuyerNum in the filter.
    ASSERT_EQ(mv->nbuyer, count);
    for (int b = 1; b <= count; ++b) {
      const std::string number = std::to_string(b);
      auto buyer = Rows("buyer", "BuyerNum = " + number);
      EXPECT_EQ(mv->buynam[b], buyer->FieldByName("BUYCODE").AsString());
      EXPECT_EQ(mv->buyfil[b], "not yet assigned");
      EXPECT_EQ(mv->p2cl[b], buyer->FieldByName("FATCLASSES").AsInteger());
      EXPECT_DOUBLE_EQ(mv->dresfc[b], buyer->FieldByName("CARCYIELD").AsFloat());
      // The marketing cost is the same constant for the demo buyers; it is not taken from the
      // buyer row, unlike the values around it.
      EXPECT_DOUBLE_EQ(mv->mcpps[b], 8.0);
      auto grid = Rows("buyerschedule", "BuyerNum = " + number);
      // Must hold before the loop, which uses the row count of the grid as index into the weight
      // classes.
      ASSERT_EQ(mv->wtcl[b], grid->RecordCount());
      // A base-plus-addition schedule adds to the base price; a price-per-class one gives the price.
      const double base = buyer->FieldByName("TYPESCHED").AsString() == "PR"
                              ? 0.0
                              : buyer->FieldByName("BASEPRICE").AsFloat();
      // The weight class is the position of the row in the schedule, not a stored number, so the
      // order of the table decides the index.
      int w = 0;
      for (grid->First(); !grid->Eof(); grid->Next()) {
        ++w;
        EXPECT_DOUBLE_EQ(mv->wtclwt[b][w], grid->FieldByName("WEIGHTLIM").AsFloat()) << w;
        // The twelve columns are compared whatever the buyer's FATCLASSES says, so limits and
        // prices beyond the classes in use have to arrive as well. The multiplier columns are left
        // out of the expected price; a schedule of type MB with a multiplier other than 1 would
        // not fit this helper.
        for (int f = 1; f <= 12; ++f) {
          const std::string n = std::to_string(f);
          EXPECT_DOUBLE_EQ(mv->fatclasslimit[b][w][f], grid->FieldByName("FC" + n).AsFloat()) << w << "," << f;
          EXPECT_DOUBLE_EQ(mv->gridprice[b][w][f], base + grid->FieldByName("ADD" + n).AsFloat()) << w << "," << f;
        }
      }
    }
  }
};

// Follows one grower through the whole read. Constants check values the reader derives or
// converts, and table lookups check values it carries over.
TEST_F(DataSetReader, DemoGrowerReachesTheRecord) {
  ReadDemo(kDemoGrower);
  ExpectNoMessage();
  EXPECT_EQ(mv->simcod, "GROWER");
  EXPECT_EQ(mv->cldate, "01/07/2024");
  EXPECT_EQ(mv->datnow, rtl::EncodeDate(2024, 7, 1));
  // 1 July is day 182 of a 365-day year.
  EXPECT_EQ(mv->doy, 182);
  EXPECT_EQ(mv->clmat, 'N');
  EXPECT_FALSE(mv->usetape);
  EXPECT_EQ(mv->nhshft, 0);
  EXPECT_EQ(mv->latit, -34);
  EXPECT_EQ(mv->housg, "T");
  EXPECT_DOUBLE_EQ(mv->bppcntsatisfied, 50);
  // The factor at 50 percent satisfaction is the mean of the distribution, 1.0. It is compared
  // with a tolerance because it is computed; ProteinDepositionTargets covers the ends of the
  // range.
  EXPECT_NEAR(mv->gprofc, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(mv->sprofc, 1.0);

  auto pig = Rows("pig", "DSNum = 1");
  EXPECT_EQ(mv->aged[1], pig->FieldByName("STRTAGE").AsInteger());
  EXPECT_DOUBLE_EQ(mv->lwt[1], pig->FieldByName("STRTWEIGHT").AsFloat());
  EXPECT_DOUBLE_EQ(mv->ilwt[1], mv->lwt[1]);
  // The reader derives this body weight as 95 percent of the starting live weight; the table has
  // no field for it in this check.
  EXPECT_DOUBLE_EQ(mv->bwt[1], 0.95 * mv->lwt[1]);
  EXPECT_DOUBLE_EQ(mv->ipval, pig->FieldByName("STRTVAL").AsFloat());
  EXPECT_EQ(mv->sex[1], 'F');
  EXPECT_EQ(mv->creprod, 'N');
  EXPECT_EQ(mv->anstat, 1);
  EXPECT_EQ(mv->numshp, 1);
  EXPECT_EQ(mv->parity, 0);
  EXPECT_EQ(mv->repstatus, 'A');
  EXPECT_EQ(mv->payleanndose, 1);
  EXPECT_EQ(mv->payleannfac, 1.0);

  // The entries of salev are only meaningful up to maxsal, so the count is settled before any of
  // them is read.
  ASSERT_EQ(mv->maxsal, 3);
  EXPECT_EQ(mv->salev[1], 70);
  EXPECT_EQ(mv->salev[3], 82);

  ExpectFactors(1, "F");
  ExpectParentParameters(1, "F");
  ExpectParentParameters(2, "E");  // the piglets are "Mixed": a male row of the parent tables

  auto pens = Rows("ghouse", "DSNum = 1");
  auto climates = Rows("gclimate", "DSNum = 1");
  ASSERT_EQ(mv->nenvs, 3);
  // The loop below ends on the pens alone. Equal counts keep the climate cursor from running out
  // earlier.
  ASSERT_EQ(climates->RecordCount(), 3);
  int e = 0;
  // Pens and climates are paired by position, so both tables must list the environments in the
  // same order.
  for (pens->First(), climates->First(); !pens->Eof(); pens->Next(), climates->Next()) {
    ++e;
    EXPECT_EQ(mv->pencod[e], pens->FieldByName("PENTYPCODE").AsString()) << e;
    EXPECT_EQ(mv->npigs[e], pens->FieldByName("PIGSPERPEN").AsInteger()) << e;
    EXPECT_EQ(mv->numpen[e], pens->FieldByName("NUMPENSTYP").AsInteger()) << e;
    EXPECT_DOUBLE_EQ(mv->penara[e], pens->FieldByName("PENAREA").AsFloat()) << e;
    EXPECT_DOUBLE_EQ(mv->sdfac[e], pens->FieldByName("STOCKDENS").AsFloat() * 0.035) << e;
    EXPECT_EQ(mv->envct[e], climates->FieldByName("ExitEnvWhen").AsString()) << e;
    EXPECT_DOUBLE_EQ(mv->envcv[e], climates->FieldByName("ChangeEnvAt").AsFloat()) << e;
    EXPECT_EQ(mv->nfloor[e], 1) << e;
    // The second index picks the seasonal column: MAXSUM goes to 1 here and AMSPR to 4 in the next
    // check, while the recorded climate case finds AMWIN at 3.
    EXPECT_DOUBLE_EQ(mv->aartmp[e][1], climates->FieldByName("MAXSUM").AsFloat()) << e;
    EXPECT_DOUBLE_EQ(mv->amoist[e][4], climates->FieldByName("AMSPR").AsFloat()) << e;
  }
  EXPECT_EQ(mv->en, 1);
  EXPECT_EQ(mv->ewpaw, "W");
  EXPECT_EQ(mv->ewpval, 50);

  ExpectDemoBuyers(2);

  // The relationships in the database module count from 0 and those in the record from 1, so p2[0]
  // is expected at index 1 and p2[1] at index 2.
  const auto& p2 = database::P2Relationships();
  EXPECT_DOUBLE_EQ(mv->ap2pma[1], p2[0].a);
  EXPECT_DOUBLE_EQ(mv->ap2pmd[2], p2[1].d);
}

// The sow differs from the grower in her reproduction rows, in a second set of genotype factors
// for "M", and in breeder pens that are appended to her grower pens.
TEST_F(DataSetReader, DemoSowReachesTheRecord) {
  ReadDemo(kDemoSow);
  ExpectNoMessage();
  EXPECT_EQ(mv->creprod, 'Y');
  EXPECT_EQ(mv->numshp, 2);
  EXPECT_EQ(mv->anstat, 1);  // a gilt grows until she is mated
  EXPECT_EQ(mv->allp6p, 'A');
  EXPECT_EQ(mv->nparty, 4);
  // The age at first mating is held in weeks in the table and in days in the record: 31 * 7 = 217.
  EXPECT_EQ(mv->mday[1], 217);  // 31 weeks
  EXPECT_EQ(mv->wean, 24);
  EXPECT_EQ(mv->maxsal, 0);

  auto reprod = Rows("sowreprod", "DSNum = 2");
  ASSERT_EQ(reprod->RecordCount(), 10);
  for (reprod->First(); !reprod->Eof(); reprod->Next()) {
    // Parity can serve as index here because the rows run from 1 to 10 without a gap. The reader
    // itself stores by position, as ReproductionRowsByParity shows.
    const int p = int(reprod->FieldByName("PARITY").AsInteger());
    EXPECT_DOUBLE_EQ(mv->alsiz[p], reprod->FieldByName("LITTERSIZE").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->asbrth[p], reprod->FieldByName("MORTSTB").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->apwmrt[p], reprod->FieldByName("MORTLIVE").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->amiscn[p], reprod->FieldByName("RETURNS").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->acnwtf[p], reprod->FieldByName("BWEIGHT").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->awean[p], reprod->FieldByName("WAGE").AsFloat()) << p;
    EXPECT_DOUBLE_EQ(mv->awtcnf[p], reprod->FieldByName("WMINTERV").AsFloat()) << p;
  }

  ExpectFactors(1, "F");
  ExpectFactors(2, "M");
  ExpectParentParameters(1, "F");
  ExpectParentParameters(2, "E");

  // The gilt pen, then the breeder pens after it: pregnant, lactating, piglets.
  ASSERT_EQ(mv->nenvs, 1);
  // The breeder pens follow the nenvs grower pens, so the piglet pen is at nenvs + 3, here 1 + 3 =
  // 4. The pen arrays therefore hold more entries than nenvs says.
  EXPECT_EQ(mv->piglet, 4);
  const char* const codes[] = {"GILT", "P", "L", "B"};
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(mv->pencod[s], codes[s - 1]) << s;
  EXPECT_EQ(mv->nfloor[2], 1);
  EXPECT_EQ(mv->nfloor[3], 5);
  EXPECT_EQ(mv->radsup[4], 15);
  EXPECT_EQ(mv->scool[3], "N");
  EXPECT_EQ(mv->npigs[3], 1);
  EXPECT_EQ(mv->ewpaw, "A");
  EXPECT_EQ(mv->ewpval, 0);

  ExpectDemoBuyers(1);
}

// Edge cases: the demo rows edited in code, one reading step at a time.
class DataSetReaderCase : public DataSetReader {
protected:
  // The demo sow carries a row for every parity; some cases need only her first three.
  void KeepFirstParities(int64_t n) {
    // Deletes from the end backwards until the last parity is n or less. This needs the rows in
    // ascending order of parity; a high parity further up would stay.
    dm->SowReprodTbl.Last();
    while (!dm->SowReprodTbl.Bof() && dm->SowReprodTbl.FieldByName("PARITY").AsInteger() > n) {
      dm->SowReprodTbl.Delete();
      // Returns to the last row after the deletion, because the loop condition looks at the
      // current row.
      dm->SowReprodTbl.Last();
    }
  }
  // Forgets the messages and the stop flag of the previous case, so that a check sees only what
  // the current case caused. Values already read into the record and edits to the tables stay, so
  // a case must set every field it depends on.
  void Fresh() {
    messages.rows.clear();
    messages.log.clear();
    mv->ErrorReported = mv->WarningReported = false;
    mv->trmnat = false;
  }
  void SetPig(const std::vector<std::pair<std::string, db::Variant>>& values) {
    // Set changes the current row, hence the move to the first one. Callers select the data set
    // beforehand.
    dm->PigTbl.First();
    Set(dm->PigTbl, values);
  }
  // The grower's exits by pen, in pen order.
  void SetExits(const char* when, std::initializer_list<double> at) {
    // The list needs one value for every pen, as the iterator advances with the pens and is not
    // checked against the end.
    auto a = at.begin();
    for (dm->GHousTbl.First(); !dm->GHousTbl.Eof(); dm->GHousTbl.Next(), ++a)
      Set(dm->GClimateTbl, {{"ExitEnvWhen", std::string(when)}, {"ChangeEnvAt", *a}});
  }
  // The order matters: readalternativebuyers fills the list and sets nbuyer, and readbuyers then
  // works through that list and drops the entries it cannot use.
  void ReadBuyers() {
    readalternativebuyers(*mv, *dm);
    readbuyers(*mv, *dm);
  }
};

TEST_F(DataSetReaderCase, ClimateSwitchAndItsOverrides) {
  struct Case {
    const char* simclimat;
    bool on, off;
    char clmat;
    bool usetape;
  };
  // SIMCLIMAT gives the starting choice: "T" means a climate with a recording, other words are
  // judged by their first letter, and an empty field leaves a blank. ForceClimateOn or
  // ForceClimateOff alone overrides the letter. Both together do not cancel out: they switch on
  // the climate and the recording, as "T" does, even when the field says "N".
  const Case cases[] = {{"N", false, false, 'N', false},   {"T", false, false, 'Y', true},
                        {"Yes", false, false, 'Y', false}, {"N", true, false, 'Y', false},
                        {"Y", false, true, 'N', false},    {"N", true, true, 'Y', true},
                        {"Y", true, true, 'Y', true},      {"", false, false, ' ', false}};
  Select(kDemoGrower);
  for (const auto& c : cases) {
    Set(dm->PorvexDataSet, {{"SIMCLIMAT", std::string(c.simclimat)}});
    // Both flags live in the record and outlast a case, so they are written each time, also when
    // false.
    mv->ForceClimateOn = c.on;
    mv->ForceClimateOff = c.off;
    readdatasetrow(*mv, *dm);
    EXPECT_EQ(mv->clmat, c.clmat) << c.simclimat << c.on << c.off;
    EXPECT_EQ(mv->usetape, c.usetape) << c.simclimat << c.on << c.off;
  }
}

// With a recorded climate each environment names its recording, the seasonal values are read too
// (the piglets' climate is always seasonal), and each environment keeps its own ventilators.
TEST_F(DataSetReaderCase, RecordedClimatePensKeepTheirSeasonalValuesAndVentilators) {
  Select(testing::kDemoRecordedSow);
  // The climate table follows the current house row, so moving to the last house decides which
  // climate Set edits below.
  dm->BHouseTbl.Last();  // the creep area
  Set(dm->BClimateTbl, {{"UseVentilators", std::string("Y")}, {"VentTempOn", 27.0}, {"VentWindSpeed", 1.5}});
  // readdatasetrow settles the start date and the use of recordings, readpig the animal's state,
  // and readgrowerhouse the number of pens after which readsowhouse places the breeder pens.
  readdatasetrow(*mv, *dm);
  readpig(*mv, *dm);
  readgrowerhouse(*mv, *dm);
  readsowhouse(*mv, *dm);
  ASSERT_TRUE(mv->usetape);
  ASSERT_EQ(mv->piglet, 4);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(mv->climcode[s], "DEMOCLIM") << s;
  EXPECT_DOUBLE_EQ(mv->aartmp[4][1], dm->BClimateTbl.FieldByName("MAXSUM").AsFloat());
  EXPECT_DOUBLE_EQ(mv->amoist[4][3], dm->BClimateTbl.FieldByName("AMWIN").AsFloat());
  EXPECT_TRUE(mv->useventilators[4]);
  EXPECT_EQ(mv->ventwindspeed[4], 1.5);
  // The lactating pen sits next to the edited piglet pen and must not pick up its ventilators.
  EXPECT_FALSE(mv->useventilators[3]);
  // The gilt starts as a grower: her pen's recording is open on the start date.
  ASSERT_TRUE(mv->ClimCache);
  EXPECT_EQ(mv->ClimCache->CurrentDay().Date, mv->ClimCache->ResolveDate(mv->datnow));
}

// A sow from the start opens the recording of the pen she starts in, lactating or not, so that the
// daily loop finds the start date.
TEST_F(DataSetReaderCase, RecordedClimateOfTheSowsStartingPen) {
  struct Case {
    const char* status;
    const char* climate;
  };
  // A dry sow starts in the same pen as a pregnant one; only a lactating sow starts elsewhere.
  const Case cases[] = {{"Lactating", "LACTPEN"}, {"Pregnant", "PREGPEN"}, {"Dry", "PREGPEN"}};
  Select(testing::kDemoRecordedSow);
  // Each breeder pen reads a copy of the recording of its own name.
  std::vector<std::string> names{"PREGPEN", "LACTPEN", "CREEP"};
  for (const std::string& name : names) {
    dm->ClimateListTbl.Append();
    dm->ClimateListTbl.FieldByName("ClimName").SetValue(name);
    dm->ClimateListTbl.Post();
    // The number is read back after Post and then links the 24 hourly rows to this list entry.
    const int64_t number = dm->ClimateListTbl.FieldByName("ClimateRecNum").AsInteger();
    db::Table records("pxwdata", "climaterec");
    records.Open();
    for (int h = 0; h < 24; ++h) {
      records.Append();
      records.FieldByName("ClimateRecNum").SetValue(number);
      records.FieldByName("Date").SetValue(rtl::EncodeDate(2019, 11, 1));
      records.FieldByName("Hour").SetValue(int64_t(h));
      records.FieldByName("Temperature").SetValue(20.0);
      records.FieldByName("Wind").SetValue(0.2);
      records.FieldByName("Humidity").SetValue(60.0);
      records.Post();
    }
  }
  size_t k = 0;
  // Breeder houses and names are paired by position: the first row is the pen for pregnant sows,
  // the second for lactating ones, the third for the piglets. There must be no more house rows
  // than names.
  for (dm->BHouseTbl.First(); !dm->BHouseTbl.Eof(); dm->BHouseTbl.Next(), ++k) {
    ASSERT_TRUE(dm->ClimateListTbl.Locate("ClimName", {names[k]}));
    Set(dm->BClimateTbl, {{"CLIMRECNUM", dm->ClimateListTbl.FieldByName("ClimateRecNum").AsInteger()}});
  }
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {int64_t(testing::kDemoRecordedSow)}));
  for (const auto& c : cases) {
    Fresh();
    // Drops the recording opened by the previous case; otherwise a case that opened nothing could
    // pass with the old one.
    mv->ClimCache.reset();
    // A starting parity above 0 makes her a sow from the first day, so her recording belongs to a
    // breeder pen and not to the gilt pen.
    SetPig({{"STRTPARITY", int64_t(2)},
            {"ReprodStatus", std::string(c.status)},
            {"STRTSTAGE", int64_t(5)},
            {"STRTAGE", int64_t(400)}});
    readdatasetrow(*mv, *dm);
    readpig(*mv, *dm);
    readgrowerhouse(*mv, *dm);
    readsowhouse(*mv, *dm);
    ASSERT_TRUE(mv->ClimCache) << c.status;
    EXPECT_EQ(mv->ClimCache->ClimateName(), c.climate) << c.status;
    EXPECT_FALSE(mv->trmnat) << c.status;
    // The recordings were given this single day, so a current day with this date shows that the
    // start date was found in them.
    EXPECT_EQ(mv->ClimCache->CurrentDay().Date, rtl::EncodeDate(2019, 11, 1)) << c.status;
  }
}

TEST_F(DataSetReaderCase, HemisphereSetsTheShiftAndTheSignOfTheLatitude) {
  struct Case {
    const char* hemisphere;
    int64_t latitude;
    int nhshft;
    double latit;
  };
  // The hemisphere alone decides the sign and the stored sign is dropped: North with -20 gives 20,
  // and S with 34 gives -34. North is recognised by a capital N at the start, so "n" counts as
  // south. The shift is 182 days in the north and 0 in the south.
  const Case cases[] = {{"N", 34, 182, 34},
                        {"North", -20, 182, 20},
                        {"S", 34, 0, -34},
                        {"South", -34, 0, -34},
                        {"n", 10, 0, -10}};
  Select(kDemoGrower);
  for (const auto& c : cases) {
    Set(dm->PorvexDataSet, {{"HEMISPHERE", std::string(c.hemisphere)}, {"LATITUDE", c.latitude}});
    readdatasetrow(*mv, *dm);
    EXPECT_EQ(mv->nhshft, c.nhshft) << c.hemisphere;
    EXPECT_EQ(mv->latit, c.latit) << c.hemisphere;
  }
}

TEST_F(DataSetReaderCase, ProteinDepositionTargets) {
  struct Case {
    double satisfied, bpdepos, bppcntsatisfied, gprofc;
  };
  // Full satisfaction takes the grid's top, mean + 5 sd, rather than a negative fraction.
  const Case cases[] = {{-1, 100, 50, 1.0}, {0.5, 0, 50, 1.0}, {1.0, 100, 100, 1.5}, {0, 100, 0, 0.5}};
  Select(kDemoGrower);
  for (const auto& c : cases) {
    Set(dm->PorvexDataSet, {{"BPPcntSatisfied", c.satisfied}, {"BPDEPOS", c.bpdepos}, {"SBDEPOS", 80.0}});
    readdatasetrow(*mv, *dm);
    EXPECT_NEAR(mv->bppcntsatisfied, c.bppcntsatisfied, 1e-9) << c.satisfied;
    EXPECT_NEAR(mv->gprofc, c.gprofc, 1e-9) << c.satisfied;
    // SBDEPOS is a percentage: 80 becomes 0.8, whatever the protein target is.
    EXPECT_DOUBLE_EQ(mv->sprofc, 0.8);
  }
}

TEST_F(DataSetReaderCase, SalePointsBeyondTheStartOnceEach) {
  struct Case {
    const char* sellby;
    double weight;
    int64_t age;
    double points[4];
    std::vector<double> kept;
  };
  // A point is kept if it lies above the starting weight (W) or starting age (A) and has not
  // occurred yet. With a start of 130 both 120s go and 150 stays; with 100 one of the 120s stays.
  // By age from day 70, 60 is below the start, 70 equals it and the second 80 is a repeat, which
  // leaves 80. An unknown SELLBY is accepted as long as no sale point is set.
  const Case cases[] = {{"W", 130, 70, {0, 120, 120, 150}, {150}},
                        {"W", 100, 70, {0, 120, 120, 150}, {120, 150}},
                        {"A", 25, 70, {80, 60, 80, 70}, {80}},
                        {"X", 25, 70, {0, 0, 0, 0}, {}}};
  Select(kDemoGrower);
  for (const auto& c : cases) {
    Set(dm->PorvexDataSet, {{"SELLBY", std::string(c.sellby)},
                            {"SALE1", c.points[0]},
                            {"SALE2", c.points[1]},
                            {"SALE3", c.points[2]},
                            {"SALE4", c.points[3]}});
    SetPig({{"STRTWEIGHT", c.weight}, {"STRTAGE", c.age}});
    // The check against the start needs both steps: the points come from the data set row, the
    // starting weight and age from the pig.
    readdatasetrow(*mv, *dm);
    readpig(*mv, *dm);
    ASSERT_EQ(mv->maxsal, int(c.kept.size())) << c.sellby << c.weight;
    for (int k = 1; k <= mv->maxsal; ++k) EXPECT_EQ(mv->salev[k], c.kept[size_t(k - 1)]) << c.sellby << k;
  }
  // Sale points of an unknown kind would never be reached: refused.
  Set(dm->PorvexDataSet, {{"SELLBY", std::string("X")}, {"SALE1", 120.0}});
  EXPECT_THROW(readdatasetrow(*mv, *dm), EInputValue);
}

TEST_F(DataSetReaderCase, MatingDayAndPregnancyDayLimit) {
  struct Case {
    int64_t parity;
    const char* status;
    int64_t stage, age;
    double agem;
    int mday, d;
    const char* log;  // the one line logged, or none
    const char* row;  // the one messages row, or none
  };
  // The first mating day is reckoned from the starting age of 400 days with a pregnancy of 115
  // days. Pregnant on day 100 gives 400 - 100 = 300; day 120 is first cut to 115 and gives 285.
  // Lactating on day 10 gives 400 - 10 - 115 = 275, and dry with stage 5 gives 400 + 5 = 405. A
  // gilt uses her age at first mating: 31 weeks is day 217, but 20 weeks is day 140, before her
  // age of 161, so day 161 (23.0 weeks) is taken.
  const Case cases[] = {
      {3, "Pregnant", 120, 400, 31, 285, 115, "INFO - day of pregnancy at start of run too high - reset to 115", ""},
      {3, "Pregnant", 100, 400, 31, 300, 100, "", ""},
      {3, "Lactating", 10, 400, 31, 275, 10, "", ""},
      {3, "Dry", 5, 400, 31, 405, 5, "", ""},
      {0, "", 0, 161, 20, 161, 0, "",
       "Please Note : Age at first mating less than starting age - reset to    23.0 wks"},
      {0, "", 0, 161, 31, 217, 0, "", ""}};
  Select(kDemoSow);
  for (const auto& c : cases) {
    Fresh();
    SetPig({{"STRTPARITY", c.parity},
            {"ReprodStatus", std::string(c.status)},
            {"STRTSTAGE", c.stage},
            {"STRTAGE", c.age},
            {"AGEFIRSTM", int64_t(c.agem)},
            {"ENDPARITY", int64_t(5)}});
    // readpig returns the day within the current stage after the limit has been applied, so 115
    // and not 120 in the first case.
    EXPECT_EQ(readpig(*mv, *dm), c.d) << c.status << c.stage;
    EXPECT_EQ(mv->mday[1], c.mday) << c.status << c.stage;
    EXPECT_EQ(mv->anstat, c.parity > 0 ? 0 : 1) << c.status;
    // The vector has one copy of the text or is empty, so the comparison also fails on any
    // additional line.
    EXPECT_EQ(messages.log, std::vector<std::string>(*c.log ? 1 : 0, c.log)) << c.status << c.stage;
    EXPECT_EQ(messages.rows, std::vector<std::string>(*c.row ? 1 : 0, c.row)) << c.status << c.stage;
  }
}

TEST_F(DataSetReaderCase, LastParityCutToTen) {
  const std::string cut = "parity at end of simulation reset to maximum allowed (10)";
  struct Case {
    int ds;
    int64_t start, end;
    int nparty;
    bool reported;
  };
  // nparty is the last parity plus one, limited to 10: 3 gives 4, 9 gives 10 without a message,
  // and 12 is cut to 10 and reported. A grower gets 0 and no message even with the same parities
  // in the row.
  const Case cases[] = {{kDemoSow, 3, 12, 10, true},
                        {kDemoSow, 3, 9, 10, false},
                        {kDemoSow, 0, 3, 4, false},
                        {kDemoGrower, 3, 12, 0, false}};
  for (const auto& c : cases) {
    Fresh();
    Select(c.ds);
    SetPig({{"STRTPARITY", c.start}, {"ENDPARITY", c.end}, {"ReprodStatus", std::string("Dry")}});
    readpig(*mv, *dm);
    EXPECT_EQ(mv->nparty, c.nparty) << c.ds << " " << c.end;
    // The log carries the severity in front of the text, while the messages row holds the bare
    // text.
    EXPECT_EQ(Logged("ERROR - " + cut), c.reported) << c.ds << " " << c.end;
    EXPECT_EQ(messages.rows, std::vector<std::string>(c.reported ? 1 : 0, cut)) << c.ds << " " << c.end;
  }
}

TEST_F(DataSetReaderCase, WeaningAgeAboveTheStartingAge) {
  Select(kDemoGrower);
  SetPig({{"AGEWEAN", int64_t(24)}, {"STRTAGE", int64_t(20)}});
  readpig(*mv, *dm);
  // Weaning has to lie before the start, so an age of 24 against a start at 20 days becomes 20 - 1
  // = 19. The run is not refused; the change is only reported.
  EXPECT_EQ(mv->wean, 19);
  const std::string text = "age at weaning greater than starting age - reset to 19 days";
  EXPECT_TRUE(Logged("ERROR - " + text));
  EXPECT_EQ(messages.rows, std::vector<std::string>{text});
}

TEST_F(DataSetReaderCase, ReproductionRowsByParity) {
  Select(kDemoSow);
  KeepFirstParities(3);
  // Parities 1 and 3: the second row is out of order and still goes to index 2.
  ASSERT_TRUE(dm->SowReprodTbl.Locate("PARITY", {int64_t(2)}));
  dm->SowReprodTbl.Delete();
  readsowreprod(*mv, *dm);
  EXPECT_TRUE(Logged("WARNING - filvar.readsowreprod records not in 1..10 order by parity"));
  // The row with parity 3 is now the second one and lands at index 2, since the position in the
  // table counts and not the parity.
  EXPECT_DOUBLE_EQ(mv->alsiz[2], 13.9);

  // Eleven rows: the eleventh is refused.
  Fresh();
  // Nine rows join the two that are left, which makes eleven. Parities 1, 3, 4 ... 11 fill the
  // indexes 1 to 10, so index 10 holds the litter size 10 + 11 = 21, and parity 12 finds no room.
  for (int64_t p = 4; p <= 12; ++p) {
    dm->SowReprodTbl.Append();
    dm->SowReprodTbl.FieldByName("PARITY").SetAsInteger(p);
    dm->SowReprodTbl.FieldByName("LITTERSIZE").SetAsFloat(10.0 + double(p));
    dm->SowReprodTbl.FieldByName("WAGE").SetAsInteger(24);
    dm->SowReprodTbl.Post();
  }
  readsowreprod(*mv, *dm);
  EXPECT_TRUE(Logged("ERROR - increase state.maxpar to allow more parities"));
  EXPECT_DOUBLE_EQ(mv->alsiz[10], 21.0);  // the tenth row, parity 11
}

TEST_F(DataSetReaderCase, SingleSetOfReproductionValues) {
  Select(kDemoSow);
  // Removes the row with parity 6, among others, which is the one that supplies the values when a
  // single set is used for every parity.
  KeepFirstParities(3);
  SetPig({{"SINGLEorALL", std::string("Single")}});
  readpig(*mv, *dm);
  EXPECT_EQ(mv->allp6p, 'S');
  EXPECT_TRUE(mv->trmnat);  // no parity 6 row
  ASSERT_EQ(messages.rows.size(), 1u);
  // rfind with position 0 tests whether the text begins with this prefix.
  EXPECT_EQ(messages.rows[0].rfind("FATAL : ", 0), 0u);

  Fresh();
  dm->SowReprodTbl.Append();
  dm->SowReprodTbl.FieldByName("PARITY").SetAsInteger(6);
  dm->SowReprodTbl.FieldByName("LITTERSIZE").SetAsFloat(12.5);
  dm->SowReprodTbl.FieldByName("WAGE").SetAsInteger(24);
  dm->SowReprodTbl.Post();
  // readpig reads the reproduction rows itself, so no separate call to readsowreprod is needed.
  readpig(*mv, *dm);
  EXPECT_FALSE(mv->trmnat);
  // The new row is the fourth in the table but goes to index 6: with a single set the parity
  // decides the place, not the position.
  EXPECT_DOUBLE_EQ(mv->alsiz[6], 12.5);
}

TEST_F(DataSetReaderCase, PriceOfAGridCell) {
  struct Case {
    const char* type;
    double price;
  };
  // With base 2.0, addition 0.1 and multiplier 1.05, BB and MM give 2.0 + 0.1 = 2.1, MB gives 2.0
  // * 1.05 + 0.1 = 2.2, and PR takes the addition as the price itself. An unknown type is logged
  // and priced like PR.
  const Case cases[] = {{"BB", 2.1}, {"MM", 2.1}, {"MB", 2.2}, {"PR", 0.1}, {"B", 0.1}};
  for (const auto& c : cases) EXPECT_NEAR(calculateprice(*mv, c.type, 2.0, 0.1, 1.05), c.price, 1e-12) << c.type;
  EXPECT_EQ(messages.log, std::vector<std::string>{"INFO - calculateprice typesched invalid=B"});
}

TEST_F(DataSetReaderCase, FatClassLimitsMustNotFall) {
  struct Case {
    int64_t fatclasses;
    bool refused;
  };
  // The limits fall from 10 to 8 between classes 1 and 2. With three classes in use this is
  // refused; with one class the second limit does not matter.
  const Case cases[] = {{3, true}, {1, false}};
  Select(kDemoGrower);
  ASSERT_TRUE(dm->BuyersTbl.Locate("BuyerNum", {int64_t(1)}));
  dm->BuyersChedTbl.First();
  Set(dm->BuyersChedTbl, {{"FC1", 10.0}, {"FC2", 8.0}});
  for (const auto& c : cases) {
    Fresh();
    // The buyers are located again in each case, because the reading before it has moved the
    // cursor.
    ASSERT_TRUE(dm->BuyersTbl.Locate("BuyerNum", {int64_t(1)}));
    Set(dm->BuyersTbl, {{"FATCLASSES", c.fatclasses}});
    ReadBuyers();
    EXPECT_EQ(Logged("ERROR - the upper limit of a class must not be less than for a previous class"), c.refused);
    // The first buyer's refusal ends the reading; otherwise the grower's two buyers are read.
    EXPECT_EQ(mv->nbuyer, c.refused ? 0 : 2) << c.fatclasses;
    EXPECT_EQ(mv->trmnat, c.refused) << c.fatclasses;
    EXPECT_EQ(messages.rows, std::vector<std::string>(c.refused ? 1 : 0, "FATAL : No buyer file read successfully."));
    if (!c.refused) {
      EXPECT_EQ(mv->p2cl[1], c.fatclasses);
    }
  }
  // A grid with no fat class prices nothing: the buyer is not used, the other one is.
  Fresh();
  ASSERT_TRUE(dm->BuyersTbl.Locate("BuyerNum", {int64_t(1)}));
  Set(dm->BuyersTbl, {{"FATCLASSES", int64_t(0)}});
  ReadBuyers();
  EXPECT_TRUE(Logged("ERROR - buyer DEMO PROCESSOR has 0 fat classes: 1 to 12 are allowed, the buyer is not used"));
  EXPECT_EQ(mv->nbuyer, 1);
  // The remaining buyer moves up to index 1, so the list has no gap. Unlike falling limits, a
  // wrong number of classes does not end the reading of the buyers after it.
  EXPECT_EQ(mv->buynam[1], "LEAN PREMIUM");
}

TEST_F(DataSetReaderCase, GridPriceBaseTimesMultiplierPlusAddition) {
  Select(kDemoGrower);
  ASSERT_TRUE(dm->BuyersTbl.Locate("BuyerNum", {int64_t(1)}));
  Set(dm->BuyersTbl, {{"TYPESCHED", std::string("MB")}, {"BASEPRICE", 2.0}});
  dm->BuyersChedTbl.First();
  Set(dm->BuyersChedTbl, {{"ADD3", 0.1}, {"MULTI3", 1.05}});
  ReadBuyers();
  // The indexes are buyer, weight class and fat class, so columns ADD3 and MULTI3 of the first
  // schedule row end up at [1][1][3]: 2.0 * 1.05 + 0.1 = 2.2.
  EXPECT_NEAR(mv->gridprice[1][1][3], 2.2, 1e-12);
}

TEST_F(DataSetReaderCase, DroppedBuyersTakeNoneOfTheirValuesAlong) {
  Select(kDemoGrower);
  // A buyer with no buyer row, one with no schedule rows, then the demo buyer, and a fourth.
  dm->BuyersTbl.Append();
  dm->BuyersTbl.FieldByName("BUYCODE").SetAsString("EMPTY");
  dm->BuyersTbl.FieldByName("FATCLASSES").SetAsInteger(1);
  dm->BuyersTbl.FieldByName("CARCYIELD").SetAsFloat(1.0);
  dm->BuyersTbl.Post();
  // The number of the new buyer is needed for the link from the alternative buyers and is read
  // once the row has been posted.
  const int64_t empty = dm->BuyersTbl.FieldByName("BuyerNum").AsInteger();
  dm->AltBuyersTbl.First();
  Set(dm->AltBuyersTbl, {{"BuyerNum", int64_t(99)}, {"MARKCOST", 5.0}});
  dm->AltBuyersTbl.Next();
  Set(dm->AltBuyersTbl, {{"BuyerNum", empty}, {"MARKCOST", 6.0}, {"CARCYIELD", 1.0}, {"UP2SLA", 0.6}});
  const struct {
    int64_t buyer;
    double cost, yield;
  } more[] = {{1, 8.0, 0.9}, {1, 9.0, 1.0}};
  for (const auto& r : more) {
    dm->AltBuyersTbl.Append();
    dm->AltBuyersTbl.FieldByName("BuyerNum").SetAsInteger(r.buyer);
    dm->AltBuyersTbl.FieldByName("MARKCOST").SetAsFloat(r.cost);
    dm->AltBuyersTbl.FieldByName("CARCYIELD").SetAsFloat(r.yield);
    // Cost, yield and this share differ from row to row, so a value left over from a dropped buyer
    // would show in the checks at the end.
    dm->AltBuyersTbl.FieldByName("UP2SLA").SetAsFloat(r.cost / 10);
    dm->AltBuyersTbl.Post();
  }
  readalternativebuyers(*mv, *dm);
  // Three is the limit of the list. The entry with the unknown buyer 99 still takes a place at
  // this stage, which is why the fourth row is turned away.
  EXPECT_EQ(mv->nbuyer, 3);
  EXPECT_TRUE(Logged("ERROR - increase maxbuy to allow more buyers"));
  EXPECT_TRUE(Logged("WARNING - filvar.readalternativebuyers cant find related buyer record for "));
  readbuyers(*mv, *dm);
  // readbuyers drops the first two entries and closes the gap, so the third one, with cost 8.0 and
  // share 8.0 / 10 = 0.8, is found at index 1 with its own values.
  ASSERT_EQ(mv->nbuyer, 1);
  EXPECT_FALSE(mv->trmnat);
  EXPECT_EQ(mv->buynam[1], "DEMO PROCESSOR");
  EXPECT_DOUBLE_EQ(mv->mcpps[1], 8.0);
  EXPECT_DOUBLE_EQ(mv->dresfc[1], 0.9 * 0.93);  // the alternative's factor times the demo buyer's
  EXPECT_DOUBLE_EQ(mv->up2sla[1], 0.8);
  EXPECT_EQ(mv->wtcl[1], 6);
  EXPECT_EQ(mv->p2cl[1], 5);
}

TEST_F(DataSetReaderCase, StartingPenOfAGrower) {
  struct Case {
    double weight;
    int64_t age;
    const char* when;
    std::initializer_list<double> exits;
    int en;
    bool fatal;
  };
  // The animal starts in the first pen whose exit is not below its starting weight or age. A
  // weight of 30 has passed the exit at 25 and starts in pen 2; an age of 90 equal to the exit at
  // 90 still starts in pen 1. A weight of 120 is beyond the last exit at 110: en stays at the last
  // pen and the run is stopped.
  const Case cases[] = {{30, 70, "W", {25, 60, 100}, 2, false},
                        {25, 70, "W", {50, 75, 110}, 1, false},
                        {120, 70, "W", {50, 75, 110}, 3, true},
                        {30, 100, "A", {90, 120, 150}, 2, false},
                        {30, 90, "A", {90, 120, 150}, 1, false}};
  Select(kDemoGrower);
  for (const auto& c : cases) {
    Fresh();
    SetPig({{"STRTWEIGHT", c.weight}, {"STRTAGE", c.age}});
    SetExits(c.when, c.exits);
    // Comes before the house, which compares the exits with the starting weight or age.
    readpig(*mv, *dm);
    readgrowerhouse(*mv, *dm);
    EXPECT_EQ(mv->en, c.en) << c.weight << " " << c.age;
    EXPECT_EQ(mv->trmnat, c.fatal) << c.weight << " " << c.age;
    EXPECT_EQ(messages.rows, std::vector<std::string>(c.fatal ? 1 : 0, "FATAL : No Grower Pen to Start Simulation"));
  }
}

TEST_F(DataSetReaderCase, PensThatWouldDivideByZero) {
  struct Case {
    int64_t pigsPerPen, batchInterval;
    const char* housing;
    bool fatal;
  };
  // No pigs in a pen is fatal with housing T. A batch interval of 0 is fatal only with Design
  // housing; with T it is accepted.
  const Case cases[] = {{0, 7, "T", true}, {12, 0, "Design", true}, {12, 0, "T", false}, {12, 7, "Design", false}};
  Select(kDemoGrower);
  for (const auto& c : cases) {
    Fresh();
    // The last pen is edited, not the one the animal starts in, so the check has to cover pens
    // that are reached later.
    dm->GHousTbl.Last();
    Set(dm->GHousTbl, {{"PIGSPERPEN", c.pigsPerPen}});
    Set(dm->PorvexDataSet, {{"BATCHINT", c.batchInterval}, {"GHOUSOPT", std::string(c.housing)}});
    readdatasetrow(*mv, *dm);
    readpig(*mv, *dm);
    readgrowerhouse(*mv, *dm);
    EXPECT_EQ(mv->trmnat, c.fatal) << c.pigsPerPen << " " << c.batchInterval << c.housing;
    EXPECT_EQ(messages.rows.size(), c.fatal ? 1u : 0u) << c.pigsPerPen << " " << c.batchInterval << c.housing;
  }
}

TEST_F(DataSetReaderCase, RecordedClimateThatCannotBeOpened) {
  Select(kDemoGrower);
  Set(dm->PorvexDataSet, {{"SIMCLIMAT", std::string("T")}});
  for (dm->GHousTbl.First(); !dm->GHousTbl.Eof(); dm->GHousTbl.Next())
    Set(dm->GClimateTbl, {{"CLIMRECNUM", int64_t(99)}});
  readdatasetrow(*mv, *dm);
  readpig(*mv, *dm);
  // Announces the message to the script before the call that raises it. This failure is shown as a
  // message on the screen and is checked there, not in the messages rows.
  script.ExpectMessage();
  readgrowerhouse(*mv, *dm);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"selectclimatefile : Error selecting climate file "});
  EXPECT_TRUE(mv->trmnat);
  // The cache object exists even though the recording could not be opened. Code after this step
  // has to look at trmnat and not at the pointer.
  EXPECT_TRUE(mv->ClimCache);
}

TEST_F(DataSetReaderCase, P2BackFatLines) {
  // Marks an entry behind the three lines of the text, to show that entries without a line keep
  // their old value.
  mv->ap2pma[4] = 7;
  readp2backfattext(*mv, "heading\r\n1 2 3 4\r\n5 6 7 8\r\n9 10 11 12\r\n");
  EXPECT_EQ(mv->ap2pma[1], 1);
  EXPECT_EQ(mv->ap2pmb[2], 6);
  EXPECT_EQ(mv->ap2pmd[3], 12);
  EXPECT_EQ(mv->ap2pma[4], 7);
  EXPECT_TRUE(messages.log.empty());
  EXPECT_FALSE(mv->trmnat);

  std::string many = "heading\n";
  // Twenty relationships are the limit and must pass without a message; the line added afterwards
  // is the first one too many.
  for (int i = 1; i <= 20; ++i) many += std::to_string(i) + " 0 0 0\n";
  readp2backfattext(*mv, many);
  EXPECT_EQ(mv->ap2pma[20], 20);
  EXPECT_TRUE(messages.log.empty());
  many += "21 0 0 0\n";
  readp2backfattext(*mv, many);
  EXPECT_TRUE(Logged("ERROR - P2BFAT.DAT has more than 20 lines after its heading"));
}

TEST_F(DataSetReaderCase, MissingP2BackFatFileIsAnErrorOfTheRun) {
  // Points the system alias at a folder without the file. The alias is removed right after the
  // reading and before the checks, since a failing ASSERT would leave the test early and keep the
  // alias for later tests.
  db::AddSessionAlias("pxwsystem", home.folder("empty").string());
  mv->ap2pma[1] = 3;
  readp2backfat(*mv);
  db::RemoveSessionAlias("pxwsystem");
  // A failed reading leaves the previous relationships as they were; the stop flag is what tells
  // the run not to use them.
  EXPECT_EQ(mv->ap2pma[1], 3);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0].rfind("ERROR - FATAL : unable to read p2 backfat file /", 0), 0u) << messages.log[0];
  EXPECT_NE(messages.log[0].find("/empty/P2BFAT.DAT"), std::string::npos) << messages.log[0];
  EXPECT_TRUE(mv->trmnat);
}

// A file of relationships that cannot be read would leave every animal's P2 at nothing.
TEST_F(DataSetReaderCase, UnreadableP2BackFatTextEndsTheRun) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "P2BFAT.DAT holds no P2 to body fat relationship"},
      {"heading\n\n", "P2BFAT.DAT holds no P2 to body fat relationship"},
      {"heading\n1 2 3 4\n5 x 7 8\n", "P2BFAT.DAT line 3 is not four numbers: 5 x 7 8"},
      {"heading\n1 2 3\n", "P2BFAT.DAT line 2 is not four numbers"},
      {"heading\n1 2 3 4 5\n", "P2BFAT.DAT line 2 is not four numbers"},
  };
  for (const auto& c : cases) {
    // Clears the stop flag, which would otherwise still be set from the previous text and let the
    // next check pass by itself.
    Fresh();
    readp2backfattext(*mv, c.text);
    EXPECT_TRUE(mv->trmnat) << c.text;
    ASSERT_FALSE(messages.log.empty()) << c.text;
    EXPECT_NE(messages.log[0].find(c.error), std::string::npos) << messages.log[0];
  }
}

}  // namespace
}  // namespace sidra
