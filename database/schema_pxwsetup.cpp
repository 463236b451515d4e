// NC and setup tables (alias pxwsetup): the NC configuration, the NC versions' definition-file lines
// and the two maps of model nutrients, to NC nutrients and to the formulation program's nutrients.

#include "database/schema_fields.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

void AddSetupTables(std::vector<TableDef>& out) {
  const char* const s = Alias::pxwsetup;

  // Only the first row is used.
  out.push_back({"nccfg", s,
                 Fields{Alpha("CodeDir", 60), Alpha("Version", 10), Alpha("DataDir", 60), Alpha("ProgramToRun", 20),
                        Stamp("NEFilecheck"), Stamp("FMFileCheck"), Stamp("PRFileCheck"), Stamp("LPFileCheck"),
                        Stamp("TPFileCheck"), Logical("AutoFormulate"), Alpha("CostBasis", 20),
                        Alpha("GetDietsFrom", 20), Alpha("DefaultBaseLP", 15), Alpha("ShortListStart", 10),
                        Alpha("ShortListFinish", 10), Alpha("CurrencyUnit", 10), Alpha("FeedCostUnit", 10),
                        Alpha("ProgramParameter", 30), Alpha("PlantTblDir", 60), Logical("ProRateTotalsIfMissing"),
                        Logical("ReportRMsNotMapped")},
                 {}});

  out.push_back({"ncparams", s,
                 Fields{Alpha("NCVersion", 20), Date("NCVersionDate"), Short("NE_Line"), Short("RM_Line"),
                        Short("LP_Line"), Short("FM_line"), Short("PR_Line"), Short("NT_Line")},
                 {Primary("NCVersion")}});

  out.push_back({"ncnutrnt", s,
                 Fields{Alpha("PorvexNutrientDescription", 30), Alpha("SortCode", 10), Alpha("NCNutrientCode", 10),
                        Alpha("Units", 10), Logical("Selected"), Alpha("Notes", 40), Alpha("NCNutrientRatioCode", 10),
                        Logical("PXDietComp")},
                 {Primary("PorvexNutrientDescription"), Secondary("bySortCode", "SortCode;PorvexNutrientDescription")}});

  // The setup screen and the diet-specification module give different widths; the wider of each is
  // kept so that neither cuts what the other stores.
  out.push_back({"pxnutrnt", s,
                 Fields{Alpha("PorvexNutrientDescription", 30), Alpha("RNNutrientCode", 20),
                        Alpha("RNNutrientRatioCode", 20), Alpha("Units", 20), Logical("PXDietComp"),
                        Logical("InSpecToRN")},
                 {Primary("PorvexNutrientDescription"),
                  Secondary("byRatioCode_then_Descript", "RNNutrientRatioCode;PorvexNutrientDescription",
                            CaseInsensitive)}});
}

}  // namespace database::detail
