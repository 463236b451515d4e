/*
 * Edits stored charts through a working table with one row for each series. Showing a graph reads
 * its chart, empties the Series table and rebuilds the rows; posting the graph writes the
 * comparison numbers and the chart back into its record. Table events carry a row's changes over
 * to the chart, with row 1 standing for series 0. Flags steer these events: creating_ and
 * suppress_ hold reloading back, loaded_ tells the user's edits from the program's own filling,
 * and unsaved_ keeps a chart with pending changes from being replaced by the stored one.
 */
#include "frontend/results/grapheditor.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "database/porvexdmbase.h"
#include "database/report_tables.h"
#include "frontend/shell/data/dsfacts.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/reccopy.h"
#include "platform/chart/document.h"
#include "platform/chart/editor.h"
#include "platform/chart/feed.h"
#include "platform/chart/looks.h"
#include "platform/db/names.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

// Some field kinds hold nothing a graph can plot.
bool PlottableType(db::FieldType t) {
  // Works by exclusion: a field kind that is not listed here counts as plottable.
  switch (t) {
    case db::FieldType::Unknown:
    case db::FieldType::Alpha:
    case db::FieldType::Logical:
    case db::FieldType::Blob:
    case db::FieldType::Memo: return false;
    default: return true;
  }
}

// The key of both alias maps. Lower case makes lookups ignore case, and the bar keeps the two
// names apart: "Sows.DB" with "Age" gives "sows.db|age", and a table alone gives "sows.db|".
std::string Key(const std::string& a, const std::string& b = {}) { return db::Lower(a) + "|" + db::Lower(b); }

std::string Text(const db::Dataset& d, const char* field) { return d.FieldByName(field).AsString(); }

// Runs fn with a counter raised, lowered again however fn ends.
template <class Fn>
void Suppressed(int& counter, Fn fn) {
  // A counter instead of a flag lets such sections nest; events work again only when the outermost
  // one has brought it back to zero.
  ++counter;
  try {
    fn();
  } catch (...) {
    --counter;
    throw;
  }
  --counter;
}

// Puts a field into a series and loads it; a field the report cannot give is put back (the series
// and its row keep what they can read) and the change is refused with its message.
std::string SwapSeriesField(std::string& slot, const std::string& field, const std::function<void()>& load,
                            const char* message) {
  // The series must hold the new field before load runs, because load reads the field from the
  // series. EAbort then stops the assignment without a second message, as the pick lists catch it
  // silently. The old name is returned so that the caller can tell whether anything changed.
  std::string old = slot;
  slot = field;
  try {
    load();
  } catch (const chart::EChartError&) {
    slot = old;
    dialogs::ShowMessage(message);
    throw rtl::EAbort();
  }
  return old;
}

}  // namespace

TEditGraphfm::TEditGraphfm(shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& graph, QWidget* parent)
    : TGraphEditor(&dm, TChartfm::Kind::Line, "graph.DB", parent), dm_(dm), graph_(graph) {
  setObjectName("EditGraphfm");
  setWindowTitle("Edit Graph");
  // Handlers and controls are set up before Open, since opening the tables can fire events that
  // use the chart and the buttons.
  SetUpGraphTable();
  SetUpSeriesTable();
  BuildControls();
  FormCreate();
  try {
    Open();
  } catch (...) {
    // A constructor that throws never gets its destructor run, so the data source handlers are
    // unhooked here.
    Detach();
    throw;
  }
}

void TEditGraphfm::Open() {
  database::OpenIfClosed(graph_.Graph1Tbl);
  database::OpenIfClosed(graph_.TmpCompareTbl);
  // Graphs are tidied and new runs appended before GraphTbl is opened, so the first graph shown
  // already has both changes.
  RemoveMissingComparisons();
  GraphTbl.Close();
  sources_.Open();
  // The calculated columns of SeriesTbl look names up in these maps, so they are filled before the
  // table is opened.
  ReadAliases();
  SeriesTbl.Open();
  EmptySeries();
  unsaved_ = false;
  clickedPoint_ = -1;
  AddNewSimulationsToGraphs();
  // ShowGraph and FillPickLists return at once while this is set; from here on they may work.
  creating_ = false;
  ReadComparisons();
  modes_ = ReadColourModes();
  GraphTbl.Open();
  GraphTbl.First();
  ShowGraph();
  ShowStatus();
  UpdateCopyButtons();
}

TEditGraphfm::~TEditGraphfm() {
  // Handlers go first, so closing the tables does not call back into a form that is being
  // destroyed.
  Detach();
  SeriesTbl.Close();
  GraphTbl.Close();
}

void TEditGraphfm::Detach() {
  creating_ = true;  // no reloading while the tables close
  for (db::DataSource* s : {&GraphDS, &SeriesDS}) {
    s->OnDataChange = nullptr;
    s->OnStateChange = nullptr;
  }
}

// ---- set-up

void TEditGraphfm::SetUpGraphTable() {
  GraphTbl.AddField("Automatic").DisplayLabel = "Constrain Axis~(Press title button~to constrain)";
  GraphDS.OnDataChange = [this](db::DataSource&, db::Field* field) {
    if (!field) ShowGraph();
  };
  GraphDS.OnStateChange = [this](db::DataSource&) { UpdateCopyButtons(); };
  GraphTbl.OnNewRecord = [this](db::Dataset&) {
    // While a graph is being copied, the chart and its series rows are kept for the new record
    // instead of being emptied.
    if (copying_) return;
    NewChart();
    EmptySeries();
  };
  GraphTbl.AfterInsert = [this](db::Dataset&) {
    if (copying_ || suppress_) return;
    unsaved_ = true;
    if (SeriesTbl.State() == db::dsEdit || SeriesTbl.State() == db::dsInsert) SeriesTbl.Post();
    // Raised before the append, so that OnNewRecord calls AddSeries and the new graph starts with
    // one row and one matching series.
    loaded_ = true;
    SeriesTbl.Append();
  };
  GraphTbl.BeforePost = [this](db::Dataset&) {
    if (suppress_) return;
    unsaved_ = true;  // no reloading while the chart is written
    // The pending series row is posted first, so that its comparison number is among those stored
    // next. Both the numbers and the chart go into the graph record that is about to be posted.
    if (SeriesTbl.State() == db::dsEdit || SeriesTbl.State() == db::dsInsert) SeriesTbl.Post();
    StoreSeriesCompareNums();
    chart::SaveChartToField(Chart->Doc(), GraphTbl.FieldByName("Chart"));
    unsaved_ = false;
  };
  GraphTbl.AfterPost = [this](db::Dataset&) {
    if (!suppress_) GraphPosted();
  };
  GraphTbl.BeforeScroll = [this](db::Dataset&) {
    // Runs before the cursor moves, while the current record is still the one the chart belongs
    // to.
    if (loaded_ && !suppress_) SaveGraphIfUnsaved();
  };
  GraphTbl.BeforeDelete = [this](db::Dataset&) {
    EmptySeries();
    Chart->Doc().series.clear();
    Chart->Changed();
    shownKey_.clear();
  };
}

