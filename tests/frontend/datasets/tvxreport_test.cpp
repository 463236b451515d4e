// The optimiser's results report on a run of the real optimiser, rendered to PDF; its number rules
// and the herd figures and death calculator of the data-set pages as tables of cases.

#include <QStatusBar>

#include <cmath>
#include <iterator>
#include <regex>

#include "frontend/datasets/tvxfeas.h"
#include "frontend/datasets/tvxherd.h"
#include "frontend/datasets/tvxinprep.h"
#include "frontend/datasets/tvxlib.h"
#include "frontend/datasets/tvxprices.h"
#include "frontend/datasets/tvxreport.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/db/query.h"
#include "platform/report/qt/output.h"
#include "platform/rtl/numtext.h"
#include "tests/frontend/datasets/growerpages_fixture.h"
#include "tests/platform/report/report_fixture.h"

namespace mainwintest {
namespace {

using namespace datasets;

// The lines of a text, each trimmed and with its runs of blanks made one, joined by line ends; a
// line-start search is a search for "\n" + text.
std::string Normalised(const std::string& text) {
  // The leading line end lets the first line be found by the same search as the others, and keeps
  // out.back() valid from the first character on.
  std::string out = "\n";
  // Remembers a run of blanks until another character follows on the same line, so trailing blanks
  // are never written: "  A \t B  " becomes "A B" after the leading line end.
  bool blank = false;
  for (char c : text) {
    if (c == '\n') {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      out += '\n';
      blank = false;
    } else if (c == ' ' || c == '\t' || c == '\f') {
      // Blanks at the start of a line are dropped. The form feed that pdftotext puts between pages
      // counts as a blank too, so the first line of a later page still begins right after a line
      // end.
      blank = out.back() != '\n';
    } else {
      if (blank) out += ' ';
      blank = false;
      out += c;
    }
  }
  return out;
}
bool HasLine(const std::string& normalised, const std::string& caption) {
  // The caption is normalised as well, so "HERD  STRUCTURE" with two blanks matches a line with
  // one. substr(1) removes the line end that Normalised adds, and the explicit one ties the match
  // to a line start; the rest of the line may hold anything.
  return normalised.find("\n" + Normalised(caption).substr(1)) != std::string::npos;
}
bool Has(const std::string& normalised, const std::string& text) {
  return normalised.find(Normalised(text).substr(1)) != std::string::npos;
}

class TvxReportTest : public GrowerPagesTest {
protected:
  // The name becomes the file name in the test's home folder, so a second call with the same name
  // in one test writes to the same path. The -layout option keeps the columns of a row on one text
  // line, which the line searches and number patterns rely on.
  std::string PdfText(const report::Pages& pages, const std::string& name) {
    const std::string path = (home.path() / (name + ".pdf")).string();
    report::WritePdf(pages, path);
    return reporttest::CommandOutput("pdftotext -layout '" + path + "' -");
  }
  // A run of the demo piggery by the optimiser program.
  int64_t Run() {
    // The checks here are EXPECTs because a function that returns a value can't use ASSERT.
    // Callers therefore assert that the run number is above 0 before they go on.
    const shell::TRunResult r = window->RunTarvix();
    EXPECT_EQ(r.outcome, shell::TRunOutcome::NewRun)
        << (script.MessageTexts().empty() ? "" : script.MessageTexts().back());
    // The optimiser's data set is named, not the growth model's.
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "Tarvix run " + std::to_string(r.run) + " of " +
                                                                       dm->PiggeryTbl.FieldByName("Code").AsString() +
                                                                       " ended normally.");
    return r.run;
  }
  // Changes the stored results of a run before a report is built from them, to bring out values
  // the optimiser may not produce by itself. A failed Locate ends only this helper, not the
  // calling test.
  static void SetRun(int64_t simnum, const std::vector<std::pair<std::string, db::Variant>>& values) {
    db::Table t("pxwdata", "tvruns");
    t.Open();
    ASSERT_TRUE(t.Locate("Simnum", {db::Variant(simnum)}));
    Set(t, values);
  }
};

TEST_F(TvxReportTest, TheReportOfARunWithEachSectionOnItsOwn) {
  const int64_t simnum = Run();
  ASSERT_GT(simnum, 0);
  // A surplus of next to nothing, and a gilt price range without an upper bound.
  SetRun(simnum, {{"SurpCap", 0.004},
                  {"SurpWeanerFloorArea", 0.01},
                  {"ReplGilts", 5.0},
                  {"RGUpBnd", 1e30},
                  {"NotNoFemales", true}});
  TvxReportFacts facts{"Tester", "Tarvix 2010.6"};
  // Selector 0 gives the whole report; 1 to 8 give single sections.
  const std::string all = Normalised(PdfText(TvxReportPages(simnum, 0, facts), "tvxreport_all"));
  for (const char* text : {"TARVIX   REPORT", "ANNUAL  PROFIT  SUMMARY", "RESOURCES", "MARKETING STRATEGY",
                           "HERD  STRUCTURE", "PRODUCTIVITY", "STABILITY OF MARKETING  STRATEGY", "INCOME FROM SALES",
                           "FEED CONSUMPTION AND COSTS", "OTHER COSTS", "WASTE  REPORT", "Nil", "0.01", "Unlm",
                           "FEMALES", "Optimal sale weight", "Tarvix 2010.6", "Tester", "Client:"})
    EXPECT_TRUE(Has(all, text)) << text;
  // In selector order: the caption at index c belongs to selector c + 1. "MARKETING STRATEGY" is
  // also the end of the stability caption, so only a line-start search can tell sections 2 and 3
  // apart.
  const char* const captions[] = {"ANNUAL  PROFIT  SUMMARY",
                                  "MARKETING STRATEGY",
                                  "STABILITY OF MARKETING  STRATEGY",
                                  "HERD  STRUCTURE",
                                  "INCOME FROM SALES",
                                  "FEED CONSUMPTION AND COSTS",
                                  "OTHER COSTS",
                                  "WASTE  REPORT"};
  for (int selector = 1; selector <= 8; ++selector) {
    SCOPED_TRACE(selector);
    const std::string one = Normalised(
        PdfText(TvxReportPages(simnum, selector, facts), "tvxreport_" + std::to_string(selector)));
    // Checks the seven other captions too, so a section that brings a neighbour along fails.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(HasLine(one, captions[c]), c == selector - 1) << captions[c];
  }
  // Amounts carry thousands separators, head counts no decimals.
  EXPECT_TRUE(std::regex_search(all, std::regex("Total Income +[0-9]{1,3}(,[0-9]{3})+\\.[0-9]{2} ")))
      << all.substr(0, 2000);
  // The number must be followed by a blank or a line end, so 1,234 passes and 1,234.00 fails at
  // the point.
  for (const char* count : {"Breeding sows", "Grower pigs", "Farrowing pens"})
    EXPECT_TRUE(std::regex_search(all, std::regex(std::string(count) + " +[0-9]{1,3}(,[0-9]{3})*( |\n|$)"))) << count;
  // Buyers' names are whole.
  EXPECT_TRUE(Has(all, "DEMO PROCESSOR"));
  // An optimal sale weight's line holds its weight and its present price before the words.
  const std::string stab = Normalised(PdfText(TvxReportPages(simnum, 3, facts), "tvxreport_stab"));
  const size_t at = stab.find("Optimal sale weight");
  ASSERT_NE(at, std::string::npos);
  // Normalised text starts with a line end, so rfind finds one even for the first line. The part
  // kept ends just before the words.
  const size_t start = stab.rfind('\n', at) + 1;
  const std::string line = stab.substr(start, at - start);
  // Only numbers with two decimals count, so a whole number in the line would not add to the two
  // expected.
  const std::regex number("-?[0-9][0-9,]*\\.[0-9]{2}");
  EXPECT_EQ(std::distance(std::sregex_iterator(line.begin(), line.end(), number), std::sregex_iterator()), 2) << line;
}

TEST_F(TvxReportTest, TheReportScreenFollowsTheRunListAndTheReportCommands) {
  // The screens are registered before the run because the report screen is expected to open by
  // itself when the run ends.
  datasets::RegisterTarvixScreens(context);
  window->UpdateCommands();
  ASSERT_GT(Run(), 0);
  Settle();
  auto* screen = dynamic_cast<TTvxReportfm*>(window->ScreenWindow("TTvxReportfm"));
  ASSERT_NE(screen, nullptr);  // opened by the run
  Picture(screen, "tvx_TTvxReportfm");
  EXPECT_EQ(screen->DataSetDBT->text().toStdString(), dm->PiggeryTbl.FieldByName("Code").AsString());
  EXPECT_GT(screen->CurrentPages().pages.size(), 0u);
  Trigger("tvReportsIncomefromSales");
  // Selector 5 is the income from sales section, the same numbering the report pages take.
  EXPECT_EQ(screen->Selector, 5);
}

TEST(TvxReportRules, NilMarkerAndBounds) {
  // An amount that would print as 0.00 becomes Nil, and so does a negative one.
  EXPECT_EQ(NilOr(0.004), "Nil");
  EXPECT_EQ(NilOr(0.01), "0.01");
  EXPECT_EQ(NilOr(-3), "Nil");
  // A herd within half a sow of the minimum counts as being at it: 99.6 does, 99.4 does not. A
  // minimum of 0 is never reported as reached, even by a herd of 0.
  EXPECT_TRUE(AtMinimumHerd(99.6, 100));
  EXPECT_FALSE(AtMinimumHerd(99.4, 100));
  EXPECT_FALSE(AtMinimumHerd(0, 0));
  EXPECT_EQ(UpperBound(1e30), "Unlm");
  // A large but real bound still prints as a number, without thousands separators.
  EXPECT_EQ(UpperBound(10000000), "10000000.00");
  EXPECT_EQ(LowerBound(-1e30), "-Unlm");
  EXPECT_EQ(LowerBound(-2.5), "-2.50");
}

// One group of 100 % of the herd, 2.2 litters of 10 weaned, three periods of 2 % deaths each.
TvxHerd OneGroupHerd() {
  TvxHerd h;
  h.lpspy = 2.2;
  h.lszw = 10;
  h.lszba = 11;
  h.agepw = 28;
  TvxGroup g;
  g.sex = "Female";
  g.growerpc = 100;
  g.presalwt = 3;
  // Each row starts with the age at its end and its deaths in percent, and ends with the dressed
  // weight, where -1 marks a row that is no sale option.
  g.rows = {{63, 2, 1.0, -1}, {98, 2, 2.0, 60}, {133, 2, 2.5, 75}};
  h.groups = {g};
  return h;
}

TEST(TvxLib, PigsSoldAndFeedUsed) {
  TvxHerd h = OneGroupHerd();
  EXPECT_EQ(rtl::FormatFloat("0.0", PigsSoldPerSowYear(h)), "20.7");
  // 2.2 litters of 10 make 22 weaned pigs; three periods that each keep 98 % leave 22 x 0.941192 =
  // 20.706, shown as 20.7.
  EXPECT_NEAR(PigsSoldPerSowYear(h), 22 * std::pow(0.98, 3), 1e-12);
  // A group of 0.4 % counts for the grower feed but not for the pigs sold.
  TvxGroup small = h.groups[0];
  small.growerpc = 0.4;
  // Both figures are taken before the small group joins the herd, as the comparisons below need
  // the old values.
  const double feedBefore = GrowerFeedPerSowYear(h), soldBefore = PigsSoldPerSowYear(h);
  h.groups.push_back(small);
  EXPECT_EQ(PigsSoldPerSowYear(h), soldBefore);
  EXPECT_GT(GrowerFeedPerSowYear(h), feedBefore);
  // Without any share all three figures are 0.
  TvxHerd none = OneGroupHerd();
  none.groups[0].growerpc = 0;
  EXPECT_EQ(PigsSoldPerSowYear(none), 0);
  EXPECT_EQ(BreederFeedPerSowYear(none), 0);
  EXPECT_EQ(GrowerFeedPerSowYear(none), 0);
}

TEST(TvxLib, GiltSourceAndRearingDays) {
  TvxHerd h = OneGroupHerd();
  TvxGroup male = h.groups[0];
  male.sex = "Male";
  // The male group goes in front, so the groups are numbered 1 male and 2 female, and a plain
  // index would give a different answer from a count of females.
  h.groups.insert(h.groups.begin(), male);
  // The mating age is in weeks: 31 x 7 = 217 days. The rearing days run from the end age of the
  // chosen row, so row 2 gives 217 - 98 = 119 and row 3 gives 217 - 133 = 84.
  h.agemate = 31;
  const struct {
    int growcatgsel, lwgsel;
    bool femalesHaveShare;
    int source;
    double days;
  } cases[] = {{1, 2, true, 2, 217 - 98},   // the first female group with a share
               {1, 2, false, 1, 217 - 98},  // no such group: the group numbered so
               {0, 3, true, 2, 217 - 133},  // none chosen: the first female group
               {2, 3, true, 2, 217 - 133},  // a place beyond the female groups: the first
               {2, 9, true, 2, 217 - 98},   // beyond the group's rows: the second row
               {5, 1, true, 2, 217 - 98}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.growcatgsel * 10 + c.lwgsel);
    TvxHerd k = h;
    k.growcatgsel = c.growcatgsel;
    k.lwgsel = c.lwgsel;
    if (!c.femalesHaveShare) k.groups[1].growerpc = 0;
    EXPECT_EQ(GiltSourceGroup(k), c.source);
    EXPECT_EQ(GiltRearingDays(k), c.days);
  }
  // The place counts female groups only: males, female A, female B, and B chosen.
  TvxHerd three = h;
  three.groups.push_back(h.groups[1]);
  three.growcatgsel = 2;
  // The choice counts females only, but the result is a place among all groups: the second female
  // is group 3.
  EXPECT_EQ(GiltSourceGroup(three), 3);
}

