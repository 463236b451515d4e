#include "frontend/feeds/screens/roundoff_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace feeds {

TRoundOffForm::TRoundOffForm(QWidget* parent) : QDialog(parent) {
  setObjectName("RoundOffForm");
  setWindowTitle(TRoundOff::Caption);
  BulkLabel = new QLabel(TRoundOff::BulkLabel, this);
  BulkLabel->setObjectName("BulkLabel");
  BulkIngredientCombo = new QComboBox(this);
  BulkIngredientCombo->setObjectName("BulkIngredientCombo");
  RoundOffBtn = new QPushButton("Round Off", this);
  RoundOffBtn->setObjectName("RoundOffBtn");
  RoundOffBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  BulkLabel->setBuddy(BulkIngredientCombo);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(RoundOffBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BulkLabel);
  layout->addWidget(BulkIngredientCombo);
  layout->addLayout(buttons);

  connect(RoundOffBtn, &QPushButton::clicked, this, [this] {
    state_.SetItemIndex(BulkIngredientCombo->currentIndex());
    state_.RoundOffClick();
    if (state_.Closed()) accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    state_.CancelClick();
    reject();
  });
}

void TRoundOffForm::SetRoundOffResult(const TFormulationResult* result) {
  state_.SetRoundOffResult(result);
  BulkIngredientCombo->clear();
  for (const std::string& code : state_.BulkIngredients()) BulkIngredientCombo->addItem(QString::fromStdString(code));
  BulkIngredientCombo->setCurrentIndex(state_.ItemIndex());
}

}  // namespace feeds
