/*
 * Copies a client's data sets into a folder of tables and brings such a folder back into the
 * user's tables. Export fills a temporary alias item by item, data sets first and then the buyers,
 * genotypes, climates, diseases and treatments they name, and copies the tables to the target
 * folder only at the end. Import runs one Importer over all the choices inside a batch on each of
 * the two databases. Numbers differ between folder and user, so reference items are matched by
 * code and every link is rewritten to the user's number. The data set row must be posted first,
 * because its DSNum keys all the rows that follow.
 */
#include "frontend/datasets/exchfolder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "frontend/datasets/exchlimits.h"
#include "frontend/datasets/exchrows.h"
#include "frontend/datasets/refitems.h"
#include "frontend/datasets/transfer.h"
#include "frontend/shell/data/reccopy.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace datasets {

using exch::AppendCopy;
using exch::Number;
using exch::RowsWhere;
using exch::StrictAssign;

namespace {

const char* const kData = "pxwdata";
// The disease and treatment lists live here, apart from the other tables, which is why an import
// needs a second batch.
const char* const kSystem = "pxwsystem";

// The per-data-set tables in the order the export appends them.
const char* const kDataSetTables[] = {"Pig.db",      "GFeed.db",     "Alternativebuyers.db", "GClimate.db",
                                      "GHouse.db",   "SowReprod.db", "DiseaseHistory.db",    "BFeed.db",
                                      "BClimate.db", "BHouse.db",    "PHouseClimate.db"};

// Where the user's table of a folder table lives.
std::pair<std::string, std::string> UserTable(const std::string& folderTable) {
  // Upper-casing makes the match independent of how the caller spells the table. A name that
  // matches none of the three cases is passed on unchanged under the main data alias.
  const std::string name = rtl::UpperCase(folderTable);
  if (name == "CLIENT.DB") return {"feeddata", "client"};
  if (name == "DISEASE.DB") return {kSystem, "disease"};
  if (name == "TREATMENT.DB") return {kSystem, "treatment"};
  return {kData, folderTable};
}

// The user's rows a list names: each item's number and code, once by code.
struct Named {
  int64_t number;
  std::string code;
};

// The two vectors run in step: found[i] is the trimmed name whose number is dataSets[i].
struct Usage {
  std::vector<int64_t> dataSets;  // DSNum of the data sets, in the order named
  std::vector<std::string> found;
};

// Looks each trimmed name up among the client's own data sets. An unknown name is skipped without
// an error, so the result can be shorter than the input, and a name given twice is returned twice.
Usage DataSetNumbers(int64_t cltnum, const std::vector<std::string>& names) {
  Usage u;
  for (const std::string& n : names) {
    db::Query q(kData);
    q.SQL.Add("SELECT DSNum FROM dataset WHERE CltNum = :c AND DATASET = :n");
    q.ParamByName("c").SetAsInteger(cltnum);
    q.ParamByName("n").SetAsString(rtl::Trim(n));
    q.Open();
    if (q.Eof()) continue;
    u.dataSets.push_back(q.Fields[0].AsInteger());
    u.found.push_back(rtl::Trim(n));
  }
  return u;
}

// The items the data sets name: numbers looked up in the list, each code once, in first-named order.
std::vector<Named> Items(TExchangeList list, const std::vector<int64_t>& dataSets, bool breederClimates) {
  // One place where a data set names an item: the table keyed by DSNum and the field holding the
  // item's number.
  struct Ref {
    const char *table, *field;
    bool filesOnly;  // only data sets that read climate files
  };
  std::vector<Ref> refs;
  const char *listTable = "", *numberField = "", *codeField = "";
  switch (list) {
    case TExchangeList::Climate:
      refs = {{"gclimate", "CLIMRECNUM", true}};
      // Breeder climates carry no filesOnly mark, so they count even for a data set whose
      // SIMCLIMAT is not T.
      if (breederClimates) refs.push_back({"bclimate", "CLIMRECNUM", false});
      listTable = "climlist", numberField = "ClimateRecNum", codeField = "ClimName";
      break;
    case TExchangeList::Buyer:
      refs = {{"alternativebuyers", "BuyerNum", false}};
      listTable = "buyer", numberField = "BuyerNum", codeField = "BUYCODE";
      break;
    case TExchangeList::Genotype:
      // A pig row names two genotypes, so the same table is walked once for each field.
      refs = {{"pig", "GenotypeNum", false}, {"pig", "CHGenotypeNum", false}};
      listTable = "genotype", numberField = "GenotypeNum", codeField = "Code";
      break;
  }
  std::vector<Named> out;
  // Codes are compared exactly as stored, case and spaces included. If two data sets both name
  // buyer 7 with code ABC, the first adds {7, ABC} and the second adds nothing.
  std::set<std::string> seen;
  for (int64_t ds : dataSets) {
    bool files = true;
    {
      db::Query q(kData);
      q.SQL.Add("SELECT SIMCLIMAT FROM dataset WHERE DSNum = :d");
      q.ParamByName("d").SetAsInteger(ds);
      q.Open();
      // A data set row that can't be found counts as not reading climate files, so its grower
      // climates are passed over.
      files = !q.Eof() && rtl::UpperCase(rtl::Trim(q.Fields[0].AsString())) == "T";
    }
    for (const Ref& r : refs) {
      if (r.filesOnly && !files) continue;
      auto rows = RowsWhere(kData, r.table, "DSNum", db::Variant(ds));
      for (rows->First(); !rows->Eof(); rows->Next()) {
        const int64_t n = Number(*rows, r.field);
        auto item = RowsWhere(kData, listTable, numberField, db::Variant(n));
        // A number with no row in the list is passed over here, as is an item with a blank code
        // below, so callers get only items that can be named.
        if (item->Eof()) continue;
        const std::string code = item->FieldByName(codeField).AsString();
        if (rtl::Trim(code).empty() || !seen.insert(code).second) continue;
        out.push_back({n, code});
      }
    }
  }
  return out;
}

}  // namespace

