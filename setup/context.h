#pragma once
// What every screen of the setup program reaches: the program's data modules, created at start in
// this order (the model-variable module, the mini model-variable module, the NC module),
// the command line, and the main window's few services.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "setup/core/minimodvardm.h"
#include "setup/core/modvardm.h"

namespace nc {
class Tncdmfm;
}

namespace setup {

struct TSetupContext {
  TSetupContext(std::vector<std::string> params);
  ~TSetupContext();
  TSetupContext(const TSetupContext&) = delete;
  TSetupContext& operator=(const TSetupContext&) = delete;

  std::vector<std::string> Params;
  std::unique_ptr<TModVarDMFM> ModVarDM;
  // Made again on demand when it could not be opened at start (folders not set yet).
  TMiniModvarDMFM* MiniDM();
  nc::Tncdmfm& NCDM();

  // The first command-line parameter is "porvex" in any case.
  bool LockedMode() const;

  // Set by the main window.
  std::function<void()> UpdateNCMenus;
  TPleaseWaitView* PleaseWait = nullptr;

private:
  std::unique_ptr<TMiniModvarDMFM> mini_;
  std::unique_ptr<nc::Tncdmfm> nc_;
};

}  // namespace setup
