#pragma once
// Pages 7 to 11 of an optimiser data set: the client's water and breeding stock's excretion and the
// grower groups' excretion per growth period (the waste pages), the capital cost and useful life of
// each class of housing, the other variable and overhead costs with the veterinary shares, the
// effluent prices, and the limits on the fixed resources.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frontend/datasets/tvxpage.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// The veterinary shares check: passes when the total makes 100 (to 6 decimals, so that shares whose
// floating sum differs from 100 only in its last bits pass); otherwise the message with the sum of
// the six shares as shown.
bool VetProportionsCheck(double total, const std::vector<std::string>& shownShares);

class TTvxWasteFm : public TTvxPage {
public:
  TTvxWasteFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  db::DataSource WasteDetailDS;  // the client's waste details
  ui::TDBGrid *Gr1, *gr2;
  QLabel *WaterUseUnitLbl, *UFUnitLbl, *WastedUnitLbl;
  QGroupBox* WaterGrp;
  QPushButton *PreviousBtn, *NextBtn;

protected:
  void resizeEvent(QResizeEvent* event) override;
};

class TTarvixWasteFm : public TTvxPage {
public:
  TTarvixWasteFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ui::TDBGrid *GrowerGrid, *wwDBGrid2, *wwDBGrid3;
  QPushButton *PreviousBtn, *NextBtn;
};

class TCostDeprfm : public TTvxPage {
public:
  TCostDeprfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ui::TDBComboBox* HousingDepreciationMethodCmb;
  QPushButton *PreviousBtn, *NextBtn;

protected:
  void showEvent(QShowEvent* event) override;

private:
  std::vector<QLabel*> perArea_;
  QLabel *perPen_, *perStall_;
};

class TOvHeadCostfm : public TTvxPage {
public:
  TOvHeadCostfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  QPushButton *PreviousBtn, *NextBtn;
  bool VetProportionsCheck();

private:
  shell::TPORVEXDMFM& dm_;
};

class TConFixedfm : public TTvxPage {
public:
  TConFixedfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  QPushButton *PreviousBtn, *NextBtn;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel *weanerUnit_, *otherUnit_, *capitalUnit_;
};

}  // namespace datasets
