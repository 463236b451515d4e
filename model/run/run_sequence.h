#pragma once
// The run sequence of one model run: the run's record, the output tables, the rule-run lists, the
// initialisation of every model unit and the reading of the data set, the daily loop, the saving of
// the results and the freeing of the run's objects.

#include "model/run/run_records.h"

namespace db {
class Dataset;
}

namespace sidra {

struct TModelVar;

// How a run ended, for the program around it.
enum class TRunEnd {
  Completed,     // the sequence ran to its end with no model error
  Faulted,       // the sequence ran to its end, but a fault stopped the run (FatalModelError)
  Aborted,       // the user answered Abort in an error or warning box
  RecordFailed,  // the run's simulations.db row could not be made: nothing was written
  SetupFailed,   // the output tables could not be set up: the program is to end
  WriteFailed,   // a day's rows could not be stored: the run ended there, the days before kept
  Failed,        // an unexpected exception, reported as a messages row and a model error
};

// The tables of a run: the records' tables and the messages table errors.db.
struct TRunEnvironment {
  TRunTables Records;
  db::Dataset* Errors = nullptr;
};

// Trace "RunPorvexModel", then RunAndTrace. Every message of the run goes to errors.db and the run's
// log file meanwhile.
TRunEnd RunPorvexModel(TModelVar& mv, const TRunEnvironment& env);
TRunEnd RunAndTrace(TModelVar& mv, const TRunEnvironment& env);

// Model initialisation; returns the stop flag trmnat (set when a reader found a fatal fault).
bool initmodel(TModelVar& mv);
// Every unit's start-of-run procedure, in the fixed order.
void InitModelUnits(TModelVar& mv);
// The run's client: cltcod from the current client, cltnum from the data set.
void SetRunClient(TModelVar& mv, const TRunTables& t);
// Frees what initialisation and the readers made for the run.
void FreeRunObjects(TModelVar& mv);

// The step in hand (mv.Services->RunStep), named in the report of an unexpected exception.
void SetRunStep(TModelVar& mv, const char* step);
const char* RunStep(const TModelVar& mv);

}  // namespace sidra
