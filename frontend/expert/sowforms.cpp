/*
 * Two windows edit the sow answers through one data source, and a filter on the table keeps a
 * single parity's record in view. Activating a window sets that filter; leaving it posts a pending
 * edit and lifts the filter, so the table is left unfiltered for other users. When an edit is
 * posted, the sow part of the last profile is cleared first. TSowPrecisFm lets the user step
 * through the parities, while TSowEDESFm stays on parity 1.
 */
#include "frontend/expert/sowforms.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/expert/growerforms.h"
#include "frontend/expert/rules/sowdata.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/structure.h"

namespace expert {

// UserUnits is asked only after findfieldinfo has succeeded for the field. Without the range
// module, the field or a unit text, the fallback is used, so "days" gives "(days)".
std::string SowExpertUnit(const std::string& field, const std::string& fallback) {
  std::string unit;
  if (ranges::RCDMFm && ranges::RCDMFm->findfieldinfo("SOWEXPERT.DB", field)) unit = ranges::RCDMFm->UserUnits();
  return "(" + (unit.empty() ? fallback : unit) + ")";
}

// The tables are held by reference and used again in the destructor, so both must outlive the
// form.
TSowExpertForm::TSowExpertForm(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& lastprof)
    : shell::TqvForm(&dm), SowExpertDS(&answers), answers_(answers), lastprof_(lastprof) {
  if (!answers_.Active()) answers_.Open();
}

TSowExpertForm::~TSowExpertForm() {
  if (answers_.Active()) LeaveAnswers();
}

ranges::TqvDBEdit* TSowExpertForm::Edit(QWidget* parent, const char* name, const char* field) {
  auto* e = new ranges::TqvDBEdit(parent);
  e->setObjectName(name);
  e->SetDataSource(&SowExpertDS);
  e->SetDataField(field);
  return e;
}

// Parity 0 means no filter. The old filter is switched off before its condition is replaced, and
// the lambda copies the parity because it is called long after this method has returned.
void TSowExpertForm::FilterToParity(int parity) {
  answers_.SetFiltered(false);
  answers_.OnFilterRecord = nullptr;
  if (parity == 0) return;
  answers_.OnFilterRecord = [parity](db::Dataset& t, bool& accept) {
    accept = t.FieldByName("Parity").AsInteger() == parity;
  };
  answers_.SetFiltered(true);
  answers_.First();
}

// Without a pending edit only the filter is lifted, and the last profile is left alone. If the
// last profile's table does not exist, the clearing is skipped but the edit is still posted.
// Whoever wants to see one parity again must call FilterToParity afterwards.
void TSowExpertForm::LeaveAnswers() {
  if (answers_.State() == db::dsEdit || answers_.State() == db::dsInsert) {
    if (lastprof_.Active() || db::TableExists(lastprof_.DatabaseName, lastprof_.TableName)) {
      if (!lastprof_.Active()) lastprof_.Open();
      ClearLastProfSow(lastprof_);
    }
    answers_.Post();
  }
  FilterToParity(0);
}

// Never refuses to close; it is here to save the pending edit.
bool TSowExpertForm::CloseQuery() {
  LeaveAnswers();
  return true;
}

void TSowExpertForm::changeEvent(QEvent* event) {
  shell::TqvForm::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) LeaveAnswers();
}

TSowPrecisFm::TSowPrecisFm(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& lastprof)
    : TSowExpertForm(dm, answers, lastprof) {
  setObjectName("SowPrecisFm");
  setWindowTitle("Simulation Precision Information");
  auto* v = new QVBoxLayout(ClientArea());
  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel("<b>Pig Performance</b>", ClientArea()));
  head->addStretch();
  head->addWidget(new QLabel("Parity:", ClientArea()));
  SpinEdit1 = new QSpinBox(ClientArea());
  SpinEdit1->setObjectName("SpinEdit1");
  SpinEdit1->setRange(1, 10);
  SpinEdit1->setValue(1);
  if (auto* text = SpinEdit1->findChild<QLineEdit*>()) text->setReadOnly(true);  // the arrows only
  head->addWidget(SpinEdit1);
  v->addLayout(head);
  struct Row {
    const char* caption;
    const char* field;
    const char* unit;  // the fallback unit, nullptr: no unit label
  };
  auto group = [&](const char* name, const char* caption, std::initializer_list<Row> rows) {
    auto* g = new QGroupBox(caption, ClientArea());
    g->setObjectName(name);
    auto* grid = new QGridLayout(g);
    grid->addWidget(new QLabel("Observed", g), 0, 1);
    grid->addWidget(new QLabel("Tolerance between\npredicted and observed", g), 0, 3);
    int r = 1;
    for (const Row& row : rows) {
      grid->addWidget(new QLabel(row.caption, g), r, 0);
      // Wt_mating, for example, is paired with Wt_mating_tol, and both edits are stored in Edits
      // under those names.
      const std::string field = row.field, tol = field + "_tol";
      Edits[field] = Edit(g, (field + "Edt").c_str(), row.field);
      Edits[tol] = Edit(g, (tol + "Edt").c_str(), tol.c_str());
      grid->addWidget(Edits[field], r, 1);
      grid->addWidget(Edits[tol], r, 3);
      // The row's unit decides only whether there is a label; its text is set in SetUnitLabels.
      // The key is upper case because that method compares it with "FAR_INT".
      if (row.unit) {
        std::string upper = field;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        auto* l = new QLabel(g);
        l->setObjectName(QString::fromStdString(field + "UnitLbl"));
        UnitLabels[upper] = l;
        grid->addWidget(l, r, 2);
      }
      ++r;
    }
    v->addWidget(g);
    return g;
  };
  SowGrp = group("SowGrp", "Sow",
                 {{"Mating weight", "Wt_mating", "kg"},
                  {"Weight after: birth", "Wt_after_birth", "kg"},
                  {"Weight after: weaning", "Wt_after_wean", "kg"},
                  {"Farrowing Interval", "Far_int", "days"}});
  PigletGrp = group("PigletGrp", "Piglet",
                    {{"Number born: total", "Ls_tot", nullptr},
                     {"Number born: alive", "Ls_alive", nullptr},
                     {"Number weaned", "Ls_wean", nullptr},
                     {"Birth weight", "Wt_birth", "kg"},
                     {"Weaning weight", "Wt_wean", "kg"},
                     {"Cumulative creep food intake", "Cum_intake", "kg"}});
  v->addStretch();
  // The old parity's edit has to be posted before the filter moves to the new one.
  QObject::connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int p) {
    LeaveAnswers();
    FilterToParity(p);
  });
  FormCreate();
  FormActivate();
}

