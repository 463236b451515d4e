#include "model/core/modelvar.h"

#include <type_traits>

namespace sidra {

// The catalogue addresses elements from data(): the arrays must be plain contiguous storage.
static_assert(sizeof(Arr<double, 2>) == 2 * sizeof(double));
static_assert(sizeof(Arr2<double, 3, 50>) == 150 * sizeof(double));
static_assert(sizeof(Arr<Arr2<double, 50, 12>, 3>) == 1800 * sizeof(double));
static_assert(std::is_default_constructible_v<TModelVar>);

}  // namespace sidra
