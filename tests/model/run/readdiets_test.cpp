#include "model/run/readdiets.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/lookups.h"
#include "database/feeds/memlists.h"
#include "database/feeds/result.h"
#include "database/feeds/stockrec.h"
#include "model/core/constants.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/run/dietcodes.h"
#include "model/run/pxdiets.h"
#include "model/run/rndiets.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "tests/model/core/message_capture.h"
#include "tests/support/feed_tables.h"
#include "tests/support/temp_home.h"

namespace sidra {
namespace {

// A new collection with its demonstration data sets (grower DSNum 1, sow DSNum 2); every dialog
// must be expected by the test.
class DietReaders : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    ClearRNDietState();
    mv->SilentRun = true;
    mv->LogToFile = true;
  }
  void TearDown() override {
    ClearRNDietState();
    EXPECT_TRUE(script.Failures().empty());
  }

  void SetFeedFormPkg(const std::string& pkg) {
    db::Table t("pxwsystem", "pxsetup");
    t.Open();
    t.First();
    t.Edit();
    t.FieldByName("FeedFormPkg").SetAsString(pkg);
    t.Post();
  }

  // A PXDIETS.DB row with these nutrient fields (the others empty); its PXDietNum.
  int AddPXDiet(const std::string& code, const std::map<std::string, double>& values) {
    db::Table t("pxwdata", "PXDIETS");
    t.Open();
    t.Append();
    t.FieldByName("DietCode").SetAsString(code);
    // A diet without dry matter is refused; the tests that are not about it take a usual one.
    t.FieldByName("DRYMATTER").SetAsFloat(88);
    for (const auto& [field, value] : values) t.FieldByName(field).SetAsFloat(value);
    t.Post();
    return static_cast<int>(t.FieldByName("PXDietNum").AsInteger());
  }

  struct Step {
    const char* kind;
    double start;
    const char* diet;
    int pxdietnum = 0;
    const char* mode = "ADLIB";
    double amount = 1;
    int parity = 0;
  };
  void AddSteps(const char* table, int dsnum, const std::vector<Step>& steps) {
    db::Table t("pxwdata", table);
    t.Open();
    double nr = 0;
    for (const Step& s : steps) {
      t.Append();
      t.FieldByName("DSNUM").SetAsInteger(dsnum);
      t.FieldByName("DietNr").SetAsFloat(++nr);
      t.FieldByName("Ageorwgt").SetAsString(s.kind);
      t.FieldByName("Start").SetAsFloat(s.start);
      t.FieldByName("DIETCODE").SetAsString(s.diet);
      t.FieldByName("PXDietNum").SetAsInteger(s.pxdietnum);
      t.FieldByName("INTOPT").SetAsString(s.mode);
      t.FieldByName("Amount").SetAsFloat(s.amount);
      t.FieldByName("FEEDWASTE").SetAsFloat(3);
      if (std::string(table) == "bfeed") t.FieldByName("Parity").SetAsInteger(s.parity);
      t.Post();
    }
  }

  // A growing pig of data set dsnum read and its diets loaded.
  void ReadGrower(int dsnum, double lwt, int aged) {
    mv->anstat = 1;
    mv->lwt[1] = lwt;
    mv->aged[1] = aged;
    readgrowerfeeding(*mv, dsnum);
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> lines;
    for (const std::string& l : messages.log)
      if (l.rfind("ERROR - ", 0) == 0) lines.push_back(l.substr(8));
    return lines;
  }

  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  CapturedMessages messages{*mv};  // of the first record
};

// The composition loaded for diet d equals the diet's PXDIETS.DB row.
void ExpectPXDiet(const TModelVar& mv, int d) {
  db::Table t("pxwdata", "PXDIETS");
  t.Open();
  ASSERT_TRUE(t.Locate("DietCode", {mv.fdnam[d]})) << mv.fdnam[d];
  auto f = [&t](const char* name) { return t.FieldByName(name).AsFloat(); };
  EXPECT_EQ(mv.comp[1][d], f("Cost"));  // AU$/t
  EXPECT_EQ(mv.comp[2][d], f("PROTEIN"));
  EXPECT_EQ(mv.comp[3][d], f("ND_FIBRE"));
  EXPECT_EQ(mv.comp[4][d], f("AV_NIT"));
  EXPECT_EQ(mv.comp[5][d], f("DE"));
  EXPECT_EQ(mv.comp[6][d], f("FAT"));
  EXPECT_EQ(mv.comp[7][d], f("DRYMATTER"));
  EXPECT_EQ(mv.comp[8][d], f("PHOS"));
  EXPECT_EQ(mv.comp[9][d], f("SODIUM"));
  EXPECT_EQ(mv.comp[15][d], f("CALCIUM"));
  EXPECT_EQ(mv.comp[16][d], f("MAGNESIUM"));
  EXPECT_EQ(mv.comp[17][d], f("POTASSIUM"));
  EXPECT_EQ(mv.comp[11][d], f("PHOPHYTATE"));
  EXPECT_EQ(mv.comp[13][d], f("APHOSNPHY"));
  EXPECT_EQ(mv.comp[14][d], f("PHYTASE") * 1000);
  EXPECT_EQ(mv.comp[10][d], 0);  // phytate system: no simple available P
  for (int j : kReadAminoAcids)
    EXPECT_EQ(mv.amn[j][d], f(PXDietFieldName(AminoAcidNutrientNames()[j]).c_str())) << AminoAcidNutrientNames()[j];
  EXPECT_DOUBLE_EQ(mv.amn[8][d], f("AV_PHETYR") - f("AV_PHE"));
  EXPECT_DOUBLE_EQ(mv.amn[9][d], f("AV_METCYS") - f("AV_MET"));
  EXPECT_EQ(mv.dtresult[d], "T");
}

