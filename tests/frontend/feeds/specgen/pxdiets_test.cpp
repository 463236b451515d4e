// The PX diets table's NC dumps: NC's formulae exported into a dump by the NC stand-in, the dump
// imported (one row per diet, NC's values unconverted), a second import asking to replace, and the
// dumps that must not be stored.

#include "frontend/feeds/specgen/pxdiets.h"
#include "nclink/ncdm.h"
#include "platform/rtl/datetime.h"
#include "tests/frontend/feeds/specgen/specgen_fixture.h"

namespace specgentest {
namespace {

// The two hooks write into asked and memo, which collect across imports within one test, so a test
// clears or reads them knowing what earlier imports left there.
class PXDiets : public SpecGen {
protected:
  // Start has to come first: it creates the collection and the ncdm module, and only then is the
  // diets table opened.
  void SetUp() override {
    Start("NC");
    pxdiets.Open();
  }
  // Every question about an existing diet gets the same answer, and its code is noted before the
  // answer is returned.
  void Import(bool clear, bool answer) {
    feeds::TImportHooks hooks;
    hooks.replace = [this, answer](const std::string& code) {
      asked.push_back(code);
      return answer;
    };
    hooks.memo = [this](const std::string& line) { memo.push_back(line); };
    feeds::ImportNCDietsToPXDiets(*ncdm, pxdiets, dump, clear, hooks);
  }
  std::string dump = home.path().string() + "/NCNUTS.TRF";
  db::Table pxdiets{"pxwdata", "PXDIETS"};
  std::vector<std::string> asked, memo;
};

TEST_F(PXDiets, ExportedFormulaeImportedAndReplacedOnRequest) {
  // The codes are given in mixed case; the memo lines and the questions below show them in
  // capitals and in this order.
  ASSERT_TRUE(feeds::ExportNCDietsToDump(*ncdm, dump, {"grow1", "Grow2", "FINISH"}));
  // The answer would be "No", so three stored rows also show that new diets are imported without a
  // question.
  Import(true, false);
  EXPECT_EQ(memo, (std::vector<std::string>{"GROW1 imported", "GROW2 imported", "FINISH imported"}));
  ASSERT_EQ(pxdiets.RecordCount(), 3);
  // NC's values as NC gives them: the formula file's DE of GROW1.
  const std::string formulae = rtl::LoadFileText(folders.ncPlant + "/data/formula.fm");
  // The inner find goes to GROW1's own line and the outer one to the first DE line after it. The
  // searched text is 7 characters long, so at + 7 is where the number starts, and stod stops at
  // the comma behind it.
  const auto at = formulae.find("2,\"DE\",", formulae.find("1,\"GROW1\""));
  // Plant and code are in small letters here although the row holds "DEMO PLANT", so the lookup
  // must ignore case.
  ASSERT_TRUE(feeds::LocatePXDiet(pxdiets, "demo plant", "grow1"));
  EXPECT_EQ(pxdiets.FieldByName("DE").AsFloat(), std::stod(formulae.substr(at + 7)));
  EXPECT_EQ(pxdiets.FieldByName("Source").AsString(), "NC");
  EXPECT_EQ(pxdiets.FieldByName("PlantName").AsString(), "DEMO PLANT");
  EXPECT_EQ(pxdiets.FieldByName("DateCreatedInNC").AsDateTime(), rtl::Date());

  // A second import asks for each diet; "No" keeps the rows and writes no memo line.
  memo.clear();
  // asked was not cleared, so the exact list below also proves that the first import asked
  // nothing.
  Import(false, false);
  EXPECT_EQ(asked, (std::vector<std::string>{"GROW1", "GROW2", "FINISH"}));
  EXPECT_TRUE(memo.empty());
  EXPECT_EQ(pxdiets.RecordCount(), 3);
  // memo is still empty after the refused import, so its first two lines belong to GROW1: the old
  // row goes before the new one is stored, and the count stays at three.
  Import(false, true);
  EXPECT_EQ(memo[0], "GROW1 : Existing diet deleted");
  EXPECT_EQ(memo[1], "GROW1 imported");
  EXPECT_EQ(pxdiets.RecordCount(), 3);
}

TEST_F(PXDiets, DumpsThatAreNotStored) {
  const std::string head = "/nc/plant\r\nDEMO PLANT\r\n";
  // Builds one diet as dump text: a line of type 1 with code, cost 100 and date, then a line of
  // type 2 with the value 1.5 for each nutrient. Without withDE only the DE line is left out.
  auto diet = [](const std::string& code, const std::string& date, bool withDE) {
    std::string d = "1,\"" + code + "\",\"d\",100,120,20,1,\"G\",\"E\",\"FM\",\"" + date + "\",5\r\n";
    for (const char* n : {"PROTEIN", "NDFIBRE", "AVNIT", "DE",    "FAT",   "DRYMATTER", "PHOS",     "SODIUM",   "AVALA",
                          "AVASP",   "AVGLU",   "AVPRO", "AVSER", "AVGLY", "AVARG",     "AVPHETYR", "AVMETCYS", "AVVAL",
                          "AVILE",   "AVLEU",   "AVTHR", "AVHIS", "AVLYS", "AVTRP",     "AVPHE",    "AVMET"})
      if (withDE || std::string(n) != "DE") d += std::string("2,1,1.5,\"") + n + "\",\r\n";
    return d;
  };
  pxdiets.First();
  // Counts are compared with this number, so the test does not depend on the table starting empty.
  const int before = pxdiets.RecordCount();
  rtl::SaveFileText(dump, head);
  Import(false, true);
  EXPECT_EQ(pxdiets.RecordCount(), before);  // header only
  // The order matters: NODE is skipped and the import goes on to OK1, but BADDATE ends it, so
  // LATE, which is well formed, gets neither a row nor a memo line.
  rtl::SaveFileText(dump, head + diet("NODE", "01/02/24", false) + diet("OK1", "1/2/24", true) +
                              diet("BADDATE", "31/02/24", true) + diet("LATE", "01/02/24", true));
  Import(false, true);
  EXPECT_EQ(memo, (std::vector<std::string>{"NODE : not imported, it lacks DE", "OK1 imported",
                                            "BADDATE : import stopped, its creation date \"31/02/24\" is not a date"}));
  EXPECT_EQ(pxdiets.RecordCount(), before + 1);
  ASSERT_TRUE(feeds::LocatePXDiet(pxdiets, "DEMO PLANT", "OK1"));
  // Dump dates are day first, with or without leading zeros: "1/2/24" is 1 February 2024.
  EXPECT_EQ(pxdiets.FieldByName("DateCreatedInNC").AsDateTime(), rtl::EncodeDate(2024, 2, 1));
  EXPECT_EQ(pxdiets.FieldByName("Cost").AsFloat(), 100);  // the cost basis "Cost", not converted
}

TEST(DumpDates, TwoDigitYearsWithinFiftyYears) {
  int year = 0, month = 0, day = 0;
  // The cases are built from today's year, so the test holds in whatever year it runs.
  rtl::DecodeDate(rtl::Date(), year, month, day);
  const struct {
    std::string text;
    // The last two cases lie at the edges of the window. In 2024, 2024 - 49 = 1975 gives 75 + 100
    // = 175, cut to "75", and 2024 + 49 = 2073 gives "73"; each must come back as its own century.
    // Adding 100 before the cut keeps a leading zero.
    int year;
  } cases[] = {{"01/01/" + std::to_string(year % 100).insert(0, year % 100 < 10 ? "0" : ""), year},
               {"1/1/" + std::to_string(year), year},
               {"01/01/" + std::to_string((year - 49) % 100 + 100).substr(1), year - 49},
               {"01/01/" + std::to_string((year + 49) % 100 + 100).substr(1), year + 49}};
  for (const auto& c : cases) {
    double d = 0;
    ASSERT_TRUE(feeds::ReadDumpDate(c.text, d)) << c.text;
    EXPECT_EQ(d, rtl::EncodeDate(c.year, 1, 1)) << c.text;
  }
  double d = 0;
  // "1/13/24" fails because the second part is the month; other separators and trailing text are
  // refused as well.
  for (const char* bad : {"", "1/13/24", "1-1-24", "01/01/24x", "x"}) EXPECT_FALSE(feeds::ReadDumpDate(bad, d)) << bad;
}

}  // namespace
}  // namespace specgentest
