#pragma once
// What the pages of an optimiser data set share: the twelve pages in their order, each opened by its
// item of the main window's optimiser Edit menu; Previous and Next save all tables, open the target
// page, then close this one (a page whose leaving check fails stays open beside its target). The
// tables a page edits are returned to browse mode, a pending edit posted, when it is left or closed.

#include <functional>
#include <string>
#include <vector>

#include <QPushButton>

#include "frontend/datasets/qvformtvx.h"

namespace shell {
class TpxwMainForm;
}

namespace datasets {

// The screen class names of the pages in chain order, from the data-set list to the formulate page.
const std::vector<std::string>& TvxPageScreens();
// The main window's item that opens a page ("tvEditDataSetList" ...); empty for another name.
std::string TvxPageItem(const std::string& screen);

class TTvxPage : public TqvFormUTVX {
public:
  TTvxPage(const std::string& screen, database::Tporvexdmfmbase* dm, shell::TpxwMainForm* main,
           QWidget* parent = nullptr);

  // The tables the page edits, posted when it is left.
  std::vector<db::Dataset*> EditedTables;
  // Previous and Next; false when the page has no such step.
  bool GoPrevious();
  bool GoNext();
  // The page's own check when it closes; false keeps it open (its message shown).
  std::function<bool()> CloseCheck;
  // The page's Previous and Next buttons, made in area and connected to the chain.
  void MakeChainButtons(QWidget* area, QPushButton*& previous, QPushButton*& next);
  // What the page does when it is deactivated, after its tables were posted.
  std::function<void()> OnLeave;

protected:
  void changeEvent(QEvent* event) override;
  bool CloseQuery() override;

private:
  bool Go(int step);
  std::string screen_;
  shell::TpxwMainForm* main_;
};

}  // namespace datasets
