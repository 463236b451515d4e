/*
 * Compares TqvFormUTVX with the TqvForm it can stand in for: how a number is written, what happens
 * to text handlers already on a field, and where the status controls sit. Both forms install
 * handlers on the fields of the fixture's shared table, so the tests clear these between forms.
 */
#include <gtest/gtest.h>

#include "frontend/datasets/qvformtvx.h"
#include "tests/frontend/shell/form_fixture.h"

namespace {

using datasets::TqvFormUTVX;
using formtest::FormTest;
using formtest::TestScreen;

TEST_F(FormTest, TheOptimiserFormWritesNoThousandsSeparatorsAndIgnoresTheConversionSwitch) {
  AddRange("PIG.DB", "Price", "$", 0, 50000, "");
  pig.Edit();
  pig.FieldByName("Price").SetAsFloat(12345.678);
  pig.Post();
  {
    // The inner block destroys this form before the next one is built on the same field.
    TestScreen<shell::TqvForm> form(source, {"Price"});
    form.FormCreate();
    EXPECT_EQ(form.edits["Price"]->text(), "12,345.68");
  }
  // The optimiser form keeps handlers it finds, so those left by the first form would bring the
  // comma back.
  pig.FieldByName("Price").OnGetText = nullptr;
  pig.FieldByName("Price").OnSetText = nullptr;
  TestScreen<TqvFormUTVX> form(source, {"Price"});
  form.FormCreate();
  EXPECT_EQ(form.edits["Price"]->text(), "12345.68");
  ranges::RCDMFm->UnitConversionOff();
  // The edit has to fetch its text again; flipping the switch alone is not relied on to redraw it.
  form.edits["Price"]->Reset();
  EXPECT_EQ(form.edits["Price"]->text(), "12345.678");  // the plain stored value
  Type(form.edits["Price"], "99");                      // and typed values are still stored
  EXPECT_EQ(pig.FieldByName("Price").AsFloat(), 99);
  // The switch is on a global object, so it is put back for later tests.
  ranges::RCDMFm->UnitConversionOn();
}

TEST_F(FormTest, TheOptimiserFormKeepsTextHandlersAFieldHasWhereTheOtherReplacesThem) {
  AddRange("PIG.DB", "Price", "$", 0, 50000, "");
  auto own = [](db::Field&, std::string& text, bool) { text = "own"; };
  for (bool optimiser : {true, false}) {
    SCOPED_TRACE(optimiser);
    pig.FieldByName("Price").OnGetText = own;
    std::unique_ptr<shell::TqvForm> form;
    if (optimiser)
      form = std::make_unique<TestScreen<TqvFormUTVX>>(source, std::initializer_list<const char*>{"Price"});
    else
      form = std::make_unique<TestScreen<shell::TqvForm>>(source, std::initializer_list<const char*>{"Price"});
    form->FormCreate();
    // One check for both turns: "own" must survive under the optimiser form and be replaced under
    // the other.
    EXPECT_EQ(pig.FieldByName("Price").DisplayText() == "own", optimiser);
    EXPECT_TRUE(pig.FieldByName("Price").OnSetText);  // none was there: installed by both
    // Cleared so that the second turn also starts without a set handler.
    pig.FieldByName("Price").OnSetText = nullptr;
  }
}

TEST_F(FormTest, TheOptimiserFormsStatusControlsSitAtTheBottomOfTheirPanel) {
  TqvFormUTVX form(nullptr);
  form.resize(600, 300);
  form.show();
  QWidget* panel = form.StatusPanel();
  EXPECT_EQ(form.CloseFormBtn->x(), panel->width() - form.CloseFormBtn->width() - 30);
  EXPECT_EQ(form.CloseFormBtn->y(), panel->height() - form.CloseFormBtn->height() - 5);
  EXPECT_EQ(form.DataSetDBT->y(), panel->height() - form.DataSetDBT->height() - 5);
}

}  // namespace
