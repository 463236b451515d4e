// The main window: the module commands' menu bars and captions, commands of screens not registered
// shown disabled, one window per screen, the Run button by module, the run protocol's outcomes with
// stand-in programs, the notices of the data modules, the exit question, and a whole growth-model run
// of the demo grower through the real sidra1.

#include <QClipboard>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "database/position.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/saveall.h"
#include "platform/db/structure.h"
#include "platform/rtl/files.h"
#include "platform/ui/hints.h"
#include "tests/frontend/shell/mainwin_fixture.h"

namespace mainwintest {
namespace {

// Each module's menu bar is a page of the stacked widget named MenuBars, and the page on top is
// the bar in use. The cast gives null if that page is not a QMenuBar.
QMenuBar* CurrentBar(shell::TpxwMainForm& w) {
  return qobject_cast<QMenuBar*>(w.findChild<QStackedWidget*>("MenuBars")->currentWidget());
}

// Writes through a table object of its own, so a data module that already has pxsetup open must be
// refreshed before the window can be expected to see the new value. The tests below call
// dm->pxSetupTbl.Refresh() right after it.
void SetSetup(const std::string& field, const db::Variant& value) {
  db::Table t("pxwsystem", "pxsetup.DB");
  t.Open();
  t.Edit();
  t.FieldByName(field).SetValue(value);
  t.Post();
}

// A screen for the registry: a plain window with the class's name.
void RegisterPlain(const std::string& name, int* made = nullptr) {
  // The factory keeps a copy of the name but only the address of the counter, so the counter must
  // live for as long as the screen can be opened. It counts windows built, not requests to open
  // one.
  shell::RegisterScreen(name, [name, made](shell::TpxwMainForm&) {
    if (made) ++*made;
    auto* w = new QWidget;
    w->setWindowTitle(QString::fromStdString(name));
    return w;
  });
}

// The rows are a walk on one window: each item triggered belongs to the bar that the row before
// brought up, so reordering the rows would break the path a user could follow.
TEST_F(MainWindowTest, EachModuleCommandInstallsItsMenuBarAndCaption) {
  struct Case {
    const char* item;
    const char* bar;
    const char* caption;
  };
  const Case cases[] = {{"pxModuleClients", "ClientMenu", "Clients"},
                        {"clModulePorvex", "PorvexModelMenu", "Porvex Model"},
                        {"pxModuleTarvix", "TarVixMenu", "Tarvix"},
                        {"tvModuleFeeds", "PXDietsMenu", "Porvex Feeds Database"},
                        {"fdModulePorvex", "PorvexModelMenu", "Porvex Model"}};
  EXPECT_EQ(CurrentBar(*window)->objectName(), "PorvexModelMenu");
  EXPECT_EQ(window->windowTitle(), "Porvex Model");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Trigger(c.item);
    EXPECT_EQ(CurrentBar(*window)->objectName(), c.bar);
    EXPECT_EQ(window->windowTitle(), c.caption);
  }
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(MainWindowTest, ABarFirstShownOnASwitchHasItsKeysRulesAndHints) {
  // Shown, keyed and checked as the bars made with the window are.
  RegisterPlain("TClientManageFM");
  // Hints go off before the Clients bar has ever been shown. The loop over its controls further
  // down therefore proves that a setting made earlier reaches a bar that first appears later.
  shell::MainWindowNotices(context).ShowHintChanged(false);
  Show();
  window->activateWindow();
  // Qt matches a window's shortcuts only while that window is active, so the key clicks below
  // would do nothing without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);  // Module > Clients
  ASSERT_EQ(CurrentBar(*window)->objectName(), "ClientMenu");
  EXPECT_EQ(window->windowTitle(), "Clients");
  // UpdateCommands is not called after the registration, so showing the window or switching the
  // bar has to bring this item up to date.
  EXPECT_TRUE(Item("clEditClientInformation")->isEnabled());
  EXPECT_TRUE(Item("clModuleClients")->isChecked());
  for (QWidget* control : CurrentBar(*window)->findChildren<QWidget*>()) EXPECT_FALSE(ui::ShowHint(control));
  // Ctrl+A is answered by the Clients bar now, which shows that the keys of the newly shown bar
  // are live.
  QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);  // its Module > Porvex
  EXPECT_EQ(CurrentBar(*window)->objectName(), "PorvexModelMenu");
}

TEST_F(MainWindowTest, EveryShortcutIsBoundOnceInEachMenuBar) {
  using M = shell::TModule;
  for (M module : {M::Clients, M::PorvexModel, M::Tarvix, M::PXDiets, M::NC}) {
    QMenuBar* bar = window->MenuBarOf(module);
    ASSERT_NE(bar, nullptr);
    SCOPED_TRACE(bar->objectName().toStdString());
    // Maps the key's text to the command that holds it. It starts empty for each bar, because a
    // key may serve different commands in different bars but only one within a bar.
    std::map<QString, QString> owner;
    int bound = 0;
    // findChildren searches at every depth, so the items of submenus are counted as well.
    for (QMenu* menu : bar->findChildren<QMenu*>())
      for (QAction* a : menu->actions()) {
        if (a->shortcut().isEmpty()) continue;
        ++bound;
        // emplace leaves an existing entry alone, so when fresh is false, at->second still names
        // the first holder and the failure text can show both commands. Qt treats a key shared by
        // two enabled actions as ambiguous and triggers neither.
        const auto [at, fresh] = owner.emplace(a->shortcut().toString(), a->text());
        EXPECT_TRUE(fresh) << a->shortcut().toString().toStdString() << ": " << at->second.toStdString() << " and "
                           << a->text().toStdString();
      }
    // Without this a bar that had lost all its shortcuts would pass.
    EXPECT_GT(bound, 0);
  }
}

TEST_F(MainWindowTest, AScreensButtonsTakeAccessKeysTheMenuBarAndEachOtherLeaveFree) {
  // The growth model's bar opens its menus on Alt+M, E, R, G, S, W and H.
  const struct {
    const char* caption;
    // The caption expected once the screen is open. Keys that can be kept are reserved first, then
    // the others take their first free letter. Export loses E to a menu and x to the Exit button,
    // so it gets p. Reports then finds R, e and p taken and gets o. Hem has only menu letters, so
    // it ends without a key.
    const char* given;
  } cases[] = {{"&Export", "Ex&port"},                        // E opens the Edit menu; x is the exit's
               {"E&xit", "E&xit"},                            // its own: kept
               {"&Delete", "&Delete"},                        // its own: kept
               {"&Reports && Graphs", "Rep&orts && Graphs"},  // the ampersand stays one
               {"&Hem", "Hem"}};                              // every letter taken: no key
  shell::RegisterScreen("TKeysScreen", [&](shell::TpxwMainForm&) {
    auto* screen = new QWidget;
    for (const auto& c : cases) new QPushButton(c.caption, screen);
    return screen;
  });
  window->UpdateCommands();
  QWidget* screen = window->OpenScreen("TKeysScreen");
  ASSERT_NE(screen, nullptr);
  // Children are listed in the order they were created, which is the order of the cases, so the
  // two can be compared by index.
  const QList<QPushButton*> buttons = screen->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), qsizetype(std::size(cases)));
  for (qsizetype i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(buttons[i]->text().toStdString(), cases[i].given) << cases[i].caption;
}

