#pragma once
// The input report of the client's optimiser data sets (TTvxInputReportfm, "Input Reports"): the
// data sets listed on the left, the selected one's inputs rendered on the right, previewed or
// printed. The values print in the user's units with the ranges table's formats.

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

// The inputs of the data set tvnum.
report::Pages TvxInputReportPages(shell::TPORVEXDMFM& dm, int64_t tvnum);
// The present sale weight of a group: the dressed weight at position presalwt (from 1) of its rows,
// 0 when it has fewer than 2 rows or fewer than the position.
double PresentSaleWeight(const std::vector<double>& actsdw, int presalwt);

class TTvxInputReportfm : public shell::TqvForm {
public:
  TTvxInputReportfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);
  ui::TDBGrid* wwDBGrid1;
  QLineEdit* SearchEdt;
  QPushButton *PreviewBtn, *PrintBtn;
  QWidget* Viewer;
  QPointer<QWidget> LastPreview;
  void DataSetChanged();
  report::Pages CurrentPages() const { return pages_; }

private:
  shell::TPORVEXDMFM& dm_;
  report::Pages pages_;
  std::unique_ptr<class TDataFollower> follower_;
};

}  // namespace datasets
