#include "model/outputs/output_setup.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/tools/tools.h"
#include "model/core/modelvar.h"
#include "model/outputs/address_table.h"
#include "model/outputs/minimodvar_dm.h"
#include "model/outputs/output_context.h"
#include "model/outputs/registrations.h"
#include "model/outputs/report_tables.h"
#include "model/outputs/request_list.h"
#include "model/outputs/scan_stamp.h"
#include "model/outputs/write_batch.h"
#include "platform/db/inuse.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

const std::string kCrLf = "\r\n";
constexpr int kMaxLookupErrors = 10;

const std::string kGenerateAdvice =
    "You can continue this run but please go to Porvex Setup and click \"Generate Updated List for Model \" which "
    "should correct this error";

// A column whose variable cannot be found: counted, told once per run; too many end the program.
void UnresolvedLookup(TModelVar& mv, const std::string& message) {
  TOutputContext& ctx = OutputContext(mv);
  ++ctx.lookuperrors;
  if (!ctx.lookupwarned) {
    dialogs::ShowMessage(message +
                         "Please go to Porvex Setup and click \"Generate Updated List for Model \" which "
                         "should correct this" +
                         kCrLf);
    ctx.lookupwarned = true;
  }
  if (ctx.lookuperrors > kMaxLookupErrors) throw EHaltProgram();
}

// Whether the catalogue's row at memoryIndex is the column's variable; a stale index is repaired by
// looking the variable up by name (memoryIndex then names the row found).
bool VerifyLookup(TModelVar& mv, const TRequestList& list, int& memoryIndex, const std::string& name,
                  const std::string& sourceUnit) {
  TOutputContext& ctx = OutputContext(mv);
  AddressTable& cat = *ctx.Catalogue;
  if (cat.Name() == name && cat.SourceUnit() == sourceUnit) return true;
  bool result = false;
  if (cat.SourceUnit() != sourceUnit) {
    const std::string message = "Model Variable Lookup System Error : Table " + list.tablename + kCrLf +
                                "For Variable Name " + name + " Index=" + std::to_string(memoryIndex) + kCrLf +
                                " Unit Name Mismatch : Model lists the Source Unit for this variable as " +
                                cat.SourceUnit() + kCrLf + " where setup currently lists the source unit as " +
                                sourceUnit + kCrLf;
    if (cat.FindVariableByName(name)) {
      if (!ctx.lookupwarned) {
        dialogs::ShowMessage(message + "The model still found the variable at index " +
                             std::to_string(cat.CurrentIndex()) + kCrLf + kGenerateAdvice + kCrLf);
        ctx.lookupwarned = true;
      }
      memoryIndex = cat.CurrentIndex();
      result = cat.Name() == name && cat.SourceUnit() == sourceUnit;
    } else {
      UnresolvedLookup(mv, message);
    }
  }
  if (cat.Name() == name) return result;

  const std::string message = "Model Variable Lookup System Error : Table " + list.tablename + " " +
                              "For Index position =" + std::to_string(memoryIndex) + kCrLf +
                              " Variable Name Mismatch : At this index, model lists the variable name as " +
                              cat.Name() + kCrLf + " where setup currently lists the name at this index position as  " +
                              name + kCrLf;
  if (!cat.FindVariable(name, sourceUnit)) {
    UnresolvedLookup(mv, message);
    return false;
  }
  if (cat.Name() != name) dialogs::ShowMessage("que ?getname=" + cat.Name() + " <> iname=" + name);
  if (!ctx.lookupwarned) {
    dialogs::ShowMessage(message + "The model still found the variable " + name + " at index " +
                         std::to_string(cat.CurrentIndex()) + kCrLf + kGenerateAdvice + kCrLf);
    ctx.lookupwarned = true;
  }
  memoryIndex = cat.CurrentIndex();
  return cat.Name() == name && cat.SourceUnit() == sourceUnit;
}

int IntOf(const db::Dataset& t, const char* field) { return int(t.FieldByName(field).AsInteger()); }
std::string TextOf(const db::Dataset& t, const char* field) { return t.FieldByName(field).AsString(); }