TEST_F(MainWindowTest, AScreenLargerThanTheWindowMakesTheWindowLargeEnoughOrMaximisesIt) {
  // The available geometry leaves out the space taken by panels and task bars, so it is the
  // largest area an ordinary window can fill.
  const QRect desktop = window->screen()->availableGeometry();
  const struct {
    const char* name;
    QSize minimum;
    bool maximised;
  } cases[] = {{"TFitsOnTheDesktop", QSize(desktop.width() / 2, desktop.height() / 2), false},
               {"TLargerThanTheDesktop", desktop.size() + QSize(100, 100), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The factory holds c by reference. That works because the screen is opened within the same
    // pass of the loop.
    shell::RegisterScreen(c.name, [&](shell::TpxwMainForm&) {
      auto* screen = new QWidget;
      screen->setMinimumSize(c.minimum);
      return screen;
    });
    // Clears any maximised state first, so that the resize below sets the size of a normal window.
    window->showNormal();
    // The window starts at a quarter of the desktop each way, too small for either screen. On a
    // desktop of 1600 by 1200 it is 400 by 300, while the first screen asks for 800 by 600 and the
    // second for 1700 by 1300.
    window->resize(desktop.width() / 4, desktop.height() / 4);
    Show();
    window->UpdateCommands();
    QWidget* screen = window->OpenScreen(c.name);
    ASSERT_NE(screen, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(window->isMaximized(), c.maximised);
    if (!c.maximised) {
      // The viewport is measured rather than the window, because the menu bar, buttons and status
      // bar take their share of the window's height.
      EXPECT_GE(window->MdiArea()->viewport()->width(), c.minimum.width());
      EXPECT_GE(window->MdiArea()->viewport()->height(), c.minimum.height());
      EXPECT_TRUE(desktop.contains(window->frameGeometry()));
    }
    // The parent is the MDI subwindow around the screen. Deleting it takes the screen along, so
    // the next row starts with an empty area.
    delete screen->parentWidget();
  }
}

TEST_F(MainWindowTest, TheDesktopsCopyPasteAndSelectAllKeysWorkInAGrid) {
  // The module commands are on Ctrl+C and Ctrl+A; in a grid those keys keep their desktop meaning.
  auto* grid = new QTableWidget(2, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) grid->setItem(r, c, new QTableWidgetItem(QString("r%1c%2").arg(r).arg(c)));
  window->MdiArea()->addSubWindow(grid)->show();
  Show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  grid->setFocus();
  // Making a cell current also selects it, so the copy that follows takes exactly this cell.
  grid->setCurrentCell(0, 1);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "r0c1");
  QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(grid->selectedItems().size(), 4);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  // Several cells are copied with tabs between columns and line breaks between rows.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "r0c0\tr0c1\nr1c0\tr1c1");
  // The clipboard holds two cells' worth of text, and the check below expects the current cell to
  // receive only the part before the tab.
  QGuiApplication::clipboard()->setText("pasted\tnot this");
  grid->setCurrentCell(1, 0);
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  grid->setCurrentCell(0, 0);  // the editor commits
  EXPECT_EQ(grid->item(1, 0)->text(), "pasted");
  // Ctrl+C and Ctrl+A are also module commands in this bar, so an unchanged module shows that the
  // grid took the keys before the menu did.
  EXPECT_EQ(window->Module(), shell::TModule::PorvexModel);
  EXPECT_EQ(CurrentBar(*window)->objectName(), "PorvexModelMenu");
}

TEST_F(MainWindowTest, FeedsFromAnIncompleteNCSetupChangeNothing) {
  SetSetup("FeedFormPkg", db::Variant(std::string("NC")));
  dm->pxSetupTbl.Refresh();
  // The answer is queued before the command, since the message comes up and is answered while
  // Trigger is still running.
  script.ExpectMessage();
  Trigger("pxModuleFeeds");
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{"Please setup NC in Porvex-NC setup first"});
  EXPECT_EQ(CurrentBar(*window)->objectName(), "PorvexModelMenu");
}

