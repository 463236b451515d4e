/*
 * Fills one multi-select list with ingredient codes for two uses, and the fill method called
 * before the dialog is shown decides which. For a group, the stored members come up selected and
 * each click is written to the inggrcmp table at once. For a diet, clicks write nothing and the
 * caller reads the selection after the dialog has closed.
 */
#include "frontend/feeds/editgroup_form.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "frontend/feeds/modal.h"

namespace feeds {

TEditGroup::TEditGroup(QWidget* parent) : QDialog(parent) {
  setObjectName("EditGroup");
  setWindowTitle("Edit Group");
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox1);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  // PickIngredientsForResult reads the selection without looking at the dialog's outcome, so
  // emptying the list's selection here is what makes Cancel add nothing. Group changes already
  // clicked stay in the table: clearSelection does not emit itemClicked, so Clicked does not run.
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    ListBox1->clearSelection();
    reject();
  });
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Clicked(item); });
  resize(240, 360);
}

void TEditGroup::EditIngredientGroup(const std::string& groupCode) {
  mode_ = "INGGROUP";
  groupCode_ = groupCode;
  setWindowTitle(QString::fromStdString("Edit Ingredient Group (" + groupCode + ")"));
  ListBox1->clear();
  std::vector<std::string> members;
  {
    auto inggrcmp = CreateFeedTable("inggrcmp");
    inggrcmp->SetRange({groupCode}, {groupCode});
    for (inggrcmp->First(); !inggrcmp->Eof(); inggrcmp->Next())
      members.push_back(inggrcmp->FieldByName("IngredientCode").AsString());
  }
  for (const std::string& m : members) ListBox1->addItem(QString::fromStdString(m));
  // Must run while the list holds the members alone. The ingredients appended below then stay
  // unselected, and the selection matches the stored group.
  ListBox1->selectAll();
  auto ingred = CreateFeedTable("ingred");
  for (ingred->First(); !ingred->Eof(); ingred->Next()) {
    const std::string code = ingred->FieldByName("IngredientCode").AsString();
    if (std::find(members.begin(), members.end(), code) == members.end())
      ListBox1->addItem(QString::fromStdString(code));
  }
}

void TEditGroup::SelectIngredients(const TFormulationResult& result) {
  mode_ = "INGLIST";
  setWindowTitle("Select Ingredient(s)");
  ListBox1->clear();
  auto ingred = CreateFeedTable("ingred", "IngredientSortCodeIndex");
  for (ingred->First(); !ingred->Eof(); ingred->Next()) {
    const std::string code = ingred->FieldByName("IngredientCode").AsString();
    // Ingredients already in the diet are left out, so none of them can be picked a second time.
    if (!IngredientInResult(code, result)) ListBox1->addItem(QString::fromStdString(code));
  }
}

std::vector<std::string> TEditGroup::SelectedIngredients() const {
  std::vector<std::string> codes;
  for (int i = 0; i < ListBox1->count(); ++i)
    if (ListBox1->item(i)->isSelected()) codes.push_back(ListBox1->item(i)->text().toStdString());
  return codes;
}

void TEditGroup::Clicked(QListWidgetItem* item) {
  if (mode_ != "INGGROUP") return;
  const std::string code = item->text().toStdString();
  auto inggrcmp = CreateFeedTable("inggrcmp");
  const bool present = inggrcmp->FindKey({groupCode_, code});
  // Writes only where the click and the table disagree, so a pair already stored is not appended
  // twice. Delete relies on FindKey having placed the table on the record.
  if (!item->isSelected() && present)
    inggrcmp->Delete();
  else if (item->isSelected() && !present)
    inggrcmp->AppendRecord({groupCode_, code});
}

void PickIngredientsForResult(TIngredientStockList& priceList, TFormulationResult& result, bool useCurrentPrice,
                              QWidget* parent) {
  TEditGroup picker(parent);
  picker.SelectIngredients(result);
  ShowModal(picker);
  const std::vector<std::string> codes = picker.SelectedIngredients();
  if (!codes.empty())
    AddIngredientsToResult(codes, {}, {}, useCurrentPrice ? psStockCost : psNewStockCost, result, priceList);
}

}  // namespace feeds
