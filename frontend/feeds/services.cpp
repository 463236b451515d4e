#include "frontend/feeds/services.h"

#include "frontend/feeds/database/memlists.h"
#include "frontend/feeds/engine/clientcopy.h"
#include "frontend/shell/data/runprotocol.h"

namespace feeds {

void RegisterFeedServices() {
  shell::FeedServices().CopyFeedClient = [](const std::string& source, const std::string& target) {
    TMemoryLists lists;
    CreateMemoryLists(lists);
    CopyFeedClient(source, target, lists);
  };
}

}  // namespace feeds
