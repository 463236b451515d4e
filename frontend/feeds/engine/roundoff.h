#pragma once
// Round-off of a formulated diet: each included ingredient's weight in the mix brought to at least its
// minimum weight (or dropped below half of it) and to a whole number of weighing increments above it,
// with one bulk ingredient taking up the difference. The form's state and commands without its
// widgets (the form TRoundOffForm of frontend/feeds/screens shows them): the ingredient list it
// offers, the chosen bulk ingredient, "Round Off" and "Cancel".

#include <string>
#include <vector>

#include "database/feeds/result.h"

namespace feeds {

class TRoundOff {
public:
  static constexpr const char* Caption = "Round Off Diet";
  static constexpr const char* BulkLabel = "Select Bulk Ingredient";

  // Keeps the result (the caller's) and lists its included ingredients, largest share first; the
  // first is chosen. An empty diet is reported and lists nothing.
  void SetRoundOffResult(const TFormulationResult* result);
  const std::vector<std::string>& BulkIngredients() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index) { itemIndex_ = index; }

  // "Round Off": the rounded copy of the result around the chosen bulk ingredient.
  void RoundOffClick();
  // "Cancel": no copy.
  void CancelClick();
  // The rounded copy (the caller takes it), none after Cancel or before Round Off.
  TFormulationResultPtr RoundedResult();
  bool Closed() const { return closed_; }

private:
  const TFormulationResult* result_ = nullptr;
  TFormulationResultPtr rounded_;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  bool closed_ = false;
};

// Round-off of a copy of result with that bulk ingredient; the rounding rule alone for tests and the
// form: the share of weight w = fraction x mixWeight after the minimum and increment rules.
TFormulationResultPtr RoundOffResult(const TFormulationResult& result, const std::string& bulkIngredient);
double RoundedFraction(double fraction, double mixWeight, double minimumWeight, double incrementalWeight);

}  // namespace feeds
