/*
 * Checks TIniFile on files with known bytes, reading results back through its own calls,
 * LoadFileText or a second object. Section and key names match without regard to case, and reading
 * uses only the first section of a name. Changes are on disk without a call to UpdateFile, which
 * is why the tests can compare the file straight after a write or an erase.
 */
#include "platform/rtl/inifile.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "tests/support/temp_home.h"

using namespace rtl;

namespace {

// Copies the list into a vector, which EXPECT_EQ can compare and print whole.
std::vector<std::string> Strings(const TStringList& list) {
  std::vector<std::string> r;
  for (int i = 0; i < list.Count(); ++i) r.push_back(list[i]);
  return r;
}

}  // namespace

class IniFile : public testsupport::HomeTest {
protected:
  // home belongs to the base class, so it is already built when this initialiser runs.
  std::string path = (home.path() / "user.ini").string();
};

TEST_F(IniFile, ReadsAsTheProfileCallsDid) {
  SaveFileText(path,
               "; settings\r\n"
               "[Porvex]\r\n"
               "  SowModel = Yes \r\n"
               "Quoted=\" spaced \"\r\n"
               "Empty=\r\n"
               "Hex=0x1F\r\n"
               "Dollar=$10\r\n"
               "Flag=1\r\n"
               "Word=yes\r\n"
               "Real=1.5\r\n"
               "[Other]\r\n"
               "SowModel=No\r\n"
               "[porvex]\r\n"
               "Late=ignored\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("PORVEX", "sowmodel", "?"), "Yes");
  // Quotes keep the spaces that are otherwise trimmed from a value, and are themselves removed.
  EXPECT_EQ(ini.ReadString("Porvex", "Quoted", "?"), " spaced ");
  // A key with nothing after the equals sign is present, so the default is not used.
  EXPECT_EQ(ini.ReadString("Porvex", "Empty", "?"), "");
  EXPECT_EQ(ini.ReadString("Porvex", "Missing", "?"), "?");
  EXPECT_EQ(ini.ReadString("Other", "SowModel", "?"), "No");
  EXPECT_EQ(ini.ReadString("Porvex", "Late", "?"), "?");  // only the first section of a name counts
  EXPECT_EQ(ini.ReadInteger("Porvex", "Hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Porvex", "Dollar", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Porvex", "SowModel", -1), -1);
  EXPECT_TRUE(ini.ReadBool("Porvex", "Flag", false));
  EXPECT_FALSE(ini.ReadBool("Porvex", "Word", false));  // not an integer: the default
  EXPECT_TRUE(ini.ReadBool("Porvex", "Missing", true));
  EXPECT_EQ(ini.ReadFloat("Porvex", "Real", 0), 1.5);
  EXPECT_EQ(ini.ReadFloat("Porvex", "SowModel", 2.5), 2.5);
  // A file that does not exist reads like an empty one.
  EXPECT_EQ(TIniFile(path + ".none").ReadString("a", "b", "def"), "def");
}

TEST_F(IniFile, WritesKeepTheRestOfTheFile) {
  SaveFileText(path, "; keep me\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  TIniFile ini(path);
  ini.WriteString("a", "X", "10");
  ini.WriteInteger("A", "z", 3);
  ini.WriteBool("C", "on", true);
  ini.WriteFloat("C", "ratio", 0.1);
  // The changed key keeps its place and its old spelling x, z goes in before the blank line that
  // ends section A, and the new section C is added at the end.
  EXPECT_EQ(LoadFileText(path), "; keep me\r\n[A]\r\nx=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\non=1\r\nratio=0.1\r\n");
  TIniFile other(path);  // another program's view of the same file
  EXPECT_EQ(other.ReadInteger("c", "ON", 0), 1);
  EXPECT_EQ(other.ReadFloat("C", "ratio", 0), 0.1);
  EXPECT_TRUE(TIniFile(path + ".new").ReadString("S", "k", "") == "");
  TIniFile fresh(path + ".new");
  fresh.WriteString("S", "k", "v");
  EXPECT_EQ(LoadFileText(path + ".new"), "[S]\r\nk=v\r\n");
}

TEST_F(IniFile, SectionsKeysAndErasing) {
  SaveFileText(path, "[A]\r\nx=1\r\ny=2\r\n[Empty]\r\n[B]\r\nz=3\r\n[a]\r\nw=4\r\n");
  TIniFile ini(path);
  TStringList list;
  // Shows that ReadSection replaces what the list held before.
  list.Add("stale");
  ini.ReadSection("a", list);
  EXPECT_EQ(Strings(list), (std::vector<std::string>{"x", "y"}));
  ini.ReadSections(list);
  // The later [a] is not listed again, while the section without keys is.
  EXPECT_EQ(Strings(list), (std::vector<std::string>{"A", "Empty", "B"}));
  EXPECT_TRUE(ini.SectionExists("b"));
  EXPECT_FALSE(ini.SectionExists("Empty"));  // a section without keys counts as absent
  EXPECT_FALSE(ini.SectionExists("None"));
  EXPECT_TRUE(ini.ValueExists("A", "Y"));
  EXPECT_FALSE(ini.ValueExists("A", "z"));
  ini.DeleteKey("A", "x");
  ini.DeleteKey("A", "missing");
  EXPECT_FALSE(ini.ValueExists("A", "x"));
  ini.EraseSection("A");
  // Erasing takes out every section of that name, so the later [a] with w=4 goes as well, though
  // reading never looked at it.
  EXPECT_EQ(LoadFileText(path), "[Empty]\r\n[B]\r\nz=3\r\n");
  ini.UpdateFile();
}

TEST_F(IniFile, RefusesEntriesThatWouldWriteOtherEntries) {
  SaveFileText(path, "[A]\r\nx=1\r\n");
  TIniFile ini(path);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Written out, key x=y with value 1 would read back as key x with value y=1, and a line break
  // would start a line of its own, such as a new [B] section.
  const Case cases[] = {{"A", "x=y", "1"}, {"A", "x", "1\r\n[B]"}, {"A]\n[B", "x", "1"}, {"A", "k\n", "1"}};
  for (auto& c : cases) EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EInOutError) << c.key;
  EXPECT_EQ(LoadFileText(path), "[A]\r\nx=1\r\n");
  // The missing folder does no harm at construction; the error comes with the first write.
  TIniFile nowhere((home.path() / "no" / "such.ini").string());
  try {
    nowhere.WriteString("A", "x", "1");
    FAIL();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + nowhere.FileName());
  }
}
