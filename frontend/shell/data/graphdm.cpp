#include "frontend/shell/data/graphdm.h"

#include <algorithm>
#include <string>

#include "database/porvexdmbase.h"
#include "database/report_tables.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/saveall.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace shell {

using database::OpenIfClosed;

namespace {

// An empty run number is no entry: the post ends silently.
void SimNumValidate(db::Field& field) {
  if (field.IsNull()) throw rtl::EAbort();
}

// Only digits (after an optional sign) make a run number; any other text is dropped silently.
void SimNumSetText(db::Field& field, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!((c >= '0' && c <= '9') || (i == 0 && (c == '-' || c == '+')))) throw rtl::EAbort();
  }
  if (text.empty())
    field.Clear();
  else
    field.SetAsInteger(std::stoll(text));
}

const char* const kCompareNums[] = {"CompareNum1", "CompareNum2", "CompareNum3", "CompareNum4", "CompareNum5",
                                    "CompareNum6", "CompareNum7", "CompareNum8", "CompareNum9", "CompareNum10"};

}  // namespace

TPorvexGraphDM::TPorvexGraphDM(database::Tporvexdmfmbase& main) : main_(main) {
  database::PlaceTable(CompareTbl, "CompareTbl", "pxwdata", "Compare.DB");
  CompareTbl.AddField("SimNum").Required = true;
  CompareTbl.AddLookupField("Dataset", db::FieldType::Alpha, 10, "SimNum", &main.SimulationsTbl, "Simnum", "DataSet")
      .DisplayLabel = "Data Set";
  CompareTbl
      .AddLookupField("LastRunStamp", db::FieldType::Timestamp, 0, "SimNum", &main.SimulationsTbl, "Simnum",
                      "LastRunStamp")
      .DisplayLabel = "Run Time";
  CompareTbl.AddCalcField("DataSetPlusRunStamp", db::FieldType::Alpha, 35);
  CompareTbl.AddCalcField("ComNumCalc2", db::FieldType::Long);
  CompareTbl.OnCalcFields = [](db::Dataset& d) {
    d.FieldByName("DataSetPlusRunStamp")
        .SetAsString(d.FieldByName("Dataset").AsString() + " on " + d.FieldByName("LastRunStamp").AsString());
    d.FieldByName("ComNumCalc2").SetAsInteger(d.FieldByName("CompareNum").AsInteger());
  };
  CompareTbl.FieldByName("SimNum").OnValidate = SimNumValidate;
  CompareTbl.OnPostError = CompareTblPostError;
  CompareTbl.BeforeDelete = [this](db::Dataset& d) { CompareTblBeforeDelete(d); };
  CompareTbl.AfterOpen = CompareTbl.AfterPost = CompareTbl.AfterDelete = [this](db::Dataset&) { UpdateGraphMenu(); };

  database::PlaceTable(TmpCompareTbl, "TmpCompareTbl", "pxwdata", "Compare.DB");
  TmpCompareTbl.OnNewRecord = [this](db::Dataset& d) {
    d.FieldByName("NewSimFlag").SetAsBoolean(facts::IsAutoGraph(&main_));
  };
  TmpCompareTbl.OnPostError = CompareTblPostError;
  TmpCompareTbl.AfterPost = [this](db::Dataset&) { UpdateGraphMenu(); };

  database::PlaceTable(TvRunsTbl, "TvRunsTbl", "pxwdata", "tvruns.DB");
  database::PlaceTable(RGrowerTbl, "RGrowerTbl", "pxwdata", "rgrower.DB");

  database::PlaceTable(TvxCompareTbl, "TvxCompareTbl", "pxwdata", "tvxcompare.DB");
  TvxCompareTbl.AddField("SimNum").Required = true;
  auto& code = TvxCompareTbl.AddLookupField("DataSet", db::FieldType::Alpha, 18, "SimNum", &TvRunsTbl, "Simnum",
                                            "Code");
  code.DisplayLabel = "Data Set";
  code.Required = true;
  TvxCompareTbl.AddLookupField("DateLast", db::FieldType::Timestamp, 0, "SimNum", &TvRunsTbl, "Simnum", "DateLast")
      .DisplayLabel = "Last Run";
  TvxCompareTbl.AddCalcField("DataSetPlusRunStamp", db::FieldType::Alpha, 40);
  TvxCompareTbl.AddCalcField("ComNumCalc", db::FieldType::Long);
  TvxCompareTbl.OnCalcFields = [](db::Dataset& d) {
    d.FieldByName("DataSetPlusRunStamp")
        .SetAsString(d.FieldByName("DataSet").AsString() + " on " + d.FieldByName("DateLast").AsString());
    d.FieldByName("ComNumCalc").SetAsInteger(d.FieldByName("CompareNum").AsInteger());
  };
  TvxCompareTbl.FieldByName("SimNum").OnValidate = SimNumValidate;
  TvxCompareTbl.FieldByName("SimNum").OnSetText = SimNumSetText;
  TvxCompareTbl.OnPostError = CompareTblPostError;
  TvxCompareTbl.AfterOpen = TvxCompareTbl.AfterPost = TvxCompareTbl.AfterDelete = [this](db::Dataset&) {
    UpdateTvxGraphMenu();
  };

  database::PlaceTable(Graph1Tbl, "Graph1Tbl", "pxwdata", "graph.DB");

  database::PlaceQuery(CompareQry, "CompareQry", "pxwdata",
                       {"Select SimNum, Dataset, LastRunStamp", "From simulations", "Order by LastRunStamp desc"});
  database::PlaceQuery(TvxCompareQry, "TvxCompareQry", "pxwdata",
                       {"Select simnum, code, DateLast", "From tvruns", "Order by DateLast desc"});
  database::PlaceQuery(NewSimQry, "NewSimQry", "pxwdata", {"Select * from Compare", "where newsimflag = true"});
  database::PlaceQuery(OutOfDateQry, "OutOfDateQry", "pxwdata", {"Select Min(SimNum) as OutOfDate", "From Compare"});
  database::PlaceQuery(TvxOutOfDateQry, "TvxOutOfDateQry", "pxwdata",
                       {"Select Min(SimNum) as OutOfDate", "From TvxCompare"});

  DataModuleCreate();
  SetSaveGroup(SaveGroup::Graph, [this] { return SaveTables(); });
}

