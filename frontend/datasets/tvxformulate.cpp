/*
 * Builds the last page of an optimiser data set, which sums up what the optimiser will be given
 * and starts the run. A table of its own over the grower groups follows the current piggery row
 * and adds two calculated columns, filled by queries on the group's sales. The herd figures are
 * not linked to fields: they are worked out from a fresh read of the herd whenever the page is
 * shown. Formulating saves the tables first, then hands control to the main form and closes the
 * page if it still exists.
 */
#include "frontend/datasets/tvxformulate.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "foundation/ranges/rcdm.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"
#include "platform/db/query.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The word after the constraint's weight, read once.
const std::string& WeightWord() {
  // The label is fetched at the first call and kept until the program ends, so a change of units
  // made later does not reach the constraint text.
  static const std::string word = [] {
    const std::string label = shell::GetRangeDisplayLabel("Sales.db", "actsdw");
    return label.empty() ? std::string("kg") : label;
  }();
  return word;
}

// A feed figure in the user's units through its ranges row when there is one and a tonne unit.
std::string FeedText(double tonnes, const char* field) {
  // The order of the tests matters: findfieldinfo finds the ranges row that RangesS, which is
  // given only the number, then formats by. Without that row or a tonne unit the figure stays in
  // tonnes with two decimals, so 1.234 reads "1.23".
  auto* rc = ranges::RCDMFm;
  if (rc && !shell::GetUserUnitsOf("t").empty() && rc->findfieldinfo("piggery.db", field)) return rc->RangesS(tonnes);
  return rtl::FormatFloat("0.00", tonnes);
}

}  // namespace

// The number of pigs, the weight and the buyer count only for a restricted group; an unrestricted
// one is described by its sex alone.
std::string MarketingConstraintText(const TvxGroup& g, const std::string& constraint, int pigs,
                                    const std::string& weightWord) {
  // The comparison is exact, so a constraint in other spelling or case takes the form with weight
  // and buyer.
  if (constraint != "Unrestricted")
    return constraint + "   " + std::to_string(pigs) + "   " + rtl::FloatToStr(ConstraintDressedWeight(g)) + " " +
           weightWord + " pigs to " + ConstraintBuyerName(g);
  // A sex other than exactly "Female", an empty one included, reads as "Male".
  return std::string("Unrestricted") + " " + (g.sex == "Female" ? "Female" : "Male") + " " + "sales";
}