void TEditGraphfm::SetUpSeriesTable() {
  SeriesTbl.DatabaseName = "pxwdata";
  SeriesTbl.TableName = "Series.db";
  SeriesTbl.Name = "SeriesTbl";
  SeriesTbl.AddCalcField("SerNumCalc", db::FieldType::Long).DisplayLabel = "Series";
  SeriesTbl.AddCalcField("SimNum", db::FieldType::Long);
  SeriesTbl.AddCalcField("DataSetPlusRunStamp", db::FieldType::Alpha, 60).DisplayLabel = "Data Set";
  SeriesTbl.AddCalcField("TableNameAlias", db::FieldType::Alpha, 60).DisplayLabel = "Report";
  SeriesTbl.AddCalcField("XFieldAlias", db::FieldType::Alpha, 60).DisplayLabel = "X";
  SeriesTbl.AddCalcField("YFieldAlias", db::FieldType::Alpha, 60).DisplayLabel = "Y";
  // Fills the display columns from the maps alone. A name or number without an entry leaves its
  // column unset, and a row without a comparison number is looked up as 0.
  SeriesTbl.OnCalcFields = [this](db::Dataset& d) {
    d.FieldByName("SerNumCalc").SetAsInteger(SeriesPosition(d));
    const db::Field& num = d.FieldByName("CompareNum");
    if (auto it = compare_.find(num.IsNull() ? 0 : num.AsInteger()); it != compare_.end()) {
      d.FieldByName("SimNum").SetAsInteger(it->second.simNum);
      d.FieldByName("DataSetPlusRunStamp").SetAsString(it->second.label);
    }
    const std::string table = Text(d, "TableName");
    if (auto it = tableAliases_.find(Key(table)); it != tableAliases_.end())
      d.FieldByName("TableNameAlias").SetAsString(it->second);
    for (auto [field, alias] : {std::pair{"XField", "XFieldAlias"}, std::pair{"YField", "YFieldAlias"}})
      if (auto it = fieldAliases_.find(Key(table, Text(d, field))); it != fieldAliases_.end())
        d.FieldByName(alias).SetAsString(it->second);
  };
  SeriesTbl.BeforeInsert = [this](db::Dataset& d) {
    // Each series needs a slot in the graph record. With kGraphSlots at 10, a count of 9 lets the
    // tenth row in and a count of 10 is refused. EAbort stops the insert.
    if (d.RecordCount() > kGraphSlots - 1) {
      dialogs::MessageBeep();
      dialogs::ShowMessage("Maximum number of series is 10 !");
      throw rtl::EAbort();
    }
  };
  SeriesTbl.OnNewRecord = [this](db::Dataset&) {
    if (loaded_) AddSeries();
  };
  SeriesTbl.BeforeCancel = [this](db::Dataset& d) {
    if (!loaded_ || d.State() != db::dsInsert) return;
    // The series made for the row being given up goes with it.
    auto& series = Chart->Doc().series;
    // The row being given up is not among the stored ones: with three stored rows and four series,
    // the chart is cut back to three.
    const size_t stored = size_t(d.RecordCount());
    if (series.size() > stored) series.resize(stored);
    Chart->Changed();
  };
  SeriesTbl.BeforeDelete = [this](db::Dataset&) {
    if (!loaded_) return;
    // The index is taken while the row still exists. Erasing the series at the same place keeps
    // each later row paired with its own series.
    const int i = RowIndex();
    auto& series = Chart->Doc().series;
    if (i >= 0 && size_t(i) < series.size()) series.erase(series.begin() + i);
    Chart->Changed();
    unsaved_ = true;
  };
  SeriesTbl.AfterPost = [this](db::Dataset&) {
    seriesNumsStale_ = true;
    if (loaded_) SeriesTitleFromRow();
  };
  SeriesTbl.AfterDelete = SeriesTbl.AfterOpen = [this](db::Dataset&) { seriesNumsStale_ = true; };
  SeriesDS.OnDataChange = [this](db::DataSource&, db::Field*) {
    SetAxisTitles();
    // Once a graph is loaded, every notification counts as a change. LoadSeriesFromChart therefore
    // clears unsaved_ after its own last move in the table.
    if (loaded_) unsaved_ = true;
    FillPickLists();
  };
  SeriesDS.OnStateChange = [this](db::DataSource&) { UpdateCopyButtons(); };

  // Another comparison number means another run: the points are loaded first, then the title is
  // made from the new run's label and handed to the series.
  SeriesTbl.AddField("CompareNum").OnChange = [this](db::Field&) {
    if (!loaded_) return;
    LoadSeriesData();
    CalcTitle();
    SeriesTitleFromRow();
  };
  // Runs for SetText, while SetAsString writes the field directly; that is why the handlers can
  // store a value without calling themselves. During loading the name is stored as it stands, and
  // afterwards RebindReport decides whether the row takes it.
  SeriesTbl.AddField("TableName").OnSetText = [this](db::Field& f, const std::string& text) {
    if (!loaded_) {
      f.SetAsString(text);
      return;
    }
    RebindReport(text);
  };
  SeriesTbl.AddField("XField").OnSetText = [this](db::Field& f, const std::string& text) {
    if (!loaded_) {
      f.SetAsString(text);
      return;
    }
    ChangeX(text, undoing_);
  };
  SeriesTbl.AddField("YField").OnSetText = [this](db::Field& f, const std::string& text) {
    if (!loaded_) {
      f.SetAsString(text);
      return;
    }
    ChangeY(text);
  };
  auto& title = SeriesTbl.AddField("Title");
  title.OnSetText = [this](db::Field& f, const std::string& text) {
    f.SetAsString(text);
    if (chart::Series* s = loaded_ ? RowSeries() : nullptr) {
      s->title = text;
      Chart->Changed();
    }
  };
  SeriesTbl.AddField("Style").OnChange = [this](db::Field& f) {
    if (!loaded_ || f.AsString().empty()) return;
    const auto kind = chart::KindFromStyle(f.AsString());
    const int i = RowIndex();
    // An unknown style name, or a row without a series, leaves the chart as it is.
    if (!kind || i < 0 || size_t(i) >= Chart->Doc().series.size()) return;
    chart::ChangeSeriesType(Chart->Doc(), i, *kind);
    // The points are loaded again for the new kind. When the report cannot give them, the new kind
    // is still kept.
    try {
      LoadSeriesData();
    } catch (const chart::EChartError&) {
    }
    Chart->Changed();
  };
}

