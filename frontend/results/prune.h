#pragma once
// Pruning of old runs after a run, by the setup's Maxsimulations (N; 0: none) and DaysOrRecords
// ("D": runs more than N days old, counting today; "R": when more than N + 5 unlocked runs, down to
// N). Locked simulations are never pruned but count towards what remains, and no pruning leaves
// fewer runs than the comparison list holds.
//
// A simulation goes with its rows in every report table of outputtable.db and g2wtp2matrix, and its
// archived inputs report, in one transaction per run: a failure leaves that run whole and listed
// and is reported; the runs pruned before it stay pruned.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/rtl/datetime.h"

namespace results {

// The whole days from a run's date to today, today counted (a run of today is 1 day old); never
// below 0.
int RunAgeInDays(rtl::TDateTime run, rtl::TDateTime today);

// The runs pruned, oldest first. Comparison entries of runs no longer there are dropped without a
// question.
std::vector<int64_t> CleanUpSimulations(rtl::TDateTime today = rtl::Now());
// The same as if the runs of the data sets left out did not exist yet: they are neither counted nor
// pruned, a run of them made while pruning goes on included.
std::vector<int64_t> CleanUpSimulations(rtl::TDateTime today, const std::vector<int64_t>& leftOutDataSets);
// Pruning put off, for a batch whose runs go on writing to the folder: each CleanUp works out what
// CleanUpSimulations would delete then, counting the runs put off before as gone, and puts those
// off too; Apply deletes them all in one transaction (one at a time, each failure told, when that
// fails), with their archives, and drops the comparison entries of runs not there.
class TPutOffPruning {
public:
  std::vector<int64_t> CleanUp(rtl::TDateTime today, const std::vector<int64_t>& leftOutDataSets);
  // The run taken as made at stamp, as its row will say once the batch has written it.
  void StampAs(int64_t simnum, rtl::TDateTime stamp) { stamps_[simnum] = stamp; }
  std::vector<int64_t> Apply();  // the runs deleted
  const std::vector<int64_t>& PutOff() const { return gone_; }

private:
  std::vector<int64_t> gone_;
  std::map<int64_t, rtl::TDateTime> stamps_;
  bool staleDropped_ = false;  // a pruning has dropped the entries of runs not there
};
// One run removed as pruning removes it (its rows, its row, its archive); false when it could not be
// (told).
bool DeleteSimulationRun(int64_t simnum);
// Optimiser runs the same way (tvruns, oldest by DateLast), then the rows of the optimiser's result
// tables that belong to no run left.
std::vector<int64_t> CleanUpTvxRuns(rtl::TDateTime today = rtl::Now());

}  // namespace results
