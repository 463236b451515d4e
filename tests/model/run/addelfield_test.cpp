#include "model/run/addelfield.h"

#include <gtest/gtest.h>

#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/model/run/test_collection.h"

namespace sidra {
namespace {

// A report table of three numbers and a text, with rows, on the report alias.
class AddDelField : public ::testing::Test {
protected:
  void SetUp() override {
    db::CreateTable("pxwreports", "g1",
                    {{"simnum", db::FieldType::Long},
                     {"a", db::FieldType::Number},
                     {"b", db::FieldType::Number},
                     {"c", db::FieldType::Number},
                     {"d", db::FieldType::Alpha, 10}},
                    {db::Primary("simnum")}, false);
    db::Table t("pxwreports", "g1");
    t.Open();
    t.AppendRecord({int64_t(7), 1.5, 2.5, 3.5, std::string("x")});
    form.setqueryalias("pxwreports");
  }
  std::vector<std::string> Fields() {
    std::vector<std::string> names;
    for (const auto& f : db::ReadFieldDefs("pxwreports", "g1")) names.push_back(f.name);
    return names;
  }

  testing::TestCollection collection;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
  TEngineAddDelFieldFM form;
};

TEST_F(AddDelField, DeleteFieldsDropsTheOthersWhenOneNameIsBad) {
  script.ExpectMessage();
  EXPECT_FALSE(form.DeleteFields("g1.db", {"a", "nosuch", "c"}));
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"DeleteField Error Field 'nosuch' not found"});
  EXPECT_EQ(Fields(), (std::vector<std::string>{"simnum", "b", "d"}));
  db::Table t("pxwreports", "g1");
  t.Open();
  EXPECT_EQ(t.FieldByName("b").AsFloat(), 2.5);  // rows are kept

  script.ExpectMessage();
  EXPECT_FALSE(form.DeleteFields("g1", {}));
  EXPECT_EQ(script.MessageTexts().back(), "DeleteFields list to delete is empty !");
}

TEST_F(AddDelField, AddBDEFieldByTypeCode) {
  struct Case {
    const char* field;
    int size, code;
    db::FieldType type;
  };
  const Case cases[] = {{"s", 12, 1, db::FieldType::Alpha}, {"i2", 0, 2, db::FieldType::Short},
                        {"i4", 0, 3, db::FieldType::Long},  {"yes", 0, 5, db::FieldType::Logical},
                        {"f", 0, 6, db::FieldType::Number}, {"raw", 8, 12, db::FieldType::Bytes}};
  for (const auto& c : cases) EXPECT_TRUE(form.AddBDEField("g1", c.field, c.size, c.code)) << c.field;
  const auto defs = db::ReadFieldDefs("pxwreports", "g1");
  ASSERT_EQ(defs.size(), 5u + std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(defs[5 + i].name, cases[i].field);
    EXPECT_EQ(defs[5 + i].type, cases[i].type) << cases[i].field;
    EXPECT_EQ(defs[5 + i].size,
              cases[i].type == db::FieldType::Alpha || cases[i].type == db::FieldType::Bytes ? cases[i].size : 0)
        << cases[i].field;
  }
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(AddDelField, UnknownTypeCodeChangesNothing) {
  script.ExpectMessage();
  EXPECT_FALSE(form.AddBDEField("g1", "w", 0, 4));
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"AddBDEField Unknown field type FieldType=4"});
  EXPECT_EQ(Fields().size(), 5u);
}

TEST_F(AddDelField, NamesFromTheDefinitionsAreCheckedNotSpliced) {
  struct Case {
    const char* table;
    const char* field;
    const char* message;
  };
  const Case cases[] = {
      {"g1", "a", "AddField Error Duplicate field name 'a'."},
      {"g1", "x\" INTEGER, \"y", "AddField Error Invalid field name 'x\" INTEGER, \"y'."},
      {"g1", "", "AddField Error Invalid field name ''."},
      {"../g1", "z", "AddField Error Invalid table name '../g1'."},
      {"/tmp/g1", "z", "AddField Error Invalid table name '/tmp/g1'."},
  };
  for (const auto& c : cases) {
    script.ExpectMessage();
    EXPECT_FALSE(form.AddFloatField(c.table, c.field)) << c.field;
    EXPECT_EQ(script.MessageTexts().back(), c.message);
  }
  script.ExpectMessage();
  EXPECT_FALSE(form.AddStringField("g1", "t", 0));
  EXPECT_EQ(script.MessageTexts().back(), "AddField Error Invalid field size 0 for 't'.");
  script.ExpectMessage();
  EXPECT_FALSE(form.DeleteField("g1", "a; DROP TABLE g1"));
  EXPECT_EQ(Fields().size(), 5u);
  // A field name that holds blanks or a variable's brackets is a name like any other.
  EXPECT_TRUE(form.AddFloatField("g1", "aadiet[1,2] x"));
  EXPECT_EQ(Fields().back(), "aadiet[1,2] x");
}

TEST_F(AddDelField, NothingRunsBeforeTheAliasIsSet) {
  TEngineAddDelFieldFM fresh;
  EXPECT_EQ(fresh.QueryAlias(), "???????");
  const std::string undefined = "TAddDelFieldFM.DeleteField Query alias undefined, please call SetQueryAlias first";
  script.ExpectMessage();
  script.ExpectMessage();
  EXPECT_FALSE(fresh.DeleteField("g1", "a"));
  EXPECT_FALSE(fresh.AddIntegerField("g1", "n"));
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{undefined, undefined}));
  EXPECT_EQ(Fields().size(), 5u);
}

TEST_F(AddDelField, TableDefinitionDump) {
  db::Table t("pxwreports", "g1");
  script.ExpectMessage();
  ShowTableDefs(t, "after set-up");
  EXPECT_EQ(script.MessageTexts(),
            std::vector<std::string>{"g1\nafter set-up\n FieldDefs.Count=5\n IndexDefs.Count=1\n"
                                     " Field # 0simnum 3 0\n Field # 1a 6 0\n Field # 2b 6 0\n Field # 3c 6 0\n"
                                     " Field # 4d 1 10\n"});
}

}  // namespace
}  // namespace sidra
