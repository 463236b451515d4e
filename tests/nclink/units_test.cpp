/*
 * Checks the conversions between NC's units and the model's for nutrient content, energy, amino
 * acid to energy ratios and feed cost. An unknown unit is reported through the dialog service, so
 * the tests install a scripted one for their duration. Expected messages are queued before the
 * calls that cause them, and their texts are compared afterwards. Results are checked against
 * known factors or by converting there and back.
 */
#include <gtest/gtest.h>

#include "nclink/nccfg.h"
#include "nclink/ncnutrnt.h"
#include "platform/dialogs/scripted.h"

namespace nc {
namespace {

TEST(NCUnits, Conversions) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  EXPECT_EQ(ConvertNutToStd("%", 2.5), 2.5);
  // Nutrients become per cent: 25 g/kg is 2.5 %. A pound is about 453.59 g, so 4.5359 g/lb on the
  // next line is 1 %.
  EXPECT_EQ(ConvertNutToStd("g/kg", 25), 2.5);
  EXPECT_DOUBLE_EQ(ConvertNutToStd("g/lb", 4.535920041527255), 1);
  // The unit counts tens of grams, so 0.05 becomes 0.5 g/MJ.
  EXPECT_EQ(ConvertAADERatioToStd("10g/MJ", 0.05), 0.5);
  EXPECT_DOUBLE_EQ(ConvertDEToStd("kcal/kg", 3300), 3300 / 238.8459);
  EXPECT_DOUBLE_EQ(ConvertDEToStd("Mcal/lb", 1.5), 1.5 / 0.10833859046466146);
  // Costs become dollars per tonne: 45 c/kg is 0.45 dollars a kilogram, times 1000 gives 450.
  EXPECT_DOUBLE_EQ(ConvertFCUToStd("c/kg", 45), 450);
  EXPECT_DOUBLE_EQ(ConvertFCUToStd("$/CWT", 10), 10 / 0.045359200415272555);
  EXPECT_EQ(ConvertFCUToStd("AU$/t", 500), 500);
  script.ExpectMessage();
  script.ExpectMessage();
  script.ExpectMessage();
  script.ExpectMessage();
  // Unit names are matched with their letter case, so G/KG is unknown. Three of the four functions
  // then give 0, while the ratio conversion hands its input back unchanged.
  EXPECT_EQ(ConvertNutToStd("G/KG", 25), 0);
  EXPECT_EQ(ConvertAADERatioToStd("g/Mj", 0.7), 0.7);
  EXPECT_EQ(ConvertDEToStd("MJ", 14), 0);
  EXPECT_EQ(ConvertFCUToStd("eur/t", 500), 0);
  EXPECT_EQ(script.MessageTexts(),
            (std::vector<std::string>{
                "ncnutrnt.ConvertNutToStd invalid unit Unit is :G/KG:",
                "ncnutrnt.ConvertAADERatioToStd invalid unit Unit is :g/Mj:", "ncnutrnt.ConvertDEToStd invalid unit MJ",
                "nccfg.ConvertFCUToStd invalid unit eur/t"}));
}

// The model's units back into NC's: each energy unit round trips, "10g/MJ" divides by ten, and an
// unknown unit gives the stated result with its own message.
TEST(NCUnits, FromTheModelsUnits) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  EXPECT_NEAR(ConvertDEToStd("kcal/kg", 1), 0.0041868, 1e-7);
  // Starting from 1 in NC's unit, the trip there and back must give 1 again, which ties the two
  // directions to the same factor.
  for (const char* unit : {"MJ/kg", "MJ/lb", "kcal/kg", "kcal/lb", "Mcal/kg", "Mcal/lb"})
    EXPECT_NEAR(ConvertDEFromStd(unit, ConvertDEToStd(unit, 1)), 1, 1e-12) << unit;
  EXPECT_DOUBLE_EQ(ConvertAADERatioFromStd("10g/MJ", 0.65), 0.065);
  EXPECT_EQ(ConvertAADERatioFromStd("g/MJ", 0.65), 0.65);
  script.ExpectMessage();
  script.ExpectMessage();
  EXPECT_EQ(ConvertDEFromStd("kcal/KG", 14), 0);
  // As in the other direction, an unknown ratio unit leaves the value as it is, whereas an unknown
  // energy unit gives 0.
  EXPECT_EQ(ConvertAADERatioFromStd("G/MJ", 0.7), 0.7);
  EXPECT_EQ(script.MessageTexts(),
            (std::vector<std::string>{"ncnutrnt.ConvertDEFromStd invalid unit kcal/KG",
                                      "ncnutrnt.ConvertAADERatioFromStd invalid unit Unit is :G/MJ:"}));
}

TEST(NCUnits, FeedCostsPerTonne) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  struct Case {
    const char* unit;
    double cost, perTonne;
  };
  // Letter case separates t, the tonne, from T, the short ton of 2000 lb: 100 dollars per 0.90718
  // tonne is 110.23. For c/lb, 0.01 dollars times 2204.62 pounds gives 22.05.
  const Case cases[] = {{"$/t", 120, 120},         {"AU$/t", 120, 120},      {"c/kg", 30, 300},
                        {"c/lb", 1, 22.046244},    {"AU$/lb", 1, 2204.6244}, {"AU$/kg", 0.5, 500},
                        {"AU$/T", 100, 110.23114}, {"$/kg", 0.4, 400},       {"AU$/CWT", 10, 220.46244}};
  for (const Case& c : cases) EXPECT_NEAR(ConvertFCUToStd(c.unit, c.cost), c.perTonne, 1e-6) << c.unit;
  script.ExpectMessage();
  EXPECT_EQ(ConvertFCUToStd("au$/t", 120), 0);
  EXPECT_EQ(script.MessageTexts().back(), "nccfg.ConvertFCUToStd invalid unit au$/t");
}

}  // namespace
}  // namespace nc
