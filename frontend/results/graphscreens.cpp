/*
 * Ties four graph screens to the names under which the shell asks for them; each entry holds a
 * small factory that builds its widget over the two data modules, checked anew at each request.
 */
#include "frontend/results/graphscreens.h"

#include "frontend/results/grapheditor.h"
#include "frontend/results/graphselsim.h"
#include "frontend/results/graphtvx.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/mainform.h"
#include "frontend/shell/screens.h"

namespace results {

namespace {

// A screen made over the program's main and graph data modules, none when either is missing.
template <class Make>
void Register(const char* name, Make make) {
  // The factory is copied into the stored lambda, as Register has returned by the time a screen is
  // asked for.
  shell::RegisterScreen(name, [make](shell::TpxwMainForm& main) -> QWidget* {
    if (!main.App().PORVEXDMFM || !main.App().PorvexGraphDM) return nullptr;
    // Both modules are passed on as references, so the null test above must come first.
    return make(*main.App().PORVEXDMFM, *main.App().PorvexGraphDM);
  });
}

}  // namespace

void RegisterGraphScreens() {
  Register("TSelSimForGraphfm", [](shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& g) -> QWidget* {
    return new TSelSimForGraphfm(TSelSimForGraphfm::Kind::Simulations, dm, g);
  });
  Register("TTvxSelSimForGraphfm", [](shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& g) -> QWidget* {
    return new TTvxSelSimForGraphfm(dm, g);
  });
  Register("TTvxEditGraphfm",
           [](shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& g) -> QWidget* { return new TTvxEditGraphfm(dm, g); });
  Register("TEditGraphfm",
           [](shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& g) -> QWidget* { return new TEditGraphfm(dm, g); });
}

}  // namespace results
