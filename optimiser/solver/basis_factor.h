#pragma once
// The basis inverse of the revised simplex, in product form: B^-1 = U_k .. U_1 P E_l .. E_1, where the
// E are the etas of the last factorisation (in constraint-row order), P takes a constraint row to the
// basis position whose column was pivoted on it, and the U are the etas of the pivots since (in basis
// position order). Positions are the rows the callers see a column basic in; a factorisation never moves
// a column to another position. Indices are 0-based here.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lp::detail {

// A sparse column: `count` entries of (row, value).
struct ColumnView {
  const int32_t* rows = nullptr;
  const double* values = nullptr;
  int32_t count = 0;
};

class BasisFactor {
public:
  // The identity of order m.
  void Reset(int32_t m);
  // Factorises the basis whose column in position h is columns[h]. False when it is singular.
  bool Factorise(const std::vector<ColumnView>& columns);
  // x := B^-1 x (in: constraint rows, out: positions).
  void Ftran(std::vector<double>& x) const;
  // y := B^-T y (in: positions, out: constraint rows).
  void Btran(std::vector<double>& y) const;
  // The column of position `pos` was replaced; alpha = B^-1 (new column), dense by position.
  void Update(int32_t pos, const std::vector<double>& alpha);

  int32_t Updates() const { return static_cast<int32_t>(updates_.size()); }
  size_t UpdateNonzeros() const { return updateRows_.size(); }
  size_t FactorNonzeros() const { return factorRows_.size(); }

private:
  struct Eta {
    int32_t pivot;
    double pivotValue;
    size_t begin, end;  // off-pivot entries in the owner's arrays
  };

  static void Apply(const std::vector<Eta>& etas, const std::vector<int32_t>& rows,
                    const std::vector<double>& values, std::vector<double>& x);
  static void ApplyTransposed(const std::vector<Eta>& etas, const std::vector<int32_t>& rows,
                              const std::vector<double>& values, std::vector<double>& y);

  int32_t m_ = 0;
  std::vector<Eta> factor_;
  std::vector<int32_t> factorRows_;
  std::vector<double> factorValues_;
  std::vector<Eta> updates_;
  std::vector<int32_t> updateRows_;
  std::vector<double> updateValues_;
  std::vector<int32_t> rowOf_;  // position -> constraint row it was pivoted on
  bool permuted_ = false;
  mutable std::vector<double> work_;
};

}  // namespace lp::detail
