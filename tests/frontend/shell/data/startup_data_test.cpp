// The logger, the engine-settings check, help topics, the table cleanup and post-all.

#include <fstream>
#include <regex>

#include "frontend/shell/data/cleanup.h"
#include "frontend/shell/data/engine_settings.h"
#include "frontend/shell/data/help.h"
#include "frontend/shell/data/logger.h"
#include "frontend/shell/data/saveall.h"
#include "platform/db/engine_settings.h"
#include "platform/db/structure.h"
#include "platform/registry/registry.h"
#include "platform/rtl/files.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

using namespace shell;

// A file that can't be opened gives an empty list, which then fails the callers' check of the
// number of lines.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(Logger, OffWritesNothingOnWritesEveryLineInOrder) {
  // The log lies under the user's home, so a temporary one keeps the test from writing to the real
  // log.
  testsupport::TempHome home;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  SetLogging(false);
  CreateLog();
  LogMessage("Porvex Start");
  CloseLog();
  // With logging off the calls are still allowed in their usual order, but not even an empty file
  // may appear.
  EXPECT_FALSE(rtl::FileExists(LogFilePath()));

  SetLogging(true);
  CreateLog();
  LogMessage("Porvex Start");
  LogMessage("After Create Main Form");
  CloseLog();
  // The switch outlasts this test, so it is turned off before the first ASSERT that could end the
  // function early.
  SetLogging(false);
  const auto lines = Lines(LogFilePath());
  // Exactly two lines: opening and closing the log add none of their own.
  ASSERT_EQ(lines.size(), 2u);
  // Each line begins with the time and one blank; the group catches the message after it. The
  // whole line has to match, so nothing may follow the message.
  const std::regex timed(R"(\d\d:\d\d:\d\d (.*))");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, timed));
  EXPECT_EQ(m[1], "Porvex Start");
  ASSERT_TRUE(std::regex_match(lines[1], m, timed));
  EXPECT_EQ(m[1], "After Create Main Form");
  EXPECT_TRUE(script.Messages().empty());
}

TEST(EngineSettings, SharedMemSizeRaisedOnceAndOtherwiseLeftAlone) {
  struct Case {
    const char* stored;  // nullptr: no value
    bool warned;
    std::string after;
  };
  // Only a number below 8192 is raised, with a warning: 4096 becomes 8192, while 16384 isn't
  // lowered. A missing, empty or non-numeric value is left as it is, without a word.
  const Case cases[] = {{"8192", false, "8192"}, {"16384", false, "16384"}, {"4096", true, "8192"},
                        {nullptr, false, ""},    {"", false, ""},           {"lots", false, "lots"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    // Each case gets a new home, otherwise the value stored by one case would be found by the
    // next, and "no value" could not be tested.
    testsupport::TempHome home;
    dialogs::ScriptedDialogs script;
    dialogs::DialogServiceScope scope(script);
    if (c.stored) db::WriteBDESystemSetting("SharedMemSize", c.stored);
    if (c.warned) script.ExpectMessage();
    CheckEngineSettings();
    EXPECT_EQ(script.Messages().size(), c.warned ? 1u : 0u);
    // A missing setting reads as an empty text, so the case without a value also shows that the
    // check doesn't create one.
    EXPECT_EQ(db::ReadBDESystemSetting("SharedMemSize"), c.after);
    CheckEngineSettings();  // a second start says nothing
    EXPECT_EQ(script.Messages().size(), c.warned ? 1u : 0u);
  }
  // Kept in the machine section of the user's own store.
  EXPECT_EQ(registry::StoreFile(registry::RootKey::LocalMachine).filename(), "machine.ini");
}

TEST_F(CollectionTest, HelpTopicsFoundWithoutRegardToCaseAndOnlyInsideTheHelpFolder) {
  {
    db::Table help("pxwsystem", "help.db");
    help.Open();
    // The blanks and the slash around the folder are there on purpose: the page path is built from
    // a trimmed folder. The part after # becomes the anchor and not part of the file name.
    help.AppendRecord({std::string("SomeTestForm"), std::string(" shell/ "), std::string("main.html#menus")});
  }
  for (const char* name : {"SomeTestForm", "SOMETESTFORM", "sometestform"}) {
    const auto topic = FindHelpTopic(name);
    ASSERT_TRUE(topic) << name;
    const auto page = HelpTopicPage(*topic);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->path, (std::filesystem::path(HelpFolder()) / "shell" / "main.html").string());
    EXPECT_EQ(page->anchor, "menus");
  }
  EXPECT_FALSE(FindHelpTopic("NoSuchForm"));
  // None of these gives a page: a step up, an absolute path, a path that goes down one folder and
  // up two, a step up with a backslash, and an empty address. The path is judged as a whole, not
  // just by its beginning.
  for (const char* address : {"../secret.html", "/etc/passwd", "a/../../b.html", "..\\x.html", ""})
    EXPECT_FALSE(HelpTopicPage({"F", "", address, ""})) << address;
}

