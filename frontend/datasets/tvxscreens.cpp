// The optimiser data set's pages, its results and input reports and the feasibility screen in the main window's registry.

#include "frontend/datasets/screens.h"
#include "frontend/datasets/tvxcosts.h"
#include "frontend/datasets/tvxdataset.h"
#include "frontend/datasets/tvxfeas.h"
#include "frontend/datasets/tvxformulate.h"
#include "frontend/datasets/tvxherd.h"
#include "frontend/datasets/tvxinprep.h"
#include "frontend/datasets/tvxprices.h"
#include "frontend/datasets/tvxreport.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"

namespace datasets {

namespace {

// Registers a maker for Page under its class name. The maker captures nothing and reads the data
// module from the main window when it is called, so registering works before that module exists.
template <class Page>
void RegisterPage(const char* className) {
  shell::RegisterScreen(className, [](shell::TpxwMainForm& main) -> QWidget* {
    // Without the optimiser data module the maker gives null, so whoever asks for the screen must
    // expect no widget. Page needs a constructor taking the module and the main window, in that
    // order.
    return main.App().PORVEXDMFM ? new Page(*main.App().PORVEXDMFM, main) : nullptr;
  });
}

}  // namespace

void RegisterTarvixScreens(shell::TAppContext& app) {
  RegisterPage<TTVXDataSetfm>("TTVXDataSetfm");
  RegisterPage<TBrHerdMngfm>("TBrHerdMngfm");
  RegisterPage<TBrHerdPglCostfm>("TBrHerdPglCostfm");
  RegisterPage<TGHHousPerfFm>("TGHHousPerfFm");
  RegisterPage<TGrFeedAndCostfm>("TGrFeedAndCostfm");
  RegisterPage<TPigPrSalConfm>("TPigPrSalConfm");
  RegisterPage<TTvxWasteFm>("TTvxWasteFm");
  RegisterPage<TTarvixWasteFm>("TTarvixWasteFm");
  RegisterPage<TCostDeprfm>("TCostDeprfm");
  RegisterPage<TOvHeadCostfm>("TOvHeadCostfm");
  RegisterPage<TConFixedfm>("TConFixedfm");
  RegisterPage<TTarVixFormulatefm>("TTarVixFormulatefm");
  RegisterPage<TTvxReportfm>("TTvxReportfm");
  RegisterPage<TFeasFm>("TFeasFm");
  RegisterPage<TTvxInputReportfm>("TTvxInputReportfm");
  // The report commands choose the sections before the report is built.
  shell::MainServices(app).SetTarvixReport = [](QWidget* screen, int report) {
    // The cast gives null for a null screen or one of another class, and the command then does
    // nothing.
    if (auto* r = dynamic_cast<TTvxReportfm*>(screen)) {
      // The selector goes first because the call after it rebuilds the pages; in the other order
      // the viewer would show the sections chosen before.
      r->Selector = report;
      r->wwDBGrid1RowChanged();
    }
  };
}

}  // namespace datasets
