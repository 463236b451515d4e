/*
 * Edits the optimiser's bar graphs, in which each series stands for one compared run or one grower
 * group of such a run. A series is bound by a name such as "tvruns12" or "rgrower3" to a read-only
 * table filtered to that number, and its yValues list the fields drawn as bars. ShowGraph loads
 * the current row's chart, LinkSeriesToDataSources matches it with the comparison list and sets
 * the controls, and the change handlers put the row into edit before they alter the chart. The
 * flags creating_, unsaved_ and scrolling_ keep ShowGraph from replacing a chart that is being
 * built, changed or saved.
 */
#include "frontend/results/graphtvx.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

#include "database/report_tables.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/chart/document.h"
#include "platform/chart/feed.h"
#include "platform/chart/looks.h"
#include "platform/db/names.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

// These texts are both the items of ReportTypeCombo and what ReportTableName compares its current
// text with, so the trailing blank counts.
const char* const kWholePiggery = "Whole Piggery ";
const char* const kGrowerGroups = "All Grower Groups";

std::string Text(const db::Dataset& d, const char* field) { return d.FieldByName(field).AsString(); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number a data-source name carries after its kind ("tvruns12" is 12); 0 when none.
int64_t NumberAfter(const std::string& name, size_t prefix) {
  // For "tvruns12" and prefix 6 the loop reads 1, then 1 * 10 + 2 = 12. One character that is not
  // a digit makes the whole result 0, and the limit on n stops long before int64_t could overflow.
  if (name.size() <= prefix) return 0;
  int64_t n = 0;
  for (size_t i = prefix; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || n > 100000000) return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

// The kind of a data-source name: "tvruns", "rgrower" or nothing.
std::string KindOf(const std::string& name) {
  // The match is case-sensitive; OpenRunDataSources makes its names with these same lower-case
  // prefixes.
  if (Contains(name, "tvruns")) return "tvruns";
  if (Contains(name, "rgrower")) return "rgrower";
  return "";
}

chart::MultiBar MultiBarAt(int index) {
  // The order is that of the items in MultiBarCombo, and MultiBarIndex is the way back; a change
  // to one needs the other two changed. Index -1, an empty choice, gives Side.
  static const chart::MultiBar modes[] = {chart::MultiBar::None, chart::MultiBar::Side, chart::MultiBar::Stacked,
                                          chart::MultiBar::Stacked100};
  return index >= 0 && index < 4 ? modes[index] : chart::MultiBar::Side;
}
int MultiBarIndex(chart::MultiBar mode) {
  switch (mode) {
    case chart::MultiBar::None: return 0;
    case chart::MultiBar::Side: return 1;
    case chart::MultiBar::Stacked: return 2;
    case chart::MultiBar::Stacked100: return 3;
  }
  return 1;
}

// Whether a table holds a row with the number in the field, read as a number.
bool Holds(const char* table, const char* field, int64_t number) {
  // NumberAfter gives 0 for a name without a proper number, and that ends here without opening a
  // table.
  if (number <= 0) return false;
  db::Table t("pxwdata", table);
  t.Open();
  return t.Locate(field, {db::Variant(number)});
}

}  // namespace

// AxisLabel breaks the alias at each blank, so blanks stand for extra lines: no blank gives 3, two
// blanks give 2 * 2 + 3 = 7.
int LabelMarginFor(const std::string& alias) { return 2 * int(std::count(alias.begin(), alias.end(), ' ')) + 3; }

// The order matters: the controls exist before the queries read their choices, the handlers are
// set before GraphTbl opens, and creating_ is lowered before the first graph is shown.
TTvxEditGraphfm::TTvxEditGraphfm(shell::TPORVEXDMFM& dm, shell::TPorvexGraphDM& graph, QWidget* parent)
    : TGraphEditor(&dm, TChartfm::Kind::Bar, "tvxgraph.db", parent), dm_(dm), graph_(graph) {
  setObjectName("TvxEditGraphfm");
  setWindowTitle("Edit Graph");
  SubReportTbl.DatabaseName = "pxwreportsetup";
  SubReportTbl.TableName = "tvsubreport.db";
  SubReportTbl.SetIndexFieldNames("SubReportNum");
  VariableQry.DatabaseName = SubReportQry.DatabaseName = "pxwreportsetup";
  BuildControls();
  FormCreate();

  GraphDS.OnDataChange = [this](db::DataSource&, db::Field* field) {
    // A null field means that the row as a whole changed; an edit of a single field must not
    // reload the chart.
    if (!field) ShowGraph();
  };
  GraphTbl.OnNewRecord = [this](db::Dataset&) {
    // A copied row brings its own chart, which the code below would replace with an empty one.
    if (copying_) return;
    // Defaults are set with signals blocked and only where nothing is chosen, so a new graph takes
    // over the choices of the one shown before.
    const QSignalBlocker b1(ReportTypeCombo), b2(BarStyleCombo), b3(MultiBarCombo), b4(SubReportCombo);
    if (ReportTypeCombo->currentIndex() < 0) ReportTypeCombo->setCurrentIndex(0);
    if (BarStyleCombo->currentIndex() < 0) BarStyleCombo->setCurrentIndex(0);
    if (MultiBarCombo->currentIndex() < 0) MultiBarCombo->setCurrentIndex(1);
    UpdateSubReportChoice();
    if (SubReportCombo->currentIndex() < 0 && SubReportCombo->count() > 0) SubReportCombo->setCurrentIndex(0);
    ChosenList->clear();
    Chart->SetDoc(chart::Chart{});
    RebuildSeries();
  };
  GraphTbl.BeforePost = [this](db::Dataset&) {
    // Writing the Chart field may report a data change, and ShowGraph returns at once while this
    // flag is up.
    unsaved_ = true;  // no reloading while the chart is written
    chart::SaveChartToField(Chart->Doc(), GraphTbl.FieldByName("Chart"));
    unsaved_ = false;
  };
  GraphTbl.AfterPost = [this](db::Dataset&) { GraphPosted(); };
  GraphTbl.BeforeScroll = [this](db::Dataset&) {
    // The chart is saved while its row is still the current one; scrolling_ keeps the post from
    // reloading it, and is lowered on both ways out so that later rows are shown again.
    scrolling_ = true;
    try {
      SaveGraphIfUnsaved();
    } catch (...) {
      scrolling_ = false;
      throw;
    }
    scrolling_ = false;
  };

  database::OpenIfClosed(SubReportTbl);
  OpenRunDataSources();
  ReopenVariableQuery();
  unsaved_ = false;
  creating_ = false;
  modes_ = ReadColourModes();
  GraphTbl.Open();
  GraphTbl.First();
  ShowGraph();
}

TTvxEditGraphfm::~TTvxEditGraphfm() {
  // Closing the table must not call ShowGraph on a form that is being taken down, hence the flag
  // and the removed handler before Close.
  creating_ = true;
  GraphDS.OnDataChange = nullptr;
  GraphTbl.Close();
}

void TTvxEditGraphfm::BuildControls() {
  auto* layout = new QVBoxLayout(ClientArea());
  auto* top = new QHBoxLayout;
  MakeGraphControls();
  for (QWidget* w : std::initializer_list<QWidget*>{GraphNavigator, CopyGraphBtn, ViewBtn, PrintBtn,
                                                    new QLabel("Chart Size in bytes:", ClientArea()), ChartSizeLbl})
    top->addWidget(w);
  top->addStretch();
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* group = new QGroupBox("Constrain the graph", ClientArea());
  group->setObjectName("ConstrainGroup");
  auto* g = new QVBoxLayout(group);
  const auto combo = [&](const char* caption, const char* name, QStringList items) {
    g->addWidget(new QLabel(caption, group));
    auto* c = new QComboBox(group);
    c->setObjectName(name);
    c->addItems(items);
    // No choice is made yet, and ReportTableName answers with an empty name until there is one.
    c->setCurrentIndex(-1);
    g->addWidget(c);
    return c;
  };
  ReportTypeCombo = combo("Type of report:", "ReportTypeCombo", {kWholePiggery, kGrowerGroups});
  BarStyleCombo = combo("Bar style:", "BarStyleCombo", {"Vertical", "Horizontal"});
  MultiBarCombo = combo("Multiple bar:", "MultiBarCombo", {"None", "Side", "Stacked", "Stacked 100%"});
  SubReportCombo = combo("Type of sub-report:", "SubReportCombo", {});
  ChosenList = new QListWidget(group);
  ChosenList->setObjectName("ChosenList");
  ChosenList->setStyleSheet("color: blue; font-weight: bold;");
  g->addWidget(ChosenList);
  EditVariablesBtn = new QPushButton("&Edit list of variables", group);
  EditVariablesBtn->setObjectName("EditVariablesBtn");
  g->addWidget(EditVariablesBtn);
  left->addWidget(group);
  GraphGrid = MakeGraphGrid(GraphDS, [this] { AutomaticTitleClick(); });
  left->addWidget(GraphGrid, 1);
  body->addLayout(left);
  Chart = MakeChart();
  body->addWidget(Chart, 1);
  layout->addLayout(body, 1);
  AddModePanels();

  // The activated signal comes from a choice by the user, not from setCurrentIndex, so
  // LinkSeriesToDataSources can set these boxes without starting an edit.
  connect(ReportTypeCombo, QOverload<int>::of(&QComboBox::activated), this, [this] { ReportTypeChange(); });
  connect(SubReportCombo, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { SubReportChosen(i); });
  connect(BarStyleCombo, QOverload<int>::of(&QComboBox::activated), this, [this] { BarStyleChange(); });
  connect(MultiBarCombo, QOverload<int>::of(&QComboBox::activated), this, [this] { MultiBarChange(); });
  connect(EditVariablesBtn, &QPushButton::clicked, this, [this] { EditVariablesClick(); });
  connect(Chart, &chart::ChartView::seriesClicked, this, [this](int s, int p) {
    if (p == -1) return;
    clickedSeries_ = s;
    clickedPoint_ = p;
    Chart->Repaint();
  });
  connect(Chart, &chart::ChartView::backgroundClicked, this, [this] {
    clickedPoint_ = -1;
    Chart->Repaint();
  });
  Chart->Events.OnGetMarkText = [this](int series, int point, std::string& text) {
    // Marks are switched on for the series, but their text is emptied except at the clicked bar,
    // so one value shows at a time and a click on the background hides it.
    if (series != clickedSeries_ || point != clickedPoint_) text.clear();
  };
  Chart->Events.OnGetAxisLabel = [this](chart::AxisId axis, int series, int point, std::string& text) {
    AxisLabel(axis, series, point, text);
  };
  Chart->Events.OnGetLegendText = [this](int series, std::string& text) { LegendText(series, text); };
}

// ---- data sources

db::Table& TTvxEditGraphfm::AddSource(const std::string& name, const char* table, const char* key, int64_t number) {
  auto& slot = sources_[name];
  // A name already known keeps its table and filter and is only read again; table, key and number
  // count on the first call alone.
  if (slot) {
    slot->Refresh();
    return *slot;
  }
  slot = std::make_unique<db::Table>("pxwreports", table);
  slot->Name = name;
  slot->ReadOnly = true;
  // A typed predicate on the number: no filter text is made of it.
  const std::string field = key;
  // The filter holds a plain pointer to the table that owns it. This stays valid because the table
  // lives on the heap and the map's unique_ptr does not move it.
  db::Table* t = slot.get();
  slot->OnFilterRecord = [t, field, number](db::Dataset&, bool& accept) {
    const db::Field* f = t->FindField(field);
    // A missing field or a null number rejects the row, so a wrong key gives an empty source and
    // not the rows of every run.
    accept = f && !f->IsNull() && f->AsInteger() == number;
  };
  slot->SetFiltered(true);
  slot->Open();
  return *slot;
}

std::vector<int64_t> TTvxEditGraphfm::ComparedRuns() {
  std::vector<int64_t> out;
  // A table of its own is opened at each call, which leaves the cursor of the shared comparison
  // list alone.
  db::Table c("pxwdata", "tvxcompare.DB");
  c.Open();
  for (c.First(); !c.Eof(); c.Next()) out.push_back(c.FieldByName("SimNum").AsInteger());
  return out;
}

void TTvxEditGraphfm::OpenRunDataSources() {
  // With run 12 compared and grower groups 3 and 4 belonging to it, this yields "tvruns12",
  // "rgrower3" and "rgrower4". Sources are added or refreshed here, never removed, so a run no
  // longer compared may still have one.
  const std::vector<int64_t> runs = ComparedRuns();
  for (int64_t run : runs) AddSource("tvruns" + std::to_string(run), "tvruns.db", "Simnum", run);
  db::Table groups("pxwdata", "rgrower.db");
  groups.Open();
  for (groups.First(); !groups.Eof(); groups.Next()) {
    const int64_t run = groups.FieldByName("Simnum").AsInteger();
    if (std::find(runs.begin(), runs.end(), run) == runs.end()) continue;
    const int64_t group = groups.FieldByName("GRNum").AsInteger();
    AddSource("rgrower" + std::to_string(group), "rgrower.db", "GRNum", group);
  }
}

db::Table* TTvxEditGraphfm::Source(const std::string& name) const {
  const auto it = sources_.find(name);
  return it == sources_.end() ? nullptr : it->second.get();
}

std::string TTvxEditGraphfm::ReportTableName() const {
  const QString type = ReportTypeCombo->currentText();
  if (ReportTypeCombo->currentIndex() < 0) return "";
  return type == kWholePiggery ? "tvruns" : type == kGrowerGroups ? "rgrower" : "";
}

void TTvxEditGraphfm::ReopenVariableQuery() {
  VariableQry.Close();
  VariableQry.SQL.Clear();
  const int entry = SubReportCombo->currentIndex();
  // Nothing chosen and the first entry both mean all variables of the report table; Distinct then
  // folds rows that repeat the same alias and field. From entry 1 on, the current row of
  // SubReportTbl decides, so it has to be positioned before this call.
  if (entry <= 0) {
    VariableQry.SQL.Add(
        "Select Distinct FieldAlias,TableName, FieldName from tvfield Where TableName = :TableName "
        " order by FieldAlias");
  } else {
    VariableQry.SQL.Add(
        "Select FieldAlias,TableName, FieldName from tvfield Where TableName = :TableName and "
        "Subreport = :Subreport and subreport is not null order by FieldAlias");
    VariableQry.ParamByName("Subreport").SetAsInteger(SubReportTbl.FieldByName("SubReportNum").AsInteger());
  }
  VariableQry.ParamByName("TableName").SetAsString(ReportTableName());
  VariableQry.Open();
}

// ---- showing a graph

void TTvxEditGraphfm::ShowGraph() {
  // A chart under change is kept: in edit or insert, or with unsaved_ up, the document on screen
  // is newer than the stored one.
  if (creating_ || unsaved_ || scrolling_ || GraphTbl.State() != db::dsBrowse || GraphTbl.IsEmpty()) return;
  chart::Chart c;
  if (!ReadStoredChart(c)) return;
  // These settings replace whatever the stored chart holds, so each graph is shown with the same
  // legend and axis look.
  c.legend.position = chart::LegendPosition::Top;
  c.legend.font.bold = true;
  c.bottomAxis.labelsFont.size = 8;
  c.bottomAxis.labelsFont.bold = true;
  c.bottomAxis.labelsMultiLine = true;
  c.margins.bottom = 0;
  // AxisLabel only ever widens the margin, so both the margin and its record start again at 0 for
  // each graph.
  largestMargin_ = 0;
  clickedSeries_ = clickedPoint_ = -1;
  Chart->SetDoc(std::move(c));
  // A stored graph without series gets one for each run or group that fits the chosen report type.
  if (Chart->Doc().series.empty()) RebuildSeries();
  LinkSeriesToDataSources();
  Chart->Changed();
}

void TTvxEditGraphfm::LinkSeriesToDataSources() {
  chart::Chart& doc = Chart->Doc();
  std::string lastName;
  // The walk goes backwards because erasing a series shifts those behind it, which have been dealt
  // with by then.
  for (int i = int(doc.series.size()) - 1; i >= 0; --i) {
    const std::string name = doc.series[size_t(i)].dataSource;
    if (name.empty()) {
      doc.series.erase(doc.series.begin() + i);
      continue;
    }
    // After the loop this holds the name of the foremost series that has one, and the report type
    // is chosen from it further down.
    lastName = name;
    if (Source(name)) continue;
    const std::string kind = KindOf(name);
    if (kind == "tvruns") {
      const int64_t run = NumberAfter(name, 6);
      if (Holds("tvruns.db", "Simnum", run))
        AddSource("tvruns" + std::to_string(run), "tvruns.db", "Simnum", run);
      else
        doc.series.erase(doc.series.begin() + i);
    } else if (kind == "rgrower") {
      const int64_t group = NumberAfter(name, 7);
      if (Holds("rgrower.db", "GRNum", group))
        AddSource("rgrower" + std::to_string(group), "rgrower.db", "GRNum", group);
    }
  }
  // Series are dropped and added before the loop below, so looks and points go to the final set.
  SyncSeriesWithComparisons();
  filling_ = true;
  for (size_t i = 0; i < doc.series.size(); ++i) {
    LookSeries(int(i));
    chart::Series& s = doc.series[i];
    if (db::Table* t = Source(s.dataSource); t && !s.yValues.empty()) {
      try {
        chart::RefreshSeries(s, *t);
      } catch (const chart::EChartError& e) {
        dialogs::ShowMessage(e.Message());
      }
    }
    // The boxes are set once per series and end up showing the style of the last one.
    BarStyleCombo->setCurrentIndex(doc.series[i].kind == chart::SeriesKind::Bar ? 0 : 1);
    MultiBarCombo->setCurrentIndex(MultiBarIndex(doc.series[i].multiBar));
  }
  ChosenList->clear();
  UpdateSubReportChoice();
  // The stored number counts from 1 and the list from 0: number 3 selects index 2, and an unknown
  // number gives 0 - 1 = -1, no choice. The look-up also moves SubReportTbl, on which
  // ReopenVariableQuery relies.
  SubReportCombo->setCurrentIndex(StoredSubReport() - 1);
  if (!doc.series.empty()) {
    const std::string kind = KindOf(lastName);
    ReportTypeCombo->setCurrentIndex(kind == "tvruns" ? 0 : kind == "rgrower" ? 1 : -1);
  }
  ReopenVariableQuery();
  // The first series speaks for the whole graph, since EditVariablesClick gives the same fields to
  // each. A field the variable query does not list is left out of the shown names.
  if (!doc.series.empty() && !doc.series.front().yValues.empty()) {
    std::vector<std::string> aliases;
    for (const std::string& field : chart::SplitFieldList(doc.series.front().yValues))
      if (VariableQry.Locate("FieldName", {db::Variant(field)}, db::loCaseInsensitive))
        aliases.push_back(Text(VariableQry, "FieldAlias"));
    ShowChosen(aliases);
  }
  filling_ = false;
  // The report type was set after the first call, and the offered sub-reports depend on it.
  UpdateSubReportChoice();
}

void TTvxEditGraphfm::LookSeries(int index) {
  chart::Chart& doc = Chart->Doc();
  chart::Series& s = doc.series[size_t(index)];
  s.marksVisible = true;
  s.handCursor = true;
  if (modes_.screen)
    chart::SetColourBarStyle(doc, index);
  else
    chart::SetGreyBarStyle(doc, index, index + 1);
}

void TTvxEditGraphfm::SyncSeriesWithComparisons() {
  chart::Chart& doc = Chart->Doc();
  if (doc.series.empty()) return;
  const std::string kind = KindOf(doc.series.front().dataSource);
  if (kind.empty()) return;
  // The fields are copied now, as the first series may be among those erased below while the added
  // ones still need its fields.
  const std::string y = doc.series.front().yValues;
  const std::vector<int64_t> runs = ComparedRuns();
  const auto numberOf = [&](const chart::Series& s) {
    // A name that does not begin with the graph's kind counts as 0.
    return s.dataSource.rfind(kind, 0) == 0 ? NumberAfter(s.dataSource, kind.size()) : 0;
  };
  const auto hasSeries = [&](int64_t n) {
    return std::any_of(doc.series.begin(), doc.series.end(), [&](const chart::Series& s) { return numberOf(s) == n; });
  };
  const auto compared = [&](int64_t run) { return std::find(runs.begin(), runs.end(), run) != runs.end(); };
  if (kind == "tvruns") {
    // With runs 12 and 15 compared and series for 9 and 12, the series of 9 goes, 12 stays where
    // it is and 15 is added at the end.
    std::erase_if(doc.series, [&](const chart::Series& s) { return !compared(numberOf(s)); });
    for (int64_t run : runs) {
      if (hasSeries(run)) continue;
      // A run listed since the sources were last opened has none yet; if it still has none after
      // this call, it gets no series.
      if (!Source("tvruns" + std::to_string(run))) OpenRunDataSources();
      if (Source("tvruns" + std::to_string(run))) AddRunSeries("tvruns" + std::to_string(run), y);
    }
    return;
  }
  // Grower groups: each group's run read from rgrower.
  std::map<int64_t, int64_t> runOfGroup;
  db::Table groups("pxwdata", "rgrower.db");
  groups.Open();
  // The map finds a group's run by number, while this list keeps the row order of rgrower.db for
  // the series added below.
  std::vector<int64_t> order;
  for (groups.First(); !groups.Eof(); groups.Next()) {
    const int64_t g = groups.FieldByName("GRNum").AsInteger();
    runOfGroup[g] = groups.FieldByName("Simnum").AsInteger();
    order.push_back(g);
  }
  // A group's series goes when its row is gone or when its run is no longer compared.
  std::erase_if(doc.series, [&](const chart::Series& s) {
    const auto it = runOfGroup.find(numberOf(s));
    return it == runOfGroup.end() || !compared(it->second);
  });
  for (int64_t g : order) {
    if (!compared(runOfGroup[g]) || hasSeries(g)) continue;
    if (!Source("rgrower" + std::to_string(g))) OpenRunDataSources();
    if (Source("rgrower" + std::to_string(g))) AddRunSeries("rgrower" + std::to_string(g), y);
  }
}

void TTvxEditGraphfm::AddRunSeries(const std::string& source, const std::string& yValues) {
  chart::Chart& doc = Chart->Doc();
  chart::Series s;
  s.kind = chart::SeriesKind::Bar;
  s.marksVisible = true;
  s.handCursor = true;
  s.title = " ";
  s.dataSource = source;
  s.yValues = yValues;
  // A new series follows the chosen bar arrangement; without a choice it keeps the default of
  // chart::Series.
  if (MultiBarCombo->currentIndex() >= 0) s.multiBar = MultiBarAt(MultiBarCombo->currentIndex());
  doc.series.push_back(std::move(s));
  const int index = int(doc.series.size()) - 1;
  if (modes_.screen)
    chart::SetColourBarStyle(doc, index);
  else
    chart::SetGreyBarStyle(doc, index, int(doc.series.size()));
  // RebuildSeries passes no fields, so its series stay without points until EditVariablesClick
  // names some.
  if (db::Table* t = Source(source); t && !yValues.empty()) {
    try {
      chart::RefreshSeries(doc.series.back(), *t);
    } catch (const chart::EChartError& e) {
      dialogs::ShowMessage(e.Message());
    }
  }
}

void TTvxEditGraphfm::RebuildSeries() {
  ChosenList->clear();
  chart::Chart& doc = Chart->Doc();
  doc.series.clear();
  ReopenVariableQuery();
  const std::string table = ReportTableName();
  const std::vector<int64_t> runs = ComparedRuns();
  const auto compared = [&](int64_t run) { return std::find(runs.begin(), runs.end(), run) != runs.end(); };
  if (!table.empty()) {
    OpenRunDataSources();
    db::Table rows("pxwdata", table == "tvruns" ? "tvruns.db" : "rgrower.db");
    rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next()) {
      if (!compared(rows.FieldByName("Simnum").AsInteger())) continue;
      // The number is the run for "tvruns" and the group for "rgrower", which gives one series per
      // run or several per run, one for each group.
      const std::string name = table +
                               std::to_string(rows.FieldByName(table == "tvruns" ? "Simnum" : "GRNum").AsInteger());
      if (Source(name)) AddRunSeries(name, "");
    }
  }
  Chart->Changed();
}

