#pragma once
// The results screens in the main window's registry, and the results' services to the run protocol
// and the main window's commands: a new run made current, its inputs report archived, old runs
// pruned, the report selection activated again and given a report name, the about box.

namespace shell {
class TAppContext;
}

namespace results {

void RegisterResultsScreens(shell::TAppContext& app);

}  // namespace results
