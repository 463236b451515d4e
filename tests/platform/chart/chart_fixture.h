#pragma once
// A private home with one data folder behind pxwdata and pxwreports, a daily report table of two runs
// whose rows are not in X order, and a result table with one row per run; pictures go to the build
// tree's test output.

#include <filesystem>
#include <string>

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "tests/support/temp_home.h"

namespace charttest {

// g1-like rows: SIMNUM, RRNDAY, raged, lwt_1, lwtgn_1. Run 7 has a day whose age goes back (a row
// order no sorting would keep), run 8 a missing weight.
struct DayRow {
  int simnum, day;
  double age, lwt, gain;
  bool hasLwt = true;
};
inline const DayRow kDays[] = {{7, 1, 70, 25.0, 0.60}, {7, 2, 71, 25.6, 0.62}, {7, 3, 69, 26.3, 0.70},
                               {7, 4, 72, 27.0, 0.71}, {8, 1, 70, 24.0, 0.50}, {8, 2, 71, 0, 0.55, false},
                               {8, 3, 72, 25.1, 0.58}};

class ChartTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    data = home.folder("data").string();
    db::AddAlias({"pxwdata", "STANDARD", data, ""});
    db::AddAlias({"pxwreports", "STANDARD", data, ""});
  }

  void MakeDailyTable() {
    using FT = db::FieldType;
    db::CreateTable("pxwreports", "g1.db",
                    {db::Field("SIMNUM", FT::Long), db::Field("RRNDAY", FT::Long), db::Field("raged", FT::Number),
                     db::Field("lwt_1", FT::Number), db::Field("lwtgn_1", FT::Number), db::Field("Notes", FT::Memo)},
                    {db::Primary("SIMNUM;RRNDAY")}, false);
    db::Table t("pxwreports", "g1.db");
    t.Open();
    for (const DayRow& r : kDays)
      t.AppendRecord(
          {int64_t(r.simnum), int64_t(r.day), r.age, r.hasLwt ? db::Variant(r.lwt) : db::Null, r.gain, db::Null});
  }

  // tvruns-like: one row per run with three result fields.
  void MakeResultTable() {
    using FT = db::FieldType;
    db::CreateTable("pxwreports", "tvruns.db",
                    {db::Field("Simnum", FT::Long), db::Field("Code", FT::Alpha, 15), db::Field("Profit", FT::Number),
                     db::Field("Sows", FT::Number), db::Field("Feed", FT::Number)},
                    {db::Primary("Simnum")}, false);
    db::Table t("pxwreports", "tvruns.db");
    t.Open();
    t.AppendRecord({int64_t(1), "RUN-A", 1200.0, 100.0, 300.0});
    t.AppendRecord({int64_t(2), "RUN-B", 900.0, 80.0, 250.0});
  }

  std::string data;
};

// Pictures of the widgets go to the build tree for review.
inline void SavePicture(QWidget& w, const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "platform" / "chart";
  std::filesystem::create_directories(dir);
  QPixmap shot = w.grab();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromStdString((dir / (name + ".png")).string())));
}

inline std::string OutputFile(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(PORVEX_TEST_OUTPUT_DIR) / "platform" / "chart";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

}  // namespace charttest
