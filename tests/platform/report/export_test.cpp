/*
 * Checks the ways a report leaves the program or is kept: as a sheet in CSV or XLSX, as a layout
 * in the report store, and as archived pages. BuildSheet runs a layout into rows of cells, which
 * SheetToCsv, WriteCsv and WriteXlsx then write without running the report again. Each test must
 * first make the tables it reads, with MakeG1 or MakeReportStore, and puts its files in the
 * fixture's home folder. The XLSX check needs the unzip command.
 */
#include <regex>

#include <gtest/gtest.h>

#include "platform/report/document.h"
#include "platform/report/export.h"
#include "platform/report/pages.h"
#include "platform/report/store.h"
#include "platform/rtl/files.h"
#include "tests/platform/report/report_fixture.h"

using namespace report;

namespace {

class ExportTest : public reporttest::ReportTest {
protected:
  std::string File(const std::string& name) { return (home.path() / name).string(); }
};

// Sets the one parameter the daily layout is run with; the tests pass 7, which finds the rows
// MakeG1 makes.
ReportRun RunOf(int64_t simnum) {
  ReportRun run;
  run.params["SimNum"] = simnum;
  return run;
}

// The cells of an XLSX file's first sheet as rows of texts (numbers as written), read back with unzip.
std::vector<std::vector<std::string>> ReadXlsx(const std::string& path) {
  // The path stands in single quotes for the shell, so it must not contain one itself.
  std::string shared = reporttest::CommandOutput("unzip -p '" + path + "' xl/sharedStrings.xml");
  std::string sheet = reporttest::CommandOutput("unzip -p '" + path + "' xl/worksheets/sheet1.xml");
  std::vector<std::string> strings;
  // The strings are gathered in file order because a cell refers to its text by position. Entities
  // such as &amp; are left undecoded.
  std::regex si("<si><t[^>]*>([^<]*)</t></si>");
  for (std::sregex_iterator i(shared.begin(), shared.end(), si), e; i != e; ++i) strings.push_back((*i)[1]);
  std::vector<std::vector<std::string>> rows;
  // The pattern itself contains a bracket followed by a quote, which would end a plain raw string,
  // hence the "re" delimiter. The groups are column letters, row number, other attributes and
  // value; a cell without a value still matches.
  std::regex cell(R"re(<c r="([A-Z]+)([0-9]+)"([^>]*)>(?:<v>([^<]*)</v>)?</c>)re");
  for (std::sregex_iterator i(sheet.begin(), sheet.end(), cell), e; i != e; ++i) {
    // Sheet rows count from 1 and columns are letters, so B3 becomes row 2, column 1. Only the
    // first letter is read, so the sheet has to stay within columns A to Z.
    size_t r = std::stoul((*i)[2]) - 1, c = size_t((*i)[1].str()[0] - 'A');
    // Rows grow only as far as their cells reach, so a header of two cells stays shorter than data
    // rows of three. Skipped cells are left as empty texts.
    if (rows.size() <= r) rows.resize(r + 1);
    if (rows[r].size() <= c) rows[r].resize(c + 1);
    // With t="s" the value is an index into the shared strings. Other values get a "#", so the
    // number 1 cannot pass for the text "1".
    bool isString = (*i)[3].str().find("t=\"s\"") != std::string::npos;
    rows[r][c] = isString ? strings.at(std::stoul((*i)[4])) : "#" + (*i)[4].str();
  }
  return rows;
}

}  // namespace

TEST_F(ExportTest, TheSheetHoldsTheHeaderOnceAndEveryRow) {
  reporttest::MakeG1(25);
  Layout l = reporttest::DailyLayout();
  // A visible footer would add a row of its own and upset the count of 26.
  l.FindBand("footer")->visible = false;
  Sheet sheet = BuildSheet(l, RunOf(7));
  ASSERT_EQ(sheet.rows.size(), 26u);  // one header, 25 days, however many pages they print on
  EXPECT_EQ(sheet.rows[0][0].text, "Day");
  EXPECT_EQ(sheet.rows[0][1].text, "Live weight");
  EXPECT_EQ(sheet.rows[1][1].text, "20.50");
  // The number is optional, so this guards the dereference on the next line.
  ASSERT_TRUE(sheet.rows[1][1].number);
  EXPECT_DOUBLE_EQ(*sheet.rows[1][1].number, 20.5);

  WriteCsv(sheet, File("g1.csv"));
  std::string csv = rtl::LoadFileText(File("g1.csv"));
  // The inner search finds the end of the header, the 2 steps over its line break, and the outer
  // search finds the end of the first data row. This leaves two lines without the last break.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2)), "Day,Live weight\r\n1,20.50,A");

  WriteXlsx(sheet, File("g1.xlsx"));
  auto cells = ReadXlsx(File("g1.xlsx"));
  ASSERT_EQ(cells.size(), 26u);
  EXPECT_EQ(cells[0], (std::vector<std::string>{"Day", "Live weight"}));
  // CSV takes the formatted text 20.50, while XLSX takes the number 20.5 so that the cell can be
  // calculated with.
  EXPECT_EQ(cells[1], (std::vector<std::string>{"#1", "#20.5", "A"}));
  EXPECT_EQ(cells[25], (std::vector<std::string>{"#25", "#32.5", "B"}));
}

