/*
 * Keeps a catalogue of program variables in a vector indexed by memory index, finds them by name
 * or unit, and turns a variable plus one or two indexes into the address of the element in
 * storage. Register fills the rows; after that a caller either takes a descriptor from the Lookup
 * functions or makes a row current and asks about that one. The second half synchronises the
 * catalogue with the table modvars.db: a stamp row tells whether the table matches, UpdateModVars
 * rewrites it, and the lengths of text variables are read back from it. Methods that go through
 * the open table need OpenModVars first, while the text lengths are read by a query of their own.
 */
#include "model/outputs/address_table.h"

#include <algorithm>
#include <cctype>

#include <unordered_map>
#include <vector>

#include "platform/db/aliases.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

namespace {

constexpr int kInitialSlots = 2000;
constexpr int kGrowBy = 100;
// Register keeps more than this many slots beyond the highest index in use.
constexpr int kHeadroom = 50;

constexpr const char* kModVarsAlias = "pxwreportsetup";
constexpr const char* kModVarsTable = "modvars.db";
// The stamp row lives among the variable rows: this is its NAME, and the stamp itself sits in its
// SourceUnit column.
constexpr const char* kStampName = "0scanstamp";
constexpr std::size_t kStampWidth = 20;  // the width of SourceUnit
constexpr int kNewTextFieldSize = 20;

// The advice that follows a warning about modvars.db; a line break (⏎) in these texts is LF CR.
std::string ModVarsAdvice(const std::string& incompatibleSentence) {
  const std::string nl = "\n\r";
  // The caller's sentence is spliced in directly before "pxwreportsetup alias", so it has to end
  // in "in the " for the text to read on.
  return " It is possible you need to rebuild the pig model so that the new prepares include file "
         " is compiled into the program. " +
         nl + "You may also need to first run the translate program, dorvel.exe." + incompatibleSentence +
         "pxwreportsetup alias. Please check that these files are the same version as the model."
         "To avoid this message occurring, you need to ensure that when variables are added to the model "
         "you do " +
         nl + "1) Click Syntax check until program compiles ok" + nl +
         "2) Run dorvel.exe to create new prepar and update modvar.db list of model variables " + nl +
         "3) Compile model to incorporate new prepar file " + nl;
}

std::string Lower(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 can give.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

template <class T>
void* ElementAt(void* base, std::ptrdiff_t offset) {
  // The offset counts whole elements of T, not bytes, so T must be the type the storage really
  // has.
  return static_cast<T*>(base) + offset;
}

// The element's place from the first, by the variable's strides or the catalogue's row-major order.
std::ptrdiff_t ElementOffset(const TVariableDescriptor& v, int index1, int index2) {
  // In 64 bits: the indexes are checked, so no product of two of them can overflow here.
  const std::ptrdiff_t i = index1 - 1;
  const std::ptrdiff_t j = index2 - 1;
  // Example for layout '2' with dim2 = 5 and element (3, 2): i = 2 and j = 1, so without strides
  // the offset is 2 * 5 + 1 = 11; with strides 1 and 10 it is 2 * 1 + 1 * 10 = 12. Any other
  // layout is treated as a scalar and yields the first element.
  switch (v.layout) {
    case '1': return i * (v.strides.index1 ? v.strides.index1 : 1);
    case '2':
      // One nonzero stride is enough to leave the row-major order, and the other is then used as
      // given. A zero left in it would make that index have no effect, so a two-dimensional
      // registration gives both strides or neither.
      if (v.strides.index1 || v.strides.index2) return i * v.strides.index1 + j * v.strides.index2;
      return i * v.dim2 + j;
    default: return 0;
  }
}

}  // namespace

// The tests don't stop at the first failure, and each one overwrites message. With dimensions 3 by
// 4, the pair (5, 0) fails on both indexes and message ends up naming Index2. On success message
// is left untouched, so its content means something only after false.
bool TVariableDescriptor::CheckIndices(int index1, int index2, std::string& message) const {
  bool ok = true;
  if (layout == '1' || layout == '2') {
    if (index1 <= 0) {
      message = "Index1 " + std::to_string(index1) + " below lower bound of " + std::to_string(1);
      ok = false;
    }
    if (index1 > dim1) {
      message = "Index1 " + std::to_string(index1) + " above upper bound of " + std::to_string(dim1);
      ok = false;
    }
  }
  if (layout == '2') {
    if (index2 <= 0) {
      message = "Index2 " + std::to_string(index2) + " below lower bound of " + std::to_string(1);
      ok = false;
    }
    if (index2 > dim2) {
      message = "Index2 " + std::to_string(index2) + " above upper bound of " + std::to_string(dim2);
      ok = false;
    }
  }
  return ok;
}

void* TVariableDescriptor::ElementAddress(int index1, int index2) const {
  std::string message;
  if (!CheckIndices(index1, index2, message)) return nullptr;
  const std::ptrdiff_t offset = ElementOffset(*this, index1, index2);
  // The data type picks the C++ type whose size scales the offset; the registered size plays no
  // part here. A new type code needs a case here, in getmemsize and in DataTypeText, as well as a
  // Read function of the same type.
  switch (dataType) {
    case mvReal: return ElementAt<double>(address, offset);
    case mvInteger: return ElementAt<int32_t>(address, offset);
    case mvText: return ElementAt<std::string>(address, offset);
    case mvBoolean: return ElementAt<bool>(address, offset);
    case mvByte: return ElementAt<uint8_t>(address, offset);
    case mvChar: return ElementAt<char>(address, offset);
    case mvSmallInt: return ElementAt<int16_t>(address, offset);
    default: return nullptr;
  }
}

AddressTable::AddressTable() : rows_(kInitialSlots) {}

// Defined here, not in the header, because the header only declares db::Table and the unique_ptr
// needs the complete type to destroy it.
AddressTable::~AddressTable() = default;

// Mind the order of the parameters: dim2 comes before dim1. Registering an index a second time
// overwrites its row. The address is stored as a bare pointer, so the variable must stay in place
// for as long as the catalogue is used to read it.
void AddressTable::Register(int index, const std::string& name, int dataType, int size, int dim2, int dim1, char layout,
                            void* address, const std::string& sourceUnit, ElementStrides strides,
                            const std::string& unitClass, const std::string& description) {
  // Checked before anything changes, so a refused index leaves the count and the current variable
  // as they were.
  if (index < 1) throw rtl::ERangeError("AddressTable.Register memory index " + std::to_string(index));
  if (count_ < index) count_ = index;
  // Grows in steps of kGrowBy; an index far beyond the slots still finds room.
  while (static_cast<int>(rows_.size()) <= count_ + kHeadroom) rows_.resize(rows_.size() + kGrowBy);
  current_ = index;
  TVariableDescriptor& row = rows_[index];
  row.index = index;
  row.name = Lower(name);
  row.sourceUnit = Lower(sourceUnit);
  row.unitClass = unitClass;
  row.description = description;
  row.address = address;
  row.layout = layout;
  row.dim1 = dim1;
  row.dim2 = dim2;
  row.size = size;
  row.dataType = dataType;
  row.strides = strides;
}

// A linear search from index 1, so the lowest index wins among equal rows. Register stores names
// in lower case and the arguments are lowered here, which makes the match ignore case.
const TVariableDescriptor* AddressTable::Lookup(const std::string& name, const std::string& sourceUnit) const {
  const std::string n = Lower(name);
  const std::string u = Lower(sourceUnit);
  for (int i = 1; i <= count_; ++i)
    if (rows_[i].name == n && rows_[i].sourceUnit == u) return &rows_[i];
  return nullptr;
}

const TVariableDescriptor* AddressTable::LookupByName(const std::string& name) const {
  const std::string n = Lower(name);
  for (int i = 1; i <= count_; ++i)
    if (rows_[i].name == n) return &rows_[i];
  return nullptr;
}

const TVariableDescriptor* AddressTable::Variable(int index) const {
  return IsValidIndex(index) ? &rows_[index] : nullptr;
}

const TVariableDescriptor* AddressTable::CurrentVariable() const { return Variable(current_); }

// The notice appears for each row of the same name passed before the match; one that lies behind
// the match isn't reported. If the unit isn't found at all, the rows of that name in other units
// have still been announced.
bool AddressTable::FindVariable(const std::string& name, const std::string& sourceUnit) {
  const std::string n = Lower(name);
  const std::string u = Lower(sourceUnit);
  for (int i = 1; i <= count_; ++i) {
    const TVariableDescriptor& row = rows_[i];
    if (row.name != n) continue;
    if (row.sourceUnit == u) {
      current_ = i;
      return true;
    }
    dialogs::ShowMessage("AddressTable.FindVariable duplicate variables " + row.sourceUnit + "." + n +
                         " has same name as " + u + "." + n +
                         " This in NOT an error but recommend renaming one variable to avoid possible "
                         "confusion");
  }
  // A failed search leaves no variable current, unlike select, which keeps the old one. Callers
  // must test the result before they use the current variable.
  current_ = -1;
  return false;
}

bool AddressTable::FindVariableByName(const std::string& name) {
  const TVariableDescriptor* v = LookupByName(name);
  current_ = v ? v->index : -1;
  return v != nullptr;
}

void AddressTable::select(int index) {
  if (IsValidIndex(index))
    current_ = index;
  else
    dialogs::ShowMessage("addresstbl.select memoryindex invalid at " + std::to_string(index) +
                         "count=" + std::to_string(count_));
}

bool AddressTable::selected() const {
  if (IsValidIndex(current_)) return true;
  dialogs::ShowMessage("selected : error no var is current or out of range");
  return false;
}

std::string AddressTable::Name() const { return Current() ? Current()->name : std::string(); }
std::string AddressTable::SourceUnit() const { return Current() ? Current()->sourceUnit : std::string(); }
std::string AddressTable::UnitClassName() const { return Current() ? Current()->unitClass : std::string(); }
std::string AddressTable::Description() const { return Current() ? Current()->description : std::string(); }
int AddressTable::DataType() const { return Current() ? Current()->dataType : 0; }
std::string AddressTable::DataTypeText() const { return Current() ? DataTypeText(Current()->dataType) : std::string(); }
int AddressTable::Dim1() const { return Current() ? Current()->dim1 : 0; }
int AddressTable::Dim2() const { return Current() ? Current()->dim2 : 0; }
char AddressTable::Layout() const { return Current() ? Current()->layout : '\0'; }
int AddressTable::Size() const { return Current() ? Current()->size : 0; }

void AddressTable::SetSize(int size) {
  // Does nothing, and says nothing, when no variable is current.
  if (IsValidIndex(current_)) rows_[current_].size = size;
}

bool AddressTable::CheckIndices(int index1, int index2, std::string& message) const {
  if (!selected()) return false;
  return rows_[current_].CheckIndices(index1, index2, message);
}

bool AddressTable::CheckRequestIndices(int index1, int index2) const {
  std::string message;
  if (CheckIndices(index1, index2, message)) return true;
  // With no current variable, selected has already shown its message from within CheckIndices, so
  // this returns without a second one and without touching rows_[-1].
  if (!IsValidIndex(current_)) return false;
  const TVariableDescriptor& row = rows_[current_];
  const char* structype = row.layout == '1'   ? " structype=1 dim array"
                          : row.layout == '2' ? " structype=2 dim array"
                                              : " structype=Scalar";
  dialogs::ShowMessage("AddressTbl.CheckRequestIndices: Range error " + row.sourceUnit + ":" + row.name + " " +
                       structype + " " + message + "\r\n" +
                       " Please correct in Report Setup, User Variables List. (table:Columns.db)");
  return false;
}

// Indexes are checked here and again in ElementAddress. Null can mean no current variable, a
// failed index or an unknown type, and the text of the failed check is dropped;
// CheckRequestIndices is the call that shows it.
void* AddressTable::Address(int index1, int index2) const {
  std::string message;
  if (!CheckIndices(index1, index2, message)) return nullptr;
  return rows_[current_].ElementAddress(index1, index2);
}

// The readers cast without any check, so the caller picks the one that matches the variable's data
// type and tests the result of Address for null first.
double AddressTable::ReadReal(const void* address) { return *static_cast<const double*>(address); }
int32_t AddressTable::ReadInteger(const void* address) { return *static_cast<const int32_t*>(address); }
std::string AddressTable::ReadText(const void* address) { return *static_cast<const std::string*>(address); }
bool AddressTable::ReadBoolean(const void* address) { return *static_cast<const bool*>(address); }
uint8_t AddressTable::ReadByte(const void* address) { return *static_cast<const uint8_t*>(address); }
char AddressTable::ReadChar(const void* address) { return *static_cast<const char*>(address); }
int16_t AddressTable::ReadSmallInt(const void* address) { return *static_cast<const int16_t*>(address); }

// These are the sizes by type code for the catalogue, not for address arithmetic: text counts as 4
// here, while ElementAddress steps by the real size of std::string.
int AddressTable::getmemsize(int dataType) {
  switch (dataType) {
    case mvReal: return 8;
    case mvInteger: return 4;
    case mvText: return 4;
    case mvBoolean: return 1;
    case mvByte: return 1;
    case mvChar: return 1;
    case mvSmallInt: return 2;
    default: dialogs::ShowMessage("addresstable.getmemsize unknown datatype at " + std::to_string(dataType)); return 1;
  }
}

std::string AddressTable::DataTypeText(int dataType) {
  switch (dataType) {
    case mvReal: return "Real";
    case mvInteger: return "Integer";
    case mvText: return "AnsiString";
    case mvBoolean: return "Boolean";
    case mvByte: return "Byte";
    case mvChar: return "Char";
    case mvSmallInt: return "SmallInt";
    default: return {};
  }
}

void AddressTable::OpenModVars() {
  modvars_ = std::make_unique<db::Table>(kModVarsAlias, kModVarsTable);
  modvars_->Open();
  // Set only after Open has returned, so a throwing Open doesn't leave the table marked as open.
  modvarsOpen_ = true;
}

void AddressTable::CloseModVars() {
  modvars_.reset();
  modvarsOpen_ = false;
}

// Needs OpenModVars first. False covers a missing stamp row, a differing stamp and a read error;
// only the error shows a message. stampOnDisk is filled before the comparison, so on a mismatch
// the caller can show the user what the table holds.
bool AddressTable::StampMatches(const std::string& stamp, std::string& stampOnDisk) {
  stampOnDisk.clear();
  try {
    if (!modvars_->Locate("NAME", {std::string(kStampName)}, db::loCaseInsensitive)) return false;
    stampOnDisk = modvars_->FieldByName("SourceUnit").AsString();
    return stampOnDisk == stamp.substr(0, kStampWidth);
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("Error reading scan stamp record from modvar.db " + e.Message() +
                         "Procedure AddressTable.OpenModVars");
    return false;
  }
}

// Needs the table open. The order matters: rows are first marked invalid, then those in the
// catalogue are made valid again, so a variable that has left the catalogue stays in the table
// with Valid "No" and index -1. The stamp comes last, so an exception that escapes the earlier
// steps leaves the old stamp in place.
void AddressTable::UpdateModVars(const std::string& stamp) {
  db::BatchScope batch(kModVarsAlias);
  InvalidateModVars();
  WriteModVars();
  RestampModvar(stamp);
}

void AddressTable::InvalidateModVars() {
  db::Table& t = *modvars_;
  // This pass includes the stamp row, which therefore also ends up invalid with index -1 and isn't
  // taken for a variable.
  for (t.First(); !t.Eof(); t.Next()) {
    t.Edit();
    t.FieldByName("Valid").SetAsString("No");
    t.FieldByName("MemoryIndex").SetAsInteger(-1);
    t.Post();
  }
}

void AddressTable::WriteModVars() {
  db::Table& t = *modvars_;
  for (int i = 1; i <= count_; ++i) {
    const TVariableDescriptor& row = rows_[i];
    // The try is inside the loop, so a row that fails is reported and the remaining variables are
    // still written.
    try {
      // Both columns are needed for the search, since the same name may occur in several units.
      const bool found = t.Locate("SOURCEUNIT;NAME", {row.sourceUnit, row.name}, db::loCaseInsensitive);
      if (found)
        t.Edit();
      else
        t.Append();
      // A text variable's length is set in setup; a new row starts at 20.
      if (row.dataType != mvText)
        t.FieldByName("FIELDSIZE").SetAsInteger(row.size);
      else if (!found)
        t.FieldByName("FIELDSIZE").SetAsInteger(kNewTextFieldSize);
      t.FieldByName("SOURCEUNIT").SetAsString(row.sourceUnit);
      t.FieldByName("NAME").SetAsString(row.name);
      // A layout of 0 is written as empty text; a string built from it would hold one NUL
      // character.
      t.FieldByName("DIMENSIONS").SetAsString(row.layout ? std::string(1, row.layout) : std::string());
      t.FieldByName("DIM1").SetAsInteger(row.dim1);
      t.FieldByName("DIM2").SetAsInteger(row.dim2);
      t.FieldByName("DATATYPE").SetAsString(DataTypeText(row.dataType));
      t.FieldByName("Valid").SetAsString("Yes");
      t.FieldByName("MemoryIndex").SetAsInteger(i);
      t.Post();
    } catch (const rtl::Exception&) {
      // The error may come from Locate, before any edit has begun, so the state is checked first.
      // Cancelling drops the half-filled record before the loop moves to the next variable.
      if (t.State() == db::dsEdit || t.State() == db::dsInsert) t.Cancel();
      dialogs::ShowMessage("UNIT AddressTbl methodWriteToModVarsTableAfter error  write to MODVAR.DB with variable " +
                           row.sourceUnit + "." + row.name);
    }
  }
}

void AddressTable::RestampModvar(const std::string& stamp) {
  db::Table& t = *modvars_;
  try {
    if (!t.Locate("NAME", {std::string(kStampName)}, db::loCaseInsensitive)) {
      t.Append();
      t.FieldByName("NAME").SetAsString(kStampName);
      t.FieldByName("Valid").SetAsString("No");
      t.FieldByName("MemoryIndex").SetAsInteger(-1);
      t.Post();
    }
    // The row is searched for again even after it was just appended, so a new and an existing
    // stamp row go through the same edit, and a row that didn't arrive is noticed.
    if (t.Locate("NAME", {std::string(kStampName)}, db::loCaseInsensitive)) {
      t.Edit();
      t.FieldByName("SOURCEUNIT").SetAsString(stamp);
      t.Post();
    } else {
      dialogs::ShowMessage("AddressTable.RestampModvar couldnt find 0scanstamp record in modvar.db ");
    }
  } catch (const rtl::Exception& e) {
    if (t.State() == db::dsEdit || t.State() == db::dsInsert) t.Cancel();
    dialogs::ShowMessage("Error writing scan stamp to modvar.db " + e.Message() +
                         " : Procedure : AddressTbl.RestampModvar");
  }
}

namespace {

// A variable's key in modvars.db as a search without case finds it (the engine folds A to Z only).
std::string CaselessKey(const std::string& sourceUnit, const std::string& name) {
  // The NUL between the parts keeps different pairs apart: without it, unit "ab" with name "c"
  // would give the same key as unit "a" with name "bc".
  std::string key = sourceUnit + '\0' + name;
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return key;
}

struct TModVarSizes {
  int64_t memoryIndex;
  int64_t fieldSize;
};

// The memory index and field size by key of the rows of the names given (in any letter case; only
// text variables need their sizes, a few dozen of the table's rows), read in one statement; the first
// row of a key in the table's order, as a search finds it.
std::unordered_map<std::string, TModVarSizes> ReadModVarSizes(const std::string& alias, const std::string& table,
                                                              const std::vector<std::string>& names) {
  std::unordered_map<std::string, TModVarSizes> sizes;
  // With no names the statement would contain an empty "in ()" list, so the function returns
  // before building it.
  if (names.empty()) return sizes;
  db::Query q(alias);
  std::string in;
  // Builds one placeholder per name, ":n0, :n1" for two names; the names are bound to them below
  // and never become part of the SQL text.
  for (size_t i = 0; i < names.size(); ++i) in += (i ? ", :n" : ":n") + std::to_string(i);
  q.SQL.Add("select SourceUnit, Name, MemoryIndex, FieldSize from \"" + table + "\" where Name collate nocase in (" +
            in + ") order by SourceUnit, Name");
  for (size_t i = 0; i < names.size(); ++i) q.ParamByName("n" + std::to_string(i)).SetAsString(names[i]);
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    // A row lacking its unit or name can't form a key and is passed over.
    if (q.Fields[0].IsNull() || q.Fields[1].IsNull()) continue;
    // try_emplace leaves an existing entry alone, so the first row of a key is the one kept. The
    // statement selects by name only, so rows of other units come along and are told apart by the
    // key.
    sizes.try_emplace(CaselessKey(q.Fields[0].AsString(), q.Fields[1].AsString()),
                      TModVarSizes{q.Fields[2].AsInteger(), q.Fields[3].AsInteger()});
  }
  return sizes;
}

}  // namespace

