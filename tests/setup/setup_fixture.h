#pragma once
// A demo data collection in a private home, the aliases pointed at it, and scripted dialogs.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/temp_home.h"

namespace setuptest {

class SetupTest : public testsupport::HomeTest {
protected:
  void SetUp() override { folders = database::CreateCollection((home.path() / "px" / "A").string()); }
  // Every text the dialogs showed, joined by new lines, for messages that must (not) appear.
  std::string Shown() const {
    std::string all;
    for (const auto& t : dialogs.MessageTexts()) all += t + "\n";
    return all;
  }
  // A report table of pxwreports with one row.
  static void MakeReportTable(const std::string& name) {
    db::CreateTable("pxwreports", name,
                    {db::Field("simnum", db::FieldType::Long), db::Field("v", db::FieldType::Number)}, {}, true);
    db::Table t("pxwreports", name);
    t.Open();
    t.AppendRecord({int64_t(1), 1.0});
  }
  static int Rows(const std::string& alias, const std::string& name) {
    db::Table t(alias, name);
    t.Open();
    return t.RecordCount();
  }
  database::CollectionFolders folders;
  dialogs::ScriptedDialogs dialogs;
  dialogs::DialogServiceScope scope{dialogs};
};

}  // namespace setuptest
