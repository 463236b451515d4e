/*
 * Works out whether a pig production run pays for the money invested in it, and presents the
 * answer as a form and a printed report. Choosing a run writes its capital for pigs and housing
 * into the feas table, where the user adds equity, interest and loan terms for each asset. The
 * report then builds the run's yearly cash flow from the stored run results, turns each asset's
 * loan into yearly interest and principal, and sets one against the other. The form and the report
 * share no data in memory: they meet in the feas table, so the report sees what has been posted
 * there. Yearly arrays are indexed from 1 to kFeasYears.
 */
#include "frontend/datasets/tvxfeas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "frontend/datasets/rptparts.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/runprotocol.h"
#include "frontend/shell/data/saveall.h"
#include "platform/db/query.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/numtext.h"
#include "platform/ui/field_link.h"

namespace datasets {

namespace {

// Keeps a number of days within one mean year. Divided by 365.25, the result is a share of the
// year from 0 to 1.
double Clamp(double d) { return std::clamp(d, 0.0, 365.25); }

// Any text other than the spellings tested here, an empty one included, gives 0, which
// CalcLoanRepayments treats as an amortised loan.
int LoanIdOf(std::string type) {
  // The cast matters because toupper is undefined for negative values, which a plain char can hold
  // for letters outside ASCII.
  for (char& c : type) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (type == "PRINC. & INT." || type == "PRINC. AND INT.") return 1;
  if (type == "INT. ONLY") return 2;
  return 0;
}

// The statement must contain the parameter :s. The query comes back open on its first row, if
// there is one, and the caller owns it.
std::unique_ptr<db::Query> Select(const std::string& sql, int64_t simnum) {
  auto q = std::make_unique<db::Query>("pxwdata");
  q->SQL.Add(sql);
  q->ParamByName("s").SetAsInteger(simnum);
  q->Open();
  return q;
}

// Reads the row the table stands on, so the caller must locate the asset first. The Loan used is
// the stored one, which SetRunCapital and the form's BeforePost keep in step with capital and
// equity.
TLoan LoanOf(db::Dataset& feas) {
  TLoan l;
  l.loan = feas.FieldByName("Loan").AsFloat();
  l.interestRate = feas.FieldByName("InterestRate").AsFloat();
  l.term = int(feas.FieldByName("Term").AsInteger());
  l.repayments = int(feas.FieldByName("Repayments").AsInteger());
  l.loanType = LoanIdOf(feas.FieldByName("LoanType").AsString());
  return l;
}

}  // namespace

// The order is a contract with the report: an asset's position here is its index in the interest
// and principal arrays and decides its pair of columns in the repayments section. A change to the
// list also needs the array sizes, the loop bound and the headings in FeasReportPages changed.
const std::vector<std::string>& FeasAssetCodes() {
  static const std::vector<std::string> codes{"Pigs", "Housing", "Feed Milling", "Effluent", "Other"};
  return codes;
}

// Fills in each year's interest and principal for one loan, where a is the loan, L the amount, R
// the payments per year and N the payments in all. Both arrays are cleared first, so years after
// the term stay at 0. For each year the loan is replayed from its first payment, and only the
// payments of that year are added up.
void CalcLoanRepayments(const TLoan& a, YearValues& interest, YearValues& principal) {
  interest.fill(0);
  principal.fill(0);
  const double L = a.loan;
  const int R = a.repayments, N = a.term * R;
  for (int j = 1; j <= kFeasYears; ++j) {
    // Also keeps a term or payment count of 0 away from the divisions below; such a loan yields
    // zeros throughout.
    if (j > a.term || N < 1) continue;
    if (a.loanType == 2) {
      // Nothing is paid off, so the interest is the same in each year of the term: 10000 at 8
      // percent costs 800 a year and principal stays 0.
      interest[j] = L * a.interestRate / 100;
    } else if (a.loanType == 1) {
      principal[j] = L / a.term;
      double h = L;
      for (int k = 1; k <= j; ++k)
        for (int p = 1; p <= R; ++p) {
          // Interest is charged on the balance before the payment is taken off. For 1200 over 2
          // years at 10 percent with 2 payments a year, each payment repays 300: year 1 bears 60 +
          // 45 = 105 and year 2 bears 30 + 15 = 45, with 600 of principal in each.
          if (k == j) interest[j] += a.interestRate * h / R / 100;
          h -= L / a.term / R;
        }
    } else {
      const double r = a.interestRate / 100 / R;
      const double g = std::pow(1 + r, N);
      // The level payment of an amortised loan. For 1000 over 2 years at 10 percent, paid yearly,
      // g is 1.21 and m is 576.19. At a rate of 0, g is 1 and the formula would divide by zero, so
      // the loan is simply split into N equal parts.
      const double m = g > 1 ? L * r * g / (g - 1) : r == 0 ? L / N : 0;
      double h = L;
      for (int k = 1; k <= j; ++k)
        for (int p = 1; p <= R; ++p) {
          // Whatever the interest does not use of the level payment pays off the loan. In the
          // example of 1000, year 1 splits into 100 and 476.19, and year 2 into 52.38 and 523.81,
          // which clears the balance.
          const double i = h * r, pr = m - i;
          if (k == j) {
            interest[j] += i;
            principal[j] += pr;
          }
          h -= pr;
        }
    }
  }
}

// Days of the given year that count for pigs of this age. At age 150, year 1 gives 365.25 - 135 -
// 150 = 80.25 days, and year 2 gives 445.5, cut to the full 365.25. At age 240, year 1 comes out
// negative and counts as 0.
double DaysOfAge(int year, double age) { return Clamp(year * 365.25 - 135 - age); }

// Builds the flow in two passes: herd-wide figures are assigned from the run's row, then each
// grower group adds its sales, feed and other costs on top. The order matters, since the first
// pass would overwrite what the groups had added. Returns false for an unknown run and leaves f as
// it was.
bool BuildFeasibilityCashFlow(int64_t simnum, TCashFlow& f) {
  auto run = Select("select * from tvruns where Simnum = :s", simnum);
  if (run->IsEmpty()) return false;
  // growerSales is only ever added to below, so it has to start from zero.
  f = {};
  auto v = [&](const char* field) { return run->FieldByName(field).AsFloat(); };
  for (int y = 1; y <= kFeasYears; ++y) {
    const bool first = y == 1;
    // Year 1 takes a fraction of most herd figures, and later years take them whole: yearly cull
    // sales of 80000 count as 70000 in year 1.
    f.cullSales[y] = (first ? 0.875 : 1) * (v("IAnnualCS") + v("IAnnualCB"));
    f.feedCosts[y] = first ? 0.89 * v("GiltsDSowBreedBoarFC") + 0.71 * v("LSowFC")
                           : v("GiltsDSowBreedBoarFC") + v("LSowFC");
    f.otherVarCosts[y] = first ? 0.71 * v("LSowVetCosts") + 0.875 * v("DSowVetCosts") + 0.89 * v("BoarVetCosts") +
                                     0.71 * v("CSTOtherVariable")
                               : v("LSowVetCosts") + v("DSowVetCosts") + v("BoarVetCosts") + v("CSTOtherVariable");
    // Boar purchases are counted from year 2 on; year 1 holds only the reduced gilt figures.
    f.stockPurchases[y] = first ? 0.875 * (v("CSTPurchaseGilts") + v("CSTSelectGilts"))
                                : v("CSTPurchaseGilts") + v("CSTSelectGilts") + v("CSTPurchaseBoars");
    f.overheadCosts[y] = v("CSTOtherOverhead");
  }
  // Labour and depreciation are single yearly amounts without a year 1 reduction; the report
  // charges them in full in every year.
  f.labour = v("CSTCasLabour") + v("CSTOwnManLabour");
  f.deprec = v("CSTDeprec");
  const double weaning = v("AgeAtWeaning");
  auto groups = Select("select * from rgrower where Simnum = :s order by GRNum", simnum);
  for (; !groups->Eof(); groups->Next()) {
    const int64_t grnum = groups->FieldByName("GRNum").AsInteger();
    auto g = [&](const char* field) { return groups->FieldByName(field).AsFloat(); };
    // The sale rows of each buyer but its first, with the buyer's marketing cost.
    db::Query sales("pxwdata");
    // The ordering by BuyNum is needed by the loop below, which recognises a buyer's first row by
    // the change of number from the row before.
    sales.SQL.Add(
        "select s.INSold, s.IAgeAtSale, s.IAnnual, b.MCPPS, s.BuyNum, s.SaleBuyerNum from rsalestobuyer s, "
        "rbuyers b where s.Simnum = :s and s.GrNum = :g and b.Simnum = s.Simnum and b.GRNum = s.GrNum and "
        "b.BuyNum = s.BuyNum order by s.BuyNum, s.SaleBuyerNum");
    sales.ParamByName("s").SetAsInteger(simnum);
    sales.ParamByName("g").SetAsInteger(grnum);
    sales.Open();
    struct Sale {
      double sold, age, annual, mcpps;
    };
    std::vector<Sale> rows;
    int64_t buyer = -1;
    for (; !sales.Eof(); sales.Next()) {
      // Field 4 is BuyNum. For rows of buyers 1, 1, 1, 2, 2 the first and fourth are dropped and
      // the other three kept.
      const bool firstOfBuyer = sales.Fields[4].AsInteger() != buyer;
      buyer = sales.Fields[4].AsInteger();
      if (!firstOfBuyer)
        rows.push_back({sales.Fields[0].AsFloat(), sales.Fields[1].AsFloat(), sales.Fields[2].AsFloat(),
                        sales.Fields[3].AsFloat()});
    }
    // The kept sales are held in memory, so every year is worked out without running the query
    // again.
    for (int y = 1; y <= kFeasYears; ++y) {
      double s0 = 0, s1 = 0;
      for (const Sale& s : rows) {
        s1 += s.sold * s.age;
        s0 += s.sold;
        const double d = DaysOfAge(y, s.age);
        // The yearly amount is spread evenly over the days and counted for the days that apply:
        // 36525 a year over 80.25 days gives 8025. The marketing cost, pigs sold times the cost
        // per pig, is spread the same way.
        f.growerSales[y] += s.annual / 365.25 * d;
        f.otherVarCosts[y] += s.sold * s.mcpps / 365.25 * d;
      }
      // Average sale age weighted by the number sold: 100 pigs at 150 days and 300 at 170 give
      // 165. The test avoids dividing by zero when no sales were kept.
      const double A = s0 > 0 ? s1 / s0 : 0;
      const double base = y * 365.25 - 135;
      const double fW = Clamp(base - (g("AgeWeaners") - weaning) / 2) / 365.25;
      // Subtracting the end age and adding back half the period leaves its midpoint. With weaners
      // ending at 70 days and growers at 112, the midpoint is 91, so year 1 gives 230.25 - 91 =
      // 139.25 days, a share of about 0.38. The finisher line does the same between the growers'
      // end age and the average sale age.
      const double fG = Clamp(base - g("AgeGrowers") + (g("AgeGrowers") - g("AgeWeaners")) / 2) / 365.25;
      const double fF = Clamp(base - A + (A - g("AgeGrowers")) / 2) / 365.25;
      // The group's costs are for a full year, so each stage is scaled by the share of the year
      // found for it.
      f.feedCosts[y] += g("WeanersFC") * fW + g("GrowersFC") * fG + g("FinishersFC") * fF;
      f.otherVarCosts[y] += g("WeanerVetCosts") * fW + g("GrowerVetCosts") * fG + g("FinisherVetsCosts") * fF;
    }
  }
  return true;
}

// Loans are derived here from capital and equity, not read from the Loan column. The interest is
// an average weighted by loan: capital 1000 with 50 percent equity at 8 percent, and 500 without
// equity at 10 percent, give two loans of 500, an average rate of 9 and an overall equity of
// 33.33.
TFeasTotals FeasTotals() {
  TFeasTotals t;
  db::Query q("pxwdata");
  q.SQL.Add(
      "select sum(capital), sum(capital - capital * (equity / 100)), "
      "sum((capital - capital * (equity / 100)) * interestrate) from feas");
  q.Open();
  t.capital = q.Fields[0].AsFloat();
  t.loan = q.Fields[1].AsFloat();
  // Shares of a total of 0 are left empty.
  if (t.capital != 0) t.equity = (t.capital - t.loan) / t.capital * 100;
  if (t.loan != 0) t.interest = q.Fields[2].AsFloat() / t.loan;
  return t;
}

// Prepares feas for a run: adds missing asset rows, then replaces the capital of pigs and housing.
// What the user entered for equity, rate, term and loan type is kept. Returns false for an unknown
// run, before anything is written.
bool SetRunCapital(int64_t simnum) {
  auto run = Select("select Cap, CapinPigs from tvruns where Simnum = :s", simnum);
  if (run->IsEmpty()) return false;
  const double cap = run->Fields[0].AsFloat(), pigs = run->Fields[1].AsFloat();
  db::Table feas("pxwdata", "feas");
  feas.Open();
  for (const std::string& code : FeasAssetCodes())
    if (!feas.Locate("AssetCode", {db::Variant(code)}, db::loCaseInsensitive)) {
      // Only absent assets get a row, with zeros and an amortised loan, so existing entries
      // survive each change of run.
      feas.Append();
      feas.FieldByName("AssetCode").SetAsString(code);
      for (const char* f : {"Capital", "Equity", "Loan", "InterestRate"}) feas.FieldByName(f).SetAsFloat(0);
      for (const char* f : {"Term", "Repayments"}) feas.FieldByName(f).SetAsInteger(0);
      feas.FieldByName("LoanType").SetAsString("Amortised");
      feas.Post();
    }
  // Cap includes the capital in pigs, so housing gets the remainder: 500000 with 120000 in pigs
  // leaves 380000.
  for (auto [code, capital] : {std::pair{"Pigs", pigs}, {"Housing", cap - pigs}}) {
    if (!feas.Locate("AssetCode", {db::Variant(std::string(code))}, db::loCaseInsensitive)) continue;
    feas.Edit();
    feas.FieldByName("Capital").SetAsFloat(capital);
    const double equity = feas.FieldByName("Equity").AsFloat();
    // This table object has no BeforePost handler like the form's, so the loan must be worked out
    // here or it would still match the previous run. Capital of 380000 with 40 percent equity
    // gives a loan of 228000.
    feas.FieldByName("Loan").SetAsFloat(capital - equity / 100 * capital);
    feas.Post();
  }
  return true;
}

// Collects all figures first, then lays out four sections: repayments, loan details, cash flow and
// returns. Without a valid run the yearly sections have headings but no lines, while the loan
// details are still filled from feas.
report::Pages FeasReportPages(int64_t simnum, const std::string& userName, const std::string& clientCode) {
  using report::BandKind;
  using rpt::Label;
  TCashFlow flow;
  const bool haveRun = BuildFeasibilityCashFlow(simnum, flow);
  // The assets' loans in the fixed order, and the longest term.
  db::Table feas("pxwdata", "feas");
  feas.Open();
  std::vector<YearValues> interest(5), principal(5);
  std::vector<std::vector<std::string>> details;
  int maxTerm = 0;
  for (size_t a = 0; a < FeasAssetCodes().size(); ++a) {
    if (!feas.Locate("AssetCode", {db::Variant(FeasAssetCodes()[a])}, db::loCaseInsensitive)) {
      // An asset without a row still needs zeroed arrays, because the yearly loop reads all five;
      // it is just left off the loan details.
      interest[a].fill(0);
      principal[a].fill(0);
      continue;
    }
    const TLoan loan = LoanOf(feas);
    CalcLoanRepayments(loan, interest[a], principal[a]);
    maxTerm = std::max(maxTerm, loan.term);
    details.push_back({FeasAssetCodes()[a], rtl::FormatFloat("#,0.00", feas.FieldByName("Capital").AsFloat()),
                       rtl::FormatFloat("0.00", feas.FieldByName("Equity").AsFloat()),
                       rtl::FormatFloat("#,0.00", loan.loan), rtl::FormatFloat("0.00", loan.interestRate),
                       std::to_string(loan.term), std::to_string(loan.repayments),
                       feas.FieldByName("LoanType").AsString()});
  }
  // The report runs as long as the longest loan term, limited to the years that were calculated.
  // Terms of 3, 5 and 8 give 8 lines if kFeasYears allows it.
  const int years = haveRun ? std::min(maxTerm, kFeasYears) : 0;
  const TFeasTotals totals = FeasTotals();
  auto run = Select("select Code, Desc, DateLast from tvruns where Simnum = :s", simnum);
  const std::string dataSet = run->IsEmpty() ? ""
                                             : run->Fields[0].AsString() + "  " + run->Fields[1].AsString() + "  " +
                                                   run->Fields[2].AsString();
  auto money = [](double v) { return rtl::FormatFloat("0", v); };
  auto optional = [](const std::optional<double>& v) { return v ? rtl::FormatFloat("0.00", *v) : std::string(); };

  report::Layout layout;
  layout.name = "FeasRep";
  layout.page.paper = "A4";
  layout.page.orientation = report::Orientation::Landscape;
  // Printable width of a landscape A4 page in millimetres, 284.3. A section's columns must fit
  // into it; the widest, the cash flow, takes 12 x 23 = 276.
  const double W = 297 - 2 * 6.35;
  layout.bands.push_back(rpt::Band(BandKind::PageHeader, "Header", 20,
                                   {Label("FEASIBILITY OF INVESTMENT IN PIG PRODUCTION", 0, 0, W, 13, true),
                                    Label("TARVIX   REPORT", 0, 7, 60, 10, true), Label("Created:", 70, 7, 16),
                                    rpt::System(report::SystemKind::Date, "", 86, 7, 30),
                                    Label("Data set: " + dataSet, 0, 13, W, 9), rpt::Rule(19, W)}));
  layout.bands.push_back(rpt::Band(BandKind::PageFooter, "Footer", 8,
                                   {Label(userName, 0, 2, 60, 8), Label("Client: " + clientCode, 100, 2, 60, 8),
                                    rpt::System(report::SystemKind::Date, "Printed: ", W - 50, 2, 50)}));
  // Each section's lines are labels of their own: a band per line.
  auto section = [&](const std::string& name, const std::vector<std::vector<std::string>>& lines, double colWidth,
                     const std::vector<std::string>& heads, const std::string& title) {
    report::Section s;
    s.name = name;
    std::vector<report::Element> head{Label(title, 0, 0, W, 11, true)};
    // Headings and cells share the same column step, so a line's cells must come in the order of
    // the headings.
    for (size_t c = 0; c < heads.size(); ++c) head.push_back(Label(heads[c], c * colWidth, 6, colWidth, 7, true));
    s.bands.push_back(rpt::Band(BandKind::Title, (name + "Title").c_str(), 11, head));
    int index = 0;
    for (const auto& line : lines) {
      std::vector<report::Element> cells;
      // Year lines alternate silver and white, from silver.
      if (heads.front() == "Year:" && index % 2 == 0) {
        report::Element box;
        box.kind = report::ElementKind::Box;
        box.width = W;
        box.height = 4;
        box.lineWidth = 0;
        box.fill = 0xC0C0C0;
        cells.push_back(box);
      }
      for (size_t c = 0; c < line.size(); ++c) {
        report::Element e = Label(line[c], c * colWidth, 0, colWidth - 1, 7);
        // The first column holds the year or asset name and stays at the left; figures are set to
        // the right, with the cell 1 narrower than its column to keep neighbours apart.
        if (c > 0) e.align = report::HAlign::Right;
        cells.push_back(e);
      }
      // The counter gives each band its own name, such as Repay0 and Repay1, and the increment
      // also switches the shading for the next line.
      s.bands.push_back(rpt::Band(BandKind::Title, (name + std::to_string(index++)).c_str(), 4, cells));
    }
    layout.sections.push_back(std::move(s));
  };
  std::vector<std::vector<std::string>> repay, cash, returns;
  double cumulative = 0;
  for (int y = 1; y <= years; ++y) {
    std::vector<std::string> line{std::to_string(y)};
    double interestPay = 0, principalPay = 0;
    // Pushes interest and principal in pairs in the order of FeasAssetCodes, which the headings of
    // the repayments section follow; there, Feed Milling appears as Plant.
    for (size_t a = 0; a < 5; ++a) {
      line.push_back(money(interest[a][y]));
      line.push_back(money(principal[a][y]));
      interestPay += interest[a][y];
      principalPay += principal[a][y];
    }
    repay.push_back(line);
    const double income = flow.cullSales[y] + flow.growerSales[y];
    const double costs = flow.feedCosts[y] + flow.otherVarCosts[y] + flow.overheadCosts[y] + flow.labour + flow.deprec +
                         flow.stockPurchases[y];
    // Net is the result before loan payments, surplus what remains after them. Income of 300000,
    // costs of 250000, interest of 20000 and principal of 10000 give a net of 50000 and a surplus
    // of 20000.
    const double net = income - costs, surplus = net - interestPay - principalPay;
    cumulative += surplus;
    cash.push_back({std::to_string(y), money(flow.cullSales[y]), money(flow.growerSales[y]), money(income),
                    money(flow.feedCosts[y]), money(flow.stockPurchases[y]), money(flow.otherVarCosts[y]),
                    money(flow.labour), money(flow.deprec), money(flow.overheadCosts[y]), money(costs), money(net)});
    const double equity = (totals.capital - totals.loan) + principalPay;
    returns.push_back(
        {std::to_string(y), totals.capital > 0 ? rtl::FormatFloat("0.00", net / totals.capital * 100) : "",
         money(interestPay), money(principalPay), money(interestPay + principalPay), money(surplus), money(cumulative),
         money(equity), equity > 0 ? rtl::FormatFloat("0.00", (surplus + principalPay) / equity * 100) : ""});
  }
  section("Repay", repay, 24,
          {"Year:", "Pigs Interest", "Principal", "Housing Interest", "Principal", "Plant Interest", "Principal",
           "Effluent Handling Interest", "Principal", "Other Interest", "Principal"},
          "Interest  And Principal  Repayments");
  // Added after the assets so that the totals close the table; it must come before the section is
  // built, which turns the lines into bands at once.
  details.push_back({"TOTALS", rtl::FormatFloat("$#,0.00", totals.capital), optional(totals.equity),
                     rtl::FormatFloat("$#,0.00", totals.loan), optional(totals.interest), "", "", ""});
  section(
      "Loans", details, 34,
      {"Asset", "Capital Value", "Equity", "Loan Principal", "Interest Rate", "Term", "Repayments /year", "Loan Type"},
      "DETAILS  OF  LOANS");
  section("Cash", cash, 23,
          {"Year:", "Cull sales", "Grower sales", "TOTAL INCOME", "Feed", "Stock Replacement", "Other Variable",
           "Labour", "Depreciation", "Overheads", "TOTAL COSTS", "TOTAL NET REVENUE"},
          "CASH  FLOW");
  section("Returns", returns, 30,
          {"Year:", "Return Tot. Capital", "Interest Payments", "Principal Payments", "Total Repayments",
           "Cash Surplus", "Cum. Cash Surplus", "Equity", "Return To Equity"},
          "RETURNS");
  report::ReportRun r;
  return report::Paginate(layout, r);
}

// Connects the grid to feas, fills the run list and ends by loading the selected run. The run list
// has to be complete before RunChanged is called, since that reads the selection.
TFeasFm::TFeasFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : TqvFormUTVX(&dm, parent), FeasT("pxwdata", "feas"), dm_(dm) {
  (void)main;
  setObjectName("FeasFm");
  setWindowTitle("Feasibility Of Investment In Pig Production");
  StatusPanelMode = 2;
  ClientDBT->hide();
  SemiColonLbl->hide();
  DataSetDBT->hide();
  FeasT.AddCalcField("LoanC", db::FieldType::Number);
  // LoanC is a calculated column for display, so the loan shown follows capital and equity without
  // being typed.
  FeasT.OnCalcFields = [](db::Dataset& f) {
    const double capital = f.FieldByName("Capital").AsFloat();
    f.FieldByName("LoanC").SetAsFloat(capital - f.FieldByName("Equity").AsFloat() / 100 * capital);
  };
  // Stores the same figure in the real Loan column on each post, since the report's repayments are
  // worked out from that column.
  FeasT.BeforePost = [](db::Dataset& f) {
    const double capital = f.FieldByName("Capital").AsFloat();
    f.FieldByName("Loan").SetAsFloat(capital - f.FieldByName("Equity").AsFloat() / 100 * capital);
  };
  FeasDS.SetDataSet(&FeasT);
  QWidget* area = ClientArea();
  auto* layout = new QVBoxLayout(area);
  RunCmb = Named(new QComboBox(area), "RunCmb");
  layout->addLayout(Row({new QLabel("Run:", area), RunCmb}));
  wwDBGrid1 = Named(new ui::TDBGrid(area), "wwDBGrid1");
  wwDBGrid1->SetReadOnly(false);
  ui::TGridColumn code = GridColumn("AssetCode", "Asset~Code", 14);
  code.readOnly = true;
  wwDBGrid1->AddColumn(code);
  wwDBGrid1->AddColumn(GridColumn("Capital", "Capital~value", 12));
  wwDBGrid1->AddColumn(GridColumn("Equity", "Equity,~%", 8));
  ui::TGridColumn loan = GridColumn("LoanC", "Loan~principal", 12);
  loan.readOnly = true;
  wwDBGrid1->AddColumn(loan);
  wwDBGrid1->AddColumn(GridColumn("InterestRate", "Interest~Rate, %", 9));
  wwDBGrid1->AddColumn(GridColumn("Term", "Term,~years", 7));
  wwDBGrid1->AddColumn(GridColumn("Repayments", "Repayments/~year", 9));
  ui::TGridColumn type = GridColumn("LoanType", "Loan~Type", 18);
  type.editor = ui::TColumnEditor::Combo;
  // The second list holds the texts LoanIdOf has to recognise. A new loan type needs a case there
  // too, or it would be calculated as amortised.
  type.choices = Choices({"Amortised", "Principal & Interest", "Interest  Only"},
                         {"Amortised", "Princ. and Int.", "Int. Only"});
  wwDBGrid1->AddColumn(type);
  wwDBGrid1->SetDataSource(&FeasDS);
  // Capital of pigs and housing comes from the run; a loan of all equity has nothing to edit.
  wwDBGrid1->OnCanEditCell = [this](const ui::TCellInfo& cell) {
    if (!cell.field) return true;
    const std::string name = cell.field->FieldName(), asset = FeasT.FieldByName("AssetCode").AsString();
    if (name == "Capital") return asset != "Pigs" && asset != "Housing";
    // At 100 percent equity the loan is 0, so its rate, term, payments and type are locked until
    // the equity is lowered.
    if (name == "InterestRate" || name == "Term" || name == "Repayments" || name == "LoanType")
      return FeasT.FieldByName("Equity").AsFloat() != 100;
    return true;
  };
  layout->addWidget(wwDBGrid1);
  ViewBtn = Button(area, "ViewBtn", "&View");
  PrintBtn = Button(area, "PrintBtn", "&Print");
  layout->addLayout(Row({ViewBtn, PrintBtn}));
  // Builds the report anew on each call, so it follows the run selected at that moment. The button
  // handlers capture this lambda by value because the local variable is gone once the constructor
  // ends.
  auto pages = [this] {
    return FeasReportPages(RunSimnum(),
                           dm_.pxSetupTbl.Active() ? dm_.pxSetupTbl.FieldByName("UserName").AsString() : "",
                           dm_.ClientTbl.FieldByName("ClientCode").AsString());
  };
  connect(ViewBtn, &QPushButton::clicked, this,
          [this, pages] { ui::ShowingErrors([&] { ShowPreview(this, pages(), "FeasRepPreview", LastPreview); }); });
  connect(PrintBtn, &QPushButton::clicked, this, [this, pages] {
    // Being static, the dialog object is created at the first print and kept for later ones.
    static report::QtPrintDialog printer;
    ui::ShowingErrors([&] { report::PrintPages(pages(), printer, this); });
  });
  // activated reports only a choice made by the user, not setCurrentIndex, which is why the
  // constructor calls RunChanged itself.
  connect(RunCmb, qOverload<int>(&QComboBox::activated), this, [this] { RunChanged(); });
  db::Query q("pxwdata");
  q.SQL.Add("select Simnum, Code, DateLast from tvruns order by DateLast desc, Simnum desc");
  q.Open();
  const int64_t newest = shell::GetTableAutoIncValue("pxwdata", "tvruns.db");
  for (; !q.Eof(); q.Next()) {
    // Kept in step with the combo box: position i in runs_ is the run number of item i, and
    // RunSimnum relies on it.
    runs_.push_back(q.Fields[0].AsInteger());
    RunCmb->addItem(QString::fromStdString(q.Fields[1].AsString() + "  " + q.Fields[2].AsString()));
    // Preselects the run with the table's last automatic number. If no listed run has it, the
    // combo box stays on its first item, the one with the latest date.
    if (q.Fields[0].AsInteger() == newest) RunCmb->setCurrentIndex(RunCmb->count() - 1);
  }
  FormCreate();
  RunChanged();
}

// Returns 0 when nothing is selected, which RunChanged takes to mean that there is no run.
int64_t TFeasFm::RunSimnum() const {
  const int i = RunCmb->currentIndex();
  return i >= 0 && i < int(runs_.size()) ? runs_[i] : 0;
}

void TFeasFm::RunChanged() {
  ui::ShowingErrors([this] {
    // The form's table is closed while SetRunCapital writes through its own table object, then
    // opened again so the grid shows the new capital and loans.
    FeasT.Close();
    // With no run at all nothing is computed or written.
    if (RunSimnum() > 0) SetRunCapital(RunSimnum());
    FeasT.Open();
  });
  ShowTotals();
}

// Footers are addressed by position, in the order the constructor adds the columns: code, capital,
// equity, loan, rate. Inserting a column before these means renumbering here. Missing equity or
// interest totals give an empty footer.
void TFeasFm::ShowTotals() {
  const TFeasTotals t = FeasTotals();
  wwDBGrid1->SetColumnFooter(0, "TOTALS");
  wwDBGrid1->SetColumnFooter(1, QString::fromStdString(rtl::FormatFloat("$#,0.00", t.capital)));
  wwDBGrid1->SetColumnFooter(3, QString::fromStdString(rtl::FormatFloat("$#,0.00", t.loan)));
  wwDBGrid1->SetColumnFooter(2, t.equity ? QString::fromStdString(rtl::FormatFloat("0.00", *t.equity)) : "");
  wwDBGrid1->SetColumnFooter(4, t.interest ? QString::fromStdString(rtl::FormatFloat("0.00", *t.interest)) : "");
}

// Posting the pending row here also runs BeforePost, so its loan is stored along with the last
// edits; the outcome of the post is the answer.
bool TFeasFm::CloseQuery() { return PostTables({&FeasT}); }

}  // namespace datasets
