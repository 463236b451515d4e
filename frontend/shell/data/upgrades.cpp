#include "frontend/shell/data/upgrades.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "database/collection.h"
#include "database/reference.h"
#include "database/schema.h"
#include "frontend/shell/data/tables.h"
#include "platform/db/aliases.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {

using Kind = ColumnAddition::Kind;

void Add(std::vector<ColumnAddition>& out, const std::string& table, const std::vector<std::string>& columns, Kind kind,
         int length = 0) {
  for (const auto& c : columns) out.push_back({table, c, kind, length});
}

std::vector<std::string> Joined(const std::vector<std::string>& prefixes, const std::vector<std::string>& suffixes) {
  std::vector<std::string> out;
  for (const auto& p : prefixes)
    for (const auto& s : suffixes) out.push_back(p + s);
  return out;
}

// The eleven waste quantities of an annual optimiser figure, then its total.
std::vector<std::string> Annual(const std::string& suffix, const std::string& total) {
  std::vector<std::string> out;
  for (const char* q : {"DM", "P", "Na", "K", "Mg", "N", "Carbon", "Dioxide", "Calcium", "Methane", "Water"})
    out.push_back(q + suffix);
  out.push_back(total);
  return out;
}

std::string SqlType(const ColumnAddition& a) {
  switch (a.kind) {
    case Kind::Text: return "VarChar(" + std::to_string(a.length) + ")";
    case Kind::Numeric: return "Numeric";
    case Kind::Float: return "FLOAT(10,2)";
    case Kind::AutoInc: return "AUTOINC";
    case Kind::VarChar: return "VARCHAR(" + std::to_string(a.length) + ")";
    case Kind::Int: return "INT";
  }
  return "";
}

void RunSql(const std::string& alias, const std::vector<std::string>& lines) {
  db::Query q(alias);
  for (const auto& l : lines) q.SQL.Add(l);
  q.ExecSQL();
}

// One reference row of a feed table, written whether or not it exists; any failure leaves the table
// as it was.
bool FixRow(const char* table, const char* keyField, const char* key,
            std::initializer_list<std::pair<const char*, db::Variant>> values) {
  try {
    db::Table t("feeddata", table);
    t.Open();
    if (t.FindKey({db::Variant(std::string(key))})) {
      t.Edit();
    } else {
      t.Insert();
      t.FieldByName(keyField).SetAsString(key);
    }
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
    t.Close();
    return true;
  } catch (const rtl::Exception&) {
    // A failed fix is skipped; the start goes on.
    return false;
  }
}

bool Editing(const db::Table& t) { return t.State() == db::dsEdit || t.State() == db::dsInsert; }

// A table of the upgrades: opened on its primary index, posted, closed and freed when the pass ends.
struct PassTable {
  std::unique_ptr<db::Table> table;
  PassTable(const char* alias, const char* name) : table(CreateAliasTable(alias, name, true)) {}
  ~PassTable() {
    if (table && table->Active() && Editing(*table)) table->Cancel();
  }
  void Done() { CloseAndFreeTable(table); }
  db::Table& operator*() { return *table; }
  db::Table* operator->() { return table.get(); }
};

bool HasField(const db::Dataset& d, const char* name) { return d.Active() && d.FindField(name) != nullptr; }

double StandardNormalBelow(double x, double mean, double sd) {
  return 0.5 * std::erfc(-(x - mean) / (sd * std::sqrt(2.0)));
}

}  // namespace

const char* const kUpgradeLevel = "2010.6-1";

namespace {
constexpr const char* kStampRow = "PorvexUpgrades";
}

bool CollectionUpgraded() {
  try {
    db::Table help("pxwsystem", "help");
    help.Open();
    return help.FindKey({db::Variant(std::string(kStampRow))}) &&
           help.FieldByName("FormTitle").AsString() == kUpgradeLevel;
  } catch (const rtl::Exception&) {
    return false;
  }
}

void StampCollectionUpgraded() {
  PassTable help("pxwsystem", "help");
  if (help->FindKey({db::Variant(std::string(kStampRow))})) {
    help->Edit();
  } else {
    help->Insert();
    help->FieldByName("FormName").SetAsString(kStampRow);
  }
  help->FieldByName("FormTitle").SetAsString(kUpgradeLevel);
  help->Post();
  help.Done();
}

bool StartUpgrades::Check() {
  if (!CheckDataSetTable(false)) return false;
  if (!stamped_) complete_ = UpgradeDataTables();
  return true;
}

void StartUpgrades::Rest() {
  if (stamped_) return;
  complete_ &= UpdateRNDatabase();
  UpdatePorvexTables();
  if (complete_) StampCollectionUpgraded();
}

