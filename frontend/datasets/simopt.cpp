#include "frontend/datasets/simopt.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"
#include "platform/ui/field_link.h"

namespace datasets {

ui::TDBComboBox* TSimOptfm::Combo(const char* name, db::DataSource& source, const char* field,
                                  const ui::TChoices& choices) {
  return FieldCombo(ClientArea(), name, source, field, choices);
}

TSimOptfm::TSimOptfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TDataSetPage(TDataSetPageKind::SimulationOptions, &dm, parent), dm_(dm) {
  setObjectName("SimOptfm");
  setWindowTitle("Porvex Model Simulation Options");
  EditedTables = {&dm.PigTbl, &dm.PorvexDataSet};
  JoinMainWindow(*this, main);
  QWidget* area = ClientArea();
  db::DataSource& px = dm.DataSourcePX;
  db::DataSource& pig = dm.PigDS;
  auto* layout = new QGridLayout(area);

  auto* sow = Named(new QGroupBox("Sow options", area), "SowPanel");
  auto* sowForm = new QFormLayout(sow);
  ReproduceCmb = Combo("ReproduceCmb", pig, "Reproduce", Choices({"yes", "no"}, {"Y", "N"}));
  QStringList parities;
  for (int i = 1; i <= 10; ++i) parities << QString::number(i);
  EndParityCmb = Combo("EndParityCmb", pig, "ENDPARITY", Choices(parities, parities));
  EndParityLbl = new QLabel("Finish simulation when sow has completed parity:", sow);
  sowForm->addRow("Female to reproduce:", ReproduceCmb);
  sowForm->addRow(EndParityLbl, EndParityCmb);
  layout->addWidget(sow, 0, 0);

  auto* sales = Named(new QGroupBox("Sales", area), "SalesPanel");
  auto* salesLayout = new QVBoxLayout(sales);
  SellByCmb = Combo("SellByCmb", px, "SELLBY", Choices({"age", "dressed weight"}, {"A", "W"}));
  LastChangeTxt = FieldText(sales, "LastChangeTxt", px, "LASTCHANGE");
  LastChgValTxt = FieldText(sales, "LastChgValTxt", px, "LASTCHGVAL");
  LastTextTxt = FieldText(sales, "LastTextTxt", px, "LastText");
  LstPenCodeTxt = FieldText(sales, "LstPenCodeTxt", px, "LSTPENCODE");
  SellByTextTxt = FieldText(sales, "SellByTextTxt", px, "SellByText");
  salesLayout->addLayout(Row({new QLabel("Sell by:", sales), SellByCmb}));
  salesLayout->addLayout(Row({LastChangeTxt, new QLabel("is at", sales), LastChgValTxt, LastTextTxt}));
  salesLayout->addLayout(Row({new QLabel("Set by housing pen type:", sales), LstPenCodeTxt, SellByTextTxt}));
  SalesHeadingLbl = Named(new QLabel("Enter sale ages/weights below:", sales), "SalesHeadingLbl");
  salesLayout->addWidget(SalesHeadingLbl);
  auto* saleGrid = new QGridLayout;
  for (int i = 0; i < 14; ++i) {
    const std::string name = "SALE" + std::to_string(i + 1);
    SaleEdts[i] = RangeEdit(sales, (name + "Edt").c_str(), px, name.c_str(), 6);
    SaleEdts[i]->setObjectName(QString::fromStdString(name + "Edt"));
    saleGrid->addWidget(SaleEdts[i], i / 7, i % 7);
  }
  salesLayout->addLayout(saleGrid);
  AllowZeroChk = Named(new QCheckBox("Allow zero entries", sales), "AllowZeroChk");
  salesLayout->addWidget(AllowZeroChk);
  layout->addWidget(sales, 1, 0);

  auto* housing = Named(new QGroupBox("Housing and climate", area), "HousingPanel");
  auto* h = new QFormLayout(housing);
  GHousOptCmb = Combo("GHousOptCmb", px, "GHOUSOPT",
                      Choices({"simulate performance and throughput in existing facility",
                               "design facility, given batch interval and batch size"},
                              {"T", "D"}));
  h->addRow("Housing option:", GHousOptCmb);
  BatchSizeLbl = new QLabel("A new batch of ", housing);
  BatchSizeEdt = RangeEdit(housing, "BatchSizeEdt", px, "BATCHSIZE", 4);
  BatchPigsLbl = new QLabel("pigs", housing);
  h->addRow(BatchSizeLbl, Row({BatchSizeEdt, BatchPigsLbl}));
  BatchIntEdt = RangeEdit(housing, "BatchIntEdt", px, "BATCHINT", 4);
  h->addRow("Enters first pen type every", Row({BatchIntEdt, new QLabel("day(s)", housing)}));
  SimClimatCmb = Combo(
      "SimClimatCmb", px, "SIMCLIMAT",
      Choices({"no", "reading data from climate file", "estimating climate data from seasonal averages"},
              {"N", "T", "Y"}));
  h->addRow("Simulate climatic effects", SimClimatCmb);
  StartDateLbl = new QLabel("Starting date:", housing);
  StartDateEdt = Named(new ui::TDBDateEdit(housing), "StartDateEdt");
  StartDateEdt->SetDataSource(&px);
  StartDateEdt->SetDataField("STARTDATE");
  h->addRow(StartDateLbl, StartDateEdt);
  HemisphereLbl = new QLabel("Hemisphere:", housing);
  HemisphereCmb = Combo("HemisphereCmb", px, "HEMISPHERE", Choices({"northern", "southern"}, {"N", "S"}));
  h->addRow(HemisphereLbl, HemisphereCmb);
  LatitudeEdt = RangeEdit(housing, "LatitudeEdt", px, "LATITUDE", 4);
  h->addRow("Latitude:", Row({LatitudeEdt, new QLabel("degrees", housing)}));
  BPPcntEdt = RangeEdit(housing, "BPPcntEdt", px, "BPPcntSatisfied", 3);
  h->addRow("Grower diet specs: Percentage  of pigs in pen to satisfy requirements of ",
            Row({BPPcntEdt, new QLabel("%", housing)}));
  SowSpecsLbl = new QLabel("Sow RB/RM diet specs:", housing);
  SBDeposEdt = RangeEdit(housing, "SBDeposEdt", px, "SBDEPOS", 3);
  SBDeposPcntLbl = new QLabel("%", housing);
  ProteinLossLbl = new QLabel("max. body protein loss at current/minimum DEI  without limiting reproduction", housing);
  h->addRow(SowSpecsLbl, Row({SBDeposEdt, SBDeposPcntLbl, ProteinLossLbl}));
  TarvixChk = FieldCheck(housing, "TarvixChk", "Transfer data to TARVIX:", px, "TransferDataToTarvix", "Y", "N");
  h->addRow(TarvixChk);
  layout->addWidget(housing, 0, 1, 2, 1);

  auto* output = Named(new QGroupBox("Output", area), "OutputPanel");
  auto* o = new QFormLayout(output);
  OutputFreqCmb = Combo("OutputFreqCmb", px, "OutputFreqUnits", Choices({"age", "weight"}, {"A", "W"}));
  OutFrqEdt = RangeEdit(output, "OutFrqEdt", px, "OUTFRQ", 5);
  OutFrqUnitLbl = Named(new QLabel(output), "OutFrqUnitLbl");
  o->addRow("Output to standard reports by:", OutputFreqCmb);
  o->addRow("every", Row({OutFrqEdt, OutFrqUnitLbl}));
  layout->addWidget(output, 2, 0);

  auto* anti = Named(new QGroupBox("Antinutritional factors", area), "AntiNutPanel");
  auto* a = new QFormLayout(anti);
  SimAntiNutCmb = Combo("SimAntiNutCmb", px, "SimAntiNut", Choices({"yes", "no"}, {"yes", "no"}));
  SatUnsatChk = FieldCheck(anti, "SatUnsatChk", "Saturated - unsaturated fats", px, "SimAntiNutSatUnsat", "Y", "N");
  TanninChk = FieldCheck(anti, "TanninChk", "Tannins", px, "SimAntiNutTannin", "Y", "N");
  TIAChk = FieldCheck(anti, "TIAChk", "Trypsin inhibitors", px, "SimAntiNutTIA", "Y", "N");
  a->addRow("Simulate antinutritional factor effects:", SimAntiNutCmb);
  a->addRow(Row({SatUnsatChk, TanninChk, TIAChk}));
  layout->addWidget(anti, 2, 1);

  NextBtn = Named(new QPushButton("&Next", area), "NextBtn");
  PreviousBtn = Named(new QPushButton("&Previous", area), "PreviousBtn");
  for (QPushButton* b : {NextBtn, PreviousBtn}) b->setAutoDefault(false);
  layout->addLayout(Row({PreviousBtn, NextBtn}), 3, 0, 1, 2);

  auto whileActive = [this](std::function<void()> fn) {
    return [this, fn] {
      if (isActiveWindow() || QApplication::activeWindow() == window()) fn();
    };
  };
  connect(ReproduceCmb, QOverload<int>::of(&QComboBox::activated), this, whileActive([this] {
            ShowEndParity();
            UpdateRangeChecks();
          }));
  connect(SellByCmb, QOverload<int>::of(&QComboBox::activated), this, [this] {
    RepostDataSet();
    ShowSales();
  });
  connect(OutputFreqCmb, QOverload<int>::of(&QComboBox::activated), this, [this] {
    RepostDataSet();
    ShowOutputVariables();
  });
  connect(GHousOptCmb, QOverload<int>::of(&QComboBox::activated), this, [this] {
    ShowTransferToTarvix();
    ShowBathSize();
  });
  connect(SimClimatCmb, QOverload<int>::of(&QComboBox::activated), this, [this] { ShowClimaticEffects(); });
  for (QCheckBox* c : std::initializer_list<QCheckBox*>{TarvixChk, SatUnsatChk, TanninChk, TIAChk})
    connect(c, &QCheckBox::clicked, this, whileActive([this] { UpdateRangeChecks(); }));
  connect(AllowZeroChk, &QCheckBox::clicked, this, [this] { ShowSales(); });
  connect(SimAntiNutCmb, QOverload<int>::of(&QComboBox::activated), this, [this] {
    const bool yes = SimAntiNutCmb->currentText() == "yes";
    for (ui::TDBCheckBox* c : {SatUnsatChk, TanninChk, TIAChk}) c->setEnabled(yes);
    if (!yes) return;
    ui::ShowingErrors([this] {
      db::Table& ds = dm_.PorvexDataSet;
      for (const char* f : {"SimAntiNutSatUnsat", "SimAntiNutTannin", "SimAntiNutTIA"})
        if (ds.FieldByName(f).AsString().empty()) {
          EditIfBrowsing(ds);
          ds.FieldByName(f).SetAsString("Y");
        }
    });
  });
  connect(NextBtn, &QPushButton::clicked, this, [this] { GoNext(); });
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  FormCreate();
}

bool TSimOptfm::CheckFinishParity() const { return ReproduceCmb->currentText() == "yes"; }

void TSimOptfm::ShowEndParity() {
  const bool sow = CheckFinishParity();
  for (QWidget* w : std::initializer_list<QWidget*>{EndParityLbl, EndParityCmb, SowSpecsLbl, ProteinLossLbl, SBDeposEdt,
                                                    SBDeposPcntLbl})
    w->setVisible(sow);
}

void TSimOptfm::ShowSales() {
  const bool byAge = SellByCmb->currentText() == "age";
  for (ranges::TqvDBEdit* e : SaleEdts) e->setrangeusing("DATASET.DB", byAge ? "SALEAGE" : "SALEWEIGHT");
  SalesHeadingLbl->setText(byAge ? "Enter sale ages (in days) below:" : "Enter sale weight (in kg deadwgt) below:");
  if (AllowZeroChk->isChecked()) ForceZeroMinimumSales();
}

void TSimOptfm::ForceZeroMinimumSales() {
  for (int i = 1; i <= 14; ++i)
    if (db::Field* f = dm_.PorvexDataSet.FindField("SALE" + std::to_string(i))) f->MinValue = 0;
}

void TSimOptfm::ShowOutputVariables() {
  auto* rc = ranges::RCDMFm;
  if (OutputFreqCmb->currentText() == "weight" && rc && rc->findfieldinfo("DATASET.DB", "OUTFRQWEIGHT")) {
    OutFrqUnitLbl->setText(QString::fromStdString(rc->UserUnits()));
    OutFrqEdt->setrangeusing("DATASET.DB", "OUTFRQWEIGHT");
  } else {
    OutFrqEdt->setrangeusing("DATASET.DB", "OUTFRQAGE");
    OutFrqUnitLbl->setText("days");
  }
}

bool TSimOptfm::HousingOptionSimulateCurrent() const {
  const QString text = GHousOptCmb->currentText();
  return !text.isEmpty() && text[0].toLower() == 's';
}

void TSimOptfm::ShowTransferToTarvix() { TarvixChk->setVisible(HousingOptionSimulateCurrent()); }

void TSimOptfm::ShowBathSize() {
  const bool design = !HousingOptionSimulateCurrent();
  for (QWidget* w : std::initializer_list<QWidget*>{BatchSizeLbl, BatchSizeEdt, BatchPigsLbl}) w->setVisible(design);
}

void TSimOptfm::ShowClimaticEffects() {
  const QString text = SimClimatCmb->currentText();
  const QChar first = text.isEmpty() ? QChar() : text[0].toLower();
  const bool none = first == 'n';
  StartDateLbl->setVisible(!none);
  StartDateEdt->setVisible(!none);
  const bool hemisphere = !none && first != 'r';
  HemisphereLbl->setVisible(hemisphere);
  HemisphereCmb->setVisible(hemisphere);
}

void TSimOptfm::UpdateRangeChecks() {
  ui::ShowingErrors([this] {
    try {
      PostIfEditing(dm_.PorvexDataSet);
      PostIfEditing(dm_.PigTbl);
      shell::UpdateSaleRanges(dm_);
      ShowSales();
    } catch (...) {
      EditIfBrowsing(dm_.PorvexDataSet);
      EditIfBrowsing(dm_.PigTbl);
      throw;
    }
    EditIfBrowsing(dm_.PorvexDataSet);
    EditIfBrowsing(dm_.PigTbl);
  });
}

void TSimOptfm::RepostDataSet() {
  ui::ShowingErrors([this] {
    db::Table& ds = dm_.PorvexDataSet;
    EditIfBrowsing(ds);
    ds.Post();
    ds.Edit();
  });
}

void TSimOptfm::FormActivate() {
  ShowEndParity();
  ShowSales();
  ShowOutputVariables();
  ShowTransferToTarvix();
  ShowBathSize();
  ShowClimaticEffects();
  PlaceStatusControls();
  if (AllowZeroChk->isChecked()) ForceZeroMinimumSales();
}

void TSimOptfm::showEvent(QShowEvent* event) {
  TDataSetPage::showEvent(event);
  FormActivate();
}

}  // namespace datasets