TEST_F(MainWindowTest, CommandsOfUnregisteredScreensAreDisabledAndEachScreenOpensOnce) {
  // No screen is registered at this point: the fixture clears the registry after each test.
  EXPECT_FALSE(Item("pxEditSimulationOptions")->isEnabled());
  EXPECT_FALSE(Item("tvEditDataSetList")->isEnabled());
  int made = 0;
  RegisterPlain("TSimOptfm", &made);
  // Registering alone is not relied on to enable the item; UpdateCommands compares the commands
  // with the registry again.
  window->UpdateCommands();
  ASSERT_TRUE(Item("pxEditSimulationOptions")->isEnabled());
  RegisterPlain("TBuyersListfm");
  window->UpdateCommands();
  Trigger("pxEditSimulationOptions");
  Trigger("pxEditBuyers");
  // The second request must reuse the existing window and bring it back in front of the buyers
  // list. That is why made stays 1, two windows exist and the first screen is the active one.
  Trigger("pxEditSimulationOptions");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(ChildWindows(), 2);
  EXPECT_EQ(window->MdiArea()->activeSubWindow()->widget(), window->ScreenWindow("TSimOptfm"));
  // Closed, it opens anew.
  window->ScreenWindow("TSimOptfm")->parentWidget()->close();
  // A closed child is freed through a deferred delete, which waits for an event loop. None runs
  // here, so the event is delivered by hand before the registry lookup is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->ScreenWindow("TSimOptfm"), nullptr);
  Trigger("pxEditSimulationOptions");
  EXPECT_EQ(made, 2);
}

