#pragma once
// What the optimal-diet screen runs on: the diets a regime may be given (by the feed package in use),
// the combinations of the marked diets, a run's profit for a buyer, and the batch that runs many
// combinations side by side.
//
// The batch: each combination runs as one model program on a working copy of the user's data set
// (made for the batch, its regimes set to the combination, removed after its run), so that a run
// reads only its own combination whenever it reads its data set. Each run is given a position file
// of its own naming its copy (removed when it ends), so runs start together without waiting on each
// other. The copies are made a few rows ahead, together, and removed together at the end. Results
// are taken in combination order: a row is scored, and old runs pruned, only once every row before it
// is; runs of later rows are left out of pruning until then, and each run is pruned as made at its
// row's start. What the prunes delete is deleted in one go once the runs have ended (FinishPruning),
// so that ended runs are followed at once. A run kept is stored as the run of the user's data set it
// stands for (its number, code and start written into its simulations row).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/results/prune.h"

namespace shell {
struct TRunModules;
class TPORVEXDMFM;
}  // namespace shell

namespace results {

// A diet a regime can be given: its code and, with the program's own diets, its number.
struct TDietChoice {
  std::string code;
  int64_t pxDietNum = 0;
  bool operator==(const TDietChoice&) const = default;
};
using TCombination = std::vector<TDietChoice>;  // one diet per regime, in regime order

// The diets the model feeds by the feed package: the program's own diets (PXDIETS.DB, by number),
// NC's formula or product names, or the formulation program's pick list (DietSpec.DB), in table
// order.
std::vector<TDietChoice> GetDietSpecCodes(shell::TPORVEXDMFM& dm);

// The combinations of the candidates of each regime, the first regime changing fastest, at most
// limit of them; more tells whether there were more than the limit.
std::vector<TCombination> DietCombinations(const std::vector<std::vector<TDietChoice>>& candidates, int limit,
                                           bool& more);

// The largest profit of the kind (0 per pig, 1 per square metre and day, 2 per pig and day) over the
// run's rows of g2buyer<buyer>; -1000000 when there are none or the buyer is not 1 to 3.
double MaxBuyerProfit(int64_t run, int buyer, int kind);

// The user's regimes (table order) set to the combination: DietCode, and PXDietNum with the
// program's own diets; each posted. A regime whose diet cannot be posted ends it: false, failed names
// the regime and why.
bool SetRegimeDiets(shell::TPORVEXDMFM& dm, const TCombination& combination, std::string& failed);

struct TBatchRow {
  bool produced = false;
  int64_t run = 0;
  double profit = 0;
};

struct TBatchProgress {
  int next = 0;  // the rows started so far
  int total = 0;
  int inFlight = 0;  // runs going on now
};

// The parallel batch over the user's current data set.
class TDietBatch {
public:
  TDietBatch(const shell::TRunModules& modules, int runsAtOnce);
  // Runs the combinations; onScored is told each row in order with its result, and the batch stops
  // at the first row that produced no run (told once, as that row). cancelled is asked while it
  // waits; a cancel stops the starts, ends the runs going on by their process, removes what they
  // and every unscored run wrote and keeps the rows scored. buyer and kind score each run. The
  // user's data set is not changed. False when the batch could not be set up (told). When every row
  // ran, what the rows' prunes delete is left for FinishPruning, to be done before anything else
  // prunes or reads the runs (while the next run goes on); otherwise it is done before Run ends.
  bool Run(const std::vector<TCombination>& combinations, int buyer, int kind,
           const std::function<void(int row, const TBatchRow&)>& onScored,
           const std::function<void(const TBatchProgress&)>& onProgress, const std::function<bool()>& cancelled);
  bool WasCancelled() const { return cancelled_; }
  void FinishPruning() { pruning_.Apply(); }

  // Polling interval while runs go on, and the pause before the window's events are handled again.
  int pollMs = 5;
  std::function<void()> ProcessEvents;

private:
  const shell::TRunModules& modules_;
  int runsAtOnce_;
  bool cancelled_ = false;
  TPutOffPruning pruning_;
};

// The working copies of a data set: made with all the data set's rows, then removed with them.
int64_t MakeWorkingCopy(int64_t dsnum, const std::string& code);
void RemoveWorkingCopy(int64_t dsnum);
void RemoveWorkingCopies(const std::vector<int64_t>& dsnums);  // in one transaction

}  // namespace results
