#pragma once
// Small feed worlds built in memory for the engine's tests: nutrients, ingredients with stock and
// analyses, groups and specifications; the matrix as the engine writes it before the solve, as text
// and solved by GLPK; and a diet's analysis worked out from its ingredients.

#include <map>
#include <string>
#include <vector>

#include "database/feeds/dietspec.h"
#include "database/feeds/memlists.h"
#include "database/feeds/result.h"
#include "frontend/feeds/engine/workspace.h"
#include "optimiser/solver/lp_matrix.h"

struct glp_prob;

namespace feedtest {

struct Ingredient {
  std::string code;
  char consider = 'A';  // 'A' ALWAYS, 'N' NEVER, 'S' IFAVAIL
  double stock = 0;
  double price = 0;
  double dryMatter = 88;
  std::map<std::string, double> nutrients;
  double newPrice = -1;  // -1: the same as price
};

struct Group {
  std::string code;
  std::vector<std::string> members;
};

// Lists with nutrients (in this order), nutrient groups, ingredients as the client's, ingredient groups.
feeds::TMemoryLists MakeLists(const std::vector<std::string>& nutrients, const std::vector<Ingredient>& ingredients,
                              const std::vector<Group>& nutrientGroups = {},
                              const std::vector<Group>& ingredientGroups = {});

feeds::TDietSpecConstraint Nut(const std::string& code, double min, double max = feeds::kNoMaximum,
                               const std::string& ratio = "");
feeds::TDietSpecConstraint NutGroup(const std::string& code, double min, double max = feeds::kNoMaximum);
feeds::TDietSpecConstraint Ing(const std::string& code, double min, double max = feeds::kNoMaximum,
                               const std::string& ratio = "");
feeds::TDietSpecConstraint IngGroup(const std::string& code, double min, double max = feeds::kNoMaximum,
                                    const std::string& ratio = "");
feeds::TDietSpecification Spec(char method, std::vector<feeds::TDietSpecConstraint> constraints,
                               const std::string& optimised = "", double mixWeight = 1.0);

// A workspace over the lists with the specification loaded and the matrix written, as the engine has
// it just before the solve.
feeds::TFormulationWorkspacePtr PreparedMatrix(const feeds::TDietSpecification& spec, feeds::TMemoryLists& lists);

// Rows 1..R: sense, right-hand side and structural entries; then the costs of row -1.
std::string MatrixText(const lp::TLPMatrix& m);

// The matrix's programme as a GLPK problem (maximise row -1 over the rows as their slacks declare
// them); the caller frees it with glp_delete_prob.
glp_prob* GlpkProblem(const lp::TLPMatrix& m);

struct GlpkOptimum {
  char status = '?';  // 'O' optimal, 'I' infeasible, 'U' unbounded
  double maximum = 0;
  std::vector<double> x;  // structural columns 1..C at 0..C-1
  int iterations = 0;
};
// The matrix's programme (maximise row -1 over the rows as their slacks declare them) solved by GLPK.
GlpkOptimum SolveWithGlpk(const lp::TLPMatrix& m);

// The largest violation of a row of an unsolved matrix by the structural values x (1..C at 0..C-1), each
// relative to 1 + |rhs|.
double WorstRowViolation(const lp::TLPMatrix& m, const std::vector<double>& x);

// Sum over the included ingredients of fraction x content.
std::map<std::string, double> DietAnalysis(const feeds::TFormulationResult& result, const feeds::TMemoryLists& lists);

}  // namespace feedtest
