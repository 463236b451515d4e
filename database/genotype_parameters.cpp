// Starting values of the parent genotype parameters; docs/reference-data.md derives each one.

#include "database/genotype_parameters.h"

#include <cstdio>
#include <stdexcept>

namespace database {

const std::vector<GenotypeParameter>& GenotypeParameterFields() {
  static const std::vector<GenotypeParameter> fields{
      {"A1", false},     {"A2", false},     {"bwtbp", false},  {"AE", false},     {"AN", false},     {"ShiftE", false},
      {"ShiftN", false}, {"P2A", false},    {"P2B", false},    {"BASMFA", false}, {"BASMFB", false}, {"LGMFA", false},
      {"LGMFB", false},  {"EXFAC2", false}, {"P2SLA", false},  {"P2SLB", false},  {"P2BFRL", true},  {"RCONST", false},
      {"MBODYK", false}, {"RCNSTN", false}, {"MBODYN", false}, {"NBEFAC", false}, {"NBEFA", false},  {"NBEFB", false},
      {"NBEFC", false},  {"NBFac2", false}};
  return fields;
}

const std::vector<ParentGenotype>& ParentGenotypes() {
  // Columns, in the order of GenotypeParameterFields():
  //   A1 A2 bwtbp | AE AN ShiftE ShiftN | P2A P2B | BASMFA BASMFB LGMFA LGMFB EXFAC2 | P2SLA P2SLB P2BFRL |
  //   RCONST MBODYK RCNSTN MBODYN | NBEFAC NBEFA NBEFB NBEFC NBFac2
  // Mature body protein 40, 37 and 35 kg with mature lipid:protein 1.2, 1.5 and 2.0 give MBODYN and
  // MBODYK; RCNSTN puts the peak of protein deposition at 184, 163 and 148 g/d. The energy potential
  // (RCONST, AE) sets the appetite, of the suckling piglet as of the grower: its exponent is near the
  // protein potential's, so that a 2 kg piglet wants its sow's milk and a 60 kg pig its ad-lib feed.
  // Basal maintenance (BASMFA, BASMFB) follows body weight^0.75 from the grower to the 200 kg sow.
  static const std::vector<ParentGenotype> genotypes{
      {"LEAN",
       {{"E", {0.17656, 0.00136, 50, 0.64, 0.553,  0,      0,        1,    0,    1.96, 0.70,    0.03, 0.3,
               1.0,     1,       0,  2,    1.7800, 2806.4, 0.003820, 6.40, 1.10, 1.27, -0.0185, 1.20, 0.6}},
        {"F", {0.19709, 0.02395, 50, 0.64, 0.553,  0,      0,        1,    0,    1.96, 0.70,    0.03, 0.3,
               1.0,     1,       0,  2,    1.6400, 3032.1, 0.003533, 5.92, 1.00, 1.27, -0.0185, 1.20, 0.6}},
        {"C", {0.22788, 0.05783, 50, 0.64, 0.553,  0,      0,        1,    0,    1.96, 0.70,    0.03, 0.3,
               1.0,     1,       0,  2,    1.8000, 3556.0, 0.003308, 5.60, 0.90, 1.27, -0.0185, 1.20, 0.6}}}},
  };
  return genotypes;
}

double GenotypeParameterValue(const ParentGenotypeSex& sex, const std::string& field) {
  const auto& fields = GenotypeParameterFields();
  for (size_t i = 0; i < fields.size(); ++i)
    if (field == fields[i].field) return sex.values.at(i);
  throw std::out_of_range("no genotype parameter " + field);
}

const std::vector<P2Relationship>& P2Relationships() {
  // 1: P2 = a + b (fat x body weight) + c (fat x body weight)^2 + d fat%;
  // 2: P2 = a + b fat% + c fat%^2 + d fat%^3 (fat% of empty body weight). Both fitted to the same
  // P2 against body-fat curve: 3 mm at 6 %, 6.5 mm at 11 %, 9.5 mm at 15.5 %, 12 mm at 19 %,
  // 16 mm at 24 % and 21.5 mm at 30 %.
  static const std::vector<P2Relationship> relationships{
      {-1.3786698, -0.000166447, 0.0000000612196, 0.7104623},
      {-1.4588038, 0.7988611, -0.0108138, 0.00032356},
  };
  return relationships;
}

std::string P2BFatFileText() {
  std::string text = "P2A P2B P2C P2D (P2 mm against body fat; line n is relationship n)\r\n";
  for (const auto& r : P2Relationships()) {
    char line[160];
    std::snprintf(line, sizeof line, "%.10f %.10f %.13f %.10f\r\n", r.a, r.b, r.c, r.d);
    text += line;
  }
  return text;
}

std::vector<std::string> P2BFatFileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  // The end of the last line is not a line of its own.
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();
  return lines;
}

}  // namespace database
