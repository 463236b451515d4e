#pragma once
// The basis inverse of the revised simplex. Positions are the rows the callers see a column basic in;
// a factorisation never moves a column to another position. Indices are 0-based here.
//
// Two forms, chosen by the number of rows (MakeBasisInverse):
// - DenseInverse: B^-1 kept explicitly and updated at every pivot; for the small programmes of the
//   feed formulation and the smaller piggeries, where it is the fastest. Between factorisations its
//   values are refined against the matrix instead of factorising again.
// - ProductFormInverse: B^-1 = U_k .. U_1 P E_l .. E_1, the E the etas of the last factorisation (by
//   constraint row), P taking a constraint row to the position whose column was pivoted on it, the U the
//   etas of the pivots since (by position); sparse, for large programmes; factorised afresh every so
//   many pivots.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lp::detail {

// A sparse column: `count` entries of (row, value).
struct ColumnView {
  const int32_t* rows = nullptr;
  const double* values = nullptr;
  int32_t count = 0;
};

class BasisInverse {
public:
  virtual ~BasisInverse() = default;
  // The identity of order m.
  virtual void Reset(int32_t m) = 0;
  // Factorises the basis whose column in position h is columns[h]. False when it is singular.
  virtual bool Factorise(const std::vector<ColumnView>& columns) = 0;
  // x := B^-1 x (in: constraint rows, out: positions).
  virtual void Ftran(std::vector<double>& x) const = 0;
  // y := B^-T y (in: positions, out: constraint rows).
  virtual void Btran(std::vector<double>& y) const = 0;
  // y := B^-T e_pos, the row of B^-1 for position pos.
  virtual void BtranUnit(int32_t pos, std::vector<double>& y) const;
  // The column of position `pos` was replaced; alpha = B^-1 (new column), dense by position.
  virtual void Update(int32_t pos, const std::vector<double>& alpha) = 0;
  // Time to factorise afresh (the updates have grown too long or too many).
  virtual bool DueForFactorise() const = 0;
  // Between factorisations, refining the values against the matrix is enough to make them exact.
  virtual bool Refinable() const = 0;
};

// The form for a basis of m rows: dense up to denseRows rows (below 0: the default limit).
std::unique_ptr<BasisInverse> MakeBasisInverse(int32_t m, int32_t denseRows);
bool UsesDenseInverse(int32_t m, int32_t denseRows);

class DenseInverse final : public BasisInverse {
public:
  void Reset(int32_t m) override;
  bool Factorise(const std::vector<ColumnView>& columns) override;
  void Ftran(std::vector<double>& x) const override;
  void Btran(std::vector<double>& y) const override;
  void BtranUnit(int32_t pos, std::vector<double>& y) const override;
  void Update(int32_t pos, const std::vector<double>& alpha) override;
  bool DueForFactorise() const override;
  bool Refinable() const override { return true; }

private:
  // Column i of B^-1 (constraint row i), by position.
  double* Column(int32_t i) { return inverse_.data() + static_cast<size_t>(i) * m_; }
  const double* Column(int32_t i) const { return inverse_.data() + static_cast<size_t>(i) * m_; }

  int32_t m_ = 0;
  int32_t updates_ = 0;
  std::vector<double> inverse_;
  mutable std::vector<double> work_;
  // Factorise's [B | I], kept so that a factorisation allocates nothing.
  std::vector<double> eliminated_, eliminatedInverse_, columnSize_;
  std::vector<char> usedRows_;
};

class ProductFormInverse final : public BasisInverse {
public:
  void Reset(int32_t m) override;
  bool Factorise(const std::vector<ColumnView>& columns) override;
  void Ftran(std::vector<double>& x) const override;
  void Btran(std::vector<double>& y) const override;
  void Update(int32_t pos, const std::vector<double>& alpha) override;
  bool DueForFactorise() const override;
  bool Refinable() const override { return false; }

private:
  struct Eta {
    int32_t pivot;
    double pivotValue;
    size_t begin, end;  // off-pivot entries in the owner's arrays
  };

  static void Apply(const std::vector<Eta>& etas, const std::vector<int32_t>& rows, const std::vector<double>& values,
                    std::vector<double>& x);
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
