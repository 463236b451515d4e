// The main data module over the demo collection: the client and data set restored and saved, the
// key-violation messages, and the unit-conversion patterns of its field rules.

#include <cmath>

#include "database/position.h"
#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "platform/rtl/files.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

using shell::TPORVEXDMFM;

std::string ParamClient() {
  db::Table param("feeddata", "param.db");
  param.Open();
  return param.FindKey({db::Variant(std::string("CLIENT"))}) ? param.FieldByName("ParameterData").AsString() : "<none>";
}

void SetParamClient(const std::string& code) {
  db::Table param("feeddata", "param.db");
  param.Open();
  // An empty code stands for "no CLIENT row": the row is removed if there is one, not blanked.
  if (code.empty()) {
    if (param.FindKey({db::Variant(std::string("CLIENT"))})) param.Delete();
    return;
  }
  database::SaveCurrentClient(code);
}

// A second client, so the restored client can differ from the first.
void AddClient(const std::string& code) {
  db::Table clients("feeddata", "client.db");
  clients.Open();
  clients.Append();
  clients.FieldByName("ClientCode").SetAsString(code);
  clients.Post();
}

// Runs on the bare collection because creating the module is itself what is tested, once per case.
TEST_F(CollectionTest, CreationRestoresTheRememberedClientAndDataSet) {
  struct Case {
    const char* name;
    std::string param;    // CLIENT row ("" none)
    std::string posFile;  // content; "-" no file
    std::string client;   // current client after creation
    int64_t dsnum;        // current data set
    int messages;         // the added-row notice
    std::string paramAfter;
  };
  AddClient("AAA");  // sorts first
  // A remembered data set that is gone falls back to DEMO's first one, as 99 gives the grower. A
  // client that is gone falls back to the first client without a word, while a missing CLIENT row
  // is added again with one notice. A dsnum of 0 means the data set is not checked.
  const Case cases[] = {
      {"remembered", "DEMO", "2\n", "DEMO", kDemoSow, 0, "DEMO"},
      {"no position file", "DEMO", "-", "DEMO", kDemoGrower, 0, "DEMO"},
      {"data set gone", "DEMO", "99\n", "DEMO", kDemoGrower, 0, "DEMO"},
      {"client gone", "NOBODY", "-", "AAA", 0, 0, "AAA"},
      {"no client row", "", "-", "AAA", 0, 1, "AAA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both remembered values are set afresh for each case, since the module of the case before
    // saved its own position when it was destroyed.
    SetParamClient(c.param);
    const std::string pos = database::PosFilePath();
    rtl::DeleteFile(pos);
    if (c.posFile != "-") rtl::SaveFileText(pos, c.posFile);
    const size_t before = script.Messages().size();
    for (int i = 0; i < c.messages; ++i) script.ExpectMessage();
    {
      // The block bounds the module's life: creation restores the position, and the closing brace
      // saves it.
      TPORVEXDMFM dm;
      EXPECT_EQ(dm.ClientTbl.FieldByName("ClientCode").AsString(), c.client);
      if (c.dsnum) {
        EXPECT_EQ(dm.PorvexDataSet.FieldByName("DSNum").AsInteger(), c.dsnum);
      }
      EXPECT_EQ(dm.PositionFilePath(), pos);
      EXPECT_EQ(ParamClient(), c.paramAfter);
      EXPECT_EQ(script.Messages().size() - before, size_t(c.messages));
      // Back to DEMO's sow for the save on the way out.
      ASSERT_TRUE(dm.ClientTbl.Locate("ClientCode", {db::Variant(std::string("DEMO"))}));
      ASSERT_TRUE(dm.PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoSow})}));
    }
    // The module is gone by now, so these read what its destruction wrote: the client in the
    // table, and the data set number with a line end in the file.
    EXPECT_EQ(ParamClient(), "DEMO");
    EXPECT_EQ(rtl::LoadFileText(pos), "2\n");
  }
  EXPECT_TRUE(script.Failures().empty());
}

// The handler turns the key violation into its own message and a silent EAbort. The row stays in
// insert state, so the user can correct the code without typing the rest again.
TEST_F(ModuleTest, DuplicateClientCodeIsToldAndTheRowStaysInInsert) {
  dm->ClientTbl.Insert();
  dm->ClientTbl.FieldByName("ClientCode").SetAsString("DEMO");
  script.ExpectMessage();
  EXPECT_THROW(dm->ClientTbl.Post(), rtl::EAbort);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Unable to save: Duplicate client code");
  EXPECT_EQ(script.Messages()[0].type, dialogs::mtError);
  EXPECT_TRUE(script.Messages()[0].beepBefore);
  EXPECT_EQ(dm->ClientTbl.State(), db::dsInsert);
  // Leaves the insert state before the count; the one row left is DEMO, so nothing of the
  // duplicate was stored.
  dm->ClientTbl.Cancel();
  EXPECT_EQ(Rows("feeddata", "client"), 1);
}

