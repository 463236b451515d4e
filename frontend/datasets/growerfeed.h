#pragma once
// The grower feeding regimes page (TGrowerFeedingRegimesFm, "Grower Feeding Regimes "): the ordered
// regimes of a growing pig, each starting at an age or a weight, naming its diet, the feed wastage,
// the gut limit factor and the intake option with its amounts. The diet column follows the diet
// source of the set-up (dietsources.h); the cells of a row follow its intake option
// (intakecells.h).

#include <set>
#include <string>

#include <QPushButton>

#include "frontend/datasets/datasetpage.h"
#include "platform/db/table.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

class TGrowerFeedingRegimesFm : public TDataSetPage {
public:
  TGrowerFeedingRegimesFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ~TGrowerFeedingRegimesFm() override;

  ui::TDBGrid* GFeedGrid;
  QPushButton *CopyBtn, *DeleteBtn, *PreviousBtn, *NextBtn;
  // The pick list of the formulation program's diets.
  db::Table DietSpecTbl;

  // Prepares the diet source and the diet columns (activation, and whenever the source changes).
  void NCOrRationix();
  void SetDietCodeColumn();
  void generatedietnameslist();
  // The grid's hint for a cell: its ranges hint by the row's option and basis (kept when the row has
  // no basis).
  void ShowCellHint(const QModelIndex& index);
  void CopyRegime();
  void DeleteRegime();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  enum class TSource { NC, OwnDiets, Rationix };
  void BuildColumns();
  TSource source_ = TSource::Rationix;
  bool preparing_ = false;
  std::set<std::string> removed_;  // diet columns taken off the grid while the page lives
  shell::TPORVEXDMFM& dm_;
};

// The diet source of the set-up changed: an open grower feeding page prepares its diet column again.
void TellDietSourceChanged();

// What the feeding pages share. The diet column's items: NC's names with their cost, or the pick
// list's diets (when open) with name, cost and unit; the value stored is the code.
ui::TChoices DietCodeChoices(bool nc, db::Table& pickList);
// The current regime copied right after itself (DietNr midway to the next) with the start given, in
// one transaction; false, with the error shown and nothing copied, when it failed.
bool CopyRegimeAfter(db::Table& regimes, double start);
// A cell that does not apply to the row's intake option painted blank (a selected one keeps the
// selection's colour, its text hidden in it).
void PaintIntakeCell(const QWidget& page, const std::string& option, const ui::TCellInfo& cell, QColor& background,
                     QColor& text);

}  // namespace datasets
