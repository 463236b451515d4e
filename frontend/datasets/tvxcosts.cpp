#include "frontend/datasets/tvxcosts.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "frontend/datasets/screens.h"
#include "frontend/datasets/tvxherd.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/saveall.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string EdtName(const std::string& field) { return field + "Edt"; }

}  // namespace

bool VetProportionsCheck(double total, const std::vector<std::string>& shownShares) {
  if (std::round(total * 1e6) / 1e6 == 100) return true;
  double s = 0;
  for (const std::string& t : shownShares) s += rtl::StrToFloatDef(t, 0);
  dialogs::MessageDlg("Sum of proportions for veterinary costs\n\rdoes not equivalent to 100 % ! ( " +
                          rtl::FloatToStr(s) + " )" + "\n\r" + "Please, correct this !",
                      dialogs::mtError, dialogs::mbYes);
  return false;
}

// ---------------------------------------------------------------------------------------------------
TTvxWasteFm::TTvxWasteFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TTvxWasteFm", &dm, &main, parent) {
  setObjectName("TvxWasteFm");
  setWindowTitle("Tarvix Waste");
  StatusPanelMode = 2;
  SemiColonLbl->hide();
  DataSetDBT->hide();
  EditedTables = {&dm.WasteDetailTbl, &dm.WasteTbl};
  WasteDetailDS.SetDataSet(&dm.WasteDetailTbl);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  WaterUseUnitLbl = Named(new QLabel(area), "WaterUseUnitLbl");
  layout->addLayout(
      Row({new QLabel("Non Pig Water Use", area), RangeEdit(area, "NonPigWaterUseEdt", dm.WasteDS, "NonPigWaterUse", 8),
           new QLabel("per pig", area), WaterUseUnitLbl}));
  WaterGrp = Named(new QGroupBox("Water Composition,", area), "WaterGrp");
  auto* wl = new QHBoxLayout(WaterGrp);
  for (auto [label, field] : {std::pair{"Nitrogen", "WaterN"},
                              {"Phosphorous", "WaterP"},
                              {"Potassium", "WaterK"},
                              {"Sodium", "WaterNa"},
                              {"Magnesium", "WaterMg"}}) {
    wl->addWidget(new QLabel(label, WaterGrp));
    wl->addWidget(RangeEdit(WaterGrp, EdtName(field).c_str(), dm.WasteDS, field, 8));
  }
  layout->addWidget(WaterGrp);
  const char* const names[] = {"Dry Matter", "Nitrogen", "Phosphorous",    "Potassium", "Sodium",
                               "Magnesium",  "Carbon",   "Carbon Dioxide", "Methane"};
  const char* const parts[] = {"DryMatter", "Nitrogen", "Phosphorous", "Potassium", "Sodium",
                               "Magnesium", "Carbon",   "Dioxide",     "Methane"};
  auto grid = [&](const char* name, const char* suffix) {
    auto* g = Named(new ui::TDBGrid(area), name);
    g->SetReadOnly(false);
    g->AddColumn(GridColumn("AnimalDescrip", "Animal Description", 26));
    for (int i = 0; i < 9; ++i) g->AddColumn(GridColumn(std::string(parts[i]) + suffix, names[i], 10));
    g->SetDataSource(&WasteDetailDS);
    return g;
  };
  WastedUnitLbl = Named(new QLabel(area), "WastedUnitLbl");
  layout->addLayout(Row({new QLabel("Feed Waste : Amount per Animal per day", area), WastedUnitLbl}));
  gr2 = grid("gr2", "W");
  FollowColumnHints(gr2, "wastedetail.db",
                    {"nitrogenw", "phosphorousw", "drymatterw", "potassiumw", "sodiumw", "waterw"});
  layout->addWidget(gr2);
  UFUnitLbl = Named(new QLabel(area), "UFUnitLbl");
  layout->addLayout(Row({new QLabel("Urine and Faecal Output  : Amount per Animal per day", area), UFUnitLbl}));
  Gr1 = grid("Gr1", "UF");
  FollowColumnHints(Gr1, "wastedetail.db",
                    {"nitrogenuf", "phosphorousuf", "drymatteruf", "potassiumuf", "sodiumuf", "wateruf"});
  layout->addWidget(Gr1);
  MakeChainButtons(area, PreviousBtn, NextBtn);
  layout->addLayout(Row({PreviousBtn, NextBtn}));
  FormCreate();
}

