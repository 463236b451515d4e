// The climate screen on the demo collection's DEMOCLIM, driven by control name.

#include <QTest>

#include <fstream>

#include "frontend/datasets/climate.h"
#include "frontend/datasets/reflistrpt.h"
#include "platform/rtl/datetime.h"
#include "tests/frontend/datasets/reflist_fixture.h"

namespace reflisttest {
namespace {

using datasets::FromQDate;
using datasets::TClimatefm;

// The helpers read through table handles of their own, so their counts do not depend on the
// climate and day the screen is showing, while dm->ClimateRecTbl does follow the screen.
class ClimateScreenTest : public RefListScreenTest {
protected:
  TClimatefm* OpenClimates() { return Open<TClimatefm>("pxEditClimatefiles", "TClimatefm"); }
  // Counts by range with equal low and high ends. A negative day means the whole climate, which
  // the range gets by naming just the first key field. Day 0 is a real date value, so it cannot
  // serve as the default.
  static int Records(int64_t climate, rtl::TDateTime day = -1) {
    db::Table t("pxwdata", "climaterec");
    t.Open();
    if (day >= 0)
      t.SetRange({db::Variant(climate), db::Variant(day)}, {db::Variant(climate), db::Variant(day)});
    else
      t.SetRange({db::Variant(climate)}, {db::Variant(climate)});
    return t.RecordCount();
  }
  // Looks up climate, day and hour as one key. -999 means no such record, so a missing hour
  // differs from any plausible reading.
  static double Temperature(int64_t climate, rtl::TDateTime day, int hour) {
    db::Table t("pxwdata", "climaterec");
    t.Open();
    return t.FindKey({db::Variant(climate), db::Variant(day), db::Variant(int64_t(hour))})
               ? t.FieldByName("Temperature").AsFloat()
               : -999;
  }
};

TEST_F(ClimateScreenTest, StepsCopiesAndImportsDaysOfDemoClim) {
  TClimatefm* screen = OpenClimates();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->windowTitle(), "Climatic Environment");
  // Both ends are read before anything is copied, since a later copy to last + 1 moves the end of
  // the climate's range.
  const rtl::TDateTime first = screen->GetFirstClimateDate(), last = screen->GetLastClimateDate();
  EXPECT_EQ(FromQDate(screen->DatePicker->date()), first);
  // The table holds just the shown day here, one record for each hour.
  EXPECT_EQ(dm->ClimateRecTbl.RecordCount(), 24);
  EXPECT_EQ(screen->ClimRecGrid->Model().headerData(2, Qt::Horizontal).toString().toStdString(), "Temperature, °C");

  // Next day, then Next on the last day is refused.
  screen->NextDayBtn->click();
  EXPECT_EQ(screen->ShownDay(), first + 1);
  screen->LastDayBtn->click();
  EXPECT_EQ(screen->ShownDay(), last);
  screen->NextDayBtn->click();
  EXPECT_EQ(screen->ShownDay(), last);
  EXPECT_EQ(dm->ClimateRecTbl.RecordCount(), 24);

  // The first day onto the second (which has records): asked, then replaced hour by hour.
  screen->FirstDayBtn->click();
  // The dialog's answer is registered before the click that opens it, as is the answer to the
  // question that follows. The handler picks the target day and confirms.
  WhenModal<datasets::TCOpyClimateDayfm>([first](datasets::TCOpyClimateDayfm& d) {
    d.Calendar->setSelectedDate(datasets::ToQDate(first + 1));
    d.OKBtn->click();
  });
  script.ExpectMessage(dialogs::mrOk);
  screen->CopyDayBtn->click();
  EXPECT_EQ(script.MessageTexts().back(), "Climate data for " + rtl::DateToStr(first + 1) +
                                              " already exist\nReplace with data for " + rtl::DateToStr(first) + " ?");
  EXPECT_EQ(screen->ShownDay(), first + 1);
  // Hours 0, 13 and 23 sample both ends and the afternoon, and the streamed h names the hour that
  // differs.
  for (int h : {0, 13, 23}) EXPECT_EQ(Temperature(1, first + 1, h), Temperature(1, first, h)) << h;