TEST_F(MainWindowTest, TheRunButtonRunsTheModuleShown) {
  const std::string bin = FakePrograms(0, 0);
  const std::string data = folders.pxwdata;
  struct Case {
    const char* module;  // the Module item choosing the bar
    const char* ran;     // the program started, "" none
    // The expected record: the working folder on the first line, then one argument per line. The
    // optimiser is thus started in the data folder with the arguments porvex, 1 and 1.
    std::string args;
  };
  const Case cases[] = {{"pxModulePorvex", "sidra1", data + "\nporvex\n"},
                        {"pxModuleTarvix", "tvlp", data + "\nporvex\n1\n1\n"},
                        {"tvModuleClients", "", ""},
                        {"clModuleFeeds", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    // Records of the row before are removed, so a file found after the click was written by this
    // click.
    for (const char* p : {"sidra1", "tvlp"}) rtl::DeleteFile(bin + "/" + p + ".args");
    Trigger(c.module);
    window->findChild<QToolButton*>("tbRun")->click();
    for (const char* p : {"sidra1", "tvlp"}) {
      const std::string args = bin + "/" + p + ".args";
      // With an empty ran neither name matches, so both files must be absent: on the Clients and
      // feeds bars the button starts nothing.
      EXPECT_EQ(rtl::FileExists(args), std::string(c.ran) == p) << p;
      if (std::string(c.ran) == p) {
        EXPECT_EQ(rtl::LoadFileText(args), c.args);
      }
    }
  }
  // The model read the position the front end handed over.
  EXPECT_EQ(rtl::LoadFileText(database::PosFilePath()), "1\n");
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(MainWindowTest, AProgramThatFailsOrIsMissingIsReportedByName) {
  struct Case {
    int exitCode;  // -1: no program there
    std::string message;
    shell::TRunOutcome outcome;
    const char* status;
  };
  const Case cases[] = {
      {1, "sidra1 ended with a failure (exit code 1).", shell::TRunOutcome::Failed, "The Porvex run of GROWER failed."},
      {-1, "sidra1 could not be started", shell::TRunOutcome::NotStarted,
       "The Porvex run of GROWER could not be started."},
      {0, "", shell::TRunOutcome::NoRun, "The Porvex run of GROWER ended without a new run."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exitCode);
    // Both programs are written anew in each row, so the deletion made for the -1 row does not
    // carry over to the next.
    const std::string bin = FakePrograms(c.exitCode < 0 ? 0 : c.exitCode, 0);
    if (c.exitCode < 0) rtl::DeleteFile(bin + "/sidra1");
    const size_t before = script.Messages().size();
    if (!c.message.empty()) script.ExpectMessage();
    // The stamp is compared after the run to show that an unsuccessful run leaves the simulations
    // table untouched.
    const auto stamp = db::TableChangeStamp("pxwdata", "simulations.db");
    EXPECT_EQ(window->RunPig().outcome, c.outcome);
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), c.status);
    EXPECT_EQ(db::TableChangeStamp("pxwdata", "simulations.db"), stamp);
    // The script keeps the messages of all rows, so only the growth in this row is counted: one
    // for a failure, none for the silent row.
    ASSERT_EQ(script.Messages().size() - before, c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // It lets the message go on with further detail.
      EXPECT_EQ(script.Messages().back().text.rfind(c.message, 0), 0u) << script.Messages().back().text;
      EXPECT_EQ(script.Messages().back().type, dialogs::mtError);
    }
  }
  EXPECT_EQ(ChildWindows(), 0);
}