void TTvxWasteFm::resizeEvent(QResizeEvent* event) {
  TTvxPage::resizeEvent(event);
  const std::string perDay = shell::GetUserUnitsOf("g/d");
  WaterUseUnitLbl->setText(Q(shell::GetUserUnitsOf("l/day")));
  WaterGrp->setTitle(Q("Water Composition," + perDay));
  UFUnitLbl->setText(Q(perDay));
  WastedUnitLbl->setText(Q(perDay));
}

// ---------------------------------------------------------------------------------------------------
TTarvixWasteFm::TTarvixWasteFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TTarvixWasteFm", &dm, &main, parent) {
  setObjectName("TarvixWasteFm");
  setWindowTitle("Grower Waste Output");
  EditedTables = {&dm.SalesTbl};
  QWidget* area = ClientArea();
  auto* layout = new QHBoxLayout(area);
  GrowerGrid = GrowerGroupGrid(area, dm);
  layout->addWidget(GrowerGrid);
  auto* right = new QVBoxLayout;
  const char* const names[] = {"Dry Matter", "Nitrogen", "Phosphorous",    "Potassium", "Sodium",
                               "Magnesium",  "Carbon",   "Carbon Dioxide", "Methane"};
  const char* const parts[] = {"DM", "N", "P", "Potassium", "Sodium", "Mg", "Carbon", "Dioxide", "Methane"};
  auto grid = [&](const char* name, const char* prefix, const char* heading) {
    auto* g = PeriodGrid(area, name, dm, 30);
    for (int i = 0; i < 9; ++i) {
      const std::string title = std::string(heading) + "~" +
                                (i == 0 && std::string(prefix) == "WastedAvDaily" ? "Feed" : names[i]) + "~(g/d)";
      g->AddColumn(GridColumn(std::string(prefix) + parts[i], title, 11));
    }
    return g;
  };
  wwDBGrid2 = grid("wwDBGrid2", "UFAvDaily", "Urinary / Faecal");
  wwDBGrid3 = grid("wwDBGrid3", "WastedAvDaily", "Avg. Daily Waste");
  FollowColumnHints(
      wwDBGrid2, "sales.db",
      {"ufavdailydm", "ufavdailyn", "ufavdailyp", "ufavdailywater", "ufavdailysodium", "ufavdailypotassium"});
  FollowColumnHints(wwDBGrid3, "sales.db",
                    {"wastedavdailyn", "wastedavdailyp", "wastesavdailywater", "wastedavdailysodium"});
  // The potassium column's hint is kept under its own spelling.
  connect(wwDBGrid3->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    const ui::TGridColumn* c = wwDBGrid3->Column(i.column());
    if (c && c->field == "WastedAvDailyPotassium")
      wwDBGrid3->setToolTip(Q(shell::GetFieldHint("sales.db", "wastedavdailypotasium")));
  });
  right->addWidget(wwDBGrid2);
  right->addWidget(wwDBGrid3);
  MakeChainButtons(area, PreviousBtn, NextBtn);
  right->addLayout(Row({PreviousBtn, NextBtn}));
  layout->addLayout(right, 1);
  FormCreate();
}

