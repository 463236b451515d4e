/*
 * Checks editing inside the grid: cells written through the dataset's fields, the editors and
 * stored values of each column kind, locking, painting, multiple selection, footers and keys. The
 * fixture sets up a writable grid with six columns over the dataset pig. Some tests write through
 * the model, others take the grid's delegate and walk an editor through creating, loading and
 * storing, and others send real key events. Callbacks that read pig rely on the grid having moved
 * it to the record of the cell in question. Expected messages must be announced before the step
 * that causes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTest>

#include "platform/ui/dbgrid.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace ui;

// Gives each test a grid with one column of each kind: plain text, combo, check box, look-up and
// read-only. Column positions follow the order in which they are added, which the tests with fixed
// numbers depend on.
class GridEditTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    auto col = [](const char* field, const char* title, int width = 0) {
      TGridColumn c;
      c.field = field;
      c.title = title;
      c.width = width;
      return c;
    };
    TGridColumn name = col("Name", "Pig~Name", 12);
    TGridColumn weight = col("Weight", "Live~Weight~(kg)");
    TGridColumn sex = col("PigSex", "Sex");
    sex.editor = TColumnEditor::Combo;
    // Shown texts first, stored values second, paired by position.
    sex.choices = {{"Male", "Female"}, {"M", "F"}};
    TGridColumn reproduce = col("Reproduce", "Breeds");
    reproduce.editor = TColumnEditor::CheckBox;
    reproduce.checked = "Y";
    reproduce.unchecked = "N";
    TGridColumn genotype = col("GenCode", "Genotype");
    genotype.editor = TColumnEditor::Lookup;
    TGridColumn count = col("Count", "Count");
    count.readOnly = true;
    for (const auto& c : {name, weight, sex, reproduce, genotype, count}) grid.AddColumn(c);
    // The columns can only be edited once the grid itself is writable; Count stays locked through
    // its own flag.
    grid.SetReadOnly(false);
    grid.SetDataSource(&source);
    grid.resize(700, 300);
  }
  // Finds the cell by field name, so that tests using it do not depend on the column order.
  QModelIndex At(int row, const char* field) { return grid.model()->index(row, grid.ColumnOf(field)); }
  QAbstractItemDelegate* Delegate() { return grid.itemDelegate(); }
  TDBGrid grid;
};

TEST_F(GridEditTest, TitlesBreakAtTildesAndColumnsTakeTheirWidths) {
  EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Live\nWeight\n(kg)");
  // The column asks for 12 characters and gets 2 more as room around the text: 14 average widths.
  EXPECT_EQ(grid.columnWidth(0), 14 * grid.fontMetrics().averageCharWidth());
  // The weight title takes three lines, so the header must be taller than two lines of text.
  EXPECT_GT(grid.horizontalHeader()->sizeHint().height(), 2 * grid.fontMetrics().height());
}

TEST_F(GridEditTest, CellsAreWrittenThroughTheirFieldsAndReadOnlyColumnsRefuse) {
  struct Case {
    const char* field;
    QVariant value;
    bool editable;
    const char* stored;
    bool error;
  };
  // The cases run on the same record in this order, so each expected value builds on the earlier
  // ones: the refused 60 leaves the 42 written just before it, and the unknown "BOAR" leaves the 3
  // that "SOW" stored.
  const Case cases[] = {
      {"Weight", "42", true, "42", false},
      {"Weight", "60", true, "42", true},  // the field's bounds; the record keeps the user's edit
      {"Name", "Cleo", true, "Cleo", false},
      {"Count", "9", false, "3", false},
      {"GenCode", "SOW", true, "3", false},  // a look-up column stores the chosen row's key
      {"GenCode", "BOAR", true, "3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value.toString().toStdString());
    QModelIndex i = At(0, c.field);
    EXPECT_EQ(grid.CanEdit(i), c.editable);
    if (c.error) dialogs.ExpectMessage();
    if (c.editable) grid.model()->setData(i, c.value);
    // A refused value leaves the record in its edit state, so it is given up before the next case.
    if (c.error) pig.Cancel();
    // A look-up column has no stored text of its own, so the key behind it is checked instead.
    EXPECT_EQ(Stored(std::string(c.field) == "GenCode" ? "GenotypeNum" : c.field), c.stored);
  }
  EXPECT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].text, "60 is not a valid value for field 'Weight'. The allowed range is 5 to 50");
}

// What Qt warns of while fn runs.
QStringList QtWarnings(const std::function<void()>& fn) {
  // Static because Qt takes a plain function pointer as handler, and a lambda can only become one
  // if it captures nothing. It is cleared on each call, so warnings do not add up from case to
  // case.
  static QStringList seen;
  seen.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { seen << m; });
  fn();
  // Puts the earlier handler back, so that later messages go where they went before.
  qInstallMessageHandler(previous);
  return seen;
}

TEST_F(GridEditTest, AnEditorClosedByItsOwnPostLeavesTheViewQuiet) {
  grid.show();
  struct Case {
    const char* field;
    const char* stored;
  };
  for (const Case& c : {Case{"Name", "Cleo"}, Case{"GenCode", "3"}}) {
    SCOPED_TRACE(c.field);
    const QStringList warnings = QtWarnings([&] {
      const QModelIndex cell = At(0, c.field);
      grid.setCurrentIndex(cell);
      grid.edit(cell);
      // The open editor is a child of the viewport. The field is checked as well, because an
      // editable combo contains a line edit of its own that this search could find.
      if (auto* line = grid.viewport()->findChild<QLineEdit*>(); line && std::string(c.field) == "Name") {
        line->setText("Cleo");
        QTest::keyClick(line, Qt::Key_Return);
      } else if (auto* box = grid.viewport()->findChild<QComboBox*>()) {
        // The look-up line chosen is taken at once; each line stores its own row's key.
        ASSERT_GE(box->findText("SOW"), 0);
        box->setCurrentIndex(box->findText("SOW"));
        // Qt emits this signal only for a user's choice, not for setCurrentIndex, so it is sent by
        // hand.
        emit box->activated(box->currentIndex());
      }
      // Lets queued events run while the handler is still in place, so that late warnings are
      // caught too.
      QCoreApplication::processEvents();
    });
    EXPECT_EQ(Stored(std::string(c.field) == "GenCode" ? "GenotypeNum" : c.field), c.stored);
    EXPECT_TRUE(warnings.filter("does not belong").isEmpty()) << warnings.join("\n").toStdString();
  }
}

TEST_F(GridEditTest, ComboAndCheckBoxColumnsStoreTheirValues) {
  QStyleOptionViewItem option;
  QModelIndex sex = At(0, "PigSex");
  // The pointer owns the editor although the viewport is its parent. It is deleted when the test
  // ends, before the grid, and a deleted child leaves its parent's list, so it is not deleted
  // twice.
  std::unique_ptr<QWidget> editor(Delegate()->createEditor(grid.viewport(), option, sex));
  auto* box = qobject_cast<QComboBox*>(editor.get());
  ASSERT_NE(box, nullptr);
  Delegate()->setEditorData(box, sex);
  EXPECT_EQ(box->currentText(), "Male");
  // Changing the box alone stores nothing; setModelData carries the choice to the field, where
  // "Female" becomes "F".
  box->setCurrentIndex(1);
  Delegate()->setModelData(box, grid.model(), sex);
  EXPECT_EQ(Stored("PigSex"), "F");

  QModelIndex breeds = At(0, "Reproduce");
  // A check box column opens no editor widget. The mouse release goes straight to the delegate,
  // and each one flips the stored value: first "Y", then "N".
  EXPECT_EQ(Delegate()->createEditor(grid.viewport(), option, breeds), nullptr);
  QMouseEvent click(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  Delegate()->editorEvent(&click, grid.model(), option, breeds);
  EXPECT_EQ(Stored("Reproduce"), "Y");
  Delegate()->editorEvent(&click, grid.model(), option, breeds);
  EXPECT_EQ(Stored("Reproduce"), "N");
}

TEST_F(GridEditTest, ColumnsCanCapitaliseCommitAChoiceAtOnceAndBeLockedPerRecord) {
  TDBGrid other;
  TGridColumn name;
  name.field = "Name";
  name.upperCase = true;
  TGridColumn sex;
  sex.field = "PigSex";
  sex.editor = TColumnEditor::Combo;
  sex.choices = {{"Male", "Female"}, {"M", "F"}};
  sex.commitOnChoice = true;
  other.AddColumn(name);
  other.AddColumn(sex);
  other.SetReadOnly(false);
  other.SetDataSource(&source);
  // Bea's cells are locked by the caller, who reads the cell's record.
  other.OnCanEditCell = [&](const TCellInfo&) { return pig.FieldByName("Name").AsString() != "Bea"; };
  QAbstractItemDelegate* delegate = other.itemDelegate();
  QStyleOptionViewItem option;
  const QModelIndex ann = other.model()->index(0, 0), bea = other.model()->index(1, 0);
  EXPECT_TRUE(other.CanEdit(ann));
  EXPECT_FALSE(other.CanEdit(bea));
  EXPECT_EQ(delegate->createEditor(other.viewport(), option, bea), nullptr);

  std::unique_ptr<QWidget> edit(delegate->createEditor(other.viewport(), option, ann));
  auto* line = qobject_cast<QLineEdit*>(edit.get());
  ASSERT_NE(line, nullptr);
  // Small letters are typed on purpose: the column has to turn them into capitals as they arrive.
  QTest::keyClicks(line, "cleo");
  EXPECT_EQ(line->text(), "CLEO");

  std::unique_ptr<QWidget> editor(delegate->createEditor(other.viewport(), option, other.model()->index(0, 1)));
  auto* box = qobject_cast<QComboBox*>(editor.get());
  ASSERT_NE(box, nullptr);
  int commits = 0;
  // Counts only commits made for this box.
  QObject::connect(delegate, &QAbstractItemDelegate::commitData, [&](QWidget* w) { commits += w == box; });
  box->setCurrentIndex(1);
  // A choice must commit once, straight away, without waiting for the editor to lose focus or
  // close.
  emit box->activated(1);
  EXPECT_EQ(commits, 1);
}

TEST_F(GridEditTest, ATypableComboStoresAChosenItemsValueOrTheTextTyped) {
  TDBGrid other;
  TGridColumn name;
  name.field = "Name";
  name.editor = TColumnEditor::Combo;
  name.typable = true;
  name.upperCase = true;
  name.dropDownRows = 10;
  // The shown texts are longer than the stored ones, so the test can tell which of the two is
  // written.
  name.choices = {{"BEA  the second sow", "CLEO  the third"}, {"BEA", "CLEO"}};
  other.AddColumn(name);
  other.SetReadOnly(false);
  other.SetDataSource(&source);
  QAbstractItemDelegate* delegate = other.itemDelegate();
  const QModelIndex cell = other.model()->index(0, 0);
  std::unique_ptr<QWidget> editor(delegate->createEditor(other.viewport(), QStyleOptionViewItem(), cell));
  auto* box = qobject_cast<QComboBox*>(editor.get());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isEditable());
  EXPECT_EQ(box->maxVisibleItems(), 10);
  delegate->setEditorData(box, cell);
  // The capitals rule applies to typing only; a stored value is shown unchanged.
  EXPECT_EQ(box->currentText(), "Ann");  // not in the list: shown as stored
  // The box now shows "BEA  the second sow", but its paired value "BEA" is what gets stored.
  box->setCurrentIndex(0);
  delegate->setModelData(box, other.model(), cell);
  EXPECT_EQ(Stored("Name"), "BEA");
  box->clearEditText();
  QTest::keyClicks(box->lineEdit(), "dora");
  EXPECT_EQ(box->currentText(), "DORA");
  // "DORA" matches no item, so the text itself is stored.
  delegate->setModelData(box, other.model(), cell);
  EXPECT_EQ(Stored("Name"), "DORA");
}

TEST_F(GridEditTest, CellPaintingSeesTheRecordOfItsRow) {
  // A set, because every column of a row is painted and a cell may be painted more than once; only
  // the pairs of row and name matter.
  std::set<std::pair<int, std::string>> painted;
  grid.OnCalcCellColors = [&](const TCellInfo& cell, QColor& background, QColor&, QFont& font) {
    painted.insert({cell.row, pig.FieldByName("Name").AsString()});
    if (pig.FieldByName("Weight").AsFloat() > 25) background = Qt::yellow;
    // The field pointer is tested before use, so a cell without a field is not dereferenced.
    font.setBold(cell.field && cell.field->FieldName() == "Name");
  };
  grid.show();
  // Grabbing the viewport forces the painting to happen now, without waiting for the event loop.
  grid.viewport()->grab();
  EXPECT_EQ(painted, (std::set<std::pair<int, std::string>>{{0, "Ann"}, {1, "Bea"}}));
  // Painting visits the other rows' records and must then return to the one the user was on.
  // Record numbers start at 1, so this is grid row 0.
  EXPECT_EQ(pig.RecNo(), 1);
}

TEST_F(GridEditTest, MultiSelectKeepsBookmarksAndHonoursTheVeto) {
  grid.SetMultiSelect(true);
  std::vector<std::string> asked;
  grid.OnMultiSelectRecord = [&](bool selecting, bool& accept) {
    asked.push_back((selecting ? "+" : "-") + pig.FieldByName("Name").AsString());
    // Refuses only the selecting of Bea; deselecting is accepted for any row.
    accept = !(selecting && pig.FieldByName("Name").AsString() == "Bea");
  };
  auto toggle = [&](int row) {
    // Toggles through the selection model, as a user's Ctrl+click does.
    grid.selectionModel()->select(grid.model()->index(row, 0), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
  };
  toggle(0);
  toggle(1);  // refused
  ASSERT_EQ(grid.SelectedList().size(), 1u);
  // Grid rows count from 0 and BookmarkAt from 1, so row 0 is bookmark 1.
  EXPECT_EQ(grid.SelectedList()[0], pig.BookmarkAt(1));
  // The refused row must lose its highlight too, or the view and the bookmark list would disagree.
  EXPECT_FALSE(grid.selectionModel()->isRowSelected(1, {}));
  toggle(0);
  EXPECT_TRUE(grid.SelectedList().empty());
  // The refused request is listed as well: the callback is asked before anything is kept.
  EXPECT_EQ(asked, (std::vector<std::string>{"+Ann", "+Bea", "-Ann"}));
  pig.First();
  EXPECT_TRUE(grid.SelectRecord());
  // Rows that another dataset adds move nothing out of the selection.
  db::Table other("pxwdata", "pig");
  other.Open();
  other.AppendRecord({db::Null, "Cleo", 10.0});
  // The added row makes the grid read its rows again, and the selection has to come through that
  // unchanged.
  EXPECT_EQ(grid.SelectedList().size(), 1u);
  EXPECT_TRUE(grid.selectionModel()->isRowSelected(0, {}));
}

TEST_F(GridEditTest, SelectedRowsKeepTheOrderTheyWereSelectedIn) {
  grid.SetMultiSelect(true);
  for (int row : {1, 0})
    grid.selectionModel()->select(grid.model()->index(row, 0), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
  // The second row was selected first, so its bookmark leads the list; sorting by record would
  // give 1, 2.
  EXPECT_EQ(grid.SelectedList(), (std::vector<db::Bookmark>{pig.BookmarkAt(2), pig.BookmarkAt(1)}));
}

TEST_F(GridEditTest, FootersShowUnderTheirColumns) {
  grid.show();
  grid.SetColumnFooter(1, "50.00");
  EXPECT_EQ(grid.ColumnFooter(1), "50.00");
  // A column that was given no footer answers with an empty string.
  EXPECT_EQ(grid.ColumnFooter(5), "");
  QWidget* footer = nullptr;
  // The footer has no accessor, so it is searched for among the grid's direct children: a visible
  // plain QWidget that starts lower than the viewport. The viewport itself drops out, since it
  // cannot lie below its own top.
  for (QWidget* w : grid.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (QString(w->metaObject()->className()) == "QWidget" && w->isVisible() && w->y() > grid.viewport()->y())
      footer = w;
  ASSERT_NE(footer, nullptr);
  // In Qt, bottom() is the last row of pixels inside a rectangle. A viewport at y 40 with height
  // 200 ends at 239, so the footer starts at 240, with no gap or overlap.
  EXPECT_EQ(footer->y(), grid.viewport()->geometry().bottom() + 1);
}

}  // namespace

namespace {

TEST_F(GridEditTest, EnterOpensTheCellsEditorAndStaysInTheGrid) {
  QWidget form;
  // A key the grid leaves unhandled travels on to its parent, so the form is where an escaping
  // Enter would show up.
  grid.setParent(&form);
  bool reached = false;
  // Only takes note of key presses. Returning false lets each event go on as usual, so the
  // watching does not change what is tested.
  struct Catcher : QObject {
    bool* reached;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) *reached = true;
      return false;
    }
  } catcher;
  catcher.reached = &reached;
  form.installEventFilter(&catcher);
  form.show();
  grid.setCurrentIndex(At(0, "Name"));
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_NE(grid.viewport()->findChild<QLineEdit*>(), nullptr);  // the cell's editor
  EXPECT_FALSE(reached);
  // The grid is a member of the fixture, while a parent widget deletes its children. It must be
  // detached before the form goes out of scope, or it would be destroyed twice. The checks above
  // are EXPECTs, which do not leave the test early and skip this step.
  grid.setParent(nullptr);
}

}  // namespace

namespace {

TEST_F(GridEditTest, ARecordInsertedOrEditedOutsideTheGridIsNotPostedByIt) {
  grid.show();
  const int rows = pig.RecordCount();
  // The grid follows the dataset to the new row. That move must not make it post a record whose
  // editing was not begun in the grid, so the state has to remain dsInsert until the caller
  // decides.
  pig.Append();
  EXPECT_EQ(pig.State(), db::dsInsert);
  pig.FieldByName("Name").SetAsString("Added");
  pig.Cancel();
  EXPECT_EQ(pig.RecordCount(), rows) << "no empty record was posted";
  pig.First();
  // The same rule for an existing record: the edit stays open until the caller ends it.
  pig.Edit();
  EXPECT_EQ(pig.State(), db::dsEdit);
  pig.Cancel();
}

}  // namespace