TEST_F(DietReaders, DemoGrowerLoadsItsStepsAndDiets) {
  EXPECT_EQ(GetFeedFormPkg(*mv), fpPXDIETS);
  ReadGrower(1, 25, 70);
  ASSERT_EQ(mv->maxgro, 3);
  const struct {
    double start;
    const char* diet;
  } steps[] = {{0, "GROW1"}, {50, "GROW2"}, {75, "FINISH"}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(mv->fedct[k], 'W');
    EXPECT_EQ(mv->xfedcv[k], steps[k - 1].start);
    EXPECT_EQ(mv->feedcode[k], steps[k - 1].diet);
    EXPECT_EQ(mv->xdmio[k], "ADLIB");
    EXPECT_EQ(mv->xfac[k], 1.0);
    EXPECT_EQ(mv->xfdwst[k], 3.0);
    EXPECT_EQ(mv->xntfc5[k], 1.0);
  }
  EXPECT_EQ(mv->select, "BWT-FIRST");
  EXPECT_EQ(mv->initbw, 1);
  EXPECT_EQ(mv->initag, 0);
  EXPECT_EQ(mv->cntbwt, 3);
  loadrundiets(*mv);
  ASSERT_EQ(mv->mfd, 3);
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(mv->fdnam[d], steps[d - 1].diet);
  for (int d = 1; d <= 3; ++d) ExpectPXDiet(*mv, d);
  EXPECT_TRUE(mv->phytatesystemenabled);
  EXPECT_TRUE(messages.log.empty());
  EXPECT_TRUE(messages.rows.empty());
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_FALSE(RunAborted(*mv));
  EXPECT_TRUE(mv->DietCodeLists[1].empty());  // released after loading
}

TEST_F(DietReaders, DemoSowLoadsTheGiltsAndTheBreedersSteps) {
  mv->creprod = 'Y';
  mv->parity = 0;
  ReadGrower(2, 105, 161);
  ASSERT_EQ(mv->maxgro, 1);
  EXPECT_EQ(mv->select, "TIM-FIRST");
  EXPECT_EQ(mv->initag, 1);
  mv->maxreg = mv->maxgro;
  readbreederfeeding(*mv, 2, 0);
  EXPECT_EQ(mv->strtbd, 2);
  ASSERT_EQ(mv->maxreg, 16);
  EXPECT_EQ(mv->maxbrd, 15);
  EXPECT_EQ(mv->initpl, 2);
  EXPECT_EQ(mv->initbd, 3);
  const struct {
    char kind;
    double start;
    const char* diet;
    const char* mode;
    double amount;
  } block[] = {{'B', 10, "CREEP", "ADLIB", 1},
               {'P', 0, "GESTAT", "CONST", 2.5},
               {'P', 75, "GESTAT", "CONST", 3.0},
               {'L', 1, "LACTAT", "ADLIB", 0.93},
               {'A', 1, "LACTAT", "ADLIB", 1}};
  for (int parity = 1; parity <= 3; ++parity)
    for (int i = 0; i < 5; ++i) {
      const int k = 2 + (parity - 1) * 5 + i;
      EXPECT_EQ(mv->fedct[k], block[i].kind) << k;
      EXPECT_EQ(mv->xfedcv[k], block[i].start) << k;
      EXPECT_EQ(mv->feedcode[k], block[i].diet) << k;
      EXPECT_EQ(mv->xdmio[k], block[i].mode) << k;
      EXPECT_EQ(mv->xfac[k], block[i].amount) << k;
      EXPECT_EQ(mv->xparty[k], parity) << k;
    }
  const std::vector<std::string> codes{"FINISH", "CREEP", "GESTAT", "LACTAT"};
  EXPECT_EQ(mv->DietCodeLists[1], codes);
  EXPECT_EQ(mv->DietCodeLists[2], (std::vector<std::string>{"3", "6", "4", "5"}));
  loadrundiets(*mv);
  ASSERT_EQ(mv->mfd, 4);
  for (int d = 1; d <= 4; ++d) {
    EXPECT_EQ(mv->fdnam[d], codes[d - 1]);
    ExpectPXDiet(*mv, d);
  }
  EXPECT_TRUE(messages.log.empty());
  EXPECT_TRUE(messages.rows.empty());
  EXPECT_FALSE(RunAborted(*mv));
}

TEST_F(DietReaders, GrowerStartSteps) {
  AddSteps("gfeed", 99, {{"W", 20, "GROW1"}, {"W", 50, "GROW2"}, {"A", 100, "FINISH"}});
  struct Case {
    double lwt;
    int aged;
    const char* select;
    int initbw, initag;
  };
  const Case cases[] = {
      {30, 60, "BWT-FIRST", 1, 0},   // the 50 kg step is the first not yet reached
      {10, 60, "BWT-FIRST", 1, 0},   // before every step: the first
      {60, 60, "BWT-FIRST", 2, 0},   // the age step is the first not reached: the 50 kg step
      {60, 120, "TIM-FIRST", 2, 1},  // past every step: the last (the age step)
      {50, 100, "TIM-FIRST", 2, 1},  // the age step's start exactly
  };
  for (const Case& c : cases) {
    mv = std::make_unique<TModelVar>();
    mv->SilentRun = true;
    ReadGrower(99, c.lwt, c.aged);
    EXPECT_EQ(mv->select, c.select) << c.lwt << " kg " << c.aged << " d";
    EXPECT_EQ(mv->initbw, c.initbw) << c.lwt << " kg " << c.aged << " d";
    EXPECT_EQ(mv->initag, c.initag) << c.lwt << " kg " << c.aged << " d";
  }
}

TEST_F(DietReaders, DietCodesAreListedOnceGrowerFirst) {
  SetFeedFormPkg("RATIONIX");
  AddSteps("gfeed", 99, {{"W", 0, "B"}, {"W", 50, "A"}, {"W", 80, "B"}});
  AddSteps("bfeed", 99,
           {{"B", 10, "C", 0, "ADLIB", 1, 1}, {"P", 0, "A", 0, "CONST", 2, 1}, {"L", 0, "D", 0, "ADLIB", 1, 1}});
  ReadGrower(99, 20, 50);
  mv->maxreg = mv->maxgro;
  readbreederfeeding(*mv, 99, 0);
  EXPECT_EQ(mv->DietCodeLists[1], (std::vector<std::string>{"B", "A", "C", "D"}));
  EXPECT_TRUE(mv->DietCodeLists[2].empty());  // numbers only for the program's own diets
}

