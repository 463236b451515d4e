#include "model/core/normaldistribution.h"

#include <algorithm>
#include <cmath>

namespace sidra {

namespace {

struct Interval {
  double upper;  // of t = z / sqrt(2)
  double centre;
  double a[10];  // a0 .. a9 of the polynomial in t - centre
};

// E(t) ~ erf(t) / 2 on each interval.
constexpr Interval kIntervals[6] = {
    {0.625,
     0.3,
     {0.16431337971, 0.5156304546, -0.1546891297, -0.14093895854, 0.072703311825, 0.033555772127, -0.022725611373,
      -0.0060160862379, 0.0051028640888, 0.00067982403291}},
    {1.25,
     0.925,
     {0.40458836515, 0.23979043073, -0.22180615138, 0.056850293056, 0.047642403207, -0.034681674488, -0.0020200415601,
      0.0087718965604, -0.0014822649744, -0.0012709753598}},
    {2.0,
     1.625,
     {0.48922186659, 0.040236129479, -0.06538370517, 0.057420315819, -0.024859750804, -0.001067703944, 0.0072141082947,
      -0.0030883401043, -0.00034589883732, 0.00067964525797}},
    {2.45,
     2.225,
     {0.49917416726, 0.0039938885701, -0.0088864030978, 0.011850195831, -0.010221129286, 0.0055422185916,
      -0.0013872389725, -0.00045015531032, 0.00056826070991, -8.8500314297e-05}},
    {3.5,
     2.95,
     {0.49998489849, 9.3751413487e-05, -0.00027657162532, 0.00051265678121, -0.00066382630882, 0.00062978750848,
      -0.00044390018986, 0.00022266710841, -6.1965013125e-05, 1.4791554152e-07}},
    {4.62,
     4.15,
     {0.49999999779, 1.8722020822e-08, -7.6856040218e-08, 2.0742133302e-07, -4.2105004094e-07, 6.2471782478e-07,
      -6.4084653798e-07, 6.6877769441e-07, -8.6656125337e-07, 5.4879072878e-07}},
};

constexpr double kStep = 0.1;

}  // namespace

double ZScore(double x, double mean, double sd) { return (x - mean) / sd; }
double FromZScore(double z, double mean, double sd) { return z * sd + mean; }

double StandardNormal(double z) {
  double t = z * 0.70710678119;
  if (std::fabs(t) < 1e-8) return 0.5;
  const double s = t >= 0 ? 1 : -1;
  t = std::fabs(t);
  double e = 0.5;
  for (const Interval& iv : kIntervals) {
    if (iv.upper >= t) {
      const double d = t - iv.centre;
      e = iv.a[9];
      for (int k = 8; k >= 0; --k) e = e * d + iv.a[k];
      break;
    }
  }
  return s * e + 0.5;
}

double NormalProbability(double x, double mean, double sd) { return StandardNormal(ZScore(x, mean, sd)); }

double NormalQuantile(double p, double mean, double sd) {
  const double hi = mean + 5 * sd;
  double x = mean - 5 * sd;
  for (;;) {
    if (NormalProbability(x, mean, sd) >= p) return FromZScore(ZScore(x, mean, sd), mean, sd);
    if (!(x < hi)) return -1;
    x += kStep;
  }
}

double ExpectedCappedNormal(double mean, double sd, double cap) {
  // A grid cannot be stepped over no spread, or over a spread that is not a number.
  if (!(sd > 0) || !std::isfinite(sd) || !std::isfinite(mean)) return std::min(mean, cap);
  const double hi = mean + 5 * sd;
  double x = mean - 5 * sd;
  double sum = 0, previousP = 0, previousV = 0;
  bool first = true;
  for (;;) {
    const double v = x >= cap ? cap : x;
    const double p = NormalProbability(x, mean, sd);
    sum += first ? p * v : (p - previousP) * (v + previousV) / 2;
    first = false;
    previousP = p;
    previousV = v;
    if (x >= hi) return sum;
    x += kStep;
  }
}

double ExpectedCappedNormalAt(double value, double mean, double sd) {
  const double z = ZScore(value, 100, 10);
  return ExpectedCappedNormal(mean, sd, FromZScore(z, mean, sd));
}

}  // namespace sidra