TEST(TvxLib, ConstraintWeightAndBuyer) {
  TvxGroup g = OneGroupHerd().groups[0];
  // Buyers are chosen by numbers from 1, so index 0 is buyer 1 and index 2 is buyer 3. Buyer 2
  // keeps an empty name.
  g.buyer[0] = "Buyer1";
  g.buyer[2] = "Buyer3";
  // The weight choice is a row number from 1: 2 gives 60, 0 means no weight, and 9 is beyond the
  // three rows and falls back to the last, 75. A buyer number of 4 gives an empty name.
  const struct {
    int dwsalcon, salconbuyer;
    double weight;
    const char* buyer;
  } cases[] = {{0, 1, 0, "Buyer1"}, {2, 2, 60, ""}, {3, 3, 75, "Buyer3"}, {9, 4, 75, ""}};
  for (const auto& c : cases) {
    g.dwsalcon = c.dwsalcon;
    g.salconbuyer = c.salconbuyer;
    EXPECT_EQ(ConstraintDressedWeight(g), c.weight) << c.dwsalcon;
    EXPECT_EQ(ConstraintBuyerName(g), c.buyer) << c.salconbuyer;
  }
}

TEST(TvxLib, GrossReturnOfACarcasePrice) { EXPECT_EQ(rtl::FormatFloat("0.0000", GrossReturn(3.00, 70.0)), "210.0000"); }

