#include "frontend/datasets/reflistrpt.h"

#include "frontend/datasets/rptparts.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace datasets {

using namespace rpt;

namespace {

const char* const kFactors[] = {"PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "P2VARF", "FIF", "Activity"};

std::string SexText(const std::string& tuneType, const std::string& sex) {
  if (tuneType == "S") return "All sexes";
  switch (sex.empty() ? ' ' : char(std::toupper(static_cast<unsigned char>(sex[0])))) {
    case 'C': return "castrate";
    case 'F': return "female";
    case 'M': return "male";
  }
  return sex;
}

std::string Number(const db::Field& f) { return f.IsNull() ? std::string() : rtl::FloatToStr(f.AsFloat()); }

}  // namespace

report::Pages ClimateNamesRptPages(db::Dataset& climates) {
  return PagesOf(ListLayout("ClimateNamesRpt", "PORVEX CLIMATE NAMES REPORT",
                            {{"ClimName", "Code", 0, 30, ""}, {"ClimDescr", "Description", 35, kWidth - 35, ""}}),
                 climates);
}

report::Pages BuyersRptPages(db::Dataset& buyers) {
  return PagesOf(ListLayout("BuyersRpt", "PORVEX PIG BUYERS REPORT",
                            {{"BUYCODE", "Code", 0, 60, ""}, {"BUYNAME", "Description", 65, kWidth - 65, ""}}),
                 buyers);
}

report::Pages GenotypeRptPages() {
  db::FieldDefs defs{{"Code", db::FieldType::Alpha, 15},
                     {"Parent", db::FieldType::Alpha, 10},
                     {"SexText", db::FieldType::Alpha, 10}};
  for (const char* f : kFactors) defs.push_back({f, db::FieldType::Number});
  db::MemTable rows;
  rows.SetStructure(defs);
  rows.Open();
  db::Table genotypes("pxwdata", "genotype"), factors("pxwdata", "genotypefactors"), parents("pxwsystem", "PGenotype");
  genotypes.SetIndexFieldNames("Code");
  factors.SetIndexFieldNames("GenotypeNum;Sex");
  genotypes.Open();
  factors.Open();
  parents.Open();
  for (genotypes.First(); !genotypes.Eof(); genotypes.Next()) {
    const std::string tune = genotypes.FieldByName("TuneType").AsString();
    if (tune != "S" && tune != "D") continue;
    const int64_t number = genotypes.FieldByName("GenotypeNum").AsInteger();
    const db::Variant parent = parents.Lookup("ParentGenotype", {genotypes.FieldByName("ParentGenotypeNum").Value()},
                                              "Code");
    factors.SetRange({db::Variant(number)}, {db::Variant(number)});
    for (factors.First(); !factors.Eof(); factors.Next()) {
      const std::string sex = factors.FieldByName("Sex").AsString();
      if (tune == "S" && rtl::UpperCase(sex.substr(0, 1)) != "M") continue;
      rows.Append();
      rows.FieldByName("Code").SetAsString(genotypes.FieldByName("Code").AsString());
      rows.FieldByName("Parent").SetValue(parent);
      rows.FieldByName("SexText").SetAsString(SexText(tune, sex));
      for (const char* f : kFactors) rows.FieldByName(f).SetValue(factors.FieldByName(f).Value());
      rows.Post();
    }
  }
  std::vector<Column> columns{{"SexText", "Sex", 0, 21, ""}};
  const char* titles[] = {"PBED", "PBPD", "SOPDVEI", "IOPDVEI", "ERFM", "P2VARF", "FIF", "Activity"};
  for (int i = 0; i < 8; ++i) columns.push_back({kFactors[i], titles[i], 22.0 + i * 22, 21, "0.000"});
  report::Layout layout = ListLayout("GenotypeRpt", "PORVEX GENOTYPE REPORT", columns);
  report::Band group = Band(report::BandKind::GroupHeader, "GenotypeGroup", 8,
                            {Label("Genotype:", 0, 1, 20, 10, true), Data("Code", 20, 40),
                             Label("Parent Genotype:", 65, 1, 32, 10, true), Data("Parent", 97, 40)});
  group.group = "Code";
  layout.bands.insert(layout.bands.begin() + 1, group);
  rows.First();
  return PagesOf(layout, rows);
}

report::Pages DiseaseHistoryRptPages(shell::TPORVEXDMFM& dm) {
  struct Out {
    const char* name;
    const char* title;
  };
  const Out outs[] = {{"DiseaseID", "Disease ID"},     {"Mode", "Type"},
                      {"Severity", "Severity"},        {"StartsAt", "Starts at"},
                      {"InfectAt", "Infects at"},      {"Treat", "Treat"},
                      {"TreatmentID", "Treatment ID"}, {"TreatStartsAt", "Starts at"},
                      {"TreatAt", "Treat at"},         {"TreatBenefit", "Treatment benefit"}};
  db::FieldDefs defs;
  std::vector<Column> columns;
  for (int i = 0; i < 10; ++i) {
    defs.push_back({outs[i].name, db::FieldType::Alpha, 30});
    columns.push_back({outs[i].name, outs[i].title, i * 19.7, 19.2, ""});
  }
  db::MemTable rows;
  rows.SetStructure(defs);
  rows.Open();
  db::Table& h = dm.DiseaseHistoryTbl;
  h.CheckBrowseMode();
  const db::Bookmark here = h.IsEmpty() ? 0 : h.GetBookmark();
  h.DisableControls();
  for (h.First(); !h.Eof(); h.Next()) {
    const bool treated = h.FieldByName("Treat").AsBoolean();
    rows.Append();
    rows.FieldByName("DiseaseID").SetAsString(h.FieldByName("DiseaseIDLkp").AsString());
    rows.FieldByName("Mode").SetAsString(h.FieldByName("Mode").AsString());
    rows.FieldByName("Severity").SetAsString(Number(h.FieldByName("Severity")));
    rows.FieldByName("StartsAt").SetAsString(h.FieldByName("AgeorWeightInfect").AsString());
    rows.FieldByName("InfectAt").SetAsString(Number(h.FieldByName("InfectAt")));
    rows.FieldByName("Treat").SetAsString(treated ? "Yes" : "No");
    if (treated) {
      rows.FieldByName("TreatmentID").SetAsString(h.FieldByName("TreatmentIDLkp").AsString());
      rows.FieldByName("TreatStartsAt").SetAsString(h.FieldByName("AgeOrWeightTreat").AsString());
      rows.FieldByName("TreatAt").SetAsString(Number(h.FieldByName("TreatAt")));
      rows.FieldByName("TreatBenefit").SetAsString(Number(h.FieldByName("TreatBenefit")));
    }
    rows.Post();
  }
  if (here && h.BookmarkValid(here)) h.GotoBookmark(here);
  h.EnableControls();
  report::Layout layout = ListLayout("DiseaseHistoryRpt", "PORVEX MODEL DISEASE HISTORY REPORT", columns);
  for (auto& e : layout.bands[0].elements)
    if (e.kind == report::ElementKind::Label && e.y == 17) e.font.size = 8;
  layout.bands[0].elements.push_back(Label("Client: " + dm.ClientTbl.FieldByName("ClientCode").AsString(), 60, 9, 60));
  rows.First();
  return PagesOf(layout, rows);
}

}  // namespace datasets
