#pragma once
// "Edit Group": a multi-select list of ingredients with OK and Cancel, editing the members of an
// ingredient group (each click written at once) or picking ingredients not yet in a diet.

#include <string>
#include <vector>

#include <QDialog>

#include "database/feeds/result.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace feeds {

class TEditGroup : public QDialog {
public:
  explicit TEditGroup(QWidget* parent = nullptr);

  QListWidget* ListBox1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  void EditIngredientGroup(const std::string& groupCode);
  void SelectIngredients(const TFormulationResult& result);
  std::vector<std::string> SelectedIngredients() const;

private:
  void Clicked(QListWidgetItem* item);
  std::string mode_ = "INGLIST";
  std::string groupCode_;
};

// The ingredients picked for the result (none when cancelled), added to it and its price list.
void PickIngredientsForResult(TIngredientStockList& priceList, TFormulationResult& result, bool useCurrentPrice,
                              QWidget* parent = nullptr);

}  // namespace feeds