void TEditGraphfm::BuildControls() {
  auto* layout = new QVBoxLayout(ClientArea());
  auto* top = new QHBoxLayout;
  MakeGraphControls();
  EditBtn = new QPushButton("Edit", ClientArea());
  EditBtn->setObjectName("EditBtn");
  auto* sizeCaption = new QLabel("Chart Size in bytes:", ClientArea());
  PointersDensityLbl = new QLabel("Pointers Density:", ClientArea());
  PointersDensityLbl->setObjectName("PointersDensityLbl");
  TrackBar1 = new QSlider(Qt::Horizontal, ClientArea());
  TrackBar1->setObjectName("TrackBar1");
  // The scale runs from 1 to the point count of the shortest series, set when a graph is loaded;
  // PointerStyle turns the position into a spacing.
  TrackBar1->setMinimum(1);
  for (QWidget* w : std::initializer_list<QWidget*>{GraphNavigator, CopyGraphBtn, PrintBtn, ViewBtn, EditBtn,
                                                    sizeCaption, ChartSizeLbl})
    top->addWidget(w);
  auto* density = new QVBoxLayout;
  density->addWidget(PointersDensityLbl);
  density->addWidget(TrackBar1);
  top->addLayout(density, 1);
  layout->addLayout(top);

  auto* middle = new QHBoxLayout;
  GraphGrid = MakeGraphGrid(GraphDS, [this] { AutomaticTitleClick(); });
  GraphGrid->setMaximumWidth(320);
  AddModePanels();
  Chart = MakeChart();
  middle->addWidget(GraphGrid);
  middle->addWidget(Chart, 1);
  layout->addLayout(middle, 1);

  auto* seriesBar = new QHBoxLayout;
  seriesBar->addWidget(new QLabel("Series Navigator:", ClientArea()));
  SeriesNavigator = MakeGraphNavigator(SeriesDS, CopySeriesBtn, "CopySeriesBtn", "Copy current serie");
  seriesBar->addWidget(SeriesNavigator);
  seriesBar->addWidget(CopySeriesBtn);
  const auto combo = [this](const char* name) {
    auto* c = new QComboBox(ClientArea());
    c->setObjectName(name);
    c->setMinimumContentsLength(12);
    return c;
  };
  DataSetCombo = combo("DataSetCombo");
  ReportCombo = combo("ReportCombo");
  XFieldCombo = combo("XFieldCombo");
  YFieldCombo = combo("YFieldCombo");
  StyleCombo = combo("StyleCombo");
  StyleCombo->addItems({"Line", "Area", "Bar", "Point"});
  for (QComboBox* c : {DataSetCombo, ReportCombo, XFieldCombo, YFieldCombo, StyleCombo}) seriesBar->addWidget(c);
  seriesBar->addStretch();
  layout->addLayout(seriesBar);

  SeriesGrid = new ui::TDBGrid(ClientArea());
  SeriesGrid->setObjectName("SeriesGrid");
  SeriesGrid->SetDataSource(&SeriesDS);
  const auto column = [](const char* field, const char* title, bool readOnly) {
    ui::TGridColumn c;
    c.field = field;
    c.title = title;
    c.readOnly = readOnly;
    return c;
  };
  // The first five columns show calculated values, so they cannot be typed into; the stored fields
  // behind four of them are changed through the pick lists.
  SeriesGrid->AddColumn(column("SerNumCalc", "Series", true));
  SeriesGrid->AddColumn(column("DataSetPlusRunStamp", "Data Set", true));
  SeriesGrid->AddColumn(column("TableNameAlias", "Report", true));
  SeriesGrid->AddColumn(column("XFieldAlias", "X", true));
  SeriesGrid->AddColumn(column("YFieldAlias", "Y", true));
  ui::TGridColumn style = column("Style", "Style", false);
  style.editor = ui::TColumnEditor::Combo;
  style.choices.Items = {"Line", "Area", "Bar", "Point"};
  SeriesGrid->AddColumn(style);
  SeriesGrid->AddColumn(column("Title", "Title", false));
  SeriesGrid->SetReadOnly(false);
  SeriesGrid->setMaximumHeight(220);
  layout->addWidget(SeriesGrid);

  // Each pick list writes the current row's field as the user's typing does.
  const auto pick = [this](QComboBox* box, const char* field) {
    // activated is sent for the user's choices only, so FillPickLists can set the current entry
    // without writing to the table. An entry shows the alias, while its data holds the value to
    // store, such as the table name.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, box, field](int index) {
      const QVariant v = box->itemData(index);
      if (!v.isValid() || !HasSeriesRow()) return;
      try {
        if (SeriesTbl.State() == db::dsBrowse) SeriesTbl.Edit();
        // SetText is used so that the rules in the field's OnSetText hook apply; SetAsString would
        // pass them by.
        SeriesTbl.FieldByName(field).SetText(v.toString().toStdString());
        SeriesTbl.Post();
      } catch (const rtl::EAbort&) {
      } catch (const rtl::Exception& e) {
        dialogs::ShowMessage(e.Message());
      }
      // X is common to all series, so a pick in that list is carried to the other rows when there
      // are any. Picks in the other lists stay with their own row.
      if (std::string(field) != "CompareNum" && SeriesTbl.RecordCount() > 1 && box == XFieldCombo)
        ApplyXFieldToAllSeries();
    });
  };
  pick(DataSetCombo, "CompareNum");
  pick(ReportCombo, "TableName");
  pick(XFieldCombo, "XField");
  pick(YFieldCombo, "YField");
  connect(StyleCombo, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    if (!HasSeriesRow()) return;
    if (SeriesTbl.State() == db::dsBrowse) SeriesTbl.Edit();
    SeriesTbl.FieldByName("Style").SetAsString(StyleCombo->itemText(index).toStdString());
    SeriesTbl.Post();
  });

  connect(CopySeriesBtn, &QToolButton::clicked, this, [this] { CopySeriesClick(); });
  connect(EditBtn, &QPushButton::clicked, this, [this] { EditClick(); });
  // The slider does not alter the chart; a repaint makes it ask for each point's pointer style
  // again.
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { Chart->Repaint(); });
  connect(Chart, &chart::ChartView::seriesClicked, this, [this](int s, int p) { ChartClickSeries(s, p); });
  connect(Chart, &chart::ChartView::backgroundClicked, this, [this] { ChartClickBackground(); });
  // DressSeries turns the marks on for whole series; emptying the text of every other point leaves
  // only the clicked point's mark to be read.
  Chart->Events.OnGetMarkText = [this](int series, int point, std::string& text) {
    if (series != clickedSeries_ || point != clickedPoint_) text.clear();
  };
  Chart->Events.OnGetPointerStyle = [this](int series, int point, chart::PointerStyle& style) {
    PointerStyle(series, point, style);
  };
}

