/*
 * Provides four pages on the breeding herd, the feeding of breeders and piglets, and the housing
 * and feeding of growers, with the grids and the death calculation they use. Most editors are
 * linked straight to fields of the data module's piggery, grower and sales tables, which the pages
 * share. Unit texts are set when a page is shown, not when it is built, so they follow the user's
 * current units. The source of replacement gilts is the exception to the linked fields: two lists
 * are filled by queries and their positions are stored by hand. Deaths per period can be typed,
 * calculated or copied from one group to another.
 */
#include "frontend/datasets/tvxherd.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdio>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"
#include "platform/db/query.h"
#include "platform/dialogs/dialogs.h"
#include "platform/registry/registry.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

QLabel* Unit(QWidget* parent, const char* name) { return Named(new QLabel(parent), name); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The text of a sale weight in the user's units when the ranges table has its row.
std::string WeightText(double kg, const char* table, const char* field) {
  // findfieldinfo comes first because it finds the row that RangesS formats by.
  auto* rc = ranges::RCDMFm;
  if (rc && rc->findfieldinfo(table, field)) return rc->RangesS(kg);
  char text[32];
  // The fallback pads to five characters, so 76.2 gets a leading blank and lines up with 104.5.
  std::snprintf(text, sizeof text, "%5.1f", kg);
  return text;
}

}  // namespace

// Spreads the total evenly over the days from weaning to the last sale age, giving each period the
// share of its own length. With weaning at 28 days, a total of 6 and periods ending at 70, 112 and
// 148, the rate is 6 / 120 = 0.05 a day and the rows get 2.1, 2.1 and 1.8, which add up to 6. The
// rows must be in order of age, and the cursor is left moved.
bool CalcDeathsLinearByAge(db::Dataset& sales, const std::string& weaningAge, const std::string& totalDeaths) {
  const char* message = "Unable to complete this task. Possible reason is non-numeric value in the parameter fields.";
  double w = 0, total = 0;
  // These tests come before the first edit, so a refusal here leaves the column as it was.
  if (!rtl::TryStrToFloat(weaningAge, w) || !rtl::TryStrToFloat(totalDeaths, total) || sales.IsEmpty()) {
    dialogs::ShowMessage(message);
    return false;
  }
  // The last row supplies the end of the whole span, which is needed before the first row can be
  // worked out.
  sales.Last();
  const double last = sales.FieldByName("Aegp").AsFloat();
  // A floating division by 0 raises nothing: the empty span is refused here.
  if (last == w) {
    dialogs::ShowMessage(message);
    return false;
  }
  const double rate = total / (last - w);
  // The first period begins at weaning and each later one where the row before it ended.
  double previous = w;
  try {
    for (sales.First(); !sales.Eof(); sales.Next()) {
      const double end = sales.FieldByName("Aegp").AsFloat();
      sales.Edit();
      sales.FieldByName("Cd100gp").SetAsString(rtl::FloatToStr((end - previous) * rate));
      sales.Post();
      previous = end;
    }
  } catch (const std::exception&) {
    // A failure between Edit and Post leaves the row open; cancelling drops that one change. Rows
    // posted before it keep their new values.
    if (sales.State() == db::dsEdit) sales.Cancel();
    dialogs::ShowMessage(message);
    return false;
  }
  return true;
}

// The grid works on the data module's own grower source, so choosing a row here moves the current
// grower for whatever else uses that source.
ui::TDBGrid* GrowerGroupGrid(QWidget* parent, shell::TPORVEXDMFM& dm) {
  auto* grid = Named(new ui::TDBGrid(parent), "GrowerGrid");
  grid->AddColumn(GridColumn("Code", "Grower Group", 14));
  grid->SetDataSource(&dm.GrowerDS);
  grid->setMaximumWidth(200);
  return grid;
}

// The period column is number 0, so the columns a page adds start at 1. The pages rely on this
// when they set titles by number.
ui::TDBGrid* PeriodGrid(QWidget* parent, const char* name, shell::TPORVEXDMFM& dm, int periodWidth) {
  auto* grid = Named(new ui::TDBGrid(parent), name);
  grid->SetReadOnly(false);
  grid->SetDataSource(&dm.SalesDS);
  ui::TGridColumn period = GridColumn("GrPeriod", "Grower period:", periodWidth);
  // The grid as a whole can be edited; the period is locked because it only names the row.
  period.readOnly = true;
  grid->AddColumn(period);
  return grid;
}

