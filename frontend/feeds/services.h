#pragma once
// What the feed screens give the rest of the front end: the client copy of the data-set editors'
// client manager, through the shell's feed services.

namespace shell {
class TAppContext;
}

namespace feeds {

// Sets the feed services this library provides.
void RegisterFeedServices(shell::TAppContext& app);

}  // namespace feeds
