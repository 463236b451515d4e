/*
 * Builds two input screens whose edits are bound through AskGroDS to one row of a shared answers
 * table. The base class makes sure that row exists, creates the bound controls, and stores a
 * pending edit when the window closes, loses activation or is destroyed. The derived constructors
 * lay out their controls first and call FormCreate afterwards. The piggery details screen also
 * reads the current simulation, which decides the buyers offered and whether the temperatures can
 * be edited, and it reads this again at each show. Captions take their units from the ranges data,
 * with a fixed unit to fall back on.
 */
#include "frontend/expert/growerforms.h"

#include <QEvent>
#include <QFormLayout>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/porvexdm.h"

namespace expert {

// The two lists pair by position, captions first and stored values second, so they must be kept in
// the same order. The group belongs to the parent widget, which deletes it.
ui::TDBRadioGroup* ObservationGroup(QWidget* parent, db::DataSource* source) {
  auto* g = new ui::TDBRadioGroup(parent);
  g->setObjectName("ObservationGrp");
  g->setTitle("Observations");
  g->SetChoices({{"Show during analysis and Retain for subsequent review",
                  "Retain for subsequent review but do not show during analysis"},
                 {"False", "True"}});
  g->SetDataSource(source);
  g->SetDataField("Observation");
  return g;
}

// The fallback is returned in three cases: the ranges module does not exist, it has no row for the
// field, or the row's unit is empty. UserUnits takes no field name, so it depends on the lookup
// just made by findfieldinfo and must come after it.
std::string GrowerExpertUnit(const std::string& field, const std::string& fallback) {
  if (!ranges::RCDMFm || !ranges::RCDMFm->findfieldinfo("GROWEREXPERT.DB", field)) return fallback;
  const std::string unit = ranges::RCDMFm->UserUnits();
  return unit.empty() ? fallback : unit;
}

// The table is held by reference and posted to as late as the destructor, so it must outlive the
// form.
TGrowerExpertForm::TGrowerExpertForm(shell::TPORVEXDMFM& dm, db::Table& answers)
    : shell::TqvForm(&dm), AskGroDS(&answers), answers_(answers) {
  if (!answers_.Active()) answers_.Open();
  if (answers_.IsEmpty()) {  // the screens edit the table's one row
    // Posted at once, so the row is stored even if the user never types anything.
    answers_.Append();
    answers_.Post();
  }
  // The controls follow the table's cursor; this puts it on the row to be edited, wherever an
  // earlier user of the table left it.
  answers_.First();
}

TGrowerExpertForm::~TGrowerExpertForm() { PostAnswers(); }

ranges::TqvDBEdit* TGrowerExpertForm::Edit(const char* name, const char* field) {
  auto* e = new ranges::TqvDBEdit(ClientArea());
  e->setObjectName(name);
  e->SetDataSource(&AskGroDS);
  e->SetDataField(field);
  return e;
}

QLabel* TGrowerExpertForm::Label(const char* name, const QString& text) {
  auto* l = new QLabel(text, ClientArea());
  l->setObjectName(name);
  return l;
}

// Does nothing unless an edit or insert is pending, so the close, deactivation and destructor
// paths can call it one after another, and a table that is already closed is left alone.
void TGrowerExpertForm::PostAnswers() {
  if (answers_.Active() && (answers_.State() == db::dsEdit || answers_.State() == db::dsInsert)) answers_.Post();
}

// Closing is not refused here; the query is used as the moment to store what was typed.
bool TGrowerExpertForm::CloseQuery() {
  PostAnswers();
  return true;
}

// The event arrives both when the window gains and when it loses activation, and isActiveWindow
// tells the two apart. Posting on the loss lets other windows read the new answers while this one
// stays open.
void TGrowerExpertForm::changeEvent(QEvent* event) {
  shell::TqvForm::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) PostAnswers();
}

TExpPigDetailsFM::TExpPigDetailsFM(shell::TPORVEXDMFM& dm, db::Table& answers, db::Table& currsim)
    : TGrowerExpertForm(dm, answers), currsim_(currsim) {
  setObjectName("ExpPigDetailsFM");
  setWindowTitle("Edit Piggery Details and Options");
  auto* form = new QFormLayout;
  NSaleWeightEdt = Edit("NSaleWeightEdt", "NSaleWeight");
  NSaleWeightUnitLbl = Label("NSaleWeightUnitLbl", QString::fromStdString(GrowerExpertUnit("NSALEWEIGHT", "kg")));
  auto* sale = new QHBoxLayout;
  sale->addWidget(NSaleWeightEdt);
  sale->addWidget(NSaleWeightUnitLbl);
  form->addRow("Normal sale live weight:", sale);
  BuyerCmb = new ui::TDBLookupCombo(ClientArea());
  BuyerCmb->setObjectName("BuyerCmb");
  BuyerCmb->SetDataSource(&AskGroDS);
  BuyerCmb->SetDataField("BuyNum");
  // The three parameters have no values yet; FormActivate binds them before it opens the query.
  BuyersQry.SQL.Add("select buycode, buyernum from \"buyer.db\" where buycode in (:b1, :b2, :b3)");
  BuyerCmb->SetLookup(&BuyersQry, "buyernum", {{"buycode", "Buyer"}});
  form->addRow("Normal Buyer:", BuyerCmb);
  GradesEdt = Edit("GradesEdt", "Grades");
  GradesPercEdt = Edit("GradesPercEdt", "GradesPerc");
  auto* grades = new QHBoxLayout;
  grades->addWidget(new QLabel("Target % of carcases in the top", ClientArea()));
  grades->addWidget(GradesEdt);
  grades->addWidget(new QLabel("grades is", ClientArea()));
  grades->addWidget(GradesPercEdt);
  grades->addWidget(new QLabel("%", ClientArea()));
  form->addRow(grades);
  TemperatureGrp = new QGroupBox("Air Temperatures at Pig Level", ClientArea());
  TemperatureGrp->setObjectName("TemperatureGrp");
  auto* temps = new QFormLayout(TemperatureGrp);
  MidSumTEdt = Edit("MidSumTEdt", "MidSumT");
  MidWinTEdt = Edit("MidWinTEdt", "MidWinT");
  MidSumTUnitLbl = Label("MidSumTUnitLbl", QString::fromStdString(GrowerExpertUnit("MIDSUMT", "°C")));
  MidWinTUnitLbl = Label("MidWinTUnitLbl", QString::fromStdString(GrowerExpertUnit("MIDWINT", "°C")));
  // Qt passes a widget's enabled state on to its children, so with the edits inside the box
  // FormActivate can switch both with one call.
  MidSumTEdt->setParent(TemperatureGrp);
  MidWinTEdt->setParent(TemperatureGrp);
  auto* sum = new QHBoxLayout;
  sum->addWidget(MidSumTEdt);
  sum->addWidget(MidSumTUnitLbl);
  auto* win = new QHBoxLayout;
  win->addWidget(MidWinTEdt);
  win->addWidget(MidWinTUnitLbl);
  temps->addRow("Mid-summer maximum", sum);
  temps->addRow("Mid-winter minimum", win);
  form->addRow(TemperatureGrp);
  ObservationGrp = ObservationGroup(ClientArea(), &AskGroDS);
  form->addRow(ObservationGrp);
  auto* v = new QVBoxLayout(ClientArea());
  v->addLayout(form);
  v->addStretch();
  FormCreate();
  // Run by hand so that the buyer list and the state of the temperatures are already set before
  // the first show; showEvent repeats it later.
  FormActivate();
}

