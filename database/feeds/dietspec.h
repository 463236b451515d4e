#pragma once
// A diet specification version in memory, and its load, save, latest version and deletion in the
// feed tables (dietspec, dsver and the constraint tables dsnutrnt, dsnutgrp, dsingred, dsinggrp).

#include <memory>
#include <string>
#include <vector>

namespace feeds {

inline constexpr double kNoMaximum = 5e37;

struct TDietSpecConstraint {
  std::string Code;
  int ConstraintKind = 0;  // 0 nutrient, 1 nutrient group, 2 ingredient, 3 ingredient group
  double Minimum = 0;
  double Maximum = kNoMaximum;
  std::string RatioCode;
};

struct TDietSpecification {
  std::string DietSpecSortCode;
  std::string DietSpecCode;
  std::string DietSpecName;
  double DietSpecLink = 0;  // 0: not stored yet
  double Version = 0;
  std::string ClientCode;
  char PriceList = 'C';       // 'C' StockCost, 'N' NewStockCost
  char OptimiseMethod = 'W';  // 'W' as fed, 'D' dry matter, 'N' optimal nutrient
  std::string OptimiseNutrientCode;
  double MixWeight = 1.0;
  std::vector<TDietSpecConstraint> Constraints;
};
using TDietSpecPtr = std::unique_ptr<TDietSpecification>;

void NewDietSpecification(TDietSpecPtr& spec);
void NewDietSpecConstraint(TDietSpecConstraint& constraint);
void CopyDietSpecification(const TDietSpecification& source, TDietSpecPtr& copy);
void FreeDietSpecification(TDietSpecPtr& spec);

// A new record from the stored version of link; none when the link is not in dsver.
void LoadDietSpecification(TDietSpecPtr& spec, double link);
// Stores spec as a version (replacing the stored version of its link) and sets its DietSpecLink and
// Version; false when nothing was stored (the version is in use, or the tables cannot be had).
bool SaveDietSpecification(TDietSpecification& spec);
// The DietSpecLink of the highest version; 0 (with its message) when there is none.
double LatestSpecLink(const std::string& specCode, const std::string& clientCode);
// Deletes one version with its constraint rows; false, and nothing deleted, when another program
// holds a lock on one of its rows.
bool DeleteDietSpecVersion(double link);
void DeleteClientDietSpec(const std::string& clientCode, const std::string& specCode);

}  // namespace feeds
