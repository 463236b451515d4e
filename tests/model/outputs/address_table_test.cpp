/*
 * Exercises the table that ties variable names and units to memory, so that values can be found
 * and read by name and index. Register fills a row at an index the caller chooses; select and the
 * FindVariable calls move the current row, on which the index checks and Address then work. Lookup
 * hands back a descriptor and leaves the current row where it was. Messages go to a scripted
 * dialog service, and a test announces each one with ExpectMessage before the call that raises it.
 */
#include "model/outputs/address_table.h"

#include <gtest/gtest.h>

#include <string>

#include "model/core/arr.h"
#include "platform/dialogs/scripted.h"

namespace {

using sidra::AddressTable;

class AddressTableTest : public ::testing::Test {
protected:
  dialogs::ScriptedDialogs dialogs_;
  // Members are built in this order and destroyed in reverse, so the scripted service is in place
  // before the table is made and outlives the scope that refers to it.
  dialogs::DialogServiceScope scope_{dialogs_};
  AddressTable table_;
};

TEST_F(AddressTableTest, RegisterStoresLowerCaseAndMakesTheRowCurrent) {
  double x = 0;
  table_.Register(7, "LWT", sidra::mvReal, 8, 0, 0, 'S', &x, "BComp");
  // The count is the highest index in use, not the number of registrations: one variable at index
  // 7 makes it 7.
  EXPECT_EQ(table_.count(), 7);
  EXPECT_EQ(table_.CurrentIndex(), 7);
  EXPECT_EQ(table_.Name(), "lwt");
  EXPECT_EQ(table_.SourceUnit(), "bcomp");
  EXPECT_EQ(table_.DataTypeText(), "Real");
  table_.select(3);  // never registered, but within 1..count
  EXPECT_EQ(table_.CurrentIndex(), 3);
  EXPECT_EQ(table_.Name(), "");
}

// A look-up gives the variable as a value and leaves the current variable (and the user) alone.
TEST_F(AddressTableTest, LookupGivesADescriptorAndLeavesTheCurrentVariable) {
  sidra::Arr2<double, 3, 4> grid;
  double x = 0;
  // The dimensions are passed second one first: 4, 3 here describes 3 rows of 4, which the
  // descriptor returns as dim1 3 and dim2 4.
  table_.Register(5, "Grid", sidra::mvReal, 8, 4, 3, '2', grid.data(), "Econ", {}, "$/kg", "a grid");
  table_.Register(6, "grid", sidra::mvReal, 8, 0, 0, 'S', &x, "other");
  table_.select(6);

  // Rows 5 and 6 share a name and row 6 is current, so only the unit can lead to row 5. Case does
  // not matter in either argument.
  const sidra::TVariableDescriptor* v = table_.Lookup("GRID", "econ");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->index, 5);
  EXPECT_EQ(v->name, "grid");
  EXPECT_EQ(v->sourceUnit, "econ");
  EXPECT_EQ(v->unitClass, "$/kg");
  EXPECT_EQ(v->description, "a grid");
  EXPECT_EQ(v->layout, '2');
  EXPECT_EQ(v->dim1, 3);
  EXPECT_EQ(v->dim2, 4);
  EXPECT_EQ(v->ElementAddress(3, 4), &grid(3, 4));
  EXPECT_EQ(v->ElementAddress(4, 1), nullptr);
  std::string message;
  EXPECT_FALSE(v->CheckIndices(1, 5, message));
  EXPECT_EQ(message, "Index2 5 above upper bound of 4");

  // By name alone the lowest row wins, even though row 6 has the same name and is the current one.
  EXPECT_EQ(table_.LookupByName("grid")->index, 5);
  EXPECT_EQ(table_.Lookup("grid", "nowhere"), nullptr);
  EXPECT_EQ(table_.Variable(3)->name, "");  // never registered, within 1..count
  EXPECT_EQ(table_.Variable(7), nullptr);
  EXPECT_EQ(table_.CurrentIndex(), 6);
  EXPECT_EQ(table_.CurrentVariable()->sourceUnit, "other");
  EXPECT_TRUE(dialogs_.MessageTexts().empty());
}

TEST_F(AddressTableTest, RegistersFarBeyondTheFirstSlots) {
  int v = 0;
  table_.Register(2100, "a", sidra::mvInteger, 4, 0, 0, 'S', &v, "u");
  // The jump from 2100 to 9000 leaves thousands of unregistered rows, which the search has to pass
  // over to reach its match.
  table_.Register(9000, "b", sidra::mvInteger, 4, 0, 0, 'S', &v, "u");
  EXPECT_EQ(table_.count(), 9000);
  ASSERT_TRUE(table_.FindVariableByName("a"));
  EXPECT_EQ(table_.CurrentIndex(), 2100);
  ASSERT_TRUE(table_.FindVariable("B", "U"));
  EXPECT_EQ(table_.CurrentIndex(), 9000);
}

