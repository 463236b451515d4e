/*
 * Copies rows either from values kept in a vector or by way of a memory table, because inserting
 * into a table moves it off the row being read. A whole data set goes through CopyToClient, which
 * posts the master row, takes its new key, puts the cursor back on the source and then passes the
 * key to the steps that copy the dependent rows. Those steps read the tables as they stand with
 * the source current, and report failure by throwing, which keeps the batch from being committed.
 * Every value copy suspends the field bounds, and one flag shared by all datasets keeps two
 * suspensions from overlapping.
 */
#include "frontend/shell/data/reccopy.h"

#include <functional>

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

using FT = db::FieldType;

// Auto-increment is not counted as numeric, so FieldBoundsSuspension leaves the bounds of such a
// field alone.
bool IsNumeric(FT t) {
  return t == FT::Short || t == FT::Long || t == FT::Word || t == FT::Number || t == FT::Money || t == FT::BCD;
}

bool IsDateKind(FT t) { return t == FT::Date || t == FT::Time || t == FT::Timestamp; }

bool IsData(const db::Field& f) { return f.Kind() == db::FieldKind::Data; }

// One flag for all datasets: a second suspension throws even when it is for another dataset.
bool suspended = false;

// The values of a record's data fields, for putting into a new record of the same dataset.
struct KeptValue {
  std::string name;
  db::Variant value;
};

// Must run before the Insert, while the source row is still current. The skip test looks for the
// field name as a case-sensitive substring: with "CltNum\r\nCode\r\n" the field Code is skipped,
// and so would be one named Num.
std::vector<KeptValue> KeepValues(const db::Dataset& dataset, const std::string& skipText = "") {
  std::vector<KeptValue> kept;
  for (const auto& f : dataset.Fields) {
    if (!IsData(*f) || f->DataType() == FT::AutoInc) continue;
    if (!skipText.empty() && skipText.find(f->FieldName()) != std::string::npos) continue;
    kept.push_back({f->FieldName(), f->Value()});
  }
  return kept;
}

void PutValues(db::Dataset& dataset, const std::vector<KeptValue>& kept) {
  for (const auto& k : kept) dataset.FieldByName(k.name).SetValue(k.value);
}

// Sets a key field, writable for the moment when it is read-only.
void SetKey(db::Dataset& dataset, const std::string& keyField, const db::Variant& value) {
  db::Field& key = dataset.FieldByName(keyField);
  const bool readOnly = key.ReadOnly;
  key.ReadOnly = false;
  try {
    key.SetValue(value);
  } catch (...) {
    key.ReadOnly = readOnly;
    throw;
  }
  key.ReadOnly = readOnly;
}

// An engine refusal: a failed post, or one the table's own handler ended silently after telling it.
bool Refused(const std::exception& e) {
  // A database error with code 0 is not a refusal, so DuplicateRecordWithValues throws it on
  // instead of returning false.
  if (const auto* d = dynamic_cast<const rtl::EDatabaseError*>(&e)) return d->ErrorCode() != 0;
  return dynamic_cast<const rtl::EAbort*>(&e) != nullptr;
}

// Every row of the dataset's view into the memory table.
void CopyRowsToMemory(db::Dataset& rows, db::MemTable& memory) {
  CopyFieldStructure(&rows, memory);
  memory.Open();
  for (rows.First(); !rows.Eof(); rows.Next()) {
    memory.Append();
    MyAssignRecord(rows, memory);
    memory.Post();
  }
}

// Each row of the memory table inserted into the table with the fields given set.
void InsertFromMemory(db::MemTable& memory, db::Dataset& table, const std::vector<KeptValue>& set) {
  for (memory.First(); !memory.Eof(); memory.Next()) {
    table.Insert();
    MyAssignRecord(memory, table);
    // Put after the assignment, so that the new link values replace those of the old master that
    // came along from the memory table.
    PutValues(table, set);
    table.Post();
  }
}

