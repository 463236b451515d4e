#include "frontend/feeds/engine/roundoff.h"

#include <algorithm>
#include <cmath>

#include "database/feeds/feedtab.h"
#include "platform/dialogs/dialogs.h"

namespace feeds {

double RoundedFraction(double fraction, double mixWeight, double minimumWeight, double incrementalWeight) {
  const double w = fraction * mixWeight;
  if (w < minimumWeight) fraction = w < minimumWeight / 2 ? 0 : minimumWeight / mixWeight;
  if (incrementalWeight != 0 && fraction != 0) {
    // Halves go to the even number of increments.
    const double k = std::nearbyint((fraction * mixWeight - minimumWeight) / incrementalWeight);
    fraction = (minimumWeight + k * incrementalWeight) / mixWeight;
  }
  return fraction;
}

TFormulationResultPtr RoundOffResult(const TFormulationResult& result, const std::string& bulkIngredient) {
  TFormulationResultPtr copy;
  CopyFormulationResult(result, copy);
  TFormulationResult& r = *copy;
  const double M = r.MixWeight;
  auto stock = CreateFeedTable("stock");
  for (size_t n = r.Included.size(); n-- > 0;) {
    TResultIngredient& i = r.Included[n];
    if (i.IsGroupTotal || i.IngredientCode == bulkIngredient) continue;
    if (!stock->FindKey({r.ClientCode, i.IngredientCode})) {
      dialogs::ShowMessage("Unable to locate Ingredient Code in stock.db. Skipping");
      continue;
    }
    i.Fraction = RoundedFraction(i.Fraction, M, stock->FieldByName("MinimumWeight").AsFloat(),
                                 stock->FieldByName("IncrementalWeight").AsFloat());
    if (i.Fraction != 0) continue;
    TExcludedIngredient e = NewExcludedIngredient();
    e.IngredientCode = i.IngredientCode;
    e.Cost = i.Cost;
    auto at = std::find_if(r.Excluded.begin(), r.Excluded.end(),
                           [&e](const TExcludedIngredient& x) { return x.IngredientCode > e.IngredientCode; });
    r.Excluded.insert(at, std::move(e));
    r.Included.erase(r.Included.begin() + static_cast<std::ptrdiff_t>(n));
  }
  double others = 0;
  for (const TResultIngredient& i : r.Included)
    if (!i.IsGroupTotal && i.IngredientCode != bulkIngredient) others += i.Fraction;
  for (size_t n = 0; n < r.Included.size(); ++n) {
    TResultIngredient& i = r.Included[n];
    if (i.IsGroupTotal || i.IngredientCode != bulkIngredient) continue;
    // The bulk share is kept as it falls, below 0 too: the user sees that the rest weighs too much.
    i.Fraction = 1 - others;
    r.BulkIndex = static_cast<int32_t>(n);
    break;
  }
  r.Flags |= rfRounded;
  r.BulkIngredientCode = bulkIngredient;
  return copy;
}

void TRoundOff::SetRoundOffResult(const TFormulationResult* result) {
  result_ = result;
  items_.clear();
  itemIndex_ = -1;
  if (result == nullptr || result->Included.empty()) {
    dialogs::ShowMessage("No Ingredients to round-off.");
    return;
  }
  std::vector<const TResultIngredient*> listed;
  for (const TResultIngredient& i : result->Included)
    if (!i.IsGroupTotal && i.Fraction > 0) listed.push_back(&i);
  std::stable_sort(listed.begin(), listed.end(),
                   [](const TResultIngredient* a, const TResultIngredient* b) { return a->Fraction > b->Fraction; });
  for (const TResultIngredient* i : listed) items_.push_back(i->IngredientCode);
  if (!items_.empty()) itemIndex_ = 0;
}

void TRoundOff::RoundOffClick() {
  if (result_ == nullptr || itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items_.size())) return;
  rounded_ = RoundOffResult(*result_, items_[static_cast<size_t>(itemIndex_)]);
  closed_ = true;
}

void TRoundOff::CancelClick() {
  rounded_.reset();
  closed_ = true;
}

TFormulationResultPtr TRoundOff::RoundedResult() { return std::move(rounded_); }

}  // namespace feeds