// A row of the columns' table, as the request lists need it.
struct ColumnRow {
  int decimals = 0;
  double amountInStandard = 0;
  std::string name, sourceUnit, displayLabel, kind;  // a standard table's
  int memoryIndex = 0, index1 = 0, index2 = 0;
  std::string nsName, nsSourceUnit, nsDisplayLabel, nsKind;  // a non-standard table's
  int nsMemoryIndex = 0, nsIndex1 = 0, nsIndex2 = 0;
};

// Every output table's columns in the columns' index order (nulls first on both backends: a server's
// order is put that way where the statement is translated), by table number: read in one statement,
// where following the output table with the linked columns read them once for each table.
std::unordered_map<int64_t, std::vector<ColumnRow>> ReadAllColumns(const db::Table& cols) {
  db::Query q(cols.DatabaseName);
  q.SQL.Add("select OutputTableNum, CDecimalPlaces, CAmountInStandardUnits, CName, CSourceUnit, CDisplayLabel,");
  q.SQL.Add("CStandardArrayorIndivid, CMemoryIndex, CIndex1, CIndex2, CNSName, CNSSourceUnit, CNSDisplayLabel,");
  q.SQL.Add("ArrayorIndividual, CNSMemoryIndex, NSIndex1, NSIndex2 from \"" + cols.TableName + "\"");
  q.SQL.Add("where OutputTableNum is not null order by OutputTableNum, ColumnNum, ColID, rowid");
  q.Open();
  std::unordered_map<int64_t, std::vector<ColumnRow>> all;
  for (q.First(); !q.Eof(); q.Next()) {
    ColumnRow c;
    c.decimals = IntOf(q, "CDecimalPlaces");
    c.amountInStandard = q.FieldByName("CAmountInStandardUnits").AsFloat();
    c.name = TextOf(q, "CName");
    c.sourceUnit = TextOf(q, "CSourceUnit");
    c.displayLabel = TextOf(q, "CDisplayLabel");
    c.kind = TextOf(q, "CStandardArrayorIndivid");
    c.memoryIndex = IntOf(q, "CMemoryIndex");
    c.index1 = IntOf(q, "CIndex1");
    c.index2 = IntOf(q, "CIndex2");
    c.nsName = TextOf(q, "CNSName");
    c.nsSourceUnit = TextOf(q, "CNSSourceUnit");
    c.nsDisplayLabel = TextOf(q, "CNSDisplayLabel");
    c.nsKind = TextOf(q, "ArrayorIndividual");
    c.nsMemoryIndex = IntOf(q, "CNSMemoryIndex");
    c.nsIndex1 = IntOf(q, "NSIndex1");
    c.nsIndex2 = IntOf(q, "NSIndex2");
    all[q.FieldByName("OutputTableNum").AsInteger()].push_back(std::move(c));
  }
  return all;
}

// The columns of the current output table into its list.
void ReadColumns(TModelVar& mv, TRequestList& list, const db::Table& out, const std::vector<ColumnRow>& cols) {
  // CAmountInStandardUnits when the table outputs user units, else 1.
  const bool userUnits = rtl::SameText(out.FieldByName("UnitsofOutput").AsString(), "User");
  for (const ColumnRow& c : cols) {
    const double factor = userUnits ? c.amountInStandard : 1.0;
    if (list.nonstandard) {
      if (c.nsMemoryIndex < 0) {
        dialogs::ShowMessage("Prepar for table " + list.tablename +
                             " Variable selected is not a valid model variable ignoring " + c.nsName);
        return;
      }
      if (c.nsKind == "Individual")
        AddIndividualRequest(mv, list, c.nsMemoryIndex, c.nsName, c.nsSourceUnit, c.nsIndex1, c.nsIndex2,
                             c.nsDisplayLabel, c.decimals, factor);
      else
        AddArrayRequest(mv, list, c.nsName, c.nsSourceUnit, c.nsDisplayLabel, c.decimals, factor, list.arraylimit);
    } else {
      if (c.memoryIndex < 0) {
        dialogs::ShowMessage("Prepar for table " + list.tablename +
                             " Variable selected is not a valid model variable ignoring " + c.name);
        return;
      }
      if (c.kind != "Individual" && !tools::allblank(c.kind)) {
        if (list.arraylimit < 1) dialogs::ShowMessage("prepar array limit < 1  at " + std::to_string(list.arraylimit));
        AddArrayRequest(mv, list, c.name, c.sourceUnit, c.displayLabel, c.decimals, factor, list.arraylimit);
      } else {
        AddIndividualRequest(mv, list, c.memoryIndex, c.name, c.sourceUnit, c.index1, c.index2, c.displayLabel,
                             c.decimals, factor);
      }
    }
  }
}

}  // namespace

