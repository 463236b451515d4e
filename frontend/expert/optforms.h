#pragma once
// The optimiser expert's input screens over the one row of TarvixExpert.DB: "Simulation Precision
// Information" (a year's observed money figures and counts of the real piggery, each with the
// difference accepted as correct) and "Piggery Details and Options" (existing piggery or new design,
// the least use of resources, the price-stability range, the observations option). Changing the
// facility type stores it at once and tells the main window, whose optimiser Precision command is
// offered only for an existing piggery.

#include <QPushButton>

#include "frontend/expert/growerforms.h"

namespace expert {

class TTvxPrecisFm : public TGrowerExpertForm {
public:
  TTvxPrecisFm(shell::TPORVEXDMFM& dm, db::Table& answers);
  // A pending edit stored, the row left in edit for more.
  void Update();
  QPushButton* Button1;  // "Save"
};

class TTvxPigDetfm : public TGrowerExpertForm {
public:
  TTvxPigDetfm(shell::TPORVEXDMFM& dm, db::Table& answers);
  ui::TDBRadioGroup *DBRadioGroup1, *ObservationGrp;
  ranges::TqvDBEdit *MinProportionEdt, *MinRangeEdt;
  // The facility type chosen: stored and told to the main window.
  void DBRadioGroup1Change();

private:
  shell::TPORVEXDMFM& dm_;
  bool creating_ = true;
};

}  // namespace expert
