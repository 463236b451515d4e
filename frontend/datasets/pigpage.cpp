#include "frontend/datasets/pigpage.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hints.h"

namespace datasets {

namespace {

constexpr const char* kPig = "PIG.DB";

ui::TDBEdit* PlainEdit(QWidget* parent, const char* name, db::DataSource& source, const char* field, int chars) {
  auto* e = Named(new ui::TDBEdit(parent), name);
  e->SetDataSource(&source);
  e->SetDataField(field);
  e->setMaximumWidth(chars * 10 + 16);
  return e;
}

ui::TDBLookupCombo* GenotypeLookup(QWidget* parent, const char* name, db::DataSource& source, const char* field,
                                   db::Table& genotypes) {
  auto* l = Named(new ui::TDBLookupCombo(parent), name);
  l->SetDataSource(&source);
  l->SetDataField(field);
  l->SetLookup(&genotypes, "GenotypeNum", {{"Code", ""}, {"Descrip", "Description"}});
  l->setMinimumContentsLength(15);
  return l;
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
  for (QWidget* w : widgets) w->setVisible(visible);
}

// A unit label given the ranges unit of (PIG.DB, range name) when the row exists.
void ShowUnit(QLabel* label, const char* rangeName) {
  auto* rc = ranges::RCDMFm;
  if (rc && rc->findfieldinfo(kPig, rangeName)) label->setText(QString::fromStdString(rc->UserUnits()));
}

void ApplyHint(ranges::TqvDBEdit* edit, const ranges::TRangeHint& hint) {
  if (hint.set) ui::SetHint(edit, QString::fromStdString(hint.text));
}

const ui::TChoices kYesNo = Choices({"yes", "no"}, {"Y", "N"});
const ui::TChoices kAgeWeight = Choices({"age", "weight"}, {"A", "W"});

}  // namespace

TPigFM::TPigFM(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::PigDescription, &dm, parent), dm_(dm) {
  setObjectName("PigFM");
  setWindowTitle("Individual Pig Description");
  EditedTables = {&dm.PigTbl};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  db::DataSource& pig = dm.PigDS;
  auto* layout = new QGridLayout(area);
  auto label = [](QWidget* parent, const char* name, const char* text) {
    return Named(new QLabel(text, parent), name);
  };

  // The animal.
  auto* animal = Named(new QGroupBox(area), "AnimalPanel");
  auto* a = new QFormLayout(animal);
  AGEWEANEdt = RangeEdit(animal, "AGEWEANEdt", pig, "AGEWEAN", 5);
  AGEWEANUnitLbl = label(animal, "AGEWEANUnitLbl", "days");
  a->addRow("Age at weaning:", Row({AGEWEANEdt, AGEWEANUnitLbl}));
  PigSexCmb = FieldCombo(animal, "PigSexCmb", pig, "PigSex", Choices({"male", "female", "castrate"}, {"E", "F", "C"}));
  a->addRow("Sex", PigSexCmb);
  GenotypeNumLkp = GenotypeLookup(animal, "GenotypeNumLkp", pig, "GenotypeNum", dm.GenotypeTbl);
  a->addRow("Genotype", GenotypeNumLkp);
  CHGENANSCmb = FieldCombo(animal, "CHGENANSCmb", pig, "CHGENANS", kYesNo);
  a->addRow("Change genotype during run", CHGENANSCmb);
  ChangeToLbl = label(animal, "ChangeToLbl", "to ");
  CHGenotypeNumLkp = GenotypeLookup(animal, "CHGenotypeNumLkp", pig, "CHGenotypeNum", dm.GenotypeTbl);
  ChangeAtLbl = label(animal, "ChangeAtLbl", "at");
  CHGENDAYSEdt = RangeEdit(animal, "CHGENDAYSEdt", pig, "CHGENDAYS", 3);
  ChangeEndLbl = label(animal, "ChangeEndLbl", "days and end at ");
  CHGENENDEdt = PlainEdit(animal, "CHGENENDEdt", pig, "CHGENEND", 4);
  DaysOfAgeLbl = label(animal, "DaysOfAgeLbl", "days of age");
  a->addRow(Row({ChangeToLbl, CHGenotypeNumLkp, ChangeAtLbl, CHGENDAYSEdt, ChangeEndLbl, CHGENENDEdt, DaysOfAgeLbl}));
  layout->addWidget(animal, 0, 0);

  // The state at the start.
  auto* start = Named(new QGroupBox("At the start of the simulation", area), "StartGroup");
  auto* s = new QFormLayout(start);
  STRTAGEEdt = RangeEdit(start, "STRTAGEEdt", pig, "STRTAGE", 5);
  STRTAGEUnitLbl = label(start, "STRTAGEUnitLbl", "days");
  s->addRow("Age of pig:", Row({STRTAGEEdt, STRTAGEUnitLbl}));
  STRTWEIGHTEdt = RangeEdit(start, "STRTWEIGHTEdt", pig, "STRTWEIGHT", 6);
  STRTWEIGHTUnitLbl = label(start, "STRTWEIGHTUnitLbl", "kg");
  s->addRow("Weight of pig:", Row({STRTWEIGHTEdt, STRTWEIGHTUnitLbl}));
  StartFatEdt = RangeEdit(start, "StartFatEdt", pig, "StartFat", 6);
  KGorP2Cmb = FieldCombo(start, "KGorP2Cmb", pig, "KGorP2", Choices({"kg body fat", "mm P2"}, {"k", "m"}));
  s->addRow("Body fat of pig:", Row({StartFatEdt, KGorP2Cmb}));
  VarCostLbl = label(start, "VarCostLbl", "Non feed, non marketing variable costs: ");
  VarCostEdt = RangeEdit(start, "VarCostEdt", pig, "VarCost", 7);
  s->addRow(VarCostLbl, VarCostEdt);
  STRTVALLbl = label(start, "STRTVALLbl", "Value of pig: ");
  STRTVALEdt = RangeEdit(start, "STRTVALEdt", pig, "STRTVAL", 7);
  s->addRow(STRTVALLbl, STRTVALEdt);
  layout->addWidget(start, 1, 0);

  // pST.
  PSTGroup = Named(new QGroupBox(" pST treatment ", area), "PSTGroup");
  auto* p = new QFormLayout(PSTGroup);
  GrowthHormoneCmb = FieldCombo(PSTGroup, "GrowthHormoneCmb", pig, "GrowthHormone", kYesNo);
  GrowthHormoneCmb->setToolTip("If the pigs are to be treated with pST select 'Yes'");
  p->addRow("pST treatment", GrowthHormoneCmb);
  StartPSTByLbl = label(PSTGroup, "StartPSTByLbl", "Start pST by");
  GHAgeorWeightCmb = FieldCombo(PSTGroup, "GHAgeorWeightCmb", pig, "GHAgeorWeight", kAgeWeight);
  GHAgeorWeightCmb->setToolTip("Select whether the pST doses are to be given at a particular age or a weight");
  p->addRow(StartPSTByLbl, GHAgeorWeightCmb);
  GHStartLbl = label(PSTGroup, "GHStartLbl", "Start");
  GHStartEdt = RangeEdit(PSTGroup, "GHStartEdt", pig, "GHStart", 5);
  GHStartUnitLbl = label(PSTGroup, "GHStartUnitLbl", "");
  p->addRow(GHStartLbl, Row({GHStartEdt, GHStartUnitLbl}));
  GHFinishLbl = label(PSTGroup, "GHFinishLbl", "End at");
  GHFinishEdt = RangeEdit(PSTGroup, "GHFinishEdt", pig, "GHFinish", 5);
  GHFinishUnitLbl = label(PSTGroup, "GHFinishUnitLbl", "");
  p->addRow(GHFinishLbl, Row({GHFinishEdt, GHFinishUnitLbl}));
  GHEFFECLbl = label(PSTGroup, "GHEFFECLbl", "Treatment effectiveness ratio:");
  GHEFFECEdt = RangeEdit(PSTGroup, "GHEFFECEdt", pig, "GHEFFEC", 5);
  p->addRow(GHEFFECLbl, GHEFFECEdt);
  layout->addWidget(PSTGroup, 0, 1);

  // Paylean.
  PayleanGroup = Named(new QGroupBox("Paylean", area), "PayleanGroup");
  auto* y = new QFormLayout(PayleanGroup);
  PayLeanOnCmb = FieldCombo(PayleanGroup, "PayLeanOnCmb", pig, "PayLeanOn", kYesNo);
  PayLeanOnCmb->setToolTip("If the pigs are to be treated with Paylean select 'Yes'");
  y->addRow("Paylean treatment", PayLeanOnCmb);
  PayleanEffecLbl = label(PayleanGroup, "PayleanEffecLbl", "Treatment effectiveness ratio:");
  PayleanEffecEdt = RangeEdit(PayleanGroup, "PayleanEffecEdt", pig, "PayleanEffec", 5);
  PayleanEffecEdt->setToolTip(
      "If the dose to be fully effective, enter 1. If it will only be 50% effective enter "
      "0.5. Any number between 0 and 1 can ben entered.");
  y->addRow(PayleanEffecLbl, PayleanEffecEdt);
  FirstDoseByLbl = label(PayleanGroup, "FirstDoseByLbl", "First dose by");
  PayleanAgeOrWeightCmb = FieldCombo(PayleanGroup, "PayleanAgeOrWeightCmb", pig, "PayleanAgeOrWeight", kAgeWeight);
  y->addRow(FirstDoseByLbl, PayleanAgeOrWeightCmb);
  PayleanDoseAt1Lbl = label(PayleanGroup, "PayleanDoseAt1Lbl", "at:");
  PayleanDoseAt1Edt = RangeEdit(PayleanGroup, "PayleanDoseAt1Edt", pig, "PayleanDoseAt1", 5);
  PayleanDoseAt1UnitLbl = label(PayleanGroup, "PayleanDoseAt1UnitLbl", "days/kg");
  y->addRow(PayleanDoseAt1Lbl, Row({PayleanDoseAt1Edt, PayleanDoseAt1UnitLbl}));
  PayleanDoseAt2Lbl = label(PayleanGroup, "PayleanDoseAt2Lbl", "Second dose at:");
  PayleanDoseAt2Edt = PlainEdit(PayleanGroup, "PayleanDoseAt2Edt", pig, "PayleanDoseAt2", 4);
  PayleanDoseAt2UnitLbl = label(PayleanGroup, "PayleanDoseAt2UnitLbl", "days after first (0=none)");
  y->addRow(PayleanDoseAt2Lbl, Row({PayleanDoseAt2Edt, PayleanDoseAt2UnitLbl}));
  PayleanDoseAt3Lbl = label(PayleanGroup, "PayleanDoseAt3Lbl", "Third dose at:");
  PayleanDoseAt3Edt = PlainEdit(PayleanGroup, "PayleanDoseAt3Edt", pig, "PayleanDoseAt3", 4);
  PayleanDoseAt3UnitLbl = label(PayleanGroup, "PayleanDoseAt3UnitLbl", "days after first (0=none)");
  y->addRow(PayleanDoseAt3Lbl, Row({PayleanDoseAt3Edt, PayleanDoseAt3UnitLbl}));
  ui::TDBEdit** amounts[3] = {&PayleanDoseAmount1Edt, &PayleanDoseAmount2Edt, &PayleanDoseAmount3Edt};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    *amounts[i] = PlainEdit(PayleanGroup, ("PayleanDoseAmount" + n + "Edt").c_str(), pig,
                            ("PayleanDoseAmount" + n).c_str(), 5);
    (*amounts[i])->setObjectName(QString::fromStdString("PayleanDoseAmount" + n + "Edt"));
    PayleanDoseAmountLbls[i] = new QLabel("Active Ingredient Dose amount:", PayleanGroup);
    PayleanDoseAmountLbls[i]->setObjectName(QString::fromStdString("PayleanDoseAmount" + n + "Lbl"));
    PayleanDoseAmountUnitLbls[i] = new QLabel("g/t", PayleanGroup);
    PayleanDoseAmountUnitLbls[i]->setObjectName(QString::fromStdString("PayleanDoseAmount" + n + "UnitLbl"));
    y->addRow(PayleanDoseAmountLbls[i], Row({*amounts[i], PayleanDoseAmountUnitLbls[i]}));
  }
  layout->addWidget(PayleanGroup, 1, 1);

