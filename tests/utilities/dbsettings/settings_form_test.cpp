// The database settings form on the demo collection, offscreen, driven by control name: the edits
// filled from the machine section, the one warning, OK's checks and writes, and what the engine then
// applies to the next folder it opens.

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/schema.h"
#include "frontend/shell/data/engine_settings.h"
#include "platform/db/aliases.h"
#include "platform/db/engine_settings.h"
#include "platform/db/inuse.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "platform/registry/registry.h"
#include "tests/support/temp_home.h"
#include "utilities/dbsettings/settings_form.h"

namespace {

namespace fs = std::filesystem;
using dbsettings::TfrmBDESettings;

const char* const kWarning = "WARNING.  The database engine settings are not at the recommended settings for PORVEX";
const char* const kEdits[7] = {"edtSharedMemSize", "edtMinBufferSize",  "edtMaxBufferSize", "edtMemSize",
                               "edtLowMem",        "edtMaxFileHandles", "edtNetDir"};
const char* const kNames[7] = {"SharedMemSize",          "MinBufSize",     "MaxBufSize", "MemSize",
                               "Low Memory Usage Limit", "MaxFileHandles", "NET DIR"};

// The seven values as stored; nullopt: not stored at all.
using Stored = std::array<std::optional<std::string>, 7>;
const Stored kRecommended = {"8192", "128", "2048", "16", "32", "48", ""};

void Store(const Stored& values) {
  for (int i = 0; i < 7; ++i)
    if (values[i]) {
      if (i < 6)
        db::WriteBDESystemSetting(kNames[i], *values[i]);
      else
        db::WriteBDEParadoxSetting(kNames[i], *values[i]);
    }
}

class SettingsFormTest : public testsupport::HomeTest {
protected:
  void SetUp() override { folders = database::CreateCollection((home.path() / "px" / "A").string()); }
  void Show() {
    form = std::make_unique<TfrmBDESettings>();
    form->show();
    QApplication::processEvents();
  }
  QLineEdit* Edit(const char* name) const {
    auto* e = form->findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  void Click(const char* name) {
    auto* b = form->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
    QApplication::processEvents();
  }
  void Picture(const std::string& name) {
    QApplication::processEvents();
    const auto dir = fs::path(PORVEX_TEST_OUTPUT_DIR) / "utilities";
    fs::create_directories(dir);
    EXPECT_TRUE(form->grab().save(QString::fromStdString((dir / (name + ".png")).string()))) << name;
  }
  std::string MachineFile() const { return rtl_text(registry::StoreFile(registry::RootKey::LocalMachine)); }
  static std::string rtl_text(const fs::path& p) {
    if (!fs::exists(p)) return "";
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  database::CollectionFolders folders;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
  std::unique_ptr<TfrmBDESettings> form;
};

TEST_F(SettingsFormTest, TheSevenEditsShowTheMachineSectionWithTheirLabelsAndHints) {
  const Stored stored = {"8192", "256", "4096", "32", "64", "100", folders.pxwdata};
  Store(stored);
  Show();
  EXPECT_EQ(form->windowTitle(), "Database Engine Settings");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Edit(kEdits[i])->text().toStdString(), *stored[i]) << kEdits[i];
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(Edit("edtSharedMemSize")->toolTip().toStdString(),
            "This is the amount in kilobytes of memory used for shared resources.\n"
            "The minimum value is 2048.  Porvex requires 8192 to function correctly.");
  EXPECT_TRUE(Edit("edtNetDir")->toolTip().isEmpty());
  bool heading = false;
  for (auto* l : form->findChildren<QLabel*>()) heading = heading || l->text() == "PORVEX Recommendations";
  EXPECT_TRUE(heading);
  Picture("dbsettings");
}

TEST_F(SettingsFormTest, ShowingWarnsOnceWhenAValueFallsShort) {
  struct Case {
    const char* what;
    Stored stored;
    bool warned;
  };
  Stored above = {"8192", "1024", "4096", "64", "64", "200", ""};
  Stored shared16384 = kRecommended;
  shared16384[0] = "16384";
  Stored abcAndTen = kRecommended;
  abcAndTen[1] = "abc";
  abcAndTen[5] = "10";
  Stored lowMem = kRecommended;
  lowMem[4] = "31";
  Stored noNetDir = kRecommended;
  noNetDir[6] = std::nullopt;
  const Case cases[] = {
      {"every value at its recommendation", kRecommended, false},
      {"values above, SharedMemSize exactly 8192", above, false},
      {"SharedMemSize 16384 is not 8192", shared16384, true},
      {"MinBufSize abc and MaxFileHandles 10", abcAndTen, true},
      {"Low Memory Usage Limit 31", lowMem, true},
      {"no NET DIR", noNetDir, false},
      {"nothing stored", Stored{}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempHome own;
    dialogs::ScriptedDialogs seen;
    dialogs::DialogServiceScope inner(seen);
    Store(c.stored);
    if (c.warned) seen.ExpectMessage();
    Show();
    ASSERT_EQ(seen.Messages().size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(seen.MessageTexts()[0], kWarning);
    }
    EXPECT_EQ(Edit("edtNetDir")->text().toStdString(), c.stored[6].value_or(""));
    form.reset();
  }
}

TEST_F(SettingsFormTest, OkWritesTheEditsAsTheyStandAndCancelWritesNothing) {
  Stored noNetDir = kRecommended;
  noNetDir[6] = std::nullopt;
  Store(noNetDir);
  Show();
  Edit("edtMaxBufferSize")->setText("4096");
  Edit("edtMemSize")->setText("");
  const std::string before = MachineFile();
  Click("btnCancel");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(MachineFile(), before);

  Show();
  Edit("edtMaxBufferSize")->setText("4096");
  Click("btnOK");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(db::ReadBDESystemSetting("MaxBufSize"), "4096");
  EXPECT_EQ(db::ReadBDESystemSetting("SharedMemSize"), "8192");
  // The absent NET DIR was shown empty and is now written empty.
  registry::TRegistry reg(registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey(db::kBDEParadoxKey, false));
  EXPECT_TRUE(reg.ValueExists("NET DIR"));
  EXPECT_EQ(reg.ReadString("NET DIR"), "");
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SettingsFormTest, OkRefusesANumberThatIsNotWholeOrAMissingFolderAndWritesNothing) {
  struct Case {
    const char* edit;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"edtMinBufferSize", "abc", "Minimum Buffer Size must be a whole number, not \"abc\". No setting was saved."},
      {"edtMaxFileHandles", "4.5", "Maximum File Handles must be a whole number, not \"4.5\". No setting was saved."},
      {"edtLowMem", "32 MB", "Low memory usage limit must be a whole number, not \"32 MB\". No setting was saved."},
      {"edtNetDir", "/no/such/folder",
       "NET Directory must be an existing folder or empty, not \"/no/such/folder\". No setting was saved."},
  };
  Store(kRecommended);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    Show();
    Edit("edtSharedMemSize")->setText("4096");
    Edit(c.edit)->setText(c.text);
    const std::string before = MachineFile();
    script.ExpectMessage();
    Click("btnOK");
    ASSERT_FALSE(script.MessageTexts().empty());
    EXPECT_EQ(script.MessageTexts().back(), c.message);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(MachineFile(), before);
    form.reset();
  }
}

TEST_F(SettingsFormTest, TheValuesSavedAreThoseTheEngineAppliesToTheNextFolderItOpens) {
  Store(kRecommended);
  Show();
  const auto netDir = home.folder("netdir").string();
  const std::map<std::string, std::string> typed = {
      {"edtSharedMemSize", "16384"}, {"edtMinBufferSize", "512"},  {"edtMaxBufferSize", "4096"}, {"edtMemSize", "8"},
      {"edtLowMem", "64"},           {"edtMaxFileHandles", "100"}, {"edtNetDir", netDir}};
  for (const auto& [edit, text] : typed) Edit(edit.c_str())->setText(QString::fromStdString(text));
  Click("btnOK");
  ASSERT_TRUE(script.Messages().empty());

  const auto folder = home.folder("next").string();
  const db::AppliedEngineSettings applied = db::EngineSettingsOf(folder);
  EXPECT_EQ(applied.checkpointKB, 16384);
  EXPECT_EQ(applied.pageCacheKB, 4096);
  EXPECT_EQ(applied.mmapBytes, 8ll << 20);
  EXPECT_EQ(applied.softHeapLimitBytes, 64ll << 20);
  EXPECT_EQ(applied.connectionsKept, 100);
  EXPECT_EQ(fs::path(applied.lockFile).parent_path(), fs::path(netDir));
  // The in-use marks of the folder's tables are kept there.
  db::AddSessionAlias("probe", folder);
  db::CreateTable("probe", "t", {db::Field("a", db::FieldType::Long)}, {}, false);
  db::Table t("probe", "t");
  t.Open();
  EXPECT_TRUE(db::TableInUse("probe", "t"));
  EXPECT_TRUE(fs::exists(applied.lockFile));
  EXPECT_FALSE(fs::exists(fs::path(folder) / "porvex.sqlite-inuse"));
}

TEST_F(SettingsFormTest, StoredTextTheEngineCannotUseMeansItsDefaultOrItsBound) {
  struct Case {
    const char* what;
    Stored stored;
    db::EngineSettings expected;
  };
  const Case cases[] = {
      {"nothing stored", Stored{}, db::EngineSettings{}},
      {"not numbers, a missing folder", {"lots", "x", "", "1e3", "-", "many", "/no/such/folder"}, db::EngineSettings{}},
      {"below the bounds", {"0", "1", "-5", "-1", "0", "1", ""}, db::EngineSettings{2048, 32, 128, 0, 8, 5, ""}},
      {"above the bounds",
       {"99999999", "999999", "99999999", "9999", "999999", "999999", ""},
       db::EngineSettings{1048576, 65536, 1048576, 205, 65536, 4096, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempHome own;
    Store(c.stored);
    const db::EngineSettings s = db::StoredEngineSettings();
    EXPECT_EQ(s.sharedMemSize, c.expected.sharedMemSize);
    EXPECT_EQ(s.minBufSize, c.expected.minBufSize);
    EXPECT_EQ(s.maxBufSize, c.expected.maxBufSize);
    EXPECT_EQ(s.memSize, c.expected.memSize);
    EXPECT_EQ(s.lowMemoryLimit, c.expected.lowMemoryLimit);
    EXPECT_EQ(s.maxFileHandles, c.expected.maxFileHandles);
    EXPECT_EQ(s.netDir, c.expected.netDir);
    // and a folder still opens with them
    const auto folder = own.folder("f").string();
    EXPECT_NO_THROW(db::EngineSettingsOf(folder));
  }
}

TEST_F(SettingsFormTest, TheFrontEndsStartUpCheckRaisesALowSharedMemSizeThatTheFormThenShows) {
  Stored low = kRecommended;
  low[0] = "4096";
  Store(low);
  script.ExpectMessage();
  shell::CheckEngineSettings();
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0].rfind(std::string(kWarning) + ".  These have been corrected.", 0), 0u);
  Show();
  EXPECT_EQ(Edit("edtSharedMemSize")->text(), "8192");
  EXPECT_EQ(script.Messages().size(), 1u);  // the form finds nothing short now
}

// The aliases: each one's driver and server name shown for the alias chosen, OK writing the ones edited.
TEST_F(SettingsFormTest, OkWritesTheDriverAndServerNameOfEachAliasEditedAndKeepsItsPath) {
  Store(kRecommended);
  Show();
  auto* alias = form->findChild<QComboBox*>("cmbAlias");
  auto* driver = form->findChild<QComboBox*>("cmbDriver");
  ASSERT_NE(alias, nullptr);
  ASSERT_NE(driver, nullptr);
  for (const auto& name : database::AliasNames()) ASSERT_GE(alias->findText(QString::fromStdString(name)), 0) << name;
  auto choose = [&](const std::string& name) {
    alias->setCurrentIndex(alias->findText(QString::fromStdString(name)));
    QApplication::processEvents();
  };
  choose("pxwdata");
  EXPECT_EQ(driver->currentText(), "STANDARD");
  EXPECT_EQ(Edit("edtAliasPath")->text().toStdString(), folders.pxwdata);
  EXPECT_FALSE(Edit("edtServerName")->isEnabled());
  driver->setCurrentText("POSTGRESQL");
  EXPECT_TRUE(Edit("edtServerName")->isEnabled());
  Edit("edtServerName")->setText("host=/run/postgresql dbname=office");
  choose("pxwsystem");  // the edits of pxwdata are kept while another alias is shown
  driver->setCurrentText("POSTGRESQL");
  Edit("edtServerName")->setText("host=db.office port=5433 dbname=office");
  choose("pxwdata");
  EXPECT_EQ(Edit("edtServerName")->text(), "host=/run/postgresql dbname=office");
  Click("btnOK");
  ASSERT_TRUE(script.Messages().empty()) << script.MessageTexts().front();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(db::AliasParam("pxwdata", "DRIVER"), "POSTGRESQL");
  EXPECT_EQ(db::AliasParam("pxwdata", "SERVER NAME"), "host=/run/postgresql dbname=office");
  EXPECT_EQ(db::AliasParam("pxwsystem", "SERVER NAME"), "host=db.office port=5433 dbname=office");
  for (const auto& name : database::AliasNames()) EXPECT_EQ(db::AliasPath(name), folders.Of(name)) << name;
  EXPECT_EQ(db::AliasParam("pxwsetup", "DRIVER"), "STANDARD");

  // Back to STANDARD: the server name goes with the driver.
  Show();
  alias = form->findChild<QComboBox*>("cmbAlias");
  driver = form->findChild<QComboBox*>("cmbDriver");
  choose("pxwdata");
  EXPECT_EQ(driver->currentText(), "POSTGRESQL");
  driver->setCurrentText("STANDARD");
  Click("btnOK");
  EXPECT_EQ(db::AliasParam("pxwdata", "DRIVER"), "STANDARD");
  EXPECT_EQ(db::AliasParam("pxwdata", "SERVER NAME"), "");
  EXPECT_EQ(db::AliasParam("pxwsystem", "DRIVER"), "POSTGRESQL");
}

TEST_F(SettingsFormTest, OkRefusesAServerNameWithAPasswordOrNoneAndSavesNothing) {
  struct Case {
    const char* serverName;
    const char* message;
  };
  const char* const password =
      "The alias feeddata: Server name holds a password (password=...). Aliases never keep a password: put it in "
      "~/.pgpass (or the file PGPASSFILE names) and take it out of Server name. No setting was saved.";
  const Case cases[] = {
      {"host=db.office password=secret dbname=office", password},
      {"postgresql://ann:secret@db.office/office", password},
      {"",
       "The alias feeddata: Server name is empty: an alias of the POSTGRESQL driver needs the connection "
       "string of its server (host or socket folder, port and dbname). No setting was saved."},
  };
  Store(kRecommended);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverName);
    Show();
    auto* alias = form->findChild<QComboBox*>("cmbAlias");
    alias->setCurrentIndex(alias->findText("feeddata"));
    form->findChild<QComboBox*>("cmbDriver")->setCurrentText("POSTGRESQL");
    Edit("edtServerName")->setText(c.serverName);
    alias->setCurrentIndex(alias->findText("pxwdata"));  // the refused alias is shown again
    Edit("edtMaxBufferSize")->setText("4096");
    const std::string settingsBefore = MachineFile(), aliasesBefore = rtl_text(db::AliasFile());
    script.ExpectMessage();
    Click("btnOK");
    ASSERT_FALSE(script.MessageTexts().empty());
    EXPECT_EQ(script.MessageTexts().back(), c.message);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(alias->currentText(), "feeddata");
    EXPECT_EQ(MachineFile(), settingsBefore);
    EXPECT_EQ(rtl_text(db::AliasFile()), aliasesBefore);
    form.reset();
  }
}

}  // namespace
