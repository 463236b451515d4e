// System rows (alias pxwsystem): version and notice, the settings row, the data folder, the disease
// and treatment catalogues and the parent genotypes.

#include "database/genotype_parameters.h"
#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database::detail {

namespace {

void AddDiseaseRows(std::vector<ReferenceTable>& out) {
  // Effect factors multiply the severity (0..10) before the model's response curves; chosen so that
  // a moderate case (severity 3 to 5) cuts intake and growth by the ranges of Pastorelli et al. (2012).
  out.push_back({Alias::pxwsystem,
                 "disease",
                 {"DiseaseID", "Descrip", "DiseaseNum", "SevDefault", "ActFac", "MaintFac", "DMIFac", "ProtFac", "DigFac",
                  "TissFac", "RespFac", "LagUp", "LagDnFacA1", "LagDnFacA2", "LagDnFacB1", "LagDnFacB2", "ChronicSevFacA"},
                 {
                     {S("RESPIRATORY"), S("Respiratory disease, pneumonia"), I(1), 3.0, 0.3, 0.3, 0.6, 0.6, 0.1, 0.0, 0.4,
                      3.0, 0.0, 0.5, 0.0, 1.1, 0.3},
                     {S("ENTERIC"), S("Enteric bacterial infection"), I(2), 3.0, 0.2, 0.6, 0.5, 0.5, 0.5, 0.0, 0.0, 3.0,
                      0.0, 0.5, 0.0, 1.1, 0.3},
                     {S("PARASITIC"), S("Internal parasites"), I(3), 2.0, 0.1, 0.3, 0.3, 0.3, 0.2, 0.0, 0.0, 5.0, 0.0, 0.3,
                      0.0, 1.1, 0.5},
                     {S("MYCOTOXIN"), S("Mycotoxicosis (deoxynivalenol)"), I(4), 3.0, 0.1, 0.1, 0.8, 0.3, 0.1, 0.0, 0.0,
                      2.0, 0.0, 0.5, 0.0, 1.1, 0.2},
                 }});
  // Each day the severity falls by 1 / (TreatLagFacA x severity + TreatLagFacB) of its gap to the target.
  out.push_back({Alias::pxwsystem,
                 "treatment",
                 {"TreatmentID", "Descrip", "TreatLagFacA", "TreatLagFacB", "Lag", "TreatNum"},
                 {
                     {S("ANTIBIOTIC"), S("Antibiotic, in feed or water"), 0.5, 1.5, 0.0, I(1)},
                     {S("ANTHELMINTIC"), S("Anthelmintic (wormer)"), 0.3, 2.0, 0.0, I(2)},
                     {S("TOXINBINDER"), S("Mycotoxin binder in feed"), 0.5, 3.0, 0.0, I(3)},
                 }});
}

void AddGenotypeRows(std::vector<ReferenceTable>& out) {
  ReferenceTable parents{Alias::pxwsystem, "PGenotype", {"ParentGenotype", "Code"}, {}};
  ReferenceTable params{Alias::pxwsystem, "pGenotypeFactors", {"Id", "Sex", "GentypNum"}, {}};
  for (const auto& p : GenotypeParameterFields()) params.fields.push_back(p.field);
  I number = 0, id = 0;
  for (const auto& g : ParentGenotypes()) {
    parents.rows.push_back({++number, S(g.code)});
    for (const auto& sex : g.sexes) {
      std::vector<Cell> row{++id, S(sex.sex), number};
      for (size_t i = 0; i < sex.values.size(); ++i)
        row.push_back(GenotypeParameterFields()[i].whole ? Cell(I(sex.values[i])) : Cell(sex.values[i]));
      params.rows.push_back(std::move(row));
    }
  }
  out.push_back(std::move(parents));
  out.push_back(std::move(params));
}

}  // namespace

void AddSystemRows(std::vector<ReferenceTable>& out) {
  ReferenceTable help{Alias::pxwsystem,
                      "help",
                      {"FormName", "HelpBook", "HelpTopic", "FormTitle"},
                      {{S("PorvexVersion"), S(""), S(""), S(kPorvexVersion)},
                       {S("PorvexCopyright"), S(""), S(""), S(kPorvexCopyright)}}};
  AddHelpRows(help);
  out.push_back(std::move(help));
  AddDiseaseRows(out);
  AddGenotypeRows(out);
}

void AddSettingsRows(std::vector<ReferenceTable>& out, const CollectionSettings& settings) {
  // The default settings: hints on, the sow model and disease histories in use, diets from the
  // program's own diet table (unless the collection is made for another source), the last 50 runs kept.
  const std::string& dataFolder = settings.dataFolder;
  out.push_back({Alias::pxwsystem,
                 "pxsetup",
                 {"CurrentDataDir", "ShowHint", "RunExpSys", "VarAccess", "Sow", "FeedFormPkg", "HerdRec", "HerdRecPath",
                  "Client", "Maxsimulations", "DaysOrRecords", "AutoGraph", "AutoForwardSeries", "ColorGraphOnScreen",
                  "ColorGraphPrintOut", "NetworkLocal", "Disease", "UserName", "ImportDataPath", "ExportDataPath"},
                 {{S(dataFolder), true, false, S("S"), true, S(settings.dietSource), false, S(""), false, I(50), S("R"), false,
                   false, true, false, false, true, S(""), S(""), S("")}}});
  out.push_back({Alias::pxwsystem, "pxDataDir", {"DataDir"}, {{S(dataFolder)}}});
}

}  // namespace database::detail
