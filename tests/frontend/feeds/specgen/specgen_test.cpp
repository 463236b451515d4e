// Specifications generated from a run of the demo grower: the levels the run offers, the requests
// filled from the level tables' first rows at or above each weight (checked against the tables), the
// spec grid in each package's units, the row's constraints and the merge of a base, and the send:
// formulated and saved under each request's code, or made as LPs (and formulae) by the NC stand-in.

#include <cmath>

#include "database/feeds/feedtab.h"
#include "foundation/tools/tools.h"
#include "nclink/fmprnames.h"
#include "nclink/lpnames.h"
#include "nclink/ncnutrnt.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"
#include "tests/frontend/feeds/specgen/specgen_fixture.h"

namespace specgentest {
namespace {

// The run's first row of the table at or above the weight.
struct TRowAt {
  double lwt = 0, raged = 0, de = 0, lys = 0, aphos = 0, phytase = 0;
};
TRowAt RowAt(const std::string& table, const char* de, const char* lys, double weight) {
  db::Table t("pxwdata", table);
  t.Open();
  TRowAt best;
  bool found = false;
  for (t.First(); !t.Eof(); t.Next()) {
    const double w = t.FieldByName("lwt_1").AsFloat();
    if (w >= weight && (!found || w < best.lwt)) {
      found = true;
      best = {w,
              t.FieldByName("raged").AsFloat(),
              t.FieldByName(de).AsFloat(),
              t.FieldByName(lys).AsFloat(),
              t.FieldByName("phosreqindiet_1").AsFloat(),
              t.FieldByName("phytase_1").AsFloat()};
    }
  }
  EXPECT_TRUE(found) << table << " " << weight;
  return best;
}

const std::string& Col(const nc::TSpecGrid& g, std::size_t row, std::size_t col) { return g.at(row).at(col); }

TEST_F(SpecGen, AGrowerRunOffersTheGrowerLevels) {
  Start("Rationix");
  std::vector<std::string> codes;
  for (const feeds::TLevel& l : gen->PerformanceLevels()) codes.push_back(l.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"MG", "BP", "CG", "GG", "LG"}));
  db::Table g14("pxwdata", "g14");
  g14.Open();
  g14.First();
  const std::string bp = std::to_string(std::lround(g14.FieldByName("bppcntsatisfied").AsFloat()));
  EXPECT_EQ(gen->PerformanceLevels()[1].text, "Satisfy requirements of " + bp + "% of pigs in pen, currentDE int.");
}

// The share in the BP and RB texts: BPPcntSatisfied of the run's first g14 row, SPROFC x 100 of the
// first BMXPRC row, rounded; "?" when the first row is another run's.
TEST_F(SpecGen, TheSharesInTheLevelTexts) {
  Start("Rationix");
  db::Table g14("pxwdata", "g14");
  g14.Open();
  g14.First();
  g14.Edit();
  g14.FieldByName("bppcntsatisfied").SetAsFloat(89.6);
  g14.Post();
  db::CreateTable(
      "pxwdata", "BMXPRC.db",
      {{"simnum", db::FieldType::Long}, {"lwt_1", db::FieldType::Number}, {"sprofc", db::FieldType::Number}}, {},
      false);
  db::Table rb("pxwdata", "BMXPRC.db");
  rb.Open();
  rb.AppendRecord({int64_t{1}, 150.0, 0.25});
  EXPECT_EQ(gen->ReadPcntMaxProt("BP"), "90");
  EXPECT_EQ(gen->ReadPcntMaxProt("RB"), "25");
  std::vector<std::string> texts;
  for (const feeds::TLevel& l : gen->PerformanceLevels()) texts.push_back(l.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "RB Rep. max., 25% Max. Body Prot. Loss,Current DEI"), texts.end());
  rb.First();
  rb.Edit();
  rb.FieldByName("simnum").SetAsInteger(99);
  rb.Post();
  EXPECT_EQ(gen->ReadPcntMaxProt("RB"), "?");
  EXPECT_EQ(gen->ReadPcntMaxProt("RM"), "");  // no such table
}