// ---------------------------------------------------------------------------------------------------
TCostDeprfm::TCostDeprfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TCostDeprfm", &dm, &main, parent) {
  setObjectName("CostDeprfm");
  setWindowTitle("Capital Costs and Depreciation");
  EditedTables = {&dm.PiggeryTbl};
  db::DataSource& p = dm.PiggeryDS;
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  auto* table = new QGridLayout;
  table->addWidget(new QLabel("Class of Accomodation", area), 0, 0);
  table->addWidget(new QLabel("Capital Cost", area), 0, 1);
  table->addWidget(new QLabel("Useful Life", area), 0, 3);
  perPen_ = Named(new QLabel(area), "HscostlsUnitLbl");
  perStall_ = Named(new QLabel(area), "HscostssUnitLbl");
  auto* growerLabel = Row({new QLabel("Grower phase (to grower period ", area),
                           FieldText(area, "GrowCatLimTxt", p, "GrowCatLim"), new QLabel(")", area)});
  const struct {
    const char* label;
    const char *cost, *life;
  } rows[] = {{"Lactating sows:", "Hscostls", "Hslifels"},
              {"Dry sows: in stalls", "Hscostss", "Hslifess"},
              {"Dry sows: in pens", "Hscostds", "Hslifeds"},
              {"Boars:", "Hscostb", "Hslifeb"},
              {"Replacement gilts:", "Hscostg", "Hslifeg"},
              {"Weaner phase:", "Hscostw", "Hslifew"},
              {nullptr, "Hscostgr", "Hslifegr"},
              {"Finisher phase:", "Hscostgf", "Hslifegf"}};
  int r = 1;
  for (const auto& row : rows) {
    if (row.label)
      table->addWidget(new QLabel(row.label, area), r, 0);
    else
      table->addLayout(growerLabel, r, 0);
    table->addWidget(RangeEdit(area, EdtName(row.cost).c_str(), p, row.cost, 10), r, 1);
    QLabel* unit = r == 1   ? perPen_
                   : r == 2 ? perStall_
                            : Named(new QLabel(area), (std::string(row.cost) + "UnitLbl").c_str());
    if (r > 2) perArea_.push_back(unit);
    table->addWidget(unit, r, 2);
    table->addWidget(RangeEdit(area, EdtName(row.life).c_str(), p, row.life, 6), r, 3);
    table->addWidget(new QLabel("years", area), r, 4);
    ++r;
  }
  layout->addLayout(table);
  HousingDepreciationMethodCmb = FieldCombo(
      area, "HousingDepreciationMethodCmb", p, "HousingDepreciationMethod",
      Choices({"All housing facilities", "Only used housing facilities"}, {"AllFacilities", "OnlyUsedFacilities"}));
  layout->addLayout(
      Row({new QLabel("Capital costs and Depreciation to be calculated for", area), HousingDepreciationMethodCmb}));
  MakeChainButtons(area, PreviousBtn, NextBtn);
  layout->addLayout(Row({PreviousBtn, NextBtn}));
  // A larger window leaves its room below and right of the table, not between its rows and columns.
  table->setColumnStretch(5, 1);
  layout->addStretch(1);
  FormCreate();
}

void TCostDeprfm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  const std::string money = shell::GetUserUnitsOf("$");
  perPen_->setText(Q(money + "/pen"));
  perStall_->setText(Q(money + "/stall"));
  for (QLabel* l : perArea_) l->setText(Q(shell::GetUserUnitsOf("$/m²")));
  // Enter does not close this page.
  CloseFormBtn->setDefault(false);
}

