#include "frontend/shell/data/addreport.h"

#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/graphdm.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace shell {

namespace {

bool Listed(db::Table& list, int64_t simnum) {
  if (!list.Active()) list.Open();
  return list.Locate("SimNum", {db::Variant(simnum)});
}

// Drops the list's oldest entry (the smallest SimNum) through the list's own cursor, whose delete
// rule takes the entry out of the graphs.
void DropOldest(db::Query& oldest, db::Table& list) {
  oldest.Close();
  oldest.Open();
  const db::Field& min = oldest.FieldByName("OutOfDate");
  if (min.IsNull()) return;
  if (list.Locate("SimNum", {min.Value()})) list.Delete();
}

void Add(database::Tporvexdmfmbase* main, db::Table& appendTo, db::Table& list, db::Query& oldest, int64_t simnum,
         bool newSimFlag) {
  if (Listed(list, simnum)) return;
  try {
    if (facts::IsAutoForwardSeries(main)) DropOldest(oldest, list);
    if (!appendTo.Active()) appendTo.Open();
    appendTo.Append();
    appendTo.FieldByName("SimNum").SetAsInteger(simnum);
    if (newSimFlag) appendTo.FieldByName("NewSimFlag").SetAsBoolean(true);
    appendTo.Post();
  } catch (const rtl::EDatabaseError&) {
    if (appendTo.State() == db::dsInsert || appendTo.State() == db::dsEdit) appendTo.Cancel();
    dialogs::MessageDlg("Can not add new simulation to the list of simulations for comparison !\n\rOperation aborted !",
                        dialogs::mtError, dialogs::mbOK);
  }
}

}  // namespace

void AddToCompareList(TPorvexGraphDM& graph, int64_t simnum) {
  Add(&graph.MainModule(), graph.TmpCompareTbl, graph.CompareTbl, graph.OutOfDateQry, simnum, true);
}

void AddToTvxCompareList(TPorvexGraphDM& graph, int64_t runnum) {
  Add(&graph.MainModule(), graph.TvxCompareTbl, graph.TvxCompareTbl, graph.TvxOutOfDateQry, runnum, false);
}

}  // namespace shell
