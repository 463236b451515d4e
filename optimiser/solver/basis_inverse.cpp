#include "optimiser/solver/basis_inverse.h"

namespace lp::detail {

namespace {

// Up to this many rows the explicit inverse is the faster form.
constexpr int32_t kDenseRows = 400;

}  // namespace

void BasisInverse::BtranUnit(int32_t pos, std::vector<double>& y) const {
  y.assign(y.size(), 0.0);
  y[pos] = 1.0;
  Btran(y);
}

bool UsesDenseInverse(int32_t m, int32_t denseRows) { return m <= (denseRows < 0 ? kDenseRows : denseRows); }

std::unique_ptr<BasisInverse> MakeBasisInverse(int32_t m, int32_t denseRows) {
  if (UsesDenseInverse(m, denseRows)) return std::make_unique<DenseInverse>();
  return std::make_unique<ProductFormInverse>();
}

}  // namespace lp::detail