TEST_F(TvxReportTest, DeathsSpreadLinearlyByAge) {
  // The total is shared out by the days each period covers from weaning. With ends 49 and 133
  // after weaning at 28, the periods last 21 and 84 of 105 days, so 10 % splits into 2 and 8. An
  // empty total is refused, and so is a last period that ends at the weaning age, which leaves no
  // days to share over.
  const struct {
    std::vector<int> ends;
    const char* weaning;
    const char* total;
    std::vector<double> deaths;  // empty: refused, nothing changed
  } cases[] = {{{63, 98, 133}, "28", "6", {2, 2, 2}},
               {{49, 133}, "28", "10", {2, 8}},
               {{49, 133}, "28", "", {}},
               {{28}, "28", "5", {}}};
  // Each case takes the next group number, starting at 901, so the filter hides the rows of
  // earlier cases.
  int64_t grnum = 900;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    db::Table sales("pxwdata", "sales");
    sales.SetFilter("GrNum = " + std::to_string(++grnum));
    sales.SetFiltered(true);
    sales.Open();
    for (int end : c.ends) {
      sales.Append();
      sales.FieldByName("GrNum").SetAsInteger(grnum);
      sales.FieldByName("Aegp").SetAsInteger(end);
      // A starting value that no expected result equals, so a refused calculation can be seen to
      // have left the rows alone.
      sales.FieldByName("Cd100gp").SetAsFloat(7);
      sales.Post();
    }
    // A refusal shows a message, which has to be expected before the call.
    if (c.deaths.empty()) script.ExpectMessage();
    EXPECT_EQ(CalcDeathsLinearByAge(sales, c.weaning, c.total), !c.deaths.empty());
    size_t i = 0;
    for (sales.First(); !sales.Eof(); sales.Next(), ++i)
      EXPECT_NEAR(sales.FieldByName("Cd100gp").AsFloat(), c.deaths.empty() ? 7 : c.deaths[i], 1e-9);
  }
}