TEST_F(DietReaders, AdlibWithoutAmountWarnsOfStarvation) {
  struct Case {
    const char* mode;
    double amount;
    bool warns;
  };
  const Case cases[] = {{"ADLIB", 0, true}, {"ADLIB", 1e-9, true}, {"ADLIB", 1e-7, false}, {"CONST", 0, false}};
  int dsnum = 10;
  for (const Case& c : cases) {
    AddSteps("gfeed", ++dsnum, {{"W", 0, "GROW1", 1, c.mode, c.amount}});
    mv = std::make_unique<TModelVar>();
    CapturedMessages local{*mv};
    mv->SilentRun = true;
    mv->LogToFile = true;
    ReadGrower(dsnum, 30, 60);
    const std::vector<std::string> expected{
        "WARNING - Please note : Diet GROW1 are being fed with an adlib factor of 0. Pigs will be starved"};
    EXPECT_EQ(local.log, c.warns ? expected : std::vector<std::string>{}) << c.mode << " " << c.amount;
  }
}

TEST_F(DietReaders, BreederStartSteps) {
  AddSteps("bfeed", 99,
           {{"B", 10, "CREEP", 0, "ADLIB", 1, 2},
            {"P", 0, "GESTAT", 0, "CONST", 2.3, 2},
            {"P", 28, "GESTAT", 0, "CONST", 2.5, 2},
            {"P", 85, "GESTAT", 0, "CONST", 2.8, 2},
            {"L", 0, "LACTAT", 0, "ADLIB", 1, 2},
            {"A", 1, "LACTAT", 0, "CONST", 3, 2},
            {"A", 8, "LACTAT", 0, "CONST", 2.5, 2},
            {"B", 10, "CREEP", 0, "ADLIB", 1, 3}});
  struct Case {
    char repstatus;
    int d;
    int initpl, initbd;
  };
  const Case cases[] = {
      {'P', 30, 1, 3},                                                    // pregnant on day 30: the day-28 step
      {'P', 0, 1, 2},  {'P', 100, 1, 4}, {'L', 5, 1, 5}, {'A', 0, 1, 6},  // dry: the first age step
  };
  for (const Case& c : cases) {
    mv = std::make_unique<TModelVar>();
    mv->SilentRun = true;
    mv->creprod = 'Y';
    mv->anstat = 0;
    mv->parity = 2;
    mv->repstatus = c.repstatus;
    mv->aged[1] = 400;
    readbreederfeeding(*mv, 99, static_cast<int16_t>(c.d));
    EXPECT_EQ(mv->initpl, c.initpl) << c.repstatus << c.d;
    EXPECT_EQ(mv->initbd, c.initbd) << c.repstatus << c.d;
    EXPECT_FALSE(RunAborted(*mv));
    // A dry sow's later age steps count from the start of the run.
    EXPECT_EQ(mv->xfedcv[7], c.repstatus == 'A' ? 408 : 8);
    EXPECT_EQ(mv->xfedcv[6], 1);
  }
}

TEST_F(DietReaders, NoBreederRegimeForTheStartIsFatal) {
  AddSteps("bfeed", 99, {{"B", 10, "CREEP", 0, "ADLIB", 1, 2}, {"P", 0, "GESTAT", 0, "CONST", 2.3, 2}});
  struct Case {
    int anstat, parity;
    char repstatus;
    const char* note;
  };
  const Case cases[] = {
      {1, 0, 'A', "FATAL : No feeding regime for initial reproductive stage, dry sow."},  // a gilt needs parity 1
      {0, 3, 'P', "FATAL : No feeding regime for initial reproductive stage, pregnancy."},
      {0, 2, 'L', "FATAL : No feeding regime for initial reproductive stage, lactation."},
  };
  for (const Case& c : cases) {
    mv = std::make_unique<TModelVar>();
    CapturedMessages local{*mv};
    mv->SilentRun = true;
    mv->LogToFile = true;
    mv->creprod = 'Y';
    mv->anstat = c.anstat;
    mv->parity = c.parity;
    mv->repstatus = c.repstatus;
    readbreederfeeding(*mv, 99, 0);
    EXPECT_TRUE(RunAborted(*mv));
    EXPECT_EQ(local.log,
              std::vector<std::string>{"ERROR - fatal: no appropriate breeder feeding regime to start simulation."});
    EXPECT_EQ(local.rows, std::vector<std::string>{c.note});
  }
}

TEST_F(DietReaders, RefusedRegimes) {
  SetFeedFormPkg("RATIONIX");
  struct Case {
    std::vector<Step> steps;
    const char* error;
  };
  std::vector<Step> tooManySteps(62, Step{"W", 0, "GROW1"});
  std::vector<Step> tooManyDiets;
  std::vector<std::string> names;
  for (int i = 1; i <= 61; ++i) names.push_back("D" + std::to_string(i));
  for (const std::string& n : names) tooManyDiets.push_back({"W", 0, n.c_str()});
  const Case cases[] = {
      {tooManySteps,
       "filvar.readgrowerfeeding : more than 61 feeding regime steps in the data set; the model holds at most 61"},
      {tooManyDiets,
       "filvar.readfeeding : more than 60 different diets in the feeding regimes; the model holds at most 60"},
      {{{"", 0, "GROW1"}},
       "filvar.readgrowerfeeding : feeding regime step 1 does not say what its Start counts (Ageorwgt is empty)"},
      {{}, "filvar.readgrowerfeeding : the data set has no grower feeding regime for a growing animal"},
  };
  int dsnum = 20;
  for (const Case& c : cases) {
    AddSteps("gfeed", ++dsnum, c.steps);
    mv = std::make_unique<TModelVar>();
    CapturedMessages local{*mv};
    mv->SilentRun = true;
    mv->LogToFile = true;
    ReadGrower(dsnum, 30, 60);
    EXPECT_TRUE(RunAborted(*mv)) << c.error;
    EXPECT_EQ(local.log, std::vector<std::string>{std::string("ERROR - ") + c.error});
    EXPECT_EQ(local.rows, std::vector<std::string>{c.error});
  }
}