// ---- sub-reports and variables

void TTvxEditGraphfm::UpdateSubReportChoice() {
  SubReportQry.Close();
  SubReportQry.SQL.Clear();
  for (const char* line : {"select distinct p.subreport,", "p.tablename, s.subreportname from tvfield p,",
                           "tvsubreport s", "where p.subreport is not null and", "p.subreport = s.subreportnum and",
                           "p.tablename = :TableName", "order by p.subreport"})
    SubReportQry.SQL.Add(line);
  SubReportQry.ParamByName("TableName").SetAsString(ReportTableName());
  SubReportQry.Open();
  const bool rows = !SubReportQry.IsEmpty();
  {
    // Signals are blocked because the list is emptied and filled again. The choice is kept by its
    // position, not by its text, and dropped when the new list is too short.
    const QSignalBlocker block(SubReportCombo);
    const int kept = SubReportCombo->currentIndex();
    SubReportCombo->clear();
    for (SubReportQry.First(); !SubReportQry.Eof(); SubReportQry.Next())
      SubReportCombo->addItem(QString::fromStdString(Text(SubReportQry, "subreportname")));
    SubReportCombo->setCurrentIndex(rows && kept < SubReportCombo->count() ? kept : -1);
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{SubReportCombo, BarStyleCombo, MultiBarCombo, EditVariablesBtn, ChosenList})
    w->setEnabled(rows);
}

