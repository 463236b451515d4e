#include "frontend/shell/data/engine_settings.h"

#include "platform/db/engine_settings.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace shell {

void CheckEngineSettings() {
  try {
    const int size = rtl::StrToInt(db::ReadBDESystemSetting("SharedMemSize"));
    if (size >= 8192) return;
    dialogs::ShowMessage(
        "WARNING.  The database engine settings are not at the recommended settings for PORVEX.  These have been "
        "corrected. It is recommended that you close and restart PORVEX");
    db::WriteBDESystemSetting("SharedMemSize", "8192");
  } catch (const rtl::Exception&) {
    // The check never stops the start.
  }
}

}  // namespace shell
