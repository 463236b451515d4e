#include "setup/core/ncsetup.h"

#include "foundation/tools/tools.h"
#include "nclink/exec.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/ncplants.h"
#include "nclink/nctext.h"
#include "nclink/nutnames.h"
#include "nclink/readdefs.h"
#include "platform/db/table.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace setup {

std::vector<std::string> ListOfExes(nc::Tncdmfm& m) {
  std::vector<std::string> out;
  const std::string dir = nc::GetNCCodeDir(m);
  for (const char* p : {nc::kSglMix, nc::kMulMix, nc::kVBreak})
    if (!dir.empty() && !nc::ResolveNCProgram(m, nc::FileInFolder(dir, p)).empty()) out.push_back(p);
  return out;
}

bool NCCodeDirValid(nc::Tncdmfm& m) { return nc::NCProgramFilesPresent(m); }

std::string SetupPlants(nc::Tncdmfm& m) {
  db::MemTable& t = m.PlantsTbl;
  if (t.Active()) t.Close();
  if (!nc::PlantTblPresent(m))
    return "Please note : The list of plants will be blank until the path to $plant.tbl is entered";
  nc::CreatePlants(m);
  m.Plants->readplants(m);
  t.EmptyTable();
  t.Open();
  for (const nc::TPlantRec& p : m.Plants->Items()) {
    t.Append();
    t.FieldByName("Num").SetAsInteger(p.number);
    t.FieldByName("Dir").SetAsString(p.folder);
    t.FieldByName("Name").SetAsString(p.name);
    t.Post();
  }
  return "";
}

std::string ChangeOfDataDir(nc::Tncdmfm& m) {
  if (!nc::NCSetupValid(m)) return "not cdvalid";
  if (!m.Plants) return "Plants object not initialized. Cannot have edited data field !";
  m.Plants->MarkPorvexChoiceasCurrent(m, nc::GetNCDataDir(m));
  nc::DeleteNutNamesAndTemplateTrf();
  return "";
}

void DeleteNamesAndCosts() {
  rtl::DeleteFile(nc::MacroFile(nc::kFmPrNamesLst));
  rtl::DeleteFile(nc::MacroFile(nc::kNCNutsTrf));
}

std::vector<TNutNameItem> NutNameItems(nc::Tncdmfm& m) {
  nc::ReadNutNames(m);
  const nc::TNutNameLists& n = m.NutNames;
  std::vector<TNutNameItem> out;
  for (size_t i = 0; i < n.codes.size(); ++i) {
    std::string code = n.codes[i], unit = i < n.third.size() ? n.third[i] : "";
    PadRight(code, 12, '_');
    PadRight(unit, 8, '_');
    out.push_back({code + unit + (i < n.second.size() ? n.second[i] : ""), n.codes[i]});
  }
  return out;
}

std::vector<std::string> UnitsForNutrient(const std::string& nutrient) {
  if (nutrient == "DE") return {"MJ/kg", "MJ/lb", "kcal/kg", "kcal/lb", "Mcal/kg", "Mcal/lb"};
  if (nutrient.find(":DE") != std::string::npos) return {"10g/MJ"};
  return {"%", "g/kg", "g/lb"};
}

std::string TFeedExchangeImport::RewrittenFile() { return nc::MacroFile("RMNUTSI.TRF"); }

void TFeedExchangeImport::AddOrUpdateRMMapping(const std::string& code, const std::string& name) {
  for (int r = 1; r < MapGrid.RowCount(); ++r) {
    if (MapGrid.Cell(0, r) == code) {
      if (ReplaceNames) SetGridCell(MapGrid, 2, r, name);
      return;
    }
    if (MapGrid.Cell(0, r).empty()) {
      SetGridCell(MapGrid, 0, r, code);
      SetGridCell(MapGrid, 1, r, code);
      SetGridCell(MapGrid, 2, r, name);
      return;
    }
  }
  const int row = MapGrid.RowCount();
  SetGridCell(MapGrid, 0, row, code);
  SetGridCell(MapGrid, 1, row, code);
  SetGridCell(MapGrid, 2, row, name);
}

