#include "model/outputs/tvx_transfer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/porvexdmbase.h"
#include "database/schema.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/outputs/output_context.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "tests/model/core/message_capture.h"
#include "tests/support/temp_home.h"

namespace {

using sidra::TModelVar;

struct Row {
  double lwt, aged, flspcon, flspedt, flspeds, feed, avfc, ufn, ufdm, ufmg, wastedn, carcprice2;
};

// A grower run that asks for the transfer: weaned at 21 days and 20 kg, 0.5 kg a day, weaner point
// at 25 kg (run day 10), 1.1 kg feed offered a day at 300 a tonne, half a square metre a pig.
class TvxTransferTest : public testsupport::HomeTest {
protected:
  TvxTransferTest() {
    db::AddSessionAlias("pxwdata", home.folder("pxdata").string());
    const database::TableDef* def = database::FindTable("pxwdata", "tarvixtrf");
    db::CreateTable("pxwdata", "tarvixtrf", def->fields, def->indexes, true);
    sidra::OutputContext(mv).porvexdmfmbase = &dm;
    mv.SilentRun = true;
    mv.LogToFile = true;
    sidra::SetPreRun(mv, false);
    mv.simnum = 12;
    mv.pigtypeindex = 1;
    mv.anstat = 1;
    mv.creprod = 'N';
    mv.tvgan = "Y";
    mv.ewpaw = "W";
    mv.ewpval = 25;
    mv.wean = 21;
    mv.pn = mv.en = 1;
    mv.penara[1] = 10;
    mv.npigs[1] = 20;
    mv.dmip[1] = 1.0;
    mv.wasted[1] = 0.1;
    mv.fedcst[1] = 300;
    mv.cpdf[1] = 0.18;
    mv.ufn[1] = 20;
    mv.manuredm[1] = 300;
    mv.ufmg[1] = 0.4;
    mv.dreswt[1] = 80;
    mv.valpig[2] = 160;
    sidra::InitTvxTransfer(mv);
  }
  ~TvxTransferTest() override { db::RemoveSessionAlias("pxwdata"); }

  // Run days 1 .. last, with the day's changes; the loop's call at the end of each day.
  void Days(int last, const std::function<void(TModelVar&, int)>& set = {}) {
    for (int d = 1; d <= last; ++d) {
      mv.arnday = d;
      mv.aged[1] = start + d - 1;
      mv.lwt[1] = 20 + 0.5 * (d - 1);
      mv.bsaltd = false;
      if (set) set(mv, d);
      if (sidra::IsTvxTransferOn(mv)) sidra::WriteTvxTransfer(mv);
    }
  }

  std::vector<Row> Rows() {
    db::Table t("pxwdata", "tarvixtrf");
    t.Open();
    std::vector<Row> rows;
    for (t.First(); !t.Eof(); t.Next()) {
      EXPECT_EQ(t.FieldByName("Simnum").AsInteger(), 12);
      auto f = [&](const char* name) { return t.FieldByName(name).AsFloat(); };
      rows.push_back({f("Lwt"), f("Aged"), f("Flspcon"), f("Flspedt"), f("Flspeds"), f("Avtotalfcperday"), f("Avfc"),
                      f("UFAvDailyN"), f("UFAvDailyDM"), f("UFAvDailyMg"), f("WastedAvDailyN"), f("Carcprice2")});
    }
    return rows;
  }

  int start = 21;  // age on run day 1
  database::Tporvexdmfmbase dm{false};
  std::unique_ptr<TModelVar> own = std::make_unique<TModelVar>();
  TModelVar& mv = *own;
  sidra::CapturedMessages messages{mv};
};

TEST_F(TvxTransferTest, WeanerRowThenARowOnEverySaleDay) {
  Days(40, [](TModelVar& mv, int d) { mv.bsaltd = d == 30 || d == 40; });
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  const double lwt[] = {25, 34.5, 39.5}, aged[] = {31, 50, 60};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(rows[i].lwt, lwt[i]);
    EXPECT_DOUBLE_EQ(rows[i].aged, aged[i]);
    EXPECT_DOUBLE_EQ(rows[i].flspcon, 0.5);
    EXPECT_DOUBLE_EQ(rows[i].feed, 1.1);
    EXPECT_DOUBLE_EQ(rows[i].avfc, 300);
    EXPECT_DOUBLE_EQ(rows[i].ufn, 20);  // g a day
    EXPECT_DOUBLE_EQ(rows[i].ufdm, 300);
    EXPECT_DOUBLE_EQ(rows[i].ufmg, 0.4);
    EXPECT_NEAR(rows[i].wastedn, 0.1 * 0.18 / 6.25 * 1000, 1e-9);
    EXPECT_DOUBLE_EQ(rows[i].carcprice2, 2);
  }
  EXPECT_EQ(mv.tvgcnt, 8);
  EXPECT_EQ(mv.tvgan, "Y");
  EXPECT_EQ(messages.rows, std::vector<std::string>{});
}