// The names are looked up in the catalogue before they go into the SQL text, and the catalogue's
// spelling is the one used. Query1 is shared: whatever was open on it is closed, and a data source
// left from another use is detached.
int64_t MaxOf(TPORVEXDMFM& dm, const std::string& field, const std::string& tableName) {
  const database::TableDef* def = database::FindTable(database::Alias::pxwdata, tableName);
  if (!def || !database::FindField(*def, field))
    throw rtl::EDatabaseError("No table " + tableName + " with the field " + field + " in the user's data",
                              db::errNoSuchTable);
  db::Query& q = dm.Query1;
  q.Close();
  q.SQL.Clear();
  q.SetDataSource(nullptr);
  q.SQL.Add("Select Max(\"" + std::string(database::FindField(*def, field)->name) + "\") as Last from \"" + def->name +
            ".db\"");
  q.Open();
  const int64_t last = q.FieldByName("Last").AsInteger();
  q.Close();
  return last;
}

// Copies the current data set of master (dataset.DB or piggery.DB) to the target client under the
// code, then its rows by copyRows(new number); one transaction, the source made current again. The
// new number is the one the engine gave the copy's row; 0 when nothing was copied.
int64_t CopyToClient(db::Table& master, const char* codeField, const char* duplicateMessage, int64_t targetClient,
                     const db::Variant& code, const std::function<void(int64_t)>& copyRows) {
  const db::Bookmark source = master.GetBookmark();
  ranges::UnitConversionPause pause;
  int64_t newNumber = 0;
  try {
    db::BatchScope batch(database::Alias::pxwdata);
    // The last argument is the highest index, not a count: 1 sets both CltNum (index 0) and the
    // code field (index 1), while 0 would set neither.
    if (!DuplicateRecordWithValues(master, {"CltNum", codeField}, {db::Variant(targetClient), code}, 1)) {
      dialogs::MessageBeep();
      dialogs::MessageDlg(duplicateMessage, dialogs::mtError, dialogs::mbOK);
      if (master.BookmarkValid(source)) master.GotoBookmark(source);
      return 0;
    }
    // The copy's own key is not carried over from the source, so it has to be asked for here; the
    // dependent rows are linked by it.
    newNumber = master.LastInsertedKey();
    master.Refresh();
    // The insert left the cursor on the copy. It must be back on the source before copyRows reads
    // the rows that belong to it.
    master.GotoBookmark(source);
    copyRows(newNumber);
    batch.Commit();
  } catch (const rtl::Exception& e) {
    // The batch was declared inside the try block, so it has already ended when this refresh reads
    // the table; the conversion pause, declared outside, is still in force.
    master.Refresh();
    if (master.BookmarkValid(source)) master.GotoBookmark(source);
    dialogs::MessageDlg("The copy could not be made, and nothing was copied: " + e.Message(), dialogs::mtError,
                        dialogs::mbOK);
    return 0;
  }
  return newNumber;
}

}  // namespace

void CopyFieldStructure(const db::Dataset* source, db::MemTable& memTable) {
  if (!source) {
    memTable.Close();
    return;
  }
  memTable.CopyStructure(*source);
}

// Bounds of 0 and 0 count as no bounds, which is why such fields are passed over and why clearing
// means setting both to 0. When the constructor throws, its destructor does not run, so the
// suspension already in force keeps its flag and its bounds.
FieldBoundsSuspension::FieldBoundsSuspension(db::Dataset& dataset) {
  if (suspended) throw rtl::Exception("Field bounds are already suspended");
  for (const auto& f : dataset.Fields) {
    if (!IsNumeric(f->DataType()) || (f->MinValue == 0 && f->MaxValue == 0)) continue;
    // The field's address is kept, so the dataset's fields must outlive the suspension.
    kept_.push_back({f.get(), f->MinValue, f->MaxValue});
    f->MinValue = f->MaxValue = 0;
  }
  suspended = true;
}