TEST_F(AddressTableTest, FindVariableNotesSameNamesOfOtherUnitsMetBeforeTheMatch) {
  double a = 0, b = 0, c = 0;
  table_.Register(1, "lwt", sidra::mvReal, 8, 0, 0, 'S', &a, "alpha");
  table_.Register(2, "lwt", sidra::mvReal, 8, 0, 0, 'S', &b, "beta");
  table_.Register(3, "lwt", sidra::mvReal, 8, 0, 0, 'S', &c, "gamma");
  dialogs_.ExpectMessage();
  dialogs_.ExpectMessage();
  // The search runs in row order and reports each row of the same name it meets before the wanted
  // unit: rows 1 and 2 here, thus two expected messages. It stops at the match, so rows after it
  // are never mentioned.
  ASSERT_TRUE(table_.FindVariable("LWT", "Gamma"));
  EXPECT_EQ(table_.CurrentIndex(), 3);
  const std::string tail = " This in NOT an error but recommend renaming one variable to avoid possible confusion";
  ASSERT_EQ(dialogs_.MessageTexts().size(), 2u);
  EXPECT_EQ(dialogs_.MessageTexts()[0],
            "AddressTable.FindVariable duplicate variables alpha.lwt has same name as gamma.lwt" + tail);
  EXPECT_EQ(dialogs_.MessageTexts()[1],
            "AddressTable.FindVariable duplicate variables beta.lwt has same name as gamma.lwt" + tail);

  ASSERT_TRUE(table_.FindVariable("lwt", "alpha"));  // the first row: nothing met on the way
  EXPECT_EQ(table_.CurrentIndex(), 1);
  EXPECT_EQ(dialogs_.MessageTexts().size(), 2u);
}

TEST_F(AddressTableTest, FindVariableThatIsMissingClearsTheCurrentRow) {
  EXPECT_FALSE(table_.FindVariable("lwt", "bcomp"));  // empty table
  EXPECT_EQ(table_.CurrentIndex(), -1);
  double a = 0;
  // Registering makes row 1 current, so the -1 checked next shows that the failed search cleared
  // it.
  table_.Register(1, "lwt", sidra::mvReal, 8, 0, 0, 'S', &a, "bcomp");
  EXPECT_FALSE(table_.FindVariable("p2", "bcomp"));
  EXPECT_EQ(table_.CurrentIndex(), -1);
  EXPECT_FALSE(table_.FindVariableByName("p2"));
  EXPECT_EQ(table_.CurrentIndex(), -1);
  EXPECT_EQ(table_.Name(), "");
}

TEST_F(AddressTableTest, SelectOutsideTheRowsSaysSoAndKeepsTheCurrentRow) {
  double a = 0;
  table_.Register(2, "lwt", sidra::mvReal, 8, 0, 0, 'S', &a, "bcomp");
  // The values lie just outside the valid rows 1 to 2, plus a negative one. Unlike a failed
  // search, a refused select keeps the current row.
  for (int index : {0, 3, -1}) {
    dialogs_.ExpectMessage();
    table_.select(index);
    EXPECT_EQ(table_.CurrentIndex(), 2);
    EXPECT_EQ(dialogs_.MessageTexts().back(),
              "addresstbl.select memoryindex invalid at " + std::to_string(index) + "count=2");
  }
}

TEST_F(AddressTableTest, NothingSelectedFailsTheChecksAndGivesNoAddress) {
  std::string message;
  dialogs_.ExpectMessage();
  EXPECT_FALSE(table_.selected());
  dialogs_.ExpectMessage();
  EXPECT_FALSE(table_.CheckIndices(1, 1, message));
  dialogs_.ExpectMessage();
  EXPECT_EQ(table_.Address(1, 1), nullptr);
  // All three calls give the same text, because the index check and the address both fail on the
  // missing selection before any index is looked at.
  for (const auto& text : dialogs_.MessageTexts())
    EXPECT_EQ(text, "selected : error no var is current or out of range");
}

TEST_F(AddressTableTest, CheckIndicesNamesTheLastFailingTest) {
  sidra::Arr2<double, 2, 18> a;
  double s = 0;
  table_.Register(1, "scal", sidra::mvReal, 8, 0, 0, 'S', &s, "u");
  table_.Register(2, "one", sidra::mvReal, 8, 0, 2, '1', a.data(), "u");
  table_.Register(3, "two", sidra::mvReal, 8, 18, 2, '2', a.data(), "u");
  struct Case {
    int index, i1, i2;
    bool ok;
    const char* message;
  };
  // A scalar ignores both indices and a one-dimensional variable ignores the second. With 3, 0 on
  // the 2 x 18 variable both indices are wrong, and only the message on Index2 remains, since a
  // later failing test replaces the text of an earlier one.
  const Case cases[] = {
      {1, -5, 99, true, ""},
      {2, 1, 99, true, ""},
      {2, 2, 0, true, ""},
      {2, 0, 1, false, "Index1 0 below lower bound of 1"},
      {2, 3, 1, false, "Index1 3 above upper bound of 2"},
      {3, 2, 18, true, ""},
      {3, 0, 5, false, "Index1 0 below lower bound of 1"},
      {3, 1, 19, false, "Index2 19 above upper bound of 18"},
      {3, 3, 0, false, "Index2 0 below lower bound of 1"},
      {3, 1, -1, false, "Index2 -1 below lower bound of 1"},
  };
  for (const auto& c : cases) {
    table_.select(c.index);
    std::string message;
    EXPECT_EQ(table_.CheckIndices(c.i1, c.i2, message), c.ok) << c.index << " " << c.i1 << "," << c.i2;
    EXPECT_EQ(message, c.message) << c.index << " " << c.i1 << "," << c.i2;
  }
}