TEST_F(TvxReportTest, TheInputReportOfEachDemoPiggery) {
  const struct {
    int64_t tvnum;
    const char* usePermLab;
    bool note, giltSource;
  } cases[] = {{1, "Yes", true, true}, {2, "No", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tvnum);
    ASSERT_TRUE(dm->PiggeryTbl.Locate("TVNum", {db::Variant(c.tvnum)}));
    // This setting decides whether the note on casual labour is printed: Yes prints it, No leaves
    // it out.
    Set(dm->PiggeryTbl, {{"UsePermLab", std::string(c.usePermLab)}});
    const std::string text = Normalised(
        PdfText(TvxInputReportPages(*dm, c.tvnum), "tvxinput_" + std::to_string(c.tvnum)));
    for (const char* t : {"TARVIX DATA SET REPORT", "Constraints on Fixed Resources and Marketing",
                          "Capital Cost and Depreciation", "Other Variables and Overhead Costs",
                          "Breeder Herd Management and Performance", "Breeder and Piglet Feeding and Feed Costs",
                          "Grower Feeding and Feed Costs", "Grower Herd Management and Performance",
                          "Pig Prices and Sales Constraints", "Present sale weight", "Only used facilities"})
      EXPECT_TRUE(Has(text, t)) << t;
    EXPECT_EQ(Has(text, "(must be used before casual labour)"), c.note);
    EXPECT_EQ(Has(text, "Select gilts from"), c.giltSource);
  }
}

