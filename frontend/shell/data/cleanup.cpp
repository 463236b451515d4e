#include "frontend/shell/data/cleanup.h"

#include <vector>

#include "frontend/shell/data/tables.h"
#include "frontend/shell/data/utils.h"
#include "platform/db/names.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"

namespace shell {

namespace {

// Report tables named by the output definitions that exist and hold runs by simnum.
std::vector<std::string> ReportTables() {
  std::vector<std::string> names;
  auto outputs = CreateAliasTable("pxwreportsetup", "outputtable", true);
  if (!outputs->Active()) return names;
  for (outputs->First(); !outputs->Eof(); outputs->Next()) {
    const std::string name = outputs->FieldByName("OutputTableName").AsString();
    if (name.empty() || !db::TableExists("pxwreports", name)) continue;
    for (const auto& f : db::ReadFieldDefs("pxwreports", name))
      if (db::SameText(f.name, "simnum")) names.push_back(name);
  }
  CloseAndFreeTable(outputs);
  return names;
}

void DeleteReportRows(const std::vector<std::string>& tables, int64_t simnum) {
  for (const auto& table : tables) {
    db::Query q("pxwreports");
    std::string quoted;
    for (char c : table + ".db") quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    q.SQL.Add("DELETE FROM \"" + quoted + "\" WHERE simnum = :simnum");
    q.ParamByName("simnum").SetAsInteger(simnum);
    q.ExecSQL();
  }
}

template <class Orphan>
int Count(db::Table& table, Orphan orphan) {
  int n = 0;
  for (table.First(); !table.Eof(); table.Next())
    if (orphan()) ++n;
  return n;
}

}  // namespace

CleanupCounts InvestigatePorvexRecords() {
  CleanupCounts counts;
  auto simulations = CreateDataTable("simulations", "bysimnum", true);
  auto compare = CreateDataTable("compare", "", true);
  auto dataSets = CreateDataTable("dataset", "dsnumNdx", true);

  auto orphanRun = [&] { return !FindIntegerKey(*dataSets, simulations->FieldByName("DSNum").AsInteger()); };
  counts.orphanSimulations = Count(*simulations, orphanRun);
  if (counts.orphanSimulations > 0 &&
      AnsweredYes(std::to_string(counts.orphanSimulations) +
                  " records in the GSimulation table refer to non-existant datasets. Do you wish to delete these "
                  "Simulations? (Yes is recommended)")) {
    const auto reports = ReportTables();
    simulations->First();
    while (!simulations->Eof()) {
      if (!orphanRun()) {
        simulations->Next();
        continue;
      }
      const int64_t simnum = simulations->FieldByName("Simnum").AsInteger();
      db::BatchScope batch("pxwdata");
      DeleteReportRows(reports, simnum);
      simulations->Delete();
      batch.Commit();
      ++counts.deletedSimulations;
    }
  }

  auto orphanEntry = [&] { return !FindIntegerKey(*simulations, compare->FieldByName("SimNum").AsInteger()); };
  counts.orphanComparisons = Count(*compare, orphanEntry);
  if (counts.orphanComparisons > 0 &&
      AnsweredYes(std::to_string(counts.orphanComparisons) +
                  " records in the Graph Comparison table refer to non-existant simulations. Do you wish to delete "
                  "these items? (Yes is recommended)")) {
    compare->First();
    while (!compare->Eof()) {
      if (orphanEntry()) {
        compare->Delete();
        ++counts.deletedComparisons;
      } else {
        compare->Next();
      }
    }
  }
  CloseAndFreeTable(dataSets);
  CloseAndFreeTable(compare);
  CloseAndFreeTable(simulations);
  dialogs::ShowMessage("Investigation Finished");
  return counts;
}

}  // namespace shell
