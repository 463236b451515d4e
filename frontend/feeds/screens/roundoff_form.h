#pragma once
// The round-off form: "Round Off Diet", the bulk ingredient chosen from a drop-down list of the
// diet's included ingredients (largest share first), "Round Off" and "Cancel". The diet viewer shows
// it modally on its current result and takes the rounded copy in its place.

#include <QDialog>

#include "frontend/feeds/engine/roundoff.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace feeds {

class TRoundOffForm : public QDialog {
public:
  explicit TRoundOffForm(QWidget* parent = nullptr);

  QLabel* BulkLabel;
  QComboBox* BulkIngredientCombo;
  QPushButton* RoundOffBtn;
  QPushButton* CancelBtn;

  // Keeps the result (the caller's) and fills the list.
  void SetRoundOffResult(const TFormulationResult* result);
  // The rounded copy after "Round Off" (the caller takes it); none after "Cancel" or another close.
  TFormulationResultPtr RoundedResult() { return state_.RoundedResult(); }

private:
  TRoundOff state_;
};

}  // namespace feeds
