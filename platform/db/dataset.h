#pragma once
// The dataset: a cursor over the rows of a table, a query or a memory table, with its states,
// navigation, searching, filters, ranges, master-detail links, editing and events.
//
// A table's dataset reads its view on demand: the first block of rows when a row, a position or a
// value is first asked for after opening (or, for a detail, after its master moved; the detail takes
// its master's values then), positions once the view's key list has been read, and rows in blocks as
// they are visited (see view.h); a query's rows are read whole. A dataset with an AfterScroll handler
// goes to its first row at once, so that the handler runs when it did. Every post, delete and edit is written to the database at
// once (or at the end of a BatchScope), so another program opening the table afterwards sees it.
// Datasets of this process on one table are told of each other's posts and deletes, and show them:
// their data sources get DataSetChange and the view is read again when next used. A post or delete
// of a row that another dataset or program changed since it was read fails with errRecordChanged,
// of a row that is gone with errRecordDeleted; the edit is kept. Changes of other programs are seen
// at Refresh (and when the view is read again).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/errors.h"
#include "platform/db/field.h"
#include "platform/db/value.h"

namespace db {

namespace detail {
class Connection;
struct Row;
using RowPtr = std::shared_ptr<const Row>;
}  // namespace detail

// The order DataSetStateName of the setup program relies on: it names a state by its number.
enum DataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter };
enum LocateOption : unsigned { loCaseInsensitive = 1u << 0, loPartialKey = 1u << 1 };
enum FilterOption : unsigned { foCaseInsensitive = 1u << 0, foNoPartialCompare = 1u << 1 };
enum DataAction { daFail, daAbort, daRetry };
enum class DataEvent { FieldChange, RecordChange, DataSetChange, DataSetScroll, UpdateState };

// A place in a dataset that survives reordering: the row's key (its rowid for tables). 0 is none.
using Bookmark = int64_t;

class Dataset;

// Something that follows a data source: a detail dataset, a data-aware control.
class DataSource;

// A control or dataset that follows a data source. A link and its sources detach from each other
// whichever goes first: a link's end takes it out of every source it is in, and a source's end tells
// each of its links (DataSourceGone) after taking them out.
class DataLink {
public:
  DataLink() = default;
  DataLink(const DataLink&) = delete;
  DataLink& operator=(const DataLink&) = delete;
  virtual ~DataLink();
  virtual void DataSetEvent(DataEvent event, Field* field) = 0;

protected:
  // The source is being destroyed and no longer holds the link: a link that keeps its source is to
  // forget it here.
  virtual void DataSourceGone(DataSource& source) { (void)source; }

private:
  friend class DataSource;
  std::vector<DataSource*> sources_;
};

// Connects a dataset to what follows it (details, controls, handlers).
class DataSource {
public:
  explicit DataSource(Dataset* dataset = nullptr);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  Dataset* DataSet() const { return dataset_; }
  void SetDataSet(Dataset* dataset);
  bool Enabled = true;
  std::function<void(DataSource& sender, Field* field)> OnDataChange;
  std::function<void(DataSource& sender)> OnStateChange;

  void AddLink(DataLink* link);
  void RemoveLink(DataLink* link);

private:
  friend class Dataset;
  void Notify(DataEvent event, Field* field);
  Dataset* dataset_ = nullptr;
  std::vector<DataLink*> links_;
};

// The fields of a dataset, reached by position.
class FieldList {
public:
  explicit FieldList(const std::vector<std::unique_ptr<Field>>* f) : f_(f) {}
  Field& operator[](int i) const;
  int Count() const { return int(f_->size()); }
  auto begin() const { return f_->begin(); }
  auto end() const { return f_->end(); }

private:
  const std::vector<std::unique_ptr<Field>>* f_;
};

class Dataset {
public:
  using Event = std::function<void(Dataset& dataset)>;

  Dataset();
  virtual ~Dataset();
  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;

