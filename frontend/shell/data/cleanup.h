#pragma once
// The table cleanup: stored simulations whose data set no longer exists, and comparison-list entries
// whose simulation no longer exists, found and, when the user agrees, deleted. A simulation deleted
// here takes its rows in the report tables with it, which pruning could no longer find.

namespace shell {

struct CleanupCounts {
  int orphanSimulations = 0, orphanComparisons = 0;
  int deletedSimulations = 0, deletedComparisons = 0;
};

// Asks before each deletion and ends with "Investigation Finished".
CleanupCounts InvestigatePorvexRecords();

}  // namespace shell
