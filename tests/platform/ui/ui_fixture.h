#pragma once
// A pig table with a field of each kind the controls bind to, a genotype table to look up, and the
// dialogs scripted so that every error box is recorded.

#include <QTest>

#include "platform/dialogs/scripted.h"
#include "platform/rtl/datetime.h"
#include "tests/platform/db/db_fixture.h"

class UiTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    using db::Field;
    using FT = db::FieldType;
    db::CreateTable(
        "pxwdata", "genotype",
        {Field("GenotypeNum", FT::AutoInc), Field("GenCode", FT::Alpha, 10), Field("Descrip", FT::Alpha, 30)},
        {db::Primary("GenotypeNum")}, false);
    db::CreateTable("pxwdata", "pig",
                    {Field("PigNum", FT::AutoInc), Field("Name", FT::Alpha, 10), Field("Weight", FT::Number),
                     Field("Count", FT::Short), Field("PigSex", FT::Alpha, 10), Field("Reproduce", FT::Alpha, 3),
                     Field("Mode", FT::Alpha, 10), Field("Born", FT::Date), Field("Notes", FT::Memo),
                     Field("GenotypeNum", FT::Long), Field("Treat", FT::Logical)},
                    {db::Primary("PigNum")}, false);
    genotype.Open();
    for (const char* g : {"LEAN", "FAT", "SOW"}) genotype.AppendRecord({db::Null, g, std::string(g) + " pigs"});
    pig.AddField("PigNum");
    pig.AddField("Name");
    pig.AddField("Weight");
    pig.AddLookupField("GenCode", db::FieldType::Alpha, 10, "GenotypeNum", &genotype, "GenotypeNum", "GenCode");
    pig.Open();
    pig.AppendRecord({db::Null, "Ann", 20.0, int64_t(3), "M", "N", "Acute", rtl::EncodeDate(2024, 3, 1), "first",
                      int64_t(1), false});
    pig.AppendRecord({db::Null, "Bea", 30.0, int64_t(4), "F", "Y", "Chronic", db::Null, "", int64_t(2), true});
    pig.First();
    pig.FieldByName("Weight").MinValue = 5;
    pig.FieldByName("Weight").MaxValue = 50;
    pig.FieldByName("Weight").DisplayFormat = "0.00";
    source.SetDataSet(&pig);
  }
  // The stored value of a field of the first record, read by another cursor.
  std::string Stored(const char* field, int recNo = 1) {
    db::Table t("pxwdata", "pig");
    t.Open();
    t.SetRecNo(recNo);
    return t.FieldByName(field).AsString();
  }

  dialogs::ScriptedDialogs dialogs;
  dialogs::DialogServiceScope scope{dialogs};
  db::Table genotype{"pxwdata", "genotype"};
  db::Table pig{"pxwdata", "pig"};
  db::DataSource source;
};