TEST_F(SpecGen, RequestsFilledFromTheLevelTables) {
  Start("Rationix");
  IncludeOnly({"DE", "AV LYS:DE", "APHOS", "PHYTASE"});
  Request("S50", "GROW1", "CG", 50);
  Request("S80", "GROW1", "MG", 80);
  Request("HIGH", "GROW1", "CG", 500);  // above every row of the run
  Request("SOW", "GROW1", "MS", 50);    // a sow level
  gen->GenerateSpecs();
  const TRowAt cg = RowAt("g6", "dekjmc", "aadec_15", 50), mg = RowAt("g15", "dekjmc", "avaade_15", 80);
  db::Table& r = dm->DietSpecTbl;
  r.First();
  EXPECT_EQ(r.FieldByName("WtFound").AsFloat(), cg.lwt);
  EXPECT_EQ(r.FieldByName("Age").AsInteger(), std::lround(cg.raged));
  EXPECT_EQ(r.FieldByName("Class").AsString(), "Grower");
  EXPECT_DOUBLE_EQ(r.FieldByName("DE").AsFloat(), cg.de);
  EXPECT_DOUBLE_EQ(r.FieldByName("AV_LYSDE").AsFloat(), cg.lys);
  EXPECT_DOUBLE_EQ(r.FieldByName("APHOS").AsFloat(), cg.aphos / 10);
  EXPECT_DOUBLE_EQ(r.FieldByName("PHYTASE").AsFloat(), cg.phytase);
  EXPECT_FALSE(r.FieldByName("Parity").Visible);  // grower tables have no parity
  // The run's data set, its stamp, the level and the weight, cut to the field's 30 characters.
  current.First();
  const std::string description = "GROWER " + current.FieldByName("LastRunStamp").AsString() + " CG " +
                                  tools::r2s(cg.lwt, 6, 1) + " kg";
  EXPECT_EQ(r.FieldByName("Description").AsString(), description.substr(0, 30));
  r.Next();
  EXPECT_EQ(r.FieldByName("WtFound").AsFloat(), mg.lwt);
  EXPECT_DOUBLE_EQ(r.FieldByName("AV_LYSDE").AsFloat(), mg.lys);
  // The sow table is not written by a grower run.
  for (const char* why : {"CG 500.0 kg not found", "MS 50.0 kg not found: no table"}) {
    r.Next();
    EXPECT_EQ(r.FieldByName("Description").AsString(), why);
    EXPECT_TRUE(r.FieldByName("WtFound").IsNull());
    EXPECT_TRUE(r.FieldByName("DE").IsNull());
  }
  EXPECT_TRUE(dialogs.Shown("generate spec : For new diet=SOW unable to open table BR.db"));
}

// With only lysine, DE, APHOS and phytase included the grid has columns 1 to 8; NC's "10g/MJ"
// divides the ratio by ten, and the formulation program's cells are minima.
TEST_F(SpecGen, TheSpecGridInEachPackagesUnits) {
  Start("NC");
  IncludeOnly({"DE", "AV LYS:DE", "APHOS", "PHYTASE"});
  ncdm->NCNutrntTbl.Locate("PorvexNutrientDescription", {std::string("AV LYS:DE")});
  ncdm->NCNutrntTbl.Edit();
  ncdm->NCNutrntTbl.FieldByName("Units").SetAsString("10g/MJ");
  ncdm->NCNutrntTbl.Post();
  Request("S50", "GROW1", "CG", 50);
  gen->BuildSpecGridHeader();
  gen->GenerateSpecs();
  const nc::TSpecGrid& g = gen->Grid();
  EXPECT_EQ(g[0], (std::vector<std::string>{"", "Client", "New Diet Code", "Diet Description", "Base Diet Code", "DE",
                                            "AVLYSDE", "APHOS", "PHYTASE"}));
  const TRowAt cg = RowAt("g6", "dekjmc", "aadec_15", 50);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(Col(g, 1, 1), "DEMO");
  EXPECT_EQ(Col(g, 1, 2), "S50");
  EXPECT_DOUBLE_EQ(std::stod(Col(g, 1, 6)), cg.lys / 10);
  EXPECT_DOUBLE_EQ(std::stod(Col(g, 1, 7)), cg.aphos / 10);

  setup.Edit();
  setup.FieldByName("FeedFormPkg").SetAsString("Rationix");
  setup.Post();
  gen->assigntostringgrid();
  db::Table& r = dm->DietSpecTbl;
  r.First();
  EXPECT_EQ(Col(gen->Grid(), 1, 6), ">=" + r.FieldByName("AV_LYSDE").AsString());
}

