#pragma once
// The ranges module (unit rcdm): per table and field the minimum, maximum, display format, hint and
// unit class a data-entry field is held to, and the unit classes that convert values between the
// standard units they are stored in and the user's units they are shown in.
//
// One module serves two builds. The package's (TRangesBuild::Package) reads its own layout of the
// ranges table on alias pxwsetup, with the bounds and display format as stored (RtMinValue,
// RtMaxValue, RtDisplayFormat) and looks rows up exactly. The programs' (TRangesBuild::Programs: the
// front end, tvlp and the expert screens) reads the collection's ranges table on pxwreportsetup, whose
// bounds are kept in standard units (StdMinValue, StdMaxValue) with a unit class, and serves them in
// the user's units under the same names rtMinValue, rtMaxValue and rtDisplayFormat, so a caller reads
// either build alike; it looks rows up without regard to case.
//
// The module is single: initunit makes RCDMFm, which lives until doneunit (the program's end).

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/db/table.h"

namespace ranges {

enum class TRangesBuild { Package, Programs };

class TRCDMFM {
public:
  explicit TRCDMFM(TRangesBuild build = TRangesBuild::Programs);
  ~TRCDMFM();
  TRCDMFM(const TRCDMFM&) = delete;
  TRCDMFM& operator=(const TRCDMFM&) = delete;

  TRangesBuild Build() const { return build_; }

  db::Table RangesTbl;
  db::DataSource RangesDS;
  db::Table baseunitstbl;  // the programs' build only
  db::DataSource baseunitsds;
  db::Table UnitsTbl;  // the programs' build only

  // Creation and destruction handlers: the package's build opens and closes the ranges table; the
  // programs' also baseunits.db, and creation turns unit conversion on.
  void FormCreate();
  void FormDestroy();
  void DataModuleCreate();
  void DataModuleDestroy();

  // Makes the row of (table, field) current and keeps the answer in RangeInfoFound. A table name is
  // found with or without its ".db" extension. False without a look-up while the module is being
  // destroyed. A missing row is reported while WarnMissing is set.
  bool findfieldinfo(const std::string& table, const std::string& field);
  // The current row's hint with its first "#MIN" and then its first "#MAX" (either in any case)
  // replaced by the row's bounds; a single blank when the last look-up found nothing.
  std::string constructhint();

  // The current row, by the names both builds serve (the bounds and format in the user's units).
  double rtMinValue();
  double rtMaxValue();
  std::string rtDisplayFormat();
  std::string rtHint();
  std::string UserUnits();  // the UnitName look-up: the user's unit of the row's class

  // Unit conversion of the whole program. There is no nesting: one UnitConversionOn undoes any number
  // of UnitConversionOff calls.
  void UnitConversionOff() { noConversion_ = true; }
  void UnitConversionOn() { noConversion_ = false; }
  bool UnitConversionIsOff() const { return noConversion_; }

  // Values of the current ranges row's class between standard and user units; unchanged while
  // conversion is off.
  double rangesstandardtouser(double x);
  double rangesusertostandard(double x);
  // Whether the current ranges row's user unit differs from its standard unit (a ratio other than 1,
  // or °C shown in °F).
  bool RangesRowConverts();
  // x (in standard units) in the user's units with the decimals of the unit class last found, with
  // thousands separators (RangesS) or without (RangesSNoComma); while conversion is off, x's plain text.
  std::string RangesS(double x);
  std::string RangesSNoComma(double x);
  // x as it stands in those two formats, whatever the switch.
  std::string RangesS1(double x);
  std::string RangesS1NoComma(double x);

  // Unit classes (baseunits.db) and units (units.db); names longer than 20 characters are never
  // found, and a database error counts as not found.
  bool findunitclass(const std::string& unitClass);
  bool ClassFound() const { return classFound_; }
  bool findUnitInUnits(const std::string& unitText);
  // AmountInStandardUnit of the current ranges row's class; 1 when the class is unknown.
  double amountinstandard();
  std::string StandardToUserString(const std::string& unitClass);  // its user unit, or the name itself
  double StandardToUserRatio(const std::string& unitClass);        // the user unit's amount; 1 when unknown
  int StandardDecimalPlaces(const std::string& unitClass);         // 0 when unknown
  std::string StandardValToUserString(const std::string& unitClass, double x);

  // The calculated fields of the programs' build (the engine commits every post of the table, so no
  // after-post flush is needed).
  void RangesTblCalcFields(db::Dataset& dataset);

  // True the first time (table, field) is named, so a faulty row is reported once.
  bool FirstReport(const std::string& table, const std::string& field);

private:
  bool Units() const { return build_ == TRangesBuild::Programs; }
  void OpenTables();
  bool Locate(const std::string& table, const std::string& field);
  bool Names(const std::string& table, const std::string& field);
  int CurrentDecimalPlaces();

  TRangesBuild build_;
  bool destroying_ = false;
  bool noConversion_ = false;
  bool classFound_ = false;
  std::set<std::string> reported_;
  // The row each (table, field) asked for was found at: a search of the whole table is made once.
  std::map<std::pair<std::string, std::string>, db::Bookmark> foundAt_;
};

// The unit's variables.
extern TRCDMFM* RCDMFm;
extern bool initdone;
extern bool RangeInfoFound;
extern bool WarnMissing;

// Makes RCDMFm of the given build and opens its tables; a second call only shows "init already done".
void initunit(TRangesBuild build = TRangesBuild::Programs);
// Frees RCDMFm (the program's end); initunit may then run again.
void doneunit();

// Conversion off for a scope (a record copy), back on when the scope ends, also by an exception.
class UnitConversionPause {
public:
  UnitConversionPause();
  ~UnitConversionPause();
  UnitConversionPause(const UnitConversionPause&) = delete;
  UnitConversionPause& operator=(const UnitConversionPause&) = delete;
};

}  // namespace ranges
