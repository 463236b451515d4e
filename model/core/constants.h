#pragma once
// Constants the biology repeats, named once with their units: the energy of body fat and protein,
// the protein of a gram of nitrogen, and the positions of the amino-acid arrays.

namespace sidra {

inline constexpr double kFatEnergy = 39.3;              // MJ per kg of fat
inline constexpr double kProteinEnergy = 23;            // MJ per kg of protein
inline constexpr double kProteinEnergyPerGram = 0.023;  // MJ per g of protein
inline constexpr double kProteinPerN = 6.25;            // g of protein per g of nitrogen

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