  // The sow's reproductive state.
  ReprodPanel = Named(new QGroupBox(area), "ReprodPanel");
  auto* r = new QFormLayout(ReprodPanel);
  AGEFIRSTMEdt = RangeEdit(ReprodPanel, "AGEFIRSTMEdt", pig, "AGEFIRSTM", 5);
  AGEFIRSTMUnitLbl = label(ReprodPanel, "AGEFIRSTMUnitLbl", "weeks");
  r->addRow("Age of gilt at first mating", Row({AGEFIRSTMEdt, AGEFIRSTMUnitLbl}));
  STRTPARITYEdt = RangeEdit(ReprodPanel, "STRTPARITYEdt", pig, "STRTPARITY", 3);
  STRTPARITYEdt->setToolTip("Enter initital parity, 0 for gilts before mating");
  r->addRow("Parity", STRTPARITYEdt);
  ReprodStatusCmb = FieldCombo(ReprodPanel, "ReprodStatusCmb", pig, "ReprodStatus",
                               Choices({"before mating", "pregnant"}, {"A", "P"}));
  r->addRow("Reproductive status", ReprodStatusCmb);
  STRTSTAGEEdt = RangeEdit(ReprodPanel, "STRTSTAGEEdt", pig, "STRTSTAGE", 4);
  r->addRow("Stage of reproductive phase", STRTSTAGEEdt);
  PgltSexCmb = FieldCombo(ReprodPanel, "PgltSexCmb", pig, "PgltSex", Choices({"male", "female"}, {"E", "F"}));
  r->addRow("Sex of piglets:", PgltSexCmb);
  layout->addWidget(ReprodPanel, 2, 0, 1, 2);