TPorvexGraphDM::~TPorvexGraphDM() {
  ClearSaveGroup(SaveGroup::Graph);
  DataModuleDestroy();
}

void TPorvexGraphDM::DataModuleCreate() {
  OpenIfClosed(TvRunsTbl);
  OpenIfClosed(CompareTbl);
  OpenIfClosed(TmpCompareTbl);
  OpenIfClosed(TvxCompareTbl);
  OpenIfClosed(RGrowerTbl);
  OpenIfClosed(CompareQry);
  created_ = true;
}

void TPorvexGraphDM::DataModuleDestroy() {
  if (!created_) return;
  created_ = false;
  for (db::Dataset* d : std::initializer_list<db::Dataset*>{&CompareQry, &TvxCompareQry, &NewSimQry, &OutOfDateQry,
                                                            &TvxOutOfDateQry, &Graph1Tbl, &RGrowerTbl, &TvxCompareTbl,
                                                            &TmpCompareTbl, &CompareTbl, &TvRunsTbl})
    d->Close();
}

std::vector<db::Table*> TPorvexGraphDM::SaveTables() {
  return {&CompareTbl, &TvxCompareTbl, &TvRunsTbl, &Graph1Tbl, &TmpCompareTbl, &RGrowerTbl};
}

void TPorvexGraphDM::CompareTblPostError(db::Dataset&, rtl::EDatabaseError& error, db::DataAction& action) {
  if (error.ErrorCode() != db::errKeyViolation) return;
  dialogs::MessageBeep();
  dialogs::MessageDlg("You've already had this simulation in your list !\nAction cancelled !", dialogs::mtError,
                      dialogs::mbOK);
  action = db::daAbort;
}

void TPorvexGraphDM::CompareTblBeforeDelete(db::Dataset& dataset) {
  if (!facts::IsAutoForwardSeries(&main_) && CompareTblTag != 1 &&
      dialogs::MessageDlg("Deleting data set may cause deleting\nof existing linked series\nAre you sure ?",
                          dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    throw rtl::EAbort();
  RemoveCompareFromGraphs(dataset.FieldByName("CompareNum").AsInteger());
}

void TPorvexGraphDM::RemoveCompareFromGraphs(int64_t compareNum) {
  OpenIfClosed(Graph1Tbl);
  for (Graph1Tbl.First(); !Graph1Tbl.Eof(); Graph1Tbl.Next()) RemoveCompareNumFromGraph(compareNum);
}

void TPorvexGraphDM::RemoveCompareNumFromGraph(int64_t compareNum) {
  std::vector<int64_t> kept;
  bool found = false;
  for (const char* f : kCompareNums) {
    const int64_t n = Graph1Tbl.FieldByName(f).AsInteger();
    if (n == compareNum)
      found = true;
    else if (n != 0)
      kept.push_back(n);
  }
  if (!found) return;
  try {
    Graph1Tbl.Edit();
    for (std::size_t i = 0; i < std::size(kCompareNums); ++i)
      Graph1Tbl.FieldByName(kCompareNums[i]).SetAsInteger(i < kept.size() ? kept[i] : 0);
    Graph1Tbl.Post();
  } catch (const rtl::EDatabaseError&) {
    Graph1Tbl.Cancel();
    throw;
  }
}

void TPorvexGraphDM::UpdateGraphMenu() {
  if (CompareTbl.Active() && Notices) Tell(Notices->UpdateGraphMenu, !CompareTbl.IsEmpty());
}

void TPorvexGraphDM::UpdateTvxGraphMenu() {
  if (TvxCompareTbl.Active() && Notices) Tell(Notices->UpdateTvxGraphMenu, !TvxCompareTbl.IsEmpty());
}

bool TPorvexGraphDM::TvxCompareHasRows() {
  OpenIfClosed(TvxCompareTbl);
  if (!TvxCompareTbl.IsEmpty()) return true;
  dialogs::MessageDlg(
      "Nothing to plot ! Please, choose simulations to plot first !\n(Click Select Simulations in menu)",
      dialogs::mtError, dialogs::mbOK);
  return false;
}

bool TPorvexGraphDM::HasNewSimulations() {
  NewSimQry.Close();
  NewSimQry.Open();
  return !NewSimQry.IsEmpty();
}

}  // namespace shell