bool CheckDataSetTable(bool upgrade) {
  auto table = OpenDataTable("DataSet");
  if (!table->Active()) {
    std::string cause = database::MissingCollectionMessage(database::Alias::pxwdata, "DataSet");
    if (cause.empty())
      cause = "The table is in " + db::AliasPath(database::Alias::pxwdata) + " but could not be opened.";
    dialogs::ShowMessage("The Porvex Dataset table could not be found at startup. " + cause +
                         " Porvex will now abort.");
    return false;
  }
  try {
    (void)table->FieldByName("BPPcntSatisfied").AsString();
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage(
        "You appear to have Porvex v 4.0 data that has not been converted to v4.1 format. This is because the "
        "DataSet table does not have the field \"BPPcntsatisfied\". We recommened that you run the UPLIFTER "
        "utility with the line \"UPLIFTER  INSTALL\". Make sure you "
        "have a complete copy of your \"dataqv\" folder before proceeding. Please contact your PORVEX "
        "supplier if you need further assistance.\r\nPorvex will now abort.");
    return false;
  }
  CloseAndFreeTable(table);
  if (upgrade) UpgradeDataTables();
  return true;
}

const std::vector<ColumnAddition>& DataTableColumns() {
  static const std::vector<ColumnAddition> columns = [] {
    std::vector<ColumnAddition> c;
    Add(c, "pig", {"PayLeanOn", "PayleanAgeOrWeight"}, Kind::Text, 1);
    Add(c, "pig",
        {"PayleanEffec", "PayleanDoseAt1", "PayleanDoseAmount1", "PayleanDoseAt2", "PayleanDoseAmount2",
         "PayleanDoseAt3", "PayleanDoseAmount3"},
        Kind::Numeric);
    for (const char* t : {"gclimate", "bclimate"}) {
      Add(c, t, {"UseVentilators"}, Kind::Text, 1);
      Add(c, t, {"VentTempOn", "VentWindSpeed", "MinVentWindSpeed"}, Kind::Numeric);
    }
    for (const char* t : {"gclimate", "bclimate"}) {
      Add(c, t, {"UseLights"}, Kind::Text, 1);
      Add(c, t, {"LightsOn", "LightsOff"}, Kind::Numeric);
    }
    Add(c, "piggery",
        Joined({"EfflRegCost", "EfflDispCost", "EfflRevenue"},
               {"DryMat", "Nit", "Phos", "Sod", "Mg", "Pot", "Carbon", "Methane", "Dioxide", "Water", "Calcium"}),
        Kind::Numeric);
    Add(c, "piggery", {"EfflTreatmentCostDryMat"}, Kind::Numeric);
    const auto daily = Joined({"UFAvDaily", "WastedAvDaily"},
                              {"Mg", "Carbon", "Calcium", "Methane", "Dioxide", "Water"});
    Add(c, "tarvixtrf", daily, Kind::Numeric);
    Add(c, "sales", daily, Kind::Numeric);
    Add(c, "tvruns", Annual("TonnesAnnum", "TotalWasteTonnesAnnum"), Kind::Numeric);
    Add(c, "tvruns", Annual("CostAnnum", "TotalWasteCostAnnum"), Kind::Numeric);
    Add(c, "tvruns", {"TotalJustWasteCostAnnum", "DMTreatmentCostAnnum", "DMDisposalCostAnnum"}, Kind::Numeric);
    Add(c, "tvruns", Annual("RegCostAnnum", "TotalRegCostAnnum"), Kind::Numeric);
    Add(c, "tvruns", Annual("WasteRevenueAnnum", "TotalWasteRevenueAnnum"), Kind::Numeric);
    Add(c, "wastedetail",
        {"MagnesiumUF", "CarbonUF", "CalciumUF", "MethaneUF", "DioxideUF", "MagnesiumW", "CarbonW", "CalciumW",
         "MethaneW", "DioxideW"},
        Kind::Numeric);
    Add(c, "wastem", {"WaterMg", "WaterCarbon", "WaterDioxide", "WaterMethane", "WaterCalcium"}, Kind::Numeric);
    Add(c, "dataset", {"SimAntiNut", "SimAntiNutSatUnsat", "SimAntiNutTannin", "SimAntiNutTIA"}, Kind::Text, 3);
    Add(c, "dietsp", {"APHOS", "SODIUM", "POTASSIUM", "MAGNESIUM", "phytaseeffic", "PHYTASE"}, Kind::Numeric);
    return c;
  }();
  return columns;
}