void TTvxEditGraphfm::StoreSubReport() {
  const int entry = SubReportCombo->currentIndex();
  // No choice and the first entry are stored as 1; a later entry takes its number from the current
  // row of SubReportTbl, which must be on the chosen sub-report by then.
  Chart->Doc().tag = entry <= 0 ? 1 : int(SubReportTbl.FieldByName("SubReportNum").AsInteger());
}

int TTvxEditGraphfm::StoredSubReport() {
  const int tag = Chart->Doc().tag;
  // On success the table is left on the found row, an effect that ReopenVariableQuery needs.
  return SubReportTbl.Locate("SubReportNum", {db::Variant(int64_t(tag))}) ? tag : 0;
}

void TTvxEditGraphfm::ShowChosen(const std::vector<std::string>& aliases) {
  ChosenList->clear();
  for (const std::string& a : aliases) ChosenList->addItem(QString::fromStdString(a));
}

std::vector<std::string> TTvxEditGraphfm::ChosenAliases() const {
  std::vector<std::string> out;
  for (int i = 0; i < ChosenList->count(); ++i) out.push_back(ChosenList->item(i)->text().toStdString());
  return out;
}

std::vector<std::string> TTvxEditGraphfm::AvailableAliases() {
  ReopenVariableQuery();
  std::string chosen;
  for (const std::string& a : ChosenAliases()) chosen += a + "\n";
  std::vector<std::string> out;
  for (VariableQry.First(); !VariableQry.Eof(); VariableQry.Next()) {
    const std::string alias = Text(VariableQry, "FieldAlias");
    if (!Contains(chosen, alias)) out.push_back(alias);
  }
  return out;
}