TEST_F(SpecGen, ARowsConstraintsAndTheMergeOfABase) {
  Start("Rationix");
  feeds::TMemoryLists& lists = gen->FeedData().For("DEMO");
  nc::TSpecGrid g{{"", "", "", "", "", "DE", "AV LYS:DE", "PHYTASE", "SODIUM", "CALCIUM", "AV LYS"}};
  g.push_back({"", "DEMO", "X", "", "", ">=13.5", ">=12", "<=2000", ">=0.2", "=0.9", ""});
  feeds::TDietSpecification s = feeds::BuildSpecFromGridRow(g, 1, true, lists);
  ASSERT_EQ(s.Constraints.size(), 5u);  // the empty cell gives none
  EXPECT_EQ(s.Constraints[0].Minimum, 13.5);
  EXPECT_EQ(s.Constraints[1].RatioCode, "DE");
  EXPECT_DOUBLE_EQ(s.Constraints[1].Minimum, 1.2);
  EXPECT_EQ(s.Constraints[1].Maximum, feeds::kNoMaximum);
  EXPECT_DOUBLE_EQ(s.Constraints[2].Maximum, 2);
  g[1][7] = ">=500";
  EXPECT_DOUBLE_EQ(feeds::BuildSpecFromGridRow(g, 1, true, lists).Constraints[2].Minimum, 0.5);
  EXPECT_EQ(feeds::BuildSpecFromGridRow(g, 1, false, lists).Constraints.size(), 4u);  // from column 6

  feeds::TDietSpecification target;
  feeds::MergeDietSpec(s, target, dm->pxnutrntTbl);
  for (const auto& c : target.Constraints) {
    if (c.Code == "SODIUM") {
      EXPECT_DOUBLE_EQ(c.Maximum, 0.24);
    }
    if (c.Code == "CALCIUM") {
      EXPECT_EQ(std::make_tuple(c.Minimum, c.Maximum, c.RatioCode), std::make_tuple(1.0, 1.2, std::string("PHOS")));
    }
  }
  feeds::TDietSpecification none;
  feeds::MergeDietSpec(feeds::TDietSpecification{}, none, dm->pxnutrntTbl);
  ASSERT_EQ(none.Constraints.size(), 1u);  // calcium added
  EXPECT_EQ(none.Constraints[0].Code, "CALCIUM");

  g[1][6] = "12";
  EXPECT_EQ(feeds::BuildSpecFromGridRow(g, 1, true, lists).Constraints[1].ConstraintKind, -1);
  EXPECT_TRUE(dialogs.Shown("Ambiguous nutrient constraint AV LYS 12\r\n Unable to classify as min/max/equals"));
  g[1][6] = ">=lots";
  EXPECT_THROW(feeds::BuildSpecFromGridRow(g, 1, true, lists), rtl::EConvertError);
}

