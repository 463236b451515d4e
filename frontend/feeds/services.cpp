#include "frontend/feeds/services.h"

#include "frontend/feeds/database/memlists.h"
#include "frontend/feeds/engine/clientcopy.h"
#include "frontend/feeds/exchange_screens.h"
#include "frontend/shell/data/runprotocol.h"

namespace feeds {

void RegisterFeedServices() {
  shell::FeedServices().CopyFeedClient = [](const std::string& source, const std::string& target) {
    TMemoryLists lists;
    CreateMemoryLists(lists);
    CopyFeedClient(source, target, lists);
  };
  RegisterExchangeScreens();
}

}  // namespace feeds
