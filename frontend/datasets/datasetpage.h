#pragma once
// TDataSetPage: what every page of a growth-model data set shares on top of the base data-entry
// form: it opens maximised, its status controls are centred on the status panel (mode 2 unless the
// page says otherwise), the tables it edits are returned to browse mode (a pending edit posted) when
// it is deactivated or closed, and Previous, Next and F6 first save all tables, then run the main
// window's command of the target page, then close this page.

#include <functional>
#include <vector>

#include "frontend/datasets/pagechain.h"
#include "frontend/shell/qvform.h"

namespace datasets {

class TDataSetPage : public shell::TqvForm {
public:
  TDataSetPage(TDataSetPageKind kind, database::Tporvexdmfmbase* dm, QWidget* parent = nullptr);

  TDataSetPageKind Kind() const { return kind_; }
  unsigned char StatusPanelMode = 2;
  // The tables the page edits, posted when it is left.
  std::vector<db::Dataset*> EditedTables;

  // What the main window gives the pages: saving every table, whether a page's command is enabled,
  // and opening a page (creating it or bringing it to the front).
  std::function<void()> SaveAllTables;
  TCommandEnabled CommandEnabled;
  std::function<void(TDataSetPageKind)> OpenPage;

  // Previous, Next and F6; false when the page has no such step.
  bool GoPrevious();
  bool GoNext();
  bool GoF6();
  // Posts the pending edits of the edited tables; false, with the error shown, when one is refused.
  bool PostEditedTables();

protected:
  void PlaceStatusControls() override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool CloseQuery() override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  bool Go(std::optional<TDataSetPageKind> target);
  TDataSetPageKind kind_;
};

}  // namespace datasets
