#pragma once
// TPORVEXDMFM: the front end's main data module. It is the shared base module with what the screens
// need on top: the extra genotype cursors, the query the record copies use, the key-violation messages
// of its tables, the current client and data set restored at creation and saved at destruction, and
// the unit-conversion patterns its field rules share. TDMMemory holds the scratch memory tables of the
// record copies.
//
// Values are stored in standard units and shown and typed in the user's units when their field has a
// ranges row; the program-wide conversion switch of the ranges module turns every conversion off
// while records are copied.

#include <string>

#include "database/porvexdmbase.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace shell {

struct TMainWindowNotices;

class TPORVEXDMFM : public database::Tporvexdmfmbase {
public:
  // Opens every table and restores the last client and data set (DataModuleCreate).
  TPORVEXDMFM();
  // Saves the current client and data set, then closes the tables (DataModuleDestroy).
  ~TPORVEXDMFM() override;

  void DataModuleCreate();
  void DataModuleDestroy();
  // Whom the module's table rules tell (none: nobody).
  TMainWindowNotices* Notices = nullptr;

  // The position file's path, kept from creation.
  const std::string& PositionFilePath() const { return positionFile_; }
  // The current client made current from param.db, then the data set of the position file (the first
  // one when the file is missing or names none of the client's); the path kept.
  void RestoreLastDataSet();
  // The current client's code into param.db, then the current DSNum into the position file.
  void SaveLastDataSet();

  // Every table of the module whose table is in the key-violation list gets KeyViolationPostError.
  void SetKeyViolationHandlers();
  // A key violation: beep, the table's message, the post abandoned (the record stays in edit or
  // insert). Another engine error: the post fails with an exception of the engine's message. Misuse of
  // the dataset (no engine code) fails as it is.
  static void KeyViolationPostError(db::Dataset& dataset, rtl::EDatabaseError& error, db::DataAction& action);

  // The ranges row of (the field's table, rangeName): its bounds and format in the user's units, its
  // unit's amount in the standard unit and its hint with #MIN and #MAX filled in. False, and nothing
  // written, when there is no row.
  bool GetDataFromRanges(const db::Field& field, const std::string& rangeName, std::string& displayFormat,
                         std::string& hint, double& amountInStandardUnit, double& maximum, double& minimum);
  // The amount in the standard unit of the current ranges row's user unit; 1 when its class or unit is
  // not in the unit tables.
  double AmountInStandard();
  // The current ranges row's user unit.
  std::string UserUnits();

  // The patterns of the field rules. The field's text in the user's units when conversion is on and
  // (tableName, rangeName) has a ranges row with a unit class, else the field's own text.
  std::string TextInUserUnits(const db::Field& field, const std::string& tableName, const std::string& rangeName);
  // The field's text in the user's units by its ranges row's format, or, when the row gives no format,
  // converted (when the row exists) and written with fallbackFormat ("%6.1f", "%3.0f").
  std::string TextInUserUnitsOr(const db::Field& field, const std::string& rangeName, const char* fallbackFormat);
  // Typed text: "$", "," and bytes above 127 removed; checked in user units, stored in standard units
  // (unconverted when conversion is off or the row is missing). rtl::EConvertError for a non-number.
  void SetTextInUserUnits(db::Field& field, const std::string& text, const std::string& tableName,
                          const std::string& rangeName);
  // Four significant figures while conversion is on; the field's own text while it is off.
  std::string RoundedText(const db::Field& field);
  // An exit age or weight: by weight ("W") in the user's weight unit or "%6.1f"; by age in the user's
  // age unit or its plain text.
  void ShowChangeEnvAt(const std::string& exitLetter, double value, std::string& text);

  // A second cursor over genotype.db by Code, and genotypefactors.db following it.
  db::Table GenotypeTblCodeIdx;
  db::DataSource GenotypeDSCodeIdx;
  db::Table GenotypeFactorsTbl2;
  db::DataSource GenotypeFactorsDS2;
  // The module's local-SQL query on the user-data alias.
  db::Query Query1;

  // The module's tables: the base module's, then its own.
  std::vector<db::Table*> ModuleTables() const;

private:
  void SetUp();
  std::string positionFile_;
  bool created_ = false;
  bool savesDataSet_ = false;  // the data set's save group is this module's
};

// The scratch memory tables of the record copies: level 1 for the records copied, level 2 for their
// details.
class TDMMemory {
public:
  TDMMemory();
  ~TDMMemory();
  TDMMemory(const TDMMemory&) = delete;
  TDMMemory& operator=(const TDMMemory&) = delete;

  db::MemTable MTableLevel1, MTableLevel2, MTableLevel3;
  db::DataSource DSLevel1, DSLevel2, DSLevel3;
};

// The program's instances, set while they live.
}  // namespace shell