TEST_F(MainWindowTest, ARunWithUnsavedOrFatalDataStartsNothing) {
  const std::string bin = FakePrograms(0, 0);
  // A data set with a fatal error: refused before anything starts, LastRunStamp unchanged.
  db::Table pig("pxwdata", "pig.db");
  pig.Open();
  ASSERT_TRUE(pig.Locate("DSNum", {db::Variant(int64_t{1})}));
  pig.Edit();
  // 999 is the genotype number that makes the data set fatal; further down it is put back to 1.
  pig.FieldByName("GenotypeNum").SetAsInteger(999);
  pig.Post();
  dm->PigTbl.Refresh();
  // Taken before the refused run, so the later comparison shows that a refusal does not stamp the
  // data set.
  const std::string stampBefore = dm->PorvexDataSet.FieldByName("LastRunStamp").AsString();
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_EQ(window->RunPig().outcome, shell::TRunOutcome::Refused);
  EXPECT_EQ(script.MessageTexts().back(), "Execution for client: DEMO Dataset: GROWER aborted as fatal errors found !");
  EXPECT_EQ(script.Messages().back().buttons, dialogs::mbCancel);
  EXPECT_FALSE(rtl::FileExists(bin + "/sidra1.args"));
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("LastRunStamp").AsString(), stampBefore);
  ASSERT_NE(window->LastErrorReport(), nullptr);
  Picture(window->LastErrorReport(), "error_report");

  // A table left in insert that cannot be posted is named and the run stops.
  pig.Edit();
  // With the genotype valid again, the second refusal can come only from the record that cannot be
  // posted.
  pig.FieldByName("GenotypeNum").SetAsInteger(1);
  pig.Post();
  dm->PigTbl.Refresh();
  shell::EnableTableSaving();
  dm->PorvexDataSet.Insert();  // DATASET is required
  // Two answers are queued for this single run.
  script.ExpectMessage();
  script.ExpectMessage();
  EXPECT_EQ(window->RunPig().outcome, shell::TRunOutcome::Refused);
  // Drops the unfinished insert before the data modules are closed by the teardown.
  dm->PorvexDataSet.Cancel();
  shell::DisableTableSaving();
  EXPECT_FALSE(rtl::FileExists(bin + "/sidra1.args"));
}

TEST_F(MainWindowTest, OptimiserRunsNeedEveryGroupAboveZeroAndWarnOfGroupsWithoutDeaths) {
  const std::string bin = FakePrograms(0, 0);
  db::Table groups("pxwdata", "grower.DB");
  // Limited to the groups of the current piggery record, so that RecordCount is the number the
  // warning should name.
  groups.SetFilter("TVNum = " + dm->PiggeryTbl.FieldByName("TVNum").AsString());
  groups.SetFiltered(true);
  groups.Open();
  const int count = groups.RecordCount();
  // At least two groups are needed for the second half: one is set to zero while the others stay
  // above it, so a refusal shows that a single zero group is enough.
  ASSERT_GE(count, 2);
  db::Table sales("pxwdata", "sales.DB");
  sales.Open();
  for (sales.First(); !sales.Eof(); sales.Next()) {
    sales.Edit();
    // Zeroed in every sales row, so that all groups count as having no deaths. With three groups
    // the warning would say 3.
    sales.FieldByName("cd100gp").SetAsFloat(0);
    sales.Post();
  }
  script.ExpectMessage();
  EXPECT_EQ(window->RunTarvix().outcome, shell::TRunOutcome::NoRun);
  EXPECT_EQ(script.MessageTexts().back(),
            "Warning: There are " + std::to_string(count) + " GrowerGroups with NO deaths");
  EXPECT_TRUE(rtl::FileExists(bin + "/tvlp.args"));
  // Removed so that the last check of this test speaks for the second run alone.
  rtl::DeleteFile(bin + "/tvlp.args");

  groups.First();
  groups.Edit();
  groups.FieldByName("GrowerPC").SetAsFloat(0);
  groups.Post();
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_EQ(window->RunTarvix().outcome, shell::TRunOutcome::Refused);
  EXPECT_EQ(script.MessageTexts().back(),
            "All Grower Groups must be greater than 0 %.  Formulation halted.   Delete Grower Groups with 0 % and try "
            "again.");
  EXPECT_FALSE(rtl::FileExists(bin + "/tvlp.args"));
}