// Run this after the variables are registered, since it only visits rows already in the catalogue.
// It replaces the size of each text variable found in the table and leaves other types alone.
void AddressTable::readstringlengthsfrommodvartable() {
  const int saved = current_;
  std::vector<std::string> textNames;
  for (int i = 1; i <= count_; ++i)
    if (rows_[i].dataType == mvText) textNames.push_back(rows_[i].name);
  const auto sizes = ReadModVarSizes(kModVarsAlias, kModVarsTable, textNames);
  for (int i = 1; i <= count_; ++i) {
    TVariableDescriptor& row = rows_[i];
    if (row.dataType != mvText) continue;
    const auto found = sizes.find(CaselessKey(row.sourceUnit, row.name));
    if (found == sizes.end()) {
      dialogs::MessageDlg("AddressTbl.IncludeFileToMemoryTable Variable " + row.sourceUnit + ":" + row.name +
                              " cannot be found in modvar.db " +
                              ModVarsAdvice("It is also possible that you are running the model with an "
                                            "incompatible setup files in the "),
                          dialogs::mtWarning, dialogs::mbOK);
      // Without a table row the variable keeps the size it was registered with.
      continue;
    }
    const int64_t memoryIndex = found->second.memoryIndex;
    // A differing index only brings a warning. The row was matched by unit and name, so its length
    // is still taken over below.
    if (memoryIndex != i)
      dialogs::MessageDlg("AddressTbl.readstringlengthsfrommodvartable Variable " + row.sourceUnit + ":" + row.name +
                              "Index from prepar " + std::to_string(i) +
                              " differs from modvar field memoryindex =" + std::to_string(memoryIndex) +
                              ModVarsAdvice("It is also possible that you are running the model with "
                                            "incompatible setup files in the "),
                          dialogs::mtWarning, dialogs::mbOK);
    row.size = static_cast<int>(found->second.fieldSize);
  }
  current_ = saved;
}

// Needs the table open, because Yes leads straight to UpdateModVars. True means that the rewrite
// was carried out, not that every row succeeded, as errors on single rows are shown there and not
// returned.
bool AddressTable::ConfirmUpdateModVars(const std::string& stamp, const std::string& stampOnDisk) {
  const std::string crlf = "\r\n";
  const std::string question =
      "Update Porvex Model Variables Setup Table" + crlf +
      "When you receive an updated version of the Porvex Model, the variable list on disk needs updating "
      "so that the correct variables are listed in setup." +
      crlf + " The model variables table on disk, " + db::AliasPath(kModVarsAlias) + "/modvar.db" + ", is dated " +
      stampOnDisk + crlf + " vs the version expected by the model, sidra1, is dated " + stamp + "." + crlf +
      " Proceed ?";
  const auto answer = dialogs::MessageDlg(question, dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo);
  // Any answer other than Yes, such as a closed dialog, leaves the table unchanged.
  if (answer != dialogs::mrYes) return false;
  dialogs::ShowMessage("If you have Porvex Setup open, please close this program before proceeding");
  UpdateModVars(stamp);
  return true;
}

}  // namespace sidra