// ---------------------------------------------------------------------------------------------------
TOvHeadCostfm::TOvHeadCostfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TOvHeadCostfm", &dm, &main, parent), dm_(dm) {
  setObjectName("OvHeadCostfm");
  setWindowTitle("Other Variables and Overhead Costs");
  EditedTables = {&dm.PiggeryTbl};
  db::DataSource& p = dm.PiggeryDS;
  const std::string money = shell::GetUserUnitsOf("$"), perTonne = shell::GetUserUnitsOf("$/t");
  QWidget* area = ClientArea();
  auto* layout = new QHBoxLayout(area);
  auto* left = new QVBoxLayout;
  auto* vet = Named(new QGroupBox("Veterinary costs:", area), "VetGrp");
  auto* vf = new QFormLayout(vet);
  vf->addRow("Total for entire herd:",
             Row({RangeEdit(vet, "VetcostsEdt", p, "Vetcosts", 10), new QLabel(Q(money + "/100 sows/year"), vet)}));
  vf->addRow(new QLabel("Proportions attributable to:", vet));
  for (auto [label, field] : {std::pair{"lactating sows", "Vcls"},
                              {"dry sows", "Vcds"},
                              {"boars", "Vcb"},
                              {"piglets", "Vcp"},
                              {"weaners", "Vcw"},
                              {"growers", "Vcg"}})
    vf->addRow(label, Row({RangeEdit(vet, EdtName(field).c_str(), p, field, 6), new QLabel("%", vet)}));
  vf->addRow("TOTAL:", Row({FieldText(vet, "TotalPropPercentTxt", p, "TotalPropPercent"), new QLabel("%", vet)}));
  left->addWidget(vet);
  left->addLayout(Row({new QLabel("Permanent labour salaries", area), RangeEdit(area, "OospdEdt", p, "Oospd", 8),
                       new QLabel(Q(money + "/ day ( x "), area), FieldText(area, "OolabavTxt", p, "Oolabav"),
                       new QLabel("man days = ", area), FieldText(area, "LabourSalaryYearTxt", p, "LabourSalaryYear"),
                       new QLabel(" /year) ", area)}));
  left->addLayout(Row({new QLabel("Cost of casual labour", area), RangeEdit(area, "CclabEdt", p, "Cclab", 8),
                       new QLabel(Q(money + "/ day "), area)}));
  left->addLayout(
      Row({new QLabel("Other variable costs\r\n(electricity, water, fuel, gas, etc)\r\nfor entire herd ", area),
           RangeEdit(area, "OvarcostsEdt", p, "Ovarcosts", 10), new QLabel(Q(money + "/ 100 sows/ year"), area)}));
  left->addLayout(Row({new QLabel("Overhead costs \r\n(administration, vehicles, etc)\r\nfor entire farm", area),
                       RangeEdit(area, "OheadcostsEdt", p, "Oheadcosts", 10), new QLabel(Q(money + "/ year"), area)}));
  layout->addLayout(left);
  auto* effluent = Named(new QGroupBox("Effluent Revenue and Costs", area), "EffluentGrp");
  effluent->setVisible(shell::WasteEnabled());
  auto* eg = new QGridLayout(effluent);
  eg->addWidget(new QLabel("Disposal Cost", effluent), 0, 1);
  eg->addWidget(new QLabel("Regulatory Cost", effluent), 0, 2);
  eg->addWidget(new QLabel("Revenue", effluent), 0, 3);
  const struct {
    const char *label, *suffix;
  } parts[] = {{"Dry matter", "DryMat"}, {"Nitrogen", "Nit"},           {"Phosphorus", "Phos"},
               {"Potassium", "Pot"},     {"Magnesium", "Mg"},           {"Sodium", "Sod"},
               {"Carbon", "Carbon"},     {"Carbon dioxide", "Dioxide"}, {"Methane", "Methane"}};
  int r = 1;
  for (const auto& part : parts) {
    eg->addWidget(new QLabel(part.label, effluent), r, 0);
    int c = 1;
    for (const char* kind : {"EfflDispCost", "EfflRegCost", "EfflRevenue"}) {
      const std::string field = std::string(kind) + part.suffix;
      // Only the dry matter has a disposal cost on the page.
      if (c > 1 || r == 1) {
        eg->addWidget(RangeEdit(effluent, EdtName(field).c_str(), p, field.c_str(), 8), r, 2 * c - 1);
        eg->addWidget(new QLabel(Q(perTonne), effluent), r, 2 * c);
      }
      ++c;
    }
    ++r;
  }
  eg->addWidget(new QLabel("Treatment Cost", effluent), r, 0);
  eg->addWidget(RangeEdit(effluent, "EfflTreatmentCostDryMatEdt", p, "EfflTreatmentCostDryMat", 8), r, 1);
  eg->addWidget(new QLabel(Q(perTonne), effluent), r, 2);
  auto* right = new QVBoxLayout;
  right->addWidget(effluent);
  MakeChainButtons(area, PreviousBtn, NextBtn);
  right->addLayout(Row({PreviousBtn, NextBtn}));
  layout->addLayout(right);
  CloseCheck = [this] { return VetProportionsCheck(); };
  OnLeave = [this] {
    if (!VetProportionsCheck()) raise();
  };
  FormCreate();
}