TEST_F(MainWindowTest, NoticesDisableTheirPrintCommands) {
  const char* grower[] = {"pxPrecisionWizardPrintLastPrecisionCheck", "pxStrategiesWizardPrintLastObservations",
                          "pxSowPrecisionWizardPrintLastPrecisionCheck",
                          "pxSowStrategiesWizardPrintLastRecommendations"};
  const char* optimiser[] = {"tvPrecisionWizardPrintLastPrecisionCheck", "tvStrategiesWizardPrintLastObservations",
                             "tvStrategiesWizardPrintLastRecommendations"};
  // Enabling every item directly gives both halves the same start, so an item found disabled was
  // disabled by the notice just sent. Each notice must also leave the other list alone.
  auto enableAll = [&] {
    for (const char* n : grower) Item(n)->setEnabled(true);
    for (const char* n : optimiser) Item(n)->setEnabled(true);
  };
  enableAll();
  shell::Tell(shell::MainWindowNotices(context).PorvexDisablePrintMenuItems);
  for (const char* n : grower) EXPECT_FALSE(Item(n)->isEnabled()) << n;
  for (const char* n : optimiser) EXPECT_TRUE(Item(n)->isEnabled()) << n;
  enableAll();
  shell::Tell(shell::MainWindowNotices(context).TVXDisablePrintMenuItems);
  for (const char* n : grower) EXPECT_TRUE(Item(n)->isEnabled()) << n;
  for (const char* n : optimiser) EXPECT_FALSE(Item(n)->isEnabled()) << n;
}

TEST_F(MainWindowTest, ASowDataSetEnablesTheBreederPagesAndSowWizards) {
  // With the screens registered, a disabled breeder page can be put down to the data set and not
  // to a missing screen.
  for (const char* s : {"TBreederHerdInfFm", "TBreederFeedFm", "TBreederHousingfm"}) RegisterPlain(s);
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  // The notice goes out after Locate, because the items follow the data set that is current when
  // it arrives.
  shell::Tell(shell::MainWindowNotices(context).UpdateSowMenuItems);
  EXPECT_FALSE(Item("pxEditBreederHerd")->isEnabled());
  // The wizards are submenus, so their state is read from the action that stands for the menu in
  // its parent.
  EXPECT_FALSE(window->findChild<QMenu*>("pxSowPrecisionWizard")->menuAction()->isEnabled());
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoSow})}));
  shell::Tell(shell::MainWindowNotices(context).UpdateSowMenuItems);
  for (const char* n : {"pxEditBreederHerd", "pxEditBreederFeeding", "pxEditBreederHousing"})
    EXPECT_TRUE(Item(n)->isEnabled()) << n;
  EXPECT_TRUE(window->findChild<QMenu*>("pxSowPrecisionWizard")->menuAction()->isEnabled());
  EXPECT_TRUE(window->findChild<QMenu*>("pxSowStrategiesWizard")->menuAction()->isEnabled());
}

