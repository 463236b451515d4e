/*
 * Builds the model variable catalogue against a modvars.db in a temporary folder and checks what
 * the build asks the user, what it writes to the table and which text lengths it takes back. A
 * test queues its dialog answers first, then builds, then reads the table and the message log.
 * Each build starts from a new model record, so whatever a second build knows about lengths has
 * come from the table on disk. The message log runs on across the builds of one test, so message
 * positions count from the test's first build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/core/modelvar.h"
#include "model/outputs/address_table.h"
#include "model/outputs/output_context.h"
#include "model/outputs/registrations.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/temp_home.h"

namespace {

using sidra::AddressTable;
using sidra::TModelVar;

// The number of warnings a build gives over an empty table, one for each text variable it cannot
// find there.
constexpr int kTextVariables = 44;

class ModVarsTest : public testsupport::HomeTest {
protected:
  // The alias has to exist before the table is created, because the table is addressed through it.
  // The table starts with no rows, so a first build finds no stamp. Its key is the unit and name
  // pair that Row searches by.
  ModVarsTest() {
    folder_ = home.folder("reportsetup").string();
    db::AddSessionAlias("pxwreportsetup", folder_);
    db::CreateTable(
        "pxwreportsetup", "modvars.db",
        {db::Field("Name", db::FieldType::Alpha, 20), db::Field("Description", db::FieldType::Alpha, 240),
         db::Field("UnitClassName", db::FieldType::Alpha, 20), db::Field("SourceUnit", db::FieldType::Alpha, 20),
         db::Field("DisplayLabel", db::FieldType::Alpha, 50), db::Field("DisplayFormat", db::FieldType::Alpha, 30),
         db::Field("ANum", db::FieldType::AutoInc), db::Field("Dimensions", db::FieldType::Alpha, 1),
         db::Field("Dim1", db::FieldType::Short), db::Field("Dim2", db::FieldType::Short),
         db::Field("FieldSize", db::FieldType::Short), db::Field("DataType", db::FieldType::Alpha, 15),
         db::Field("User", db::FieldType::Alpha, 3), db::Field("MemoryIndex", db::FieldType::Short),
         db::Field("Valid", db::FieldType::Alpha, 3)},
        {db::Primary("SourceUnit;Name")}, true);
  }
  ~ModVarsTest() override { db::RemoveSessionAlias("pxwreportsetup"); }

  // A run's catalogue over the table as it is; answers are queued by the caller.
  bool Build(const std::string& stamp = AddressTable::kScanStamp) {
    // Replaces the record of any earlier build, so TextSize reports on the latest one.
    mv_ = std::make_unique<TModelVar>();
    const bool ok = sidra::BuildModelVarCatalogue(*mv_, stamp);
    // The catalogue's hold on the table ends here whether the build succeeded or not, before the
    // tests open modvars.db themselves.
    sidra::OutputContext(*mv_).Catalogue->CloseModVars();
    return ok;
  }
  // Builds with the user agreeing to the rewrite.
  void BuildAgreeing() {
    // Two dialogs come up in this order: the question whether to proceed, answered Yes, then the
    // notice to close the setup program. A refused rewrite shows the question without the notice.
    dialogs_.ExpectMessage(dialogs::mrYes);
    dialogs_.ExpectMessage();
    ASSERT_TRUE(Build());
  }

  std::unique_ptr<db::Table> Open() {
    auto t = std::make_unique<db::Table>("pxwreportsetup", "modvars.db");
    t->Open();
    return t;
  }
  // The row of a variable; fails the test when there is none.
  std::unique_ptr<db::Table> Row(const std::string& unit, const std::string& name) {
    // The check is an EXPECT because the ASSERT macros need a function returning void. The table
    // is therefore returned even when the search failed.
    auto t = Open();
    EXPECT_TRUE(t->Locate("SourceUnit;Name", {unit, name}, db::loCaseInsensitive)) << unit << "." << name;
    return t;
  }
  // When the field changed is part of the key, later calls must use the new value to reach the
  // row: after SourceUnit becomes "DIET", the row is asked for under that unit.
  void SetField(const std::string& unit, const std::string& name, const std::string& field, db::Variant v) {
    auto t = Row(unit, name);
    t->Edit();
    t->FieldByName(field).SetValue(v);
    t->Post();
  }
  // The search makes the variable the catalogue's current one, and Size then reads the current
  // one, so the two calls must stay in this order.
  int TextSize(const std::string& name) {
    EXPECT_TRUE(sidra::OutputContext(*mv_).Catalogue->FindVariableByName(name)) << name;
    return sidra::OutputContext(*mv_).Catalogue->Size();
  }

  dialogs::ScriptedDialogs dialogs_;
  // Declared after dialogs_, which it refers to: members are destroyed in reverse order, so the
  // scope ends while the dialogs still exist.
  dialogs::DialogServiceScope scope_{dialogs_};
  std::string folder_;
  std::unique_ptr<TModelVar> mv_;
};

TEST_F(ModVarsTest, ATableWithoutStampIsRewrittenWhenTheUserAgrees) {
  BuildAgreeing();
  const auto texts = dialogs_.MessageTexts();
  ASSERT_EQ(texts.size(), 2u);
  // With no stamp in the table, the date after "is dated" is blank and the line ends at once.
  EXPECT_EQ(texts[0],
            "Update Porvex Model Variables Setup Table\r\n"
            "When you receive an updated version of the Porvex Model, the variable list on disk needs "
            "updating so that the correct variables are listed in setup.\r\n"
            " The model variables table on disk, " +
                folder_ +
                "/modvar.db, is dated \r\n"
                " vs the version expected by the model, sidra1, is dated 22/01/2007  07:03:44.\r\n"
                " Proceed ?");
  EXPECT_EQ(dialogs_.Messages()[0].buttons, dialogs::mbYes | dialogs::mbNo);
  EXPECT_EQ(texts[1], "If you have Porvex Setup open, please close this program before proceeding");

  // 1353 variables, one row for the four unregistered indexes, and the stamp.
  EXPECT_EQ(Open()->RecordCount(), 1355);
  // The stamp is kept as a row among the variables, with the date text as its unit. It is marked
  // not valid and given index -1, which sets it apart from the real variables.
  auto stamp = Row("22/01/2007  07:03:44", "0scanstamp");
  EXPECT_EQ(stamp->FieldByName("Valid").AsString(), "No");
  EXPECT_EQ(stamp->FieldByName("MemoryIndex").AsInteger(), -1);

  struct Case {
    const char* unit;
    const char* name;
    const char* dimensions;
    int dim1, dim2, fieldSize;
    const char* dataType;
    int memoryIndex;
  };
  // FieldSize is the size of one element, so fedcst with two Reals has 8, not 16. The last case
  // ties in with the row count: 1353 registered variables and four unregistered indexes bring
  // phytase to index 1357.
  const Case cases[] = {{"diet", "fedcst", "1", 2, 0, 8, "Real", 1},
                        {"diet", "aadiet", "2", 2, 18, 8, "Real", 21},
                        {"diet", "select", "S", 0, 0, 20, "AnsiString", 63},
                        {"econ", "wtclwt", "2", 3, 30, 8, "Real", 992},
                        {"reportingvariables", "rrnday", "S", 0, 0, 2, "SmallInt", 1160},
                        {"diet", "phytase", "1", 2, 0, 8, "Real", 1357}};
  for (const auto& c : cases) {
    auto t = Row(c.unit, c.name);
    EXPECT_EQ(t->FieldByName("Dimensions").AsString(), c.dimensions) << c.name;
    EXPECT_EQ(t->FieldByName("Dim1").AsInteger(), c.dim1) << c.name;
    EXPECT_EQ(t->FieldByName("Dim2").AsInteger(), c.dim2) << c.name;
    EXPECT_EQ(t->FieldByName("FieldSize").AsInteger(), c.fieldSize) << c.name;
    EXPECT_EQ(t->FieldByName("DataType").AsString(), c.dataType) << c.name;
    EXPECT_EQ(t->FieldByName("Valid").AsString(), "Yes") << c.name;
    EXPECT_EQ(t->FieldByName("MemoryIndex").AsInteger(), c.memoryIndex) << c.name;
  }
  // The length comes from the rewritten table. The size registered for this variable is 4, as the
  // refusal test shows.
  EXPECT_EQ(TextSize("select"), 20);
}

TEST_F(ModVarsTest, RefusingTheRewriteEndsTheBuildAndLeavesTheTable) {
  dialogs_.ExpectMessage(dialogs::mrNo);
  // These warnings follow the refused question: the build goes on to look up the text lengths and
  // finds an empty table, giving 1 + 44 messages in all.
  for (int i = 0; i < kTextVariables; ++i) dialogs_.ExpectMessage();
  EXPECT_FALSE(Build());
  EXPECT_EQ(Open()->RecordCount(), 0);
  // Every text variable is then missing from the table and keeps its registered size.
  const auto texts = dialogs_.MessageTexts();
  ASSERT_EQ(texts.size(), 1u + kTextVariables);
  const std::string first =
      "AddressTbl.IncludeFileToMemoryTable Variable diet:currentdiet cannot be found in "
      "modvar.db  It is possible you need to rebuild the pig model";
  // The comparison covers the start of the text; a part of the remainder is searched for
  // separately below.
  EXPECT_EQ(texts[1].substr(0, first.size()), first);
  EXPECT_NE(texts[1].find("dorvel.exe.It is also possible that you are running the model with an incompatible "
                          "setup files in the pxwreportsetup alias."),
            std::string::npos);
  EXPECT_EQ(dialogs_.Messages()[1].type, dialogs::mtWarning);
  EXPECT_EQ(TextSize("select"), 4);
}

TEST_F(ModVarsTest, AMatchingStampAsksNothingAndTextLengthsComeFromTheTable) {
  BuildAgreeing();
  // The table now differs from the 20 that the rewrite stored, so reading 40 after the next build
  // shows that the table was consulted.
  SetField("diet", "select", "FieldSize", int64_t{40});
  EXPECT_TRUE(Build());
  // Still the two messages of the first build; the second added none.
  EXPECT_EQ(dialogs_.MessageTexts().size(), 2u);
  EXPECT_EQ(TextSize("select"), 40);
  EXPECT_EQ(TextSize("currentdiet"), 20);
}

TEST_F(ModVarsTest, AStampThatDiffersOnlyInItsBlanksIsOutOfDate) {
  BuildAgreeing();
  // One blank instead of two between date and time. The stamp is compared as text, so the same
  // moment written differently counts as another stamp.
  SetField("22/01/2007  07:03:44", "0scanstamp", "SourceUnit", std::string("22/01/2007 07:03:44"));
  SetField("diet", "select", "FieldSize", int64_t{40});
  {
    // The inner block closes this table before the rewrite begins. The added row looks like a
    // valid variable, but its name is not in the catalogue.
    auto t = Open();
    t->Append();
    t->FieldByName("SourceUnit").SetAsString("econ");
    t->FieldByName("Name").SetAsString("oldvariable");
    t->FieldByName("Valid").SetAsString("Yes");
    t->FieldByName("MemoryIndex").SetAsInteger(77);
    t->Post();
  }
  BuildAgreeing();
  // Messages 0 and 1 belong to the first build, so 2 is the question of the second, quoting the
  // altered stamp.
  EXPECT_NE(dialogs_.MessageTexts()[2].find("is dated 22/01/2007 07:03:44\r\n"), std::string::npos);
  // A text length set in setup survives the rewrite; a variable that is gone is marked so.
  EXPECT_EQ(Row("diet", "select")->FieldByName("FieldSize").AsInteger(), 40);
  EXPECT_EQ(TextSize("select"), 40);
  auto old = Row("econ", "oldvariable");
  EXPECT_EQ(old->FieldByName("Valid").AsString(), "No");
  EXPECT_EQ(old->FieldByName("MemoryIndex").AsInteger(), -1);
  EXPECT_EQ(Row("22/01/2007  07:03:44", "0scanstamp")->FieldByName("Name").AsString(), "0scanstamp");
}

TEST_F(ModVarsTest, AMemoryIndexThatDiffersIsReportedAndTheLengthStillRead) {
  BuildAgreeing();
  // The catalogue has this variable at index 63, so 5 is a mismatch. The stamp is left alone,
  // which means no rewrite is offered that would put the index right.
  SetField("diet", "select", "MemoryIndex", int64_t{5});
  SetField("diet", "select", "FieldSize", int64_t{30});
  dialogs_.ExpectMessage();
  // A differing index gives a warning and does not fail the build.
  EXPECT_TRUE(Build());
  const std::string text = dialogs_.MessageTexts().back();
  const std::string head =
      "AddressTbl.readstringlengthsfrommodvartable Variable diet:selectIndex from prepar 63 "
      "differs from modvar field memoryindex =5 It is possible you need to rebuild";
  EXPECT_EQ(text.substr(0, head.size()), head);
  const std::string tail = "\n\r3) Compile model to incorporate new prepar file \n\r";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_NE(text.find("with incompatible setup files in the pxwreportsetup alias."), std::string::npos);
  EXPECT_EQ(TextSize("select"), 30);
}

// Lengths are found without regard to case, as a search without case finds them; a text variable
// that modvars.db lacks is reported and keeps its length.
TEST_F(ModVarsTest, TextLengthsAreFoundWithoutCaseAndAMissingOneIsReported) {
  BuildAgreeing();
  SetField("diet", "select", "FieldSize", int64_t{25});
  // The row is now under "DIET" while the catalogue registers the unit as "diet".
  SetField("diet", "select", "SourceUnit", std::string("DIET"));
  EXPECT_TRUE(Build());
  EXPECT_EQ(TextSize("select"), 25);
  // Renaming the row leaves no entry for diet:select, whatever the case, while the stamp still
  // matches.
  SetField("DIET", "select", "Name", std::string("selected"));
  dialogs_.ExpectMessage();
  EXPECT_TRUE(Build());
  // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
  // text begins with this.
  EXPECT_EQ(dialogs_.MessageTexts().back().rfind("AddressTbl.IncludeFileToMemoryTable Variable diet:select cannot be "
                                                 "found in modvar.db ",
                                                 0),
            0u)
      << dialogs_.MessageTexts().back();
}

}  // namespace
