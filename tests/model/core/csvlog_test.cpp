/*
 * Checks the developer log from naming to disk: the file each dump set writes to, the text forms
 * of the values, the number of columns in a line, and the way lines are written, held and refused.
 * Tests start from Record(), whose LogDumpSet selects both file name and columns, and then either
 * ask for a name or line directly or go through OpenCsvLog, WriteCsvLogLine and CloseCsvLog. Lines
 * written between HoldCsvLogLines and WriteHeldCsvLogLines wait in the record, so their errors
 * surface at the release or at the close. Tests that need a failing stream put it in RunLogFile
 * themselves instead of opening the log.
 */
#include "model/core/csvlog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/temp_home.h"

namespace sidra {
namespace {

// The code and the climate letter matter here because they become part of some file names: set 2
// gives PayleanA12.csv and set 12 gives ClimateNA12.csv.
std::unique_ptr<TModelVar> Record(int set) {
  auto mv = std::make_unique<TModelVar>();
  mv->pigtypeindex = 1;
  mv->LogToFile = true;
  mv->simcod = "A12";
  mv->clmat = 'N';
  mv->maxreg = 3;
  mv->ibrd = 1;
  mv->Services->LogDumpSet = set;
  return mv;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t Commas(const std::string& s) { return size_t(std::count(s.begin(), s.end(), ',')); }

TEST(CsvLog, FileNamesOfTheDumpSets) {
  auto mv = Record(0);
  const char* names[] = {"Porvexlog.csv",     "Minerals.csv",   "PayleanA12.csv",  "PhytaseA12.csv", "Nitrogen.csv",
                         "Phosphorous.csv",   "Sodium.csv",     "Potassium.csv",   "Magnesium.csv",  "BodySodium.csv",
                         "BodyPotassium.csv", "Porvexlog.csv",  "ClimateNA12.csv", "ForumNA12.csv",  "AAPhytase.csv",
                         "Sow.csv",           "Limitations.csv"};
  // Sets 0 and 11 share Porvexlog.csv, which is also the fallback for numbers outside 0 to 16, as
  // 17 and -1 show below.
  for (int set = 0; set <= 16; ++set) EXPECT_EQ(CsvLogFileName(set, *mv), names[set]) << set;
  EXPECT_EQ(CsvLogFileName(17, *mv), "Porvexlog.csv");
  EXPECT_EQ(CsvLogFileName(-1, *mv), "Porvexlog.csv");
  // A data-set code never takes the file out of the program's folder.
  mv->simcod = "../x\\y";
  // Both kinds of slash become underscores while the dots stay, so the code ../x\y ends up as
  // .._x_y inside one plain file name.
  EXPECT_EQ(CsvLogFileName(2, *mv), "Paylean.._x_y.csv");
  // The climate letter goes into the name too, so it needs the same replacement as the code.
  mv->clmat = '/';
  EXPECT_EQ(CsvLogFileName(12, *mv), "Climate_.._x_y.csv");
}

TEST(CsvLog, TextFormsOfTheValues) {
  struct Fixed {
    double v;
    const char* text;
  };
  // The expected texts keep about eight significant digits and then print six decimals:
  // 123.456789123 becomes 123.45679 and so 123.456790, and 12345678.4 loses its fraction. The
  // nine-digit value switches to exponent form.
  const Fixed fixed[] = {{2.5, "2.500000"},           {0, "0.000000"},
                         {-1.25, "-1.250000"},        {123.456789123, "123.456790"},
                         {0.1234567891, "0.123457"},  {12345678.4, "12345678.000000"},
                         {123456789.5, "1.2345679E8"}};
  for (const auto& f : fixed) EXPECT_EQ(CsvFixedText(f.v), f.text) << f.v;
  struct Day {
    int n;
    const char* text;
  };
  // The calendar has 365 days: day 59 is 28/2, and day 366 wraps round to 1/1.
  for (const Day d : {Day{1, "1/1"}, Day{32, "1/2"}, Day{59, "28/2"}, Day{365, "31/12"}, Day{366, "1/1"}})
    EXPECT_EQ(DayMonthText(d.n), d.text) << d.n;

  auto mv = Record(16);
  mv->doync = 32;
  mv->runday = 11;
  mv->lwt[1] = 25.5;
  const std::string line = CsvLogLine("FIML 1438", *mv, 16);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // pins runday 11, weight 25.5, and doync 32 followed by its date 1/2.
  EXPECT_EQ(line.rfind("FIML 1438,11,0,25.500000,0,0,32,1/2,0.000000,", 0), 0u) << line;
  EXPECT_EQ(line.back(), ',');
  EXPECT_NE(line.find(",No,No,0,No,Yes,1,"), std::string::npos) << line;  // facility kinds, sow, main animal
}

TEST(CsvLog, EachSetHasItsColumnsAndItsLineEnd) {
  struct Case {
    int set;
    size_t values;
    bool trailing;
  };
  // The values count leaves out the label; trailing says whether the line's very last character is
  // a comma.
  const Case cases[] = {{0, 0, false},  {1, 31, true},   {2, 28, true},   {3, 58, false}, {4, 23, false},
                        {5, 19, false}, {6, 19, false},  {7, 19, false},  {8, 21, false}, {9, 28, true},
                        {10, 28, true}, {11, 33, false}, {12, 47, false}, {13, 11, true}, {14, 41, true},
                        {15, 20, true}, {16, 35, true}};
  for (const auto& c : cases) {
    auto mv = Record(c.set);
    const std::string line = CsvLogLine("label", *mv, c.set);
    // The label has no comma and each value is preceded by one, so set 1 with 31 values and a
    // trailing comma has 32.
    EXPECT_EQ(Commas(line), c.values + (c.trailing ? 1 : 0)) << c.set << ": " << line;
    EXPECT_EQ(line.back() == ',', c.trailing) << c.set;
  }
  // Set 3 closes with a comma and a blank. Its last character is therefore not a comma, and that
  // comma is already among the 58.
  EXPECT_EQ(CsvLogLine("label", *Record(3), 3).substr(CsvLogLine("label", *Record(3), 3).size() - 2), ", ");
}

TEST(CsvLog, OnlySetAndTheSwitch) {
  const auto folder = testsupport::MakeTempFolder("csvlog");
  const auto previous = std::filesystem::current_path();
  // The record names no LogFolder, so the files are expected in the current directory; it is moved
  // to the temporary folder and back at the end.
  std::filesystem::current_path(folder);
  {
    auto mv = Record(0);
    OpenCsvLog(*mv);
    WriteCsvLogLine("Before Simulation", *mv);
    WriteCsvLogLine("post pigmod.NKBAL", *mv, 1);  // for set 1 only
    CloseCsvLog(*mv);
    EXPECT_EQ(Lines(folder / "Porvexlog.csv"), std::vector<std::string>{"Before Simulation"});

    auto minerals = Record(1);
    OpenCsvLog(*minerals);
    WriteCsvLogLine("post pigmod.NKBAL", *minerals, 1);
    CloseCsvLog(*minerals);
    const auto lines = Lines(folder / "Minerals.csv");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Commas(lines[0]), 32u);

    // Off: no file, but the pig type index and the breeder step are still repaired.
    auto off = Record(4);
    off->LogToFile = false;
    off->pigtypeindex = 3;
    OpenCsvLog(*off);
    WriteCsvLogLine("after 30", *off);
    EXPECT_EQ(off->pigtypeindex, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "Nitrogen.csv"));
    auto step = Record(0);
    step->ibrd = 9;
    // No log was opened for this record, yet the call still resets ibrd from 9 to 1.
    WriteCsvLogLine("after 30", *step);
    EXPECT_EQ(step->ibrd, 1);
  }
  std::filesystem::current_path(previous);
}

// A link placed where the log goes is not followed: the file it points to stays as it was.
TEST(CsvLog, ALinkInThePlaceOfTheLogIsNotFollowed) {
  const auto folder = testsupport::MakeTempFolder("csvlog-link");
  // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
  // the link to it is made.
  std::ofstream(folder / "elsewhere.txt") << "kept\n";
  std::filesystem::create_directory(folder / "logs");
  std::filesystem::create_symlink(folder / "elsewhere.txt", folder / "logs" / "Porvexlog.csv");
  auto mv = Record(0);
  mv->Services->LogFolder = (folder / "logs").string();
  EXPECT_THROW(OpenCsvLog(*mv), rtl::EInOutError);
  EXPECT_EQ(Lines(folder / "elsewhere.txt"), std::vector<std::string>{"kept"});
}

TEST(CsvLog, AFailedWriteIsRaised) {
  auto mv = Record(0);
  // On Linux this device opens normally but refuses written data for lack of space, so the failure
  // shows up only when the line is pushed out.
  mv->RunLogFile = std::make_shared<std::ofstream>("/dev/full");
  ASSERT_TRUE(mv->RunLogFile->is_open());
  EXPECT_THROW(WriteCsvLogLine("after 30", *mv), rtl::EInOutError);
}

// A day's lines go out together at its end, in their order; a failed write is told there, naming the
// day's first line, and a failure another writer of the file saw while they waited is told too.
TEST(CsvLog, ADaysHeldLinesAreWrittenAtItsEndAndAFailureNamesTheFirst) {
  const auto folder = testsupport::MakeTempFolder("csvlogday");
  auto mv = Record(0);
  mv->Services->LogFolder = folder.string();
  OpenCsvLog(*mv);
  WriteCsvLogLine("before", *mv);
  HoldCsvLogLines(*mv);
  for (const char* label : {"day 1", "after 30", "FIML 1438"}) WriteCsvLogLine(label, *mv);
  WriteHeldCsvLogLines(*mv);
  WriteCsvLogLine("after", *mv);
  CloseCsvLog(*mv);
  EXPECT_EQ(Lines(folder / "Porvexlog.csv"),
            (std::vector<std::string>{"before", "day 1", "after 30", "FIML 1438", "after"}));

  // Two sources of failure: the full device fails when the held lines are released, while x.csv
  // takes them and the failure is only noted through NoteCsvLogWriteFailed.
  for (const bool otherWriterFailed : {false, true}) {
    auto full = Record(0);
    full->RunLogFile = std::make_shared<std::ofstream>(otherWriterFailed ? (folder / "x.csv").string() : "/dev/full");
    HoldCsvLogLines(*full);
    // Nothing is raised even on the full device, because the line is only held at this point.
    EXPECT_NO_THROW(WriteCsvLogLine("day 2", *full));
    EXPECT_NO_THROW(WriteCsvLogLine("after 30", *full));
    if (otherWriterFailed) NoteCsvLogWriteFailed(*full);
    try {
      WriteHeldCsvLogLines(*full);
      ADD_FAILURE() << "no failure told";
    } catch (const rtl::EInOutError& e) {
      // Two lines were waiting and the first one is named. The file name follows from dump set 0,
      // not from the path the stream was opened on.
      EXPECT_EQ(e.Message(), "Cannot write the developer log file Porvexlog.csv at the line \"day 2\"");
    }
    // Closing after a told failure leaves nothing to tell again.
    EXPECT_NO_THROW(CloseCsvLog(*full));
  }

  // A run that fails within a day: closing writes out the held lines and tells their failure.
  auto failing = Record(0);
  failing->RunLogFile = std::make_shared<std::ofstream>("/dev/full");
  HoldCsvLogLines(*failing);
  WriteCsvLogLine("day 3", *failing);
  // The close raises the error but still lets go of the stream, as the next check shows.
  EXPECT_THROW(CloseCsvLog(*failing), rtl::EInOutError);
  EXPECT_FALSE(failing->RunLogFile);
}

}  // namespace
}  // namespace sidra
