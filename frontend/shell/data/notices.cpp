#include "frontend/shell/data/notices.h"

#include "frontend/shell/data/appcontext.h"

namespace shell {

TMainWindowNotices& MainWindowNotices(TAppContext& app) { return app.Part<TMainWindowNotices>(); }

}  // namespace shell
