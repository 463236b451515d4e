// The herd recording file: its lines read, the rules over the grower groups as tables of cases, and a
// commercial herd's file updating the demo piggery through the dialog; a file with a value that is no
// number refused whole.

#include <QTest>

#include <fstream>

#include "frontend/datasets/exchtvx.h"
#include "frontend/datasets/herdfile.h"
#include "frontend/datasets/transfer.h"
#include "platform/db/aliases.h"
#include "platform/db/query.h"
#include "tests/frontend/shell/data/fixture.h"

namespace {

using datasets::THerdGroup;
using datasets::THerdSale;

// A commercial herd's year as its recording package writes it (see docs/reference-data.md).
const char* const kHerdFile =
    "BORNALIVE/LITTER        11.6\r\n"
    "LITTERS/SOW/YEAR        2.28\r\n"
    "WEANED/LITTER           10.4\r\n"
    "WEANINGAGE              21.5\r\n"
    "FARROWINGPENOCCUPATION  28.5\r\n"
    "CULLSOWS%/YEAR          42\r\n"
    "DEADSOWS%/YEAR          6.5\r\n"
    "MATINGAGE               225\r\n"
    "PURCHASEPRICE/GILT      450\r\n"
    "$/KG/CULLSOWS           1.35\r\n"
    "BOARS/100SOWS           3.5\r\n"
    "KGFEED/DRYSOW/DAY       2.6\r\n"
    "KGFEED/LACSOW/DAY       6.4\r\n"
    "COSTLACSOWFEED/TON      380\r\n"
    "VETCOSTS/100SOWS/YEAR   4200\r\n"
    "MAXSOWS                 520.5\r\n"
    "kgfeed/malepiglet/day   0.35\r\n"
    "SALEWEIGHT              80\r\n"
    "GROWERMORT  2.5 0 200 KG\r\n"
    " an indented line is passed over 1 2 3\r\n"
    "NOTAKEY 12 is passed over too\r\n";

// Write makes a file in the temporary home and Update runs the dialog on it. Value and Deaths then
// query the tables directly, so the tests judge what was stored.
class HerdFileTest : public shelltest::ModuleTest {
protected:
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (home.path() / name).string();
    // Binary mode keeps the line ends exactly as given, on platforms that translate "\n" too.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Returns the first column of the first row, so the statement has to select one number from one
  // row.
  static double Value(const std::string& sql) {
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    q.Open();
    return q.Fields[0].AsFloat();
  }
  static std::vector<double> Deaths() {
    db::Query q("pxwdata");
    // The fixed order lets two results be compared element by element, before and after an update.
    // The inner query keeps to the groups of the piggery with TVNum 1.
    q.SQL.Add(
        "SELECT cd100gp FROM sales WHERE GrNum IN (SELECT GRNum FROM grower WHERE TVNum = 1) "
        "ORDER BY GrNum, Aegp, SaleNum");
    q.Open();
    std::vector<double> out;
    for (q.First(); !q.Eof(); q.Next()) out.push_back(q.Fields[0].AsFloat());
    return out;
  }
  // Runs the dialog on the demo piggery over the file; the message shown.
  std::string Update(const std::string& path, bool mortalityOnly, dialogs::ModalResult answer = dialogs::mrOk) {
    // The dialog updates the current row of PiggeryTbl, so the demo piggery is chosen before the
    // dialog is built.
    EXPECT_TRUE(dm->PiggeryTbl.Locate("Code", {db::Variant("DEMO")}));
    datasets::TTvxUpdFromHerdfm d(*dm);
    // The dialog proposes a file name of its own, of which the last 11 characters are checked
    // because the folder in front may vary. The test's path then replaces it.
    EXPECT_EQ(d.edtFileName->text().toStdString().substr(d.edtFileName->text().size() - 11), "RECPACK.TRF");
    d.edtFileName->setText(QString::fromStdString(path));
    d.cbUpdateMortOnly->setChecked(mortalityOnly);
    // The answer is queued first because the message comes up during the click. The last text is
    // returned, so earlier updates in the same test do not matter.
    script.ExpectMessage(answer);
    d.BitBtn1->click();
    return script.MessageTexts().back();
  }
};

TEST_F(HerdFileTest, LinesAreReadByTheirKeyThreeNumbersAndAUnit) {
  struct Case {
    const char* line;
    const char *key, *unit;
    double v1, v2, v3;
    bool number1;
  };
  // The key runs up to the first blank and is raised to capitals. In " BORNALIVE/LITTER 11" the
  // leading blank makes the key empty, so the name falls into the first number's place, which
  // reads 0 and is marked as no number, and 11 lands in the second. The mark in number[0] is what
  // tells "abc" from a real 0.
  const Case cases[] = {
      {"weaningage 21.5", "WEANINGAGE", "", 21.5, 0, 0, true},
      {"GROWERMORT   2 60 60 age", "GROWERMORT", "AGE", 2, 60, 60, true},
      {"GROWERMORT 2 60 60  AGE", "GROWERMORT", "", 2, 60, 60, true},  // two blanks: no unit
      {" BORNALIVE/LITTER 11", "", "", 0, 11, 0, false},               // no key: passed over
      {"MAXSOWS abc", "MAXSOWS", "", 0, 0, 0, false},
      {"MAXSOWS", "MAXSOWS", "", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    const datasets::THerdLine l = datasets::ReadHerdLine(c.line);
    EXPECT_EQ(l.key, c.key) << c.line;
    EXPECT_EQ(l.unit, c.unit) << c.line;
    EXPECT_DOUBLE_EQ(l.value[0], c.v1) << c.line;
    EXPECT_DOUBLE_EQ(l.value[1], c.v2) << c.line;
    EXPECT_DOUBLE_EQ(l.value[2], c.v3) << c.line;
    EXPECT_EQ(l.number[0], c.number1) << c.line;
  }
  // Only the first 80 characters count.
  EXPECT_EQ(datasets::ReadHerdLine(std::string(79, 'K') + " 5").value[0], 0);
}

THerdGroup Group(std::vector<double> weights, int64_t postwean = 5, double lwclim = 25) {
  THerdGroup g;
  g.postweangroups = postwean;
  g.lwclim = lwclim;
  int n = 0;
  // Row n is aged 40 + 10n, so the rows are 50, 60, 70 and so on, with a dressed weight of 0.75 of
  // the live one. Braces evaluate from left to right, so ++n takes effect before the age is worked
  // out.
  for (double w : weights) g.sales.push_back(THerdSale{++n, 40.0 + 10 * n, w, w * 0.75, 0});
  return g;
}

TEST_F(HerdFileTest, TheGiltSelectionRowTakesItsSignedSteps) {
  struct Case {
    std::vector<double> weights;
    double v;
    int64_t row;
  };
  // Rows count from 1. With rising weights the result is the first row weighing at least v, or the
  // last row if none does: 65 gives row 4 (90), 200 gives row 5 (120). A group with a single row
  // gives 2, so the result is not bounded by the number of rows.
  const Case cases[] = {
      {{-1, 30, 60, 90, 120}, 20, 2},
      {{-1, 30, 60, 90, 120}, 65, 4},
      {{-1, 30, 60, 90, 120}, 100, 5},
      {{-1, 30, 60, 90, 120}, 200, 5},
      {{-1, 50, 40, 30, 80}, 55, 5},  // a falling weight takes the other branch
      {{-1}, 70, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(datasets::GiltSelectionRow(c.v, 1, {Group(c.weights)}), c.row) << c.v;
  // No group, or a group without sales rows: nothing to write.
  EXPECT_FALSE(datasets::GiltSelectionRow(70, 1, {}).has_value());
  EXPECT_FALSE(datasets::GiltSelectionRow(70, 3, {Group({})}).has_value());
}

TEST_F(HerdFileTest, SaleWeightAndMortalityFollowTheirRules) {
  // The nearest dressed weight from row 2 on; of two as near the first.
  std::vector<THerdGroup> groups{Group({-1, 80, 100, 106.6667}), Group({90})};
  // The dressed weights from row 2 on are 60, 75 and about 80. 77 is 2 from 75 and 3 from 80, so
  // row 3 is taken.
  datasets::ApplySaleWeight(77, groups);
  EXPECT_EQ(groups[0].presalwt, 3);
  EXPECT_EQ(groups[1].presalwt, 0);  // fewer than two rows: left
  // 67.5 lies 7.5 from both 60 and 75, and the earlier row, 2, wins. The call also replaces the 3
  // set before.
  datasets::ApplySaleWeight(67.5, groups);
  EXPECT_EQ(groups[0].presalwt, 2);

  struct Case {
    const char* name;
    double m, from, to;
    const char* unit;
    std::vector<double> deaths;  // of the rows aged 50, 60, 70, 80, 90 weighing -1, 30, 60, 90, 120
  };
  // Ages count both end days. From 55 to 74 are 20 days, so 20 deaths make one a day: 6 for the
  // row aged 60 (55 to 60), 10 for 70, 4 for 80. From 60 to 60 is one day and takes the lot.
  // Weights spread per kilogram: 12 over 120 kg is 0.1 per kg, and the 2.5 and 0.5 of the first
  // two rows fit a border at lwclim, 25, in place of the weight -1. A range of no weight gives
  // nothing.
  const Case cases[] = {
      {"an age from 60 to 60", 2, 60, 60, "AGE", {0, 2, 0, 0, 0}},
      {"ages 55 to 74", 20, 55, 74, "A", {0, 6, 10, 4, 0}},
      {"weights 0 to 120", 12, 0, 120, "KG", {2.5, 0.5, 3, 3, 3}},
      {"weights from 30 to 30", 5, 30, 30, "", {0, 0, 0, 0, 0}},
      {"ages the wrong way round", 5, 80, 60, "AGE", {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Deaths are written into the group passed in, so each case starts with a new one whose deaths
    // are 0.
    std::vector<THerdGroup> g{Group({-1, 30, 60, 90, 120})};
    datasets::ApplyGrowerMortality(c.m, c.from, c.to, c.unit, g);
    for (std::size_t i = 0; i < c.deaths.size(); ++i)
      EXPECT_NEAR(g[0].sales[i].deaths, c.deaths[i], 1e-9) << c.name << " " << i;
  }
}

TEST_F(HerdFileTest, ACommercialHerdsFileUpdatesTheDemoPiggery) {
  const std::string path = Write("herd.trf", kHerdFile);
  EXPECT_EQ(Update(path, false), "Update from Herd Recording file, " + path + ", complete.");
  const std::string demo = " FROM piggery WHERE Code = 'DEMO'";
  EXPECT_DOUBLE_EQ(Value("SELECT Lszba" + demo), 11.6);
  EXPECT_DOUBLE_EQ(Value("SELECT Lpspy" + demo), 2.28);
  EXPECT_DOUBLE_EQ(Value("SELECT Agepw" + demo), 22);         // 21.5 to even
  EXPECT_DOUBLE_EQ(Value("SELECT Occpfp" + demo), 28);        // 28.5 to even
  EXPECT_DOUBLE_EQ(Value("SELECT Maxherdsize" + demo), 520);  // 520.5 to even
  EXPECT_DOUBLE_EQ(Value("SELECT AvcstfdLacSow" + demo), 380);
  // The male group's piglet feed; every sale row's deaths spread over 0-200 kg.
  EXPECT_DOUBLE_EQ(Value("SELECT Pigltfdcons FROM grower WHERE Sex = 'Male'"), 0.35);
  // The sum is kept for the import further down. It has to be above 0, or the later comparison
  // would hold for a file that changed nothing.
  double total = 0;
  for (double d : Deaths()) total += d;
  EXPECT_GT(total, 0);

  // The updated data set through its exchange folder, as a new data set and again over it.
  const std::string folder = (home.path() / "herdexchange").string();
  // An empty result means that the export had nothing to report. The import reads through an alias
  // and not a folder, so a temporary one is pointed at the export folder.
  ASSERT_TRUE(datasets::ExportTvxDataSets(1, {"DEMO"}, folder).empty());
  std::string alias;
  datasets::CreateTempAlias(alias);
  datasets::SetAliasPath(alias, folder);
  // The first pass creates HERD and the second imports over it. The deaths must add up to the same
  // total both times, which shows that the second pass replaces the sales rows. If it added to
  // them, the sum would double.
  for (int pass = 0; pass < 2; ++pass) {
    datasets::ImportTvxDataSets(alias, 1, {{"DEMO", "HERD"}});
    for (const char* f : {"Agepw", "Lszba", "Maxherdsize", "AvcstfdLacSow"})
      EXPECT_DOUBLE_EQ(Value(std::string("SELECT ") + f + " FROM piggery WHERE Code = 'HERD'"),
                       Value(std::string("SELECT ") + f + demo))
          << f;
    EXPECT_DOUBLE_EQ(Value("SELECT SUM(cd100gp) FROM sales WHERE GrNum IN (SELECT GRNum FROM grower g, piggery p "
                           "WHERE g.TVNum = p.TVNum AND p.Code = 'HERD')"),
                     total);
  }
  // The alias belongs to the session and not to this test, so it is removed once the imports are
  // done.
  db::RemoveSessionAlias(alias);

  // 22.5 rounds to even as 21.5 does.
  Update(Write("half.trf", "WEANINGAGE 22.5\r\n" + std::string(120, ' ') + "\r\n"), false);
  // Rounding halves upwards would give 23 here, so this value tells the two rules apart; 21.5
  // gives 22 under both.
  EXPECT_DOUBLE_EQ(Value("SELECT Agepw" + demo), 22);

  // Mortalities only: the other lines change nothing.
  Write("mort.trf", std::string("WEANINGAGE 30\r\nGROWERMORT 1 0 200 KG\r\n") + std::string(120, ' ') + "\r\n");
  const auto before = Deaths();
  Update((home.path() / "mort.trf").string(), true);
  // The file asks for a weaning age of 30, but with the box ticked the stored 22 stays. The
  // changed deaths show that the file was read and its GROWERMORT line applied.
  EXPECT_DOUBLE_EQ(Value("SELECT Agepw" + demo), 22);
  EXPECT_NE(Deaths(), before);
}

TEST_F(HerdFileTest, ABrokenOrShortFileChangesNothing) {
  const double weaning = Value("SELECT Agepw FROM piggery WHERE Code = 'DEMO'");
  const auto deaths = Deaths();
  std::string broken = kHerdFile;
  // Three bad lines follow a complete good file: a word in place of a number, a mortality with two
  // of its three numbers, and a number far beyond what a 64-bit integer holds.
  broken += "LITTERS/SOW/YEAR  two\r\nGROWERMORT 2 60\r\nWEANINGAGE 6.7e29\r\n";
  // Reading goes on after the first error, so one message names all three lines by their keys. The
  // good lines ahead of them must not be stored either.
  EXPECT_EQ(Update(Write("broken.trf", broken), false),
            "The file is refused, nothing was changed:\r\nError reading Herd Recording file near: LITTERS/SOW/YEAR\r\n"
            "Error reading Herd Recording file near: GROWERMORT\r\nError reading Herd Recording file near: WEANINGAGE");
  // This line is valid by itself, but a file of 15 bytes is refused for its format. That is why
  // the small files of the test above carry an extra line of 120 blanks.
  EXPECT_EQ(Update(Write("short.trf", "WEANINGAGE 30\r\n"), false, dialogs::mrCancel),
            "Error format of file:" + (home.path() / "short.trf").string() + "\n\r Updating failed !");
  EXPECT_EQ(Update((home.path() / "none.trf").string(), false, dialogs::mrCancel),
            "File doesn't exist !(" + (home.path() / "none.trf").string() + ")");
  // The checks come after all three refusals, so a change made by any of them would show here.
  EXPECT_DOUBLE_EQ(Value("SELECT Agepw FROM piggery WHERE Code = 'DEMO'"), weaning);
  EXPECT_EQ(Deaths(), deaths);
}

}  // namespace