TEST_F(DietReaders, DietChecks) {
  // A sound diet, then the faults one by one.
  const std::map<std::string, double> sound{{"PROTEIN", 18}, {"ND_FIBRE", 12},    {"FAT", 4},      {"DE", 15},
                                            {"AV_NIT", 2.4}, {"PHOPHYTATE", 0.2}, {"AV_LYS", 1},   {"AV_VAL", 0.7},
                                            {"AV_ILE", 0.6}, {"AV_LEU", 1.3},     {"AV_THR", 0.6}, {"AV_HIS", 0.4},
                                            {"AV_TRP", 0.2}, {"AV_PHE", 0.7},     {"AV_MET", 0.3}};
  auto with = [&sound](std::map<std::string, double> changes) {
    auto v = sound;
    for (const auto& [k, x] : changes) v[k] = x;
    return v;
  };
  struct Case {
    std::map<std::string, double> values;
    const char* result;
    std::vector<std::string> rows;
    bool aborted;
  };
  const Case cases[] = {
      {sound, "T", {}, false},
      {with({{"PROTEIN", 20}, {"ND_FIBRE", 40}, {"FAT", 45}, {"AV_NIT", 3}, {"DE", 10}}),
       "R",
       {"Sum of crude protein, n.d. fibre & fat in diet X exceeds 100%."},
       false},
      {with({{"AV_NIT", 3}}),
       "R",
       {"Availability of N in diet X exceeds 100%; please check feed data in feed module"},
       false},
      {with({{"AV_NIT", 0.1}}),
       "R",
       {"N in avail. amino acids in diet X exceeds total avail. n. Please check feed data in feed formulation package"},
       false},
      {with({{"DE", 19}}),
       "R",
       {"The DE content of diet X exceeds its gross energy content. Please check feed data in rationix."},
       false},
      {with({{"DE", 0}}),
       "T",
       {"Fatal : The DE content of diet X is   0.0 MJ/kg. Please check feed data in feed module."},
       true},
  };
  int dsnum = 30;
  for (const Case& c : cases) {
    const int number = AddPXDiet("X", c.values);
    AddSteps("gfeed", ++dsnum, {{"W", 0, "X", number}});
    mv = std::make_unique<TModelVar>();
    CapturedMessages local{*mv};
    mv->SilentRun = true;
    mv->LogToFile = true;
    ReadGrower(dsnum, 30, 60);
    loadrundiets(*mv);
    ASSERT_EQ(mv->mfd, 1);
    EXPECT_EQ(mv->dtresult[1], c.result) << c.result;
    EXPECT_EQ(local.rows, c.rows);
    EXPECT_EQ(RunAborted(*mv), c.aborted);
    EXPECT_TRUE(local.log.empty());
  }
}

TEST_F(DietReaders, ZeroAminoAcidsAreWarnedAndMadeSmall) {
  const int number = AddPXDiet("LOWAA", {{"PROTEIN", 18}, {"FAT", 4}, {"DE", 14}, {"AV_NIT", 2.4}, {"AV_LYS", 1}});
  AddSteps("gfeed", 99, {{"W", 0, "LOWAA", number}});
  ReadGrower(99, 30, 60);
  loadrundiets(*mv);
  EXPECT_EQ(messages.log,
            std::vector<std::string>{"WARNING - Warning : the amount of amino acid AV VAL in diet LOWAA is zero."});
  for (int j = 10; j <= 18; ++j) EXPECT_EQ(mv->amn[j][1], j == 15 ? 1 : 0.0001) << j;
  EXPECT_EQ(mv->amn[1][1], 0);  // only the essential ones
}

TEST_F(DietReaders, PhosphorusSystemOfTheProgramsOwnDiets) {
  struct Case {
    double phytateP;
    bool phytateSystem;
    double aphos;
  };
  const Case cases[] = {{0, false, 0.3}, {0.1, true, 0}};
  int dsnum = 40;
  for (const Case& c : cases) {
    const int number = AddPXDiet(
        "P", {{"DE", 14}, {"PROTEIN", 18}, {"AV_NIT", 2.4}, {"APHOS", 0.3}, {"PHOPHYTATE", c.phytateP}});
    AddSteps("gfeed", ++dsnum, {{"W", 0, "P", number}});
    mv = std::make_unique<TModelVar>();
    mv->SilentRun = true;
    ReadGrower(dsnum, 30, 60);
    loadrundiets(*mv);
    EXPECT_EQ(mv->phytatesystemenabled, c.phytateSystem);
    EXPECT_TRUE(mv->avphosexists);
    EXPECT_EQ(mv->comp[10][1], c.aphos);
  }
}

TEST_F(DietReaders, ADietNotInTheProgramsTableIsNotLoaded) {
  AddSteps("gfeed", 99, {{"W", 0, "GONE", 999}});
  ReadGrower(99, 30, 60);
  mv->fdnam[1] = "GONE";  // left by an earlier run
  mv->comp[5][1] = 14;
  loadrundiets(*mv);
  EXPECT_EQ(mv->dtresult[1], "F");
  EXPECT_EQ(mv->fdnam[1], "");
  EXPECT_EQ(mv->comp[5][1], 0);
  // The first error of a run is the one reported.
  EXPECT_EQ(Errors(), std::vector<std::string>{"filvar : cant find diet \"\" in PXDIETS.DB"});
}

TEST_F(DietReaders, NCDietsWithoutAWorkingNCAreRefused) {
  SetFeedFormPkg("NC");
  ReadGrower(1, 25, 70);
  script.ExpectMessage();
  loadrundiets(*mv);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"NC is not correctly configured : Path to program or data "
                                                            "invalid, please correct at setup"});
  EXPECT_TRUE(RunAborted(*mv));
  EXPECT_EQ(mv->mfd, 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to read diets from Format NC. Model will not continue."});
}

// ---- Diets from NC

