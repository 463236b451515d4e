// The front end's small routines: deleting a list's record, clearing tables, the field filter, key
// tests, number and text helpers, the nutrient name lists.

#include "frontend/shell/data/utils.h"
#include "frontend/shell/data/nutnames.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

using namespace shell;
using FT = db::FieldType;

void Names(db::MemTable& t, std::initializer_list<const char*> names) {
  t.SetStructure({db::Field("Name", FT::Alpha, 20)});
  t.Open();
  for (const char* n : names) t.AppendRecord({std::string(n)});
}

TEST(Utils, DeletingTheCurrentRecordOfAList) {
  struct Case {
    const char* name;
    std::vector<const char*> rows;
    bool confirm;
    dialogs::ModalResult answer;  // mrNone: no question
    int left;
    std::string shown;
  };
  const Case cases[] = {
      {"last record", {"a"}, true, dialogs::mrOk, 1, "You are not allowed to delete the last record !"},
      {"empty", {}, true, dialogs::mrOk, 0, "You are not allowed to delete the last record !"},
      {"yes", {"a", "b"}, true, dialogs::mrYes, 1, "Are you sure ?"},
      {"no", {"a", "b"}, true, dialogs::mrNo, 2, "Are you sure ?"},
      {"the caller asked", {"a", "b"}, false, dialogs::mrNone, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs::ScriptedDialogs script;
    dialogs::DialogServiceScope scope(script);
    db::MemTable t;
    Names(t, {});
    for (const char* r : c.rows) t.AppendRecord({std::string(r)});
    if (c.answer != dialogs::mrNone) script.ExpectMessage(c.answer);
    if (c.left == int(c.rows.size()))
      EXPECT_THROW(DeleteCurrentRecord(t, c.confirm), rtl::EAbort);
    else
      DeleteCurrentRecord(t, c.confirm);
    EXPECT_EQ(t.RecordCount(), c.left);
    EXPECT_EQ(script.MessageTexts(), c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    if (c.rows.size() <= 1) {
      EXPECT_EQ(script.Beeps(), 1);
    }
  }
}

TEST(Utils, ClearingTables) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  db::MemTable t;
  Names(t, {"a", "b", "c"});
  zaptable(t);
  EXPECT_EQ(t.RecordCount(), 0);
  DeleteAllRecords(nullptr);
  t.Close();
  script.ExpectMessage();
  script.ExpectMessage();
  zaptable(t);
  EXPECT_EQ(script.MessageTexts().size(), 2u);
  EXPECT_NE(script.MessageTexts()[0].find("not active"), std::string::npos);
  EXPECT_EQ(script.MessageTexts()[1].rfind("zaptable Error clearing ", 0), 0u);
}

TEST(Utils, FieldFilterHoldsWhateverTheValue) {
  db::MemTable t;
  Names(t, {"O'Brien", "x' or 'a'='a", "plain"});
  for (const char* value : {"O'Brien", "x' or 'a'='a", "plain"}) {
    SCOPED_TRACE(value);
    t.SetFilter(FieldEqualsFilter("Name", value));
    t.SetFiltered(true);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("Name").AsString(), value);
  }
  EXPECT_THROW(FieldEqualsFilter("Na]me", "x"), rtl::EConvertError);
}

TEST(Utils, KeyTestsAndTextHelpers) {
  struct Key {
    char key;
    bool edits;
  };
  for (const Key k : {Key{'a', true}, Key{' ', true}, Key{'\x08', true}, Key{'\x7f', true}, Key{'\x1b', false},
                      Key{'\xe9', false}, Key{'\r', false}}) {
    bool changed = false;
    KeyPressEdits(k.key, changed);
    EXPECT_EQ(changed, k.edits) << int(static_cast<unsigned char>(k.key));
  }
  bool changed = false;
  KeyDownDeletes(45, changed);
  EXPECT_FALSE(changed);
  KeyDownDeletes(46, changed);
  EXPECT_TRUE(changed);

  EXPECT_EQ(TrimTo8(std::string(" \0ABCDEFGHIJ \0", 15)), "ABCDEFGH");
  EXPECT_EQ(TrimBlanksAndNuls(std::string("\0 a b \0", 7)), "a b");
  EXPECT_DOUBLE_EQ(StrToFloatOrZero("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(StrToFloatOrZero("x"), 0);
  EXPECT_TRUE(SameTextStripped("  Grower\t", "GROWER"));
  EXPECT_FALSE(SameTextStripped("Grower", "Grower 2"));
  EXPECT_EQ(RealToShortStr(2, 3.14159), "3.14");
  EXPECT_EQ(IntToShortStr(-42), "-42");
  std::vector<double> items(RealArrayAppendLength(-1));
  EXPECT_EQ(items.size(), 1u);
  SetRealArrayItem(items, 0, 1.5);
  EXPECT_THROW(SetRealArrayItem(items, 1, 2), rtl::ERangeError);
  EXPECT_THROW(CheckedArrayIndex(int64_t(1) << 40), rtl::ERangeError);
  EXPECT_TRUE(HeapHasRoomFor(1));
  double t = -1;
  TimeOfDaySeconds(t);
  EXPECT_GE(t, 0);
  EXPECT_LT(t, 86400);
}

TEST(NutrientNames, ListsAndClasses) {
  EXPECT_EQ(NutrientListHigh(), 46);
  EXPECT_EQ(AvailabilityNutrientListHigh(), 40);
  const auto& model = ModelNutrientNames();
  EXPECT_EQ(model[0], "PROTEIN");
  EXPECT_EQ(model[7], "AV ALA");
  EXPECT_EQ(model[25], "AV NIT");
  EXPECT_EQ(model[26], "AV VAL:DE");
  EXPECT_EQ(model[37], "AV NIT:DE");
  EXPECT_EQ(model[46], "UNSATFAT");
  const auto& avail = AvailabilityNutrientNames();
  EXPECT_EQ(avail[1], "PROTEIN");
  EXPECT_EQ(avail[40], "PROTEIN");
  EXPECT_EQ(avail[22], "ALA");
  EXPECT_EQ(avail[39], "MET");
  struct Ratio {
    const char* name;
    int index;
  };
  for (const Ratio r : {Ratio{"AV ALA:DE", 1}, Ratio{"AV TYR:DE", 8}, Ratio{"AV LYS:DE", 15}, Ratio{"AV NIT:DE", 21},
                        Ratio{"av lys:de", 0}, Ratio{"AV LYS", 0}}) {
    EXPECT_EQ(AminoAcidRatioIndex(r.name), r.index) << r.name;
    EXPECT_EQ(IsAminoAcidRatio(r.name), r.index > 0) << r.name;
  }
  for (const char* n : {"APHOS", "SODIUM", "MAGNESIUM", "POTASSIUM", "PHYTASE"})
    EXPECT_TRUE(IsMineralOrPhytase(n)) << n;
  for (const char* n : {"CALCIUM", "phytase", "PHOS"}) EXPECT_FALSE(IsMineralOrPhytase(n)) << n;
}

}  // namespace
}  // namespace shelltest
