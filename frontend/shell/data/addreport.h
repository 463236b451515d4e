#pragma once
// Putting a new run on its comparison list, so the graphs and comparison reports show it at once:
// growth-model simulations on Compare.DB, optimiser runs on tvxcompare.DB (both of the graph
// comparison data module). A run already listed changes nothing. With both automatic graph options
// on, the oldest entry leaves the list first.

#include <cstdint>

namespace shell {

class TPorvexGraphDM;

// An engine error while dropping the oldest entry or adding the new one shows "Can not add new
// simulation to the list of simulations for comparison !" / "Operation aborted !" and cancels the
// row; any other error reaches the caller.
void AddToCompareList(TPorvexGraphDM& graph, int64_t simnum);
void AddToTvxCompareList(TPorvexGraphDM& graph, int64_t runnum);

}  // namespace shell
