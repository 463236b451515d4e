#pragma once
// TPorvexGraphDM: the comparison lists the graphs and comparison reports draw from: the growth-model
// simulations chosen for comparison (Compare.DB), the optimiser runs chosen (tvxcompare.DB) and the
// saved graphs (graph.DB), each drawing up to ten comparison entries. A run is listed once; the main
// window's Graphs Edit commands follow whether a list has rows.

#include "platform/db/query.h"
#include "platform/db/table.h"

namespace database {
class Tporvexdmfmbase;
}

namespace shell {

struct TMainWindowNotices;

class TPorvexGraphDM {
public:
  // The growth-model list looks up its data set and run time in the main data module's simulations.
  explicit TPorvexGraphDM(database::Tporvexdmfmbase& main);
  database::Tporvexdmfmbase& MainModule() const { return main_; }
  // Whom the module tells whether its lists have rows (none: nobody).
  TMainWindowNotices* Notices = nullptr;
  ~TPorvexGraphDM();
  TPorvexGraphDM(const TPorvexGraphDM&) = delete;
  TPorvexGraphDM& operator=(const TPorvexGraphDM&) = delete;

  void DataModuleCreate();  // opens Compare.DB, tvxcompare.DB, tvruns.DB and rgrower.DB
  void DataModuleDestroy();

  // A key violation (a run listed twice): beep, "You've already had this simulation in your list !"
  // and "Action cancelled !" in an error box; the post abandoned.
  static void CompareTblPostError(db::Dataset& dataset, rtl::EDatabaseError& error, db::DataAction& action);
  // Unless both automatic graph options are on or the table's Tag is 1, asks before the delete; then
  // the entry leaves every graph.
  void CompareTblBeforeDelete(db::Dataset& dataset);
  // Opens graph.DB when closed and takes the comparison entry out of every graph.
  void RemoveCompareFromGraphs(int64_t compareNum);
  // On the current graph row: when the entry is one of its ten, the others move up in their order and
  // the rest become 0, and the row is posted; an engine error cancels the edit and is raised again.
  void RemoveCompareNumFromGraph(int64_t compareNum);
  // Tells the main window whether Compare.DB, respectively tvxcompare.DB, has rows.
  void UpdateGraphMenu();
  void UpdateTvxGraphMenu();
  // True when tvxcompare.DB has rows; otherwise the "Nothing to plot !" error and false.
  bool TvxCompareHasRows();
  // Whether a Compare row is marked as a new simulation (the query read again).
  bool HasNewSimulations();

  db::Table CompareTbl;
  db::DataSource CompareDS{&CompareTbl};
  // 1: CompareTbl's deletes ask nothing (a caller that has asked already).
  int CompareTblTag = 0;
  db::Table TmpCompareTbl;  // appends new entries
  db::Table TvxCompareTbl;
  db::DataSource TvxCompareDS{&TvxCompareTbl};
  db::Table Graph1Tbl;
  db::Table TvRunsTbl;
  db::Table RGrowerTbl;
  db::Query CompareQry;
  db::Query TvxCompareQry;
  db::Query NewSimQry;
  db::Query OutOfDateQry;
  db::Query TvxOutOfDateQry;

  // The module's tables in saving order.
  std::vector<db::Table*> SaveTables();

private:
  database::Tporvexdmfmbase& main_;
  bool created_ = false;
};

}  // namespace shell
