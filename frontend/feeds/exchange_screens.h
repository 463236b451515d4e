#pragma once
// The feed exchange's screens registered with the main window (the diet specification request and
// summary, the PX diets screens, the NC import and export), and the NC services of the shell's feed
// services set over the start's NC module.

namespace shell {
class TAppContext;
}

namespace feeds {

class TSpecGeneration;

void RegisterExchangeScreens(shell::TAppContext& app);
// The program's one generation, made on first use over the start's modules; null without them.
TSpecGeneration* SharedSpecGeneration(shell::TAppContext& app);

}  // namespace feeds
