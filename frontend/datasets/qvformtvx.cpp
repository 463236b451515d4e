#include "frontend/datasets/qvformtvx.h"

#include "database/porvexdmbase.h"
#include "frontend/datasets/putcontrols.h"

namespace datasets {

TqvFormUTVX::TqvFormUTVX(database::Tporvexdmfmbase* dm, QWidget* parent)
    : shell::TqvForm(dm, parent, ranges::TUnitForm::qvFormUTVX, dm ? &dm->PiggeryDS : nullptr, "Code") {}

void TqvFormUTVX::PlaceStatusControls() {
  PutStatusPanelControls(StatusPanel(), CloseFormBtn, ClientDBT, SemiColonLbl, DataSetDBT, StatusPanelMode);
}

}  // namespace datasets