void AddIndividualRequest(TModelVar& mv, TRequestList& list, int memoryIndex, const std::string& name,
                          const std::string& sourceUnit, int index1, int index2, const std::string& displayLabel,
                          int decimals, double factor) {
  if (tools::allblank(name) || tools::allblank(sourceUnit)) {
    dialogs::ShowMessage("Model Variable Lookup System Error : Table " + list.tablename + kCrLf +
                         "It appears that you have added variables to this report " + kCrLf +
                         "without clicking \"Generate Updated List for Model\". " + kCrLf +
                         "Run can continue but please go to Porvex setup and click \"Generate Updated List for "
                         "Model\".");
    return;
  }
  if (memoryIndex < 0) {
    dialogs::ShowMessage("preparbase memoryindex is <0 invalid; not adding request");
    return;
  }
  AddressTable& cat = *OutputContext(mv).Catalogue;
  // An index beyond the catalogue becomes the list's item count, and the
  // look-up below then repairs it by name.
  if (!cat.IsValidIndex(memoryIndex)) memoryIndex = int(list.items.size());
  cat.select(memoryIndex);
  if (!VerifyLookup(mv, list, memoryIndex, name, sourceUnit)) return;
  if (!cat.CheckRequestIndices(index1, index2)) return;
  const TVariableDescriptor& v = *cat.CurrentVariable();
  void* address = v.ElementAddress(index1, index2);
  if (address == nullptr) {
    dialogs::ShowMessage("not assigned");
    return;
  }
  TRequestItem item;
  item.name = v.name;
  item.sourceunit = v.sourceUnit;
  item.displaylabel = displayLabel;
  item.index1 = uint8_t(index1);
  item.index2 = uint8_t(index2);
  item.decimals = uint8_t(std::clamp(decimals, 0, 255));
  item.factor = factor;
  item.address = address;
  item.datatype = int8_t(v.dataType);
  item.size = int16_t(v.size);
  list.items.push_back(std::move(item));
}

void AddArrayRequest(TModelVar& mv, TRequestList& list, const std::string& name, const std::string& sourceUnit,
                     const std::string& displayLabel, int decimals, double factor, int arrayLimit) {
  AddressTable& cat = *OutputContext(mv).Catalogue;
  if (!cat.FindVariable(name, sourceUnit) || !cat.CheckRequestIndices(1, 1)) return;
  // A copy: each element's request makes its own look-up.
  const TVariableDescriptor v = *cat.CurrentVariable();
  switch (v.layout) {
    case '1':
      for (int k = 1; k <= std::min(arrayLimit, v.dim1); ++k)
        AddIndividualRequest(mv, list, v.index, v.name, v.sourceUnit, k, 0, displayLabel + "_" + std::to_string(k),
                             decimals, factor);
      break;
    case '2': {
      int added = 0;
      for (int i = 1; i <= v.dim1; ++i)
        for (int j = 1; j <= v.dim2; ++j) {
          if (arrayLimit >= 1 && added >= arrayLimit) return;
          AddIndividualRequest(mv, list, v.index, v.name, v.sourceUnit, i, j,
                               displayLabel + "_" + std::to_string(i) + "_" + std::to_string(j), decimals, factor);
          ++added;
        }
      break;
    }
    default: AddIndividualRequest(mv, list, v.index, v.name, v.sourceUnit, 0, 0, displayLabel, decimals, factor); break;
  }
}

