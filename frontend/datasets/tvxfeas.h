#pragma once
// The feasibility of investment in an optimised piggery (TFeasFm, "Feasibility Of Investment In Pig
// Production"): an optimiser run's yearly income and costs, the capital assets of feas.db with their
// loans, and a cash flow over up to 100 years with a start-up year in which the herd builds up. The
// run's values are in the user's units as the optimiser stored them, and so is the cash flow.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include "frontend/datasets/qvformtvx.h"
#include "platform/db/table.h"
#include "platform/report/pages.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

inline constexpr int kFeasYears = 100;
using YearValues = std::array<double, kFeasYears + 1>;  // years 1..100; [0] unused

// The five assets, in the order the cash flow and the report take them.
const std::vector<std::string>& FeasAssetCodes();

struct TLoan {
  double loan = 0, interestRate = 0;
  int term = 0, repayments = 0;
  int loanType = 0;  // 0 amortised, 1 principal and interest, 2 interest only
};
// The interest and principal the loan pays in each year.
void CalcLoanRepayments(const TLoan& loan, YearValues& interest, YearValues& principal);

// The run's yearly income and costs.
struct TCashFlow {
  YearValues cullSales{}, growerSales{}, feedCosts{}, otherVarCosts{}, stockPurchases{}, overheadCosts{};
  double labour = 0, deprec = 0;
};
// From run simnum's rows; false, with nothing computed, when there is no such run.
bool BuildFeasibilityCashFlow(int64_t simnum, TCashFlow& flow);
// The days of year y on which pigs of age a exist, the first pigs reaching age 0 on day 135.
double DaysOfAge(int year, double age);

// The totals of feas.db: capital, loan, equity in per cent of the capital and the loan-weighted mean
// interest rate; the last two empty when their divisor is 0.
struct TFeasTotals {
  double capital = 0, loan = 0;
  std::optional<double> equity, interest;
};
TFeasTotals FeasTotals();

// The capital of the assets "Pigs" and "Housing" from run simnum (its capital in pigs, and the rest),
// a missing asset row of the five added first; false when there is no such run.
bool SetRunCapital(int64_t simnum);

// The feasibility report of run simnum; its year lines run to the longest loan term (at most 100).
report::Pages FeasReportPages(int64_t simnum, const std::string& userName, const std::string& clientCode);

class TFeasFm : public TqvFormUTVX {
public:
  TFeasFm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  db::Table FeasT;
  db::DataSource FeasDS;
  ui::TDBGrid* wwDBGrid1;
  QComboBox* RunCmb;
  QPushButton *ViewBtn, *PrintBtn;
  QPointer<QWidget> LastPreview;
  // The run chosen (its Simnum), the newest when none was chosen.
  int64_t RunSimnum() const;
  void RunChanged();
  void ShowTotals();

protected:
  bool CloseQuery() override;

private:
  void GridRules();
  shell::TPORVEXDMFM& dm_;
  std::vector<int64_t> runs_;
};

}  // namespace datasets
