/*
 * Adds newly listed runs to stored graphs. A graph row holds a chart and ten comparison numbers;
 * AppendRunsToGraphs walks the rows, loads both, lets AppendRunsToChart change them in memory and
 * posts them together. Series and slots belong together by position, so code that drops one from
 * the front must drop the other. Points come from the tables of TReportSources, which has to be
 * opened first, as Find gives null on an empty list. LoadRunPoints narrows such a table to one run
 * and lifts that restriction before it returns or throws.
 */
#include "frontend/results/graphstore.h"

#include <algorithm>

#include "platform/chart/document.h"
#include "platform/chart/feed.h"
#include "platform/chart/looks.h"
#include "platform/db/names.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

std::string SlotField(int k) { return "CompareNum" + std::to_string(k); }

// Only the leading field counts: an index on simnum and a second field passes, one with simnum in
// second place does not.
bool FirstFieldIsSimnum(const std::string& fields) {
  const std::vector<std::string> names = db::SplitNames(fields);
  return !names.empty() && db::SameText(names.front(), "simnum");
}

// The value a data field holds as a whole number, 0 when null.
int64_t Number(const db::Dataset& d, const char* field) {
  const db::Field& f = d.FieldByName(field);
  return f.IsNull() ? 0 : f.AsInteger();
}

}  // namespace

TGraphSlots ReadSlots(const db::Dataset& graph) {
  TGraphSlots slotNums{};
  for (int k = 1; k <= kGraphSlots; ++k) {
    const db::Field& f = graph.FieldByName(SlotField(k));
    slotNums[size_t(k - 1)] = f.IsNull() ? 0 : f.AsInteger();
  }
  return slotNums;
}

void WriteSlots(db::Dataset& graph, const TGraphSlots& slotNums) {
  for (int k = 1; k <= kGraphSlots; ++k) graph.FieldByName(SlotField(k)).SetAsInteger(slotNums[size_t(k - 1)]);
}

// Slots 5, 7, 9 followed by zeros become 7, 9 and zeros; the last slot stays 0 from the
// initialisation of out, which makes room for PutInFirstFreeSlot.
TGraphSlots DropFirstSlot(const TGraphSlots& slotNums) {
  TGraphSlots out{};
  std::copy(slotNums.begin() + 1, slotNums.end(), out.begin());
  return out;
}

bool PutInFirstFreeSlot(TGraphSlots& slotNums, int64_t compareNum) {
  for (int64_t& s : slotNums)
    if (s == 0) {
      s = compareNum;
      return true;
    }
  return false;
}

