#include "model/outputs/report_tables.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "model/outputs/address_table.h"
#include "model/outputs/request_list.h"
#include "model/outputs/table_utilities.h"
#include "model/outputs/triggers.h"
#include "model/outputs/write_batch.h"
#include "platform/db/appender.h"
#include "platform/db/errors.h"
#include "platform/db/inuse.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

// A variable's name of up to 20 characters and two element indexes.
constexpr std::size_t kMaxFieldName = 31;
constexpr int kMaxDecimals = 13;
constexpr const char* kPrimaryFields = "simnum;rrnday;recnum";
constexpr const char* kLiveWeightIndex = "byliveweight";

const db::FieldDef kPredefined[] = {
    {"simnum", db::FieldType::Long, 0, false},
    {"rrnday", db::FieldType::Long, 0, false},
    {"recnum", db::FieldType::AutoInc, 0, false},
};
constexpr int kPredefinedCount = 3;

bool NameIn(const std::string& name, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return rtl::SameText(name, n); });
}

bool HasField(const db::FieldDefs& defs, const std::string& name) {
  return std::any_of(defs.begin(), defs.end(), [&](const db::FieldDef& d) { return rtl::SameText(d.name, name); });
}

// The breeder tables whose rows the front end reads by live weight within a parity.
bool IsBreederLiveWeightTable(const TRequestList& list) {
  const std::string& t = list.reporttype;
  return (IsSowReport(t) || IsPigletReport(t)) && t != "Dayofmating" &&
         NameIn(list.tablename, {"br", "bm", "bmxprc", "bmxprm", "bzero"});
}

// The grower dietary-requirement tables, read by live weight.
bool IsGrowerLiveWeightTable(const TRequestList& list) {
  const std::string& t = list.reporttype;
  return !IsSowReport(t) && !IsPigletReport(t) && NameIn(list.tablename, {"g6", "g7", "gl", "g14", "g15"});
}

// The secondary index of a standard table created in full, when its fields allow one.
void AddLiveWeightIndex(const TRequestList& list, const db::FieldDefs& defs, db::IndexDefs& indexes) {
  if (list.nonstandard) return;
  if (IsBreederLiveWeightTable(list)) {
    if (HasField(defs, "parity") && HasField(defs, "lwt_1"))
      indexes.push_back(db::Secondary(kLiveWeightIndex, "simnum;parity;lwt_1;rrnday"));
    else if (HasField(defs, "parity") && HasField(defs, "lwt_2"))
      indexes.push_back(db::Secondary(kLiveWeightIndex, "simnum;parity;lwt_2;rrnday"));
    else
      dialogs::ShowMessage("sidra1 preparebase table " + list.tablename + " omitting lwt index : ok ? ");
  } else if (IsGrowerLiveWeightTable(list)) {
    if (HasField(defs, "lwt_1"))
      indexes.push_back(db::Secondary(kLiveWeightIndex, "simnum;lwt_1;rrnday"));
    else
      dialogs::ShowMessage("sidra1 preparebase : Dietary requirements report, table " + list.tablename +
                           ", requires the field lwt_1 not requested, please go to setup, select this report and "
                           "ensure that lwt_1 is chosen as a field");
  }
}

// Whether an item's field can join the definitions; says why not. The "more than once" texts of a
// full creation and of a restructure differ, as the users know them.
bool CanAddItemField(const TRequestList& list, const db::FieldDefs& defs, const std::string& fieldName, int position,
                     bool fullCreation) {
  if (!IsReportIdentifier(fieldName, kMaxFieldName)) {
    dialogs::ShowMessage("Basic error trap :  field  " + fieldName + " is not a valid field name in " + list.tablename +
                         " : ignoring ");
    return false;
  }
  if (!HasField(defs, fieldName)) return true;
  if (fullCreation)
    dialogs::ShowMessage("Basic error trap :  Field # " + std::to_string(position) + " " + fieldName +
                         " requested more than once or already in table " + list.tablename + " : ignoring ");
  else
    dialogs::ShowMessage("Basic error trap :  field  " + fieldName + " requested more than once or already in " +
                         list.tablename + " : ignoring ");
  return false;
}