TEST_F(ModuleTest, AnotherEngineErrorPassesWithItsText) {
  // DATASET is required: the engine's own refusal reaches the caller with its words.
  dm->PorvexDataSet.Insert();
  std::string engineText;
  // The same post on a plain table without the module's handler yields the engine's own text, so
  // the expectation is not tied to a wording written here.
  try {
    db::Table raw("pxwdata", "dataset.db");
    raw.Open();
    raw.Insert();
    raw.Post();
  } catch (const rtl::EDatabaseError& e) {
    engineText = e.Message();
    EXPECT_EQ(e.ErrorCode(), db::errRequired);
  }
  ASSERT_FALSE(engineText.empty());
  try {
    dm->PorvexDataSet.Post();
    FAIL() << "posted";
  } catch (const rtl::EAbort&) {
    FAIL() << "taken for a key violation";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), engineText);
  }
  EXPECT_TRUE(script.Messages().empty());
  dm->PorvexDataSet.Cancel();
}

// Checks both directions: a listed table without a handler fails, and so does a handler on a table
// not listed. A table given the handler in the module has to be added to the list here.
TEST_F(ModuleTest, EveryListedTableHasTheHandlerAndNoOther) {
  for (db::Table* t : dm->ModuleTables()) {
    SCOPED_TRACE(t->Name);
    const std::string key = database::TableKey(t->TableName);
    const bool listed = key == "client" || key == "buyer" || key == "dataset" || key == "ghouse" || key == "gclimate" ||
                        key == "gfeed" || key == "alternativebuyers" || key == "diseasehistory" || key == "bfeed" ||
                        key == "bhouse" || key == "bclimate" || key == "genotype" || key == "climlist" ||
                        key == "disease" || key == "treatment" || key == "piggery";
    EXPECT_EQ(bool(t->OnPostError), listed);
  }
}

// The kg1 class shown in pounds.
void ShowKg1InPounds() {
  db::Table classes("pxwreportsetup", "baseunits.db");
  classes.Open();
  // An ASSERT ends this helper but not the test that called it, which would then go on in
  // kilograms.
  ASSERT_TRUE(classes.Locate("UnitClassName", {db::Variant(std::string("kg1"))}));
  classes.Edit();
  classes.FieldByName("UserUnits").SetAsString("lb");
  // Pounds to one kilogram: a stored value is multiplied by it for display and a typed one divided
  // by it.
  classes.FieldByName("AmountInStandardUnit").SetAsFloat(2.20462262185);
  classes.Post();
}

TEST_F(ModuleTest, TypingInUserUnits) {
  ShowKg1InPounds();
  db::Field& weight = dm->PigTbl.FieldByName("STRTWEIGHT");
  struct Case {
    const char* typed;
    bool conversionOff;
    double stored;  // NAN: refused, the old value kept
  };
  // The dollar sign and the comma are ignored. 1,250 lb becomes about 567 kg and is stored; 5,000
  // lb would be about 2,268 kg and is refused. With conversion off, 1,250 is stored as typed.
  const Case cases[] = {
      {"$1,250", false, 1250 / 2.20462262185},
      {"220.462262185", false, 100},
      {"5,000", false, NAN},  // above 1000 kg in pounds
      {"abc", false, NAN},
      {"$1,250", true, 1250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.conversionOff ? " off" : ""));
    // Looks up the range first, because the bounds read next are those of the field last found.
    ranges::RCDMFm->findfieldinfo("PIG.DB", "STRTWEIGHT");
    weight.MinValue = ranges::RCDMFm->rtMinValue();  // the bounds a screen gives the field, in pounds
    weight.MaxValue = ranges::RCDMFm->rtMaxValue();
    // Switched off after the bounds were read, so they are still the pound ones and 1250 lies
    // within them.
    if (c.conversionOff) ranges::RCDMFm->UnitConversionOff();
    dm->PigTbl.Edit();
    // A known old value, so that a refusal can be seen to leave the field alone.
    weight.SetAsFloat(40);
    if (std::isnan(c.stored)) {
      EXPECT_ANY_THROW(dm->SetTextInUserUnits(weight, c.typed, "PIG.DB", "STRTWEIGHT"));
      EXPECT_DOUBLE_EQ(weight.AsFloat(), 40);
    } else {
      dm->SetTextInUserUnits(weight, c.typed, "PIG.DB", "STRTWEIGHT");
      EXPECT_NEAR(weight.AsFloat(), c.stored, 1e-9);
    }
    EXPECT_DOUBLE_EQ(weight.MaxValue, ranges::RCDMFm->rtMaxValue());
    dm->PigTbl.Cancel();
    // The switch belongs to the shared ranges module, not to the field, so it is restored before
    // the next case.
    ranges::RCDMFm->UnitConversionOn();
  }
}

