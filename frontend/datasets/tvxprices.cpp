/*
 * Lets the user price each sale option of the current grower group, tick the eligible ones, and
 * choose the present sale weight and a sales constraint. SalesFTbl follows the module's grower
 * table, while the weight lists and the marker column translate between a sales row and its
 * position in the group. Choices in the lists go through StoreGrower into the grower row, and a
 * change of group comes back through the follower to GroupChanged, which refills the lists. The
 * positions are cached per group, so that cache must be dropped before anything is refilled.
 */
#include "frontend/datasets/tvxprices.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/saveall.h"
#include "platform/db/query.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// A row with -1.0 in either weight is no sale option. FillWeightList repeats this condition in its
// query, and the two must agree or the grid and the lists would offer different rows. Hidden rows
// still count towards positions.
const char* const kSaleOptions = "(LWSale <> -1.0) and (actsdw <> -1.0) ";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A value in the user's units through the ranges row of the sales table's field, when it has a unit
// class; as stored otherwise.
double InUserUnits(double x, const char* field) {
  // The lookup picks the field that UserUnits and the conversion then work on, so it has to come
  // directly before them.
  auto* rc = ranges::RCDMFm;
  if (!rc || !rc->findfieldinfo("SALES.DB", field) || rc->UserUnits().empty()) return x;
  return rc->rangesstandardtouser(x);
}

}  // namespace

double GrossReturn(double carcPrice, double actsdw) {
  // Both factors are converted before multiplying, and only the product is rounded: with no
  // conversion, 2.5 x 70.12345 = 175.308625 is kept as 175.3086. One ranges row serves the prices
  // of all three buyers.
  const double r = InUserUnits(carcPrice, "carcpricebuyer") * InUserUnits(actsdw, "actsdw");
  return std::round(r * 1e4) / 1e4;
}