bool SameFieldKind(const db::FieldDef& have, const db::FieldDef& need) {
  if (have.type != need.type) return false;
  return have.type != db::FieldType::Alpha || have.size == need.size;
}

std::string TableFileName(const TRequestList& list) { return list.tablename + ".db"; }

// Action 2: the table defined anew; its rows, if any, are lost.
void CreateInFull(const TRequestList& list, const std::string& alias, bool replace) {
  db::FieldDefs defs(std::begin(kPredefined), std::end(kPredefined));
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const std::string f = list.items[i].FieldName();
    if (CanAddItemField(list, defs, f, int(i), true)) defs.push_back(ReportFieldDef(list.items[i]));
  }
  db::IndexDefs indexes{db::Primary(kPrimaryFields)};
  AddLiveWeightIndex(list, defs, indexes);
  db::CreateTable(alias, TableFileName(list), defs, indexes, replace);
}

// Action 1: the rows are kept; the fields after the last match are dropped, then the remaining items'
// fields added one at a time. The first that cannot be added ends the additions.
void RestructureInPart(const TRequestList& list, TAddDelFieldFM* form, const std::string& alias,
                       const TStructureMatch& match) {
  if (form == nullptr) throw rtl::Exception("No field add/drop form to restructure " + TableFileName(list));
  const std::string name = TableFileName(list);
  form->setqueryalias(alias);
  if (!match.extrafields.empty()) form->DeleteFields(name, match.extrafields);
  db::FieldDefs defs = db::ReadFieldDefs(alias, name);
  for (std::size_t i = std::size_t(match.matched - 2); i < list.items.size(); ++i) {
    const std::string f = list.items[i].FieldName();
    if (!CanAddItemField(list, defs, f, int(i), false)) continue;
    const db::FieldDef def = ReportFieldDef(list.items[i]);
    if (!form->AddBDEField(name, def.name, def.size, int(def.type))) break;
    defs.push_back(def);
  }
}

}  // namespace

bool IsReportIdentifier(const std::string& name, std::size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

db::FieldDef ReportFieldDef(const TRequestItem& item) {
  const std::string name = item.FieldName();
  switch (item.datatype) {
    case mvReal: return {name, db::FieldType::Number, 0, false};
    case mvInteger: return {name, db::FieldType::Long, 0, false};
    case mvText: return {name, db::FieldType::Alpha, item.size, false};
    case mvBoolean: return {name, db::FieldType::Logical, 0, false};
    case mvByte: return {name, db::FieldType::Bytes, 1, false};
    case mvChar: return {name, db::FieldType::Alpha, 1, false};
    case mvSmallInt: return {name, db::FieldType::Short, 0, false};
    default:
      dialogs::ShowMessage("prepar DataType unrecognized at " + std::to_string(item.datatype));
      return {name, db::FieldType::Number, 0, false};
  }
}

bool checkexclusive(const std::string& alias, const std::string& tableName) {
  if (!db::TableExists(alias, tableName)) {
    dialogs::ShowMessage("dbtools.checkexclusive table does not exist alias" + alias + " table name=" + tableName);
    return false;
  }
  try {
    return db::CanUseExclusively(alias, tableName);
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("dbtools.checkexclusive  : error table.create when checking table=" + tableName + " " +
                         e.Message());
    return false;
  }
}

namespace {

TStructureMatch StructureMatch(const TRequestList& list, const db::FieldDefs& defs) {
  TStructureMatch m;
  bool predefined = int(defs.size()) >= kPredefinedCount;
  for (int i = 0; predefined && i < kPredefinedCount; ++i)
    predefined = rtl::SameText(defs[std::size_t(i)].name, kPredefined[i].name);
  if (!predefined) {
    m.action = 2;
    m.matched = 0;
  } else {
    m.matched = 2;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      const std::size_t pos = i + kPredefinedCount;
      if (pos >= defs.size()) break;
      const db::FieldDef need = ReportFieldDef(list.items[i]);
      if (!rtl::SameText(defs[pos].name, need.name) || !SameFieldKind(defs[pos], need)) break;
      ++m.matched;
    }
    const int all = int(list.items.size()) + 2;
    if (m.matched > 2 && m.matched < all) m.action = 1;
    if (m.matched <= 2) m.action = 2;
  }
  for (std::size_t p = std::size_t(m.matched) + 1; p < defs.size(); ++p) m.extrafields.push_back(defs[p].name);
  return m;
}

}  // namespace

