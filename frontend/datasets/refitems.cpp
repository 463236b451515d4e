/*
 * Copies, deletes, reassigns, exports and imports items held as a list row plus detail rows, with
 * the table and field names taken from the descriptors in RefItemInfo. Copying and deleting act on
 * the current row of the data module's cursors, so the caller must have positioned them; the other
 * operations open their own tables or queries. Each write runs inside a BatchScope and ends in
 * Commit, which an exception skips. Import checks every choice in a first pass and writes only in
 * a second, while export fills temporary tables before the output folder is touched.
 */
#include "frontend/datasets/refitems.h"

#include <cmath>
#include <filesystem>

#include "frontend/datasets/transfer.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/rules_cascade.h"
#include "frontend/shell/data/utils.h"
#include "platform/db/aliases.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace datasets {

namespace {

const char* const kData = "pxwdata";
namespace fs = std::filesystem;

// A table whose rows point at a list item, and the field holding the item's number.
// ReferringDataSets and ReassignDataSets also rely on each such table having a DSNum field.
struct Referrer {
  const char* table;
  const char* field;
};

// Both the search for data sets in use and their reassignment loop over this list, so a table
// added here is covered by both. Climates have two entries, which gives two subqueries in the
// search and two updates per data set.
std::vector<Referrer> Referrers(TRefItem item) {
  switch (item) {
    case TRefItem::Buyer: return {{"alternativebuyers.db", "BuyerNum"}};
    case TRefItem::Climate: return {{"bclimate.db", "CLIMRECNUM"}, {"gclimate.db", "CLIMRECNUM"}};
    case TRefItem::Genotype: return {{"pig.DB", "GenotypeNum"}};
  }
  return {};
}

// Every field of the destination that the source has, but the destination's auto-increment.
void CopyFields(db::Dataset& source, db::Dataset& destination) {
  for (const auto& f : destination.Fields) {
    // An auto-increment number is left for the destination table to assign, whereas a key that is
    // a plain integer there is copied like any other field. Callers that need another number or
    // code must set it after this call.
    if (f->DataType() == db::FieldType::AutoInc || f->Calculated() || f->Lookup()) continue;
    if (db::Field* s = source.FindField(f->FieldName()); s && !s->Calculated() && !s->Lookup()) f->SetValue(s->Value());
  }
}

// Lets genotype factor rows match on the initial alone: "male" and "M" both give "M", and an empty
// value matches only another empty one.
std::string FirstLetter(const std::string& s) { return s.empty() ? std::string() : rtl::UpperCase(s.substr(0, 1)); }

// Whether the detail row's values of the match fields equal those of the other row.
bool SameDetail(TRefItem item, const db::Dataset& a, const db::Dataset& b) {
  for (const std::string& f : RefItemInfo(item).detailMatch) {
    if (item == TRefItem::Genotype) {
      if (FirstLetter(a.FieldByName(f).AsString()) != FirstLetter(b.FieldByName(f).AsString())) return false;
    } else if (!(a.FieldByName(f).Value() == b.FieldByName(f).Value())) {
      return false;
    }
  }
  return true;
}

// Null, NaN and infinity all fail, and both bounds are inclusive. Callers for which null is
// acceptable test for it first.
bool FiniteIn(const db::Field& f, double lo, double hi) {
  const double v = f.AsFloat();
  return !f.IsNull() && std::isfinite(v) && v >= lo && v <= hi;
}

// The rules a climate record or a buyer's row must keep to be imported.
bool MasterValid(TRefItem item, const db::Dataset& master) {
  // A code of blanks only is refused for all three kinds of item, before the buyer's own check.
  if (rtl::Trim(master.FieldByName(RefItemInfo(item).codeField).AsString()).empty()) return false;
  if (item == TRefItem::Buyer) return FiniteIn(master.FieldByName("FATCLASSES"), 1, 12);
  return true;
}

// Only climate rows are checked. Date and hour must be present because they are the match fields
// of a climate's detail rows; temperature, wind and humidity may be null, but a value given must
// be finite, wind not negative and humidity within 0 to 100.
bool DetailValid(TRefItem item, const db::Dataset& detail) {
  if (item != TRefItem::Climate) return true;
  if (detail.FieldByName("Date").IsNull() || !FiniteIn(detail.FieldByName("Hour"), 0, 23)) return false;
  const db::Field& temperature = detail.FieldByName("Temperature");
  if (!temperature.IsNull() && !std::isfinite(temperature.AsFloat())) return false;
  const db::Field& wind = detail.FieldByName("Wind");
  const db::Field& humidity = detail.FieldByName("Humidity");
  return (wind.IsNull() || FiniteIn(wind, 0, 1e9)) && (humidity.IsNull() || FiniteIn(humidity, 0, 100));
}

// The detail rows of one item: its number leads each detail table's primary key.
void RangeOfItem(db::Table& detail, int64_t number) { detail.SetRange({db::Variant(number)}, {db::Variant(number)}); }

// The user's detail row of the item that matches the source's row.
bool FindDetail(TRefItem item, db::Table& detail, int64_t number, const db::Dataset& source) {
  // Genotype rows are compared by initial, which an exact key search cannot do, so the item's rows
  // are scanned. A true result leaves the cursor on the matching row, ready for Edit.
  if (item == TRefItem::Genotype) {
    RangeOfItem(detail, number);
    for (detail.First(); !detail.Eof(); detail.Next())
      if (SameDetail(item, detail, source)) return true;
    return false;
  }
  // A range left by an earlier call would confine the search, so it is lifted first. The key is
  // the item's number followed by the match fields in descriptor order, for a climate number,
  // Date, Hour, and that order must agree with the table's key.
  detail.CancelRange();
  std::vector<db::Variant> key{db::Variant(number)};
  for (const std::string& f : RefItemInfo(item).detailMatch) key.push_back(source.FieldByName(f).Value());
  return detail.FindKey(key);
}

}  // namespace