// This list decides both which tables an export creates and which it copies out, so a table
// written during export must appear here or the lookup by name throws. The static local is built
// once, and the returned reference stays valid.
const std::vector<std::string>& ExchangeFolderTables() {
  static const std::vector<std::string> tables{"Client.db",
                                               "DataSet.db",
                                               "Pig.db",
                                               "GFeed.db",
                                               "Alternativebuyers.db",
                                               "BClimate.db",
                                               "BFeed.db",
                                               "BHouse.db",
                                               "GClimate.db",
                                               "GHouse.db",
                                               "PHouseClimate.db",
                                               "SowReprod.db",
                                               "DiseaseHistory.db",
                                               "Disease.db",
                                               "Treatment.db",
                                               "Buyer.db",
                                               "BuyerSchedule.db",
                                               "ClimateRec.db",
                                               "Climlist.db",
                                               "Genotype.db",
                                               "Genotypefactors.db"};
  return tables;
}

// Compared with the export list, only the disease and treatment tables are missing. A folder
// without them is accepted, and Item then gives their numbers as 0.
const std::vector<std::string>& ExchangeRequiredTables() {
  static const std::vector<std::string> tables{"alternativebuyers.db",
                                               "bclimate.db",
                                               "bfeed.db",
                                               "bhouse.db",
                                               "buyer.db",
                                               "buyerschedule.db",
                                               "client.db",
                                               "climaterec.db",
                                               "climlist.db",
                                               "dataset.db",
                                               "diseasehistory.db",
                                               "gclimate.db",
                                               "genotype.db",
                                               "genotypefactors.db",
                                               "gfeed.db",
                                               "ghouse.db",
                                               "PHouseClimate.db",
                                               "pig.db",
                                               "sowreprod.db"};
  return tables;
}

