// The setup program's additions to the Tools unit and its comma-separated text routines.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/rtl/files.h"
#include "setup/core/setuptools.h"
#include "tests/support/temp_home.h"

using namespace setup;

namespace {

TEST(SetupTools, AlphaNumOnlyAndPadRight) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case names[] = {{"pig-growth_2", "piggrowth2"}, {"-", ""},  {"ab-", "ab"}, {"", ""},
                        {"New Table 1", "NewTable1"},   {"é1", "1"}};
  for (const auto& c : names) EXPECT_EQ(AlphaNumOnly(c.in), c.out) << c.in;
  struct Pad {
    const char* in;
    size_t length;
    const char* out;
  };
  const Pad pads[] = {{"abc", 5, "abc.."}, {"abcdef", 5, "abcdef"}, {"", 2, ".."}, {"abcde", 5, "abcde"}};
  for (const auto& c : pads) {
    std::string s = c.in;
    PadRight(s, c.length, '.');
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(SetupTools, SplitDelimitedKeepsQuotesAndDropsOnlyBlankSeparatedEmptyFields) {
  struct Case {
    const char* line;
    char sep;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"a  b", ' ', {"a", "b"}},
      {"a \t b", ' ', {"a", "b"}},
      {"a,,b", ',', {"a", "", "b"}},
      {"x,\"1,2\",y", ',', {"x", "\"1,2\"", "y"}},
      {"", ',', {""}},
      {"", ' ', {}},
      {"1,RM1,\"Wheat, soft\",,CRUDE_PROTEIN", ',', {"1", "RM1", "\"Wheat, soft\"", "", "CRUDE_PROTEIN"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitDelimited(c.line, c.sep), c.fields) << c.line;
}

TEST(SetupTools, QuoteCommaFieldAndTheLineOfAList) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{" 1,5 ", "\"1,5\""}, {"\"1,5\"", "\"1,5\""}, {"abc", "abc"}, {"  ", ""}, {" a b ", "a b"}};
  for (const auto& c : cases) EXPECT_EQ(QuoteCommaField(c.in), c.out) << c.in;
  EXPECT_EQ(ListToCommaLine({}), "");
  EXPECT_EQ(ListToCommaLine({"RM1", " Wheat, soft ", ""}), "RM1,\"Wheat, soft\",");
}

TEST(SetupTools, AGridLoadedFromAFileIsSavedBackWithItsHeadings) {
  auto folder = testsupport::MakeTempFolder("grid");
  const std::string file = (folder / "NCRM.MAP").string();
  std::ofstream(file, std::ios::binary) << "Feed Exchange RM,Format NC RM CODE,RM NAME\r\nRM1,W01,\"Wheat, soft\"\r\n"
                                           "\r\nRM2,B02\r\n";
  TTextGrid grid;
  LoadCommaFileIntoGrid(file, grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.colCount, 3);
  EXPECT_EQ(grid.fixedRows, 1);
  EXPECT_EQ(grid.Cell(2, 1), "\"Wheat, soft\"");
  EXPECT_EQ(grid.Cell(2, 2), "");
  SetGridCell(grid, 4, 5, "x");
  EXPECT_EQ(grid.colCount, 5);
  EXPECT_EQ(grid.RowCount(), 6);
  SaveGridAsCommaText(grid, file);
  EXPECT_EQ(rtl::LoadFileText(file),
            "Feed Exchange RM,Format NC RM CODE,RM NAME,,\r\nRM1,W01,\"Wheat, soft\",,\r\nRM2,B02,,,\r\n,,,,\r\n"
            ",,,,\r\n,,,,x\r\n");
  TTextGrid missing;
  LoadCommaFileIntoGrid((folder / "none.map").string(), missing);
  EXPECT_EQ(missing.RowCount(), 1);
  EXPECT_EQ(missing.fixedRows, 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
