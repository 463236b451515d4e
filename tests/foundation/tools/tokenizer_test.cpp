/*
 * Checks how the line reader in tools cuts a line into fields, through three entry points: free
 * functions that work on a reader held per thread, a TTokenizer object whose partly read line can
 * be inspected, and Split, where the caller keeps the line and a position counted from 1. InitStr
 * has to come before the Next calls, because it sets the line they read. A reading call uses up
 * its field, so the order of the expectations in a test matters.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/tools.h"

namespace {

// Asks NoMoreTokens before each read, because an exhausted reader returns an empty string just as
// if it had found a field.
std::vector<std::string> Fields(const std::string& line, char sep) {
  tools::InitStr(line, sep);
  std::vector<std::string> out;
  while (!tools::NoMoreTokens()) out.push_back(tools::NextStr());
  return out;
}

TEST(Tokenizer, FieldsOfALine) {
  struct Case {
    const char* line;
    char sep;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"a,,b", ',', {"a", "b"}},
      {"  a , b  ", ',', {"a ", "b"}},  // blanks before a separator stay, those after go
      {"   12  3.5   x", ' ', {"12", "3.5", "x"}},
      {",a,b,", ',', {"a", "b"}},
      {"   ", ',', {" "}},  // a line of blanks is one field of one blank
      {"", ',', {}},
      {"a;b c;d", ';', {"a", "b c", "d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.line, c.sep), c.fields) << "[" << c.line << "]";
}

TEST(Tokenizer, ExhaustedLineGivesEmptyTextAndNoNumber) {
  tools::InitStr("a,,b", ',');
  EXPECT_EQ(tools::NextStr(), "a");
  EXPECT_EQ(tools::NextStr(), "b");
  EXPECT_EQ(tools::NextStr(), "");
  EXPECT_EQ(tools::NextReal(), -99999999999.0);
  EXPECT_EQ(tools::NextInt(), -9999);

  tools::InitStr("", ',');
  EXPECT_TRUE(tools::NoMoreTokens());
  EXPECT_EQ(tools::NextReal(), tools::NoRealField);
}

TEST(Tokenizer, NumbersAndDiscard) {
  tools::InitStr(" 1.5, 7 ,x, 2e3,9", ',');
  EXPECT_EQ(tools::NextReal(), 1.5);
  EXPECT_EQ(tools::NextInt(), tools::NoIntField);  // "7 " keeps its blank
  tools::DiscardNextField();
  EXPECT_EQ(tools::NextReal(), tools::NoRealField);  // lower-case e
  EXPECT_EQ(tools::NextInt(), 9);

  tools::TTokenizer package(tools::TBuild::Package);
  package.InitStr("2e3,9", ',');
  EXPECT_EQ(package.NextReal(), 2000);
}

TEST(Tokenizer, ConsumedCharactersAreOverwritten) {
  tools::TTokenizer t;
  t.InitStr("a, b", ',');
  EXPECT_EQ(t.NextStr(), "a");
  // The separator and the blank after it were both overwritten. The literal is in two parts
  // because b is a hex digit and would otherwise join the \xFF escape.
  EXPECT_EQ(t.Line(),
            "a\xFF\xFF"
            "b");
  EXPECT_EQ(t.Position(), 4);
  EXPECT_EQ(t.NextStr(), "b");
  EXPECT_EQ(t.Field(), "b");
}

TEST(Tokenizer, SplitOnExplicitState) {
  std::string line = "ab;cd", field;
  int pos = 1;
  tools::Split(line, field, ";", pos);
  EXPECT_EQ(field, "ab");
  EXPECT_EQ(pos, 4);
  tools::Split(line, field, ";", pos);
  EXPECT_EQ(field, "cd");
  // One past the fifth and last character, which makes the next Split return an empty field.
  EXPECT_EQ(pos, 6);
  tools::Split(line, field, ";", pos);
  EXPECT_EQ(field, "");
  EXPECT_EQ(line,
            "ab\xFF"
            "cd");
}

TEST(Tokenizer, PackageSplitHoldsTheSeparatorIn8Bits) {
  // The separator stands at position 301, more than the 255 that 8 bits can hold.
  std::string line = std::string(300, 'a') + ";b", field, before = line;
  int pos = 1;
  tools::Split(line, field, ";", pos);
  EXPECT_EQ(field.size(), 300u);
  line = before;
  pos = 1;
  EXPECT_THROW(tools::package::Split(line, field, ";", pos), rtl::ERangeError);
  EXPECT_EQ(line, before);
  EXPECT_EQ(pos, 1);
}

TEST(Tokenizer, EachThreadHasItsOwnReader) {
  tools::InitStr("main,line", ',');
  std::string other;
  // Joined before the main thread reads again, so its line would be lost here if the reader were
  // shared.
  std::thread([&] {
    tools::InitStr("thread", ',');
    other = tools::NextStr();
  }).join();
  EXPECT_EQ(other, "thread");
  EXPECT_EQ(tools::NextStr(), "main");
}

}  // namespace
