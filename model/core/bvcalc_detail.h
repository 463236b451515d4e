#pragma once
// What the amino-acid balance shares with its requirement densities (bvcalc_densities.cpp).

#include <cmath>
#include <cstdint>

#include "model/core/arr.h"
#include "model/core/constants.h"

namespace sidra {

struct TModelVar;

namespace bvdetail {

// Amino acids needed at position aa (1..18) for a body-type nitrogen amount b and a milk nitrogen
// amount m [g N/d], with the day's endogenous and ileal losses of the pig type in hand.
double Requirement(const TModelVar& mv, int aa, double b, double m);

// The amino acid at position aa the day's digested milk supplies [mol/d].
double MilkAminoAcid(const TModelVar& mv, int aa);

// Positions 19 and 20 of an amino-acid array: PHE+TYR and MET+CYS.
template <class T, int N>
void PairSums(Arr<T, N>& x) {
  x[aaPheTyr] = x[aaTyr] + x[aaPhe];
  x[aaMetCys] = x[aaCys] + x[aaMet];
}

// A quotient of the densities whose divisor was 0 leaves the member at its previous value.
inline void SetFinite(double& x, double value) {
  if (std::isfinite(value)) x = value;
}

// The biological value bv2 of the day's final pool and requirement, and its limiting amino acid.
void BiologicalValue(TModelVar& mv, int pt);
// Orders positions 10..21 of seq by r[seq[i]], smallest first; values above 100.0 are never moved
// forward, and of equal values the later position is taken.
void SortByAdequacy(TModelVar& mv, Arr<int32_t, 21>& seq, const Arr<double, 21>& r);
// The order of the candidates from most to least limiting: lmseqm, lmseqc, aaordc and its codes.
void OrderOfLimitation(TModelVar& mv);

// Step 5 of the balance: densities of the day's requirements and supply per MJ of DE.
void DensityFirstStage(TModelVar& mv);
// Step 16: energy ratios, DE densities, the requirement scenarios and their densities.
void DensitySecondStage(TModelVar& mv);

}  // namespace bvdetail

}  // namespace sidra
