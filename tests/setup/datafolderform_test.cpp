// The data-folder screen: the collections found, the aliases pointed at the one chosen, locked mode.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/process/process.h"
#include "platform/rtl/files.h"
#include "setup/core/datafolders.h"
#include "setup/datafolderform.h"
#include "tests/setup/form_fixture.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Items(QComboBox* c) {
  std::vector<std::string> out;
  for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
  return out;
}

class DataFolderFormTest : public setuptest::FormTest {
protected:
  void SetUp() override {
    FormTest::SetUp();
    px = home.path() / "px";
    b = database::CreateCollection((px / "B").string());
    database::CreateCollection((px / "Export" / "C").string());
    fs::create_directories(px / "D" / "user" / "pxdata");
    std::ofstream(px / "D" / "user" / "pxdata" / "dataset.db") << "a stray file";
    std::vector<std::pair<std::string, std::string>> toA;
    for (const auto& alias : database::AliasNames()) toA.emplace_back(alias, folders.Of(alias));
    setup::SetAliasPaths(toA);
  }
  setup::TSetupfm& Screen() { return *main->Setupfm(); }
  fs::path px;
  database::CollectionFolders b;
};

TEST_F(DataFolderFormTest, ListsBothCollectionsAndNoOther) {
  Start();
  auto* top = Find<setup::TFolderCombo>("TopLevelDataFolderCmb");
  auto* data = Find<setup::TFolderCombo>("AliasCmb");
  EXPECT_EQ(Items(top), (std::vector<std::string>{(px / "A").string(), (px / "B").string()}));
  EXPECT_EQ(top->Text(), (px / "A").string());
  EXPECT_EQ(Items(data), (std::vector<std::string>{folders.pxwdata, b.pxwdata}));
  EXPECT_EQ(data->Text(), folders.pxwdata);
  EXPECT_EQ(Find<setup::TFolderCombo>("SetupCmb")->Text(), folders.pxwsetup);
  EXPECT_EQ(Find<QLineEdit>("SharedEd")->text().toStdString(), folders.pxwsystem);
  EXPECT_EQ(Find<QLineEdit>("ReportSetupEd")->text().toStdString(), folders.pxwreportsetup);
  Picture(Screen(), "datafolders");
}

TEST_F(DataFolderFormTest, ChoosingBPointsItsAliasesAtBForTheNextProgram) {
  Start();
  auto* data = Find<setup::TFolderCombo>("AliasCmb");
  data->setCurrentIndex(1);
  data->Edited = true;
  Screen().AliasCmbChange();
  EXPECT_EQ(db::AliasPath("pxwdata"), b.pxwdata);
  EXPECT_EQ(db::AliasPath("pxwreports"), b.pxwdata);
  EXPECT_EQ(db::AliasPath("feeddata"), b.feeddata);
  EXPECT_EQ(db::AliasPath("pxwsetup"), folders.pxwsetup) << "only the data folder's group moves";
  EXPECT_EQ(context->ModVarDM->pxSetupTbl.Active(), true) << "the program's tables are open again";
  // A second program reads the aliases: it empties B's list of runs, not A's.
  for (const auto& f : {folders.pxwdata, b.pxwdata}) {
    db::AddSessionAlias("check", f);
    db::Table t("check", "simulations");
    t.Open();
    t.Append();
    t.Post();
  }
  db::RemoveSessionAlias("check");
  auto r = process::RunAndWait(std::string(PORVEX_BIN_DIR) + "/porvex-setup", {"pxwdata", "simulations.db"});
  EXPECT_EQ(r.exitCode, 0);
  db::AddSessionAlias("check", folders.pxwdata);
  EXPECT_EQ(Rows("check", "simulations"), 1);
  db::AddSessionAlias("check", b.pxwdata);
  EXPECT_EQ(Rows("check", "simulations"), 0);
  db::RemoveSessionAlias("check");
  auto refused = process::RunAndWait(std::string(PORVEX_BIN_DIR) + "/porvex-setup", {"pxwdata", "dataset.db"});
  EXPECT_NE(refused.exitCode, 0);
}

TEST_F(DataFolderFormTest, ATopLevelChangeMovesEveryAliasInOneGroup) {
  Start();
  auto* top = Find<setup::TFolderCombo>("TopLevelDataFolderCmb");
  top->SetText((px / "B").string());
  top->Edited = true;
  Screen().TopLevelDataFolderCmbChange();
  for (const auto& alias : database::AliasNames()) EXPECT_EQ(db::AliasPath(alias), b.Of(alias)) << alias;
  EXPECT_TRUE(dialogs.Failures().empty());
}

TEST_F(DataFolderFormTest, AFolderWithoutTablesIsRefusedAndTheAliasStays) {
  Start();
  auto* data = Find<setup::TFolderCombo>("AliasCmb");
  data->SetText((px / "D" / "user" / "pxdata").string());
  data->Edited = true;
  dialogs.ExpectMessage(dialogs::mrCancel);
  Screen().AliasCmbExit();
  EXPECT_EQ(db::AliasPath("pxwdata"), folders.pxwdata);
  EXPECT_EQ(dialogs.MessageTexts().back(),
            (px / "D" / "user" / "pxdata").string() + " is not a valid data folder ! Try another one !");
  // Through the folder dialog only pxwdata and pxwreports move.
  dialogs.ExpectFile(b.pxwdata);
  Screen().UserDirEdClick();
  EXPECT_EQ(db::AliasPath("pxwdata"), b.pxwdata);
  EXPECT_EQ(db::AliasPath("pxwreports"), b.pxwdata);
  EXPECT_EQ(db::AliasPath("feeddata"), folders.feeddata);
}