const TRefItemInfo& RefItemInfo(TRefItem item) {
  // Indexed by the enum's value, so the rows must stay in the order of TRefItem: Buyer 0, Climate
  // 1, Genotype 2.
  static const TRefItemInfo infos[] = {
      {TRefItem::Buyer, "buyer", "buyer.DB", "buyerschedule.db", "BuyerNum", "BUYCODE", 30, {"WEIGHTLIM"}},
      {TRefItem::Climate, "climate", "climlist.db", "climaterec.db", "ClimateRecNum", "ClimName", 10, {"Date", "Hour"}},
      {TRefItem::Genotype, "genotype", "genotype.db", "genotypefactors.db", "GenotypeNum", "Code", 15, {"Sex"}},
  };
  return infos[int(item)];
}

db::Table& RefListTable(shell::TPORVEXDMFM& dm, TRefItem item) {
  switch (item) {
    case TRefItem::Buyer: return dm.BuyersTbl;
    case TRefItem::Climate: return dm.ClimateListTbl;
    case TRefItem::Genotype: break;
  }
  return dm.GenotypeTblCodeIdx;
}

db::Table& RefDetailTable(shell::TPORVEXDMFM& dm, TRefItem item) {
  switch (item) {
    case TRefItem::Buyer: return dm.BuyersChedTbl;
    case TRefItem::Climate: return dm.ClimateRecTbl;
    case TRefItem::Genotype: break;
  }
  return dm.GenotypeFactorsTbl2;
}

bool RefCodeTaken(shell::TPORVEXDMFM&, TRefItem item, const std::string& code) {
  const TRefItemInfo& info = RefItemInfo(item);
  // A separate cursor does the search, so the row that is current in the data module does not
  // move.
  db::Table list(kData, info.listTable);
  list.Open();
  return list.Locate(info.codeField, {db::Variant(code)}, item == TRefItem::Genotype ? db::loCaseInsensitive : 0u);
}

bool CopyRefItem(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, TRefItem item, const std::string& code) {
  if (RefCodeTaken(dm, item, code)) return false;
  db::Table& list = RefListTable(dm, item);
  db::Table& detail = RefDetailTable(dm, item);
  list.CheckBrowseMode();
  // Every detail row goes with the copy, whatever the screen shows of them.
  const bool filtered = detail.Filtered();
  // With the filter left on, the copy would take only the detail rows that pass it. Both ways out
  // below put the earlier setting back.
  detail.SetFiltered(false);
  try {
    db::BatchScope batch(kData);
    shell::DuplicateMasterWithDetails(list, detail, memory.MTableLevel1, db::Variant(code), RefItemInfo(item).codeField,
                                      memory.MTableLevel2);
    batch.Commit();
  } catch (...) {
    // The batch has already gone out of scope here, uncommitted. A list row still being inserted
    // or edited is dropped so that the shared cursor returns to browsing before the error goes on
    // to the caller.
    if (list.State() != db::dsBrowse) list.Cancel();
    detail.SetFiltered(filtered);
    throw;
  }
  detail.SetFiltered(filtered);
  return true;
}

