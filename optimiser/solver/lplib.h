#pragma once
// The feed formulation's names for the simplex solver (the same record and solve as winlplib.h).
// Calling order: LPInitialise once per workspace; per formulation set ncols/nrows/nstruct, LPAllocate,
// LPDefaultBounds, LPSetSlack for every row, LPSetElement for coefficients, right-hand sides (column
// ncols) and negated costs (row -1), LPSixFigures, Magicformulate (which ends with the cost ranging),
// the readers, LPFreeMatrix; LPShutdown at the end.

#include "optimiser/solver/lp_matrix.h"

namespace lp {

inline void LPInitialise(TLPMatrix& m) { m.Init(); }
inline bool LPAllocate(TLPMatrix& m) { return m.Allocate(); }
inline void LPFreeMatrix(TLPMatrix& m) { m.Free(); }
inline void LPShutdown(TLPMatrix& m) {
  m.Init();
  m.ProblemName.clear();
}
inline void LPDefaultBounds(TLPMatrix& m) { m.ClearBoundRows(); }
inline void LPSetElement(TLPMatrix& m, int32_t row, int32_t col, double value) { m.SetElement(row, col, value); }
inline double LPGetElement(const TLPMatrix& m, int32_t row, int32_t col) { return m.GetElement(row, col); }
// sign above 0: a <= row (slack basic at the start); 0 or below: a row of phase 1 (-1 >=, 0 =).
inline void LPSetSlack(TLPMatrix& m, int32_t row, int sign) { m.SetRowType(row, sign); }
inline void LPSixFigures(TLPMatrix& m) { m.RoundCoefficients(); }
inline double LPColumnValue(const TLPMatrix& m, int32_t col) { return m.ColumnValue(col); }
inline bool LPIsBasic(const TLPMatrix& m, int32_t col) { return m.IsBasic(col); }

}  // namespace lp
