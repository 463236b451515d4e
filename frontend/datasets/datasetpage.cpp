#include "frontend/datasets/datasetpage.h"

#include <QKeyEvent>

#include "frontend/datasets/putcontrols.h"
#include "frontend/datasets/screens.h"
#include "platform/ui/field_link.h"

namespace datasets {

TDataSetPage::TDataSetPage(TDataSetPageKind kind, database::Tporvexdmfmbase* dm, QWidget* parent)
    : shell::TqvForm(dm, parent), kind_(kind) {}

void TDataSetPage::PlaceStatusControls() {
  PutStatusPanelControls(StatusPanel(), CloseFormBtn, ClientDBT, SemiColonLbl, DataSetDBT, StatusPanelMode);
}

void TDataSetPage::showEvent(QShowEvent* event) {
  setWindowState(windowState() | Qt::WindowMaximized);
  shell::TqvForm::showEvent(event);
}

bool TDataSetPage::PostEditedTables() { return PostTables(EditedTables); }

void TDataSetPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) PostEditedTables();
  shell::TqvForm::changeEvent(event);
}

bool TDataSetPage::CloseQuery() { return PostEditedTables(); }

void TDataSetPage::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F6 && GoF6()) return;
  shell::TqvForm::keyReleaseEvent(event);
}

bool TDataSetPage::Go(std::optional<TDataSetPageKind> target) {
  if (!target) return false;
  if (SaveAllTables) SaveAllTables();
  if (OpenPage) OpenPage(*target);
  close();
  return true;
}

bool TDataSetPage::GoPrevious() { return Go(PreviousPage(kind_, CommandEnabled)); }
bool TDataSetPage::GoNext() { return Go(NextPage(kind_, CommandEnabled)); }
bool TDataSetPage::GoF6() { return Go(F6Page(kind_)); }

}  // namespace datasets