std::vector<TReferringDataSet> ReferringDataSets(TRefItem item, int64_t itemNum) {
  db::Query q(kData);
  q.SQL.Add("SELECT d.DSNum, c.ClientCode, d.DATASET, d.Description");
  q.SQL.Add("FROM \"dataset.db\" d, \":feeddata:client.db\" c");
  // The bracket opened here keeps the client join in force for every OR branch. For a climate the
  // text becomes: join AND (DSNum in bclimate OR DSNum in gclimate). Using IN rather than a join
  // lists a data set once, even when several of its rows name the item.
  std::string where = "WHERE d.CltNum = c.CltNum AND (";
  bool first = true;
  for (const Referrer& r : Referrers(item)) {
    where += std::string(first ? "" : " OR ") + "d.DSNum IN (SELECT DSNum FROM \"" + r.table + "\" WHERE " + r.field +
             " = :num)";
    first = false;
  }
  q.SQL.Add(where + ")");
  q.SQL.Add(item == TRefItem::Climate ? "ORDER BY c.ClientCode, d.Description" : "ORDER BY c.ClientCode");
  // One assignment serves every subquery, since they all use the same parameter name.
  q.ParamByName("num").SetAsInteger(itemNum);
  q.Open();
  std::vector<TReferringDataSet> out;
  for (q.First(); !q.Eof(); q.Next())
    out.push_back({q.Fields[0].AsInteger(), q.Fields[1].AsString(), q.Fields[2].AsString(), q.Fields[3].AsString()});
  return out;
}

void ReassignDataSets(TRefItem item, const std::vector<int64_t>& dsnums, int64_t toNum) {
  db::BatchScope batch(kData);
  for (int64_t ds : dsnums)
    for (const Referrer& r : Referrers(item)) {
      db::Query q(kData);
      // The condition is the data set alone, not the item it named before, so all of its rows in
      // the table take the new number.
      q.SQL.Add(std::string("UPDATE \"") + r.table + "\" SET " + r.field + " = :to WHERE DSNum = :ds");
      q.ParamByName("to").SetAsInteger(toNum);
      q.ParamByName("ds").SetAsInteger(ds);
      q.ExecSQL();
    }
  batch.Commit();
}

bool DeleteRefItem(shell::TPORVEXDMFM& dm, TRefItem item) {
  db::Table& list = RefListTable(dm, item);
  // Read before the delete, while the cursor still stands on the item.
  const int64_t number = list.FieldByName(RefItemInfo(item).keyField).AsInteger();
  try {
    db::BatchScope batch(kData);
    // Buyers' schedules and climates' records go by the data module's delete rules.
    if (item == TRefItem::Genotype) shell::rules::DeleteWhere("genotypefactors", "GenotypeNum", number);
    // This comes after the factor rows are deleted but inside the same batch, so an EAbort raised
    // here skips the Commit for both and is reported as false. Other exceptions pass through to
    // the caller.
    shell::DeleteCurrentRecord(list);
    batch.Commit();
  } catch (const rtl::EAbort&) {
    return false;
  }
  return true;
}

bool IsAliasFolder(const std::string& folder) {
  std::error_code ec;
  const fs::path want = fs::weakly_canonical(folder, ec);
  for (const db::AliasInfo& a : db::Aliases()) {
    // Aliases without a path, and those whose name starts with TEMPDB in any case, do not count as
    // protected folders.
    if (a.path.empty() || rtl::UpperCase(a.name).rfind("TEMPDB", 0) == 0) continue;
    std::error_code ec2;
    if (fs::weakly_canonical(a.path, ec2) == want && !ec && !ec2) return true;
  }
  return false;
}

