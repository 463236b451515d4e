#pragma once
// Constants the biology repeats, named once with their units: the energy of body fat and protein,
// the protein of a gram of nitrogen, the sow's milk, the nitrogen of the amino-acid composition
// tables, and the positions of the amino-acid arrays.

namespace sidra {

inline constexpr double kFatEnergy = 39.3;              // MJ per kg of fat
inline constexpr double kProteinEnergy = 23;            // MJ per kg of protein
inline constexpr double kProteinEnergyPerGram = 0.023;  // MJ per g of protein
inline constexpr double kProteinPerN = 6.25;            // g of protein per g of nitrogen

inline constexpr double kMilkEnergy = 5.4;          // MJ per kg of sow's milk
inline constexpr double kMilkDigestibility = 0.98;  // the share of the milk's energy and nitrogen digested

// The amino-acid composition tables (bvcalc.h) give each amino acid of one unit of a protein [mol]; a
// nitrogen amount [g N] x table / the unit's nitrogen [g N] is then the amino acid's amount [mol].
inline constexpr double kBodyProteinUnitN = 17.56;      // g N per unit of body protein (aabodyc)
inline constexpr double kMilkProteinUnitN = 17.06;      // g N per unit of milk protein (aamilkc)
inline constexpr double kEndogenousLossUnitN = 17.322;  // g N per unit of the endogenous loss (aaendoc)
inline constexpr double kIlealLossUnitN = 16.132;       // g N per unit of the ileal loss (aailec)
inline constexpr double kMilkProteinUnit = 130.5;       // g of milk protein per unit of aamilkc

// The positions of an amino-acid array: the eighteen amino acids, the pair sums PHE+TYR and
// MET+CYS, and nitrogen. Positions aaVal..aaNitrogen are the candidates that may limit.
enum TAminoAcid : int {
  aaAla = 1,
  aaAsp,
  aaGlu,
  aaPro,
  aaSer,
  aaGly,
  aaArg,
  aaTyr,
  aaCys,
  aaVal,
  aaIle,
  aaLeu,
  aaThr,
  aaHis,
  aaLys,
  aaTrp,
  aaPhe,
  aaMet,
  aaPheTyr,
  aaMetCys,
  aaNitrogen,
};
static_assert(aaLys == 15 && aaMet == 18 && aaNitrogen == 21);

}  // namespace sidra
