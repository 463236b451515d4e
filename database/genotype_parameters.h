#pragma once
// Parent genotypes and their growth parameters (PGenotype.DB, pGenotypeFactors.db), and the P2 to
// body fat relationships of P2BFAT.DAT. The starting values and their sources are in
// docs/reference-data.md; this file is the one place to calibrate them.

#include <string>
#include <vector>

namespace database {

// One parameter of a parent genotype: its field in pGenotypeFactors.db, whole-number or real.
struct GenotypeParameter {
  const char* field;
  bool whole;
};
// In table order, after Id, Sex and GentypNum.
const std::vector<GenotypeParameter>& GenotypeParameterFields();

// Parameter values of one sex of a parent genotype, in the order of GenotypeParameterFields().
struct ParentGenotypeSex {
  const char* sex;  // "E" entire male, "F" female, "C" castrate (the parent tables' letters)
  std::vector<double> values;
};

struct ParentGenotype {
  const char* code;  // PGenotype.DB Code, at most 10 characters
  std::vector<ParentGenotypeSex> sexes;
};

// The shipped parent genotypes, numbered 1, 2, ... in this order.
const std::vector<ParentGenotype>& ParentGenotypes();

// Value of a named parameter of one sex of a parent genotype; throws std::out_of_range.
double GenotypeParameterValue(const ParentGenotypeSex& sex, const std::string& field);

// The coefficients of the P2 to body fat relationships, line i holding relationship i.
struct P2Relationship {
  double a, b, c, d;  // ap2pma .. ap2pmd
};
const std::vector<P2Relationship>& P2Relationships();
// The text of P2BFAT.DAT: a heading line, then one line of four numbers per relationship.
std::string P2BFatFileText();
// The most relationships (lines after the heading) of P2BFAT.DAT a run holds; a file with more is
// refused by the checks before a run and by the run itself.
inline constexpr int kMostP2Relationships = 20;
// The lines of a P2BFAT.DAT text, without their line ends or the blank lines after the last.
std::vector<std::string> P2BFatFileLines(const std::string& text);

}  // namespace database
