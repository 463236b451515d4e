#pragma once
// Checkpoints of a folder's write-ahead log taken on a thread of their own. A program that commits
// often (a model run commits every simulated day) otherwise waits, at every thousandth page of its
// log, for the two syncs of a checkpoint. What readers see and what survives a crash are the same
// either way: a checkpoint only copies committed pages into the database file.

namespace db {

// From now on, connections this process opens to data folders hand their checkpoints to a thread of
// each connection's own. Connections already open keep theirs in the committing thread.
void CheckpointInBackground(bool on);
bool CheckpointsInBackground();

}  // namespace db