std::vector<std::string> ExportRefItems(TRefItem item, const std::vector<std::string>& codes,
                                        const std::string& folder) {
  if (IsAliasFolder(folder))
    throw rtl::Exception("You are not allowed to export into a folder of Porvex's own data: " + folder);
  const TRefItemInfo& info = RefItemInfo(item);
  std::vector<std::string> missing;
  {
    // Declared before the tables that use its alias, so it is destroyed after them, and the
    // enclosing block keeps it alive until the copy to the output folder is done.
    TTempExportFolder temp;
    db::Table list(kData, info.listTable), detail(kData, info.detailTable);
    db::Table outList(temp.alias, info.listTable), outDetail(temp.alias, info.detailTable);
    CopyTableStructure(list, outList);
    CopyTableStructure(detail, outDetail);
    list.Open();
    detail.Open();
    outList.Open();
    outDetail.Open();
    {
      db::BatchScope batch(temp.alias);
      for (const std::string& code : codes) {
        // An unknown code is noted and skipped; the remaining codes are still exported.
        if (!list.Locate(info.codeField, {db::Variant(code)})) {
          missing.push_back(code);
          continue;
        }
        RangeOfItem(detail, list.FieldByName(info.keyField).AsInteger());
        for (detail.First(); !detail.Eof(); detail.Next()) {
          outDetail.Append();
          CopyFields(detail, outDetail);
          outDetail.Post();
        }
        outList.Append();
        CopyFields(list, outList);
        outList.Post();
      }
      batch.Commit();
    }
    // Both output tables are closed before their files are copied out.
    outList.Close();
    outDetail.Close();
    fs::create_directories(folder);
    db::CopyTables(temp.alias, {info.listTable, info.detailTable}, folder);
  }
  return missing;
}

std::vector<std::string> ImportRefItems(TRefItem item, const std::string& alias,
                                        const std::vector<TImportChoice>& choices) {
  const TRefItemInfo& info = RefItemInfo(item);
  db::Table source(alias, info.listTable), sourceDetail(alias, info.detailTable);
  source.Open();
  sourceDetail.Open();
  std::vector<std::string> refused;
  for (const TImportChoice& c : choices) {
    // The && keeps the row checks from running on whatever row is current when the code is not
    // found.
    bool ok = source.Locate(info.codeField, {db::Variant(c.source)}) && MasterValid(item, source);
    if (ok) {
      RangeOfItem(sourceDetail, source.FieldByName(info.keyField).AsInteger());
      for (sourceDetail.First(); ok && !sourceDetail.Eof(); sourceDetail.Next()) ok = DetailValid(item, sourceDetail);
    }
    if (!ok || rtl::Trim(c.destination).empty()) refused.push_back(c.source);
  }
  // One refused choice stops the whole import, and the list gathered so far names every refused
  // source, not just the first.
  if (!refused.empty()) return refused;

  db::Table list(kData, info.listTable), detail(kData, info.detailTable);
  list.Open();
  detail.Open();
  db::BatchScope batch(kData);
  for (const TImportChoice& c : choices) {
    source.Locate(info.codeField, {db::Variant(c.source)});
    // Rows posted earlier in this loop are found too, so two choices with the same destination
    // merge into one item.
    const bool exists = list.Locate(info.codeField, {db::Variant(c.destination)});
    if (exists) {
      const db::Variant own = list.FieldByName(info.keyField).Value();
      list.Edit();
      CopyFields(source, list);
      // CopyFields may have brought in the source's number; the item keeps its own, because data
      // sets refer to it by that number.
      list.FieldByName(info.keyField).SetValue(own);
    } else {
      list.Append();
      CopyFields(source, list);
    }
    // Replaces the source's code that CopyFields has just copied.
    list.FieldByName(info.codeField).SetAsString(c.destination);
    list.Post();
    // Read after Post, when a newly added item has its number.
    const int64_t number = list.FieldByName(info.keyField).AsInteger();
    RangeOfItem(sourceDetail, source.FieldByName(info.keyField).AsInteger());
    for (sourceDetail.First(); !sourceDetail.Eof(); sourceDetail.Next()) {
      // A new item has no rows to match, so the search is skipped. For an existing item, rows that
      // the source does not match stay as they were.
      if (exists && FindDetail(item, detail, number, sourceDetail))
        detail.Edit();
      else
        detail.Append();
      CopyFields(sourceDetail, detail);
      // Moves the row to the user's item: if source item 4 goes into item 17, its rows arrive
      // carrying 4 and are posted under 17.
      detail.FieldByName(info.keyField).SetAsInteger(number);
      detail.Post();
    }
  }
  batch.Commit();
  return {};
}

}  // namespace datasets
