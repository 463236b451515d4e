#pragma once
// The model's normal distribution: the cumulative probability by a piecewise polynomial of erf, a
// quantile found by stepping a grid of 0.1 across mean +- 5 sd, and the expected value of a normal
// quantity capped at a value, summed over the same grid. Used by the data-set reader (protein
// deposition targets), the sales grid and the nitrogen balance.

namespace sidra {

double ZScore(double x, double mean, double sd);
double FromZScore(double z, double mean, double sd);

// Φ(z) within 6e-11; exactly 0.5 near 0, exactly 0 or 1 beyond |z| of about 6.53.
double StandardNormal(double z);
double NormalProbability(double x, double mean, double sd);

// The first grid value mean - 5 sd, + 0.1, ... whose probability reaches p; -1 when none up to
// the first value at or above mean + 5 sd does (p of 1 gives -1).
double NormalQuantile(double p, double mean, double sd);

// About E[min(X, cap)] for X normal; the mass above mean + 5 sd is left out. With sd <= 0 (or a
// mean or sd that is not finite) the quantity is taken as the mean itself: min(mean, cap).
double ExpectedCappedNormal(double mean, double sd, double cap);
// The cap at the same z-score on the scale mean 100, sd 10 as value.
double ExpectedCappedNormalAt(double value, double mean, double sd);

}  // namespace sidra
