#include "frontend/results/graphselsim.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "database/report_tables.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace results {

namespace {

ui::TGridColumn Column(const char* field, const char* title, int width, bool readOnly) {
  ui::TGridColumn c;
  c.field = field;
  c.title = title;
  c.width = width;
  c.readOnly = readOnly;
  return c;
}

}  // namespace

TSelSimForGraphfm::TSelSimForGraphfm(Kind kind, shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& graph, QWidget* parent)
    : TGraphScreen(&dm, parent),
      kind_(kind),
      list_(kind == Kind::Simulations ? graph.CompareTbl : graph.TvxCompareTbl),
      source_(kind == Kind::Simulations ? graph.CompareDS : graph.TvxCompareDS) {
  const bool sims = kind == Kind::Simulations;
  setObjectName(sims ? "SelSimForGraphfm" : "TvxSelSimForGraphfm");
  setWindowTitle("Select Simulations");
  auto* layout = new QVBoxLayout(ClientArea());
  DBNavigator1 = new ui::TDBNavigator(ClientArea());
  DBNavigator1->setObjectName("DBNavigator1");
  DBNavigator1->SetDataSource(&source_);
  // Cancel stays: an entry added by mistake is taken back with it, and the screen may close.
  for (auto b : {ui::TDBNavigator::nbFirst, ui::TDBNavigator::nbPriorSet, ui::TDBNavigator::nbNextSet,
                 ui::TDBNavigator::nbLast, ui::TDBNavigator::nbPost, ui::TDBNavigator::nbRefresh,
                 ui::TDBNavigator::nbBookmark, ui::TDBNavigator::nbGotoBookmark})
    DBNavigator1->ButtonOf(b)->hide();
  layout->addWidget(DBNavigator1);
  CompareGrid = new ui::TDBGrid(ClientArea());
  CompareGrid->setObjectName("CompareGrid");
  CompareGrid->SetDataSource(&source_);
  CompareGrid->AddColumn(Column(sims ? "ComNumCalc2" : "ComNumCalc", "~", 1, true));
  ui::TGridColumn run = Column(sims ? "Dataset" : "DataSet", "Data Set", 20, false);
  run.editor = ui::TColumnEditor::Lookup;
  // The runs offered are read when the list drops down, so that a run made since the screen opened
  // is there; each line stores its run's number, so runs of one data set stay apart.
  run.lookupRows = &RunsQry;
  run.lookupKey = "SimNum";
  run.lookupShown = sims ? std::vector<std::string>{"Dataset", "LastRunStamp"}
                         : std::vector<std::string>{"code", "DateLast"};
  run.onDropDown = [this] { ReadRuns(); };
  CompareGrid->AddColumn(run);
  CompareGrid->AddColumn(Column(sims ? "LastRunStamp" : "DateLast", sims ? "Run Time" : "Last Run", 20, true));
  CompareGrid->SetReadOnly(false);
  layout->addWidget(CompareGrid, 1);
  ClientDBT->hide();
  DataSetDBT->hide();
  SemiColonLbl->hide();

  database::PlaceQuery(RunsQry, "RunsQry", "pxwdata",
                       sims ? std::initializer_list<const char*>{"Select SimNum, Dataset, LastRunStamp",
                                                                 "from Simulations", "order by LastRunStamp desc"}
                            : std::initializer_list<const char*>{"Select simnum, code, DateLast from Tvruns", "",
                                                                 "order by DateLast desc"});
  RunsQry.AfterOpen = [sims](db::Dataset& d) {
    if (!sims) return;
    d.FieldByName("Dataset").DisplayLabel = "Data Set";
    d.FieldByName("LastRunStamp").DisplayLabel = "Last Run";
  };
  database::PlaceQuery(
      integrity_, "CheckIntegrityQry", "pxwdata",
      sims ? std::initializer_list<const char*>{"select Count(compareNum) as LinksToNowhere from compare ",
                                                "where (simnum not in", "(Select simnum from simulations))",
                                                "or (SimNum is null)"}
           : std::initializer_list<const char*>{"select Count(compareNum) as LinksToNowhere from TVXcompare ",
                                                "where (simnum not in", "(Select simnum from tvruns))",
                                                "or (SimNum is null)"});
  FormCreate();
  FormActivate();
}

void TSelSimForGraphfm::ReadRuns() {
  RunsQry.Close();
  RunsQry.Open();
  // The runs are written by the model programs, whose processes the list's own look-up does not see.
  if (db::Dataset* runs = list_.FieldByName(kind_ == Kind::Simulations ? "Dataset" : "DataSet").LookupDataSet;
      runs && runs->Active())
    runs->Refresh();
}

void TSelSimForGraphfm::FormActivate() {
  database::OpenIfClosed(list_);
  ReadRuns();
  list_.Refresh();
  CompareGrid->Reload();
}

bool TSelSimForGraphfm::CheckComparisonLinks() {
  integrity_.Close();
  integrity_.Open();
  if (integrity_.FieldByName("LinksToNowhere").AsInteger() > 0) {
    dialogs::MessageDlg("Please assign all empty fields !", dialogs::mtWarning, dialogs::mbOK);
    return false;
  }
  return true;
}

bool TSelSimForGraphfm::FormDeactivate() {
  if (checking_) return true;
  checking_ = true;
  try {
    if (list_.State() == db::dsEdit || list_.State() == db::dsInsert) list_.Post();
  } catch (const rtl::EAbort&) {
    // An entry without run is not stored: it stays in hand until a run is chosen or it is cancelled.
  } catch (const rtl::EDatabaseError&) {
    // A required field left empty: the warning below says so.
  }
  bool ok = true;
  if (list_.State() == db::dsEdit || list_.State() == db::dsInsert) {
    dialogs::MessageDlg("Please assign all empty fields !", dialogs::mtWarning, dialogs::mbOK);
    ok = false;
  } else {
    ok = CheckComparisonLinks();
  }
  checking_ = false;
  if (!ok)
    QTimer::singleShot(0, this, [this] {
      if (auto* w = window()) w->activateWindow();
      raise();
    });
  return ok;
}

}  // namespace results
