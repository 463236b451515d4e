/*
 * Reads and changes folder and layout rows through a db::Table opened afresh in each call, so
 * nothing is cached between calls; Folders and Items return sorted snapshots. Names and targets
 * are checked before the edit, and a refusal is thrown as EExplorerError before a row is written.
 * Deleting has two stages: DeleteFolder hands its layouts to DeleteItem, which moves them under
 * kRecycleFolderId, and a second DeleteItem or EmptyRecycleFolder removes the rows.
 */
#include "utilities/ledrin/explorer_store.h"

#include <algorithm>
#include <set>

#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/report/store.h"
#include "platform/rtl/strutils.h"

namespace ledrin {

namespace {

const char* const kAlias = report::kReportStoreAlias;

struct Needed {
  const char* table;
  std::vector<const char*> fields;
};
// Deleted and Template are not in ItemRow, yet DeleteItem and CopyItem depend on them, so a field
// newly used in this file belongs here too.
const Needed kExplorerFields[] = {
    {"rbFolder.db", {"FolderId", "Name", "ParentId"}},
    {"rbItem.db", {"Deleted", "FolderId", "ItemId", "Modified", "Name", "Size", "Template", "ItemType"}},
};

std::string Trimmed(const std::string& name) { return rtl::Trim(name); }

void CheckName(const std::string& name, const char* what) {
  if (name.empty()) throw EExplorerError(std::string("A ") + what + " needs a name.");
  if (name.size() > 60) throw EExplorerError(std::string("A ") + what + "'s name must be at most 60 characters long.");
}

// The top and the recycle folder count as existing without a row in rbFolder. Callers that must
// not accept the recycle folder test for a negative id themselves.
bool FolderExists(int folderId) {
  if (folderId == kTopFolderId || folderId == kRecycleFolderId) return true;
  for (const auto& f : Folders())
    if (f.folderId == folderId) return true;
  return false;
}

// RenameFolder passes the folder's own id as except, so changing only the case of a name, "sales"
// to "Sales", does not clash with itself.
void CheckFolderNameFree(const std::string& name, int parentId, int except) {
  for (const auto& f : Folders())
    if (f.parentId == parentId && f.folderId != except && rtl::SameText(f.name, name))
      throw EExplorerError("There is already a folder named \"" + name + "\" here.");
}

bool ItemNameTaken(const std::string& name, int folderId, int except) {
  for (const auto& i : Items(folderId))
    if (i.itemId != except && rtl::SameText(i.name, name)) return true;
  return false;
}

void CheckItemNameFree(const std::string& name, int folderId, int except) {
  if (ItemNameTaken(name, folderId, except))
    throw EExplorerError("There is already a report named \"" + name + "\" in this folder.");
}

bool LocateItem(db::Table& t, int itemId) {
  t.Open();
  return t.Locate("ItemId", {db::Variant(int64_t(itemId))});
}

bool LocateFolder(db::Table& t, int folderId) {
  t.Open();
  return t.Locate("FolderId", {db::Variant(int64_t(folderId))});
}

ItemRow ReadItem(const db::Dataset& t) {
  return ItemRow{int(t.FieldByName("ItemId").AsInteger()), int(t.FieldByName("FolderId").AsInteger()),
                 t.FieldByName("Name").AsString(),         int(t.FieldByName("ItemType").AsInteger()),
                 t.FieldByName("Modified").AsDateTime(),   int(t.FieldByName("Size").AsInteger())};
}

// The folder and every folder below it.
std::vector<int> FolderTree(int folderId) {
  std::vector<int> out{folderId};
  const auto all = Folders();
  // The list grows while it is walked, by index because push_back may move its storage. With 5
  // under 3 and 7 under 5, starting at 3 gives {3}, {3, 5}, {3, 5, 7}. A folder that is its own
  // parent is not added again.
  for (size_t i = 0; i < out.size(); ++i)
    for (const auto& f : all)
      if (f.parentId == out[i] && f.folderId != f.parentId) out.push_back(f.folderId);
  return out;
}

}  // namespace

void OpenReportStore() {
  for (const char* name : {"rbFolder.db", "rbItem.db", "rbTable.db", "rbField.db", "RBJOIN.DB"}) {
    db::Table t(kAlias, name);
    t.Open();
  }
}

// Stops at the first gap, in the order of kExplorerFields; a missing table is reported before its
// fields are read.
std::string ExplorerCheck() {
  for (const auto& n : kExplorerFields) {
    if (!db::TableExists(kAlias, n.table)) return std::string("Table ") + n.table + " not found.";
    const db::FieldDefs defs = db::ReadFieldDefs(kAlias, n.table);
    for (const char* field : n.fields) {
      const bool has = std::any_of(defs.begin(), defs.end(),
                                   [&](const auto& d) { return rtl::SameText(d.name, field); });
      if (!has) return std::string("Field ") + field + " not found in " + n.table + ".";
    }
  }
  return "";
}

std::vector<FolderRow> Folders() {
  db::Table t(kAlias, "rbFolder");
  t.Open();
  std::vector<FolderRow> out;
  for (t.First(); !t.Eof(); t.Next())
    out.push_back({int(t.FieldByName("FolderId").AsInteger()), t.FieldByName("Name").AsString(),
                   int(t.FieldByName("ParentId").AsInteger())});
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return rtl::CompareText(a.name, b.name) < 0; });
  return out;
}

std::vector<ItemRow> Items(int folderId) {
  db::Table t(kAlias, "rbItem");
  // Set before Open, so the loop meets this folder's rows only; the recycle folder is listed the
  // same way, with -2.
  t.SetFilter("FolderId = " + std::to_string(folderId));
  t.SetFiltered(true);
  t.Open();
  std::vector<ItemRow> out;
  for (t.First(); !t.Eof(); t.Next()) out.push_back(ReadItem(t));
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return rtl::CompareText(a.name, b.name) < 0; });
  return out;
}