TEST_F(AddressTableTest, CheckRequestIndicesTellsWhereToCorrect) {
  sidra::Arr2<double, 2, 18> a;
  table_.Register(1, "one", sidra::mvReal, 8, 0, 2, '1', a.data(), "Diet");
  table_.Register(2, "two", sidra::mvReal, 8, 18, 2, '2', a.data(), "diet");
  table_.select(1);
  // The second index of 0 does no harm, as the variable has one dimension. A failure here goes to
  // the user as a dialog, whereas CheckIndices only hands its text back.
  EXPECT_TRUE(table_.CheckRequestIndices(2, 0));
  dialogs_.ExpectMessage();
  EXPECT_FALSE(table_.CheckRequestIndices(3, 0));
  table_.select(2);
  dialogs_.ExpectMessage();
  EXPECT_FALSE(table_.CheckRequestIndices(1, 19));
  const std::string tail = "\r\n Please correct in Report Setup, User Variables List. (table:Columns.db)";
  ASSERT_EQ(dialogs_.MessageTexts().size(), 2u);
  EXPECT_EQ(dialogs_.MessageTexts()[0],
            "AddressTbl.CheckRequestIndices: Range error diet:one  structype=1 dim "
            "array Index1 3 above upper bound of 2" +
                tail);
  EXPECT_EQ(dialogs_.MessageTexts()[1],
            "AddressTbl.CheckRequestIndices: Range error diet:two  structype=2 dim "
            "array Index2 19 above upper bound of 18" +
                tail);
}

// The pair in braces gives the steps in elements for the first and second index; without it the
// second dimension is the row length, so (2, 18) is 1 x 18 + 17 = 35. Steps {1, 61} put (61, 5) at
// 60 + 4 x 61 = 304, the same place as swapped(5, 61).
TEST_F(AddressTableTest, AddressesElementsRowMajorUnlessTheMemberSaysOtherwise) {
  sidra::Arr2<double, 2, 18> direct;    // catalogue order
  sidra::Arr2<double, 3, 50> wide;      // registered 3 x 30
  sidra::Arr2<double, 20, 61> swapped;  // registered 61 x 20, the other index first
  table_.Register(1, "direct", sidra::mvReal, 8, 18, 2, '2', direct.data(), "u");
  table_.Register(2, "wide", sidra::mvReal, 8, 30, 3, '2', wide.data(), "u", {50, 1});
  table_.Register(3, "swapped", sidra::mvReal, 8, 20, 61, '2', swapped.data(), "u", {1, 61});
  direct(2, 18) = 1;
  wide(3, 30) = 2;
  swapped(5, 61) = 3;
  table_.select(1);
  EXPECT_EQ(table_.Address(2, 18), direct.data() + 35);
  EXPECT_EQ(AddressTable::ReadReal(table_.Address(2, 18)), 1);
  table_.select(2);
  EXPECT_EQ(AddressTable::ReadReal(table_.Address(3, 30)), 2);
  // The row in memory has 50 elements, but the registered bound of 30 decides, so index 31 gets no
  // address.
  EXPECT_EQ(table_.Address(3, 31), nullptr);
  table_.select(3);
  EXPECT_EQ(AddressTable::ReadReal(table_.Address(61, 5)), 3);
}

TEST_F(AddressTableTest, ElementSizesAndTypeTexts) {
  struct Case {
    int type, size;
    const char* text;
  };
  const Case cases[] = {{0, 8, "Real"}, {1, 4, "Integer"}, {2, 4, "AnsiString"}, {3, 1, "Boolean"},
                        {4, 1, "Byte"}, {5, 1, "Char"},    {6, 2, "SmallInt"}};
  for (const auto& c : cases) {
    EXPECT_EQ(AddressTable::getmemsize(c.type), c.size) << c.type;
    EXPECT_EQ(AddressTable::DataTypeText(c.type), c.text) << c.type;
  }
  dialogs_.ExpectMessage();
  // Type 7 is the first one past the known types: it is reported and still gets a usable size of
  // 1.
  EXPECT_EQ(AddressTable::getmemsize(7), 1);
  EXPECT_EQ(dialogs_.MessageTexts().back(), "addresstable.getmemsize unknown datatype at 7");
}

}  // namespace