TEST_F(MainWindowTest, NoToTheExitQuestionKeepsEveryWindowAndEdit) {
  RegisterPlain("TSimOptfm");
  Show();
  Trigger("pxEditSimulationOptions");
  dm->PorvexDataSet.Edit();
  dm->PorvexDataSet.FieldByName("Description").SetAsString("typed");
  // The close request itself (the Exit command saves first).
  script.ExpectMessage(dialogs::mrNo);
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ChildWindows(), 1);
  // Still in edit: answering No neither posts nor cancels what was typed.
  EXPECT_EQ(dm->PorvexDataSet.State(), db::dsEdit);
  EXPECT_EQ(script.MessageTexts().back(), "Are you sure you want to exit ?");
  script.ExpectMessage(dialogs::mrYes);
  window->close();
  EXPECT_FALSE(window->isVisible());
  // After Yes the edit has ended. The check does not say whether the typed text was stored.
  EXPECT_EQ(dm->PorvexDataSet.State(), db::dsBrowse);
}

TEST_F(MainWindowTest, FirstShowSwitchesSavingOnAndFollowsTheDiseaseOption) {
  RegisterPlain("TDisHistoryFM");
  SetSetup("Disease", db::Variant(false));
  dm->pxSetupTbl.Refresh();
  // Saving is turned off first, so that finding it on afterwards is the work of the first show.
  shell::DisableTableSaving();
  Show();
  EXPECT_TRUE(shell::TableSavingEnabled());
  // The screen is registered, so the item is disabled because of the Disease option.
  EXPECT_FALSE(Item("pxEditDiseaseHistory")->isEnabled());
  EXPECT_TRUE(Item("pxReportsMultipleSimulationsReport")->isVisible());
  EXPECT_EQ(window->AutoDeathTotal, "5.0");
  Picture(window.get(), "main_window");
  // The saving switch is not part of the window and would outlast it, so it is turned off again
  // for the tests that follow.
  shell::DisableTableSaving();
}

// FakePrograms is not called, so the programs come from the build's bin folder set by the fixture
// and the model really runs.
TEST_F(MainWindowTest, AModelRunOfTheDemoGrowerIsCurrentAndCompared) {
  SetSetup("AutoGraph", db::Variant(true));
  dm->pxSetupTbl.Refresh();
  bool shownReports = false;
  shell::RegisterScreen("TSelectReportFM", [&](shell::TpxwMainForm&) {
    shownReports = true;
    return new QWidget;
  });
  window->UpdateCommands();
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  // Run numbers come from the table's autoincrement counter. If the last value is 7, this run must
  // be 8 and the batch run at the end 9.
  const int64_t before = db::LastAutoIncValue("pxwdata", "simulations.db");
  const shell::TRunResult run = window->RunPig();
  ASSERT_EQ(run.outcome, shell::TRunOutcome::NewRun) << ::testing::PrintToString(script.MessageTexts());
  EXPECT_EQ(run.run, before + 1);
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
            "Porvex run " + std::to_string(run.run) + " of GROWER ended normally.");
  // The simulation was written by another process, so the open table is read again before its
  // fields are checked.
  report->currSimulationTbl.Refresh();
  EXPECT_EQ(report->currSimulationTbl.FieldByName("SimNum").AsInteger(), run.run);
  EXPECT_EQ(report->currSimulationTbl.FieldByName("DataSet").AsString(), "GROWER");
  graph->CompareTbl.Refresh();
  EXPECT_TRUE(graph->CompareTbl.Locate("SimNum", {db::Variant(run.run)}));
  EXPECT_TRUE(shownReports);
  // Compares two truths, so the item must be enabled exactly when its screen is registered.
  EXPECT_TRUE(Item("pxGraphsEdit")->isEnabled() == shell::IsScreenRegistered("TEditGraphfm"));
  // The run stamp is no edit.
  EXPECT_FALSE(dm->PorvexDataSet.FieldByName("LastRunStamp").IsNull());
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());

  int64_t batchRun = 0;
  // TryModelRun returns success and hands the run number back through its first argument.
  EXPECT_TRUE(window->TryModelRun(batchRun, false));
  EXPECT_EQ(batchRun, run.run + 1);
}

}  // namespace
}  // namespace mainwintest