TStructureMatch fstructurematches(const TRequestList& list, const std::string& alias) {
  db::FieldDefs defs;
  try {
    defs = db::ReadFieldDefs(alias, TableFileName(list));
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("preparbase.fstructurematches : error opening table " + TableFileName(list) + " " +
                         e.Message());
    return {};
  }
  return StructureMatch(list, defs);
}

std::unique_ptr<db::UsesAhead> TakeServingTablesAhead(const std::vector<const TRequestList*>& lists,
                                                      const std::string& alias) {
  std::vector<const TRequestList*> own;
  std::vector<std::string> names;
  for (const TRequestList* list : lists) {
    // A table two lists name may be restructured for one of them: its mark waits for its own open.
    const auto same = [&](const TRequestList* other) { return rtl::SameText(other->tablename, list->tablename); };
    if (!IsReportIdentifier(list->tablename) || std::count_if(lists.begin(), lists.end(), same) > 1) continue;
    own.push_back(list);
    names.push_back(TableFileName(*list));
  }
  const auto serving = [&](size_t i) {
    try {
      return db::TableExists(alias, names[i]) &&
             StructureMatch(*own[i], db::ReadFieldDefs(alias, names[i])).action == 0;
    } catch (const rtl::Exception&) {
      return false;  // its own set-up meets the error and says so
    }
  };
  return std::make_unique<db::UsesAhead>(alias, names, serving);
}

bool CreateTable(TRequestList& list, TAddDelFieldFM* form, TfrmPleaseWait* wait, const std::string& alias) {
  const std::string name = TableFileName(list);
  if (!IsReportIdentifier(list.tablename)) {
    dialogs::ShowMessage("CreateTable : the report table name " + list.tablename +
                         " is not a valid table name (letters, digits and _ only, at most 20), please correct it "
                         "in Porvex Setup");
    return false;
  }
  TStructureMatch match;
  int step = 2;
  try {
    if (list.table) dialogs::ShowMessage("PREPARBASE.CreateTable top : TABLE NOT NIL TO START" + list.tablename);
    list.table.reset();
    list.itemfields.clear();
    list.sowparity.clear();
    // A table that serves the list as it is needs no lock. Anything else is decided again and done
    // under the folder's write lock, so that runs starting together never replace each other's table.
    if (!db::TableExists(alias, name) || fstructurematches(list, alias).action != 0) {
      const std::string noExclusiveAccess =
          " CreateTable : Need to restructure table and cant obtain exclusive access, please close any windows "
          "which access the table " +
          name + " and try again";
      std::unique_ptr<db::BatchScope> writeLock;
      try {
        writeLock = BeginLongBatch(alias);
      } catch (const rtl::EDatabaseError& e) {
        if (e.ErrorCode() != db::errTableBusy) throw;
        dialogs::ShowMessage(noExclusiveAccess);
        return false;
      }
      const bool exists = db::TableExists(alias, name);
      // An existing table is changed only while no program has it open.
      std::unique_ptr<db::ExclusiveUse> use;
      if (exists) {
        match = fstructurematches(list, alias);
        if (match.action == 1 || match.action == 2) {
          use = std::make_unique<db::ExclusiveUse>(alias, name);
          if (!use->Held()) {
            dialogs::ShowMessage(noExclusiveAccess);
            return false;
          }
          if (wait)
            wait->Display("Restructuring Porvex report table " + name +
                          " due to changes in the fields requested in Porvex Setup...");
        }
      } else {
        match.action = 2;
        if (wait) wait->Display("Creating new Porvex report table " + name + " due to changes in Porvex Setup...");
      }
      step = 1;
      if (match.action == 2) CreateInFull(list, alias, exists);
      if (match.action == 1) RestructureInPart(list, form, alias, match);
      writeLock->Commit();
    }
    step = 1;
    if (!db::TableExists(alias, name)) dialogs::ShowMessage("cant open " + name + " : doesnt exist ");
    // The run only appends: the table's insert is prepared, no row of it is read.
    list.table = std::make_unique<db::TableAppender>(alias, name);
    list.alias = alias;
  } catch (const rtl::Exception& e) {
    dialogs::MessageDlg(
        "CreateTable " + std::to_string(step) + " :Error creating table " + name + " Error : " + e.Message(),
        dialogs::mtError, dialogs::mbOK);
    return false;
  }
  return true;
}

