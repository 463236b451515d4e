/*
 * Gives each test real result tables to work on by running the grower program inside a collection
 * under the test's temporary home. A test calls Start first, since dm, ncdm and gen are null until
 * then. It then adds rows with Request to the table in dm, and gen works on the same module.
 * Message boxes go to the recorder for as long as the fixture lives, so a test can check
 * afterwards what was shown.
 */
#pragma once
// A new collection with one run of the demo grower made current, the diet-specification module over
// it, and the generation; every box is recorded and answered with its default (Yes where asked).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "frontend/feeds/specgen/specgen.h"
#include "frontend/shell/data/dietspdm.h"
#include "nclink/ncdm.h"
#include "platform/db/table.h"
#include "platform/dialogs/batch.h"
#include "platform/process/process.h"
#include "platform/rtl/files.h"
#include "tests/support/temp_home.h"

namespace specgentest {

// The text is recorded before any answer is given. Boxes with a Yes button return the answer
// member, which a test may change; the others fall through to the batch default.
class RecordingDialogs : public dialogs::BatchDialogs {
public:
  RecordingDialogs() : BatchDialogs([](const std::string&) {}) {}
  dialogs::ModalResult MessageDlg(const std::string& text, dialogs::MsgDlgType type, dialogs::MsgDlgButtons buttons,
                                  int helpCtx) override {
    texts.push_back(text);
    if (buttons & dialogs::mbYes) return answer;
    return BatchDialogs::MessageDlg(text, type, buttons, helpCtx);
  }
  // Matches any part of a recorded text, so a test may quote just the piece it cares about.
  bool Shown(const std::string& part) const {
    for (const auto& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> texts;
  dialogs::ModalResult answer = dialogs::mrYes;
};

class SpecGen : public testsupport::HomeTest {
protected:
  // package: the setup row's FeedFormPkg.
  void Start(const std::string& package) {
    // The steps depend on each other: the collection must exist before the grower runs in its
    // pxwdata folder, and the run must be over before the current simulation is opened. The
    // package is posted to the setup row before the generation is built on that table.
    database::CollectionOptions options;
    options.ncCodeFolder = PORVEX_BIN_DIR "/nc";
    if (package == "NC") options.dietSource = "NC";
    folders = database::CreateCollection((home.path() / "collection").string(), options);
    RunGrower();
    setup.Open();
    setup.First();
    setup.Edit();
    setup.FieldByName("FeedFormPkg").SetAsString(package);
    setup.Post();
    current.Open();
    dm = std::make_unique<shell::TDietspdmfm>(current);
    ncdm = std::make_unique<nc::Tncdmfm>();
    gen = std::make_unique<feeds::TSpecGeneration>(*dm, current, setup, ncdm.get());
  }
  // The demo grower run once; the run is the current simulation.
  void RunGrower() {
    rtl::SaveFileText(folders.pxwdata + "/porvex.pos", "1\r\n");
    const process::Result r = process::RunAndWait(PORVEX_BIN_DIR "/sidra1", {"porvex"}, folders.pxwdata);
    ASSERT_EQ(r.exitCode, 0);
  }
  // Only the request itself is filled in; found weight, description and nutrients stay empty until
  // the specs are generated.
  void Request(const std::string& code, const std::string& base, const std::string& level, double weight) {
    db::Table& t = dm->DietSpecTbl;
    t.Append();
    t.FieldByName("NewDietCode").SetAsString(code);
    t.FieldByName("BaseDietSpec").SetAsString(base);
    t.FieldByName("PerformanceLevel").SetAsString(level);
    t.FieldByName("Weight").SetAsFloat(weight);
    t.Post();
  }
  // Every feeding period of the demo grower given the diet.
  static void FeedThroughout(const std::string& diet) {
    db::Table feed("pxwdata", "gfeed.db");
    feed.Open();
    for (feed.First(); !feed.Eof(); feed.Next())
      if (feed.FieldByName("DSNUM").AsInteger() == 1) {
        feed.Edit();
        feed.FieldByName("DIETCODE").SetAsString(diet);
        feed.Post();
      }
  }
  // Only these model nutrients go into specifications.
  void IncludeOnly(const std::vector<std::string>& names) {
    db::Table& t = dm->pxnutrntTbl;
    for (t.First(); !t.Eof(); t.Next()) {
      const std::string n = t.FieldByName("PorvexNutrientDescription").AsString();
      t.Edit();
      // Nutrients not named are switched off as well, so the call replaces the whole selection
      // rather than adding to it.
      t.FieldByName("InSpecToRN").SetAsBoolean(std::find(names.begin(), names.end(), n) != names.end());
      t.Post();
    }
  }

  database::CollectionFolders folders;
  RecordingDialogs dialogs;
  ::dialogs::DialogServiceScope scope{dialogs};
  db::Table setup{"pxwsystem", "pxsetup"};
  db::Table current{"pxwdata", "currsimulation"};
  std::unique_ptr<shell::TDietspdmfm> dm;
  std::unique_ptr<nc::Tncdmfm> ncdm;
  // Declared last and so destroyed first, because it is built on dm, current, setup and a plain
  // pointer to ncdm, none of which it owns. For the same kind of reason the dialog scope stands
  // after dialogs.
  std::unique_ptr<feeds::TSpecGeneration> gen;
};

}  // namespace specgentest