TPigPrSalConfm::TPigPrSalConfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TPigPrSalConfm", &dm, &main, parent), SalesFTbl("pxwdata", "sales"), dm_(dm) {
  setObjectName("PigPrSalConfm");
  setWindowTitle("Pig Prices and Sales Constraints");
  EditedTables = {&SalesFTbl, &dm.GrowerTbl};
  // Ties the sales rows to the current grower row, so the grid, the calculated fields and TickAll
  // work on one group at a time.
  SalesFTbl.SetMasterSource(&dm.GrowerDS);
  SalesFTbl.SetMasterFields("GRNum");
  SalesFTbl.SetDetailFields("GrNum");
  SalesFTbl.SetFilter(kSaleOptions);
  SalesFTbl.SetFiltered(true);
  // Fields declared here keep their text rules across every open.
  auto shown = [](const char* range) {
    return [range](db::Field& f, std::string& text, bool) {
      auto* rc = ranges::RCDMFm;
      text = rc && rc->findfieldinfo("SALES.DB", range) && !rc->UserUnits().empty() ? rc->RangesS(f.AsFloat())
                                                                                    : f.AsString();
    };
  };
  SalesFTbl.AddField("Actsdw").OnGetText = shown("Actsdw");
  SalesFTbl.AddField("Lwsale").OnGetText = shown("Lwsale");
  for (int b = 1; b <= 3; ++b) {
    db::Field& price = SalesFTbl.AddField("CarcPriceBuyer" + std::to_string(b));
    price.OnGetText = shown("Carcpricebuyer");
    // Typed text must be read in the same units that the display uses, or entering a shown price
    // again would change the stored one.
    price.OnSetText = [&dm](db::Field& f, const std::string& text) {
      dm.SetTextInUserUnits(f, text, "sales.db", "CarcPriceBuyer");
    };
  }
  for (int b = 1; b <= 3; ++b) SalesFTbl.AddCalcField("GrRet" + std::to_string(b), db::FieldType::Number);
  SalesFTbl.AddCalcField("Star", db::FieldType::Alpha, 1);
  // Runs for each sales row. The marker depends on Presalwt in the grower table, so storing a new
  // value there shows in this grid only after SalesFTbl is refreshed.
  SalesFTbl.OnCalcFields = [this](db::Dataset& s) {
    for (int b = 1; b <= 3; ++b)
      s.FieldByName("GrRet" + std::to_string(b))
          .SetAsFloat(GrossReturn(s.FieldByName("CarcPriceBuyer" + std::to_string(b)).AsFloat(),
                                  s.FieldByName("Actsdw").AsFloat()));
    const int present = int(dm_.GrowerTbl.FieldByName("Presalwt").AsInteger());
    s.FieldByName("Star").SetAsString(PositionOf(s.FieldByName("SaleNum").AsInteger()) == present ? "*" : "");
  };
  SalesFDS.SetDataSet(&SalesFTbl);
  ui::ShowingErrors([this] { SalesFTbl.Open(); });

  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  GrowerGrid = Named(new ui::TDBGrid(area), "GrowerGrid");
  GrowerGrid->SetReadOnly(false);
  ui::TGridColumn code = GridColumn("Code", "Grower~Group", 12);
  code.readOnly = true;
  GrowerGrid->AddColumn(code);
  for (int b = 1; b <= 3; ++b) {
    const std::string n = std::to_string(b);
    GrowerGrid->AddColumn(GridColumn("Buyer" + n, "Buyer " + n, 18));
    GrowerGrid->AddColumn(GridColumn("Mcpps" + n, "", 9));
  }
  GrowerGrid->SetDataSource(&dm.GrowerDS);
  layout->addWidget(GrowerGrid, 1);
  SalesGrid = Named(new ui::TDBGrid(area), "SalesGrid");
  SalesGrid->SetReadOnly(false);
  for (auto [field, width] : {std::pair{"Actsdw", 8}, {"Star", 7}, {"Lwsale", 8}}) {
    ui::TGridColumn c = GridColumn(field, "", width);
    c.readOnly = true;
    SalesGrid->AddColumn(c);
  }
  ui::TGridColumn eligible = GridColumn("EligibleSale", "Eligible ?", 8);
  eligible.editor = ui::TColumnEditor::CheckBox;
  // These texts are what the field stores; TickAll writes the same two.
  eligible.checked = "Yes";
  eligible.unchecked = "No";
  SalesGrid->AddColumn(eligible);
  for (int b = 1; b <= 3; ++b) SalesGrid->AddColumn(GridColumn("CarcPriceBuyer" + std::to_string(b), "", 10));
  for (int b = 1; b <= 3; ++b) {
    ui::TGridColumn c = GridColumn("GrRet" + std::to_string(b), "", 10);
    c.readOnly = true;
    SalesGrid->AddColumn(c);
  }
  SalesGrid->SetDataSource(&SalesFDS);
  SalesGrid->OnCalcCellColors = [](const ui::TCellInfo& cell, QColor&, QColor& text, QFont& font) {
    if (cell.field && cell.field->FieldName() == "Star") {
      text = Qt::blue;
      font.setPointSize(12);
    }
  };
  connect(SalesGrid, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
    const ui::TGridColumn* c = SalesGrid->Column(index.column());
    if (c && c->field == "Star") MarkPresentSale();
  });
  layout->addWidget(SalesGrid, 2);

  SellCmb = FieldCombo(
      area, "SellCmb", dm.GrowerDS, "Saleconstrainttype",
      Choices({"Unrestricted", "Exactly", "Minimum", "Maximum"}, {"Unrestricted", "Exactly", "Minimum", "Maximum"}));
  NfsalconEdt = RangeEdit(area, "NfsalconEdt", dm.GrowerDS, "Nfsalcon", 8);
  PigsAtLbl = Named(new QLabel("pigs at", area), "PigsAtLbl");
  DWSalConCmb = Named(new QComboBox(area), "DWSalConCmb");
  KgDressedLbl = Named(new QLabel("kg dressed", area), "KgDressedLbl");
  ToLbl = Named(new QLabel("to", area), "ToLbl");
  BuyerCmb = Named(new QComboBox(area), "BuyerCmb");
  layout->addLayout(
      Row({new QLabel("Sell:", area), SellCmb, NfsalconEdt, PigsAtLbl, DWSalConCmb, KgDressedLbl, ToLbl, BuyerCmb}));
  presalwtCmb = Named(new QComboBox(area), "presalwtCmb");
  TickAllBtn = Button(area, "TickallEligibleBtn", "Tick all Eligible");
  UntickAllBtn = Button(area, "UntickallEligibleBtn", "Untick all Eligible");
  MakeChainButtons(area, PreviousBtn, NextBtn);
  layout->addLayout(Row({new QLabel("Present sale weight:", area), presalwtCmb, new QLabel("*", area), TickAllBtn,
                         UntickAllBtn, PreviousBtn, NextBtn}));

  // The item data holds the position, which differs from the list index. The activated signal
  // comes only from a user's choice, so refilling a list never writes to the grower row.
  connect(presalwtCmb, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    StoreGrower("Presalwt", presalwtCmb->itemData(i).toInt());
    ui::ShowingErrors([this] { SalesFTbl.Refresh(); });
  });
  connect(DWSalConCmb, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { StoreGrower("Dwsalcon", DWSalConCmb->itemData(i).toInt()); });
  connect(BuyerCmb, qOverload<int>(&QComboBox::activated), this, [this](int i) { StoreGrower("Salconbuyer", i + 1); });
  connect(SellCmb, qOverload<int>(&QComboBox::activated), this, [this] {
    if (SellCmb->currentText() != "Unrestricted") {
      FillWeightList(DWSalConCmb, "Dwsalcon");
      FillBuyerList();
      EditIfBrowsing(dm_.GrowerTbl);
    }
    ShowConstraint();
  });
  connect(TickAllBtn, &QPushButton::clicked, this, [this] { TickAll(true); });
  connect(UntickAllBtn, &QPushButton::clicked, this, [this] { TickAll(false); });
  FormCreate();
  // StoreGrower posts and refreshes the grower table itself; without the filling_ test that could
  // rebuild the lists while a list's own handler is still running. The direct call below does the
  // first fill.
  follower_ = std::make_unique<TDataFollower>(dm.GrowerDS, [this] {
    if (!filling_) GroupChanged();
  });
  GroupChanged();
}