// The names in fields must be in lower case, as the column's name is lowered before the
// comparison. The table name is kept as a bare pointer and must outlive the grid, which a string
// literal does. The link is to the selection model the grid has at this moment; one set later
// would not be followed.
void FollowColumnHints(ui::TDBGrid* grid, const char* table, std::vector<std::string> fields) {
  QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                   [grid, table, fields](const QModelIndex& index) {
                     // Cleared first, so that a column outside the list does not keep the hint of
                     // the column left.
                     grid->setToolTip("");
                     const ui::TGridColumn* c = grid->Column(index.column());
                     if (!c) return;
                     std::string name = c->field;
                     // tolower is undefined for negative values, which a plain char may hold;
                     // hence the cast.
                     for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                     for (const std::string& f : fields)
                       if (f == name) grid->setToolTip(Q(shell::GetFieldHint(table, name)));
                   });
}

// ---------------------------------------------------------------------------------------------------
TBrHerdMngfm::TBrHerdMngfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TBrHerdMngfm", &dm, &main, parent), dm_(dm) {
  setObjectName("BrHerdMngfm");
  setWindowTitle("Breeder Herd Management and Performance");
  EditedTables = {&dm.PiggeryTbl};
  db::DataSource& p = dm.PiggeryDS;
  QWidget* area = ClientArea();
  auto* layout = new QHBoxLayout(area);
  auto* left = new QVBoxLayout;
  auto* herd = Named(new QGroupBox("Sow and Gilt Herd", area), "SowGiltGrp");
  auto* f = new QFormLayout(herd);
  f->addRow("Litters per sow per year:", RangeEdit(herd, "LpspyEdt", p, "Lpspy", 8));
  f->addRow("Litter size born:", Row({RangeEdit(herd, "LszbaEdt", p, "Lszba", 8), new QLabel("live pigs", herd)}));
  f->addRow("Litter size weaned:", Row({RangeEdit(herd, "LszwEdt", p, "Lszw", 8), new QLabel("pigs", herd)}));
  f->addRow("Age of pigs at weaning:", Row({RangeEdit(herd, "AgepwEdt", p, "Agepw", 8), new QLabel("days", herd)}));
  f->addRow("Farrowing pen occupation time:",
            Row({RangeEdit(herd, "OccpfpEdt", p, "Occpfp", 8), new QLabel("days", herd)}));
  f->addRow("Sow death per 100 sows/year:", RangeEdit(herd, "Sd100yEdt", p, "Sd100y", 8));
  // The unit labels are created empty and get their text from ShowUnits.
  dwcullsUnit_ = Unit(herd, "DwcullsUnitLbl");
  pfcullsUnit_ = Unit(herd, "PfcullsUnitLbl");
  f->addRow("Cull sows per 100 sows/year:",
            Row({RangeEdit(herd, "Sc100yEdt", p, "Sc100y", 8), new QLabel("weighing", herd),
                 RangeEdit(herd, "DwcullsEdt", p, "Dwculls", 8), dwcullsUnit_, new QLabel("Sold for", herd),
                 RangeEdit(herd, "PfcullsEdt", p, "Pfculls", 8), pfcullsUnit_}));
  f->addRow("Age of gilts at mating", Row({RangeEdit(herd, "AgemateEdt", p, "Agemate", 8), new QLabel("weeks", herd)}));
  // These two lists are not linked to fields. SaveGiltSource stores their positions, and the Fill
  // methods turn the stored numbers back into a choice.
  GrowcatgselCmb = Named(new QComboBox(herd), "GrowcatgselCmb");
  LwgselCmb = Named(new QComboBox(herd), "LwgselCmb");
  lwsaleUnit_ = Unit(herd, "LwgselUnitLbl");
  f->addRow("Select gilts from", Row({GrowcatgselCmb, new QLabel("at", herd), LwgselCmb, lwsaleUnit_}));
  auto* cost = Named(new QGroupBox("Cost of replacement gilts:", herd), "GiltCostGrp");
  auto* cf = new QFormLayout(cost);
  cf->addRow("to purchase:", Row({RangeEdit(cost, "CrepgEdt", p, "Crepg", 8), new QLabel("/gilt", cost)}));
  cf->addRow("to select:", Row({RangeEdit(cost, "CgselEdt", p, "Cgsel", 8), new QLabel("/pig", cost)}));
  f->addRow(cost);
  left->addWidget(herd);
  auto* right = new QVBoxLayout;
  auto* boars = Named(new QGroupBox("Breeding Boars", area), "BoarsGrp");
  auto* bf = new QFormLayout(boars);
  bf->addRow("Number of boars per 100 sows:", RangeEdit(boars, "Nb100sEdt", p, "Nb100s", 8));
  bf->addRow("Working life of boars:",
             Row({RangeEdit(boars, "AbcullEdt", p, "Abcull", 8), new QLabel("years", boars)}));
  bf->addRow("Cost replacement boars:", Row({RangeEdit(boars, "CrepbEdt", p, "Crepb", 8), new QLabel("/boar", boars)}));
  bf->addRow("Price for cull boars:", Row({RangeEdit(boars, "PcullbEdt", p, "Pcullb", 8), new QLabel("/boar", boars)}));
  right->addWidget(boars);
  auto* housing = Named(new QGroupBox("Housing Details", area), "HousingGrp");
  auto* hf = new QFormLayout(housing);
  ExcessDrySowsInPensChk = FieldCheck(housing, "ExcessDrySowsInPensChk", "Excess dry sows in Pen", p,
                                      "ExcessDrySowsInPens", "Yes", "No");
  hf->addRow(ExcessDrySowsInPensChk);
  // Label, editor and unit are kept as members because ShowDrySowArea shows or hides the three
  // together.
  FapdsowLbl = Named(new QLabel("Pen floor area for dry sows:", housing), "FapdsowLbl");
  FapdsowEdt = RangeEdit(housing, "FapdsowEdt", p, "Fapdsow", 8);
  FapdsowUnitLbl = Unit(housing, "FapdsowUnitLbl");
  hf->addRow(FapdsowLbl, Row({FapdsowEdt, FapdsowUnitLbl}));
  flargiltsUnit_ = Unit(housing, "FlargiltsUnitLbl");
  abpenUnit_ = Unit(housing, "AbpenUnitLbl");
  hf->addRow("Pen floor area for gilts", Row({RangeEdit(housing, "FlargiltsEdt", p, "Flargilts", 8), flargiltsUnit_}));
  hf->addRow("Area of boar pens", Row({RangeEdit(housing, "AbpenEdt", p, "Abpen", 8), abpenUnit_}));
  right->addWidget(housing);
  right->addLayout(Row({new QLabel("Labour Requirement:", area), RangeEdit(area, "LabreqEdt", p, "Labreq", 8),
                        new QLabel("man-days / 100 sows / year", area)}));
  MakeChainButtons(area, PreviousBtn, NextBtn);
  right->addStretch();
  right->addLayout(Row({PreviousBtn, NextBtn}));
  layout->addLayout(left);
  layout->addLayout(right);

  // The clicked signal comes from the user only; a state set from the record does not raise it,
  // which is why showEvent calls ShowDrySowArea as well.
  connect(ExcessDrySowsInPensChk, &QCheckBox::clicked, this, [this] { ShowDrySowArea(); });
  // A choice is stored at once too, so that a list filled again on activation shows it.
  connect(GrowcatgselCmb, qOverload<int>(&QComboBox::activated), this, [this] {
    FillWeightList();
    SaveGiltSource();
  });
  connect(LwgselCmb, qOverload<int>(&QComboBox::activated), this, [this] { SaveGiltSource(); });
  // Leaving the page and closing it are separate ways out, and both store the two positions.
  OnLeave = [this] { SaveGiltSource(); };
  CloseCheck = [this] {
    SaveGiltSource();
    return true;
  };
  FormCreate();
  // The groups come first, since the weight list looks up the group chosen in the other list.
  FillGrowerList();
  FillWeightList();
}