class NCDiets : public DietReaders {
protected:
  void SetUp() override {
    DietReaders::SetUp();
    SetFeedFormPkg("NC");
    SetCodeFolder(PORVEX_BIN_DIR "/nc");
  }
  void SetCodeFolder(const std::string& folder) {
    db::Table cfg("pxwsetup", "nccfg");
    cfg.Open();
    cfg.Edit();
    cfg.FieldByName("CodeDir").SetAsString(folder);
    cfg.Post();
  }
  // NC's import/export program as a script that exports these diet lines (and an empty names list).
  void ExportedByNC(const std::string& dietLines) {
    const auto code = home.folder("code");
    for (const char* p : {"sglmix", "smedit"})
      std::filesystem::copy_file(std::filesystem::path(PORVEX_BIN_DIR) / "nc" / p, code / p);
    const auto script = code / "expimp";
    rtl::SaveFileText((home.path() / "export").string(), dietLines);
    rtl::SaveFileText(script.string(), "#!/bin/sh\nd=$(dirname \"${1#@}\")\n: > \"$d/FMPRNAMES.LST\"\ncp \"" +
                                           (home.path() / "export").string() + "\" \"$d/ncnuts.tmp\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    SetCodeFolder(code.string());
  }
  // An exported diet: its header and a line per NC code and value.
  static std::string Diet(const std::string& name, const std::vector<std::pair<std::string, double>>& values) {
    std::string text = "1,\"" + name + "\",\"d\",400,420,20,0,\"PORVEX\",\"P\",\"FM\",\"D\",0\r\n";
    for (const auto& [code, v] : values) text += "2,1," + rtl::FloatToStr(v) + ",\"" + code + "\",\r\n";
    return text;
  }
  // A sound diet: a value for the NC code of every nutrient the collection maps, DE third.
  static std::vector<std::pair<std::string, double>> Sound() {
    const std::map<std::string, double> main{{"PROTEIN", 18}, {"NDFIBRE", 12}, {"DE", 15}, {"FAT", 4}, {"AVNIT", 2.4}};
    std::vector<std::pair<std::string, double>> values{{"PROTEIN", 18}, {"NDFIBRE", 12}, {"DE", 15}};
    db::Table map("pxwsetup", "ncnutrnt");
    map.Open();
    for (map.First(); !map.Eof(); map.Next()) {
      const std::string code = map.FieldByName("NCNutrientCode").AsString();
      if (code != "PROTEIN" && code != "NDFIBRE" && code != "DE")
        values.emplace_back(code, main.count(code) ? main.at(code) : 0.5);
    }
    return values;
  }
};

TEST_F(NCDiets, TheDemoGrowersDietsThroughNCAreThoseOfTheProgramsTable) {
  ReadGrower(1, 25, 70);
  script.ExpectMessage();  // "reading template": a new collection has never given NC its template
  loadrundiets(*mv);
  ASSERT_EQ(mv->mfd, 3);
  for (int d = 1; d <= 3; ++d) ExpectPXDiet(*mv, d);
  EXPECT_EQ(mv->comp[21][1], 0.5);
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(RunAborted(*mv));
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"reading template"});
}

// A diet NC left out is missing; the diets after it keep their own compositions.
TEST_F(NCDiets, ADietMissingFromNCsExport) {
  ExportedByNC(Diet("A", Sound()) + Diet("C", Sound()));
  AddSteps("gfeed", 99, {{"W", 0, "A"}, {"W", 40, "B"}, {"W", 60, "C"}});
  ReadGrower(99, 30, 60);
  script.ExpectMessage();
  loadrundiets(*mv);
  ASSERT_EQ(mv->mfd, 3);
  EXPECT_EQ((std::vector<std::string>{mv->dtresult[1], mv->dtresult[2], mv->dtresult[3]}),
            (std::vector<std::string>{"T", "F", "T"}));
  EXPECT_EQ(mv->fdnam[2], "B");
  EXPECT_EQ(mv->comp[5][2], 0);
  EXPECT_EQ(mv->comp[5][3], 15);
  EXPECT_EQ(mv->comp[1][3], 400);
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"filvar.readncdiet : diet B is not in NC's export of the diets' nutrients"});
}

// A diet without energy never reaches the model: it is missing. A diet with energy 0 is checked, and
// stops the run as any other diet would.
TEST_F(NCDiets, EnergyOfNCDiets) {
  auto without = Sound();
  without.erase(without.begin() + 2);
  auto zero = Sound();
  zero[2].second = 0;
  ExportedByNC(Diet("NODE", without) + Diet("ZERO", zero));
  AddSteps("gfeed", 99, {{"W", 0, "NODE"}, {"W", 50, "ZERO"}});
  ReadGrower(99, 30, 60);
  script.ExpectMessage();
  script.ExpectMessage();
  loadrundiets(*mv);
  EXPECT_EQ(mv->dtresult[1], "F");
  EXPECT_EQ(mv->comp[5][1], 0);
  EXPECT_EQ(script.MessageTexts().back(), "ncnutrec.FindPXNutrient couldnt findDE");
  EXPECT_EQ(mv->dtresult[2], "T");
  EXPECT_TRUE(RunAborted(*mv));
  EXPECT_EQ(messages.rows,
            std::vector<std::string>{
                "Fatal : The DE content of diet ZERO is   0.0 MJ/kg. Please check feed data in feed module."});
}

TEST_F(DietReaders, TheRunsListOfTheProgramsDiets) {
  TPxDietList list;
  ReadPXdietsintoArray(list);
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(list.Items[0].DietCode, "GROW1");
  EXPECT_EQ(list.Items[0].DietDescription, "Grower 25-50 kg");
  EXPECT_EQ(list.Items[5].DietCode, "CREEP");
  db::Table t("pxwdata", "PXDIETS");
  t.Open();
  ASSERT_TRUE(t.Locate("DietCode", {std::string("GROW1")}));
  EXPECT_EQ(list.Items[0].RatioName[5], "AV LYS:DE");
  EXPECT_DOUBLE_EQ(list.Items[0].Ratio[5], t.FieldByName("AV_LYS").AsFloat() / t.FieldByName("DE").AsFloat() * 10);
  EXPECT_EQ(list.Items[0].RatioName[11], "AV NIT:DE");
}

TEST_F(DietReaders, TheRunsListWithoutTheDietsTable) {
  db::DeleteTable("pxwdata", "PXDIETS");
  script.ExpectMessage();
  TPxDietList list;
  ReadPXdietsintoArray(list);
  EXPECT_EQ(list.Count(), 0);
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0].rfind("pxdietlist.ReadPXdietsintoArray : Unable to read " +
                                               db::AliasPath("pxwdata") + "file  pxdiets.db : Error : ",
                                           0),
            0u);
}

// ---- Diets of the formulation tables

class RationixDiets : public DietReaders {
protected:
  static void append(const char* alias, const char* table, const std::vector<std::pair<const char*, db::Variant>>& v) {
    db::Table t(alias, table);
    t.Open();
    t.Append();
    for (const auto& [field, value] : v) t.FieldByName(field).SetValue(value);
    t.Post();
  }