// Numbers all the group's sales rows from 1, options or not, in the same order as ReadTvxHerd, so
// a stored position means the same row in both. The query runs once per group and later calls use
// the map, which matters because the marker asks for every row. A sale number not in the map gives
// 0.
int TPigPrSalConfm::PositionOf(int64_t salenum) {
  const int64_t grnum = dm_.GrowerTbl.Active() ? dm_.GrowerTbl.FieldByName("GRNum").AsInteger() : -1;
  if (grnum != positionsOf_) {
    positions_.clear();
    db::Query q("pxwdata");
    q.SQL.Add("select SaleNum from sales where GrNum = :g order by Aegp, SaleNum");
    q.ParamByName("g").SetAsInteger(grnum);
    q.Open();
    int position = 0;
    for (; !q.Eof(); q.Next()) positions_[q.Fields[0].AsInteger()] = ++position;
    positionsOf_ = grnum;
  }
  const auto it = positions_.find(salenum);
  return it == positions_.end() ? 0 : it->second;
}

void TPigPrSalConfm::GroupChanged() {
  // Forces a new numbering even for the same group, whose sales rows may have changed. It must
  // precede the fills, since they call PositionOf.
  positionsOf_ = -1;
  FillWeightList(presalwtCmb, "Presalwt");
  FillWeightList(DWSalConCmb, "Dwsalcon");
  FillBuyerList();
  ShowConstraint();
}

void TPigPrSalConfm::FillWeightList(QComboBox* list, const char* field) {
  list->clear();
  db::Table& g = dm_.GrowerTbl;
  if (!g.Active() || g.IsEmpty()) return;
  auto* rc = ranges::RCDMFm;
  if (rc && rc->findfieldinfo("Sales.db", "actsdw")) {
    db::Query q("pxwdata");
    q.SQL.Add(
        "select Actsdw, SaleNum from sales where (GrNum = :g) and (Lwsale <> -1.0) and (Actsdw <> -1.0) "
        "order by Aegp, SaleNum");
    q.ParamByName("g").SetAsInteger(g.FieldByName("GRNum").AsInteger());
    q.Open();
    // Each item keeps its option's position among all the group's rows, the one the marker and the
    // optimiser read, also for a group whose first row is itself a sale option.
    for (; !q.Eof(); q.Next()) {
      // If the first of three rows is no option, the list holds the other two at indexes 0 and 1
      // with positions 2 and 3.
      const int position = PositionOf(q.Fields[1].AsInteger());
      // Looked up again for each item, so that RangesS formats with the dressed weight's row
      // whatever was looked up in between.
      rc->findfieldinfo("Sales.db", "actsdw");
      list->addItem(Q(rc->RangesS(q.Fields[0].AsFloat())), position);
    }
  }
  const int p = int(g.FieldByName(field).AsInteger());
  // A stored position beyond the list selects the first option and changes nothing.
  const int at = list->findData(p);
  const int last = list->count() > 0 ? list->itemData(list->count() - 1).toInt() : 0;
  // With positions 2, 3 and 4 listed, a stored 3 selects index 1, a stored 7 selects index 0, and
  // a stored 1 selects nothing, because that row exists but is no option.
  list->setCurrentIndex(at >= 0 ? at : p > last ? 0 : -1);
}

