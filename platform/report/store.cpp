#include "platform/report/store.h"

#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/report/document.h"
#include "platform/rtl/datetime.h"

namespace report {

namespace {

std::unique_ptr<db::Query> ItemQuery(const std::string& name, std::optional<int> folderId, const std::string& alias,
                                     bool withTemplate) {
  auto q = std::make_unique<db::Query>(alias);
  q->SQL.Add(std::string("select ItemId, FolderId, Name") + (withTemplate ? ", Template" : "") + " from rbitem");
  q->SQL.Add(folderId ? "where (Name = :name) and (FolderId = :folder)" : "where (Name = :name) and (FolderId >= 0)");
  q->SQL.Add("order by FolderId, ItemId");
  q->ParamByName("name").SetAsString(name);
  if (folderId) q->ParamByName("folder").SetAsInteger(*folderId);
  q->Open();
  return q;
}

}  // namespace

std::optional<StoredItem> FindLayout(const std::string& name, std::optional<int> folderId, const std::string& alias) {
  auto q = ItemQuery(name, folderId, alias, false);
  if (q->IsEmpty()) return std::nullopt;
  return StoredItem{int(q->FieldByName("ItemId").AsInteger()), int(q->FieldByName("FolderId").AsInteger()),
                    q->FieldByName("Name").AsString()};
}

Layout LoadLayout(const std::string& name, std::optional<int> folderId, const std::string& alias,
                  const Catalogue* data) {
  auto q = ItemQuery(name, folderId, alias, true);
  if (q->IsEmpty()) throw ELayoutError("The report \"" + name + "\" is not in the report store.");
  try {
    Layout l = ParseLayout(q->FieldByName("Template").AsString());
    l.name = q->FieldByName("Name").AsString();
    if (data)
      if (std::vector<std::string> faults = CheckJoins(l, *data); !faults.empty()) throw ELayoutError(faults.front());
    return l;
  } catch (const ELayoutError& e) {
    throw ELayoutError("The report \"" + name + "\" cannot be used. " + e.Message());
  }
}

int SaveLayout(const Layout& layout, int folderId, const std::string& alias) {
  Validate(layout);
  if (layout.name.empty() || layout.name.size() > 60)
    throw ELayoutError("A report's name must be 1 to 60 characters long.");
  std::string doc = LayoutToJson(layout);
  std::optional<StoredItem> have = FindLayout(layout.name, folderId, alias);
  db::Table t(alias, "rbItem");
  t.Open();
  if (have && t.Locate("ItemId", {db::Variant(int64_t(have->itemId))})) {
    t.Edit();
  } else {
    t.Append();
    t.FieldByName("FolderId").SetAsInteger(folderId);
    t.FieldByName("Name").SetAsString(layout.name);
    t.FieldByName("ItemType").SetAsInteger(kLayoutItemType);
  }
  t.FieldByName("Template").SetAsString(doc);
  t.FieldByName("Size").SetAsInteger(int64_t(doc.size()));
  t.FieldByName("Modified").SetAsDateTime(rtl::Now());
  t.Post();
  return int(t.FieldByName("ItemId").AsInteger());
}

}  // namespace report