ItemRow Item(int itemId) {
  db::Table t(kAlias, "rbItem");
  if (!LocateItem(t, itemId)) throw EExplorerError("The report is no longer in the report store.");
  return ReadItem(t);
}

int NewFolder(const std::string& typed, int parentId) {
  const std::string name = Trimmed(typed);
  CheckName(name, "folder");
  if (parentId < 0 || !FolderExists(parentId)) throw EExplorerError("A folder can only be made in a folder.");
  CheckFolderNameFree(name, parentId, -1);
  db::Table t(kAlias, "rbFolder");
  t.Open();
  t.Append();
  t.FieldByName("Name").SetAsString(name);
  t.FieldByName("ParentId").SetAsInteger(parentId);
  t.Post();
  return int(t.FieldByName("FolderId").AsInteger());
}

void RenameFolder(int folderId, const std::string& typed) {
  const std::string name = Trimmed(typed);
  CheckName(name, "folder");
  db::Table t(kAlias, "rbFolder");
  if (!LocateFolder(t, folderId)) throw EExplorerError("The folder is no longer in the report store.");
  CheckFolderNameFree(name, int(t.FieldByName("ParentId").AsInteger()), folderId);
  t.Edit();
  t.FieldByName("Name").SetAsString(name);
  t.Post();
}

void DeleteFolder(int folderId) {
  if (folderId == kTopFolderId || folderId == kRecycleFolderId) throw EExplorerError("This folder cannot be deleted.");
  const std::vector<int> tree = FolderTree(folderId);
  // Layouts leave before the folder rows go, so a failure part way leaves no layout in a folder
  // already removed. Items returns a copy, so DeleteItem can change rbItem during the loop.
  for (int f : tree)
    for (const auto& i : Items(f)) DeleteItem(i.itemId);
  db::Table t(kAlias, "rbFolder");
  for (int f : tree)
    if (LocateFolder(t, f)) t.Delete();
}

void RenameItem(int itemId, const std::string& typed) {
  const std::string name = Trimmed(typed);
  CheckName(name, "report");
  const ItemRow item = Item(itemId);
  CheckItemNameFree(name, item.folderId, itemId);
  db::Table t(kAlias, "rbItem");
  LocateItem(t, itemId);
  t.Edit();
  t.FieldByName("Name").SetAsString(name);
  t.Post();
}

int CopyItem(int itemId, int folderId) {
  if (folderId < 0 || !FolderExists(folderId)) throw EExplorerError("A report can only be copied into a folder.");
  db::Table t(kAlias, "rbItem");
  if (!LocateItem(t, itemId)) throw EExplorerError("The report is no longer in the report store.");
  // Read before Append, which moves the cursor off the source row.
  const ItemRow item = ReadItem(t);
  const std::string doc = t.FieldByName("Template").AsString();
  std::string name = item.name;
  // The source itself is not excepted, so a copy into its own folder is always renamed. For
  // "Yield" the names tried are "Yield", "Copy of Yield", "Copy (2) of Yield" and so on until one
  // is free.
  for (int n = 1; ItemNameTaken(name, folderId, -1); ++n)
    name = (n == 1 ? "Copy of " : "Copy (" + std::to_string(n) + ") of ") + item.name;
  // The prefix counts: a 53-character name with "Copy of " before it comes to 61 and is refused.
  if (name.size() > 60) throw EExplorerError("The copy's name \"" + name + "\" would be longer than 60 characters.");
  t.Append();
  t.FieldByName("FolderId").SetAsInteger(folderId);
  t.FieldByName("Name").SetAsString(name);
  t.FieldByName("ItemType").SetAsInteger(item.itemType);
  t.FieldByName("Template").SetAsString(doc);
  t.FieldByName("Size").SetAsInteger(int64_t(doc.size()));
  t.FieldByName("Modified").SetAsDateTime(rtl::Now());
  t.Post();
  return int(t.FieldByName("ItemId").AsInteger());
}

void MoveItem(int itemId, int folderId) {
  if (folderId < 0 || !FolderExists(folderId)) throw EExplorerError("A report can only be moved into a folder.");
  const ItemRow item = Item(itemId);
  if (item.folderId == folderId) return;
  CheckItemNameFree(item.name, folderId, itemId);
  db::Table t(kAlias, "rbItem");
  LocateItem(t, itemId);
  t.Edit();
  t.FieldByName("FolderId").SetAsInteger(folderId);
  // Moving a layout out of the recycle folder is how it is restored, so its deletion stamp goes.
  t.FieldByName("Deleted").Clear();
  t.Post();
}

// A layout that is already gone is not an error. Names are not compared here, so the recycle
// folder may hold two layouts of the same name; MoveItem makes the check when one is taken out.
void DeleteItem(int itemId) {
  db::Table t(kAlias, "rbItem");
  if (!LocateItem(t, itemId)) return;
  if (t.FieldByName("FolderId").AsInteger() < 0) {
    t.Delete();
    return;
  }
  t.Edit();
  t.FieldByName("FolderId").SetAsInteger(kRecycleFolderId);
  t.FieldByName("Deleted").SetAsDateTime(rtl::Now());
  t.Post();
}

void EmptyRecycleFolder() {
  db::Table t(kAlias, "rbItem");
  t.Open();
  // Delete leaves the cursor on the following row, so Next is called only for a row that stays;
  // calling it after a Delete as well would step over a row untested.
  for (t.First(); !t.Eof();) {
    if (t.FieldByName("FolderId").AsInteger() < 0)
      t.Delete();
    else
      t.Next();
  }
}

}  // namespace ledrin