const std::vector<ColumnAddition>& FeedTableColumns() {
  static const std::vector<ColumnAddition> columns = {
      {"CLIENT", "StandardMixingCost", Kind::Float, 10},
      {"CLIENT", "StandardMixWeight", Kind::Float, 10},
      {"CLIENT", "CltNum", Kind::AutoInc, 10},
      {"DIET", "DietBatchSize", Kind::Float, 10},
      {"DIET", "ReportCount", Kind::Int, 10},
      {"DIETVER", "FreightCost", Kind::Float, 10},
      {"DIET", "FreightCost", Kind::Float, 10},
      {"DIET", "MixingCost", Kind::Float, 10},
      {"CLIENT", "StandardFreightCost", Kind::Float, 10},
      {"DTREPSET", "SortCumulative", Kind::VarChar, 1},
  };
  return columns;
}

bool AddColumn(const std::string& alias, const std::string& table, const std::string& column, const std::string& type) {
  try {
    RunSql(alias, {"ALTER TABLE \"" + table + "\"", "Add " + column + " " + type});
    return true;
  } catch (const rtl::Exception&) {
    return false;
  }
}

bool AddTextColumn(const std::string& alias, const std::string& table, const std::string& column, int length) {
  return AddColumn(alias, table, column, "VarChar(" + std::to_string(length) + ")");
}

bool AddNumericColumn(const std::string& alias, const std::string& table, const std::string& column) {
  return AddColumn(alias, table, column, "Numeric");
}

bool DropColumn(const std::string& alias, const std::string& table, const std::string& column) {
  try {
    RunSql(alias, {"ALTER TABLE \"" + table + "\"", "Drop Column " + column});
    return true;
  } catch (const rtl::Exception&) {
    return false;
  }
}

bool UpgradeDataTables() {
  // A column that is there already is not asked for again (the engine would refuse it as a duplicate):
  // every start of an upgraded collection finds them all.
  std::map<std::string, db::FieldDefs> fieldsOf;
  auto present = [&](const ColumnAddition& a) {
    auto it = fieldsOf.find(a.table);
    if (it == fieldsOf.end()) {
      db::FieldDefs fields;
      try {
        fields = db::ReadFieldDefs("pxwdata", a.table);
      } catch (const rtl::Exception&) {
        // No such table: the addition fails as before.
      }
      it = fieldsOf.emplace(a.table, std::move(fields)).first;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const db::FieldDef& f) { return rtl::SameText(f.name, a.column); });
  };
  bool all = true;
  for (const auto& a : DataTableColumns())
    if (!present(a)) all &= AddColumn("pxwdata", a.table, a.column, SqlType(a));
  DropColumn("pxwdata", "graph", "test");
  return all;
}

bool FieldPresent(const std::string& table, const std::string& field) {
  db::Table t("feeddata", table + ".DB");
  t.Open();
  const bool present = t.FindField(field) != nullptr;
  t.Close();
  return present;
}

void AddRNField(const ColumnAddition& a) {
  if (FieldPresent(a.table, a.column)) return;
  RunSql("feeddata", {"ALTER TABLE " + a.table, "ADD " + a.column, SqlType(a)});
  if (a.kind == Kind::Float || a.kind == Kind::Int)
    RunSql("feeddata", {"UPDATE \"" + a.table + ".DB\" SET \"" + a.column + "\" = 0"});
}

bool UpdateRNDatabase() {
  for (const auto& a : FeedTableColumns()) AddRNField(a);
  bool fixed = FixRow("NUTSUBCL", "NutSubClassCode", "PHYTASE",
                      {{"NutSubClassName", std::string("Phytase Units")},
                       {"NutClassCode", std::string("VITAMIN")},
                       {"UnitCode", std::string("FTU/g")}});
  fixed &= FixRow("NUTRIENT", "NutrientCode", "PHYTASE",
                  {{"NutSubClassCode", std::string("PHYTASE")}, {"NutClassCode", std::string("VITAMIN")}});
  fixed &= FixRow("UNITS", "UnitCode", "FTU/g",
                  {{"UnitName", std::string("Phytase Units per gram")},
                   {"NutClassCode", std::string("VITAMIN")},
                   {"UnitRatio", 1.0},
                   {"DecimalPlaces", int64_t{0}}});
  return fixed;
}

const std::vector<NewNutrient>& NewMapNutrients() {
  static const std::vector<NewNutrient> nutrients = {
      {"POTASSIUM", "Mineral"}, {"MAGNESIUM", "Mineral"}, {"SODIUM", "Mineral"}, {"CALCIUM", "Mineral"},
      {"UNSATFAT", ""},         {"TRYPINHACT", ""},       {"TANNINS", ""}};
  return nutrients;
}