void TEditGraphfm::ReadComparisons() {
  compare_.clear();
  db::Table compare("pxwdata", "Compare.DB");
  compare.Open();
  db::Table& sims = dm_.SimulationsTbl;
  database::OpenIfClosed(sims);
  // The simulations table is shared with other screens, so its position is noted here and restored
  // at the end. The lookups use a table of their own.
  const db::Bookmark at = sims.GetBookmark();
  for (compare.First(); !compare.Eof(); compare.Next()) {
    CompareEntry e;
    e.simNum = compare.FieldByName("SimNum").AsInteger();
    std::string code, stamp;
    db::Table sim("pxwdata", "simulations.db");
    sim.SetIndexFieldNames("Simnum");
    sim.Open();
    // A run that is not found leaves both parts empty, but its entry is still added, so its number
    // counts as listed. A found run with code "AB1" and stamp "May" gets the label "AB1 on May".
    if (sim.FindKey({db::Variant(e.simNum)})) {
      code = Text(sim, "DataSet");
      stamp = Text(sim, "LastRunStamp");
    }
    e.label = code + " on " + stamp;
    compare_[compare.FieldByName("CompareNum").AsInteger()] = e;
  }
  if (at && sims.BookmarkValid(at)) sims.GotoBookmark(at);
}

void TEditGraphfm::ReadAliases() {
  tableAliases_.clear();
  fieldAliases_.clear();
  db::Table tables("pxwreportsetup", "rbTable");
  tables.Open();
  for (tables.First(); !tables.Eof(); tables.Next())
    tableAliases_[Key(Text(tables, "TableName"))] = Text(tables, "TableAlias");
  db::Table fields("pxwreportsetup", "rbField");
  fields.Open();
  for (fields.First(); !fields.Eof(); fields.Next())
    fieldAliases_[Key(Text(fields, "TableName"), Text(fields, "FieldName"))] = Text(fields, "FieldAlias");
}

std::vector<std::pair<std::string, std::string>> TEditGraphfm::ReportList() {
  // Only reports that are output tables: joined by name inside the report-setup folder.
  ReportQry.Close();
  ReportQry.DatabaseName = "pxwreportsetup";
  ReportQry.SQL.Clear();
  // With the table of output names present, only the reports named in it are offered. Its names
  // have no extension, so ".db" is added before the comparison: "Growth" matches "growth.DB".
  // Without that table every report is offered.
  if (db::Table("pxwreportsetup", "outputtable.db").Exists()) {
    ReportQry.SQL.Add("Select r.TableName, r.TableAlias");
    ReportQry.SQL.Add("from rbTable r, outputtable o");
    ReportQry.SQL.Add("where Lower(r.TableName) = Lower(o.OutputTableName) || '.db'");
  } else {
    ReportQry.SQL.Add("Select TableName, TableAlias from rbTable");
  }
  ReportQry.Open();
  std::vector<std::pair<std::string, std::string>> out;
  for (ReportQry.First(); !ReportQry.Eof(); ReportQry.Next())
    out.emplace_back(Text(ReportQry, "TableName"), Text(ReportQry, "TableAlias"));
  return out;
}

// Lists the fields by alias, but keeps only those that the report's real table has in a kind that
// can be plotted.
std::vector<std::pair<std::string, std::string>> TEditGraphfm::FieldList(const std::string& tableName) {
  FieldQry.Close();
  FieldQry.DatabaseName = "pxwreportsetup";
  FieldQry.SQL.Clear();
  FieldQry.SQL.Add("Select TableName, FieldName, FieldAlias from RBField");
  FieldQry.SQL.Add("Where TableName = :TableName");
  FieldQry.SQL.Add("order by FieldAlias");
  FieldQry.ParamByName("TableName").SetAsString(tableName);
  FieldQry.Open();
  std::vector<std::pair<std::string, std::string>> out;
  for (FieldQry.First(); !FieldQry.Eof(); FieldQry.Next())
    if (IsPlottableField(Text(FieldQry, "TableName"), Text(FieldQry, "FieldName")))
      out.emplace_back(Text(FieldQry, "FieldName"), Text(FieldQry, "FieldAlias"));
  return out;
}

// A report whose table cannot be found has no plottable fields, so its X and Y lists stay empty
// and no error is raised.
bool TEditGraphfm::IsPlottableField(const std::string& tableName, const std::string& fieldName) const {
  db::Table* t = sources_.Find(tableName);
  if (!t) return false;
  db::Field* f = t->FindField(fieldName);
  return f && PlottableType(f->DataType());
}

void TEditGraphfm::FillPickLists() {
  if (creating_ || !SeriesTbl.Active()) return;
  const QSignalBlocker b1(DataSetCombo), b2(ReportCombo), b3(XFieldCombo), b4(YFieldCombo), b5(StyleCombo);
  for (QComboBox* c : {DataSetCombo, ReportCombo, XFieldCombo, YFieldCombo}) c->clear();
  for (const auto& [num, e] : compare_) DataSetCombo->addItem(QString::fromStdString(e.label), QString::number(num));
  for (const auto& [name, alias] : ReportList())
    ReportCombo->addItem(QString::fromStdString(alias), QString::fromStdString(name));
  // Without a current row there is no report to take fields from, so X and Y stay empty while the
  // data sets and reports are still listed.
  const std::string table = HasSeriesRow() ? Text(SeriesTbl, "TableName") : "";
  if (!table.empty())
    for (const auto& [name, alias] : FieldList(table)) {
      XFieldCombo->addItem(QString::fromStdString(alias), QString::fromStdString(name));
      YFieldCombo->addItem(QString::fromStdString(alias), QString::fromStdString(name));
    }
  if (!HasSeriesRow()) return;
  // The entries carry the comparison number as text, so the row's number is compared as text too.
  // A value that is not in a list gives index -1, which shows the list with nothing chosen.
  DataSetCombo->setCurrentIndex(DataSetCombo->findData(QString::fromStdString(Text(SeriesTbl, "CompareNum"))));
  ReportCombo->setCurrentIndex(ReportCombo->findData(QString::fromStdString(table)));
  XFieldCombo->setCurrentIndex(XFieldCombo->findData(QString::fromStdString(Text(SeriesTbl, "XField"))));
  YFieldCombo->setCurrentIndex(YFieldCombo->findData(QString::fromStdString(Text(SeriesTbl, "YField"))));
  StyleCombo->setCurrentIndex(StyleCombo->findText(QString::fromStdString(Text(SeriesTbl, "Style"))));
  // X is chosen on the first series only; the others follow it.
  XFieldCombo->setEnabled(SeriesTbl.RecNo() <= 1 && SeriesTbl.State() != db::dsInsert);
}

