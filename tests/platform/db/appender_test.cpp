#include "platform/db/appender.h"

#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "platform/db/inuse.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"

namespace {

using db::FieldType;

class AppenderTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    db::CreateTable("pxwdata", "rows.db",
                    {{"simnum", FieldType::Long, 0, false},
                     {"recnum", FieldType::AutoInc, 0, false},
                     {"small", FieldType::Short, 0, false},
                     {"code", FieldType::Alpha, 4, false},
                     {"flag", FieldType::Logical, 0, false},
                     {"lwt", FieldType::Number, 0, false},
                     {"needed", FieldType::Number, 0, true}},
                    {db::Primary("simnum;recnum")}, true);
  }
};

// A row holds what a table dataset's setters and Post store; it is committed at once, and the
// table's open datasets see it.
TEST_F(AppenderTest, RowsAreStoredAsADatasetStoresThemAndOpenDatasetsSeeThem) {
  db::Table watcher("pxwdata", "rows");
  watcher.Open();
  db::TableAppender a("pxwdata", "ROWS.DB");
  const int simnum = a.FieldIndex("SIMNUM"), small = a.FieldIndex("small"), code = a.FieldIndex("code"),
            flag = a.FieldIndex("flag"), lwt = a.FieldIndex("lwt"), needed = a.FieldIndex("needed");
  for (int i = 1; i <= 2; ++i) {
    a.SetInteger(simnum, 7);
    a.SetValue(small, i == 1 ? db::Variant(2.5) : db::Variant(std::string("-3")));
    a.SetValue(code, std::string(i == 1 ? "GROWER" : ""));
    a.SetValue(flag, int64_t(5));
    a.SetValue(lwt, std::string("12.35"));
    a.SetValue(needed, 1.0);
    EXPECT_EQ(a.Append(), i);
  }
  EXPECT_EQ(watcher.RecordCount(), 2);
  watcher.First();
  EXPECT_EQ(watcher.FieldByName("recnum").AsInteger(), 1);
  EXPECT_EQ(watcher.FieldByName("small").AsInteger(), 2);  // half to even
  EXPECT_EQ(watcher.FieldByName("code").AsString(), "GROW");
  EXPECT_TRUE(watcher.FieldByName("flag").AsBoolean());
  EXPECT_EQ(watcher.FieldByName("lwt").AsFloat(), 12.35);
  watcher.Next();
  EXPECT_EQ(watcher.FieldByName("small").AsInteger(), -3);
  EXPECT_TRUE(watcher.FieldByName("code").IsNull());  // no empty text is kept
}

// A value its field cannot take is refused with the field's name; a required field left null, or an
// insert that fails, drops the row in hand, and the next row starts empty. While an appender lives
// its table is in use.
TEST_F(AppenderTest, RefusedValuesAndFailedRowsLeaveNothingBehind) {
  EXPECT_FALSE(db::TableInUse("pxwdata", "rows"));
  db::TableAppender a("pxwdata", "rows");
  EXPECT_TRUE(db::TableInUse("pxwdata", "rows"));  // as an open table is
  const int small = a.FieldIndex("small"), needed = a.FieldIndex("needed");
  try {
    a.SetInteger(small, 40000);
    FAIL();
  } catch (const rtl::ERangeError& e) {
    EXPECT_EQ(e.Message(), "40000 is not a valid value for field 'small'. The allowed range is -32768 to 32767");
  }
  EXPECT_THROW(a.SetValue(small, std::string("x")), rtl::EConvertError);
  a.SetInteger(small, 1);
  try {
    a.Append();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), db::errRequired);
  }
  a.SetValue(needed, 2.0);
  a.Append();
  db::Table t("pxwdata", "rows");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 1);
  EXPECT_TRUE(t.FieldByName("small").IsNull());
  EXPECT_THROW(db::TableAppender("pxwdata", "missing"), rtl::EDatabaseError);
  EXPECT_THROW(a.FieldIndex("nothere"), rtl::EDatabaseError);
}

}  // namespace
