#pragma once
// The run's records: its row in simulations.db, created before the run with the data set's identity,
// given the run's inputs after initialisation and the diets used after the daily loop; and the copy
// of that row into the single row of currsimulation.db. Failures are shown in message boxes (not
// subject to the silent switch) and the run goes on, except a row that could not be created.

#include <string>

namespace db {
class Dataset;
}

namespace sidra {

struct TModelVar;

// The tables the records are written through: the shared data module's data sets (on the run's data
// set) and clients (on the current client), and the report data module's simulations.db and
// currsimulation.db.
struct TRunTables {
  db::Dataset* DataSet = nullptr;
  db::Dataset* Client = nullptr;
  db::Dataset* Simulations = nullptr;
  db::Dataset* CurrSimulation = nullptr;
};

// Stamps the data set's LastRunStamp and appends the run's row; on success simnum is the new row's
// Simnum. False when the row could not be made: the run must then write nothing under any number.
bool CreateEntryInSimulationsTable(TModelVar& mv, const TRunTables& t);
// The run's inputs into its row.
void saveinputdatatosimulations(TModelVar& mv, const TRunTables& t);
// The end of the run: the names of the diets used (Diet1..Diet20, in the order of first use) into the
// run's row and the row's LastRunStamp onto its data set, in one commit. False, after its message,
// when that could not be stored.
bool saveoutputdatatosimulations(TModelVar& mv, const TRunTables& t);
// The run's row copied into currsimulation.db, its ClientCode from the run's own client.
void currsimulationbase(TModelVar& mv, const TRunTables& t);
// Makes the statements of the two above ready (nothing read or written), so that they parse nothing
// under the folder's write lock; anything not ready is made where it is run.
void PrepareRunEnd(const TModelVar& mv, const TRunTables& t);

// While it lives, the dataset's details do not follow its row; they follow once, when it ends. Each
// time they follow they read their views again.
class TQuietWhileFilled {
public:
  explicit TQuietWhileFilled(db::Dataset& d);
  ~TQuietWhileFilled();
  TQuietWhileFilled(const TQuietWhileFilled&) = delete;
  TQuietWhileFilled& operator=(const TQuietWhileFilled&) = delete;

private:
  db::Dataset& d_;
};

// The Rationix diet tables of a run whose diets come from the formulation tables: the first call of
// the program loads the client's stock costs, then the tables are opened unless they are open.
void OpenRationixDietTables(const std::string& clientCode);
void CloseRationixDietTables();

}  // namespace sidra
