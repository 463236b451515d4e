#pragma once
// The reference rows a new data collection ships with, as plain row tables ready to load.
// docs/reference-data.md says where every value comes from.

#include <cstdint>
#include <string>
#include <vector>

namespace database {

// The program facts help.db keeps beside its topics: the version and the notice the about box shows.
inline constexpr const char* kPorvexVersion = "2010.6";
inline constexpr const char* kPorvexCopyright = "Copyright (C) The Porvex developers";

// A date or a date and time, written as ISO-8601 text ("2024-07-01", "2024-07-01T06:00:00").
struct IsoDate {
  std::string text;
  bool operator==(const IsoDate&) const = default;
};

// One value: null, text, real, whole number, logical or date. (A tagged value rather than a
// std::variant: the compiler's uninitialised-use check misreads initialiser lists of variants.)
class Cell {
public:
  enum class Kind { Null, Text, Real, Whole, Logical, Date };
  Cell() = default;
  Cell(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  Cell(const char* text) : kind_(Kind::Text), text_(text) {}
  Cell(double x) : kind_(Kind::Real), real_(x) {}
  Cell(std::int64_t n) : kind_(Kind::Whole), whole_(n) {}
  Cell(bool b) : kind_(Kind::Logical), logical_(b) {}
  Cell(IsoDate d) : kind_(Kind::Date), text_(std::move(d.text)) {}

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }  // text, or the ISO text of a date
  double real() const { return real_; }
  std::int64_t whole() const { return whole_; }
  bool logical() const { return logical_; }

private:
  Kind kind_ = Kind::Null;
  std::string text_;
  double real_ = 0;
  std::int64_t whole_ = 0;
  bool logical_ = false;
};

// Rows of one table. An auto-increment column, when listed, is not written: its cell is the number
// the table is expected to give the row, and loading checks it, since other rows refer to it.
struct ReferenceTable {
  std::string alias;
  std::string table;
  std::vector<std::string> fields;
  std::vector<std::vector<Cell>> rows;
};

// What the settings rows of a new collection name: its user-data folder, where its diets come from
// (pxsetup FeedFormPkg), and the NC installation of its NC configuration (nccfg: NC's code folder,
// the folder of $PLANT.TBL and the plant folder).
struct CollectionSettings {
  std::string dataFolder{};
  std::string dietSource = "PXDIETS";
  std::string ncCodeFolder{}, ncPlantTableFolder{}, ncPlantFolder{};
};

// Everything a new collection ships with, in load order (masters before their details).
std::vector<ReferenceTable> ReferenceTables(const CollectionSettings& settings);
inline std::vector<ReferenceTable> ReferenceTables(const std::string& dataFolder) {
  return ReferenceTables(CollectionSettings{dataFolder});
}

// The demonstration NC installation the NC stand-in plays on (reference_nc.cpp): $PLANT.TBL in
// plantTableFolder naming one plant, plantFolder, whose formulae are the demo diets, and the NC export
// profiles in the system folder.
void WriteDemoNCInstallation(const std::string& plantTableFolder, const std::string& plantFolder,
                             const std::string& systemFolder);

// One HTML page per screen that help.db names, written into helpFolder (the system folder's "Help").
void WriteHelpPages(const std::string& helpFolder);

// The unit classes of baseunits.db with their units (units.db).
struct Unit {
  const char* text;
  double amountInStandardUnit;  // user value = standard value x amount
};
struct UnitClass {
  const char* name;
  const char* fieldName;  // the class's column in base_units_1.db
  const char* stdUnit;
  int decimalPlaces;
  const char* notes;
  std::vector<Unit> units;  // the first is the user unit a metric user starts with
};
const std::vector<UnitClass>& UnitClasses();

// The ranges table's rows (ranges.db): bounds in standard units (NaN: no bound), the unit class (""
// for a value without units), label and hint. A field "NAME1..N" stands for NAME1 to NAMEN.
struct RangeRow {
  const char* table;  // upper case with ".DB", as the screens look it up; "A.DB;B.DB" for both
  const char* field;  // a field of the table, or one of RangeNames()
  const char* unitClass;
  double min, max;
  const char* label;  // RtDisplayLabel, at most 20 characters
  const char* hint;   // RtHint, at most 100 characters; #MIN and #MAX are filled in the user's units
};
const std::vector<RangeRow>& RangeRows();
// Range names that no field carries: the fields each bounds ("A;B1..3"), or none for a figure a page
// works out.
struct RangeName {
  std::string table, name, fields;
};
const std::vector<RangeName>& RangeNames();
// The tables a row is shipped for, and its field as NAME1 to NAMEN for "NAME1..N" (any other name as
// it stands).
std::vector<std::string> RangeRowTables(const RangeRow& row);
std::vector<std::string> ExpandNumbered(const std::string& name);

// The climate the collection ships as a recording: one year of hourly records from a simple
// seasonal model (reference_climate.cpp).
struct ClimateHour {
  int year, month, day, hour;  // hour 0..23
  double temperature;          // °C
  double wind;                 // m/s
  double humidity;             // relative humidity, %
};
std::vector<ClimateHour> GeneratedClimateYear();

// The demo diets are formulated on standardized ileal digestible (SID) amino acids. The model uses
// its available amino acids for protein and milk without further loss, so they are the SID amino
// acids times the post-absorptive efficiency of their use: this share.
constexpr double kAvailableShareOfSid = 0.72;

// Parts of ReferenceTables(), one per reference_*.cpp.
namespace detail {
// Short names the row tables are written with.
using S = std::string;
using I = std::int64_t;

void AddSystemRows(std::vector<ReferenceTable>& out);
void AddHelpRows(ReferenceTable& help);  // the screens' topics (reference_help.cpp)
void AddSettingsRows(std::vector<ReferenceTable>& out, const CollectionSettings& settings);
void AddUnitRows(std::vector<ReferenceTable>& out);
void AddRangeRows(std::vector<ReferenceTable>& out);
void AddSetupRows(std::vector<ReferenceTable>& out, const CollectionSettings& settings);
void AddFeedRows(std::vector<ReferenceTable>& out);
void AddDemoFeedRows(std::vector<ReferenceTable>& out);
void AddListRows(std::vector<ReferenceTable>& out);
void AddClimateRows(std::vector<ReferenceTable>& out);
void AddDemoRows(std::vector<ReferenceTable>& out);
void AddDemoPiggeryRows(std::vector<ReferenceTable>& out);
void AddOutputRows(std::vector<ReferenceTable>& out);
void AddInputErrorRows(std::vector<ReferenceTable>& out);
void AddReportRows(std::vector<ReferenceTable>& out);

// The starter report layouts: the reports/*.json files of the shipped data folder
// (tools::SharedDataFolder), in file-name order, each one's name and document. A folder that is not
// there, holds no layout or holds one that does not read raises rtl::Exception naming the file.
struct StarterReport {
  std::string name;
  std::string document;
};
std::vector<StarterReport> StarterReports();
void AddOptimiserFieldRows(std::vector<ReferenceTable>& out);

// The model nutrients mapped to NC in a new collection, with their NC codes and units.
struct NCMappedNutrient {
  std::string name, code, units;
};
std::vector<NCMappedNutrient> NCMappedNutrients();
// The demo diets as the PXDIETS.DB reference rows hold them.
ReferenceTable DemoDietRows();
}  // namespace detail

}  // namespace database
