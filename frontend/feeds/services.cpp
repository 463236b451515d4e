#include "frontend/feeds/services.h"

#include "database/feeds/memlists.h"
#include "frontend/feeds/engine/clientcopy.h"
#include "frontend/feeds/exchange_screens.h"
#include "frontend/feeds/specgen/rnspecs.h"
#include "frontend/shell/data/runprotocol.h"

namespace feeds {

void RegisterFeedServices(shell::TAppContext& app) {
  shell::FeedServices(app).CopyFeedClient = [](const std::string& source, const std::string& target) {
    TMemoryLists lists;
    CreateMemoryLists(lists);
    CopyFeedClient(source, target, lists);
  };
  shell::FeedServices(app).ForceFeedDataReload = ForceFeedDataReload;
  RegisterExchangeScreens(app);
}

}  // namespace feeds