void TExpPigDetailsFM::FormActivate() {
  if (!answers_.Active()) answers_.Open();
  currsim_.Refresh();
  // Only the buyers of the current simulation.
  BuyersQry.Close();
  // Parameter b2 takes field Buyer2, and so on for 1 to 3. The query is closed before this and
  // opened after it, because new parameter values take effect when it is next opened.
  for (int b = 1; b <= 3; ++b)
    BuyersQry.ParamByName("b" + std::to_string(b))
        .SetAsString(currsim_.IsEmpty() ? "" : currsim_.FieldByName("Buyer" + std::to_string(b)).AsString());
  BuyersQry.Open();
  BuyerCmb->Refill();
  // Just the value "Y" disables the temperatures. Without a current simulation the test is false
  // and the box stays enabled.
  const bool average = !currsim_.IsEmpty() && currsim_.FieldByName("SimClimat").AsString() == "Y";
  TemperatureGrp->setEnabled(!average);
}

// Another simulation may have become current while the window was hidden, so the buyers and
// temperatures are worked out again at each show.
void TExpPigDetailsFM::showEvent(QShowEvent* event) {
  TGrowerExpertForm::showEvent(event);
  FormActivate();
}

TGrowerPrecisFm::TGrowerPrecisFm(shell::TPORVEXDMFM& dm, db::Table& answers) : TGrowerExpertForm(dm, answers) {
  setObjectName("GrowerPrecisFm");
  setWindowTitle("Simulation Precision Information");
  auto* v = new QVBoxLayout(ClientArea());
  auto* sale = new QHBoxLayout;
  NSaleWeightEdt = Edit("NSaleWeightEdt", "NSaleWeight");
  sale->addWidget(new QLabel("Normal sale weight:", ClientArea()));
  sale->addWidget(NSaleWeightEdt);
  sale->addWidget(Label("NSaleWeightUnitLbl", QString::fromStdString(GrowerExpertUnit("NSALEWEIGHT", "kg"))));
  sale->addStretch();
  v->addLayout(sale);
  // The edit pointers are passed by reference, so one call both builds a box and sets the two
  // members that belong to it. The box is added to the layout in call order.
  auto group = [&](const char* name, const std::string& caption, ranges::TqvDBEdit*& observed, const char* obsName,
                   const char* obsField, ranges::TqvDBEdit*& tolerance, const char* tolName, const char* tolField) {
    auto* g = new QGroupBox(QString::fromStdString(caption), ClientArea());
    g->setObjectName(name);
    auto* f = new QFormLayout(g);
    observed = Edit(obsName, obsField);
    tolerance = Edit(tolName, tolField);
    observed->setParent(g);
    tolerance->setParent(g);
    f->addRow("Observed", observed);
    f->addRow("Tolerance between predicted and observed", tolerance);
    v->addWidget(g);
    return g;
  };
  // The caption carries the unit of the observed field: with no ranges row for LWOBSERV it ends in
  // "(g/d)".
  GainGrp = group("GainGrp",
                  " Liveweight gain from birth to normal sale weight (" + GrowerExpertUnit("LWOBSERV", "g/d") + ")",
                  LWObservEdt, "LWObservEdt", "LWObserv", LWTolerEdt, "LWTolerEdt", "LWToler");
  P2Grp = group(
      "P2Grp",
      "Slaughter P2 backfat at normal  sale weight for your current buyer (" + GrowerExpertUnit("P2OBSERV", "mm") + ")",
      P2ObservEdt, "P2ObservEdt", "P2Observ", P2TolerEdt, "P2TolerEdt", "P2Toler");
  // FCR is a ratio of feed to gain, so its caption is fixed and no unit is looked up.
  FCRGrp = group("FCRGrp", " FCR from start of simulation (feed/gain)", FCRObservEdt, "FCRObservEdt", "FCRObserv",
                 FCRTolerEdt, "FCRTolerEdt", "FCRToler");
  v->addStretch();
  FormCreate();
}

}  // namespace expert