// Each request becomes a specification version and a saved diet under its own code; one that cannot
// be formulated is reported and the others are not held up.
TEST_F(SpecGen, SendAndFormulateWithTheFormulationProgram) {
  Start("Rationix");
  Request("S50", "GROW1", "CG", 50);
  Request("S80", "GROW1", "MG", 80);
  Request("NOBASE", "NEWBASE", "CG", 60);
  ASSERT_TRUE(gen->NamesValid());  // the missing base is made on request
  EXPECT_TRUE(
      dialogs.Shown("Would you like the Diet Specification: NEWBASE in Client DEMO to be automatically created?"));
  gen->GenerateSpecs();
  std::vector<std::string> waits;
  gen->PleaseWait = [&](const std::string& m) { waits.push_back(m); };
  gen->PleaseWaitDone = [&] { waits.push_back("(hidden)"); };
  std::string summary = gen->Send(true);
  EXPECT_EQ(waits,
            (std::vector<std::string>{"Formulating diet S50 for Client DEMO", "Formulating diet S80 for Client DEMO",
                                      "Formulating diet NOBASE for Client DEMO", "Formulation Complete", "(hidden)"}));
  EXPECT_EQ(summary,
            "Client:DEMO  Specification:S50  Successful formulation\r\n"
            "Client:DEMO  Specification:S80  Successful formulation\r\n"
            "Client:DEMO  Specification:NOBASE  Successful formulation\r\n");
  EXPECT_FALSE(gen->FormulationFailed());
  for (const char* code : {"S50", "S80", "NOBASE"}) {
    EXPECT_NE(feeds::LatestDietSpecVersion("DEMO", code).link, 0) << code;
    auto diet = feeds::CreateFeedTable("diet");
    EXPECT_TRUE(diet->Locate("ClientCode;DietCode", {std::string("DEMO"), std::string(code)})) << code;
  }
  auto listed = feeds::ListClientDiets("DEMO", "");
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const auto& d) { return d.code == "S80"; }));

  // The grower fed the generated diet throughout runs.
  FeedThroughout("S50");
  const int64_t runs = db::LastAutoIncValue("pxwdata", "simulations.db");
  RunGrower();
  EXPECT_EQ(db::LastAutoIncValue("pxwdata", "simulations.db"), runs + 1);

  // An energy no ingredient reaches fails that request only.
  db::Table& r = dm->DietSpecTbl;
  r.First();
  r.Next();
  r.Edit();
  r.FieldByName("DE").SetAsFloat(40);
  r.Post();
  summary = gen->Send(true);
  EXPECT_NE(summary.find("Specification:S80  FAILED FORMULATION\r\n"), std::string::npos);
  EXPECT_NE(summary.find("Specification:S50  Successful formulation\r\n"), std::string::npos);
  EXPECT_TRUE(gen->FormulationFailed());
}

TEST_F(SpecGen, EveryBadNCBaseIsReported) {
  Start("NC");
  nc::ReadNCLPNames(*ncdm);
  Request("S1", "NOLP1", "CG", 50);
  Request("S2", "GROW1", "CG", 50);
  Request("S3", "NOLP2", "CG", 50);
  EXPECT_FALSE(gen->NamesValid());
  EXPECT_TRUE(dialogs.Shown("Base LP NOLP1 does not exist, please select a valid base LP."));
  EXPECT_TRUE(dialogs.Shown("Base LP NOLP2 does not exist, please select a valid base LP."));
  EXPECT_FALSE(dialogs.Shown("Base LP GROW1"));
}

TEST_F(SpecGen, SendToNC) {
  Start("NC");
  ncdm->NCCfgTbl.First();
  ncdm->NCCfgTbl.Edit();
  ncdm->NCCfgTbl.FieldByName("AutoFormulate").SetAsBoolean(true);
  ncdm->NCCfgTbl.Post();
  nc::ReadNCLPNames(*ncdm);
  Request("S50", "GROW1", "CG", 50);
  Request("S80", "GROW1", "MG", 80);
  Request("HIGH", "GROW1", "CG", 500);
  ASSERT_TRUE(gen->NamesValid());
  gen->GenerateSpecs();
  EXPECT_EQ(gen->Send(true),
            "Specification:HIGH  not generated (no requirements found): skipped\r\n"
            "Specification:S50  LP made in NC  and formula made\r\n"
            "Specification:S80  LP made in NC  and formula made\r\n");
  EXPECT_TRUE(nc::FindFormulaProductName(*ncdm, "S80"));

  // The grower fed the new formula throughout runs, its diet from NC.
  FeedThroughout("S80");
  const int64_t runs = db::LastAutoIncValue("pxwdata", "simulations.db");
  RunGrower();
  EXPECT_EQ(db::LastAutoIncValue("pxwdata", "simulations.db"), runs + 1);
}

TEST_F(SpecGen, ThePXDietsPackageHasNoFormulation) {
  Start("PXDIETS");
  Request("S50", "GROW1", "CG", 50);
  gen->GenerateSpecs();
  EXPECT_EQ(gen->Send(true), "Porvex On Farm : Diet Specification feature not implemented");
}

}  // namespace
}  // namespace specgentest
