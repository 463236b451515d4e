// Every grower and optimiser screen the rules show, filled with sample values from the shipped
// tables: each code found, no value left over, no blank left unfilled, with weights in kilograms and
// in pounds; the shipped texts' blanks; and the review files that list each screen with its rule, its
// condition and its filled text.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "database/reference_screens.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/expert/rules/growerscreens.h"
#include "frontend/expert/rules/optscreens.h"
#include "frontend/expert/rules/sowscreens.h"
#include "tests/frontend/shell/data/fixture.h"

namespace experttest {
namespace {

// The screens of one expert: what its rules show, the texts shipped, the review file.
struct TScreenSet {
  // Held by reference, not copied: the lists have to live as long as the static sets in
  // ScreenSets, or the references would dangle.
  const std::vector<expert::TScreenProc>& procs;
  const std::vector<database::ScreenText>& texts;
  const char* review;
};
const std::vector<TScreenSet>& ScreenSets() {
  static const std::vector<TScreenSet> sets{
      {expert::GrowerScreenProcs(), database::GrowerScreenTexts(), "expert_grower_screens.txt"},
      {expert::TvxScreenProcs(), database::OptimiserScreenTexts(), "expert_optimiser_screens.txt"}};
  return sets;
}

// Fixture that fills one catalogue screen at a time. Filled picks the table, clears what the
// previous screen left in the shared display and calls, then passes the values Sample derives from
// the row's parameter names.
class ScreensTest : public shelltest::CollectionTest {
protected:
  void SetUp() override {
    CollectionTest::SetUp();
    // The units are set up after the base fixture. A test that edits the units table has to call
    // doneunit and initunit again to see its change.
    ranges::initunit();
  }
  void TearDown() override { ranges::doneunit(); }
  // Sample values by parameter: weights of 100 kg, texts of their own name.
  static std::vector<expert::TArg> Sample(const expert::TScreenProc& p) {
    std::vector<expert::TArg> args;
    // The parameter names stand in one string, separated by blanks, and a leading @ marks a text.
    // So "@Buyer Weight" gives "TBuyer" and 100.0, while "@Change" gives the text "12.5" because
    // that value is a figure passed as text. An empty string gives no values.
    std::istringstream in(p.params);
    for (std::string name; in >> name;)
      if (name[0] == '@')
        args.emplace_back(name.substr(1) == "Change" ? std::string("12.5") : "T" + name.substr(1));
      else
        args.emplace_back(100.0);
    return args;
  }
  // The text one screen shows filled with its sample values.
  std::string Filled(const expert::TScreenProc& p) {
    tables.SelectESScreenTbl(p.table);
    // Tables whose name ends in 2.db are shown as type 2, the others as type 0; esg0.db and
    // esg1.db are thus treated alike.
    calls.ScreenType = std::string(p.table).find("2.db") != std::string::npos ? 2 : 0;
    calls.ScreenSet = expert::kPrecisionSet;  // nothing suppressed
    // One display and one calls object serve all the screens of a test, so the text and the fill
    // position are reset here; otherwise a screen's result could depend on the one before it.
    display.SetScreen("<p>Before</p>");
    calls.FillPos = 0;
    // The print header is composed by DefineReportHeader itself and takes no sample values, so it
    // leaves before ShowScreenProc.
    if (std::string(p.code) == "*PRINT HEADER") {
      calls.DefineReportHeader();
      return display.PlainText();
    }
    expert::ShowScreenProc(calls, p, Sample(p));
    return display.PlainText();
  }
  expert::TPlainDisplay display;
  expert::TScreenTables tables;
  // Built from the two members above, and members are constructed in order of declaration, so this
  // one has to stay last.
  expert::TScreenCalls calls{display, tables};
};

TEST_F(ScreensTest, EveryScreenTakesExactlyItsValues) {
  // An output stream does not create missing directories, so this comes first; it does no harm
  // when the directory exists.
  std::filesystem::create_directories(PORVEX_TEST_OUTPUT_DIR);
  for (const TScreenSet& set : ScreenSets()) {
    std::ofstream review(std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / set.review);
    for (const auto& p : set.procs) {
      const std::string text = Filled(p);
      // An underscore left in the shown text is a blank that got no value. This works because the
      // sample values hold no underscore unless a parameter's own name does.
      EXPECT_EQ(text.find('_'), std::string::npos) << p.code << ": " << text;
      review << p.table << " " << p.code << "\n  rule: " << p.rule << "\n  when: " << p.condition << "\n  "
             << std::regex_replace(text, std::regex("\n"), "\n  ") << "\n\n";
    }
  }
  // Unexpected messages (a code not found, a value left over) fail the test as they come.
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

TEST_F(ScreensTest, TheShippedTablesHoldExactlyTheScreensOfTheRules) {
  // Pairs of table and code, since a code is looked up within its table. As sets they ignore order
  // and repeated rows.
  std::set<std::pair<std::string, std::string>> shipped, used;
  for (const char* table : {"esg0.db", "esg1.db", "esg2.db", "esp0.db", "esp1.db", "esp2.db"}) {
    tables.SelectESScreenTbl(table);
    for (const std::string& code : tables.Codes()) shipped.insert({table, code});
  }
  for (const TScreenSet& set : ScreenSets())
    for (const auto& p : set.procs) used.insert({p.table, p.code});
  // Equality checks both directions: a shipped screen that no rule shows fails just as a shown
  // screen that is not shipped does.
  EXPECT_EQ(shipped, used);
  // Blanks: "__" in sentences, "(_)" for a unit or word in brackets (so that a short one is not
  // padded with blanks), any width in tables; never first, never taking a point, and no other "_".
  const std::regex blank("_[_.]*");
  for (const TScreenSet& set : ScreenSets())
    for (const auto& s : set.texts) {
      const std::string plain = expert::PlainOfHtml(s.html);
      EXPECT_NE(plain.front(), '_') << s.code;
      // The pattern runs on over points, so "__.__" is one match and "__." at the end of a
      // sentence includes its full stop; both then fail the test for a point below.
      for (auto it = std::sregex_iterator(plain.begin(), plain.end(), blank); it != std::sregex_iterator(); ++it) {
        const std::string b = it->str();
        const size_t at = size_t(it->position());
        // For "(_)" the match is at 1, with the brackets at 0 and 2. The test for at > 0 guards
        // the look backwards; at the end of the text compare sees an empty piece, which is not
        // ")", and does not throw.
        const bool bracketed = at > 0 && plain[at - 1] == '(' && plain.compare(at + b.size(), 1, ")") == 0;
        EXPECT_EQ(b.find('.'), std::string::npos) << s.code;
        if (bracketed) {
          // The bracket rule holds inside tables too. An unbracketed blank in a text with a table
          // falls through both branches, which leaves its width free.
          EXPECT_EQ(b, "_") << s.code;
        } else if (std::string(s.html).find("<table") == std::string::npos) {
          EXPECT_EQ(b, "__") << s.code;
        }
      }
      // A shipped text must come through the cleaning unchanged, so markup that it would strip or
      // rewrite cannot be used in the shipped screens.
      EXPECT_EQ(expert::SanitiseScreenHtml(s.html), s.html) << s.code;
    }
}

TEST_F(ScreensTest, AUnitInBracketsShowsWithoutBlanks) {
  const std::string text = Filled(*expert::FindGrowerScreenProc("OBS11210"));
  for (const char* shown : {"Profit per pig per day ($)", "Profit per m² per day ($/m²)"})
    EXPECT_NE(text.find(shown), std::string::npos) << text;
}

TEST_F(ScreensTest, WeightsAreShownInTheUsersUnitsExceptTheDesignScreensRawWeights) {
  db::Table units("pxwreportsetup", "baseunits");
  units.Open();
  for (const char* weight : {"kg1", "kg2"}) {  // live weights and feed intakes
    ASSERT_TRUE(units.Locate("UnitClassName", {db::Variant(std::string(weight))}));
    units.Edit();
    units.FieldByName("UserUnits").SetAsString("lb");
    // Pounds in one kilogram: the sample weight of 100 kg becomes 220.46 and shows as 220.5 lb,
    // the figure expected below.
    units.FieldByName("AmountInStandardUnit").SetAsFloat(2.20462262185);
    units.Post();
  }
  // The units are loaded again so that the edited rows take effect; without this the screens would
  // still show kilograms.
  ranges::doneunit();
  ranges::initunit();
  for (const TScreenSet& set : ScreenSets())
    for (const auto& p : set.procs) {
      const std::string text = Filled(p);
      // The leading blank makes this find a unit written after a figure or word, whether it came
      // from a value or stands fixed in the text.
      EXPECT_EQ(text.find(" kg"), std::string::npos) << p.code << ": " << text;
    }
  const std::string observed = Filled(*expert::FindGrowerScreenProc("OBS15000"));
  EXPECT_NE(observed.find("From 220.5 lb to 220.5 lb"), std::string::npos) << observed;
  const std::string proposal = Filled(*expert::FindGrowerScreenProc("REC90100"));
  EXPECT_EQ(proposal.find(" kg"), std::string::npos) << proposal;
  const std::string design = Filled(*expert::FindGrowerScreenProc("OBS11215"));
  EXPECT_NE(design.find("(live weights in lb"), std::string::npos) << design;
  EXPECT_NE(design.find("100.00"), std::string::npos) << design;  // the normal sale weight as stored
}

TEST_F(ScreensTest, WeightsAreInUserUnitsAndDecimalsAreRounded) {
  using expert::TValue;
  // Twelve arguments give eleven values, and not in the same order: the fourth and ninth
  // arguments, 100 and 110, come out side by side as values 1 and 2.
  const expert::TValues design = expert::ScreenValues(
      *expert::FindGrowerScreenProc("OBS11215"), {"B1", "B2", 3, 100.0, 98.0, 50.0, 1.0, 2.0, 110.0, 60.0, 1.5, 2.5});
  ASSERT_EQ(design.size(), 11u);
  EXPECT_EQ(design[1].kind, TValue::Kind::Text);
  EXPECT_EQ(design[1].text, expert::UnitText("kg1", 100));
  EXPECT_EQ(design[2].text, expert::UnitText("kg1", 110));
  // The proposal's second stretch runs from the first weight to the second.
  const expert::TValues proposal = expert::ScreenValues(*expert::FindGrowerScreenProc("REC90100"), {"D", 50.0, 80.0});
  // Three arguments fill ten blanks, so arguments are used more than once and moving a blank in
  // the text means moving its value in the list.
  ASSERT_EQ(proposal.size(), 10u);
  EXPECT_EQ(proposal[5].text, "D");
  EXPECT_EQ(proposal[6].text, expert::UnitText("kg1", 50));
  EXPECT_EQ(proposal[8].text, expert::UnitText("kg1", 80));
  // Trailing zeros are dropped after rounding: 22.96 to one decimal is 23.0, shown as "23"; 2.678
  // gives "2.68" and 3.0 gives "3".
  const expert::TValues figures = expert::ScreenValues(*expert::FindTvxScreenProc("OBS01600"), {22.96, 2.678, 3.0});
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].text, "23");
  EXPECT_EQ(figures[1].text, "2.68");
  EXPECT_EQ(figures[2].text, "3");
}

// Scripts and comments go with their contents, whereas a refused link loses its tag and keeps its
// text. A style stays unless it refers to an address, and then the whole attribute goes.
TEST_F(ScreensTest, StoredTextsKeepNoScriptsOrOutsideReferences) {
  const struct {
    const char* html;
    const char* stored;
  } cases[] = {
      {"<p onclick=\"x()\">a</p>", "<p>a</p>"},
      {"<script>alert(1)</script><b>b</b>", "<b>b</b>"},
      {"<img src=\"http://x/y.png\">c", "c"},
      {"<p style=\"color:red\">d</p>", "<p style=\"color:red\">d</p>"},
      {"<p style=\"background:url(http://x)\">e</p>", "<p>e</p>"},
      {"<a href=\"javascript:x\">f</a>", "f"},
      {"<!-- note --><i>g</i>", "<i>g</i>"},
  };
  for (const auto& c : cases) EXPECT_EQ(expert::SanitiseScreenHtml(c.html), c.stored) << c.html;
  tables.SelectESScreenTbl("esg1.db");
  // An edited text is put in through SetScreen and read back through Find, which shows that the
  // cleaning is part of storing and reading and that the blank survives it.
  tables.SetScreen("OBS06000", "<p onload=\"x\">Edited __ text</p><script>y</script>");
  std::string html, nearest;
  ASSERT_TRUE(tables.Find("OBS06000", html, nearest));
  EXPECT_EQ(html, "<p>Edited __ text</p>");
}

}  // namespace
}  // namespace experttest

