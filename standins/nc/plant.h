#pragma once
// An NC plant as the stand-in keeps it: the data folder an NC program runs in, with its definition
// files and the data files they name.
//
// $SYSTEM.DEF: 17 lines of settings, "$END", the plant name, then the nutrient file on the first line
// that holds NE_FILE or else on line 20. $SGLMIX.DEF: the raw-material, LP, formula, products and
// nutrient-template files on lines 2 to 6.
// LPs are kept as formulae are, each nutrient line holding the LP's minimum of that nutrient. A file line names a file of the plant folder; text from
// "/SHARE" on is NC's own note. Every data file starts with one title line:
//   nutrients   "CODE","NAME","UNITS"
//   formulae    1,"NAME","DESCRIPTION",cost,sell,margin,"TEMPLATE"   then  2,"CODE",value  per nutrient
//   products    as formulae
//   templates   1,"NAME","DESCRIPTION"   then  2,"CODE"  per nutrient, [VOLUME] first
//   raw materials  as formulae: 1,"CODE","NAME",cost,0,0,"" then 2,"CODE",value per nutrient

#include <string>
#include <vector>

namespace ncstandin {

struct Nutrient {
  std::string code, name, units;
};

struct Diet {  // a formula or a product
  std::string name, description;
  double cost = 0, sell = 0, margin = 0;
  std::string templateName;
  std::vector<std::pair<std::string, double>> values;
  const double* Value(const std::string& code) const;
};

struct Template {
  std::string name, description;
  std::vector<std::string> codes;  // [VOLUME] first
};

class Plant {
public:
  // The plant of folder; NCError when its definition files or data files cannot be read.
  explicit Plant(const std::string& folder);

  const std::string& Name() const { return name_; }
  const std::vector<Nutrient>& Nutrients() const { return nutrients_; }
  // The formulae (kind "FM"), products ("PR"), LPs ("LP") or raw materials ("RM": the code as name,
  // the name as description).
  std::vector<Diet>& Diets(const std::string& kind);
  Diet* FindDiet(const std::string& kind, const std::string& name);  // name without regard to case
  std::vector<Template>& Templates() { return templates_; }
  Template* FindTemplate(const std::string& name);
  void SaveDiets(const std::string& kind);
  void SaveTemplates();

private:
  std::string folder_, name_;
  std::string nutrientFile_, rawMaterialFile_, lpFile_, formulaFile_, productFile_, templateFile_;
  std::vector<Nutrient> nutrients_;
  std::vector<Diet> formulae_, products_, rawMaterials_, lps_;
  std::vector<Template> templates_;
};

}  // namespace ncstandin