// ---- the store

void TEditGraphfm::RemoveMissingComparisons() {
  // Collects the numbers first and removes them afterwards, so the walk through the graphs is over
  // before any graph is altered. A slot of 0 is unused, and a number found in several graphs is
  // collected once.
  Suppressed(suppress_, [&] {
    const std::vector<int64_t> known = CompareNumbers(graph_.TmpCompareTbl);
    db::Table& g = graph_.Graph1Tbl;
    std::vector<int64_t> gone;
    for (g.First(); !g.Eof(); g.Next())
      for (int64_t slot : ReadSlots(g))
        if (slot != 0 && std::find(known.begin(), known.end(), slot) == known.end() &&
            std::find(gone.begin(), gone.end(), slot) == gone.end())
          gone.push_back(slot);
    for (int64_t c : gone) graph_.RemoveCompareFromGraphs(c);
  });
}

void TEditGraphfm::AddNewSimulationsToGraphs() {
  // Does nothing unless automatic graphs are switched on and there are new runs.
  if (!shell::facts::IsAutoGraph(&dm_) || !graph_.HasNewSimulations()) return;
  const std::vector<TNewRun> runs = ReadNewRuns(graph_.NewSimQry);
  SeriesTbl.DisableControls();
  // Keeps the table events from loading or saving graphs while their charts are being rewritten.
  // The database errors caught below become messages, so the matching decrement is still reached.
  ++suppress_;
  const bool colour = ReadColourModes().screen;
  std::unique_ptr<TWaitDataFm> wait;
  try {
    db::Table& g = graph_.Graph1Tbl;
    database::OpenIfClosed(g);
    wait = std::make_unique<TWaitDataFm>(g.RecordCount(), this);
    TAppendLooks looks;
    looks.colourOnScreen = colour;
    looks.dressSeries = [this](chart::Chart& c, int index) { DressSeries(c, index); };
    AppendRunsToGraphs(g, runs, sources_, looks, [&] { wait->Step(); });
  } catch (const rtl::EDatabaseError& e) {
    dialogs::ShowMessage(e.Message());
  }
  wait.reset();
  try {
    // Reached after a database error in the appending as well, so the same runs are not taken as
    // new the next time.
    ClearNewSimFlags(graph_.CompareTbl, runs);
  } catch (const rtl::EDatabaseError& e) {
    dialogs::ShowMessage(e.Message());
  }
  --suppress_;
  SeriesTbl.EnableControls();
  if (GraphTbl.Active()) GraphTbl.Refresh();
}

// A chart field may be null or hold empty text, and both count as no chart.
bool TEditGraphfm::HasStoredChart() const {
  return GraphTbl.Active() && !GraphTbl.IsEmpty() && !GraphTbl.FieldByName("Chart").IsNull() &&
         !Text(GraphTbl, "Chart").empty();
}

void TEditGraphfm::NewChart() {
  chart::Chart c;
  c.legend.position = chart::LegendPosition::Bottom;
  Chart->SetDoc(c);
  clickedSeries_ = clickedPoint_ = -1;
}

void TEditGraphfm::ShowGraph() {
  // The chart on screen is replaced only when the graph record is merely being browsed and nothing
  // is pending; otherwise the stored chart would overwrite the user's changes.
  if (creating_ || suppress_ || unsaved_ || GraphTbl.State() != db::dsBrowse || !HasStoredChart()) return;
  chart::Chart c;
  if (!ReadStoredChart(c)) return;
  c.legend.position = chart::LegendPosition::Bottom;
  Chart->SetDoc(std::move(c));
  clickedSeries_ = clickedPoint_ = -1;
  LoadSeriesFromChart();
}

void TEditGraphfm::EmptySeries() {
  const bool wasLoaded = loaded_;
  // Lowered so that closing and reopening do not pass for the user's edits, then put back as it
  // was, since callers arrive with it either way.
  loaded_ = false;
  SeriesTbl.DisableControls();
  SeriesTbl.Close();
  db::Query del("pxwdata");
  // One SQL statement removes the rows without running the table's BeforeDelete handler, which in
  // a loaded graph would erase the matching series from the chart.
  del.SQL.Add("delete from Series");
  del.ExecSQL();
  SeriesTbl.Open();
  SeriesTbl.EnableControls();
  loaded_ = wasLoaded;
}

void TEditGraphfm::DressSeries(chart::Chart& c, int index) const {
  chart::Series& s = c.series[size_t(index)];
  s.marksVisible = true;
  s.handCursor = true;
}