namespace experttest {
namespace {

// The sow's screens filled with sample values: a composed screen as its A part, two B parts and its
// C part, each part with the values of its row.
class SowScreensTest : public ScreensTest {
protected:
  // Hides the base's Sample, as the sow catalogue lists kinds of value instead of parameter names.
  // "int [days] kg1" gives 7, the label "days" and 100 in the user's unit for kg1. Words are split
  // at blanks, so a label cannot contain one, and a word not recognised is taken as a unit class.
  static expert::TValues Sample(const std::string& kinds) {
    expert::TValues v;
    std::istringstream in(kinds);
    for (std::string k; in >> k;) {
      if (k == "int")
        v.push_back(expert::TValue::Whole(7));
      else if (k == "real")
        v.push_back(expert::TValue::Real(12.5));
      else if (k == "text")
        v.push_back(expert::TValue::Text("TEXT"));
      else if (k == "list")
        v.push_back(expert::TValue::Text("1, 2, 3"));
      else if (k.front() == '[')
        v.push_back(expert::TValue::Label(k.substr(1, k.size() - 2)));
      else
        v.push_back(expert::TValue::Text(expert::UnitText(k, 100)));
    }
    return v;
  }
  // The screens of the catalogue, whole: single screens alone, composed ones by their number.
  std::vector<std::pair<std::string, std::string>> Filled() {
    std::vector<std::pair<std::string, std::string>> out;
    const auto& all = expert::SowScreens();
    std::set<std::string> done;
    for (const auto& s : all) {
      const char last = s.code.back();
      const bool part = s.code.size() > 3 && (last == 'A' || last == 'B' || last == 'C') && s.code != "*PRINT HEADER";
      // "OBS01100A" becomes "01100", the number its A, B and C parts share; a single screen keeps
      // its whole code.
      const std::string number = part ? s.code.substr(3, s.code.size() - 4) : s.code;
      // The first part met brings out the whole composed screen, and its other parts are then
      // skipped. The table is in the key because the same number may occur in several tables.
      if (!done.insert(s.table + number).second) continue;
      tables.SelectESScreenTbl(s.table);
      calls.ScreenSet = expert::kPrecisionSet;
      calls.ScreenType = s.table == "esb2.db" ? 2 : 0;
      if (s.code == "*PRINT HEADER") {
        calls.DefineReportHeader();
      } else if (!part) {
        calls.GetScreen(s.code);
        calls.PutValues(Sample(s.values));
      } else {
        bool first = true;
        // B comes twice to show that a repeated row can be appended and filled again. The order is
        // set here, so the order of the rows in the catalogue does not matter.
        for (const char suffix : {'A', 'B', 'B', 'C'})
          for (const auto& p : all)
            if (p.table == s.table && p.code.size() == s.code.size() && p.code.back() == suffix &&
                p.code.substr(3, number.size()) == number) {
              // The first part found replaces the previous screen and the later ones are added
              // below it, so a composed screen without an A part still starts afresh with its B
              // part.
              if (first)
                calls.GetScreen(p.code);
              else
                calls.AppendScreen(p.code);
              // Each part is filled before the next is appended, so its values meet its own
              // blanks.
              calls.PutValues(Sample(p.values));
              first = false;
            }
      }
      // For a composed screen, the rule and condition listed are those of whichever part comes
      // first in the catalogue.
      out.push_back({s.table + " " + number + "\n  rule: " + s.rule + "\n  when: " + s.condition, display.PlainText()});
    }
    return out;
  }
};

TEST_F(SowScreensTest, EveryScreenTakesExactlyItsValues) {
  std::filesystem::create_directories(PORVEX_TEST_OUTPUT_DIR);
  std::ofstream review(std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "expert_sow_screens.txt");
  for (const auto& [name, text] : Filled()) {
    EXPECT_EQ(text.find('_'), std::string::npos) << name << ": " << text;
    review << name << "\n  " << std::regex_replace(text, std::regex("\n"), "\n  ") << "\n\n";
  }
  // A code not found or a value left over is reported as a message, which the search for
  // underscores would not notice.
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
  // The shipped tables hold the catalogue's screens and no others.
  std::set<std::pair<std::string, std::string>> shipped, used;
  for (const char* table : {"esb0.db", "esb1.db", "esb2.db"}) {
    tables.SelectESScreenTbl(table);
    for (const std::string& code : tables.Codes()) shipped.insert({table, code});
  }
  for (const auto& s : expert::SowScreens()) used.insert({s.table, s.code});
  EXPECT_EQ(shipped, used);
  const std::regex blank("_[_.]*");
  for (const auto& s : database::SowScreenTexts()) {
    EXPECT_EQ(expert::SanitiseScreenHtml(s.html), s.html) << s.code;
    const std::string plain = expert::PlainOfHtml(s.html);
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), blank); it != std::sregex_iterator(); ++it)
      EXPECT_EQ(it->str().find('.'), std::string::npos) << s.code;  // a blank never takes a point
  }
}

