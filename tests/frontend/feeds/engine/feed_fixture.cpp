#include "tests/frontend/feeds/engine/feed_fixture.h"

#include <glpk.h>

#include <cmath>
#include <cstdio>

#include "frontend/feeds/engine/formulate.h"
#include "frontend/feeds/engine/singleform.h"

namespace feedtest {

using namespace feeds;

TMemoryLists MakeLists(const std::vector<std::string>& nutrients, const std::vector<Ingredient>& ingredients,
                       const std::vector<Group>& nutrientGroups, const std::vector<Group>& ingredientGroups) {
  TMemoryLists lists;
  for (const std::string& n : nutrients) lists.NutrientList.push_back({n, n, "PROPORTION", 1, "%", 0, 0});
  for (const Group& g : nutrientGroups) {
    lists.NutrientList.push_back({g.code, g.code, "PROPORTION", 1, "%", 1, 0});
    lists.NutrientGroups.push_back({g.code, 'N', g.members, "%", 1});
  }
  for (const Group& g : ingredientGroups) lists.IngredientGroups.push_back({g.code, 'I', g.members, "", 0});
  for (const Ingredient& i : ingredients) {
    TIngredientStockRec r;
    r.IngredientCode = i.code;
    r.Consider = i.consider == 'A' ? 1 : i.consider == 'N' ? -1 : 0;
    r.StockAmount = i.stock;
    r.StockCost = i.price;
    r.NewStockCost = i.newPrice < 0 ? i.price : i.newPrice;
    r.Price = r.StockCost;
    r.DryMatter = i.dryMatter;
    for (const auto& [code, amount] : i.nutrients) r.Nutrients.push_back({code, amount, "%", 1, "PROPORTION", code});
    lists.ClientIngredients.push_back(std::move(r));
  }
  return lists;
}

TDietSpecConstraint Nut(const std::string& code, double min, double max, const std::string& ratio) {
  return {code, 0, min, max, ratio};
}
TDietSpecConstraint NutGroup(const std::string& code, double min, double max) { return {code, 1, min, max, ""}; }
TDietSpecConstraint Ing(const std::string& code, double min, double max, const std::string& ratio) {
  return {code, 2, min, max, ratio};
}
TDietSpecConstraint IngGroup(const std::string& code, double min, double max, const std::string& ratio) {
  return {code, 3, min, max, ratio};
}

TDietSpecification Spec(char method, std::vector<TDietSpecConstraint> constraints, const std::string& optimised,
                        double mixWeight) {
  TDietSpecification s;
  s.ClientCode = "TEST";
  s.DietSpecCode = "SPEC";
  s.OptimiseMethod = method;
  s.OptimiseNutrientCode = optimised;
  s.MixWeight = mixWeight;
  s.Constraints = std::move(constraints);
  return s;
}

TFormulationWorkspacePtr PreparedMatrix(const TDietSpecification& spec, TMemoryLists& lists) {
  TFormulationWorkspacePtr ws;
  InitialiseForFormulations(ws, &lists);
  LoadFormulationInputs(spec, *ws);
  PrepareSingleFormulation(*ws);
  SetupMatrix(*ws);
  return ws;
}

namespace {

char SenseOf(const lp::TLPMatrix& m, int r) {
  const double s = m.GetElement(r, m.nstruct + r);
  return s > 0 ? 'L' : s < 0 ? 'G' : 'E';
}

std::string Number(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

}  // namespace

std::string MatrixText(const lp::TLPMatrix& m) {
  std::string text = "rows " + std::to_string(m.nrows) + " columns " + std::to_string(m.nstruct) + "\n";
  for (int r = 1; r <= m.nrows; ++r) {
    text += "row " + std::to_string(r) + " " + SenseOf(m, r) + " " + Number(m.GetElement(r, m.ncols)) + " |";
    for (int j = 1; j <= m.nstruct; ++j) {
      const double v = m.GetElement(r, j);
      if (v != 0) text += " " + std::to_string(j) + ":" + Number(v);
    }
    text += "\n";
  }
  text += "cost |";
  for (int j = 1; j <= m.nstruct; ++j) text += " " + std::to_string(j) + ":" + Number(m.GetElement(-1, j));
  return text + "\n";
}

glp_prob* GlpkProblem(const lp::TLPMatrix& m) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MAX);
  glp_add_rows(p, m.nrows);
  glp_add_cols(p, m.nstruct);
  for (int r = 1; r <= m.nrows; ++r) {
    const double b = m.GetElement(r, m.ncols);
    const char s = SenseOf(m, r);
    glp_set_row_bnds(p, r, s == 'L' ? GLP_UP : s == 'G' ? GLP_LO : GLP_FX, b, b);
  }
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  for (int j = 1; j <= m.nstruct; ++j) {
    glp_set_col_bnds(p, j, GLP_LO, 0, 0);
    glp_set_obj_coef(p, j, m.GetElement(-1, j));
    for (const lp::TLPEntry& e : m.ColumnEntries(j)) {
      ia.push_back(e.row);
      ja.push_back(j);
      ar.push_back(e.value);
    }
  }
  glp_load_matrix(p, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  return p;
}

GlpkOptimum SolveWithGlpk(const lp::TLPMatrix& m) {
  glp_prob* p = GlpkProblem(m);
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  GlpkOptimum o;
  if (glp_simplex(p, &parm) == 0) {
    const int s = glp_get_status(p);
    o.status = s == GLP_OPT ? 'O' : s == GLP_NOFEAS ? 'I' : s == GLP_UNBND ? 'U' : '?';
    o.maximum = glp_get_obj_val(p);
    for (int j = 1; j <= m.nstruct; ++j) o.x.push_back(glp_get_col_prim(p, j));
    o.iterations = glp_get_it_cnt(p);
  }
  glp_delete_prob(p);
  return o;
}

double WorstRowViolation(const lp::TLPMatrix& m, const std::vector<double>& x) {
  double worst = 0;
  for (int r = 1; r <= m.nrows; ++r) {
    double activity = 0;
    for (int j = 1; j <= m.nstruct; ++j) activity += m.GetElement(r, j) * x[static_cast<size_t>(j - 1)];
    const double b = m.GetElement(r, m.ncols);
    const char s = SenseOf(m, r);
    double v = 0;
    if (s != 'G') v = std::max(v, activity - b);
    if (s != 'L') v = std::max(v, b - activity);
    worst = std::max(worst, v / (1 + std::fabs(b)));
  }
  return worst;
}

std::map<std::string, double> DietAnalysis(const TFormulationResult& result, const TMemoryLists& lists) {
  std::map<std::string, double> analysis;
  for (const TResultIngredient& i : result.Included) {
    const TIngredientStockRec* r = FindIngredient(lists.ClientIngredients, i.IngredientCode);
    if (r == nullptr) continue;
    for (const TNutrientAmountRec& n : r->Nutrients) analysis[n.NutrientCode] += i.Fraction * n.Amount;
  }
  return analysis;
}

}  // namespace feedtest