// Returns the codes in alphabetical order rather than first-named order. Breeder climates are left
// out, unlike in the export, and names the client doesn't have contribute nothing.
std::vector<std::string> DataSetsUse(TExchangeList list, int64_t cltnum, const std::vector<std::string>& dataSets) {
  std::vector<std::string> out;
  for (const Named& n : Items(list, DataSetNumbers(cltnum, dataSets).dataSets, false)) out.push_back(n.code);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> ExportDataSets(const std::string& clientCode, const std::vector<std::string>& dataSets,
                                        const std::string& folder) {
  // Tested before anything is created, so a refused folder leaves no trace.
  if (IsAliasFolder(folder))
    throw rtl::Exception("You are not allowed to export into a folder of Porvex's own data: " + folder);
  std::vector<std::string> notWritten;
  // Rows are collected here rather than in the target, so a failure that ends the export early
  // leaves the target folder untouched.
  TTempExportFolder temp;
  std::map<std::string, std::unique_ptr<db::Table>> out;
  for (const std::string& name : ExchangeFolderTables()) {
    const auto [alias, table] = UserTable(name);
    db::Table source(alias, table);
    auto t = std::make_unique<db::Table>(temp.alias, name);
    // Each temporary table takes its structure from the user's own table, so the export needs no
    // column definitions of its own.
    CopyTableStructure(source, *t);
    t->Open();
    out[rtl::UpperCase(name)] = std::move(t);
  }
  // Keys are upper case, so the spelling may differ from the list, but a name outside it makes
  // at() throw std::out_of_range, which the handler for rtl::Exception below does not catch.
  auto to = [&](const char* name) -> db::Table& { return *out.at(rtl::UpperCase(name)); };
  // One item written whole or not at all; a failure names it and the export goes on.
  auto item = [&](const std::string& what, const std::function<void()>& write) {
    try {
      // The scope lies inside the try block, so on an exception it is destroyed uncommitted before
      // the handler runs.
      db::BatchScope batch(temp.alias);
      write();
      batch.Commit();
    } catch (const rtl::Exception&) {
      // A failed write can leave a table in the middle of an append. Cancelling returns it to
      // browse state, so that the next item starts with no half-filled row.
      for (auto& [name, t] : out)
        if (t->State() != db::dsBrowse) t->Cancel();
      notWritten.push_back(what);
    }
  };

  // The client row is written outside item(), so an unknown client or a failed copy ends the whole
  // export instead of being listed as not written.
  auto client = RowsWhere("feeddata", "client", "ClientCode", db::Variant(clientCode));
  if (client->Eof()) throw rtl::Exception("Client " + clientCode + " not found.");
  const int64_t cltnum = Number(*client, "CltNum");
  AppendCopy(*client, to("Client.db"));

  // Only the data sets in this list have their buyers, genotypes, climates, diseases and
  // treatments exported.
  std::vector<int64_t> written;
  for (const std::string& name : dataSets) {
    const Usage u = DataSetNumbers(cltnum, {name});
    // An unknown name is reported to the caller and the remaining data sets still go on.
    if (u.dataSets.empty()) {
      notWritten.push_back("data set " + rtl::Trim(name));
      continue;
    }
    const int64_t ds = u.dataSets.front();
    item("data set " + rtl::Trim(name), [&] {
      auto row = RowsWhere(kData, "dataset", "DSNum", db::Variant(ds));
      AppendCopy(*row, to("DataSet.db"));
      for (const char* table : kDataSetTables) {
        auto rows = RowsWhere(kData, table, "DSNum", db::Variant(ds));
        for (rows->First(); !rows->Eof(); rows->Next()) AppendCopy(*rows, to(table));
      }
      // Placed last, so a data set that fails on any of its tables never gets here and pulls in no
      // reference items.
      written.push_back(ds);
    });
  }

  // Pairs a user's list and its detail table with the folder tables they go to. The number field
  // links list to detail in both places.
  struct List {
    TExchangeList list;
    const char *word, *listTable, *detailTable, *folderList, *folderDetail, *number;
  };
  for (const List& l :
       {List{TExchangeList::Buyer, "buyer", "buyer", "buyerschedule", "Buyer.db", "BuyerSchedule.db", "BuyerNum"},
        List{TExchangeList::Genotype, "genotype", "genotype", "genotypefactors", "Genotype.db", "Genotypefactors.db",
             "GenotypeNum"},
        List{TExchangeList::Climate, "climate", "climlist", "climaterec", "Climlist.db", "ClimateRec.db",
             "ClimateRecNum"}})
    for (const Named& n : Items(l.list, written, true))
      item(std::string(l.word) + " " + n.code, [&] {
        // The list row and its detail rows share one batch, so a buyer never arrives with only
        // part of its schedule. The user's numbers are looked up again from the item, not carried
        // over from the data set rows.
        auto row = RowsWhere(kData, l.listTable, l.number, db::Variant(n.number));
        AppendCopy(*row, to(l.folderList));
        auto details = RowsWhere(kData, l.detailTable, l.number, db::Variant(n.number));
        for (details->First(); !details->Eof(); details->Next()) AppendCopy(*details, to(l.folderDetail));
      });

  // The diseases and treatments the history rows name, each once; a number the list lacks is passed over.
  for (const auto& [field, table, folderTable, word] :
       {std::tuple{"DiseaseNum", "disease", "Disease.db", "disease"},
        std::tuple{"TreatNum", "treatment", "Treatment.db", "treatment"}}) {
    // Made anew for each of the two kinds, because a disease and a treatment may have the same
    // number.
    std::set<int64_t> seen;
    for (int64_t ds : written) {
      auto rows = RowsWhere(kData, "diseasehistory", "DSNUM", db::Variant(ds));
      for (rows->First(); !rows->Eof(); rows->Next()) {
        const int64_t n = Number(*rows, field);
        // The number is recorded before the lookup, so one that is missing from the list is
        // searched for only once.
        if (!seen.insert(n).second) continue;
        auto row = RowsWhere(kSystem, table, field, db::Variant(n));
        if (row->Eof()) continue;
        // A plain local stands in for the structured binding, which a lambda can't capture before
        // C++20.
        const char* into = folderTable;
        item(std::string(word) + " " + std::to_string(n), [&] { AppendCopy(*row, to(into)); });
      }
    }
  }

  // The tables are closed before they are copied as a set.
  for (auto& [name, t] : out) t->Close();
  std::filesystem::create_directories(folder);
  // The whole list is copied, including tables that received no rows, because an import refuses a
  // folder that lacks a required table.
  db::CopyTables(temp.alias, ExchangeFolderTables(), folder);
  return notWritten;
}

namespace {

// One import: the folder's reference items matched to the user's once each, then the data sets.
class Importer {
public:
  // One Importer serves all the choices of an import, so tables opened and items matched for one
  // data set are reused by the next.
  Importer(std::string alias, int64_t cltnum) : alias_(std::move(alias)), cltnum_(cltnum) {}

  void DataSet(const TDataSetImport& c);

private:
  // Opens a user table on first use and keeps it open. The returned reference stays valid for the
  // life of the Importer, since the map owns the table through a pointer.
  db::Table& Dest(const std::string& alias, const std::string& table) {
    auto& t = dest_[alias + "/" + rtl::UpperCase(table)];
    if (!t) {
      t = std::make_unique<db::Table>(alias, table);
      t->Open();
    }
    return *t;
  }
  // Values are bound by position to :p0, :p1 and so on, so the where text must use those names in
  // the same order as the vector.
  std::unique_ptr<db::Query> Folder(const std::string& table, const std::string& where,
                                    const std::vector<db::Variant>& values, const std::string& order = "") {
    auto q = std::make_unique<db::Query>(alias_);
    q->SQL.Add("SELECT * FROM \"" + table + "\"" + (where.empty() ? "" : " WHERE " + where) +
               (order.empty() ? "" : " ORDER BY " + order));
    for (std::size_t i = 0; i < values.size(); ++i) q->ParamByName("p" + std::to_string(i)).SetValue(values[i]);
    q->Open();
    return q;
  }
  bool FolderHas(const std::string& table) {
    if (!hasTable_.count(table)) hasTable_[table] = db::TableExists(alias_, table);
    return hasTable_[table];
  }

  // A reference item: the folder's number to the user's, added with its detail rows when missing.
  int64_t Item(const char* listTable, const char* detailTable, const char* number, const char* code,
               const std::string& alias, const std::string& userList, const std::string& userDetail, int64_t n);
  int64_t Genotype(int64_t n) {
    return Item("genotype", "genotypefactors", "GenotypeNum", "Code", kData, "genotype", "genotypefactors", n);
  }
  int64_t Climate(int64_t n) {
    return Item("climlist", "climaterec", "ClimateRecNum", "ClimName", kData, "climlist", "climaterec", n);
  }
  int64_t Buyer(int64_t n) {
    return Item("buyer", "buyerschedule", "BuyerNum", "BUYCODE", kData, "buyer", "buyerschedule", n);
  }
  int64_t Disease(int64_t n) { return Item("disease", "", "DiseaseNum", "DiseaseID", kSystem, "disease", "", n); }
  int64_t Treatment(int64_t n) { return Item("treatment", "", "TreatNum", "TreatmentID", kSystem, "treatment", "", n); }

  // The folder rows of a data-set table into the user's, matched on (dsField, match) when the data
  // set exists; fill sets the links of each row before it is posted.
  void Rows(const std::string& table, const char* dsField, const std::vector<const char*>& match,
            const std::function<void(db::Dataset& from, db::Table& to)>& fill = {});
  void Pens(const char* pens, const char* climates);
  void AltBuyers();
  void DiseaseHistory();
  void CheckLimits(const std::string& name);

  std::string alias_;
  int64_t cltnum_;
  // folderDs_ is the DSNum inside the folder and selects the rows to read; ds_ is the user's DSNum
  // and is written into them. DataSet sets both anew for each choice.
  int64_t folderDs_ = 0, ds_ = 0;
  // True when the destination was already there, in which case rows are matched and edited instead
  // of only appended.
  bool existing_ = false;
  // Names the data set being imported, to head the text handed to StrictAssign.
  std::string where_;
  std::map<std::string, std::unique_ptr<db::Table>> dest_;
  // Folder number to user number, one map for each list table, kept across data sets.
  std::map<std::string, std::map<int64_t, int64_t>> items_;
  std::map<std::string, bool> hasTable_;
};

// Matches by code, since numbers mean nothing across the two sides. If the folder's genotype 4 has
// code LW and the user's LW is number 12, the result is 12 and 4 maps to 12 from then on. An item
// found this way keeps its own fields and detail rows; only a missing one is added. The result is
// 0 when the folder lacks the table or the row.
int64_t Importer::Item(const char* listTable, const char* detailTable, const char* number, const char* code,
                       const std::string& alias, const std::string& userList, const std::string& userDetail,
                       int64_t n) {
  auto& known = items_[listTable];
  if (auto it = known.find(n); it != known.end()) return it->second;
  int64_t result = 0;
  if (FolderHas(listTable)) {
    auto row = Folder(listTable, std::string(number) + " = :p0", {db::Variant(n)});
    if (!row->Eof()) {
      const std::string key = row->FieldByName(code).AsString();
      db::Table& list = Dest(alias, userList);
      if (list.Locate(code, {db::Variant(key)})) {
        result = Number(list, number);  // an existing item is used as it is
      } else {
        const std::string where = std::string(listTable) + " " + key;
        list.Append();
        StrictAssign(*row, list, where);
        list.Post();
        // Read from the posted row, so that the detail rows and the caller link to the number the
        // user's list really holds.
        result = Number(list, number);
        if (*detailTable && FolderHas(detailTable)) {
          db::Table& detail = Dest(alias, userDetail);
          auto rows = Folder(detailTable, std::string(number) + " = :p0", {db::Variant(n)});
          for (rows->First(); !rows->Eof(); rows->Next()) {
            detail.Append();
            StrictAssign(*rows, detail, where);
            // Set after StrictAssign, so the link to the user's item replaces whatever number came
            // with the folder row.
            detail.FieldByName(number).SetAsInteger(result);
            detail.Post();
          }
        }
      }
    }
  }
  // A result of 0 is remembered too, so an unresolved number is not looked up again.
  known[n] = result;
  return result;
}

// Folder rows overwrite the user's rows with the same key and the others are appended; nothing is
// deleted. If an existing data set has DietNr 1, 2 and 3 and the folder brings 1 and 2, diet 3
// stays as it was. With an empty match list the row is found by the data set number alone.
void Importer::Rows(const std::string& table, const char* dsField, const std::vector<const char*>& match,
                    const std::function<void(db::Dataset&, db::Table&)>& fill) {
  db::Table& to = Dest(kData, table);
  auto rows = Folder(table, std::string(dsField) + " = :p0", {db::Variant(folderDs_)});
  for (rows->First(); !rows->Eof(); rows->Next()) {
    std::string fields = dsField;
    std::vector<db::Variant> key{db::Variant(ds_)};
    for (const char* m : match) {
      fields += std::string(";") + m;
      key.push_back(rows->FieldByName(m).Value());
    }
    // A new data set has no rows to find, so the search is skipped and each folder row is
    // appended.
    if (existing_ && to.Locate(fields, key))
      to.Edit();
    else
      to.Append();
    StrictAssign(*rows, to, where_ + ", " + table);
    to.FieldByName(dsField).SetAsInteger(ds_);
    // key[0] holds the data set number, so the match fields start at key[1].
    for (std::size_t i = 0; i < match.size(); ++i) to.FieldByName(match[i]).SetValue(key[i + 1]);
    // Runs after the copy and before Post, so it can replace folder numbers with the user's while
    // the row is still open.
    if (fill) fill(*rows, to);
    to.Post();
  }
}

// Pens are matched on their number within the data set, because HNum differs between folder and
// user. Each pen is posted before its climate rows, which need the user's HNum.
void Importer::Pens(const char* pens, const char* climates) {
  db::Table& pen = Dest(kData, pens);
  db::Table& climate = Dest(kData, climates);
  auto rows = Folder(pens, "DSNum = :p0", {db::Variant(folderDs_)});
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const db::Variant number = rows->FieldByName("PENNNUMBER").Value();
    const bool matched = existing_ && pen.Locate("DSNum;PENNNUMBER", {db::Variant(ds_), number});
    if (matched)
      pen.Edit();
    else
      pen.Append();
    StrictAssign(*rows, pen, where_ + ", " + pens);
    pen.FieldByName("DSNum").SetAsInteger(ds_);
    pen.Post();
    const int64_t hnum = Number(pen, "HNum");
    // The folder's own HNum selects the periods, while the user's is written to them. A pen with
    // HNum 3 in the folder and 41 here has its periods read under 3 and stored under 41.
    auto periods = Folder(climates, "DSNum = :p0 AND HNum = :p1",
                          {db::Variant(folderDs_), db::Variant(Number(*rows, "HNum"))});
    for (periods->First(); !periods->Eof(); periods->Next()) {
      const db::Variant order = periods->FieldByName("CLIMATEREC").Value();
      // Only a pen that was already there can have periods to edit; for a new pen they are
      // appended without a search.
      if (matched && climate.Locate("DSNum;HNum;CLIMATEREC", {db::Variant(ds_), db::Variant(hnum), order}))
        climate.Edit();
      else
        climate.Append();
      StrictAssign(*periods, climate, where_ + ", " + climates);
      climate.FieldByName("DSNum").SetAsInteger(ds_);
      climate.FieldByName("HNum").SetAsInteger(hnum);
      climate.FieldByName("CLIMATEREC").SetValue(order);
      // The climate goes through Item, so a climate missing from the user's list is added with its
      // records at this point.
      climate.FieldByName("CLIMRECNUM").SetAsInteger(Climate(Number(*periods, "CLIMRECNUM")));
      climate.Post();
    }
  }
}

void Importer::AltBuyers() {
  db::Table& to = Dest(kData, "alternativebuyers");
  // An existing data set keeps its own buyers; one it has already is not added again.
  std::set<int64_t> held;
  if (existing_) {
    auto own = RowsWhere(kData, "alternativebuyers", "DSNum", db::Variant(ds_));
    for (own->First(); !own->Eof(); own->Next()) held.insert(Number(*own, "BuyerNum"));
  }
  // Read in AltBuyerNum order, so the buyers are appended in the folder's sequence.
  auto rows = Folder("alternativebuyers", "DSNum = :p0", {db::Variant(folderDs_)}, "AltBuyerNum");
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const int64_t buyer = Buyer(Number(*rows, "BuyerNum"));
    // Compared by the user's number, after the match by code. With buyer 5 held and folder buyers
    // that resolve to 5 and 8, only 8 is appended. The test applies to existing data sets alone;
    // for a new one each folder row is added.
    if (existing_ && held.count(buyer)) continue;
    held.insert(buyer);
    to.Append();
    StrictAssign(*rows, to, where_ + ", alternativebuyers");
    to.FieldByName("DSNum").SetAsInteger(ds_);
    to.FieldByName("BuyerNum").SetAsInteger(buyer);
    to.Post();
  }
}

