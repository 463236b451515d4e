#pragma once
// The marketing page (TAltBuyersfm, "Marketing Details"): the buyers the pigs of the current data set
// can be sold to, at most three, each with its carcase yield factor, marketing cost per pig and the
// carcase P2 adjustment. The buyers themselves are the reference list of buyers.

#include <QLabel>
#include <QPushButton>

#include "frontend/datasets/datasetpage.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TAppContext;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

inline constexpr int kMaxBuyers = 3;

class TAltBuyersfm : public TDataSetPage {
public:
  TAltBuyersfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid* AltBuyersGrid;
  QLabel* P2AdjustmentLbl;
  QPushButton *CopyBtn, *DeleteBtn, *PreviousBtn, *NextBtn;

  // A copy of the current buyer row with a key of its own; refused with a message at three rows.
  void CopyBuyer();
  void DeleteBuyer();

  // The data-set row put into edit and posted, as leaving the page does; on leaving by deactivation
  // an engine error cancels that edit, on closing the row stays in edit. False when refused (shown).
  bool RepostDataSet(bool cancelOnError);

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool CloseQuery() override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TAppContext& app_;
};

}  // namespace datasets