void TPigPrSalConfm::FillBuyerList() {
  BuyerCmb->clear();
  db::Table& g = dm_.GrowerTbl;
  if (!g.Active() || g.IsEmpty()) return;
  for (int b = 1; b <= 3; ++b) {
    const std::string name = g.FieldByName("Buyer" + std::to_string(b)).AsString();
    if (!name.empty()) BuyerCmb->addItem(Q(name));
  }
  const int chosen = int(g.FieldByName("Salconbuyer").AsInteger());
  // A stored 0 means no buyer chosen and becomes index -1, which leaves the box without a
  // selection.
  BuyerCmb->setCurrentIndex(BuyerCmb->count() < chosen ? 0 : chosen - 1);
}

void TPigPrSalConfm::ShowConstraint() {
  // Only the exact text Unrestricted hides the constraint controls; any other value of an existing
  // group shows them, an empty one included.
  const bool restricted = dm_.GrowerTbl.Active() && !dm_.GrowerTbl.IsEmpty() &&
                          dm_.GrowerTbl.FieldByName("Saleconstrainttype").AsString() != "Unrestricted";
  for (QWidget* w : std::initializer_list<QWidget*>{NfsalconEdt, PigsAtLbl, KgDressedLbl, ToLbl, DWSalConCmb, BuyerCmb})
    w->setVisible(restricted);
}

// Writes one whole number to the current grower row and posts it at once. An edit already pending
// there is posted first, so it is kept and the new value goes in as an edit of its own.
void TPigPrSalConfm::StoreGrower(const char* field, int value) {
  db::Table& g = dm_.GrowerTbl;
  if (!g.Active() || g.IsEmpty()) return;
  filling_ = true;
  ui::ShowingErrors([&] {
    g.CheckBrowseMode();
    g.Edit();
    g.FieldByName(field).SetAsInteger(value);
    g.Post();
    g.Refresh();
  });
  filling_ = false;
}

void TPigPrSalConfm::MarkPresentSale() {
  if (SalesFTbl.IsEmpty()) return;
  StoreGrower("Presalwt", PositionOf(SalesFTbl.FieldByName("SaleNum").AsInteger()));
  ui::ShowingErrors([this] { SalesFTbl.Refresh(); });
  // The follower was held back during the store, so the list has to be brought in line here. The
  // list's own handler needs no such step, as it already shows the choice.
  FillWeightList(presalwtCmb, "Presalwt");
}

void TPigPrSalConfm::TickAll(bool eligible) {
  ui::ShowingErrors([&] {
    // The filter and the group link limit the walk to the current group's options. EligibleSale is
    // not part of the filter, so posting a row does not drop it from under the loop.
    for (SalesFTbl.First(); !SalesFTbl.Eof(); SalesFTbl.Next()) {
      SalesFTbl.Edit();
      SalesFTbl.FieldByName("EligibleSale").SetAsString(eligible ? "Yes" : "No");
      SalesFTbl.Post();
    }
    SalesFTbl.First();
  });
  shell::SaveAllTables();
}

void TPigPrSalConfm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  const std::string perPig = shell::GetUserUnitsOf("$/pig"), perKg = shell::GetUserUnitsOf("$/kg");
  for (int b = 1; b <= 3; ++b) {
    const std::string n = std::to_string(b);
    // Titles are set by column number and depend on the order in which the constructor added the
    // columns: here 0 is the code and 2, 4 and 6 are the costs; in the sales grid 4 to 6 are
    // prices and 7 to 9 gross returns.
    GrowerGrid->SetColumnTitle(2 * b, "~" + perPig);
    SalesGrid->SetColumnTitle(3 + b, "Carcase~Price~Buyer " + n + "~" + perKg);
    SalesGrid->SetColumnTitle(6 + b, "Gross~Return~Buyer " + n + "~" + perPig);
  }
  SalesGrid->SetColumnTitle(0, "Dressed~weight~" + shell::GetFieldUnitName("Sales.db", "actsdw"));
  SalesGrid->SetColumnTitle(1, "Present~Sale~Weight");
  SalesGrid->SetColumnTitle(2, "Live~weight~" + shell::GetFieldUnitName("Sales.db", "lwsale"));
  // The weight lists hold text already formatted in the user's units, so they are rebuilt with the
  // titles at each showing.
  GroupChanged();
}

// Posts the sales rows before the grower row they belong to, and a failure in the first keeps the
// page open without trying the second. The base version is not called, so CloseCheck plays no part
// on this page.
bool TPigPrSalConfm::CloseQuery() {
  if (!PostTables({&SalesFTbl})) return false;
  return PostTables({&dm_.GrowerTbl});
}

}  // namespace datasets
