// A client carried through its file and back under a new code on the demo collection, the file's
// refusals, a row the engine refuses rolling everything back, and the client management screen's
// copy, rename, delete and printed list.

#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/datasets/clientops.h"
#include "frontend/datasets/clientscreens.h"
#include "frontend/datasets/clienttransfer.h"
#include "frontend/datasets/gridfile.h"
#include "platform/db/query.h"
#include "platform/report/qt/output.h"
#include "platform/ui/dbedit.h"
#include "tests/frontend/shell/data/fixture.h"
#include "tests/platform/report/report_fixture.h"

namespace {

using datasets::TfrmExportClient;
using datasets::TfrmImportClient;

// Fixture that judges a transfer by counting rows in the stored tables of both databases, pxwdata
// and feeddata, instead of asking the screens. The number CltNum ties the two together: feeddata's
// rows are found by client code, those in pxwdata by that number.
class ClientTransferTest : public shelltest::ModuleTest {
protected:
  // Reads only the first field of the first row, so the statement has to yield a single number,
  // such as a count or a maximum.
  static int64_t Number(const std::string& alias, const std::string& sql) {
    db::Query q(alias);
    q.SQL.Add(sql);
    q.Open();
    return q.Fields[0].AsInteger();
  }
  static int64_t CltNum(const std::string& code) {
    return Number("feeddata", "SELECT CltNum FROM client WHERE ClientCode = '" + code + "'");
  }
  // Rows of a per-data-set table for the client's data sets.
  static int64_t ClientRows(const std::string& table, int64_t cltnum) {
    // These rows are counted by data set number, so the client is reached through the dataset
    // table.
    return Number("pxwdata",
                  "SELECT COUNT(*) FROM \"" + table +
                      "\" WHERE DSNum IN (SELECT DSNum FROM dataset WHERE CltNum = " + std::to_string(cltnum) + ")");
  }
  // What a client owns, table by table.
  static std::vector<int64_t> Holdings(const std::string& code) {
    // The order of the counts is fixed, so the holdings of two clients can be compared as a whole.
    // Tests also use positions in it: 0 is pig and 4 is gclimate, and a table added in front of
    // them would shift both.
    const int64_t n = CltNum(code);
    std::vector<int64_t> out;
    for (const char* t : {"pig", "gfeed", "bfeed", "ghouse", "gclimate", "bhouse", "bclimate", "alternativebuyers",
                          "sowreprod", "phouseclimate", "diseasehistory"})
      out.push_back(ClientRows(t, n));
    out.push_back(Number("pxwdata", "SELECT COUNT(*) FROM dataset WHERE CltNum = " + std::to_string(n)));
    out.push_back(Number("pxwdata", "SELECT COUNT(*) FROM piggery WHERE CltNum = " + std::to_string(n)));
    // Growers are reached through their piggery, as dataset plays no part in this link.
    out.push_back(Number("pxwdata",
                         "SELECT COUNT(*) FROM grower WHERE TVNum IN (SELECT TVNum FROM piggery WHERE "
                         "CltNum = " +
                             std::to_string(n) + ")"));
    for (const char* t : {"dietspec", "dsver", "diet", "dietver", "stock"})
      out.push_back(
          Number("feeddata", std::string("SELECT COUNT(*) FROM ") + t + " WHERE ClientCode = '" + code + "'"));
    return out;
  }
  // Counts of the tables an import writes to, for "unchanged" checks.
  static std::vector<int64_t> Totals() {
    // Counts whole tables, whoever owns the rows, so that a row left behind under any client code
    // or number would show.
    std::vector<int64_t> out;
    for (const char* t : {"dataset", "pig", "ghouse", "gclimate", "alternativebuyers", "buyer", "buyerschedule",
                          "piggery", "grower", "sales"})
      out.push_back(Number("pxwdata", std::string("SELECT COUNT(*) FROM \"") + t + "\""));
    for (const char* t : {"client", "dietspec", "dsver", "dsnutrnt", "stock"})
      out.push_back(Number("feeddata", std::string("SELECT COUNT(*) FROM \"") + t + "\""));
    return out;
  }
  // Runs the real export dialog and returns the path of the file in the test's own home folder,
  // where later steps read or alter it. The code is set before show, and the dialog then displays
  // it.
  std::string ExportDemo() {
    const std::string file = (home.path() / "demo.csv").string();
    TfrmExportClient dialog(*dm);
    dialog.ClientCode = "DEMO";
    dialog.show();
    EXPECT_EQ(dialog.edtExportClient->text(), "DEMO");
    dialog.edtExportFileName->setText(QString::fromStdString(file));
    script.ExpectMessage();
    dialog.ExportBtn->click();
    // rfind with position 0 can match only at the start, so this tests how the message begins.
    EXPECT_EQ(script.MessageTexts().back().rfind("Export complete.", 0), 0u);
    return file;
  }
  static std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    // Drops the carriage return that getline leaves. On an empty line find_last_not_of gives npos,
    // and npos + 1 wraps to 0, so the result is an empty string.
    for (std::string l; std::getline(in, l);) out.push_back(l.substr(0, l.find_last_not_of('\r') + 1));
    return out;
  }
  static void Write(const std::string& path, const std::vector<std::string>& lines) {
    // Binary mode keeps the line ends as written here; text mode on Windows would turn \r\n into
    // \r\r\n.
    std::ofstream out(path, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  // The second field of a line names its table. The call to at throws when a line has fewer than
  // two fields.
  static std::string Table(const std::string& line) { return datasets::SplitCsvLine(line).at(1); }
  void CheckDemoTravelsThroughItsFileAndComesBackAsDemo2();
};

// The body is a member of the fixture so that the test on local tables and the one on a database
// server can run the same steps.
void ClientTransferTest::CheckDemoTravelsThroughItsFileAndComesBackAsDemo2() {
  const std::string file = ExportDemo();
  const auto buyersBefore = Number("pxwdata", "SELECT COUNT(*) FROM buyer");
  const auto schedulesBefore = Number("pxwdata", "SELECT COUNT(*) FROM buyerschedule");
  // Taken before the import, as the new specification versions must all be numbered above it.
  const auto maxSpecLink = Number("feeddata", "SELECT MAX(DietSpecLink) FROM dsver");

  TfrmImportClient dialog(*dm);
  dialog.show();
  EXPECT_FALSE(dialog.btnImport2->isEnabled());
  dialog.edtImportFileName->setText(QString::fromStdString(file));
  script.ExpectMessage();
  dialog.btnImport1->click();
  EXPECT_EQ(script.MessageTexts().back(), "Done.   Now select client to import and click button 2.");
  ASSERT_TRUE(dialog.btnImport2->isEnabled());
  EXPECT_EQ(dialog.cbCLients->currentText(), "DEMO");
  // The file's own code is offered as the new one, which is why the first try below is refused:
  // DEMO is still here.
  EXPECT_EQ(dialog.edtAlternateClientCode->text(), "DEMO");
  // The code of the installation's own client is refused before anything is written.
  script.ExpectMessage();
  dialog.btnImport2->click();
  EXPECT_EQ(script.MessageTexts().back(), "The Client DEMO already exists.  Please give the client a new name.");

  dialog.edtAlternateClientCode->setText("DEMO2");
  script.ExpectMessage();
  dialog.btnImport2->click();
  EXPECT_EQ(script.MessageTexts().back(), "Number of errors = 0");
  EXPECT_TRUE(dialog.Imported());
  // The error file is written after a successful import as well, and its last line always carries
  // the count.
  EXPECT_EQ(Lines(dialog.ErrorFile()).back(), "Number of errors = 0");
  EXPECT_EQ(std::filesystem::path(dialog.ErrorFile()).filename(), "Errors.txt");

  EXPECT_EQ(Holdings("DEMO2"), Holdings("DEMO"));
  EXPECT_GT(Holdings("DEMO2")[0], 0);  // pig rows travel with their data sets
  // The buyers are the installation's own: reused, their schedules unchanged.
  EXPECT_EQ(Number("pxwdata", "SELECT COUNT(*) FROM buyer"), buyersBefore);
  EXPECT_EQ(Number("pxwdata", "SELECT COUNT(*) FROM buyerschedule"), schedulesBefore);
  for (const char* ds : {"GROWER", "SOW"}) {
    // Lists buyer number and yield in the order of the data set's alternatives. Equal lists mean
    // that the new client points at the very same buyers, not at copies with other numbers.
    auto buyers = [&](const std::string& client) {
      db::Query q("pxwdata");
      q.SQL.Add(
          "SELECT a.BuyerNum, a.CARCYIELD FROM alternativebuyers a, dataset d WHERE a.DSNum = d.DSNum AND "
          "d.DATASET = :ds AND d.CltNum = :c ORDER BY a.AltBuyerNum");
      q.ParamByName("ds").SetAsString(ds);
      q.ParamByName("c").SetAsInteger(CltNum(client));
      q.Open();
      std::vector<std::string> out;
      for (q.First(); !q.Eof(); q.Next()) out.push_back(q.Fields[0].AsString() + "/" + q.Fields[1].AsString());
      return out;
    };
    EXPECT_EQ(buyers("DEMO2"), buyers("DEMO")) << ds;
    // Each pen's climate rows point at that client's own copy of the pen.
    EXPECT_EQ(Number("pxwdata",
                     "SELECT COUNT(*) FROM gclimate c, ghouse h, dataset d WHERE c.HNum = h.HNum AND "
                     "c.DSNum = h.DSNum AND h.DSNum = d.DSNum AND d.CltNum = " +
                         std::to_string(CltNum("DEMO2"))),
              Holdings("DEMO")[4]);
  }
  // The specification versions are numbered above the installation's largest.
  EXPECT_GT(Number("feeddata", "SELECT MIN(DietSpecLink) FROM dsver WHERE ClientCode = 'DEMO2'"), maxSpecLink);
  // The nutrient rows are counted through the specification versions they belong to, so equal
  // counts show that they followed their versions to the new numbers.
  EXPECT_EQ(Number("feeddata",
                   "SELECT COUNT(*) FROM dsnutrnt WHERE DietSpecLink IN (SELECT DietSpecLink FROM dsver "
                   "WHERE ClientCode = 'DEMO2')"),
            Number("feeddata",
                   "SELECT COUNT(*) FROM dsnutrnt WHERE DietSpecLink IN (SELECT DietSpecLink FROM dsver "
                   "WHERE ClientCode = 'DEMO')"));
}

TEST_F(ClientTransferTest, DemoTravelsThroughItsFileAndComesBackAsDemo2) {
  CheckDemoTravelsThroughItsFileAndComesBackAsDemo2();
}

// From a collection whose tables are on a database server to a file and back.
using ClientTransferTestOnServer = shelltest::OnServer<ClientTransferTest>;
TEST_F(ClientTransferTestOnServer, DemoTravelsThroughItsFileAndComesBackAsDemo2) {
  CheckDemoTravelsThroughItsFileAndComesBackAsDemo2();
}

TEST_F(ClientTransferTest, ABrokenFileIsRefusedNamingWhatIsWrongAndWritesNothing) {
  const std::string file = ExportDemo();
  const auto lines = Lines(file);
  struct Case {
    const char* name;
    // Takes the lines by value, so each case damages a copy and the next one starts again from the
    // intact export.
    std::function<std::vector<std::string>(std::vector<std::string>)> edit;
    const char* says;
  };
  // Returns the number of lines when the table does not occur. The edits below use the result as
  // an index without checking it, so the demo export has to contain the tables they name.
  auto firstOf = [](const std::vector<std::string>& l, const std::string& table) {
    for (std::size_t i = 0; i < l.size(); ++i)
      if (Table(l[i]) == table) return i;
    return l.size();
  };
  const Case cases[] = {
      {"a client line cut short",
       [&](std::vector<std::string> l) {
         auto& c = l[firstOf(l, "client")];
         // Cuts off the last comma and the value after it, which leaves the line one field short.
         c = c.substr(0, c.rfind(','));
         return l;
       },
       "is cut short"},
      {"24 pen types",
       [&](std::vector<std::string> l) {
         const std::string pen = l[firstOf(l, "ghouse")];
         const auto at = pen.find("ghouse.PENNNUMBER,");
         // Makes 24 pens numbered 100 to 123, one more than the limit. The 18 is the length of
         // "ghouse.PENNNUMBER,", so the text replaced is the value right behind that name; the 12
         // and 16 in the cases below are counted in the same way.
         for (int n = 0; n < 24; ++n) {
           std::string copy = pen;
           const auto end = copy.find(',', at + 18);
           copy.replace(at + 18, end - at - 18, std::to_string(100 + n));
           l.push_back(copy);
         }
         return l;
       },
       "grower pen types (at most 23)"},
      {"a number that is no number",
       [&](std::vector<std::string> l) {
         auto& d = l[firstOf(l, "gfeed")];
         const auto at = d.find("gfeed.Start,");
         d.replace(at + 12, d.find(',', at + 12) - at - 12, "abc");
         return l;
       },
       "Start 'abc' is not a number"},
      {"a pen of a data set the file does not hold",
       [&](std::vector<std::string> l) {
         auto& p = l[firstOf(l, "ghouse")];
         const auto at = p.find("dataset.Dataset,");
         // The pen keeps its other keys and names a data set for which the file has no line.
         p.replace(at + 16, p.find(',', at + 16) - at - 16, "NOSUCH");
         return l;
       },
       "no dataset row of its keys"},
  };
  const auto before = Totals();
  for (const Case& c : cases) {
    const std::string broken = (home.path() / "broken.csv").string();
    Write(broken, c.edit(lines));
    datasets::TbalDB db = datasets::BuildClientTransferDB(true, true, true);
    std::string problem;
    // A fault can be found at either of two stages. When reading the file already fails there is
    // nothing to import, and the reason is in problem; otherwise the import itself has to refuse
    // the rows.
    if (db.LoadFromCsv(broken, &problem) != 0) {
      EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
      continue;
    }
    const auto result = datasets::ImportClientRows(db, "DEMO", "DEMO3", (home.path() / "Errors.txt").string());
    EXPECT_FALSE(result.Imported()) << c.name;
    // The problems are joined into one text, because the expected words may stand in any of them.
    std::string all;
    for (const auto& p : result.problems) all += p + "\n";
    EXPECT_NE(all.find(c.says), std::string::npos) << c.name << ": " << all;
    EXPECT_EQ(Totals(), before) << c.name;
  }
}

TEST_F(ClientTransferTest, ARowTheEngineRefusesRollsEverythingBack) {
  std::vector<std::string> lines = Lines(ExportDemo());
  // A second stock line of the same ingredient breaks the stock table's key half-way through.
  for (const std::string& l : std::vector<std::string>(lines))
    if (Table(l) == "stock") {
      // The loop runs over a copy of the lines, since push_back may move the vector's storage and
      // leave the loop's iterators dangling.
      lines.push_back(l);
      break;
    }
  const std::string file = (home.path() / "twice.csv").string();
  Write(file, lines);
  const auto before = Totals();
  datasets::TbalDB db = datasets::BuildClientTransferDB(true, true, true);
  // The doubled line passes the reading of the file, so it is the table's key that refuses it, at
  // a time when other rows have already been inserted.
  ASSERT_EQ(db.LoadFromCsv(file), 0);
  const std::string errors = (home.path() / "Errors.txt").string();
  const auto result = datasets::ImportClientRows(db, "DEMO", "DEMO4", errors);
  EXPECT_EQ(result.errors, 1);
  // Not only the stock rows but those of the other counted tables are gone again, in both
  // databases.
  EXPECT_EQ(Totals(), before);
  const auto written = Lines(errors);
  EXPECT_EQ(written.back(), "Number of errors = 1");
  EXPECT_EQ(written.front().rfind("Unable to Insert Table:stock ClientCode(String) :DEMO4", 0), 0u) << written.front();
}

TEST_F(ClientTransferTest, AFileOfSeveralClientsImportsOnlyTheChosenOne) {
  const std::string file = ExportDemo();
  // The same client once more under another code in the same file.
  std::vector<std::string> lines = Lines(file);
  // Reads the file again instead of walking through lines, which grows inside the loop.
  for (const std::string& l : Lines(file)) {
    std::string other = l;
    // The search resumes at the start of the replaced text, so the comma that ends one match can
    // begin the next: ",DEMO,DEMO," becomes ",OTHER,OTHER,".
    for (std::size_t at = 0; (at = other.find(",DEMO,", at)) != std::string::npos;) other.replace(at, 6, ",OTHER,");
    // Lines of buyers, and lines that do not carry the client's code, would only be repeated
    // unchanged, so they are not added a second time.
    if (Table(l) != "buyer" && Table(l) != "buyerschedule" && other != l) lines.push_back(other);
  }
  Write(file, lines);
  datasets::TbalDB db = datasets::BuildClientTransferDB(true, true, true);
  ASSERT_EQ(db.LoadFromCsv(file), 0);
  EXPECT_EQ(db.ListFieldValues("client", "ClientCode"), (std::vector<std::string>{"DEMO", "OTHER"}));
  const auto result = datasets::ImportClientRows(db, "OTHER", "NEWONE", (home.path() / "Errors.txt").string());
  EXPECT_TRUE(result.Imported());
  // DEMO's lines in the same file are passed over, but they are counted.
  EXPECT_GT(result.otherClientRows, 0);
  EXPECT_EQ(Holdings("NEWONE"), Holdings("DEMO"));
  // OTHER is only the name used inside the file; the client is stored as NEWONE alone.
  EXPECT_EQ(Number("feeddata", "SELECT COUNT(*) FROM client WHERE ClientCode = 'OTHER'"), 0);
}

TEST_F(ClientTransferTest, AnEmptyCodeIsNotExportedAndValuesComeBackAsWritten) {
  EXPECT_THROW(datasets::ExportClientFile(" ", (home.path() / "x.csv").string()), rtl::Exception);
  // Quotes, commas and a date survive the round trip.
  db::Table client("feeddata", "client");
  client.Open();
  ASSERT_TRUE(client.FindKey({db::Variant("DEMO")}));
  // Changed in the table before the export, so that the file has to carry both quotes and a comma
  // within one value.
  client.Edit();
  client.FieldByName("ClientDescription").SetAsString("Big \"Red\" farm, north");
  client.Post();
  const std::string file = ExportDemo();
  datasets::TbalDB db = datasets::BuildClientTransferDB(true, true, true);
  ASSERT_EQ(db.LoadFromCsv(file), 0);
  const datasets::TbalTable* t = db.FindTable("client");
  ASSERT_EQ(t->rows.size(), 1u);
  EXPECT_EQ(t->Value(0, "ClientDescription"), "Big \"Red\" farm, north");
  const datasets::TbalTable* versions = db.FindTable("dsver");
  ASSERT_FALSE(versions->rows.empty());
  db::Query q("feeddata");
  q.SQL.Add("SELECT VersionDate FROM dsver WHERE ClientCode = 'DEMO' AND Version = :v AND DietSpecCode = :c");
  // Version and specification code come from the file's first row, so both sides of the comparison
  // speak of the same stored version.
  q.ParamByName("v").SetAsString(versions->Value(0, "Version"));
  q.ParamByName("c").SetAsString(versions->Value(0, "DietSpecCode"));
  q.Open();
  ASSERT_FALSE(q.Fields[0].IsNull());
  // The file holds the date as a plain number, which is compared with the numeric value of the
  // stored date.
  EXPECT_DOUBLE_EQ(std::stod(versions->Value(0, "VersionDate")), q.Fields[0].AsDateTime());
}

TEST_F(ClientTransferTest, TheScreenCopiesRenamesDeletesAndPrintsClients) {
  datasets::TClientManageFM screen(*dm, *memory);
  screen.show();
  // The record's texts show from their start.
  for (auto* line : screen.findChildren<QLineEdit*>())
    if (auto* edit = dynamic_cast<ui::TDBEdit*>(line); edit && edit->inputMask().isEmpty()) {
      EXPECT_EQ(edit->cursorPosition(), 0) << edit->text().toStdString();
    }
  const auto demo = Holdings("DEMO");
  // Counted separately because Holdings does not include the wastem table.
  const auto wasteRows = Number("pxwdata",
                                "SELECT COUNT(*) FROM wastem WHERE CltNum = " + std::to_string(CltNum("DEMO")));

  // A taken code is refused; abc becomes ABC with everything DEMO has.
  script.ExpectInput(std::string("demo"));
  script.ExpectMessage();
  screen.btnCopy->click();
  EXPECT_EQ(script.MessageTexts().back(), "Client DEMO already exists!\nPlease, enter another one!");
  script.ExpectInput(std::string("abc"));
  screen.btnCopy->click();
  ASSERT_GT(CltNum("ABC"), 0);
  EXPECT_EQ(screen.GetClientCode(), "ABC");
  EXPECT_EQ(Holdings("ABC"), demo);
  EXPECT_EQ(Number("pxwdata", "SELECT COUNT(*) FROM wastem WHERE CltNum = " + std::to_string(CltNum("ABC"))),
            wasteRows);

  // Renamed: the old code gone, the data there under new numbers.
  const int64_t oldNum = CltNum("ABC");
  script.ExpectInput(std::string("xyz"));
  screen.btnRename->click();
  EXPECT_EQ(Number("feeddata", "SELECT COUNT(*) FROM client WHERE ClientCode = 'ABC'"), 0);
  // Renaming moves the data to a new client number, so nothing may be left under the old one.
  EXPECT_EQ(Number("pxwdata", "SELECT COUNT(*) FROM dataset WHERE CltNum = " + std::to_string(oldNum)), 0);
  EXPECT_EQ(Holdings("XYZ"), demo);
  EXPECT_EQ(screen.GetClientCode(), "XYZ");

  // Printed list: the title and every code.
  const std::string pdf = (home.path() / "clients.pdf").string();
  report::WritePdf(datasets::ClientListRptPages(dm->ClientTbl), pdf);
  // The "-" makes pdftotext write to standard output, from which the text is taken.
  const std::string text = reporttest::CommandOutput("pdftotext '" + pdf + "' -");
  for (const char* s : {"PORVEX", "CLIENT", "LIST", "DEMO", "XYZ", "Code", "Name", "Phone"})
    EXPECT_NE(text.find(s), std::string::npos) << s;

  // Deleted with everything it owns; the last client is not.
  script.ExpectMessage(dialogs::mrYes);
  screen.btnDelete->click();
  EXPECT_EQ(Number("feeddata", "SELECT COUNT(*) FROM client WHERE ClientCode = 'XYZ'"), 0);
  EXPECT_EQ(Number("feeddata", "SELECT COUNT(*) FROM dsver WHERE ClientCode = 'XYZ'"), 0);
  // Once the client is deleted its number can no longer be looked up by code, so this checks that
  // no piggery belongs to anyone but DEMO.
  EXPECT_EQ(
      Number("pxwdata", "SELECT COUNT(*) FROM piggery WHERE CltNum NOT IN (" + std::to_string(CltNum("DEMO")) + ")"),
      0);
  EXPECT_EQ(Holdings("DEMO"), demo);
  // Two messages are queued in the order they appear: the question is asked and answered with yes
  // even for the last client, and only then comes the refusal.
  script.ExpectMessage(dialogs::mrYes);
  script.ExpectMessage();
  screen.btnDelete->click();
  EXPECT_EQ(script.MessageTexts().back(), "You are not allowed to delete the last record !");
  EXPECT_EQ(CltNum("DEMO") > 0, true);
}

}  // namespace