std::string TTvxEditGraphfm::JoinFieldNames(const std::vector<std::string>& aliases) {
  std::string joined;
  for (const std::string& a : aliases) {
    // The result keeps the order of the aliases, since that is the order of the bars; an alias the
    // open variable query does not know is skipped. Two known aliases give their two field names
    // joined by one ";".
    if (!VariableQry.Locate("FieldAlias", {db::Variant(a)}, db::loCaseInsensitive)) continue;
    joined += (joined.empty() ? "" : ";") + Text(VariableQry, "FieldName");
  }
  return joined;
}

void TTvxEditGraphfm::EditVariablesClick() {
  ui::TDualListDlg dialog(this);
  dialog.SrcLabel->setText("Available fields:");
  dialog.DstLabel->setText("Selected fields:");
  for (const std::string& a : AvailableAliases()) dialog.AddSource(QString::fromStdString(a));
  for (const std::string& a : ChosenAliases()) dialog.DstList->addItem(QString::fromStdString(a));
  dialog.SetButtons();
  // A handler set in RunChoiceDialog stands in for the modal dialog and decides whether the choice
  // counts.
  const bool ok = RunChoiceDialog ? RunChoiceDialog(dialog) : dialog.exec() == QDialog::Accepted;
  if (!ok) return;
  // Raised before the row goes into edit, so that no data change reloads the stored chart over the
  // new choice.
  unsaved_ = true;
  PutIntoEdit();
  std::vector<std::string> chosen;
  for (int i = 0; i < dialog.DstList->count(); ++i) chosen.push_back(dialog.DstList->item(i)->text().toStdString());
  ShowChosen(chosen);
  const std::string fields = JoinFieldNames(chosen);
  // The new labels may need less room than the old ones, and the margin would not shrink by
  // itself.
  largestMargin_ = 0;
  chart::Chart& doc = Chart->Doc();
  doc.margins.bottom = 0;
  for (chart::Series& s : doc.series) {
    s.yValues = fields;
    if (db::Table* t = Source(s.dataSource)) {
      try {
        chart::RefreshSeries(s, *t);
      } catch (const chart::EChartError& e) {
        dialogs::ShowMessage(e.Message());
      }
    }
  }
  Chart->Changed();
}

