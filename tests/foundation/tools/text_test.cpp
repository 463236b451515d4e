/*
 * Checks the string helpers: cutting out, searching, replacing, stripping and a few odd formats.
 * Positions count from 1, and a search for an empty string finds nothing. Some helpers edit their
 * argument in place and others return a new string, so the tests make a copy wherever one input
 * serves several calls.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/tools/tools.h"
#include "platform/dialogs/scripted.h"

namespace {

// Built by count, because a "\0" literal would be read as an empty string.
const std::string Nul(1, '\0');

// A start below 1 counts as 1 but the count stays to - from + 1, so (-5, 1) gives 7 characters.
TEST(Text, CopyFT) {
  struct Case {
    int from, to;
    const char* out;
  };
  // (0, 2) starts at 1 and still takes 2 - 0 + 1 = 3 characters. A count running past the end is
  // clipped, and one of zero or less gives an empty text.
  const Case cases[] = {{2, 3, "bc"},   {1, 1, "a"}, {0, 2, "abc"}, {-5, 1, "abcde"},
                        {3, 99, "cde"}, {3, 2, ""},  {6, 9, ""},    {4, 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(tools::CopyFT("abcde", c.from, c.to), c.out) << c.from << ".." << c.to;
}

TEST(Text, BeforeAfterContains) {
  struct Case {
    const char* sub;
    const char* s;
    const char* before;
    const char* after;
    bool contains;
  };
  // The first occurrence counts, so "bc" in "abcbc" leaves "bc" after it. Before returns an empty
  // text both for a match at the very start and for no match; Contains tells the two apart.
  const Case cases[] = {
      {"b", "abc", "a", "c", true}, {"a", "abc", "", "bc", true}, {"c", "abc", "ab", "", true},
      {"x", "abc", "", "", false},  {"", "abc", "", "", false},   {"bc", "abcbc", "a", "bc", true},
      {"abc", "ab", "", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tools::Before(c.sub, c.s), c.before) << c.sub << " in " << c.s;
    EXPECT_EQ(tools::After(c.sub, c.s), c.after) << c.sub << " in " << c.s;
    EXPECT_EQ(tools::Contains(c.sub, c.s), c.contains) << c.sub << " in " << c.s;
  }
}

TEST(Text, NoCaseAndPrecedes) {
  EXPECT_TRUE(tools::ContainsNoCase("wEiGhT", "Live weight"));
  EXPECT_FALSE(tools::Contains("wEiGhT", "Live weight"));
  EXPECT_TRUE(tools::EqualNoCase("PxwData", "PXWDATA"));
  EXPECT_FALSE(tools::EqualNoCase("PxwData", "PxwData "));

  // The first occurrences are compared, here positions 2 and 4. A missing second text counts as
  // coming later, but a missing first text never precedes.
  EXPECT_TRUE(tools::precedes("a", "b", "xaxb"));
  EXPECT_FALSE(tools::precedes("b", "a", "xaxb"));
  EXPECT_TRUE(tools::precedes("a", "z", "xa"));
  EXPECT_FALSE(tools::precedes("z", "a", "xa"));
  std::string longText(40000, '.');
  // The "a" stands at position 40001, beyond what precedes accepts, and it raises instead of
  // answering.
  EXPECT_THROW(tools::precedes("a", "b", longText + "a"), rtl::ERangeError);
}

TEST(Text, ReplaceGuardsAndFirstOccurrence) {
  struct Case {
    std::string s, old, replacement, once, all;
  };
  // With "ab" replaced by "b", "aab" becomes "ab" after one replacement, and ReplaceAll goes on to
  // "b".
  const Case cases[] = {
      {" ", " ", "x", " ", " "},              // a lone blank is never edited
      {Nul, Nul, "x", Nul, Nul},              // nor a lone byte 0
      {"aXbXc", "X", "X", "aXbXc", "aXbXc"},  // old = new
      {"abc", "", "x", "abc", "abc"},         // an empty old never occurs
      {"abc", "z", "x", "abc", "abc"},
      {"aXbXc", "X", "-", "a-bXc", "a-b-c"},
      {"aab", "ab", "b", "ab", "b"},       // an occurrence formed by a replacement goes too
      {"a.b", ".", "..", "a..b", "a..b"},  // new holds old: each occurrence once, no endless loop
      {"x.y.z", ".", "[.]", "x[.]y.z", "x[.]y[.]z"},
  };
  for (const auto& c : cases) {
    std::string once = c.s, all = c.s;
    tools::Replace(once, c.old, c.replacement);
    tools::ReplaceAll(all, c.old, c.replacement);
    EXPECT_EQ(once, c.once) << "[" << c.s << "] " << c.old;
    EXPECT_EQ(all, c.all) << "[" << c.s << "] " << c.old;
  }
}

TEST(Text, RemoveAndRemoveAll) {
  EXPECT_EQ(tools::Remove("aabb", "ab"), "ab");
  // Taking out the inner "ab" joins the outer letters into a new "ab", which goes as well.
  EXPECT_EQ(tools::RemoveAll("aabb", "ab"), "");
  EXPECT_EQ(tools::RemoveAll("a-b-c", "-"), "abc");
  EXPECT_EQ(tools::RemoveAll("abc", ""), "abc");
  EXPECT_EQ(tools::Remove("abc", "x"), "abc");
  std::string s = "ab";
  tools::AppendS(s, "cd");
  EXPECT_EQ(s, "abcd");
}

TEST(Text, StripKeepsOneCharacterAndTurnsNulIntoBlank) {
  struct Case {
    std::string in, out;
  };
  // Blanks and tabs go from both ends until one character is left, the front first: " \t" loses
  // its blank and keeps the tab. A byte 0 becomes a blank when it is all that remains, as in " " +
  // Nul, but stays in "x" + Nul.
  const Case cases[] = {
      {"   ", " "},     {"", ""},   {" a\t", "a"}, {"\t\tab c \t", "ab c"}, {Nul, " "},
      {" " + Nul, " "}, {"a", "a"}, {"\t", "\t"},  {" \t", "\t"},           {"x" + Nul, "x" + Nul},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    tools::Strip(s);
    EXPECT_EQ(s, c.out) << "[" << c.in << "]";
    EXPECT_EQ(tools::StripCopy(c.in), c.out) << "[" << c.in << "]";
  }
  // trail is copied from lead before either is stripped, so both start from the same text.
  std::string lead = " \ta\t ", trail = lead;
  tools::StripLeadingWhite(lead);
  tools::StripTrailingWhite(trail);
  EXPECT_EQ(lead, "a\t ");
  EXPECT_EQ(trail, " \ta");
}

TEST(Text, StripOf) {
  struct Case {
    std::string in;
    char c;
    std::string both, leading, trailing;
  };
  // Just the given character is stripped, so a blank leaves tabs in place. A text made up of
  // nothing else keeps one, and byte 0 is treated like any other character.
  const Case cases[] = {
      {"xxx", 'x', "x", "x", "x"},
      {"xaxx", 'x', "a", "axx", "xa"},
      {"", 'x', "", "", ""},
      {"a", 'x', "a", "a", "a"},
      {"  a  ", ' ', "a", "a  ", "  a"},
      {"\ta\t", ' ', "\ta\t", "\ta\t", "\ta\t"},
      {Nul + "a" + Nul, '\0', "a", "a" + Nul, Nul + "a"},
  };
  for (const auto& c : cases) {
    std::string both = c.in, leading = c.in, trailing = c.in;
    tools::StripOf(both, c.c);
    tools::StripOfLeading(leading, c.c);
    tools::StripOfTrailing(trailing, c.c);
    EXPECT_EQ(both, c.both) << "[" << c.in << "]";
    EXPECT_EQ(leading, c.leading) << "[" << c.in << "]";
    EXPECT_EQ(trailing, c.trailing) << "[" << c.in << "]";
  }
}

TEST(Text, Allblank) {
  EXPECT_TRUE(tools::allblank(""));
  EXPECT_TRUE(tools::allblank("   "));
  // A tab is not a blank here, although Strip removes both.
  EXPECT_FALSE(tools::allblank("\t"));
  EXPECT_FALSE(tools::allblank(" a "));
}

TEST(Text, AddrtoHexStr) {
  // Short addresses are padded with zeros to six digits, and longer ones are written in full.
  EXPECT_EQ(tools::AddrtoHexStr(reinterpret_cast<const void*>(0xABCu)), "$000ABC");
  EXPECT_EQ(tools::AddrtoHexStr(reinterpret_cast<const void*>(0x12345678u)), "$12345678");
}

TEST(Text, ShowBoolMessage) {
  // The script is declared before the scope that uses it, so it is destroyed after it.
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  script.ExpectMessage();
  script.ExpectMessage();
  tools::ShowBoolMessage("found", true);
  tools::ShowBoolMessage("found", false);
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"found=true", "found=false"}));
}

}  // namespace
