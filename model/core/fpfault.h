#pragma once
// Floating-point faults (division by zero, invalid operation), raised where the arithmetic meets
// them so that a daily step's one handler can report them (rtl::EMathError, as the Tools powers raise).

#include <cmath>
#include <initializer_list>

#include "platform/rtl/exceptions.h"

namespace sidra {

// a / b; a zero divisor is the platform's division fault (0 / 0 its invalid operation).
inline double Div(double a, double b) {
  if (b == 0) throw rtl::EMathError(a == 0 ? "Invalid floating point operation" : "Floating point division by zero");
  return a / b;
}

// Results of a step: one that is not a finite number is the platform's invalid operation (an
// overflow, or a value carried in that was not a number).
inline void CheckFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) throw rtl::EMathError("Invalid floating point operation");
}

}  // namespace sidra