TEST_F(DataFolderFormTest, LockedModeChangesNothing) {
  const std::string aliasFile = rtl::LoadFileText(db::AliasFile());
  Start({"PORVEX"});
  for (const char* name : {"AliasCmb", "SetupCmb", "RNCmb", "UserDirEd", "SetupEd", "dirEditRN",
                           "TopLevelDataFolderCmb", "DriverCmb", "ServerNameEd", "ApplyServerBtn"})
    EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
  auto* data = Find<setup::TFolderCombo>("AliasCmb");
  data->setCurrentIndex(1);
  data->Edited = true;
  Screen().AliasCmbChange();
  data->Edited = true;
  Screen().AliasCmbExit();
  auto* top = Find<setup::TFolderCombo>("TopLevelDataFolderCmb");
  top->SetText((px / "B").string());
  top->Edited = true;
  Screen().TopLevelDataFolderCmbChange();
  EXPECT_EQ(rtl::LoadFileText(db::AliasFile()), aliasFile);
  Picture(Screen(), "datafolders-locked");
}

// The collection's driver: shown from pxwdata, written by Apply to all its aliases, their folders kept
// as the collection's local folders.
TEST_F(DataFolderFormTest, ApplyPutsTheCollectionOnTheServerAndBackKeepingItsFolders) {
  Start();
  auto* driver = Find<QComboBox>("DriverCmb");
  auto* server = Find<QLineEdit>("ServerNameEd");
  EXPECT_EQ(driver->currentText(), "STANDARD");
  EXPECT_FALSE(server->isEnabled());
  driver->setCurrentText("POSTGRESQL");
  EXPECT_TRUE(server->isEnabled());
  server->setText("host=/run/postgresql port=5432 dbname=office");
  Find<QPushButton>("ApplyServerBtn")->click();
  EXPECT_TRUE(dialogs.Failures().empty());
  for (const auto& alias : database::AliasNames()) {
    EXPECT_EQ(db::AliasParam(alias, "DRIVER"), "POSTGRESQL") << alias;
    EXPECT_EQ(db::AliasParam(alias, "SERVER NAME"), "host=/run/postgresql port=5432 dbname=office") << alias;
    EXPECT_EQ(db::AliasPath(alias), folders.Of(alias)) << alias;
  }
  Picture(Screen(), "datafolders-server");
  // A local folder of a server collection holds no tables and is taken, and listed.
  const auto local = (home.path() / "office" / "user" / "pxdata").string();
  fs::create_directories(local);
  auto* data = Find<setup::TFolderCombo>("AliasCmb");
  data->SetText(local);
  data->Edited = true;
  Screen().AliasCmbExit();
  EXPECT_TRUE(dialogs.Failures().empty());
  EXPECT_EQ(db::AliasPath("pxwdata"), local);
  EXPECT_EQ(db::AliasPath("pxwreports"), local);
  EXPECT_EQ(db::AliasParam("pxwdata", "DRIVER"), "POSTGRESQL");
  EXPECT_EQ(data->Text(), local);
  const auto entries = Items(data);
  EXPECT_NE(std::find(entries.begin(), entries.end(), local), entries.end());
  setup::SetAliasPaths({{"pxwdata", folders.pxwdata}, {"pxwreports", folders.pxwdata}});

  driver->setCurrentText("STANDARD");
  Find<QPushButton>("ApplyServerBtn")->click();
  for (const auto& alias : database::AliasNames()) {
    EXPECT_EQ(db::AliasParam(alias, "DRIVER"), "STANDARD") << alias;
    EXPECT_EQ(db::AliasParam(alias, "SERVER NAME"), "") << alias;
    EXPECT_EQ(db::AliasPath(alias), folders.Of(alias)) << alias;
  }
  EXPECT_FALSE(setup::IsValidDataFolder(local, false));
  EXPECT_TRUE(dialogs.Failures().empty());
  EXPECT_TRUE(context->ModVarDM->pxSetupTbl.Active()) << "the program's tables are open again";
}

TEST_F(DataFolderFormTest, AServerNameWithAPasswordOrNoneIsRefusedNamingTheField) {
  struct Case {
    const char* serverName;
    const char* start;
  };
  const Case cases[] = {
      {"host=db.office dbname=office password=secret", "Server name holds a password (password=...)."},
      {"postgresql://ann:secret@db.office/office", "Server name holds a password (password=...)."},
      {"  ", "Server name is empty"},
  };
  Start();
  const std::string aliasFile = rtl::LoadFileText(db::AliasFile());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverName);
    Find<QComboBox>("DriverCmb")->setCurrentText("POSTGRESQL");
    Find<QLineEdit>("ServerNameEd")->setText(c.serverName);
    dialogs.ExpectMessage(dialogs::mrOk);
    Find<QPushButton>("ApplyServerBtn")->click();
    ASSERT_FALSE(dialogs.MessageTexts().empty());
    EXPECT_EQ(dialogs.MessageTexts().back().rfind(c.start, 0), 0u) << dialogs.MessageTexts().back();
    EXPECT_EQ(rtl::LoadFileText(db::AliasFile()), aliasFile);
  }
  EXPECT_NE(dialogs.MessageTexts().front().find("~/.pgpass"), std::string::npos);
}

}  // namespace
