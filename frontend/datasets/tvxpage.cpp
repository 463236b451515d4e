/*
 * Moves the user along a fixed chain of pages and posts a page's edits when it loses focus or
 * closes. One table holds the order and the menu captions; a step finds its own place in it, saves
 * everything, triggers the neighbour's menu item and closes the page it came from. Pages are known
 * to each other only by screen name.
 */
#include "frontend/datasets/tvxpage.h"

#include <QAction>
#include <QEvent>

#include "frontend/datasets/screens.h"
#include "frontend/shell/data/saveall.h"
#include "frontend/shell/mainform.h"

namespace datasets {

namespace {

struct PageOfChain {
  const char* screen;
  const char* caption;  // of the main window's item
};

// The order here is the order of Previous and Next. The captions also yield the menu item names,
// so rewording one changes the name that Go looks up.
const PageOfChain kChain[] = {
    {"TTVXDataSetfm", "&Data Set List"},
    {"TBrHerdMngfm", "&Breeder Herd Management and Performance"},
    {"TBrHerdPglCostfm", "B&reeder and Piglet Feeding and Feed Costs"},
    {"TGHHousPerfFm", "&Grower Herd Housing and Performance"},
    {"TGrFeedAndCostfm", "Gr&ower Feeding and Feed Costs"},
    {"TPigPrSalConfm", "&Pig Prices and Sales Constraints"},
    {"TTvxWasteFm", "Breeder && Piglet  W&aste"},
    {"TTarvixWasteFm", "Grower &Waste"},
    {"TCostDeprfm", "&Capital Costs and Depreciation"},
    {"TOvHeadCostfm", "O&ther Variable and Overhead Costs"},
    {"TConFixedfm", "Co&nstraints on Fixed Resources"},
    {"TTarVixFormulatefm", "&Formulate TARVIX Strategy"},
};

int IndexOf(const std::string& screen) {
  for (int i = 0; i < int(std::size(kChain)); ++i)
    if (screen == kChain[i].screen) return i;
  return -1;
}

}  // namespace

const std::vector<std::string>& TvxPageScreens() {
  static const std::vector<std::string> screens = [] {
    std::vector<std::string> s;
    for (const auto& p : kChain) s.push_back(p.screen);
    return s;
  }();
  return screens;
}

std::string TvxPageItem(const std::string& screen) {
  const int i = IndexOf(screen);
  if (i < 0) return "";
  std::string name = "tvEdit";
  // Drops ampersands and spaces, so "Grower &Waste" gives tvEditGrowerWaste. The unsigned type
  // matters because isalnum is undefined for negative values.
  for (unsigned char c : std::string(kChain[i].caption))
    if (std::isalnum(c)) name += char(c);
  return name;
}

TTvxPage::TTvxPage(const std::string& screen, database::Tporvexdmfmbase* dm, shell::TpxwMainForm* main, QWidget* parent)
    : TqvFormUTVX(dm, parent), screen_(screen), main_(main) {}

bool TTvxPage::Go(int step) {
  const int i = IndexOf(screen_);
  const int target = i + step;
  // The formulate page has Previous only; the list has Next only.
  if (i < 0 || target < 0 || target >= int(std::size(kChain))) return false;
  // Saving comes before the target opens, so that it finds the edits stored. The result of close()
  // is not consulted: true means that the step exists, not that this page has gone.
  shell::SaveAllTables();
  if (main_)
    if (QAction* item = main_->Item(TvxPageItem(kChain[target].screen))) item->trigger();
  close();
  return true;
}

void TTvxPage::MakeChainButtons(QWidget* area, QPushButton*& previous, QPushButton*& next) {
  previous = Button(area, "PreviousBtn", "&Previous");
  next = Button(area, "NextBtn", "&Next");
  connect(previous, &QPushButton::clicked, this, [this] { GoPrevious(); });
  connect(next, &QPushButton::clicked, this, [this] { GoNext(); });
}

bool TTvxPage::GoPrevious() { return Go(-1); }
bool TTvxPage::GoNext() { return Go(1); }

void TTvxPage::changeEvent(QEvent* event) {
  // Qt sends this event on gaining activation as well as on losing it; only the loss counts as
  // leaving.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    PostTables(EditedTables);
    if (OnLeave) OnLeave();
  }
  TqvFormUTVX::changeEvent(event);
}

bool TTvxPage::CloseQuery() {
  // CloseCheck runs only after a successful post, so it judges stored values; a page without one
  // closes once its tables are posted.
  if (!PostTables(EditedTables)) return false;
  return !CloseCheck || CloseCheck();
}

}  // namespace datasets
