// The demonstration NC installation of a new collection, the data the NC stand-in plays NC on: a plant
// table naming one plant, whose formulae are the demo diets of PXDIETS.DB with their nutrient values
// under the NC codes of the collection's nutrient map, and NC's two export profiles. Its files are laid
// out as the stand-in reads them (standins/nc/plant.h), with CR LF line ends and the definition files'
// Windows-style lines.

#include <filesystem>
#include <map>

#include "database/reference.h"
#include "database/schema.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database {

namespace {

namespace fs = std::filesystem;
using detail::S;

std::string Q(const std::string& s) { return "\"" + s + "\""; }

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

void Save(const fs::path& file, const std::vector<std::string>& lines) {
  rtl::SaveFileText(file.string(), Lines(lines));
}

std::string Number(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

// The demo diets as NC records under title: formulae, or LPs whose minima are the diets' values.
std::vector<std::string> DemoDietRecords(const std::string& title) {
  const ReferenceTable diets = detail::DemoDietRows();
  std::map<std::string, std::size_t> column;
  for (std::size_t i = 0; i < diets.fields.size(); ++i) column[diets.fields[i]] = i;
  std::vector<std::string> lines{Q(title) + ","};
  for (const auto& row : diets.rows) {
    const double cost = row[column.at("Cost")].real();
    const double margin = 20;
    lines.push_back("1," + Q(row[column.at("DietCode")].text()) + "," + Q(row[column.at("DietDescription")].text()) +
                    "," + Number(cost) + "," + Number(cost + margin) + "," + Number(margin) + "," + Q("NONPORVEX") +
                    ",");
    for (const auto& n : detail::NCMappedNutrients())
      lines.push_back("2," + Q(n.code) + "," + Number(row[column.at(PXDietFieldName(n.name))].real()) + ",");
  }
  return lines;
}

}  // namespace

namespace {

// One plant: its definition files and its data files.
void WritePlant(const fs::path& plant, const std::string& name) {
  const fs::path data = plant / "data";
  if (!rtl::ForceDirectories(data.string())) throw rtl::EInOutError("Cannot create the NC folder " + data.string());
  std::vector<std::string> system{"FORMAT NC SYSTEM DEFINITIONS", "DEMONSTRATION INSTALLATION", "UNITS METRIC",
                                  "CURRENCY AU$", "WEIGHT KG", "BATCH 1000", "PRINTER NONE", "DATE DD/MM/YYYY",
                                  "DECIMALS 4", "LANGUAGE ENGLISH", "SCREEN COLOUR", "BACKUP NONE", "USERS 1",
                                  "NETWORK NO", "LICENCE DEMO", "SERIAL 0000", "OPTIONS NONE", "$END",
                                  name, "DATA\\NUTRIENT.NE /SHARE", "$END"};
  Save(plant / "$SYSTEM.DEF", system);
  Save(plant / "$SGLMIX.DEF", {"SGLMIX DEFINITIONS", "DATA\\RAWMAT.RM /SHARE", "DATA\\FORMULA.LP",
                               "DATA\\FORMULA.FM", "DATA\\PRODUCT.PR", "DATA\\TEMPLATE.NT", "$END"});

  std::vector<std::string> nutrients{Q("NUTRIENTS") + ","};
  for (const auto& n : detail::NCMappedNutrients())
    nutrients.push_back(Q(n.code) + "," + Q(n.name) + "," + Q(n.units) + ",");
  Save(data / "nutrient.ne", nutrients);
  Save(data / "formula.fm", DemoDietRecords("FORMULAE"));
  Save(data / "product.pr", {Q("PRODUCTS") + ","});
  Save(data / "template.nt", {Q("TEMPLATES") + ",", "1," + Q("NONPORVEX") + "," + Q("NC STANDARD NUTRIENTS") + ",",
                              "2," + Q("[VOLUME]") + ","});
  Save(data / "rawmat.rm", {Q("RAW MATERIALS") + ","});
  // A base LP per demo diet, from which specifications are made.
  Save(data / "formula.lp", DemoDietRecords("LP SPECIFICATIONS"));
}

}  // namespace

void WriteDemoNCInstallation(const std::string& plantTableFolder, const std::string& plantFolder,
                             const std::string& systemFolder) {
  if (!rtl::ForceDirectories(plantTableFolder)) throw rtl::EInOutError("Cannot create the NC folder " + plantTableFolder);
  // Two plants: the demonstration plant, NC's current one, and a second for choosing another.
  const fs::path second = fs::path(plantTableFolder) / "SECOND";
  Save(fs::path(plantTableFolder) / "$PLANT.TBL", {" 1,   1," + plantFolder, " 0,   2," + second.string()});
  WritePlant(plantFolder, "DEMO PLANT");
  WritePlant(second, "SECOND PLANT");

  Save(fs::path(systemFolder) / "FMNAMES.PRO", {Q("PROFILE") + "," + Q("NAMES") + ",", Q("NAME,DESCRIPTION,SELL,COST,MARGIN") + ","});
  Save(fs::path(systemFolder) / "LPNAMES.PRO", {Q("PROFILE") + "," + Q("NAMES") + ",", Q("CODE,DESCRIPTION,SELL,COST,MARGIN") + ","});
  // The import of LP limits: 1,code,description,base per LP, then 3,code,flag,minimum,flag,maximum,nutrient.
  Save(fs::path(systemFolder) / "LPNUTLIM.PRO",
       {Q("PROFILE") + "," + Q("LPLIMITS") + ",", Q("1 CODE DESCRIPTION BASE / 3 CODE FLAG MIN FLAG MAX NUTRIENT") + ","});
  Save(fs::path(systemFolder) / "FMNUTS.PRO",
       {Q("PROFILE") + "," + Q("NUTRIENTS") + ",", Q("HEADER,NUTRIENT LINES OF THE FORMULA'S TEMPLATE") + ","});
  // The raw-material import of a Feed Exchange file: 1,code,name,cost per raw material, then
  // 2,code,number,value,nutrient per value, the nutrient an NC code.
  Save(fs::path(systemFolder) / "RMNUTS.PRO",
       {Q("PROFILE") + "," + Q("RMNUTRIENTS") + ",", Q("1 CODE NAME COST / 2 CODE NUMBER VALUE NUTRIENT") + ","});
}

}  // namespace database
