#include "model/run/genotypefactors.h"

#include <gtest/gtest.h>

#include "tests/model/run/demo_collection.h"

namespace sidra {
namespace {

// The demo genotype with a factor row per sex, each with its own PBED, and a parent row per sex with
// its own A1.
class GenotypeFactors : public testing::DemoCollection {
protected:
  void SetUp() override {
    DemoCollection::SetUp();
    ASSERT_TRUE(dm->GenotypeTbl.Locate("GenotypeNum", {int64_t(1)}));
    for (const auto& [sex, pbed] : {std::pair{"M", 1.1}, {"F", 1.2}, {"C", 1.3}}) {
      ASSERT_TRUE(dm->GenotypeFactorsTbl.Locate("Sex", {std::string(sex)}));
      Set(dm->GenotypeFactorsTbl, {{"PBED", pbed}});
    }
    for (const auto& [sex, a1] : {std::pair{"E", 0.1}, {"F", 0.2}, {"C", 0.3}}) {
      ASSERT_TRUE(dm->pGenotypeFactorsTbl.Locate("Sex", {std::string(sex)}));
      Set(dm->pGenotypeFactorsTbl, {{"A1", a1}});
    }
  }
};

TEST_F(GenotypeFactors, LookedUpBySexAndTuneType) {
  struct Case {
    const char* tuneType;
    char sex;
    double pbed, a1;
  };
  const Case cases[] = {{"D", 'F', 1.2, 0.2}, {"S", 'F', 1.1, 0.2}, {"D", 'E', 1.1, 0.1},
                        {"D", 'C', 1.3, 0.3}, {"D", 'M', 1.1, 0.1}, {"s", 'C', 1.3, 0.3}};
  for (const auto& c : cases) {
    ASSERT_TRUE(dm->GenotypeTbl.Locate("GenotypeNum", {int64_t(1)}));
    Set(dm->GenotypeTbl, {{"TuneType", std::string(c.tuneType)}});
    EXPECT_TRUE(findgenotypefactors(*dm, *mv, 2, c.sex, 1)) << c.tuneType << c.sex;
    EXPECT_DOUBLE_EQ(mv->GenotypeFactors[2].PBED, c.pbed) << c.tuneType << c.sex;
    EXPECT_DOUBLE_EQ(mv->ParentGenotypes[2].A1, c.a1) << c.tuneType << c.sex;
    EXPECT_EQ(mv->GenotypeFactors[2].Code, "LEAN");
  }
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(GenotypeFactors, MissingGenotypeKeepsTheFactors) {
  ASSERT_TRUE(findgenotypefactors(*dm, *mv, 1, 'F', 1));
  script.ExpectMessage();
  script.ExpectMessage();
  script.ExpectMessage();
  EXPECT_FALSE(findgenotypefactors(*dm, *mv, 1, 'F', 7));
  EXPECT_EQ(script.MessageTexts(),
            (std::vector<std::string>{
                "genotypefactors.findgenotypefactors cant find related genotype record for genotypenum=7",
                "filvar.readgenotype cant find related genotypefactors record for GenotypeNum=7sex=F"}));
  EXPECT_EQ(script.Pending(), 1u);  // the parent genotype of the kept factors is still found
  EXPECT_DOUBLE_EQ(mv->GenotypeFactors[1].PBED, 1.2);
  EXPECT_EQ(mv->GenotypeFactors[1].Code, "LEAN");
}

TEST_F(GenotypeFactors, MissingFactorsOrParentRows) {
  script.ExpectMessage();
  script.ExpectMessage();
  EXPECT_FALSE(findgenotypefactors(*dm, *mv, 1, 'X', 1));  // no factors row and no parent row for "X"
  EXPECT_EQ(script.MessageTexts(),
            (std::vector<std::string>{"filvar.readgenotype cant find related genotypefactors record for "
                                      "GenotypeNum=1sex=X",
                                      "findparentgenotype : cant find 0 X"}));
  script.ExpectMessage();
  EXPECT_FALSE(findparentgenotype(*dm, *mv, 1, 5, 'm'));
  EXPECT_EQ(script.MessageTexts().back(), "findparentgenotype : cant find 5 E");
}

// The stage step's reload through the run's data module.
TEST_F(GenotypeFactors, ReloadThroughTheRunsDataModule) {
  ReloadGenotypeFactors(*mv, 1, 'C', 1);
  EXPECT_DOUBLE_EQ(mv->GenotypeFactors[1].PBED, 1.3);
  sidra::RunContext(*mv).porvexdmfmbase = nullptr;
  ReloadGenotypeFactors(*mv, 1, 'F', 1);
  EXPECT_DOUBLE_EQ(mv->GenotypeFactors[1].PBED, 1.3);
}

}  // namespace
}  // namespace sidra