void TEditGraphfm::LoadSeriesFromChart() {
  // The rows written below describe a chart that already exists; while this is false, the table's
  // hooks store the values as given and add no series.
  loaded_ = false;
  const TGraphSlots slotNums = ReadSlots(GraphTbl);
  ReadComparisons();
  EmptySeries();
  SeriesTbl.DisableControls();
  chart::Chart& doc = Chart->Doc();
  // A series stays only while its slot names a listed comparison entry.
  for (int n = int(doc.series.size()) - 1; n >= 0; --n) {
    // Runs from the last series to the first, so an erasure does not shift those still to be
    // checked. A series beyond the last slot is treated as having slot 0 and is dropped.
    const int64_t slot = n < kGraphSlots ? slotNums[size_t(n)] : 0;
    if (slot == 0 || !compare_.count(slot)) doc.series.erase(doc.series.begin() + n);
  }
  const bool colour = modes_.screen;
  for (size_t i = 0; i < doc.series.size(); ++i) {
    chart::Series& s = doc.series[i];
    DressSeries(doc, int(i));
    // The colours start again when the palette runs out: with a palette of 8, series 8 takes
    // colour 0.
    s.color = i < chart::kPalette.size() ? chart::kPalette[i] : chart::kPalette[i % chart::kPalette.size()];
    const bool grey = s.color == chart::colors::Silver || s.color == chart::colors::Grey ||
                      s.color == chart::colors::Black;
    // In colour mode only a series that drew silver, grey or black is restyled; in grey mode every
    // series gets a grey style, numbered from 1.
    if (colour && grey) chart::SetColourLineStyle(doc, int(i));
    if (!colour) chart::SetGreyLineStyle(s, int(i) + 1);
    if (s.dataSource.empty()) continue;
    db::Table* t = sources_.Find(s.dataSource);
    if (!t) {
      dialogs::ShowMessage("Not found !");
      continue;
    }
    SeriesTbl.Append();
    SeriesTbl.FieldByName("TableName").SetAsString(t->Name + ".db");
    SeriesTbl.FieldByName("XField").SetAsString(s.xValues);
    SeriesTbl.FieldByName("YField").SetAsString(s.yValues);
    SeriesTbl.FieldByName("CompareNum").SetAsInteger(slotNums[i]);
    SeriesTbl.FieldByName("Style").SetAsString(chart::GalleryName(s.kind));
    const std::string stamp = Text(SeriesTbl, "DataSetPlusRunStamp");
    // A title is kept only when it contains the run's label. Otherwise the label "AB1 on May" and
    // the Y alias "Weight" make "AB1 on May Weight".
    if (s.title.find(stamp) == std::string::npos) s.title = stamp + " " + Text(SeriesTbl, "YFieldAlias");
    SeriesTbl.FieldByName("Title").SetAsString(s.title);
    SeriesTbl.Post();
    loaded_ = true;  // the row's series is bound as the rules bind it
    try {
      LoadSeriesData();
    } catch (const chart::EChartError& e) {
      dialogs::ShowMessage(e.Message());
    }
    loaded_ = false;
  }
  const int minimum = MinSeriesPointCount();
  // At least 1, the slider's minimum, even when a series has no points. Starting at the maximum
  // gives a spacing of 1, so every point has its full pointer.
  TrackBar1->setMaximum(std::max(minimum, 1));
  TrackBar1->setValue(TrackBar1->maximum());
  SeriesTbl.EnableControls();
  SeriesTbl.First();
  loaded_ = true;
  // Cleared after the move to the first row, so filling the table does not count as an edit.
  unsaved_ = false;
  Chart->Changed();
  SetAxisTitles();
  FillPickLists();
}

int64_t TEditGraphfm::SeriesPosition(const db::Dataset& d) {
  // The rows' numbers in order, read again once the rows have changed.
  if (seriesNumsStale_) {
    // The number list is cached because this runs for each row whose calculated fields are filled;
    // posting, deleting or reopening marks it stale.
    seriesNumsStale_ = false;
    seriesNums_.clear();
    db::Query q("pxwdata");
    q.SQL.Add("select SeriesNum from Series order by SeriesNum");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) seriesNums_.push_back(q.FieldByName("SeriesNum").AsInteger());
  }
  // A row without its number yet is the one being inserted (as the grid paints it, too).
  const db::Field& num = d.FieldByName("SeriesNum");
  // With the numbers 3, 7 and 9 stored, the row numbered 7 is at position 2, a row being inserted
  // gets 4, and a number that is not in the list gives 0.
  if (d.State() == db::dsInsert || num.IsNull()) return int64_t(seriesNums_.size()) + 1;
  // The binary search needs ascending numbers, which the query's order clause provides.
  const auto it = std::lower_bound(seriesNums_.begin(), seriesNums_.end(), num.AsInteger());
  return it != seriesNums_.end() && *it == num.AsInteger() ? int64_t(it - seriesNums_.begin()) + 1 : 0;
}

int TEditGraphfm::MinSeriesPointCount() const {
  const auto& series = Chart->Doc().series;
  if (series.empty()) return 0;
  size_t m = series.front().points.size();
  for (const auto& s : series) m = std::min(m, s.points.size());
  return int(m);
}

bool TEditGraphfm::HasSeriesRow() const {
  return SeriesTbl.Active() && (SeriesTbl.State() == db::dsInsert || !SeriesTbl.IsEmpty());
}

// Turns the current row into an index into the chart's series, or -1 when the table is closed. A
// row being inserted has no place in the table yet, so it is paired with the last series, which
// AddSeries has just put there. Otherwise record numbers start at 1 and indexes at 0.
int TEditGraphfm::RowIndex() const {
  if (!SeriesTbl.Active()) return -1;
  if (SeriesTbl.State() == db::dsInsert) return int(Chart->Doc().series.size()) - 1;
  return SeriesTbl.RecNo() - 1;
}

// The pointer leads into the chart's vector of series, so it must not be used after a series has
// been added or removed. It is null when the row has no series.
chart::Series* TEditGraphfm::RowSeries() {
  const int i = RowIndex();
  auto& series = Chart->Doc().series;
  return i >= 0 && size_t(i) < series.size() ? &series[size_t(i)] : nullptr;
}

// Loads the points of the row's series from the row's report, limited to the row's run. Without a
// report table or a series it returns false and changes nothing. A row without a run asks for
// number 0. An EChartError goes through to the caller, since some callers put the old field back
// and others go on.
bool TEditGraphfm::LoadSeriesData() {
  db::Table* t = sources_.Find(Text(SeriesTbl, "TableName"));
  chart::Series* s = RowSeries();
  if (!t || !s) return false;
  const db::Field& num = SeriesTbl.FieldByName("SimNum");
  const int64_t n = num.IsNull() ? 0 : num.AsInteger();
  s->dataSource = t->Name;
  const bool read = LoadRunPoints(*s, *t, n);
  Chart->Changed();
  return read;
}

void TEditGraphfm::StoreSeriesCompareNums() {
  if (!SeriesTbl.Active() || SeriesTbl.IsEmpty()) return;
  // Starts with all slots at 0, so three rows fill the first three and mark the rest unused,
  // clearing what a removed series left behind.
  TGraphSlots slotNums{};
  const int rows = std::min(SeriesTbl.RecordCount(), kGraphSlots);
  for (int r = 1; r <= rows; ++r)
    SeriesTbl.PeekRecord(r, [&] {
      const db::Field& f = SeriesTbl.FieldByName("CompareNum");
      slotNums[size_t(r - 1)] = f.IsNull() ? 0 : f.AsInteger();
    });
  WriteSlots(GraphTbl, slotNums);
}

void TEditGraphfm::PostPending() {
  if (SeriesTbl.State() == db::dsEdit || SeriesTbl.State() == db::dsInsert) SeriesTbl.Post();
}

// ---- series rules

void TEditGraphfm::StyleNewSeries(int index) {
  chart::Chart& doc = Chart->Doc();
  if (modes_.screen)
    chart::SetColourLineStyle(doc, index);
  else
    chart::SetGreyLineStyle(doc.series[size_t(index)], int(doc.series.size()));
}