// ---- drawing hooks

void TTvxEditGraphfm::AxisLabel(chart::AxisId, int, int, std::string& text) {
  if (!VariableQry.Active()) return;
  // The text arrives as a field name; one the query does not list is drawn unchanged. The look-up
  // moves the cursor of VariableQry, so code that walks it must not cause a repaint halfway.
  if (!VariableQry.Locate("FieldName", {db::Variant(text)})) return;
  const std::string alias = Text(VariableQry, "FieldAlias");
  const int margin = LabelMarginFor(alias);
  text = alias;
  std::replace(text.begin(), text.end(), ' ', '\n');
  // The tallest label decides for the whole axis: after an alias with two blanks (7), one with a
  // single blank (5) leaves the margin at 7.
  if (margin > largestMargin_) {
    largestMargin_ = margin;
    Chart->Doc().margins.bottom = margin;
  }
}

void TTvxEditGraphfm::LegendText(int series, std::string& text) {
  const auto& all = Chart->Doc().series;
  // A series without a data source keeps the legend text it came with.
  if (series < 0 || size_t(series) >= all.size() || all[size_t(series)].dataSource.empty()) return;
  const std::string& name = all[size_t(series)].dataSource;
  db::Table* t = Source(name);
  const std::string kind = KindOf(name);
  if (!t || kind.empty()) {
    text = "Unknown serie";
    return;
  }
  // The source is filtered to one number, so its first row describes the series; with no row left
  // the text stays as it was.
  t->First();
  if (t->Eof()) return;
  if (kind == "tvruns") {
    text = Text(*t, "Code") + " on " + Text(*t, "DateLast");
    return;
  }
  text = Text(*t, "Code") + " on ";
  db::Table runs("pxwdata", "tvruns.db");
  runs.Open();
  // A group's line takes its code from its own row and the date from the run it belongs to; when
  // that run is gone the text ends after " on ".
  if (runs.Locate("Simnum", {db::Variant(t->FieldByName("Simnum").AsInteger())})) text += Text(runs, "DateLast");
}

