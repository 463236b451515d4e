#include "frontend/feeds/engine/singleform.h"

#include <cmath>

#include "frontend/feeds/engine/forminputs.h"
#include "frontend/feeds/engine/formulate.h"
#include "frontend/feeds/engine/matrix.h"
#include "platform/dialogs/dialogs.h"

namespace feeds {

namespace {

void ScaleSolution(TFormulationWorkspace& ws) {
  lp::TLPMatrix& m = ws.Matrix;
  const int C = ws.ColumnCount();
  double s = 0;
  for (int j = 1; j <= C; ++j)
    if (lp::LPIsBasic(m, j)) s += lp::LPColumnValue(m, j);
  if (!(s > 0)) return;
  const double factor = ws.OptimalNutrientMode() ? ws.MixWeight / s : ws.MixWeight;
  ws.ScaleFactor = factor;
  for (int r = 0; r <= ws.RowCount; ++r) {
    const double v = lp::LPGetElement(m, r, m.ncols);
    if (v != 0 && v < 1e294) lp::LPSetElement(m, r, m.ncols, v * factor);
  }
  // The amounts by which a column may rise are in tonnes too, so that the extraction's division by
  // the included total gives shares: row -3 of a non-basic column, row -5 of a basic one.
  for (int j = 1; j <= C; ++j) {
    const int row = lp::LPIsBasic(m, j) ? -5 : -3;
    const double v = lp::LPGetElement(m, row, j);
    if (v < 1e294) lp::LPSetElement(m, row, j, v * factor);
  }
}

// One ingredient line for column j.
void PIID(TFormulationWorkspace& ws, TExtractedResult& result, int j, const std::string& code, double& included) {
  const lp::TLPMatrix& m = ws.Matrix;
  const TRowNameTable& names = *ws.RowNames;
  const int C = ws.ColumnCount();
  TResultEntry line;
  line.Code = code;
  line.LineType = ltIngredient;
  line.Cost = -lp::LPGetElement(m, -1, j);
  const double high = line.Cost + lp::LPGetElement(m, -2, j) + 0.005;
  const double low = line.Cost - lp::LPGetElement(m, -3, j) - 0.005;
  const double reduced = lp::LPGetElement(m, 0, j);
  const double opportunity = std::fabs(reduced) < 1e11 ? reduced + line.Cost : -kLPInfinity;
  // Marginals come from the ingredient's own rows only (group rows carry their group's code).
  for (int r = 1; r <= ws.RowCount; ++r) {
    const TRowName& n = names[static_cast<size_t>(r)];
    if (n.Kind != rkIngredient || n.Name != code) continue;
    const double v = lp::LPGetElement(m, 0, C + r);
    const double marginal = n.AtMost ? v : -v;
    if (marginal != 0) {
      line.MarginalValue = marginal;
      break;
    }
  }
  line.Amount = lp::LPColumnValue(m, j);
  if (line.Amount != 0) {
    line.AmountRangeA = lp::LPGetElement(m, -5, j);
    line.AmountRangeB = lp::LPGetElement(m, -4, j);
    line.HighCost = high;
    line.LowCost = low;
    included += line.Amount;
  } else {
    line.AmountRangeA = lp::LPGetElement(m, -3, j);
    line.LowCost = opportunity;
  }
  result.TotalAmount += line.Amount;
  result.TotalCost += line.Amount * line.Cost;
  result.Lines.push_back(std::move(line));
}

bool ExcludedBySpec(const TSpecBuffer& buffer, const std::string& code) {
  for (const TSpecBufferEntry& e : buffer.Entries)
    if (e.Kind == ekIngredient && e.Code == code && e.Maximum == 0) return true;
  return false;
}

}  // namespace

void ExtractResult(TFormulationWorkspace& ws, TExtractedResult& result) {
  result = TExtractedResult{};
  result.ClientCode = ws.ClientTable.ClientCode;
  const auto& slots = ws.ClientTable.Slots;
  double included = 0;
  for (int c = 0; c < ws.ColumnCount(); ++c) {
    const int j = c + 1;
    if (lp::LPColumnValue(ws.Matrix, j) != 0)
      PIID(ws, result, j, slots[static_cast<size_t>(ws.ColumnSlots[c])].IngredientCode, included);
  }
  size_t next = 0;  // the next column's position in ColumnSlots
  for (size_t i = 0; i < slots.size(); ++i) {
    if (next < ws.ColumnSlots.size() && ws.ColumnSlots[next] == static_cast<int>(i)) {
      const int j = static_cast<int>(++next);
      if (lp::LPColumnValue(ws.Matrix, j) == 0) PIID(ws, result, j, slots[i].IngredientCode, included);
    } else if (!ConsiderIngredient(ws.SpecBuffer, slots[i]) && ExcludedBySpec(ws.SpecBuffer, slots[i].IngredientCode)) {
      TResultEntry line;
      line.Code = slots[i].IngredientCode;
      result.Lines.push_back(std::move(line));
    }
  }
  for (TResultEntry& line : result.Lines) {
    if (ws.OptimalNutrientMode())
      line.AmountRangeA = 0;
    else if (ws.ScaleFactor > 0)
      line.AmountRangeA = included != 0 ? line.AmountRangeA / included : 0;
  }
  const int C = ws.ColumnCount();
  for (int r = 1; r <= ws.RowCount; ++r) {
    const TRowName& n = (*ws.RowNames)[static_cast<size_t>(r)];
    if (n.Kind != rkNutrient && n.Kind != rkNutrientGroup) continue;
    const double v = -lp::LPGetElement(ws.Matrix, 0, C + r);
    if (!(v > 0)) continue;
    TResultEntry line;
    line.Code = n.Name;
    line.LineType = n.Kind == rkNutrient ? ltNutrientMarginal : ltNutrientGroupMarginal;
    line.MarginalValue = n.AtMost ? -v : v;
    result.Lines.push_back(std::move(line));
  }
  result.Status = 0;
}

bool SetupMatrix(TFormulationWorkspace& ws) {
  lp::TLPMatrix& m = ws.Matrix;
  m.Success = false;
  m.Failure = false;
  lp::LPFreeMatrix(m);
  SetupSizes(ws);
  ws.RowNames = std::make_unique<TRowNameTable>(static_cast<size_t>(ws.RowCount) + 1);
  if (!lp::LPAllocate(m) && !lp::LPAllocate(m)) {
    dialogs::MessageDlg("Not enough memory to perform formulation", dialogs::mtError, dialogs::mbOK);
    lp::LPFreeMatrix(m);
    ws.RowNames.reset();
    return false;
  }
  m.Success = true;
  lp::LPDefaultBounds(m);
  // Solved on the numbers as entered: rounding them first moves the optimum and can make a feasible
  // diet infeasible.
  SetupTable(ws);
  return true;
}

void Doaform(TFormulationWorkspace& ws, TExtractedResult& result, double mixWeight) {
  lp::TLPMatrix& m = ws.Matrix;
  m.ProblemName = "Optimal Cost Diet";
  ws.MixWeight = mixWeight;
  ws.ScaleFactor = 1;
  m.Success = false;
  m.Failure = false;
  if (!(mixWeight > 0)) {
    dialogs::MessageDlg("Mix weight must be GREATER than 0 tonnes!", dialogs::mtError, dialogs::mbOK);
    result.Status = 2;
    return;
  }
  if (!SetupMatrix(ws)) {
    result.Status = 2;
    return;
  }
  lp::Magicformulate(m);
  if (!m.Failure) {
    ScaleSolution(ws);
    ExtractResult(ws, result);
  }
  // The extraction of an infeasible programme reads its last basis: the result says so itself.
  result.Status = m.Success ? 0 : 2;
  ws.RowNames.reset();
  lp::LPFreeMatrix(m);
}

void PrepareSingleFormulation(TFormulationWorkspace& ws) {
  if (EnsureFormulationLists(ws)) LoadClientTable(ws, ws.ClientTable.ClientCode, ws.ClientTable);
  ws.DryMatter = ws.Method == fmDryMatter;
  ws.StockLimit = true;
}

void SingleFormulation(TFormulationWorkspace& ws, TExtractedResult& result, double mixWeight) {
  PrepareSingleFormulation(ws);
  Doaform(ws, result, mixWeight);
  result.SpecCode = ws.SpecBuffer.SpecCode;
  result.SpecName = ws.SpecBuffer.Name;
  result.OptimisedNutrientCode = ws.OptimisedNutrientCode;
  result.Method = ws.Method;
}

}  // namespace feeds
