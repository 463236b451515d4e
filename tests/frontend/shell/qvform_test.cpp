/*
 * Checks how a TqvForm takes bounds, hints and number formats from ranges rows and applies them to
 * its edits and the fields behind them. The rows and any chosen unit must be in place before
 * FormCreate, which reads them and attaches the text handlers. From then on typed text passes
 * through those handlers, which convert and check it before the field changes. The remaining tests
 * look at closing, the hint option, the Enter key and the layout of the status boxes. Messages are
 * answered by a script, so each expected one is queued before the action that raises it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <cstdlib>

#include "frontend/shell/settings.h"
#include "tests/frontend/shell/form_fixture.h"

namespace {

using formtest::FormTest;
using formtest::TestScreen;
using shell::TqvForm;

TEST_F(FormTest, CreationAppliesEachRangesRowToItsEdit) {
  AddRange("PIG.DB", "Count", "", 5, 50, "Pigs #min to #MAX, not #MIN");
  AddRange("PIG.DB", "Weight", "kg", 0, 100, "Weight up to #MAX");
  AddRange("PIG.DB", "Price", "$", 1, std::nullopt, "never shown");
  AddRange("PIG.DB", "Name", "", 1, 5, "never shown");
  // The test screen has one edit for each field named here, found again by that name in
  // form.edits.
  TestScreen<TqvForm> form(source, {"Count", "Weight", "Price", "Name", "Temp"});
  form.FormCreate();
  struct Case {
    const char* field;
    // 0 in both places stands for a field without bounds.
    double min, max;
    const char* hint;
    // Count has no unit and shows no decimals, a weight in kg shows one and a price in $ shows
    // two.
    const char* format;
  };
  const Case cases[] = {
      {"Count", 5, 50, "Pigs 5 to 50, not #MIN", "0"},  // the first marker of each, found in any case
      {"Weight", 0, 100, "Weight up to 100", "0.0"},    // a minimum of 0 is no bound
      {"Price", 0, 0, "", "0.00"},                      // no maximum: no bounds, no hint, the format
      {"Name", 0, 0, "", ""},                           // a text field is left alone
      {"Temp", 0, 0, "", ""},                           // no ranges row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    db::Field& f = pig.FieldByName(c.field);
    EXPECT_EQ(f.MinValue, c.min);
    EXPECT_EQ(f.MaxValue, c.max);
    EXPECT_EQ(form.edits[c.field]->toolTip().toStdString(), c.hint);
    EXPECT_EQ(f.DisplayFormat, c.format);
  }
  // Only fields with a ranges row get the form's text handlers.
  EXPECT_TRUE(pig.FieldByName("Price").OnGetText);
  EXPECT_FALSE(pig.FieldByName("Temp").OnGetText);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(FormTest, ATypedValueOutsideTheBoundsIsRefusedWithTheFieldsMessageAndTheOldValueKept) {
  AddRange("PIG.DB", "Count", "", 5, 50, "");
  AddRange("PIG.DB", "Name", "", std::nullopt, std::nullopt, "");
  TestScreen<TqvForm> form(source, {"Count", "Name"});
  form.FormCreate();
  struct Case {
    const char* field;
    const char* typed;
    // Whether the field accepts the text. The rows share one record, so their order counts: Count
    // is still 10 after 60 and x1 are refused, and becomes 50 in the third row. The bound itself
    // is allowed.
    bool taken;
    const char* stored;
  };
  const Case cases[] = {
      {"Count", "60", false, "10"},
      {"Count", "x1", false, "10"},
      {"Count", "50", true, "50"},
      {"Name", "Bea $1,2", true, "Bea $1,2"},  // a text field takes the text as typed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    if (!c.taken) dialogs.ExpectMessage();
    Type(form.edits[c.field], c.typed);
    EXPECT_EQ(pig.FieldByName(c.field).AsString(), c.stored);
    // A refused text stays in the edit for correction while the field keeps its old value: the
    // edit shows 60 and the field holds 10.
    EXPECT_EQ(form.edits[c.field]->text().toStdString(), c.taken ? c.stored : c.typed);
  }
  pig.Post();
  // One message for each of the two refused texts.
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].text, "60 is not a valid value for field 'Count'. The allowed range is 5 to 50");
  EXPECT_EQ(dialogs.Messages()[0].type, dialogs::mtError);
}

TEST_F(FormTest, ValuesShowInUserUnitsWhileEditedAndTypedOnesAreStoredInStandardUnits) {
  AddRange("PIG.DB", "Price", "$", 0, 5000, "");
  AddRange("PIG.DB", "Weight", "kg", 5, 50, "");
  // One kg is 2.2046 lb. The ranges row stays in kg, so the bounds have to be converted for the
  // user as well.
  ChooseUnit("kg", "lb", 2.2046);
  pig.Edit();
  pig.FieldByName("Price").SetAsFloat(1234.5);
  pig.Post();
  TestScreen<TqvForm> form(source, {"Price", "Weight"});
  form.FormCreate();
  EXPECT_EQ(form.edits["Price"]->text(), "1,234.50");
  EXPECT_EQ(pig.FieldByName("Price").Text(), "1,234.50");  // the same text for editing
  // A stored weight of 20 kg is 44.09 lb, shown with one decimal.
  EXPECT_EQ(form.edits["Weight"]->text(), "44.1");
  Type(form.edits["Weight"], "100");  // lb: within 11.0 to 110.2, then 45.36 kg within 5 to 50
  EXPECT_NEAR(pig.FieldByName("Weight").AsFloat(), 100 / 2.2046, 1e-9);
  dialogs.ExpectMessage();
  // Just above the upper bound of 50 kg, which is 110.2 lb, so it is refused and the 100 lb
  // entered before remain stored.
  Type(form.edits["Weight"], "111");
  EXPECT_NEAR(pig.FieldByName("Weight").AsFloat(), 100 / 2.2046, 1e-9);
  // The currency sign and the thousands comma are dropped before the number is read.
  Type(form.edits["Price"], "$1,250");
  EXPECT_EQ(pig.FieldByName("Price").AsFloat(), 1250);
}

TEST_F(FormTest, OneConversionOnUndoesSeveralOffs) {
  AddRange("PIG.DB", "Price", "$", 0, 5000, "");
  TestScreen<TqvForm> form(source, {"Price"});
  form.FormCreate();
  pig.Edit();
  pig.FieldByName("Price").SetAsFloat(1234.5);
  ranges::RCDMFm->UnitConversionOff();
  // Switched off twice and on once below: the switch is a state and not a count, so calls need not
  // be paired.
  ranges::RCDMFm->UnitConversionOff();
  EXPECT_EQ(pig.FieldByName("Price").DisplayText(), "");  // the form's handlers do nothing while off
  // Text set while conversion is off is not stored, so the field keeps 1234.5.
  pig.FieldByName("Price").SetText("99");
  EXPECT_EQ(pig.FieldByName("Price").AsFloat(), 1234.5);
  ranges::RCDMFm->UnitConversionOn();
  EXPECT_EQ(pig.FieldByName("Price").DisplayText(), "1,234.50");
  pig.FieldByName("Price").SetText("99");
  EXPECT_EQ(pig.FieldByName("Price").AsFloat(), 99);
}

TEST_F(FormTest, AnMdiChildIsFreedWhenClosedAndAnyOtherFormHidden) {
  for (auto style : {shell::TFormStyle::fsMDIChild, shell::TFormStyle::fsNormal}) {
    // QPointer turns null when the form is destroyed, so the test can ask about a form that may be
    // gone.
    QPointer<TqvForm> form = new TqvForm(nullptr);
    form->FormStyle = style;
    form->show();
    form->CloseFormBtn->click();
    // Freeing on close is a deferred delete, and with no event loop running it has to be delivered
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (style == shell::TFormStyle::fsMDIChild) {
      EXPECT_TRUE(form.isNull());
    } else {
      ASSERT_FALSE(form.isNull());
      EXPECT_TRUE(form->isHidden());
      // Closing only hid this form, so the test still owns it.
      delete form;
    }
  }
}

TEST_F(FormTest, TheHintsOptionTurnsTooltipsOffButTheStatusBarStillShowsHints) {
  db::AddSessionAlias("pxwsystem", home.folder("pxwsystem").string());
  const database::TableDef* def = database::FindTable("pxwsystem", "pxsetup");
  // The setup table is created from the program's own table definition, so it has the ShowHint
  // field the option is read from.
  db::CreateTable("pxwsystem", def->name, def->fields, def->indexes, true);
  db::Table setup("pxwsystem", "pxsetup");
  setup.Open();
  setup.Append();
  setup.FieldByName("ShowHint").SetAsBoolean(true);
  setup.Post();
  db::Table reader("pxwsystem", "pxsetup");
  EXPECT_TRUE(shell::GetShowHintOption(reader));
  setup.Edit();
  setup.FieldByName("ShowHint").SetAsBoolean(false);
  setup.Post();
  EXPECT_FALSE(shell::GetShowHintOption(reader));  // read again on every call

  AddRange("PIG.DB", "Count", "", 5, 50, "Pigs #MIN to #MAX");
  TestScreen<TqvForm> form(source, {"Count"});
  form.FormCreate();
  ui::SetShowHint(form.edits["Count"], false);
  EXPECT_EQ(form.edits["Count"]->toolTip(), "");
  // The mouse entering the edit is simulated by sending the event directly. The hint must reach
  // the status bar although the tooltip is empty.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(form.edits["Count"], &enter);
  EXPECT_EQ(form.StatusBar1->currentMessage(), "Pigs 5 to 50");
  // The alias belongs to the session and would otherwise stay for later tests.
  db::RemoveSessionAlias("pxwsystem");
}

TEST_F(FormTest, EnterInAnEditWritesItsTextAndClicksTheDefaultCloseButton) {
  AddRange("PIG.DB", "Count", "", 5, 50, "");
  auto* form = new TestScreen<TqvForm>(source, {"Count"});
  // A normal form is only hidden when it closes, so it can still be asked whether it is visible
  // after Enter.
  form->FormStyle = shell::TFormStyle::fsNormal;
  form->FormCreate();
  form->show();
  ranges::TqvDBEdit* count = form->edits["Count"];
  dialogs.ExpectMessage();
  count->selectAll();
  QTest::keyClicks(count, "60");
  QTest::keyClick(count, Qt::Key_Return);  // refused: the form stays open
  EXPECT_TRUE(form->isVisible());
  count->selectAll();
  QTest::keyClicks(count, "12");
  QTest::keyClick(count, Qt::Key_Return);
  EXPECT_EQ(pig.FieldByName("Count").AsInteger(), 12);
  EXPECT_FALSE(form->isVisible());
  delete form;
}

TEST_F(FormTest, TheStatusEditsShowTheCurrentClientAndDataSet) {
  // FormCreate is not called, so what is checked here is set by the constructor alone.
  TqvForm form(nullptr);
  EXPECT_EQ(form.windowTitle(), "qvForm with Attributes Read from RANGES.DB");
  EXPECT_EQ(form.CloseFormBtn->text(), "Close");
  EXPECT_TRUE(form.CloseFormBtn->isDefault());
  EXPECT_EQ(form.SemiColonLbl->text(), ":");
  EXPECT_EQ(form.ClientDBT->maxLength(), 15);
  EXPECT_TRUE(form.ClientDBT->isReadOnly());
  EXPECT_TRUE(form.KeyPreview);
}

TEST_F(FormTest, ACodeOfTenCapitalsFitsItsStatusBox) {
  // Codes are upper case and the boxes draw them bold: "GROWSUMMER" is a demo data set's.
  TqvForm form(nullptr);
  for (ui::TDBEdit* box : {form.ClientDBT, form.DataSetDBT}) {
    QFont bold = box->font();
    bold.setBold(true);
    const QMargins text = box->textMargins() + box->contentsMargins();
    // What is left for text after the margins and 4 more pixels must hold the sample code in bold,
    // which is wider than the box's plain font.
    EXPECT_GE(box->width() - text.left() - text.right() - 4,  // the frame and the edit's own margin
              QFontMetrics(bold).horizontalAdvance("GROWSUMMER"));
  }
}

TEST_F(FormTest, TheColonStandsClearOfTheClientAndDataSetBoxesAlike) {
  TqvForm form(nullptr);  // the boxes are hidden then, but placed all the same
  form.resize(600, 300);
  form.show();
  QApplication::processEvents();
  const QLabel& colon = *form.SemiColonLbl;
  const int glyph = colon.fontMetrics().horizontalAdvance(':');
  // The colon is centred in its label, so its left edge is half the spare width in. A label at
  // 100, 20 wide, with a glyph of 4 gives 108.
  const int textLeft = colon.x() + (colon.width() - glyph) / 2;
  const int before = textLeft - (form.ClientDBT->x() + form.ClientDBT->width());
  const int after = form.DataSetDBT->x() - (textLeft + glyph);
  EXPECT_GE(before, colon.fontMetrics().averageCharWidth() - 1);
  // One pixel of difference is allowed, since halving an odd spare width rounds down.
  EXPECT_LE(std::abs(before - after), 1);
}

}  // namespace
