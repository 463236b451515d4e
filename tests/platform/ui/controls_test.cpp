/*
 * Drives the data-bound controls by simulated keys, clicks and choices, and checks both what
 * reaches the dataset and what the controls show. The fixture supplies the dataset pig, the source
 * that links it to the controls, the genotype table, and dialogs that record messages. A typical
 * test binds a control by field name and source, acts on it, posts, and compares the stored text.
 * Moving pig must in turn refresh the controls bound to it. A message has to be announced with
 * ExpectMessage before the step that raises it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookup.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/dbrecordview.h"
#include "platform/ui/hints.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace ui;

TEST_F(UiTest, AnEditShowsTheDisplayTextAndWritesTypedTextThroughTheField) {
  TDBEdit edit;
  edit.SetDataField("Weight");
  edit.SetDataSource(&source);
  EXPECT_EQ(edit.text(), "20.00");  // the field's display format
  EXPECT_FALSE(edit.isReadOnly());

  struct Case {
    const char* typed;
    bool taken;
    const char* stored;
    const char* shown;
  };
  // The cases share one edit and one record, so their order matters. The two refused texts leave
  // the dataset in its edit state and the stored 20 untouched; only 35 is posted, and then shown
  // in the display format.
  const Case cases[] = {
      {"60", false, "20", "60"},  // refused by the field's bounds: the text stays to be corrected
      {"abc", false, "20", "abc"},
      {"35", true, "35", "35.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    if (!c.taken) dialogs.ExpectMessage();
    // Selecting everything makes the typed keys replace the old text, including the text a refused
    // case left behind.
    edit.selectAll();
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(pig.State(), db::dsEdit);  // the first keystroke began the edit
    QTest::keyClick(&edit, Qt::Key_Return);
    // A refused text stays marked as modified, since it has not reached the field.
    EXPECT_EQ(edit.Modified(), !c.taken);
    if (c.taken) pig.Post();
    EXPECT_EQ(Stored("Weight"), c.stored);
    EXPECT_EQ(edit.text().toStdString(), c.shown);
  }
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].type, dialogs::mtError);
  EXPECT_EQ(dialogs.Messages()[0].text, "60 is not a valid value for field 'Weight'. The allowed range is 5 to 50");
  EXPECT_TRUE(dialogs.Failures().empty());
}

TEST_F(UiTest, EscapePutsTheFieldsTextBackAndANewRecordIsShown) {
  TDBEdit edit;
  edit.SetDataField("Name");
  edit.SetDataSource(&source);
  // A bound edit starts with its cursor at 0, so without this step the x would land in front of
  // "Ann".
  edit.end(false);  // as a click after the text puts it
  QTest::keyClicks(&edit, "x");
  EXPECT_EQ(edit.text(), "Annx");
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_EQ(edit.text(), "Ann");
  // The test sets no length itself; the limit of 10 comes from the bound field.
  EXPECT_EQ(edit.maxLength(), 10);
  pig.Cancel();
  pig.Next();
  EXPECT_EQ(edit.text(), "Bea");
}

TEST_F(UiTest, AnEditShowsItsTextFromTheStartAndTypingKeepsTheCursor) {
  TDBEdit edit;
  edit.SetDataField("Name");
  edit.SetDataSource(&source);
  EXPECT_EQ(edit.cursorPosition(), 0);  // the field's length came after the text
  pig.Next();
  EXPECT_EQ(edit.cursorPosition(), 0);
  // Changing the limit on its own must leave the cursor at the start too.
  edit.SetMaxLength(8);
  EXPECT_EQ(edit.cursorPosition(), 0);
  edit.setFocus();
  // Typing writes to the field, and that must not send the cursor back to 0: an x typed at 3
  // leaves it at 4.
  edit.setCursorPosition(3);
  QTest::keyClicks(&edit, "x");
  EXPECT_EQ(edit.text(), "Beax");
  EXPECT_EQ(edit.cursorPosition(), 4);
  edit.Reset();

  TDBRecordView record;
  record.SetDataSource(&source);
  record.show();
  pig.First();
  QLineEdit* name = record.EditOf("Name");
  // The name edit is used through the pointer below, so the test has to stop here if the view made
  // none.
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Ann");
  EXPECT_EQ(name->cursorPosition(), 0);
}

TEST_F(UiTest, ReadOnlyEditsFieldsAndDatasetsTakeNoTyping) {
  struct Case {
    const char* what;
    bool editReadOnly, fieldReadOnly;
  };
  // Only one of the two flags is set in each case, to show that either is enough. The key is
  // dropped silently: no edit begins and no message appears.
  for (const Case& c : {Case{"edit", true, false}, Case{"field", false, true}}) {
    SCOPED_TRACE(c.what);
    pig.FieldByName("Name").ReadOnly = c.fieldReadOnly;
    TDBEdit edit;
    edit.SetDataField("Name");
    edit.SetDataSource(&source);
    edit.SetReadOnly(c.editReadOnly);
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), "Ann");
    EXPECT_EQ(pig.State(), db::dsBrowse);
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(UiTest, ChoiceControlsStoreTheirValues) {
  TDBCheckBox reproduce;
  reproduce.SetValues("Y", "N");
  reproduce.SetDataField("Reproduce");
  reproduce.SetDataSource(&source);
  TDBCheckBox treat;  // a logical field stores true and false
  treat.SetDataField("Treat");
  treat.SetDataSource(&source);
  TDBComboBox sex;
  // The first list is shown and the second stored, paired by position: "Female" stores "F". With
  // an empty second list, as for the mode below, the shown text itself is stored.
  sex.SetChoices({{"Male", "Female"}, {"M", "F"}});
  sex.SetDataField("PigSex");
  sex.SetDataSource(&source);
  TDBRadioGroup mode;
  mode.SetChoices({{"Chronic", "Acute"}, {}});
  mode.SetDataField("Mode");
  mode.SetDataSource(&source);
  TDBSpinEdit count;
  count.SetDataField("Count");
  count.SetDataSource(&source);
  TDBDateEdit born;
  born.SetDataField("Born");
  born.SetDataSource(&source);
  TDBMemo notes;
  notes.SetDataField("Notes");
  notes.SetDataSource(&source);

  EXPECT_FALSE(reproduce.isChecked());
  EXPECT_EQ(sex.currentText(), "Male");
  EXPECT_EQ(mode.ItemIndex(), 1);
  EXPECT_EQ(count.value(), 3);
  EXPECT_EQ(born.date(), QDate(2024, 3, 1));
  EXPECT_EQ(notes.toPlainText(), "first");

  reproduce.click();
  treat.click();
  sex.Choose(1);
  mode.Button(0)->click();
  count.stepUp();
  born.setDate(QDate(2024, 5, 2));
  notes.setPlainText("second");
  // The memo's text is handed to the field explicitly before Post; true means that it was taken.
  EXPECT_TRUE(notes.UpdateRecord());
  pig.Post();
  EXPECT_EQ(Stored("Reproduce"), "Y");
  EXPECT_EQ(Stored("Treat"), "True");
  EXPECT_EQ(Stored("PigSex"), "F");
  EXPECT_EQ(Stored("Mode"), "Chronic");
  EXPECT_EQ(Stored("Count"), "4");
  EXPECT_EQ(Stored("Born"), "02/05/2024");
  EXPECT_EQ(Stored("Notes"), "second");

  // The second record: a stored value matched without regard to case, an empty date shown blank.
  pig.Next();
  EXPECT_TRUE(reproduce.isChecked());
  EXPECT_EQ(sex.currentText(), "Female");
  EXPECT_EQ(mode.ItemIndex(), 0);
  // A date editor has to hold some date, so its minimum date stands for an empty field and is
  // displayed as blank.
  EXPECT_EQ(born.date(), born.minimumDate());
  EXPECT_EQ(born.text().trimmed(), "");
}

TEST_F(UiTest, ARefusedChoiceShowsTheErrorAndTheFieldsValueAgain) {
  // Raising from the field's validation refuses the value. The combo must catch the exception,
  // report its text and go back to "Male", which the field still holds.
  pig.FieldByName("PigSex").OnValidate = [](db::Field& f) {
    if (f.AsString() == "F") throw rtl::Exception("Only males in this pen");
  };
  TDBComboBox sex;
  sex.SetChoices({{"Male", "Female"}, {"M", "F"}});
  sex.SetDataField("PigSex");
  sex.SetDataSource(&source);
  dialogs.ExpectMessage();
  sex.Choose(1);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Only males in this pen"});
  EXPECT_EQ(sex.currentText(), "Male");
  EXPECT_EQ(pig.FieldByName("PigSex").AsString(), "M");
}

TEST_F(UiTest, ALookupComboListsTheRowsInColumnsAndStoresTheChosenKey) {
  struct Case {
    const char* bound;
  };
  for (const char* bound : {"GenotypeNum", "GenCode"}) {  // the key field itself, or the look-up field
    SCOPED_TRACE(bound);
    TDBLookupCombo combo;
    combo.SetDataField(bound);
    combo.SetDataSource(&source);
    // Bound to the key field, the combo must be told its table, key and columns. Bound to the
    // look-up field, Refill is enough to get the same three rows.
    if (std::string(bound) == "GenotypeNum")
      combo.SetLookup(&genotype, "GenotypeNum", {{"GenCode", "Code"}, {"Descrip", "Description"}});
    else
      combo.Refill();
    ASSERT_EQ(combo.RowCount(), 3);
    EXPECT_EQ(combo.currentText(), "LEAN");
    // Row 2 is the third genotype, whose key is 3, and that key is what gets stored, not the code
    // shown.
    combo.Choose(2);
    EXPECT_EQ(combo.currentText(), "SOW");
    pig.Post();
    EXPECT_EQ(Stored("GenotypeNum"), "3");
    EXPECT_EQ(pig.FieldByName("GenCode").AsString(), "SOW");
    // Puts key 1 back, so that the second pass also starts from "LEAN".
    pig.Edit();
    pig.FieldByName("GenotypeNum").SetAsInteger(1);
    pig.Post();
  }
}

TEST_F(UiTest, HintsShowAsTooltipsOnlyWhileShowHintIsOnAndInTheStatusBar) {
  QWidget form;
  auto* edit = new QLineEdit(&form);
  TStatusBar status(&form);
  // Watching the form covers its children as well, even the second edit, which is created later.
  status.Watch(&form);
  SetHint(edit, "Weight from 5 to 50");
  EXPECT_EQ(edit->toolTip(), "Weight from 5 to 50");
  // Turning tooltips off clears only the tooltip. The hint is kept, and the status bar still shows
  // it.
  SetShowHint(edit, false);
  EXPECT_EQ(edit->toolTip(), "");
  EXPECT_EQ(Hint(edit), "Weight from 5 to 50");
  // The events are sent directly, so the test does not depend on where the real mouse or focus is.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(edit, &enter);
  EXPECT_EQ(status.currentMessage(), "Weight from 5 to 50");
  // The focus moving on (by Tab) takes the hint with it, while the mouse stays where it was.
  auto* fat = new QLineEdit(&form);
  SetHint(fat, "Fat from 1 to 25");
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(fat, &focusIn);
  EXPECT_EQ(status.currentMessage(), "Fat from 1 to 25");
}

}  // namespace

TEST_F(UiTest, ANavigatorMadeBeforeItsWindowShowsTheStateOfItsDatasetWhenShown) {
  // The navigator is attached while the dataset is closed and hidden while it opens, so the
  // buttons are right only if showing it brings them up to date.
  pig.Close();
  QWidget window;
  ui::TDBNavigator navigator(&window);
  navigator.SetDataSource(&source);
  pig.Open();  // while nothing is shown
  pig.First();
  window.show();
  using N = ui::TDBNavigator;
  EXPECT_TRUE(navigator.ButtonOf(N::nbNext)->isEnabled());
  EXPECT_TRUE(navigator.ButtonOf(N::nbInsert)->isEnabled());
  // The dataset stands on its first row, so there is nothing before it.
  EXPECT_FALSE(navigator.ButtonOf(N::nbPrior)->isEnabled());
}

TEST_F(UiTest, ANavigatorsDeleteGivesUpARowBeingInserted) {
  QWidget window;
  ui::TDBNavigator navigator(&window);
  navigator.SetDataSource(&source);
  window.show();
  using N = ui::TDBNavigator;
  const int rows = pig.RecordCount();
  navigator.Click(N::nbInsert);
  ASSERT_EQ(pig.State(), db::dsInsert);
  EXPECT_TRUE(navigator.ButtonOf(N::nbDelete)->isEnabled());
  // The new row has not been posted, so deleting it means giving up the insert: the count stays as
  // it was and no stored row is lost.
  navigator.Click(N::nbDelete);
  EXPECT_EQ(pig.State(), db::dsBrowse);
  EXPECT_EQ(pig.RecordCount(), rows);
  EXPECT_FALSE(navigator.ButtonOf(N::nbCancel)->isEnabled());
}
