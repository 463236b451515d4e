#pragma once
// TqvFormUTVX: the base of the optimiser's data-set screens. The base data-entry form with the
// optimiser's unit form (text handlers a field already has are kept, the conversion switch is not
// looked at, no thousands separators), the data-set edit on the current optimiser data set's Code
// (PiggeryDS), and the status controls bottom-aligned on the status panel.

#include "frontend/shell/qvform.h"

namespace datasets {

class TqvFormUTVX : public shell::TqvForm {
public:
  explicit TqvFormUTVX(database::Tporvexdmfmbase* dm, QWidget* parent = nullptr);
  // The placement mode of the status panel: 1 (bottom-aligned) unless a screen says 2 (centred).
  unsigned char StatusPanelMode = 1;

protected:
  void PlaceStatusControls() override;
};

}  // namespace datasets