bool IsIdentifier(const std::string& name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    // A digit is accepted from the second character on, so "g1" passes and "1g" fails; a dot,
    // blank or path separator fails at any place.
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

std::string DataSourceName(const std::string& tableName) {
  // The search runs on a lower-case copy and the cut on the name itself, so "G1.DB" gives "G1"
  // with its case kept.
  const std::string lower = db::Lower(tableName);
  const size_t at = lower.find(".db");
  return at == std::string::npos ? tableName : tableName.substr(0, at) + tableName.substr(at + 3);
}

void TReportSources::Open() {
  Close();
  db::Table defs("pxwreportsetup", "outputtable.db");
  defs.SetIndexFieldNames("OutputTableNum");
  defs.Open();
  for (defs.First(); !defs.Eof(); defs.Next()) {
    if (!defs.FieldByName("Enabled").AsBoolean()) continue;
    const std::string name = DataSourceName(rtl::Trim(defs.FieldByName("OutputTableName").AsString()));
    // The name is tested before a table is made of it. When two definitions lead to the same name,
    // the first in OutputTableNum order is kept.
    if (!IsIdentifier(name) || Find(name)) continue;
    auto table = std::make_unique<db::Table>("pxwreports", name);
    if (!table->Exists()) continue;
    table->Name = name;
    table->ReadOnly = true;
    table->Open();
    tables_.push_back(std::move(table));
  }
}

void TReportSources::Close() { tables_.clear(); }

db::Table* TReportSources::Find(const std::string& name) const {
  // The wanted name is shortened in the same way as the stored ones, so a series may name its
  // source with or without the ending.
  const std::string want = DataSourceName(name);
  for (const auto& t : tables_)
    if (db::SameText(t->Name, want)) return t.get();
  return nullptr;
}

bool HasSimnumIndex(db::Table& table) {
  table.UpdateIndexDefs();
  return std::any_of(table.IndexDefs_.begin(), table.IndexDefs_.end(),
                     [](const db::IndexDef& i) { return FirstFieldIsSimnum(i.fields); });
}

bool PrimaryBeginsWithSimnum(db::Table& table) {
  table.UpdateIndexDefs();
  return !table.IndexDefs_.empty() && FirstFieldIsSimnum(table.IndexDefs_.front().fields);
}

bool LoadRunPoints(chart::Series& series, db::Table& table, int64_t simnum) {
  // A table without an index that begins with simnum is refused even though the filter below would
  // not need one.
  if (simnum <= 0 || !HasSimnumIndex(table)) return false;
  if (!table.Active()) table.Open();
  if (PrimaryBeginsWithSimnum(table)) {
    // Equal lower and upper bounds on the leading key field select the rows of one run, whatever
    // key fields follow it.
    table.SetRange({db::Variant(simnum)}, {db::Variant(simnum)});
    try {
      chart::RefreshSeries(series, table);
    } catch (...) {
      // The tables are shared by all series, so a range left behind by an error would hide rows
      // from the next reader.
      table.CancelRange();
      throw;
    }
    table.CancelRange();
    table.Refresh();
    return true;
  }
  // A typed predicate on the run number: no filter text is made of it.
  db::Field* run = table.FindField("simnum");
  if (!run) return false;
  table.OnFilterRecord = [run, simnum](db::Dataset&, bool& accept) {
    accept = !run->IsNull() && run->AsInteger() == simnum;
  };
  table.SetFiltered(true);
  try {
    chart::RefreshSeries(series, table);
  } catch (...) {
    table.SetFiltered(false);
    // The handler holds the run number of this call and a field pointer, so it is removed together
    // with the filter.
    table.OnFilterRecord = nullptr;
    throw;
  }
  table.SetFiltered(false);
  table.OnFilterRecord = nullptr;
  return true;
}

bool AppendRunsToChart(chart::Chart& chart, TGraphSlots& slotNums, const std::vector<TNewRun>& runs,
                       const TReportSources& sources, const TAppendLooks& looks) {
  if (chart.series.empty()) return false;
  for (const TNewRun& run : runs) {
    // The first series and its slot go together, so the series after it keep their runs.
    while (chart.series.size() >= size_t(kGraphSlots)) {
      chart.series.erase(chart.series.begin());
      slotNums = DropFirstSlot(slotNums);
    }
    // Cloning the last series hands its data source and field names to the new one; the copied
    // points belong to another run and are cleared before the new ones are read.
    const int index = chart.CloneSeries(int(chart.series.size()) - 1);
    chart::Series& s = chart.series[size_t(index)];
    if (looks.colourOnScreen)
      chart::SetColourLineStyle(chart, index);
    else
      chart::SetGreyLineStyle(s, index + 1);
    s.points.clear();
    // When the source or one of its fields is missing, the series stays without points but still
    // takes its slot below, so that series and slots keep in step.
    if (db::Table* t = sources.Find(s.dataSource); t && t->FindField(s.xValues) && t->FindField(s.yValues))
      LoadRunPoints(s, *t, run.simNum);
    if (looks.dressSeries) looks.dressSeries(chart, index);
    PutInFirstFreeSlot(slotNums, run.compareNum);
  }
  return true;
}

void AppendRunsToGraphs(db::Table& graphs, const std::vector<TNewRun>& runs, const TReportSources& sources,
                        const TAppendLooks& looks, const std::function<void()>& step) {
  if (!graphs.Active()) graphs.Open();
  for (graphs.First(); !graphs.Eof(); graphs.Next()) {
    chart::Chart chart;
    try {
      chart = chart::LoadChartFromField(graphs.FieldByName("Chart"));
    } catch (const chart::EChartLoadError& e) {
      dialogs::ShowMessage(e.Message());
      // An empty chart makes AppendRunsToChart return false, so the unreadable row is never put
      // into edit and its stored chart is not overwritten.
      chart = {};
    }
    TGraphSlots slotNums = ReadSlots(graphs);
    if (AppendRunsToChart(chart, slotNums, runs, sources, looks)) {
      // Edit begins only after the chart is complete in memory; an error while points are read
      // therefore leaves no half-changed row open.
      graphs.Edit();
      try {
        chart::SaveChartToField(chart, graphs.FieldByName("Chart"));
        WriteSlots(graphs, slotNums);
        graphs.Post();
      } catch (...) {
        graphs.Cancel();
        throw;
      }
    }
    if (step) step();
  }
}

std::vector<TNewRun> ReadNewRuns(db::Dataset& newSimQry) {
  std::vector<TNewRun> out;
  for (newSimQry.First(); !newSimQry.Eof(); newSimQry.Next())
    out.push_back({Number(newSimQry, "CompareNum"), Number(newSimQry, "SimNum")});
  return out;
}

void ClearNewSimFlags(db::Table& compare, const std::vector<TNewRun>& runs) {
  if (!compare.Active()) compare.Open();
  for (const TNewRun& run : runs) {
    // An entry deleted since the runs were read is passed over, and one whose flag is already off
    // is not posted again.
    if (!compare.Locate("CompareNum", {db::Variant(run.compareNum)})) continue;
    if (!compare.FieldByName("NewSimFlag").AsBoolean()) continue;
    if (compare.State() != db::dsEdit) compare.Edit();
    compare.FieldByName("NewSimFlag").SetAsBoolean(false);
    compare.Post();
  }
}

std::vector<int64_t> CompareNumbers(db::Dataset& compare) {
  std::vector<int64_t> out;
  if (!compare.Active()) compare.Open();
  const int rows = compare.RecordCount();
  // Record numbers count from 1 up to and including RecordCount.
  for (int r = 1; r <= rows; ++r) compare.PeekRecord(r, [&] { out.push_back(Number(compare, "CompareNum")); });
  return out;
}

}  // namespace results
