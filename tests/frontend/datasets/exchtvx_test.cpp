// The optimiser data sets' exchange folder on the demo piggery: exported through its dialog, imported
// as a new data set and again over it through the import dialog, what an update keeps, and a broken
// folder leaving the tables as they were.

#include <QTest>

#include <set>

#include "frontend/datasets/exchtvx.h"
#include "frontend/datasets/transfer.h"
#include "platform/db/aliases.h"
#include "platform/db/query.h"
#include "platform/rtl/strutils.h"
#include "tests/frontend/shell/data/fixture.h"

namespace {

using datasets::TTvxExportfm;
using datasets::TTVXImpDsfm;

// The tests take the DEMO piggery through an exchange folder and compare what comes back with the
// original, group by group and sale by sale. Export and Import drive the dialogs, and Contents
// turns a data set into texts that do not depend on its record numbers. The round trip first makes
// a new data set and then updates it after the test has changed it, so it covers both what the
// folder brings and what stays the user's. It is shared by the local and the server fixture. The
// refusal test spoils the folder by SQL and calls the import directly.
class TvxExchangeTest : public shelltest::ModuleTest {
protected:
  static int64_t Number(const std::string& sql) {
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    q.Open();
    return q.Fields[0].AsInteger();
  }
  static int64_t TvNum(const std::string& code) {
    return Number("SELECT TVNum FROM piggery WHERE Code = '" + code + "'");
  }
  // A data set's groups and sales rows as texts, without their numbers.
  static std::multiset<std::string> Contents(int64_t tvnum, const std::set<std::string>& leaveOut = {}) {
    // These numbers are given anew to a copy and would make equal contents differ. Names in
    // leaveOut must be in upper case too, since the field names are converted before they are
    // looked up.
    std::set<std::string> skip{"TVNUM", "GRNUM", "SALENUM"};
    for (const auto& s : leaveOut) skip.insert(s);
    std::multiset<std::string> out;
    db::Query g("pxwdata");
    g.SQL.Add("SELECT * FROM grower WHERE TVNum = :t");
    g.ParamByName("t").SetAsInteger(tvnum);
    g.Open();
    for (g.First(); !g.Eof(); g.Next()) {
      std::string row;
      for (const auto& f : g.Fields)
        if (!skip.count(rtl::UpperCase(f->FieldName()))) row += f->FieldName() + "=" + f->AsString() + ";";
      out.insert(row);
      db::Query s("pxwdata");
      s.SQL.Add("SELECT * FROM sales WHERE GrNum = :g");
      s.ParamByName("g").SetAsInteger(g.FieldByName("GRNum").AsInteger());
      s.Open();
      for (s.First(); !s.Eof(); s.Next()) {
        // A sales row starts with the code of its group. GRNUM is left out, so without this prefix
        // a sale that moved to another group would go unnoticed.
        std::string sale = g.FieldByName("Code").AsString() + ":";
        for (const auto& f : s.Fields)
          if (!skip.count(rtl::UpperCase(f->FieldName()))) sale += f->FieldName() + "=" + f->AsString() + ";";
        out.insert(sale);
      }
    }
    return out;
  }
  std::string Export() {
    const std::string folder = (home.path() / "tvx").string();
    TTvxExportfm dialog(*dm);
    dialog.DirToSave->setText(QString::fromStdString(folder));
    // The comparison sets the state of each entry both ways, so DEMO ends up as the only one
    // selected.
    for (int i = 0; i < dialog.SrcList->count(); ++i)
      dialog.SrcList->item(i)->setSelected(dialog.SrcList->item(i)->text() == "DEMO");
    dialog.IncludeBtn->click();
    script.ExpectMessage();
    dialog.OKBtn->click();
    EXPECT_EQ(script.MessageTexts().back(), "Exporting complete !");
    return folder;
  }
  void Import(const std::string& folder, const std::string& destination, bool replace) {
    TTVXImpDsfm d(*dm);
    ASSERT_TRUE(d.ChooseFolder(folder));
    // One data set was exported, so the list must have one entry, and index 0 can be used for it
    // below.
    ASSERT_EQ(d.ListBox->Count(), 1);
    d.ListBox->item(0)->setSelected(true);
    script.ExpectInput(destination);
    d.ChDestBtn->click();
    // Read after the new name is given, because the mark depends on whether the destination
    // exists: not for the first COPY, but for the second.
    EXPECT_EQ(d.Marked(0), replace);
    d.ListBox->SetChecked(0, true);
    // The question about replacing comes before the closing message, so the answers are queued in
    // that order.
    if (replace) script.ExpectMessage(dialogs::mrYes);
    script.ExpectMessage();
    d.OkBtn->click();
    EXPECT_EQ(script.MessageTexts().back(), "Import completed !");
  }
  void CheckTheDemoPiggeryComesBackAsANewDataSetAndUpdatesItInPlace();
};

void TvxExchangeTest::CheckTheDemoPiggeryComesBackAsANewDataSetAndUpdatesItInPlace() {
  const std::string folder = Export();
  // Given in lower case and looked up as COPY, which checks the conversion to upper case.
  Import(folder, "copy", false);
  const int64_t copy = TvNum("COPY");
  ASSERT_GT(copy, 0);
  // A group's last run stays the user's; a new data set has no waste costs of its own.
  EXPECT_EQ(Contents(copy, {"LASTRUNSTAMP"}), Contents(TvNum("DEMO"), {"LASTRUNSTAMP"}));
  // The column must be empty in the new data set; a stored 0 would be counted and fail the test.
  EXPECT_EQ(Number("SELECT COUNT(*) FROM piggery WHERE Code = 'COPY' AND EfflRegCostNit IS NOT NULL"), 0);

  // The user's own figures of the copy: an effluent cost, a group's share and an extra group.
  for (const std::string& sql : {std::string("UPDATE piggery SET EfflRegCostNit = 7 WHERE Code = 'COPY'"),
                                 "INSERT INTO grower (TVNum, Code) VALUES (" + std::to_string(copy) + ", 'MINE')"}) {
    db::Query q("pxwdata");
    q.SQL.Add(sql);
    q.ExecSQL();
  }
  // Counted after MINE was added. The folder does not have that group, so the count stays the same
  // only if the update keeps it and adds no second copy of the others.
  const auto groups = Number("SELECT COUNT(*) FROM grower WHERE TVNum = " + std::to_string(copy));
  const auto sales = Number("SELECT COUNT(*) FROM sales WHERE GrNum IN (SELECT GRNum FROM grower WHERE TVNum = " +
                            std::to_string(copy) + ")");
  Import(folder, "COPY", true);
  // The update must reuse the record: the number stays, and the groups counted by it are still
  // those of the same data set.
  EXPECT_EQ(TvNum("COPY"), copy);
  EXPECT_EQ(Number("SELECT COUNT(*) FROM grower WHERE TVNum = " + std::to_string(copy)), groups);
  // Equal counts show that the sales rows were neither doubled nor lost when the groups were
  // matched.
  EXPECT_EQ(Number("SELECT COUNT(*) FROM sales WHERE GrNum IN (SELECT GRNum FROM grower WHERE TVNum = " +
                   std::to_string(copy) + ")"),
            sales);
  EXPECT_EQ(Number("SELECT EfflRegCostNit FROM piggery WHERE Code = 'COPY'"), 7);
}

TEST_F(TvxExchangeTest, TheDemoPiggeryComesBackAsANewDataSetAndUpdatesItInPlace) {
  CheckTheDemoPiggeryComesBackAsANewDataSetAndUpdatesItInPlace();
}

// From a collection whose tables are on a database server to a folder and back.
using TvxExchangeTestOnServer = shelltest::OnServer<TvxExchangeTest>;
TEST_F(TvxExchangeTestOnServer, TheDemoPiggeryComesBackAsANewDataSetAndUpdatesItInPlace) {
  CheckTheDemoPiggeryComesBackAsANewDataSetAndUpdatesItInPlace();
}

TEST_F(TvxExchangeTest, ABrokenFolderIsRefusedAndNothingIsKept) {
  const std::string folder = Export();
  std::string alias;
  datasets::CreateTempAlias(alias);
  // The exported folder is changed directly and not copied first, as this test imports from it
  // only once.
  datasets::SetAliasPath(alias, folder);
  {
    db::Query q(alias);
    // The folder's table is expected to take the text, so the bad number is met only when the
    // import reads it.
    q.SQL.Add("UPDATE sales SET Lwsale = 'heavy'");
    q.ExecSQL();
  }
  const auto piggeries = Number("SELECT COUNT(*) FROM piggery");
  const auto groups = Number("SELECT COUNT(*) FROM grower");
  try {
    // The import must end in an exception; reaching the next line is itself the failure.
    datasets::ImportTvxDataSets(alias, 1, {{"DEMO", "BROKEN"}});
    ADD_FAILURE() << "imported";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Lwsale holds 'heavy'"), std::string::npos) << e.what();
  }
  db::RemoveSessionAlias(alias);
  // The bad value is in the sales rows, below the piggery and its groups, so these counts show
  // that nothing of the levels above was kept.
  EXPECT_EQ(Number("SELECT COUNT(*) FROM piggery"), piggeries);
  EXPECT_EQ(Number("SELECT COUNT(*) FROM grower"), groups);
  // A code that is not in the table is expected to give 0 here.
  EXPECT_EQ(TvNum("BROKEN"), 0);
}

}  // namespace