TEST_F(ModuleTest, CleanupFindsOrphansAndAsksBeforeDeleting) {
  // Runs 1-3 of data set 1, run 4 of a data set that is gone; comparisons of runs 2, 4 and 9.
  {
    db::Table runs("pxwdata", "simulations.db");
    runs.Open();
    // The table numbers these runs 1 to 4 in this order; the later steps rely on run 4 being the
    // one whose data set 77 doesn't exist.
    for (int64_t ds : {1, 1, 1, 77}) {
      runs.Append();
      runs.FieldByName("DSNum").SetAsInteger(ds);
      runs.Post();
    }
    db::Table compare("pxwdata", "Compare.db");
    compare.Open();
    for (int64_t sim : {2, 4, 9}) compare.AppendRecord({sim});
  }
  // A report table of the output definitions, with rows of runs 3 and 4.
  {
    db::Table outputs("pxwreportsetup", "outputtable.db");
    outputs.Open();
    // The name comes from the output definitions themselves, because the cleanup has to find the
    // report table through them.
    outputs.First();
    const std::string table = outputs.FieldByName("OutputTableName").AsString();
    ASSERT_FALSE(table.empty());
    db::CreateTable("pxwreports", table,
                    {db::Field("simnum", db::FieldType::Long), db::Field("x", db::FieldType::Number)}, {}, true);
    db::Table rows("pxwreports", table);
    rows.Open();
    rows.AppendRecord({int64_t(3), 1.0});
    rows.AppendRecord({int64_t(4), 1.0});
    reportTable = table;
  }
  struct Case {
    const char* name;
    dialogs::ModalResult first, second;
    CleanupCounts counts;
    int runsLeft, comparisonsLeft, reportRowsLeft;
  };
  // The cases run one after another on the same tables, so their order matters. At first only
  // comparison 9 lacks its run, as run 4 is still there after the No. Once run 4 is deleted its
  // comparison is an orphan too and goes, along with its report row. The third case then finds
  // nothing.
  const Case cases[] = {
      {"no, yes", dialogs::mrNo, dialogs::mrYes, {1, 1, 0, 1}, 4, 2, 2},    // only the comparison of the missing run 9
      {"yes, yes", dialogs::mrYes, dialogs::mrYes, {1, 1, 1, 1}, 3, 1, 1},  // run 4 gone, and with it its comparison
      {"consistent", dialogs::mrNone, dialogs::mrNone, {0, 0, 0, 0}, 3, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = script.Messages().size();
    // mrNone stands for a question that must not be asked. The message expected after these two is
    // the closing one, which comes even when nothing was found.
    if (c.first != dialogs::mrNone) script.ExpectMessage(c.first);
    if (c.second != dialogs::mrNone) script.ExpectMessage(c.second);
    script.ExpectMessage();
    const CleanupCounts counts = InvestigatePorvexRecords();
    EXPECT_EQ(counts.orphanSimulations, c.counts.orphanSimulations);
    EXPECT_EQ(counts.orphanComparisons, c.counts.orphanComparisons);
    EXPECT_EQ(counts.deletedSimulations, c.counts.deletedSimulations);
    EXPECT_EQ(counts.deletedComparisons, c.counts.deletedComparisons);
    EXPECT_EQ(Rows("pxwdata", "simulations"), c.runsLeft);
    EXPECT_EQ(Rows("pxwdata", "compare"), c.comparisonsLeft);
    EXPECT_EQ(Rows("pxwreports", reportTable), c.reportRowsLeft);
    EXPECT_EQ(script.MessageTexts().back(), "Investigation Finished");
    // Counts the questions plus the closing message, so an extra question fails the case even if
    // all rows are right.
    EXPECT_EQ(script.Messages().size() - before,
              size_t((c.first != dialogs::mrNone) + (c.second != dialogs::mrNone) + 1));
  }
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(ModuleTest, SaveAllPostsOnlyWhileSwitchedOnAndSwallowsRefusals) {
  DisableTableSaving();
  dm->PorvexDataSet.Edit();
  dm->PorvexDataSet.FieldByName("Description").SetAsString("changed");
  // While saving is switched off, neither call posts, and the change stays in edit.
  SaveAllTables();
  SaveClientTable(dm.get());
  EXPECT_EQ(dm->PorvexDataSet.State(), db::dsEdit);

  EnableTableSaving();
  SaveAllTables();
  EXPECT_EQ(dm->PorvexDataSet.State(), db::dsBrowse);
  // Read from the stored table, to show that the change was written and not just that the edit
  // ended.
  EXPECT_EQ(Rows("pxwdata", "dataset", "Description = 'changed'"), 1);

  // A row in insert without its required code stays in insert; nothing is said.
  dm->PorvexDataSet.Insert();
  // The post is refused for lack of the code, but the refusal doesn't reach the caller, and the
  // half-filled row isn't thrown away.
  SaveAllTables();
  EXPECT_EQ(dm->PorvexDataSet.State(), db::dsInsert);
  // As refusals are silent, this list is how a caller learns which tables still hold unsaved rows.
  EXPECT_EQ(TablesLeftEditing(), std::vector<std::string>{"dataset.DB"});
  EXPECT_TRUE(script.Messages().empty());
  dm->PorvexDataSet.Cancel();
  EXPECT_TRUE(TablesLeftEditing().empty());
  // The switch isn't part of the module, so it is set back for the tests that follow.
  DisableTableSaving();
}

}  // namespace
}  // namespace shelltest
