#pragma once
// The two "Select Simulations" screens: the runs the graphs may draw. TSelSimForGraphfm keeps the
// growth-model list (Compare.DB), TTvxSelSimForGraphfm the optimiser list (tvxcompare.DB); each entry
// is chosen from the runs in a drop-down. While an entry names no run the screen comes back to the
// front when left and stays open when closed, saying "Please assign all empty fields !".

#include "frontend/results/graphviews.h"
#include "platform/db/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"

namespace shell {
class TPORVEXDMFM;
class TPorvexGraphDM;
}  // namespace shell

namespace results {

class TSelSimForGraphfm : public TGraphScreen {
public:
  enum class Kind { Simulations, Optimiser };
  TSelSimForGraphfm(Kind kind, shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& graph, QWidget* parent = nullptr);

  ui::TDBNavigator* DBNavigator1;
  ui::TDBGrid* CompareGrid;

  // The list's table and the drop-down's query (runs newest first).
  db::Table& List() const { return list_; }
  db::Query RunsQry;
  // The runs read again: the drop-down's query and the list's look-up of its runs.
  void ReadRuns();
  // True when every entry names an existing run; otherwise the warning and false.
  bool CheckComparisonLinks();
  void FormActivate() override;
  // False (the screen brought back to the front) when an entry names no run.
  bool FormDeactivate() override;

private:
  Kind kind_;
  db::Table& list_;
  db::DataSource& source_;
  db::Query integrity_;
  bool checking_ = false;
};

// The optimiser twin: the same screen over tvxcompare.DB.
class TTvxSelSimForGraphfm : public TSelSimForGraphfm {
public:
  TTvxSelSimForGraphfm(shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& graph, QWidget* parent = nullptr)
      : TSelSimForGraphfm(Kind::Optimiser, dm, graph, parent) {}
};

}  // namespace results
