/*
 * Fills an address table with the model's whole variable catalogue, pointing into a fresh
 * TModelVar, and checks it both in full and by samples. Selecting a number or finding a name makes
 * one entry current, and Name, Layout, Dim1, Dim2 and Address then answer for that entry, so a
 * lookup has to come before them. Values are written straight into the record and read back
 * through the table's addresses, which shows that a name and its indices lead to the right member.
 */
#include "model/outputs/registrations.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/core/modelvar.h"
#include "model/outputs/address_table.h"
#include "platform/dialogs/scripted.h"

namespace {

using sidra::AddressTable;
using sidra::TModelVar;

// The constructor body runs after all members are initialised, so the record, the table and the
// dialog scope declared below it are ready when registration starts.
class RegistrationsTest : public ::testing::Test {
protected:
  RegistrationsTest() { sidra::RegisterModelVariables(table_, *mv_); }

  // The element (i1, i2) of a variable found by name.
  const void* At(const std::string& name, int i1 = 0, int i2 = 0) {
    // EXPECT_TRUE is used because GoogleTest's ASSERT macros can't stand in a function that
    // returns a value. An unknown name is therefore recorded as a failure and the helper still
    // goes on to Address.
    EXPECT_TRUE(table_.FindVariableByName(name)) << name;
    return table_.Address(i1, i2);
  }

