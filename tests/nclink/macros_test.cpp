// The macros the link writes for NC, byte for byte against golden files (tests/.../golden), in which
// @MACROS@ stands for the macro folder and @SYSTEM@ for the system folder.

#include <cstdlib>

#include "foundation/tools/tools.h"
#include "nclink/fmprnames.h"
#include "nclink/ncfiles.h"
#include "nclink/ncnutrnt.h"
#include "nclink/ncnuts.h"
#include "nclink/nutnames.h"
#include "platform/rtl/datetime.h"
#include "tests/nclink/nc_fixture.h"

namespace nc::testing {
namespace {

class Macros : public NCLink {
protected:
  void ExpectGolden(const std::string& name) {
    const std::string golden = PORVEX_SOURCE_DIR "/tests/nclink/golden/" + name;
    std::string got = Text(Macro(name));
    tools::ReplaceAll(got, folders.pxwdata, "@MACROS@");
    tools::ReplaceAll(got, folders.pxwsystem, "@SYSTEM@");
    if (std::getenv("PORVEX_WRITE_GOLDEN")) Write(golden, got);
    EXPECT_EQ(got, Text(golden)) << name;
  }
};

TEST_F(Macros, NutrientNamesExport) {
  GenerateNutNames(Macro(kNutNamesMac), Macro(kNutNamesTrf));
  ExpectGolden(kNutNamesMac);
}

// Line 15 counts the lines from line 16 on: the [VOLUME] line and one per template entry (the
// required ones, then the mapped optional TANNINS). Dates and times are the day's.
TEST_F(Macros, NutrientTemplateTransferFile) {
  ReadNutNames(*ncdm);
  ASSERT_TRUE(WriteTemplateTrf(*ncdm, false));
  std::string text = Text(Macro(kPvexTmplTrf));
  tools::ReplaceAll(text, rtl::DateToStr(rtl::Now()), "@DATE@");
  const auto t = text.find("\r\n\"@DATE@\",\r\n\"") + 13;
  text.replace(t, text.find('"', t + 1) - t + 1, "\"@TIME@\"");
  const std::string golden = PORVEX_SOURCE_DIR "/tests/nclink/golden/PVEXTMPL.TRF";
  if (std::getenv("PORVEX_WRITE_GOLDEN")) Write(golden, text);
  EXPECT_EQ(text, Text(golden));
}

TEST_F(Macros, NutrientAndTotalsTemplates) {
  WritePvexNutTemplateMacro();
  ExpectGolden(kPvexTmplMac);
  WriteTotalTemplateMacro();
  ExpectGolden(kTotalsTmplMac);
}

TEST_F(Macros, FormulaNamesExport) {
  Config({{"ShortListStart", std::string("FIN")}, {"ShortListFinish", std::string("GROW9")}});
  ASSERT_TRUE(GenerateFMNamesMacro(*ncdm, true));
  ExpectGolden(kFmPrNamesMac);
}

TEST_F(Macros, DietNutrientsRequest) {
  // A name longer than 10 characters is sent as its first 10.
  ASSERT_TRUE(MakeFormulaeNutrientContentRequestMacro(*ncdm, Macro(kNCNutsTmp), {"GROW1", "FINISHER-LONG"}));
  ExpectGolden(kNCNutsMac);
}

TEST_F(Macros, ProductsInPlaceOfFormulaeAndAnEmptyRequest) {
  Config({{"GetDietsFrom", std::string("Products")}});
  ASSERT_TRUE(MakeFormulaeNutrientContentRequestMacro(*ncdm, Macro(kNCNutsTmp), {}));
  const std::string text = Text(Macro(kNCNutsMac));
  EXPECT_EQ(text.substr(0, 24), "\t<COMMAND>\r\n\tPR\r\n\t<OK>\r\n");
  // No fragments, and an empty names line after the export command.
  EXPECT_NE(text.find("\tXEXP\r\n\t<OK>\r\n\r\n\t<OK>\r\n"), std::string::npos);
  EXPECT_EQ(text.find("EAME"), std::string::npos);
}

}  // namespace
}  // namespace nc::testing
