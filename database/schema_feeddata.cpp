// Feed formulation tables (alias feeddata): clients, ingredients and analyses, nutrients and their
// units, groups, diet specifications and saved diets with their versions, and named parameters.
// The outside formulation program works on the same tables, so names, fields and keys are fixed.

#include "database/schema_fields.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

// The four constraint tables of a diet specification version share one layout.
TableDef SpecConstraint(const char* table, const char* codeField) {
  std::string code = codeField;
  return {table,
          Alias::feeddata,
          Fields{Num("DietSpecLink"), Alpha(code, 10), Num("Minimum"), Num("Maximum"), Alpha("RatioCode", 10)},
          {Primary("DietSpecLink;" + code), Secondary(std::string(table) + "_DietSpecLink", "DietSpecLink")}};
}

}  // namespace

void AddFeedTables(std::vector<TableDef>& out) {
  const char* const f = Alias::feeddata;

  out.push_back({"client", f,
                 Fields{Alpha("ClientCode", 10), Alpha("ClientSortCode", 5), Alpha("ClientName", 30),
                        Alpha("ClientDescription", 120), Alpha("ClientAddress", 60), Alpha("ClientTown", 30),
                        Alpha("ClientState", 20), Alpha("ClientCountry", 20), Alpha("ClientPostCode", 10),
                        Alpha("ClientPhoneNumber", 15), Alpha("ClientFaxNumber", 15), Alpha("Locked", 30),
                        AutoInc("CltNum"), Num("StandardMixingCost"), Num("StandardMixWeight"),
                        Num("StandardFreightCost")},
                 {Primary("ClientCode"), Secondary("ClientSortCode", "ClientSortCode")}});

  out.push_back({"ingred", f,
                 Fields{Alpha("IngredientSortCode", 5), Alpha("IngredientCode", 10), Alpha("IngredientName", 30),
                        Num("DefaultAnalysisLink")},
                 {Primary("IngredientCode"), Secondary("IngredientSortCodeIndex", "IngredientSortCode")}});

  out.push_back({"stock", f,
                 Fields{Alpha("ClientCode", 10), Alpha("IngredientCode", 10), Alpha("IngredientSortCode", 5),
                        Num("AnalysisLink"), Num("StockAmount"), Money("StockCost"), Money("NewStockCost"),
                        Alpha("WhenToConsider", 12), Num("MinimumWeight"), Num("IncrementalWeight"), Num("MillingLoss")},
                 {Primary("ClientCode;IngredientCode"),
                  Secondary("ClientSortIngredientIndex", "ClientCode;IngredientSortCode;IngredientCode")}});

  out.push_back({"analysis", f,
                 Fields{Num("AnalysisLink", Required), Stamp("AnalysisDate"), Num("DryMatter"), Alpha("Comments", 60)},
                 {Primary("AnalysisLink")}});
  out.push_back({"analdata", f, Fields{Num("AnalysisLink"), Alpha("NutrientCode", 10), Num("Amount")},
                 {Primary("AnalysisLink;NutrientCode")}});

  out.push_back({"nutrient", f,
                 Fields{Alpha("NutrientSortCode", 5), Alpha("NutrientCode", 10, Required), Alpha("NutrientName", 30),
                        Alpha("NutSubClassCode", 10, Required), Alpha("NutClassCode", 10)},
                 {Primary("NutrientCode"), Secondary("NutrientSortCodeIndex", "NutrientSortCode")}});
  out.push_back({"nutsubcl", f,
                 Fields{Alpha("NutSubClassCode", 10), Alpha("NutSubClassName", 30), Alpha("NutClassCode", 10),
                        Alpha("UnitCode", 10)},
                 {Primary("NutSubClassCode")}});
  out.push_back({"units", f,
                 Fields{Alpha("UnitCode", 10), Alpha("NutClassCode", 10), Alpha("UnitName", 30), Num("UnitRatio"),
                        Long("DecimalPlaces")},
                 {Primary("UnitCode")}});

  out.push_back({"nutgroup", f,
                 Fields{Alpha("NutGroupCode", 10), Alpha("NutGroupName", 30), Alpha("NutSubClassCode", 10),
                        Alpha("NutClassCode", 10)},
                 {Primary("NutGroupCode")}});
  out.push_back({"nutgrcmp", f, Fields{Alpha("NutGroupCode", 10), Alpha("NutrientCode", 10)},
                 {Primary("NutGroupCode;NutrientCode")}});
  out.push_back({"inggroup", f, Fields{Alpha("IngGroupCode", 10), Alpha("IngGroupName", 30)}, {Primary("IngGroupCode")}});
  out.push_back({"inggrcmp", f, Fields{Alpha("IngGroupCode", 10), Alpha("IngredientCode", 10)},
                 {Primary("IngGroupCode;IngredientCode")}});

  out.push_back({"param", f,
                 Fields{Alpha("ParameterCode", 20), Alpha("ParameterData", 30), Alpha("ParameterDefinition", 60)},
                 {Primary("ParameterCode")}});

  out.push_back({"dietspec", f,
                 Fields{Alpha("ClientCode", 10), Alpha("DietSpecCode", 10), Alpha("DietSpecSortCode", 5),
                        Alpha("DietSpecName", 30)},
                 {Primary("ClientCode;DietSpecCode"),
                  Secondary("ClientSortDietSpecIndex", "ClientCode;DietSpecSortCode;DietSpecCode")}});
  out.push_back({"dsver", f,
                 Fields{Num("DietSpecLink"), Alpha("ClientCode", 10), Alpha("DietSpecCode", 10), Num("Version"),
                        Stamp("VersionDate"), Num("VersionTime"), Alpha("VersionStatus", 1), Alpha("COMMENTS", 80),
                        Num("MixWeight"), Alpha("PriceList", 1), Alpha("OptimiseMethod", 1),
                        Alpha("OptimiseNutrientCode", 10)},
                 {Primary("DietSpecLink"), Secondary("ClientDietSpecIndex", "ClientCode;DietSpecCode"),
                  Secondary("ClientSpecVersionIndex", "ClientCode;DietSpecCode;Version")}});
  out.push_back(SpecConstraint("dsnutrnt", "NutrientCode"));
  out.push_back(SpecConstraint("dsnutgrp", "NutGroupCode"));
  out.push_back(SpecConstraint("dsingred", "IngredientCode"));
  out.push_back(SpecConstraint("dsinggrp", "IngGroupCode"));

  out.push_back({"diet", f,
                 Fields{Alpha("ClientCode", 10), Alpha("DietCode", 10), Alpha("DietSortCode", 5), Alpha("DietName", 30),
                        Alpha("DietDescription", 60), Num("DietBatchSize"), Long("ReportCount"), Num("FreightCost"),
                        Num("MixingCost")},
                 {Primary("ClientCode;DietCode")}});
  out.push_back({"dietver", f,
                 Fields{Num("DietLink"), Alpha("ClientCode", 10), Alpha("DietCode", 10), Num("Version"),
                        Stamp("VersionDate"), Num("VersionTime"), Alpha("COMMENTS", 80), Num("MixWeight"),
                        Num("DietSpecLink"), Num("MixingCost"), Num("SavedCost"), Alpha("ManualAdjust", 1),
                        Alpha("Rounded", 1), Num("FreightCost")},
                 {Primary("DietLink"), Secondary("ClientDietCodeIndex", "ClientCode;DietCode"),
                  Secondary("ClientDietVersion", "ClientCode;DietCode;Version")}});
  out.push_back({"dieting", f,
                 Fields{Num("DietLink"), Alpha("IngredientCode", 10), Num("Amount"), Num("LowCost"), Num("SavedCost"),
                        Num("HighCost"), Num("MarginalCost")},
                 {Primary("DietLink;IngredientCode"), Secondary("DietLink", "DietLink")}});

  out.push_back({"multfeed", f, Fields{Alpha("ClientCode", 10), Alpha("MultiFeedCode", 10), Alpha("Description", 40)},
                 {}});

  // Record locks of the formulation tables: one row per locked row (table, primary key as text),
  // naming the program that holds it.
  out.push_back({"reclock", f, Fields{Alpha("TableName", 20), Alpha("RecordKey", 120), Alpha("Owner", 80)},
                 {Primary("TableName;RecordKey")}});

  // Nutrient short lists of the formulation screens.
  out.push_back({"SRTLSTCM", f, Fields{Alpha("SortCode", 5), Alpha("NutrientCode", 10)},
                 {Primary("SortCode;NutrientCode")}});
  // Diet report settings: the front end's start-up adds SortCumulative and stops when the table is
  // missing; its other columns belong to the outside formulation program.
  out.push_back({"DTREPSET", f, Fields{Alpha("SortCumulative", 1)}, {}});
}

}  // namespace database::detail
