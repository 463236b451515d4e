// The round-off form driven by its controls: the list it offers, Round Off with another bulk
// ingredient chosen, and Cancel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "database/collection.h"
#include "database/feeds/feedtab.h"
#include "frontend/feeds/screens/roundoff_form.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

class RoundOffFormTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    result.ClientCode = "DEMO";
    result.MixWeight = 1;
    // Shares of DEMO's stock, whose grains and meals weigh in 5 kg steps.
    result.Included = {{"", "SBM", 0.2123}, {"", "WHEAT", 0.7759}, {"", "SALT", 0.0118}};
  }
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }
  TFormulationResult result;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(RoundOffFormTest, RoundOffAroundTheChosenBulkIngredient) {
  TRoundOffForm form;
  EXPECT_EQ(form.windowTitle(), "Round Off Diet");
  EXPECT_EQ(form.findChild<QLabel*>("BulkLabel")->text(), "Select Bulk Ingredient");
  form.SetRoundOffResult(&result);
  auto* combo = form.findChild<QComboBox*>("BulkIngredientCombo");
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "WHEAT");
  EXPECT_EQ(combo->currentIndex(), 0);
  combo->setCurrentIndex(1);  // SBM takes up the difference
  form.findChild<QPushButton*>("RoundOffBtn")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  TFormulationResultPtr r = form.RoundedResult();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->BulkIngredientCode, "SBM");
  EXPECT_NEAR(r->Included[1].Fraction, 0.775, 1e-12);  // 775.9 kg: 0.005 t + 154 steps of 0.005 t
  EXPECT_NEAR(r->Included[2].Fraction, 0.012, 1e-12);  // 11.8 kg of salt in 0.5 kg steps from 1 kg
  EXPECT_NEAR(r->Included[0].Fraction, 1 - 0.775 - 0.012, 1e-12);
}

TEST_F(RoundOffFormTest, CancelGivesNoRoundedCopy) {
  TRoundOffForm form;
  form.SetRoundOffResult(&result);
  form.findChild<QPushButton*>("CancelBtn")->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.RoundedResult());
}

}  // namespace
}  // namespace feeds
