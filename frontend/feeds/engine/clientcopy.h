#pragma once
// A client's feed data copied to another client: the client row, the ingredient supply (analyses
// copied, never shared), the latest version of every diet specification and of every saved diet,
// each as a new version of the target's.

#include <string>
#include <vector>

#include "database/feeds/memlists.h"

namespace feeds {

// The latest version of the source's specification as a new version of the target's (the
// specification row made with name and sort code when missing); its DietSpecLink, or 0 when nothing
// was copied (the target client is missing, which is told, or the version could not be read).
double CopyDietSpec(const std::string& sourceClient, const std::string& specCode, const std::string& targetClient,
                    TMemoryLists& lists, const std::string& name, const std::string& sortCode);

// What a client copy did.
struct TClientCopyReport {
  bool Copied = false;  // false: stopped before anything was written (cancelled)
  int SpecsCopied = 0;
  int DietsCopied = 0;
  std::vector<std::string> SpecsNotCopied;
  std::vector<std::string> DietsNotCopied;
};

// The whole copy; an empty target is asked for, an existing one confirmed. A specification or diet
// that cannot be copied is passed over and named in the summary shown at the end.
TClientCopyReport CopyFeedClient(const std::string& sourceClient, std::string targetClient, TMemoryLists& lists);

}  // namespace feeds