// Fills the list and groups_ side by side, so that position i in the list belongs to the GRNum in
// groups_[i]. Without a piggery row both stay empty and nothing is chosen.
void TBrHerdMngfm::FillGrowerList() {
  GrowcatgselCmb->clear();
  groups_.clear();
  if (!dm_.PiggeryTbl.Active() || dm_.PiggeryTbl.IsEmpty()) return;
  db::Query q("pxwdata");
  // Only female groups with a share of the herd are offered. The record stores a position in this
  // result, not a GRNum, so another filter or sort order would make stored numbers mean other
  // groups.
  q.SQL.Add(
      "select GRNum, Code from grower where (TVNum = :t) and (GrowerPC <> 0) and (Sex = 'Female') "
      "order by Code, GRNum");
  q.ParamByName("t").SetAsInteger(dm_.PiggeryTbl.FieldByName("TVNum").AsInteger());
  q.Open();
  for (; !q.Eof(); q.Next()) {
    groups_.push_back(q.Fields[0].AsInteger());
    GrowcatgselCmb->addItem(Q(q.Fields[1].AsString()));
  }
  // Growcatgsel counts from 1: a stored 2 chooses index 1. A number beyond the list, such as 4
  // with three groups, falls back to the first one, and 0 gives index -1, no choice.
  const int chosen = int(dm_.PiggeryTbl.FieldByName("Growcatgsel").AsInteger());
  GrowcatgselCmb->setCurrentIndex(GrowcatgselCmb->count() < chosen ? 0 : chosen - 1);
}