  std::string Name;         // the component name, for messages
  int Tag = 0;              // free for the program's own use
  std::string Who() const;  // "Name: " before a message, or nothing

  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active) { active ? Open() : Close(); }
  DataSetState State() const { return state_; }

  // Navigation. Each first posts a pending edit (CheckBrowseMode).
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);  // the distance moved
  bool Eof() const {
    if (firstPending_) TakeFirstRow();
    return eof_;
  }
  bool Bof() const {
    if (firstPending_) TakeFirstRow();
    return bof_;
  }
  bool IsEmpty() const;
  int RecordCount() const;
  int RecNo() const;  // 1-based; 0 when empty
  // While a new record is being inserted: the place it takes among the rows (1-based, the rows from
  // there on shown after it); 0 otherwise.
  int NewRecNo() const;
  void SetRecNo(int recNo);
  Bookmark GetBookmark() const;
  Bookmark BookmarkAt(int recNo) const;  // of record recNo (1-based) of the view; 0 outside it
  void GotoBookmark(Bookmark bookmark);  // EDatabaseError errRecordNotFound when gone
  bool BookmarkValid(Bookmark bookmark) const;
  // Reads the rows again, staying on the current row when it is still there.
  void Refresh();
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }
  // Makes record recNo (1-based) current for reading within fn only, without events, calculated
  // fields filled; for grids that show many rows.
  void PeekRecord(int recNo, const std::function<void()>& fn);

  // Fields.
  FieldList Fields;
  int FieldCount() const { return int(fields_.size()); }
  Field& FieldByName(const std::string& name) const;  // "Field 'X' not found"
  Field* FindField(const std::string& name) const;
  // Fields declared before opening keep their place and properties across Close and Open; the other
  // columns follow as plain fields. A declared data field missing from the data fails the open.
  Field& AddField(const std::string& name);
  Field& AddCalcField(const std::string& name, FieldType type, int size = 0);
  Field& AddLookupField(const std::string& name, FieldType type, int size, const std::string& keyFields,
                        Dataset* lookupDataSet, const std::string& lookupKeyFields,
                        const std::string& lookupResultField);
  // The definitions of the data fields (those of the table, or of the query's columns).
  FieldDefs GetFieldDefs() const;

  // Editing.
  void Edit();    // on an empty dataset: Insert
  void Insert();  // a new record before the current one
  void Append();  // a new record at the end
  void Post();
  // Makes ready, while no write lock is held, the statements that an edit setting these fields, its
  // post and reading its view again will run, so that a post under the folder's write lock (the end
  // of a batch) parses none. Nothing is read or written; a post that sets other fields makes its own.
  void PrepareEdit(const std::vector<std::string>& fieldNames);
  // The auto-increment value the engine gave the row this dataset last inserted (0 before any): the
  // row's key even when the dataset's view does not show it.
  int64_t LastInsertedKey() const { return lastInsertedKey_; }
  void Cancel();
  void Delete();
  void CheckBrowseMode();  // posts a modified record, cancels an unmodified one
  bool Modified() const { return modified_; }
  bool CanModify() const;
  void AppendRecord(const std::vector<Variant>& values);  // by field order, null for missing

  // Searching. Values are converted to each field's kind.
  bool Locate(const std::string& fields, const std::vector<Variant>& values, unsigned options = 0);
  Variant Lookup(const std::string& keyFields, const std::vector<Variant>& values, const std::string& resultField);

  // Filter text in the datasets' filter language ([Parity] = 6, sex = 'M',
  // (GrowerPC <> 0) and (Sex = 'Female'), dates in the short date format), applied while Filtered.
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool filtered);
  unsigned FilterOptions() const { return filterOptions_; }
  void SetFilterOptions(unsigned options);

  // Master-detail: while MasterSource is set, the dataset shows the rows whose link fields equal the
  // master's MasterFields ("DSNum;HNum"); the link fields are DetailFields when given, else the
  // fields of the same names. A new record takes the master's values.
  DataSource* MasterSource() const { return masterSource_; }
  void SetMasterSource(DataSource* source);
  const std::string& MasterFields() const { return masterFields_; }
  void SetMasterFields(const std::string& fields);
  const std::string& DetailFields() const { return detailFields_; }
  void SetDetailFields(const std::string& fields);

  // Events, in the order they run: Insert: BeforeInsert, BeforeScroll, OnNewRecord, AfterInsert,
  // AfterScroll; Post: BeforePost, (OnPostError), AfterPost; Delete: BeforeDelete, BeforeScroll,
  // AfterDelete, AfterScroll. rtl::Abort() in a Before event ends the action silently.
  Event BeforeOpen, AfterOpen, BeforeEdit, BeforeInsert, AfterInsert, OnNewRecord, BeforePost, AfterPost, BeforeCancel,
      BeforeDelete, AfterDelete, BeforeScroll, AfterScroll, OnCalcFields;
  std::function<void(Dataset& dataset, bool& accept)> OnFilterRecord;
  std::function<void(Dataset& dataset, rtl::EDatabaseError& error, DataAction& action)> OnPostError;

  // For the fields and the links; not for callers.
  const Variant& CurrentValue(int slot, FieldKind kind) const;
  void SetCurrentValue(Field& field, const Variant& stored);
  void FieldChanged(Field& field);
  void AddDataSource(DataSource* s);
  void RemoveDataSource(DataSource* s);