  PreviousBtn = Named(new QPushButton("&Previous", area), "PreviousBtn");
  NextBtn = Named(new QPushButton("&Next", area), "NextBtn");
  for (QPushButton* b : {PreviousBtn, NextBtn}) b->setAutoDefault(false);
  layout->addLayout(Row({PreviousBtn, NextBtn}), 3, 0, 1, 2);
  layout->setRowStretch(4, 1);

  const auto chosen = QOverload<int>::of(&QComboBox::activated);
  connect(GHAgeorWeightCmb, chosen, this, [this] {
    RepostPig();
    ghageweightfields();
  });
  connect(PayleanAgeOrWeightCmb, chosen, this, [this] {
    RepostPig();
    payleanageweightfields();
  });
  connect(GrowthHormoneCmb, chosen, this, [this] { ghvisibility(); });
  connect(PayLeanOnCmb, chosen, this, [this] { payleanvisibility(); });
  connect(KGorP2Cmb, chosen, this, [this] { bfatunits(); });
  connect(PigSexCmb, chosen, this, [this] { reprodvisibility(); });
  connect(CHGENANSCmb, chosen, this, [this] { ChangeGenotypeVisibility(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  AGEWEANEdt->installEventFilter(this);
  STRTWEIGHTEdt->installEventFilter(this);

  FormCreate();
  updatefields();
  FillFatMeasureItems();
}

bool TPigFM::eventFilter(QObject* watched, QEvent* event) {
  // The edit's text is written first, so the range that follows sees the new value.
  if (event->type() == QEvent::FocusOut && (watched == AGEWEANEdt || watched == STRTWEIGHTEdt)) {
    auto* edit = static_cast<ranges::TqvDBEdit*>(watched);
    if (edit->UpdateRecord()) {
      if (watched == AGEWEANEdt)
        SetStartAgeRange();
      else
        bfatunits();
    }
  }
  return TDataSetPage::eventFilter(watched, event);
}

void TPigFM::updatefields() {
  ghageweightfields();
  payleanageweightfields();
  bfatunits();
  reprodvisibility();
  ChangeGenotypeVisibility();
  GetUnits();
}

void TPigFM::GetUnits() {
  ShowUnit(STRTAGEUnitLbl, "STRTAGE");
  ShowUnit(STRTWEIGHTUnitLbl, "STRTWEIGHT");
  ShowUnit(AGEWEANUnitLbl, "AGEWEAN");
  ShowUnit(AGEFIRSTMUnitLbl, "AGEFIRSTM");
  auto* rc = ranges::RCDMFm;
  if (rc && rc->findfieldinfo(kPig, "VarCost"))
    VarCostLbl->setText(QString::fromStdString("Non feed, non marketing variable costs: " + rc->UserUnits()));
  if (rc && rc->findfieldinfo(kPig, "STRTVAL"))
    STRTVALLbl->setText(QString::fromStdString("Value of pig: " + rc->UserUnits()));
}

void TPigFM::ghvisibility() {
  const bool on = GrowthHormoneCmb->currentText() == "yes";
  SetVisible({StartPSTByLbl, GHAgeorWeightCmb, GHStartLbl, GHStartEdt, GHFinishLbl, GHFinishEdt, GHEFFECLbl, GHEFFECEdt,
              GHStartUnitLbl, GHFinishUnitLbl},
             on);
  if (on) ghageweightfields();
}

void TPigFM::ghageweightfields() {
  const bool byAge = GHAgeorWeightCmb->currentText() == "age";
  const char* startRange = byAge ? "GHStrtAge" : "GHStrtWeight";
  const char* finishRange = byAge ? "GHFinishAge" : "GHFinishWeight";
  GHStartEdt->setrangeusing(kPig, startRange);
  GHFinishEdt->setrangeusing(kPig, finishRange);
  ShowUnit(GHStartUnitLbl, startRange);
  ShowUnit(GHFinishUnitLbl, finishRange);
}

void TPigFM::payleanvisibility() {
  PayleanGroup->setVisible(true);
  const bool on = PayLeanOnCmb->currentText() == "yes";
  SetVisible(
      {PayleanEffecLbl, PayleanEffecEdt, FirstDoseByLbl, PayleanAgeOrWeightCmb, PayleanDoseAt1Lbl, PayleanDoseAt1Edt,
       PayleanDoseAt1UnitLbl, PayleanDoseAt2Lbl, PayleanDoseAt2Edt, PayleanDoseAt2UnitLbl, PayleanDoseAt3Lbl,
       PayleanDoseAt3Edt, PayleanDoseAt3UnitLbl, PayleanDoseAmount1Edt, PayleanDoseAmount2Edt, PayleanDoseAmount3Edt},
      on);
  for (int i = 0; i < 3; ++i) SetVisible({PayleanDoseAmountLbls[i], PayleanDoseAmountUnitLbls[i]}, on);
}

void TPigFM::payleanageweightfields() {
  const char* range = PayleanAgeOrWeightCmb->currentText() == "age" ? "GHStrtAge" : "GHStrtWeight";
  PayleanDoseAt1Edt->setrangeusing(kPig, range);
  ShowUnit(PayleanDoseAt1UnitLbl, range);
}

void TPigFM::bfatunits() {
  if (KGorP2Cmb->currentText().contains(" P2")) {
    StartFatEdt->setrangeusing(kPig, "StartFatmmP2");
    return;
  }
  auto* rc = ranges::RCDMFm;
  if (rc) {
    db::Table& rangesTbl = rc->RangesTbl;
    try {
      if (!rangesTbl.Active()) rangesTbl.Open();
      if (rc->findfieldinfo(kPig, "StartFatkg")) {
        rangesTbl.Edit();
        rangesTbl.FieldByName("StdMaxValue").SetAsFloat(shell::GetMaxStartFat(dm_));
        rangesTbl.Post();
      }
    } catch (const rtl::EDatabaseError&) {
      rangesTbl.Cancel();
    }
  }
  StartFatEdt->setrangeusing(kPig, "StartFatkg");
}

bool TPigFM::Reprod() const {
  return dm_.PigTbl.FieldByName("Reproduce").AsString() == "Y" && PigSexCmb->currentText() == "female";
}

void TPigFM::reprodvisibility() { ReprodPanel->setVisible(Reprod()); }

void TPigFM::ChangeGenotypeVisibility() {
  SetVisible({ChangeToLbl, CHGenotypeNumLkp, ChangeAtLbl, CHGENDAYSEdt, ChangeEndLbl, CHGENENDEdt, DaysOfAgeLbl},
             CHGENANSCmb->currentText() != "no");
}

void TPigFM::FillFatMeasureItems() {
  auto item = [](const char* range, const char* fallbackUnit, const char* suffix) {
    auto* rc = ranges::RCDMFm;
    const std::string unit = rc && rc->findfieldinfo("pig.db", range) ? rc->UserUnits() : fallbackUnit;
    return QString::fromStdString(unit + suffix);
  };
  KGorP2Cmb->SetChoices(
      Choices({item("StartFatkg", "kg", " body fat"), item("StartFatmmP2", "mm", " P2")}, {"k", "m"}));
}

void TPigFM::RepostPig() {
  ui::ShowingErrors([this] {
    db::Table& pig = dm_.PigTbl;
    EditIfBrowsing(pig);
    pig.Post();
    pig.Edit();
  });
}

void TPigFM::SetStartAgeRange() {
  ui::ShowingErrors([this] { ApplyHint(STRTAGEEdt, shell::SetPigStartAgeRange(dm_)); });
}

void TPigFM::SetStartWeightRange() {
  ui::ShowingErrors([this] { ApplyHint(STRTWEIGHTEdt, shell::SetPigStartWeightRange(dm_)); });
}

void TPigFM::FormActivate() {
  ChangeGenotypeVisibility();
  reprodvisibility();
  bfatunits();
  ghvisibility();
  payleanvisibility();
  ghageweightfields();
  payleanageweightfields();
  SetStartAgeRange();
  SetStartWeightRange();
}

void TPigFM::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  FormActivate();
}

}  // namespace datasets