// Offers the sale weights of the chosen group. With no group chosen the index is -1 and the list
// stays empty.
void TBrHerdMngfm::FillWeightList() {
  LwgselCmb->clear();
  const int g = GrowcatgselCmb->currentIndex();
  if (g >= 0 && g < int(groups_.size())) {
    db::Query q("pxwdata");
    // Rows with -1.0 in either weight are left out, so a position counts the kept rows only. As
    // with the groups, the stored number depends on this filter and order.
    q.SQL.Add(
        "select Lwsale from sales where (GrNum = :g) and (Lwsale <> -1.0) and (Actsdw <> -1.0) "
        "order by Aegp, SaleNum");
    q.ParamByName("g").SetAsInteger(groups_[g]);
    q.Open();
    for (; !q.Eof(); q.Next()) LwgselCmb->addItem(Q(WeightText(q.Fields[0].AsFloat(), "SALES.DB", "LwSale")));
  }
  // With Lwgsel 3, b is 2 and index 1 is chosen if the list has at least two weights; with fewer
  // it falls back to the first. Lwgsel 1 gives index -1, no choice, which is also what saving an
  // empty list stores.
  const int b = int(dm_.PiggeryTbl.Active() ? dm_.PiggeryTbl.FieldByName("Lwgsel").AsInteger() : 0) - 1;
  // A sale option at list position i is stored as Lwgsel = i + 2.
  LwgselCmb->setCurrentIndex(LwgselCmb->count() < b ? 0 : b - 1);
}

// Writes both positions together, the reverse of what the Fill methods read. With no piggery row
// there is nothing to write to and it returns.
void TBrHerdMngfm::SaveGiltSource() {
  db::Table& p = dm_.PiggeryTbl;
  if (!p.Active() || p.IsEmpty()) return;
  ui::ShowingErrors([&] {
    // Ends an edit already under way in the linked editors, so that the Edit and Post below form a
    // change of their own.
    p.CheckBrowseMode();
    p.Edit();
    // The offsets must match those of the Fill methods: the first group is stored as 1 and the
    // first weight as 2. No choice, index -1, becomes 0 and 1.
    p.FieldByName("Growcatgsel").SetAsInteger(GrowcatgselCmb->currentIndex() + 1);
    p.FieldByName("Lwgsel").SetAsInteger(LwgselCmb->currentIndex() + 2);
    p.Post();
  });
}

// Units are asked for by their metric names, such as "m²", and the answer is the user's own unit.
// The price of culls is per unit of dressed weight, hence the "dw" after it.
void TBrHerdMngfm::ShowUnits() {
  const std::string money = shell::GetUserUnitsOf("$"), area = shell::GetUserUnitsOf("m²");
  dwcullsUnit_->setText(Q(shell::GetFieldUnitName("PIGGERY.DB", "DWCULLS") + " dressed"));
  pfcullsUnit_->setText(Q("/" + shell::GetUserUnitsOf("kg") + " dw"));
  lwsaleUnit_->setText(Q(shell::GetFieldUnitName("SALES.DB", "LwSale")));
  FapdsowUnitLbl->setText(Q(area + "/sow"));
  flargiltsUnit_->setText(Q(area + "/gilt"));
  abpenUnit_->setText(Q(area + "/boar"));
}

// Only the visibility changes; the floor area in the record is kept and reappears when the box is
// ticked again.
void TBrHerdMngfm::ShowDrySowArea() {
  const bool shown = ExcessDrySowsInPensChk->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{FapdsowLbl, FapdsowEdt, FapdsowUnitLbl}) w->setVisible(shown);
}

