// Generated specifications sent to NC as LPs, and NC's LP names: the four files of a send byte for
// byte against golden files (@MACROS@, @SYSTEM@ and @CODE@ stand for the macro, system and NC code
// folders), the names macro, the lists read back, and a send that the NC stand-in carries out.

#include <cstdlib>

#include "foundation/tools/tools.h"
#include "nclink/exec.h"
#include "nclink/filestamp.h"
#include "nclink/fmprnames.h"
#include "nclink/lpnames.h"
#include "nclink/nccfg.h"
#include "nclink/ncfiles.h"
#include "nclink/readdefs.h"
#include "tests/nclink/nc_fixture.h"

namespace nc::testing {
namespace {

const char* const kGolden = PORVEX_SOURCE_DIR "/tests/nclink/golden/";

class LPSpecs : public NCLink {
protected:
  // The folders differ by machine and by run, so their paths are replaced by fixed marks before a
  // text is compared or kept as a golden file.
  std::string Masked(std::string text) const {
    tools::ReplaceAll(text, PORVEX_BIN_DIR "/nc", "@CODE@");
    tools::ReplaceAll(text, folders.pxwdata, "@MACROS@");
    tools::ReplaceAll(text, folders.pxwsystem, "@SYSTEM@");
    return text;
  }
  void ExpectGolden(const std::string& name, const std::string& got) {
    const std::string golden = kGolden + name;
    // With PORVEX_WRITE_GOLDEN set, the golden file is first overwritten with the present output,
    // so the comparison below then checks nothing; run again without it, after reading the
    // changes, for a real test.
    if (std::getenv("PORVEX_WRITE_GOLDEN")) Write(golden, got);
    EXPECT_EQ(got, Text(golden)) << name;
  }
  // The four files of a send, each under a line naming it.
  std::string SendFiles() const {
    std::string all;
    // The order of the names is part of the golden text: changing it changes each file under
    // golden/specs.
    for (const char* f : {kLPCreateMac, kLPNutLimMac, kLPNutLimTrf, kLPRunMac})
      all += std::string("==== ") + f + "\r\n" + Masked(Text(Macro(f)));
    return all;
  }
  // Names NC holds as formulae.
  void NCNames(const std::vector<std::string>& names) {
    // The names go straight into the table that holds NC's formula names, without a list file
    // being read, so that a case can have codes that already exist in NC.
    db::MemTable& t = ncdm->NCFMPRTbl;
    if (!t.Active()) t.Open();
    for (const auto& n : names) {
      t.Append();
      t.FieldByName("Name").SetAsString(n);
      t.Post();
    }
  }
};

// Rows of (new code, description, base code, DE, lysine); titles DE and AVLYS.
TSpecGrid Grid(const std::vector<std::vector<std::string>>& rows) {
  // Row 0 holds the titles and the first column stays blank, so request n is row n of the grid.
  // Each row given must have five strings, as r[0] to r[4] are read unchecked.
  TSpecGrid g{{"", "Client", "New Diet Code", "Diet Description", "Base Diet Code", "DE", "AVLYS"}};
  for (const auto& r : rows) g.push_back({"", "DEMO", r[0], r[1], r[2], r[3], r[4]});
  return g;
}

TEST_F(LPSpecs, SendFilesByteForByte) {
  struct Case {
    const char* golden;
    bool autoFormulate;
    std::vector<std::string> existing;
    std::vector<std::vector<std::string>> rows;
  };
  // The cases cover one and several requests, a code equal to its own base, a code that NC already
  // holds and that is also asked for twice, and minima of zero and of one millionth.
  const Case cases[] = {
      {"one_autoformulate.txt", true, {}, {{"S1", "Grower \"fast\"", "GROW1", "14.2", "0.65"}}},
      {"three_without_autoformulate.txt",
       false,
       {},
       {{"S1", "a", "GROW1", "14.2", "0.65"},
        {"S2", "b", "GROW1", "13.9", "0.6"},
        {"S3", "c", "GROW2", "13.5", "0.55"}}},
      {"new_code_equal_to_base.txt", false, {}, {{"GROW1", "same", "GROW1", "14.2", "0.65"}}},
      {"duplicate_existing_code.txt",
       true,
       {"EXIST"},
       {{"EXIST", "a", "GROW1", "14.2", "0.65"}, {"EXIST", "b", "GROW2", "14", "0.6"}}},
      {"de_minimum_zero.txt", false, {}, {{"S1", "no energy", "GROW1", "0", "0.000001"}}},
  };
  for (const Case& c : cases) {
    // The table outlives a case, so without this the names of an earlier case would count as
    // existing in the next.
    ncdm->NCFMPRTbl.EmptyTable();
    NCNames(c.existing);
    WriteNCSpecMacros(*ncdm, Grid(c.rows), c.autoFormulate);
    ExpectGolden(std::string("specs/") + c.golden, SendFiles());
  }
}

TEST_F(LPSpecs, NamesMacroWithAndWithoutEndLines) {
  Config({{"ShortListStart", std::string("A")}, {"ShortListFinish", std::string("ZZ")}});
  for (bool end : {true, false}) {
    ASSERT_TRUE(GenerateLPNamesMacro(*ncdm, end));
    ExpectGolden(end ? "LPNAMES.MAC" : "LPNAMES_NOEND.MAC", Masked(Text(Macro(kLPNamesMac))));
  }
}

TEST_F(LPSpecs, RefusedCodesAndDescriptions) {
  // A blank inside a code is allowed but not at its start, and /, $ and * are tried as first
  // characters only.
  const std::pair<const char*, bool> codes[] = {{"GROW1", true}, {"A B", true},   {"A<B", false}, {"A,B", false},
                                                {"A\"B", false}, {"/X", false},   {"$X", false},  {"*X", false},
                                                {" X", false},   {"X\tY", false}, {"", false}};
  for (const auto& [code, ok] : codes) EXPECT_EQ(RefusedLPCode(code).empty(), ok) << code;
  // Double quotes become single ones, and the carriage return and line feed each become a blank,
  // hence the two blanks before c.
  EXPECT_EQ(LPDescription("a \"b\"\r\nc"), "a 'b'  c");
}

// Nothing is written or run for a refused row, and every refused request is named.
TEST_F(LPSpecs, ABadRequestStopsTheSendNamingEachOne) {
  // Request 2 is good by itself, but GROWERSPEC1 and GROWERSPEC2 share their first ten characters,
  // GROWERSPEC, so request 3 is refused as the same code. Request 3 is also refused for its DE of
  // "x", which shows that checking goes on after the first fault in a row.
  std::string summary;
  EXPECT_FALSE(GenerateNCSpecMacros(*ncdm,
                                    Grid({{"/BAD", "a", "GROW1", "14", "0.6"},
                                          {"GROWERSPEC1", "b", "GROW1", "14", "0.6"},
                                          {"GROWERSPEC2", "c", "GROW1", "x", "0.6"}}),
                                    summary));
  EXPECT_TRUE(Shown("request 1 (\"/BAD\") cannot be sent to NC: its new code it begins with /"));
  EXPECT_TRUE(Shown("request 3 (\"GROWERSPEC2\") cannot be sent to NC: its code and GROWERSPEC1 are the same"));
  EXPECT_TRUE(Shown("its minimum of DE (\"x\") is not a number"));
  // The create macro must be absent although request 2 had no fault of its own: one refused row
  // stops the whole send.
  EXPECT_FALSE(rtl::FileExists(Macro(kLPCreateMac)));
}

TEST_F(LPSpecs, ListsReadBack) {
  // The second line has blanks around a quoted name and a comma inside a quoted description;
  // neither may shift the fields.
  Write(Macro(kLPNamesLst), "1,\"LP01\",\"Grower diet\"\r\n2, \"LP02\" ,\"Finisher, late\"\r\n");
  stampfile(Macro(kLPNamesLst), rtl::Now() + 1);  // newer than NC's LP file: not exported again
  ASSERT_TRUE(NCSetupValid(*ncdm));
  StampLPNamesList(*ncdm);
  ReadNCLPNames(*ncdm);
  // False here means that the list written above was read as it stood, without a new export from
  // NC.
  EXPECT_FALSE(ncdm->LPNamesRefreshed);
  db::MemTable& t = ncdm->NCLPTbl;
  ASSERT_EQ(t.RecordCount(), 2);
  t.First();
  EXPECT_EQ(t.FieldByName("DietSpecName").AsString(), "Grower diet");
  t.Next();
  EXPECT_EQ(t.FieldByName("DietSpecName").AsString(), "Finisher, late");
  // Names are matched whole and without regard to case: lp01 finds LP01, but its beginning LP0
  // does not.
  EXPECT_TRUE(IsNCLPName(*ncdm, "lp01"));
  EXPECT_FALSE(IsNCLPName(*ncdm, "LP0"));
  // An empty list still gives one empty row.
  Write(Macro(kLPNamesLst), "");
  StampLPNamesList(*ncdm);
  ReadNCLPNames(*ncdm);
  EXPECT_EQ(t.RecordCount(), 1);

  struct Case {
    const char* basis;
    double porvexCost;
  };
  // The three numbers are the sell price 130, the cost 100 and the margin 12.5, as the bases below
  // show: cost plus margin gives 100 + 12.5 = 112.5, and an unknown basis falls back to the cost
  // of 100 and shows a box.
  Write(Macro(kFmPrNamesLst), "1,\"ABC\",\"x\",130,100,12.5\r\n");
  for (const Case& c : {Case{"Cost plus margin", 112.5}, Case{"Sell", 130}, Case{"Cost", 100}, Case{"Other", 100}}) {
    // The configured check value and the list's own date are both set to the formula file's stamp,
    // so the list passes as up to date and the row written by hand is what is read.
    Config({{"CostBasis", std::string(c.basis)}, {"FMFileCheck", double{DateTimeStamp(NCFormula(*ncdm))}}});
    stampfile(Macro(kFmPrNamesLst), DateTimeStamp(NCFormula(*ncdm)));
    ReadFormulaProductNames(*ncdm);
    ASSERT_EQ(ncdm->NCFMPRTbl.RecordCount(), 1) << c.basis;
    ncdm->NCFMPRTbl.First();
    EXPECT_EQ(ncdm->NCFMPRTbl.FieldByName("PorvexCost").AsFloat(), c.porvexCost) << c.basis;
  }
  EXPECT_TRUE(
      Shown("FMPRNAMES.FormulaCostToSendToPorvexModel : invalid field value for nccfg.db field CostBasis=Other"));
  EXPECT_TRUE(FindFormulaProductName(*ncdm, "abc"));
  Write(Macro(kFmPrNamesLst), "");
  // The emptied list is stamped again because writing it gave it a new date. Unlike the LP list,
  // an empty formula list gives no row at all, and a box says that it could not be read.
  stampfile(Macro(kFmPrNamesLst), DateTimeStamp(NCFormula(*ncdm)));
  ReadFormulaProductNames(*ncdm);
  EXPECT_EQ(ncdm->NCFMPRTbl.RecordCount(), 0);
  EXPECT_TRUE(Shown("unable to read " + Macro(kFmPrNamesLst)));
}

TEST_F(LPSpecs, ProgramParameterWords) {
  // Blanks part the words except inside double quotes, which are themselves dropped; blanks at
  // either end give no empty words.
  EXPECT_EQ(SplitProgramParameter(" -a  \"b c\" @x "), (std::vector<std::string>{"-a", "b c", "@x"}));
  // A word beginning with @ names a macro file, and a missing one stops the run before the program
  // is started, so the log stays empty.
  Config({{"ProgramParameter", std::string("-q @/no/such/missing.mac")}});
  EXPECT_FALSE(RunProgramToRunWithParameter(*ncdm));
  EXPECT_TRUE(Shown("missing.mac does not exist !! "));
  EXPECT_TRUE(Runs().empty());
}

// The stand-in makes the LPs from their bases with the sent minima and, with AutoFormulate, a formula
// of each, which the refreshed lists then hold.
TEST_F(LPSpecs, ASendCarriedOutByNC) {
  Config({{"AutoFormulate", int64_t{1}}});
  ReadFormulaProductNames(*ncdm);
  std::string summary;
  ASSERT_TRUE(GenerateNCSpecMacros(
      *ncdm,
      Grid({{"SPEC50", "Grower 50 kg", "GROW1", "13.5", "0.71"}, {"SPEC80", "Grower 80", "GROW2", "13.1", "0.6"}}),
      summary));
  // The summary has one line for each request, in the order of the grid, and each ends in a line
  // break, the last one too.
  EXPECT_EQ(summary,
            "Specification:SPEC50  LP made in NC  and formula made\r\n"
            "Specification:SPEC80  LP made in NC  and formula made\r\n");
  const std::string lps = Text(Plant("data/formula.lp"));
  EXPECT_NE(lps.find("1,\"SPEC50\",\"Grower 50 kg\","), std::string::npos);
  // The lysine of 0.71 asked for in the grid has reached the LP file as the minimum of AVLYS.
  EXPECT_NE(lps.find("2,\"AVLYS\",0.71,"), std::string::npos);
  EXPECT_NE(Text(Plant("data/formula.fm")).find("1,\"SPEC80\",\"Grower 80\","), std::string::npos);
  EXPECT_TRUE(IsNCLPName(*ncdm, "spec80"));
  // The base must still be listed beside the new LPs: a send adds to NC's LPs and does not replace
  // them.
  EXPECT_TRUE(IsNCLPName(*ncdm, "GROW1"));
  EXPECT_TRUE(FindFormulaProductName(*ncdm, "SPEC50"));

  // Without AutoFormulate the LPs are made and no formula.
  Config({{"AutoFormulate", int64_t{0}}});
  // Emptied so that the comparison below can hold only what the second send reports.
  summary.clear();
  ASSERT_TRUE(GenerateNCSpecMacros(*ncdm, Grid({{"SPEC90", "x", "FINISH", "13", "0.5"}}), summary));
  EXPECT_EQ(summary, "Specification:SPEC90  LP made in NC\r\n");
  EXPECT_TRUE(Shown(":False:"));
  // The formulae of the first send are still in this file, so the check looks for the new code
  // alone and not for an empty file.
  EXPECT_EQ(Text(Plant("data/formula.fm")).find("SPEC90"), std::string::npos);
}

}  // namespace
}  // namespace nc::testing
