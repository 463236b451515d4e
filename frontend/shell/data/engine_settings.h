#pragma once
// The start-up's check of the one engine setting the front end needs: SharedMemSize at least 8192
// (the settings themselves, and their reading and writing, are platform/db's engine_settings.h).

namespace shell {

// SharedMemSize below 8192: the user is warned once and it is set to 8192. A missing, empty or
// unreadable value, or a store that cannot be written, is passed over in silence.
void CheckEngineSettings();

}  // namespace shell
