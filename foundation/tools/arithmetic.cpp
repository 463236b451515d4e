#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/tools/tools.h"
#include "platform/rtl/numtext.h"

namespace tools {

namespace {

// The platform's floating-point faults, which the model's step handlers catch.
const char* const InvalidOperation = "Invalid floating point operation";
const char* const DivisionByZero = "Floating point division by zero";

[[noreturn]] void RaisePower(double x, double y) {
  throw EPower(rtl::Format("Exception raised in Power function (P), Base=%f Exp=%f", x, y));
}

// pwr for x > 0 and x < 0; the two builds differ only for a zero base.
double NonZeroBasePower(double x, double y) {
  if (x > 0) return std::pow(x, y);
  if (y != std::trunc(y)) RaisePower(x, y);
  double r = std::pow(-x, y);
  return std::fmod(y, 2.0) != 0 ? -r : r;
}

}  // namespace

double pwr(double x, double y) {
  if (x == 0) return y == 0 ? 1 : 0;
  return NonZeroBasePower(x, y);
}

double ipwr(double x, int n) {
  double r = 1;
  for (std::int64_t i = 0, k = n < 0 ? -std::int64_t{n} : n; i < k; ++i) r *= x;
  if (n >= 0) return r;
  if (r == 0) throw rtl::EMathError(DivisionByZero);
  return 1 / r;
}

double cube(double x) { return ipwr(x, 3); }

double cubert(double x) {
  if (x == 0) return 0;
  if (x < 0) throw rtl::EMathError(InvalidOperation);
  return std::pow(x, 0.33);
}

double quadratic(double a, double b, double c) {
  double disc = b * b - 4 * a * c;
  if (disc < 0) throw rtl::EMathError(InvalidOperation);
  double num = -b + std::sqrt(disc);
  if (a == 0) throw rtl::EMathError(num == 0 ? InvalidOperation : DivisionByZero);
  return num / (2 * a);
}

double SafeDivide(double num, double den) { return den == 0 ? 0 : num / den; }

int minnz(int a, int b) {
  if (a > 0 && b > 0) return a < b ? a : b;
  return a > b ? a : b;
}

void swap(int& a, int& b) { std::swap(a, b); }

bool IsNearer(double x, double y, double target) { return std::fabs(x - target) < std::fabs(y - target); }

bool RealInRange(double lo, double x, double hi) { return lo <= x && x <= hi; }

bool IntInRange(int lo, int x, int hi) { return lo <= x && x <= hi; }

namespace package {

double pwr(double x, double y) {
  if (x == 0) {
    if (y == 0) return 1;
    if (y >= 1) return 0;
    RaisePower(x, y);
  }
  return NonZeroBasePower(x, y);
}

}  // namespace package

}  // namespace tools
