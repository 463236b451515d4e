#pragma once
// The program's settings read from pxsetup.DB.

#include "platform/db/table.h"

namespace shell {

// pxsetup's ShowHint: the table is opened and moved to its first row when closed, and refreshed on
// every call, so a change made by another screen counts at once.
bool GetShowHintOption(db::Table& pxsetup);

}  // namespace shell