void TEditGraphfm::AddSeries() {
  chart::Chart& doc = Chart->Doc();
  int index = -1;
  // A copied row clones the source series with its settings; a new row, or a source that is out of
  // range, starts from a blank series.
  if (copyingSeries_ && copySource_ >= 0 && size_t(copySource_) < doc.series.size()) {
    index = doc.CloneSeries(copySource_);
  } else {
    doc.series.push_back(chart::Series{});
    index = int(doc.series.size()) - 1;
  }
  StyleNewSeries(index);
  // Taken only after the vector has grown, because growing it can move the series and leave an
  // earlier reference dangling.
  chart::Series& s = doc.series[size_t(index)];
  DressSeries(doc, index);
  s.title = " ";
  SeriesTbl.FieldByName("Style").SetAsString(chart::GalleryName(s.kind));
  // The first row has no other to follow. Each later row takes the X of the first series, as all
  // series share one X.
  if (SeriesTbl.RecordCount() > 0 && !doc.series.empty()) {
    const std::string x = doc.series.front().xValues;
    const std::string y = s.yValues;
    const bool copying = copyingSeries_;
    // The copy takes its report too, so X and Y find their fields.
    if (copying) SeriesTbl.FieldByName("TableName").SetAsString(s.dataSource + ".db");
    if (!x.empty()) SeriesTbl.FieldByName("XField").SetText(x);
    if (copying && !y.empty()) SeriesTbl.FieldByName("YField").SetText(y);
  }
  Chart->Changed();
}

void TEditGraphfm::RebindReport(const std::string& tableName) {
  db::Table* t = sources_.Find(tableName);
  if (!t) {
    dialogs::ShowMessage("data for " + tableName + " not found !");
    return;
  }
  chart::Series* s = RowSeries();
  if (!s) return;
  // X and Y survive a change of report when the new table has fields of the same names; otherwise
  // they are cleared and have to be chosen again.
  if (!t->FindField(s->xValues)) {
    s->xLabels.clear();
    s->xValues.clear();
  }
  if (!t->FindField(s->yValues)) s->yValues.clear();
  const std::string before = s->dataSource;
  if (db::SameText(before, t->Name)) {
    dialogs::ShowMessage("Error ! Try to choose another report !");
    return;
  }
  s->dataSource = t->Name;
  try {
    if (!s->yValues.empty() || !s->xValues.empty()) chart::RefreshSeries(*s, *t);
  } catch (const chart::EChartError&) {
  }
  // Stored before LoadSeriesData is called, because that method finds the report through this
  // field.
  SeriesTbl.FieldByName("TableName").SetAsString(t->Name + ".db");
  try {
    LoadSeriesData();
  } catch (const chart::EChartError&) {
  }
}

void TEditGraphfm::ChangeX(const std::string& field, bool undoing) {
  chart::Series* s = RowSeries();
  if (!s) return;
  const std::string old = SwapSeriesField(
      s->xValues, field, [this] { LoadSeriesData(); }, "Cannot set X Value for given report !\n\rtry another X !");
  // Only a change by the user on the first row is remembered. ApplyXFieldToAllSeries puts this
  // value back when a report lacks the new field, and the undo itself must not overwrite it.
  if (SeriesTbl.RecNo() <= 1 && SeriesTbl.State() != db::dsInsert && !undoing) {
    if (field != old) PreviousXField() = old;
  }
  // Also written when the series already had the field but the row did not, as happens in a row
  // that has just been made.
  if (field != old || Text(SeriesTbl, "XField") != field) SeriesTbl.FieldByName("XField").SetAsString(field);
}

void TEditGraphfm::ChangeY(const std::string& field) {
  chart::Series* s = RowSeries();
  if (!s) return;
  const std::string old = SwapSeriesField(
      s->yValues, field, [this] { LoadSeriesData(); }, "Cannot set Y Value for given report !\n\rtry another Y !");
  // The title contains the alias of Y, so it is made again whenever Y changes, after the field has
  // been stored.
  if (field != old || Text(SeriesTbl, "YField") != field) {
    SeriesTbl.FieldByName("YField").SetAsString(field);
    CalcTitle();
    SeriesTitleFromRow();
  }
}

void TEditGraphfm::CalcTitle() {
  // A field can be written only while the row is being edited or inserted, so in any other state
  // the title stays as it is.
  if (!loaded_ || (SeriesTbl.State() != db::dsEdit && SeriesTbl.State() != db::dsInsert)) return;
  SeriesTbl.FieldByName("Title").SetAsString(SeriesTbl.FieldByName("DataSetPlusRunStamp").DisplayText() + " " +
                                             SeriesTbl.FieldByName("YFieldAlias").DisplayText());
}

void TEditGraphfm::SeriesTitleFromRow() {
  if (chart::Series* s = RowSeries()) {
    s->title = Text(SeriesTbl, "Title");
    Chart->Changed();
  }
}

std::string& TEditGraphfm::PreviousXField() {
  // Returned by reference so that ChangeX can assign to it; all editor windows share the one
  // string.
  static std::string previous;  // one per program run, kept between graphs
  return previous;
}

// Carries the first row's X down the table, row by row, through SetText, so each series loads its
// points with the new field. A pending edit is posted first, so that the X read from the first row
// is the one just chosen.
void TEditGraphfm::ApplyXFieldToAllSeries() {
  if (SeriesTbl.State() == db::dsEdit || SeriesTbl.State() == db::dsInsert) SeriesTbl.Post();
  SeriesTbl.First();
  const std::string x = Text(SeriesTbl, "XField");
  SeriesTbl.DisableControls();
  int row = 1;
  bool failed = false;
  try {
    for (SeriesTbl.Next(); !SeriesTbl.Eof(); SeriesTbl.Next()) {
      ++row;
      db::Table* t = sources_.Find(Text(SeriesTbl, "TableName"));
      // Checked before the row is touched, so the failing row itself needs no undo.
      if (!t || !t->FindField(x)) {
        dialogs::MessageBeep();
        dialogs::MessageDlg("Variable " + x + " is not applicable for all reports\n\rOperation cancelled !",
                            dialogs::mtError, dialogs::mbOK);
        failed = true;
        break;
      }
      SeriesTbl.Edit();
      try {
        SeriesTbl.FieldByName("XField").SetText(x);
      } catch (const rtl::Exception&) {
        SeriesTbl.Cancel();
        dialogs::MessageBeep();
        dialogs::ShowMessage("Cannot set value " + x + " for report " + Text(SeriesTbl, "TableNameAlias") + " !");
        break;
      }
      SeriesTbl.Post();
    }
    if (failed) {
      // Every row before the failing one gets the X it had.
      undoing_ = true;
      SeriesTbl.First();
      // Stops before the failing row: when row 4 lacks the field, rows 1 to 3 are put back.
      // undoing_ is set meanwhile, so ChangeX does not record the rejected field as the previous
      // one.
      for (int r = 1; r < row && !SeriesTbl.Eof(); ++r, SeriesTbl.Next()) {
        SeriesTbl.Edit();
        try {
          SeriesTbl.FieldByName("XField").SetText(PreviousXField());
          SeriesTbl.Post();
        } catch (const rtl::Exception&) {
          SeriesTbl.Cancel();
        }
      }
      undoing_ = false;
    }
  } catch (...) {
    // The flag and the controls are put right before the exception goes on; otherwise the grid
    // would stay frozen and later changes of X would pass for an undo.
    undoing_ = false;
    SeriesTbl.EnableControls();
    throw;
  }
  SeriesTbl.First();
  SeriesTbl.EnableControls();
  FillPickLists();
}