TEST(TvxInputReport, PresentSaleWeight) {
  EXPECT_EQ(PresentSaleWeight({-1}, 1), 0);  // a group of one row
  // The position counts rows from 1, so 3 picks 75. A position past the end gives 0, as does a row
  // marked -1.
  EXPECT_EQ(PresentSaleWeight({-1, 60, 75}, 3), 75);
  EXPECT_EQ(PresentSaleWeight({-1, 60, 75}, 4), 0);
}

// Loans of 100 000 at 10 % over 10 years.
TEST(TvxFeasibility, LoanRepayments) {
  // A loan is given as amount, yearly rate, term in years, repayments a year and kind. Half-yearly
  // with equal principal, 5000 is repaid each time: the first year costs 5000 + 4750 = 9750
  // interest, and the tenth, on the last 10000, costs 500 + 250 = 750.
  const struct {
    const char* name;
    TLoan loan;
    double interest1, principal1, interest10, principal11;
  } cases[] = {{"amortised, yearly", {100000, 10, 10, 1, 0}, 10000, 6274.54, 1479.50, 0},
               {"principal and interest, half-yearly", {100000, 10, 10, 2, 1}, 9750, 10000, 750, 0},
               {"interest only", {100000, 10, 10, 1, 2}, 10000, 0, 10000, 0},
               {"term 0", {100000, 10, 0, 1, 0}, 0, 0, 0, 0},
               {"all equity", {0, 10, 10, 1, 0}, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Indexed by year from 1. Year 11 lies past the ten-year term, so its principal must be
    // exactly 0.
    YearValues interest, principal;
    CalcLoanRepayments(c.loan, interest, principal);
    EXPECT_NEAR(interest[1], c.interest1, 0.01);
    EXPECT_NEAR(principal[1], c.principal1, 0.01);
    EXPECT_NEAR(interest[10], c.interest10, 0.01);
    EXPECT_EQ(principal[11], c.principal11);
    if (std::string(c.name).rfind("amortised", 0) == 0) {
      // An amortised loan costs the same each year while its make-up shifts: year 3 must add up to
      // the 10000 + 6274.54 of year 1.
      EXPECT_NEAR(interest[3] + principal[3], 16274.54, 0.01);
    }
  }
}

TEST(TvxFeasibility, DaysOfAgeInAYear) {
  // A full year counts 365.25 days. In the first year an age of 160 leaves 70.25 of them, and 300
  // gives 0 rather than a negative number; in the second year the whole year counts.
  EXPECT_DOUBLE_EQ(DaysOfAge(1, 160), 70.25);
  EXPECT_EQ(DaysOfAge(1, 300), 0);
  EXPECT_EQ(DaysOfAge(2, 160), 365.25);
}

TEST_F(TvxReportTest, FeasibilityTakesItsCapitalFromTheRunAndPrintsItsCashFlow) {
  const int64_t simnum = Run();
  ASSERT_GT(simnum, 0);
  // Emptied first, so that the rows counted below are the ones SetRunCapital adds.
  db::Query wipe("pxwdata");
  wipe.SQL.Add("delete from feas");
  wipe.ExecSQL();
  ASSERT_TRUE(SetRunCapital(simnum));  // the five rows are added, then the run's two written
  db::Table feas("pxwdata", "feas");
  feas.Open();
  EXPECT_EQ(feas.RecordCount(), 5);
  db::Query equity("pxwdata");
  // Puts every asset on equity alone, so that the housing loan set further down is the only one.
  equity.SQL.Add("update feas set Equity = 100, Loan = 0");
  equity.ExecSQL();
  TFeasTotals totals = FeasTotals();
  EXPECT_FALSE(totals.interest.has_value());  // no loan: no mean interest
  // The table was open while the query changed its rows, so it is refreshed before a row is
  // edited.
  feas.Refresh();
  ASSERT_TRUE(feas.Locate("AssetCode", {db::Variant(std::string("Housing"))}));
  // Half of the housing capital becomes a loan at 8 % over ten years, with the loan amount worked
  // out from the capital the run supplied.
  Set(feas, {{"Equity", 50.0},
             {"InterestRate", 8.0},
             {"Term", int64_t(10)},
             {"Repayments", int64_t(1)},
             {"Loan", feas.FieldByName("Capital").AsFloat() / 2}});
  EXPECT_FALSE(SetRunCapital(simnum + 99));  // no such run: nothing written
  totals = FeasTotals();
  ASSERT_TRUE(totals.interest.has_value());
  // With a single loan the mean rate is that loan's own rate.
  EXPECT_NEAR(*totals.interest, 8, 1e-9);
  TCashFlow flow;
  ASSERT_TRUE(BuildFeasibilityCashFlow(simnum, flow));
  EXPECT_GT(flow.growerSales[2], flow.growerSales[1]);  // the start-up year sells for part of it
  const std::string text = Normalised(PdfText(FeasReportPages(simnum, "Tester", "DEMO"), "feasibility"));
  for (const char* t : {"FEASIBILITY OF INVESTMENT IN PIG PRODUCTION", "TARVIX   REPORT", "DETAILS  OF  LOANS",
                        "CASH  FLOW", "Interest  And Principal  Repayments", "Housing", "TOTALS"})
    EXPECT_TRUE(Has(text, t)) << t;
}

}  // namespace
}  // namespace mainwintest
