#include "frontend/feeds/nc/readdefs.h"

#include "frontend/feeds/nc/ncfiles.h"
#include "frontend/feeds/nc/ncplants.h"
#include "tests/frontend/feeds/nc/nc_fixture.h"

namespace nc::testing {
namespace {

TEST_F(NCLink, TheDemoInstallationIsAValidSetup) {
  EXPECT_TRUE(NCProgramFilesPresent(*ncdm));
  EXPECT_TRUE(PlantTblPresent(*ncdm));
  EXPECT_TRUE(NCSetupValid(*ncdm));
  EXPECT_EQ(CurrentPlantName(*ncdm), "DEMO PLANT");
  EXPECT_TRUE(ncdm->DefFiles.DefFilesRead);
  for (const auto& t : dialogs.texts) ADD_FAILURE() << t;
}

}  // namespace
}  // namespace nc::testing