namespace {

// Where simnum, rrnday and each item go in the table's rows.
void ResolveFields(TRequestList& list) {
  db::TableAppender& t = *list.table;
  list.keyfields[0] = t.FieldIndex("SIMNUM");
  list.keyfields[1] = t.FieldIndex("RRNDAY");
  const bool factorTable = rtl::LowerCase(list.tablename) == "factor";
  list.itemfields.clear();
  list.sowparity.clear();
  for (const TRequestItem& item : list.items) {
    const int f = t.FieldIndex(item.FieldName());
    list.itemfields.push_back(f);
    list.sowparity.push_back(factorTable && item.datatype != mvReal && rtl::SameText(t.Def(f).name, "parity"));
  }
}

}  // namespace

void outputtotable(TRequestList& list, int16_t runday, char allp6p, int32_t simnum, int32_t pigtypeindex,
                   const Arr<double, 2>& lwt, const Arr<int32_t, 2>& aged) {
  db::TableAppender* t = list.table.get();
  try {
    if (t == nullptr) throw rtl::Exception("Table " + list.tablename + " is not open");
    if (list.itemfields.size() != list.items.size()) ResolveFields(list);
    t->SetInteger(list.keyfields[0], simnum);
    t->SetInteger(list.keyfields[1], runday);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      const TRequestItem& item = list.items[i];
      const int f = list.itemfields[i];
      const db::Variant v = item.value();
      if (item.datatype == mvReal) {
        // A real goes in as the text of its value with the column's decimals reads back: worked out on
        // the number for a number field.
        if (const double* d = std::get_if<double>(&v)) {
          const int decimals = std::clamp(int(item.decimals), 0, kMaxDecimals);
          if (t->Def(f).type == db::FieldType::Number)
            t->SetValue(f, rtl::RoundToDecimals(*d * item.factor, decimals));
          else
            t->SetValue(f, rtl::FormatFloat("0." + std::string(std::size_t(decimals), '0'), *d * item.factor));
        }
        continue;
      }
      if (item.datatype == mvByte && !db::VarIsNull(v))
        t->SetValue(f, std::string(1, char(std::get<int64_t>(v))));  // the byte itself
      else
        t->SetValue(f, v);
      if (list.sowparity[i] && allp6p == 'S') t->SetInteger(f, 6);
    }
    t->Append();
    if (pigtypeindex != 1 && pigtypeindex != 2)
      throw rtl::ERangeError("pigtypeindex " + std::to_string(pigtypeindex) + " outside 1..2");
    list.lastbasisvalue = list.basis == "days" ? double(aged[pigtypeindex]) : lwt[pigtypeindex];
    list.lastoutputday = runday;
  } catch (const std::exception& e) {
    // A row left half made would be written with the next one.
    if (t != nullptr) t->Clear();
    // A row the folder cannot take (its lock, its disk) is the whole day's failure, not this row's.
    if (IsStorageFailure(e)) throw;
    dialogs::ShowMessage(std::string("PreparBase.outputtotable : Error : ") + e.what());
  }
}

}  // namespace sidra
