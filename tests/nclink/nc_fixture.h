#pragma once
// The NC link over a new collection in the test's own home: its NC configuration names the NC
// stand-in and the collection's demonstration NC installation; every box is recorded and answered
// with its default.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "nclink/ncdm.h"
#include "platform/db/table.h"
#include "platform/dialogs/batch.h"
#include "platform/rtl/files.h"
#include "tests/support/temp_home.h"

namespace nc::testing {

class RecordingDialogs : public dialogs::BatchDialogs {
public:
  RecordingDialogs() : BatchDialogs([](const std::string&) {}) {}
  dialogs::ModalResult MessageDlg(const std::string& text, dialogs::MsgDlgType type, dialogs::MsgDlgButtons buttons,
                                  int helpCtx) override {
    texts.push_back(text);
    return BatchDialogs::MessageDlg(text, type, buttons, helpCtx);
  }
  std::vector<std::string> texts;
};

class NCLink : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CollectionOptions options;
    options.dietSource = "NC";
    options.ncCodeFolder = PORVEX_BIN_DIR "/nc";
    folders = database::CreateCollection((home.path() / "collection").string(), options);
    ncdm = std::make_unique<Tncdmfm>();
    ncdm->Templates = {{"PROTEIN", "DE", "AV LYS", "AV LYS:DE", "TANNINS"}, 3, {"DE", "PROTEIN", "LYS"}};
  }

  // Sets fields of the first nccfg row.
  void Config(const std::vector<std::pair<std::string, db::Variant>>& values) {
    db::Table& t = ncdm->NCCfgTbl;
    t.First();
    t.Edit();
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
  }
  // Sets fields of a model nutrient's row of the NC map.
  void Map(const std::string& nutrient, const std::vector<std::pair<std::string, db::Variant>>& values) {
    db::Table& t = ncdm->NCNutrntTbl;
    ASSERT_TRUE(t.Locate("PorvexNutrientDescription", {nutrient})) << nutrient;
    t.Edit();
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
  }

  // A code folder of its own for the configuration: the stand-in's programs, except those given as
  // shell scripts (name -> script body) or left out (an empty body).
  std::string CodeFolder(const std::vector<std::pair<std::string, std::string>>& scripts) {
    const auto folder = home.folder("code");
    for (const char* program : {"sglmix", "smedit", "expimp"}) {
      const auto target = folder / program;
      bool scripted = false;
      for (const auto& [name, body] : scripts)
        if (name == program) {
          scripted = true;
          if (body.empty()) continue;
          Write(target.string(), "#!/bin/sh\n" + body + "\n");
          std::filesystem::permissions(target, std::filesystem::perms::owner_all);
        }
      if (!scripted) std::filesystem::copy_file(std::filesystem::path(PORVEX_BIN_DIR) / "nc" / program, target);
    }
    Config({{"CodeDir", folder.string()}});
    return folder.string();
  }
  // The lines of the NC runs' log.
  std::vector<std::string> Runs() const {
    std::vector<std::string> lines;
    if (!rtl::FileExists(Macro("NCRUNS.LOG"))) return lines;
    std::string text = Text(Macro("NCRUNS.LOG"));
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos; text.erase(0, p + 2))
      lines.push_back(text.substr(0, p));
    return lines;
  }

  std::string Macro(const std::string& name) const { return folders.pxwdata + "/" + name; }
  std::string Plant(const std::string& name) const { return folders.ncPlant + "/" + name; }
  static std::string Text(const std::string& file) { return rtl::LoadFileText(file); }
  static void Write(const std::string& file, const std::string& text) { rtl::SaveFileText(file, text); }

  bool Shown(const std::string& part) const {
    for (const auto& t : dialogs.texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }

  database::CollectionFolders folders;
  RecordingDialogs dialogs;
  ::dialogs::DialogServiceScope scope{dialogs};
  std::unique_ptr<Tncdmfm> ncdm;
};

}  // namespace nc::testing
