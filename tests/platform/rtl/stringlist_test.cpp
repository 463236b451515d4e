/*
 * Checks the string list through its public calls: bounds, searching, sorting, attached objects,
 * name=value entries, and its comma, line and file forms. Small helpers fill a list from a vector,
 * read it back into one, and turn a raised list error into its message, so most checks compare
 * plain values. Tables of cases run the same steps on many inputs, with a fresh list for each so
 * that nothing carries over. Elsewhere the calls in a test build on one another, and their order
 * matters. The file test works below the path its fixture supplies.
 */
#include "platform/rtl/stringlist.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "tests/support/temp_home.h"

using namespace rtl;

namespace {

TStringList ListOf(const std::vector<std::string>& strings) {
  TStringList list;
  for (auto& s : strings) list.Add(s);
  return list;
}

std::vector<std::string> Strings(const TStringList& list) {
  std::vector<std::string> r;
  for (int i = 0; i < list.Count(); ++i) r.push_back(list[i]);
  return r;
}

// Gives the text of the list error that f raises, or an empty string when f returns normally, so a
// missing error shows up as a mismatch. Other exception types are not caught here and fail the
// test.
std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const EStringListError& e) {
    return e.Message();
  }
  return "";
}

}  // namespace

TEST(StringList, AddInsertDeleteWithinBounds) {
  TStringList list;
  EXPECT_EQ(list.Add("b"), 0);
  EXPECT_EQ(list.Add("d"), 1);
  list.Insert(0, "a");
  list.Insert(2, "c");
  list.Insert(4, "e");  // at Count: appends
  EXPECT_EQ(Strings(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  list.Delete(1);
  EXPECT_EQ(Strings(list), (std::vector<std::string>{"a", "c", "d", "e"}));
  list.Put(0, "A");
  EXPECT_EQ(list[0], "A");
  // Four strings are left, so 4 is the first index that cannot be read. Insert would still take 4,
  // as an append, so its refusal is tried with 6.
  EXPECT_EQ(Message([&] { (void)list[4]; }), "List index out of bounds (4)");
  EXPECT_EQ(Message([&] { list.Delete(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(Message([&] { list.Insert(6, "x"); }), "List index out of bounds (6)");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
  TStringList list = ListOf({"Alpha", "beta", "ALPHA"});
  // The first match wins: "Alpha" at 0 hides "ALPHA" at 2 until case counts.
  EXPECT_EQ(list.IndexOf("alpha"), 0);
  EXPECT_EQ(list.IndexOf("BETA"), 1);
  EXPECT_EQ(list.IndexOf("gamma"), -1);
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("ALPHA"), 2);
  EXPECT_EQ(list.IndexOf("alpha"), -1);
  int index;
  EXPECT_FALSE(list.Find("x", index));
  EXPECT_EQ(index, 3);  // an unsorted list is searched through, not halved
}

TEST(StringList, SortedListsApplyTheDuplicatesRule) {
  struct Case {
    TDuplicates rule;
    int count;
    bool raises;
  };
  // The fourth string, "APPLE", equals "apple" when case is ignored. Ignore leaves 3 strings,
  // Accept makes 4, and Error raises and still leaves 3.
  const Case cases[] = {{TDuplicates::Ignore, 3, false},
                        {TDuplicates::Accept, 4, false},
                        {TDuplicates::Error, 3, true}};
  for (auto& c : cases) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(c.rule);
    for (const char* s : {"pear", "apple", "fig"}) list.Add(s);
    if (c.raises) {
      EXPECT_EQ(Message([&] { list.Add("APPLE"); }), "String list does not allow duplicates");
    } else {
      // Both remaining rules answer 0, since "apple" and its duplicate sort ahead of "fig" and
      // "pear".
      EXPECT_EQ(list.Add("APPLE"), 0);
    }
    EXPECT_EQ(list.Count(), c.count);
    EXPECT_EQ(list[list.Count() - 1], "pear");
  }
  TStringList list = ListOf({"pear", "apple", "Fig"});
  list.SetSorted(true);
  EXPECT_EQ(Strings(list), (std::vector<std::string>{"apple", "Fig", "pear"}));
  int index;
  EXPECT_TRUE(list.Find("FIG", index));
  EXPECT_EQ(index, 1);
  // On a sorted list a failed search gives the place where the string would go: "grape" falls
  // after "Fig" at 1, so 2.
  EXPECT_FALSE(list.Find("grape", index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(list.IndexOf("PEAR"), 2);
  EXPECT_EQ(Message([&] { list.Insert(0, "x"); }), "Operation not allowed on sorted string list");
  EXPECT_EQ(Message([&] { list.Put(0, "x"); }), "Operation not allowed on sorted string list");
  // The change of comparison sorts the list again at once; capital F now comes before small a.
  list.SetCaseSensitive(true);
  EXPECT_EQ(Strings(list), (std::vector<std::string>{"Fig", "apple", "pear"}));
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
  TStringList list;
  list.SetSorted(true);
  // "b" goes in first and is then pushed to index 1 by "a", so the objects must move along with
  // the strings.
  list.AddObject("b", std::make_shared<int>(2));
  list.AddObject("a", std::make_shared<int>(1));
  EXPECT_EQ(*std::any_cast<std::shared_ptr<int>>(list.Objects(0)), 1);
  EXPECT_EQ(*std::any_cast<std::shared_ptr<int>>(list.Objects(1)), 2);
  list.Add("c");
  EXPECT_FALSE(list.Objects(2).has_value());
}

TEST(StringList, NamesAndValues) {
  TStringList list = ListOf({"PATH=/data/pxw", "SERVER NAME=", "plain", "Type=STANDARD"});
  EXPECT_EQ(list.Names(0), "PATH");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.Values("path"), "/data/pxw");
  // An entry with an empty value and a missing name both read as an empty string; IndexOfName
  // tells them apart.
  EXPECT_EQ(list.Values("server name"), "");
  EXPECT_EQ(list.Values("missing"), "");
  EXPECT_EQ(list.IndexOfName("TYPE"), 3);
  // The name is found without regard to case, but the whole entry is rewritten with the name as
  // passed in.
  list.SetValue("type", "REMOTE");
  EXPECT_EQ(list[3], "type=REMOTE");
  list.SetValue("New", "1");
  EXPECT_EQ(list[4], "New=1");
  // An empty value removes the entry, taking the list from 5 strings to 4.
  list.SetValue("path", "");
  EXPECT_EQ(list.IndexOfName("PATH"), -1);
  EXPECT_EQ(list.Count(), 4);

  TStringList sorted = ListOf({"b=2", "c=3"});
  sorted.SetSorted(true);
  // Put and Insert raise on a sorted list, yet SetValue has to work there and keep the order.
  sorted.SetValue("b", "9");
  sorted.SetValue("a", "1");
  EXPECT_EQ(Strings(sorted), (std::vector<std::string>{"a=1", "b=9", "c=3"}));
}

TEST(StringList, CommaTextQuotesWhatWouldSplit) {
  struct Get {
    std::vector<std::string> strings;
    const char* text;
  };
  // A space, comma or quote forces quotes, and inner quotes are doubled. A lone empty string is
  // written as two quotes to differ from an empty list.
  const Get gets[] = {{{"a", "b c", "d,e", "f\"g", ""}, "a,\"b c\",\"d,e\",\"f\"\"g\","},
                      {{""}, "\"\""},
                      {{}, ""},
                      {{"x", "y"}, "x,y"}};
  for (auto& g : gets) EXPECT_EQ(ListOf(g.strings).CommaText(), g.text) << g.text;

  struct Set {
    const char* text;
    std::vector<std::string> strings;
  };
  // Spaces separate as commas do, and a comma at the end adds no empty string.
  const Set sets[] = {{"a,b c", {"a", "b", "c"}},
                      {"a,,b", {"a", "", "b"}},
                      {"\"b c\",\"d,e\"", {"b c", "d,e"}},
                      {"\"f\"\"g\"", {"f\"g"}},
                      {"  a , b  ", {"a", "b"}},
                      {"a,", {"a"}},
                      {"\"\"", {""}},
                      {"", {}}};
  for (auto& s : sets) {
    TStringList list;
    // This string must be gone afterwards: setting the text replaces the contents and does not
    // append.
    list.Add("old");
    list.SetCommaText(s.text);
    EXPECT_EQ(Strings(list), s.strings) << s.text;
  }
  TStringList round = ListOf({"Lean meat", "P2, mm", "say \"hi\"", "x"});
  TStringList back;
  back.SetCommaText(round.CommaText());
  EXPECT_EQ(Strings(back), Strings(round));
}

TEST(StringList, TextSplitsAtAnyLineEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> strings;
  };
  // A line end closes a line and does not open another, so "a\n" is one string. The pair "\r\n"
  // counts as one end.
  const Case cases[] = {{"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                        {"a\n", {"a"}},
                        {"\n", {""}},
                        {"a\r\n\r\nb", {"a", "", "b"}},
                        {"", {}}};
  for (auto& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(Strings(list), c.strings);
  }
  EXPECT_EQ(ListOf({"a", "b"}).Text(), "a\r\nb\r\n");
}

class StringListFiles : public testsupport::HomeTest {};

TEST_F(StringListFiles, SaveWritesCrLfAndLoadTakesLfToo) {
  std::string path = (home.path() / "list.txt").string();
  ListOf({"first", "second"}).SaveToFile(path);
  EXPECT_EQ(LoadFileText(path), "first\r\nsecond\r\n");
  SaveFileText(path, "one\ntwo\n");
  TStringList list;
  list.LoadFromFile(path);
  EXPECT_EQ(Strings(list), (std::vector<std::string>{"one", "two"}));
  std::string missing = (home.path() / "missing.txt").string();
  try {
    list.LoadFromFile(missing);
    FAIL();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Cannot open file " + missing);
  }
  // Saving does not create the missing directories, so the file cannot be opened.
  EXPECT_THROW(list.SaveToFile((home.path() / "no" / "such" / "x.txt").string()), EInOutError);
}