TEST_F(ModuleTest, ShownInUserUnitsOrAsStored) {
  ShowKg1InPounds();
  dm->PigTbl.Edit();
  db::Field& weight = dm->PigTbl.FieldByName("STRTWEIGHT");
  weight.SetAsFloat(100);
  // 100 kg is 220.46 lb, shown with the one decimal of the range's format.
  EXPECT_EQ(dm->TextInUserUnits(weight, "PIG.DB", "STRTWEIGHT"), "220.5");
  EXPECT_EQ(dm->TextInUserUnits(weight, "PIG.DB", "NoSuchRange"), "100");
  EXPECT_EQ(dm->TextInUserUnitsOr(weight, "STRTWEIGHT", "%6.1f"), "220.5");
  // Without a range the value is not converted, and the caller's format applies: %6.1f pads 100.0
  // to six characters.
  EXPECT_EQ(dm->TextInUserUnitsOr(weight, "NoSuchRange", "%6.1f"), " 100.0");
  weight.SetAsFloat(1234.5678);
  // Rounds to a whole number while conversion is on; with it off, further down, the stored digits
  // are shown in full.
  EXPECT_EQ(dm->RoundedText(weight), "1235");
  ranges::RCDMFm->UnitConversionOff();
  weight.SetAsFloat(100);
  EXPECT_EQ(dm->TextInUserUnits(weight, "PIG.DB", "STRTWEIGHT"), "100");
  weight.SetAsFloat(1234.5678);
  EXPECT_EQ(dm->RoundedText(weight), "1234.5678");
  ranges::RCDMFm->UnitConversionOn();
  dm->PigTbl.Cancel();

  std::string text;
  // With A the number is shown as it is; with W it is a weight and goes through kg1, 50 kg giving
  // 110.2 lb.
  dm->ShowChangeEnvAt("A", 56, text);
  EXPECT_EQ(text, "56");
  dm->ShowChangeEnvAt("W", 50, text);
  EXPECT_EQ(text, "110.2");  // kg1 in pounds
  ranges::RCDMFm->UnitConversionOff();
  dm->ShowChangeEnvAt("W", 50, text);
  EXPECT_EQ(text, "  50.0");
  ranges::RCDMFm->UnitConversionOn();
}

TEST_F(ModuleTest, RangesDataOfAField) {
  std::string format, hint;
  double amount = 0, maximum = 0, minimum = 0;
  const db::Field& weight = dm->PigTbl.FieldByName("STRTWEIGHT");
  ASSERT_TRUE(dm->GetDataFromRanges(weight, "STRTWEIGHT", format, hint, amount, maximum, minimum));
  EXPECT_DOUBLE_EQ(minimum, 0.1);
  EXPECT_DOUBLE_EQ(maximum, 1000);
  EXPECT_DOUBLE_EQ(amount, 1);
  EXPECT_EQ(hint, "Live weight of the pig at the start (0.1 to 1000)");
  EXPECT_EQ(format, "0.0");
  EXPECT_DOUBLE_EQ(dm->AmountInStandard(), 1);
  format = "kept";
  // An unknown range answers false and leaves the caller's format as it was.
  EXPECT_FALSE(dm->GetDataFromRanges(weight, "NoSuchRange", format, hint, amount, maximum, minimum));
  EXPECT_EQ(format, "kept");

  ShowKg1InPounds();
  // The range is looked up again because the factor read below is that of the last lookup, made
  // before the class changed.
  ranges::RCDMFm->findfieldinfo("PIG.DB", "STRTWEIGHT");
  EXPECT_NEAR(dm->AmountInStandard(), 2.20462262185, 1e-12);
  EXPECT_EQ(dm->UserUnits(), "lb");
  // A user unit the unit tables do not list.
  db::Table classes("pxwreportsetup", "baseunits.db");
  classes.Open();
  ASSERT_TRUE(classes.Locate("UnitClassName", {db::Variant(std::string("kg1"))}));
  classes.Edit();
  classes.FieldByName("UserUnits").SetAsString("stone");
  classes.Post();
  ranges::RCDMFm->findfieldinfo("PIG.DB", "STRTWEIGHT");
  // The row still holds 2.2046 as its amount, but an unlisted unit makes the factor 1.
  EXPECT_DOUBLE_EQ(dm->AmountInStandard(), 1);
}

}  // namespace
}  // namespace shelltest