  // A day after the last one is new: every hour copied.
  screen->CopyDay(first, last + 1);
  // No answer was scripted for this copy, because a target day without records raises no question.
  // The new day also becomes the picker's latest date.
  EXPECT_EQ(Records(1, last + 1), 24);
  EXPECT_EQ(FromQDate(screen->DatePicker->maximumDate()), last + 1);
  Picture(window.get(), "climate_screen");
}

TEST_F(ClimateScreenTest, ACopiedDayOntoAHalfDayChangesOnlyItsHours) {
  TClimatefm* screen = OpenClimates();
  const rtl::TDateTime first = screen->GetFirstClimateDate(), target = screen->GetLastClimateDate() + 5;
  db::Table t("pxwdata", "climaterec");
  t.Open();
  // Builds a day with hours 0 to 11 only, five days past the end. The 99 degrees mark these
  // records, so a value left unreplaced would show up in the comparison with the source day.
  for (int h = 0; h < 12; ++h)
    t.AppendRecord(
        {db::Variant(int64_t{1}), db::Null, db::Variant(target), db::Variant(int64_t(h)), db::Variant(99.0)});
  script.ExpectMessage(dialogs::mrOk);
  screen->CopyDay(first, target);
  // Copying onto a day that has records updates the hours found there and adds none: still 12,
  // whereas the empty day in the test above received 24.
  EXPECT_EQ(Records(1, target), 12);
  EXPECT_EQ(Temperature(1, target, 11), Temperature(1, first, 11));
  // Onto itself: asked, nothing changes.
  const int before = Records(1);
  script.ExpectMessage(dialogs::mrOk);
  screen->CopyDay(first, first);
  EXPECT_EQ(Records(1), before);
  // One question for each of the two CopyDay calls.
  EXPECT_EQ(script.Messages().size(), 2u);
}

TEST_F(ClimateScreenTest, AClimateWithoutRecordsShowsTheZeroDate) {
  // The climate is added before the screen opens. Its ClimateRecNum is not supplied here, so it is
  // read back from the table further down.
  db::Table list("pxwdata", "climlist");
  list.Open();
  list.AppendRecord({db::Variant("AEMPTY")});
  TClimatefm* screen = OpenClimates();
  // Moving the list to another climate is enough to make the date picker and the records follow;
  // no button is clicked.
  ASSERT_TRUE(dm->ClimateListTbl.Locate("ClimName", {db::Variant("AEMPTY")}));
  // 30 December 1899 is day 0 of TDateTime, which both range ends also return when there are no
  // records.
  EXPECT_EQ(screen->DatePicker->date(), QDate(1899, 12, 30));
  EXPECT_EQ(screen->GetFirstClimateDate(), 0);
  EXPECT_EQ(screen->GetLastClimateDate(), 0);
  EXPECT_TRUE(dm->ClimateRecTbl.IsEmpty());
  // With no source records the copy neither asks nor writes anything.
  screen->CopyDay(0, 1);
  EXPECT_EQ(Records(dm->ClimateListTbl.FieldByName("ClimateRecNum").AsInteger()), 0);
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ClimateScreenTest, CopiesImportsAndPrintsTheList) {
  TClimatefm* screen = OpenClimates();
  WhenModal<datasets::TCopyRefItemDlg>([](datasets::TCopyRefItemDlg& d) {
    d.CodeEdt->setText("CLIMCOPY");
    d.OKBtn->click();
  });
  screen->CopyBtn->click();
  db::Table list("pxwdata", "climlist");
  list.Open();
  ASSERT_TRUE(list.Locate("ClimName", {db::Variant("CLIMCOPY")}));
  const int64_t copy = list.FieldByName("ClimateRecNum").AsInteger();
  // The copy takes along the climate's records, not just its name.
  EXPECT_EQ(Records(copy), Records(1));

  // A recording device's file as a new climate, then again with Yes to update.
  const std::string path = (home.path() / "northfarm2001.txt").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // import reads it. Writing the path again later replaces the old content.
  std::ofstream(path) << "DATE HOUR AIRTEMP AIRSPEED RHUMIDITY\n15/03/2001 0 10 1 80\n15/03/2001 1 11 1 80\n";
  script.ExpectFile(path);
  script.ExpectMessage();
  screen->ImportFileBtn->click();
  EXPECT_EQ(dm->ClimateListTbl.FieldByName("ClimName").AsString(), "northfarm2");
  EXPECT_EQ(screen->ShownDay(), rtl::EncodeDate(2001, 3, 15));
  EXPECT_EQ(dm->ClimateRecTbl.RecordCount(), 2);
  std::ofstream(path) << "DATE HOUR AIRTEMP AIRSPEED RHUMIDITY\n16/03/2001 5 12 1 80\n";
  script.ExpectFile(path);
  // Two messages in this order: the question about updating, answered Yes, then the closing
  // message.
  script.ExpectMessage(dialogs::mrYes);
  script.ExpectMessage();
  screen->ImportFileBtn->click();
  // Yes replaces the climate's records instead of merging them: the two of 15 March are gone and
  // the single new one remains.
  EXPECT_EQ(Records(dm->ClimateListTbl.FieldByName("ClimateRecNum").AsInteger()), 1);
  EXPECT_EQ(screen->ShownDay(), rtl::EncodeDate(2001, 3, 16));

  screen->PrintBtn->click();
  ASSERT_NE(screen->LastPreview, nullptr);
  // The text is checked on pages built afresh from the list table; of the preview itself, only its
  // existence is tested.
  const std::string text = PdfText(datasets::ClimateNamesRptPages(dm->ClimateListTbl), "climates");
  for (const std::string& want : {std::string("PORVEX CLIMATE NAMES REPORT"), rtl::DateToStr(rtl::Date()),
                                  std::string("DEMOCLIM"), std::string("CLIMCOPY"), std::string("northfarm2")})
    EXPECT_NE(text.find(want), std::string::npos) << want;
}

}  // namespace
}  // namespace reflisttest
