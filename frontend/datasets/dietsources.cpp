#include "frontend/datasets/dietsources.h"

#include "database/schema.h"
#include "frontend/datasets/gridfile.h"
#include "nclink/ncfiles.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strutils.h"

namespace datasets {

TDietSources& DietSources() {
  static TDietSources sources{SavedClientDiets, ExportedNCNames};
  return sources;
}

std::vector<TNCName> ExportedNCNames() {
  std::vector<TNCName> names;
  const std::string list = nc::FileInFolder(nc::MacroDirectory(), nc::kFmPrNamesLst);
  if (!rtl::FileExists(list)) return names;
  rtl::TStringList lines;
  lines.LoadFromFile(list);
  auto unquoted = [](std::string field) {
    field = rtl::Trim(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    return field;
  };
  for (int i = 0; i < lines.Count(); ++i) {
    const std::vector<std::string> f = SplitCsvLine(lines[i]);
    if (f.size() < 5 || unquoted(f[1]).empty()) continue;
    names.push_back({unquoted(f[1]), unquoted(f[2]), rtl::StrToFloatDef(rtl::Trim(f[4]), 0)});
  }
  return names;
}

std::vector<TClientDiet> SavedClientDiets(const std::string& clientCode) {
  std::vector<TClientDiet> diets;
  if (!db::TableExists(database::Alias::feeddata, "diet.db")) return diets;
  db::Table diet(database::Alias::feeddata, "diet.db");
  diet.Open();
  db::Table versions(database::Alias::feeddata, "dietver.db");
  versions.SetIndexName("ClientDietVersion");
  versions.Open();
  for (diet.First(); !diet.Eof(); diet.Next()) {
    if (diet.FieldByName("ClientCode").AsString() != clientCode) continue;
    const std::string code = diet.FieldByName("DietCode").AsString();
    std::string cost;
    for (versions.First(); !versions.Eof(); versions.Next())
      if (versions.FieldByName("ClientCode").AsString() == clientCode &&
          versions.FieldByName("DietCode").AsString() == code)
        cost = rtl::FormatFloat("0.00", versions.FieldByName("SavedCost").AsFloat());
    diets.push_back({code, diet.FieldByName("DietName").AsString(), cost, "$/t"});
  }
  return diets;
}

void CreateDietSpecTable() {
  if (db::TableExists(kDietPickAlias, kDietPickTable)) return;
  const database::TableDef* def = database::FindTable(kDietPickAlias, kDietPickTable);
  if (!def) throw rtl::EDatabaseError("no definition of " + std::string(kDietPickTable));
  db::CreateTable(kDietPickAlias, kDietPickTable, def->fields, def->indexes, false);
}

void GenerateDietNamesList(db::Table& pickList, const std::string& clientCode, bool stopAtUnreadable) {
  const std::vector<TClientDiet> diets = DietSources().ListClientDiets ? DietSources().ListClientDiets(clientCode)
                                                                       : std::vector<TClientDiet>{};
  pickList.Close();
  db::EmptyTable(kDietPickAlias, kDietPickTable);
  pickList.Open();
  for (const TClientDiet& d : diets) {
    try {
      const double cost = rtl::StrToFloat(d.cost);
      pickList.Insert();
      pickList.FieldByName("DietCode").SetAsString(d.code);
      pickList.FieldByName("DietName").SetAsString(d.name);
      pickList.FieldByName("Cost").SetAsFloat(cost);
      pickList.FieldByName("Unit").SetAsString(d.unit);
      pickList.Post();
    } catch (const std::exception&) {
      if (pickList.State() == db::dsInsert) pickList.Cancel();
      if (stopAtUnreadable) throw;
      dialogs::ShowMessage("WARNING, the Diet \"" + d.code + " has a cost of " + d.cost +
                           " which cannot be understood. Please fix.");
    }
  }
}

}  // namespace datasets
