// A program started without its collection says what is wrong, where it looked and what to do.

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/process/process.h"
#include "tests/support/temp_home.h"

namespace fs = std::filesystem;

namespace {

TEST(MissingCollection, SaysWhatIsWrongWhereItLookedAndWhatToDo) {
  struct Case {
    const char* state;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the folder
    // to build its state in.
    void (*make)(const fs::path& top);
    const char* says;  // nullptr: nothing to say
    bool namesFolder;
  };
  const Case cases[] = {
      {"no alias file", [](const fs::path&) {}, "there is no alias file", false},
      {"no pxwdata alias",
       [](const fs::path& top) {
         // This writes an alias file, so the case gets past the first check and fails on the
         // missing name.
         db::AddAlias({"pxwsystem", "", (top / "s").string(), ""});
       },
       "does not name the pxwdata folder", false},
      {"folder gone",
       [](const fs::path& top) {
         // Creating the collection first leaves its aliases behind, and they still name the folder
         // removed next.
         database::CreateCollection(top.string());
         fs::remove_all(top / "user");
       },
       "is not there", true},
      {"table missing",
       [](const fs::path& top) {
         database::CreateCollection(top.string());
         db::DeleteTable("pxwdata", "dataset");
       },
       "has no DataSet table", true},
      {"a collection on a server",
       [](const fs::path& top) {
         // The folder does exist here, so the message has to come from the server alias and name
         // the connection instead of a folder.
         fs::create_directories(top / "user" / "pxdata");
         db::AddAlias({"pxwdata", "POSTGRESQL", (top / "user" / "pxdata").string(), "host=/nowhere dbname=office"});
       },
       "database server host=/nowhere dbname=office", false},
      {"a whole collection", [](const fs::path& top) { database::CreateCollection(top.string()); }, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // A new home for each case, so that the aliases of one don't reach the next.
    testsupport::TempHome home;
    const fs::path top = home.path() / "collection";
    c.make(top);
    const std::string text = database::MissingCollectionMessage("pxwdata", "DataSet");
    // An empty text is how the function says that the collection is whole.
    if (c.says == nullptr) {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_NE(text.find(db::AliasFile()), std::string::npos) << text;
    if (c.namesFolder) {
      EXPECT_NE(text.find((top / "user" / "pxdata").string()), std::string::npos) << text;
    }
    EXPECT_NE(text.find("\"porvex-init FOLDER\""), std::string::npos) << text;
    EXPECT_NE(text.find("setup program"), std::string::npos) << text;
    // With the last argument false the advice leaves out the setup program.
    EXPECT_EQ(database::MissingCollectionMessage("pxwdata", "DataSet", false).find("setup program"), std::string::npos);
  }
}

// Each program, started on a home with no aliases, ends with exit code 1 and the advice on its
// standard error, before any window.
TEST(MissingCollection, EveryProgramStartedWithoutOneSaysSoAndFails) {
  testsupport::TempHome home;
  const std::string err = (home.path() / "err").string();
  // Each entry goes into a shell command, so it may carry arguments, as tvlp does.
  for (const char* program : {"porvex", "sidra1", "tvlp porvex 1 1", "ledrin", "porvex-setup"}) {
    SCOPED_TRACE(program);
    // The offscreen platform lets the programs run without a display. The shell empties the error
    // file at each start, so the text read below belongs to this program alone, and the shell's
    // exit code is that of the program.
    const auto run = process::RunAndWait("/bin/sh", {"-c", "QT_QPA_PLATFORM=offscreen " + std::string(PORVEX_BIN_DIR) +
                                                               "/" + program + " 2>'" + err + "'"});
    std::ifstream in(err);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(run.exitCode, 1) << text;
    EXPECT_NE(text.find(db::AliasFile()), std::string::npos) << text;
    EXPECT_NE(text.find("porvex-init FOLDER"), std::string::npos) << text;
  }
}

}  // namespace