// Groups and sales may have been changed on other pages since the last showing, so both lists are
// read again, the groups before the weights that depend on them.
void TBrHerdMngfm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  ShowUnits();
  ShowDrySowArea();
  FillGrowerList();
  FillWeightList();
}

// ---------------------------------------------------------------------------------------------------
TBrHerdPglCostfm::TBrHerdPglCostfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TBrHerdPglCostfm", &dm, &main, parent) {
  setObjectName("BrHerdPglCostfm");
  setWindowTitle("Breeder and Piglet Feeding and Feed Costs");
  // Both tables are named because the breeder figures belong to the piggery row while the piglet
  // figures belong to the grower groups.
  EditedTables = {&dm.GrowerTbl, &dm.PiggeryTbl};
  db::DataSource& p = dm.PiggeryDS;
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  auto* table = new QGridLayout;
  ConsumptionLbl = Named(new QLabel(area), "ConsumptionLbl");
  CostLbl = Named(new QLabel(area), "CostLbl");
  table->addWidget(new QLabel("Class of Pig", area), 0, 0);
  // One entry makes one line of the table: its label and the two piggery fields edited on it. A
  // further class of pig needs only another entry here.
  const struct {
    const char *label, *consumption, *cost;
  } rows[] = {{"Unmated gilts", "AvfdcnsGilt", "AvcstfdGilt"},
              {"Dry sows", "AvfdcnsDrySow", "AvcstfdDrySow"},
              {"Lactating sows", "AvFdcnsLacSow", "AvcstfdLacSow"},
              {"Breeding boars", "AvfdcnsBoar", "AvcstfdBoar"}};
  auto* consumptionHead = new QLabel("Average Feed Consumption ", area);
  auto* costHead = new QLabel("Average Feed Cost", area);
  table->addWidget(consumptionHead, 0, 1);
  table->addWidget(ConsumptionLbl, 0, 2);
  table->addWidget(costHead, 0, 3);
  table->addWidget(CostLbl, 0, 4);
  // Row 0 holds the headings.
  int r = 1;
  for (const auto& row : rows) {
    table->addWidget(new QLabel(row.label, area), r, 0);
    // The editor is named after its field with "Edt" added. That text is a temporary which ends
    // with the statement, so RangeEdit must not keep the pointer; the field name is a literal and
    // lives on.
    table->addWidget(RangeEdit(area, (std::string(row.consumption) + "Edt").c_str(), p, row.consumption, 8), r, 1);
    table->addWidget(RangeEdit(area, (std::string(row.cost) + "Edt").c_str(), p, row.cost, 8), r, 3);
    ++r;
  }
  layout->addLayout(table);
  auto* piglets = Named(new QGroupBox("Piglets (birth to weaning)", area), "PigletsGrp");
  auto* pl = new QVBoxLayout(piglets);
  PigletGrid = Named(new ui::TDBGrid(piglets), "PigletGrid");
  PigletGrid->SetReadOnly(false);
  ui::TGridColumn code = GridColumn("Code", "Grower Group", 14);
  code.readOnly = true;
  PigletGrid->AddColumn(code);
  PigletGrid->AddColumn(GridColumn("Pigltfdcons", "Average Feed~Consumption", 14));
  PigletGrid->AddColumn(GridColumn("Pigltfdcst", "Average Feed~Cost", 14));
  // Piglet feed is entered per grower group, so this grid has one line for each group instead of a
  // single set of editors.
  PigletGrid->SetDataSource(&dm.GrowerDS);
  pl->addWidget(PigletGrid);
  layout->addWidget(piglets);
  MakeChainButtons(area, PreviousBtn, NextBtn);
  layout->addLayout(Row({PreviousBtn, NextBtn}));
  FormCreate();
}

void TBrHerdPglCostfm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  // The unit of one field stands for the whole column, here lactating sows for consumption and
  // unmated gilts for cost, so the four fields of a column must share a unit.
  ConsumptionLbl->setText(Q(shell::InBrackets(shell::GetFieldUnitName("PIGGERY.DB", "AvFdcnsLacSow"))));
  CostLbl->setText(Q(shell::InBrackets(shell::GetFieldUnitName("PIGGERY.DB", "AvcstfdGilt"))));
}

