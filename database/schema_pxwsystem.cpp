// System tables (alias pxwsystem): settings, help topics, data folders, the disease and treatment
// catalogues and the parent genotypes with their growth parameters.

#include "database/genotype_parameters.h"
#include "database/schema_fields.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

void AddSystemTables(std::vector<TableDef>& out) {
  const char* const s = Alias::pxwsystem;

  // help.db also keeps the rows PorvexVersion and PorvexCopyright, whose FormTitle is the notice text.
  out.push_back({"help", s,
                 Fields{Alpha("FormName", 40), Alpha("HelpBook", 60), Alpha("HelpTopic", 60), Alpha("FormTitle", 255)},
                 {Primary("FormName")}});

  // The one settings row of the suite.
  out.push_back({"pxsetup", s,
                 Fields{Alpha("CurrentDataDir", 255), Logical("ShowHint"), Logical("RunExpSys"), Alpha("VarAccess", 1),
                        Logical("Sow"), Alpha("FeedFormPkg", 15), Logical("HerdRec"), Alpha("HerdRecPath", 255),
                        Logical("Client"), Short("Maxsimulations"), Alpha("DaysOrRecords", 1), Logical("AutoGraph"),
                        Logical("AutoForwardSeries"), Logical("ColorGraphOnScreen"), Logical("ColorGraphPrintOut"),
                        Logical("NetworkLocal"), Logical("Disease"), Alpha("UserName", 40),
                        Alpha("ImportDataPath", 255), Alpha("ExportDataPath", 255)},
                 {Primary("CurrentDataDir")}});

  out.push_back({"pxDataDir", s, Fields{Alpha("DataDir", 255)}, {Primary("DataDir")}});

  out.push_back({"disease", s,
                 Fields{Alpha("DiseaseID", 20), Alpha("Descrip", 30), AutoInc("DiseaseNum")} +
                     Nums({"SevDefault", "ActFac", "MaintFac", "DMIFac", "ProtFac", "DigFac", "TissFac", "RespFac",
                           "LagUp", "LagDnFacA1", "LagDnFacA2", "LagDnFacB1", "LagDnFacB2", "ChronicSevFacA"}),
                 {Primary("DiseaseID"), Unique("DiseaseNumNdx", "DiseaseNum")}});

  out.push_back({"treatment", s,
                 Fields{Alpha("TreatmentID", 20), Alpha("Descrip", 30), Num("TreatLagFacA"), Num("TreatLagFacB"),
                        Num("Lag"), AutoInc("TreatNum")},
                 {Primary("TreatmentID"), Unique("TreatNumNdx", "TreatNum")}});

  out.push_back({"PGenotype", s, Fields{AutoInc("ParentGenotype"), Alpha("Code", 10)}, {Primary("ParentGenotype")}});

  // The parameters are those of the one list in genotype_parameters.cpp, where they are calibrated.
  Fields factors{AutoInc("Id"), Alpha("Sex", 10), Long("GentypNum")};
  for (const auto& p : GenotypeParameterFields()) factors += Fields{p.whole ? Short(p.field) : Num(p.field)};
  out.push_back({"pGenotypeFactors", s, factors,
                 {Primary("Id"), Unique("BySexGenotype", "GentypNum;Sex", CaseInsensitive)}});
}

}  // namespace database::detail
