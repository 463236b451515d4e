#include "model/run/run_inputs.h"

#include <gtest/gtest.h>

#include "tests/model/run/demo_collection.h"

namespace sidra {
namespace {

class RunInputs : public testing::DemoCollection {
protected:
  // A history row of the data set in hand.
  void AddHistory(const std::vector<std::pair<std::string, db::Variant>>& values) {
    db::Table& t = dm->DiseaseHistoryTbl;
    t.Append();
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
  }
};

TEST_F(RunInputs, DiseaseHistoryComesWithItsDiseasesAndTreatments) {
  Select(testing::kDemoGrower);
  AddHistory({{"HistNr", 1.0},
              {"Mode", "Acute"},
              {"DiseaseNum", int64_t(1)},
              {"Severity", 4.0},
              {"AgeorWeightInfect", "Age"},
              {"InfectAt", 70.0},
              {"Treat", true},
              {"TreatNum", int64_t(1)},
              {"AgeOrWeightTreat", "Weight"},
              {"TreatAt", 50.0},
              {"TreatBenefit", 1.5}});
  AddHistory({{"HistNr", 2.0},
              {"Mode", "Chronic"},
              {"DiseaseNum", int64_t(9)},
              {"Severity", 2.0},
              {"AgeorWeightInfect", "Weight"},
              {"InfectAt", 60.0},
              {"TreatNum", int64_t(0)}});
  AddHistory({{"HistNr", 3.0},
              {"Mode", "Chronic"},
              {"DiseaseNum", int64_t(1)},
              {"Severity", 1.0},
              {"AgeorWeightInfect", "Age"},
              {"InfectAt", 80.0},
              {"Treat", false},
              {"TreatNum", int64_t(1)},
              {"AgeOrWeightTreat", "Age"},
              {"TreatAt", 90.0},
              {"TreatBenefit", 1.0}});

  const auto rows = ReadDiseaseHistory(*dm);
  ASSERT_EQ(rows.size(), 3u);
  const TDiseaseHistoryRow& a = rows[0];
  EXPECT_EQ(a.Mode, "Acute");
  EXPECT_EQ(a.AgeorWeightInfect, "Age");
  EXPECT_EQ(a.InfectAt, 70.0);
  EXPECT_EQ(a.Severity, 4.0);
  EXPECT_EQ(a.AgeOrWeightTreat, "Weight");
  EXPECT_EQ(a.TreatAt, 50.0);
  EXPECT_EQ(a.TreatBenefit, 1.5);
  ASSERT_TRUE(a.DiseaseFound);
  EXPECT_EQ(a.DiseaseID, "RESPIRATORY");
  // ActFac .. RespFac of the shipped respiratory disease, as effect kinds 0..6.
  const double factors[] = {0.3, 0.3, 0.6, 0.6, 0.1, 0.0, 0.4};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(a.EffectFactors[k + 1], factors[k]) << k;
  EXPECT_EQ(a.LagUp, 3.0);
  EXPECT_EQ(a.LagDnFacA2, 0.5);
  EXPECT_EQ(a.LagDnFacB2, 1.1);
  EXPECT_EQ(a.ChronicSevFacA, 0.3);
  ASSERT_TRUE(a.TreatmentFound);
  EXPECT_EQ(a.TreatmentID, "ANTIBIOTIC");
  EXPECT_EQ(a.TreatLagFacA, 0.5);
  EXPECT_EQ(a.TreatLagFacB, 1.5);

  // A disease the list does not hold, and no treatment: the row is kept for the list to report.
  EXPECT_EQ(rows[1].Mode, "Chronic");
  EXPECT_FALSE(rows[1].DiseaseFound);
  EXPECT_FALSE(rows[1].TreatmentFound);
  // A treatment named on a row not marked treated is not given.
  EXPECT_EQ(rows[2].TreatNum, 0);
  EXPECT_FALSE(rows[2].TreatmentFound);

  Select(testing::kDemoSow);
  EXPECT_TRUE(ReadDiseaseHistory(*dm).empty());
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RunInputs, ClimateRecordingIsFoundWithoutCaseAndReadInTableOrder) {
  std::vector<TClimateRecord> records;
  ASSERT_TRUE(ReadClimateRecording(*dm, "democlim", records));
  ASSERT_EQ(records.size(), 365u * 24);
  EXPECT_EQ(records.front().Date, rtl::EncodeDate(2023, 1, 1));
  EXPECT_EQ(records.front().Hour, 0);
  EXPECT_EQ(records[23].Hour, 23);
  EXPECT_EQ(records[24].Date, rtl::EncodeDate(2023, 1, 2));
  EXPECT_EQ(records.back().Date, rtl::EncodeDate(2023, 12, 31));
  ASSERT_TRUE(dm->ClimateRecTbl.Locate("Id", {int64_t(1)}));
  EXPECT_EQ(records.front().Temperature, dm->ClimateRecTbl.FieldByName("Temperature").AsFloat());
  EXPECT_EQ(records.front().Wind, dm->ClimateRecTbl.FieldByName("Wind").AsFloat());
  EXPECT_EQ(records.front().Humidity, dm->ClimateRecTbl.FieldByName("Humidity").AsFloat());

  EXPECT_FALSE(ReadClimateRecording(*dm, "NOSUCH", records));
  EXPECT_TRUE(records.empty());
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RunInputs, TheCacheGetsEveryClimateTheEnvironmentsNameOnce) {
  mv->climcode[1] = "DEMOCLIM";
  mv->climcode[3] = "democlim";  // the same climate
  mv->climcode[5] = "NOSUCH";
  ReadRecordedClimates(*mv, *dm);
  ASSERT_TRUE(mv->ClimCache);
  ASSERT_EQ(mv->ClimCache->Recordings().size(), 1u);
  EXPECT_TRUE(mv->ClimCache->HasRecording("DemoClim"));
  EXPECT_EQ(mv->ClimCache->Recordings().begin()->second.size(), 365u * 24);
}

}  // namespace
}  // namespace sidra