void TEditGraphfm::SetAxisTitles() {
  if (!SeriesTbl.Active() || Chart->Doc().series.empty()) return;
  chart::Chart& doc = Chart->Doc();
  doc.bottomAxis.labelsMultiLine = true;
  doc.bottomAxis.titleFont.size = 10;
  doc.bottomAxis.titleFont.color = chart::colors::Blue;
  doc.bottomAxis.title = Text(SeriesTbl, "XFieldAlias");
  bool same = true;
  // The left axis is titled only when all series plot the same Y field, since one title cannot
  // stand for several. A single series always qualifies.
  for (const auto& s : doc.series) same = same && s.yValues == doc.series.front().yValues;
  if (doc.series.size() > 1 && !same) {
    doc.leftAxis.title.clear();
  } else {
    doc.leftAxis.titleFont.size = 10;
    doc.leftAxis.titleFont.color = chart::colors::Blue;
    doc.leftAxis.title = Text(SeriesTbl, "YFieldAlias");
  }
  Chart->Changed();
}

void TEditGraphfm::PointerStyle(int series, int point, chart::PointerStyle& style) const {
  if (modes_.screen) return;
  const auto& all = Chart->Doc().series;
  // Bars are left alone, and so is an index for which the chart has no series.
  if (series < 0 || size_t(series) >= all.size() || chart::IsBar(all[size_t(series)].kind)) return;
  const int m = TrackBar1->maximum(), p = TrackBar1->value();
  // Turns the slider into a spacing. With a maximum of 20, position 20 gives 1 and every point
  // keeps its pointer; position 18 gives 3, so points 0, 3, 6 and so on keep theirs and the others
  // become small dots.
  const int every = std::max(m - p + 1, 1);
  if (point % every != 0) style = chart::PointerStyle::SmallDot;
}

void TEditGraphfm::UpdateCopyButtons() {
  if (suppress_) return;
  // Copying needs a stored record, so the buttons work only while a table that is not empty is
  // being browsed.
  CopyGraphBtn->setEnabled(GraphTbl.Active() && GraphTbl.State() == db::dsBrowse && !GraphTbl.IsEmpty());
  CopySeriesBtn->setEnabled(SeriesTbl.Active() && SeriesTbl.State() == db::dsBrowse && !SeriesTbl.IsEmpty());
}

void TEditGraphfm::ShowStatus() {
  modes_ = ReadColourModes();
  ShowModes(modes_);
  // The density setting has an effect in grey mode only, as PointerStyle returns at once in colour
  // mode.
  PointersDensityLbl->setEnabled(!modes_.screen);
  TrackBar1->setEnabled(!modes_.screen);
}

// ---- commands

void TEditGraphfm::ChartClickSeries(int series, int point) {
  // A point of -1 means that no single point was hit; the mark shown before then stays.
  if (point == -1) return;
  clickedSeries_ = series;
  clickedPoint_ = point;
  Chart->Repaint();
}

void TEditGraphfm::ChartClickBackground() {
  // Resetting the point is enough: no real point has the number -1, so OnGetMarkText empties every
  // mark.
  clickedPoint_ = -1;
  Chart->Repaint();
}

void TEditGraphfm::CopySeriesClick() {
  if (SeriesTbl.IsEmpty()) return;
  copyingSeries_ = true;
  // The source is noted before the duplication, which inserts a row and so moves the current one.
  // The insert runs AddSeries, which clones this series because copyingSeries_ is set.
  copySource_ = RowIndex();
  db::MemTable memory;
  try {
    shell::DuplicateRecordViaMemTable(SeriesTbl, memory, "", db::Variant());
  } catch (...) {
    // Lowered on failure too, or the next new row would be made as a clone.
    copyingSeries_ = false;
    throw;
  }
  copyingSeries_ = false;
  SeriesTbl.Refresh();
  FillPickLists();
}

void TEditGraphfm::EditClick() {
  // Raised before the record goes into edit state, so that no event reloads the stored chart over
  // the one being edited.
  unsaved_ = true;
  if (GraphTbl.State() == db::dsBrowse) GraphTbl.Edit();
  chart::ChartEditor::Edit(Chart->Doc(), this);
  Chart->Changed();
  // Posting runs BeforePost, which writes the edited chart into the record.
  GraphTbl.Post();
  unsaved_ = false;
}

// ---- activation

void TEditGraphfm::FormActivate() {
  ShowStatus();
  if (!activatedOnce_) {
    // The first activation finds everything loaded by the constructor, so only the colour modes
    // are shown.
    activatedOnce_ = true;
    return;
  }
  database::OpenIfClosed(graph_.TmpCompareTbl);
  graph_.TmpCompareTbl.Refresh();
  // Read before the table is closed, so that the same graph can be found again after reopening.
  const std::string description = GraphTbl.Active() ? Text(GraphTbl, "Description") : "";
  // Pending changes are stored before the reload, which would otherwise discard them.
  SaveGraphIfUnsaved();
  ++suppress_;
  // Closed with the events suppressed, so that it neither saves nor reloads a graph.
  GraphTbl.Close();
  --suppress_;
  AddNewSimulationsToGraphs();
  // Both flags are lowered so that ShowGraph is free to read the chart again, with the new runs in
  // it.
  unsaved_ = false;
  loaded_ = false;
  shownKey_.clear();
  ReadComparisons();
  GraphTbl.Open();
  if (!description.empty()) GraphTbl.Locate("Description", {db::Variant(description)});
  ShowGraph();
}

// An abort while saving does not keep the user on the form: it is swallowed and the answer is
// still true. Other exceptions go on to the caller.
bool TEditGraphfm::FormDeactivate() {
  try {
    SaveGraphIfUnsaved();
  } catch (const rtl::EAbort&) {
  }
  return true;
}

}  // namespace results