void defineap(TModelVar& mv) {
  TOutputContext& ctx = OutputContext(mv);
  ctx.lookuperrors = 0;
  ctx.lookupwarned = false;
  std::unique_ptr<TMiniModvarDMFM> own;
  TMiniModvarDMFM* dm = ctx.MiniModvarDMFM;
  if (dm == nullptr) {
    own = std::make_unique<TMiniModvarDMFM>();
    dm = own.get();
  }
  db::Table& out = dm->OutputTableTbl;
  db::Table& cols = dm->ColumnsTblnoL;
  if (!out.Active()) {
    dialogs::ShowMessage("outputtbl not active ? odd opening ");
    out.Open();
  }
  if (!cols.Active()) cols.Open();
  try {
    out.First();
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage("prepar.defineap : error selecting first record in outputtable !");
  }
  const auto columns = ReadAllColumns(cols);
  const std::vector<ColumnRow> none;
  while (!out.Eof()) {
    if (out.FieldByName("Enabled").AsBoolean()) {
      auto list = std::make_shared<TPXRequestList>();
      list->tablename = TextOf(out, "OutputTableName");
      list->reporttype = TextOf(out, "ReportType");
      list->frequency = int16_t(IntOf(out, "Frequency"));
      list->basis = TextOf(out, "Basis");
      list->arraylimit = IntOf(out, "ArrayLimit");
      list->fires = false;
      list->lastbasisvalue = 0;
      list->nonstandard = TextOf(out, "StandardorNonStandard") != "Standard";
      ctx.RequestLists.push_back(list);
      const db::Field& num = out.FieldByName("OutputTableNum");
      const auto found = num.IsNull() ? columns.end() : columns.find(num.AsInteger());
      ReadColumns(mv, *list, out, found == columns.end() ? none : found->second);
    }
    try {
      out.Next();
    } catch (const rtl::Exception&) {
      dialogs::ShowMessage("prepar error selecting next record in outputtable !");
      break;
    }
  }
}

void SetupOutputFiles(TModelVar& mv, const std::string& alias) {
  TOutputContext& ctx = OutputContext(mv);
  bool ok = false;
  try {
    SetModelScanStamp(AddressTable::kScanStamp);
    ok = BuildModelVarCatalogue(mv, GetModelScanStamp());
    if (ok) {
      ctx.RequestLists.clear();
      defineap(mv);
      std::vector<const TRequestList*> lists;
      for (const auto& list : ctx.RequestLists) lists.push_back(list.get());
      const auto ahead = TakeServingTablesAhead(lists, alias);
      for (const auto& list : ctx.RequestLists)
        if (!CreateTable(*list, ctx.AddDelFieldFM, ctx.frmPleaseWait, alias)) {
          ok = false;
          break;
        }
    }
  } catch (const EHaltProgram&) {
    throw;
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage(e.Message());
    ok = false;
  }
  if (!ok) {
    dialogs::ShowMessage("aborting run : did not successfully setup output files");
    throw EHaltProgram();
  }
}

bool RequestListsRead(TModelVar& mv, const void* first, std::size_t size) {
  const auto* begin = static_cast<const char*>(first);
  std::less<const char*> before;
  for (const auto& list : OutputContext(mv).RequestLists)
    for (const auto& item : list->items) {
      const auto* at = static_cast<const char*>(item.address);
      if (at != nullptr && !before(at, begin) && before(at, begin + size)) return true;
    }
  return false;
}

void OutputReports(TModelVar& mv) {
  std::vector<TRequestList*> firing;
  for (const auto& list : OutputContext(mv).RequestLists)
    if (list->fires) firing.push_back(list.get());
  if (firing.empty()) return;
  std::string alias;
  std::vector<std::string> tables;
  for (const TRequestList* list : firing) {
    if (alias.empty()) alias = list->alias;
    tables.push_back(list->tablename);
  }
  // The tables a failure names: the one being written, else all of the day's.
  auto failure = [&](const std::vector<std::string>& names, const std::exception& e) {
    std::string text = names.size() == 1 ? "report table " : "report tables ";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i > 0 ? ", " : "") + names[i];
    return EOutputWriteError("OutputReports : the rows of " + text + " (run day " + std::to_string(mv.rrnday) +
                             ") could not be written: " + e.what());
  };
  // The day's rows are stored together or not at all; a day that cannot be stored ends the run.
  std::unique_ptr<db::BatchScope> batch;
  try {
    if (!alias.empty()) batch = BeginLongBatch(alias);
  } catch (const std::exception& e) {
    throw failure(tables, e);
  }
  const TRequestList* writing = nullptr;
  try {
    for (TRequestList* list : firing) {
      writing = list;
      mv.reportreason = list->reason;
      outputtotable(*list, mv.rrnday, mv.allp6p, mv.simnum, mv.pigtypeindex, mv.lwt, mv.aged);
    }
    writing = nullptr;
    if (batch) batch->Commit();
  } catch (const std::exception& e) {
    if (batch) batch->Rollback();
    throw failure(writing != nullptr ? std::vector<std::string>{writing->tablename} : tables, e);
  }
}

