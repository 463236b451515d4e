// The report designer's window, launch and report store, offscreen on the demo collection.

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QApplication>

#include "platform/db/structure.h"
#include "tests/utilities/ledrin/ledrin_fixture.h"

namespace ledrintest {
namespace {

namespace fs = std::filesystem;

// Closing the explorer must only hide it: the same reference is used after close, and a second
// launch shows it again at 50, 60 with a size of 700 by 300.
TEST_F(LedrinTest, LaunchOpensTheExplorerWhichKeepsItsPlace) {
  auto& ex = Launch();
  EXPECT_EQ(form->windowTitle(), "Porvex End user reporting");
  EXPECT_EQ(form->btnLaunch->text(), "Launch Porvex end user reporting");
  EXPECT_EQ(form->StatusBar1->text(), "Explorer Launch Successful.");
  EXPECT_EQ(script.Beeps(), 0);
  EXPECT_TRUE(ex.isVisible());
  EXPECT_EQ(ex.windowTitle(), "Report Explorer");
  EXPECT_EQ(ex.geometry(), QRect(20, 20, 900, 600));
  Picture(*form, "ledrin");
  ex.resize(800, 400);
  Picture(ex, "ledrin-explorer");
  ex.setGeometry(50, 60, 700, 300);
  ex.close();
  form->btnLaunch->click();
  EXPECT_TRUE(ex.isVisible());
  EXPECT_EQ(ex.geometry(), QRect(50, 60, 700, 300));
}

TEST_F(LedrinTest, ALaunchIsRefusedWithABeepWhenTheStoreLacksAFieldTheExplorerReads) {
  struct Case {
    const char* table;
    const char* dropped;
    const char* status;
  };
  const Case cases[] = {{"rbItem.db", "ItemType", "Error: Field ItemType not found in rbItem.db."},
                        {"rbItem.db", "Template", "Error: Field Template not found in rbItem.db."},
                        {"rbFolder.db", "ParentId", "Error: Field ParentId not found in rbFolder.db."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dropped);
    // Each case gets its own collection, so the field dropped in one is present again in the next.
    testsupport::TempHome own;
    database::CreateCollection((own.path() / "px" / "A").string());
    dialogs::ScriptedDialogs seen;
    // Sends this window's beep to the local script instead of the fixture's, so each case counts
    // exactly one.
    dialogs::DialogServiceScope inner(seen);
    // Makes the table again under its own name from its field definitions, less the one field
    // under test.
    db::FieldDefs defs = db::ReadFieldDefs("pxwreportsetup", c.table);
    std::erase_if(defs, [&](const auto& d) { return d.name == c.dropped; });
    db::CreateTable("pxwreportsetup", c.table, defs, {}, true);
    ledrin::TeuG1Form window;
    window.show();
    window.btnLaunch->click();
    EXPECT_EQ(window.StatusBar1->text().toStdString(), c.status);
    EXPECT_EQ(seen.Beeps(), 1);
    EXPECT_EQ(window.Explorer(), nullptr);
  }
}

// Runs the real program as a process of its own, since what counts is its exit code and what it
// writes to standard error.
TEST_F(LedrinTest, AMissingStoreTableStopsTheProgramBeforeAnyWindowNamingIt) {
  const std::string program = std::string(PORVEX_BIN_DIR) + "/ledrin";
  const std::string err = (home.path() / "ledrin.err").string();
  auto run = [&] {
    // The shell sets the platform variable and redirects the errors. The redirection empties the
    // file at each run, so text() holds the last run's output only.
    return process::RunAndWait("/bin/sh", {"-c", "QT_QPA_PLATFORM=offscreen '" + program + "' 2>'" + err + "'"});
  };
  auto text = [&] {
    std::ifstream in(err);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // With the store whole, the same command must exit with 0, so the 1 expected below can be put
  // down to the missing table.
  EXPECT_EQ(run().exitCode, 0) << text();
  for (const char* table : {"rbItem.db", "RBJOIN.DB", "rbField.db"}) {
    SCOPED_TRACE(table);
    testsupport::TempHome own;
    database::CreateCollection((own.path() / "px" / "A").string());
    db::DeleteTable("pxwreportsetup", table);
    EXPECT_EQ(run().exitCode, 1);
    // Only the stem is looked for, so "rbItem" is enough for rbItem.db.
    EXPECT_NE(text().find(fs::path(table).stem().string()), std::string::npos) << text();
  }
}

}  // namespace
}  // namespace ledrintest
