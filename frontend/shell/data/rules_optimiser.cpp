// The rules of the optimiser's tables (piggeries, grower groups, sale periods), the waste records,
// the expert answers and the program's settings.

#include "database/schema.h"
#include "foundation/ranges/rcdm.h"
#include "foundation/ranges/unit_fields.h"
#include "foundation/tools/tools.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/rules_cascade.h"
#include "frontend/shell/data/rules_support.h"
#include "frontend/shell/data/table_rules.h"
#include "platform/db/structure.h"
#include "platform/rtl/numtext.h"

namespace shell {

namespace {

const char* const kCurrencyFormat = "$#,##0.00;-$#,##0.00";

// A field shown in the user's units of the ranges row (rangesTable, shownRow) and typed by the range
// name typedRow of its own table (unconverted when typedRow is null).
void UserUnitField(TPORVEXDMFM& dm, db::Field& field, const char* rangesTable, std::string shownRow,
                   const char* typedRow) {
  field.OnGetText = [&dm, rangesTable, shownRow](db::Field& f, std::string& text, bool) {
    text = dm.TextInUserUnits(f, rangesTable, shownRow);
  };
  if (!typedRow) return;
  field.OnSetText = [&dm, range = std::string(typedRow)](db::Field& f, const std::string& typed) {
    dm.SetTextInUserUnits(f, typed, static_cast<db::Table&>(f.DataSet()).TableName, range);
  };
}

void AttachPiggeryFields(TPORVEXDMFM& dm, db::Table& t) {
  db::Field& method = t.FieldByName("HousingDepreciationMethod");
  rules::ShowByLetter(method, {{"A", "All housing facilities"}, {"O", "Only used facilities"}});
  rules::TypeExactly(method, {{"AllFacilities", "All housing facilities"}}, "OnlyUsedFacilities");
  UserUnitField(dm, t.FieldByName("Maxcaptl"), "piggery.DB", "Maxcaptl", "Maxcaptl");
  // Whole numbers and plain numbers typed without conversion; a text that is no number is ignored.
  for (const char* name : {"Minherdsize", "Maxherdsize", "Maxsowstalls", "Totnfarpen"})
    t.FieldByName(name).OnSetText = [](db::Field& f, const std::string& typed) {
      int32_t value = 0;
      if (rtl::TryStrToInt(ranges::CleanTypedNumber(typed), value)) f.SetAsInteger(value);
    };
  for (const char* name : {"Oolabav", "Otherflarav", "Weanerflarav"})
    t.FieldByName(name).OnSetText = [](db::Field& f, const std::string& typed) {
      double value = 0;
      if (rtl::TryStrToFloat(ranges::CleanTypedNumber(typed), value)) f.SetAsFloat(value);
    };
  for (const char* name : {"Cgsel", "Crepg", "Pfculls"}) t.FieldByName(name).DisplayFormat = kCurrencyFormat;
  t.FieldByName("Hscostls").DisplayFormat = "0.000";
}

void AttachGrowerFields(TPORVEXDMFM& dm, db::Table& t) {
  for (const char* name : {"Mcpps1", "Mcpps2", "Mcpps3"})
    UserUnitField(dm, t.FieldByName(name), "grower.DB", "mcpps", "mcpps");
  t.FieldByName("Code").DisplayWidth = 14;
  t.FieldByName("Desc").DisplayLabel = "Description";
  t.FieldByName("Desc").DisplayWidth = 47;
  t.FieldByName("GrowerPC").DisplayLabel = "% of Herd";
  t.FieldByName("LastRunStamp").DisplayLabel = "Last Run";
  for (const char* hidden :
       {"TVNum",       "GRNum",    "Pigltfdcons", "Pigltfdcst", "Presalwt",       "Saleconstrainttype",
        "Salconbuyer", "Dwsalcon", "Dwclim",      "Nfsalcon",   "Postweangroups", "Cds",
        "Lwclim",      "Minswdw",  "Salintdw",    "Buyer1",     "Buyer2",         "Buyer3",
        "Mcpps1",      "Mcpps2",   "Mcpps3"})
    t.FieldByName(hidden).Visible = false;
}

const char* const kExcretion[] = {"UFAvDailyN",
                                  "UFAvDailyP",
                                  "UFAvDailyDM",
                                  "UFAvDailyWater",
                                  "UFAvDailySodium",
                                  "UFAvDailyPotassium",
                                  "UFAvDailyMg",
                                  "WastedAvDailyN",
                                  "WastedAvDailyP",
                                  "WastedAvDailyDM",
                                  "WastesAvDailyWater",
                                  "WastedAvDailySodium",
                                  "WastedAvDailyPotassium",
                                  "WastedAvDailyMg"};

void AttachSalesFields(TPORVEXDMFM& dm, db::Table& t) {
  UserUnitField(dm, t.FieldByName("Afcgrow"), "SALES.DB", "Afcgrow", "Afcgrow");
  UserUnitField(dm, t.FieldByName("Acfgrow"), "SALES.DB", "Acfgrow", "Acfgrow");
  UserUnitField(dm, t.FieldByName("Flspcon"), "SALES.DB", "Flspcon", "flspcon");
  UserUnitField(dm, t.FieldByName("Flspedt"), "SALES.DB", "Flspedt", "flspedt");
  UserUnitField(dm, t.FieldByName("Flspeds"), "SALES.DB", "Flspeds", "flspeds");
  UserUnitField(dm, t.FieldByName("Cd100gp"), "SALES.DB", "cd100gp", "cd100gp");
  UserUnitField(dm, t.FieldByName("Actsdw"), "SALES.DB", "ACTSDW", nullptr);
  for (const char* name : kExcretion) {
    db::Field& field = t.FieldByName(name);
    const bool alwaysRounded = std::string(name) == "UFAvDailyN";
    field.OnGetText = [&dm, alwaysRounded](db::Field& f, std::string& text, bool) {
      text = alwaysRounded && !rules::ConversionOn() ? tools::RoundedSigStr(3, f.AsFloat()) : dm.RoundedText(f);
    };
    field.OnSetText = [&dm, range = std::string(name)](db::Field& f, const std::string& typed) {
      dm.SetTextInUserUnits(f, typed, static_cast<db::Table&>(f.DataSet()).TableName, range);
    };
  }
  const struct {
    const char* field;
    const char* label;
  } labels[] = {{"GrPeriod", "Grower period:"},
                {"Acfgrow", "Average Feed~Cost~( $/t )"},
                {"Flspcon", "Floor~space~m²"},
                {"Flspedt", "Floor space for~empty days due to:~~Throughput~(m²)"},
                {"Flspeds", "~~~Sales~(m²)"},
                {"Aegp", "Age at~End~(days)"},
                {"Cd100gp", "~Pig Deaths~(%)"},
                {"TotalWaste", "Total~Waste"},
                {"TotalDMWaste", "Total~ Dry~Matter~Waste"},
                {"TotalNWaste", "Total~Nitrogen~Waste"},
                {"TotalPWaste", "Total~Phosphorous~Waste"},
                {"TotalSWaste", "Total~Sodium~Waste"},
                {"TotalWaterWaste", "Total~Water~Waste"},
                {"WastedAvDailyMg", "Avg. Daily Waste~Magnesium~g/d"}};
  for (const auto& l : labels) t.FieldByName(l.field).DisplayLabel = l.label;
  for (const char* total :
       {"TotalWaste", "TotalDMWaste", "TotalNWaste", "TotalPWaste", "TotalSWaste", "TotalWaterWaste"})
    t.FieldByName(total).DisplayFormat = "0.00";
}

// A stored daily amount in the user's units of its own ranges row; 0 without the row.
double DailyInUserUnits(const db::Dataset& sales, const char* field) {
  auto& rc = *ranges::RCDMFm;
  if (!rc.findfieldinfo("Sales.db", field)) return 0;
  return rc.rangesstandardtouser(sales.FieldByName(field).AsFloat());
}

void SalesCalcFields(TPORVEXDMFM& dm, db::Dataset& sales) {
  if (!rules::ConversionOn()) return;
  const std::string from = GetSaleRowStartText(dm);
  sales.FieldByName("DrWfrom").SetAsString(from);
  std::string unit = rules::RowUnitName("SALES.DB", "ACTSDW");
  if (unit.empty()) unit = "kg";
  if (sales.RecNo() == 1) {
    sales.FieldByName("GrPeriod").SetAsString("Weaners (to " + from + " " + unit + " live)");
  } else {
    const std::string to = dm.TextInUserUnits(sales.FieldByName("Actsdw"), "sales.db", "ActsDw");
    sales.FieldByName("GrPeriod").SetAsString(from + " to " + to + " " + unit + " (dressed)");
  }
  const struct {
    const char* total;
    const char* excreted;
    const char* wasted;
  } totals[] = {{"TotalSWaste", "UFAvDailySodium", "WastedAvDailySodium"},
                {"TotalPWaste", "UFAvDailyP", "WastedAvDailyP"},
                {"TotalNWaste", "UFAvDailyN", "WastedAvDailyN"},
                {"TotalDMWaste", "UFAvDailyDM", "WastedAvDailyDM"},
                {"TotalWaterWaste", "UFAvDailyWater", "WastesAvDailyWater"}};
  for (const auto& t : totals)
    sales.FieldByName(t.total).SetAsFloat((DailyInUserUnits(sales, t.excreted) + DailyInUserUnits(sales, t.wasted)) *
                                          1000);
  double all = 0;
  for (const char* f : {"UFAvDailyDM", "WastedAvDailyDM", "WastesAvDailyWater", "UFAvDailyWater"})
    all += sales.FieldByName(f).AsFloat();
  sales.FieldByName("TotalWaste").SetAsFloat(rules::InUserUnits("Sales.db", "WastesAvDailyWater", all) * 1000);
}

void PiggeryCalcFields(db::Dataset& piggery) {
  if (!rules::ConversionOn()) return;
  const auto number = [&](const char* f) { return piggery.FieldByName(f).AsFloat(); };
  piggery.FieldByName("LabourSalaryYear")
      .SetAsFloat(rules::InUserUnits("piggery.db", "oospd", number("Oolabav") * number("Oospd")));
  double share = 0;
  for (const char* f : {"Vcls", "Vcds", "Vcb", "Vcp", "Vcw", "Vcg"}) share += number(f);
  piggery.FieldByName("TotalPropPercent").SetAsFloat(share);
  const char permanent = rules::Letter(piggery.FieldByName("UsePermLab").AsString());
  piggery.FieldByName("PermLabCond").SetAsString(permanent == 'Y' ? "(to be used before casual labour)" : "");
}

void AttachWasteDetailFields(TPORVEXDMFM& dm, db::Table& t) {
  const struct {
    const char* field;
    const char* shown;
    const char* typed;
  } fields[] = {{"NitrogenW", "nitrogenW", "NitrogenW"},       {"PhosphorousW", "PhosphorousW", "PhosphorousW"},
                {"PotassiumW", "PotassiumW", "PotassiumW"},    {"SodiumW", "SodiumW", "SodiumW"},
                {"DryMatterW", "DryMatterW", "DryMatterW"},    {"WaterW", "WaterW", "WaterW"},
                {"NitrogenUF", "NitrogenUf", "NitrogenUf"},    {"PhosphorousUF", "PhosphorousUf", "PhosphorousUF"},
                {"PotassiumUF", "PotassiumUF", "PotassiumUF"}, {"SodiumUF", "SodiumUf", "SodiumUF"},
                {"DryMatterUF", "DryMatterUf", "DryMatterUF"}, {"WaterUF", "WaterUf", "WaterUF"}};
  for (const auto& f : fields) UserUnitField(dm, t.FieldByName(f.field), "wastedetail.DB", f.shown, f.typed);
}

}  // namespace

bool AllGGAboveZeroPC(TPORVEXDMFM& dm) {
  auto& groups = dm.GrowerTbl;
  for (groups.First(); !groups.Eof(); groups.Next())
    if (groups.FieldByName("GrowerPC").AsFloat() <= 0) return false;
  return true;
}

namespace rules {

void InstallOptimiserRules(TPORVEXDMFM& dm) {
  OnEveryOpen(dm.PiggeryTbl, [&dm](db::Table& t) { AttachPiggeryFields(dm, t); });
  Chain(dm.PiggeryTbl.OnCalcFields, PiggeryCalcFields);
  Chain(dm.PiggeryTbl.BeforeDelete, [](db::Dataset& piggery) {
    db::BatchScope batch(database::Alias::pxwdata);
    DeletePiggeryRows(piggery.FieldByName("TVNum").AsInteger());
  });
  OnEveryOpen(dm.GrowerTbl, [&dm](db::Table& t) { AttachGrowerFields(dm, t); });
  Chain(dm.GrowerTbl.BeforeDelete, [](db::Dataset& group) {
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteGrowerGroupRows(group.FieldByName("GRNum").AsInteger());
  });
  OnEveryOpen(dm.SalesTbl, [&dm](db::Table& t) { AttachSalesFields(dm, t); });
  Chain(dm.SalesTbl.OnCalcFields, [&dm](db::Dataset& t) { SalesCalcFields(dm, t); });

  OnEveryOpen(dm.WasteDetailTbl, [&dm](db::Table& t) { AttachWasteDetailFields(dm, t); });
  Chain(dm.WasteTbl.BeforeDelete, [](db::Dataset& waste) {
    db::BatchScope batch(database::Alias::pxwdata);
    DeleteWhere("wastedetail.db", "CltNum", waste.FieldByName("Cltnum").AsInteger());
  });

  // The precision screen always edits the one row of the optimiser's expert answers.
  OnEveryOpen(dm.TarvixExpertTbl, [&dm](db::Table& t) {
    for (const char* name : {"TotNetRevObs", "TotNetRevTol", "TotIncObs", "TotIncTol", "TotFeedCObs", "TotFeedCTol",
                             "TotOtherCObs", "TotOtherCTol"})
      t.FieldByName(name).DisplayFormat = kCurrencyFormat;
    UserUnitField(dm, t.FieldByName("TotNetRevObs"), "pigexpert.DB", "TotNetRevObs", "TotNetRevObs");
    if (t.IsEmpty())
      t.Insert();
    else
      t.Edit();
  });

  Chain(dm.pxSetupTbl.OnCalcFields, [](db::Dataset& setup) {
    const std::string kept = setup.FieldByName("DaysOrRecords").AsString();
    setup.FieldByName("CalcDaysOrRecords").SetAsString(kept == "D" ? "days" : kept == "R" ? "simulations" : "");
  });
  OnEveryOpen(dm.pxSetupTbl, [&dm](db::Table& t) {
    t.FieldByName("ShowHint").OnChange = [&dm](db::Field& f) {
      if (dm.Notices) Tell(dm.Notices->ShowHintChanged, f.AsBoolean());
    };
  });
}

}  // namespace rules
}  // namespace shell