namespace {

EOutputWriteError DayWriteError(int day, const std::exception& e) {
  return EOutputWriteError("The rows of run day " + std::to_string(day) + " could not be written: " + e.what());
}

void CommitDays(TModelVar& mv, const std::function<void()>* last = nullptr) {
  TOutputContext& ctx = OutputContext(mv);
  auto days = std::move(ctx.DaysBatch);
  const std::vector<int> batchDays = std::move(ctx.BatchDays);
  ctx.BatchDays.clear();
  if (!days) {
    if (last) (*last)();
    return;
  }
  // A failure of the end itself is passed on as it is; the days were stored without it.
  std::exception_ptr raised;
  const std::function<void()> end = [&] {
    try {
      (*last)();
    } catch (...) {
      raised = std::current_exception();
      throw;
    }
  };
  try {
    if (last)
      days->CommitWith(end);
    else
      days->Commit();
  } catch (const std::exception& e) {
    if (raised && std::current_exception() == raised) throw;
    // The days before the first not stored are kept.
    const size_t stored = days->PartsStored();
    throw DayWriteError(stored < batchDays.size() ? batchDays[stored] : mv.rrnday, e);
  }
}

}  // namespace

TDayOutputs::TDayOutputs(TModelVar& mv) : mv_(mv) {
  TOutputContext& ctx = OutputContext(mv);
  if (ctx.ReportDMFM == nullptr) return;
  try {
    // The batch of days takes the folder's write lock only to write them, so that runs started
    // together do not take turns through each other's days; a message or another row posted among
    // the days has them written first, after the same wait.
    if (!ctx.DaysBatch)
      ctx.DaysBatch = std::make_unique<db::BatchScope>("pxwreports", db::WriteLock::WhenWritten, kLongWriteWaitMs);
    batch_ = BeginLongBatch("pxwreports");
  } catch (const std::exception& e) {
    throw DayWriteError(mv.rrnday, e);
  }
}

TDayOutputs::~TDayOutputs() {
  if (!batch_) return;
  try {
    batch_->Rollback();
  } catch (const std::exception&) {
    // Leaving by an exception already: that one is reported.
  }
}

void TDayOutputs::Commit() {
  if (!batch_) return;
  auto batch = std::move(batch_);
  try {
    batch->Commit();
  } catch (const std::exception& e) {
    throw DayWriteError(mv_.rrnday, e);
  }
  TOutputContext& ctx = OutputContext(mv_);
  ctx.BatchDays.push_back(mv_.rrnday);
  if (int(ctx.BatchDays.size()) >= kDaysABatch) CommitDays(mv_);
}

TRunDays::~TRunDays() {
  if (!OutputContext(mv_).DaysBatch) return;
  try {
    CommitDays(mv_);
  } catch (const std::exception&) {
    // Leaving by an exception already: that one is reported.
  }
}

void TRunDays::Commit() { CommitDays(mv_); }

void TRunDays::CommitWith(const std::function<void()>& last) { CommitDays(mv_, &last); }

void DonePrepares(TModelVar& mv) {
  TOutputContext& ctx = OutputContext(mv);
  ctx.RequestLists.clear();
  if (ctx.Catalogue) {
    ctx.Catalogue->CloseModVars();
    ctx.Catalogue.reset();
  }
}

}  // namespace sidra