  void SetUp() override {
    DietReaders::SetUp();
    testsupport::ClearDemoFeedData();  // this world is built below
    SetFeedFormPkg("RATIONIX");
    mv->cltcod = "DEMO";
    append("feeddata", "nutsubcl", {{"NutSubClassCode", std::string("MAIN")}, {"UnitCode", std::string("%")}});
    append("feeddata", "units", {{"UnitCode", std::string("%")}, {"UnitRatio", 1.0}});
    for (const char* n : {"PROTEIN", "ND FIBRE", "AV NIT", "DE", "FAT", "UNSATFAT", "DRYMATTER", "PHOS", "APHOS",
                          "PHOPHYTATE", "APHOSNPHY", "CALCIUM", "AV LYS", "AV MET", "AV MET+CYS"})
      append("feeddata", "nutrient", {{"NutrientCode", std::string(n)}, {"NutSubClassCode", std::string("MAIN")}});
    // Two ingredients: I1 in the client's stock with its own analysis 11, I2 only with its default 2.
    append("feeddata", "ingred", {{"IngredientCode", std::string("I1")}, {"DefaultAnalysisLink", 1.0}});
    append("feeddata", "ingred", {{"IngredientCode", std::string("I2")}, {"DefaultAnalysisLink", 2.0}});
    append("feeddata", "stock",
           {{"ClientCode", std::string("DEMO")},
            {"IngredientCode", std::string("I1")},
            {"AnalysisLink", 11.0},
            {"StockCost", 300.0}});
    const std::map<double, std::map<std::string, double>> analyses{{1, {{"PROTEIN", 99}}},
                                                                   {11,
                                                                    {{"DRYMATTER", 88},
                                                                     {"PROTEIN", 20},
                                                                     {"DE", 14},
                                                                     {"FAT", 5},
                                                                     {"UNSATFAT", 4},
                                                                     {"AV NIT", 2.5},
                                                                     {"PHOPHYTATE", 0.2},
                                                                     {"APHOSNPHY", 0.1},
                                                                     {"APHOS", 0.9},
                                                                     {"AV LYS", 1.2},
                                                                     {"AV MET", 0.4},
                                                                     {"AV MET+CYS", 0.7}}},
                                                                   {2,
                                                                    {{"DRYMATTER", 88},
                                                                     {"PROTEIN", 10},
                                                                     {"DE", 12},
                                                                     {"FAT", 0},
                                                                     {"AV NIT", 1.2},
                                                                     {"PHOPHYTATE", 0.1},
                                                                     {"APHOS", 0.5},
                                                                     {"AV LYS", 0.5},
                                                                     {"AV MET", 0.2},
                                                                     {"AV MET+CYS", 0.4}}}};
    for (const auto& [link, values] : analyses) {
      append("feeddata", "analysis", {{"AnalysisLink", link}, {"DryMatter", 88.0}});
      for (const auto& [code, amount] : values)
        append("feeddata", "analdata", {{"AnalysisLink", link}, {"NutrientCode", code}, {"Amount", amount}});
    }
    // The row another diet's costs must not be taken from comes first.
    append("feeddata", "diet",
           {{"ClientCode", std::string("AAA")},
            {"DietCode", std::string("OTHER")},
            {"MixingCost", 999.0},
            {"FreightCost", 999.0}});
    append("feeddata", "diet",
           {{"ClientCode", std::string("DEMO")},
            {"DietCode", std::string("RX1")},
            {"DietName", std::string("Rx one")},
            {"MixingCost", 10.0},
            {"FreightCost", 5.0}});
    // Version 1 (an old one, all I2) and the latest, version 2: 60 % I1, 40 % I2.
    append(
        "feeddata", "dietver",
        {{"DietLink", 100.0}, {"ClientCode", std::string("DEMO")}, {"DietCode", std::string("RX1")}, {"Version", 1.0}});
    append(
        "feeddata", "dietver",
        {{"DietLink", 101.0}, {"ClientCode", std::string("DEMO")}, {"DietCode", std::string("RX1")}, {"Version", 2.0}});
    append("feeddata", "dieting", {{"DietLink", 100.0}, {"IngredientCode", std::string("I2")}, {"Amount", 100.0}});
    append("feeddata", "dieting",
           {{"DietLink", 101.0}, {"IngredientCode", std::string("I1")}, {"Amount", 60.0}, {"SavedCost", 300.0}});
    append("feeddata", "dieting",
           {{"DietLink", 101.0}, {"IngredientCode", std::string("I2")}, {"Amount", 40.0}, {"SavedCost", 200.0}});
    append("feeddata", "dieting",
           {{"DietLink", 101.0}, {"IngredientCode", std::string("I3")}, {"Amount", 0.0}, {"SavedCost", 900.0}});
  }
};

TEST_F(RationixDiets, LatestVersionOfTheClientsDiet) {
  AddSteps("gfeed", 99, {{"W", 0, "RX1"}});
  ReadGrower(99, 30, 60);
  OpenRNDietTables();
  loadrundiets(*mv);
  ASSERT_EQ(mv->mfd, 1);
  EXPECT_EQ(mv->fdnam[1], "RX1");
  EXPECT_EQ(mv->dtresult[1], "S");
  EXPECT_DOUBLE_EQ(mv->comp[1][1], (60 * 300.0 + 40 * 200.0) / 100 + 10 + 5);
  EXPECT_DOUBLE_EQ(mv->comp[2][1], 0.6 * 20 + 0.4 * 10);
  EXPECT_DOUBLE_EQ(mv->comp[5][1], 0.6 * 14 + 0.4 * 12);
  EXPECT_DOUBLE_EQ(mv->comp[6][1], 0.6 * 5);
  EXPECT_DOUBLE_EQ(mv->comp[18][1], (0.6 * 4) / (0.6 * 5));
  EXPECT_EQ(mv->comp[21][1], 0.5);
  // Available phosphorus of each ingredient is its phytate and non-phytate parts.
  EXPECT_DOUBLE_EQ(mv->comp[10][1], 0.6 * (0.2 + 0.1) + 0.4 * 0.1);
  EXPECT_DOUBLE_EQ(mv->amn[aaLys][1], 0.6 * 1.2 + 0.4 * 0.5);
  EXPECT_DOUBLE_EQ(mv->amn[9][1], 0.6 * 0.3 + 0.4 * 0.2);
  EXPECT_TRUE(mv->phytatesystemenabled);
  EXPECT_TRUE(mv->avphosexists);
  EXPECT_EQ(RNDietName(), "Rx one");
  EXPECT_FALSE(RunAborted(*mv));
}