// An entry with the same HistNr is replaced by deleting the old row and appending the folder's.
// Entries whose HistNr the folder doesn't have are kept.
void Importer::DiseaseHistory() {
  db::Table& to = Dest(kData, "diseasehistory");
  auto rows = Folder("diseasehistory", "DSNUM = :p0", {db::Variant(folderDs_)});
  for (rows->First(); !rows->Eof(); rows->Next()) {
    const db::Variant order = rows->FieldByName("HistNr").Value();
    if (existing_) {
      db::Query del(kData);
      del.SQL.Add("DELETE FROM diseasehistory WHERE DSNUM = :d AND HistNr = :h");
      del.ParamByName("d").SetAsInteger(ds_);
      del.ParamByName("h").SetValue(order);
      del.ExecSQL();
      // The delete went through a separate query, so the open table must be refreshed before it is
      // used again.
      to.Refresh();
    }
    to.Append();
    StrictAssign(*rows, to, where_ + ", diseasehistory");
    to.FieldByName("DSNUM").SetAsInteger(ds_);
    to.FieldByName("HistNr").SetValue(order);
    // Both links are translated to the user's numbers, and become 0 when the folder can't resolve
    // them.
    to.FieldByName("DiseaseNum").SetAsInteger(Disease(Number(*rows, "DiseaseNum")));
    to.FieldByName("TreatNum").SetAsInteger(Treatment(Number(*rows, "TreatNum")));
    to.Post();
  }
}