TTarVixFormulatefm::TTarVixFormulatefm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TTvxPage("TTarVixFormulatefm", &dm, &main, parent), GrowerExtra("pxwdata", "grower"), dm_(dm), main_(main) {
  setObjectName("TarVixFormulatefm");
  setWindowTitle("Formulate Tarvix Strategy");
  // The master link limits the groups to those with the TVNum of the current piggery row, so the
  // grid follows that row without a filter here.
  GrowerExtra.SetMasterSource(&dm.PiggeryDS);
  GrowerExtra.SetMasterFields("TVNum");
  GrowerExtra.AddCalcField("AmEligW", db::FieldType::Short);
  // Long enough for the whole constraint with a buyer name of 30 characters: a cut line names no buyer.
  GrowerExtra.AddCalcField("MarkConstr", db::FieldType::Alpha, 100);
  // Runs for one grower record at a time and sends two queries for it. It depends only on that
  // record and the sales table, so a refresh of GrowerExtra is enough to bring both columns up to
  // date.
  GrowerExtra.OnCalcFields = [](db::Dataset& g) {
    db::Query eligible("pxwdata");
    // A count without grouping gives exactly one row, 0 when no sale is eligible, so the field can
    // be read without testing for the end.
    eligible.SQL.Add("select count(Grnum) as Amount from sales where (grnum = :Grnum) and (EligibleSale = 'Yes')");
    eligible.ParamByName("Grnum").SetAsInteger(g.FieldByName("GRNum").AsInteger());
    eligible.Open();
    g.FieldByName("AmEligW").SetAsInteger(eligible.Fields[0].AsInteger());
    TvxGroup group;
    group.sex = g.FieldByName("Sex").AsString();
    // The fields are numbered from 1 and the array from 0: Buyer1 goes to buyer[0] and Buyer3 to
    // buyer[2].
    for (int b = 0; b < 3; ++b) group.buyer[b] = g.FieldByName("Buyer" + std::to_string(b + 1)).AsString();
    group.dwsalcon = int(g.FieldByName("Dwsalcon").AsInteger());
    group.salconbuyer = int(g.FieldByName("Salconbuyer").AsInteger());
    db::Query rows("pxwdata");
    // The sort fixes the position of each sale in group.rows, with SaleNum deciding between sales
    // of equal age.
    rows.SQL.Add("select Actsdw from sales where GrNum = :g order by Aegp, SaleNum");
    rows.ParamByName("g").SetAsInteger(g.FieldByName("GRNum").AsInteger());
    rows.Open();
    // Only the dressed weight is read and the other three members stay 0, so this group will do
    // for the constraint text but not for herd figures.
    for (; !rows.Eof(); rows.Next()) group.rows.push_back({0, 0, 0, rows.Fields[0].AsFloat()});
    g.FieldByName("MarkConstr")
        .SetAsString(MarketingConstraintText(group, g.FieldByName("Saleconstrainttype").AsString(),
                                             int(g.FieldByName("Nfsalcon").AsInteger()), WeightWord()));
  };
  GrowerExtraDS.SetDataSet(&GrowerExtra);
  // Opened after the master link, the calculated fields and their handler are in place, so the
  // first rows read already have them.
  ui::ShowingErrors([this] { GrowerExtra.Open(); });

  db::DataSource& p = dm.PiggeryDS;
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  layout->addLayout(Row({new QLabel("Description:", area), FieldText(area, "DescTxt", p, "Desc")}));
  GrowerGrid = Named(new ui::TDBGrid(area), "GrowerGrid");
  GrowerGrid->AddColumn(GridColumn("Code", "Code", 12));
  GrowerGrid->AddColumn(GridColumn("Sex", "Sex", 8));
  GrowerGrid->AddColumn(GridColumn("GrowerPC", "% of Herd", 9));
  GrowerGrid->AddColumn(GridColumn("AmEligW", "Eligible~weights", 9));
  GrowerGrid->AddColumn(GridColumn("MarkConstr", "Marketing Constraints", 40));
  GrowerGrid->SetDataSource(&GrowerExtraDS);
  layout->addWidget(GrowerGrid, 1);
  auto* resources = new QFormLayout;
  resources->addRow("Max. capital investment:", FieldText(area, "MaxcaptlTxt", p, "Maxcaptl"));
  resources->addRow("Minimum number of breeding sows:", FieldText(area, "MinherdsizeTxt", p, "Minherdsize"));
  resources->addRow("Maximum number of breeding sows:", FieldText(area, "MaxherdsizeTxt", p, "Maxherdsize"));
  resources->addRow("Number of farrowing pens:", FieldText(area, "TotnfarpenTxt", p, "Totnfarpen"));
  resources->addRow("Number of dry stalls:", FieldText(area, "MaxsowstallsTxt", p, "Maxsowstalls"));
  resources->addRow("Permanent labour",
                    Row({FieldText(area, "OolabavTxt", p, "Oolabav"), new QLabel("man days / year", area),
                         FieldText(area, "PermLabCondTxt", p, "PermLabCond")}));
  auto* floor = Named(new QGroupBox("Floor area:", area), "FloorGrp");
  auto* ff = new QFormLayout(floor);
  ff->addRow("Weaners:", FieldText(floor, "WeanerflaravTxt", p, "Weanerflarav"));
  ff->addRow("Other:", FieldText(floor, "OtherflaravTxt", p, "Otherflarav"));
  auto* figures = new QVBoxLayout;
  // The figure labels start empty; ShowFigures gives them their text.
  PigsSoldLbl = Named(new QLabel(area), "PigsSoldLbl");
  figures->addLayout(Row({new QLabel("Pigs sold:", area), PigsSoldLbl, new QLabel("/sow/year", area)}));
  FeedGrp = Named(new QGroupBox(area), "FeedGrp");
  auto* fg = new QFormLayout(FeedGrp);
  ByBreederLbl = Named(new QLabel(FeedGrp), "ByBreederLbl");
  ByGrowerLbl = Named(new QLabel(FeedGrp), "ByGrowerLbl");
  fg->addRow("By breeder:", ByBreederLbl);
  fg->addRow("By grower:", ByGrowerLbl);
  figures->addWidget(FeedGrp);
  auto* lower = new QHBoxLayout;
  lower->addLayout(resources);
  lower->addWidget(floor);
  lower->addLayout(figures);
  layout->addLayout(lower);
  RunBtn = Button(area, "RunBtn", "Formulate");
  BitBtn1 = Button(area, "BitBtn1", "Formulate");
  PreviousBtn = Button(area, "PreviousBtn", "&Previous");
  layout->addLayout(Row({PreviousBtn, RunBtn, BitBtn1}));
  // Both buttons formulate; the user is shown one.
  BitBtn1->hide();
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { GoPrevious(); });
  for (QPushButton* b : {RunBtn, BitBtn1}) connect(b, &QPushButton::clicked, this, [this] { Formulate(); });
  // Closing saves pending changes and is not refused here.
  CloseCheck = [] {
    shell::SaveAllTables();
    return true;
  };
  FormCreate();
}

// The refresh makes the calculated columns run again, since a change in the sales table does not
// by itself touch the grower records. The herd is read separately, and the three figures come from
// that one reading.
void TTarVixFormulatefm::ShowFigures() {
  ui::ShowingErrors([this] { GrowerExtra.Refresh(); });
  TvxHerd herd;
  ui::ShowingErrors([&] { herd = ReadTvxHerd(dm_); });
  PigsSoldLbl->setText(Q(rtl::FormatFloat("0.0", PigsSoldPerSowYear(herd))));
  ByBreederLbl->setText(Q(FeedText(BreederFeedPerSowYear(herd), "bfeedused")));
  ByGrowerLbl->setText(Q(FeedText(GrowerFeedPerSowYear(herd), "gfeedused")));
  // The unit stands in the title because the two labels below it carry numbers only.
  FeedGrp->setTitle(Q("Feed used ( " + shell::GetUserUnitsOf("t") + "  /sow/year):"));
}

// Earlier pages may have changed groups, sales or herd data while this one was hidden, so the
// figures are worked out again at each showing.
void TTarVixFormulatefm::showEvent(QShowEvent* event) {
  TTvxPage::showEvent(event);
  ShowFigures();
}

void TTarVixFormulatefm::Formulate() {
  // The page may be destroyed while RunTarvix runs. The guarded pointer then turns null, and
  // calling close() without the test would use a deleted object.
  QPointer<TTarVixFormulatefm> self(this);
  // Saving comes before the run, so that edits still pending on the pages are in the tables by the
  // time it starts.
  shell::SaveAllTables();
  main_.RunTarvix();
  if (self) close();
}

}  // namespace datasets
