#pragma once
// The first page of an optimiser data set (TTVXDataSetfm, "TARVIX Data Set Management"): the current
// client's optimiser data sets and, under them, the grower groups of the selected one with their
// shares of the herd, which must add up to 100 % before the page closes, a copy is made or another
// data set is chosen. The transfer dialogs (copy, import, export, attach, update) are screens of
// their own, enabled once registered.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frontend/datasets/screens.h"
#include "frontend/datasets/tvxpage.h"
#include "platform/report/pages.h"
#include "platform/ui/dbgrid.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// The running total of the shares while a share is typed: the other groups' sum and the current
// cell's value; and the check that the rounded total (halves to even) is 100. False, with the
// message shown, when it is not. Without grower groups nothing is checked.
std::string GrowerShareTyping(db::Dataset& growers, int64_t tvnum);
bool GrowerShareTotalIs100(db::Dataset& growers, int64_t tvnum, std::string& total);

// The printed list of the client's optimiser data sets.
report::Pages TvxDataSetListPages(db::Dataset& piggeries, const std::string& clientCode, const std::string& userName);

class TTVXDataSetfm : public TTvxPage {
public:
  TTVXDataSetfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent = nullptr);

  ui::TDBGrid *wwDBGrid1, *wwDBGrid2;
  QLineEdit *SearchEdt, *edtTotalPC;
  QPushButton *CopyBtn, *DeleteBtn, *ImportBtn, *ExportBtn, *AttachBtn, *DelGrBtn, *PrintSummaryBtn, *UpdateBtn,
      *PrintBtn, *NextBitBtn;
  QPointer<QWidget> LastPreview;

  // typing: the check comes from the grower grid with the share column selected.
  bool GrowerShareCheck(bool typing);
  // The stored total of the current data set's shares, without a check.
  void ShowShareTotal();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool SharesColumnSelected() const;
  void RunDialog(const char* screen, bool refresh);
  shell::TPORVEXDMFM& dm_;
  shell::TpxwMainForm& main_;
  std::unique_ptr<TDataFollower> shareFollower_;  // the running total as shares are written
};

}  // namespace datasets
