#pragma once
// The grower expert's input screens over the one row of GrowerExpert.DB: "Edit Piggery Details and
// Options" (sale target, buyer among the current simulation's buyers, carcase grade target, pig-level
// temperatures, the observations option) and "Simulation Precision Information" (observed gain, P2
// and FCR with their tolerances). Unit labels come from the ranges rows of GrowerExpert.DB.

#include <QGroupBox>
#include <QLabel>

#include "frontend/shell/qvform.h"
#include "platform/db/query.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dblookup.h"

namespace shell {
class TPORVEXDMFM;
}

namespace expert {

// The observations option of an answers table: the first choice, shown during the analysis, stores
// false; the second, kept for review only, true.
ui::TDBRadioGroup* ObservationGroup(QWidget* parent, db::DataSource* source);

// The user's unit of a GrowerExpert.DB field from its ranges row; the fallback when it has none.
std::string GrowerExpertUnit(const std::string& field, const std::string& fallback);

class TGrowerExpertForm : public shell::TqvForm {
public:
  TGrowerExpertForm(shell::TPORVEXDMFM& dm, db::Table& answers);
  ~TGrowerExpertForm() override;
  db::DataSource AskGroDS;

protected:
  ranges::TqvDBEdit* Edit(const char* name, const char* field);
  QLabel* Label(const char* name, const QString& text);
  void PostAnswers();
  bool CloseQuery() override;
  void changeEvent(QEvent* event) override;
  db::Table& answers_;
};

class TExpPigDetailsFM : public TGrowerExpertForm {
public:
  TExpPigDetailsFM(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& currsim);
  ranges::TqvDBEdit *NSaleWeightEdt, *GradesEdt, *GradesPercEdt, *MidSumTEdt, *MidWinTEdt;
  ui::TDBLookupCombo* BuyerCmb;
  QGroupBox* TemperatureGrp;
  ui::TDBRadioGroup* ObservationGrp;
  QLabel *NSaleWeightUnitLbl, *MidSumTUnitLbl, *MidWinTUnitLbl;
  db::Query BuyersQry{"pxwdata"};
  // The buyers of the current simulation again, and the temperatures enabled unless it used the
  // seasonal climate.
  void FormActivate();

protected:
  void showEvent(QShowEvent* event) override;

private:
  db::Table& currsim_;
};

class TGrowerPrecisFm : public TGrowerExpertForm {
public:
  TGrowerPrecisFm(shell::TPORVEXDMFM& dm, db::Table& answers);
  ranges::TqvDBEdit *NSaleWeightEdt, *LWObservEdt, *LWTolerEdt, *P2ObservEdt, *P2TolerEdt, *FCRObservEdt, *FCRTolerEdt;
  QGroupBox *GainGrp, *P2Grp, *FCRGrp;
};

}  // namespace expert