// ---------------------------------------------------------------------------------------------------
TGHHousPerfFm::TGHHousPerfFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TGHHousPerfFm", &dm, &main, parent), dm_(dm), main_(main) {
  setObjectName("GHHousPerfFm");
  setWindowTitle("Grower Herd Housing and Performance");
  EditedTables = {&dm.SalesTbl};
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  auto* grids = new QHBoxLayout;
  GrowerGrid = GrowerGroupGrid(area, dm);
  grids->addWidget(GrowerGrid);
  Gr1 = PeriodGrid(area, "Gr1", dm, 34);
  // The three floor space titles are left empty because they contain the area unit; showEvent sets
  // them by column number, so a column put in before them would shift the titles.
  Gr1->AddColumn(GridColumn("Flspcon", "", 10));
  Gr1->AddColumn(GridColumn("Flspedt", "", 16));
  Gr1->AddColumn(GridColumn("Flspeds", "", 10));
  Gr1->AddColumn(GridColumn("Aegp", "Age at~End~(days)", 9));
  Gr1->AddColumn(GridColumn("Cd100gp", "~Pig Deaths~(%)", 9));
  FollowColumnHints(Gr1, "sales.db", {"flspcon", "flspedt", "flspeds", "aegp", "cd100gp"});
  grids->addWidget(Gr1, 1);
  layout->addLayout(grids);
  auto* calc = Named(new QGroupBox("Automatic Pig Death Calculator", area), "AutoDeathGrp");
  auto* cf = new QFormLayout(calc);
  // The 28 is only a starting value; showEvent replaces it when there is a piggery row.
  edtWeaningAge = Named(new QLineEdit("28", calc), "edtWeaningAge");
  edtWeaningAge->setToolTip(
      "The age of weaning. This must be entered manually. It is not brought across from the simulation model.");
  // The total comes from the main form, so a page opened later starts with the figure last
  // entered.
  edtTotalDeaths = Named(new QLineEdit(Q(main.AutoDeathTotal), calc), "edtTotalDeaths");
  edtTotalDeaths->setToolTip("The total % of pigs weaned that die before final sale age");
  cbAutoDeathMethod = Named(new QComboBox(calc), "cbAutoDeathMethod");
  cbAutoDeathMethod->addItem("Linear by Age");
  CalcandPasteDeathsBtn = Button(calc, "CalcandPasteDeathsBtn", "Calc and Paste Deaths",
                                 "Click to calculate the Pig Deaths according to the above criteria. \r\nWARNING: "
                                 "There is no Undo.");
  cf->addRow("Age at Weaning (days):", edtWeaningAge);
  cf->addRow("Total Deaths %:", edtTotalDeaths);
  cf->addRow("Method:", cbAutoDeathMethod);
  cf->addRow(CalcandPasteDeathsBtn);
  CopyDeathsBtn = Button(area, "CopyDeathsBtn", "&Copy Deaths",
                         "Copy the list of Pig Death percentages on to the Deaths clipboard");
  PasteDeathsBtn = Button(area, "PasteDeathsBtn", "&Paste Deaths",
                          "Paste the list of pig deaths from the Deaths clipboard into the Pig Deaths column below");
  MakeChainButtons(area, PreviousBtn, NextBtn);
  layout->addLayout(Row({calc, CopyDeathsBtn, PasteDeathsBtn, PreviousBtn, NextBtn}));

  // Connected after the editor has its first text, so building the page writes nothing. From then
  // on each change of the text goes to the registry, an unfinished number included; the key is
  // created if it does not exist.
  connect(edtTotalDeaths, &QLineEdit::textChanged, this, [](const QString& t) {
    registry::TRegistry reg;
    if (reg.OpenKey("\\Software\\KeltoPorvex", true)) reg.WriteString("AutoDeathTotal", t.toStdString());
  });
  // The main form's copy changes only when the entry is finished, by Enter or by leaving the
  // field, and not at each key.
  connect(edtTotalDeaths, &QLineEdit::editingFinished, this,
          [this] { main_.AutoDeathTotal = edtTotalDeaths->text().toStdString(); });
  connect(CalcandPasteDeathsBtn, &QPushButton::clicked, this, [this] { CalcAndPasteDeaths(); });
  connect(CopyDeathsBtn, &QPushButton::clicked, this, [this] { CopyDeaths(); });
  connect(PasteDeathsBtn, &QPushButton::clicked, this, [this] { PasteDeaths(); });
  FormCreate();
}