TEST_F(ExportTest, HeadingsAreLeftOutOnRequestAndALayoutWithoutAHeaderStillExports) {
  reporttest::MakeG1(1);
  Layout l = reporttest::DailyLayout();
  l.FindBand("footer")->visible = false;
  EXPECT_EQ(SheetToCsv(BuildSheet(l, RunOf(7), {.headings = false})), "1,20.50,B\r\n");
  // Headings are still on in the next call, but with no header band there is nothing to take them
  // from, and that is not an error.
  l.DetachBand("ppHeaderBand1");
  EXPECT_EQ(SheetToCsv(BuildSheet(l, RunOf(7))), "1,20.50,B\r\n");
  // Texts with commas and quotes are quoted; the footer's page value, page 1 of 1, falls in the
  // column it overlaps most.
  l.FindBand("footer")->visible = true;
  // Replaces the pen column at its old place. In the CSV the text is put in quotes and each quote
  // inside it is doubled.
  l.FindBand("detail")->elements[2] = reporttest::Text(ElementKind::Label, 90, 20, "pen \"A\", west");
  EXPECT_EQ(SheetToCsv(BuildSheet(l, RunOf(7))), "1,20.50,\"pen \"\"A\"\", west\"\r\n,,Page 1 of 1\r\n");
  // The sheet is built without trouble, so the error comes from opening the file: the writers do
  // not create missing folders.
  EXPECT_THROW(WriteCsv(BuildSheet(l, RunOf(7)), File("no/such/folder/x.csv")), rtl::EInOutError);
  EXPECT_THROW(WriteXlsx(BuildSheet(l, RunOf(7)), File("no/such/folder/x.xlsx")), rtl::EInOutError);
}

TEST_F(ExportTest, LayoutsAreKeptInTheReportStoreByNameAndFolder) {
  reporttest::MakeReportStore();
  Layout l = reporttest::DailyLayout();
  int id = SaveLayout(l, 3);
  l.FindBand("detail")->height = 12;
  EXPECT_EQ(SaveLayout(l, 3), id);  // the same row, its document replaced
  l.name = "G1 other";
  int other = SaveLayout(l, 4);
  EXPECT_NE(other, id);

  Layout back = LoadLayout("G1 Daily growth");
  EXPECT_EQ(back.FindBand("detail")->height, 12);
  EXPECT_EQ(LoadLayout("G1 other", 4).name, "G1 other");
  EXPECT_EQ(FindLayout("G1 Daily growth")->folderId, 3);
  // The layout exists, but in folder 4, so a search limited to folder 3 finds nothing.
  EXPECT_FALSE(FindLayout("G1 other", 3));

  struct Case {
    const char* name;
    const char* reason;
  };
  // These rows are appended straight to the table because SaveLayout would write a whole, valid
  // document.
  db::Table t("pxwreportsetup", "rbItem");
  t.Open();
  t.AppendRecord(
      {db::Null, int64_t(1), std::string("Broken"), int64_t(3), int64_t(1), db::Null, db::Null, std::string("{x")});
  // The -1 in the second field makes the store treat the row as absent, so the message speaks of
  // the store and not of the unusable document "{}".
  t.AppendRecord(
      {db::Null, int64_t(-1), std::string("Recycled"), int64_t(3), int64_t(1), db::Null, db::Null, std::string("{}")});
  // The last case shows that names are matched with their case: "G1 Daily growth" is stored, "g1
  // daily growth" is not found.
  const Case cases[] = {{"Broken", "The report \"Broken\" cannot be used. The layout document is not valid JSON"},
                        {"Recycled", "The report \"Recycled\" is not in the report store."},
                        {"g1 daily growth", "is not in the report store"}};
  for (const Case& c : cases) {
    try {
      LoadLayout(c.name);
      ADD_FAILURE() << c.name;
    } catch (const ELayoutError& e) {
      EXPECT_NE(e.Message().find(c.reason), std::string::npos) << e.Message();
    }
  }
  // A name of 61 characters is refused on saving, not cut short.
  l.name = std::string(61, 'x');
  EXPECT_THROW(SaveLayout(l, 1), ELayoutError);
}

TEST_F(ExportTest, ArchivedPagesReadBackAndAFaultyArchiveIsRefused) {
  Pages pages;
  pages.name = "Inputs";
  pages.created = rtl::EncodeDate(2026, 5, 1) + rtl::EncodeTime(10, 0, 0, 0);
  Page page;
  PageItem text;
  text.text = "PORVEX MODEL DATA SET REPORT";
  text.font.bold = true;
  text.width = 80;
  text.height = 6;
  PageItem box;
  box.kind = ItemKind::Box;
  box.fill = 0xD0D0D0;
  box.radius = 3;
  PageItem image;
  image.kind = ItemKind::Image;
  // The first byte is zero, so without the length the string would be empty.
  image.data = std::string("\0\1\2\xff", 4);
  page.items = {text, box, image};
  // The same page twice lets the check below read the image from the second page, not just the
  // first.
  pages.pages = {page, page};
  SaveArchive(pages, File("7.rpa"));
  Pages back = LoadArchive(File("7.rpa"));
  EXPECT_EQ(PagesToJson(back), PagesToJson(pages));
  EXPECT_EQ(back.pages[1].items[2].data, image.data);

  // The format and version are right, so reading gets as far as the item, and the refusal must
  // give its path.
  rtl::SaveFileText(File("bad.rpa"),
                    R"({"format": "porvex-report-archive", "version": 1, "pages": [{"items": [{"kind": "blink"}]}]})");
  const std::pair<std::string, const char*> cases[] = {
      {File("missing.rpa"), "cannot be read"},
      {File("bad.rpa"), "pages[0].items[0].kind is \"blink\""},
  };
  for (const auto& [path, reason] : cases) {
    try {
      LoadArchive(path);
      ADD_FAILURE() << path;
    } catch (const EArchiveError& e) {
      EXPECT_NE(e.Message().find(reason), std::string::npos) << e.Message();
    }
  }
  // A layout is valid JSON of another format, and it must be refused with the archive's own error
  // type, not ELayoutError.
  EXPECT_THROW(ParsePages(LayoutToJson(reporttest::DailyLayout())), EArchiveError);
}
