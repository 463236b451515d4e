/*
 * Checks how NC's text lines are split into fields, read in pieces and screened for use in macros.
 * The field tests drain a TNCFields through one helper and compare the result with literals or
 * with the plain tokenizer. The reader test takes one small file through a fixed series of reads,
 * and the order matters because a read starts where the one before it stopped.
 */
#include "nclink/nctext.h"

#include <gtest/gtest.h>

#include "foundation/tools/tokenizer.h"
#include "platform/rtl/files.h"
#include "tests/support/temp_home.h"

namespace nc {
namespace {

std::vector<std::string> AllFields(const std::string& line) {
  TNCFields f(line);
  std::vector<std::string> out;
  while (!f.NoMoreTokens()) out.push_back(f.NextStr());
  return out;
}

// A comma between quotes stays in its field.
TEST(NCFields, CommasInsideQuotesBelongToTheirField) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  // Quotes stay in the returned fields. The two commas after "A,B,C" enclose nothing and yield no
  // empty field, so that line gives two fields, not three.
  const Case cases[] = {
      {R"("GROW1","Grower, high lysine",520,540,20)", {"\"GROW1\"", "\"Grower, high lysine\"", "520", "540", "20"}},
      {R"("A,B,C",,"D")", {"\"A,B,C\"", "\"D\""}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllFields(c.line), c.fields) << c.line;
  // Both calls consume a field: the first gives 12.5, the second meets x, which is no number, and
  // gives the NoRealField marker instead of an exception.
  TNCFields numbers("12.5,x,");
  EXPECT_EQ(numbers.NextReal(), 12.5);
  EXPECT_EQ(numbers.NextReal(), tools::NoRealField);
}

// Lines without a comma between quotes read exactly as the tokenizer reads them.
TEST(NCFields, OtherLinesAsTheTokenizerReadsThem) {
  for (const char* line : {R"(1,"PROTEIN","Crude protein","%",)", "1,,, 2 ,3", " ,a,", R"(2,0,"DE ",)", ""}) {
    tools::TTokenizer plain;
    plain.InitStr(line, ',');
    std::vector<std::string> expected;
    while (!plain.NoMoreTokens()) expected.push_back(plain.NextStr());
    EXPECT_EQ(AllFields(line), expected) << line;
  }
}

TEST(NCTextReader, TwoCharactersThenTheRestOfTheLine) {
  testsupport::TempHome home;
  const std::string file = (home.path() / "t.trf").string();
  rtl::SaveFileText(file, "1,\"A\"\r\n2,0,5,\"DE\"\r\n\r\nx\n1");
  TNCTextReader in;
  ASSERT_TRUE(in.Open(file));
  struct Step {
    int chars;  // 0: read the rest of the line
    const char* got;
  };
  // On the blank line a two-character read gives nothing and stays there, so a ReadLine is still
  // needed to pass it. The line x gives one character though two are asked for, and the last line
  // has no line end.
  const Step steps[] = {{2, "1,"}, {0, "\"A\""}, {2, "2,"}, {0, "0,5,\"DE\""}, {2, ""},
                        {0, ""},   {2, "x"},     {0, ""},   {2, "1"}};
  for (const Step& s : steps) EXPECT_EQ(s.chars ? in.ReadChars(s.chars) : in.ReadLine(), s.got);
  EXPECT_TRUE(in.Eof());
  EXPECT_FALSE(in.Open(file + ".none"));
}

TEST(NCMacroText, RefusedTexts) {
  struct Case {
    const char* text;
    bool refused;
  };
  // A blank is accepted inside a text but not at either end, and a dollar sign is refused only in
  // front. The empty text passes.
  const Case cases[] = {{"GROW1", false}, {"GROW 1", false}, {"", false},      {"A-B_C.D", false}, {"GROW,1", true},
                        {"<EXIT>", true}, {"A>B", true},     {"$END", true},   {"A$", false},      {" GROW1", true},
                        {"GROW1 ", true}, {"GR\tOW", true},  {"GROW\r", true}, {"GROW\x7f", true}};
  for (const Case& c : cases) EXPECT_EQ(!RefusedMacroText(c.text).empty(), c.refused) << c.text;
}

}  // namespace
}  // namespace nc
