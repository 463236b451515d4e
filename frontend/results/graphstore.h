#pragma once
// What the simulation graphs keep and how a stored graph meets its runs: the report tables a series
// reads (one read-only table per enabled output table of the report folder), a table restricted to one
// run while a series reads its points, the ten comparison slotNums of a graph row, the cleaning of slotNums
// whose comparison entry is gone, and the appending of newly listed runs to every stored graph.
//
// Names come from data (outputtable.db, stored charts): a report table is opened only when its name is
// an identifier that an output-table definition names and the report folder holds; no path is ever
// made of such a name. A run is chosen by its number, compared as a number.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/db/table.h"

namespace results {

inline constexpr int kGraphSlots = 10;
using TGraphSlots = std::array<int64_t, kGraphSlots>;

// The ten slotNums CompareNum1..CompareNum10 of a graph row (null as 0).
TGraphSlots ReadSlots(const db::Dataset& graph);
// Writes the slotNums into the graph row in edit or insert.
void WriteSlots(db::Dataset& graph, const TGraphSlots& slotNums);
// The slotNums with the first one taken out: the later ones move forward, 0 comes into the last.
TGraphSlots DropFirstSlot(const TGraphSlots& slotNums);
// True when the value went into the first slot holding 0; false when every slot is taken.
bool PutInFirstFreeSlot(TGraphSlots& slotNums, int64_t compareNum);

// A name made only of letters, digits and "_", starting with a letter or "_".
bool IsIdentifier(const std::string& name);
// The data-source name of a table name: its first ".db" removed ("g1.db" is "g1").
std::string DataSourceName(const std::string& tableName);

// The report tables of the editor: opened read-only, in outputtable.db order, each named after its
// data source.
class TReportSources {
public:
  // Every enabled output table whose name is an identifier and whose table the report folder holds.
  void Open();
  void Close();
  // The table a data-source or table name stands for ("g1", "g1.db", any case); null when none.
  db::Table* Find(const std::string& name) const;
  const std::vector<std::unique_ptr<db::Table>>& Tables() const { return tables_; }

private:
  std::vector<std::unique_ptr<db::Table>> tables_;
};

// Whether any index of the table, respectively its primary (first) one, begins with the field simnum.
bool HasSimnumIndex(db::Table& table);
bool PrimaryBeginsWithSimnum(db::Table& table);

// The series' points read from the table restricted to run simnum: by a key range when the primary
// index begins with simnum, else by a filter on the number; the table shows all its rows afterwards.
// Nothing is read (false) when simnum is not above 0 or no index begins with simnum.
bool LoadRunPoints(chart::Series& series, db::Table& table, int64_t simnum);

// A newly listed run: its comparison entry and run number.
struct TNewRun {
  int64_t compareNum = 0;
  int64_t simNum = 0;
};

// How a series appended to a stored graph is styled and bound.
struct TAppendLooks {
  bool colourOnScreen = false;
  // Called for each series given to a new run (after its look), e.g. for marks and the hand cursor.
  std::function<void(chart::Chart&, int index)> dressSeries;
};

// Appends each new run to the chart of a graph: while the chart holds 10 or more series its first goes,
// and with it the first slot; the last series is cloned, styled, bound to the run and given the first
// free slot. A chart without series is left as it is (false).
bool AppendRunsToChart(chart::Chart& chart, TGraphSlots& slotNums, const std::vector<TNewRun>& runs,
                       const TReportSources& sources, const TAppendLooks& looks);

// Every row of the graph table given the new runs (AppendRunsToChart), each row posted with its chart
// and slotNums; a chart that cannot be read shows its message and its row is left as it is. step() is
// called once per row. An engine error ends the walk and reaches the caller.
void AppendRunsToGraphs(db::Table& graphs, const std::vector<TNewRun>& runs, const TReportSources& sources,
                        const TAppendLooks& looks, const std::function<void()>& step = {});

// The comparison entries whose NewSimFlag is on, in the order the query gives them.
std::vector<TNewRun> ReadNewRuns(db::Dataset& newSimQry);
// NewSimFlag cleared on each of the runs' entries that the comparison table holds.
void ClearNewSimFlags(db::Table& compare, const std::vector<TNewRun>& runs);

// The compare numbers a comparison table holds.
std::vector<int64_t> CompareNumbers(db::Dataset& compare);

}  // namespace results