// ---- commands

void TTvxEditGraphfm::PutIntoEdit() {
  if (!GraphTbl.Active()) return;
  if (GraphTbl.State() == db::dsBrowse) {
    // On an empty table Append runs OnNewRecord, which puts a fresh chart in place, so callers
    // change the document after this call.
    if (GraphTbl.IsEmpty())
      GraphTbl.Append();
    else
      GraphTbl.Edit();
  }
}

void TTvxEditGraphfm::ReportTypeChange() {
  unsaved_ = false;
  UpdateSubReportChoice();
  ReopenVariableQuery();
  ChosenList->clear();
  PutIntoEdit();
  // The series are rebuilt after the row is in edit, because starting a new row would discard
  // them.
  RebuildSeries();
  unsaved_ = true;
}

void TTvxEditGraphfm::SubReportChosen(int entry) {
  unsaved_ = false;
  // The entry's sub-report is the one the list shows at that place.
  if (entry >= 0 && SubReportQry.Active()) {
    // The box was filled from this query in row order, so entry 2 is the row two steps after the
    // first. SubReportTbl is moved to it before the variables are read again.
    SubReportQry.First();
    SubReportQry.MoveBy(entry);
    SubReportTbl.Locate("SubReportNum", {db::Variant(SubReportQry.FieldByName("subreport").AsInteger())});
  }
  UpdateSubReportChoice();
  SubReportCombo->setCurrentIndex(entry);
  ReopenVariableQuery();
  ChosenList->clear();
  PutIntoEdit();
  RebuildSeries();
  // Stored after PutIntoEdit, which may have replaced the chart document and its tag with it.
  StoreSubReport();
  unsaved_ = true;
  SubReportCombo->setCurrentIndex(Chart->Doc().tag - 1);
}