TEST_F(TvxTransferTest, TheWeanerPointByAge) {
  mv.ewpaw = "A";
  mv.ewpval = 28;
  Days(12);
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].aged, 28);
}

TEST_F(TvxTransferTest, AgeAtTheStartAgainstWeaning) {
  struct Case {
    int start;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {20, "No output to Tarvix file: Age at minimum sale weight less than age at weaning"},
      {21, nullptr},
      {24, nullptr},
      {25, "No Output to Tarvix: pig more than 2 days older than weaning at start of run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    db::Table("pxwdata", "tarvixtrf").EmptyTable();
    messages.rows.clear();
    mv.tvgan = "Y";
    sidra::InitTvxTransfer(mv);
    start = c.start;
    Days(12);
    if (c.message) {
      EXPECT_EQ(messages.rows, std::vector<std::string>{c.message});
      EXPECT_EQ(mv.tvgan, "F");
      EXPECT_EQ(mv.tvgftl, 1);
      EXPECT_EQ(Rows().size(), 0u);
    } else {
      EXPECT_EQ(messages.rows, std::vector<std::string>{});
      EXPECT_EQ(Rows().size(), 1u);
    }
  }
}

TEST_F(TvxTransferTest, ARunThatStopsBeforeTheWeanerRow) {
  Days(5, [](TModelVar& mv, int d) { mv.trmnat = d == 5; });
  EXPECT_EQ(messages.rows, std::vector<std::string>{"Simulation terminated before any output sent to Tarvix file."});
  EXPECT_EQ(mv.tvgan, "F");
  EXPECT_FALSE(sidra::IsTvxTransferOn(mv));
  EXPECT_EQ(Rows().size(), 0u);
}

TEST_F(TvxTransferTest, PensFilledWithoutAGrowerRow) {
  struct Case {
    bool breeder;
    const char* message;
  };
  const Case cases[] = {
      {false, "Last Weaner Pen Type not filled before final Pen Type - No output to TARVIX."},
      {true, "Grower became a breeder before any output sent to Tarvix file."},
  };
  for (const Case& c : cases) {
    messages.rows.clear();
    mv.tvgan = "Y";
    mv.housingstage = 0;
    sidra::InitTvxTransfer(mv);
    mv.creprod = c.breeder ? 'Y' : 'N';
    mv.mday[1] = 35;  // the age on day 15
    Days(15, [](TModelVar& mv, int d) { mv.housingstage = d == 15 ? 1 : 0; });
    EXPECT_EQ(messages.rows, std::vector<std::string>{c.message});
    EXPECT_EQ(mv.tvgftl, 1);
  }
}

// The call that follows the loop's on the run's last day counts no day twice and writes no row twice.
TEST_F(TvxTransferTest, TheFinalCallAfterTheLastDay) {
  Days(30, [](TModelVar& mv, int d) { mv.bsaltd = d == 30; });
  mv.trmnat = true;
  sidra::WriteTvxTransfer(mv);
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(messages.rows, std::vector<std::string>{"Simulation terminated before any output sent to Tarvix file."});
}

TEST_F(TvxTransferTest, ARunThatDoesNotAskWritesNothing) {
  mv.tvgan = "N";
  Days(30);
  mv.trmnat = true;
  sidra::WriteTvxTransfer(mv);  // the final call comes whatever the data set asks
  EXPECT_EQ(Rows().size(), 0u);
  EXPECT_EQ(messages.rows, std::vector<std::string>{});

  mv.ForceTvxOn = true;  // the developer's switch
  EXPECT_TRUE(sidra::IsTvxTransferWanted(mv));
  mv.AutoMode = true;
  EXPECT_FALSE(sidra::IsTvxTransferWanted(mv));
}

TEST_F(TvxTransferTest, FloorSpaceOfEmptyPensAndOfTheWaitForTheNextBatch) {
  mv.ewpval = 24.5;  // reached on day 10
  mv.bchint = 7;
  mv.penday[1] = 10;  // 4 days to the next batch
  mv.penara[2] = 12;
  mv.npigs[2] = 20;
  mv.emptyd[1] = 3;
  Days(10, [](TModelVar& mv, int d) {
    mv.newpen = d == 6;
    if (d >= 6) mv.pn = mv.en = 2;
    mv.penday[2] = d >= 6 ? 12 : 0;  // 2 days to the next batch
  });
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].flspcon, (6 * 0.5 + 4 * 0.6) / 10);  // the move day still counts the old pen
  EXPECT_DOUBLE_EQ(rows[0].flspedt, 3 * 0.5 / 10);
  EXPECT_DOUBLE_EQ(rows[0].flspeds, 2 * 0.6 / 10);
}

TEST_F(TvxTransferTest, ARowThatCannotBeWrittenIsAModelError) {
  db::Table("pxwdata", "tarvixtrf").DeleteTable();
  Days(11);
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0].rfind("ERROR - PreparBase.outputtotable : Error : ", 0), 0u) << messages.log[0];
}

}  // namespace
