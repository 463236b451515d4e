#pragma once
// Page 6 of an optimiser data set (TPigPrSalConfm, "Pig Prices and Sales Constraints"): per grower
// group its buyers and their marketing cost, the carcase price each buyer pays at each sale option
// with its gross return, which options the optimiser may choose, the present sale weight and an
// optional constraint on the sales. A sale option is named by its position among all the group's
// sales rows (from 1); the weight lists show the options only, list index i standing for i + 2.

#include <map>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "frontend/datasets/screens.h"
#include "frontend/datasets/tvxpage.h"
#include "platform/db/table.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// A gross return: the carcase price in the user's units x the dressed weight in the user's units,
// to 4 decimals.
double GrossReturn(double carcPrice, double actsdw);

class TPigPrSalConfm : public TTvxPage {
public:
  TPigPrSalConfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  db::Table SalesFTbl;  // the group's sale options
  db::DataSource SalesFDS;
  ui::TDBGrid *GrowerGrid, *SalesGrid;
  ui::TDBComboBox* SellCmb;
  ranges::TqvDBEdit* NfsalconEdt;
  QComboBox *DWSalConCmb, *BuyerCmb, *presalwtCmb;
  QLabel *PigsAtLbl, *KgDressedLbl, *ToLbl;
  QPushButton *TickAllBtn, *UntickAllBtn, *PreviousBtn, *NextBtn;

  void FillWeightList(QComboBox* list, const char* field);
  void FillBuyerList();
  void ShowConstraint();
  void TickAll(bool eligible);
  // The option of the sale grid's current row made the present sale weight.
  void MarkPresentSale();

protected:
  void showEvent(QShowEvent* event) override;
  bool CloseQuery() override;

private:
  void StoreGrower(const char* field, int value);
  void GroupChanged();
  int PositionOf(int64_t salenum);
  shell::TPORVEXDMFM& dm_;
  std::unique_ptr<TDataFollower> follower_;
  int64_t positionsOf_ = -1;
  std::map<int64_t, int> positions_;
  bool filling_ = false;
};

}  // namespace datasets
