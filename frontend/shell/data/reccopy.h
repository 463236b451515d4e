#pragma once
// Copying records: field by field by name between datasets that need not share a structure, through a
// memory table where a record goes back into the table it came from, with the fields' bounds and the
// program's unit conversion off while values are copied (so they travel in standard units), the
// new key values written before the post. Whole data sets are copied to another client in one
// transaction each: a failure part way leaves nothing copied and is reported.

#include <string>
#include <vector>

#include "platform/db/table.h"

namespace shell {

class TPORVEXDMFM;
class TDMMemory;

// The memory table takes the source's data fields of the kinds it holds (text, numbers, logicals,
// dates and times, auto-increment); with no source it is left without fields.
void CopyFieldStructure(const db::Dataset* source, db::MemTable& memTable);

// The source's current record into the destination's record in edit or insert: each field of the
// same name, auto-increment fields never; through its text where the kinds differ (date and time kinds
// through their numbers). Bounds suspended meanwhile.
void MyAssignRecord(db::Dataset& source, db::Dataset& destination);

// The MinValue and MaxValue of every bounded numeric field of the dataset cleared, and put back when
// the suspension ends (also by an exception). One suspension at a time.
class FieldBoundsSuspension {
public:
  explicit FieldBoundsSuspension(db::Dataset& dataset);
  ~FieldBoundsSuspension();
  FieldBoundsSuspension(const FieldBoundsSuspension&) = delete;
  FieldBoundsSuspension& operator=(const FieldBoundsSuspension&) = delete;

private:
  struct Kept {
    db::Field* field;
    double min, max;
  };
  std::vector<Kept> kept_;
};

// A copy of the current record inserted with keyField set to newValue.
void DuplicateRecord(db::Dataset& dataset, const db::Variant& newValue, const std::string& keyField);
// A copy of the current record inserted with the fields of names set to values[0..highIndex] (none
// when highIndex < 1: the caller sets the one field itself after the insert). Fields whose name occurs
// anywhere in the names' text are not copied. False, the insert cancelled, when the engine refused the
// post (its message told by the table's own handler, if any).
bool DuplicateRecordWithValues(db::Table& table, const std::vector<std::string>& names,
                               const std::vector<db::Variant>& values, int highIndex);
// A copy of the table's current record inserted through the memory table, keyField (when given) set
// to newValue. False when a pending edit of the table could not be posted (the edit is cancelled).
bool DuplicateRecordViaMemTable(db::Table& table, db::MemTable& memTable, const std::string& keyField,
                                const db::Variant& newValue);
// The master record and all its detail rows copied, the copies linked to the new master.
void DuplicateMasterWithDetails(db::Table& master, db::Table& detail, db::MemTable& masterMem,
                                const db::Variant& newValue, const std::string& keyField, db::MemTable& detailMem);

// 1 for the grower housing table component, 2 for the breeder one, 0 otherwise.
int HousingTableKind(const db::Dataset& table);
// The largest HNum (GrNum) of a table of the user-data alias, 0 when it has no row;
// rtl::EDatabaseError for a name that is not a catalogued table there.
int64_t GetMaxHNum(TPORVEXDMFM& dm, const std::string& tableName);
int64_t GetMaxGrNum(TPORVEXDMFM& dm, const std::string& tableName);

// The current data set (optimiser data set) and all its rows copied to another client, in one
// transaction; the source stays current. False when the copy's code is taken there ("... must be
// unique !") or the copy failed (reported, nothing copied).
bool CopyDataSetToClient(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient);
bool CopyTvxDataSetToClient(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient);
// The same under another name (code): the copy's DSNum (TVNum), the number its row was given; 0 when
// nothing was copied (the refusal or failure told).
int64_t CopyDataSetAs(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient, const std::string& name);
int64_t CopyTvxDataSetAs(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient, const std::string& code);

// The steps of the two copies.
void CopyChildRows(TPORVEXDMFM& dm, TDMMemory& memory, db::Table& table, int64_t newDsNum);
void CopyHousingWithClimate(TDMMemory& memory, db::Table& housing, db::Table& climate, int64_t newDsNum);
void CopyGroupAndSales(TPORVEXDMFM& dm, TDMMemory& memory, int64_t newTvNum);
void CopyAllGroupsAndSales(TPORVEXDMFM& dm, TDMMemory& memory, int64_t newTvNum);

}  // namespace shell