protected:
  using Row = detail::Row;
  using RowPtr = detail::RowPtr;
  // A key of the view's order, and the table or result a dataset reads (dataset_impl.h).
  struct OrderKey;
  struct Source;
  // The dataset's working state (dataset_impl.h), apart from what the inline members above read.
  struct Impl;

  // What a kind of dataset provides: its columns, and its rows for the current view (all of them,
  // unless the view of the source table is read on demand).
  virtual void OpenSource(Source& source) = 0;
  virtual void FetchRows(std::vector<Row>& rows) = 0;
  virtual bool ReadsOnDemand() const { return false; }
  virtual void CloseSource() {}
  virtual std::vector<OrderKey> CurrentOrder() const;
  // Extra WHERE conditions of the view (filter, range, link) and their parameters.
  void ViewConditions(std::string& where, std::vector<Variant>& binds) const;
  bool ViewIsCurrent();  // the view read is the one the conditions give now, and nothing changed it
  // Reads rows of the source table with a WHERE and ORDER BY built from the view.
  void FetchTableRows(std::vector<Row>& rows, const std::string& orderBy);
  // Keeps the rows OnFilterRecord accepts, when the dataset is filtered.
  void ApplyRecordFilter(std::vector<Row>& rows);
  std::string OrderBySql(const std::vector<OrderKey>& order) const;
  // Reloads the rows, keeping the current row when it is still in view.
  void Reload();
  void MasterChanged();
  int DataSlot(const std::string& fieldName) const;  // -1 when not a data field
  bool InView(const RowPtr& row);
  // The slots of a list of fields and the values converted for searching them; false when a value
  // does not convert (nothing can match it).
  bool SearchKeys(const std::string& fields, const std::vector<Variant>& values, unsigned options,
                  std::vector<int>& slots, std::vector<Variant>& want) const;

  // The view's rows (Impl::store_) are read through these, which first catch up with changes made
  // elsewhere.
  int Count() const;
  RowPtr RowAt(int pos) const;

private:
  friend class Field;
  friend class DetailLink;
  class MasterLink;
  class Follower;
  void DoScrollEvents(const std::function<void()>& move);
  void Notify(DataEvent event, Field* field = nullptr);
  void SetState(DataSetState s);
  void ComputeCalc();
  void InitNewRecord(bool append);
  void DoPost();
  void InsertOnServer(detail::Connection& c);  // the insert of DoPost, its key given back by the server
  int InsertPosition(const Row& row) const;
  int Compare(const Row& a, const Row& b, const std::vector<OrderKey>& order) const;
  void BindFields();
  void PeekRow(const RowPtr& row, const std::function<void()>& fn, int recNo = 0);
  // Reads the view again from its source (rows on demand or whole).
  void LoadView();
  // Reads the view again, staying on the row of id (else near the old position), without events.
  void Resync(int64_t keep);
  void EnsureFresh() const;
  // Opening and a master's move leave the first row to be read when something first asks for a
  // row, a position or a value: a dataset no one reads costs no read.
  void TakeFirstRow() const;
  // True when the dataset may go to its first row on first use: no AfterScroll to run on getting
  // there.
  bool MayDeferFirstRow() const { return !AfterScroll; }
  // Before the current row is edited or deleted: an edit in hand cancelled, the view brought up to
  // date, the row as the caller last had it returned; the engine's error when another dataset deleted
  // it meanwhile (rather than acting on the neighbour the view moved to).
  RowPtr FreshCurrent();
  void ChangedElsewhere();
  // -1 when not in the view; indexed: through an index of the view's keys, made once when needed.
  int PositionOf(int64_t id, bool indexed = true) const;
  RowPtr FetchById(int64_t id);  // the row as its table holds it now; null when gone
  [[noreturn]] void ConflictError(int64_t id);
  void WhereUnchanged(const Row& row, std::string& sql, std::vector<std::pair<const Variant*, FieldType>>& binds) const;
  // The update of an edit that set the fields marked, `unchanged` its WhereUnchanged part.
  std::string UpdateSql(const std::vector<bool>& changed, const std::string& unchanged) const;
  std::string FetchSql() const;  // FetchById's statement
  int LocateBySql(const std::vector<int>& slots, const std::vector<Variant>& want, unsigned options);
  void StartWatching();
  void StopWatching();
  bool OrderIndexed() const;

  std::vector<std::unique_ptr<Field>> fields_;
  DataSetState state_ = dsInactive;
  int64_t lastInsertedKey_ = 0;
  bool bof_ = true, eof_ = true;
  mutable bool firstPending_ = false;  // open on the view's first row, not yet read (TakeFirstRow)
  bool modified_ = false;
  int disableCount_ = 0;

  std::string filter_;
  bool filtered_ = false;
  unsigned filterOptions_ = 0;

  DataSource* masterSource_ = nullptr;
  std::string masterFields_, detailFields_;

protected:
  std::unique_ptr<Impl> d_;
  std::vector<int> LinkSlots() const;
  std::vector<Variant> MasterValues() const;
  void ParseFilter();
  const std::vector<OrderKey>& Order() const;
  // Binary search on the current order's first values.size() keys; lower bound.
  int LowerBound(const std::vector<Variant>& stored) const;
  void EnsureFreshView() const { EnsureFresh(); }
  int CompareKey(const Row& row, const std::vector<Variant>& stored) const;
  void GotoRow(int index);
  void Run(const Event& e) {
    if (e) e(*this);
  }
  void CheckActive() const;
};

}  // namespace db