FieldBoundsSuspension::~FieldBoundsSuspension() {
  for (const auto& k : kept_) {
    k.field->MinValue = k.min;
    k.field->MaxValue = k.max;
  }
  suspended = false;
}

// Fields missing from the destination are passed over and keep what they had. Since it takes a
// suspension of its own, it must not be called while another FieldBoundsSuspension is alive.
void MyAssignRecord(db::Dataset& source, db::Dataset& destination) {
  FieldBoundsSuspension bounds(destination);
  for (const auto& from : source.Fields) {
    if (!IsData(*from)) continue;
    db::Field* to = destination.FindField(from->FieldName());
    if (!to || !IsData(*to) || to->DataType() == FT::AutoInc) continue;
    if (to->DataType() == from->DataType() && to->Size() == from->Size()) {
      to->Assign(*from);
      continue;
    }
    // Handled ahead of the conversion, so that a null stays null and does not pass through text.
    if (from->IsNull()) {
      to->Clear();
      continue;
    }
    try {
      // The number is used only when both sides are date or time kinds; a date going into a text
      // field, for example, goes as text.
      if (!IsDateKind(to->DataType()) || !IsDateKind(from->DataType()))
        to->SetAsString(from->AsString());
      else
        to->SetAsFloat(from->AsFloat());
    } catch (const rtl::Exception&) {
      // A value the other kind cannot hold is left out.
    }
  }
}

void DuplicateRecord(db::Dataset& dataset, const db::Variant& newValue, const std::string& keyField) {
  const auto kept = KeepValues(dataset);
  // Lives until the function returns, so the post as well as the assignments runs without bounds.
  FieldBoundsSuspension bounds(dataset);
  dataset.Insert();
  try {
    PutValues(dataset, kept);
    SetKey(dataset, keyField, newValue);
    dataset.Post();
  } catch (...) {
    // The insert may already have ended by the time the exception arrives, so the state is checked
    // before cancelling.
    if (dataset.State() == db::dsInsert) dataset.Cancel();
    throw;
  }
}

bool DuplicateRecordWithValues(db::Table& table, const std::vector<std::string>& names,
                               const std::vector<db::Variant>& values, int highIndex) {
  std::string namesText;
  // The line break after each name keeps a match from running across two neighbouring names.
  for (const auto& n : names) namesText += n + "\r\n";
  const auto kept = KeepValues(table, namesText);
  FieldBoundsSuspension bounds(table);
  table.Insert();
  try {
    PutValues(table, kept);
    if (highIndex >= 1)
      for (int i = 0; i <= highIndex && size_t(i) < names.size() && size_t(i) < values.size(); ++i)
        table.FieldByName(names[size_t(i)]).SetValue(values[size_t(i)]);
    table.Post();
  } catch (const std::exception& e) {
    if (table.State() == db::dsInsert) table.Cancel();
    if (Refused(e)) return false;
    throw;
  }
  return true;
}

bool DuplicateRecordViaMemTable(db::Table& table, db::MemTable& memTable, const std::string& keyField,
                                const db::Variant& newValue) {
  // Posts an edit in progress, so that the copy is made from the stored row. An error with a code
  // cancels that edit and gives false; one with code 0 is thrown on.
  try {
    table.CheckBrowseMode();
  } catch (const rtl::EDatabaseError& e) {
    if (e.ErrorCode() == 0) throw;
    table.Cancel();
    return false;
  }
  CopyFieldStructure(&table, memTable);
  memTable.Open();
  // The two assignments each suspend the bounds for themselves, one after the other, so a
  // suspension around this block would make them throw. The key is set and the row posted with the
  // bounds back in place.
  try {
    memTable.Append();
    MyAssignRecord(table, memTable);
    memTable.Post();
    table.Insert();
    MyAssignRecord(memTable, table);
    if (!keyField.empty()) SetKey(table, keyField, newValue);
    table.Post();
  } catch (...) {
    if (table.State() == db::dsInsert) table.Cancel();
    memTable.Close();
    throw;
  }
  memTable.Close();
  return true;
}

