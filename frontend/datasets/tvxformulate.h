#pragma once
// The last page of an optimiser data set (TTarVixFormulatefm, "Formulate Tarvix Strategy"): the data
// set summed up before the optimiser runs (its grower groups with their shares, eligible sale weights
// and marketing constraint, the fixed resources, and the herd figures), and the Formulate command.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frontend/datasets/tvxlib.h"
#include "frontend/datasets/tvxpage.h"
#include "platform/db/table.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// The marketing constraint of a group in words ("Minimum   500   76.2 kg pigs to DEMO PROCESSOR",
// "Unrestricted Female sales").
std::string MarketingConstraintText(const TvxGroup& g, const std::string& constraint, int pigs,
                                    const std::string& weightWord);

class TTarVixFormulatefm : public TTvxPage {
public:
  TTarVixFormulatefm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  db::Table GrowerExtra;
  db::DataSource GrowerExtraDS;
  ui::TDBGrid* GrowerGrid;
  QLabel *PigsSoldLbl, *ByBreederLbl, *ByGrowerLbl;
  QGroupBox* FeedGrp;
  QPushButton *RunBtn, *BitBtn1, *PreviousBtn;
  void ShowFigures();
  void Formulate();

protected:
  void showEvent(QShowEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TpxwMainForm& main_;
};

}  // namespace datasets