TEST_F(RationixDiets, DefaultAnalysesWhenTheClientAsksForThem) {
  {
    db::Table param("feeddata", "param");
    param.Open();
    param.AppendRecord({std::string("USEDEFAULTANALYSIS"), std::string("Y")});
  }
  AddSteps("gfeed", 99, {{"W", 0, "RX1"}});
  ReadGrower(99, 30, 60);
  loadrundiets(*mv);
  EXPECT_DOUBLE_EQ(mv->comp[2][1], 0.6 * 99 + 0.4 * 10);
}

TEST_F(RationixDiets, ADietNotFoundIsAnErrorAndLeavesNothingBehind) {
  AddSteps("gfeed", 99, {{"W", 0, "NOPE"}});
  ReadGrower(99, 30, 60);
  mv->comp[2][1] = 55;  // an earlier run's diet 1
  loadrundiets(*mv);
  EXPECT_EQ(mv->dtresult[1], "F");
  EXPECT_EQ(mv->comp[2][1], 0);
  EXPECT_EQ(mv->comp[1][1], 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{" filvar.readdiet client=DEMO diet=NOPE not found aborting"});
}

TEST_F(RationixDiets, IngredientAnalyses) {
  struct Case {
    bool useDefault;
    std::vector<std::string> codes;
    std::vector<double> links, stock;
  };
  // An ingredient in stock and in ingred is listed once, by its stock row; with default analyses no
  // stock row is used.
  const Case cases[] = {{false, {"I1", "I2"}, {11, 2}, {300, 0}}, {true, {"I1", "I2"}, {1, 2}, {0, 0}}};
  for (const Case& c : cases) {
    const auto list = feeds::LoadIngredientAnalyses("DEMO", "StockCost", c.useDefault, true);
    ASSERT_EQ(list.size(), c.codes.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].IngredientCode, c.codes[i]);
      EXPECT_EQ(list[i].AnalysisLink, c.links[i]);
      EXPECT_EQ(list[i].Price, c.stock[i]);
      EXPECT_EQ(list[i].StockCost, c.stock[i]);
      EXPECT_EQ(list[i].StockAmount, 0);
    }
  }
  const auto list = feeds::LoadIngredientAnalyses("DEMO", "StockCost", false);
  ASSERT_FALSE(list[0].Nutrients.empty());
  EXPECT_EQ(list[0].Nutrients[0].UnitCode, "%");
  EXPECT_EQ(list[0].Nutrients[0].NutSubClassCode, "MAIN");
}

TEST_F(RationixDiets, WorkingListsAndParameters) {
  append("feeddata", "inggroup", {{"IngGroupCode", std::string("GRAINS")}});
  append("feeddata", "inggrcmp", {{"IngGroupCode", std::string("GRAINS")}, {"IngredientCode", std::string("I2")}});
  append("feeddata", "nutgroup", {{"NutGroupCode", std::string("AAS")}, {"NutSubClassCode", std::string("MAIN")}});
  append("feeddata", "param", {{"ParameterCode", std::string("DIETVIEWPOS")}, {"ParameterData", std::string("40,60")}});
  append("feeddata", "param", {{"ParameterCode", std::string("SAVESPECONEXIT")}, {"ParameterData", std::string("")}});
  feeds::TMemoryLists lists;
  feeds::CreateMemoryLists(lists);
  ASSERT_EQ(lists.IngredientGroups.size(), 1u);
  EXPECT_EQ(lists.IngredientGroups[0].Kind, 'I');
  EXPECT_EQ(lists.IngredientGroups[0].Members, std::vector<std::string>{"I2"});
  ASSERT_EQ(lists.NutrientGroups.size(), 1u);
  EXPECT_EQ(lists.NutrientGroups[0].UnitCode, "%");
  EXPECT_EQ(lists.NutrientList.back().IsGroup, 1);
  EXPECT_EQ(lists.NutrientList.size(), 15u + 1 + 1);  // the fixture's, the collection's PHYTASE, the group
  EXPECT_EQ(lists.Parameters.DietViewPos.x, 40);
  EXPECT_EQ(lists.Parameters.DietViewPos.y, 60);
  EXPECT_FALSE(lists.Parameters.SaveSpecOnExit);  // an empty value takes the default
  EXPECT_EQ(lists.Parameters.CurrencyUnit, "$");
  // A missing parameter is added with its default and description.
  db::Table param("feeddata", "param");
  param.Open();
  ASSERT_TRUE(param.Locate("ParameterCode", {std::string("CURRENCY")}));
  EXPECT_EQ(param.FieldByName("ParameterData").AsString(), "$");
  EXPECT_EQ(param.FieldByName("ParameterDefinition").AsString(), "currency units");
  ASSERT_TRUE(param.Locate("ParameterCode", {std::string("SAVESPECONEXIT")}));
  EXPECT_EQ(param.FieldByName("ParameterData").AsString(), "");
}

