#pragma once
// The output machinery of a run: the catalogue and the request lists set up before the simulation
// (SetupOutputFiles), the rows of the lists that fire written each day (OutputReports), and all of it
// released after the run (DonePrepares).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

struct TModelVar;
class TRequestList;

// Raised where the model program must end at once, after its message was shown: the outputs could
// not be set up, or the output definitions hold too many variables the model does not know. The
// program's run control ends the program on it.
class EHaltProgram : public rtl::EAbort {};

// Builds the catalogue, checks it against modvars.db, reads the output definitions into the output
// context's request lists and makes every list's report table ready in the alias ("pxwreports"). On
// any failure shows "aborting run : did not successfully setup output files" and raises EHaltProgram.
void SetupOutputFiles(TModelVar& mv, const std::string& alias);

// Reads the enabled output tables and their columns (outputtable.DB, columns.DB) into request lists.
// Columns that name variables the catalogue does not know are reported and left out; more than 10 that
// cannot be repaired by name raise EHaltProgram.
void defineap(TModelVar& mv);

// One field of element (index1, index2) of the variable at memoryIndex, checked against the name and
// source unit the column gives; added only when the variable is found and the indexes fit.
void AddIndividualRequest(TModelVar& mv, TRequestList& list, int memoryIndex, const std::string& name,
                          const std::string& sourceUnit, int index1, int index2, const std::string& displayLabel,
                          int decimals, double factor);
// One field per element of the variable, in row order, at most arrayLimit of them (every element of a
// two-dimensional array when arrayLimit is below 1).
void AddArrayRequest(TModelVar& mv, TRequestList& list, const std::string& name, const std::string& sourceUnit,
                     const std::string& displayLabel, int decimals, double factor, int arrayLimit);

// Whether an item of a request list takes an element of the bytes [first, first + size) of the record.
bool RequestListsRead(TModelVar& mv, const void* first, std::size_t size);

// Writes today's row of every list whose fire flag is set, in list order, in one batch committed at
// once. A day whose rows cannot be stored (the folder's write lock not had after a long wait, a full
// disk, a failed commit) is rolled back and raises EOutputWriteError naming the tables; the days
// before stay stored.
void OutputReports(TModelVar& mv);

// The day's writes of a run over the program's data modules (its output rows, the weight x P2 sale
// rows, the rule runs and messages of the day) in one batch on the report alias's database, ended by
// Commit; a scope left without Commit (by an exception) undoes the day. The days are committed
// together, kDaysABatch at a time (more than a run has: in effect once a run) and whenever the run's
// days end (TRunDays), in a batch that holds the rows of the days and takes the folder's write lock
// (waiting as long as a day's own batch does) only to write them: runs started together take turns
// only while they write, and what is stored after the run ends is what one commit a day would have
// stored. A batch or commit that fails is an EOutputWriteError naming the first day not stored,
// which ends the run. A bare record writes nowhere and opens none.
inline constexpr int kDaysABatch = 1000;
class TDayOutputs {
public:
  explicit TDayOutputs(TModelVar& mv);
  ~TDayOutputs();
  TDayOutputs(const TDayOutputs&) = delete;
  TDayOutputs& operator=(const TDayOutputs&) = delete;
  void Commit();

private:
  TModelVar& mv_;
  std::unique_ptr<db::BatchScope> batch_;
};

// The scope of a run's days: Commit stores the days not yet committed (an EOutputWriteError when it
// fails); a scope left by an exception stores the days that ended before it (the failing day was
// undone by its own scope), so a run that fails keeps every day it finished.
class TRunDays {
public:
  explicit TRunDays(TModelVar& mv) : mv_(mv) {}
  ~TRunDays();
  TRunDays(const TRunDays&) = delete;
  TRunDays& operator=(const TRunDays&) = delete;
  void Commit();
  // Commit with the run's end written in the same commit (db::BatchScope::CommitWith): `last` runs
  // once the days' rows are in, and is undone with them when they cannot all be stored.
  void CommitWith(const std::function<void()>& last);

private:
  TModelVar& mv_;
};

// Frees the request lists (closing their tables), closes modvars.db and frees the catalogue.
void DonePrepares(TModelVar& mv);

}  // namespace sidra