TEST_F(SowScreensTest, WeightsAndTemperaturesInTheUsersUnits) {
  db::Table units("pxwreportsetup", "baseunits");
  units.Open();
  // The first entry spells out the tuple type and the second, in bare braces, takes it over.
  for (const auto& [unit, user, amount] : {std::tuple{"kg1", "lb", 2.20462262185}, {"kg2", "lb", 2.20462262185}}) {
    ASSERT_TRUE(units.Locate("UnitClassName", {db::Variant(std::string(unit))}));
    units.Edit();
    units.FieldByName("UserUnits").SetAsString(user);
    units.FieldByName("AmountInStandardUnit").SetAsFloat(amount);
    units.Post();
  }
  ranges::doneunit();
  ranges::initunit();
  for (const auto& [name, text] : Filled()) {
    EXPECT_EQ(text.find('_'), std::string::npos) << name;
    // Looks for the sample weight still in kilograms, not for the unit alone, so this check is
    // narrower than the one for the grower and optimiser screens.
    EXPECT_EQ(text.find("100.0 kg"), std::string::npos) << name << ": " << text;
  }
  tables.SelectESScreenTbl("esb2.db");
  calls.GetScreen("REC21700");
  // The values come from the row of the same table and code as the screen just fetched; with
  // another row's kinds the values would not match its blanks.
  calls.PutValues(Sample(expert::FindSowScreen("esb2.db", "REC21700")->values));
  EXPECT_NE(display.PlainText().find("Weights in lb"), std::string::npos) << display.PlainText();
  EXPECT_NE(display.PlainText().find("220.5"), std::string::npos) << display.PlainText();
}

}  // namespace
}  // namespace experttest
