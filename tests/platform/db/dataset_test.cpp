/*
 * Checks how a table dataset orders, searches, filters, links, calculates, validates and posts its
 * rows, using five known sales rows. The fixture makes the table again before each test, so
 * expected results can be read off the row list: SaleNum runs 1 to 5 in that order, and the
 * primary key GrNum;SaleNum sorts the rows the same way. Many checks compare the Code column,
 * gathered by one helper that walks the view from first row to last. Tests of masters and details
 * add tables joined through data sources, where a move in the master changes the rows the detail
 * shows. The last tests cover a first row that is read only when first used.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"

using namespace db;
using FT = FieldType;

namespace {

// sales-like rows: GrNum, Code, Sex, Parity, LWSale, actsdw, Day
class ViewTest : public DbTest {
protected:
  // gtest calls this on a new fixture object ahead of each test, so a test may edit or delete
  // sales rows without upsetting the next one.
  void SetUp() override {
    DbTest::SetUp();
    MakeSales();
  }
  // The five rows below, in a table made again.
  static void MakeSales() {
    // The closing true lets the call replace an existing sales table, and SaleNum then starts from
    // 1 again. One test below relies on this, calling the function anew for every use it tries.
    // ByCode ignores case and ByDay runs backwards, which the ordering, key and range tests depend
    // on.
    CreateTable("pxwdata", "sales.db",
                {Field("SaleNum", FT::AutoInc), Field("GrNum", FT::Long), Field("Code", FT::Alpha, 10),
                 Field("Sex", FT::Alpha, 10), Field("Parity", FT::Short), Field("LWSale", FT::Number),
                 Field("actsdw", FT::Number), Field("Day", FT::Date), Field("GrowerPC", FT::Number)},
                {Primary("GrNum;SaleNum"), Secondary("ByCode", "Code", ixCaseInsensitive),
                 Secondary("ByDay", "Day", ixDescending)},
                true);
    Table t("pxwdata", "sales");
    t.Open();
    struct R {
      int gr;
      const char* code;
      const char* sex;
      int parity;
      double lw, dw;
      const char* day;
      double pc;
    };
    // Expectations below lean on details of these rows: alpha and Alpine part only at the fourth
    // letter and in case, two rows share the day 03/01/2026, one row has LWSale -1.0 and another
    // actsdw -1.0, and O'Hara holds a quote. After changing a value, work out again the results of
    // each test that filters, orders or searches on it.
    const R rows[] = {{1, "alpha", "Female", 6, 100, 75, "01/01/2026", 0},
                      {1, "Beta", "Male", 2, -1.0, 70, "02/01/2026", 40},
                      {2, "gamma", "Female", 6, 110, -1.0, "03/01/2026", 60},
                      {2, "Alpine", "Female", 1, 120, 90, "03/01/2026", 25},
                      {3, "O'Hara", "M", 6, 95, 71, "04/01/2026", 0}};
    // Values go in by field order. Null in the first place leaves SaleNum to the auto-increment,
    // so alpha gets 1 and O'Hara gets 5.
    for (const auto& r : rows)
      t.AppendRecord({Null, int64_t(r.gr), r.code, r.sex, int64_t(r.parity), r.lw, r.dw, r.day, r.pc});
  }
  // Collects Code in the view's current order, under whatever index, range, filter or master is in
  // force. It moves the cursor and does not put it back: the dataset is left at Eof, so a caller
  // that needs a certain row must go there afterwards.
  static std::vector<std::string> Codes(Dataset& d) {
    std::vector<std::string> out;
    // Controls are off during the walk, so a detail linked to this dataset does not refill at each
    // step.
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next()) out.push_back(d.FieldByName("Code").AsString());
    d.EnableControls();
    return out;
  }
};

using V = std::vector<std::string>;

}  // namespace

// Bof and Eof become true by trying to move past an end or by arriving through First or Open, and
// the cursor still stands on a real row when they are.
TEST_F(ViewTest, NavigationBofEofRecNoAndBookmarks) {
  Table t("pxwdata", "sales");
  t.Open();
  EXPECT_TRUE(t.Bof());
  EXPECT_EQ(t.RecNo(), 1);
  t.Prior();
  EXPECT_TRUE(t.Bof());
  // MoveBy returns the rows really moved. From row 1 a move of 3 lands on row 4; from there a move
  // of 10 can go only one further, so it returns 1 and sets Eof.
  EXPECT_EQ(t.MoveBy(3), 3);
  EXPECT_EQ(t.RecNo(), 4);
  Bookmark b = t.GetBookmark();
  EXPECT_EQ(t.MoveBy(10), 1);
  EXPECT_TRUE(t.Eof());
  t.Next();
  EXPECT_TRUE(t.Eof());
  EXPECT_EQ(t.FieldByName("Code").AsString(), "O'Hara");
  EXPECT_TRUE(t.BookmarkValid(b));
  t.GotoBookmark(b);
  EXPECT_EQ(t.FieldByName("Code").AsString(), "Alpine");
  t.SetRecNo(2);
  EXPECT_EQ(t.FieldByName("Code").AsString(), "Beta");
  // Deleting Beta, row 2, leaves the cursor on the row that takes its place, gamma, and not on the
  // one before.
  t.Delete();
  EXPECT_EQ(t.RecordCount(), 4);
  EXPECT_EQ(t.FieldByName("Code").AsString(), "gamma");
  // A bookmark is a plain number, so one that belongs to no row can be made by adding to it.
  // BookmarkValid answers false for such a number, while GotoBookmark throws.
  EXPECT_FALSE(t.BookmarkValid(t.GetBookmark() + 100));
  EXPECT_THROW(t.GotoBookmark(999), rtl::EDatabaseError);
}

TEST_F(ViewTest, OrderByIndexNameOrFieldList) {
  Table t("pxwdata", "sales");
  t.Open();
  EXPECT_EQ(Codes(t), (V{"alpha", "Beta", "gamma", "Alpine", "O'Hara"}));
  t.SetIndexName("ByCode");
  // Without case, alpha comes before Alpine because h sorts before i at the fourth letter. In the
  // case-sensitive order below, the capitals come first, so Alpine, Beta and O'Hara lead.
  EXPECT_EQ(Codes(t), (V{"alpha", "Alpine", "Beta", "gamma", "O'Hara"}));
  t.SetIndexFieldNames("Code");  // case-sensitive order
  EXPECT_EQ(Codes(t), (V{"Alpine", "Beta", "O'Hara", "alpha", "gamma"}));
  t.SetIndexName("ByDay");
  EXPECT_EQ(Codes(t).front(), "O'Hara");
  EXPECT_THROW(t.SetIndexName("NoSuchIndex"), rtl::EDatabaseError);
}

// Locate searches in view order and stops at the first match. It converts the values given to the
// field's type, and a value that cannot be converted counts as not found instead of raising an
// error.
TEST_F(ViewTest, LocateWithAndWithoutCaseAndPartialKeys) {
  Table t("pxwdata", "sales");
  t.Open();
  struct Case {
    const char* fields;
    std::vector<Variant> values;
    unsigned options;
    const char* found;
  };
  // Without loCaseInsensitive a partial key still minds case: 'Alp' finds Alpine but 'alp' finds
  // alpha. With both options 'ALP' fits both rows, and alpha wins as the earlier one. The text "2"
  // and the number 1.0 match the integer fields GrNum and Parity.
  const Case cases[] = {
      {"Code", {"Beta"}, 0, "Beta"},
      {"Code", {"beta"}, 0, nullptr},
      {"Code", {"beta"}, loCaseInsensitive, "Beta"},
      {"Code", {"Alp"}, loPartialKey, "Alpine"},
      {"Code", {"alp"}, loPartialKey, "alpha"},
      {"Code", {"ALP"}, loPartialKey | loCaseInsensitive, "alpha"},
      {"Code", {"O'Hara"}, 0, "O'Hara"},
      {"GrNum;Sex", {int64_t(2), "Female"}, 0, "gamma"},
      {"GrNum;Parity", {"2", 1.0}, 0, "Alpine"},
      {"GrNum", {int64_t(9)}, 0, nullptr},
      {"Day", {"03/01/2026"}, 0, "gamma"},
      {"GrNum", {"not a number"}, 0, nullptr},
  };
  for (const auto& c : cases) {
    // Each search starts from row 1, so the check that a failed one stays put can compare with a
    // fixed number.
    t.First();
    bool found = t.Locate(c.fields, c.values, c.options);
    EXPECT_EQ(found, c.found != nullptr) << c.fields;
    if (c.found && found) {
      EXPECT_EQ(t.FieldByName("Code").AsString(), c.found) << c.fields;
    }
    if (!c.found) {
      EXPECT_EQ(t.RecNo(), 1) << "a failed locate stays put";
    }
  }
  // Lookup returns a field of the row it finds, or null when there is none, and leaves the cursor
  // alone, as the RecNo check after it shows.
  EXPECT_EQ(std::get<std::string>(t.Lookup("GrNum;Parity", {int64_t(1), int64_t(2)}, "Code")), "Beta");
  EXPECT_TRUE(VarIsNull(t.Lookup("GrNum", {int64_t(7)}, "Code")));
  EXPECT_EQ(t.RecNo(), 1);
}

TEST_F(ViewTest, FindKeyAndFindNearestOnTheCurrentIndex) {
  Table t("pxwdata", "sales");
  t.Open();
  // A key may give just the leading fields of the index: 2 alone finds gamma, the first row of
  // group 2, while 2 and 4 name GrNum and SaleNum together and find Alpine.
  EXPECT_TRUE(t.FindKey({int64_t(2)}));
  EXPECT_EQ(t.FieldByName("Code").AsString(), "gamma");
  EXPECT_TRUE(t.FindKey({int64_t(2), int64_t(4)}));
  EXPECT_EQ(t.FieldByName("Code").AsString(), "Alpine");
  EXPECT_FALSE(t.FindKey({int64_t(5)}));
  t.SetIndexName("ByCode");
  // FindNearest goes to the first row at or after the key, so 'B' lands on Beta. When the key lies
  // past every row, as 'zzz' does, the cursor ends on the last row.
  t.FindNearest({"B"});
  EXPECT_EQ(t.FieldByName("Code").AsString(), "Beta");
  t.FindNearest({"zzz"});
  EXPECT_EQ(t.FieldByName("Code").AsString(), "O'Hara");
  EXPECT_TRUE(t.FindKey({"GAMMA"}));  // the index ignores case
}

TEST_F(ViewTest, RangesOnLeadingKeyFieldsAndCancel) {
  Table t("pxwdata", "sales");
  t.Open();
  // Both ends belong to the range, so equal ends give exactly the rows of group 2.
  t.SetRange({int64_t(2)}, {int64_t(2)});
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(Codes(t), (V{"gamma", "Alpine"}));
  // With several fields the ends are compared as whole keys, not field by field. From (1,2) to
  // (2,3) takes Beta at (1,2) and gamma at (2,3), and leaves out alpha at (1,1) and Alpine at
  // (2,4).
  t.SetRange({int64_t(1), int64_t(2)}, {int64_t(2), int64_t(3)});
  EXPECT_EQ(Codes(t), (V{"Beta", "gamma"}));
  t.CancelRange();
  EXPECT_EQ(t.RecordCount(), 5);
  t.SetIndexName("ByCode");
  // A range follows the case rule of its index: under ByCode the end 'BETA' still takes in Beta.
  t.SetRange({"alpha"}, {"BETA"});
  EXPECT_EQ(Codes(t), (V{"alpha", "Alpine", "Beta"}));
}

// Runs each filter text through the same steps and checks both the rows walked and RecordCount,
// which must agree.
TEST_F(ViewTest, EachFilterFormAndRecordCount) {
  Table t("pxwdata", "sales");
  t.Open();
  struct Case {
    const char* filter;
    unsigned options;
    V codes;
  };
  // A trailing star matches any ending, so 'f*' without case finds the three Female rows;
  // foNoPartialCompare makes the star an ordinary character and nothing matches. Two single quotes
  // inside a literal stand for one, so the filter with ''1''=''1' is a single odd Code value and
  // not a second condition. The 'not' binds only to its bracket: Beta and Alpine pass by parity,
  // and alpha by the 'or'.
  const std::vector<Case> cases = {
      {"[Parity] = 6", 0, {"alpha", "gamma", "O'Hara"}},
      {"Parity='6'", 0, {"alpha", "gamma", "O'Hara"}},
      {"sex = 'M'", 0, {"O'Hara"}},
      {"sex = 'f*'", foCaseInsensitive, {"alpha", "gamma", "Alpine"}},
      {"sex = 'F*'", foNoPartialCompare, {}},
      {"(GrowerPC <> 0) and (Sex = 'Female')", 0, {"gamma", "Alpine"}},
      {"(LWSale <> -1.0) and (actsdw <> -1.0)", 0, {"alpha", "Alpine", "O'Hara"}},
      {"grnum = 2", 0, {"gamma", "Alpine"}},
      {"GrNum>=2", 0, {"gamma", "Alpine", "O'Hara"}},
      {"[Day] = '03/01/2026'", 0, {"gamma", "Alpine"}},
      {"Code = 'O''Hara'", 0, {"O'Hara"}},
      {"Code = 'x'' or ''1''=''1'", 0, {}},
      {"not (Parity = 6) or Code = 'alpha'", 0, {"alpha", "Beta", "Alpine"}},
      {"Code = 'BETA'", foCaseInsensitive, {"Beta"}},
      {"GrNum > 1 and GrNum < 3", 0, {"gamma", "Alpine"}},
  };
  for (const auto& c : cases) {
    // The filter is switched off before its options and text change, so a new text is never
    // combined with the options of the case before.
    t.SetFiltered(false);
    t.SetFilterOptions(c.options);
    t.SetFilter(c.filter);
    t.SetFiltered(true);
    EXPECT_EQ(Codes(t), c.codes) << c.filter;
    EXPECT_EQ(t.RecordCount(), int(c.codes.size())) << c.filter;
  }
  t.SetFiltered(false);
  EXPECT_EQ(t.RecordCount(), 5);
  // With filtering off, a text naming an unknown field is accepted as it is; the error comes when
  // the filter is switched on. The unfinished expression below behaves the same way.
  t.SetFilter("Nothere = 1");
  EXPECT_THROW(t.SetFiltered(true), rtl::EDatabaseError);
  t.SetFiltered(false);
  t.SetFilter("Parity = ");
  EXPECT_THROW(t.SetFiltered(true), rtl::EDatabaseError);
}

// The callback and the filter text apply together: a row is shown only if both accept it.
TEST_F(ViewTest, RecordFilterCallbackAndPostedRowsLeavingTheView) {
  Table t("pxwdata", "sales");
  t.OnFilterRecord = [](Dataset& d, bool& accept) { accept = d.FieldByName("LWSale").AsFloat() >= 100; };
  t.Open();
  t.SetFiltered(true);
  EXPECT_EQ(Codes(t), (V{"alpha", "gamma", "Alpine"}));
  // All three rows the callback accepts are Female, so the count stays 3. Once alpha is posted as
  // Male it fails the text and leaves the view, though its LWSale of 100 still satisfies the
  // callback.
  t.SetFilter("Sex = 'Female'");
  EXPECT_EQ(t.RecordCount(), 3);
  t.First();
  t.Edit();
  t.FieldByName("Sex").SetAsString("Male");
  t.Post();
  EXPECT_EQ(Codes(t), (V{"gamma", "Alpine"}));
}

// The detail is limited to rows whose DSNum and HNum equal those of the master's current row, and
// a new detail row receives both values from there.
TEST_F(ViewTest, MasterDetailOnTwoFieldsFollowsTheMasterAndLinksNewRows) {
  CreateTable("pxwdata", "ghouse.db",
              {Field("DSNum", FT::Long), Field("HNum", FT::AutoInc), Field("PENTYPCODE", FT::Alpha, 5)},
              {Primary("DSNum;HNum")}, false);
  CreateTable(
      "pxwdata", "gclimate.db",
      {Field("DSNum", FT::Long), Field("HNum", FT::Long), Field("CLIMATEREC", FT::Number), Field("CNum", FT::AutoInc)},
      {Primary("DSNum;HNum;CLIMATEREC")}, false);
  Table pens("pxwdata", "ghouse.db");
  pens.Open();
  pens.AppendRecord({int64_t(7), Null, "WEAN"});
  pens.AppendRecord({int64_t(7), Null, "GROW"});
  pens.First();
  DataSource ghousDs(&pens);
  Table clim("pxwdata", "GCLIMATE");
  // The link fields are the leading fields of the detail's primary key; the remaining key field,
  // CLIMATEREC, orders the rows within one pen.
  clim.SetMasterSource(&ghousDs);
  clim.SetMasterFields("DSNum;HNum");
  clim.Open();
  EXPECT_TRUE(clim.IsEmpty());
  // The higher value is posted first, so finding 1.0 on the first row afterwards proves the order
  // comes from the key and not from the order of entry.
  for (double rec : {2.0, 1.0}) {
    clim.Append();
    clim.FieldByName("CLIMATEREC").SetAsFloat(rec);
    clim.Post();
  }
  EXPECT_EQ(clim.RecordCount(), 2);
  EXPECT_EQ(clim.FieldByName("DSNum").AsInteger(), 7);
  EXPECT_EQ(clim.FieldByName("HNum").AsInteger(), 1);
  clim.First();
  EXPECT_DOUBLE_EQ(clim.FieldByName("CLIMATEREC").AsFloat(), 1.0);
  pens.Next();
  EXPECT_TRUE(clim.IsEmpty());
  // The link values are in the new row as soon as Insert returns, before anything is posted. HNum
  // is 2 because the master has moved to its second pen.
  clim.Insert();
  EXPECT_EQ(clim.FieldByName("HNum").AsInteger(), 2);
  clim.Post();
  pens.First();
  EXPECT_EQ(clim.RecordCount(), 2);
  // While the master's controls are disabled the detail does not follow; enabling catches up.
  pens.DisableControls();
  pens.Last();
  EXPECT_EQ(clim.RecordCount(), 2);
  pens.EnableControls();
  EXPECT_EQ(clim.RecordCount(), 1);
  // The master can be changed at run time.
  Table pens2("pxwdata", "ghouse.db");
  pens2.Open();
  DataSource other(&pens2);
  // The newly opened pens2 stands on its first row, so the detail shows that pen's two rows. With
  // no master at all it shows the whole table, two rows and one.
  clim.SetMasterSource(&other);
  EXPECT_EQ(clim.RecordCount(), 2);
  clim.SetMasterSource(nullptr);
  EXPECT_EQ(clim.RecordCount(), 3);
}

// A master moved to a row of the key it is on puts the detail on its first row, and the detail shows
// what the program wrote meanwhile through another table and through SQL.
TEST_F(ViewTest, ADetailWhoseMasterStaysOnItsKeyStillShowsWhatWasWritten) {
  CreateTable("pxwdata", "groups.db", {Field("GrNum", FT::Long)}, {Primary("GrNum")}, false);
  Table groups("pxwdata", "groups.db");
  groups.Open();
  for (int64_t g : {1, 2}) groups.AppendRecord({g});
  groups.First();
  DataSource groupsDs(&groups);
  Table sales("pxwdata", "sales");
  sales.SetMasterSource(&groupsDs);
  sales.SetMasterFields("GrNum");
  sales.Open();
  EXPECT_EQ(Codes(sales), (V{"alpha", "Beta"}));
  // Leaves the detail on Beta, so that landing on alpha after the master's Locate shows the detail
  // was really reset, although GrNum is still 1.
  sales.Last();
  ASSERT_TRUE(groups.Locate("GrNum", {Variant(int64_t{1})}));
  EXPECT_EQ(sales.FieldByName("Code").AsString(), "alpha");

  Table other("pxwdata", "sales");
  other.Open();
  other.AppendRecord({Null, int64_t(1), "delta", "Male", int64_t(1), 80.0, 60.0, "05/01/2026", 0.0});
  groups.First();
  EXPECT_EQ(Codes(sales), (V{"alpha", "Beta", "delta"}));
  // Writes the row by SQL, without a table dataset taking part. SaleNum is left out and is filled
  // by the auto-increment, which places epsilon after delta in the key order.
  Query q("pxwdata");
  q.SQL.Add("insert into sales (GrNum, Code) values (1, 'epsilon')");
  q.ExecSQL();
  groups.Locate("GrNum", {Variant(int64_t{1})});
  EXPECT_EQ(Codes(sales), (V{"alpha", "Beta", "delta", "epsilon"}));
}

// Links, sources and datasets go in any order: none is left holding another that is gone.
TEST_F(ViewTest, LinksSourcesAndDatasetsDetachWhicheverGoesFirst) {
  // Stands in for a control bound to a source: it counts the events it gets, and clears its
  // pointer when told that the source is going away.
  struct Probe : DataLink {
    DataSource* source = nullptr;
    int events = 0;
    void DataSetEvent(DataEvent, Field*) override { ++events; }
    void DataSourceGone(DataSource& s) override {
      if (source == &s) source = nullptr;
    }
  };
  auto sales = std::make_unique<Table>("pxwdata", "sales");
  sales->Open();
  auto source = std::make_unique<DataSource>(sales.get());
  auto link = std::make_unique<Probe>();
  link->source = source.get();
  source->AddLink(link.get());
  auto detail = std::make_unique<Table>("pxwdata", "sales");
  detail->SetMasterSource(source.get());
  detail->SetMasterFields("GrNum");
  detail->Open();
  // One move is enough to show that events reach the link while dataset, source and link all
  // exist.
  sales->Next();
  EXPECT_GT(link->events, 0);
  // The source first: the link is told and forgets it; the detail holds no master and can be used.
  source.reset();
  EXPECT_EQ(link->source, nullptr);
  // The master fields are still set at this point, but without a master source they restrict
  // nothing, so all five rows count.
  detail->SetMasterSource(nullptr);
  EXPECT_EQ(detail->RecordCount(), 5);
  link.reset();

  // The dataset first, then the link, then the source: the source holds neither.
  source = std::make_unique<DataSource>(sales.get());
  link = std::make_unique<Probe>();
  source->AddLink(link.get());
  sales.reset();
  EXPECT_EQ(source->DataSet(), nullptr);
  // The link goes while its source still exists, then the source goes. The source must have
  // dropped the link by then, or its own end would call into a destroyed object.
  link.reset();
  source.reset();
}

TEST_F(ViewTest, CalculatedAndLookupFields) {
  CreateTable("pxwdata", "buyer.db", {Field("BuyerNum", FT::AutoInc), Field("BUYCODE", FT::Alpha, 30)},
              {Primary("BUYCODE")}, false);
  Table buyers("pxwdata", "buyer.db");
  buyers.Open();
  buyers.AppendRecord({Null, "ACME"});
  buyers.AppendRecord({Null, "BIGPIG"});
  CreateTable("pxwdata", "alternativebuyers.db", {Field("AltBuyerNum", FT::AutoInc), Field("BuyerNum", FT::Long)}, {},
              false);
  Table alt("pxwdata", "alternativebuyers.db");
  // For each row, its BuyerNum is looked up among the buyers' BuyerNum values and the BUYCODE
  // found there becomes this field's value. The buyers table is opened earlier and declared before
  // alt, so it outlives the dataset that reads from it.
  alt.AddLookupField("AltByerLookup", FT::Alpha, 30, "BuyerNum", &buyers, "BuyerNum", "BUYCODE");
  alt.AddCalcField("Twice", FT::Long);
  int calls = 0;
  // A calculated field can be set only while this handler runs, when the dataset reports
  // dsCalcFields; the same assignment in browse state throws further down.
  alt.OnCalcFields = [&](Dataset& d) {
    ++calls;
    EXPECT_EQ(d.State(), dsCalcFields);
    d.FieldByName("Twice").SetAsInteger(d.FieldByName("BuyerNum").AsInteger() * 2);
  };
  alt.Open();
  alt.AppendRecord({Null, int64_t(2)});
  EXPECT_EQ(alt.FieldByName("AltByerLookup").AsString(), "BIGPIG");
  EXPECT_EQ(alt.FieldByName("Twice").AsInteger(), 4);
  alt.Edit();
  // Both kinds of field follow the edit at once, before Post: buyer 1 gives ACME and 1 * 2 gives
  // 2. A number no buyer has, such as the 9 below, gives a null lookup and no error.
  alt.FieldByName("BuyerNum").SetAsInteger(1);
  EXPECT_EQ(alt.FieldByName("AltByerLookup").AsString(), "ACME");
  EXPECT_EQ(alt.FieldByName("Twice").AsInteger(), 2);
  alt.Post();
  alt.Append();
  alt.FieldByName("BuyerNum").SetAsInteger(9);
  EXPECT_TRUE(alt.FieldByName("AltByerLookup").IsNull());
  alt.Cancel();
  EXPECT_GT(calls, 0);
  EXPECT_THROW(alt.FieldByName("Twice").SetAsInteger(1), rtl::EDatabaseError);  // not in edit mode
  alt.Close();
  alt.Open();  // declared fields survive a reopen
  EXPECT_EQ(alt.FieldByName("AltByerLookup").AsString(), "ACME");
  // Fields added before opening come ahead of the table's own columns, in the order added: the
  // lookup is at 0 and Twice at 1. Code that picks fields by position has to allow for this.
  EXPECT_EQ(alt.Fields[1].FieldName(), "Twice");
}

TEST_F(ViewTest, ACalculatedFieldOfARowReadInPassingSeesThatRowsNumber) {
  // A grid reads every row it paints without moving the cursor; a calculated field that depends on
  // the row's place (the first row of a list worded apart) must see the painted row's number.
  CreateTable("pxwdata", "periods.db", {Field("PerNum", FT::AutoInc)}, {}, false);
  Table t("pxwdata", "periods.db");
  t.AddCalcField("Place", FT::Long);
  // The result depends on RecNo alone, so a value worked out for the cursor's row instead of the
  // peeked one would show up as a wrong number.
  t.OnCalcFields = [](Dataset& d) { d.FieldByName("Place").SetAsInteger(d.RecNo()); };
  t.Open();
  for (int i = 0; i < 3; ++i) t.AppendRecord({Null});
  t.First();
  for (int row = 1; row <= 3; ++row) {
    int64_t place = 0;
    // PeekRecord makes the given row readable only while the callback runs, so the value has to be
    // copied out inside it. Afterwards RecNo and the calculated field are those of the cursor's
    // row again.
    t.PeekRecord(row, [&] { place = t.FieldByName("Place").AsInteger(); });
    EXPECT_EQ(place, row);
  }
  EXPECT_EQ(t.RecNo(), 1);
  EXPECT_EQ(t.FieldByName("Place").AsInteger(), 1);
}

// The limits are checked on assignment, whichever setter is used, and not left until Post.
TEST_F(ViewTest, MinMaxRefusesOutOfRangeValuesKeepingTheOldOne) {
  Table t("pxwdata", "sales");
  t.Open();
  Field& lw = t.FieldByName("LWSale");
  lw.MinValue = 0.5;
  lw.MaxValue = 150;
  Field& parity = t.FieldByName("Parity");
  parity.MinValue = 1;
  parity.MaxValue = 12;
  t.Edit();
  struct Case {
    Field* f;
    std::function<void()> set;
    double kept;
  };
  // The cursor is on alpha, with LWSale 100 and Parity 6. Each case goes just past one limit,
  // above or below, and the field must still hold its stored value after the error.
  const Case cases[] = {{&lw, [&] { lw.SetAsFloat(151); }, 100},
                        {&lw, [&] { lw.SetAsString("0.4"); }, 100},
                        {&parity, [&] { parity.SetAsInteger(13); }, 6},
                        {&parity, [&] { parity.SetText("0"); }, 6}};
  for (const auto& c : cases) {
    EXPECT_THROW(c.set(), rtl::ERangeError);
    EXPECT_DOUBLE_EQ(c.f->AsFloat(), c.kept);
  }
  try {
    lw.SetAsFloat(200);
  } catch (const rtl::ERangeError& e) {
    EXPECT_STREQ(e.what(), "200 is not a valid value for field 'LWSale'. The allowed range is 0.5 to 150");
  }
  // The limits themselves are allowed, so exactly 150 is accepted. Clearing also passes, as a null
  // is not held to the range.
  lw.SetAsFloat(150);
  EXPECT_DOUBLE_EQ(lw.AsFloat(), 150);
  lw.Clear();
  EXPECT_TRUE(lw.IsNull());
  t.Cancel();
}

TEST_F(ViewTest, FieldTextEventsValidateAndFormats) {
  Table t("pxwdata", "sales");
  t.Open();
  Field& lw = t.FieldByName("LWSale");
  // DisplayFormat shapes only DisplayText. Text, the form meant for editing, stays plain until
  // EditFormat is given.
  lw.DisplayFormat = "0.00";
  EXPECT_EQ(lw.DisplayText(), "100.00");
  EXPECT_EQ(lw.Text(), "100");
  lw.EditFormat = "0.0";
  EXPECT_EQ(lw.Text(), "100.0");
  Field& sex = t.FieldByName("Sex");
  sex.OnGetText = [](Field& f, std::string& text, bool display) { text = display ? "[" + f.AsString() + "]" : text; };
  // With this handler set, SetText stores nothing by itself: the handler must assign the value,
  // here turning 'F' into 'Female'. SetAsString does not come back through OnSetText, so the call
  // does not loop.
  sex.OnSetText = [](Field& f, const std::string& text) { f.SetAsString(text == "F" ? "Female" : text); };
  std::vector<std::string> seen;
  // OnValidate already sees the new value in the field. Aborting here puts the old value back and
  // keeps OnChange from running, so 'Bad' appears in the list only as a validation.
  sex.OnValidate = [&](Field& f) {
    seen.push_back("validate " + f.AsString());
    if (f.AsString() == "Bad") rtl::Abort();
  };
  sex.OnChange = [&](Field& f) { seen.push_back("change " + f.AsString()); };
  EXPECT_EQ(sex.DisplayText(), "[Female]");
  t.Edit();
  // The row already holds Female, yet both events run: assigning an equal value counts as an
  // assignment.
  sex.SetText("F");
  EXPECT_THROW(sex.SetAsString("Bad"), rtl::EAbort);
  EXPECT_EQ(sex.AsString(), "Female");
  EXPECT_EQ(seen, (V{"validate Female", "change Female", "validate Bad"}));
  EXPECT_THROW(t.FieldByName("Parity").SetAsString("x1"), rtl::EConvertError);
  t.FieldByName("Code").ReadOnly = true;
  EXPECT_THROW(t.FieldByName("Code").SetAsString("z"), rtl::EDatabaseError);
  t.Cancel();
}

TEST_F(ViewTest, EventOrderOfInsertPostAndEditCancel) {
  Table t("pxwdata", "sales");
  std::vector<std::string> log;
  // Makes a handler that adds its own name to the log. The handlers share the log by reference, so
  // the order of entries is the order in which the events ran.
  auto rec = [&](const char* name) { return [&log, name](Dataset&) { log.push_back(name); }; };
  t.BeforeInsert = rec("BeforeInsert");
  t.AfterInsert = rec("AfterInsert");
  // Setting a default here does not mark the record as modified, so Modified is still false after
  // Insert. Post writes the row all the same, with GrNum 4.
  t.OnNewRecord = [&](Dataset& d) {
    log.push_back("OnNewRecord");
    d.FieldByName("GrNum").SetAsInteger(4);
  };
  t.BeforePost = rec("BeforePost");
  t.AfterPost = rec("AfterPost");
  t.BeforeEdit = rec("BeforeEdit");
  t.BeforeCancel = rec("BeforeCancel");
  t.BeforeScroll = rec("BeforeScroll");
  t.AfterScroll = rec("AfterScroll");
  t.BeforeDelete = rec("BeforeDelete");
  t.AfterDelete = rec("AfterDelete");
  t.BeforeOpen = rec("BeforeOpen");
  t.AfterOpen = rec("AfterOpen");
  t.Open();
  // Opening announces its arrival on the first row with AfterScroll, with no BeforeScroll since
  // there was no row to leave.
  EXPECT_EQ(log, (V{"BeforeOpen", "AfterOpen", "AfterScroll"}));
  log.clear();
  t.Insert();
  EXPECT_FALSE(t.Modified());
  t.Post();
  EXPECT_EQ(
      log, (V{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost", "AfterPost"}));
  EXPECT_EQ(t.FieldByName("GrNum").AsInteger(), 4);
  log.clear();
  t.Edit();
  t.FieldByName("Code").SetAsString("changed");
  t.Cancel();
  EXPECT_EQ(log, (V{"BeforeEdit", "BeforeCancel"}));
  // Cancel restores the stored Code, which was never set on the inserted row; a null reads as an
  // empty string.
  EXPECT_EQ(t.FieldByName("Code").AsString(), "");
  log.clear();
  t.Delete();
  EXPECT_EQ(log, (V{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
  // Abort in a Before event ends the action silently, leaving the state as it was.
  t.BeforePost = [](Dataset&) { rtl::Abort(); };
  t.Edit();
  t.FieldByName("Code").SetAsString("kept");
  EXPECT_THROW(t.Post(), rtl::EAbort);
  EXPECT_EQ(t.State(), dsEdit);
  t.Cancel();
}

TEST_F(ViewTest, PostErrorActions) {
  Table t("pxwdata", "sales");
  t.Open();
  t.First();
  Bookmark first = t.GetBookmark();
  int calls = 0;
  DataAction answer = daAbort;
  // The handler chooses what Post does next. It sets answer back to daAbort each time, so a retry
  // that failed again would end in an abort and not repeat forever.
  t.OnPostError = [&](Dataset& d, rtl::EDatabaseError& e, DataAction& action) {
    ++calls;
    EXPECT_EQ(e.ErrorCode(), errKeyViolation);
    action = answer;
    if (answer == daRetry) d.FieldByName("SaleNum").SetAsInteger(100);
    answer = daAbort;
  };
  t.Last();
  t.Edit();
  t.FieldByName("GrNum").SetAsInteger(1);
  // First the post is aborted: it raises EAbort and leaves the edit open. The second Post of the
  // same edit fails on the same key, the handler changes SaleNum to 100 and asks for a retry, and
  // (1,100) is free. That makes two handler calls in all.
  t.FieldByName("SaleNum").SetAsInteger(first);  // the key of the first row
  EXPECT_THROW(t.Post(), rtl::EAbort);
  EXPECT_EQ(t.State(), dsEdit);
  answer = daRetry;
  t.Post();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(t.FieldByName("SaleNum").AsInteger(), 100);
  // With no handler the database error itself reaches the caller, and the record stays in insert
  // state, its values open to correction or cancelling.
  t.OnPostError = nullptr;
  t.Append();
  t.FieldByName("SaleNum").SetAsInteger(100);
  t.FieldByName("GrNum").SetAsInteger(1);
  EXPECT_THROW(t.Post(), rtl::EDatabaseError);
  EXPECT_EQ(t.State(), dsInsert);
  t.Cancel();
}

// A dataset reads its first row when something first asks for a row, a position or a value. Each
// use right after opening sees what it sees on a dataset whose first row was read at once (asked for
// its record number first), on a table with rows, on an empty one and on a detail.
TEST_F(ViewTest, EachUseRightAfterOpeningSeesTheFirstRow) {
  using Use = std::function<std::string(Table&)>;
  const auto yes = [](bool b) { return std::string(b ? "y" : "n"); };
  const auto code = [](Table& t) { return t.FieldByName("Code").AsString(); };
  // Each use returns as text what it saw, so one comparison serves them all. Code is the third
  // column, hence Fields[2].
  const std::vector<std::pair<const char*, Use>> uses = {
      {"Eof", [&](Table& t) { return yes(t.Eof()); }},
      {"Bof", [&](Table& t) { return yes(t.Bof()); }},
      {"IsEmpty", [&](Table& t) { return yes(t.IsEmpty()); }},
      {"RecordCount", [](Table& t) { return std::to_string(t.RecordCount()); }},
      {"RecNo", [](Table& t) { return std::to_string(t.RecNo()); }},
      {"GetBookmark", [&](Table& t) { return yes(t.GetBookmark() == t.BookmarkAt(1)); }},
      {"BookmarkValid", [&](Table& t) { return yes(t.BookmarkValid(t.GetBookmark())); }},
      {"a field", code},
      {"a field by place", [](Table& t) { return t.Fields[2].AsString(); }},
      {"Next", [&](Table& t) { return (t.Next(), code(t)); }},
      {"Prior", [&](Table& t) { return (t.Prior(), yes(t.Bof()) + code(t)); }},
      {"First", [&](Table& t) { return (t.First(), code(t)); }},
      {"Last", [&](Table& t) { return (t.Last(), code(t)); }},
      {"MoveBy", [&](Table& t) { return std::to_string(t.MoveBy(2)) + code(t); }},
      {"SetRecNo", [&](Table& t) { return (t.SetRecNo(3), code(t)); }},
      {"Refresh", [&](Table& t) { return (t.Refresh(), code(t)); }},
      {"Locate", [&](Table& t) { return yes(t.Locate("Code", {Variant("gamma")})) + std::to_string(t.RecNo()); }},
      {"Lookup", [&](Table& t) { return yes(t.Lookup("Code", {Variant("Beta")}, "GrNum") == Variant(int64_t{1})); }},
      {"FindKey", [&](Table& t) { return yes(t.FindKey({Variant(int64_t{2})})) + code(t); }},
      {"PeekRecord",
       [&](Table& t) {
         std::string seen;
         t.PeekRecord(2, [&] { seen = code(t); });
         return seen + std::to_string(t.RecNo());
       }},
      {"Edit and Post",
       [&](Table& t) {
         t.Edit();
         t.FieldByName("Code").SetAsString("edited");
         t.Post();
         // A second dataset reads the result, so the check covers which stored row was changed and
         // not just what the edited dataset shows.
         Table again("pxwdata", "sales");
         again.Open();
         return code(again) + std::to_string(again.RecordCount());
       }},
      {"Insert and Cancel",
       [&](Table& t) {
         t.Insert();
         const std::string during = std::to_string(t.State()) + std::to_string(t.NewRecNo());
         t.Cancel();
         return during + code(t);
       }},
      {"AppendRecord",
       [&](Table& t) {
         t.AppendRecord({Null, int64_t(9), "zeta"});
         return code(t) + std::to_string(t.RecordCount());
       }},
      {"Delete", [&](Table& t) { return (t.Delete(), code(t) + std::to_string(t.RecordCount())); }},
      {"Close", [&](Table& t) { return (t.Close(), yes(t.Eof()) + yes(t.IsEmpty())); }},
  };
  CreateTable("pxwdata", "groups.db", {Field("GrNum", FT::Long)}, {Primary("GrNum")}, false);
  Table groups("pxwdata", "groups.db");
  groups.Open();
  for (int64_t g : {1, 2}) groups.AppendRecord({g});
  groups.First();
  DataSource groupsDs(&groups);
  // In the detail shape the master stands on group 1, so only alpha and Beta are visible and a use
  // such as SetRecNo(3) asks for a row beyond the view.
  for (const std::string shape : {"rows", "empty", "detail"}) {
    for (const auto& [name, use] : uses) {
      SCOPED_TRACE(shape + ": " + name);
      std::string seen[2];
      for (const bool readAtOnce : {true, false}) {
        // Several uses write to the table, so it is made again before each of the two runs;
        // otherwise the second run would start from what the first left behind.
        MakeSales();
        if (shape == "empty") {
          Query q("pxwdata");
          q.SQL.Add("delete from sales");
          q.ExecSQL();
        }
        Table t("pxwdata", "sales");
        if (shape == "detail") {
          t.SetMasterSource(&groupsDs);
          t.SetMasterFields("GrNum");
        }
        t.Open();
        // Asking for the record number forces the first row to be read now. The other run leaves
        // that to the use itself, and this is the only difference between the two.
        if (readAtOnce) (void)t.RecNo();
        std::string& out = seen[readAtOnce];
        // A use may fail on an empty table or a missing row. The message then becomes the result,
        // so both runs must fail alike, and state, Bof and Eof are added in either case.
        try {
          out = use(t);
        } catch (const rtl::EDatabaseError& e) {
          out = std::string("error: ") + e.what();
        }
        out += "|" + std::to_string(t.State()) + yes(t.Bof()) + yes(t.Eof());
      }
      EXPECT_EQ(seen[false], seen[true]);
    }
  }
}

// Opened, a dataset goes to its first row with its events and calculated fields as before: an
// AfterScroll handler still runs at the open, a calculated field is worked out for the first row, and
// a row another dataset posts before the first read is shown.
TEST_F(ViewTest, TheFirstRowReadOnFirstUseKeepsEventsCalculationsAndOthersPosts) {
  Table scrolled("pxwdata", "sales");
  int scrolls = 0;
  scrolled.AfterScroll = [&](Dataset&) { ++scrolls; };
  scrolled.Open();
  EXPECT_EQ(scrolls, 1);

  Table calc("pxwdata", "sales");
  calc.AddCalcField("Twice", FT::Long);
  calc.OnCalcFields = [](Dataset& d) { d.FieldByName("Twice").SetAsInteger(d.FieldByName("Parity").AsInteger() * 2); };
  calc.Open();
  EXPECT_EQ(calc.FieldByName("Twice").AsInteger(), 12);

  Table later("pxwdata", "sales");
  later.SetIndexName("ByCode");
  later.Open();
  Table writer("pxwdata", "sales");
  writer.Open();
  // Posted after later was opened but before anything was read from it. By code aardvark sorts
  // ahead of alpha, so later must start on it and count six rows. Reading later any earlier would
  // defeat the test.
  writer.AppendRecord({Null, int64_t(4), "aardvark", "M", int64_t(1), 1.0, 1.0, "06/01/2026", 0.0});
  EXPECT_EQ(later.FieldByName("Code").AsString(), "aardvark");
  EXPECT_EQ(later.RecordCount(), 6);
}

// Details and their details follow their masters' moves when first read: a chain of three tables,
// the master moved before the others are read, and the last one read first.
TEST_F(ViewTest, ADetailChainFollowsMovesMadeBeforeItIsRead) {
  CreateTable("pxwdata", "groups.db", {Field("GrNum", FT::Long)}, {Primary("GrNum")}, false);
  CreateTable("pxwdata", "weights.db",
              {Field("WNum", FT::AutoInc), Field("Code", FT::Alpha, 10), Field("Weight", FT::Number)},
              {Primary("WNum"), Secondary("ByCode", "Code", 0)}, false);
  Table groups("pxwdata", "groups.db");
  groups.Open();
  for (int64_t g : {1, 2, 3}) groups.AppendRecord({g});
  Table weights("pxwdata", "weights.db");
  weights.Open();
  // One weight for alpha, two for gamma and none for the other codes, so the count at the end of
  // the chain tells which sales row it follows.
  for (const auto& [c, w] : std::vector<std::pair<const char*, double>>{{"alpha", 1}, {"gamma", 3}, {"gamma", 4}})
    weights.AppendRecord({Null, c, w});
  groups.First();
  DataSource groupsDs(&groups);
  Table sales("pxwdata", "sales");
  sales.SetMasterSource(&groupsDs);
  sales.SetMasterFields("GrNum");
  sales.Open();
  DataSource salesDs(&sales);
  Table detail("pxwdata", "weights.db");
  detail.SetIndexName("ByCode");
  // The middle table is a detail of groups and at the same time the master of this one, so a move
  // in groups has to pass through sales before it reaches the weights.
  detail.SetMasterSource(&salesDs);
  detail.SetMasterFields("Code");
  detail.Open();

  struct Case {
    std::function<void()> move;
    int64_t count;      // the last table's rows
    const char* first;  // the middle table's row
  };
  // The moves build on one another, so their order matters. Next goes from group 1 to 2, whose
  // first sale is gamma with two weights; Last goes to group 3 and O'Hara, which has none; First
  // and then sales.Next gives Beta, also without any.
  const std::vector<Case> cases = {{[] {}, 1, "alpha"},
                                   {[&] { groups.Next(); }, 2, "gamma"},
                                   {[&] { groups.Last(); }, 0, "O'Hara"},
                                   {[&] { groups.First(), sales.Next(); }, 0, "Beta"},
                                   {[&] { groups.Locate("GrNum", {Variant(int64_t{2})}); }, 2, "gamma"}};
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    cases[i].move();
    // The last table is asked first, before sales is read, so it has to bring its own master up to
    // date to give the right count.
    EXPECT_EQ(detail.RecordCount(), cases[i].count);
    EXPECT_EQ(detail.Eof(), cases[i].count == 0);
    EXPECT_EQ(sales.FieldByName("Code").AsString(), cases[i].first);
  }
}