  dialogs::ScriptedDialogs dialogs_;  // any message box fails the test
  // Takes a reference to dialogs_, so it must be declared after it. Members are destroyed in
  // reverse order, which ends the scope before the dialogs go.
  dialogs::DialogServiceScope scope_{dialogs_};
  // Registration stores addresses inside this record, so it must live as long as table_ is used.
  std::unique_ptr<TModelVar> mv_ = std::make_unique<TModelVar>();
  AddressTable table_;
};

TEST_F(RegistrationsTest, RegistersEveryVariableOnceUnderItsIndex) {
  EXPECT_EQ(table_.count(), 1357);
  std::set<int> empty;
  std::set<std::string> names;
  std::map<char, int> layouts;
  std::map<int, int> types;
  // Entries are numbered from 1, so the loop runs up to and including count().
  for (int i = 1; i <= table_.count(); ++i) {
    table_.select(i);
    if (table_.Name().empty()) {
      // A number without a name is a gap in the catalogue. It is noted here and kept out of the
      // tallies below.
      empty.insert(i);
      continue;
    }
    const std::string name = table_.Name();
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_LE(name.size(), 20u) << name;
    ++layouts[table_.Layout()];
    ++types[table_.DataType()];
    EXPECT_EQ(table_.Size(), AddressTable::getmemsize(table_.DataType())) << name;
    if (table_.Layout() == 'S') {
      EXPECT_EQ(table_.Dim1(), 0) << name;
    }
    if (table_.Layout() != '2') {
      EXPECT_EQ(table_.Dim2(), 0) << name;
    }
  }
  // The totals must agree: 1357 numbers less 4 gaps leave 1353 names, and the layouts (821 + 509 +
  // 23) and the data types each add up to 1353 too. A newly registered variable changes all of
  // these.
  EXPECT_EQ(names.size(), 1353u);
  EXPECT_EQ(empty, (std::set<int>{167, 979, 1216, 1217}));
  EXPECT_EQ(layouts, (std::map<char, int>{{'S', 821}, {'1', 509}, {'2', 23}}));
  EXPECT_EQ(types, (std::map<int, int>{{sidra::mvReal, 1147},
                                       {sidra::mvInteger, 98},
                                       {sidra::mvText, 44},
                                       {sidra::mvBoolean, 17},
                                       {sidra::mvByte, 4},
                                       {sidra::mvChar, 22},
                                       {sidra::mvSmallInt, 21}}));
}

TEST_F(RegistrationsTest, EveryRegisteredElementLiesInsideTheRecord) {
  const char* begin = reinterpret_cast<const char*>(mv_.get());
  const char* end = begin + sizeof(TModelVar);
  for (int i = 1; i <= table_.count(); ++i) {
    table_.select(i);
    if (table_.Name().empty()) continue;
    // A dimension that the layout lacks counts as 1, so the same corner list serves scalars,
    // vectors and matrices.
    const int d1 = table_.Layout() == 'S' ? 1 : table_.Dim1();
    const int d2 = table_.Layout() == '2' ? table_.Dim2() : 1;
    // Probes the four corners. A 3 by 30 matrix gives (1,1), (3,30), (3,1) and (1,30), while a
    // vector of 60 gives (1,1) and (60,1), each twice.
    for (const auto& [i1, i2] : {std::pair{1, 1}, std::pair{d1, d2}, std::pair{d1, 1}, std::pair{1, d2}}) {
      const char* p = static_cast<const char*>(table_.Address(i1, i2));
      ASSERT_NE(p, nullptr) << table_.Name();
      EXPECT_TRUE(p >= begin && p < end) << table_.Name() << " " << i1 << "," << i2;
    }
  }
}

TEST_F(RegistrationsTest, FindsEveryVariableInItsUnitWithoutDuplicateNotes) {
  std::map<std::string, std::string> units;
  for (int i = 1; i <= table_.count(); ++i) {
    table_.select(i);
    if (!table_.Name().empty()) units[table_.Name()] = table_.SourceUnit();
  }
  for (const auto& [name, unit] : units) EXPECT_TRUE(table_.FindVariable(name, unit)) << name;
  EXPECT_TRUE(dialogs_.MessageTexts().empty());
  struct Case {
    const char* name;
    int index;
    const char* unit;
  };
  // A unit's entries need not be consecutive: 1225 belongs to pigmod although 1160 and 1243 belong
  // to reportingvariables.
  const Case cases[] = {{"fedcst", 1, "diet"},
                        {"phytase", 1357, "diet"},
                        {"select", 63, "diet"},
                        {"arnday", 74, "modcom"},
                        {"pmilkg", 168, "modcom"},
                        {"climcode", 980, "housing"},
                        {"tvgan", 983, "tarvixu"},
                        {"rrnday", 1160, "reportingvariables"},
                        {"wastersodiumcum", 1243, "reportingvariables"},
                        {"wastedsodiumcum", 1340, "reportingvariables"},
                        {"offereddrymattercum", 1225, "pigmod"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(table_.FindVariable(c.name, c.unit)) << c.name;
    EXPECT_EQ(table_.CurrentIndex(), c.index) << c.name;
  }
}

// Entries 1243 and 1340 differ in name but share one address, so a value set in the member shows
// under both.
TEST_F(RegistrationsTest, TwoNamesReadTheOneWastedSodiumMember) {
  mv_->wastedsodiumcum = 3.25;
  EXPECT_EQ(At("wastersodiumcum"), At("wastedsodiumcum"));
  EXPECT_EQ(AddressTable::ReadReal(At("wastersodiumcum")), 3.25);
}

TEST_F(RegistrationsTest, ReadsTheRecordsElementsThroughTheCatalogue) {
  TModelVar& mv = *mv_;
  struct Case {
    const char* name;
    // Indices in the catalogue's order, which can be the reverse of the record's: amn is asked for
    // as (61, 20) and set as (20, 61).
    int i1, i2;
    std::function<void()> set;
    // Reads with the accessor of the variable's own type. The values 200 for a byte and -3 for a
    // small integer would come back wrong if the sign were mishandled.
    std::function<bool(const void*)> read;
  };
  // Exact comparison works because every real used here is a multiple of one half, which a double
  // holds exactly.
  auto real = [](double v) { return [v](const void* p) { return AddressTable::ReadReal(p) == v; }; };
  const Case cases[] = {
      {"fedcst", 2, 0, [&] { mv.fedcst[2] = 1.5; }, real(1.5)},
      {"aadiet", 2, 18, [&] { mv.aadiet(2, 18) = 2.5; }, real(2.5)},
      {"aadiet", 1, 3, [&] { mv.aadiet[1][3] = 3.5; }, real(3.5)},
      {"amn", 61, 20, [&] { mv.amn(20, 61) = 4.5; }, real(4.5)},  // listed diet first
      {"comp", 7, 22, [&] { mv.comp(22, 7) = 5.5; }, real(5.5)},
      {"cdmip", 2, 60, [&] { mv.cdmip(60, 2) = 6.5; }, real(6.5)},  // listed pig type first
      {"wtclwt", 3, 30, [&] { mv.wtclwt(3, 30) = 7.5; }, real(7.5)},
      {"proportionofsales", 2, 1, [&] { mv.proportionofsales(2, 1) = 8.5; }, real(8.5)},
      {"aartmp", 23, 4, [&] { mv.aartmp[23][4] = 9.5; }, real(9.5)},
      {"btempx", 2, 24, [&] { mv.btempx[2][24] = 10.5; }, real(10.5)},
      {"p2clpn_percent", 3, 12, [&] { mv.p2clpn_percent(3, 12) = 11.5; }, real(11.5)},
      {"rhnow", 0, 0, [&] { mv.rhnow[1] = 12.5; }, real(12.5)},
      {"limflg", 2, 0, [&] { mv.limflg[2] = 7; }, [](const void* p) { return AddressTable::ReadInteger(p) == 7; }},
      {"fdnam", 60, 0, [&] { mv.fdnam[60] = "GROW1"; },
       [](const void* p) { return AddressTable::ReadText(p) == "GROW1"; }},
      {"pglded", 11, 0, [&] { mv.pglded[11] = true; }, [](const void* p) { return AddressTable::ReadBoolean(p); }},
      {"grorep", 20, 0, [&] { mv.grorep[20] = 200; }, [](const void* p) { return AddressTable::ReadByte(p) == 200; }},
      {"sex", 2, 0, [&] { mv.sex[2] = 'F'; }, [](const void* p) { return AddressTable::ReadChar(p) == 'F'; }},
      {"rrnday", 0, 0, [&] { mv.rrnday = -3; }, [](const void* p) { return AddressTable::ReadSmallInt(p) == -3; }},
  };
  for (const auto& c : cases) {
    c.set();
    const void* p = At(c.name, c.i1, c.i2);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_TRUE(c.read(p)) << c.name << " " << c.i1 << "," << c.i2;
  }
}

TEST_F(RegistrationsTest, ListsTheDimensionsOfTheCatalogueNotOfTheRecord) {
  struct Case {
    const char* name;
    char layout;
    int dim1, dim2;
  };
  // rhnow is listed as a scalar although the record's member is an array, and saturatedfat as a
  // vector of one element.
  const Case cases[] = {{"wtclwt", '2', 3, 30},   {"amn", '2', 61, 20},        {"cdmip", '2', 2, 60},
                        {"fdnam", '1', 60, 0},    {"saturatedfat", '1', 1, 0}, {"rhnow", 'S', 0, 0},
                        {"usfatratio", 'S', 0, 0}};
  for (const auto& c : cases) {
    ASSERT_TRUE(table_.FindVariableByName(c.name));
    EXPECT_EQ(table_.Layout(), c.layout) << c.name;
    EXPECT_EQ(table_.Dim1(), c.dim1) << c.name;
    EXPECT_EQ(table_.Dim2(), c.dim2) << c.name;
  }
  // The loop left usfatratio current, so wtclwt has to be found again before its bounds are
  // checked.
  ASSERT_TRUE(table_.FindVariableByName("wtclwt"));
  std::string message;
  // Index 1 is within 3, but 31 is one past the second bound of 30, so the message speaks of
  // Index2.
  EXPECT_FALSE(table_.CheckIndices(1, 31, message));
  EXPECT_EQ(message, "Index2 31 above upper bound of 30");
}

}  // namespace
