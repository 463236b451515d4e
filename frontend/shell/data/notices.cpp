#include "frontend/shell/data/notices.h"

namespace shell {

TMainWindowNotices& MainWindowNotices() {
  static TMainWindowNotices notices;
  return notices;
}

}  // namespace shell
