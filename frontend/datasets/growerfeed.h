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

}  // namespace datasets
