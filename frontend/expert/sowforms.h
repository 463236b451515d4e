#pragma once
// The sow expert's input screens over SowExpert.DB, one row per parity: "Simulation Precision
// Information" (the herd's record of one parity at a time, chosen by a parity spin, with the
// tolerances) and "Piggery Details and Options" (the criterion to optimise, the pig-level air of the
// dry sow and farrowing pens and the observations option, in the row of parity 1). A change left
// unposted when a screen loses focus or closes makes the productivity history stale: it is emptied.

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "frontend/shell/qvform.h"
#include "platform/ui/dbcontrols.h"

namespace shell {
class TPORVEXDMFM;
}

namespace expert {

// The bracketed user unit of a SowExpert.DB field from its ranges row; the fallback when it has none.
std::string SowExpertUnit(const std::string& field, const std::string& fallback);

class TSowExpertForm : public shell::TqvForm {
public:
  TSowExpertForm(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& lastprof);
  ~TSowExpertForm() override;
  db::DataSource SowExpertDS;
  // Only the row of a parity (0: every row).
  void FilterToParity(int parity);
  // The history emptied when the row has unposted changes; the changes posted; the filter off.
  void LeaveAnswers();

protected:
  ranges::TqvDBEdit* Edit(QWidget* parent, const char* name, const char* field);
  bool CloseQuery() override;
  void changeEvent(QEvent* event) override;
  db::Table& answers_;
  db::Table& lastprof_;
};

class TSowPrecisFm : public TSowExpertForm {
public:
  TSowPrecisFm(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& lastprof);
  QSpinBox* SpinEdit1;
  QGroupBox *SowGrp, *PigletGrp;
  std::map<std::string, ranges::TqvDBEdit*> Edits;  // by field
  std::map<std::string, QLabel*> UnitLabels;        // by upper-case field
  void FormActivate();
  void FormDeactivate();
  void SetUnitLabels();

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  int parity_ = 0;
};

class TSowEDESFm : public TSowExpertForm {
public:
  TSowEDESFm(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& lastprof);
  ui::TDBComboBox* CriterionCmb;
  QGroupBox* TemperatureGrp;
  ranges::TqvDBEdit *MaxDrySowEdt, *MinDrySowEdt, *MaxFarEdt, *MinFarEdt;
  ui::TDBRadioGroup* ObservationGrp;
  void FormActivate();

protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace expert
