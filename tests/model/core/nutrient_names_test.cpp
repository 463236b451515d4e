/*
 * Checks the name tables and the two nutrient lists by position, because the code looks names up
 * by index and a shifted entry would silently pair a value with the wrong nutrient.
 */
#include "model/core/nutrient_names.h"

#include <gtest/gtest.h>

namespace sidra {
namespace {

TEST(NutrientNames, TablesByCode) {
  EXPECT_EQ(DietNutrientNames()[4], "??");
  EXPECT_EQ(DietNutrientNames()[22], "UNSATFAT");
  EXPECT_EQ(AminoAcidRatioNames()[20], "AV MET+CYS:DE");
  EXPECT_EQ(AminoAcidRatioNames()[21], "AV NIT:DE");
  EXPECT_EQ(AminoAcidNames()[19], "TYR");
  EXPECT_EQ(FloorTypeLabels()[5], "MESH_");
}

TEST(NutrientNames, TemplateListsOfTheProgram) {
  TNutrientTemplates lists;
  const auto& t = lists.TemplateNutrients();
  ASSERT_EQ(t.size(), 47u);
  struct Case {
    int index;
    const char* name;
  };
  const Case templ[] = {{0, "PROTEIN"}, {6, "SODIUM"},     {7, "AV ALA"},     {13, "AV ARG"},     {14, "AV VAL"},
                        {25, "AV NIT"}, {26, "AV VAL:DE"}, {37, "AV NIT:DE"}, {38, "PHOPHYTATE"}, {46, "UNSATFAT"}};
  for (const auto& c : templ) EXPECT_EQ(t[size_t(c.index)], c.name) << c.index;
  EXPECT_EQ(lists.LastRequiredTemplateIndex(), 46);

  const auto& totals = lists.TotalsNutrients();
  ASSERT_EQ(totals.size(), 41u);
  const Case tot[] = {{0, "DE"},   {2, "DRYMATTER"}, {3, "AV ALA"},  {21, "AV NIT"},
                      {22, "ALA"}, {39, "MET"},      {40, "PROTEIN"}};
  for (const auto& c : tot) EXPECT_EQ(totals[size_t(c.index)], c.name) << c.index;

  // Adding a name grows only the totals list of this object: its last index goes from 40 to 41
  // (size 41 to 42), while the template list and its last required index stay at 46. A new object
  // starts at 40 again, so the lists are held per object and not shared.
  lists.AddTotalsNutrient("EXTRA");
  EXPECT_EQ(lists.TotalsLastIndex(), 41);
  EXPECT_EQ(lists.TemplateLastIndex(), 46);
  EXPECT_EQ(lists.LastRequiredTemplateIndex(), 46);
  EXPECT_EQ(TNutrientTemplates().TotalsLastIndex(), 40);  // another program's lists start afresh
}

}  // namespace
}  // namespace sidra
