// The front end's start on a collection: in process through PorvexStartup, and as the porvex program.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include <cstdio>
#include <filesystem>

#include "database/position.h"
#include "frontend/datasets/clientscreens.h"
#include "frontend/datasets/exchscreens.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/contexthelp.h"
#include "frontend/shell/data/engine_settings.h"
#include "frontend/shell/data/logger.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/grids.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/mainparts.h"
#include "frontend/shell/screens.h"
#include "frontend/shell/startforms.h"
#include "frontend/shell/startup.h"
#include "platform/db/aliases.h"
#include "platform/db/engine_settings.h"
#include "platform/dialogs/batch.h"
#include "platform/help/help.h"
#include "platform/rtl/files.h"
#include "tests/frontend/shell/data/fixture.h"
#include "tests/frontend/shell/data/older_layout.h"

namespace shelltest {
namespace {

using namespace shell;

TEST_F(CollectionTest, StartOpensTheModulesOnTheLastDataSetWithNoMessage) {
  rtl::SaveFileText(database::PosFilePath(), "2\n");
  std::vector<std::string> made;
  RegisterStartupMaker("TReportDMFM", [&](TAppContext&) {
    made.push_back("report");
    return std::make_shared<int>(1);
  });
  RegisterStartupMaker("TfrmAbout", [&](TAppContext&) {
    made.push_back("about");
    return std::make_shared<int>(2);
  });
  {
    PorvexStartup start(context);
    ASSERT_TRUE(start.Start());
    EXPECT_TRUE(script.Messages().empty());
    ASSERT_NE(start.MainForm(), nullptr);
    EXPECT_EQ(start.MainForm()->objectName(), "pxwMainForm");
    EXPECT_EQ(start.MainModule()->ClientTbl.FieldByName("ClientCode").AsString(), "DEMO");
    EXPECT_EQ(start.MainModule()->PorvexDataSet.FieldByName("DSNum").AsInteger(), kDemoSow);
    EXPECT_EQ(context.PORVEXDMFM, start.MainModule());
    EXPECT_NE(start.BaseModule(), nullptr);
    EXPECT_NE(start.Memory(), nullptr);
    EXPECT_NE(start.NCModule(), nullptr);
    EXPECT_EQ(made, (std::vector<std::string>{"report", "about"}));
    EXPECT_EQ(*std::static_pointer_cast<int>(start.Made("TfrmAbout")), 2);
    EXPECT_EQ(start.Made("TPorvexGraphDM"), nullptr);
    EXPECT_TRUE(start.Splash()->isVisible());
    EXPECT_FALSE(start.TableCleanup()->isVisible());
    EXPECT_FALSE(start.Form3()->isVisible());
    EXPECT_FALSE(TableSavingEnabled());
    start.ShowMainWindow();
    EXPECT_TRUE(start.MainForm()->isVisible());
    EXPECT_FALSE(start.Splash()->isVisible());
    EXPECT_TRUE(TableSavingEnabled());
    EXPECT_FALSE(rtl::FileExists(LogFilePath()));  // the logger is off
    ASSERT_TRUE(start.MainModule()->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  }
  EXPECT_EQ(context.PORVEXDMFM, nullptr);
  EXPECT_FALSE(TableSavingEnabled());
  EXPECT_EQ(rtl::LoadFileText(database::PosFilePath()), "1\n");
  ClearStartupMakers();
  EXPECT_THROW(RegisterStartupMaker("NoSuchSlot", [](TAppContext&) { return nullptr; }), rtl::Exception);
}

TEST_F(CollectionTest, StartWarnsOnceOfALowEngineSetting) {
  db::WriteBDESystemSetting("SharedMemSize", "4096");
  script.ExpectMessage();
  PorvexStartup start(context);
  ASSERT_TRUE(start.Start());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0].rfind("WARNING.  The database engine settings", 0), 0u);
  EXPECT_EQ(db::ReadBDESystemSetting("SharedMemSize"), "8192");
}

TEST_F(CollectionTest, StartUpgradesAnOlderCollection) {
  MakeOlderLayout();
  PorvexStartup start(context);
  ASSERT_TRUE(start.Start());
  for (const auto& a : DataTableColumns()) {
    bool found = false;
    for (const auto& f : db::ReadFieldDefs("pxwdata", a.table)) found |= database::SameName(f.name, a.column);
    EXPECT_TRUE(found) << a.table << "." << a.column;
  }
  EXPECT_EQ(start.MainModule()->ClientTbl.FieldByName("CltNum").AsInteger(), 1);
  EXPECT_FALSE(start.MainModule()->PorvexDataSet.IsEmpty());
}

TEST(Startup, WithoutTheDataTablesTheStartEndsBeforeAnyWindow) {
  testsupport::TempHome home;
  db::AddSessionAlias("pxwdata", home.folder("empty").string());
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  script.ExpectMessage();
  TAppContext context;
  PorvexStartup start(context);
  EXPECT_FALSE(start.Start());
  EXPECT_EQ(start.MainForm(), nullptr);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0].rfind("The Porvex Dataset table could not be found at startup.", 0), 0u);
  db::RemoveSessionAlias("pxwdata");
}

