#include "standins/nc/plant.h"

#include "standins/nc/ncfiles.h"

namespace ncstandin {

namespace {

constexpr int kNutrientFileLine = 20;

std::vector<Diet> ReadDiets(const std::string& file) {
  std::vector<Diet> diets;
  const auto lines = ReadLines(file);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto f = Fields(lines[i]);
    if (f.empty()) continue;
    if (f[0] == "1" && f.size() >= 7) {
      diets.push_back({f[1], f[2], ToNumber(f[3]), ToNumber(f[4]), ToNumber(f[5]), f[6], {}});
    } else if (f[0] == "2" && f.size() >= 3 && !diets.empty()) {
      diets.back().values.emplace_back(f[1], ToNumber(f[2]));
    } else {
      throw NCError{file + " line " + std::to_string(i + 1) + " is not a diet or nutrient line"};
    }
  }
  return diets;
}

void WriteDiets(const std::string& file, const std::string& title, const std::vector<Diet>& diets) {
  std::vector<std::string> lines{Q(title) + ","};
  for (const Diet& d : diets) {
    lines.push_back("1," + Q(d.name) + "," + Q(d.description) + "," + Number(d.cost) + "," + Number(d.sell) + "," +
                    Number(d.margin) + "," + Q(d.templateName) + ",");
    for (const auto& [code, value] : d.values) lines.push_back("2," + Q(code) + "," + Number(value) + ",");
  }
  WriteLines(file, lines);
}

}  // namespace

const double* Diet::Value(const std::string& code) const {
  for (const auto& [c, v] : values)
    if (c == code) return &v;
  return nullptr;
}

Plant::Plant(const std::string& folder) : folder_(folder) {
  const auto system = ReadLines(InFolder(folder, "$SYSTEM.DEF"));
  std::size_t i = 17;
  while (i < system.size() && Upper(system[i]) != "$END") ++i;
  name_ = i + 1 < system.size() ? system[i + 1] : std::string();
  std::string nutrientLine = system.size() >= kNutrientFileLine ? system[kNutrientFileLine - 1] : std::string();
  for (const std::string& l : system)
    if (Upper(l).find("NE_FILE") != std::string::npos) {
      nutrientLine = l;
      break;
    }
  nutrientFile_ = DefLinePath(folder, nutrientLine);
  const auto sglmix = ReadLines(InFolder(folder, "$SGLMIX.DEF"));
  if (sglmix.size() < 6) throw NCError{"$SGLMIX.DEF of " + folder + " names fewer than five files"};
  rawMaterialFile_ = DefLinePath(folder, sglmix[1]);
  lpFile_ = DefLinePath(folder, sglmix[2]);
  formulaFile_ = DefLinePath(folder, sglmix[3]);
  productFile_ = DefLinePath(folder, sglmix[4]);
  templateFile_ = DefLinePath(folder, sglmix[5]);

  const auto nutrients = ReadLines(nutrientFile_);
  for (std::size_t k = 1; k < nutrients.size(); ++k) {
    const auto f = Fields(nutrients[k]);
    if (f.size() >= 3) nutrients_.push_back({f[0], f[1], f[2]});
  }
  formulae_ = ReadDiets(formulaFile_);
  rawMaterials_ = ReadDiets(rawMaterialFile_);
  products_ = ReadDiets(productFile_);
  lps_ = ReadDiets(lpFile_);
  const auto templates = ReadLines(templateFile_);
  for (std::size_t k = 1; k < templates.size(); ++k) {
    const auto f = Fields(templates[k]);
    if (f.size() >= 3 && f[0] == "1")
      templates_.push_back({f[1], f[2], {}});
    else if (f.size() >= 2 && f[0] == "2" && !templates_.empty())
      templates_.back().codes.push_back(f[1]);
  }
}

std::vector<Diet>& Plant::Diets(const std::string& kind) {
  return kind == "PR" ? products_ : kind == "RM" ? rawMaterials_ : kind == "LP" ? lps_ : formulae_;
}

Diet* Plant::FindDiet(const std::string& kind, const std::string& name) {
  for (Diet& d : Diets(kind))
    if (Upper(d.name) == Upper(name)) return &d;
  return nullptr;
}

Template* Plant::FindTemplate(const std::string& name) {
  for (Template& t : templates_)
    if (Upper(t.name) == Upper(name)) return &t;
  return nullptr;
}

void Plant::SaveDiets(const std::string& kind) {
  if (kind == "PR")
    WriteDiets(productFile_, "PRODUCTS", products_);
  else if (kind == "RM")
    WriteDiets(rawMaterialFile_, "RAW MATERIALS", rawMaterials_);
  else if (kind == "LP")
    WriteDiets(lpFile_, "LP SPECIFICATIONS", lps_);
  else
    WriteDiets(formulaFile_, "FORMULAE", formulae_);
}

void Plant::SaveTemplates() {
  std::vector<std::string> lines{Q("TEMPLATES") + ","};
  for (const Template& t : templates_) {
    lines.push_back("1," + Q(t.name) + "," + Q(t.description) + ",");
    for (const std::string& c : t.codes) lines.push_back("2," + Q(c) + ",");
  }
  WriteLines(templateFile_, lines);
}

}  // namespace ncstandin
