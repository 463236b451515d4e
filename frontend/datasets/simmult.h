#pragma once
// The multiple-run screen (TSimMultfm, "Simulate multiple Data Sets"): the current client's data sets
// in a grid whose rows are ticked by a click, and Run, which checks and runs each ticked data set in
// the order ticked, skipping one with errors, then shows the report selection.

#include <QPushButton>

#include "frontend/shell/qvform.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

class TSimMultfm : public shell::TqvForm {
public:
  TSimMultfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid* DataSetGrid;
  QPushButton *RunBtn, *ClearBtn, *SelectAllBtn;

  // The runs; the new runs' numbers (0 for a data set that gave none).
  std::vector<int64_t> RunSelected();
  void ClearClick();
  void SelectAllClick();

protected:
  void PlaceStatusControls() override;
  void changeEvent(QEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  shell::TpxwMainForm& main_;
};

}  // namespace datasets