TEST_F(CollectionTest, ContextHelpShowsTheWindowsPageFoundWithoutRegardToCase) {
  help::RecordingHelp pages;
  help::HelpServiceScope helpScope(pages);
  struct Case {
    const char* window;
    const char* page;  // nullptr: not found
  };
  const Case cases[] = {{"pxwMainForm", "pxwmainform.html"},
                        {"DATASETLISTFM", "datasetlistfm.html"},
                        {"frmtablecleanup", "frmtablecleanup.html"},
                        {"NoSuchForm", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget window;
    window.setObjectName(c.window);
    if (!c.page) script.ExpectMessage();
    EXPECT_EQ(ShowHelpForActiveForm(&window), c.page != nullptr);
    if (c.page) {
      ASSERT_FALSE(pages.shown.empty());
      EXPECT_EQ(std::filesystem::path(pages.shown.back().path).filename(), c.page);
      EXPECT_TRUE(rtl::FileExists(pages.shown.back().path));
    } else {
      EXPECT_EQ(script.MessageTexts().back(), "Help topic not found !");
    }
  }
  // In a main window, the screen in front.
  QMainWindow main;
  main.setObjectName("pxwMainForm");
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  auto* screen = new QWidget;
  screen->setObjectName("SimOptfm");
  area->addSubWindow(screen)->show();
  area->setActiveSubWindow(area->subWindowList().front());
  main.show();
  EXPECT_TRUE(ShowHelpForActiveForm(&main));
  EXPECT_EQ(std::filesystem::path(pages.shown.back().path).filename(), "simoptfm.html");
  // Every shipped topic has its page.
  db::Table topics("pxwsystem", "help.db");
  topics.Open();
  int withPages = 0;
  for (topics.First(); !topics.Eof(); topics.Next()) {
    const std::string topic = topics.FieldByName("HelpTopic").AsString();
    if (topic.empty()) continue;
    ++withPages;
    EXPECT_TRUE(rtl::FileExists((std::filesystem::path(folders.pxwsystem) / "Help" / topic).string())) << topic;
  }
  EXPECT_GE(withPages, 30);
}

TEST_F(CollectionTest, HelpWindowShowsThePageOrSaysItIsMissing) {
  help::HelpWindow window;
  const std::string page = (std::filesystem::path(folders.pxwsystem) / "Help" / "pxwmainform.html").string();
  window.ShowPage(page, "", "Porvex");
  ASSERT_NE(window.Window(), nullptr);
  EXPECT_TRUE(window.Window()->isVisible());
  EXPECT_NE(window.Browser()->toPlainText().indexOf("The main window"), -1);
  window.ShowPage(page + ".gone", "", "");
  EXPECT_NE(window.Browser()->toPlainText().indexOf("could not be found"), -1);
}

TEST_F(CollectionTest, TableCleanupWindowInvestigates) {
  TfrmTableCleanup form;
  EXPECT_EQ(form.windowTitle(), "Table Cleanup");
  script.ExpectMessage();
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Investigation Finished"});
}

std::vector<QString> Column0(const ui::TStringGrid& g) {
  std::vector<QString> out;
  for (int r = 0; r < g.RowCount(); ++r) out.push_back(g.Cell(0, r));
  return out;
}

TEST_F(CollectionTest, EveryScreenOpensOnTheDemoGrowerAndSowAndModuleExitEndsCleanly) {
  RegisterRunModuleMakers();
  datasets::RegisterDataSetScreens(context);
  datasets::RegisterTarvixScreens(context);
  datasets::RegisterReferenceListScreens();
  datasets::RegisterClientScreens();
  datasets::RegisterExchangeScreens();
  dialogs::BatchDialogs answers;  // every box answered with its default, the exit's "Yes" too
  dialogs::DialogServiceScope answered(answers);
  QSettings().remove(kMainWindowPlace);
  std::optional<QRect> place;  // where the window was when the first start ended
  for (int dsnum : {kDemoGrower, kDemoSow}) {
    SCOPED_TRACE(dsnum);
    rtl::SaveFileText(database::PosFilePath(), std::to_string(dsnum) + "\n");
    {
      PorvexStartup start(context);
      ASSERT_TRUE(start.Start());
      start.ShowMainWindow();
      TpxwMainForm& window = *start.MainForm();
      QApplication::processEvents();
      // Maximised on the small offscreen screen at first; the next start where the last one ended.
      if (!place)
        EXPECT_TRUE(window.isMaximized());
      else
        EXPECT_EQ(window.geometry(), *place);
      if (!place) window.showNormal(), window.setGeometry(40, 30, 700, 500);
      // The Help menu shows its F1 item; Cleanup opens the window the start made.
      EXPECT_TRUE(window.Item("pxHelpHelp")->isVisible());
      EXPECT_EQ(window.Item("pxHelpHelp")->text(), "&Contents\tF1");
      ASSERT_TRUE(window.Item("pxHelpCleanup")->isEnabled());
      window.Item("pxHelpCleanup")->trigger();
      EXPECT_TRUE(start.TableCleanup()->isVisible());
      for (const std::string& screen : RegisteredScreens()) {
        SCOPED_TRACE(screen);
        EXPECT_NO_THROW(window.OpenScreen(screen));
        QApplication::processEvents();
      }
      QAction* exit = nullptr;
      for (QAction* a : window.MenuBarOf(window.Module())->findChildren<QAction*>())
        if (a->text() == "E&xit") exit = a;
      ASSERT_NE(exit, nullptr);
      const QRect shown = window.geometry();
      exit->trigger();
      QApplication::processEvents();
      EXPECT_FALSE(window.isVisible());
      if (!place) place = shown;
    }  // the start released as the program ends: no screen may hear of its tables closing
  }
  ClearScreens();
  ClearStartupMakers();
}

TEST(Grids, RowsDeletedAndAppended) {
  ui::TStringGrid grid;
  for (const char* t : {"a", "b", "c"}) GridAppendRow(t, grid);
  EXPECT_EQ(grid.ColCount(), 1);
  for (int row : {3, -1}) {
    GridDeleteRow(grid, row);
    EXPECT_EQ(Column0(grid), (std::vector<QString>{"a", "b", "c"})) << row;
  }
  GridDeleteRow(grid, 1);
  EXPECT_EQ(Column0(grid), (std::vector<QString>{"a", "c"}));
  ui::TStringGrid wide;
  wide.SetColCount(3);
  wide.SetRowCount(1);
  wide.SetCell(2, 0, "z");
  GridAppendGrid(&wide, grid);
  GridAppendGrid(nullptr, grid);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(2, 2), "z");
}

