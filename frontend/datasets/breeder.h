#pragma once
// The breeding herd's pages of a sow data set. The breeder herd page (TBreederHerdInfFm, "Breeder Herd
// Information"): the reproduction tuning factors, mortalities and weaning age of parities 1 to 10 and
// whether all parities' data or the sixth parity's is used. The sow and piglet feeding page
// (TBreederFeedFm, "Sow and Piglet Feeding Regimes"): the regimes of one parity at a time, each for a
// reproductive stage, copied as a whole parity or a regime at a time. The breeder housing page
// (TBreederHousingfm, "Breeder Pig Housing and Climate"): a pen per stage with its climate periods
// beside it.
//
// The parity filters these pages put on the data module's shared tables are taken off when the pages
// close (the feeding page's also when it is left), so other readers of the tables see every parity.

#include <memory>
#include <string>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frontend/datasets/climatefields.h"
#include "frontend/datasets/datasetpage.h"
#include "frontend/datasets/screens.h"
#include "platform/db/table.h"
#include "platform/ui/dbgrid.h"

class QMdiSubWindow;

namespace shell {
class TPORVEXDMFM;
class TAppContext;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

// The neutral values of a new parity row: the model multiplies by the tuning factors and adds 21 days
// per return, so 1, 1, 1 and 0 change nothing; the rest is left for the user.
struct TNeutralParityValue {
  const char* field;
  double value;
};
inline constexpr TNeutralParityValue kNeutralParityValues[] = {
    {"BWEIGHT", 1.0}, {"MPROD", 1.0}, {"WMINTERV", 1.0}, {"RETURNS", 0.0}};
// Gives the current data set its ten parity rows when it has none; true when they were made.
bool MakeParityRows(shell::TPORVEXDMFM& dm);

// The ranges row the Start of a breeder regime is checked against, by its stage letter ("" for none).
std::string BreederStartRange(const std::string& stage);
// The Start of a regime copied from one starting at start (stored units) of the stage.
double CopiedRegimeStart(const std::string& stage, double start, double fieldMax);

// A page told when its window becomes the active page (once, also when it first opens) and when
// another page becomes the active one.
class TActivatedPage : public TDataSetPage {
public:
  using TDataSetPage::TDataSetPage;

protected:
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  void showEvent(QShowEvent* event) override;

private:
  void Activated();
  QMdiSubWindow* watched_ = nullptr;
  bool shown_ = false;
  bool active_ = false;
};

class TBreederHerdInfFm : public TActivatedPage {
public:
  TBreederHerdInfFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid* SowReprodGrid;
  QGroupBox* SINGLEorALLRgp;
  QRadioButton *AllParitiesRbt, *SixthParityRbt;
  QLabel* TuningLbl;
  QLabel* MortalityLbl;

  // pig.DB SINGLEorALL into the radio group ("A", "S", neither for anything else).
  void ReadChoice();
  // The sixth parity's row alone, or all of them, as the radio group says.
  void ShowChoice();
  // The choice into pig.DB (unchanged when neither is chosen).
  void SaveChoice();

protected:
  void Activate() override;
  void Deactivate() override;
  bool CloseQuery() override;

private:
  shell::TPORVEXDMFM& dm_;
};

class TBreederFeedFm : public TActivatedPage {
public:
  TBreederFeedFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid* BFeedGrid;
  QSpinBox* ParitySpn;
  QPushButton *CopyParityBtn, *DeleteParityBtn, *CopyRegimeBtn, *DeleteRegimeBtn;
  db::Table DietSpecTbl;

  void NCOrRationix();
  void generatedietnameslist();
  int GetMaxParity();
  void SetDefaultParity();
  void FilterByParity();
  int GetPigletCount();
  void UpdateCopyParityButton();
  void UpdateDeleteParityButton();
  void UpdateParityEditReadOnly();
  void CopyParity();
  void DeleteParity();
  void CopyRegime();
  void DeleteRegime();
  void ShowCellHint(const QModelIndex& index);
  int MaxParity() const { return maxParity_; }

protected:
  void Activate() override;
  void Deactivate() override;
  bool CloseQuery() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildColumns();
  void ParityChanged();
  void RemoveFilter();
  shell::TPORVEXDMFM& dm_;
  bool nc_ = false;
  int maxParity_ = 0;
  bool settingParity_ = false;
};

class TBreederHousingfm : public TActivatedPage {
public:
  TBreederHousingfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid* BHouseGrid;
  QLabel *HeadingLbl, *ClimateHeadingLbl;
  QWidget* ClimatePanel;
  TClimateFields* Fields;
  QPushButton *CopyPenBtn, *DeletePenBtn, *CopyClimateBtn, *DeleteClimateBtn;

  // The radiant heat or spray cooling of the current pen's stage, the floor heating, and the climate
  // part by the data set's climate option; false (the message shown, the page closing) for an option
  // that cannot be shown.
  bool ShowFields();
  bool NoSimulateClimate() const;
  void FindingUnits();
  void CopyClimate();
  void CopyPen();
  void DeleteClimate();
  void DeletePen();

protected:
  void Activate() override;
  void Deactivate() override;

private:
  void ShowHeading();
  shell::TPORVEXDMFM& dm_;
  shell::TAppContext& app_;
  bool refused_ = false;
  std::unique_ptr<TDataFollower> follower_, pensFollower_;
};

}  // namespace datasets