bool TOvHeadCostfm::VetProportionsCheck() {
  db::Table& p = dm_.PiggeryTbl;
  if (!p.Active() || p.IsEmpty()) return true;
  std::vector<std::string> shown;
  for (const char* field : {"Vcls", "Vcds", "Vcb", "Vcp", "Vcw", "Vcg"})
    if (auto* e = findChild<QLineEdit*>(QString(field) + "Edt")) shown.push_back(e->text().toStdString());
  const bool ok = datasets::VetProportionsCheck(p.FieldByName("TotalPropPercent").AsFloat(), shown);
  if (!ok)
    if (auto* first = findChild<QLineEdit*>("VclsEdt")) first->setFocus();
  return ok;
}

// ---------------------------------------------------------------------------------------------------
TConFixedfm::TConFixedfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TConFixedfm", &dm, &main, parent) {
  setObjectName("ConFixedfm");
  setWindowTitle("Constraints on Fixed Recources");
  EditedTables = {&dm.PiggeryTbl};
  db::DataSource& p = dm.PiggeryDS;
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  capitalUnit_ = Named(new QLabel(area), "MaxcaptlUnitLbl");
  auto* capital = RangeEdit(area, "MaxcaptlEdt", p, "Maxcaptl", 12);
  capital->setToolTip("Enter the maximum captial investment here.");
  layout->addLayout(Row({new QLabel("Maximum capital investment:", area), capitalUnit_, capital}));
  auto* minHerd = RangeEdit(area, "MinherdsizeEdt", p, "Minherdsize", 8);
  minHerd->setToolTip("Enter the minimum number of sows here");
  auto* maxHerd = RangeEdit(area, "MaxherdsizeEdt", p, "Maxherdsize", 8);
  maxHerd->setToolTip("Enter the maximum number of Sows here");
  layout->addLayout(Row({new QLabel("Breeding herd size between ", area), minHerd, new QLabel("and", area), maxHerd,
                         new QLabel("breeding sows", area)}));
  auto* accom = Named(new QGroupBox(" Breeder Accomodation Available  ", area), "AccomGrp");
  auto* af = new QFormLayout(accom);
  af->addRow("Number of Farrowing Pens :", RangeEdit(accom, "TotnfarpenEdt", p, "Totnfarpen", 8));
  af->addRow("Dry sow stalls :", RangeEdit(accom, "MaxsowstallsEdt", p, "Maxsowstalls", 8));
  layout->addWidget(accom);
  auto* labour = Named(new QGroupBox(" Labour available ", area), "LabourGrp");
  auto* lf = new QFormLayout(labour);
  lf->addRow("Permanent labour available :",
             Row({RangeEdit(labour, "OolabavEdt", p, "Oolabav", 8), new QLabel("man days/ year", labour)}));
  lf->addRow(FieldCheck(labour, "UsepermlabChk", "Use permanent before casual labour:", p, "Usepermlab", "Yes", "No"));
  layout->addWidget(labour);
  auto* floor = Named(new QGroupBox(" Floor area available ", area), "FloorGrp");
  auto* ff = new QFormLayout(floor);
  weanerUnit_ = Named(new QLabel(floor), "WeanerflaravUnitLbl");
  otherUnit_ = Named(new QLabel(floor), "OtherflaravUnitLbl");
  auto* weaner = RangeEdit(floor, "WeanerflaravEdt", p, "Weanerflarav", 8);
  weaner->setToolTip("Enter the available floor area for weaners here in metres squared");
  auto* other = RangeEdit(floor, "OtherflaravEdt", p, "Otherflarav", 8);
  other->setToolTip("Show the total floor area for growing pigs, other than weaners");
  ff->addRow("Pen floor area for weaners (first growth category):", Row({weaner, weanerUnit_}));
  ff->addRow("Total pen floor area for other classes of stock\r\n(Growers, Finishers, Gilts, Boars):",
             Row({other, otherUnit_}));
  layout->addWidget(floor);
  MakeChainButtons(area, PreviousBtn, NextBtn);
  layout->addLayout(Row({PreviousBtn, NextBtn}));
  CloseCheck = [] {
    shell::SaveAllTables();
    return true;
  };
  FormCreate();
}

void TConFixedfm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  const std::string area = shell::GetUserUnitsOf("m²");
  weanerUnit_->setText(Q(area));
  otherUnit_->setText(Q(area));
  capitalUnit_->setText(Q(shell::GetUserUnitsOf("$")));
}

}  // namespace datasets
