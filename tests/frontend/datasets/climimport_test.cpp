// The climate file imports: the reading rules as tables of cases, then whole imports on the demo
// collection, all or nothing.

#include <gtest/gtest.h>

#include <fstream>

#include "frontend/datasets/climimport.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "tests/frontend/shell/data/fixture.h"

namespace {

using namespace datasets;

TEST(ClimateFile, HeaderWordsWithinTheFirst75Characters) {
  struct Case {
    std::string line;
    bool valid;
  };
  // The first four words with their blanks take 26 characters. With 60 more blanks RHUMIDITY
  // begins at character 87 and is missed; with 40 it fills characters 67 to 75 and just fits.
  // Case, order and separator of the words do not matter.
  const std::string pad(60, ' ');
  const Case cases[] = {
      {"DATE HOUR AIRTEMP AIRSPEED RHUMIDITY", true},
      {"date hour airtemp airspeed rhumidity", true},
      {"RHUMIDITY,AIRSPEED,AIRTEMP,HOUR,DATE", true},
      {"DATE HOUR AIRTEMP AIRSPEED", false},
      {"DATE HOUR AIRTEMP AIRSPEED" + pad + "RHUMIDITY", false},  // begins past character 75
      {"DATE HOUR AIRTEMP AIRSPEED" + std::string(40, ' ') + "RHUMIDITY", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsClimateHeaderValid(c.line), c.valid) << c.line;
  // The climate's name is the file name without folder and extension, cut to ten characters:
  // northfarm2001 gives northfarm2, while east is short enough to stay whole.
  EXPECT_EQ(ClimateNameFromFile("/data/in/northfarm2001.txt"), "northfarm2");
  EXPECT_EQ(ClimateNameFromFile("east.txt"), "east");
}

TEST(ClimateFile, DatesInTheirThreeFormsAndTheFailures) {
  const rtl::TDateTime march15 = rtl::EncodeDate(2001, 3, 15);
  // A year of 0000 stands for the current year, so the expected date has to be worked out at run
  // time. 15 March exists in any year, which keeps that case valid whenever the test runs.
  int thisYear, m, d;
  rtl::DecodeDate(rtl::Date(), thisYear, m, d);
  struct Case {
    std::string field;
    bool ok;
    rtl::TDateTime date;
  };
  // The length of the field picks the form before the digits are looked at, which is why a day or
  // month without its leading zero fails. A well-formed date must also exist in the calendar: 31
  // February is refused.
  const Case cases[] = {
      {"20010315", true, march15},
      {"15/03/2001", true, march15},
      {"15-03-2001", true, march15},
      {"15/03/2001extra", true, march15},  // only the first 10 characters count
      {"15/03/0000", true, rtl::EncodeDate(thisYear, 3, 15)},
      {"1/3/2001", false, 0},   // 8 characters: read as YYYYMMDD
      {"1/03/2001", false, 0},  // too short for DD?MM?YYYY
      {"31/02/2001", false, 0},
      {"2001031x", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    rtl::TDateTime date = 0;
    EXPECT_EQ(ReadClimateDate(c.field, date), c.ok) << c.field;
    // The date is compared only after a successful read; callers should rely on the result, not on
    // what a failed read leaves in the variable.
    if (c.ok) {
      EXPECT_EQ(date, c.date) << c.field;
    }
  }
}

TEST(ClimateFile, ReadingLinesAndTheValuesRefused) {
  struct Case {
    std::string line;
    bool ok;
  };
  // Blanks, tabs and commas all separate fields, and blanks around a comma count as part of it.
  // Two commas in a row do enclose an empty field, which is refused. Quotes around the date are
  // dropped and fields after the fifth ignored. Hour 23, zero wind and humidity 100 are accepted
  // limits, and temperature may be negative.
  const Case cases[] = {
      {"15/03/2001 5 12.5 1.2 80", true},
      {"20010315,5,12.5,1.2,80", true},
      {"20010315 , 5,  12.5 ,1.2, 80, ignored", true},
      {"\"15/03/2001\"\t5\t12.5\t1.2\t80", true},
      {"20010315 23 -4 0 100", true},
      {"20010315 24 12.5 1.2 80", false},  // hours 0..23
      {"20010315 -1 12.5 1.2 80", false},
      {"20010315 5 12.5 1.2 -3", false},  // humidity 0..100
      {"20010315 5 12.5 1.2 100.5", false},
      {"20010315 5 12.5 -0.1 80", false},  // no negative air speed
      {"20010315 5 12.5 1.2", false},      // a missing field
      {"20010315,5,,1.2,80", false},       // an empty field
      {"20010315 5.5 12.5 1.2 80", false},
      {"20010315 5 warm 1.2 80", false},
      {"", false},
  };
  for (const Case& c : cases) {
    ClimateReading r;
    EXPECT_EQ(ReadClimateReading(c.line, r), c.ok) << c.line;
  }
  // Five different values, so that two fields read in the wrong order would be noticed.
  ClimateReading r;
  ASSERT_TRUE(ReadClimateReading("20010315,7,-2.5,3,45", r));
  EXPECT_EQ(r.hour, 7);
  EXPECT_EQ(r.temperature, -2.5);
  EXPECT_EQ(r.wind, 3);
  EXPECT_EQ(r.humidity, 45);
}

// A logger's time goes to the nearest full hour, and the day moves with it. 23:40 rounds to 24:00,
// which is hour 0 of the next day; 10:20 stays at 10 and 10:31 goes to 11. The last case is a
// quarter of an hour past midnight.
TEST(ClimateFile, LoggerReadingsAndTheirHours) {
  const rtl::TDateTime day = rtl::EncodeDate(2001, 3, 15);
  struct Case {
    rtl::TDateTime when;
    rtl::TDateTime day;
    int hour;
  };
  const Case cases[] = {
      {day + (23 * 60 + 40) / 1440.0, day + 1, 0},
      {day + (10 * 60 + 5) / 1440.0, day, 10},
      {day + (10 * 60 + 20) / 1440.0, day, 10},
      {day + (10 * 60 + 31) / 1440.0, day, 11},
      {day + 0.25 / 24, day, 0},
  };
  for (const Case& c : cases) {
    rtl::TDateTime d;
    int h;
    LoggerHour(c.when, d, h);
    EXPECT_EQ(d, c.day) << c.when;
    EXPECT_EQ(h, c.hour) << c.when;
  }
  // The first field is a date and time as a number of days: 36965.5 is noon on 15 March 2001.
  LoggerReading r;
  EXPECT_TRUE(ReadLoggerLine("36965.5,21.5", r));
  EXPECT_EQ(r.temperature, 21.5);
  // A reading is exactly two numbers. Date texts, a missing or third field, a header and an empty
  // line are refused, and so are values that parse as numbers but are unusable: nan, a negative
  // date and one far out of range.
  for (const char* line : {"15/03/2001 12:00,21.5", "36965.5", "36965.5,21.5,3", "Date,Temperature", "", "36965.5,nan",
                           "-5,20", "1e300,20"})
    EXPECT_FALSE(ReadLoggerLine(line, r)) << line;
}

class ClimateImportTest : public shelltest::CollectionTest {
protected:
  // Binary mode keeps the line ends as given, so a test decides itself between \r\n and \n. Using
  // a name again overwrites the earlier file.
  std::string File(const std::string& name, const std::string& text) {
    const std::string path = (home.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Returns 0 when the list has no climate of that name.
  static int64_t ClimateNum(const std::string& name) {
    db::Table t("pxwdata", "climlist");
    t.Open();
    return t.Locate("ClimName", {db::Variant(name)}) ? t.FieldByName("ClimateRecNum").AsInteger() : 0;
  }
  static int Records(int64_t climate) {
    return Rows("pxwdata", "climaterec", "ClimateRecNum = " + std::to_string(climate));
  }
  // Receives the last day imported by ImportRecordingDeviceFile.
  rtl::TDateTime last = 0;
};

TEST_F(ClimateImportTest, AFileBecomesAClimateAndWithYesReplacesItsRecords) {
  const std::string head = "DATE HOUR AIRTEMP AIRSPEED RHUMIDITY\r\n";
  // Four data lines, of which the third repeats the date and hour of the second with another
  // temperature, so three records are expected and one line is reported as dropped.
  const std::string path = File("northfarm2001.txt", head +
                                                         "15/03/2001 0 10 1 80\r\n15/03/2001 1 9.5 1 82\r\n"
                                                         "15/03/2001 1 9 1 82\r\n16/03/2001 0 8 2 85\r\n");
  script.ExpectMessage();
  const int64_t climate = ImportRecordingDeviceFile(path, last);
  ASSERT_GT(climate, 0);
  EXPECT_EQ(ClimateNum("northfarm2"), climate);
  EXPECT_EQ(Records(climate), 3);
  EXPECT_EQ(last, rtl::EncodeDate(2001, 3, 16));
  EXPECT_EQ(script.MessageTexts().back(), "Import complete.\n\r1 line repeating a date and hour was dropped.");
  {
    db::Table rec("pxwdata", "climaterec");
    rec.Open();
    // Climate and hour are enough to find the record, since hour 1 occurs on 15 March only.
    ASSERT_TRUE(rec.Locate("ClimateRecNum;Hour", {db::Variant(climate), db::Variant(int64_t{1})}));
    EXPECT_EQ(rec.FieldByName("Temperature").AsFloat(), 9.5);  // the first of a repeated hour
  }
  // Again, with No: nothing changes; with Yes: exactly the file's records.
  File("northfarm2001.txt", head + "01/04/2001 3 15 0 60\r\n");
  script.ExpectMessage(dialogs::mrNo);
  // Answering No returns 0, the same result as a refused file, and leaves the three records alone.
  EXPECT_EQ(ImportRecordingDeviceFile(path, last), 0);
  EXPECT_EQ(Records(climate), 3);
  script.ExpectMessage(dialogs::mrYes);
  script.ExpectMessage();
  EXPECT_EQ(ImportRecordingDeviceFile(path, last), climate);
  EXPECT_EQ(Records(climate), 1);
  // Index 2 is the second question: before it came the first import's closing message and the
  // question answered No.
  EXPECT_EQ(script.MessageTexts()[2], "The Climate northfarm2 already exists. Update data ?");
}

TEST_F(ClimateImportTest, RefusedFilesChangeNothing) {
  const std::string head = "DATE HOUR AIRTEMP AIRSPEED RHUMIDITY\n";
  // Climate 1 is the demo climate, the one an import of DEMOCLIM.txt would replace.
  const int before = Records(1);
  struct Case {
    std::string file, text, message;
  };
  const std::string lineError =
      "Error reading line in Climate file.\n\rExpected format is \"DD/MM/YYYY HH Temp AirSpeed Humidity\"\n\r OR  "
      "\"YYYYMMDD  etc.\"\n\rError in line ";
  // The faulty line comes after a good one in the fresh and DEMOCLIM cases, so a reader that
  // stored records as it went would leave traces. A blank line is an error even at the end of the
  // file. For DEMOCLIM the one message is the line error; the question about updating is not
  // asked.
  const Case cases[] = {
      {"bad.txt", "DATE HOUR TEMP\n15/03/2001 0 10 1 80\n",
       "This file is not correctly formatted.\n\r\"DATE HOUR AIRTEMP AIRSPEED RHUMIDITY\" is expected in the first line."},
      {"north farm.txt", head, "Climate file names must not contain spaces. Aborting import."},
      {"fresh.txt", head + "15/03/2001 0 10 1 80\n\n16/03/2001 0 10 1 80\n", lineError + "3 =>"},
      {"fresh.txt", head + "15/03/2001 0 10 1 80\n1/3/2001 0 10 1 80\n", lineError + "3 =>1/3/2001 0 10 1 80"},
      {"DEMOCLIM.txt", head + "15/03/2001 0 10 1 80\n15/03/2001 25 10 1 80\n", lineError + "3 =>15/03/2001 25 10 1 80"},
      {"fresh.txt", head + "15/03/2001 0 10 1 80\n\n", lineError + "3 =>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.text);
    const std::string path = File(c.file, c.text);
    script.ExpectMessage(dialogs::mrCancel);
    EXPECT_EQ(ImportRecordingDeviceFile(path, last), 0);
    EXPECT_EQ(script.MessageTexts().back(), c.message);
    // No climate is left behind, although the first data line was valid.
    EXPECT_EQ(ClimateNum("fresh"), 0);
    EXPECT_EQ(Records(1), before);
  }
  script.ExpectMessage();
  EXPECT_EQ(ImportRecordingDeviceFile((home.path() / "missing.txt").string(), last), 0);
  EXPECT_EQ(script.MessageTexts().back(), "File I/O error.");
  // After all the refusals the list still holds just the demo climate.
  EXPECT_EQ(Rows("pxwdata", "climlist"), 1);
}

TEST_F(ClimateImportTest, LoggerReadingsGoToTheirHoursOfTheChosenClimate) {
  const rtl::TDateTime day = rtl::EncodeDate(2023, 3, 15);  // a day the demo climate has
  // Writes a time of that day as the number of days a logger file carries, for example 10:05 as
  // the day plus 605/1440.
  auto at = [&](int h, int m) { return rtl::FloatToStr(day + (h * 60 + m) / 1440.0); };
  // Three readings for two hours: 10:05 and 10:20 both belong to hour 10, and 23:40 to hour 0 of
  // 16 March. The header, the blank line and the unreadable last line are passed over, unlike in
  // the recording device import, where a single bad line refuses the file.
  const std::string path = File("logger.csv", "Date,Temperature\n" + at(10, 5) + ",30.5\n" + at(10, 20) + ",31.5\n" +
                                                  at(23, 40) + ",4\n\nnot,a reading\n");
  const int before = Records(1);
  double windBefore;
  {
    db::Table rec("pxwdata", "climaterec");
    rec.Open();
    ASSERT_TRUE(rec.FindKey({db::Variant(int64_t{1}), db::Variant(day), db::Variant(int64_t{10})}));
    windBefore = rec.FieldByName("Wind").AsFloat();
  }
  script.ExpectMessage();
  // The result counts hours written, not lines read.
  EXPECT_EQ(ImportLoggerFile(path, 1), 2);
  EXPECT_EQ(script.MessageTexts().back(), "Import complete");
  db::Table rec("pxwdata", "climaterec");
  rec.Open();
  ASSERT_TRUE(rec.FindKey({db::Variant(int64_t{1}), db::Variant(day), db::Variant(int64_t{10})}));
  // Of two readings for the same hour the later one in the file wins, the reverse of the recording
  // device import, which keeps the first.
  EXPECT_EQ(rec.FieldByName("Temperature").AsFloat(), 31.5);
  // A logger knows temperature alone, so the wind already stored for the hour must survive.
  EXPECT_EQ(rec.FieldByName("Wind").AsFloat(), windBefore);
  ASSERT_TRUE(rec.FindKey({db::Variant(int64_t{1}), db::Variant(day + 1), db::Variant(int64_t{0})}));
  EXPECT_EQ(rec.FieldByName("Temperature").AsFloat(), 4);
  // Both hours existed, so they were updated in place and the number of records stays the same.
  EXPECT_EQ(Records(1), before);

  // A climate without records gets new ones with no wind or humidity.
  db::Table list("pxwdata", "climlist");
  list.Open();
  list.AppendRecord({db::Variant("EMPTY")});
  const int64_t empty = ClimateNum("EMPTY");
  script.ExpectMessage();
  EXPECT_EQ(ImportLoggerFile(path, empty), 2);
  EXPECT_EQ(Records(empty), 2);
  // This table was opened before the second import, so it is refreshed to show the records just
  // added.
  rec.Refresh();
  for (rec.First(); !rec.Eof(); rec.Next())
    if (rec.FieldByName("ClimateRecNum").AsInteger() == empty) {
      // Unmeasured values are null, not zero, which would read as calm and fully dry air.
      EXPECT_TRUE(rec.FieldByName("Wind").IsNull() && rec.FieldByName("Humidity").IsNull());
    }

  // A file of date texts imports nothing and says so; no climate chosen is refused.
  const std::string texts = File("texts.csv", "15/03/2023 10:00,21\n");
  script.ExpectMessage();
  EXPECT_EQ(ImportLoggerFile(texts, 1), 0);
  EXPECT_EQ(script.MessageTexts().back(),
            "The file holds no reading of a date and time with a temperature; nothing was imported.");
  script.ExpectMessage(dialogs::mrCancel);
  // The file is the good one from above, so the refusal comes from climate number 0 alone.
  EXPECT_EQ(ImportLoggerFile(path, 0), 0);
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_EQ(ImportLoggerFile((home.path() / "none.csv").string(), 1), 0);
  EXPECT_EQ(script.MessageTexts().back(),
            "Unable to read the GLM file, " + (home.path() / "none.csv").string() + " operation aborted.");
}

}  // namespace