void DuplicateMasterWithDetails(db::Table& master, db::Table& detail, db::MemTable& masterMem,
                                const db::Variant& newValue, const std::string& keyField, db::MemTable& detailMem) {
  detail.DisableControls();
  struct Enable {
    db::Dataset& d;
    ~Enable() { d.EnableControls(); }
  } enable{detail};
  // The detail's link fields and the master fields they follow.
  std::vector<std::string> masterFields = db::SplitNames(detail.MasterFields());
  // Without detail fields of its own, the detail is linked by fields named as in the master.
  std::vector<std::string> linkFields = detail.DetailFields().empty() ? masterFields
                                                                      : db::SplitNames(detail.DetailFields());
  detail.CheckBrowseMode();
  // Read before the master is copied: the insert moves the master to its new row, and a linked
  // detail then no longer shows the old rows.
  CopyRowsToMemory(detail, detailMem);
  try {
    DuplicateRecordViaMemTable(master, masterMem, keyField, newValue);
    std::vector<KeptValue> links;
    // The master now stands on its copy, so these are the new link values, including a key the
    // engine gave; the two lists are paired by position.
    for (size_t i = 0; i < linkFields.size() && i < masterFields.size(); ++i)
      links.push_back({linkFields[i], master.FieldByName(masterFields[i]).Value()});
    InsertFromMemory(detailMem, detail, links);
  } catch (...) {
    detailMem.Close();
    throw;
  }
  detailMem.Close();
}

// Goes by the component's Name, not the file behind it. Renaming the component would give 0, and
// CopyChildRows would then copy its pens without their climate periods.
int HousingTableKind(const db::Dataset& table) {
  const std::string name = rtl::UpperCase(table.Name);
  if (name == "GHOUSTBL") return 1;
  if (name == "BHOUSETBL") return 2;
  return 0;
}

int64_t GetMaxHNum(TPORVEXDMFM& dm, const std::string& tableName) { return MaxOf(dm, "Hnum", tableName); }
int64_t GetMaxGrNum(TPORVEXDMFM& dm, const std::string& tableName) { return MaxOf(dm, "Grnum", tableName); }

void CopyChildRows(TPORVEXDMFM& dm, TDMMemory& memory, db::Table& table, int64_t newDsNum) {
  table.CheckBrowseMode();
  // A screen's filter on the table must not leave rows of the data set out of its copy.
  const bool filtered = table.Filtered();
  table.SetFiltered(false);
  struct Refilter {
    db::Table& t;
    bool on;
    ~Refilter() {
      if (on) t.SetFiltered(true);
    }
  } refilter{table, filtered};
  // Counted once, after the filter is off. Each copy moves the cursor, so rows are reached by
  // number: with three rows, i runs from 1 to 3 wherever an insert leaves the cursor.
  const int count = table.RecordCount();
  for (int i = 1; i <= count; ++i) {
    table.SetRecNo(i);
    const db::Field& dsnum = table.FieldByName("DsNum");
    // Rows without a positive data set number are left out of the copy.
    if (dsnum.IsNull() || dsnum.AsInteger() <= 0) continue;
    switch (HousingTableKind(table)) {
      case 1: CopyHousingWithClimate(memory, table, dm.GClimateTbl, newDsNum); break;
      case 2: CopyHousingWithClimate(memory, table, dm.BClimateTbl, newDsNum); break;
      default: DuplicateRecord(table, db::Variant(newDsNum), "DsNum");
    }
  }
}

