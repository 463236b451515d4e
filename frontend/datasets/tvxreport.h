#pragma once
// The optimiser's results report (TTvxReportfm, "Tarvix Report"): the runs newest first on the left,
// the report of the selected run on the right, previewed or printed. The report has eight sections
// (profit and resources, marketing strategy, herd, stability of the marketing strategy, income,
// feed, other costs, waste); selector 0 prints them all, 1 to 8 the one it names.

#include <functional>
#include <vector>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frontend/shell/qvform.h"
#include "platform/report/pages.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
class TpxwMainForm;
}  // namespace shell

namespace datasets {

// The "Nil" rule of the surpluses: the value in its format from 0.01 on, "Nil" below.
std::string NilOr(double value, const std::string& format = "0.00;-0.00");
// The herd sits at its minimum size: |sows - minimum| < 0.5 and sows above 0.
bool AtMinimumHerd(double brdSows, double minHerdSize);
// A price bound: "-Unlm" below -10 000 000 (lower) or "Unlm" above 10 000 000 (upper), else its
// currency text with 2 decimals.
std::string LowerBound(double v);
std::string UpperBound(double v);

struct TvxReportFacts {
  std::string userName, modelLine;  // the footer's user and the optimiser's name and version
};
// The facts of this collection: pxsetup's user name and help.db's version row.
TvxReportFacts CurrentTvxReportFacts();

// The report of run simnum; selector as above.
report::Pages TvxReportPages(int64_t simnum, int selector, const TvxReportFacts& facts);

// What the two report screens share: a list with its search box on the left, the viewer on the
// right, Preview (a maximised window at page width, also a double click in the list) and Print of
// the pages pages() gives.
struct TReportScreenParts {
  QLineEdit* search;
  ui::TDBGrid* list;
  QPushButton *preview, *print;
  QWidget* viewer;
};
TReportScreenParts MakeReportScreen(QWidget* owner, QWidget* area, db::DataSource& source,
                                    const std::vector<ui::TGridColumn>& columns, db::Dataset* searched,
                                    std::function<report::Pages()> pages, QPointer<QWidget>& last,
                                    const char* previewName);
// Shows pages in a screen's viewer.
void ShowInViewer(QWidget* viewer, const report::Pages& pages);

class TTvxReportfm : public shell::TqvForm {
public:
  TTvxReportfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  db::DataSource TvRunsQDs;
  ui::TDBGrid* wwDBGrid1;
  QLineEdit* SearchEdt;
  QPushButton *PreviewBtn, *PrintBtn;
  QWidget* Viewer;
  QPointer<QWidget> LastPreview;
  int Selector = 0;
  // Builds the selected run's report and shows it in the viewer.
  void wwDBGrid1RowChanged();
  report::Pages CurrentPages() const;

private:
  report::Pages pages_;
  std::unique_ptr<class TDataFollower> follower_;
};

}  // namespace datasets