void FillDataSetAndGenotypeDefaults() {
  {
    PassTable dataSets("PXWData", "DataSet");
    if (HasField(*dataSets, "BPPcntSatisfied")) {
      db::BatchScope batch("PXWData");
      for (dataSets->First(); !dataSets->Eof(); dataSets->Next()) {
        db::Field& satisfied = dataSets->FieldByName("BPPcntSatisfied");
        if (!satisfied.IsNull() && satisfied.AsFloat() != -1) continue;
        dataSets->Edit();
        satisfied.SetAsFloat(StandardNormalBelow(dataSets->FieldByName("BPDepos").AsFloat(), 100, 10));
        dataSets->Post();
      }
    }
    dataSets.Done();
  }
  PassTable factors("PXWData", "genotypefactors");
  if (HasField(*factors, "WeightVarnFactor")) {
    db::BatchScope batch("PXWData");
    for (factors->First(); !factors->Eof(); factors->Next()) {
      if (!factors->FieldByName("WeightVarnFactor").IsNull()) continue;
      factors->Edit();
      factors->FieldByName("WeightVarnFactor").SetAsFloat(1);
      factors->Post();
    }
  }
  factors.Done();
}

void AddVersionHelpRows() {
  PassTable help("pxwsystem", "help");
  for (const auto& [form, title] : {std::pair{"PorvexVersion", database::kPorvexVersion},
                                    std::pair{"PorvexCopyright", database::kPorvexCopyright}}) {
    if (help->FindKey({db::Variant(std::string(form))})) continue;
    help->Insert();
    help->FieldByName("FormName").SetAsString(form);
    help->FieldByName("FormTitle").SetAsString(title);
    help->Post();
  }
  help.Done();
}

void AddNewNutrientsToMap() {
  PassTable px("pxwsetup", "pxnutrnt");
  PassTable nc("pxwsetup", "ncnutrnt");
  std::string added;
  for (const auto& n : NewMapNutrients()) {
    const db::Variant key = std::string(n.name);
    bool inserted = false;
    if (!px->FindKey({key})) {
      px->Insert();
      px->FieldByName("PorvexNutrientDescription").SetAsString(n.name);
      px->FieldByName("RNNutrientCode").SetAsString(n.name);
      px->FieldByName("RNNutrientRatioCode").SetAsString("");
      px->FieldByName("Units").SetAsString("%");
      px->FieldByName("PXDietComp").SetAsBoolean(true);
      px->FieldByName("InSpecToRN").SetAsBoolean(false);
      px->Post();
      inserted = true;
    }
    if (!nc->FindKey({key})) {
      nc->Insert();
      nc->FieldByName("PorvexNutrientDescription").SetAsString(n.name);
      nc->FieldByName("NCNutrientCode").SetAsString(n.name);
      nc->FieldByName("SortCode").SetAsString(n.sortCode);
      nc->FieldByName("NCNutrientRatioCode").SetAsString("");
      nc->FieldByName("Units").SetAsString("%");
      nc->FieldByName("PXDietComp").SetAsBoolean(true);
      nc->FieldByName("Selected").SetAsBoolean(false);
      nc->Post();
      inserted = true;
    }
    if (inserted) added += (added.empty() ? "" : ", ") + std::string(n.name);
  }
  if (!added.empty())
    dialogs::MessageDlg("Note that the following new Porvex Nutrients (" + added +
                            ") were added to the Nutrient Map table. " +
                            " You may need to map these to your nutrients in Rationix or Format NC." +
                            " To do this run the PORVEX Setup program and select \"Porvex-Rationix Interface:Map " +
                            "Nutrient Names|Edit\" for Rationix or \"NC|PORVEX-NC Nutrient Mapping\" for Format NC",
                        dialogs::mtWarning, dialogs::mbOK);
  px.Done();
  nc.Done();
}

void FillPigPayleanDefaults() {
  PassTable pigs("PXWData", "pig");
  db::BatchScope batch("PXWData");
  auto setIfNull = [&](const std::string& field, const db::Variant& value) {
    db::Field& f = pigs->FieldByName(field);
    if (f.IsNull()) f.SetValue(value);
  };
  for (pigs->First(); !pigs->Eof(); pigs->Next()) {
    pigs->Edit();
    setIfNull("payleanon", std::string("N"));
    setIfNull("PayleanAgeOrWeight", std::string("A"));
    setIfNull("PayleanEffec", 1.0);
    for (int i = 1; i <= 3; ++i) {
      setIfNull("PayleanDoseAt" + std::to_string(i), 0.0);
      setIfNull("PayleanDoseAmount" + std::to_string(i), 0.0);
    }
    pigs->Post();
  }
  batch.Commit();
  pigs.Done();
}

void UpdatePorvexTables() {
  FillDataSetAndGenotypeDefaults();
  AddVersionHelpRows();
  AddNewNutrientsToMap();
  FillPigPayleanDefaults();
}

}  // namespace shell