void CopyHousingWithClimate(TDMMemory& memory, db::Table& housing, db::Table& climate, int64_t newDsNum) {
  climate.DisableControls();
  struct Enable {
    db::Dataset& d;
    ~Enable() { d.EnableControls(); }
  } enable{climate};
  // The periods are taken while the source pen is current, since the climate table follows the pen
  // and the next step moves it.
  CopyRowsToMemory(climate, memory.MTableLevel2);
  try {
    DuplicateRecordViaMemTable(housing, memory.MTableLevel1, "DsNum", db::Variant(newDsNum));
    // The copied pen has a new number, and its periods need it along with the new data set number;
    // otherwise they would still point to the source pen.
    const int64_t pen = housing.LastInsertedKey();
    housing.Refresh();
    InsertFromMemory(memory.MTableLevel2, climate, {{"DsNum", db::Variant(newDsNum)}, {"HNum", db::Variant(pen)}});
  } catch (...) {
    memory.MTableLevel2.Close();
    throw;
  }
  memory.MTableLevel2.Close();
  housing.Refresh();
  climate.Refresh();
}

// Works as CopyHousingWithClimate does: the sales go to memory first, the group is copied, and the
// sales are inserted under the group's new number.
void CopyGroupAndSales(TPORVEXDMFM& dm, TDMMemory& memory, int64_t newTvNum) {
  CopyRowsToMemory(dm.SalesTbl, memory.MTableLevel2);
  try {
    DuplicateRecordViaMemTable(dm.GrowerTbl, memory.MTableLevel1, "TvNum", db::Variant(newTvNum));
    const int64_t group = dm.GrowerTbl.LastInsertedKey();
    InsertFromMemory(memory.MTableLevel2, dm.SalesTbl, {{"GrNum", db::Variant(group)}});
  } catch (...) {
    memory.MTableLevel2.Close();
    throw;
  }
  memory.MTableLevel2.Close();
}

void CopyAllGroupsAndSales(TPORVEXDMFM& dm, TDMMemory& memory, int64_t newTvNum) {
  db::Table& groups = dm.GrowerTbl;
  groups.CheckBrowseMode();
  // As in CopyChildRows, the count is fixed beforehand and each group is reached by its number.
  const int count = groups.RecordCount();
  for (int i = 1; i <= count; ++i) {
    groups.SetRecNo(i);
    CopyGroupAndSales(dm, memory, newTvNum);
  }
}

int64_t CopyDataSetAs(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient, const std::string& name) {
  return CopyToClient(dm.PorvexDataSet, "DATASET", "The PORVEX Model Data Set code must be unique !", targetClient,
                      db::Variant(name), [&](int64_t dsnum) {
                        // The climate tables are not listed because the periods come along with
                        // their pens through CopyHousingWithClimate. A table without a DsNum field
                        // is passed over.
                        for (db::Table* t : {&dm.AltBuyersTbl, &dm.PigTbl, &dm.SowReprodTbl, &dm.GrowerFeeding,
                                             &dm.bFeedTbl, &dm.BHouseTbl, &dm.GHousTbl, &dm.DiseaseHistoryTbl})
                          if (t->FindField("DsNum")) CopyChildRows(dm, memory, *t, dsnum);
                      });
}

int64_t CopyTvxDataSetAs(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient, const std::string& code) {
  return CopyToClient(dm.PiggeryTbl, "Code", "The Tarvix Data Set must be unique !", targetClient, db::Variant(code),
                      [&](int64_t tvnum) { CopyAllGroupsAndSales(dm, memory, tvnum); });
}

bool CopyDataSetToClient(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient) {
  return CopyDataSetAs(dm, memory, targetClient, dm.PorvexDataSet.FieldByName("DATASET").AsString()) != 0;
}

bool CopyTvxDataSetToClient(TPORVEXDMFM& dm, TDMMemory& memory, int64_t targetClient) {
  return CopyTvxDataSetAs(dm, memory, targetClient, dm.PiggeryTbl.FieldByName("Code").AsString()) != 0;
}

}  // namespace shell