void TGHHousPerfFm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  const std::string area = shell::GetUserUnitsOf("m²");
  Gr1->SetColumnTitle(1, "~Floor~space~(" + area + ")");
  // Columns 2 and 3 share one heading: the first half stands over throughput, and the leading "~"
  // marks keep the word for sales level with it.
  Gr1->SetColumnTitle(2, "Floor space for~empty days due to:~~throughput~(" + area + ")");
  Gr1->SetColumnTitle(3, "~~~sales~(" + area + ")");
  ui::ShowingErrors([this] {
    // Closing and opening the table reads its rows again, so the grid does not show those of an
    // earlier visit.
    dm_.SalesTbl.Close();
    dm_.SalesTbl.Open();
  });
  // Each showing sets the age from the piggery row's AgePW, replacing an age typed here before.
  if (dm_.PiggeryTbl.Active() && !dm_.PiggeryTbl.IsEmpty())
    edtWeaningAge->setText(Q(dm_.PiggeryTbl.FieldByName("AgePW").AsString()));
}

// The sales table in its current order is what gets calculated. The result is not needed, because
// a failure has already shown its message.
void TGHHousPerfFm::CalcAndPasteDeaths() {
  shell::SaveAllTables();
  CalcDeathsLinearByAge(dm_.SalesTbl, edtWeaningAge->text().toStdString(), edtTotalDeaths->text().toStdString());
  // The calculation leaves the cursor at or near the end, so the grid is brought back to the first
  // period.
  dm_.SalesTbl.First();
}

// The list is the program's own and not the system clipboard. It is emptied first, so a copy
// replaces the earlier one, and it holds the texts in the order of the rows.
void TGHHousPerfFm::CopyDeaths() {
  shell::SaveAllTables();
  DeathsClipboard.clear();
  db::Table& s = dm_.SalesTbl;
  for (s.First(); !s.Eof(); s.Next()) DeathsClipboard << Q(s.FieldByName("Cd100gp").AsString());
  s.First();
}

// Matches values to rows by position alone, not by age or period. Five values pasted over three
// rows use the first three; three values over five rows leave the last two unchanged. The list is
// not emptied, so it can be pasted into several groups.
void TGHHousPerfFm::PasteDeaths() {
  shell::SaveAllTables();
  db::Table& s = dm_.SalesTbl;
  ui::ShowingErrors([&] {
    int i = 0;
    for (s.First(); !s.Eof() && i < DeathsClipboard.size(); s.Next(), ++i) {
      s.Edit();
      try {
        s.FieldByName("Cd100gp").SetAsString(DeathsClipboard[i].toStdString());
        s.Post();
      } catch (...) {
        // The row must leave its edit state before the error goes on. Throwing again ends the
        // loop, so later rows are not touched, while those already posted keep the pasted values.
        s.Cancel();
        throw;
      }
    }
  });
  s.First();
}

// ---------------------------------------------------------------------------------------------------
TGrFeedAndCostfm::TGrFeedAndCostfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TGrFeedAndCostfm", &dm, &main, parent) {
  setObjectName("GrFeedAndCostfm");
  setWindowTitle("Grower Feeding and Feed Costs");
  EditedTables = {&dm.SalesTbl};
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  auto* grids = new QHBoxLayout;
  GrowerGrid = GrowerGroupGrid(area, dm);
  grids->addWidget(GrowerGrid);
  SalesGrid = PeriodGrid(area, "SalesGrid", dm, 34);
  // The two names differ only in the order of their letters: Afcgrow is the feed consumption in
  // column 1, Acfgrow the feed cost in column 2. The titles set in showEvent rely on this order.
  SalesGrid->AddColumn(GridColumn("Afcgrow", "", 14));
  SalesGrid->AddColumn(GridColumn("Acfgrow", "", 14));
  FollowColumnHints(SalesGrid, "sales.db", {"afcgrow", "acfgrow"});
  grids->addWidget(SalesGrid, 1);
  layout->addLayout(grids);
  MakeChainButtons(area, PreviousBtn, NextBtn);
  layout->addLayout(Row({PreviousBtn, NextBtn}));
  FormCreate();
}

void TGrFeedAndCostfm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  // The unit is looked up as a whole, "kg/d" here and "$/t" below, not put together from its
  // parts.
  SalesGrid->SetColumnTitle(1, "Average Feed~Consumption~(" + shell::GetUserUnitsOf("kg/d") + ")");
  SalesGrid->SetColumnTitle(2, "Average Feed~Cost~(" + shell::GetUserUnitsOf("$/t") + ")");
}

}  // namespace datasets