void TTvxEditGraphfm::BarStyleChange() {
  // Without series there is nothing to convert, and the row is not put into edit for it.
  if (Chart->Doc().series.empty()) return;
  PutIntoEdit();
  const chart::SeriesKind kind = BarStyleCombo->currentIndex() == 1 ? chart::SeriesKind::HorizBar
                                                                    : chart::SeriesKind::Bar;
  for (size_t i = 0; i < Chart->Doc().series.size(); ++i) chart::ChangeSeriesType(Chart->Doc(), int(i), kind);
  Chart->Changed();
  unsaved_ = true;
}

void TTvxEditGraphfm::MultiBarChange() {
  // The arrangement concerns bars of several series, so with fewer than two the graph is left
  // untouched.
  if (Chart->Doc().series.size() < 2) return;
  PutIntoEdit();
  chart::SetMultiBar(Chart->Doc(), MultiBarAt(MultiBarCombo->currentIndex()));
  Chart->Changed();
  unsaved_ = true;
}

void TTvxEditGraphfm::FormActivate() {
  modes_ = ReadColourModes();
  ShowModes(modes_);
  // The constructor has just loaded everything, so the first activation only shows the colour
  // modes.
  if (!activatedOnce_) {
    activatedOnce_ = true;
    return;
  }
  // Changes are stored before the table is closed for reopening. The description is noted because
  // Close loses the current row.
  SaveGraphIfUnsaved();
  unsaved_ = false;
  const std::string description = GraphTbl.Active() && !GraphTbl.IsEmpty() ? Text(GraphTbl, "Description") : "";
  // While the table closes and opens, data changes must not draw; the one ShowGraph at the end
  // does so with refreshed sources and the right row.
  creating_ = true;
  GraphTbl.Close();
  OpenRunDataSources();
  GraphTbl.Open();
  creating_ = false;
  shownKey_.clear();
  if (!description.empty()) GraphTbl.Locate("Description", {db::Variant(description)});
  ShowGraph();
}

bool TTvxEditGraphfm::FormDeactivate() {
  // Leaving stores the graph and is not held up by an answer of false; an error from the save goes
  // on to the caller.
  SaveGraphIfUnsaved();
  return true;
}

}  // namespace results
