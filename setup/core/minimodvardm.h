#pragma once
// The definition tables' module (database/minimodvardm.h), and the please-wait notice of setup's long
// steps.

#include <string>

#include "database/minimodvardm.h"

namespace setup {

using database::TMiniModvarDMFM;

// The please-wait notice of long steps: shown with a text, hidden when the step ends.
class TPleaseWaitView {
public:
  virtual ~TPleaseWaitView() = default;
  virtual void Display(const std::string& message) = 0;
  virtual void HideNotice() = 0;
};

}  // namespace setup
