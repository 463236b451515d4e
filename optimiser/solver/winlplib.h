#pragma once
// The piggery optimiser's names for the simplex solver. One TLPMatrix per piggery context; for each
// pass: InitMatrix, set ncols/nrows/nstruct, AllocateMatrix, ClearBoundRows, SetRowType for every row,
// SetElement for coefficients, right-hand sides (column ncols) and objective (row -1),
// RoundCoefficients, Magicformulate, then the readers.

#include "optimiser/solver/lp_matrix.h"

namespace lp {

inline void InitMatrix(TLPMatrix& m) { m.Init(); }
inline bool AllocateMatrix(TLPMatrix& m) { return m.Allocate(); }
inline void ClearBoundRows(TLPMatrix& m) { m.ClearBoundRows(); }
inline void SetElement(TLPMatrix& m, int32_t row, int32_t col, double value) { m.SetElement(row, col, value); }
inline double GetElement(const TLPMatrix& m, int32_t row, int32_t col) { return m.GetElement(row, col); }
inline void SetRowType(TLPMatrix& m, int32_t row, int sign) { m.SetRowType(row, sign); }
inline void RoundCoefficients(TLPMatrix& m) { m.RoundCoefficients(); }
inline void FreeColumns(TLPMatrix& m) { m.FreeStructuralColumns(); }

inline double ColumnValue(const TLPMatrix& m, int32_t col) { return m.ColumnValue(col); }
inline bool IsBasic(const TLPMatrix& m, int32_t col) { return m.IsBasic(col); }
inline double RowShadowPrice(const TLPMatrix& m, int32_t row) { return m.RowShadowPrice(row); }
inline bool IsBinding(const TLPMatrix& m, int32_t row) { return m.IsBinding(row); }
inline double ObjectiveSum(const TLPMatrix& m) { return m.ObjectiveSum(); }
inline bool CheckObjective(const TLPMatrix& m) { return m.CheckObjective(); }
// Minus row 0 of the RHS column.
inline double ObjectiveValue(const TLPMatrix& m) { return m.ObjectiveValue(); }

// Ranging readers of column j, after an optimum. c(j) is the objective coefficient (row -1); a cost
// column carries its cost negated there.
inline double ObjectiveCoefficient(const TLPMatrix& m, int32_t j) { return m.GetElement(-1, j); }
inline double ColumnCost(const TLPMatrix& m, int32_t j) { return -m.GetElement(-1, j); }
// Row 0 minus c(j): for a nonbasic cost column, the highest cost at which it would come in.
inline double EntryCost(const TLPMatrix& m, int32_t j) { return m.GetElement(0, j) - m.GetElement(-1, j); }
// c(j) + row -3 and c(j) - row -2: the range of c(j) over which the basis stays optimal.
inline double UpperCostLimit(const TLPMatrix& m, int32_t j) { return m.GetElement(-1, j) + m.GetElement(-3, j); }
inline double LowerCostLimit(const TLPMatrix& m, int32_t j) { return m.GetElement(-1, j) - m.GetElement(-2, j); }
// Row -2 minus c(j) and minus c(j) minus row -3: the same range for a cost column, as costs.
inline double HighestCost(const TLPMatrix& m, int32_t j) { return m.GetElement(-2, j) - m.GetElement(-1, j); }
inline double LowestCost(const TLPMatrix& m, int32_t j) { return -m.GetElement(-1, j) - m.GetElement(-3, j); }

}  // namespace lp