void TFeedExchangeImport::ImportRMIntoMapGrid(const std::string& feedExchangeFile) {
  LoadCommaFileIntoGrid(nc::MacroFile(kNCRMMap), MapGrid);
  mapLoaded_ = true;
  LoadCommaFileIntoGrid(feedExchangeFile, HoldingGrid);
  HoldingGrid.fixedRows = 0;
  if (MapGrid.colCount < 3) MapGrid.SetColCount(3);
  for (int r = 0; r < HoldingGrid.RowCount(); ++r)
    if (tools::StripCopy(HoldingGrid.Cell(0, r)) == "1")
      AddOrUpdateRMMapping(HoldingGrid.Cell(1, r), HoldingGrid.Cell(2, r));
  SetGridCell(MapGrid, 0, 0, "Feed Exchange RM");
  SetGridCell(MapGrid, 1, 0, "Format NC RM CODE");
  SetGridCell(MapGrid, 2, 0, "RM NAME");
  MapGrid.fixedRows = MapGrid.RowCount() > 1 ? 1 : 0;
  MapGrid.fixedCols = MapGrid.colCount > 1 ? 1 : 0;
}

std::string TFeedExchangeImport::MappedCode(const std::string& code, int column) {
  for (int r = 1; r < MapGrid.RowCount(); ++r)
    if (MapGrid.Cell(0, r) == code) return MapGrid.Cell(column, r);
  return code;
}

std::string TFeedExchangeImport::SubstituteNut(const std::string& name) {
  db::Table map("pxwsetup", "ncnutrnt.db");
  map.ReadOnly = true;
  map.Open();
  std::string look = name;
  bool found = map.Locate("PorvexNutrientDescription", {db::Variant(look)});
  if (!found) {
    for (char& c : look)
      if (c == '_') c = ' ';
    found = map.Locate("PorvexNutrientDescription", {db::Variant(look)});
  }
  if (!found) return look;
  const std::string code = map.FieldByName("NCNutrientCode").AsString();
  return code.empty() ? look : code;
}

void GenerateRMNutsImportMacro(const std::string& macro, const std::string& profile, const std::string& file) {
  nc::TNCTextWriter out(macro);
  for (const std::string& line :
       {std::string("\t<COMMAND>"), std::string("\tRM"), std::string("\t<OK>"), std::string("\tXIMP"),
        std::string("\t<OK>"), std::string("*"), std::string("\t<OK>"), profile, std::string("\t<OK>"),
        std::string("\t<DOWN>"), file, std::string("\t<OK>"), std::string("\t<CANCEL>"),
        std::string("\t<> This macro generated by NCNUTS Procedure GenerateRMNutsImportMacro"),
        std::string("\t<ALT_F>"), std::string("x"), std::string("\t<OK>")})
    out.Line(line);
  out.Close();
}

bool TFeedExchangeImport::ImportIntoNC() {
  for (int r = 0; r < HoldingGrid.RowCount(); ++r) {
    // Each line is looked up by the code it had before it was rewritten.
    const std::string code = HoldingGrid.Cell(1, r);
    const bool header = tools::StripCopy(HoldingGrid.Cell(0, r)) == "1";
    if (HoldingGrid.colCount > 1) SetGridCell(HoldingGrid, 1, r, MappedCode(code, 1));
    if (header) SetGridCell(HoldingGrid, 2, r, MappedCode(code, 2));
    if (HoldingGrid.colCount > 4 && !HoldingGrid.Cell(4, r).empty())
      SetGridCell(HoldingGrid, 4, r, SubstituteNut(HoldingGrid.Cell(4, r)));
  }
  const std::string rewritten = RewrittenFile();
  SaveGridAsCommaText(HoldingGrid, rewritten);
  const std::string macro = nc::MacroFile(kRMNutsIMac);
  GenerateRMNutsImportMacro(macro, nc::ProfileFile(kRMNutsPro), rewritten);
  SaveMapFile();
  return nc::RunExpImpMacro(m_, macro);
}

void TFeedExchangeImport::SaveMapFile() {
  if (mapLoaded_) SaveGridAsCommaText(MapGrid, nc::MacroFile(kNCRMMap));
}

}  // namespace setup