// Counts what the user's tables hold after the merge, so rows kept from an existing data set count
// as well. Six diets already there plus two unmatched ones from the folder give eight. Hence it
// must run after all the rows are posted.
void Importer::CheckLimits(const std::string& name) {
  auto count = [&](const char* table) {
    db::Query q(kData);
    q.SQL.Add(std::string("SELECT COUNT(*) FROM \"") + table + "\" WHERE DSNum = :d");
    q.ParamByName("d").SetAsInteger(ds_);
    q.Open();
    return int(q.Fields[0].AsInteger());
  };
  TDataSetShape s;
  s.name = name;
  s.growerPens = count("ghouse");
  s.breederPens = count("bhouse");
  s.growerClimates = count("gclimate");
  s.altBuyers = count("alternativebuyers");
  s.growerFeeds = count("gfeed");
  s.breederFeeds = count("bfeed");
  auto repro = RowsWhere(kData, "sowreprod", "DSNum", db::Variant(ds_));
  for (repro->First(); !repro->Eof(); repro->Next()) s.reproParities.push_back(Number(*repro, "PARITY"));
  const auto problems = DataSetLimitProblems(s);
  // Only the first problem is reported. The exception leaves ImportDataSets before either commit,
  // so one data set over a limit stops the whole import.
  if (!problems.empty()) throw rtl::Exception(problems.front());
}

