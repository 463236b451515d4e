#pragma once
// The buyers list (TBuyersListfm, "Buyers List"): the shared list of buyers with the current buyer's
// fat classes, schedule type, carcase yield and base price; copy, delete and view, import and
// export, the printed list, the CSV export, and the schedule editor (TPriceChedfm, "Edit Buyers
// Schedule"): the current buyer's weight classes with the fat-class limits, multipliers, additions
// and resulting prices laid out by the schedule's type; weight classes copied (TCopyWeightfm) and
// deleted.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>

#include "frontend/datasets/refdialogs.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TpxwMainForm;
}

namespace datasets {

// The buyers in code order as CSV: the header line, then code, description, fat classes, carcase
// yield (2 decimals), schedule type and base price (2 decimals), each field quoted when it needs it.
// A relative name is taken in the user's export folder. The path written; rtl::EInOutError when it
// cannot be written.
std::string ExportBuyersCsv(shell::TPORVEXDMFM& dm, const std::string& fileName);

class TBuyersListfm : public TRefListForm {
public:
  TBuyersListfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  QLineEdit *SearchEdt, *CsvFileEdt;
  QPushButton *CopyBtn, *DeleteBtn, *ImportBtn, *ExportBtn, *ViewBtn, *PrintBtn, *EditPricesBtn, *ExportCsvBtn;
  ui::TDBGrid* BuyersGrid;
  ui::TDBComboBox *FatClassesCmb, *TypeSchedCmb;
  ui::TDBEdit *CarcYieldEdt, *BasePriceEdt;
  ui::TDBText* BasePriceUnitTxt;
  QPointer<QWidget> LastPreview;

  void ExportCsvClick();
  void PrintClick();

protected:
  bool CloseQuery() override;
  void changeEvent(QEvent* event) override;

private:
  void Leave();
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
  shell::TpxwMainForm& main_;
};

class TPriceChedfm : public TRefListForm {
public:
  TPriceChedfm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent = nullptr);

  QPushButton *CopyBtn, *DeleteBtn;
  QLabel *FormulaLbl, *CurrentBuyerLbl, *WeightUnitLbl, *P2UnitLbl, *PriceLbl, *PriceUnitLbl, *PlusMinusLbl;
  ui::TDBGrid* WeightsGrid;
  ui::TDBEdit* WeightEdt;
  ui::TDBText* BasePriceTxt;
  QWidget *P2Line, *MultiLine, *AddLine, *TotalLine, *BasePriceLine;
  std::array<ui::TDBEdit*, 12> FCEdts{}, MultiEdts{}, AddEdts{};
  std::array<ui::TDBText*, 12> CalcTxts{};

  // The layout of the current buyer's schedule type and fat classes; the current row's prices
  // worked out again.
  void ShowFields();
  void CopyWeightClass(double limit);
  void DeleteWeightClass();

protected:
  void showEvent(QShowEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
  db::DataSource schedDS_;
};

class TCopyWeightfm : public QDialog {
public:
  TCopyWeightfm(double current, QWidget* parent = nullptr);
  QLineEdit* WeightEdt;
  QPushButton *OKBtn, *CancelBtn;
};

}  // namespace datasets