void TSowPrecisFm::SetUnitLabels() {
  for (auto& [field, label] : UnitLabels)
    label->setText(QString::fromStdString(SowExpertUnit(field, field == "FAR_INT" ? "days" : "kg")));
}

// A parity_ of 0 means that no parity has been remembered yet. Setting the spin box to the value
// it already has emits no signal, so the filter must be set explicitly: LeaveAnswers has lifted it
// even when the parity is unchanged.
void TSowPrecisFm::FormActivate() {
  SetUnitLabels();
  if (parity_ != 0) SpinEdit1->setValue(parity_);
  FilterToParity(SpinEdit1->value());
}

void TSowPrecisFm::FormDeactivate() {
  parity_ = SpinEdit1->value();
  LeaveAnswers();
}

void TSowPrecisFm::showEvent(QShowEvent* event) {
  TSowExpertForm::showEvent(event);
  FormActivate();
}

// Calls the handler of TqvForm directly and passes over that of TSowExpertForm, because
// FormDeactivate already calls LeaveAnswers.
void TSowPrecisFm::changeEvent(QEvent* event) {
  shell::TqvForm::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow())
    FormActivate();
  else
    FormDeactivate();
}

TSowEDESFm::TSowEDESFm(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& lastprof)
    : TSowExpertForm(dm, answers, lastprof) {
  setObjectName("SowEDESFm");
  setWindowTitle("Piggery Details and Options");
  auto* v = new QVBoxLayout(ClientArea());
  auto* criterion = new QHBoxLayout;
  criterion->addWidget(new QLabel("Criterion for optimisation:", ClientArea()));
  CriterionCmb = new ui::TDBComboBox(ClientArea());
  CriterionCmb->setObjectName("CriterionCmb");
  // The captions and the stored codes run in parallel, so a new choice needs an entry at the same
  // place in both lists.
  CriterionCmb->SetChoices({{"Piglets weaned/sow/year", "Piglets weaned/sow/year/t feed",
                             "Weight piglets/weaned/sow/year", "Weight piglets weaned/sow/year/t feed"},
                            {"PWSY", "PWSYTF", "WPWSY", "WPWSTF"}});
  CriterionCmb->SetDataSource(&SowExpertDS);
  CriterionCmb->SetDataField("Criterion");
  criterion->addWidget(CriterionCmb);
  v->addLayout(criterion);
  TemperatureGrp = new QGroupBox(ClientArea());
  TemperatureGrp->setObjectName("TemperatureGrp");
  auto* grid = new QGridLayout(TemperatureGrp);
  grid->addWidget(new QLabel("Mid summer maximum", TemperatureGrp), 0, 1);
  grid->addWidget(new QLabel("Mid winter minimum", TemperatureGrp), 0, 2);
  grid->addWidget(new QLabel("Dry sow pens", TemperatureGrp), 1, 0);
  grid->addWidget(new QLabel("Farrowing pens", TemperatureGrp), 2, 0);
  MaxDrySowEdt = Edit(TemperatureGrp, "MaxDrySowEdt", "Max_temp_dry_sow");
  MinDrySowEdt = Edit(TemperatureGrp, "MinDrySowEdt", "Min_temp_dry_sow");
  MaxFarEdt = Edit(TemperatureGrp, "MaxFarEdt", "Max_temp_far");
  MinFarEdt = Edit(TemperatureGrp, "MinFarEdt", "Min_temp_far");
  grid->addWidget(MaxDrySowEdt, 1, 1);
  grid->addWidget(MinDrySowEdt, 1, 2);
  grid->addWidget(MaxFarEdt, 2, 1);
  grid->addWidget(MinFarEdt, 2, 2);
  v->addWidget(TemperatureGrp);
  ObservationGrp = ObservationGroup(ClientArea(), &SowExpertDS);
  v->addWidget(ObservationGrp);
  v->addStretch();
  FormCreate();
  // Comes last because it uses TemperatureGrp, which must exist by then.
  FormActivate();
}

void TSowEDESFm::FormActivate() {
  // The temperatures' unit on their group.
  TemperatureGrp->setTitle(
      QString::fromStdString("Air temperatures at pig level: " + SowExpertUnit("MAX_TEMP_DRY_SOW", "°C")));
  // This window has no parity selector, so its answers are read from and written to the record of
  // parity 1.
  FilterToParity(1);
}

void TSowEDESFm::showEvent(QShowEvent* event) {
  TSowExpertForm::showEvent(event);
  FormActivate();
}

}  // namespace expert