void Importer::DataSet(const TDataSetImport& c) {
  where_ = "Data set " + c.source;
  // If several clients in the folder have a data set of this name, the one with the lowest CltNum
  // is taken.
  auto source = Folder("dataset", "DATASET = :p0", {db::Variant(c.source)}, "CltNum");
  if (source->Eof()) throw rtl::Exception("The exchange folder holds no data set " + c.source + ".");
  folderDs_ = Number(*source, "DSNum");
  db::Table& ds = Dest(kData, "dataset");
  existing_ = ds.Locate("CltNum;DATASET", {db::Variant(cltnum_), db::Variant(c.destination)});
  if (existing_)
    ds.Edit();
  else
    ds.Append();
  StrictAssign(*source, ds, where_);
  // The client and name are set after the copy, so the row belongs to the importing client under
  // the chosen destination, not to the source's.
  ds.FieldByName("CltNum").SetAsInteger(cltnum_);
  ds.FieldByName("DATASET").SetAsString(c.destination);
  ds.Post();
  // Taken once the row is posted. Every step below writes this number into its rows.
  ds_ = Number(ds, "DSNum");

  Rows("gfeed", "DSNUM", {"DietNr"});
  Rows("bfeed", "DSNUM", {"PARITY", "DietNr"});
  // Both genotype links are resolved through Item, which adds a genotype the user doesn't have
  // yet.
  Rows("pig", "DSNum", {}, [this](db::Dataset& from, db::Table& to) {
    to.FieldByName("GenotypeNum").SetAsInteger(Genotype(Number(from, "GenotypeNum")));
    to.FieldByName("CHGenotypeNum").SetAsInteger(Genotype(Number(from, "CHGenotypeNum")));
  });
  Rows("sowreprod", "DSNum", {"PARITY"});
  Pens("bhouse", "bclimate");
  Pens("ghouse", "gclimate");
  AltBuyers();
  DiseaseHistory();
  CheckLimits(c.destination);
}

}  // namespace

// Checks the folder and the destinations before opening any batch, so these errors come before a
// single row is written.
void ImportDataSets(const std::string& alias, int64_t cltnum, const std::vector<TDataSetImport>& choices) {
  for (const std::string& t : ExchangeRequiredTables())
    if (!db::TableExists(alias, t)) throw rtl::Exception("The exchange folder lacks the table " + t + ".");
  // Names are trimmed and upper-cased before comparison, so " Herd1" and "HERD1" count as the same
  // destination and are refused.
  std::set<std::string> destinations;
  for (const TDataSetImport& c : choices)
    if (rtl::Trim(c.destination).empty() || !destinations.insert(rtl::UpperCase(rtl::Trim(c.destination))).second)
      throw rtl::Exception("Each data set needs a destination of its own: " + c.destination);
  // Both batches span all the choices, and the commits come only after the last data set has
  // passed its limits. An exception before that leaves the two scopes uncommitted.
  db::BatchScope data(kData);
  db::BatchScope system(kSystem);
  // Declared after the scopes, so on an exception its open tables are destroyed before the batches
  // end.
  Importer importer(alias, cltnum);
  for (const TDataSetImport& c : choices) importer.DataSet(c);
  system.Commit();
  data.Commit();
}

}  // namespace datasets
