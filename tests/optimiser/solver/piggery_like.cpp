#include "tests/optimiser/solver/piggery_like.h"

#include <map>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

namespace lptest {

std::string PiggeryLikeMps(int groups, int periods, unsigned seed) {
  std::mt19937 rng(seed);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  std::vector<std::pair<std::string, char>> rows;
  std::map<std::string, double> rhs;
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::pair<std::string, double>>> columns;
  std::map<std::string, double> profit;
  auto row = [&](const std::string& name, char type, double b = 0) {
    rows.push_back({name, type});
    if (b != 0) rhs[name] = b;
  };
  auto entry = [&](const std::string& col, const std::string& r, double v) {
    if (!columns.count(col)) order.push_back(col);
    columns[col].push_back({r, v});
  };
  row("MAXHERD", 'L', 1200);
  row("MINHERD", 'G', 150);
  row("LABOUR", 'L');
  row("OWNLAB", 'L', 4000);
  row("AREA", 'L', 60000);
  row("WAREA", 'L', 9000);
  row("CAPITAL", 'L', 5e6);
  for (const char* r : {"CULL", "DRYSH", "LACSH", "GILTS", "BOARS", "DEPR"}) row(r, 'E');
  // The herd's columns: profit per unit and entries.
  const struct {
    const char* name;
    double profit;
    std::vector<std::pair<const char*, double>> entries;
  } herd[] = {
      {"SOWS",
       -120,
       {{"MAXHERD", 1},
        {"MINHERD", 1},
        {"LABOUR", 16},
        {"CULL", -0.45},
        {"DRYSH", 0.8},
        {"LACSH", 0.2},
        {"GILTS", 0.5},
        {"BOARS", 0.05},
        {"CAPITAL", 300}}},
      {"CULLS", 180, {{"CULL", 1}}},
      {"DRY", -30, {{"DRYSH", -1}, {"CAPITAL", 500}}},
      {"LAC", -60, {{"LACSH", -1}, {"CAPITAL", 1500}}},
      {"PGILT", -350, {{"GILTS", -1}}},
      {"BOAR", -400, {{"BOARS", -1}, {"AREA", 400}}},
      {"OWN", -20, {{"LABOUR", -1}, {"OWNLAB", 1}}},
      {"CAS", -22, {{"LABOUR", -1}}},
      {"DEP", -1, {{"DEPR", -1}}},
  };
  for (const auto& column : herd) {
    for (auto [r, v] : column.entries) entry(column.name, r, v);
    profit[column.name] = column.profit;
  }
  for (int g = 0; g < groups; ++g) {
    const std::string G = std::to_string(g);
    const std::string P = "P" + G;
    row("BIRTH" + G, 'E');
    row("WEAN" + G, 'E');
    entry("SOWS", "BIRTH" + G, -22.0 / groups);
    entry(P, "BIRTH" + G, 1);
    entry(P, "WEAN" + G, -0.9);
    profit[P] = -2;
    for (int j = 1; j <= periods; ++j) row("FLOW" + G + "_" + std::to_string(j), 'E');
    for (int m = 0; m < 3; ++m) {
      const std::string F = G + "_" + std::to_string(m);
      row("FEED" + F, 'L');
      entry("FC" + F, "FEED" + F, -1);
      profit["FC" + F] = -1;
    }
    for (int j = 1; j <= periods; ++j) {
      const std::string J = G + "_" + std::to_string(j);
      const std::string I = "I" + J;
      const double mort = uniform(0.002, 0.03), days = uniform(7, 14);
      if (j == 1) entry(I, "WEAN" + G, 1);
      entry(I, "FLOW" + J, -(1 - mort));
      if (j > 1) entry(I, "FLOW" + G + "_" + std::to_string(j - 1), 1);
      entry(I, j > 1 ? "AREA" : "WAREA", days / 7 * uniform(0.3, 1.0));
      entry(I, "CAPITAL", uniform(1, 20));
      entry(I, "DEPR", uniform(0.01, 0.2));
      const int m = j == 1 ? 0 : j <= periods / 2 ? 1 : 2;
      entry(I, "FEED" + G + "_" + std::to_string(m), days * uniform(1, 3) * 0.3);
      profit[I] = -uniform(0.1, 1);
      if (j < 2) continue;
      for (int k = 0; k < 3; ++k) {
        if (uniform(0, 1) >= 0.85) continue;
        const std::string S = "S" + G + "_" + std::to_string(k) + "_" + std::to_string(j);
        entry(S, "FLOW" + J, 1);
        profit[S] = (10 + j * 5) * uniform(2.0, 3.2) - 5;
        if (uniform(0, 1) < 0.3) entry(S, "AREA", uniform(0, 1));
      }
    }
    if (g == 0) {
      entry("SELG", "GILTS", -1);
      entry("SELG", "FLOW0_" + std::to_string(periods / 2), 1);
      profit["SELG"] = -50;
    }
  }
  std::ostringstream out;
  out.precision(8);
  out << "NAME PIGGERY\nROWS\n N COST\n";
  for (const auto& [name, type] : rows) out << " " << type << " " << name << "\n";
  out << "COLUMNS\n";
  for (const std::string& c : order) {
    if (profit[c] != 0) out << " " << c << " COST " << -profit[c] << "\n";
    for (const auto& [r, v] : columns[c]) out << " " << c << " " << r << " " << v << "\n";
  }
  out << "RHS\n";
  for (const auto& [r, v] : rhs) out << " RHS " << r << " " << v << "\n";
  out << "ENDATA\n";
  return out.str();
}

}  // namespace lptest
