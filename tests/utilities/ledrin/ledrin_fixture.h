#pragma once
// The report designer on the demo collection, offscreen: the data dictionary generated as setup does,
// the demo grower simulated when a test needs its rows, scripted dialogs, and pictures of the windows
// in the build tree's test output.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/dictionary/dictionary.h"
#include "platform/dialogs/scripted.h"
#include "platform/process/process.h"
#include "platform/report/document.h"
#include "platform/report/store.h"
#include "setup/core/generate.h"
#include "setup/core/minimodvardm.h"
#include "tests/support/temp_home.h"
#include "utilities/ledrin/designer.h"
#include "utilities/ledrin/designer_data.h"
#include "utilities/ledrin/explorer.h"
#include "utilities/ledrin/explorer_store.h"
#include "utilities/ledrin/main_form.h"

namespace ledrintest {

class LedrinTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    folders = database::CreateCollection((home.path() / "px" / "A").string());
    // The es table offered to the designer, as setup's output-table editor marks it.
    {
      db::Table t("pxwreportsetup", "outputtable");
      t.Open();
      ASSERT_TRUE(t.Locate("OutputTableName", {db::Variant(std::string("es"))}));
      t.Edit();
      t.FieldByName("SendInfoToRtField").SetAsBoolean(true);
      t.FieldByName("TableAlias").SetAsString("Grower day rows");
      t.Post();
    }
    setup::TMiniModvarDMFM dm;
    bool built = false;
    ASSERT_TRUE(setup::generatevarlist(dm, nullptr, [&] {
      built = dictionary::GenerateDataDictionary({dm.OutputTableTbl, dm.ColumnsTblnoL, dm.rtTableTbl, dm.rtfieldTbl});
    }));
    ASSERT_TRUE(built);
  }
  void TearDown() override { form.reset(); }

  // The demo grower (data set 1) simulated by sidra1; its SimNum.
  int SimulateGrower() {
    std::ofstream(folders.pxwdata + "/porvex.pos") << "1\n";
    auto run = process::RunAndWait(std::string(PORVEX_BIN_DIR) + "/sidra1", {"porvex"}, folders.pxwdata);
    EXPECT_EQ(run.exitCode, 0);
    db::Table t("pxwdata", "currsimulation");
    t.Open();
    return t.IsEmpty() ? 0 : int(t.FieldByName("SimNum").AsInteger());
  }
  // The window, launched into the explorer.
  ledrin::TReportExplorer& Launch() {
    form = std::make_unique<ledrin::TeuG1Form>();
    form->show();
    form->btnLaunch->click();
    QApplication::processEvents();
    EXPECT_NE(form->Explorer(), nullptr);
    return *form->Explorer();
  }
  template <class W>
  static W* Find(QWidget& in, const char* name) {
    W* w = in.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Click(QWidget& in, const char* button) {
    auto* b = Find<QPushButton>(in, button);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << button;
    b->click();
    QApplication::processEvents();
  }
  static void Picture(QWidget& w, const std::string& name) {
    QApplication::processEvents();
    const auto dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "utilities";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((dir / (name + ".png")).string()))) << name;
  }
  std::string Shown() const {
    std::string all;
    for (const auto& t : script.MessageTexts()) all += t + "\n";
    return all;
  }
  // A layout over the es table: a title label and data texts of the given fields in the detail band.
  static report::Layout EsLayout(const std::string& name, const std::vector<std::string>& fields) {
    report::Layout l;
    l.name = name;
    ledrin::UseTable(l, "es.db");
    report::Band title;
    title.kind = report::BandKind::Title;
    title.name = "Title";
    report::Element label;
    label.kind = report::ElementKind::Label;
    label.text = name;
    label.width = 80;
    title.elements.push_back(label);
    report::Band detail;
    detail.kind = report::BandKind::Detail;
    detail.name = "Detail";
    detail.height = 6;
    double x = 0;
    for (const auto& f : fields) {
      report::Element e;
      e.kind = report::ElementKind::DataText;
      e.field = f;
      e.x = x;
      e.width = 30;
      e.format = "0.0";
      x += 35;
      detail.elements.push_back(e);
    }
    l.bands = {title, detail};
    return l;
  }
  // Three fields of the es table the folder holds, as the dictionary names them.
  static std::vector<std::string> EsFields() {
    std::vector<std::string> out;
    for (const auto& f : ledrin::DataFields("es.db"))
      if (f.inTable && f.dataType == "dtDouble" && out.size() < 3) out.push_back(f.fieldName);
    return out;
  }

  database::CollectionFolders folders;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
  std::unique_ptr<ledrin::TeuG1Form> form;
};

}  // namespace ledrintest