TEST_F(RationixDiets, FeedCostWeightRatioAndSortCodes) {
  EXPECT_EQ(feeds::FeedCostFactor(), 1);  // no FEEDCOSTWEIGHT
  {
    db::Table param("feeddata", "param");
    param.Open();
    param.AppendRecord({std::string("FEEDCOSTWEIGHT"), std::string("t")});
    param.AppendRecord({std::string("CURRENCY"), std::string("c")});
  }
  EXPECT_EQ(feeds::FeedCostFactor(), 1);  // no unit t
  {
    db::Table units("feeddata", "units");
    units.Open();
    units.AppendRecord({std::string("t"), std::string(""), std::string("tonne"), 1000.0});
    units.AppendRecord({std::string("c"), std::string(""), std::string("cent"), 100.0});
  }
  EXPECT_DOUBLE_EQ(feeds::FeedCostFactor(), 100.0 / 1000);
  {
    db::Table stock("feeddata", "stock");
    stock.Open();
    ASSERT_TRUE(stock.Locate("ClientCode;IngredientCode", {std::string("DEMO"), std::string("I1")}));
    stock.Edit();
    stock.FieldByName("IngredientSortCode").SetAsString("S1");
    stock.Post();
    db::Table ingred("feeddata", "ingred");
    ingred.Open();
    ASSERT_TRUE(ingred.Locate("IngredientCode", {std::string("I2")}));
    ingred.Edit();
    ingred.FieldByName("IngredientSortCode").SetAsString("G2");
    ingred.Post();
  }
  auto sortCode = [](const char* ingredient) {
    std::string code = "left over";
    feeds::LookupIngredientSortCode("DEMO", ingredient, code);
    return code;
  };
  EXPECT_EQ(sortCode("I1"), "S1");
  EXPECT_EQ(sortCode("I2"), "G2");
  EXPECT_EQ(sortCode("NONE"), "");
}

// The latest version's analysis: a missing ingredient analysis listed, an empty group kept, units
// taken, and the nutrients in the nutrient table's display order.
TEST_F(RationixDiets, DietAnalysis) {
  append("feeddata", "dieting", {{"DietLink", 101.0}, {"IngredientCode", std::string("I9")}, {"Amount", 5.0}});
  append("feeddata", "nutgroup", {{"NutGroupCode", std::string("EMPTY")}, {"NutSubClassCode", std::string("MAIN")}});
  append("feeddata", "nutgrcmp", {{"NutGroupCode", std::string("EMPTY")}, {"NutrientCode", std::string("TANNINS")}});
  append("feeddata", "nutrient", {{"NutrientCode", std::string("NOUNIT")}, {"NutSubClassCode", std::string("NONE")}});
  append("feeddata", "analdata", {{"AnalysisLink", 2.0}, {"NutrientCode", std::string("NOUNIT")}, {"Amount", 1.0}});
  {
    db::Table nutrient("feeddata", "nutrient");
    nutrient.Open();
    for (nutrient.First(); !nutrient.Eof(); nutrient.Next()) {
      nutrient.Edit();
      nutrient.FieldByName("NutrientSortCode")
          .SetAsString(nutrient.FieldByName("NutrientCode").AsString() == "DE" ? "0" : "5");
      nutrient.Post();
    }
    {
      db::Table v("feeddata", "dietver");
      v.Open();
      ASSERT_TRUE(v.Locate("DietLink", {101.0}));
      v.Edit();
      v.FieldByName("Rounded").SetAsString("T");
      v.FieldByName("SavedCost").SetAsFloat(290);
      v.Post();
    }
  }
  auto result = feeds::LoadfromTable(101);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Flags, 4);
  EXPECT_EQ(result->DietName, "Rx one");
  EXPECT_EQ(result->Included.size(), 3u);
  ASSERT_EQ(result->Excluded.size(), 1u);
  EXPECT_EQ(result->Excluded[0].InclusionAmount, 0);
  EXPECT_EQ(result->Excluded[0].SavedCost, 900);
  feeds::TMemoryLists lists;
  feeds::CreateMemoryLists(lists);
  auto ingredients = feeds::LoadIngredientAnalyses("DEMO", "StockCost", false, true);
  std::string missing;
  bool ok = true;
  CalcDietAnalysis(*result, ingredients, lists.NutrientGroups, missing, ok, false, "C");
  EXPECT_FALSE(ok);
  EXPECT_EQ(missing, "I9, NOUNIT (no unit in the formulation tables), ");
  ASSERT_FALSE(result->Nutrients.empty());
  EXPECT_EQ(result->Nutrients[0].NutrientCode, "DE");
  EXPECT_EQ(result->Nutrients[0].UnitCode, "%");
  EXPECT_DOUBLE_EQ(result->Nutrients[0].UnitCost, 290 / (0.6 * 14 + 0.4 * 12));
  const feeds::TResultNutrient& empty = result->Nutrients.back();
  EXPECT_EQ(empty.NutrientCode, "EMPTY");
  EXPECT_TRUE(empty.IsGroup);
  EXPECT_EQ(empty.Amount, 0);
  bool noUnitFound = false;
  for (const auto& n : result->Nutrients)
    if (n.NutrientCode == "NOUNIT") {
      noUnitFound = true;
      EXPECT_EQ(n.UnitRatio, 1);
      EXPECT_EQ(n.UnitCode, "");
    }
  EXPECT_TRUE(noUnitFound);

  // The run warns of what is missing and still loads the diet.
  AddSteps("gfeed", 99, {{"W", 0, "RX1"}});
  ReadGrower(99, 30, 60);
  script.ExpectMessage();
  loadrundiets(*mv);
  EXPECT_EQ(mv->dtresult[1], "S");
  EXPECT_NE(script.MessageTexts().at(0).find("I9, NOUNIT"), std::string::npos);
}

TEST_F(RationixDiets, NoFatGivesNoFatRatio) {
  {
    db::Table t("feeddata", "dieting");
    t.Open();
    ASSERT_TRUE(t.Locate("DietLink;IngredientCode", {101.0, std::string("I1")}));
    t.Delete();
  }
  AddSteps("gfeed", 99, {{"W", 0, "RX1"}});
  ReadGrower(99, 30, 60);
  loadrundiets(*mv);
  EXPECT_EQ(mv->comp[6][1], 0);
  EXPECT_EQ(mv->comp[18][1], 0);
}

TEST(PXDiets, FieldNames) {
  EXPECT_EQ(PXDietFieldName("AV MET+CYS"), "AV_METCYS");
  EXPECT_EQ(PXDietFieldName("AV PHE+TYR"), "AV_PHETYR");
  EXPECT_EQ(PXDietFieldName("ND FIBRE"), "ND_FIBRE");
  EXPECT_EQ(PXDietFieldName("AV LYS:DE"), "AV_LYSDE");
  EXPECT_EQ(PXDietNutrientRatio(1.0, 14), 1.0 / 14 * 10);
  EXPECT_EQ(PXDietNutrientRatio(1.0, 0), 0);
}

}  // namespace
}  // namespace sidra
