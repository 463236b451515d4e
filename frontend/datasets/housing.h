#pragma once
// The grower housing page (TGrowerHousingfm, "Grower Pig Housing and Climate"): the pen types of the
// current data set in their order, and beside the current pen when each of its climate periods ends;
// the copy-pen dialog (TCopyPenTypefm, "Copy pen type") that copies a pen with all its periods to a
// new code right after it; and the pen climate page (TEditClimatefm, "Edit Climates") that edits the
// current pen's climate periods one at a time.
//
// Copies of pens and periods run in one transaction: a failure leaves no part of the copy and its
// message is shown.

#include <memory>
#include <string>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/qvedit/qvdbedit.h"
#include "frontend/datasets/climatefields.h"
#include "frontend/datasets/datasetpage.h"
#include "frontend/datasets/screens.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TDMMemory;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

// Copies the current grower pen with all its climate periods to a new pen of the code, placed right
// after it and never the last weaner pen. False, with nothing copied, when a pen of the data set has
// the code ("The Pen Code must be unique !") or the copy failed (its message shown).
bool CopyPenType(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, const std::string& newCode);
// Copies the current climate period right after itself; false when it failed (shown, nothing copied).
bool CopyClimatePeriod(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory);

class TCopyPenTypefm : public QDialog {
public:
  TCopyPenTypefm(shell::TPORVEXDMFM& dm, shell::TDMMemory& memory, QWidget* parent = nullptr);
  QLabel* PenCodeLbl;
  QLineEdit* NewCodeEdt;
  QPushButton *OKBtn, *CancelBtn;

private:
  void OK();
  shell::TPORVEXDMFM& dm_;
  shell::TDMMemory& memory_;
};

class TGrowerHousingfm : public TDataSetPage {
public:
  TGrowerHousingfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid *GHouseGrid, *GClimateGrid;
  // The current pen's exit criterion (its first period's) and the current period's exit value.
  QComboBox* ExitEnvWhenCmb;
  ranges::TqvDBEdit* ChangeEnvAtEdt;
  QLabel* ChangePenClimateLbl;
  QPushButton *CopyBtn, *DeleteBtn, *LastWeanerBtn, *EditClimateBtn, *PreviousBtn, *NextBtn;

  void FindingUnits();
  void ShowFields();
  void ShowLastWeaner();
  void ReFresh();
  void CheckExitEnvWhen();
  // Every climate period of the current pen given the exit letter; the table left on its first period.
  void ChangeAllPens(const std::string& letter);
  bool NoSimulateClimate() const;
  // The exit criterion chosen in the drop-down (0 "age of", 1 "weight of").
  void ExitCriterionChosen(int index);
  void OpenClimatePage();

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void ShowExitCriterion();
  shell::TPORVEXDMFM& dm_;
  shell::TpxwMainForm& main_;
  std::unique_ptr<TDataFollower> follower_;
};

class TEditClimatefm : public TDataSetPage {
public:
  TEditClimatefm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  QLabel* HeadingLbl;
  QWidget* PeriodPanel;
  ui::TDBComboBox* ExitEnvWhenCmb;  // disabled here: the pen's criterion is changed on the housing page
  ranges::TqvDBEdit* ChangeEnvAtEdt;
  QLabel* ChangeEnvAtUnitLbl;
  TClimateFields* Fields;
  QPushButton *PreviousBtn, *NextBtn, *CopyBtn, *DeleteBtn;

  void FindingUnits();
  // The panels by the data set's climate option; false (the message shown, the page closing) for an
  // option that cannot be shown.
  bool ShowFields();
  void CheckExitEnvWhen();
  void ShowHeading();

protected:
  void showEvent(QShowEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

private:
  shell::TPORVEXDMFM& dm_;
  bool refused_ = false;
  std::unique_ptr<TDataFollower> follower_;
};

}  // namespace datasets