// The porvex program run in a shell of its own; its standard output and error, and its exit code.
struct ProgramRun {
  int code;
  std::string out;
};
ProgramRun RunPorvex() {
  const std::string command = std::string(PORVEX_BIN_DIR) + "/porvex 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ProgramRun r{-1, ""};
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
  const int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST_F(CollectionTest, TheProgramStartsOffscreenAndSaysWhatItOpened) {
  rtl::SaveFileText(database::PosFilePath(), "2\n");
  const ProgramRun run = RunPorvex();
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("Porvex started: client DEMO, data set SOW (2)"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Message:"), std::string::npos) << run.out;
  EXPECT_EQ(rtl::LoadFileText(database::PosFilePath()), "2\n");
}

TEST_F(CollectionTest, TheProgramUpgradesAnOlderCollection) {
  MakeOlderLayout();
  const ProgramRun run = RunPorvex();
  EXPECT_EQ(run.code, 0) << run.out;
  bool found = false;
  for (const auto& f : db::ReadFieldDefs("feeddata", "client")) found |= database::SameName(f.name, "CltNum");
  EXPECT_TRUE(found);
  EXPECT_EQ(RunPorvex().code, 0);
}

TEST(Program, WithoutTheDataTablesItSaysSoAndFails) {
  testsupport::TempHome home;
  const ProgramRun run = RunPorvex();
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("The Porvex Dataset table could not be found at startup."), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Porvex started"), std::string::npos);
}

}  // namespace
}  // namespace shelltest
